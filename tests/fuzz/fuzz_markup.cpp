// The viewer's HTML tokenizer, page bounds and legacy-markup translation on fuzzed pages.
#include "platform/html_tokens.h"
#include "platform/legacy_markup.h"
#include "platform/page_bounds.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace versaro;

namespace {

constexpr std::string_view BreakPlace = "&#8203;";
// A character reference may hold back a break place by this many characters.
constexpr std::size_t EntityAllowance = 12;
constexpr std::size_t MaxPage = std::size_t{128} << 10;

// The page an input stands for. Most inputs are the page itself; one that starts with 0xFF
// and a count is its rest repeated, so that elements nested thousands deep and lines of
// hundreds of kilobytes, the shapes that held Qt's layout for minutes, lie within reach of
// small inputs.
std::string PageOf(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    if (size < 3 || data[0] != 0xFF)
        return input;
    const std::string piece = input.substr(2);
    const std::size_t copies = std::min<std::size_t>(1 + std::size_t{data[1]} * 128, MaxPage / piece.size());
    std::string page;
    page.reserve(piece.size() * copies);
    for (std::size_t i = 0; i < copies; ++i)
        page += piece;
    return page;
}

// Tokens cover the page from end to end, each at least one character long.
void CheckTokens(const std::string& page) {
    THtmlTokenizer tokens(page);
    THtmlToken token;
    std::size_t covered = 0;
    while (tokens.Next(token)) {
        if (token.Begin != covered || token.End <= token.Begin || token.End > page.size())
            __builtin_trap();
        covered = token.End;
        if (token.Kind == THtmlTokenKind::Tag)
            token.Tag.Text();
    }
    if (covered != page.size())
        __builtin_trap();
}

// The text between the tags, without the places to break a word.
std::string TextOf(const std::string& page) {
    THtmlTokenizer tokens(page);
    THtmlToken token;
    std::string text;
    while (tokens.Next(token)) {
        if (token.Kind != THtmlTokenKind::Text)
            continue;
        const std::string_view piece = std::string_view(page).substr(token.Begin, token.End - token.Begin);
        for (std::size_t at = 0; at < piece.size();) {
            const std::size_t place = std::min(piece.find(BreakPlace, at), piece.size());
            text.append(piece.substr(at, place - at));
            at = place + BreakPlace.size();
        }
    }
    return text;
}

// A bounded page keeps the text of the page, runs no word longer than the bound without a
// place to break it, and grows by no more than those places and the tags of its cut blocks,
// which come after at least as much text as they take.
void CheckBounded(const std::string& page, const std::string& bounded) {
    if (bounded.size() > 2 * page.size() + BreakPlace.size() * (page.size() / MaxWordLength + 1))
        __builtin_trap();
    if (TextOf(bounded) != TextOf(page))
        __builtin_trap();
    THtmlTokenizer tokens(bounded);
    THtmlToken token;
    std::size_t word = 0;
    while (tokens.Next(token)) {
        if (token.Kind == THtmlTokenKind::Tag) {
            if (token.Tag.Name == "br" || IsBlockElement(token.Tag.Name))
                word = 0;
            continue;
        }
        if (token.Kind != THtmlTokenKind::Text)
            continue;
        const std::string_view text = std::string_view(bounded).substr(token.Begin, token.End - token.Begin);
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f') {
                word = 0;
            } else if (text.compare(i, BreakPlace.size(), BreakPlace) == 0) {
                word = 0;
                i += BreakPlace.size() - 1;
            } else if (++word > MaxWordLength + EntityAllowance) {
                __builtin_trap();
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string page = PageOf(data, size);
    CheckTokens(page);
    CheckBounded(page, BoundPage(page));

    const TViewerPage result = TranslateLegacyMarkup(page);
    for (const TSourceAnchor& anchor : result.Anchors)
        if (anchor.End > page.size())
            __builtin_trap();
    // What the translation gives is translated again without harm.
    TranslateLegacyMarkup(result.Html);
    return 0;
}
