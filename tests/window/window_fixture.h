#pragma once

#include "window/main_form.h"

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace versaro {

class THtmlViewer;

// The list files of the fixture's reader, "tester".
inline const std::string BookmarksFile = "versaro_bookmarks_tester.ini";
inline const std::string MemosFile = "versaro_memos_tester.ini";

// A child of a window by its object name: the widgets and menu items the reader sees.
template <typename T> T* Child(const QWidget& window, const std::string& name) {
    T* child = window.findChild<T*>(QString::fromStdString(name));
    if (child == nullptr)
        throw std::runtime_error("no child " + name);
    return child;
}
// Sets who answers one of a window's dialogs, keeping the others' answers.
template <typename F>
void AnswerDialog(TMainForm& window, F TDialogAnswers::*dialog, std::type_identity_t<F> answer) {
    TDialogAnswers answers = window.DialogAnswers();
    answers.*dialog = std::move(answer);
    window.AnswerDialogs(answers);
}
// The viewer of a window.
THtmlViewer* ViewerOf(const QWidget& window);
// The object name of a favourite's slot 0 … 9 in menu order: prefix + "1" … "9", then "0".
std::string SlotName(const std::string& prefix, int slot);

inline bool StartsWith(const std::string& s, const std::string& prefix) {
    return s.starts_with(prefix);
}

// A program folder, a config folder and a temporary folder of the test's own, and the
// real main window working on them. The program folder holds the fixture modules that
// exist (canon66, other66, ntonly, book), the language files, the page template and
// the help pages of data/.
class TWindowFixture {
public:
    TWindowFixture();
    ~TWindowFixture();

    std::string ProgramFolder() const; // ends in "/"
    std::string ConfigFolder() const;
    std::string TempFolder() const;
    // The reader's own module folder; not made until a test puts a module there.
    std::string UserModuleFolder() const;
    std::string LoginName = "tester";

    // Copies a module of tests/fixtures into the program folder (as the folder name).
    void CopyFixtureModule(const std::string& name) const;
    // Files of the folders, as bytes.
    void WriteProgramFile(const std::string& relative, const std::string& bytes) const;
    void RemoveProgramFile(const std::string& relative) const;
    void WriteConfigFile(const std::string& name, const std::string& bytes) const;
    std::string ReadConfigFile(const std::string& name) const;
    bool ConfigFileExists(const std::string& name) const;
    // The settings file's value of key (with the login prefix added), or "<none>".
    std::string SettingsValue(const std::string& key) const;

    // Creates the window, runs its start-up, shows it and waits until it is active.
    TMainForm& Open();
    // Closes the window as the user does (its shut-down runs) and destroys it.
    void Close();
    bool IsOpen() const { return Form != nullptr; }
    TMainForm& Window() const { return *Form; }
    // A second window on the same folders, as when the program is started twice; it is
    // driven through its own reference (Find and Trigger reach the first window only).
    TMainForm& OpenSecond();
    void CloseSecond();
    bool IsSecondOpen() const { return Second != nullptr; }

    // A child of the window by its object name (menus, actions, buttons, panels...).
    template <typename T> T* Find(const char* name) const {
        return Form->findChild<T*>(QString::fromLatin1(name));
    }
    // Triggers the menu item or action of that name, as a click on it does.
    void Trigger(const char* actionName) const;
    // The text the viewer shows, and the viewer.
    QString ViewerText() const;
    THtmlViewer* Viewer() const { return ViewerOf(*Form); }
    // The print preview is on screen: its box stands in the viewer's place.
    bool PreviewVisible() const;

    // Message boxes opened while the window works are answered by Answer (given the
    // box's text): true presses the affirmative button (OK, Retry, Yes), false the
    // negative one (Discard, Cancel, No). Their texts are collected in MessagesSeen.
    std::function<bool(const QString&)> Answer = [](const QString&) { return true; };
    QStringList MessagesSeen;

private:
    void CopyProgramData() const;
    std::unique_ptr<TMainForm> Start() const;
    void AnswerModalDialog();

    QTemporaryDir Root;
    QTimer DialogWatch;
    std::unique_ptr<TMainForm> Form;
    std::unique_ptr<TMainForm> Second;
};

} // namespace versaro
