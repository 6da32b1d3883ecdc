#include "engine/tag_filter.h"

#include "engine/ansi_case.h"
#include "engine/bible.h"
#include "engine/strongs_numbers.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <iterator>
#include <string_view>

namespace versaro {
namespace {

// Bracket content whose smallest non-blank code is above this is text, not a tag.
constexpr unsigned char LastTagCode = 'z';

bool Trimmed(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

// The pieces of FilterTags' text are slices of it: plain text, or bracket content
// ending in ">" that is kept as a tag, dropped, or shown as text.
class TTagFilter {
public:
    TTagFilter(const std::string& filter, std::string& result, bool keepStrongs)
        : Filter(filter), DefaultMode(filter == DefaultHtmlFilter), KeepStrongs(keepStrongs), Result(result) {
        std::array<bool, 256> inText{};
        for (unsigned char c : filter)
            inText[c] = true;
        // A tag's byte counts as it reads lower-cased.
        const unsigned char* lower = AnsiLowerTable();
        for (int c = 0; c < 256; ++c)
            InFilter[c] = inText[lower[c]];
    }

    void AddPlain(std::string_view piece) { Result += piece; }

    // The length of the word's Strong's element tag at text[at] when the filter drops it as
    // it drops any tag it does not hold: one "<" and one ">" and nothing between them ends it
    // early. 0 when there is none, or the filter might keep it.
    std::size_t DroppedStrongsTag(std::string_view text, std::size_t at) const {
        if (!DefaultMode || KeepStrongs)
            return 0;
        const std::size_t length = StrongsTagLength(text, at);
        if (length == 0)
            return 0;
        const std::string_view inside = text.substr(at + 1, length - 2);
        return inside.find_first_of("<>") == std::string_view::npos ? length : 0;
    }

    // acc ends with ">"; content is the part whose smallest non-blank code decides.
    void AddBracket(std::string_view acc, std::string_view content) {
        unsigned char smallest = 255;
        bool any = false;
        for (char c : content) {
            if (c != ' ' && static_cast<unsigned char>(c) <= smallest) {
                smallest = static_cast<unsigned char>(c);
                any = true;
            }
        }
        if (!any || smallest > LastTagCode) {
            Result += "&lt;";
            if (acc.size() > 2)
                Result += acc.substr(1, acc.size() - 2);
            Result += "&gt;";
        } else if (Allowed(acc) || KeptStrongsTag(acc)) {
            Result += acc;
        }
    }

private:
    // A word's element with Strong's numbers, when they are kept: its end tag only where it
    // ends such an element, so that another "<w>" leaves no end tag behind.
    bool KeptStrongsTag(std::string_view tag) {
        if (!KeepStrongs || StrongsTagLength(tag, 0) != tag.size())
            return false;
        const bool end = tag == StrongsTagEnd;
        if (end && OpenStrongs == 0)
            return false;
        OpenStrongs += end ? -1 : 1;
        return true;
    }

    // Whether the tag's comparison form, lower-cased, occurs in the filter: the whole tag
    // in default mode, else its first blank-delimited word.
    bool Allowed(std::string_view tag) {
        if (Filter.empty())
            return false; // an empty filter removes every tag
        if (!DefaultMode) {
            std::size_t first = 0;
            std::size_t last = tag.size();
            while (first < last && Trimmed(tag[first]))
                ++first;
            while (last > first && Trimmed(tag[last - 1]))
                --last;
            tag = tag.substr(first, last - first);
            tag = tag.substr(0, tag.find(' '));
        }
        // Most tags that are not allowed hold a byte the filter has nowhere (the blank of "<w s=...>"):
        // they are known without looking for them in it.
        if (tag.size() > Filter.size())
            return false;
        for (char c : tag)
            if (!InFilter[static_cast<unsigned char>(c)])
                return false;
        const unsigned char* lower = AnsiLowerTable();
        Form.resize(tag.size());
        for (std::size_t i = 0; i < tag.size(); ++i)
            Form[i] = static_cast<char>(lower[static_cast<unsigned char>(tag[i])]);
        return Filter.find(Form) != std::string::npos;
    }

    const std::string& Filter;
    bool DefaultMode;
    bool KeepStrongs;
    int OpenStrongs = 0;              // elements kept and not yet ended
    std::string Form;                 // reused for every tag
    std::array<bool, 256> InFilter{}; // the bytes that read, lower-cased, as a byte of the filter
    std::string& Result;
};

} // namespace

std::string FilterTags(const std::string& text, const std::string& filter) {
    std::string result;
    result.reserve(text.size());
    FilterTags(text, filter, result);
    return result;
}

void FilterTags(std::string_view all, const std::string& filter, std::string& out, bool keepStrongs) {
    TTagFilter result(filter, out, keepStrongs);
    // acc is always the slice [accStart, i); after "<" its first character does not count
    // towards the smallest code.
    std::size_t accStart = 0;
    bool afterOpen = false;
    // The next "<" and ">" are looked for with memchr: most of a text is neither.
    std::size_t nextOpen = all.find('<');
    std::size_t nextClose = all.find('>');
    for (std::size_t i = std::min(nextOpen, nextClose); i != std::string_view::npos;
         i = std::min(nextOpen, nextClose)) {
        if (i == nextOpen)
            nextOpen = all.find('<', i + 1);
        else
            nextClose = all.find('>', i + 1);
        if (all[i] == '<') {
            result.AddPlain(all.substr(accStart, i - accStart));
            // The elements of words with Strong's numbers, a pair to a word, go at once.
            if (const std::size_t length = result.DroppedStrongsTag(all, i); length != 0) {
                accStart = i + length;
                afterOpen = false;
                nextOpen = all.find('<', accStart);
                nextClose = all.find('>', accStart);
                continue;
            }
            accStart = i;
            afterOpen = true;
        } else {
            std::string_view acc = all.substr(accStart, i + 1 - accStart);
            std::size_t contentStart = accStart + (afterOpen ? 1 : 0);
            result.AddBracket(acc, all.substr(contentStart, i - contentStart));
            accStart = i + 1;
            afterOpen = false;
        }
    }
    result.AddPlain(all.substr(accStart));
}

std::string BreaksAsBlanks(const std::string& html) {
    static constexpr std::string_view breaks[] = {"br", "p",  "div", "li", "dd",        "dt",
                                                  "tr", "td", "th",  "h1", "h2",        "h3",
                                                  "h4", "h5", "h6",  "hr", "blockquote"};
    std::string text;
    text.reserve(html.size());
    std::size_t copied = 0;
    for (std::size_t at = html.find('<'); at != std::string::npos; at = html.find('<', at + 1)) {
        std::size_t name = at + 1;
        if (name < html.size() && html[name] == '/')
            ++name;
        std::size_t end = name;
        std::string lower;
        while (end < html.size() && std::isalnum(static_cast<unsigned char>(html[end])))
            lower += static_cast<char>(std::tolower(static_cast<unsigned char>(html[end++])));
        const std::size_t close = html.find('>', end);
        const bool named = end < html.size() && (html[end] == '>' || html[end] == '/' ||
                                                 std::isspace(static_cast<unsigned char>(html[end])));
        if (!named || close == std::string::npos ||
            std::find(std::begin(breaks), std::end(breaks), lower) == std::end(breaks))
            continue;
        text.append(html, copied, at - copied);
        text += ' ';
        copied = close + 1;
        at = close;
    }
    return text.append(html, copied);
}

} // namespace versaro
