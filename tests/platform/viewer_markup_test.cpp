// How the viewer renders the markup of the pages it is given.
#include "viewer_fixture.h"

#include "platform/page_bounds.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <functional>

namespace versaro {
namespace {

// A cursor's charFormat is that of the character before its position, so position+1 gives the
// format of the text's first character.
QTextCharFormat FormatAt(const THtmlViewer& viewer, const QString& text) {
    QTextCursor cursor(viewer.document());
    cursor.setPosition(test::TextPosition(viewer, text) + 1);
    return cursor.charFormat();
}

TEST(ViewerMarkup, UnclosedTitleBeforeHeadingShowsBodyAndReportsTitle) {
    THtmlViewer viewer;
    // The title is never closed, yet both the title and the body text after the heading must come
    // through.
    viewer.LoadText("<title>Search: light<h1>Search: light</h1>Verses found: 2<BR>first hit<BR>");
    EXPECT_EQ(viewer.DocumentTitle(), "Search: light");
    EXPECT_TRUE(viewer.toPlainText().contains("Verses found: 2"));
    EXPECT_TRUE(viewer.toPlainText().contains("first hit"));
}

TEST(ViewerMarkup, PageWithoutTitleReportsNone) {
    THtmlViewer viewer;
    viewer.LoadText("<title>Old</title>x");
    // A page without a title must clear the one from the page before.
    viewer.LoadText("<h1>No title</h1>");
    EXPECT_EQ(viewer.DocumentTitle(), "");
}

TEST(ViewerMarkup, HeadingAndEachVerseStartTheirOwnLines) {
    THtmlViewer viewer;
    viewer.LoadText(test::ChapterPage(3));
    EXPECT_EQ(viewer.document()->firstBlock().text().trimmed(), "Genesis 1");
    for (int v = 1; v <= 3; ++v) {
        const int position = test::TextPosition(viewer, QString("%1 Words of verse %1").arg(v));
        ASSERT_GE(position, 0);
        // The block that holds each verse must start exactly at the verse number, so the heading
        // and each <BR> end a line.
        EXPECT_EQ(viewer.document()->findBlock(position).position(), position) << "verse " << v;
    }
}

TEST(ViewerMarkup, FontNameSetsTheFace) {
    THtmlViewer viewer;
    // The face comes from the name attribute, and the text after </font> must not keep it.
    viewer.LoadText("<font name=\"DejaVu Sans Mono\">mono</font> plain");
    EXPECT_TRUE(FormatAt(viewer, "mono").fontFamilies().toStringList().contains("DejaVu Sans Mono"));
    EXPECT_FALSE(FormatAt(viewer, "plain").fontFamilies().toStringList().contains("DejaVu Sans Mono"));
}

TEST(ViewerMarkup, RelativeFontSizesScaleFromTheDefault) {
    auto viewer = test::ShownViewer();
    ASSERT_TRUE(viewer);
    viewer->LoadText("<font size=+1>bigger</font><BR>normal<BR><font size=-1>smaller</font>");
    // Cursor heights compare the laid-out line heights, which needs the shown viewer.
    auto lineHeight = [&](const char* text) {
        QTextCursor cursor(viewer->document());
        cursor.setPosition(test::TextPosition(*viewer, text));
        return viewer->cursorRect(cursor).height();
    };
    EXPECT_GT(lineHeight("bigger"), lineHeight("normal"));
    EXPECT_LT(lineHeight("smaller"), lineHeight("normal"));
}

TEST(ViewerMarkup, ColourWithoutHashIsApplied) {
    THtmlViewer viewer;
    // Colours without '#' are given both quoted and unquoted.
    viewer.LoadText("<font color=FF0000>red</font> <font color=\"00FF00\">green</font>");
    EXPECT_EQ(FormatAt(viewer, "red").foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(FormatAt(viewer, "green").foreground().color(), QColor(0, 255, 0));
}

TEST(ViewerMarkup, TextAfterUnclosedAnchorIsNoLink) {
    THtmlViewer viewer;
    viewer.LoadText(test::ChapterPage(2));
    // ChapterPage never closes its anchors, and the verse text after them must carry neither an
    // anchor nor an href.
    EXPECT_FALSE(FormatAt(viewer, "Words of verse 1").isAnchor());
    EXPECT_TRUE(FormatAt(viewer, "Words of verse 2").anchorHref().isEmpty());
}

// One row holds the test name, the number given to SetCharSet, the page bytes in that charset and
// the expected text in UTF-8.
struct TCharsetCase {
    const char* Name;
    int Charset;
    std::string Bytes;
    const char* Utf8;
};

// Lets gtest name a row by Name instead of printing its raw bytes.
void PrintTo(const TCharsetCase& row, std::ostream* out) {
    *out << row.Name;
}

class CharsetTest : public testing::TestWithParam<TCharsetCase> {};

TEST_P(CharsetTest, PageIsDecodedWithTheCharset) {
    THtmlViewer viewer;
    viewer.SetCharSet(GetParam().Charset);
    viewer.LoadText("<title>" + GetParam().Bytes + "</title><p>" + GetParam().Bytes + "</p>");
    EXPECT_EQ(viewer.DocumentTitle(), QString::fromUtf8(GetParam().Utf8));
    EXPECT_TRUE(viewer.toPlainText().contains(QString::fromUtf8(GetParam().Utf8)));
    // Only the shown text is decoded, and PageText keeps the original bytes exactly.
    EXPECT_EQ(viewer.PageText(), "<title>" + GetParam().Bytes + "</title><p>" + GetParam().Bytes + "</p>");
}

INSTANTIATE_TEST_SUITE_P(
    ViewerMarkup, CharsetTest,
    testing::Values(TCharsetCase{"Cyrillic1251", 204, "\xC2 \xED\xE0\xF7\xE0\xEB\xE5 \xA8\xB8",
                                 "В начале Ёё"},
                    TCharsetCase{"Western1252", 0, "caf\xE9 na\xEFve \x80", "café naïve €"},
                    TCharsetCase{"Greek1253", 161, "\xC1\xF1\xF7\xDE", "Αρχή"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(ViewerMarkup, LinesAreKeptAsGivenEachEndingInALineBreak) {
    THtmlViewer viewer;
    viewer.LoadLines({"<h1>T</h1>", "line"});
    // LoadLines appends "\r\n" to every line, the last one included.
    EXPECT_EQ(viewer.PageText(), "<h1>T</h1>\r\nline\r\n");
    EXPECT_TRUE(viewer.toPlainText().contains("line"));
}

// A verse of a hundred thousand characters is laid out in blocks of a few thousand, each a
// piece Qt lays out quickly, with every word kept in its look and none lost or joined.
TEST(ViewerMarkup, AVeryLongVerseIsShownInShortBlocksWithEveryWordInItsLook) {
    const int repeats = 1500;
    std::string verse;
    QString shownVerse;
    for (int i = 0; i < repeats; ++i) {
        verse += "is the <b>man</b> that walketh <font color=\"#800000\">not</font> in the counsel ";
        // shownVerse is the expected plain text: 43 characters per repeat, so 64,500 in all.
        shownVerse += "is the man that walketh not in the counsel ";
    }
    THtmlViewer viewer;
    viewer.LoadText(
        "<title>Psalms 1</title><h1>Psalms 1</h1>\r\n<font size=+1>\r\n<a name=\"1\">"
        "<font name=\"Arial\">1 Blessed " +
        verse + "</font><BR>\r\n<a name=\"2\"><font name=\"Arial\">2 But his delight</font><BR>\r\n</font>");
    const QTextDocument& document = *viewer.document();
    const QTextBlock last = document.findBlock(test::TextPosition(viewer, "2 But"));
    QString shown;
    int blocks = 0;
    // Walks the blocks from verse 1 up to the block of verse 2, collecting their text. Each block
    // may exceed MaxParagraphLength by at most 200.
    for (QTextBlock block = document.findBlock(test::TextPosition(viewer, "1 Blessed")); block != last;
         block = block.next()) {
        shown += block.text();
        ++blocks;
        EXPECT_LE(block.length(), static_cast<int>(MaxParagraphLength) + 200) << "block " << blocks;
    }
    // The block count must be at least the shown length divided by the largest allowed block, so
    // the verse really was split.
    EXPECT_GE(blocks, static_cast<int>(shownVerse.size() / (MaxParagraphLength + 200)));
    // simplified() ignores whitespace differences at block joins, but a lost or merged word still
    // fails.
    EXPECT_EQ(shown.simplified(), ("1 Blessed " + shownVerse).simplified());

    // The opening words give the reference family and point size that every checked word must
    // keep.
    const QTextCharFormat plain = FormatAt(viewer, "1 Blessed");
    // Finds every whole-word match, checks family and size, runs the given check and requires
    // exactly 'repeats' matches, so no piece loses its formatting.
    auto each = [&](const QString& word, const std::function<void(const QTextCharFormat&)>& check) {
        int found = 0;
        for (QTextCursor at = document.find(word, 0, QTextDocument::FindWholeWords); !at.isNull();
             at = document.find(word, at, QTextDocument::FindWholeWords)) {
            ++found;
            const QTextCharFormat format = at.charFormat();
            EXPECT_EQ(format.fontFamilies(), plain.fontFamilies()) << word.toStdString() << " " << found;
            EXPECT_EQ(format.fontPointSize(), plain.fontPointSize()) << word.toStdString() << " " << found;
            check(format);
        }
        EXPECT_EQ(found, repeats) << word.toStdString();
    };
    each("man", [](const QTextCharFormat& format) { EXPECT_EQ(format.fontWeight(), QFont::Bold); });
    each("not", [](const QTextCharFormat& format) {
        EXPECT_EQ(format.foreground().color(), QColor(0x80, 0, 0));
        EXPECT_NE(format.fontWeight(), QFont::Bold);
    });
    each("walketh", [&](const QTextCharFormat& format) {
        EXPECT_EQ(format.foreground(), plain.foreground());
        EXPECT_NE(format.fontWeight(), QFont::Bold);
    });
}

} // namespace
} // namespace versaro
