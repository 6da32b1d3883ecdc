/*
 * Turns the argument list after the program name into a TCliArguments for the info, read or search
 * command, and throws TCliError with ExitUsage through Usage for anything it cannot take.
 * ParseArguments checks the command, the module folder and the argument count of each command. A
 * search line goes on to ParseSearchOptions, which sets flags, reads a range through
 * ParseBookRange and BookNumber, and collects the remaining arguments as words.
 */
#include "tools/cli/arguments.h"

#include "tools/cli/cli_error.h"

#include <charconv>

namespace versaro {

const char* const UsageText = "usage: versaro-cli info DIR\n"
                              "       versaro-cli read DIR \"REFERENCE\"\n"
                              "       versaro-cli search DIR [--any] [--phrase] [--whole] [--case] [--count] "
                              "[--books FIRST-LAST] WORD...\n";

namespace {

[[noreturn]] void Usage(const std::string& message) {
    throw TCliError(ExitUsage, message);
}

int BookNumber(const std::string& text) {
    int value = 0;
    // The end check rejects trailing text such as "3x" and an empty string, and the range check
    // rejects 0 and anything above MaxBooks, so a number that is only partly read never passes.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 1 || value > MaxBooks)
        Usage("not a book number from 1 to " + std::to_string(MaxBooks) + ": " + text);
    return value;
}

// "FIRST-LAST" or a single book number.
void ParseBookRange(const std::string& text, TCliArguments& a) {
    // With no dash, find gives npos and substr(0, npos) is the whole text, so "5" sets both books
    // to 5. In "2-7" the parts are "2" and "7". In "-3" the first part is empty, so BookNumber
    // rejects it.
    auto dash = text.find('-');
    a.FirstBook = BookNumber(text.substr(0, dash));
    a.LastBook = dash == std::string::npos ? a.FirstBook : BookNumber(text.substr(dash + 1));
    if (a.LastBook < a.FirstBook)
        Usage("the last book comes before the first: " + text);
}

void ParseSearchOptions(const std::vector<std::string>& args, size_t i, TCliArguments& a) {
    for (; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--any")
            a.AnyWord = true;
        else if (arg == "--phrase")
            a.Phrase = true;
        else if (arg == "--whole")
            a.WholeWords = true;
        else if (arg == "--case")
            a.MatchCase = true;
        else if (arg == "--count")
            a.CountOnly = true;
        else if (arg == "--books") {
            // Moves i onto the value, so the loop does not read the range again as a word.
            if (++i == args.size())
                Usage("--books needs FIRST-LAST");
            ParseBookRange(args[i], a);
        } else if (arg == "--") {
            // Every argument after "--" is a word, even one that starts with '-'. A lone "-" is
            // also taken as a word, because the option test below needs more than one character.
            a.Words.insert(a.Words.end(), args.begin() + i + 1, args.end());
            break;
        } else if (arg.size() > 1 && arg[0] == '-')
            Usage("unknown option " + arg);
        else
            a.Words.push_back(arg);
    }
    // Checked after the loop, so a search line with only options still fails here.
    if (a.Words.empty())
        Usage("search needs at least one word");
}

} // namespace

TCliArguments ParseArguments(const std::vector<std::string>& args) {
    if (args.empty())
        Usage("no command given");
    TCliArguments a;
    a.Command = args[0];
    if (a.Command != "info" && a.Command != "read" && a.Command != "search")
        Usage("unknown command " + a.Command);
    if (args.size() < 2)
        Usage(a.Command + " needs a module folder");
    a.ModuleDir = args[1];
    if (a.Command == "info") {
        if (args.size() != 2)
            Usage("info takes only a module folder");
    } else if (a.Command == "read") {
        if (args.size() != 3)
            Usage("read takes a module folder and one reference");
        a.Reference = args[2];
    } else {
        ParseSearchOptions(args, 2, a);
    }
    return a;
}

} // namespace versaro
