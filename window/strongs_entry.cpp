/*
 * Takes the headword, transliteration and first text line out of a dictionary entry's HTML by
 * plain string search. Lines splits the entry at "<br>", BoldTexts collects the contents of
 * "<b>…</b>" pairs, and PlainText strips the tags and squeezes blanks. SummariseStrongsEntry takes
 * the first two bold texts of the first line, or finds the transliteration on a second line that
 * starts bold. The line after these becomes FirstLine.
 */
#include "window/strongs_entry.h"

#include "engine/string_procs.h"
#include "engine/tag_filter.h"

#include <cstddef>
#include <vector>

namespace versaro {

namespace {

constexpr std::string_view LineBreak = "<br>";

// The text without its markup, its runs of blanks made one.
std::string PlainText(std::string_view html) {
    std::string filtered;
    FilterTags(html, "", filtered);
    std::string plain;
    for (const char c : filtered) {
        // Every byte up to and including the space counts as a blank, so tabs and line breaks do
        // too. The cast keeps ANSI letters above 127 from counting as blanks. Leading blanks are
        // dropped, each run becomes one space, and Trim removes a trailing one.
        const bool blank = static_cast<unsigned char>(c) <= ' ';
        if (blank && (plain.empty() || plain.back() == ' '))
            continue;
        plain += blank ? ' ' : c;
    }
    return Trim(plain);
}

std::vector<std::string_view> Lines(std::string_view entry) {
    std::vector<std::string_view> lines;
    for (std::size_t at = 0;;) {
        const std::size_t end = entry.find(LineBreak, at);
        // The result always has at least one element: an entry without "<br>" is one line, and
        // "a<br>" gives "a" and "". This keeps lines[0] valid in SummariseStrongsEntry.
        lines.push_back(entry.substr(at, end == std::string_view::npos ? end : end - at));
        if (end == std::string_view::npos)
            return lines;
        at = end + LineBreak.size();
    }
}

// The texts of a line's bold elements, in order.
std::vector<std::string> BoldTexts(std::string_view line) {
    std::vector<std::string> texts;
    for (std::size_t open = line.find("<b>"); open != std::string_view::npos;
         open = line.find("<b>", open + 3)) {
        // The closing tag is searched for from the opening one. A "<b>" left unclosed ends the
        // scan, and the case-sensitive search ignores "<B>".
        const std::size_t close = line.find("</b>", open);
        if (close == std::string_view::npos)
            break;
        texts.push_back(PlainText(line.substr(open + 3, close - open - 3)));
    }
    return texts;
}

} // namespace

TStrongsEntrySummary SummariseStrongsEntry(std::string_view entry) {
    TStrongsEntrySummary summary;
    const std::vector<std::string_view> lines = Lines(entry);
    const std::vector<std::string> head = BoldTexts(lines[0]);
    // Counts the lines taken up by the head; FirstLine is read from the line with this index.
    std::size_t headLines = 1;
    if (!head.empty())
        summary.Headword = head[0];
    if (head.size() >= 2) {
        summary.Transliteration = head[1];
    } else if (lines.size() > 1 && Trim(std::string(lines[1])).starts_with("<b>")) {
        // The transliteration on a line of its own under the headword.
        const std::vector<std::string> second = BoldTexts(lines[1]);
        // The second line counts as head only when it yields a bold text; otherwise it becomes
        // FirstLine. Trace: for "<b>x</b><br><b>ksi</b><br>text", the headword is "x", the
        // transliteration "ksi", headLines is 2 and FirstLine is "text".
        if (!second.empty()) {
            summary.Transliteration = second[0];
            headLines = 2;
        }
    }
    if (lines.size() > headLines)
        summary.FirstLine = PlainText(lines[headLines]);
    return summary;
}

} // namespace versaro
