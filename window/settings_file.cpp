// The settings file (keys prefixed by the login name) and the user's list files: read
// once at start-up, the lists written at each change and all at shut-down. Whatever fails
// while reading, nothing the reader had is lost: a bad value falls back to its default,
// and a file that could not be read is not written over. Another running copy of the
// program may share the files: a list is written as the file's entries with this
// window's changes on top, under the file's lock.
#include "window/main_form.h"

#include "engine/file_names.h"
#include "engine/list_merge.h"
#include "engine/string_procs.h"
#include "lang/atomic_file.h"
#include "lang/list_file.h"
#include "platform/dialogs.h"
#include "platform/error_guard.h"
#include "platform/file_lock.h"
#include "platform/html_viewer.h"
#include "platform/path_text.h"
#include "platform/text_convert.h"
#include "window/search_page.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QStringList>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <stdexcept>

namespace versaro {

namespace {

// A free name beside fileName for a file put aside: ".bad", else ".bad2", ".bad3"...
std::string AsideName(const std::string& fileName) {
    std::string name = fileName + ".bad";
    for (int n = 2; std::filesystem::exists(name); ++n)
        name = fileName + ".bad" + std::to_string(n);
    return name;
}

// The file a symbolic link leads to, all links followed; fileName itself when it is no link.
std::string LinkTarget(const std::string& fileName) {
    std::error_code error;
    if (!std::filesystem::is_symlink(fileName, error))
        return fileName;
    const std::filesystem::path target = std::filesystem::canonical(fileName, error);
    return error ? fileName : target.string();
}

QString FileNameText(const std::string& fileName) {
    return QFile::decodeName(QByteArray::fromStdString(fileName));
}

// A language text with its "%s" filled.
QString LanguageText(const TMultiLanguage& lang, const char* key, const QString& value) {
    QString text = AnsiToQ(lang.GetValue(key));
    const qsizetype at = text.indexOf(QStringLiteral("%s"));
    if (at >= 0)
        text.replace(at, 2, value);
    return text;
}

// Why a file was not read, in the interface language where the reason is the program's own.
QString RefusalText(const TMultiLanguage& lang, TReadRefusal refusal, const std::string& reason) {
    switch (refusal) {
    case TReadRefusal::NotRegular:
        return AnsiToQ(lang.GetValue("FileNotRegular"));
    case TReadRefusal::TooLarge:
        return AnsiToQ(lang.GetValue("FileTooLarge"));
    case TReadRefusal::Unreadable:
        break;
    }
    return QString::fromLocal8Bit(reason);
}

TReadRefusal RefusalOf(const std::exception& error) {
    const auto* refused = dynamic_cast<const TFileReadError*>(&error);
    return refused != nullptr ? refused->Refusal : TReadRefusal::Unreadable;
}

std::string ReasonOf(const std::exception& error) {
    const auto* refused = dynamic_cast<const TFileReadError*>(&error);
    return refused != nullptr ? refused->Reason : error.what();
}

} // namespace

std::string TMainForm::SettingsFileName() const {
    return ConfigPath + "versaro.ini";
}

std::string TMainForm::ListFileName(const std::string& stem) const {
    return ConfigPath + stem + SafeFileName(LoginName) + ".ini";
}

std::vector<std::string> TMainForm::WrittenFiles() const {
    return {SettingsFileName(), ListFileName("versaro_bookmarks_"), ListFileName("versaro_memos_"),
            ListFileName("versaro_history_")};
}

void TMainForm::LoadSettings() {
    TMultiLanguage settings;
    UnreadFiles.clear();
    ReplacedSettings.clear();
    RemoveLeftoverWrites();
    try {
        settings.LoadIniFile(SettingsFileName());
    } catch (const std::exception& error) {
        // Read as empty: every key takes its default, and the file is left as it is.
        UnreadFiles.push_back({SettingsFileName(), RefusalOf(error), ReasonOf(error)});
        settings = TMultiLanguage();
    }
    ReadSettingsKeys(settings);
    ReadUserLists();
    SettingsLoaded = true;
}

void TMainForm::ReadSettingsKeys(const TMultiLanguage& file) {
    const std::string home = QFile::encodeName(QDir::homePath()).toStdString() + "/";
    Settings = ReadReaderSettings(file, LoginName, home, ReplacedSettings);
    if (Settings.ShowXrefs) {
        XrefLoaded = LoadXrefTable();
        Settings.ShowXrefs = XrefLoaded;
    }
    ShowSettings();
}

void TMainForm::ShowSettings() {
    QFont windowFont(AnsiToQ(Settings.WindowFontName));
    windowFont.setPointSize(Settings.WindowFontSize);
    setFont(windowFont);
    miHrefUnderline->setChecked(Settings.LinkUnderline);
    if (miLargeButtons->isChecked() != Settings.LargeButtons)
        miLargeButtonsClick();
    ShowPageLook();
    Browser->ApplyDefaults();
    for (QAction* item : {miMemo, miDupMemo})
        item->setChecked(Settings.ShowMemos);
    for (QAction* item : {miXref, miDupXref})
        item->setChecked(Settings.ShowXrefs);
    miStrongs->setChecked(Settings.ShowStrongs);
    miCopyStrongs->setChecked(Settings.CopyStrongs);
    ShowCompanionState();
    for (int slot = 0; slot < 10; ++slot)
        ShowFavourite(slot);
    ShowSearchChoices();
}

void TMainForm::RemoveLeftoverWrites() {
    for (const std::string& fileName : WrittenFiles()) {
        std::error_code error;
        if (LeftoverTempFiles(fileName).empty() &&
            !std::filesystem::exists(TFileLock::LockFileName(fileName), error))
            continue;
        try {
            // A write of another running copy holds the lock: its file is no leftover. Taking
            // the lock also ends a lock file left by a copy that was killed.
            const TFileLock lock(fileName);
            for (const std::string& leftover : LeftoverTempFiles(fileName))
                std::filesystem::remove(leftover, error);
        } catch (const std::exception&) {
            // The folder cannot be written: what is left there harms nothing, and the writes
            // at shut-down will say what fails.
        }
    }
}

bool TMainForm::IsHeld(const std::string& fileName) const {
    return std::any_of(HeldListFiles.begin(), HeldListFiles.end(),
                       [&](const TFileProblem& problem) { return problem.FileName == fileName; });
}

void TMainForm::ReadUserLists() {
    BadListFiles.clear();
    HeldListFiles.clear();
    RepairedListFiles.clear();
    ListsOnDisk.clear();
    using TTake = std::function<void(const std::vector<std::string>&)>;
    const auto read = [this](const std::string& fileName, const TTake& take) {
        std::error_code error;
        if (!std::filesystem::exists(fileName, error))
            return;
        try {
            const TListFile list = ReadListFile(fileName);
            if (list.DamagedLines > 0)
                RepairListFile(fileName, list.Lines);
            else
                ListsOnDisk[fileName] = list.Lines;
            take(list.Lines);
        } catch (const TFileReadError& failure) {
            // A file that is no list must not be replaced by the list of this run: it is put
            // aside, or, when it cannot be, never written.
            std::filesystem::rename(fileName, AsideName(fileName), error);
            (error ? HeldListFiles : BadListFiles).push_back({fileName, failure.Refusal, failure.Reason});
        }
    };
    read(ListFileName("versaro_bookmarks_"), [this](const auto& lines) { BookmarkList.Assign(lines); });
    read(ListFileName("versaro_memos_"), [this](const auto& lines) { MemoList.Assign(lines); });
    read(ListFileName("versaro_history_"), [this](const auto& lines) { History.Assign(lines); });
}

void TMainForm::RepairListFile(const std::string& fileName, const std::vector<std::string>& lines) {
    // The damaged file is kept whole for the reader; what could be read takes its place. A list
    // the reader keeps elsewhere through a link (a folder of dotfiles) stays there: the damaged
    // file is put aside beside it, and the link is kept for the repaired one.
    const std::string damaged = LinkTarget(fileName);
    std::error_code error;
    std::filesystem::rename(damaged, AsideName(damaged), error);
    if (error) {
        HeldListFiles.push_back({fileName, TReadRefusal::Unreadable, error.message()});
        return;
    }
    RepairedListFiles.push_back({damaged, lines.size()});
    try {
        const TFileLock lock(fileName);
        WriteFileAtomically(fileName, JoinLines(lines));
        ListsOnDisk[fileName] = lines;
    } catch (const std::exception&) {
        // The lines are in the list: the list's next write or the shut-down writes them.
    }
}

void TMainForm::ReportBadListFiles() {
    const auto show = [this](const QString& text) {
        QMessageBox(QMessageBox::Warning, ApplicationTitle, text, QMessageBox::Ok, this).exec();
    };
    for (const TFileProblem& problem : BadListFiles)
        show(LanguageText(Lang, "ListFileBad", FileNameText(problem.FileName)) + QStringLiteral("\n") +
             RefusalText(Lang, problem.Refusal, problem.Reason));
    for (const TFileProblem& problem : HeldListFiles)
        show(LanguageText(Lang, "ListFileHeld", FileNameText(problem.FileName)) + QStringLiteral("\n") +
             RefusalText(Lang, problem.Refusal, problem.Reason));
    for (const TRepairedList& repaired : RepairedListFiles)
        show(AnsiToQ(
            FormatLanguageText(Lang.GetValue("ListFileRepaired"),
                               {QToAnsi(FileNameText(repaired.FileName)), static_cast<int>(repaired.Kept)})));
    BadListFiles.clear();
    RepairedListFiles.clear();
}

void TMainForm::WriteUserList(const std::string& fileName, TSortedTextList& list, TListMerger merge) {
    if (IsHeld(fileName))
        return;
    try {
        MergeAndWriteList(fileName, list.Lines(), [&list, merge](const TListVersions& versions) {
            list.Assign(merge(versions));
            return list.Lines();
        });
    } catch (const std::exception& error) {
        const auto* refused = dynamic_cast<const TFileReadError*>(&error);
        const QString reason = refused != nullptr ? RefusalText(Lang, refused->Refusal, refused->Reason)
                                                  : QString::fromLocal8Bit(error.what());
        QMessageBox(QMessageBox::Warning, ApplicationTitle,
                    LanguageText(Lang, "ListNotSaved", FileNameText(fileName)) + QStringLiteral("\n\n") +
                        reason,
                    QMessageBox::Ok, this)
            .exec();
    }
}

std::vector<std::string> TMainForm::MergeAndWriteList(const std::string& fileName,
                                                      const std::vector<std::string>& mine,
                                                      const TMergeStep& merge) {
    const TFileLock lock(fileName);
    std::vector<std::string> lines = mine;
    std::vector<std::string> onDisk;
    std::error_code error;
    // A file removed since is written anew with what the window holds.
    if (std::filesystem::exists(fileName, error)) {
        // Never merged with, nor written over: the reader may want it back. A file that is
        // no list any more is refused by the reader of files, with its reason.
        const TListFile list = ReadListFile(fileName);
        if (list.DamagedLines > 0)
            throw std::runtime_error(fileName + " holds damaged lines now; it is left as it is");
        onDisk = list.Lines;
        const std::vector<std::string>& base = ListsOnDisk[fileName];
        if (onDisk != base)
            lines = merge({base, mine, onDisk});
    }
    WriteFileAtomically(fileName, JoinLines(lines));
    ListsOnDisk[fileName] = lines;
    return lines;
}

bool TMainForm::WasUnread(const std::string& fileName) const {
    return std::any_of(UnreadFiles.begin(), UnreadFiles.end(),
                       [&](const TFileProblem& problem) { return problem.FileName == fileName; });
}

void TMainForm::ReportLoadProblems() {
    QStringList lines;
    if (!ReplacedSettings.empty()) {
        std::string keys;
        for (const std::string& key : ReplacedSettings)
            keys += (keys.empty() ? "\n" : ",\n") + key;
        std::string text = Lang.GetValue("SettingsReplaced");
        ReplaceText(text, "%s", keys, false);
        lines << AnsiToQ(text);
    }
    for (const TFileProblem& problem : UnreadFiles) {
        std::string text = Lang.GetValue("FileNotRead");
        ReplaceText(text, "%s", problem.FileName, false);
        lines << AnsiToQ(text) + QStringLiteral("\n") + RefusalText(Lang, problem.Refusal, problem.Reason);
    }
    if (!lines.isEmpty())
        ShowError(this, lines.join(QStringLiteral("\n\n")));
}

void TMainForm::SaveSettings() {
    // A start-up that stopped before the settings and lists were read has nothing to add.
    if (!SettingsLoaded)
        return;
    std::vector<TFileWrite> writes;
    writes.push_back({SettingsFileName(), [this] {
                          const TFileLock lock(SettingsFileName());
                          // Read again, so that other users' lines and unknown lines survive.
                          TMultiLanguage settings;
                          settings.LoadIniFile(SettingsFileName());
                          WriteSettingsKeys(settings);
                          settings.SaveIniFile();
                      }});
    const std::string historyFile = ListFileName("versaro_history_");
    writes.push_back({historyFile, [this, &historyFile] {
                          MergeAndWriteList(historyFile, History.LinesToSave(),
                                            [](const TListVersions& versions) {
                                                return MergeHistory(versions, THistoryList::MaxEntries);
                                            });
                      }});
    const std::pair<std::string, TSortedTextList*> lists[] = {
        {ListFileName("versaro_bookmarks_"), &BookmarkList}, {ListFileName("versaro_memos_"), &MemoList}};
    const TListMerger merges[] = {MergeBookmarks, MergeMemos};
    for (std::size_t i = 0; i < std::size(lists); ++i) {
        const std::string& fileName = lists[i].first;
        TSortedTextList* list = lists[i].second;
        writes.push_back({fileName, [this, &fileName, list, merge = merges[i]] {
                              MergeAndWriteList(fileName, list->Lines(),
                                                [list, merge](const TListVersions& versions) {
                                                    list->Assign(merge(versions));
                                                    return list->Lines();
                                                });
                          }});
    }
    // A file that could not be read at start-up is not written over with what little the
    // window knows of it.
    std::erase_if(writes, [this](const TFileWrite& write) {
        return WasUnread(write.FileName) || IsHeld(write.FileName);
    });
    SaveWithRetry(writes);
}

void TMainForm::WriteSettingsKeys(TMultiLanguage& file) const {
    TReaderSettings settings = Settings;
    // The window's place is the window's own: taken as it is now.
    settings.Maximized = isMaximized();
    if (!settings.Maximized) {
        // The bounds keys of a maximized window keep the normal size of an earlier run.
        const QRect screen = ScreenArea();
        settings.Bounds = BoundsToStore({x(), y(), width(), height()}, screen.width(), screen.height());
    }
    WriteReaderSettings(settings, LoginName, file);
}

void TMainForm::SaveWithRetry(std::vector<TFileWrite> writes) {
    while (!writes.empty()) {
        std::vector<TFileWrite> failed;
        QStringList reasons;
        for (TFileWrite& write : writes) {
            try {
                write.Write();
            } catch (...) {
                reasons << QFile::decodeName(QByteArray::fromStdString(write.FileName)) +
                               QStringLiteral("\n") + CurrentErrorMessage();
                failed.push_back(std::move(write));
            }
        }
        // Memos and bookmarks must not be lost silently: the user decides, once for all.
        if (failed.empty() || !AskRetryOrDiscard(this, ApplicationTitle, reasons.join(QStringLiteral("\n\n")),
                                                 AnsiToQ(Lang.GetValue("RetryButton")),
                                                 AnsiToQ(Lang.GetValue("DiscardButton"))))
            return;
        writes = std::move(failed);
    }
}

} // namespace versaro
