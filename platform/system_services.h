#pragma once

#include <QString>

#include <string>

// What the program asks of the desktop and the file system beyond plain file reading.
namespace versaro {

// Opens a web or mail address, or an existing local file, with the desktop's default
// program. Addresses of other kinds are refused (false), so that a page cannot start
// arbitrary handlers.
bool OpenInShell(const QString& target);
// Puts plain text on the clipboard.
void SetClipboardText(const QString& text);
// The folder of the running executable, symlinks resolved, ending in "/".
std::string ExecutablePath();
// Makes a fresh folder base + "Versaro-XXXXXX" readable by the user alone and returns
// it with a trailing "/"; empty when it cannot be made.
std::string MakePrivateTempFolder(const std::string& base);
// Deletes the files of a folder made by MakePrivateTempFolder, then the folder. Links
// are removed, never followed; sub-folders are left alone (the folder then stays).
// A folder that is a link or belongs to another user is not touched. True when the
// folder is gone.
bool RemoveFolderFiles(const std::string& folder);

} // namespace versaro
