// The viewer's HTML tokenizer and legacy-markup translation on fuzzed pages.
#include "platform/html_tokens.h"
#include "platform/legacy_markup.h"

#include <cstddef>
#include <cstdint>

using namespace versaro;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string page(reinterpret_cast<const char*>(data), size);

    // Tokens cover the page from end to end, each at least one character long.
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

    const TViewerPage result = TranslateLegacyMarkup(page);
    for (const TSourceAnchor& anchor : result.Anchors)
        if (anchor.End > page.size())
            __builtin_trap();
    // What the translation gives is translated again without harm.
    TranslateLegacyMarkup(result.Html);
    return 0;
}
