// "Import books...": the reader's SWORD library listed, ticked and imported from the window,
// with versaro-import running beside it; and the state behind the dialog.
#include "reading_helpers.h"
#include "window_fixture.h"

#include "tests/tools/import/fixture_modules.h"
#include "window/import_dialog.h"
#include "window/library_import.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace versaro {
namespace {

TEST(LibraryList, SixFieldsAndAKnownStateMakeAModule) {
    const std::string output = "KJV\tBible\ten\t4.6 MB\timported\tKing James Version\n"
                               "Nave\tdictionary\t-\t1.6 MB\timportable\tNave's Topical Bible\r\n"
                               "Josephus\tbook\ten\t3 MB\tunsupported\t\n"
                               "warning: a line of another shape\n"
                               "Odd\tBible\ten\t1 kB\tmislaid\tan unknown state\n"
                               "\tBible\ten\t1 kB\timportable\tno name\n";
    // Only lines with six tab-separated fields (name, kind, language, size, state, description), a
    // known state and a non-empty name are accepted. Both "\n" and "\r\n" endings are accepted. Of
    // the six lines given, the warning, the unknown state "mislaid" and the empty name are
    // rejected, leaving 3 modules.
    std::vector<TLibraryModule> modules = ParseLibraryList(output);
    ASSERT_EQ(modules.size(), 3u);
    EXPECT_EQ(modules[0].Name, "KJV");
    EXPECT_EQ(modules[0].State, TLibraryState::Imported);
    EXPECT_EQ(modules[0].Description, "King James Version");
    EXPECT_EQ(modules[1].Kind, "dictionary");
    EXPECT_EQ(modules[1].Language, "-");
    EXPECT_EQ(modules[1].Description, "Nave's Topical Bible");
    EXPECT_EQ(modules[2].State, TLibraryState::Unsupported);
    // An empty description field is accepted as an empty string.
    EXPECT_EQ(modules[2].Description, "");
}

TEST(ImportRun, TheBarsFollowTheProgressLines) {
    // A run over three modules. The overall percentage counts finished modules plus the current
    // module's share, divided by 3 with truncation.
    TImportRun run({"MHCC", "Nave", "TDavid"});
    struct TStep {
        const char* Line;
        bool Taken;
        const char* Current;
        int Module;
        int Overall;
    };
    const TStep steps[] = {
        {"progress MHCC 0", true, "MHCC", 0, 0},
        {"progress MHCC 60", true, "MHCC", 60, 20},
        {"MHCC: 66 books, 1189 chapters, 4059 lines written to /m/mhcc", false, "MHCC", 60, 20},
        {"progress MHCC 100", true, "MHCC", 100, 33},
        {"done MHCC /m/mhcc", true, "", 0, 33},
        {"progress Nave 30", true, "Nave", 30, 43},
        {"failed Nave cancelled", true, "", 0, 66},
    };
    for (const TStep& step : steps) {
        EXPECT_EQ(run.Apply(step.Line), step.Taken) << step.Line;
        EXPECT_EQ(run.Current(), step.Current) << step.Line;
        EXPECT_EQ(run.ModulePercent(), step.Module) << step.Line;
        EXPECT_EQ(run.OverallPercent(), step.Overall) << step.Line;
    }
    EXPECT_EQ(run.Imported(), std::vector<std::string>{"MHCC"});
    ASSERT_EQ(run.Failures().size(), 1u);
    EXPECT_EQ(run.Failures()[0].Module, "Nave");
    EXPECT_EQ(run.Failures()[0].Reason, "cancelled");
}

class ImportDialogTest : public testing::Test {
protected:
    // The window in English, its importer reading the test's SWORD library.
    void Open(const std::string& library) {
        Window = &Fixture.Open();
        // English captions make the text comparisons below exact.
        ChooseLanguage(*Window, "English.lng");
        // The importer program is started with a "--sword-path" argument that points at the test's
        // library.
        Window->UseImporter(QStringLiteral(VERSARO_IMPORT),
                            {QStringLiteral("--sword-path"), QString::fromStdString(library)});
    }

    // Opens the dialog from the Other books menu and waits for the list.
    void OpenDialog() {
        QMenu* books = Fixture.Find<QMenu>("miTextModules");
        // The import item must sit in the Other books menu, not only exist as an action.
        ASSERT_TRUE(books->actions().contains(Child<QAction>(*Window, "miImportBooks")));
        Child<QAction>(*Window, "miImportBooks")->trigger();
        // The dialog is a child of the window and is found after it has been created.
        Dialog = Window->findChild<TImportDialog*>();
        ASSERT_NE(Dialog, nullptr);
        EXPECT_TRUE(Dialog->isVisible());
        EXPECT_FALSE(Dialog->isModal()); // the reader goes on reading
        List = Dialog->findChild<QTreeWidget*>(QStringLiteral("ImportList"));
        // The list is filled from the importer's output and may arrive later, so the wait is up to
        // 20 s.
        QTRY_VERIFY_WITH_TIMEOUT(List->topLevelItemCount() > 0, 20000);
    }

    QTreeWidgetItem* Row(const char* module) const {
        // Finds the row by its exact name in column 0. The result is nullptr when the module is
        // not listed.
        const auto found = List->findItems(QString::fromLatin1(module), Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.front();
    }

    template <typename T> T* Part(const char* name) const {
        return Dialog->findChild<T*>(QString::fromLatin1(name));
    }

    void Tick(const char* module) const {
        QTreeWidgetItem* row = Row(module);
        ASSERT_NE(row, nullptr) << module;
        // Checked directly on the item, as a click on its box would do.
        row->setCheckState(0, Qt::Checked);
    }

    QStringList MenuCaptions(const char* menu) const {
        QStringList captions;
        for (const QAction* item : Fixture.Find<QMenu>(menu)->actions())
            captions << item->text();
        return captions;
    }

    QStringList ErrorsShown() const {
        QStringList errors;
        auto* list = Part<QListWidget>("ImportErrors");
        for (int i = 0; i < list->count(); ++i)
            errors << list->item(i)->text();
        return errors;
    }

    // What the import left in the reader's own module folder, hidden folders included.
    std::vector<std::string> OwnFolder() const {
        std::vector<std::string> names;
        std::error_code missing;
        // Using the error_code overloads, a folder that does not exist yields an empty list
        // instead of an exception.
        for (fs::directory_iterator entry(Fixture.UserModuleFolder(), missing);
             !missing && entry != fs::directory_iterator(); entry.increment(missing))
            names.push_back(entry->path().filename().string());
        // Sorted so that the result can be compared with a fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }

    TWindowFixture Fixture;
    TMainForm* Window = nullptr;
    TImportDialog* Dialog = nullptr;
    QTreeWidget* List = nullptr;
};

TEST_F(ImportDialogTest, ListsEveryModuleWithItsKindLanguageAndState) {
    Open(EveryKindLibrary());
    OpenDialog();
    struct TRowText {
        const char* Name;
        const char* Kind;
        const char* Language;
        const char* State;
        bool Tickable;
    };
    // Rows in the order the list shows them. Column 3, the size, is not checked.
    const TRowText rows[] = {
        {"Blank", "Bible", "en", "Can be imported", true},
        {"LittleBible", "Bible", "en", "Can be imported", true},
        {"LittleDictionary", "Dictionary", "grc", "Can be imported", true},
        {"Locked", "Bible", "en", "Locked with a cipher key", false},
        {"LostFiles", "Bible", "en", "Its files cannot be read", false},
        {"MixedUpNotes", "Commentary", "en", "Can be imported", true},
        {"Stories", "Book", "en", "A kind of book Versaro cannot show", false},
    };
    ASSERT_EQ(List->topLevelItemCount(), static_cast<int>(std::size(rows)));
    for (int i = 0; i < List->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = List->topLevelItem(i);
        EXPECT_EQ(item->text(0), QString::fromLatin1(rows[i].Name));
        EXPECT_EQ(item->text(1), QString::fromLatin1(rows[i].Kind)) << rows[i].Name;
        EXPECT_EQ(item->text(2), QString::fromLatin1(rows[i].Language)) << rows[i].Name;
        EXPECT_EQ(item->text(4), QString::fromLatin1(rows[i].State)) << rows[i].Name;
        // Only modules that can be imported get a tick box.
        EXPECT_EQ(static_cast<bool>(item->flags() & Qt::ItemIsUserCheckable), rows[i].Tickable)
            << rows[i].Name;
    }
    EXPECT_EQ(Dialog->windowTitle(), QStringLiteral("Import books from the SWORD library"));
}

// The new modules join the menus at once; the empty one is reported in the interface
// language and leaves nothing behind.
TEST_F(ImportDialogTest, ImportsTheTickedModulesIntoTheMenusWithoutARestart) {
    Open(EveryKindLibrary());
    ASSERT_FALSE(MenuCaptions("miBibleModules").contains(QStringLiteral("Little Bible")));
    OpenDialog();
    for (const char* module : {"LittleBible", "MixedUpNotes", "Blank"})
        Tick(module);
    auto* moduleBar = Part<QProgressBar>("ModuleProgress");
    auto* overallBar = Part<QProgressBar>("OverallProgress");
    std::vector<int> moduleValues, overallValues;
    // Every value either bar takes is recorded, so the whole course of the run can be checked
    // after it ends.
    QObject::connect(moduleBar, &QProgressBar::valueChanged, [&](int v) { moduleValues.push_back(v); });
    QObject::connect(overallBar, &QProgressBar::valueChanged, [&](int v) { overallValues.push_back(v); });
    Part<QPushButton>("ImportButton")->click();
    // The import runs in the background: the dialog reports it as busy right after the click.
    EXPECT_TRUE(Dialog->Importing());
    EXPECT_FALSE(Part<QPushButton>("ImportButton")->isEnabled());
    // Up to 60 s is allowed for three modules to finish.
    QTRY_VERIFY_WITH_TIMEOUT(!Dialog->Importing(), 60000);

    // The bars moved through the modules: one per module, one for all of them.
    EXPECT_TRUE(
        std::any_of(moduleValues.begin(), moduleValues.end(), [](int v) { return v > 0 && v < 100; }));
    // The overall bar never moves backwards across modules.
    EXPECT_TRUE(std::is_sorted(overallValues.begin(), overallValues.end()));
    EXPECT_EQ(overallValues.back(), 100);
    EXPECT_EQ(overallBar->text(), QStringLiteral("All ticked books: 100%"));
    EXPECT_EQ(Part<QLabel>("ImportStatus")->text(), QStringLiteral("Imported: 2 of 3."));
    EXPECT_EQ(ErrorsShown(), QStringList{QStringLiteral("Blank holds no text.")});
    EXPECT_EQ(Row("LittleBible")->text(4), QStringLiteral("Imported"));
    // An imported row loses its tick box, so it cannot be imported twice.
    EXPECT_FALSE(Row("LittleBible")->flags() & Qt::ItemIsUserCheckable);
    EXPECT_EQ(Row("Blank")->text(4), QStringLiteral("Can be imported"));

    // Folders are named in lower case after the modules. Blank leaves no folder.
    EXPECT_EQ(OwnFolder(), (std::vector<std::string>{"littlebible", "mixedupnotes"}));
    // New Bibles join the Bible menu and other kinds join the Other books menu, without a restart.
    EXPECT_TRUE(MenuCaptions("miBibleModules").contains(QStringLiteral("Little Bible")));
    const QStringList books = MenuCaptions("miTextModules");
    EXPECT_TRUE(books.contains(QStringLiteral("Notes under a wrong driver")));
    // The import item stays at the end of the menu after the new books are inserted.
    EXPECT_EQ(books.back(), QStringLiteral("Import books..."));

    // The new commentary opens from its menu item and reads.
    for (QAction* item : Fixture.Find<QMenu>("miTextModules")->actions())
        if (item->text() == QStringLiteral("Notes under a wrong driver"))
            item->trigger();
    // Triggering the item opens the new commentary from its own folder.
    EXPECT_EQ(Window->OpenModule().ShortPath, "mixedupnotes");
    EXPECT_TRUE(Fixture.ViewerText().contains(QStringLiteral("A note on the start")));

    // The list opened again knows what the reader has now.
    Part<QPushButton>("ImportCloseButton")->click();
    // The closed dialog must be destroyed before OpenDialog looks for a new one, or findChild
    // could return the old one.
    QTRY_VERIFY(Window->findChild<TImportDialog*>() == nullptr);
    OpenDialog();
    // The new list takes its states from what is now installed.
    EXPECT_EQ(Row("MixedUpNotes")->text(4), QStringLiteral("Imported"));
}

// Cancel stops the importer in the middle of a module: nothing of it is left, the menus
// stay as they were, and the window answers all the while.
TEST_F(ImportDialogTest, CancelInTheMiddleLeavesNothingBehind) {
    Open(SlowLibrary());
    const QStringList booksBefore = MenuCaptions("miTextModules");
    OpenDialog();
    Tick("ManyEntries");
    Part<QPushButton>("ImportButton")->click();
    auto* moduleBar = Part<QProgressBar>("ModuleProgress");
    // A module bar above 0 means the importer is in the middle of the module.
    QTRY_VERIFY_WITH_TIMEOUT(moduleBar->value() > 0, 20000);
    ASSERT_TRUE(Dialog->Importing());
    ASSERT_EQ(OwnFolder().size(), 1u); // the module's hidden folder, being written
    // A chapter is opened while the import runs and shows at once.
    Window->ProcessCommand("go other66 43 3 16");
    EXPECT_TRUE(Fixture.ViewerText().contains(QStringLiteral("John 3")));

    Part<QPushButton>("ImportCancelButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!Dialog->Importing(), 20000);
    // The cancelled module is reported in the interface language.
    EXPECT_EQ(ErrorsShown(),
              QStringList{QStringLiteral("ManyEntries: cancelled; nothing of it was written.")});
    // The module's hidden folder, which was being written, is removed.
    EXPECT_TRUE(OwnFolder().empty());
    EXPECT_EQ(MenuCaptions("miTextModules"), booksBefore);
    EXPECT_EQ(Row("ManyEntries")->text(4), QStringLiteral("Can be imported"));
}

TEST_F(ImportDialogTest, AnImporterThatCannotStartIsReported) {
    Open(EveryKindLibrary());
    // Points the window at a program that does not exist.
    Window->UseImporter(QString::fromStdString(Fixture.ProgramFolder() + "no-such-importer"), {});
    // The action is triggered directly, because OpenDialog would wait for list rows that never
    // arrive.
    Child<QAction>(*Window, "miImportBooks")->trigger();
    Dialog = Window->findChild<TImportDialog*>();
    ASSERT_NE(Dialog, nullptr);
    QTRY_VERIFY(!ErrorsShown().isEmpty());
    // Only the start of the message is compared. What follows the colon is the system's own
    // reason.
    EXPECT_TRUE(ErrorsShown()[0].startsWith(QString::fromStdString("The program " + Fixture.ProgramFolder() +
                                                                   "no-such-importer cannot be started: ")))
        << ErrorsShown()[0].toStdString();
    // With no importer running, Import stays disabled.
    EXPECT_FALSE(Part<QPushButton>("ImportButton")->isEnabled());
}

} // namespace
} // namespace versaro
