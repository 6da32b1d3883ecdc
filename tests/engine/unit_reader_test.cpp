/*
 * Checks TUnitReader, which cuts a book file into units and hands them out batch by batch from
 * pieces of a set size. The units are a leading text unit, then one unit for each line holding the
 * chapter or verse sign together with the lines up to the next such line. LiteralUnits builds the
 * expected units from whole lines. ReadUnits drains the reader through Next, Spans, Kinds and Text
 * and turns line breaks into blanks, so both sides compare. Each book is read at many piece sizes
 * so that signs and CR LF pairs fall across piece ends.
 */
#include "engine/engine_error.h"
#include "engine/unit_reader.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace versaro {
namespace {

using test::TTempFolder;

// One unit as compared: the defaulted == lets ASSERT_EQ compare whole vectors, and the operator<<
// below prints units on failure.
struct TUnit {
    TUnitKind Kind;
    std::string Text;
    bool operator==(const TUnit&) const = default;
};

std::ostream& operator<<(std::ostream& out, const TUnit& unit) {
    return out << int(unit.Kind) << " '" << unit.Text << "'";
}

// The units written out literally: lines split at CR LF, LF or a lone CR (a last line without a
// break counts), each sign line starting a unit, the other lines joined to it after a blank.
std::vector<TUnit> LiteralUnits(const std::string& file, const std::string& chapterSign,
                                const std::string& verseSign) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < file.size(); ++i) {
        if (file[i] != '\r' && file[i] != '\n') {
            line += file[i];
            continue;
        }
        lines.push_back(line);
        line.clear();
        // CR LF is one break, and a CR before another CR is a break of its own, so "a\r\r\nb"
        // gives the lines "a", "" and "b".
        if (file[i] == '\r' && i + 1 < file.size() && file[i + 1] == '\n')
            ++i;
    }
    // A last line without a break counts, but nothing follows a final break, so "\n" is one empty
    // line and "" is none.
    if (!line.empty())
        lines.push_back(line);
    // An empty sign matches no line rather than every line.
    const auto has = [](const std::string& text, const std::string& sign) {
        return !sign.empty() && text.find(sign) != std::string::npos;
    };
    // The leading text unit is always present; it stays empty when a sign is on the first line or
    // the file is empty.
    std::vector<TUnit> units{{ukText, ""}};
    for (const std::string& l : lines) {
        // When both signs are on one line, the unit is a chapter.
        if (has(l, chapterSign) || has(l, verseSign))
            units.push_back({has(l, chapterSign) ? ukChapter : ukVerse, l});
        else
            units.back().Text += ' ' + l;
    }
    return units;
}

// The units as the reader gives them, batch after batch, their line breaks read as blanks.
std::vector<TUnit> ReadUnits(const std::string& fileName, const std::string& chapterSign,
                             const std::string& verseSign, std::size_t pieceSize) {
    TUnitReader reader(chapterSign, verseSign, pieceSize);
    reader.Open(fileName);
    std::vector<TUnit> units;
    while (reader.Next()) {
        for (std::size_t i = 0; i < reader.Spans().size(); ++i) {
            const TUnitSpan span = reader.Spans()[i];
            // LiteralUnits puts a blank before the first line joined to the leading unit; here
            // that blank is added to the first span of the book's first batch when LeadingLines is
            // set.
            std::string text = i == 0 && reader.FirstOfBook() && reader.LeadingLines() ? " " : "";
            const std::string_view bytes = reader.Text().substr(span.Start, span.End - span.Start);
            for (std::size_t k = 0; k < bytes.size(); ++k) {
                // A CR LF pair is skipped at its CR and read at its LF, so each break of any kind
                // becomes one blank, as in LiteralUnits.
                if (bytes[k] == '\r' && k + 1 < bytes.size() && bytes[k + 1] == '\n')
                    continue;
                text += bytes[k] == '\r' || bytes[k] == '\n' ? ' ' : bytes[k];
            }
            units.push_back({reader.Kinds()[i], text});
        }
    }
    return units;
}

struct TBookCase {
    const char* Name;
    std::string File;
};

const TBookCase BookCases[] = {
    {"empty file", ""},
    {"one empty line", "\n"},
    {"a sign on the first line", "<h4>1\r\n<p>1 a\r\n<p>2 b\r\n"},
    {"lines before the first sign", "<title>x</title>\r\n\r\nintro\n<h4>1\n<p>1 a\n"},
    {"continuation lines and every kind of break", "<h4>1\r\n<p>1 a\rb\n\nc\r\n\r\n<p>2 d\r\r\n"},
    {"no break after the last line", "<h4>1\n<p>1 a\n<p>2 last"},
    {"a sign that is the last bytes", "<h4>1\n<p>1 a\n<p>"},
    {"half a sign at the end", "<h4>1\n<p>1 a\n<p"},
    {"both signs on one line", "<h4>1\n<h4><p>2 heading\n<p>1 a <h4>\n"},
    {"signs inside lines", "<h4>1\nword <p>1 a <p> again <p>\nmore\n"},
    {"many signs on one long line",
     "<h4>1\n" + std::string(300, 'x') + "<p><p>y<p>z<p>" + std::string(50, 'w') + "\n"},
    {"a lone CR before a sign line", "<h4>1\n<p>1 a\r<p>2 b\n\r<p>3 c"},
};

TEST(UnitReader, EveryPieceSizeCutsTheUnitsTheLinesMake) {
    TTempFolder temp;
    for (const TBookCase& book : BookCases) {
        const std::string fileName = temp.WriteFile("book.htm", book.File);
        const std::vector<TUnit> expected = LiteralUnits(book.File, "<h4>", "<p>");
        // Pieces of 1 to 7 bytes cut through every sign and every CR LF pair.
        for (std::size_t piece :
             {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{5}, std::size_t{7}, std::size_t{16},
              std::size_t{100}, TUnitReader::DefaultPieceSize})
            ASSERT_EQ(ReadUnits(fileName, "<h4>", "<p>", piece), expected)
                << book.Name << ", pieces of " << piece;
    }
}

TEST(UnitReader, RandomBooksAgreeWithTheLinesAtEveryPieceSize) {
    std::mt19937 random(11);
    // Fragments such as "<", "c>", "<v" and "v>" join across parts into signs, and "\r\r\n" puts a
    // lone CR before a CR LF.
    const std::vector<std::string> pieces = {"<c>", "<v>", "<c><v>", "text", "x",  " ",      "<",
                                             "c>",  "<v",  "\r\n",   "\n",   "\r", "\r\r\n", "v>"};
    TTempFolder temp;
    for (int round = 0; round < 300; ++round) {
        std::string file;
        for (int p = static_cast<int>(random() % 80); p > 0; --p)
            file += pieces[random() % pieces.size()];
        const std::string fileName = temp.WriteFile("book.htm", file);
        // Every tenth round gives both signs the same text, so the chapter kind must win. Rounds
        // with round % 7 == 3 have an empty chapter sign; round 10 is both, so no line starts a
        // unit and the whole file is the leading unit.
        const bool sameSigns = round % 10 == 0;
        const std::string chapterSign = round % 7 == 3 ? "" : "<c>";
        const std::string verseSign = sameSigns ? chapterSign : "<v>";
        const std::vector<TUnit> expected = LiteralUnits(file, chapterSign, verseSign);
        for (std::size_t piece = 1; piece <= 12; ++piece)
            ASSERT_EQ(ReadUnits(fileName, chapterSign, verseSign, piece), expected)
                << "file '" << file << "', pieces of " << piece;
    }
}

TEST(UnitReader, BatchesHoldWholeUnitsAndCarryOnlyTheCutOne) {
    TTempFolder temp;
    std::string file = "<h4>1\n";
    for (int verse = 1; verse <= 50; ++verse)
        file += "<p>" + std::to_string(verse) + " some words of the verse\n";
    const std::string fileName = temp.WriteFile("book.htm", file);
    // The file is 1497 bytes, six for the heading and 29 or 30 for each verse line, read in pieces
    // of 200.
    TUnitReader reader("<h4>", "<p>", 200);
    reader.Open(fileName);
    std::size_t batches = 0;
    std::size_t units = 0;
    while (reader.Next()) {
        ++batches;
        units += reader.Spans().size();
        // A batch is its units and the breaks between them, nothing before or after.
        EXPECT_EQ(reader.Spans().front().Start, 0u);
        EXPECT_LE(reader.Text().size() - reader.Spans().back().End, 1u);
        // A batch may pass the piece size only by the cut unit it carries, here by at most 40
        // bytes.
        EXPECT_LE(reader.Text().size(), 200u + 40u);
    }
    EXPECT_EQ(units, 52u); // the empty text before the first sign, the heading and 50 verses
    // 1497 bytes at no more than 240 a batch take at least seven batches.
    EXPECT_GT(batches, 5u);
    // Once drained, the reader keeps returning false from Next.
    EXPECT_FALSE(reader.Next());
}

TEST(UnitReader, AFileThatCannotBeReadIsAnError) {
    TTempFolder temp;
    TUnitReader reader("<h4>", "<p>");
    // A missing file and a folder both throw TEngineError, and a reader whose Open failed gives no
    // batch.
    EXPECT_THROW(reader.Open(temp.File("missing.htm")), TEngineError);
    EXPECT_THROW(reader.Open(temp.Path()), TEngineError);
    EXPECT_FALSE(reader.Next());
}

} // namespace
} // namespace versaro
