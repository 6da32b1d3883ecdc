#include "engine/strongs_numbers.h"

#include "engine/string_procs.h"

#include <algorithm>

namespace versaro {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The characters a list of numbers is made of.
bool InNumberList(char c) {
    return IsDigit(c) || c == 'G' || c == 'H' || c == ' ';
}

// No word carries more numbers than fit here; a longer walk back would be text, not a list.
constexpr std::size_t LongestList = 64;

} // namespace

std::size_t StrongsTagLength(std::string_view text, std::size_t at) {
    const std::string_view rest = text.substr(std::min(at, text.size()));
    if (rest.substr(0, StrongsTagEnd.size()) == StrongsTagEnd)
        return StrongsTagEnd.size();
    if (rest.substr(0, StrongsTagStart.size()) != StrongsTagStart)
        return 0;
    const std::size_t close = rest.find("\">", StrongsTagStart.size());
    return close == std::string_view::npos ? 0 : close + 2;
}

bool InStrongsTag(std::string_view text, std::size_t at, std::size_t length) {
    if (length == 0 || at + length > text.size())
        return false;
    // The nearest tag that starts before the end: the span reaches into it unless it closed first.
    const std::size_t open = text.rfind('<', at + length - 1);
    if (open == std::string_view::npos)
        return false;
    const std::size_t close = text.find('>', open);
    if (close != std::string_view::npos && close < at)
        return false;
    return StrongsTagLength(text, open) != 0;
}

std::string NormalStrongsNumber(std::string_view text) {
    if (text.size() < 2)
        return {};
    const char letter = text[0] == 'g' ? 'G' : text[0] == 'h' ? 'H' : text[0];
    if (letter != 'G' && letter != 'H')
        return {};
    std::string_view digits = text.substr(1);
    for (char c : digits)
        if (!IsDigit(c))
            return {};
    while (!digits.empty() && digits.front() == '0')
        digits.remove_prefix(1);
    // Strong's numbers run to 5624 (Greek) and 8674 (Hebrew); a few more digits are left for
    // the numbers other lexicons add.
    if (digits.empty() || digits.size() > 5)
        return {};
    return letter + std::string(digits);
}

std::string StrongsOpenTag(const std::string& numbers) {
    return std::string(StrongsTagStart) + numbers + "\">";
}

std::vector<std::string> StrongsQuery(const std::string& text) {
    std::vector<std::string> numbers;
    std::string rest = text;
    std::string word;
    while (!rest.empty()) {
        CutFirstWord(rest, word);
        word = Trim(word); // the last word comes untrimmed
        if (word.empty())
            continue;
        std::string number = NormalStrongsNumber(word);
        if (number.empty())
            return {};
        numbers.push_back(std::move(number));
    }
    return numbers;
}

bool IsListedStrongsNumber(std::string_view text, std::size_t at, std::size_t length) {
    const std::size_t end = at + length;
    if (at == 0 || end >= text.size() || (text[end] != '"' && text[end] != ' '))
        return false;
    if (text[at - 1] != '"' && text[at - 1] != ' ')
        return false;
    // Back over the numbers listed before this one: the walk must end at the tag's quote.
    std::size_t start = at;
    while (start > 0 && at - start < LongestList && InNumberList(text[start - 1]))
        --start;
    const std::size_t size = StrongsTagStart.size();
    return start >= size && text.substr(start - size, size) == StrongsTagStart;
}

} // namespace versaro
