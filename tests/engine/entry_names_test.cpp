// Topics of a topical index found by their names.
#include "engine/bible.h"
#include "engine/entry_names.h"

#include "module_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace versaro {
namespace {

using test::TTempFolder;

// FindChapterNamed trims the typed text and compares it, whatever its case, with the bold first
// paragraph of each <h4> chapter. Text from a later paragraph, such as "Moses" or "See FAITH",
// finds nothing. So does "fair", whose chapter's bold word sits on the line after its <p>. The
// third book's file does not exist, and the search still returns cleanly without a match.
TEST(EntryNames, ATopicIsFoundByItsFirstParagraphWhateverItsLetterCase) {
    TTempFolder folder;
    folder.WriteFile("nave/a.htm", "<h4>A 1</h4>\r\n<p><b>AARON</b>\r\n<p>&#8594; Brother of Moses\r\n"
                                   "<h4>A 2</h4>\r\n<p><b>ABIDE</b>\r\n<p>&#8594; See FAITH\r\n");
    folder.WriteFile("nave/f.htm",
                     "<h4>F 1</h4>\r\n<p><b>FABLE</b>\r\n<h4>F 2</h4>\r\n<p>\r\n<b>FAIR\r\n"
                     "<h4>F 3</h4>\r\n<p><b>FAIR HAVENS</b>\r\n<h4>F 4</h4>\r\n<p><b>FAITH</b>\r\n"
                     "<p>&#8594; FAITH\r\n");
    folder.WriteFile("nave/versaro.ini",
                     "BibleName=Nave\r\nBible=n\r\nChapterSign=<h4>\r\nVerseSign=<p>\r\n"
                     "BookQty=3\r\nPathName=a.htm\r\nFullName=A\r\nShortName=A\r\nChapterQty=2\r\n"
                     "PathName=f.htm\r\nFullName=F\r\nShortName=F\r\nChapterQty=4\r\n"
                     "PathName=missing.htm\r\nFullName=M\r\nShortName=M\r\nChapterQty=1\r\n");
    TBible nave;
    nave.LoadIniFile(folder.File("nave/versaro.ini"));
    const struct {
        const char* Typed;
        int Book;
        int Chapter;
    } rows[] = {
        {"Faith", 2, 4},     {"faith", 2, 4}, {"  FAITH ", 2, 4}, {"fair havens", 2, 3},
        {"Aaron", 1, 1},     {"abide", 1, 2}, {"fair", 0, 0},     {"Moses", 0, 0},
        {"See FAITH", 0, 0}, {"", 0, 0},      {"missing", 0, 0},
    };
    for (const auto& row : rows) {
        int book = 0;
        int chapter = 0;
        // The function must report success exactly for rows that name a book, and a miss must end
        // with book and chapter both at 0.
        EXPECT_EQ(FindChapterNamed(nave, row.Typed, book, chapter), row.Book != 0) << row.Typed;
        EXPECT_EQ(book, row.Book) << row.Typed;
        EXPECT_EQ(chapter, row.Chapter) << row.Typed;
    }
}

} // namespace
} // namespace versaro
