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
#include <QPrinter>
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

namespace versaro {
namespace {

const std::string WebAddressLine = "tester.WebAddress = https://versaro.example\r\n";
const QString WebAddress = QStringLiteral("https://versaro.example");

int Count(const std::string& text, const std::string& part) {
    int found = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++found;
    return found;
}

std::string ThirtyBreaks() {
    std::string run;
    for (int i = 0; i < 30; ++i)
        run += "<BR>";
    return run;
}

class PrintingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            << "pdfinfo and pdftotext (poppler-utils) are needed; scripts/setup installs them";
        WritePsalter(Fixture);
    }

    void Open(const std::string& settings = {}) {
        if (!settings.empty())
            Fixture.WriteConfigFile("versaro.ini", settings);
        Window = &Fixture.Open();
        Window->AskPrint = [this](QWidget*, QPrinter& printer) {
            ++Asked;
            if (!PrintConfirmed)
                return false;
            printer.setOutputFileName(Pdf);
            return true;
        };
    }
    void Show(const std::string& command) { Window->ProcessCommand(command); }
    // Prints as the print button does, into a new PDF file, and gives its name.
    QString Print() {
        Pdf = Folder.filePath(QStringLiteral("page%1.pdf").arg(++Printed));
        Window->PrintButton->click();
        return Pdf;
    }

    TWindowFixture Fixture;
    TMainForm* Window = nullptr;
    QTemporaryDir Folder;
    QString Pdf;
    int Printed = 0;
    int Asked = 0;
    bool PrintConfirmed = true;
};

TEST_F(PrintingTest, ChapterPagesCarryTitleFromPageTwoAndNumbersBelow) {
    Open("tester.PrintFootNote = 0\r\n" + WebAddressLine);
    Show("go psalter 19 119");
    const QString pdf = Print();

    const int pages = PdfPageCount(pdf);
    ASSERT_GE(pages, 17);
    const QStringList first = PdfPageLines(pdf, 1);
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(first.filter(QStringLiteral("Psalms 119")).size(), 1) << "only the heading on page 1";
    EXPECT_EQ(first.first(), QStringLiteral("Psalms 119"));
    EXPECT_TRUE(first.last().contains(QStringLiteral("the song"))) << first.last().toStdString();
    for (int page = 2; page <= pages; ++page) {
        const QStringList lines = PdfPageLines(pdf, page);
        ASSERT_GE(lines.size(), 3) << page;
        EXPECT_EQ(lines.first(), QStringLiteral("Psalms 119")) << page;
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
        Fixture.Close();
    }
}

TEST_F(PrintingTest, TheTextOfThePdfHoldsEveryLineOnce) {
    const std::string modules = KjvModulesFolder();
    Open(modules.empty() ? std::string() : "tester.SecondPath = " + modules + "\r\n");
    // Paragraphs that wrap over several lines: pages end inside them.
    std::string paragraphs = "<title>Paragraphs</title>";
    for (int word = 1; word <= 6000; ++word)
        paragraphs += (word % 50 == 1 ? "<p>" : " ") + std::string("w") + std::to_string(word);
    Fixture.WriteProgramFile("paragraphs.htm", paragraphs);
    struct {
        const char* Name;
        std::string Command;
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

    ASSERT_GE(PdfPageCount(pdf), 3);
    const QStringList second = PdfPageLines(pdf, 2);
    EXPECT_TRUE(second.first().startsWith(QStringLiteral("note number"))) << second.first().toStdString();
    EXPECT_EQ(second.last(), QStringLiteral("2"));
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
    EXPECT_EQ(PdfPageLines(chapter, 1).last(),
              QStringLiteral("20 the song of the long page goes on, line 20"));
}

TEST_F(PrintingTest, PageInTheViewerIsAsBeforeAfterPrintingTwice) {
    Open();
    Show("go psalter 19 119 500");
    const std::vector<std::string> lines = Window->PageLines;
    const QString text = Fixture.ViewerText();
    const int position = Window->Browser->Position();
    const bool noUnderline = Window->Browser->NoLinkUnderline;

    Print();
    Print();

    EXPECT_EQ(Window->PageLines, lines);
    std::string page;
    for (const std::string& line : Window->PageLines)
        page += line + "\r\n";
    EXPECT_EQ(Count(page, ThirtyBreaks()), 1);
    EXPECT_EQ(Count(page, ThirtyBreaks() + "<BR>"), 0);
    EXPECT_EQ(Fixture.ViewerText(), text);
    EXPECT_EQ(Window->Browser->Position(), position);
    EXPECT_EQ(Window->Browser->NoLinkUnderline, noUnderline);
    EXPECT_EQ(Asked, 2);
}

TEST_F(PrintingTest, CancelledPrintDialogPrintsNothingAndRestoresThePage) {
    Open();
    Show("go psalter 19 1");
    const std::vector<std::string> lines = Window->PageLines;
    PrintConfirmed = false;
    const QString pdf = Print();

    EXPECT_EQ(Asked, 1);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(Window->PageLines, lines);
    EXPECT_TRUE(Fixture.MessagesSeen.isEmpty());
}

// --- Print preview

class PreviewTest : public PrintingTest {
protected:
    void SetUp() override {
        PrintingTest::SetUp();
        Open();
    }
    int PageCount() const { return static_cast<int>(Window->PreviewPages->Pages.size()); }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    }
    void Character(char c) { QTest::keyClick(QApplication::focusWidget(), c); }
    QStringList EnabledButtons() const {
        QStringList names;
        for (QToolButton* button :
             Window->MainToolbar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
            if (button->isEnabled() && !button->objectName().startsWith(QStringLiteral("qt_")))
                names << button->objectName();
        names.sort();
        return names;
    }
};

TEST_F(PreviewTest, PreviewHasThePrintedPagesAndReplacesTheViewer) {
    Show("go psalter 19 119");
    const int printedPages = PdfPageCount(Print());
    const std::vector<std::string> lines = Window->PageLines;
    Fixture.Trigger("miPrintPreview");

    ASSERT_TRUE(Window->PreviewShown());
    EXPECT_EQ(PageCount(), printedPages);
    EXPECT_EQ(Window->PreviewPage, 0);
    EXPECT_TRUE(Window->MainPanel->isHidden());
    EXPECT_TRUE(Window->MainTabs->isHidden());
    EXPECT_EQ(Window->PreviewBox->cursor().shape(), Qt::BitmapCursor); // the magnifier
    EXPECT_EQ(Window->PageLines, lines);

    // A4 paper: 210 by 297 millimetres.
    const TPreviewPages& store = *Window->PreviewPages;
    EXPECT_NEAR(store.PageWidth * 25.4 / store.PpiX, 210, 1);
    EXPECT_NEAR(store.PageHeight * 25.4 / store.PpiY, 297, 1);
}

TEST_F(PreviewTest, SheetIsFittedToTheHeightAtEachOpening) {
    Show("go psalter 19 119");
    for (int opening = 0; opening < 2; ++opening) {
        Window->PreviewButton->click();
        ASSERT_TRUE(Window->PreviewShown());
        const TPreviewPages& store = *Window->PreviewPages;
        EXPECT_NEAR(Window->PagePanel->height(), Window->PreviewBox->height() - 20, 1);
        EXPECT_NEAR(static_cast<double>(Window->PagePanel->width()) / Window->PagePanel->height(),
                    static_cast<double>(store.PageWidth) / store.PageHeight, 0.01);
        EXPECT_EQ(Window->PreviewZoomMode, 0);
        Character('+'); // zoomed in before closing: the next opening fits again
        EXPECT_GT(Window->PagePanel->height(), Window->PreviewBox->height());
        Window->PreviewButton->click();
        ASSERT_FALSE(Window->PreviewShown());
    }
}

TEST_F(PreviewTest, ZoomGrowsAndShrinksByHalfWithinItsLimits) {
    Show("go psalter 19 1");
    Fixture.Trigger("miPrintPreview");
    const double fitted = Window->PreviewZoom;

    QTest::mouseClick(Window->PB1, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_NEAR(Window->PreviewZoom, fitted * 1.5, 1e-9);
    EXPECT_EQ(Window->PreviewZoomMode, 2);
    for (int click = 0; click < 30; ++click)
        QTest::mouseClick(Window->PB1, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_GE(Window->PreviewZoom, 20);
    EXPECT_LT(Window->PreviewZoom, 30);
    for (int click = 0; click < 60; ++click)
        Character('-');
    EXPECT_LE(Window->PreviewZoom, 0.1);
    EXPECT_GT(Window->PreviewZoom, 0.1 / 1.5);
    Character('+');
    EXPECT_GT(Window->PreviewZoom, 0.1);
}

TEST_F(PreviewTest, ClickedPointOfThePageComesToTheMiddleOfThePreview) {
    Show("go psalter 19 1");
    Fixture.Trigger("miPrintPreview");
    for (int zoom = 0; zoom < 2; ++zoom) // large enough to scroll both ways
        Character('+');
    const QPointF fraction(0.7, 0.6);
    const QPoint clicked(static_cast<int>(Window->PagePanel->width() * fraction.x()),
                         static_cast<int>(Window->PagePanel->height() * fraction.y()));
    QTest::mouseClick(Window->PB1, Qt::LeftButton, Qt::NoModifier, clicked);

    const QPoint samePoint(static_cast<int>(Window->PagePanel->width() * fraction.x()),
                           static_cast<int>(Window->PagePanel->height() * fraction.y()));
    const QPoint shown = Window->PagePanel->mapTo(Window->PreviewBox->viewport(), samePoint);
    const QPoint middle = Window->PreviewBox->viewport()->rect().center();
    EXPECT_NEAR(shown.x(), middle.x(), 25);
    EXPECT_NEAR(shown.y(), middle.y(), 25);
}

TEST_F(PreviewTest, PageThatCannotBeLaidOutLeavesTheWindowAsItWas) {
    Show("go psalter 19 2");
    const std::vector<std::string> lines = Window->PageLines;
    const QString previousHint = Window->PrevChapterButton->toolTip();
    Window->Printer = std::make_unique<QPrinter>();
    Window->Printer->setResolution(0); // a printer that reports no geometry
    Fixture.Trigger("miPrintPreview");

    EXPECT_FALSE(Window->PreviewShown());
    EXPECT_EQ(Fixture.MessagesSeen, QStringList{AnsiToQ(Window->Lang.GetValue("PrinterNotAvailable"))});
    EXPECT_TRUE(Window->SaveButton->isEnabled());
    EXPECT_EQ(Window->PrevChapterButton->toolTip(), previousHint);
    EXPECT_EQ(Window->PageLines, lines);
    EXPECT_FALSE(Window->MainPanel->isHidden());
}

TEST_F(PreviewTest, PagingStopsAtBothEnds) {
    Show("go psalter 19 119");
    Fixture.Trigger("miPrintPreview");
    const int last = PageCount() - 1;

    Key(Qt::Key_PageUp);
    EXPECT_EQ(Window->PreviewPage, 0);
    Window->PrevChapterButton->click();
    EXPECT_EQ(Window->PreviewPage, 0);
    Key(Qt::Key_PageDown);
    EXPECT_EQ(Window->PreviewPage, 1);
    Window->NextChapterButton->click();
    EXPECT_EQ(Window->PreviewPage, 2);
    Key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Window->PreviewPage, 3);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Window->PreviewPage, 2);
    Fixture.Trigger("miNextChapter");
    EXPECT_EQ(Window->PreviewPage, 3);
    for (int press = 0; press < last + 5; ++press)
        Key(Qt::Key_PageDown);
    EXPECT_EQ(Window->PreviewPage, last);
    EXPECT_EQ(Window->MainBook.CurrentChapter, 119); // paging never changes the chapter
}

TEST_F(PreviewTest, ScrollingKeysMoveTheSheet) {
    Show("go psalter 19 1");
    Fixture.Trigger("miPrintPreview");
    for (int zoom = 0; zoom < 3; ++zoom)
        Character('+');
    QScrollBar* vertical = Window->PreviewBox->verticalScrollBar();
    QScrollBar* horizontal = Window->PreviewBox->horizontalScrollBar();
    ASSERT_GT(vertical->maximum(), 200);
    ASSERT_GT(horizontal->maximum(), 200);

    Key(Qt::Key_Home);
    EXPECT_EQ(vertical->value(), 0);
    Key(Qt::Key_Down);
    EXPECT_EQ(vertical->value(), 50);
    Key(Qt::Key_End);
    EXPECT_EQ(vertical->value(), vertical->maximum());
    Key(Qt::Key_Up);
    EXPECT_EQ(vertical->value(), vertical->maximum() - 50);
    horizontal->setValue(30);
    Key(Qt::Key_Left);
    EXPECT_EQ(horizontal->value(), 0);
    Key(Qt::Key_Right);
    EXPECT_EQ(horizontal->value(), 50);
    Key(Qt::Key_A); // letters do nothing in the preview
    EXPECT_TRUE(Window->PreviewShown());
    EXPECT_TRUE(Window->AddressPanel->isHidden());
}

TEST_F(PreviewTest, ToolbarKeepsFourButtonsAndGetsItsStateBack) {
    Show("go psalter 19 150"); // the last chapter: "next" is disabled
    const QStringList before = EnabledButtons();
    const QString previousHint = Window->PrevChapterButton->toolTip();
    const QString nextHint = Window->NextChapterButton->toolTip();
    Window->PreviewButton->click();

    EXPECT_EQ(EnabledButtons(),
              (QStringList{QStringLiteral("PrevChapterButton"), QStringLiteral("PreviewButton"),
                           QStringLiteral("PrintButton")}));
    EXPECT_EQ(Window->NextChapterButton->toolTip(),
              AnsiToQ(Window->Lang.GetValue("ViewNextPage")) + QStringLiteral(" (Ctrl+F2)"));
    EXPECT_EQ(Window->PrevChapterButton->toolTip(),
              AnsiToQ(Window->Lang.GetValue("ViewPrevPage")) + QStringLiteral(" (Ctrl+F1)"));

    Character(27); // Esc closes it
    ASSERT_FALSE(Window->PreviewShown());
    EXPECT_EQ(EnabledButtons(), before);
    EXPECT_FALSE(Window->CloseButton->isEnabled()); // one tab
    EXPECT_EQ(Window->PrevChapterButton->toolTip(), previousHint);
    EXPECT_EQ(Window->NextChapterButton->toolTip(), nextHint);
    EXPECT_FALSE(Window->MainPanel->isHidden());
    EXPECT_FALSE(Window->MainTabs->isHidden());
    EXPECT_NE(Window->PreviewBox->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(Window->PreviewPages, nullptr);
}

TEST_F(PreviewTest, CloseButtonComesBackWithTwoTabs) {
    Show("go psalter 19 2");
    Window->NewButton->click();
    ASSERT_EQ(Window->MainTabs->count(), 2);
    Fixture.Trigger("miPrintPreview");
    EXPECT_FALSE(Window->CloseButton->isEnabled());

    Key(Qt::Key_V, Qt::ControlModifier); // Ctrl+V closes it
    ASSERT_FALSE(Window->PreviewShown());
    EXPECT_TRUE(Window->CloseButton->isEnabled());
}

TEST_F(PreviewTest, CommandsWaitWhileThePreviewIsShown) {
    Show("go psalter 19 1");
    Fixture.Trigger("miPrintPreview");
    const std::vector<std::string> lines = Window->PageLines;

    Fixture.Trigger("miSave");
    Fixture.Trigger("miOpen");
    Fixture.Trigger("miCopy");
    Window->HelpButton->click(); // disabled: nothing
    Window->HelpButtonClick();
    Window->ProcessCommand("go psalter 19 2");

    EXPECT_TRUE(Window->PreviewShown());
    EXPECT_TRUE(Fixture.MessagesSeen.isEmpty());
    EXPECT_EQ(Window->PageLines, lines);
}

TEST_F(PreviewTest, PrintKeyInThePreviewPrints) {
    Show("go psalter 19 1");
    Fixture.Trigger("miPrintPreview");
    Pdf = Folder.filePath(QStringLiteral("from-preview.pdf"));
    Key(Qt::Key_P, Qt::ControlModifier);

    EXPECT_EQ(Asked, 1);
    EXPECT_EQ(PdfPageCount(Pdf), 1);
    EXPECT_TRUE(Window->PreviewShown());
}

} // namespace
} // namespace versaro
