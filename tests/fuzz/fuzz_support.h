#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// What every fuzz target shares: a folder of its own for the files it writes, and a way to cut
// one input into several texts.
namespace versaro::fuzz {

// A folder made once per process under the temporary folder, ending in "/"; removed at exit.
const std::string& WorkFolder();
// Replaces the file at WorkFolder() + name by exactly bytes; returns its full name.
std::string WriteWorkFile(const std::string& name, const std::string& bytes);

// Hands out the parts of one input: texts cut at a separator line, and small numbers.
class TInput {
public:
    TInput(const std::uint8_t* data, std::size_t size) : Data(reinterpret_cast<const char*>(data), size) {}
    // The text up to the next "\n--\n" (or the rest of the input).
    std::string Part();
    // A number from 0 to limit - 1 made of the next byte(s); 0 once the input is used up.
    int Number(int limit);
    bool Empty() const { return Position >= Data.size(); }

private:
    std::string Data;
    std::size_t Position = 0;
};

} // namespace versaro::fuzz
