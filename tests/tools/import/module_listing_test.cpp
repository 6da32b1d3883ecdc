/*
 * Checks the listing's text. SizeText rounds to whole bytes under 1000, to whole kB below 999500
 * bytes, and to MB with one decimal above that. ListingLine joins the six fields of a module with
 * tabs.
 */
#include "tools/import/module_listing.h"

#include <gtest/gtest.h>

namespace versaro {
namespace {

TEST(SizeText, BytesKilobytesAndMegabytesRoundedForPeople) {
    const std::pair<std::uintmax_t, const char*> cases[] = {
        {0, "0 B"},         {999, "999 B"},     {1000, "1 kB"},      {1499, "1 kB"},          {1500, "2 kB"},
        {999499, "999 kB"}, {999500, "1.0 MB"}, {4600000, "4.6 MB"}, {123456789, "123.5 MB"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(SizeText(bytes), text) << bytes;
}

TEST(ListingLine, SixFieldsBetweenTabsForPeopleAndPrograms) {
    struct TCase {
        TListedModule Module;
        const char* Line;
    };
    const TCase cases[] = {
        {{"KJV", TModuleKind::Bible, "en", 4600000, TModuleState::Imported, "King James Version"},
         "KJV\tBible\ten\t4.6 MB\timported\tKing James Version"},
        {{"MHCC", TModuleKind::Commentary, "en", 2100000, TModuleState::Importable,
          "Concise\tCommentary\r\n"},
         "MHCC\tcommentary\ten\t2.1 MB\timportable\tConcise Commentary  "},
        {{"Locked", TModuleKind::Dictionary, "", 10, TModuleState::Locked, ""},
         "Locked\tdictionary\t-\t10 B\tlocked\t"},
        {{"Josephus", TModuleKind::Book, "en", 1000, TModuleState::Unsupported, "Works"},
         "Josephus\tbook\ten\t1 kB\tunsupported\tWorks"},
        {{"Lost", TModuleKind::Bible, "de", 0, TModuleState::Unreadable, "Lost"},
         "Lost\tBible\tde\t0 B\tunreadable\tLost"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ListingLine(c.Module), c.Line);
}

} // namespace
} // namespace versaro
