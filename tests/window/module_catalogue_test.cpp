// The module catalogue: the Bible and Other books menus built from the program folder
// and the second folder, favourites, and switching modules at the same place.
#include "window_fixture.h"

#include "engine/ansi_case.h"
#include "platform/html_viewer.h"
#include "platform/text_convert.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace versaro {
namespace {

// Display names of the four fixture modules in the program folder. CanonName holds non-ASCII
// letters, so where the window keeps names as code-page bytes the tests compare it through
// QToAnsi.
const QString CanonName = QString::fromUtf8("Тестовая Библия (канонический порядок)");
const QString OtherName = QStringLiteral("Versaro Test Bible (Romans after Acts)");
const QString NtName = QStringLiteral("Versaro Test New Testament");
const QString BookName = QStringLiteral("Letters to a Young Gardener");

// Reads the whole file in binary mode, so CR LF pairs and code-page bytes come back unchanged. A
// file that cannot be opened gives an empty string.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Creates any missing parent folders first, then replaces the file's content byte for byte. Binary
// mode keeps line ends exactly as given.
void WriteBytes(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Copies a fixture module to target; the descriptor may get another file name and,
// given as bytes of the module's code page, another display name.
void CopyModule(const std::string& fixture, const fs::path& target,
                const std::string& descriptor = "versaro.ini", const std::string& bibleName = {}) {
    // The fixture is read from the source tree, and only its copy under target is ever written.
    const fs::path from = fs::path(VERSARO_SOURCE_DIR) / "tests/fixtures" / fixture;
    fs::create_directories(target);
    // Every entry except the descriptor is copied, subfolders included. The descriptor is written
    // separately below so that both its file name and its first line can differ.
    for (const fs::directory_entry& entry : fs::directory_iterator(from))
        if (entry.path().filename() != "versaro.ini")
            fs::copy(entry.path(), target / entry.path().filename(), fs::copy_options::recursive);
    std::string text = ReadBytes(from / "versaro.ini");
    if (!bibleName.empty()) {
        // The first line, up to the first CR LF, is taken to be the BibleName line and is replaced
        // whole. With bibleName Almanac, BibleName=<old name> becomes BibleName=Almanac, and the
        // original CR LF and the rest of the descriptor follow unchanged.
        const std::size_t end = text.find("\r\n");
        text = "BibleName=" + bibleName + text.substr(end);
    }
    // Tests pass names such as Versaro.ini and VERSARO.INI here, and they still expect the module
    // to be listed.
    WriteBytes(target / descriptor, text);
}

// The module items of a menu: "Import books...", the Bible menu's own items and the
// separators name no module.
QStringList Captions(const QMenu* menu) {
    QStringList captions;
    for (const QAction* item : menu->actions())
        if (item->isCheckable() && item->data().isValid())
            captions << item->text();
    return captions;
}

// Each checked item appears as objectName:text. Module menu items carry no object name, so their
// entries start with a bare colon, while favourites show their slot name, such as miHot1.
QStringList CheckedItems(const QMenu* menu) {
    QStringList names;
    for (const QAction* item : menu->actions())
        if (item->isChecked())
            names << item->objectName() + ":" + item->text();
    return names;
}

// Returns the first action whose raw text equals caption, or nullptr if none does. A caption
// holding & is matched through DrawnCaption instead.
QAction* Item(const QMenu* menu, const QString& caption) {
    for (QAction* item : menu->actions())
        if (item->text() == caption)
            return item;
    return nullptr;
}

class ModuleCatalogueTest : public ::testing::Test {
protected:
    // Both menus are looked up by object name on each call, so after Close and Open they refer to
    // the window that is open now.
    QMenu* Bibles() const { return Fixture.Find<QMenu>("miBibleModules"); }
    QMenu* Books() const { return Fixture.Find<QMenu>("miTextModules"); }

    // Chooses a module from the Bible or Other books menu.
    void Choose(const QString& caption) const {
        // The Bible menu is searched first, so a caption present in both menus picks the Bible
        // item.
        QAction* item = Item(Bibles(), caption);
        if (item == nullptr)
            item = Item(Books(), caption);
        // A failed ASSERT returns only from Choose, so the calling test carries on and reports its
        // own checks too.
        ASSERT_NE(item, nullptr) << caption.toStdString();
        // trigger acts as a click made with whatever keys the test is holding down at that moment,
        // which the Shift test relies on.
        item->trigger();
    }

    // Must run before Fixture.Open, because the folders are scanned when the window opens. The
    // path written ends in a slash, as SecondFolder gives it.
    void UseSecondFolder() {
        Fixture.WriteConfigFile("versaro.ini", "tester.SecondPath = " + SecondFolder() + "\r\n");
    }
    // The trailing slash lets callers append a folder name directly. It also matches the form the
    // settings keep: the folder dialog test expects the slash added to a path chosen without one.
    std::string SecondFolder() const { return Second.path().toStdString() + "/"; }

    TWindowFixture Fixture;
    // A fresh, empty folder for each test, removed afterwards by QTemporaryDir. It is scanned only
    // once UseSecondFolder names it in the configuration.
    QTemporaryDir Second;
};

TEST_F(ModuleCatalogueTest, MenusListTheModulesOfTheProgramFolderAndTheSecondFolder) {
    // The folder keeps its capitals on disk as KJV, but the list below shows its token lower-cased
    // as kjv.
    CopyModule("ntonly", SecondFolder() + "KJV", "Versaro.ini", "King James Test");
    CopyModule("book", SecondFolder() + "Extra", "VERSARO.INI", "Almanac");
    UseSecondFolder();
    TMainForm& window = Fixture.Open();

    // The menus list the second folder's modules ahead of the program folder's, whereas
    // ModuleNames below lists the program folder first.
    EXPECT_EQ(Captions(Bibles()), (QStringList{"King James Test", OtherName, NtName, CanonName}));
    EXPECT_EQ(Captions(Books()), (QStringList{"Almanac", BookName}));
    // With at least one Bible the menu is enabled; the empty case is checked further down.
    EXPECT_TRUE(Bibles()->menuAction()->isEnabled());
    // Program folder first, each root in name order; the token is the folder in lower case.
    EXPECT_EQ(
        window.ModuleNames(),
        (std::vector<std::string>{"Letters to a Young Gardener $$$ book", QToAnsi(CanonName) + " $$$ canon66",
                                  "Versaro Test New Testament $$$ ntonly",
                                  "Versaro Test Bible (Romans after Acts) $$$ other66", "Almanac $$$ extra",
                                  "King James Test $$$ kjv"}));

    // A newly chosen module opens at book 1, chapter 1, verse 1. The fourth number, 0, means no
    // end verse, as the range rows of the switching test show.
    Choose("King James Test");
    EXPECT_EQ(window.OpenModule().ShortPath, "kjv");
    EXPECT_TRUE(StartsWith(window.ReaderSettings().LastAddress, "go kjv 1 1 1 0 $$$"))
        << window.ReaderSettings().LastAddress;
}

TEST_F(ModuleCatalogueTest, ModulesOfTheReadersOwnFolderFollowTheOtherRootsAndOpen) {
    CopyModule("ntonly", SecondFolder() + "second", "versaro.ini", "Second Testament");
    CopyModule("ntonly", Fixture.UserModuleFolder() + "Mine", "Versaro.ini", "My Own Testament");
    CopyModule("book", Fixture.UserModuleFolder() + "notes", "versaro.ini", "Almanac");
    UseSecondFolder();
    TMainForm& window = Fixture.Open();

    // The menus put the reader's own folder first, then the second folder, then the program
    // folder.
    EXPECT_EQ(Captions(Bibles()),
              (QStringList{"My Own Testament", "Second Testament", OtherName, NtName, CanonName}));
    EXPECT_EQ(Captions(Books()), (QStringList{"Almanac", BookName}));
    // Four program-folder modules, one from the second folder and two from the reader's own folder
    // make seven. Indices 4 to 6 show the order in which the other roots follow.
    ASSERT_EQ(window.ModuleNames().size(), 7u);
    EXPECT_EQ(window.ModuleNames()[4], "Second Testament $$$ second");
    EXPECT_EQ(window.ModuleNames()[5], "My Own Testament $$$ mine");
    EXPECT_EQ(window.ModuleNames()[6], "Almanac $$$ notes");

    Choose("My Own Testament");
    // IniFile keeps the case of the folder and the descriptor on disk, while the command token is
    // the lower-cased folder name, mine.
    EXPECT_EQ(window.OpenModule().IniFile, Fixture.UserModuleFolder() + "Mine/Versaro.ini");
    EXPECT_TRUE(StartsWith(window.ReaderSettings().LastAddress, "go mine 1 1 1 0 $$$"))
        << window.ReaderSettings().LastAddress;

    // The place kept at shut-down is found there again at the next start.
    Fixture.Close();
    // Close saves LastAddress and Open reads it back, so the module in the reader's own folder is
    // found again by its token.
    TMainForm& again = Fixture.Open();
    EXPECT_EQ(again.OpenModule().IniFile, Fixture.UserModuleFolder() + "Mine/Versaro.ini");
}

TEST_F(ModuleCatalogueTest, FoldersWithoutAReadableDescriptorAreLeftOut) {
    // A folder whose descriptor comes from the broken fixtures.
    CopyModule("broken/bookqty-text", Fixture.ProgramFolder() + "broken");
    // A folder with no descriptor at all.
    Fixture.WriteProgramFile("empty/readme.txt", "no module here");
    // A descriptor lying directly in the program folder rather than in a module folder of its own.
    Fixture.WriteProgramFile("plain.ini", "BibleName=Plain file\r\n");
    // A valid module two levels down; the expectations show that only one level of folders is
    // searched.
    CopyModule("book", Fixture.ProgramFolder() + "outer/inner", "versaro.ini", "Nested");
    TMainForm& window = Fixture.Open();

    EXPECT_EQ(Captions(Bibles()), (QStringList{OtherName, NtName, CanonName}));
    EXPECT_EQ(Captions(Books()), QStringList{BookName});
    // Only the four fixture modules remain.
    EXPECT_EQ(window.ModuleNames().size(), 4u);
}

// The Other books menu keeps "Import books..." alone: a reader without modules can import some.
TEST_F(ModuleCatalogueTest, WithoutModulesTheBibleMenuIsDisabledAndTheFavouritesEmpty) {
    // Removing the four fixture modules leaves the program folder with no module to list.
    for (const char* module : {"canon66", "other66", "ntonly", "book"})
        Fixture.RemoveProgramFile(module);
    TMainForm& window = Fixture.Open();

    EXPECT_TRUE(Bibles()->actions().isEmpty());
    EXPECT_FALSE(Bibles()->menuAction()->isEnabled());
    // Other books still offers importing, so it stays enabled while the Bible menu is disabled.
    EXPECT_EQ(Books()->actions(), QList<QAction*>{Child<QAction>(window, "miImportBooks")});
    EXPECT_TRUE(Books()->menuAction()->isEnabled());
    // With no module, the favourite picker is empty and the favourite items have blank captions.
    EXPECT_EQ(Fixture.Find<QComboBox>("HotCB1")->count(), 0);
    EXPECT_EQ(Fixture.Find<QAction>("miHot1")->text(), QString());
    // An empty favourite opens nothing: no descriptor is recorded as open.
    Fixture.Trigger("miHot1");
    EXPECT_TRUE(window.OpenModule().IniFile.empty());
}

TEST_F(ModuleCatalogueTest, WithoutASecondFolderTheFolderStartedInIsNotScanned) {
    CopyModule("book", SecondFolder() + "stray", "versaro.ini", "Stray");
    // The current folder points at a folder holding a module only while the window opens. It is
    // then restored, so later tests start where they did.
    const QString started = QDir::currentPath();
    QDir::setCurrent(Second.path());
    TMainForm& window = Fixture.Open();
    QDir::setCurrent(started);

    // No second folder is recorded and the stray module is absent; only the four fixture modules
    // are listed.
    EXPECT_EQ(window.ReaderSettings().SecondPath, "");
    EXPECT_EQ(Captions(Books()), QStringList{BookName});
    EXPECT_EQ(window.ModuleNames().size(), 4u);
}

TEST_F(ModuleCatalogueTest, NamesThatDifferOnlyInCaseAreListedOnceAndOpenTheFirstFound) {
    // A copy of canon66 whose name differs only in case, placed in the second folder.
    CopyModule("canon66", SecondFolder() + "copy", "versaro.ini", AnsiUpperCase(QToAnsi(CanonName)));
    UseSecondFolder();
    TMainForm& window = Fixture.Open();

    EXPECT_EQ(Captions(Bibles()), (QStringList{OtherName, NtName, CanonName}));
    // ModuleNames keeps all five entries, while the menu and the favourite picker hold one entry
    // per distinct name: four in all.
    EXPECT_EQ(window.ModuleNames().size(), 5u);
    EXPECT_EQ(Fixture.Find<QComboBox>("HotCB1")->count(), 4);

    Choose(CanonName);
    // The program folder is listed first, so its canon66 is opened rather than the copy.
    EXPECT_EQ(window.OpenModule().ShortPath, "canon66");
}

TEST_F(ModuleCatalogueTest, FavouritesWithoutAModuleTakeTheFirstPickerEntry) {
    // Only favourite 2 names a module; slots 0, 1 and 3 are left without one.
    Fixture.WriteConfigFile("versaro.ini", "tester.HotAddress2 = " + QToAnsi(CanonName) + "\r\n");
    Fixture.Open();

    const QComboBox* picker = Fixture.Find<QComboBox>("HotCB0");
    QStringList entries;
    for (int i = 0; i < picker->count(); ++i)
        entries << picker->itemText(i);
    // The picker lists every module, Bibles and the book alike, in this order.
    EXPECT_EQ(entries, (QStringList{OtherName, NtName, CanonName, BookName}));
    // Each favourite without a module, in the menu and in its pop-up copy, shows the picker's
    // first entry.
    for (const char* slot : {"miHot1", "miHot3", "miHot0", "miDupHot1", "miDupHot0"})
        EXPECT_EQ(Fixture.Find<QAction>(slot)->text(), OtherName) << slot;
    EXPECT_EQ(Fixture.Find<QAction>("miHot2")->text(), CanonName);
    EXPECT_EQ(Fixture.Find<QAction>("miDupHot2")->text(), CanonName);
}

TEST_F(ModuleCatalogueTest, ANonBibleModuleOpensAtItsFirstChapterAndABibleAfterItToo) {
    TMainForm& window = Fixture.Open();
    // Start in a Bible at book 52, chapter 8, verse 28.
    window.ProcessCommand("go canon66 52 8 28");

    // A non-Bible module is not given the Bible place: it opens at 1 1 1.
    Choose(BookName);
    EXPECT_TRUE(StartsWith(window.ReaderSettings().LastAddress, "go book 1 1 1 0 $$$"))
        << window.ReaderSettings().LastAddress;
    EXPECT_TRUE(Fixture.ViewerText().contains(QStringLiteral("Why these letters were written down")));

    // A place in the book is likewise not carried into a Bible, which then opens at its first
    // verse.
    window.ProcessCommand("go book 2 2");
    Choose(CanonName);
    EXPECT_TRUE(StartsWith(window.ReaderSettings().LastAddress, "go canon66 1 1 1 0 $$$"))
        << window.ReaderSettings().LastAddress;
}

// One row of the switching table. Expected ends at $$$, so whatever follows it in the address is
// not compared.
struct TSwitchCase {
    const char* Name;
    std::string Command;  // the place shown before the switch
    QString Target;       // the module chosen
    std::string Expected; // start of the place recorded after it
};

TEST_F(ModuleCatalogueTest, SwitchingBiblesKeepsThePlaceThroughTheCanonicalNumbering) {
    // Worked example: Romans 8:28 is book 52 in canon66 and book 45 in other66, so chapter and
    // verse stay and only the book number changes; in ntonly it is book 6. A single verse records
    // end verse 0, and a range keeps its end. An Old Testament place, which ntonly lacks, falls
    // back to 1 1 1.
    const TSwitchCase cases[] = {
        {"Romans canonical to other order", "go canon66 52 8 28", OtherName, "go other66 45 8 28 0 $$$"},
        {"Romans other order to canonical", "go other66 45 8 28", CanonName, "go canon66 52 8 28 0 $$$"},
        {"James canonical to other order", "go canon66 45 1 5", OtherName, "go other66 59 1 5 0 $$$"},
        {"James other order to canonical", "go other66 59 1 5", CanonName, "go canon66 45 1 5 0 $$$"},
        {"a range keeps its end verse", "go canon66 52 8 3 7", OtherName, "go other66 45 8 3 7 $$$"},
        {"a range back to canonical", "go other66 45 8 28 30", CanonName, "go canon66 52 8 28 30 $$$"},
        {"Old Testament stays", "go other66 19 23 4", CanonName, "go canon66 19 23 4 0 $$$"},
        {"New Testament into a New Testament", "go canon66 52 8 28", NtName, "go ntonly 6 8 28 0 $$$"},
        {"James into a New Testament", "go canon66 45 1 5", NtName, "go ntonly 20 1 5 0 $$$"},
        {"Old Testament into a New Testament", "go canon66 19 23 4", NtName, "go ntonly 1 1 1 0 $$$"},
        {"New Testament back to a full Bible", "go ntonly 6 8 28", CanonName, "go canon66 52 8 28 0 $$$"},
    };
    TMainForm& window = Fixture.Open();
    // Every row starts from its own command, so no row depends on where the previous one left the
    // window.
    for (const TSwitchCase& row : cases) {
        window.ProcessCommand(row.Command);
        Choose(row.Target);
        EXPECT_TRUE(StartsWith(window.ReaderSettings().LastAddress, row.Expected))
            << row.Name << ": " << window.ReaderSettings().LastAddress;
    }
}

TEST_F(ModuleCatalogueTest, CheckMarksFollowTheOpenModule) {
    TMainForm& window = Fixture.Open();
    const QMenu* favourites = Fixture.Find<QMenu>("miFavorites");
    const QMenu* popupFavourites = Fixture.Find<QMenu>("miDupFavorites");

    window.ProcessCommand("go other66 1 1");
    EXPECT_EQ(CheckedItems(Bibles()), QStringList{":" + OtherName});
    // Every favourite names the same module: only the first carries the mark.
    EXPECT_EQ(CheckedItems(favourites), QStringList{"miHot1:" + OtherName});
    EXPECT_EQ(CheckedItems(popupFavourites), QStringList{"miDupHot1:" + OtherName});

    // Choosing the book moves the mark to the Other books menu. No favourite names the book, so no
    // favourite is marked.
    Choose(BookName);
    EXPECT_TRUE(CheckedItems(Bibles()).isEmpty());
    EXPECT_EQ(CheckedItems(Books()), QStringList{":" + BookName});
    EXPECT_TRUE(CheckedItems(favourites).isEmpty());
}

TEST_F(ModuleCatalogueTest, CtrlDigitSwitchesToTheFavouriteAtTheSamePlace) {
    // Favourite 1 names canon66 by its display name, converted to code-page bytes; favourite 2
    // names the New Testament.
    Fixture.WriteConfigFile("versaro.ini", "tester.HotAddress1 = " + QToAnsi(CanonName) +
                                               "\r\ntester.HotAddress2 = Versaro Test New Testament\r\n");
    TMainForm& window = Fixture.Open();
    window.ProcessCommand("go other66 45 8 28");

    // Ctrl+1 opens favourite 1 at the same place: book 45 in other66 maps to book 52 in canon66.
    QTest::keyClick(&window, Qt::Key_1, Qt::ControlModifier);
    EXPECT_TRUE(StartsWith(window.ReaderSettings().LastAddress, "go canon66 52 8 28 0 $$$"))
        << window.ReaderSettings().LastAddress;
    // Ctrl+2 then maps book 52 of canon66 to book 6 of ntonly, keeping chapter and verse.
    QTest::keyClick(&window, Qt::Key_2, Qt::ControlModifier);
    EXPECT_TRUE(StartsWith(window.ReaderSettings().LastAddress, "go ntonly 6 8 28 0 $$$"))
        << window.ReaderSettings().LastAddress;
}

TEST_F(ModuleCatalogueTest, ShiftWithAModuleItemOpensItInANewTabButNotWithAFavourite) {
    TMainForm& window = Fixture.Open();
    window.ProcessCommand("go canon66 52 8 28");
    // The first tab's command, kept to show that opening a new tab leaves it untouched.
    const std::string before = window.ReaderSettings().LastAddress;
    auto* tabs = Fixture.Find<QTabBar>("MainTabs");

    // Shift held while the menu item is clicked.
    QTest::keyPress(&window, Qt::Key_Shift, Qt::ShiftModifier);
    Choose(OtherName);
    // The new tab is appended after the first one and made current.
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(window.ReadingTabs()[0].Command, before);
    EXPECT_TRUE(StartsWith(window.ReadingTabs()[1].Command, "go other66 45 8 28 0 $$$"))
        << window.ReadingTabs()[1].Command;
    // With Shift still held, a favourite switches in place rather than adding a tab.
    Fixture.Trigger("miHot1");
    EXPECT_EQ(tabs->count(), 2);
    QTest::keyRelease(&window, Qt::Key_Shift);

    // Without Shift, the chosen Bible replaces the current tab's module at the same place, mapping
    // book 45 in other66 back to book 52 in canon66.
    Choose(CanonName);
    EXPECT_EQ(tabs->count(), 2);
    EXPECT_TRUE(StartsWith(window.ReadingTabs()[1].Command, "go canon66 52 8 28 0 $$$"))
        << window.ReadingTabs()[1].Command;

    // Shift held again: a new tab; Shift and Ctrl held: none.
    QTest::keyPress(&window, Qt::Key_Shift, Qt::ShiftModifier);
    Choose(NtName);
    EXPECT_EQ(tabs->count(), 3);
    // Holding Ctrl as well as Shift suppresses the new tab.
    QTest::keyPress(&window, Qt::Key_Control, Qt::ShiftModifier | Qt::ControlModifier);
    Choose(CanonName);
    EXPECT_EQ(tabs->count(), 3);
    // Both keys are released so that later steps see no modifiers held.
    QTest::keyRelease(&window, Qt::Key_Control, Qt::ShiftModifier);
    QTest::keyRelease(&window, Qt::Key_Shift);
}

TEST_F(ModuleCatalogueTest, TheSecondFolderChosenIsScannedAndKept) {
    CopyModule("ntonly", SecondFolder() + "Added");
    TMainForm& window = Fixture.Open();
    QString promptSeen;
    // An empty answer leaves the second folder unset. The prompt the dialog shows is the menu
    // item's own caption.
    AnswerDialog(window, &TDialogAnswers::Folder,
                 [&](QWidget*, const QString&, const QString& prompt, const QString&) {
                     promptSeen = prompt;
                     return QString();
                 });
    Fixture.Trigger("miSecondPath");
    EXPECT_EQ(window.ReaderSettings().SecondPath, "");
    EXPECT_EQ(promptSeen, Fixture.Find<QAction>("miSecondPath")->text());

    // The dialog returns the path without a trailing slash; the settings keep it with one.
    AnswerDialog(window, &TDialogAnswers::Folder,
                 [&](QWidget*, const QString&, const QString&, const QString&) {
                     return Second.path(); // without the trailing "/"
                 });
    Fixture.Trigger("miSecondPath");
    EXPECT_EQ(window.ReaderSettings().SecondPath, SecondFolder());
    // The folder is scanned at once, and its module joins the end of the list under the
    // lower-cased token added.
    EXPECT_EQ(window.ModuleNames().back(), "Versaro Test New Testament $$$ added");
    // The added module keeps the New Testament's display name, so the menu still shows that name
    // only once.
    EXPECT_EQ(Captions(Bibles()), (QStringList{OtherName, NtName, CanonName}));
    Fixture.Close();
    // The chosen folder is written to the settings at shut-down.
    EXPECT_EQ(Fixture.SettingsValue(".SecondPath"), SecondFolder());
}

// The caption Qt draws for a menu item or tab text: a single "&" marks the next letter as
// a short-cut and is not drawn, a doubled one draws one "&".
QString DrawnCaption(const QString& text) {
    // Worked example: R&&R gives R&R, and &File gives File. A lone & at the very end is dropped.
    QString drawn;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && ++i >= text.size())
            break;
        drawn += text[i];
    }
    return drawn;
}

TEST_F(ModuleCatalogueTest, AnAmpersandInAModuleNameShowsAsTypedInMenusAndTabs) {
    // A copy of other66 in a module folder named amp, with the display name Read & Reflect.
    const fs::path folder = Fixture.ProgramFolder() + "amp";
    CopyModule("other66", folder, "versaro.ini", "Read & Reflect");
    std::string descriptor = ReadBytes(folder / "versaro.ini");
    // 18 is the length of BibleShortName=TBO, so exactly that text is replaced by the short name
    // R&R.
    descriptor.replace(descriptor.find("BibleShortName=TBO"), 18, "BibleShortName=R&R");
    WriteBytes(folder / "versaro.ini", descriptor);
    // Favourite 1 names the module with its & exactly as typed.
    Fixture.WriteConfigFile("versaro.ini", "tester.HotAddress1 = Read & Reflect\r\n");
    TMainForm& window = Fixture.Open();

    QAction* inMenu = nullptr;
    // Items are compared by the caption Qt draws, which can differ from the raw text of the
    // action.
    for (QAction* item : Bibles()->actions())
        if (DrawnCaption(item->text()) == QStringLiteral("Read & Reflect"))
            inMenu = item;
    ASSERT_NE(inMenu, nullptr) << Captions(Bibles()).join(QLatin1Char('|')).toStdString();
    // No letter of the caption has become a keyboard short-cut.
    EXPECT_TRUE(QKeySequence::mnemonic(inMenu->text()).isEmpty());

    QAction* favourite = Fixture.Find<QAction>("miHot1");
    EXPECT_EQ(DrawnCaption(favourite->text()), QStringLiteral("Read & Reflect"));
    EXPECT_TRUE(QKeySequence::mnemonic(favourite->text()).isEmpty());
    EXPECT_EQ(DrawnCaption(Fixture.Find<QAction>("miDupHot1")->text()), QStringLiteral("Read & Reflect"));

    favourite->trigger(); // the favourite still names its module
    EXPECT_EQ(window.OpenModule().ShortPath, "amp");
    EXPECT_TRUE(inMenu->isChecked());
    // The tab shows the module's short name followed by the book and chapter.
    window.ProcessCommand("go amp 43 3");
    const QString tab =
        Child<QTabBar>(window, "MainTabs")->tabText(Child<QTabBar>(window, "MainTabs")->currentIndex());
    EXPECT_EQ(DrawnCaption(tab), QStringLiteral("R&R John3"));
    EXPECT_TRUE(QKeySequence::mnemonic(tab).isEmpty());

    Fixture.Close();
    // The settings keep the name as typed, without any doubling used for drawing.
    EXPECT_EQ(Fixture.SettingsValue(".HotAddress1"), "Read & Reflect");
}

} // namespace
} // namespace versaro
