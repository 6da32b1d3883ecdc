/*
 * Reads the whole file at once and sorts each line, as ForEachLine cuts it, into the kept entries
 * or the count of damaged lines.
 */
#include "lang/list_file.h"

#include "engine/file_names.h"
#include "engine/line_split.h"

#include <algorithm>
#include <string_view>

namespace versaro {
namespace {

bool IsDamaged(std::string_view line) {
    return line.size() > MaxListLine || std::any_of(line.begin(), line.end(), [](char c) {
               const auto byte = static_cast<unsigned char>(c);
               // Bytes below 32 other than tab, and 127, mark damage. Bytes of 128 and above pass,
               // so UTF-8 text is kept.
               return (byte < 32 && byte != '\t') || byte == 127;
           });
}

} // namespace

TListFile ReadListFile(const std::string& fileName) {
    std::vector<char> buffer;
    const std::string_view bytes = ReadWholeFile(fileName, buffer);
    TListFile list;
    ForEachLine(bytes, [&](std::string_view line) {
        if (IsDamaged(line))
            ++list.DamagedLines;
        else
            list.Lines.emplace_back(line);
    });
    return list;
}

} // namespace versaro
