// The language, settings and list file loaders on fuzzed files: a file is read, looked up,
// changed, written and read back, which must give the same lines.
#include "engine/engine_error.h"
#include "engine/file_names.h"
#include "engine/string_procs.h"
#include "lang/item_list.h"
#include "lang/multi_language.h"
#include "tests/fuzz/fuzz_support.h"

using namespace versaro;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::TInput input(data, size);
    const std::string bytes = input.Part();
    const std::string key = input.Part();
    const std::string value = input.Part();
    const std::string file = fuzz::WriteWorkFile("settings.ini", bytes);

    // A list file (bookmarks, memos, history) is its lines.
    const std::vector<std::string> lines = ReadFileLines(file);
    if (lines != SplitLines(bytes))
        __builtin_trap();

    TMultiLanguage settings;
    settings.LoadIniFile(file);
    for (const std::string& k : {key, std::string("MainForm.Caption"), std::string("x.DefFontSize")}) {
        const std::string found = settings.GetValue(k);
        SplitItems(found, settings.Separator);
        SplitItems(found, value);
    }
    settings.SetValue(key, value);
    settings.FileName = fuzz::WorkFolder() + "saved.ini";
    settings.SaveIniFile();

    TMultiLanguage again;
    again.LoadIniFile(settings.FileName);
    // What was written reads back as written, and the value set is found again when its key is
    // one the line format can carry.
    if (again.Lines != settings.Lines)
        __builtin_trap();
    const std::string trimmedKey = Trim(key);
    if (!trimmedKey.empty() && trimmedKey == key && key.find_first_of("=\r\n") == std::string::npos &&
        value.find_first_of("\r\n") == std::string::npos && settings.GetValue(key).rfind(Trim(value), 0) != 0)
        __builtin_trap();
    return 0;
}
