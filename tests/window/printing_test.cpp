// Printing to a PDF file through the print button, and the print preview: its pages,
// fitting, zoom, paging, keys and the toolbar while it is shown.
#include "kjv_folder.h"
#include "output_helpers.h"
#include "reading_helpers.h"
#include "window_fixture.h"

#include "platform/html_viewer.h"
#include "platform/text_convert.h"
#include "window/paint_box.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QMenu>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace versaro {
namespace {

// Settings line that makes the program draw WebAddress in printed footers; tests append it to the
// other settings.
const std::string WebAddressLine = "tester.WebAddress = https://versaro.example\r\n";
const QString WebAddress = QStringLiteral("https://versaro.example");

// Counts non-overlapping matches: each search starts after the end of the previous match.
// Count("aaaa", "aa") is 2, and Count("<BR>" x 31, ThirtyBreaks()) is 1.
int Count(const std::string& text, const std::string& part) {
    int found = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++found;
    return found;
}

// A run of thirty "<BR>" tags. A page must hold exactly one such run, and no run of thirty-one.
std::string ThirtyBreaks() {
    std::string run;
    for (int i = 0; i < 30; ++i)
        run += "<BR>";
    return run;
}

class PrintingTest : public ::testing::Test {
protected:
    // The PDF helpers run the poppler tools, so a missing pdftotext stops every test here with a
    // plain message. The psalter module is written before any window is opened.
    void SetUp() override {
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            << "pdfinfo and pdftotext (poppler-utils) are needed; scripts/setup installs them";
        WritePsalter(Fixture);
    }

    // Writes versaro.ini only when settings are given, so an empty call keeps the fixture's
    // defaults. Open after Close rewrites the file for each case.
    void Open(const std::string& settings = {}) {
        if (!settings.empty())
            Fixture.WriteConfigFile("versaro.ini", settings);
        Window = &Fixture.Open();
        // The print dialog is answered in-process. Each ask is counted in Asked; when
        // PrintConfirmed is false the print is cancelled and no file is named. Otherwise output
        // goes to Pdf as it stands when the dialog is asked, so Pdf must be set before anything
        // that prints.
        AnswerDialog(*Window, &TDialogAnswers::Print, [this](QWidget*, QPrinter& printer) {
            ++Asked;
            if (!PrintConfirmed)
                return false;
            printer.setOutputFileName(Pdf);
            return true;
        });
    }
    void Show(const std::string& command) { Window->ProcessCommand(command); }
    // Prints as the print button does, into a new PDF file, and gives its name.
    QString Print() {
        // Each print gets a new numbered file (page1.pdf, page2.pdf, ...), so an earlier PDF is
        // never overwritten. A cancelled print therefore leaves its file absent.
        Pdf = Folder.filePath(QStringLiteral("page%1.pdf").arg(++Printed));
        Child<QToolButton>(*Window, "PrintButton")->click();
        return Pdf;
    }

    TWindowFixture Fixture;
    TMainForm* Window = nullptr;
    // QTemporaryDir removes the folder and every PDF in it when the fixture is destroyed.
    QTemporaryDir Folder;
    QString Pdf;
    int Printed = 0;
    // Number of times the print dialog was asked for, whether or not it was confirmed.
    int Asked = 0;
    bool PrintConfirmed = true;
};

TEST_F(PrintingTest, ChapterPagesCarryTitleFromPageTwoAndNumbersBelow) {
    Open("tester.PrintFootNote = 0\r\n" + WebAddressLine);
    Show("go psalter 19 119");
    const QString pdf = Print();

    // Psalm 119 takes at least 17 sheets, which the footer checks of page 17 depend on.
    const int pages = PdfPageCount(pdf);
    ASSERT_GE(pages, 17);
    const QStringList first = PdfPageLines(pdf, 1);
    ASSERT_FALSE(first.isEmpty());
    // On page 1 the chapter title appears once, as the page's first line: no running header is
    // added above it.
    EXPECT_EQ(first.filter(QStringLiteral("Psalms 119")).size(), 1) << "only the heading on page 1";
    EXPECT_EQ(first.first(), QStringLiteral("Psalms 119"));
    // Page 1's last line is body text, so page 1 has no page number.
    EXPECT_TRUE(first.last().contains(QStringLiteral("the song"))) << first.last().toStdString();
    for (int page = 2; page <= pages; ++page) {
        const QStringList lines = PdfPageLines(pdf, page);
        ASSERT_GE(lines.size(), 3) << page;
        EXPECT_EQ(lines.first(), QStringLiteral("Psalms 119")) << page;
        // With PrintFootNote 0, only page 17's footer adds the address after the number, e.g. "17
        // " followed by WebAddress; page 5's footer is just "5".
        const QString footer =
            page == 17 ? QString::number(page) + QStringLiteral(" ") + WebAddress : QString::number(page);
        EXPECT_EQ(lines.last().simplified(), footer) << page;
    }
}

TEST_F(PrintingTest, FootNoteSettingAddsTheWebAddressToPageTwo) {
    struct TCase {
        std::string Settings;
        bool OnPage2;
        bool OnPage17;
    };
    // Page 2 gets the address only when PrintFootNote is 1 and an address is set. Page 17 gets it
    // whenever an address is set, and page 3 never does.
    const TCase cases[] = {
        {"tester.PrintFootNote = 1\r\n" + WebAddressLine, true, true},
        {"tester.PrintFootNote = 0\r\n" + WebAddressLine, false, true},
        {"tester.PrintFootNote = 1\r\n", false, false}, // no address set: nothing is drawn
    };
    for (const TCase& test : cases) {
        Open(test.Settings);
        Show("go psalter 19 119");
        const QString pdf = Print();
        const auto footerHasAddress = [&](int page) {
            return PdfPageLines(pdf, page).last().contains(QStringLiteral("versaro.example"));
        };
        EXPECT_EQ(footerHasAddress(2), test.OnPage2) << test.Settings;
        EXPECT_FALSE(footerHasAddress(3)) << test.Settings;
        EXPECT_EQ(footerHasAddress(17), test.OnPage17) << test.Settings;
        // The window is closed after each case so that the next Open starts with that case's
        // settings.
        Fixture.Close();
    }
}

TEST_F(PrintingTest, TheTextOfThePdfHoldsEveryLineOnce) {
    const std::string modules = KjvModulesFolder();
    // The King James folder is optional: without it, SecondPath is not written and the kjv row is
    // skipped.
    Open(modules.empty() ? std::string() : "tester.SecondPath = " + modules + "\r\n");
    // Paragraphs that wrap over several lines: pages end inside them.
    std::string paragraphs = "<title>Paragraphs</title>";
    // A new paragraph starts at words 1, 51, 101 and so on, giving 120 paragraphs of 50 words.
    // Each one wraps, so sheet breaks fall inside paragraphs.
    for (int word = 1; word <= 6000; ++word)
        paragraphs += (word % 50 == 1 ? "<p>" : " ") + std::string("w") + std::to_string(word);
    Fixture.WriteProgramFile("paragraphs.htm", paragraphs);
    struct {
        const char* Name;
        std::string Command;
        // Line count: the highest line number the page holds.
        QString Pattern; // one match per line of the page, its number captured
        int Lines;
    } const rows[] = {
        {"a chapter page of many sheets", "go psalter 19 119", QStringLiteral("goes on, line (\\d+)"), 1000},
        {"a page of a single sheet", "go psalter 19 1", QStringLiteral("goes on, line (\\d+)"), 20},
        {"paragraphs of several lines", "file " + Fixture.ProgramFolder() + "paragraphs.htm $$$Paragraphs",
         QStringLiteral("\\bw(\\d+)\\b"), 6000},
        // Verses of two lines, and a line height above the lines' own.
        {"the King James Psalm 119", "go kjv 19 119", QStringLiteral("\\b(\\d+) [A-Z]"), 176},
    };
    for (const auto& row : rows) {
        if (modules.empty() && row.Command.find("kjv") != std::string::npos)
            continue;
        Show(row.Command);
        // Passing "-" makes pdftotext write the text to standard output, which Poppler returns.
        const QString text = Poppler(QStringLiteral("pdftotext"), {Print(), QStringLiteral("-")});
        ASSERT_FALSE(text.isEmpty()) << row.Name;
        // A line at the edge of a sheet is on one of the two sheets only: a search in the
        // PDF finds it once.
        std::vector<int> seen(static_cast<std::size_t>(row.Lines) + 1, 0);
        const QRegularExpression number(row.Pattern);
        for (auto match = number.globalMatch(text); match.hasNext();) {
            const int line = match.next().captured(1).toInt();
            if (line >= 1 && line <= row.Lines)
                ++seen[static_cast<std::size_t>(line)];
        }
        // A count of 0 means the line was lost at a sheet break; 2 means it was drawn at the foot
        // of one sheet and again at the top of the next.
        for (int line = 1; line <= row.Lines; ++line)
            EXPECT_EQ(seen[static_cast<std::size_t>(line)], 1) << row.Name << ", line " << line;
    }
}

TEST_F(PrintingTest, FilePageHasPageNumbersButNoHeader) {
    Open();
    std::string page = "<title>Garden notes</title><h1>Garden notes</h1>";
    for (int line = 1; line <= 200; ++line)
        page += "<p>note number " + std::to_string(line);
    Fixture.WriteProgramFile("notes.htm", page);
    Show("file " + Fixture.ProgramFolder() + "notes.htm $$$Garden notes");
    const QString pdf = Print();

    // 200 paragraphs are enough for at least three sheets, so both a first page and a middle page
    // can be checked.
    ASSERT_GE(PdfPageCount(pdf), 3);
    const QStringList second = PdfPageLines(pdf, 2);
    // Page 2 starts straight with body text, with no running title above it.
    EXPECT_TRUE(second.first().startsWith(QStringLiteral("note number"))) << second.first().toStdString();
    // Page 2's footer is the bare page number, with no address.
    EXPECT_EQ(second.last(), QStringLiteral("2"));
    // Page 1's last line is body text, so page 1 carries no number.
    EXPECT_TRUE(PdfPageLines(pdf, 1).last().startsWith(QStringLiteral("note number")));
}

TEST_F(PrintingTest, ChapterIsPrintedWithoutTheSpaceBelowItsLastVerse) {
    Open();
    Show("go psalter 19 1");
    const QString chapter = Print();
    // The same page as a file page keeps its thirty line breaks: that needs another sheet.
    Fixture.WriteProgramFile("chapter.htm", PageHtml(*Window));
    Show("file " + Fixture.ProgramFolder() + "chapter.htm $$$Chapter");
    const QString file = Print();

    EXPECT_EQ(PdfPageCount(chapter), 1);
    EXPECT_EQ(PdfPageCount(file), 2);
    // The chapter's last line on paper is its last verse, with nothing printed after it.
    EXPECT_EQ(PdfPageLines(chapter, 1).last(),
              QStringLiteral("20 the song of the long page goes on, line 20"));
}

TEST_F(PrintingTest, PageInTheViewerIsAsBeforeAfterPrintingTwice) {
    Open();
    Show("go psalter 19 119 500");
    // Page text, viewer text, scroll position and link underline flag are all taken before
    // printing, and each must be the same after two prints.
    const std::vector<std::string> lines = Window->PageText();
    const QString text = Fixture.ViewerText();
    const int position = ViewerOf(*Window)->Position();
    const bool noUnderline = ViewerOf(*Window)->NoLinkUnderline;

    Print();
    Print();

    EXPECT_EQ(Window->PageText(), lines);
    std::string page;
    for (const std::string& line : Window->PageText())
        page += line + "\r\n";
    // Printing must not add breaks that stay in the page: exactly one run of thirty, and no run of
    // thirty-one.
    EXPECT_EQ(Count(page, ThirtyBreaks()), 1);
    EXPECT_EQ(Count(page, ThirtyBreaks() + "<BR>"), 0);
    EXPECT_EQ(Fixture.ViewerText(), text);
    EXPECT_EQ(ViewerOf(*Window)->Position(), position);
    EXPECT_EQ(ViewerOf(*Window)->NoLinkUnderline, noUnderline);
    // Both prints reached the print dialog.
    EXPECT_EQ(Asked, 2);
}

TEST_F(PrintingTest, CancelledPrintDialogPrintsNothingAndRestoresThePage) {
    Open();
    Show("go psalter 19 1");
    const std::vector<std::string> lines = Window->PageText();
    // The dialog answer now cancels, so the printer is never given a file name.
    PrintConfirmed = false;
    const QString pdf = Print();

    EXPECT_EQ(Asked, 1);
    // Print() has already named a new file, so its absence shows that nothing was written.
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(Window->PageText(), lines);
    EXPECT_TRUE(Fixture.MessagesSeen.isEmpty());
}

// --- Print preview

class PreviewTest : public PrintingTest {
protected:
    // Each preview test starts with the window open under the default settings.
    void SetUp() override {
        PrintingTest::SetUp();
        Open();
    }
    // Page numbers from PageShown are zero-based: 0 is the first sheet.
    int PageCount() const { return Window->PrintPreview().PageCount(); }
    int PageShown() const { return Window->PrintPreview().PageShown(); }
    double Zoom() const { return Window->PrintPreview().Zoom(); }
    // The preview's widgets, found by name.
    QScrollArea* Box() const { return Fixture.Find<QScrollArea>("PreviewBox"); }
    QWidget* Sheet() const { return Fixture.Find<QWidget>("PagePanel"); }
    TPaintBox* PaintBox() const { return Fixture.Find<TPaintBox>("PB1"); }
    // Keys go to whichever widget has focus, as a reader's keys would, and not to a chosen widget.
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    }
    void Character(char c) { QTest::keyClick(QApplication::focusWidget(), c); }
    // Only direct children of the main toolbar are listed; Qt's own buttons, named "qt_...", are
    // skipped. The list is sorted so that comparisons do not depend on toolbar order.
    QStringList EnabledButtons() const {
        QStringList names;
        for (QToolButton* button :
             Child<QToolBar>(*Window, "MainToolbar")->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
            if (button->isEnabled() && !button->objectName().startsWith(QStringLiteral("qt_")))
                names << button->objectName();
        names.sort();
        return names;
    }
};

TEST_F(PreviewTest, PreviewHasThePrintedPagesAndReplacesTheViewer) {
    Show("go psalter 19 119");
    // The PDF is printed first so that the preview's page count can be compared with the same page
    // on paper.
    const int printedPages = PdfPageCount(Print());
    const std::vector<std::string> lines = Window->PageText();
    Fixture.Trigger("miPrintPreview");

    ASSERT_TRUE(Fixture.PreviewVisible());
    EXPECT_EQ(PageCount(), printedPages);
    // The preview opens on its first sheet.
    EXPECT_EQ(PageShown(), 0);
    EXPECT_TRUE(Child<QFrame>(*Window, "MainPanel")->isHidden());
    EXPECT_TRUE(Child<QTabBar>(*Window, "MainTabs")->isHidden());
    EXPECT_EQ(Box()->cursor().shape(), Qt::BitmapCursor); // the magnifier
    EXPECT_EQ(Window->PageText(), lines);

    // A4 paper: 210 by 297 millimetres.
    const TPreviewPages& store = *Window->PrintPreview().Pages();
    // Pixels times 25.4 divided by pixels per inch gives millimetres: 2480 pixels at 300 ppi is
    // about 210 mm.
    EXPECT_NEAR(store.PageWidth * 25.4 / store.PpiX, 210, 1);
    EXPECT_NEAR(store.PageHeight * 25.4 / store.PpiY, 297, 1);
}

// The text of the preview's pages, played onto PDF paper as they stand.
QString PreviewText(const TPreviewPages& store, const QString& pdf) {
    {
        QPdfWriter writer(pdf);
        QPainter painter(&writer);
        for (std::size_t page = 0; page < store.Pages.size(); ++page) {
            // Every page but the first starts a new sheet, so sheet n holds preview page n.
            if (page > 0)
                writer.newPage();
            painter.drawPicture(0, 0, store.Pages[page]);
        }
    }
    return Poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
}

TEST_F(PreviewTest, AParallelPageIsPrintedAndPreviewedWithEveryColumn) {
    Show("go canon66+other66 52 1");
    std::string page;
    for (const std::string& line : Window->PageText())
        page += line;
    // Each verse reference is counted in both columns; the printed and the previewed text must
    // hold the same count.
    const int verses = Count(page, "[Rom 1:"); // every verse of both columns
    ASSERT_GT(verses, 4);
    const QString printed = Poppler(QStringLiteral("pdftotext"), {Print(), QStringLiteral("-")});
    Fixture.Trigger("miPrintPreview");
    ASSERT_TRUE(Fixture.PreviewVisible());
    const QString previewed =
        PreviewText(*Window->PrintPreview().Pages(), Folder.filePath(QStringLiteral("preview.pdf")));
    for (const QString& paper : {printed, previewed}) {
        // Checked on both the printed PDF and the preview's pages, so neither may drop a column.
        EXPECT_EQ(paper.count(QStringLiteral("[Rom 1:")), verses) << paper.toStdString();
        EXPECT_TRUE(paper.contains(QStringLiteral("Тестовая Библия")));
        EXPECT_TRUE(paper.contains(QStringLiteral("Versaro Test Bible")));
    }
}

TEST_F(PreviewTest, SheetIsFittedToTheHeightAtEachOpening) {
    Show("go psalter 19 119");
    // The preview button toggles the preview, so each pass opens it and closes it again.
    for (int opening = 0; opening < 2; ++opening) {
        Child<QToolButton>(*Window, "PreviewButton")->click();
        ASSERT_TRUE(Fixture.PreviewVisible());
        const TPreviewPages& store = *Window->PrintPreview().Pages();
        // At each opening the sheet is 20 pixels shorter than the box, and its width comes from
        // the paper's proportions.
        EXPECT_NEAR(Sheet()->height(), Box()->height() - 20, 1);
        EXPECT_NEAR(static_cast<double>(Sheet()->width()) / Sheet()->height(),
                    static_cast<double>(store.PageWidth) / store.PageHeight, 0.01);
        EXPECT_EQ(Window->PrintPreview().ZoomMode(), TPreviewZoomMode::FitHeight);
        Character('+'); // zoomed in before closing: the next opening fits again
        EXPECT_GT(Sheet()->height(), Box()->height());
        Child<QToolButton>(*Window, "PreviewButton")->click();
        ASSERT_FALSE(Fixture.PreviewVisible());
    }
}

// Each click or '+' multiplies zoom by 1.5, and each '-' divides it by 1.5.
TEST_F(PreviewTest, ZoomGrowsAndShrinksByHalfWithinItsLimits) {
    Show("go psalter 19 1");
    Fixture.Trigger("miPrintPreview");
    const double fitted = Zoom();

    QTest::mouseClick(PaintBox(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_NEAR(Zoom(), fitted * 1.5, 1e-9);
    EXPECT_EQ(Window->PrintPreview().ZoomMode(), TPreviewZoomMode::Zoomed);
    // Thirty more clicks would pass any bound, so the upper limit is what holds zoom between 20
    // and 30.
    for (int click = 0; click < 30; ++click)
        QTest::mouseClick(PaintBox(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_GE(Zoom(), 20);
    EXPECT_LT(Zoom(), 30);
    for (int click = 0; click < 60; ++click)
        Character('-');
    // Zoom stops at the first step at or below 0.1: from 0.12, one '-' gives 0.08, and no further
    // step is taken.
    EXPECT_LE(Zoom(), 0.1);
    EXPECT_GT(Zoom(), 0.1 / 1.5);
    Character('+');
    EXPECT_GT(Zoom(), 0.1);
}

TEST_F(PreviewTest, ClickedPointOfThePageComesToTheMiddleOfThePreview) {
    Show("go psalter 19 1");
    Fixture.Trigger("miPrintPreview");
    // Two '+' steps make the sheet larger than the box in both directions, so both scroll bars can
    // move it.
    for (int zoom = 0; zoom < 2; ++zoom) // large enough to scroll both ways
        Character('+');
    const QPointF fraction(0.7, 0.6);
    const QPoint clicked(static_cast<int>(Sheet()->width() * fraction.x()),
                         static_cast<int>(Sheet()->height() * fraction.y()));
    QTest::mouseClick(PaintBox(), Qt::LeftButton, Qt::NoModifier, clicked);

    // The point is recomputed from the same fractions because the click zoomed the sheet by 1.5,
    // so the old pixel point no longer lies under that spot of the page.
    const QPoint samePoint(static_cast<int>(Sheet()->width() * fraction.x()),
                           static_cast<int>(Sheet()->height() * fraction.y()));
    const QPoint shown = Sheet()->mapTo(Box()->viewport(), samePoint);
    const QPoint middle = Box()->viewport()->rect().center();
    // A tolerance of 25 pixels allows for rounding and for scroll bars that cannot go past their
    // limits.
    EXPECT_NEAR(shown.x(), middle.x(), 25);
    EXPECT_NEAR(shown.y(), middle.y(), 25);
}

TEST_F(PreviewTest, PageThatCannotBeLaidOutLeavesTheWindowAsItWas) {
    Show("go psalter 19 2");
    const std::vector<std::string> lines = Window->PageText();
    const QString previousHint = Child<QToolButton>(*Window, "PrevChapterButton")->toolTip();
    auto printer = std::make_unique<QPrinter>();
    // A printer with no resolution gives no page size, so the preview cannot lay out the page.
    printer->setResolution(0); // a printer that reports no geometry
    Window->UsePrinter(std::move(printer));
    Fixture.Trigger("miPrintPreview");

    EXPECT_FALSE(Fixture.PreviewVisible());
    // The only message is the language file's PrinterNotAvailable text. The checks after it show
    // that the toolbar, tooltips, page and panel are all left as they were.
    EXPECT_EQ(Fixture.MessagesSeen, QStringList{AnsiToQ(Window->Language().GetValue("PrinterNotAvailable"))});
    EXPECT_TRUE(Child<QToolButton>(*Window, "SaveButton")->isEnabled());
    EXPECT_EQ(Child<QToolButton>(*Window, "PrevChapterButton")->toolTip(), previousHint);
    EXPECT_EQ(Window->PageText(), lines);
    EXPECT_FALSE(Child<QFrame>(*Window, "MainPanel")->isHidden());
}

TEST_F(PreviewTest, PagingStopsAtBothEnds) {
    Show("go psalter 19 119");
    Fixture.Trigger("miPrintPreview");
    const int last = PageCount() - 1;

    // The first sheet stops paging back, whether by key or by the previous-chapter button.
    Key(Qt::Key_PageUp);
    EXPECT_EQ(PageShown(), 0);
    Child<QToolButton>(*Window, "PrevChapterButton")->click();
    EXPECT_EQ(PageShown(), 0);
    Key(Qt::Key_PageDown);
    EXPECT_EQ(PageShown(), 1);
    Child<QToolButton>(*Window, "NextChapterButton")->click();
    EXPECT_EQ(PageShown(), 2);
    // Ctrl+X turns to the next sheet and Ctrl+Z to the previous one, as the buttons and the
    // next-chapter menu item do while the preview is shown.
    Key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(PageShown(), 3);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(PageShown(), 2);
    Fixture.Trigger("miNextChapter");
    EXPECT_EQ(PageShown(), 3);
    // More presses than there are sheets leave the preview on the last sheet.
    for (int press = 0; press < last + 5; ++press)
        Key(Qt::Key_PageDown);
    EXPECT_EQ(PageShown(), last);
    EXPECT_EQ(Window->OpenModule().CurrentChapter, 119); // paging never changes the chapter
}

TEST_F(PreviewTest, ScrollingKeysMoveTheSheet) {
    Show("go psalter 19 1");
    Fixture.Trigger("miPrintPreview");
    // Three '+' steps give both scroll bars a range of over 200, enough for the steps to be seen.
    for (int zoom = 0; zoom < 3; ++zoom)
        Character('+');
    QScrollBar* vertical = Box()->verticalScrollBar();
    QScrollBar* horizontal = Box()->horizontalScrollBar();
    ASSERT_GT(vertical->maximum(), 200);
    ASSERT_GT(horizontal->maximum(), 200);

    Key(Qt::Key_Home);
    // Home and End go to the ends of the vertical bar; Down and Up move by 50.
    EXPECT_EQ(vertical->value(), 0);
    Key(Qt::Key_Down);
    EXPECT_EQ(vertical->value(), 50);
    Key(Qt::Key_End);
    EXPECT_EQ(vertical->value(), vertical->maximum());
    Key(Qt::Key_Up);
    EXPECT_EQ(vertical->value(), vertical->maximum() - 50);
    // From 30, Left is clamped at 0, and Right then moves by 50.
    horizontal->setValue(30);
    Key(Qt::Key_Left);
    EXPECT_EQ(horizontal->value(), 0);
    Key(Qt::Key_Right);
    EXPECT_EQ(horizontal->value(), 50);
    Key(Qt::Key_A); // letters do nothing in the preview
    EXPECT_TRUE(Fixture.PreviewVisible());
    EXPECT_TRUE(Child<QFrame>(*Window, "AddressPanel")->isHidden());
}

TEST_F(PreviewTest, ToolbarKeepsFourButtonsAndGetsItsStateBack) {
    Show("go psalter 19 150"); // the last chapter: "next" is disabled
    // The last chapter, so the next-chapter button starts out disabled.
    const QStringList before = EnabledButtons();
    const QString previousHint = Child<QToolButton>(*Window, "PrevChapterButton")->toolTip();
    const QString nextHint = Child<QToolButton>(*Window, "NextChapterButton")->toolTip();
    Child<QToolButton>(*Window, "PreviewButton")->click();

    // While the preview is shown, only these three buttons are enabled.
    EXPECT_EQ(EnabledButtons(),
              (QStringList{QStringLiteral("PrevChapterButton"), QStringLiteral("PreviewButton"),
                           QStringLiteral("PrintButton")}));
    // While the preview is shown, the chapter buttons' tooltips name page turning and their
    // Ctrl+F2 and Ctrl+F1 keys.
    EXPECT_EQ(Child<QToolButton>(*Window, "NextChapterButton")->toolTip(),
              AnsiToQ(Window->Language().GetValue("ViewNextPage")) + QStringLiteral(" (Ctrl+F2)"));
    EXPECT_EQ(Child<QToolButton>(*Window, "PrevChapterButton")->toolTip(),
              AnsiToQ(Window->Language().GetValue("ViewPrevPage")) + QStringLiteral(" (Ctrl+F1)"));

    Character(27); // Esc closes it
    ASSERT_FALSE(Fixture.PreviewVisible());
    // After closing, every button is enabled or disabled as before the preview, and both tooltips
    // come back.
    EXPECT_EQ(EnabledButtons(), before);
    EXPECT_FALSE(Child<QToolButton>(*Window, "CloseButton")->isEnabled()); // one tab
    EXPECT_EQ(Child<QToolButton>(*Window, "PrevChapterButton")->toolTip(), previousHint);
    EXPECT_EQ(Child<QToolButton>(*Window, "NextChapterButton")->toolTip(), nextHint);
    EXPECT_FALSE(Child<QFrame>(*Window, "MainPanel")->isHidden());
    EXPECT_FALSE(Child<QTabBar>(*Window, "MainTabs")->isHidden());
    EXPECT_NE(Box()->cursor().shape(), Qt::BitmapCursor);
    // Closing frees the preview's laid-out pages, so the next opening lays them out again.
    EXPECT_EQ(Window->PrintPreview().Pages(), nullptr); // dropped
}

TEST_F(PreviewTest, CloseButtonComesBackWithTwoTabs) {
    Show("go psalter 19 2");
    Child<QToolButton>(*Window, "NewButton")->click();
    ASSERT_EQ(Child<QTabBar>(*Window, "MainTabs")->count(), 2);
    Fixture.Trigger("miPrintPreview");
    // The close button is disabled while the preview is shown, even with two tabs open.
    EXPECT_FALSE(Child<QToolButton>(*Window, "CloseButton")->isEnabled());

    Key(Qt::Key_V, Qt::ControlModifier); // Ctrl+V closes it
    ASSERT_FALSE(Fixture.PreviewVisible());
    EXPECT_TRUE(Child<QToolButton>(*Window, "CloseButton")->isEnabled());
}

TEST_F(PreviewTest, CommandsWaitWhileThePreviewIsShown) {
    Show("go psalter 19 1");
    Fixture.Trigger("miPrintPreview");
    const std::vector<std::string> lines = Window->PageText();

    // Save, open, copy, help and a typed command are all ignored. No message is shown and the page
    // is unchanged.
    Fixture.Trigger("miSave");
    Fixture.Trigger("miOpen");
    Fixture.Trigger("miCopy");
    Child<QToolButton>(*Window, "HelpButton")->click(); // disabled: nothing
    Key(Qt::Key_F1);
    Window->ProcessCommand("go psalter 19 2");

    EXPECT_TRUE(Fixture.PreviewVisible());
    EXPECT_TRUE(Fixture.MessagesSeen.isEmpty());
    EXPECT_EQ(Window->PageText(), lines);
}

TEST_F(PreviewTest, PrintKeyInThePreviewPrints) {
    Show("go psalter 19 1");
    Fixture.Trigger("miPrintPreview");
    // The dialog answer reads Pdf, so it is set by hand because the key prints without Print().
    Pdf = Folder.filePath(QStringLiteral("from-preview.pdf"));
    Key(Qt::Key_P, Qt::ControlModifier);

    EXPECT_EQ(Asked, 1);
    // The printed file holds the one-sheet page, and the preview stays open after printing.
    EXPECT_EQ(PdfPageCount(Pdf), 1);
    EXPECT_TRUE(Fixture.PreviewVisible());
}

// --- Commands while the preview is shown: refused once, where menu items and buttons are bound

// What the reader can see of the window behind and around the preview.
struct TSeenAroundPreview {
    bool PreviewVisible = false;
    int Page = 0;
    QString Viewer;
    std::string Command;
    QString Caption;
    QStringList Tabs;
    QStringList PanelsShown;
    QStringList Marks; // check marks of the display options and the first favourite
    QString Clipboard;
    QStringList Messages;
    // Dialogs counts the answered dialogs plus any QDialog still shown at the time of the
    // snapshot.
    int Dialogs = 0; // font, colour, file and folder dialogs asked for
    bool operator==(const TSeenAroundPreview&) const = default;
};

// Google Test finds this function by argument-dependent lookup and uses it to print snapshots in
// failure messages. The viewer text is printed only as its length.
void PrintTo(const TSeenAroundPreview& seen, std::ostream* out) {
    *out << "preview " << seen.PreviewVisible << ", page " << seen.Page << ", command " << seen.Command
         << ", caption " << seen.Caption.toStdString() << ", tabs " << seen.Tabs.join(u'|').toStdString()
         << ", panels " << seen.PanelsShown.join(u',').toStdString() << ", marks "
         << seen.Marks.join(u',').toStdString() << ", clipboard " << seen.Clipboard.toStdString()
         << ", messages " << seen.Messages.join(u'|').toStdString() << ", dialogs " << seen.Dialogs
         << ", viewer " << seen.Viewer.size() << " characters";
}

class PreviewCommandsTest : public PreviewTest {
protected:
    // Every file, font, colour and folder dialog is answered with fixed values and counted. A
    // refused command that still opened one therefore changes Dialogs.
    void SetUp() override {
        PreviewTest::SetUp();
        const auto asked = [this] { ++Dialogs; };
        AnswerDialog(*Window, &TDialogAnswers::Color, [asked](QWidget*, const QColor&) {
            asked();
            return QColor(1, 2, 3);
        });
        AnswerDialog(*Window, &TDialogAnswers::Font, [asked](QWidget*, QFont&, QColor*) {
            asked();
            return true;
        });
        AnswerDialog(*Window, &TDialogAnswers::SaveFileName,
                     [this, asked](QWidget*, const QString&, const QString&) {
                         asked();
                         return Folder.filePath(QStringLiteral("saved.htm"));
                     });
        AnswerDialog(*Window, &TDialogAnswers::OpenFileName,
                     [this, asked](QWidget*, const QString&, const QString&) {
                         asked();
                         return QString::fromStdString(Fixture.ProgramFolder() + "help/indexrus.htm");
                     });
        AnswerDialog(*Window, &TDialogAnswers::Folder,
                     [this, asked](QWidget*, const QString&, const QString&, const QString&) {
                         asked();
                         return Folder.path();
                     });
        // Two tabs, a bookmark and a page of many sheets: every refused command would have
        // something to do.
        Show("go psalter 19 118");
        // The second tab gets chapter 119 and a bookmark, so close, next-tab, go-back and bookmark
        // commands each have something to act on.
        Child<QToolButton>(*Window, "NewButton")->click();
        Show("go psalter 19 119");
        Fixture.Trigger("miAddPassageBookmark");
        // Confirms the memo panel the bookmark command opened.
        Fixture.Find<QPushButton>("MemoOKButton")->click();
        // A known clipboard text, so any copy command that runs would change it.
        QApplication::clipboard()->setText(QStringLiteral("before"));
        Fixture.Trigger("miPrintPreview");
        Key(Qt::Key_PageDown); // page 1: a command that turned pages would show
    }

    // Built fresh on each call, so every field shows the window's state at that moment.
    TSeenAroundPreview Seen() const {
        TSeenAroundPreview seen;
        seen.PreviewVisible = Fixture.PreviewVisible();
        seen.Page = PageShown();
        seen.Viewer = Fixture.ViewerText();
        // The last address the reader settings hold, which a go, random or tab command would
        // change.
        seen.Command = Window->ReaderSettings().LastAddress;
        seen.Caption = Window->windowTitle();
        const auto* tabs = Fixture.Find<QTabBar>("MainTabs");
        for (int tab = 0; tab < tabs->count(); ++tab)
            seen.Tabs << tabs->tabText(tab);
        // Only panels that are visible count; one a refused key opened would be listed here.
        for (const char* panel : {"AddressPanel", "SearchPanel", "HistoryPanel", "MemoPanel", "HotKeyPanel"})
            if (Fixture.Find<QWidget>(panel)->isVisible())
                seen.PanelsShown << QString::fromLatin1(panel);
        for (const char* item : {"miMemo", "miXref", "miHrefUnderline", "miHot1", "miHot2"})
            if (Fixture.Find<QAction>(item)->isChecked())
                seen.Marks << QString::fromLatin1(item);
        seen.Clipboard = QApplication::clipboard()->text();
        seen.Messages = Fixture.MessagesSeen;
        seen.Dialogs = Dialogs;
        // Dialogs that are still open are counted as well as those that were answered.
        for (const QWidget* dialog : Window->findChildren<QDialog*>())
            if (dialog->isVisible())
                ++seen.Dialogs;
        return seen;
    }

    int Dialogs = 0;
};

TEST_F(PreviewCommandsTest, EveryOtherCommandIsRefusedWhileThePreviewIsShown) {
    // Taken after SetUp: preview on sheet 1, two tabs, a bookmark, and the clipboard set.
    const TSeenAroundPreview before = Seen();
    ASSERT_TRUE(before.PreviewVisible);
    ASSERT_EQ(before.Page, 1);
    ASSERT_EQ(before.Tabs.size(), 2);

    struct TKeyRow {
        const char* Name;
        int Key;
        Qt::KeyboardModifiers Modifiers;
    };
    const TKeyRow keys[] = {
        {"F1 help", Qt::Key_F1, Qt::NoModifier},
        {"F2 address panel", Qt::Key_F2, Qt::NoModifier},
        {"F3 search panel", Qt::Key_F3, Qt::NoModifier},
        {"F4 new tab", Qt::Key_F4, Qt::NoModifier},
        {"Ctrl+F4 close tab", Qt::Key_F4, Qt::ControlModifier},
        {"F5 copy", Qt::Key_F5, Qt::NoModifier},
        {"F6 bookmarks", Qt::Key_F6, Qt::NoModifier},
        {"Ctrl+F6 bookmark the passage", Qt::Key_F6, Qt::ControlModifier},
        {"F7 memos", Qt::Key_F7, Qt::NoModifier},
        {"F8 cross-references", Qt::Key_F8, Qt::NoModifier},
        {"F10 history", Qt::Key_F10, Qt::NoModifier},
        {"Ctrl+F10 recording", Qt::Key_F10, Qt::ControlModifier},
        {"F12 save", Qt::Key_F12, Qt::NoModifier},
        {"Ctrl+F12 open", Qt::Key_F12, Qt::ControlModifier},
        {"Ctrl+1 favourite", Qt::Key_1, Qt::ControlModifier},
        {"Ctrl+2 favourite", Qt::Key_2, Qt::ControlModifier},
        {"Ctrl+B bookmarks", Qt::Key_B, Qt::ControlModifier},
        {"Ctrl+C copy", Qt::Key_C, Qt::ControlModifier},
        {"Ctrl+D bookmark the passage", Qt::Key_D, Qt::ControlModifier},
        {"Ctrl+F search panel", Qt::Key_F, Qt::ControlModifier},
        {"Ctrl+G address panel", Qt::Key_G, Qt::ControlModifier},
        {"Ctrl+H history", Qt::Key_H, Qt::ControlModifier},
        {"Ctrl+L recording", Qt::Key_L, Qt::ControlModifier},
        {"Ctrl+N new tab", Qt::Key_N, Qt::ControlModifier},
        {"Ctrl+O open", Qt::Key_O, Qt::ControlModifier},
        {"Ctrl+R random passage", Qt::Key_R, Qt::ControlModifier},
        {"Ctrl+S save", Qt::Key_S, Qt::ControlModifier},
        {"Ctrl+W close tab", Qt::Key_W, Qt::ControlModifier},
        {"Ctrl+Tab next tab", Qt::Key_Tab, Qt::ControlModifier},
        {"a letter", Qt::Key_J, Qt::NoModifier},
        {"Backspace back", Qt::Key_Backspace, Qt::NoModifier},
        {"Enter", Qt::Key_Return, Qt::NoModifier},
    };
    // Each key must leave the whole snapshot equal to the one taken before. A key that opened a
    // panel or changed the page would fail here.
    for (const TKeyRow& row : keys) {
        Key(row.Key, row.Modifiers);
        EXPECT_EQ(Seen(), before) << row.Name;
    }

    // Menu items without keys, those of the page's context menu, and every module's.
    std::vector<std::string> items = {
        "miHotKey",          "miSecondPath",       "miFontConfig",    "miBGConfig", "miHrefConfig",
        "miFoundTextConfig", "miDialogFontConfig", "miHrefUnderline", "miGoBack",   "miCopySelection",
        "miCopyPassage",     "miCopyVerse",        "miAddBookmark",   "miAddMemo",  "miDupXref",
        "miDupMemo",         "miDupHot1",          "miDupHot2"};
    for (const std::string& item : items) {
        Fixture.Trigger(item.c_str());
        EXPECT_EQ(Seen(), before) << item;
    }
    // Every entry of both module menus is tried, separators aside.
    int modules = 0;
    for (const char* menu : {"miBibleModules", "miTextModules"})
        for (QAction* item : Fixture.Find<QMenu>(menu)->actions())
            if (!item->isSeparator()) {
                item->trigger();
                ++modules;
                EXPECT_EQ(Seen(), before) << item->text().toStdString();
            }
    EXPECT_GE(modules, 3); // two Bibles at least, and the import
}

TEST_F(PreviewCommandsTest, ThePreviewsOwnCommandsAndAFewOthersStillWork) {
    const TSeenAroundPreview before = Seen();
    // A sheet counts as turned only while the preview is still shown.
    const auto pageTurned = [this](int page) { return PageShown() == page && Fixture.PreviewVisible(); };
    const QSize buttonSize = Child<QToolButton>(*Window, "PrintButton")->size(); // large at the first start
    struct TRow {
        const char* Name;
        std::function<void()> Do;
        std::function<bool()> Happened;
    };
    // The rows run in order and each depends on the one before: the page alternates between 2 and
    // 1, Asked reaches 1 and then 2, and the last row closes the preview.
    const TRow rows[] = {
        {"Ctrl+F2 next page", [this] { Key(Qt::Key_F2, Qt::ControlModifier); },
         [&] { return pageTurned(2); }},
        {"Ctrl+F1 previous page", [this] { Key(Qt::Key_F1, Qt::ControlModifier); },
         [&] { return pageTurned(1); }},
        {"next chapter button", [this] { Child<QToolButton>(*Window, "NextChapterButton")->click(); },
         [&] { return pageTurned(2); }},
        {"previous chapter button", [this] { Child<QToolButton>(*Window, "PrevChapterButton")->click(); },
         [&] { return pageTurned(1); }},
        {"F11 print", [this] { Key(Qt::Key_F11); },
         [this] { return Asked == 1 && Fixture.PreviewVisible(); }},
        {"Ctrl+P print", [this] { Key(Qt::Key_P, Qt::ControlModifier); },
         [this] { return Asked == 2 && Fixture.PreviewVisible(); }},
        {"large buttons", [this] { Fixture.Trigger("miLargeButtons"); },
         [&] { return Child<QToolButton>(*Window, "PrintButton")->size() != buttonSize; }},
        {"F9 settings menu", [this] { Key(Qt::Key_F9); },
         [this] {
             // The menu is hidden after the check so that it does not take the keys of the next
             // row.
             const bool open = Fixture.Find<QMenu>("miOptions")->isVisible();
             Fixture.Find<QMenu>("miOptions")->hide();
             return open;
         }},
        {"Ctrl+F11 closes", [this] { Key(Qt::Key_F11, Qt::ControlModifier); },
         [this] { return !Fixture.PreviewVisible() && ViewerOf(*Window)->isVisible(); }},
    };
    for (const TRow& row : rows) {
        // Each print row writes to a file named after the row, set before the row's action because
        // the dialog answer reads Pdf.
        Pdf = Folder.filePath(QStringLiteral("%1.pdf").arg(QString::fromLatin1(row.Name)));
        row.Do();
        EXPECT_TRUE(row.Happened()) << row.Name;
    }
    // Behind the preview nothing else moved.
    TSeenAroundPreview after = Seen();
    after.PreviewVisible = before.PreviewVisible;
    after.Page = before.Page;
    EXPECT_EQ(after, before);
}

TEST_F(PreviewCommandsTest, ALanguageChosenInThePreviewIsAppliedAtTheNextChoice) {
    QAction* english = nullptr;
    for (QAction* item : Fixture.Find<QMenu>("miLanguage")->actions())
        if (item->text() == QStringLiteral("English"))
            english = item;
    ASSERT_NE(english, nullptr);
    const QString russianTitle = Fixture.Find<QMenu>("miFile")->title();

    // While the preview is shown, choosing English only checks the item; the menus keep their old
    // titles.
    english->trigger();
    EXPECT_TRUE(english->isChecked()); // recorded
    EXPECT_EQ(Fixture.Find<QMenu>("miFile")->title(), russianTitle);
    EXPECT_TRUE(Fixture.PreviewVisible());
    // Closing the preview does not apply the recorded choice either.
    Character(27);
    EXPECT_EQ(Fixture.Find<QMenu>("miFile")->title(), russianTitle);

    // Choosing it again with the preview closed changes the menu titles.
    english->trigger();
    EXPECT_NE(Fixture.Find<QMenu>("miFile")->title(), russianTitle);
    EXPECT_TRUE(english->isChecked());
}

} // namespace
} // namespace versaro
