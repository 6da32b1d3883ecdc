#pragma once

#include "engine/file_names.h"
#include "engine/search_matcher.h"
#include "engine/sign_finder.h"
#include "engine/word_finder.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace versaro {

enum TUnitKind : unsigned char { ukText, ukChapter, ukVerse };

// Cuts a book file into text units as it reads it, a piece at a time: each batch holds whole
// units only, so a search goes over bytes still in the processor's cache, and only the unit
// cut by a piece's end is carried over to the next batch. A unit is a line holding a sign
// (the chapter sign first) with the lines after it that hold none; the lines before the first
// sign form the book's first unit, of kind ukText. Signs must hold no blank and no line break.
class TUnitReader {
public:
    static constexpr std::size_t DefaultPieceSize = std::size_t{1} << 16;

    TUnitReader(const std::string& chapterSign, const std::string& verseSign,
                std::size_t pieceSize = DefaultPieceSize);

    // Starts on a book file; throws TEngineError when it cannot be opened.
    void Open(const std::string& fileName);
    // Reads the next batch; false once the file has been read to its end.
    bool Next();

    // The batch: its units and the line breaks between them.
    std::string_view Text() const;
    // Where each unit of the batch lies in Text(): from its first line's start to its last line's end.
    const std::vector<TUnitSpan>& Spans() const { return Spans_; }
    const std::vector<TUnitKind>& Kinds() const { return Kinds_; }
    // How often each byte occurs in the first piece read: what the search's words are chosen by.
    const TWordFinder::TByteCounts& Counts() const { return Counts_; }
    // Whether the batch's first unit is the book's first, of the lines before the first sign,
    // and whether it has any (its text then starts with the blank that joins its first line).
    bool FirstOfBook() const { return BatchStart == 0; }
    bool LeadingLines() const { return Leading; }

private:
    void Fill();
    void FindSigns();
    // A sign at place: its line starts a unit, or is the open unit's line.
    void TakeOccurrence(std::size_t place, TUnitKind kind);
    std::size_t LineStart(std::size_t place) const;
    std::size_t BreakBefore(std::size_t lineStart) const;
    // Ends the open unit at end, the next unit (or the file's end) starting at next.
    void CloseUnit(std::size_t end, std::size_t next);
    const char* At(std::size_t place) const { return Buffer.get() + (place - BufferStart); }

    // The signs, the chapter sign first, with the kind of unit each starts.
    std::vector<std::string> Signs;
    std::vector<TUnitKind> SignKinds;
    std::optional<TSignFinder> Finder; // made once the first piece has been counted
    std::vector<TSignPlace> Places;    // found in the bytes last scanned
    std::size_t PieceSize;
    TWordFinder::TByteCounts Counts_{};
    bool Counted = false;

    std::unique_ptr<TFileReader> File;
    bool AtEnd = false;    // the file has been read to its end
    bool Finished = false; // and its last batch returned
    // Places are offsets in the file; the buffer holds its bytes from BufferStart on.
    // Bytes never zeroed: only what a read wrote is used, and memory untouched costs nothing.
    std::unique_ptr<char[]> Buffer;
    std::size_t Capacity = 0;
    std::size_t BufferStart = 0;
    std::size_t End = 0; // the end of the bytes read
    std::size_t ScanFrom = 0;

    // The unit whose end is not known yet.
    std::size_t OpenStart = 0;
    TUnitKind OpenKind = ukText;
    // [OpenStart, NoBreakUntil) holds no line break.
    std::size_t NoBreakUntil = 0;
    bool Leading = false;

    std::size_t BatchStart = 0;
    std::size_t BatchEnd = 0;
    std::vector<TUnitSpan> Spans_;
    std::vector<TUnitKind> Kinds_;
};

} // namespace versaro
