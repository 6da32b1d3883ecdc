#pragma once

#include "engine/file_names.h"

#include <cstddef>
#include <string>
#include <vector>

namespace versaro {

// Where the chapters of the book files read lately start, so that a chapter of a large
// book is read alone: the whole file is read only the first time and after it changed.
class TChapterIndex {
public:
    // The bytes of chapter n of the book file: from its chapter line (the n-th line holding
    // sign) up to the next chapter line or the end of the file. False when the file has
    // fewer chapter lines. Throws TFileReadError when the file cannot be read.
    bool ChapterBytes(const std::string& fileName, const std::string& sign, int chapter, std::string& bytes);

private:
    struct TBook {
        std::string FileName;
        std::string Sign;
        TFileStamp Stamp;
        std::vector<std::size_t> Starts; // of each chapter line, then the file's size
        bool Settled;                    // written long enough before it was read to be trusted
    };
    // The book's index, made the newest; null when there is none.
    const TBook* Find(const std::string& fileName, const std::string& sign);
    const TBook& Index(const std::string& fileName, const std::string& sign, std::string& bytes, int chapter);

    std::vector<TBook> Books; // the newest first
};

} // namespace versaro
