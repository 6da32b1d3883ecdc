#include "engine/unit_reader.h"

#include <algorithm>
#include <cstring>

namespace versaro {

namespace {

bool IsBreak(char c) {
    return c == '\r' || c == '\n';
}

} // namespace

TUnitReader::TUnitReader(const std::string& chapterSign, const std::string& verseSign, std::size_t pieceSize)
    : PieceSize(std::max<std::size_t>(pieceSize, 1)) {
    // Room for the units of a piece of short verses, so the lists seldom grow.
    Spans_.reserve(PieceSize / 64);
    Kinds_.reserve(PieceSize / 64);

    // The chapter sign comes first: a line holding both signs starts a chapter.
    for (const auto& [text, kind] : {std::pair{chapterSign, ukChapter}, std::pair{verseSign, ukVerse}})
        if (!text.empty()) {
            Signs.push_back(text);
            SignKinds.push_back(kind);
        }
}

void TUnitReader::Open(const std::string& fileName) {
    File.reset(); // a file that cannot be opened leaves nothing to read
    File = std::make_unique<TFileReader>(fileName);
    AtEnd = Finished = Leading = false;
    BufferStart = End = ScanFrom = OpenStart = NoBreakUntil = BatchStart = BatchEnd = 0;
    OpenKind = ukText;
    Spans_.clear();
    Kinds_.clear();
}

bool TUnitReader::Next() {
    if (Finished || !File)
        return false;
    Spans_.clear();
    Kinds_.clear();
    // Only the open unit is still needed: the bytes before it go.
    if (OpenStart > BufferStart) {
        std::memmove(Buffer.get(), At(OpenStart), End - OpenStart);
        BufferStart = OpenStart;
    }
    BatchStart = OpenStart;
    while (Spans_.empty() && !AtEnd) {
        Fill();
        FindSigns();
    }
    if (AtEnd) {
        // The last line's break, if it has one, ends the file and no line.
        std::size_t end = End;
        if (end >= OpenStart + 2 && *At(end - 2) == '\r' && *At(end - 1) == '\n')
            end -= 2;
        else if (end > OpenStart && IsBreak(*At(end - 1)))
            end -= 1;
        CloseUnit(end, End);
        BatchEnd = End;
        Finished = true;
        File.reset();
    } else {
        BatchEnd = OpenStart;
    }
    return true;
}

std::string_view TUnitReader::Text() const {
    return std::string_view(At(BatchStart), BatchEnd - BatchStart);
}

void TUnitReader::Fill() {
    const std::size_t used = End - BufferStart;
    // The room is made a piece larger only when a unit longer than half a piece fills it.
    if (Capacity - used < std::max<std::size_t>(PieceSize / 2, 1)) {
        Capacity = used + PieceSize;
        std::unique_ptr<char[]> larger(new char[Capacity]);
        if (used > 0)
            std::memcpy(larger.get(), Buffer.get(), used);
        Buffer = std::move(larger);
    }
    const std::size_t read = File->Read(Buffer.get() + used, Capacity - used);
    if (read == 0)
        AtEnd = true;
    if (!Counted && read > 0) {
        for (std::size_t i = used; i < used + read; ++i)
            ++Counts_[static_cast<unsigned char>(Buffer[i])];
        Counted = true;
    }
    End += read;
}

void TUnitReader::FindSigns() {
    std::size_t longest = 0;
    for (const std::string& sign : Signs)
        longest = std::max(longest, sign.size());
    // A sign starting after the horizon may run past the bytes read: it is looked for next time.
    const std::size_t horizon =
        AtEnd ? End : End - std::min(End, longest - std::min<std::size_t>(longest, 1));
    if (horizon <= ScanFrom)
        return;
    if (!Finder)
        Finder.emplace(Signs, Counts_);
    Places.clear();
    const std::string_view text(At(BufferStart), End - BufferStart);
    Finder->FindAll(text, ScanFrom - BufferStart, horizon - 1 - BufferStart, Places);
    // In order of place; at one place the chapter sign, listed first, comes first.
    for (const TSignPlace& place : Places)
        TakeOccurrence(BufferStart + place.Start, SignKinds[place.Sign]);
    ScanFrom = horizon;
}

inline void TUnitReader::TakeOccurrence(std::size_t place, TUnitKind kind) {
    const std::size_t lineStart = LineStart(place);
    if (lineStart == OpenStart && OpenKind != ukText) {
        // Another sign on the line of the open unit.
        if (kind == ukChapter)
            OpenKind = ukChapter;
    } else {
        CloseUnit(lineStart - BreakBefore(lineStart), lineStart);
        OpenStart = lineStart;
        OpenKind = kind;
    }
    NoBreakUntil = place;
}

std::size_t TUnitReader::LineStart(std::size_t place) const {
    // Signs nearly always start their lines: the walk back is a step or none.
    for (std::size_t p = place; p > NoBreakUntil; --p)
        if (IsBreak(*At(p - 1)))
            return p;
    return OpenStart;
}

std::size_t TUnitReader::BreakBefore(std::size_t lineStart) const {
    if (lineStart == 0)
        return 0;
    return *At(lineStart - 1) == '\n' && lineStart >= BufferStart + 2 && *At(lineStart - 2) == '\r' ? 2 : 1;
}

void TUnitReader::CloseUnit(std::size_t end, std::size_t next) {
    if (OpenKind == ukText)
        Leading = next > 0;
    Spans_.push_back(TUnitSpan{OpenStart - BatchStart, end - BatchStart});
    Kinds_.push_back(OpenKind);
}

} // namespace versaro
