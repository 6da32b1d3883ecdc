/*
 * Builds a throwaway folder tree for window tests and drives real TMainForm windows on it. The
 * constructor makes program, config and temp folders under a QTemporaryDir, copies fixture modules
 * and data files into the program folder, and starts a 20 ms timer that answers modal dialogs.
 * Open and OpenSecond build a window on the same folders through Start; Close and CloseSecond run
 * its shut-down and destroy it, and the destructor closes whichever is still open. The file
 * helpers read and write byte for byte, so tests can prepare inputs before Open and check what a
 * window wrote after Close.
 */
#include "window_fixture.h"

#include "lang/multi_language.h"
#include "platform/html_viewer.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

namespace versaro {

namespace {

// Root of the source tree given by the build; its tests/fixtures and data folders feed the program
// folder.
const fs::path SourceDir = VERSARO_SOURCE_DIR;

// Binary and truncating, so "\r\n" line ends are kept as given and an old longer file leaves no
// tail; parent folders are made first.
void WriteBytes(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}

// A missing file reads as an empty string, since the stream fails and the iterator range is empty.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

THtmlViewer* ViewerOf(const QWidget& window) {
    return Child<THtmlViewer>(window, "Browser");
}

// Slot 0 gives prefix + "1", slot 8 gives "9", and slot 9 wraps to "0" through (9 + 1) % 10.
std::string SlotName(const std::string& prefix, int slot) {
    return prefix + std::to_string((slot + 1) % 10);
}

// A modal dialog's own event loop still fires this timer, so a dialog opened inside a test's call
// is answered within about 20 ms instead of blocking the test.
TWindowFixture::TWindowFixture() {
    if (!Root.isValid())
        throw std::runtime_error("no temporary folder for the test");
    for (const char* folder : {"program", "config", "temp"})
        fs::create_directories(fs::path(Root.path().toStdString()) / folder);
    CopyProgramData();
    DialogWatch.setInterval(20);
    QObject::connect(&DialogWatch, &QTimer::timeout, [this] { AnswerModalDialog(); });
    DialogWatch.start();
}

// The second window is shut down first, then the first; each close runs that window's shut-down
// while the temporary folders still exist.
TWindowFixture::~TWindowFixture() {
    if (Second)
        CloseSecond();
    if (Form)
        Close();
}

std::string TWindowFixture::ProgramFolder() const {
    return Root.path().toStdString() + "/program/";
}

std::string TWindowFixture::ConfigFolder() const {
    return Root.path().toStdString() + "/config/";
}

std::string TWindowFixture::TempFolder() const {
    return Root.path().toStdString() + "/temp/";
}

std::string TWindowFixture::UserModuleFolder() const {
    return Root.path().toStdString() + "/data/versaro/modules/";
}

// Fixture modules that are absent are skipped, and from data only .lng files and the templates and
// help folders are copied; no data folder means no copy.
void TWindowFixture::CopyProgramData() const {
    const fs::path program = ProgramFolder();
    for (const char* module : {"canon66", "other66", "ntonly", "book"}) {
        const fs::path from = SourceDir / "tests/fixtures" / module;
        if (fs::is_directory(from))
            fs::copy(from, program / module, fs::copy_options::recursive);
    }
    const fs::path data = SourceDir / "data";
    if (!fs::is_directory(data))
        return;
    for (const fs::directory_entry& entry : fs::directory_iterator(data)) {
        const fs::path name = entry.path().filename();
        if (entry.is_regular_file() && name.extension() == ".lng")
            fs::copy_file(entry.path(), program / name);
        else if (entry.is_directory() && (name == "templates" || name == "help"))
            fs::copy(entry.path(), program / name, fs::copy_options::recursive);
    }
}

void TWindowFixture::CopyFixtureModule(const std::string& name) const {
    fs::copy(SourceDir / "tests/fixtures" / name, fs::path(ProgramFolder()) / name,
             fs::copy_options::recursive);
}

void TWindowFixture::WriteProgramFile(const std::string& relative, const std::string& bytes) const {
    WriteBytes(fs::path(ProgramFolder()) / relative, bytes);
}

void TWindowFixture::RemoveProgramFile(const std::string& relative) const {
    fs::remove_all(fs::path(ProgramFolder()) / relative);
}

void TWindowFixture::WriteConfigFile(const std::string& name, const std::string& bytes) const {
    WriteBytes(fs::path(ConfigFolder()) / name, bytes);
}

std::string TWindowFixture::ReadConfigFile(const std::string& name) const {
    return ReadBytes(fs::path(ConfigFolder()) / name);
}

bool TWindowFixture::ConfigFileExists(const std::string& name) const {
    return fs::exists(fs::path(ConfigFolder()) / name);
}

// The ini file is loaded afresh on each call, so it shows what a closed window wrote; LoginName is
// put before key as it stands.
std::string TWindowFixture::SettingsValue(const std::string& key) const {
    TMultiLanguage settings;
    settings.LoadIniFile(ConfigFolder() + "versaro.ini");
    return settings.GetValueDef(LoginName + key, "<none>");
}

// The window's own start-up runs before it is shown; the wait for activation makes key and focus
// events reach it, and a timeout throws.
std::unique_ptr<TMainForm> TWindowFixture::Start() const {
    auto form = std::make_unique<TMainForm>(
        TProgramPaths{ProgramFolder(), ConfigFolder(), TempFolder(), LoginName, UserModuleFolder()});
    form->Start();
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get()))
        throw std::runtime_error("the window did not become active");
    return form;
}

TMainForm& TWindowFixture::Open() {
    Form = Start();
    return *Form;
}

// Requires an open first window; close() runs the shut-down that saves files, and reset then
// destroys the form.
void TWindowFixture::Close() {
    Form->close();
    Form.reset();
}

TMainForm& TWindowFixture::OpenSecond() {
    Second = Start();
    return *Second;
}

void TWindowFixture::CloseSecond() {
    Second->close();
    Second.reset();
}

// Looks in the first window only, so the second must be driven through its own reference.
void TWindowFixture::Trigger(const char* actionName) const {
    QAction* action = Find<QAction>(actionName);
    if (action == nullptr)
        throw std::runtime_error(std::string("no action ") + actionName);
    action->trigger();
}

QString TWindowFixture::ViewerText() const {
    return ViewerOf(*Form)->ShownText();
}

// A missing PreviewBox counts as not visible.
bool TWindowFixture::PreviewVisible() const {
    const auto* box = Find<QWidget>("PreviewBox");
    return box != nullptr && box->isVisible();
}

// Runs on each timer tick and does nothing without an active modal widget.
void TWindowFixture::AnswerModalDialog() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr)
        return;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        const QString text =
            box->text() + (box->informativeText().isEmpty() ? QString() : "\n" + box->informativeText());
        MessagesSeen << text;
        // For a box whose buttons are Save, Discard and Cancel, false clicks whichever of Discard
        // (destructive) or Cancel (reject) comes first in buttons() order; Save's accept role is
        // skipped.
        const bool affirmative = Answer(text);
        for (QAbstractButton* button : box->buttons()) {
            const QMessageBox::ButtonRole role = box->buttonRole(button);
            const bool positive = role == QMessageBox::AcceptRole || role == QMessageBox::YesRole;
            const bool negative = role == QMessageBox::RejectRole || role == QMessageBox::DestructiveRole ||
                                  role == QMessageBox::NoRole;
            if ((affirmative && positive) || (!affirmative && negative)) {
                button->click();
                return;
            }
        }
        // No button had a matching role, for instance Answer is true but only Cancel exists, so
        // the box is rejected.
        box->reject();
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        // Other dialogs have no text to answer, so only their title is recorded and they are
        // always rejected.
        MessagesSeen << dialog->windowTitle();
        dialog->reject();
    }
}

} // namespace versaro
