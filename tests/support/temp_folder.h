#pragma once

#include <string>

// Helpers every test folder shares: a temporary folder of the test's own, and whole files.
namespace versaro::test {

// A fresh folder under the temporary folder ($TMPDIR or /tmp), removed with everything in
// it at the end, read-only subfolders included.
class TTempFolder {
public:
    TTempFolder();
    ~TTempFolder();
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    // The folder, ending in "/".
    const std::string& Path() const { return Folder; }
    // Path() + name.
    std::string File(const std::string& name) const { return Folder + name; }
    // Writes content to Path() + relativeName, making folders on the way; returns the full name.
    // Throws when the file cannot be written.
    std::string WriteFile(const std::string& relativeName, const std::string& content) const;

private:
    std::string Folder;
};

// Replaces the file by one holding exactly bytes; a file that cannot be written stays as it is.
void WriteBytes(const std::string& fileName, const std::string& bytes);
// The file's bytes; empty when it cannot be read.
std::string ReadBytes(const std::string& fileName);

} // namespace versaro::test
