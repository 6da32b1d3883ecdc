/*
 * Writes and reads "go" and "file" command lines. Text and Parse are inverses for each command
 * type. The "$$$" and "***" markers split a "file" line, so PathInCommand escapes a path before it
 * is written and PathOfCommand undoes that after Parse has cut the path out. CommandVerb and
 * CommandModule classify stored lines without building a full command unless the module of a
 * "file" line is needed.
 */
#include "engine/nav_command.h"

#include "engine/string_procs.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace versaro {

namespace {

constexpr const char* Dollars = "$$$";
constexpr const char* Stars = "***";

bool StartsWithWord(const std::string& command, const char* verb) {
    return FirstWord(command) == verb;
}

// A path holding a marker would end before it: the marker's last character is written as
// a character reference, and so is the "&" of such a reference written in the path itself.
constexpr std::pair<const char*, char> PathReferences[] = {{"&#36;", '$'}, {"&#42;", '*'}, {"&#38;", '&'}};

// Example: "a$$$b" becomes "a$$&#36;b". A path already holding "a&#36;b" becomes "a&#38;#36;b",
// which PathOfCommand reads back as "a&#36;b", not "a$b". The marker check comes first, so "$$$"
// is never split into "$" references.
std::string PathInCommand(const std::string& path) {
    std::string text;
    for (std::size_t at = 0; at < path.size();) {
        if (path.compare(at, 3, Dollars) == 0 || path.compare(at, 3, Stars) == 0) {
            text += path[at] == '$' ? "$$&#36;" : "**&#42;";
            at += 3;
            continue;
        }
        const bool reference =
            std::any_of(std::begin(PathReferences), std::end(PathReferences),
                        [&](const auto& known) { return path.compare(at, 5, known.first) == 0; });
        text += reference ? "&#38;" : std::string(1, path[at]);
        ++at;
    }
    return text;
}

// Each of the three references is turned back into its character in a single left-to-right pass.
// The result is not scanned again, so "&#38;#36;" yields "&#36;" and goes no further.
std::string PathOfCommand(const std::string& text) {
    std::string path;
    for (std::size_t at = 0; at < text.size();) {
        const auto known =
            std::find_if(std::begin(PathReferences), std::end(PathReferences),
                         [&](const auto& entry) { return text.compare(at, 5, entry.first) == 0; });
        if (known != std::end(PathReferences)) {
            path += known->second;
            at += 5;
        } else {
            path += text[at++];
        }
    }
    return path;
}

} // namespace

TCommandVerb CommandVerb(const std::string& command) {
    if (StartsWithWord(command, "go"))
        return TCommandVerb::Go;
    if (StartsWithWord(command, "file"))
        return TCommandVerb::File;
    return TCommandVerb::Other;
}

int TGoCommand::NumberOr(std::size_t index, int fallback) const {
    return index < Numbers.size() ? Numbers[index] : fallback;
}

std::string TGoCommand::Text() const {
    std::string text = "go " + Module;
    for (const int number : Numbers)
        text += " " + std::to_string(number);
    if (HasComment)
        text += std::string(" ") + Dollars + Comment;
    return text;
}

// The first cut drops the verb and the second takes the module. The loop stops at four numbers or
// at the first empty word.
TGoCommand TGoCommand::Parse(const std::string& command) {
    TGoCommand go;
    std::string rest = command;
    std::string word;
    CutFirstWord(rest, word); // the verb
    CutFirstWord(rest, word);
    go.Module = Trim(word);
    // The comment is for people: the numbers are the words before it, at most four.
    while (go.Numbers.size() < 4 && !rest.empty()) {
        CutFirstWord(rest, word);
        word = Trim(word);
        if (word.empty())
            break;
        go.Numbers.push_back(StrToInt(word));
    }
    // The comment is taken from the first "$$$" anywhere in the line, independently of the number
    // loop.
    const std::size_t dollars = command.find(Dollars);
    if (dollars != std::string::npos) {
        go.HasComment = true;
        go.Comment = command.substr(dollars + 3);
    }
    return go;
}

std::string GoChapter(const std::string& module, int book, int chapter) {
    // Example: GoChapter("kjv", 43, 3) gives "go kjv 43 3". GoNormalised with verses 16 and 0 and
    // the comment "x" gives "go kjv 43 3 16 0 $$$x".
    return TGoCommand{module, {book, chapter}, false, {}}.Text();
}

std::string GoVerse(const std::string& module, int book, int chapter, int verse) {
    return TGoCommand{module, {book, chapter, verse}, false, {}}.Text();
}

std::string GoRange(const std::string& module, int book, int chapter, int fromVerse, int toVerse) {
    return TGoCommand{module, {book, chapter, fromVerse, toVerse}, false, {}}.Text();
}

std::string GoNormalised(const std::string& module, int book, int chapter, int fromVerse, int toVerse,
                         const std::string& comment) {
    return TGoCommand{module, {book, chapter, fromVerse, toVerse}, true, comment}.Text();
}

std::string TFileCommand::Text() const {
    std::string text = "file " + PathInCommand(Path);
    if (HasModule)
        text += std::string(" ") + Stars + Module;
    return text + " " + Dollars + Title;
}

TFileCommand TFileCommand::Parse(const std::string& command) {
    TFileCommand file;
    // Stars in the title (an opened file's name) make no module page.
    const std::size_t stars = command.find(Stars);
    // Without "$$$", find gives npos, so any "***" counts. Example: "file res/a.htm ***kjv
    // $$$Results" gives the module "kjv".
    if (stars != std::string::npos && stars < command.find(Dollars)) {
        const std::size_t dollars = command.find(Dollars, stars);
        file.HasModule = true;
        file.Module = Trim(command.substr(stars + 3, dollars == std::string::npos ? std::string::npos
                                                                                  : dollars - stars - 3));
    }
    std::string rest = command;
    std::string verb;
    CutFirstWord(rest, verb);
    // The path ends at the earlier marker. The cut is correct because Text never writes a literal
    // "$$$" or "***" inside a path.
    const std::size_t end = std::min(rest.find(Dollars), rest.find(Stars));
    file.Path = PathOfCommand(Trim(rest.substr(0, end)));
    file.Title = TextAfterDollars(command);
    return file;
}

std::string CommandModule(const std::string& command) {
    switch (CommandVerb(command)) {
    case TCommandVerb::Go: {
        std::string rest = command;
        std::string word;
        CutFirstWord(rest, word);
        CutFirstWord(rest, word);
        return Trim(word);
    }
    case TCommandVerb::File: {
        const TFileCommand file = TFileCommand::Parse(command);
        // Only the first word after "***" is returned as the module.
        return file.HasModule ? FirstWord(file.Module) : std::string();
    }
    case TCommandVerb::Other:
        break;
    }
    return {};
}

bool IsModulePath(const std::string& token) {
    return token.find_first_of("/\\:") != std::string::npos;
}

} // namespace versaro
