// The language menu built from the *.lng files, switching languages, and language files
// that are missing or cannot be read.
#include "window_fixture.h"

#include "lang/multi_language.h"
#include "platform/text_convert.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>

namespace versaro {
namespace {

// Each test gets a fresh TWindowFixture; the helpers below look up the window's widgets by object
// name, so tests call Fixture.Open() before using them.
class LanguageTest : public ::testing::Test {
protected:
    // Sorting makes the comparison independent of menu order, so a test can expect {"Deutsch",
    // "English", "Russian"} whatever order the files were found in.
    QStringList LanguageItems() const {
        QStringList captions;
        for (const QAction* item : Fixture.Find<QMenu>("miLanguage")->actions())
            captions << item->text();
        captions.sort();
        return captions;
    }

    // Keeps menu order and gives an empty list when no language item is checked, as after a saved
    // language file that no longer exists.
    QStringList CheckedItems() const {
        QStringList captions;
        for (const QAction* item : Fixture.Find<QMenu>("miLanguage")->actions())
            if (item->isChecked())
                captions << item->text();
        return captions;
    }

    // Matches the caption exactly and returns the first such action, or nullptr; the tests that
    // trigger the result directly rely on the item being there.
    QAction* LanguageItem(const QString& caption) const {
        for (QAction* item : Fixture.Find<QMenu>("miLanguage")->actions())
            if (item->text() == caption)
                return item;
        return nullptr;
    }

    // The file of the help page the Help button opens, as the history records it.
    std::string HelpPageOpened() const {
        // Clicking Help makes the opened page the newest history entry, whose text is the page's
        // path followed by " $$$" and more. The substring up to that marker is taken (the whole
        // entry if the marker is absent), and filename() drops the folders, so ".../indexeng.htm
        // $$$..." gives "indexeng.htm".
        Fixture.Find<QToolButton>("HelpButton")->click();
        const std::string entry = Fixture.Window().HistoryEntries().FromNewest(0);
        const std::size_t end = entry.find(" $$$");
        return std::filesystem::path(entry.substr(0, end)).filename().string();
    }

    QString Hint(const char* button) const { return Fixture.Find<QToolButton>(button)->toolTip(); }

    // The value a shipped language file gives a key.
    QString Shipped(const char* file, const char* key) const {
        // A separate TMultiLanguage read straight from the program folder, so the expected text
        // comes from the shipped file and not from whatever the window currently shows.
        TMultiLanguage language;
        language.LoadIniFile(Fixture.ProgramFolder() + file);
        return AnsiToQ(language.GetValue(key));
    }

    TWindowFixture Fixture;
};

// Files count as languages by the .lng extension in any letter case and are listed capitalised:
// "ENGLISH.LNG" shows as "English" and "deutsch.lng" as "Deutsch", while notes.txt is left out.
// With no saved choice, Russian is the checked item.
TEST_F(LanguageTest, MenuListsEveryLanguageFileByItsCapitalisedName) {
    Fixture.RemoveProgramFile("English.lng");
    Fixture.WriteProgramFile("ENGLISH.LNG", "MainForm.miFile.Caption = File\r\n");
    Fixture.WriteProgramFile("deutsch.lng", "MainForm.miFile.Caption = Datei\r\n");
    Fixture.WriteProgramFile("notes.txt", "not a language\r\n");
    Fixture.Open();

    EXPECT_EQ(LanguageItems(), (QStringList{"Deutsch", "English", "Russian"}));
    EXPECT_EQ(CheckedItems(), QStringList{"Russian"});
}

// With ENGLISH.LNG the only language file, it is chosen and saved as "English.lng", and its
// HelpFileName decides which help page the Help button opens.
TEST_F(LanguageTest, WithoutRussianTheLastFileIsChosen) {
    Fixture.RemoveProgramFile("Russian.lng");
    Fixture.RemoveProgramFile("English.lng");
    Fixture.WriteProgramFile("ENGLISH.LNG",
                             "MainForm.miFile.Caption = File\r\nHelpFileName = indexeng.htm\r\n");
    TMainForm& window = Fixture.Open();

    EXPECT_EQ(LanguageItems(), QStringList{"English"});
    EXPECT_EQ(window.ReaderSettings().LastLanguageFile, "English.lng");
    EXPECT_EQ(CheckedItems(), QStringList{"English"});
    EXPECT_EQ(Fixture.Find<QMenu>("miFile")->title(), QStringLiteral("File"));
    EXPECT_EQ(HelpPageOpened(), "indexeng.htm");
}

// Chapter 2 of a module: both chapter buttons are enabled and keep their hints.
const std::string SecondChapter = "tester.LastAddress = go canon66 1 2\r\n";

// Each hint is the menu item's caption, then the shortcut in brackets, here from the texts that
// apply at the first start.
TEST_F(LanguageTest, ButtonHintsAreComposedFromMenuCaptionsAndShortCuts) {
    Fixture.WriteConfigFile("versaro.ini", SecondChapter);
    Fixture.Open();

    const std::pair<const char*, QString> hints[] = {
        {"PrevChapterButton", QStringLiteral("Предыдущая глава (Ctrl+F1)")},
        {"GoButton", QStringLiteral("Показать отрывок (F2)")},
        {"CloseButton", QStringLiteral("Закрыть текущее окно (Ctrl+F4)")},
        {"OpenButton", QStringLiteral("Открыть... (Ctrl+F12)")},
        {"PreviewButton", QStringLiteral("Предварительный просмотр (Ctrl+F11)")},
        {"SoundButton", QStringLiteral("Прослушать запись (если есть) (Ctrl+F10)")},
        {"HelpButton", QStringLiteral("Справка (F1)")},
    };
    for (const auto& [button, hint] : hints)
        EXPECT_EQ(Hint(button), hint) << button;
}

TEST_F(LanguageTest, SwitchingToEnglishRelabelsTheWindowAndRecomposesTheHints) {
    Fixture.WriteConfigFile("versaro.ini", SecondChapter);
    TMainForm& window = Fixture.Open();
    QAction* english = LanguageItem("English");
    ASSERT_NE(english, nullptr);

    // The second pass checks that switching again rebuilds each hint from its caption rather than
    // adding the shortcut a second time.
    for (int time = 0; time < 2; ++time) { // twice in a row gives the same texts
        english->trigger();
        EXPECT_EQ(Fixture.Find<QMenu>("miFile")->title(), Shipped("English.lng", "MainForm.miFile.Caption"));
        EXPECT_EQ(Fixture.Find<QAction>("miPrevChapter")->text(),
                  Shipped("English.lng", "MainForm.miPrevChapter.Caption"));
        EXPECT_EQ(Hint("PrevChapterButton"),
                  Shipped("English.lng", "MainForm.miPrevChapter.Caption") + " (Ctrl+F1)");
        EXPECT_EQ(Hint("HelpButton"), Shipped("English.lng", "MainForm.HelpButton.Hint") + " (F1)");
        EXPECT_EQ(CheckedItems(), QStringList{"English"});
    }
    EXPECT_NE(Hint("PrevChapterButton"), QStringLiteral("Предыдущая глава (Ctrl+F1)"));
    // The copy-selection item takes the same caption as the copy item.
    EXPECT_EQ(Fixture.Find<QAction>("miCopySelection")->text(), Fixture.Find<QAction>("miCopy")->text());
    EXPECT_EQ(window.ReaderSettings().LastLanguageFile, "English.lng");
    // A chapter is shown: the caption names the module and the place after the title.
    EXPECT_TRUE(window.windowTitle().startsWith(QStringLiteral("Versaro — ")))
        << window.windowTitle().toStdString();
    EXPECT_EQ(HelpPageOpened(), "indexeng.htm");

    // Switching back restores both the Russian hints and the Russian help page, so the help file
    // follows every switch, not only the first.
    LanguageItem("Russian")->trigger();
    EXPECT_EQ(Hint("PrevChapterButton"), QStringLiteral("Предыдущая глава (Ctrl+F1)"));
    EXPECT_EQ(HelpPageOpened(), "indexrus.htm");
}

// Closing writes the settings; the saved file name is what makes the next Open start in English.
TEST_F(LanguageTest, ChosenLanguageIsAppliedAtTheNextStart) {
    Fixture.Open();
    LanguageItem("English")->trigger();
    Fixture.Close();
    EXPECT_EQ(Fixture.SettingsValue(".LastLanguageFile"), "English.lng");

    Fixture.Open();
    EXPECT_EQ(Fixture.Find<QMenu>("miFile")->title(), Shipped("English.lng", "MainForm.miFile.Caption"));
    EXPECT_EQ(CheckedItems(), QStringList{"English"});
}

// Testish.lng gives no HelpFileName and only some keys, so this shows which texts it replaces and
// which stay as they were.
TEST_F(LanguageTest, FileTextsReachCaptionsItemListsAndSearchOptionTexts) {
    Fixture.WriteProgramFile("Testish.lng", "MainForm.Caption = Reader\r\n"
                                            "MainForm.CBAll.Caption = any word\r\n"
                                            "CBAllNotCaption = all words\r\n"
                                            "MainForm.MaxCB.Items = 10, 20, no limit\r\n"
                                            "MainForm.GoEdit.Hint = a reference\r\n");
    TMainForm& window = Fixture.Open();
    LanguageItem("Testish")->trigger();

    const auto* maxCB = Fixture.Find<QComboBox>("MaxCB");
    // The Items value is split at commas into three entries, and the choice falls back to the
    // first of them.
    ASSERT_EQ(maxCB->count(), 3);
    EXPECT_EQ(maxCB->itemText(2), QStringLiteral("no limit"));
    EXPECT_EQ(maxCB->currentIndex(), 0);
    // The option boxes' captions, and what a results page says of an unchecked box (a
    // missing text says its key).
    EXPECT_EQ(Fixture.Find<QCheckBox>("CBAll")->text(), QStringLiteral("any word"));
    EXPECT_EQ(window.Language().GetValue("CBAllNotCaption"), "all words");
    // A key the file does not give comes back as the key itself.
    EXPECT_EQ(window.Language().GetValue("CBPhraseNotCaption"), "CBPhraseNotCaption");
    EXPECT_EQ(Fixture.Find<QWidget>("GoEdit")->toolTip(), QStringLiteral("a reference"));
    EXPECT_TRUE(window.windowTitle().startsWith(QStringLiteral("Reader — ")))
        << window.windowTitle().toStdString();
    // A file without "HelpFileName" keeps the help page of the language before it.
    EXPECT_EQ(HelpPageOpened(), "indexrus.htm");
}

TEST_F(LanguageTest, MissingLanguageFileLeavesTheBuiltInTexts) {
    // The saved language file does not exist, so the window keeps its built-in Russian texts
    // without any message.
    Fixture.WriteConfigFile("versaro.ini", SecondChapter + "tester.LastLanguageFile = Gone.lng\r\n");
    TMainForm& window = Fixture.Open();

    EXPECT_TRUE(Fixture.MessagesSeen.isEmpty());
    EXPECT_EQ(Fixture.Find<QMenu>("miFile")->title(), QStringLiteral("Файл"));
    EXPECT_EQ(Hint("PrevChapterButton"), QStringLiteral("Предыдущая глава (Ctrl+F1)"));
    // No hint text for Help is available here, so only the shortcut part remains, after a leading
    // blank.
    EXPECT_EQ(Hint("HelpButton"), QStringLiteral(" (F1)"));
    EXPECT_EQ(window.Language().GetValue("CBAllNotCaption"), "CBAllNotCaption");
    // No menu item matches the missing file, so nothing is checked.
    EXPECT_TRUE(CheckedItems().isEmpty());
}

TEST_F(LanguageTest, UnreadableLanguageFileIsReportedAndTheWindowStillOpens) {
    // Writing a file inside "Broken.lng" makes it a folder, so loading it as a language file fails
    // and exactly one message is expected.
    Fixture.WriteProgramFile("Broken.lng/inside", ""); // a folder where the file should be
    Fixture.WriteConfigFile("versaro.ini", "tester.LastLanguageFile = Broken.lng\r\n");
    TMainForm& window = Fixture.Open();

    ASSERT_EQ(Fixture.MessagesSeen.size(), 1);
    EXPECT_TRUE(
        Fixture.MessagesSeen[0].startsWith(QStringLiteral("TMultiLanguage.LoadIniFile: Error loading file")));
    EXPECT_TRUE(Fixture.MessagesSeen[0].contains(QStringLiteral("Broken.lng")));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(Fixture.Find<QMenu>("miFile")->title(), QStringLiteral("Файл"));
}

// Skipped when Qt's Russian translation file is absent, since Qt's own texts could not change
// then.
TEST_F(LanguageTest, QtsOwnDialogsSpeakTheInterfaceLanguage) {
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ru.qm")))
        GTEST_SKIP() << "Qt's translations (qt6-translations-l10n) are not installed";
    // Texts of Qt's own colour dialog and standard buttons.
    auto selectColour = [] { return QCoreApplication::translate("QColorDialog", "Select Color"); };
    // Texts that Qt translates itself, used to see which Qt translation the window has installed.
    auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };

    Fixture.Open(); // Russian at the first start
    EXPECT_EQ(selectColour(), QStringLiteral("Выбор цвета"));
    EXPECT_EQ(cancel(), QStringLiteral("Отмена"));

    LanguageItem("English")->trigger();
    EXPECT_EQ(selectColour(), QStringLiteral("Select Color"));
    EXPECT_EQ(cancel(), QStringLiteral("Cancel"));

    // Switching back reinstalls the Russian Qt translation.
    LanguageItem("Russian")->trigger();
    EXPECT_EQ(cancel(), QStringLiteral("Отмена"));
    // A closed window leaves Qt's texts as they were before it.
    Fixture.Close();
    // After Close, Qt's texts return to the untranslated English.
    EXPECT_EQ(cancel(), QStringLiteral("Cancel"));
}

// F3 opens the search panel, the third hit limit is chosen, and searching for "John" shows a
// results page whose tab text the caption follows.
TEST_F(LanguageTest, SwitchingShowsTheNewTextsAtOnceAndKeepsTheChosenHitLimit) {
    Fixture.WriteConfigFile("versaro.ini", SecondChapter);
    TMainForm& window = Fixture.Open();
    auto* limits = Fixture.Find<QComboBox>("MaxCB");
    auto* label = Fixture.Find<QLabel>("SearchLabel");
    QTest::keyClick(&window, Qt::Key_F3);
    limits->setCurrentIndex(2);
    QLineEdit* query = Fixture.Find<QComboBox>("SearchCB")->lineEdit();
    QTest::keyClicks(query, QStringLiteral("John"));
    QTest::keyClick(query, Qt::Key_Return);
    // The search results are shown as a ModuleFile page, and the caption is "Versaro — " followed
    // by that page's tab name.
    ASSERT_EQ(window.PageKindShown(), TPageKind::ModuleFile);
    const QString results =
        Child<QTabBar>(window, "MainTabs")->tabText(Child<QTabBar>(window, "MainTabs")->currentIndex());
    ASSERT_EQ(window.windowTitle(), QStringLiteral("Versaro — ") + results);

    for (const char* language : {"English", "Russian"}) {
        LanguageItem(language)->trigger();
        const std::string file = std::string(language) + ".lng";
        // The results page shown keeps its name in the caption.
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Versaro — ") + results) << language;
        // Switching rebuilds the hit-limit list with its eleven items but keeps the limit chosen
        // before the switch.
        EXPECT_EQ(limits->count(), 11) << language;
        EXPECT_EQ(limits->currentIndex(), 2) << language;
        // F3 reopens the search panel so its label can be compared with the new file's text;
        // Escape closes the panel again before the next language.
        QTest::keyClick(&window, Qt::Key_F3);
        ASSERT_TRUE(Fixture.Find<QFrame>("SearchPanel")->isVisible()) << language;
        EXPECT_EQ(label->text(), Shipped(file.c_str(), "MainForm.SearchLabel.Caption")) << language;
        QTest::keyClick(&window, Qt::Key_Escape);
    }

    // A chapter shown names its place in the caption, in either language.
    window.ProcessCommand("go other66 43 3");
    // Captured after the chapter is shown, so the comparison below checks that a switch leaves a
    // chapter caption unchanged.
    const QString chapter = window.windowTitle();
    LanguageItem("English")->trigger();
    EXPECT_EQ(window.windowTitle(), chapter);
}

} // namespace
} // namespace versaro
