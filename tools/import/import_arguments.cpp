/*
 * Turns the program's arguments into TArguments. Options may appear anywhere and set fields; every
 * other word becomes an operand in Words. The first operand names the command when it is one of
 * Commands, else the line is a module import. CheckCombination then checks operand counts and
 * refuses options given to a command they do not belong to, each by throwing TUsageError.
 */
#include "tools/import/import_arguments.h"

#include <algorithm>

namespace versaro {
namespace {

// Any other first word makes the line a module import, with that word as a module name.
const char* const Commands[] = {"bible", "book", "xrefs", "list"};

bool IsCommand(const std::string& word) {
    return std::find(std::begin(Commands), std::end(Commands), word) != std::end(Commands);
}

// The value after an option, which must be there and not be empty.
const std::string& OptionValue(const std::vector<std::string>& args, std::size_t& i, const char* what) {
    // Advances i onto the value, so the caller's loop skips it. "--into" as the last argument
    // throws "--into needs a folder".
    const std::string& option = args[i];
    if (++i == args.size() || args[i].empty())
        throw TUsageError(option + " needs " + what);
    return args[i];
}

void CheckCombination(const TArguments& a) {
    const std::string command = a.Command();
    const auto refuse = [](const std::string& message) { throw TUsageError(message); };
    // Words counts the command itself, so "bible KJV" has two words and "bible KJV out" three.
    if (command == "bible" && (a.Words.size() < 2 || a.Words.size() > 3))
        refuse("bible needs SWORD_MODULE and at most one OUT_DIR");
    if (command == "xrefs" && a.Words.size() != 2)
        refuse("xrefs needs OUT_FILE");
    if (command == "book" && a.Words.size() != 3)
        refuse("book needs SWORD_MODULE and OUT_DIR");
    if (command == "list" && a.Words.size() != 1)
        refuse("list takes no operands");
    // An import needs either --all or module names, not both: All true with names, or All false
    // with none, makes both sides equal.
    if (command == "import" && a.All == !a.Words.empty())
        refuse(a.All ? "--all imports every module: name none" : "no command and no module given");
    if (a.LinksGiven && command != "book" && command != "import")
        refuse("the link options belong to the book command and to module imports");
    if (a.SynodalOrder && command != "bible" && command != "import")
        refuse("--synodal-order belongs to the bible command and to module imports");
    if (!a.Into.empty() && command != "list" && command != "import" && command != "bible")
        refuse("--into belongs to list, bible and module imports");
    // With bible, --into and a third word would name the output folder twice.
    if (!a.Into.empty() && command == "bible" && a.Words.size() == 3)
        refuse("--into and OUT_DIR name the folder twice");
    if (!a.ModuleFolders.empty() && command != "list")
        refuse("--modules belongs to list");
    if (a.Progress && command != "import")
        refuse("--progress belongs to module imports");
}

} // namespace

const char* const UsageText =
    "usage: versaro-import [--sword-path DIR] list [--into DIR] [--modules DIR]...\n"
    "       versaro-import [--sword-path DIR] [--into DIR] [--progress] SWORD_MODULE... | --all\n"
    "       versaro-import [--sword-path DIR] bible SWORD_MODULE [OUT_DIR] [--synodal-order]\n"
    "       versaro-import [--sword-path DIR] book SWORD_MODULE OUT_DIR\n"
    "       versaro-import [--sword-path DIR] xrefs OUT_FILE\n"
    "list shows every installed SWORD module: name, kind, language, size, state, description.\n"
    "SWORD_MODULE... imports Bibles, commentaries and dictionaries, each into the folder of its\n"
    "name in lower case; --all imports every module that can be imported and is not yet.\n"
    "Module folders go to --into DIR, else $XDG_DATA_HOME/versaro/modules/\n"
    "(~/.local/share/versaro/modules/), where the reader finds them.\n"
    "book and module imports take --bible-link, --greek-link and --hebrew-link TOKEN: the\n"
    "module folders their links lead to (defaults kjv, strongsgreek, strongshebrew).\n"
    "Without --sword-path the modules are those libsword finds (SWORD_PATH, else\n"
    "/usr/share/sword, and ~/.sword).\n";

std::string TArguments::Command() const {
    // "versaro-import KJV" gives Words {"KJV"}; it is not a command, so the command is "import".
    return !Words.empty() && IsCommand(Words[0]) ? Words[0] : "import";
}

TArguments ParseArguments(const std::vector<std::string>& args) {
    TArguments a;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--synodal-order") {
            a.SynodalOrder = true;
        } else if (arg == "--all") {
            a.All = true;
        } else if (arg == "--progress") {
            a.Progress = true;
        } else if (arg == "--bible-link" || arg == "--greek-link" || arg == "--hebrew-link") {
            (arg == "--bible-link"   ? a.Links.Bible
             : arg == "--greek-link" ? a.Links.Greek
                                     : a.Links.Hebrew) = OptionValue(args, i, "a module folder name");
            a.LinksGiven = true;
        } else if (arg == "--sword-path") {
            a.SwordPath = OptionValue(args, i, "a folder");
        } else if (arg == "--into") {
            a.Into = OptionValue(args, i, "a folder");
        } else if (arg == "--modules") {
            a.ModuleFolders.push_back(OptionValue(args, i, "a folder"));
        } else if (arg.size() > 1 && arg[0] == '-') {
            throw TUsageError("unknown option " + arg);
        } else {
            a.Words.push_back(arg);
        }
    }
    // Checked before CheckCombination, so an empty line gets this message.
    if (a.Words.empty() && !a.All)
        throw TUsageError("no command given");
    CheckCombination(a);
    return a;
}

} // namespace versaro
