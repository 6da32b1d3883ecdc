// The rules of a search from the window without widgets: ranges, flags, the marked forms,
// the lines of the results page, language texts and the page's file name.
#include "window/search_page.h"

#include "engine/engine_error.h"
#include "engine/nav_command.h"
#include "engine/string_procs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cctype>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace versaro {
namespace {

TBible MakeBible(bool bible, bool oldTestament, bool apocrypha, int bookQty) {
    TBible engine;
    engine.Bible = bible;
    engine.OldTestament = oldTestament;
    engine.NewTestament = true;
    engine.Apocrypha = apocrypha;
    engine.BookQty = bookQty;
    engine.ShortPath = "kjv";
    for (int book = 1; book <= bookQty; ++book)
        engine.FirstShortName[book] = "B" + std::to_string(book) + " ";
    return engine;
}

// Bit book − 1 of the set stands for book, and books come out in ascending order.
std::vector<int> BooksOf(const TBookSet& books) {
    std::vector<int> numbers;
    for (int book = 1; book <= MaxBooks; ++book)
        if (books.test(static_cast<std::size_t>(book - 1)))
            numbers.push_back(book);
    return numbers;
}

// Gives books first to last inclusive, and nothing when first is past last.
std::vector<int> Span(int first, int last) {
    std::vector<int> numbers;
    for (int book = first; book <= last; ++book)
        numbers.push_back(book);
    return numbers;
}

// Each range list opens with its group items and then lists every book singly. The canon has eight
// groups, so index 8 is book 1 and index 73 is book 66, while 74 and −1 cover no book. With the
// Apocrypha a ninth group moves the single books to indexes 9 through 85. A module that is no
// Bible has one all-books item, so its single books start at index 1.
TEST(SearchRanges, EachItemOfTheRangeListSearchesItsBooks) {
    const TBible canon = MakeBible(true, true, false, 66);
    const TBible withApocrypha = MakeBible(true, true, true, 77);
    const TBible letters = MakeBible(false, false, false, 2);
    const TBible newTestament = MakeBible(true, false, false, 27);
    struct {
        const char* Name;
        const TBible& Bible;
        int Index;
        std::vector<int> Books;
    } const rows[] = {
        {"whole Bible", canon, 0, Span(1, 66)},
        {"Old Testament", canon, 1, Span(1, 39)},
        {"New Testament", canon, 2, Span(40, 66)},
        {"Law", canon, 3, Span(1, 5)},
        {"history and poetry", canon, 4, Span(6, 22)},
        {"prophets", canon, 5, Span(23, 39)},
        {"Gospels and Acts", canon, 6, Span(40, 44)},
        {"epistles", canon, 7, Span(45, 66)},
        {"first single book", canon, 8, {1}},
        {"last single book", canon, 73, {66}},
        {"beyond the list", canon, 74, {}},
        {"nothing chosen", canon, -1, {}},
        {"whole Bible leaves the Apocrypha out", withApocrypha, 0, Span(1, 66)},
        {"Apocrypha", withApocrypha, 8, Span(67, 77)},
        {"first single book after the Apocrypha item", withApocrypha, 9, {1}},
        {"last book of the Apocrypha", withApocrypha, 85, {77}},
        {"all books of another module", letters, 0, {1, 2}},
        {"first book of another module", letters, 1, {1}},
        {"second book of another module", letters, 2, {2}},
        {"a New Testament alone has no groups", newTestament, 0, Span(1, 27)},
    };
    for (const auto& row : rows)
        EXPECT_EQ(BooksOf(SearchBookSet(row.Bible, row.Index)), row.Books) << row.Name;
}

// The counts of one, eight and nine keys match the indexes where single books start in the ranges
// test.
TEST(SearchRanges, GroupKeysFollowTheModule) {
    EXPECT_EQ(SearchGroupKeys(MakeBible(false, false, false, 2)), std::vector<std::string>{"SearchAllBooks"});
    const std::vector<std::string> canon = SearchGroupKeys(MakeBible(true, true, false, 66));
    ASSERT_EQ(canon.size(), 8u);
    EXPECT_EQ(canon.front(), "SearchWholeBible");
    EXPECT_EQ(canon.back(), "SearchER");
    const std::vector<std::string> apocrypha = SearchGroupKeys(MakeBible(true, true, true, 77));
    ASSERT_EQ(apocrypha.size(), 9u);
    EXPECT_EQ(apocrypha.back(), "SearchAP");
}

// Flags starts from 15 and each checked box clears one bit. WholeWords clears 1, AnyWord 2,
// WordOrder 4 and MatchCase 8, so all four checked give 0.
TEST(SearchOptions, EachCheckedBoxClearsItsFlag) {
    struct {
        TSearchOptions Options;
        int Flags;
    } const rows[] = {
        {{false, false, false, false}, 15}, {{false, false, true, false}, 14},
        {{true, false, false, false}, 13},  {{false, true, false, false}, 11},
        {{false, false, false, true}, 7},   {{true, true, true, true}, 0},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.Options.Flags(), row.Flags);
}

// With the second argument false, each word gives its capitalised, lower and upper forms in that
// order. With it true, each word is kept as typed.
TEST(MarkedForms, ThreeCaseFormsOfEachWordOrOnlyTheTypedOne) {
    EXPECT_EQ(MarkedForms("loVE god", false, 204),
              (std::vector<std::string>{"Love", "love", "LOVE", "God", "god", "GOD"}));
    EXPECT_EQ(MarkedForms("loVE god", true, 204), (std::vector<std::string>{"loVE", "god"}));
    // A word without letters is one form, marked once.
    EXPECT_EQ(MarkedForms("40", false, 204), std::vector<std::string>{"40"});
}

// The character set code decides how a byte changes case. Numeric references change case too: 225
// becomes 193 and 275 becomes 274 in the upper form.
TEST(MarkedForms, LettersChangeCaseInTheModulesCodePageAndInReferences) {
    struct {
        const char* Name;
        const char* Query;
        int Charset;
        std::vector<std::string> Forms;
    } const rows[] = {
        {"Cyrillic, Windows-1251", "\xEC\xE8\xF0", 204, {"\xCC\xE8\xF0", "\xEC\xE8\xF0", "\xCC\xC8\xD0"}},
        {"accented Latin, Windows-1252", "esp\xEDritu", 0, {"Esp\xEDritu", "esp\xEDritu", "ESP\xCDRITU"}},
        // "\xDC" is ά in Windows-1253 but Ь in Windows-1251: Greek letters fold as Greek.
        {"Greek, Windows-1253",
         "\xE3\xDC\xF0\xE7",
         161,
         {"\xC3\xDC\xF0\xE7", "\xE3\xDC\xF0\xE7", "\xC3\xA2\xD0\xC7"}},
        {"a letter the code page writes as a reference",
         "&#7936;\xE3\xDC\xF0\xE7",
         161,
         {"&#7944;\xE3\xDC\xF0\xE7", "&#7936;\xE3\xDC\xF0\xE7", "&#7944;\xC3\xA2\xD0\xC7"}},
        {"references within Latin letters",
         "ag&#225;p&#275;",
         161,
         {"Ag&#225;p&#275;", "ag&#225;p&#275;", "AG&#193;P&#274;"}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(MarkedForms(row.Query, false, row.Charset), row.Forms) << row.Name;
}

// HitLine reads book, chapter and verse before the text, then writes the verse link, its label and
// the marked text. Only exact forms are marked, so the mixed "loVe" stays plain. A filtered module
// loses both disallowed tags and the leading verse number.
TEST(HitLines, LinkToTheVerseThenItsTextWithTheFormsMarked) {
    TBible filtered = MakeBible(true, true, false, 66);
    TBible unfiltered = MakeBible(true, true, false, 66);
    // The TBible default filters, so this copy is the one whose markup stays.
    unfiltered.Filtered = false;
    const std::vector<std::string> forms = MarkedForms("love", false, 204);
    struct {
        const char* Name;
        const TBible& Bible;
        std::string Entry;
        std::string Line;
    } const rows[] = {
        {"three case forms, not a mix", filtered, "43 3 16 <p>16 Love love LOVE loVe",
         "<a href=\"go kjv 43 3 16\">B43 3:16</a> <*>Love</*> <*>love</*> <*>LOVE</*> loVe<BR>"},
        {"inside longer words", filtered, "1 2 3 <p> 3 lovely beloved",
         "<a href=\"go kjv 1 2 3\">B1 2:3</a> <*>love</*>ly be<*>love</*>d<BR>"},
        {"tags the module does not allow are filtered", filtered, "2 1 1 <p>1 <span>love</span>",
         "<a href=\"go kjv 2 1 1\">B2 1:1</a> <*>love</*><BR>"},
        {"never inside a tag or a character reference", unfiltered,
         "1 1 1 <font class=\"love\">love</font> &love; x",
         "<a href=\"go kjv 1 1 1\">B1 1:1</a> <font class=\"love\"><*>love</*></font> &love; x<BR>"},
        {"a lone < or & is text", unfiltered, "1 1 2 a < love & love",
         "<a href=\"go kjv 1 1 2\">B1 1:2</a> a < <*>love</*> & <*>love</*><BR>"},
        {"an unfiltered module keeps its markup and so its verse number", unfiltered, "2 1 1 <p>1 love",
         "<a href=\"go kjv 2 1 1\">B2 1:1</a> <p>1 <*>love</*><BR>"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(HitLine(row.Entry, row.Bible, forms), row.Line) << row.Name;
    // HitEntry writes the form HitLine reads: numbers and text joined by single spaces.
    EXPECT_EQ(HitEntry(43, 3, 16, "<p>16 For God"), "43 3 16 <p>16 For God");
}

// Marking done the slow way, place by place and form by form: what the marker must agree with.
std::string MarkedOneByOne(const std::string& html, const std::vector<std::string>& forms) {
    std::string marked;
    std::size_t at = 0;
    while (at < html.size()) {
        // A '<' with no later '>' is no tag: the rest of the html is then one text run, and the
        // loop ends after it.
        std::size_t tag = html.find('<', at);
        const std::size_t close = tag == std::string::npos ? tag : html.find('>', tag);
        if (close == std::string::npos)
            tag = html.size();
        const std::string text = html.substr(at, tag - at);
        // inside[k] is true from the byte after a reference's '&' through its ';'. A form may
        // neither start nor end at such a place, so it can cover a reference whole but never part
        // of one. The extra slot lets a form end at the very end of the run.
        std::vector<bool> inside(text.size() + 1, false);
        for (std::size_t amp = 0; amp < text.size(); ++amp) {
            if (text[amp] != '&')
                continue;
            std::size_t end = amp + 1;
            while (end < text.size() &&
                   (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '#'))
                ++end;
            // A reference needs at least one letter, digit or '#' and then a ';', so "&;" and a
            // lone "&" are text.
            if (end > amp + 1 && end < text.size() && text[end] == ';')
                for (std::size_t k = amp + 1; k <= end; ++k)
                    inside[k] = true;
        }
        for (std::size_t k = 0; k < text.size();) {
            const std::string* match = nullptr;
            for (const std::string& form : forms)
                if (!match && !form.empty() && !inside[k] && text.compare(k, form.size(), form) == 0 &&
                    !inside[k + form.size()])
                    match = &form;
            if (match) {
                marked += "<*>" + *match + "</*>";
                k += match->size();
            } else {
                marked += text[k++];
            }
        }
        if (tag == html.size())
            break;
        // Tags are copied as they are and never marked.
        marked += html.substr(tag, close + 1 - tag);
        at = close + 1;
    }
    return marked;
}

// Mark appends to what out holds; the five-byte prefix must survive it and is cut off before
// comparing.
std::string Marked(const std::string& html, const std::vector<std::string>& forms) {
    std::string out = "kept|";
    TFoundMarker(forms).Mark(html, out);
    return out.substr(5);
}

// Each row is checked against its expected text and against MarkedOneByOne. With {"the", "then"}
// only "the" of "then" is marked, because the earlier form wins.
TEST(FoundMarker, MarksTextOnlyTheFirstFormAtAPlaceWinning) {
    const std::vector<std::string> love = {"Love", "love", "LOVE"};
    struct {
        const char* Name;
        std::vector<std::string> Forms;
        std::string Html;
        std::string Marked;
    } const rows[] = {
        {"no form starts here", love, "grace and peace", "grace and peace"},
        {"at the start and the end", love, "love is love", "<*>love</*> is <*>love</*>"},
        {"side by side", love, "lovelove", "<*>love</*><*>love</*>"},
        {"a form that is the start of a later one", {"the", "then"}, "then", "<*>the</*>n"},
        {"the longer form first", {"then", "the"}, "then the", "<*>then</*> <*>the</*>"},
        {"forms with the same first letter",
         {"Lord", "LORD", "Lo"},
         "Lo, the LORD, Lord",
         "<*>Lo</*>, the <*>LORD</*>, <*>Lord</*>"},
        {"a form cut by the end of the text", love, "lov", "lov"},
        {"never in a tag", love, "<i class=love>love</i>", "<i class=love><*>love</*></i>"},
        {"a lone < is text", love, "a < love", "a < <*>love</*>"},
        {"never in a reference", {"amp", "love"}, "&amp; &love; amp", "&amp; &love; <*>amp</*>"},
        {"a reference is one letter",
         {"Ag&#225;p&#275;"},
         "Ag&#225;p&#275; Ag&#225;p",
         "<*>Ag&#225;p&#275;</*> Ag&#225;p"},
        {"no form ends inside a reference", {"a&#2"}, "a&#225;", "a&#225;"},
        {"a lone & is text", love, "love & love", "<*>love</*> & <*>love</*>"},
        {"no forms", {}, "love", "love"},
        {"an empty form marks nothing", {"", "love"}, "love", "<*>love</*>"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Marked(row.Html, row.Forms), row.Marked) << row.Name;
        EXPECT_EQ(Marked(row.Html, row.Forms), MarkedOneByOne(row.Html, row.Forms)) << row.Name;
    }
}

// The fixed seed draws the same 3000 texts of 0 to 23 pieces on every run, so a failure repeats
// and prints its text.
TEST(FoundMarker, AgreesWithMarkingPlaceByPlaceOnRandomTexts) {
    // Texts of a few letters, tags and references, so that forms, tags and references meet.
    const std::string pieces[] = {"t", "h", "e", "T", "H", "E",   " ",    "<",
                                  ">", "&", ";", "#", "1", "the", "&#1;", "<b>"};
    const std::vector<std::string> forms = {"The", "the", "THE", "he", "&#1;"};
    std::mt19937 random(24);
    std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1);
    for (int round = 0; round < 3000; ++round) {
        std::string html;
        for (int n = random() % 24; n > 0; --n)
            html += pieces[piece(random)];
        ASSERT_EQ(Marked(html, forms), MarkedOneByOne(html, forms)) << html;
    }
}

TEST(SearchHits, KeepEveryTextAndItsPlaceAcrossBlocks) {
    TSearchHits hits;
    // More than a block of texts, and one text larger than a block.
    const std::string large(3 << 20, 'x');
    std::vector<std::string> texts;
    for (int i = 0; i < 20000; ++i)
        texts.push_back("<p>" + std::to_string(i) + std::string(static_cast<std::size_t>(i % 97), 'a'));
    texts.insert(texts.begin() + 7000, large);
    // Hit i has book i % 66 + 1, chapter i % 150 + 1 and verse i. The 3 << 20 byte text at index
    // 7000 pushes every later hit one place on.
    for (std::size_t i = 0; i < texts.size(); ++i)
        hits.Add(static_cast<int>(i % 66) + 1, static_cast<int>(i % 150) + 1, static_cast<int>(i), texts[i]);
    ASSERT_EQ(hits.Size(), texts.size());
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        ASSERT_EQ(hits[i].Text, texts[i]) << i;
        ASSERT_EQ(hits[i].Book, static_cast<int>(i % 66) + 1);
        ASSERT_EQ(hits[i].Verse, static_cast<int>(i));
        bytes += texts[i].size();
    }
    EXPECT_EQ(hits.TextBytes(), bytes);
    // Hit 3 comes before the large text, so it is book 4, chapter 4, verse 3, with text "<p>3" and
    // 3 % 97 = 3 letters 'a'.
    EXPECT_EQ(hits.Entry(3), HitEntry(4, 4, 3, "<p>3aaa"));
    // After Clear the store counts no bytes and takes new hits from index 0 again.
    hits.Clear();
    EXPECT_TRUE(hits.Empty());
    EXPECT_EQ(hits.TextBytes(), 0u);
    hits.Add(1, 2, 3, "again");
    EXPECT_EQ(hits.Entry(0), "1 2 3 again");
}

// AppendHitLine drops leading blanks, the leading number, the blanks after it and trailing blanks.
// A number that is not at the start stays, and a text that is only a number shows as nothing.
TEST(HitLines, TheLinkIsTheVersesGoCommandAndTheTextLosesOnlyItsLeadingNumber) {
    TBible bible = MakeBible(true, true, false, 66);
    bible.Filtered = false;
    // A marker with no forms marks nothing, so each line shows only what the line builder cut.
    const TFoundMarker none({});
    struct {
        int Book, Chapter, Verse;
        std::string Text;
        std::string Shown;
    } const rows[] = {
        {1, 1, 1, "1 In the beginning", "In the beginning"},
        {19, 119, 176, "  176\tI have gone astray  ", "I have gone astray"},
        {66, 22, 21, "21", ""},
        {40, 1, 1, "The 1 book", "The 1 book"},
        {2, 3, 4, "", ""},
    };
    for (const auto& row : rows) {
        std::string line;
        std::string work;
        AppendHitLine(line, row.Book, row.Chapter, row.Verse, row.Text, bible, none, work);
        EXPECT_EQ(line, "<a href=\"" + GoVerse("kjv", row.Book, row.Chapter, row.Verse) + "\">B" +
                            std::to_string(row.Book) + " " + std::to_string(row.Chapter) + ":" +
                            std::to_string(row.Verse) + "</a> " + row.Shown + "<BR>")
            << row.Text;
    }
}

TEST(ResultsPage, FoundFormsTakeTheColourWhereverThePageHasThem) {
    const std::string colour = "#FF0000";
    struct {
        const char* Name;
        std::string Page;
    } const rows[] = {
        {"no marks", "<a href=\"go kjv 1 1 1\">Gen1:1</a> text<BR>\r\n"},
        {"marks at both ends", "<*>the</*> middle <*>THE</*>"},
        {"marks side by side", "<*>a</*><*>b</*></*><*>"},
        {"broken marks stay", "<* > </ *> <*"},
        {"a mark at the very end", "text <*"},
        {"a closing mark at the very end", "text </*>"},
    };
    for (const auto& row : rows) {
        std::string expected = row.Page;
        ReplaceText(expected, "<*>", "<font color=\"" + colour + "\">", true);
        ReplaceText(expected, "</*>", "</font>", true);
        // Each page is coloured with no spare capacity and again with 4096 bytes of it, so the
        // result must not depend on room in the string.
        for (const std::size_t room : {std::size_t{0}, std::size_t{4096}}) {
            std::string page = row.Page;
            page.reserve(page.size() + room);
            ColourFoundForms(page, colour);
            EXPECT_EQ(page, expected) << row.Name << ", room " << room;
        }
    }
    // A page of many lines, as a search of every verse writes it.
    std::string page;
    for (int line = 0; line < 30000; ++line)
        page += "<a href=\"go kjv 1 1 " + std::to_string(line) + "\">x</a> <*>The</*> and <*>the</*><BR>\r\n";
    std::string expected = page;
    ReplaceText(expected, "<*>", "<font color=\"" + colour + "\">", true);
    ReplaceText(expected, "</*>", "</font>", true);
    ColourFoundForms(page, colour);
    EXPECT_EQ(page, expected);
}

// With the fourth argument true, a form is marked only where the bytes on both sides of it are no
// word letters. In the unfiltered module, tags, references, digits and hyphens all end a word.
TEST(HitLines, WithWholeWordsOnlyWhatTheSearchMatchedIsMarked) {
    TBible unfiltered = MakeBible(true, true, false, 66);
    unfiltered.Filtered = false;
    // A module whose alphabet has no capitals: a whole-word search reads them as blanks.
    TBible lowerOnly = unfiltered;
    // Every byte maps to a blank except a to z, so capitals are no letters and "Love" and "LOVE"
    // do not read as the word.
    lowerOnly.WordCharTable.fill(' ');
    for (char c = 'a'; c <= 'z'; ++c)
        lowerOnly.WordCharTable[static_cast<unsigned char>(c)] = static_cast<unsigned char>(c);
    const std::vector<std::string> forms = MarkedForms("love", false, 204);
    struct {
        const char* Name;
        const TBible& Bible;
        std::string Entry;
        std::string Line;
    } const rows[] = {
        {"not inside longer words", unfiltered, "1 2 3 lovely beloved Love",
         "<a href=\"go kjv 1 2 3\">B1 2:3</a> lovely beloved <*>Love</*><BR>"},
        {"beside a tag or a character reference", unfiltered, "1 1 1 <i>love</i>&amp;love;",
         "<a href=\"go kjv 1 1 1\">B1 1:1</a> <i><*>love</*></i>&amp;<*>love</*>;<BR>"},
        {"digits and hyphens part words", unfiltered, "1 1 2 love-LOVE 2love",
         "<a href=\"go kjv 1 1 2\">B1 1:2</a> <*>love</*>-<*>LOVE</*> 2<*>love</*><BR>"},
        {"letters outside the alphabet are none of the word", lowerOnly, "1 1 3 Love love LOVE",
         "<a href=\"go kjv 1 1 3\">B1 1:3</a> Love <*>love</*> LOVE<BR>"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(HitLine(row.Entry, row.Bible, forms, true), row.Line) << row.Name;
}

// The texts come in the order BuildResultsPage uses them: title, module and range, the limit stop,
// the interruption, the options label, the unchecked and checked text of each option, and the
// count.
TResultsTexts PageTexts() {
    return {"Search: %s",
            "Module %s, range %s.",
            " Stopped at %d.",
            " Interrupted.",
            " Options:",
            {{{"any0", "any1"}, {"order0", "order1"}, {"whole0", "whole1"}, {"case0", "case1"}}},
            "Verses found: %d"};
}

// The page is the title and heading, then with headers the module, range, how the search ended and
// the options, then the count, one line per hit and a closing pair of breaks. A reached limit is
// named by its number even when the search was also interrupted.
TEST(ResultsPage, HeadersSayHowTheSearchEndedThenTheCountAndALinePerHit) {
    TBible bible = MakeBible(true, true, false, 66);
    bible.BibleName = "KJV";
    TSearchHits hits;
    hits.Add(43, 3, 16, "<p>16 For God so loved");
    hits.Add(62, 4, 8, "<p>8 God is love.");
    const std::string hitLines = "<a href=\"go kjv 43 3 16\">B43 3:16</a> For God so <*>love</*>d<BR>\r\n"
                                 "<a href=\"go kjv 62 4 8\">B62 4:8</a> God is <*>love</*>.<BR>\r\n";
    const std::string title = "<title>Search: love<h1>Search: love</h1>\r\n";
    const std::string count = "Verses found: 2\r\n";
    const std::string options = " Options:<br>- any1<br>- order0<br>- whole0<br>- case1<P>\r\n";
    struct {
        const char* Name;
        bool Headers;
        bool LimitReached;
        bool Interrupted;
        std::string Page;
    } const rows[] = {
        {"without headers", false, false, false, title + count + hitLines + "<BR><BR>\r\n"},
        {"searched to the end", true, false, false,
         title + "Module KJV, range New Testament." + options + count + hitLines + "<BR><BR>\r\n"},
        {"stopped by the reader", true, false, true,
         title + "Module KJV, range New Testament. Interrupted." + options + count + hitLines +
             "<BR><BR>\r\n"},
        {"the hit limit wins over the stop it caused", true, true, true,
         title + "Module KJV, range New Testament. Stopped at 2." + options + count + hitLines +
             "<BR><BR>\r\n"},
    };
    for (const auto& row : rows) {
        TSearchRequest request;
        request.Query = "love";
        request.RangeText = "New Testament";
        // The fields are AnyWord, WordOrder, WholeWords, MatchCase and Headers, so the options
        // header prints the checked text for the first and fourth.
        request.Options = {true, false, false, true, row.Headers};
        request.Limit = 2;
        request.LimitReached = row.LimitReached;
        const TResultsPage page =
            BuildResultsPage(request, hits, 2, row.Interrupted, bible, PageTexts(), 204);
        EXPECT_EQ(page.Title, "Search: love") << row.Name;
        EXPECT_EQ(page.Bytes, row.Page) << row.Name;
    }
}

// Only a to z are word letters here, so "love," is marked and "loved" is not. With no hits the
// page still has its title, a count of 0 and its end.
TEST(ResultsPage, WholeWordsMarkOnlyTheModulesWholeWordsAndNoHitsStillMakeAPage) {
    TBible bible = MakeBible(true, true, false, 66);
    for (unsigned char c = 'a'; c <= 'z'; ++c)
        bible.WordCharTable[c] = c;
    TSearchHits hits;
    hits.Add(1, 1, 1, "<p>1 love, loved");
    TSearchRequest request;
    request.Query = "love";
    request.Options = {false, false, true, true, false};
    EXPECT_NE(BuildResultsPage(request, hits, 1, false, bible, PageTexts(), 204)
                  .Bytes.find("<*>love</*>, loved<BR>"),
              std::string::npos);
    const TResultsPage empty = BuildResultsPage(request, {}, 0, false, bible, PageTexts(), 204);
    EXPECT_EQ(empty.Bytes, "<title>Search: love<h1>Search: love</h1>\r\nVerses found: 0\r\n<BR><BR>\r\n");
}

// The page of the first hits, shown while the whole page is built, is the whole page cut
// after those hits: the same head, the same lines, the same end. The builder keeps its own
// copy of the module, so the page is the same after the module is changed or gone.
TEST(ResultsPage, ThePageOfTheFirstHitsIsTheWholePageCutAfterThem) {
    auto bible = std::make_unique<TBible>(MakeBible(true, true, false, 66));
    bible->WordCharTable['l'] = 'l';
    TSearchHits hits;
    for (int verse = 1; verse <= 5; ++verse)
        hits.Add(40, 1, verse, "<p>" + std::to_string(verse) + " love " + std::to_string(verse));
    TSearchRequest request;
    request.Query = "love";
    // The builder is made while the module exists, and the whole page to compare with is built
    // from the same module.
    const TResultsPageBuilder builder(request, 5, false, *bible, PageTexts(), 204);
    const std::string whole = BuildResultsPage(request, hits, 5, false, *bible, PageTexts(), 204).Bytes;
    // The module is gone from here on, so the builder's pages come from its own copy.
    bible.reset();
    EXPECT_EQ(builder.Page(hits, hits.Size()).Bytes, whole);
    const std::size_t firstLine = whole.find("<a href=");
    const std::string end = "<BR><BR>\r\n";
    // The cut is found by stepping past count line ends from the first link. With 0 hits the page
    // is its head and its end alone.
    for (const std::size_t count : {0, 1, 3}) {
        std::size_t cut = firstLine;
        for (std::size_t line = 0; line < count; ++line)
            cut = whole.find("\r\n", cut) + 2;
        EXPECT_EQ(builder.Page(hits, count).Bytes, whole.substr(0, cut) + end) << count;
    }
    EXPECT_EQ(builder.Page(hits, 99).Bytes, whole) << "no more hits than there are";
}

// In a Bible, a query of numbers marks the words whose s attribute lists them. The filter allows
// only a tags, so the w tags are removed. The typed g0026 marks the word listed as G26, while a
// plain word reading G25 is not marked.
TEST(ResultsPage, ASearchOfNumbersMarksTheWordsThatCarryThem) {
    TBible bible = MakeBible(true, true, false, 66);
    bible.SetHTMLFilter("<a></a>");
    const struct {
        const char* Name;
        std::string Query;
        std::string Text;
        std::string Line;
    } rows[] = {
        {"one number", "G25", "<p>16 God so <w s=\"G25\">loved</w> the <w s=\"G2889\">world</w>",
         "God so <*>loved</*> the world"},
        {"one of a word's two numbers, typed the long way", "g0026",
         "<p>1 the <w s=\"G3588 G26\">love <i>of</i> God</w>", "the <*>love <i>of</i> God</*>"},
        {"each of two numbers", "G25 G26", "<p>1 <w s=\"G26\">love</w> and <w s=\"G25\">loved</w>",
         "<*>love</*> and <*>loved</*>"},
        {"a word that merely reads like a number is left", "G25", "<p>1 G25 <w s=\"G25\">x</w>",
         "G25 <*>x</*>"},
    };
    for (const auto& row : rows) {
        TSearchHits hits;
        hits.Add(43, 3, 16, row.Text);
        TSearchRequest request;
        request.Query = row.Query;
        request.Options.Headers = false;
        const std::string page = BuildResultsPage(request, hits, 1, false, bible, PageTexts(), 204).Bytes;
        EXPECT_NE(page.find("</a> " + row.Line + "<BR>"), std::string::npos) << row.Name << ": " << page;
        EXPECT_EQ(page.find("<w "), std::string::npos) << row.Name;
    }
    // In a book that is no Bible, "G25" is a word like any other.
    bible.Bible = false;
    TSearchHits hits;
    hits.Add(1, 25, 1, "<p>G25 <w s=\"G25\">x</w>");
    TSearchRequest request;
    request.Query = "G25";
    EXPECT_NE(BuildResultsPage(request, hits, 1, false, bible, PageTexts(), 204)
                  .Bytes.find("</a> <*>G25</*> x<BR>"),
              std::string::npos);
}

// For nave a paragraph is listed only when it holds a verse link. The other modules shown list
// theirs even without one.
TEST(ResultsPage, TheTopicalIndexListsOnlyParagraphsNamingAVerse) {
    EXPECT_TRUE(IsListedHit("nave", "<p>&#8594; Of Abraham <a href=\"go kjv 1 15 6\">Ge 15:6</a>"));
    EXPECT_FALSE(IsListedHit("nave", "<p><b>FAITH</b>"));
    EXPECT_FALSE(IsListedHit("nave", "<p>&#8594; See FAITH IN CHRIST"));
    EXPECT_TRUE(IsListedHit("strongsgreek", "<p><b>word</b> without links"));
    EXPECT_TRUE(IsListedHit("kjv", "<p>1 In the beginning"));
}

// Each %d takes an int and each %s a string, in order, and %% writes one percent sign; an argument
// left over is ignored. A wrong type, too few arguments, a lone trailing percent or a width throws
// TEngineError.
TEST(LanguageTexts, PlaceholdersAreFilledInOrderOrTheTextIsRefused) {
    EXPECT_EQ(FormatLanguageText("Found: %d<br>", {24123}), "Found: 24123<br>");
    EXPECT_EQ(FormatLanguageText("Module %s, in %s (100%%)", {std::string("KJV"), std::string("NT")}),
              "Module KJV, in NT (100%)");
    EXPECT_EQ(FormatLanguageText("No placeholder", {std::string("x")}), "No placeholder");
    const struct {
        const char* Pattern;
        std::vector<TFormatArgument> Arguments;
    } misfits[] = {
        {"Found: %s", {7}},
        {"Title %d", {std::string("love")}},
        {"%s and %s", {std::string("one")}},
        {"Percent at the end %", {}},
        {"Width %5d", {7}},
    };
    for (const auto& misfit : misfits)
        EXPECT_THROW(FormatLanguageText(misfit.Pattern, misfit.Arguments), TEngineError) << misfit.Pattern;
}

// A name is the hour, minute and second, two digits each, joined by underscores. While a file of
// that name exists, _2, _3 and so on are added to it.
TEST(ResultsFiles, NamedByTheTimeOfDayAndNeverReplacingAnEarlierPage) {
    QTemporaryDir folder;
    const std::string base = QFile::encodeName(folder.path()).toStdString() + "/";
    std::tm time{};
    time.tm_hour = 7;
    time.tm_min = 5;
    time.tm_sec = 9;
    EXPECT_EQ(ResultsFileName(base, time), base + "07_05_09.htm");
    // Opening for writing creates the empty file, and the temporary QFile closes it at the end of
    // the statement.
    QFile(QString::fromStdString(base + "07_05_09.htm")).open(QIODevice::WriteOnly);
    EXPECT_EQ(ResultsFileName(base, time), base + "07_05_09_2.htm");
    QFile(QString::fromStdString(base + "07_05_09_2.htm")).open(QIODevice::WriteOnly);
    EXPECT_EQ(ResultsFileName(base, time), base + "07_05_09_3.htm");
    // No file has this time yet, so it gets the plain name.
    time.tm_hour = 23;
    EXPECT_EQ(ResultsFileName(base, time), base + "23_05_09.htm");
}

} // namespace
} // namespace versaro
