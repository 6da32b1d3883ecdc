// The address panel: opening it on the current place, picking a book and chapter, typed
// references and typed commands, and hiding it when the focus leaves it.
#include "window_fixture.h"

#include "platform/html_viewer.h"
#include "platform/text_convert.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace versaro {
namespace {

// Types text into a widget key by key, letters outside ASCII included.
void TypeText(QWidget* widget, const QString& text) {
    // ASCII characters go through keyClick. Any other character, such as Cyrillic, is sent as a
    // Key_unknown event that carries the character as its text.
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Opens the main window afresh for each test and finds the panel's widgets by object name; the
// pointers stay valid while Fixture keeps the window open.
class AddressPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Window = &Fixture.Open();
        Panel = Fixture.Find<QFrame>("AddressPanel");
        Groups = Fixture.Find<QComboBox>("GroupComboBox");
        Books = Fixture.Find<QComboBox>("BookComboBox");
        Chapters = Fixture.Find<QComboBox>("ChapterComboBox");
        Edit = Fixture.Find<QLineEdit>("GoEdit");
    }

    void PressF2() const { QTest::keyClick(Window, Qt::Key_F2); }

    // Opens the panel, types text into the reference field and presses Enter there.
    void TypeReference(const QString& text) const {
        // F2 toggles the panel, so this expects the panel to be closed beforehand. Back-to-back
        // calls rely on the Enter of the previous call having closed it.
        PressF2();
        Edit->clear();
        TypeText(Edit, text);
        QTest::keyClick(Edit, Qt::Key_Return);
    }

    TWindowFixture Fixture;
    TMainForm* Window = nullptr;
    QFrame* Panel = nullptr;
    QComboBox* Groups = nullptr;
    QComboBox* Books = nullptr;
    QComboBox* Chapters = nullptr;
    QLineEdit* Edit = nullptr;
};

// Each row moves to a place first, so the test sees the panel fill its pickers from the current
// place rather than from its last use.
TEST_F(AddressPanelTest, F2OpensOnTheCurrentPlaceBelowTheGoButtonAndF2AgainClosesIt) {
    struct {
        std::string Command;
        int Group;
        QString Book;
        QString Chapter;
    } const rows[] = {
        {"go canon66 52 8 28", 2, QString::fromUtf8("Римлянам"), "8"},
        {"go canon66 19 23", 1, QString::fromUtf8("Псалтирь"), "23"},
    };
    const auto* goButton = Fixture.Find<QToolButton>("GoButton");
    for (const auto& row : rows) {
        Window->ProcessCommand(row.Command);
        PressF2();
        ASSERT_TRUE(Panel->isVisible()) << row.Command;
        EXPECT_EQ(Groups->currentIndex(), row.Group);
        EXPECT_TRUE(Groups->isEnabled());
        EXPECT_EQ(Books->currentText(), row.Book);
        EXPECT_EQ(Chapters->currentText(), row.Chapter);
        EXPECT_TRUE(Edit->hasFocus());
        // The panel sits 8 pixels right of the Go button's left edge and 4 pixels below its
        // bottom, in window coordinates.
        EXPECT_EQ(Panel->pos(), goButton->mapTo(Window, QPoint(8, goButton->height() + 4)));

        // Closing the panel in every round makes the next row's F2 open it again instead of
        // closing it.
        PressF2();
        EXPECT_FALSE(Panel->isVisible());
        EXPECT_TRUE(ViewerOf(*Window)->hasFocus());
    }
}

TEST_F(AddressPanelTest, AModuleThatIsNoFullBibleHasOnlyTheAllBooksGroup) {
    // ntonly is no full Bible, so the group picker shows only the all-books entry and is disabled.
    // Romans is its book 6 of 27 and has 16 chapters.
    Window->ProcessCommand("go ntonly 6 8");
    PressF2();

    EXPECT_FALSE(Groups->isEnabled());
    ASSERT_EQ(Groups->count(), 1);
    EXPECT_EQ(Groups->itemText(0), AnsiToQ(Window->Language().GetValue("AllBooks")));
    EXPECT_EQ(Books->count(), 27);
    EXPECT_EQ(Books->currentText(), QStringLiteral("Romans"));
    EXPECT_EQ(Chapters->count(), 16);
    EXPECT_EQ(Chapters->currentText(), QStringLiteral("8"));

    // book is a module that is no Bible; after the panel is closed and reopened, its book picker
    // lists that module's two books.
    Window->ProcessCommand("go book 2 1");
    PressF2();
    PressF2();
    EXPECT_FALSE(Groups->isEnabled());
    EXPECT_EQ(Books->count(), 2);
    EXPECT_EQ(Books->currentText(), QStringLiteral("Letters"));
}

// Once Enter is pressed in a picker, the text typed into the field is ignored. Books Down from
// Romans (52) gives 1 Corinthians (53) and Chapters Down gives chapter 2, so the address is 53 2
// 1.
TEST_F(AddressPanelTest, EnterInAPickerGoesToThePickedPlaceEvenAfterTyping) {
    Window->ProcessCommand("go canon66 52 8");
    PressF2();
    TypeText(Edit, QString::fromUtf8("Пс 23"));
    Books->setFocus();
    QTest::keyClick(Books, Qt::Key_Down); // 1 Corinthians
    Chapters->setFocus();
    QTest::keyClick(Chapters, Qt::Key_Down);
    QTest::keyClick(Chapters, Qt::Key_Return);

    // LastAddress starts with the module, book, chapter, first verse and an end verse, which is 0
    // when none was given, followed by the $$$ separator.
    EXPECT_TRUE(StartsWith(Window->ReaderSettings().LastAddress, "go canon66 53 2 1 0 $$$"))
        << Window->ReaderSettings().LastAddress;
    EXPECT_FALSE(Panel->isVisible());

    PressF2();
    TypeText(Edit, QStringLiteral("x"));
    Groups->setFocus();
    QTest::keyClick(Groups, Qt::Key_Up); // Old Testament: Genesis chapter 1
    // Enter is pressed in the group picker, not in the field, so the picked group decides the
    // place.
    QTest::keyClick(Groups, Qt::Key_Return);
    EXPECT_TRUE(StartsWith(Window->ReaderSettings().LastAddress, "go canon66 1 1 1 0 $$$"))
        << Window->ReaderSettings().LastAddress;
}

TEST_F(AddressPanelTest, OkTakesWhatTheReaderTouchedLast) {
    Window->ProcessCommand("go canon66 52 8");
    auto* ok = Fixture.Find<QPushButton>("AddressOKButton");
    PressF2();
    Edit->clear();
    TypeText(Edit, QString::fromUtf8("Иак 1:5"));
    // Only the field was touched, so OK reads the typed reference: James 1:5 is book 45 in
    // canon66.
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_TRUE(StartsWith(Window->ReaderSettings().LastAddress, "go canon66 45 1 5 0 $$$"))
        << Window->ReaderSettings().LastAddress;

    PressF2();
    Books->setFocus();
    QTest::keyClick(Books, Qt::Key_Down); // after James: 1 Peter
    // This time the book picker was touched last, so OK takes its place, 1 Peter chapter 1 verse
    // 1.
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_TRUE(StartsWith(Window->ReaderSettings().LastAddress, "go canon66 46 1 1 0 $$$"))
        << Window->ReaderSettings().LastAddress;
}

TEST_F(AddressPanelTest, TypedReferencesOpenThePassageInTheOpenModule) {
    struct {
        const char* Module;
        QString Typed;
        std::string Expected;
        QString Title; // the window caption after the application title
    } const rows[] = {
        {"go canon66 1 1", QString::fromUtf8("Пс 23"), "go canon66 19 23 1 0 $$$",
         QString::fromUtf8("ТБК Псалтирь 23")},
        {"go canon66 1 1", QString::fromUtf8("ин 3:16-18"), "go canon66 43 3 16 18 $$$",
         QString::fromUtf8("ТБК От Иоанна 3:16-18")},
        {"go other66 1 1", QStringLiteral("Ps 23"), "go other66 19 23 1 0 $$$",
         QStringLiteral("TBO Psalms 23")},
        {"go other66 1 1", QStringLiteral("  jn 3:16-18 "), "go other66 43 3 16 18 $$$",
         QStringLiteral("TBO John 3:16-18")},
        {"go other66 1 1", QStringLiteral("jas 1:5,6"), "go other66 59 1 5 6 $$$",
         QStringLiteral("TBO James 1:5,6")},
    };
    // Book numbers follow each module: James is 45 in canon66 and 59 in other66. Abbreviations
    // match in either letter case and surrounding spaces are ignored. Both the range 16-18 and the
    // list 5,6 fill the end verse.
    for (const auto& row : rows) {
        Window->ProcessCommand(row.Module);
        TypeReference(row.Typed);
        EXPECT_TRUE(StartsWith(Window->ReaderSettings().LastAddress, row.Expected))
            << Window->ReaderSettings().LastAddress;
        // The caption ends with an em dash, the module's short name, the book's full name and the
        // reference.
        EXPECT_TRUE(Window->windowTitle().endsWith(QStringLiteral(" — ") + row.Title))
            << Window->windowTitle().toStdString();
        EXPECT_FALSE(Panel->isVisible());
    }
}

TEST_F(AddressPanelTest, AReferenceWithoutAVerseShowsTheWholeChapterFromItsStart) {
    // Starting on Psalm 22 makes the change of chapter visible. The view then covers verses 1 to 6
    // of Psalm 23, scrolled to the top, with its last verse in the text.
    Window->ProcessCommand("go canon66 19 22");
    TypeReference(QString::fromUtf8("Пс 23"));

    EXPECT_EQ(Window->VersesShown().Start, 1);
    EXPECT_EQ(Window->VersesShown().First, 1);
    EXPECT_EQ(Window->VersesShown().Last, 6);
    EXPECT_EQ(ViewerOf(*Window)->Position(), 0);
    EXPECT_TRUE(Fixture.ViewerText().contains(QStringLiteral("[Ps 23:6]")));
}

TEST_F(AddressPanelTest, ATypedNavigationCommandIsCarriedOutUnchanged) {
    // A typed go command that names the module's descriptor by its full path is recorded with the
    // module's short name, other66.
    const std::string go = "go " + Fixture.ProgramFolder() + "other66/versaro.ini 45 8 28";
    TypeReference(QString::fromStdString(go));
    EXPECT_TRUE(StartsWith(Window->ReaderSettings().LastAddress, "go other66 45 8 28 0 $$$"))
        << Window->ReaderSettings().LastAddress;

    const std::string file = "file " + Fixture.ProgramFolder() + "help/indexrus.htm $$$My own title";
    TypeReference(QString::fromStdString(file));
    // A file command lands at the end of the history exactly as typed, title included.
    EXPECT_EQ(Window->HistoryEntries().Lines().back(), file);

    TypeReference(QStringLiteral("Nobook 3:16"));
    // An unknown reference adds nothing to the history, so its last entry is still the file
    // command.
    EXPECT_EQ(Window->HistoryEntries().Lines().back(), file);
    ASSERT_EQ(Fixture.MessagesSeen.size(), 1); // neither a reference nor a command
    EXPECT_TRUE(Fixture.MessagesSeen[0].contains(QStringLiteral("Nobook 3:16")));
}

TEST_F(AddressPanelTest, ClickingIntoTheViewerHidesThePanel) {
    Window->ProcessCommand("go canon66 52 8");
    PressF2();
    ASSERT_TRUE(Panel->isVisible());

    // A click inside the viewer's viewport takes the focus away from the panel, and the panel
    // hides.
    QTest::mouseClick(ViewerOf(*Window)->viewport(), Qt::LeftButton, {}, QPoint(20, 200));
    EXPECT_FALSE(Panel->isVisible());
}

TEST_F(AddressPanelTest, TypedTextThatIsNeitherAReferenceNorACommandIsNamedInAMessage) {
    Window->ProcessCommand("go canon66 1 1");
    const std::string before = Window->ReaderSettings().LastAddress;
    const QString language = AnsiToQ(Window->Language().GetValue("UnknownCommand"));
    // The assertion treats a lookup that returns the key itself as text that is missing from the
    // language file.
    ASSERT_NE(language, QStringLiteral("UnknownCommand")) << "the language file lacks the text";

    for (const QString& typed :
         {QStringLiteral("Nobook 3:16"), QString::fromUtf8("Быт 3:x"), QStringLiteral("hello")}) {
        Fixture.MessagesSeen.clear();
        TypeReference(typed);
        ASSERT_EQ(Fixture.MessagesSeen.size(), 1) << typed.toStdString();
        // QString::replace works in place, so it runs on a copy and language stays intact for the
        // next row.
        EXPECT_EQ(Fixture.MessagesSeen[0], QString(language).replace(QStringLiteral("%s"), typed));
        EXPECT_EQ(Window->ReaderSettings().LastAddress, before);
    }

    // The name of a file beside the page shown is still opened, without a message.
    Window->ProcessCommand("file " + Fixture.ProgramFolder() + "help/indexrus.htm $$$Help");
    Fixture.MessagesSeen.clear();
    // A bare file name is opened beside the page on show, with no message, instead of being taken
    // for an unknown command.
    TypeReference(QStringLiteral("indexeng.htm"));
    EXPECT_TRUE(Fixture.MessagesSeen.isEmpty());
    EXPECT_NE(ViewerOf(*Window)->PageText().find("indexrus.htm"), std::string::npos);
}

TEST_F(AddressPanelTest, ThePanelClosesWhenTheTypedCommandEndsInAMessage) {
    Window->ProcessCommand("go canon66 1 1");
    const QString rows[] = {
        QStringLiteral("go other66 43 x"),                   // a number word that is no number
        QStringLiteral("file /no/such/page.htm $$$Nothing"), // a file that is not there
        QStringLiteral("Nobook 3:16"),                       // nothing the processor understands
    };
    for (const QString& typed : rows) {
        Fixture.MessagesSeen.clear();
        // Every row ends in exactly one message; the panel must still close and the focus must
        // return to the viewer rather than stay in the field.
        TypeReference(typed);
        EXPECT_EQ(Fixture.MessagesSeen.size(), 1) << typed.toStdString();
        EXPECT_FALSE(Panel->isVisible()) << typed.toStdString();
        EXPECT_EQ(Window->focusWidget(), ViewerOf(*Window)) << typed.toStdString();
    }
}

} // namespace
} // namespace versaro
