#include "engine/chapter_index.h"

#include "engine/bible_internal.h"
#include "engine/line_split.h"

#include <algorithm>
#include <ctime>
#include <string_view>

namespace versaro {
namespace {

// Books of a few modules read side by side; an index is a few numbers per chapter.
constexpr std::size_t KeptBooks = 32;
// The system notes a file's times in coarse steps (two seconds on some file systems): a file
// written as lately as this before it was read could be written again with the same stamp,
// so its index is not trusted.
constexpr long SettleSeconds = 2;

} // namespace

bool TChapterIndex::ChapterBytes(const std::string& fileName, const std::string& sign, int chapter,
                                 std::string& bytes) {
    if (const TBook* book = Find(fileName, sign)) {
        const std::size_t n = static_cast<std::size_t>(std::max(chapter, 0));
        const bool known = n >= 1 && n < book->Starts.size();
        // A chapter the index does not know reads nothing at the end, which still tells
        // whether the file is the one indexed.
        const std::size_t from = known ? book->Starts[n - 1] : book->Stamp.Size;
        const std::size_t to = known ? book->Starts[n] : book->Stamp.Size;
        if (ReadFilePart(fileName, book->Stamp, from, to, bytes))
            return known;
    }
    const TBook& book = Index(fileName, sign, bytes, chapter);
    return chapter >= 1 && static_cast<std::size_t>(chapter) < book.Starts.size();
}

const TChapterIndex::TBook* TChapterIndex::Find(const std::string& fileName, const std::string& sign) {
    const auto found = std::find_if(Books.begin(), Books.end(), [&](const TBook& book) {
        return book.FileName == fileName && book.Sign == sign;
    });
    if (found == Books.end() || !found->Settled)
        return nullptr;
    std::rotate(Books.begin(), found, found + 1);
    return &Books.front();
}

// Reads the file whole, indexes it, and leaves chapter's bytes in bytes (empty when none).
const TChapterIndex::TBook& TChapterIndex::Index(const std::string& fileName, const std::string& sign,
                                                 std::string& bytes, int chapter) {
    std::erase_if(Books, [&](const TBook& book) { return book.FileName == fileName && book.Sign == sign; });
    TBook book{fileName, sign, {}, {}, false};
    std::vector<char> buffer;
    const std::string_view file = ReadWholeFile(fileName, buffer, &book.Stamp);
    book.Settled = std::time(nullptr) - book.Stamp.Modified.tv_sec > SettleSeconds;
    TSignScanner chapterLines(file, sign);
    ForEachLine(file, [&](std::string_view line) {
        if (chapterLines.InLine(line))
            book.Starts.push_back(static_cast<std::size_t>(line.data() - file.data()));
    });
    book.Starts.push_back(file.size());
    bytes.clear();
    if (chapter >= 1 && static_cast<std::size_t>(chapter) < book.Starts.size()) {
        const std::size_t n = static_cast<std::size_t>(chapter);
        bytes.assign(file.substr(book.Starts[n - 1], book.Starts[n] - book.Starts[n - 1]));
    }
    Books.insert(Books.begin(), std::move(book));
    if (Books.size() > KeptBooks)
        Books.pop_back();
    return Books.front();
}

} // namespace versaro
