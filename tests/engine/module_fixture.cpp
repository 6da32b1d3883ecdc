/*
 * Builds module folders inside a test's temporary folder. WriteModule writes each book's text file
 * and a versaro.ini made of the given header followed by one PathName, FullName, ShortName,
 * ChapterQty block per book. BibleHeader builds the usual header lines, and Ansi turns readable
 * UTF-8 test text into Windows-1251 bytes through iconv.
 */
#include "module_fixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iconv.h>
#include <stdexcept>
#include <stdlib.h>

namespace versaro::test {

std::string WriteModule(const TTempFolder& temp, const std::string& folder, const std::string& header,
                        const std::vector<TFixtureBook>& books) {
    // Each block starts with PathName, so the keys of one book follow the line that begins it.
    std::string descriptor = header;
    for (const TFixtureBook& book : books) {
        descriptor += "PathName = " + book.PathName + "\r\n";
        descriptor += "FullName = " + book.FullName + "\r\n";
        descriptor += "ShortName = " + book.ShortName + "\r\n";
        descriptor += "ChapterQty = " + std::to_string(book.ChapterQty) + "\r\n";
        std::string diskName = book.PathName; // a backslash in a PathName is a folder separator
        std::replace(diskName.begin(), diskName.end(), '\\', '/');
        temp.WriteFile(folder + "/" + diskName, book.Text);
    }
    // The descriptor is written last, and its full name is the returned path.
    return temp.WriteFile(folder + "/versaro.ini", descriptor);
}

// bookQty is written as given and is not checked against the number of books the caller passes to
// WriteModule.
std::string BibleHeader(int bookQty, const std::string& chapterSign, const std::string& verseSign) {
    return "BibleName = Test Bible\r\nBibleShortName = TB\r\nBible = Y\r\nOldTestament = Y\r\n"
           "NewTestament = Y\r\nApocrypha = N\r\nChapterSign = " +
           chapterSign + "\r\nVerseSign = " + verseSign + "\r\nBookQty = " + std::to_string(bookQty) + "\r\n";
}

// The output buffer is as long as the input: a Windows-1251 character is one byte, and no UTF-8
// character is shorter, so the conversion never runs out of room.
std::string Ansi(const std::string& utf8) {
    iconv_t converter = iconv_open("WINDOWS-1251", "UTF-8");
    // iconv_open reports a missing converter by returning (iconv_t)-1, not a null pointer.
    if (converter == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error("no WINDOWS-1251 converter");
    // A working copy is needed because iconv advances non-const char pointers through its input.
    std::string in = utf8;
    std::string out(in.size(), '\0');
    char* inPtr = in.data();
    char* outPtr = out.data();
    size_t inLeft = in.size();
    size_t outLeft = out.size();
    size_t result = iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(converter);
    // A character with no Windows-1251 form makes iconv return (size_t)-1, which is turned into an
    // exception naming the text.
    if (result == static_cast<size_t>(-1))
        throw std::runtime_error("not convertible to Windows-1251: " + utf8);
    // outLeft is the unused tail of the buffer, so cutting it off leaves exactly the converted
    // bytes.
    out.resize(out.size() - outLeft);
    return out;
}

} // namespace versaro::test
