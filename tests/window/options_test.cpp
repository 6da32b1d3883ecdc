// The appearance options of the Settings menu: each takes effect at once, a cancelled
// dialog changes nothing, and the choice is kept at shut-down.
#include "reading_helpers.h"
#include "window_fixture.h"

#include "platform/html_viewer.h"

#include <QAbstractButton>
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>

#include <gtest/gtest.h>

#include <optional>

namespace versaro {
namespace {

class OptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The note is written before Open, so the window loads it when it starts; the found-text
        // test shows it.
        Fixture.WriteConfigFile("versaro_memos_tester.ini", "TBO John3:3 $$$a note of mine\r\n");
        Open();
    }

    // Open installs fresh dialog answers on each new window. The lambdas read the test's answer
    // fields at the moment a dialog is asked for, so a test sets an answer just before triggering
    // the item.
    void Open() {
        Window = &Fixture.Open();
        // The dialogs answer with what a test sets: a font or colour, or nothing (cancel).
        AnswerDialog(*Window, &TDialogAnswers::Color, [this](QWidget*, const QColor& initial) {
            // Records the colour the dialog opens with. An unset answer returns an invalid QColor,
            // which stands for a cancelled dialog.
            ColourPresets.push_back(initial);
            return ColourAnswer.value_or(QColor());
        });
        AnswerDialog(*Window, &TDialogAnswers::Font, [this](QWidget*, QFont& font, QColor* colour) {
            // Records the preset font and whether the caller also asked for a colour. Without
            // FontAnswer it reports a cancel by returning false.
            FontPresets.push_back(font);
            AskedForColour = colour != nullptr;
            if (!FontAnswer)
                return false;
            font = *FontAnswer;
            // The colour is written only when the caller asked for one and the test has set one.
            if (colour != nullptr && FontColourAnswer)
                *colour = *FontColourAnswer;
            return true;
        });
    }

    // Closes the window as the reader does, and opens it again on the settings kept.
    void Reopen() {
        // Close saves the settings, and Open installs the dialog answers again on the new window.
        Fixture.Close();
        Open();
    }

    TWindowFixture Fixture;
    // Points at the window the fixture owns; each Open replaces it.
    TMainForm* Window = nullptr;
    std::optional<QColor> ColourAnswer;
    std::optional<QFont> FontAnswer;
    std::optional<QColor> FontColourAnswer;
    // The values each dialog was opened with, in order, so tests can check both what was preset
    // and how many dialogs opened.
    std::vector<QColor> ColourPresets;
    std::vector<QFont> FontPresets;
    bool AskedForColour = false;
};

// The underline of the first link of the page the viewer shows.
std::optional<bool> FirstLinkUnderlined(const THtmlViewer& viewer) {
    // Walks the blocks and their fragments in document order and returns the underline of the
    // first anchor fragment that has a target. Named anchors without an href are skipped, and
    // nullopt means the page has no link.
    for (QTextBlock block = viewer.document()->begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            if (fragment.fragment().charFormat().isAnchor() &&
                !fragment.fragment().charFormat().anchorHref().isEmpty())
                return fragment.fragment().charFormat().fontUnderline();
    return std::nullopt;
}

TEST_F(OptionsTest, EveryOptionOfTheSettingsMenuIsOffered) {
    // Each of the seven Settings items must exist and be enabled.
    for (const char* name : {"miFontConfig", "miBGConfig", "miHrefConfig", "miFoundTextConfig",
                             "miDialogFontConfig", "miHrefUnderline", "miLargeButtons"}) {
        auto* item = Fixture.Find<QAction>(name);
        ASSERT_NE(item, nullptr) << name;
        EXPECT_TRUE(item->isEnabled()) << name;
    }
}

TEST_F(OptionsTest, PageFontShowsThePageAgainInItAtTheSamePlaceAndIsKept) {
    // The page opens at verse 12 and is then scrolled to verse 15, so the reader's place differs
    // from where the page opened.
    Window->ProcessCommand("go other66 43 3 12");
    ViewerOf(*Window)->ScrollToAnchor("15");
    const int readOn = ViewerOf(*Window)->Position();
    // A redraw must not add a history entry.
    const std::size_t historySize = Window->HistoryEntries().Lines().size();

    FontAnswer = QFont(QStringLiteral("DejaVu Serif"), 17);
    FontColourAnswer = QColor(0x00, 0x64, 0x00);
    Fixture.Trigger("miFontConfig");

    ASSERT_EQ(FontPresets.size(), 1u);
    // The dialog opens on the current page font, Times New Roman 12 at first start, and it offers
    // a colour as well.
    EXPECT_EQ(FontPresets[0].family(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(FontPresets[0].pointSize(), 12);
    EXPECT_TRUE(AskedForColour);
    EXPECT_EQ(ViewerOf(*Window)->document()->defaultFont().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(ViewerOf(*Window)->document()->defaultFont().pointSize(), 17);
    EXPECT_EQ(ViewerOf(*Window)->palette().color(QPalette::Text), QColor(0x00, 0x64, 0x00));
    // The new font leaves both the reader's place and the history unchanged.
    EXPECT_EQ(ViewerOf(*Window)->Position(), readOn);
    EXPECT_EQ(Window->HistoryEntries().Lines().size(), historySize);
    // Qt's font dialog has no character set: the one in force stays.
    EXPECT_EQ(Window->ReaderSettings().DefaultCharset, 204);

    Fixture.Close();
    EXPECT_EQ(Fixture.SettingsValue(".DefFontName"), "DejaVu Serif");
    EXPECT_EQ(Fixture.SettingsValue(".DefFontSize"), "17");
    // Colours are kept as #RRGGBB: red 0x00, green 0x64, blue 0x00 gives #006400.
    EXPECT_EQ(Fixture.SettingsValue(".DefFontColor"), "#006400");
    EXPECT_EQ(Fixture.SettingsValue(".Charset"), "204");
}

TEST_F(OptionsTest, PageFontSizeStaysWithinTheLimitsAndCancelChangesNothing) {
    Window->ProcessCommand("go other66 43 3");
    // A size of 400 is clamped to MaxFontSize rather than refused.
    FontAnswer = QFont(QStringLiteral("DejaVu Sans"), 400);
    Fixture.Trigger("miFontConfig");
    EXPECT_EQ(ViewerOf(*Window)->DefFontSize, TReaderSettings::MaxFontSize);

    // A cancelled dialog leaves name, size and colour as they were. The colour is still the
    // default black, because no colour was answered.
    FontAnswer.reset();
    Fixture.Trigger("miFontConfig");
    EXPECT_EQ(ViewerOf(*Window)->DefFontName, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(ViewerOf(*Window)->DefFontSize, TReaderSettings::MaxFontSize);
    EXPECT_EQ(ViewerOf(*Window)->DefFontColor, QColor(Qt::black));
}

TEST_F(OptionsTest, BackgroundAndLinkColoursRepaintWithoutComposingThePageAgain) {
    Window->ProcessCommand("go other66 43 3 12");
    ViewerOf(*Window)->ScrollToAnchor("15");
    const int readOn = ViewerOf(*Window)->Position();
    struct {
        const char* Item;
        QColor Chosen;
        const char* Key;
        std::string Stored;
        bool SameDocument; // only repainted; link colours are laid out again from the same page
    } const rows[] = {
        {"miBGConfig", QColor(0x10, 0x20, 0x30), ".DefBackground", "#102030", true},
        {"miHrefConfig", QColor(0x80, 0x00, 0x80), ".DefHotSpotColor", "#800080", false},
    };
    for (const auto& row : rows) {
        const std::size_t historySize = Window->HistoryEntries().Lines().size();
        // The composed page, which must come out the same for both options.
        const std::string page = PageHtml(*Window);
        // A mark at the end of the document shown: loading the page again drops it.
        QTextCursor end(ViewerOf(*Window)->document());
        end.movePosition(QTextCursor::End);
        end.insertText(QStringLiteral("shown as it was"));
        ColourAnswer = row.Chosen;
        Fixture.Trigger(row.Item);
        EXPECT_EQ(Fixture.ViewerText().endsWith(QStringLiteral("shown as it was")), row.SameDocument)
            << row.Item;
        EXPECT_EQ(PageHtml(*Window), page) << row.Item;
        EXPECT_EQ(Window->HistoryEntries().Lines().size(), historySize) << row.Item;
        EXPECT_EQ(ViewerOf(*Window)->Position(), readOn) << row.Item;
    }
    // The presets show the defaults each dialog opened with: background DE EF F7 and links in
    // blue.
    EXPECT_EQ(ColourPresets, (std::vector<QColor>{QColor(0xDE, 0xEF, 0xF7), QColor(Qt::blue)}));
    EXPECT_EQ(ViewerOf(*Window)->palette().color(QPalette::Base), QColor(0x10, 0x20, 0x30));
    // The link colour reaches the viewer through its default style sheet.
    EXPECT_NE(ViewerOf(*Window)->document()->defaultStyleSheet().indexOf(QStringLiteral("#800080"), 0,
                                                                         Qt::CaseInsensitive),
              -1);

    // Cancelled, each dialog gives back what was there.
    ColourAnswer.reset();
    Fixture.Trigger("miBGConfig");
    Fixture.Trigger("miHrefConfig");
    EXPECT_EQ(ViewerOf(*Window)->DefBackground, QColor(0x10, 0x20, 0x30));
    EXPECT_EQ(ViewerOf(*Window)->DefHotSpotColor, QColor(0x80, 0x00, 0x80));

    Fixture.Close();
    // Each colour is stored in #RRGGBB form.
    for (const auto& row : rows)
        EXPECT_EQ(Fixture.SettingsValue(row.Key), row.Stored) << row.Key;
}

TEST_F(OptionsTest, FoundTextColourColoursTheMemosAtOnceAndPureRedIsStoredAsFF0000) {
    Window->ProcessCommand("go other66 43 3");
    // Shows the memo note in the default found-text colour, red.
    Fixture.Trigger("miMemo");
    ASSERT_NE(PageHtml(*Window).find("<font color=\"#FF0000\">"), std::string::npos);

    ColourAnswer = QColor(0, 0, 255);
    Fixture.Trigger("miFoundTextConfig");
    // Blue is recorded as #0000FF, and the note is composed again in that colour at once.
    EXPECT_EQ(Window->ReaderSettings().SelTextColor, "#0000FF");
    EXPECT_NE(PageHtml(*Window).find("<font color=\"#0000FF\">a note of mine"), std::string::npos);

    ColourAnswer.reset(); // cancelled: nothing changes
    Fixture.Trigger("miFoundTextConfig");
    EXPECT_EQ(Window->ReaderSettings().SelTextColor, "#0000FF");

    ColourAnswer = QColor(255, 0, 0);
    Fixture.Trigger("miFoundTextConfig");
    // The dialog opens on the colour chosen before it, blue.
    EXPECT_EQ(ColourPresets.back(), QColor(0, 0, 255));
    EXPECT_NE(PageHtml(*Window).find("<font color=\"#FF0000\">a note of mine"), std::string::npos);
    Fixture.Close();
    EXPECT_EQ(Fixture.SettingsValue(".SelTextColor"), "#FF0000");
}

TEST_F(OptionsTest, UnderlineOffReloadsThePageWithPlainLinksAndIsSavedAsZero) {
    // A help page from the program folder, opened through the file command.
    const std::string helpPage = "file " + Fixture.ProgramFolder() + "help/indexeng.htm $$$Help";
    Window->ProcessCommand(helpPage); // a page full of links
    // Links are underlined by default.
    ASSERT_EQ(FirstLinkUnderlined(*ViewerOf(*Window)), std::optional<bool>(true));

    // Turning underline off unchecks the item and reloads the page with plain links.
    Fixture.Trigger("miHrefUnderline");
    EXPECT_FALSE(Fixture.Find<QAction>("miHrefUnderline")->isChecked());
    EXPECT_EQ(FirstLinkUnderlined(*ViewerOf(*Window)), std::optional<bool>(false));
    // The setting is saved as 0 and is still in force after reopening.
    Reopen();
    EXPECT_EQ(Fixture.SettingsValue(".HrefUnderline"), "0");
    EXPECT_FALSE(Fixture.Find<QAction>("miHrefUnderline")->isChecked());
    Window->ProcessCommand(helpPage);
    EXPECT_EQ(FirstLinkUnderlined(*ViewerOf(*Window)), std::optional<bool>(false));

    // Turning it on again underlines the links at once, and it is saved as 1.
    Fixture.Trigger("miHrefUnderline");
    EXPECT_EQ(FirstLinkUnderlined(*ViewerOf(*Window)), std::optional<bool>(true));
    Fixture.Close();
    EXPECT_EQ(Fixture.SettingsValue(".HrefUnderline"), "1");
}

TEST_F(OptionsTest, LargeButtonsTwiceGivesBackTheNormalSizeAndTheChoiceIsKept) {
    auto* go = Fixture.Find<QToolButton>("GoButton");
    auto* sound = Fixture.Find<QToolButton>("SoundButton");
    auto* item = Fixture.Find<QAction>("miLargeButtons");
    // At first start the buttons are large, 36 by 30; the normal size is 27 by 26.
    ASSERT_TRUE(item->isChecked()); // large at the first start
    ASSERT_EQ(go->size(), QSize(36, 30));

    // Off, on, then off again: each toggle resizes every toolbar button.
    Fixture.Trigger("miLargeButtons");
    EXPECT_FALSE(item->isChecked());
    EXPECT_EQ(go->size(), QSize(27, 26));
    Fixture.Trigger("miLargeButtons");
    EXPECT_EQ(go->size(), QSize(36, 30));
    EXPECT_EQ(sound->size(), QSize(36, 30));
    Fixture.Trigger("miLargeButtons");
    EXPECT_EQ(go->size(), QSize(27, 26));
    EXPECT_EQ(sound->size(), QSize(27, 26));

    // The last choice, normal size, is kept across a restart.
    Reopen();
    EXPECT_EQ(Fixture.SettingsValue(".LargeToolbarButtons"), "0");
    EXPECT_FALSE(Fixture.Find<QAction>("miLargeButtons")->isChecked());
    EXPECT_EQ(Fixture.Find<QToolButton>("GoButton")->size(), QSize(27, 26));
    // Turned back on before closing, the option is saved as 1.
    Fixture.Trigger("miLargeButtons");
    Fixture.Close();
    EXPECT_EQ(Fixture.SettingsValue(".LargeToolbarButtons"), "1");
}

// Opens each pop-up panel by its command and checks that the reader sees all of it.
void ExpectPanelsFit(TWindowFixture& fixture, TMainForm& window, const char* when) {
    // Each panel is opened over a passage shown in other66.
    window.ProcessCommand("go other66 43 3");
    // The menu command that opens each panel, paired with the panel's object name.
    const std::pair<const char*, const char*> panels[] = {
        {"miOpenPassage", "AddressPanel"},     {"miSearch", "SearchPanel"}, {"miHistory", "HistoryPanel"},
        {"miAddPassageBookmark", "MemoPanel"}, {"miHotKey", "HotKeyPanel"},
    };
    for (const auto& [command, name] : panels) {
        fixture.Trigger(command);
        auto* panel = fixture.Find<QFrame>(name);
        // A failed ASSERT leaves this helper, so the remaining panels go unchecked.
        ASSERT_TRUE(panel->isVisible()) << when << " " << command;
        // The panel must lie wholly inside the window.
        EXPECT_TRUE(window.rect().contains(panel->geometry()))
            << when << " " << name << " reaches past the window";
        for (const QWidget* control : panel->findChildren<QWidget*>()) {
            // Only buttons and labels, which carry captions, are checked, and only those the panel
            // actually shows.
            const bool captioned = qobject_cast<const QAbstractButton*>(control) != nullptr ||
                                   qobject_cast<const QLabel*>(control) != nullptr;
            if (!captioned || !control->isVisibleTo(panel))
                continue;
            // A control narrower than its minimum size hint would cut its caption.
            EXPECT_GE(control->width(), control->minimumSizeHint().width())
                << when << " " << name << "." << control->objectName().toStdString() << " is clipped";
            EXPECT_TRUE(panel->rect().contains(control->geometry()))
                << when << " " << name << "." << control->objectName().toStdString() << " lies outside";
        }
        // Escape closes the panel before the next one opens.
        PressEscape(window);
    }
}

TEST_F(OptionsTest, DialogFontReLaysThePanelsAndIsKeptWithoutItsStyle) {
    // A baseline taken with the font the panels were designed for.
    ExpectPanelsFit(Fixture, *Window, "design font");

    QFont chosen(QStringLiteral("DejaVu Sans"), 14);
    // Bold is chosen to show that the style is dropped and only the family and size are kept.
    chosen.setBold(true);
    FontAnswer = chosen;
    Fixture.Trigger("miDialogFontConfig");
    ASSERT_EQ(FontPresets.size(), 1u);
    // Unlike the page font, the dialog font asks for no colour.
    EXPECT_FALSE(AskedForColour);
    EXPECT_EQ(Window->font().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(Window->font().pointSize(), 14);
    EXPECT_FALSE(Window->font().bold());
    // Panel labels take the new size as well.
    EXPECT_EQ(Fixture.Find<QLabel>("HistoryPanelLabel")->font().pointSize(), 14);
    // The page keeps its own font.
    EXPECT_EQ(ViewerOf(*Window)->document()->defaultFont().pointSize(), ViewerOf(*Window)->DefFontSize);
    ExpectPanelsFit(Fixture, *Window, "14-point font");

    // The smallest window the reader can make still holds every panel.
    Window->resize(120, 90);
    // A short wait lets pending resize events be handled before anything is measured.
    QTest::qWait(20);
    ExpectPanelsFit(Fixture, *Window, "smallest window");

    FontAnswer.reset(); // cancelled
    Fixture.Trigger("miDialogFontConfig");
    // Cancelling keeps the 14-point font.
    EXPECT_EQ(Window->font().pointSize(), 14);

    Fixture.Close();
    EXPECT_EQ(Fixture.SettingsValue(".MainFormFontName"), "DejaVu Sans");
    EXPECT_EQ(Fixture.SettingsValue(".MainFormFontSize"), "14");
    // The character set is stored with the same value the page font test expects.
    EXPECT_EQ(Fixture.SettingsValue(".MainFormFontCharset"), "204");
}

TEST_F(OptionsTest, WhileThePreviewIsShownTheDialogsAreNotOpened) {
    Window->ProcessCommand("go other66 43 3");
    Fixture.Trigger("miPrintPreview");
    ASSERT_TRUE(Fixture.PreviewVisible());
    ColourAnswer = QColor(1, 2, 3);
    FontAnswer = QFont(QStringLiteral("DejaVu Sans"), 20);
    for (const char* item :
         {"miFontConfig", "miBGConfig", "miHrefConfig", "miFoundTextConfig", "miDialogFontConfig"})
        Fixture.Trigger(item);
    // No preset was recorded, so none of the five dialogs opened while the preview was shown.
    EXPECT_TRUE(ColourPresets.empty());
    EXPECT_TRUE(FontPresets.empty());
}

// The options that draw the page anew, each chosen as a reader does: every choice differs
// from the one before, so that each really changes the page.
class RedrawInPlaceTest : public OptionsTest {
protected:
    // Each call flips the answer. With Chosen at 0 the page font gets 16 points and the found-text
    // colour blue; at 1 it gets 15 points and green. Underline simply toggles. In the first test
    // each item is chosen twice in a row: underline at 0 and 1, font at 2 and 3, found text at 4
    // and 5, so every choice differs from the one before.
    void Choose(const std::string& item) {
        const bool odd = Chosen++ % 2 == 1;
        if (item == "miFontConfig")
            FontAnswer = QFont(QStringLiteral("DejaVu Serif"), odd ? 15 : 16);
        if (item == "miFoundTextConfig")
            ColourAnswer = odd ? QColor(0, 0x80, 0) : QColor(0, 0, 0xFF);
        Fixture.Trigger(item.c_str());
    }
    int Chosen = 0;
};

// The three options that lay the page out anew rather than only repainting it.
const char* const RedrawingOptions[] = {"miHrefUnderline", "miFontConfig", "miFoundTextConfig"};

TEST_F(RedrawInPlaceTest, AVerseOpenedByItsReferenceStaysAtTheTopAndSoDoesTheReadersPlace) {
    for (const char* item : RedrawingOptions) {
        // Opening by reference puts verse 16 at the top, hence the non-zero position.
        Window->ProcessCommand("go other66 43 3 16");
        const int opened = ViewerOf(*Window)->Position();
        ASSERT_GT(opened, 0);
        Choose(item);
        // The redraw keeps the page at verse 16.
        EXPECT_EQ(ViewerOf(*Window)->Position(), opened) << item;
        // Next, a place the reader scrolled to must survive the following redraw, with the chapter
        // unchanged.
        ViewerOf(*Window)->ScrollToAnchor("12");
        const int scrolled = ViewerOf(*Window)->Position();
        Choose(item);
        EXPECT_EQ(ViewerOf(*Window)->Position(), scrolled) << item;
        EXPECT_EQ(Window->OpenModule().CurrentChapter, 3) << item;
    }
}

TEST_F(RedrawInPlaceTest, AHelpPageALinkOpenedStaysOnScreenWhereItWasRead) {
    for (const char* item : RedrawingOptions) {
        // The help index is opened and its English link followed, so the page shown is not the one
        // the command named.
        Window->ProcessCommand("file " + Fixture.ProgramFolder() + "help/indexrus.htm $$$Help");
        ASSERT_TRUE(ClickLink(*Window, QStringLiteral("English")));
        QScrollBar* bar = ViewerOf(*Window)->verticalScrollBar();
        // Half-way down the linked page.
        bar->setValue(bar->maximum() / 2);
        const std::string title = ViewerOf(*Window)->DocumentTitle().toStdString();
        const int position = ViewerOf(*Window)->Position();
        ASSERT_GT(position, 0);
        Choose(item);
        // After the redraw the linked page is still shown, at the same position.
        EXPECT_EQ(ViewerOf(*Window)->DocumentTitle().toStdString(), title) << item;
        EXPECT_EQ(ViewerOf(*Window)->Position(), position) << item;
    }
}

} // namespace
} // namespace versaro
