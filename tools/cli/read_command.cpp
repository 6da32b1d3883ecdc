#include "tools/cli/cli_error.h"
#include "tools/cli/commands.h"
#include "tools/cli/module.h"
#include "tools/cli/output.h"

#include "engine/passage.h"
#include "platform/code_page.h"

namespace versaro {

int ReadCommand(const TCliArguments& args, std::ostream& out) {
    TBible bible;
    OpenModule(bible, args.ModuleDir);
    TTerminalText terminal(bible.DesiredFontCharset);
    int book = 1, chapter = 1, verse = 0, endVerse = 0;
    if (!bible.ParseReference(FromUtf8(args.Reference, bible.DesiredFontCharset), book, chapter, verse,
                              endVerse))
        throw TCliError(ExitFailed, "not a reference of this module: " + args.Reference);

    // The address panel goes to "go module book chapter verse endVerse"; the page then
    // corrects the numbers and shows these verses. A chapter that cannot be opened is an
    // error here, where the page would show the start of the module instead.
    TPassage passage;
    try {
        passage = OpenPassage(bible, book, chapter, verse, endVerse);
    } catch (const TEngineError& e) {
        throw TCliError(ExitFailed, args.Reference + ": " + OneLine(e.what()));
    }
    for (int v = passage.FirstVerse; v <= passage.LastVerse; ++v)
        out << v << '\t' << terminal.PlainVerse(bible.Verses[v - 1], bible.VerseSign) << '\n';
    out << terminal.Decode(
               bible.FullReference(passage.Book, passage.Chapter, passage.StartVerse, passage.ToVerse))
        << '\n';
    return 0;
}

} // namespace versaro
