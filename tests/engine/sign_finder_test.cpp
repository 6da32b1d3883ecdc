/*
 * Checks TSignFinder::FindAll against a brute-force rule. LiteralPlaces tries every start in the
 * range against every sign. FoundPlaces reduces the finder's TSignPlace results to the same
 * (start, sign index) pairs, so each test can compare the two lists whole, order included. The
 * fixed cases cover equal, prefix, self-overlapping and one-byte signs, and signs at or cut by the
 * text's end. Further tests sweep start and end bounds, and compare thousands of seeded random
 * texts, signs, byte counts and bounds.
 */
#include "engine/sign_finder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace versaro {
namespace {

using TSignStarts = std::vector<std::pair<std::size_t, std::size_t>>; // start, sign

// The rule literally: every start from from to last, each sign in turn, the whole sign inside the text.
TSignStarts LiteralPlaces(const std::string& text, const std::vector<std::string>& signs, std::size_t from,
                          std::size_t last) {
    TSignStarts places;
    // last is inclusive and may lie far past the text, as npos does in the random test. The second
    // bound stops starts at the text's last byte, and a from beyond the text yields no places at
    // all.
    for (std::size_t start = from; start <= last && start < text.size(); ++start)
        for (std::size_t k = 0; k < signs.size(); ++k)
            if (text.compare(start, signs[k].size(), signs[k]) == 0 && start + signs[k].size() <= text.size())
                places.emplace_back(start, k);
    return places;
}

TSignStarts FoundPlaces(const TSignFinder& finder, const std::string& text, std::size_t from,
                        std::size_t last) {
    // The vector starts empty, so the pairs built below hold only what this one call found.
    std::vector<TSignPlace> found;
    finder.FindAll(text, from, last, found);
    TSignStarts places;
    // Every field of TSignPlace except Start and Sign is dropped, so the result compares directly
    // with LiteralPlaces' pairs.
    for (const TSignPlace& place : found)
        places.emplace_back(place.Start, place.Sign);
    return places;
}

TWordFinder::TByteCounts EveryByteOnce() {
    // Equal counts for all byte values: the even case, against which the random test's uneven
    // counts are tried.
    TWordFinder::TByteCounts counts;
    counts.fill(1);
    return counts;
}

// Long enough that the places are compared thirty-two at a time, with signs across the blocks' edges.
std::string WithBlocksAround(const std::string& middle) {
    // The first copy of middle starts at offset 29, three bytes before 32, so any sign reaching
    // past its third byte crosses that edge. For example, in "@<p>@@" the "<p>" spans offsets 30
    // to 32. The 40 filler bytes and the trailing 3 put the second copy at another distance from
    // the edges and close to the end.
    return std::string(29, 'x') + middle + std::string(40, 'y') + middle + std::string(3, 'z');
}

struct TSignTextCase {
    // Printed when a case fails, to tell which row it was.
    const char* Name;
    std::vector<std::string> Signs;
    std::string Text;
};

TEST(SignFinder, FindsEverySignInOrderOfPlaceChapterSignFirst) {
    const std::string words = R"(<w s="H7225">beginning</w> <w s="H430">God</w> )";
    // The last rows test the text's end: "<p>" ending exactly at the last byte, "<h4" one byte
    // short, and 200 bytes that each match the signs' first byte but never a whole sign.
    const TSignTextCase cases[] = {
        {"a book of verses with marked words", {"<h4>", "<p>"}, "<h4>1\n<p>1 " + words + "\n<p>2 " + words},
        {"both signs on one line", {"<h4>", "<p>"}, WithBlocksAround("<p><h4>2<p>")},
        {"the same sign for both", {"<c>", "<c>"}, WithBlocksAround("<c>1 <c>")},
        {"one sign the start of the other", {"<p", "<p>"}, WithBlocksAround("<p>x<pre><p")},
        {"signs that overlap themselves", {"aa", "aaa"}, WithBlocksAround("aaaa")},
        {"a sign of one byte", {"@", "<p>"}, WithBlocksAround("@<p>@@")},
        {"one sign only", {"<v>"}, WithBlocksAround("<v><v>1")},
        {"a sign at the very end", {"<h4>", "<p>"}, std::string(70, 'q') + "<p>"},
        {"a sign cut by the end", {"<h4>", "<p>"}, std::string(70, 'q') + "<h4"},
        {"no sign", {"<h4>", "<p>"}, std::string(200, '<')},
    };
    for (const TSignTextCase& c : cases) {
        // Each case has its own signs, so a finder is built per case.
        const TSignFinder finder(c.Signs, EveryByteOnce());
        // last is passed as text.size(), one past the last start, so the finder must bound its
        // starts by the text as well as by last.
        EXPECT_EQ(FoundPlaces(finder, c.Text, 0, c.Text.size()),
                  LiteralPlaces(c.Text, c.Signs, 0, c.Text.size()))
            << c.Name;
    }
}

TEST(SignFinder, StartsOnlyWithinTheRangeGiven) {
    // The text is 96 bytes: the three "<p>" of the first copy start at 29, 33 and 37, and those of
    // the second at 81, 85 and 89.
    const std::string text = WithBlocksAround("<p>1<p>2<p>3");
    const TSignFinder finder({"<h4>", "<p>"}, EveryByteOnce());
    // The bounds sit on sign starts (29, 33), beside them (30, 32), at the block edge 64, at the
    // last byte 95 and past the end (200). Pairs with from above last expect nothing, since the
    // literal loop never runs.
    for (std::size_t from : {0, 29, 30, 33, 60, 95})
        for (std::size_t last : {0, 29, 32, 33, 64, 90, 200})
            EXPECT_EQ(FoundPlaces(finder, text, from, last), LiteralPlaces(text, {"<h4>", "<p>"}, from, last))
                << "from " << from << " to " << last;
}

TEST(SignFinder, RandomTextsAgreeWithTheLiteralRule) {
    // A fixed seed makes every run draw the same 3000 cases, so a failure can be reproduced.
    std::mt19937 random(17);
    // Eight bytes: the signs' characters, a blank, a newline and one byte above 0x7F, which is
    // negative where char is signed. With so few bytes, random signs often match, repeat each
    // other or overlap.
    const std::string bytes = "<>hp4 \n\xE0";
    for (int round = 0; round < 3000; ++round) {
        // Lengths run from 0 to 299, so empty texts are drawn too.
        std::string text(random() % 300, ' ');
        for (char& c : text)
            c = bytes[random() % bytes.size()];
        // One or two signs, each 1 to 4 bytes long; both can be equal.
        std::vector<std::string> signs(1 + random() % 2);
        for (std::string& sign : signs) {
            sign.resize(1 + random() % 4);
            for (char& c : sign)
                c = bytes[random() % bytes.size()];
        }
        // Counts drawn at random choose other bytes to compare first.
        TWordFinder::TByteCounts counts;
        // Each count is 0 to 49, so zero counts occur.
        for (std::size_t& count : counts)
            count = random() % 50;
        const TSignFinder finder(signs, counts);
        // Up to text.size() + 1, so from may lie past the text's end.
        const std::size_t from = random() % (text.size() + 2);
        // In half the rounds last is npos, meaning no upper bound beyond the text.
        const std::size_t last = random() % 2 ? std::string::npos : random() % (text.size() + 2);
        // ASSERT stops the test at the first mismatch, so only one failing case is printed.
        ASSERT_EQ(FoundPlaces(finder, text, from, last), LiteralPlaces(text, signs, from, last))
            << "text '" << text << "' signs '" << signs[0] << "' '" << signs.back() << "'";
    }
}

} // namespace
} // namespace versaro
