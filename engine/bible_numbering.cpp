#include "engine/bible_numbering.h"

#include <exception>

namespace versaro {

namespace {

// A commentary's books read as a Bible's: the engine maps Bibles by their testaments and
// chapter counts (which also tell the order of the New Testament's books), and a
// commentary follows the Bible it comments on in both.
TBible AsBible(const TBible& module) {
    TBible bible;
    bible.Bible = true;
    bible.OldTestament = module.OldTestament;
    bible.NewTestament = module.NewTestament;
    bible.BookQty = module.BooksDescribed();
    bible.ChapterQty = module.ChapterQty;
    return bible;
}

} // namespace

bool FollowsBibleNumbering(const TBible& module) {
    return module.Bible || module.OldTestament || module.NewTestament;
}

bool DescriptorFollowsBibleNumbering(const std::string& fileName) {
    TBible module;
    try {
        module.LoadIniFile(fileName);
    } catch (const std::exception&) {
        return false; // no module to follow anything
    }
    return FollowsBibleNumbering(module);
}

int BookAtCanonical(const TBible& module, int canonicalBook) {
    if (!FollowsBibleNumbering(module))
        return 0;
    int book = 0, chapter = 0, verse = 0;
    const bool found = module.Bible
                           ? module.FromCanonical(canonicalBook, 1, 1, book, chapter, verse)
                           : AsBible(module).FromCanonical(canonicalBook, 1, 1, book, chapter, verse);
    return found ? book : 0;
}

int CanonicalBookOf(const TBible& module, int book) {
    if (!FollowsBibleNumbering(module))
        return 0;
    int canonical = 0, chapter = 0, verse = 0;
    const bool found = module.Bible ? module.ToCanonical(book, 1, 1, canonical, chapter, verse)
                                    : AsBible(module).ToCanonical(book, 1, 1, canonical, chapter, verse);
    return found ? canonical : 0;
}

} // namespace versaro
