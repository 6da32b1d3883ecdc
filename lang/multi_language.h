#pragma once

#include "lang/translatable.h"

#include <string>
#include <vector>

namespace versaro {

// Lines of "key = value" entries: the language files and the settings file.
class TMultiLanguage {
public:
    // Remembers fileName; a missing file keeps the lines as they were. Throws
    // TFileReadError "TMultiLanguage.LoadIniFile: Error loading file %s" when unreadable.
    void LoadIniFile(const std::string& fileName);
    // Writes Lines to FileName, CR LF after each; the old file is replaced only by a
    // complete new one. Throws std::runtime_error naming the file and the reason.
    void SaveIniFile() const;
    // The value of the first entry with that key (continuation lines joined), else key.
    std::string GetValue(const std::string& key) const;
    // The same, but defaultValue when there is no such entry.
    std::string GetValueDef(const std::string& key, const std::string& defaultValue) const;
    // Replaces the first entry's line or appends "key = value"; true when it existed.
    bool SetValue(const std::string& key, const std::string& value);
    // Assigns value to a property, converting it for integer and list properties.
    void SetComponentProperty(TTranslatable& form, const std::string& component, const std::string& property,
                              const std::string& value) const;
    // Applies every "Form.Component.Caption/Hint/Items" entry and "Form.Caption".
    void TranslateForm(TTranslatable& form) const;

    std::vector<std::string> Lines;
    std::string FileName;
    std::string Separator = ",";
};

} // namespace versaro
