#include "tools/cli/cli_error.h"
#include "tools/cli/commands.h"
#include "tools/cli/module.h"
#include "tools/cli/output.h"

#include "engine/string_procs.h"
#include "platform/code_page.h"

#include <algorithm>
#include <charconv>

namespace versaro {
namespace {

// The search panel's check boxes as the engine's flags: each checked box clears its bit.
std::uint8_t SearchFlags(const TCliArguments& a) {
    return static_cast<std::uint8_t>(15 - a.WholeWords - 2 * a.AnyWord - 4 * a.Phrase - 8 * a.MatchCase);
}

TBookSet ChosenBooks(const TCliArguments& a, const TBible& bible) {
    int first = a.FirstBook > 0 ? a.FirstBook : 1;
    int last = a.FirstBook > 0 ? a.LastBook : bible.BooksDescribed();
    TBookSet books;
    for (int b = first; b <= last; ++b)
        books.set(b - 1);
    return books;
}

std::string JoinWords(const std::vector<std::string>& words) {
    std::string query;
    for (const auto& w : words)
        query += (query.empty() ? "" : " ") + w;
    return query;
}

} // namespace

int SearchCommand(const TCliArguments& args, std::ostream& out, std::ostream& err) {
    TBible bible;
    OpenModule(bible, args.ModuleDir);
    bible.KeepSearchUnits = false; // the units of the last book are never read here
    TTerminalText terminal(bible.DesiredFontCharset);
    std::string query = FromUtf8(JoinWords(args.Words), bible.DesiredFontCharset);
    // As in the search panel: one-letter words would find nearly every verse.
    if (RemoveOneLetterWords(query))
        err << "versaro-cli: one-letter words are left out\n";

    // Hits are gathered in a buffer and written in large pieces: a common word finds
    // tens of thousands of verses.
    std::string lines;
    // A count is the engine's own: without a receiver it hands over no verse text.
    if (!args.CountOnly)
        bible.OnVerseFound = [&](TBible&, int, int book, int chapter, int verse, std::string_view s) {
            if (chapter == 0)
                return; // a progress report
            for (int number : {book, chapter, verse}) {
                char digits[16];
                lines.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
                lines += '\t';
            }
            terminal.AppendPlainVerse(s, bible.VerseSign, lines);
            lines += '\n';
            if (lines.size() > 1 << 16) {
                out << lines;
                lines.clear();
            }
        };
    try {
        bible.Search(query, SearchFlags(args), ChosenBooks(args, bible));
    } catch (const TEngineError& e) {
        out << lines;
        throw TCliError(ExitFailed, OneLine(e.what())); // a book file that cannot be read
    }
    out << lines << bible.VersesFound() << " verses found\n";
    return 0;
}

} // namespace versaro
