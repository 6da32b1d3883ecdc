#include "lang/multi_language.h"

#include "engine/engine_error.h"
#include "engine/string_procs.h"
#include "lang/atomic_file.h"
#include "lang/item_list.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace versaro {
namespace {

// Only a name that leads nowhere counts as a missing file; anything else that
// cannot be read is an error.
bool FileMissing(const std::string& fileName) {
    struct stat info {};
    return stat(fileName.c_str(), &info) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

bool ReadBytes(const std::string& fileName, std::string& content) {
    int fd = open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char buffer[65536];
    ssize_t count;
    while ((count = read(fd, buffer, sizeof buffer)) != 0) {
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            break;
        content.append(buffer, static_cast<std::size_t>(count));
    }
    close(fd);
    return count == 0;
}

// Index of the first line whose key is key; the first match counts.
bool FindEntry(const std::vector<std::string>& lines, const std::string& key, std::size_t& index) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (KeyPart(lines[i]) == key) {
            index = i;
            return true;
        }
    }
    return false;
}

// A line break inside an entry would split it into two entries when the file is read
// back, so the line format cannot carry one.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\r' || c == '\n')
            c = ' ';
    return text;
}

} // namespace

void TMultiLanguage::LoadIniFile(const std::string& fileName) {
    FileName = fileName;
    if (FileMissing(fileName))
        return;
    std::string content;
    if (!ReadBytes(fileName, content))
        throw TEngineError("TMultiLanguage.LoadIniFile: Error loading file " + fileName);
    Lines = SplitLines(content);
}

void TMultiLanguage::SaveIniFile() const {
    std::string bytes;
    for (const std::string& line : Lines) {
        bytes += line;
        bytes += "\r\n";
    }
    WriteFileAtomically(FileName, bytes);
}

std::string TMultiLanguage::GetValue(const std::string& key) const {
    return GetValueDef(key, key);
}

std::string TMultiLanguage::GetValueDef(const std::string& key, const std::string& defaultValue) const {
    std::size_t index = 0;
    if (!FindEntry(Lines, key, index))
        return defaultValue;
    std::string value = ValuePart(Lines[index]);
    for (std::size_t i = index + 1; i < Lines.size() && FirstWord(Lines[i]) == "="; ++i)
        value += " " + ValuePart(Lines[i]);
    return value;
}

bool TMultiLanguage::SetValue(const std::string& key, const std::string& value) {
    std::string line = OneLine(key + " = " + value);
    std::size_t index = 0;
    if (FindEntry(Lines, key, index)) {
        Lines[index] = line;
        return true;
    }
    Lines.push_back(line);
    return false;
}

void TMultiLanguage::SetComponentProperty(TTranslatable& form, const std::string& component,
                                          const std::string& property, const std::string& value) const {
    using TKind = TTranslatable::TPropertyKind;
    switch (form.PropertyKind(component, property)) {
    case TKind::None:
        return;
    case TKind::Text:
        form.SetTextProperty(component, property, value);
        return;
    case TKind::Integer:
        form.SetIntegerProperty(component, property, StrToInt(value));
        return;
    case TKind::List:
        form.SetListProperty(component, property, SplitItems(value, Separator));
        return;
    }
}

void TMultiLanguage::TranslateForm(TTranslatable& form) const {
    static const char* const Properties[] = {"Caption", "Hint", "Items"};
    const std::string formName = form.FormName();
    for (const std::string& component : form.ComponentNames()) {
        for (const char* property : Properties) {
            const std::string key = formName + "." + component + "." + property;
            std::string value = GetValue(key);
            if (value != key)
                SetComponentProperty(form, component, property, value);
        }
    }
    const std::string captionKey = formName + ".Caption";
    std::string caption = GetValue(captionKey);
    if (caption != captionKey)
        form.SetFormCaption(caption);
}

} // namespace versaro
