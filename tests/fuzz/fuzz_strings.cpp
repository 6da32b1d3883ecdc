// The text routines on fuzzed texts. The input is cut into three texts at "\n--\n" lines
// (a text, a second text such as a search or filter, a third such as a replacement);
// the bytes after them give numbers.
#include "engine/ansi_case.h"
#include "engine/reference_split.h"
#include "engine/string_procs.h"
#include "engine/tag_filter.h"
#include "tests/fuzz/fuzz_support.h"

using namespace versaro;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::TInput input(data, size);
    const std::string text = input.Part();
    const std::string second = input.Part();
    const std::string third = input.Part();

    if (Trim(text).size() > text.size() || FirstWord(text).size() > text.size())
        __builtin_trap();
    std::string rest = text, word;
    CutFirstWord(rest, word);
    KeyPart(text);
    ValuePart(text);
    TextAfterDollars(text);
    SafeFileName(text);
    Capitalise(text);
    if (AnsiLowerCase(text).size() != text.size() || AnsiUpperCase(text).size() != text.size())
        __builtin_trap();
    std::string words = text;
    RemoveOneLetterWords(words);
    std::string digits, afterDigits = text;
    CutLeadingDigits(afterDigits, digits);
    int value = 0;
    if (TryStrToInt(text, value) && std::to_string(value).empty())
        __builtin_trap();
    if (ColorToHtml(HtmlToColor(text)).size() != 7)
        __builtin_trap();
    SplitLines(text);

    std::string replaced = text;
    ReplaceText(replaced, second, third, input.Number(2) == 1);
    FilterTags(text, second);
    std::string name;
    int chapter = 0, verse = 0, endVerse = 0;
    SplitReference(second, name, chapter, verse, endVerse);
    const int first = input.Number(4) == 0 ? 2147483647 - input.Number(3) : input.Number(200);
    LastAnchorBefore(text, first, input.Number(4) == 0 ? 2147483647 : input.Number(1 << 16));
    return 0;
}
