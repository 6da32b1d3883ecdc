#pragma once

#include <string>
#include <vector>

// The navigation commands: the one place that writes and reads the lines the reader's
// places are stored and executed as. A command is "go MODULE BOOK CHAPTER [VERSE [END]]"
// (with an optional " $$$comment" after all four numbers), "file PATH [***MODULE] $$$TITLE",
// or a bare file name inside the page's folder.
namespace versaro {

enum class TCommandVerb { Go, File, Other };

// The verb of a command; case matters ("Go" is no "go").
TCommandVerb CommandVerb(const std::string& command);

// A "go" command: a module token (folder name or descriptor path) and up to four numbers.
struct TGoCommand {
    std::string Module;
    std::vector<int> Numbers; // book, chapter, from verse, to verse: as many as written
    bool HasComment = false;
    std::string Comment; // the text after " $$$" when HasComment

    // The command as a stored line: the numbers given, then " $$$" and the comment.
    std::string Text() const;
    // Reads a "go" command; a missing number takes its default (1, 1, 1, 0), words after
    // the fourth number are not read. Throws TEngineError naming a number word that is none.
    static TGoCommand Parse(const std::string& command);

    int Book() const { return NumberOr(0, 1); }
    int Chapter() const { return NumberOr(1, 1); }
    int FromVerse() const { return NumberOr(2, 1); }
    int ToVerse() const { return NumberOr(3, 0); }

private:
    int NumberOr(std::size_t index, int fallback) const;
};

// "go MODULE BOOK CHAPTER": a whole chapter.
std::string GoChapter(const std::string& module, int book, int chapter);
// "go MODULE BOOK CHAPTER VERSE": a whole chapter scrolled to a verse.
std::string GoVerse(const std::string& module, int book, int chapter, int verse);
// "go MODULE BOOK CHAPTER FROM TO": the verses from..to (to 0: the whole chapter).
std::string GoRange(const std::string& module, int book, int chapter, int fromVerse, int toVerse);
// The stored form of a place shown: all four numbers, then " $$$" and the comment.
std::string GoNormalised(const std::string& module, int book, int chapter, int fromVerse, int toVerse,
                         const std::string& comment);

// A "file" command: an HTML file, perhaps a page of a module (a search results page).
struct TFileCommand {
    std::string Path;
    bool HasModule = false;
    std::string Module; // the module token after "***" when HasModule
    std::string Title;  // the trimmed text after the first "$$$"

    // "file PATH ***MODULE $$$TITLE" or "file PATH $$$TITLE". A "$$$" or "***" in the path
    // is written "$$&#36;" or "**&#42;", and the "&" of such a reference in it "&#38;".
    std::string Text() const;
    // Reads a "file" command: the path is the trimmed text before the first "$$$" or "***"
    // (its references of Text read back), the module the text after a "***" that comes
    // before the first "$$$", up to that "$$$".
    static TFileCommand Parse(const std::string& command);
};

// The module token of a "go" command or of a module's "file ... ***MODULE" command, else empty.
std::string CommandModule(const std::string& command);

// A module token that names a path rather than a folder of the modules folders.
bool IsModulePath(const std::string& token);

} // namespace versaro
