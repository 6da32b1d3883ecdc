/*
 * Builds the text pieces shared by the module files the importer writes: book file names, the
 * first line of each book file, chapter heading lines and descriptor lines. Every line ends in
 * LineEnd.
 */
#include "tools/import/book_file.h"

#include "engine/string_procs.h"
#include "platform/code_page.h"

#include <cstdio>

namespace versaro {

std::string BookFileName(int position, const std::string& stem) {
    char number[16];
    // %02d pads to at least two digits: position 1 with stem "Gen" gives "01_gen.htm".
    std::snprintf(number, sizeof number, "%02d", position);
    return number + ("_" + AsciiLowerCase(stem)) + ".htm";
}

std::string BookFileHead(const std::string& fullName, int charset) {
    return "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=" +
           AsciiLowerCase(CodePageName(charset)) + "\"><title>" + fullName + "</title></head><body>" +
           LineEnd;
}

std::string ChapterHeading(const std::string& fullName, int chapter) {
    return ChapterMark + fullName + " " + std::to_string(chapter) + "</h4>" + LineEnd;
}

std::string DescriptorLine(const std::string& key, const std::string& value) {
    return key + "=" + value + LineEnd;
}

} // namespace versaro
