#include "engine/bible.h"

#include "engine/ansi_case.h"
#include "engine/reference_split.h"
#include "engine/string_procs.h"

#include <algorithm>
#include <array>

namespace versaro {
namespace {

constexpr int NtBooks = 27;
constexpr int OtBooks = 39;
constexpr int CanonicalBooks = 66;
constexpr int MaxCanonicalChapter = 150;

// NT position in canonical order (index) to the position in the other order.
constexpr std::array<int, NtBooks + 1> CanonicalToOther{0, 1, 2, 3,  4,  5,  20, 21, 22, 23, 24, 25, 26, 6,
                                                        7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 27};

constexpr std::array<int, NtBooks + 1> MakeOtherToCanonical() {
    std::array<int, NtBooks + 1> table{};
    for (int canonical = 1; canonical <= NtBooks; ++canonical)
        table[CanonicalToOther[canonical]] = canonical;
    return table;
}
constexpr std::array<int, NtBooks + 1> OtherToCanonical = MakeOtherToCanonical();

bool IsNtPosition(int position) {
    return position >= 1 && position <= NtBooks;
}

bool Fail(int& outBook, int& outChapter, int& outVerse) {
    outBook = outChapter = outVerse = 1;
    return false;
}

// The name column of the reference forms; a book outside the tables has none.
const std::string& TableEntry(const std::array<std::string, MaxBooks + 1>& table, int book) {
    static const std::string none;
    return book >= 1 && book <= MaxBooks ? table[book] : none;
}

std::string Reference(const std::string& name, const char* gap, int chapter, int fromVerse, int toVerse) {
    std::string result = name + gap + std::to_string(chapter);
    if (fromVerse <= 1 && toVerse == 0)
        return result;
    result += ':' + std::to_string(fromVerse);
    if (toVerse == 0 || fromVerse == toVerse)
        return result;
    // Two verses in a row take a comma; counted wide, so the last verse number cannot overflow.
    const bool adjacent = static_cast<long long>(toVerse) == static_cast<long long>(fromVerse) + 1;
    return result + (adjacent ? ',' : '-') + std::to_string(toVerse);
}

} // namespace

std::string TBible::ShortReference(int book, int chapter, int fromVerse, int toVerse) const {
    return Reference(TableEntry(FirstShortName, book), "", chapter, fromVerse, toVerse);
}

std::string TBible::FullReference(int book, int chapter, int fromVerse, int toVerse) const {
    return Reference(TableEntry(FullName, book), " ", chapter, fromVerse, toVerse);
}

bool TBible::InOtherNtOrder() const {
    return (NtOnly() && ChapterQty[6] == 16) || ChapterQty[45] == 16;
}

bool TBible::ToCanonical(int book, int chapter, int verse, int& outBook, int& outChapter,
                         int& outVerse) const {
    outBook = book;
    outChapter = chapter > MaxCanonicalChapter ? 1 : chapter;
    outVerse = verse;
    // Only books the module describes have a place in the canon.
    if (!Bible || book < 1 || book > CanonicalBooks || book > BooksDescribed())
        return Fail(outBook, outChapter, outVerse);
    bool other = InOtherNtOrder();
    if (NtOnly()) {
        if (!IsNtPosition(book)) // an NT-only module has no book beyond the 27th
            return Fail(outBook, outChapter, outVerse);
        outBook = OtBooks + (other ? OtherToCanonical[book] : book);
    } else if (other && book > OtBooks) {
        outBook = OtBooks + OtherToCanonical[book - OtBooks];
    }
    return true;
}

bool TBible::FromCanonical(int book, int chapter, int verse, int& outBook, int& outChapter,
                           int& outVerse) const {
    outBook = book;
    outChapter = chapter;
    outVerse = verse;
    if (!Bible || book > CanonicalBooks)
        return Fail(outBook, outChapter, outVerse);
    bool other = InOtherNtOrder();
    if (NtOnly()) {
        if (book <= OtBooks) // the Old Testament is not in this module
            return Fail(outBook, outChapter, outVerse);
        outBook = other ? CanonicalToOther[book - OtBooks] : book - OtBooks;
    } else if (other && book > OtBooks) {
        outBook = OtBooks + CanonicalToOther[book - OtBooks];
    }
    if (outBook < 1 || outBook > BooksDescribed()) // a book the module does not describe
        return Fail(outBook, outChapter, outVerse);
    return true;
}

bool TBible::ParseReference(const std::string& text, int& book, int& chapter, int& verse,
                            int& endVerse) const {
    book = 1;
    chapter = 1;
    verse = 0;
    endVerse = 0;
    // A name that holds a blank ("1 Cor 13") is tried only when the name up to the first
    // blank finds no book, so whatever that finds stays as it was.
    for (auto split : {&SplitReference, &SplitReferenceAtLastBlank}) {
        std::string name;
        int splitChapter = 0;
        int splitVerse = 0;
        int splitEndVerse = 0;
        if (!split(text, name, splitChapter, splitVerse, splitEndVerse))
            continue;
        const int found = FindBookName(name);
        if (found == 0)
            continue;
        book = found;
        chapter = splitChapter;
        verse = splitVerse;
        endVerse = splitEndVerse;
        return true;
    }
    // In other books an entry may be typed the short way: "G26" in a Strong's dictionary, or
    // "26" in a book of one part. The parts are cut apart and read as above (once: the cut text
    // holds a blank, which the short way never does).
    if (!Bible) {
        std::string oneBook;
        if (BooksDescribed() == 1) {
            std::string rest = ShortName[1], word;
            CutFirstWord(rest, word);
            oneBook = Trim(word);
        }
        const std::string apart = EntryReferenceApart(text, oneBook);
        if (!apart.empty())
            return ParseReference(apart, book, chapter, verse, endVerse);
    }
    return false;
}

int TBible::FindBookName(const std::string& name) const {
    // Framed in blanks, the name matches whole abbreviations of the blank-separated list.
    const std::string key = ' ' + AnsiLowerCase(name) + ' ';
    for (int b = 1; b <= BooksDescribed(); ++b)
        if ((' ' + AnsiLowerCase(ShortName[b]) + ' ').find(key) != std::string::npos)
            return b;
    return 0;
}

} // namespace versaro
