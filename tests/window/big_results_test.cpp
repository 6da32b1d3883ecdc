// A results page of more than a thousand hits as a reader meets it: its first hits shown
// at once and the whole page as soon as it is written, with its links and marks, scrolled
// to its end, a link deep in it opening its verse, a selection copied, the page kept
// through a tab switch and the history, and saved and printed with the bytes and text it
// always had.
#include "reading_helpers.h"
#include "window_fixture.h"

#include "engine/file_names.h"
#include "engine/nav_command.h"
#include "engine/string_procs.h"
#include "platform/html_viewer.h"
#include "platform/page_charset.h"
#include "platform/text_convert.h"
#include "platform/viewer_print.h"
#include "window/search_page.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace versaro {
namespace {

constexpr int Chapters = 5;
constexpr int Verses = 240;    // "grace" in each: 1,200 hits
constexpr int FirstHits = 250; // shown before the whole page is written

std::string GraceIni() {
    return "BibleName=Grace Verses\r\nBibleShortName=Grace\r\nBible=n\r\nChapterSign=<h4>\r\n"
           "VerseSign=<p>\r\nDesiredFontCharset=0\r\nBookQty=1\r\n\r\n"
           "PathName=book.htm\r\nFullName=Book\r\nShortName=Bk Book\r\nChapterQty=" +
           std::to_string(Chapters) + "\r\n";
}

std::string GraceBook() {
    std::string text;
    for (int chapter = 1; chapter <= Chapters; ++chapter) {
        text += "<h4>Chapter " + std::to_string(chapter) + "\r\n";
        for (int verse = 1; verse <= Verses; ++verse)
            text += "<p>" + std::to_string(verse) + " the grace of verse " + std::to_string(verse) +
                    (verse % 10 == 0 ? " with Grace again and more words that make the line long enough to "
                                       "wrap in a narrow window"
                                     : "") +
                    "\r\n";
    }
    return text;
}

class BigResultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture.WriteProgramFile("grace/versaro.ini", GraceIni());
        Fixture.WriteProgramFile("grace/book.htm", GraceBook());
        Window = &Fixture.Open();
        Window->ProcessCommand("go grace 1 1");
        // Types the query with no hit limit and presses Enter.
        QTest::keyClick(Window, Qt::Key_F3);
        auto* limits = Fixture.Find<QComboBox>("MaxCB");
        limits->setCurrentIndex(limits->count() - 1);
        QLineEdit* query = Fixture.Find<QComboBox>("SearchCB")->lineEdit();
        QTest::keyClicks(query, QStringLiteral("grace"));
        QTest::keyClick(query, Qt::Key_Return);
        Viewer = ViewerOf(*Window);
        Results = Window->HistoryEntries().FromNewest(0);
        FirstScreen = Fixture.ViewerText();
        FirstLines = Window->PageText();
        ASSERT_TRUE(WaitForSearchEnd(*Window));
    }

    // The links a reader sees on screen, top to bottom.
    QStringList LinksOnScreen() const {
        QStringList links;
        QWidget* surface = Viewer->ShownViewport();
        for (int y = 0; y < surface->height(); y += 2) {
            const QString link = Viewer->LinkAt(QPoint(12, y));
            if (!link.isEmpty() && (links.isEmpty() || links.back() != link))
                links << link;
        }
        return links;
    }

    void Drag(int from, int to) const {
        QWidget* surface = Viewer->ShownViewport();
        const QPoint start = Viewer->ShowCharacter(from).topLeft() + QPoint(0, 2);
        const QPoint end = Viewer->ShowCharacter(to).topLeft() + QPoint(0, 2);
        QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, start);
        QMouseEvent move(QEvent::MouseMove, end, surface->mapToGlobal(end), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(surface, &move);
        QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, end);
    }

    TWindowFixture Fixture;
    TMainForm* Window = nullptr;
    THtmlViewer* Viewer = nullptr;
    std::string Results; // the results page's command
    QString FirstScreen; // the text shown right after Enter, and the page's lines then
    std::vector<std::string> FirstLines;
};

TEST_F(BigResultsTest, TheFirstHitsShowAtOnceAndTheWholePageFollowsInTheirPlace) {
    // Right after Enter: the head with the count of every hit, and the first hits.
    EXPECT_TRUE(FirstScreen.contains(QStringLiteral(": 1200\n"))) << FirstScreen.left(400).toStdString();
    EXPECT_TRUE(FirstScreen.contains(QStringLiteral("\nBk1:1 the grace of verse 1\n")));
    EXPECT_TRUE(FirstScreen.contains(QStringLiteral("\nBk2:10 the grace of verse 10 with")));
    EXPECT_FALSE(FirstScreen.contains(QStringLiteral("\nBk2:11 ")));
    EXPECT_EQ(FirstScreen.count(QStringLiteral(" the grace of verse ")), FirstHits);

    // Then the whole page, the first part's lines the same, the file holding it.
    const QString whole = Fixture.ViewerText();
    EXPECT_EQ(whole.count(QStringLiteral(" the grace of verse ")), Chapters * Verses);
    EXPECT_EQ(whole.left(FirstScreen.lastIndexOf(QStringLiteral("\nBk2:10 "))),
              FirstScreen.left(FirstScreen.lastIndexOf(QStringLiteral("\nBk2:10 "))));
    ASSERT_GT(Window->PageText().size(), FirstLines.size());
    EXPECT_TRUE(std::equal(FirstLines.begin(), FirstLines.end() - 1, Window->PageText().begin()));
    EXPECT_EQ(Window->HistoryEntries().FromNewest(0), Results);
    EXPECT_NE(Window->HistoryEntries().FromNewest(1), Results) << "the whole page is no new place";
    EXPECT_FALSE(Window->SearchRunning());
}

// A reader who moves before the whole page is written meets the whole page.
TEST_F(BigResultsTest, WhatTheReaderDoesFirstMeetsTheWholePage) {
    std::string results; // the command of the page of each search
    const struct {
        const char* Name;
        std::function<void()> Act;
        std::function<void()> Check;
    } ways[] = {
        {"End scrolls to the last hit", [&] { QTest::keyClick(Viewer->ShownViewport(), Qt::Key_End); },
         [&] { EXPECT_EQ(LinksOnScreen().back(), QStringLiteral("go grace 1 5 240")); }},
        {"a hit's link, then back",
         [&] {
             ASSERT_TRUE(ClickLink(*Window, QStringLiteral("Bk1:3")));
             Fixture.Trigger("miGoBack");
         },
         [&] {
             EXPECT_EQ(Window->HistoryEntries().FromNewest(0), results);
             EXPECT_EQ(Fixture.ViewerText().count(QStringLiteral(" the grace of verse ")), Chapters * Verses);
         }},
        {"a place scrolled to in the first hits stays",
         [&] { Viewer->SetPosition(Viewer->FindShown(QStringLiteral("Bk1:120 "))); },
         [&] { EXPECT_EQ(LinksOnScreen().front(), QStringLiteral("go grace 1 1 120")); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.Name);
        QTest::keyClick(Window, Qt::Key_F3);
        QTest::keyClick(Fixture.Find<QComboBox>("SearchCB")->lineEdit(), Qt::Key_Return);
        ASSERT_EQ(Fixture.ViewerText().count(QStringLiteral(" the grace of verse ")), FirstHits);
        results = Window->HistoryEntries().FromNewest(0);
        way.Act();
        ASSERT_TRUE(WaitForSearchEnd(*Window));
        way.Check();
    }
}

TEST_F(BigResultsTest, APageThatCannotBeWrittenIsReportedAndNothingIsShown) {
    Window->ProcessCommand("go grace 1 1");
    const std::string shown = PageHtml(*Window);
    // A file in the place of the folder of pages.
    const std::filesystem::path folder = std::filesystem::path(Window->PagesFolder()).parent_path();
    std::filesystem::path away = folder;
    away += ".away";
    std::filesystem::rename(folder, away);
    std::ofstream(folder) << "not a folder";
    QTest::keyClick(Window, Qt::Key_F3);
    QTest::keyClick(Fixture.Find<QComboBox>("SearchCB")->lineEdit(), Qt::Key_Return);
    ASSERT_TRUE(WaitForSearchEnd(*Window));
    std::filesystem::remove(folder);
    std::filesystem::rename(away, folder);
    EXPECT_EQ(Fixture.MessagesSeen.size(), 1);
    EXPECT_EQ(PageHtml(*Window), shown);
}

TEST_F(BigResultsTest, EveryHitIsALineWithItsLinkAndTheFoundWordsInTheFoundColour) {
    ASSERT_EQ(Window->OpenModule().VersesFound(), Chapters * Verses);
    EXPECT_TRUE(Viewer->LinesShown());
    EXPECT_EQ(Window->PageKindShown(), TPageKind::ModuleFile);
    EXPECT_TRUE(Viewer->hasFocus());
    const QString shown = Fixture.ViewerText();
    EXPECT_EQ(shown.count(QStringLiteral(" the grace of verse ")), Chapters * Verses);
    EXPECT_TRUE(shown.contains(QStringLiteral("\nBk1:1 the grace of verse 1\n")));
    EXPECT_TRUE(shown.contains(QStringLiteral("\nBk5:240 the grace of verse 240 with Grace again")));
    EXPECT_EQ(CurrentTabText(*Window), Viewer->DocumentTitle());
    EXPECT_TRUE(Viewer->DocumentTitle().contains(QStringLiteral("grace")));

    const QStringList links = LinksOnScreen();
    ASSERT_GE(links.size(), 3);
    EXPECT_EQ(links[0], QStringLiteral("go grace 1 1 1"));
    EXPECT_EQ(links[1], QStringLiteral("go grace 1 1 2"));

    // The found words in the found-text colour, the links in the link colour.
    const QColor found = QColor::fromString(QString::fromStdString(Window->ReaderSettings().SelTextColor));
    const QColor link = Viewer->DefHotSpotColor;
    const QImage shot = Viewer->ShownViewport()->grab().toImage();
    int foundPixels = 0;
    int linkPixels = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor pixel = shot.pixelColor(x, y);
            foundPixels += pixel == found;
            linkPixels += pixel == link;
        }
    EXPECT_GT(foundPixels, 20);
    EXPECT_GT(linkPixels, 20);
}

// The page is shown from memory as it is written: what the viewer holds is the file, line
// for line, with its marks coloured, exactly what reading the file back shows.
TEST_F(BigResultsTest, ThePageShownIsTheFileWrittenWithItsMarksColoured) {
    const std::string file = TFileCommand::Parse(Results).Path;
    std::string written;
    ReadWholeFile(file, written);
    ASSERT_EQ(written.rfind("<title>", 0), 0u);
    EXPECT_NE(written.find("<a href=\"go grace 1 3 10\">Bk3:10</a> the <*>grace</*> of verse 10 with "
                           "<*>Grace</*> again and more words"),
              std::string::npos);
    EXPECT_TRUE(written.ends_with("<BR><BR>\r\n"));
    std::string coloured = written;
    ColourFoundForms(coloured, Window->ReaderSettings().SelTextColor);
    EXPECT_EQ(Viewer->PageText(), coloured);
    std::string lines;
    for (const std::string& line : Window->PageText())
        lines += line + "\r\n";
    EXPECT_EQ(lines, coloured);
    EXPECT_EQ(Window->PageText().size(),
              static_cast<std::size_t>(std::count(written.begin(), written.end(), '\n')));

    // Read back from the file by the history: the same page.
    const QString shown = Fixture.ViewerText();
    Window->ProcessCommand("go grace 1 2");
    Fixture.Trigger("miGoBack");
    EXPECT_EQ(Window->HistoryEntries().FromNewest(0), Results);
    EXPECT_EQ(Viewer->PageText(), coloured);
    EXPECT_EQ(Fixture.ViewerText(), shown);
}

TEST_F(BigResultsTest, TheEndOfThePageIsReachedAndItsLastLinkOpensItsVerse) {
    QTest::keyClick(Viewer->ShownViewport(), Qt::Key_End);
    QStringList links = LinksOnScreen();
    ASSERT_FALSE(links.isEmpty());
    EXPECT_EQ(links.back(), QStringLiteral("go grace 1 5 240"));
    // Page Down from the top comes to the same end.
    QTest::keyClick(Viewer->ShownViewport(), Qt::Key_Home);
    EXPECT_EQ(LinksOnScreen().front(), QStringLiteral("go grace 1 1 1"));
    for (int page = 0; page < Chapters * Verses; ++page)
        QTest::keyClick(Viewer->ShownViewport(), Qt::Key_PageDown);
    EXPECT_EQ(LinksOnScreen().back(), QStringLiteral("go grace 1 5 240"));

    ASSERT_TRUE(ClickLink(*Window, QStringLiteral("Bk5:240")));
    EXPECT_EQ(Window->PageKindShown(), TPageKind::Chapter);
    EXPECT_FALSE(Viewer->LinesShown());
    EXPECT_EQ(Window->HistoryEntries().FromNewest(0).rfind("go grace 1 5 240 0 ", 0), 0u)
        << Window->HistoryEntries().FromNewest(0);
    EXPECT_TRUE(Fixture.ViewerText().contains(QStringLiteral("the grace of verse 240")));
}

TEST_F(BigResultsTest, ALinkInTheMiddleOpensItsVerseAndBackShowsTheSamePageWhereItWasLeft) {
    const QString page = Fixture.ViewerText();
    Viewer->SetPosition(Viewer->FindShown(QStringLiteral("Bk3:100 ")));
    const QStringList before = LinksOnScreen();
    ASSERT_FALSE(before.isEmpty());
    EXPECT_EQ(before.front(), QStringLiteral("go grace 1 3 100"));

    ASSERT_TRUE(ClickLink(*Window, QStringLiteral("Bk3:101")));
    EXPECT_EQ(Window->HistoryEntries().FromNewest(0).rfind("go grace 1 3 101 0 ", 0), 0u);
    Fixture.Trigger("miGoBack");
    EXPECT_EQ(Window->HistoryEntries().FromNewest(0), Results);
    EXPECT_TRUE(Viewer->LinesShown());
    EXPECT_EQ(Fixture.ViewerText(), page);
    EXPECT_EQ(LinksOnScreen(), before);
}

TEST_F(BigResultsTest, BackFromTheLastHitFindsThePageAtItsEnd) {
    const struct {
        const char* Name;
        std::function<void()> Back;
    } ways[] = {
        {"Backspace", [&] { QTest::keyClick(Viewer, Qt::Key_Backspace); }},
        {"Alt+Left", [&] { QTest::keyClick(Viewer, Qt::Key_Left, Qt::AltModifier); }},
        {"the history panel",
         [&] {
             QTest::keyClick(Window, Qt::Key_F10);
             Child<QListWidget>(*Window, "HistoryLB")->setCurrentRow(1);
             QTest::keyClick(Child<QListWidget>(*Window, "HistoryLB"), Qt::Key_Return);
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.Name);
        Window->ProcessCommand(Results);
        QTest::keyClick(Viewer->ShownViewport(), Qt::Key_End);
        const QStringList atEnd = LinksOnScreen();
        ASSERT_EQ(atEnd.back(), QStringLiteral("go grace 1 5 240"));
        ASSERT_TRUE(ClickLink(*Window, QStringLiteral("Bk5:240")));
        ASSERT_EQ(Window->PageKindShown(), TPageKind::Chapter);

        way.Back();
        EXPECT_EQ(Window->HistoryEntries().FromNewest(0), Results);
        EXPECT_EQ(LinksOnScreen(), atEnd);
    }
}

TEST_F(BigResultsTest, TheSameLinesComeBackAfterATabSwitch) {
    const QString page = Fixture.ViewerText();
    Viewer->SetPosition(Viewer->FindShown(QStringLiteral("Bk4:7 ")));
    const int place = Viewer->Position();

    QTest::keyClick(Window, Qt::Key_F4); // a new tab
    Window->ProcessCommand("go grace 1 2");
    EXPECT_FALSE(Viewer->LinesShown());
    ClickTab(*Window, 0);
    EXPECT_TRUE(Viewer->LinesShown());
    EXPECT_EQ(Fixture.ViewerText(), page);
    EXPECT_EQ(Viewer->Position(), place);
    EXPECT_EQ(LinksOnScreen().front(), QStringLiteral("go grace 1 4 7"));
}

TEST_F(BigResultsTest, ASelectionIsCopiedAsTheTextShown) {
    const int from = Viewer->FindShown(QStringLiteral("of verse 2")) + 9;
    const int to = Viewer->FindShown(QStringLiteral("Bk1:4 ")) + 3;
    Drag(from, to);
    QApplication::clipboard()->clear();
    ClickButton(*Window, "CopyButton");
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("2\nBk1:3 the grace of verse 3\nBk1"));
    // Ctrl+C in the page copies the same.
    QApplication::clipboard()->clear();
    QTest::keyClick(Viewer->ShownViewport(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("2\nBk1:3 the grace of verse 3\nBk1"));
}

TEST_F(BigResultsTest, SavedAndPrintedPagesAreTheWholePageAsWritten) {
    // The page handed to the viewer is the file with its marks in the found-text colour.
    std::string file = ReadTextFile(TFileCommand::Parse(Results).Path);
    ReplaceText(file, "<*>", "<font color=\"" + Window->ReaderSettings().SelTextColor + "\">", true);
    ReplaceText(file, "</*>", "</font>", true);
    EXPECT_EQ(Viewer->PageText(), file);

    QTemporaryDir folder;
    const QString saved = folder.filePath(QStringLiteral("saved.htm"));
    AnswerDialog(*Window, &TDialogAnswers::SaveFileName,
                 [&](QWidget*, const QString&, const QString&) { return saved; });
    ClickButton(*Window, "SaveButton");
    // Saved with the name of its code page in front, so that any browser reads it right.
    EXPECT_EQ(ReadTextFile(QFile::encodeName(saved).toStdString()), DeclareCharset(file, Viewer->CharSet()));

    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("printed.pdf")));
    const TViewerPrint print(*Viewer, printer, 2.0);
    EXPECT_GT(print.PageCount(), Chapters * Verses / 60); // every line, not only those on screen
    EXPECT_TRUE(Viewer->LinesShown());
}

} // namespace
} // namespace versaro
