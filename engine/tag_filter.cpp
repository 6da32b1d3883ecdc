#include "engine/string_procs.h"

#include "engine/bible.h"

namespace versaro {
namespace {

// Bracket content whose smallest non-blank code is above this is text, not a tag.
constexpr int LastTagCode = 'z';

class TTagFilter {
public:
    TTagFilter(const std::string& filter, std::size_t sizeHint)
        : Filter(filter), DefaultMode(filter == DefaultHtmlFilter) {
        Result.reserve(sizeHint);
    }

    void AddPlain(const std::string& piece) { Result += piece; }

    // acc ends with ">"; smallest is the smallest non-blank code seen before it.
    void AddBracket(const std::string& acc, int smallest) {
        if (smallest > LastTagCode) {
            Result += "&lt;";
            if (acc.size() > 2)
                Result.append(acc, 1, acc.size() - 2);
            Result += "&gt;";
        } else if (Allowed(acc)) {
            Result += acc;
        }
    }

    std::string Take() { return std::move(Result); }

private:
    bool Allowed(const std::string& tag) const {
        std::string form = AnsiLowerCase(DefaultMode ? tag : FirstWord(tag));
        return Filter.find(form) != std::string::npos;
    }

    const std::string& Filter;
    bool DefaultMode;
    std::string Result;
};

} // namespace

std::string FilterTags(const std::string& text, const std::string& filter) {
    if (text.empty())
        return std::string();
    TTagFilter result(filter, text.size());
    std::string acc;
    int smallest = 256;
    for (char c : text) {
        if (c == '<') {
            result.AddPlain(acc);
            acc.assign(1, '<');
            smallest = 256;
        } else if (c == '>') {
            acc += '>';
            result.AddBracket(acc, smallest);
            acc.clear();
            smallest = 256;
        } else {
            acc += c;
            int code = static_cast<unsigned char>(c);
            if (c != ' ' && code < smallest)
                smallest = code;
        }
    }
    result.AddPlain(acc);
    return result.Take();
}

} // namespace versaro
