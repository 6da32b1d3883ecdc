#pragma once

#include <string>

// The pieces every module folder the importer writes shares: lines end in CR LF, book
// files are numbered in module order and name their code page.
namespace versaro {

inline constexpr char LineEnd[] = "\r\n";

// Marks of the module files: a chapter's heading line holds ChapterMark, each verse line
// starts with VerseMark and the verse number ("<p>16 For God so loved...").
constexpr const char* ChapterMark = "<h4>";
constexpr const char* VerseMark = "<p>";

// "01_gen.htm": the book's position in the module and its lower-case stem.
std::string BookFileName(int position, const std::string& stem);

// A book file's first line, up to "<body>" and its line end, naming the code page.
std::string BookFileHead(const std::string& fullName, int charset);

// A chapter's heading line in a book file: the chapter sign, "Genesis 1", its line end.
std::string ChapterHeading(const std::string& fullName, int chapter);

// One descriptor line, "Key=value" and its line end.
std::string DescriptorLine(const std::string& key, const std::string& value);

} // namespace versaro
