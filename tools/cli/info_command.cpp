#include "tools/cli/commands.h"
#include "tools/cli/module.h"
#include "tools/cli/output.h"

#include <algorithm>

namespace versaro {

int InfoCommand(const TCliArguments& args, std::ostream& out) {
    TBible bible;
    OpenModule(bible, args.ModuleDir);
    TTerminalText terminal(bible.DesiredFontCharset);
    out << terminal.Decode(bible.BibleName) << '\n';
    out << terminal.Decode(bible.BibleShortName) << '\n';
    // A descriptor may promise more books than it describes or the tables hold.
    int books = bible.BooksDescribed();
    for (int b = 1; b <= books; ++b) {
        out << b << '\t' << terminal.Decode(bible.FullName[b]) << '\t' << terminal.Decode(bible.ShortName[b])
            << '\t' << bible.ChapterQty[b] << '\n';
    }
    return 0;
}

} // namespace versaro
