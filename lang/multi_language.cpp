#include "lang/multi_language.h"

#include "engine/engine_error.h"
#include "engine/file_names.h"
#include "engine/string_procs.h"
#include "lang/atomic_file.h"
#include "lang/item_list.h"

#include <cerrno>
#include <string_view>

#include <sys/stat.h>

namespace versaro {
namespace {

// Only a name that leads nowhere counts as a missing file; anything else that
// cannot be read is an error.
bool FileMissing(const std::string& fileName) {
    struct stat info {};
    return stat(fileName.c_str(), &info) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

bool IsTrimmed(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

// Whether the line's key (as KeyPart gives it) is key, without copying the line: a
// settings file of many megabytes is searched once for every key read.
bool HasKey(std::string_view line, const std::string& key) {
    line = line.substr(0, line.find('='));
    while (!line.empty() && IsTrimmed(line.front()))
        line.remove_prefix(1);
    while (!line.empty() && IsTrimmed(line.back()))
        line.remove_suffix(1);
    return line == key;
}

// Index of the first line whose key is key; the first match counts.
bool FindEntry(const std::vector<std::string>& lines, const std::string& key, std::size_t& index) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (HasKey(lines[i], key)) {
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
    try {
        // Only a regular file of bounded size: a FIFO or a device must not stop the start-up.
        ReadWholeFile(fileName, content);
    } catch (const TFileReadError& error) {
        // The reason stays with the error, so that the reader can be told why.
        throw TFileReadError("TMultiLanguage.LoadIniFile: Error loading file " + fileName, error.Refusal,
                             error.Reason);
    }
    Lines = SplitLines(content);
}

void TMultiLanguage::SaveIniFile() const {
    WriteFileAtomically(FileName, JoinLines(Lines));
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
