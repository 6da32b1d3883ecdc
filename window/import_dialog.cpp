// "Import books...": the reader's SWORD library imported from the window by versaro-import,
// which runs as a process of its own so that the window stays responsive.
#include "window/import_dialog.h"

#include "platform/text_convert.h"
#include "window/main_form.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace versaro {
namespace {

// The enum order is the order of the header labels; Columns is their count, and ColumnName carries
// the check box and the module name as user data.
enum TColumn { ColumnName, ColumnKind, ColumnLanguage, ColumnSize, ColumnState, ColumnDescription, Columns };

// A stopped importer removes what it half wrote; one that had to be killed cannot, and its
// hidden folders ("." + module + ".partial-...") are removed here.
constexpr int StopWaitMilliseconds = 10000;

// A file name as Qt takes it.
QString PathText(const std::string& path) {
    // decodeName turns the bytes from the local file-name encoding into a QString.
    return QFile::decodeName(QByteArray::fromStdString(path));
}

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string LowerCase(std::string s) {
    // The cast to unsigned char keeps std::tolower away from negative char values, which would be
    // undefined.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// The language key of a word of the importer: "ImportKind" and "commentary" give
// "ImportKindCommentary".
std::string KeyOf(const char* prefix, std::string word) {
    // Only the first letter is raised; an empty word gives the prefix alone.
    if (!word.empty())
        word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
    return prefix + word;
}

// versaro-import beside the program (the build's folder), else the one on PATH (installed).
QString FindImporter(const std::string& programFolder) {
    const QString beside = PathText(programFolder + "versaro-import");
    if (QFileInfo(beside).isExecutable())
        return beside;
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("versaro-import"));
    // A bare name leaves the search to QProcess; if it cannot start, StartImporter reports
    // FailedToStart.
    return onPath.isEmpty() ? QStringLiteral("versaro-import") : onPath;
}

void RemoveHalfWritten(const std::string& into, const std::vector<std::string>& modules) {
    std::error_code error;
    // The error_code overloads make a missing or unreadable folder end the loop instead of
    // throwing.
    for (fs::directory_iterator entry(into, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        for (const std::string& module : modules) {
            std::error_code ignored; // a folder that will not go stays hidden clutter
            // rfind at 0 is a prefix test on the lowercased name: module "KJV" matches
            // ".kjv.partial-" followed by anything.
            if (name.rfind("." + LowerCase(module) + ".partial-", 0) == 0)
                fs::remove_all(entry->path(), ignored);
        }
    }
}

} // namespace

// The list process starts at once, so the table fills as soon as the importer answers.
TImportDialog::TImportDialog(TImportSetup setup, QWidget* parent) : QDialog(parent), Setup(std::move(setup)) {
    setObjectName(QStringLiteral("ImportDialog"));
    setWindowTitle(Setup.Text("ImportTitle"));
    BuildLayout();
    resize(760, 460);
    ListLibrary();
}

TImportDialog::~TImportDialog() {
    // The window may be going too: no handler of the dialog runs from here on.
    for (QProcess* process : {Lister, Importer})
        if (process)
            process->disconnect(this);
    if (Lister)
        Lister->kill(); // a list writes nothing
    if (!Importing())
        return;
    // The destructor blocks for up to StopWaitMilliseconds waiting for a clean stop before
    // StopHard kills the process.
    Importer->terminate();
    if (!Importer->waitForFinished(StopWaitMilliseconds))
        StopHard();
}

bool TImportDialog::Importing() const {
    // Importer is null between runs, and NotRunning covers a process that has ended before
    // ImportFinished has cleared it.
    return Importer != nullptr && Importer->state() != QProcess::NotRunning;
}

void TImportDialog::BuildLayout() {
    Status = new QLabel(this);
    Status->setObjectName(QStringLiteral("ImportStatus"));
    List = new QTreeWidget(this);
    List->setObjectName(QStringLiteral("ImportList"));
    List->setRootIsDecorated(false);
    List->setColumnCount(Columns);
    List->setHeaderLabels({Setup.Text("ImportColumnModule"), Setup.Text("ImportColumnKind"),
                           Setup.Text("ImportColumnLanguage"), Setup.Text("ImportColumnSize"),
                           Setup.Text("ImportColumnState"), Setup.Text("ImportColumnDescription")});
    List->header()->setStretchLastSection(true);
    ModuleLabel = new QLabel(this);
    ModuleLabel->setObjectName(QStringLiteral("ImportModuleLabel"));
    ModuleProgress = new QProgressBar(this);
    ModuleProgress->setObjectName(QStringLiteral("ModuleProgress"));
    OverallProgress = new QProgressBar(this);
    OverallProgress->setObjectName(QStringLiteral("OverallProgress"));
    OverallProgress->setFormat(Setup.Text("ImportOverall")); // "All ticked books: %p%"
    Errors = new QListWidget(this);
    Errors->setObjectName(QStringLiteral("ImportErrors"));
    Errors->setMaximumHeight(90);
    Errors->hide();
    ImportButton = new QPushButton(Setup.Text("ImportButton"), this);
    ImportButton->setObjectName(QStringLiteral("ImportButton"));
    CancelButton = new QPushButton(Setup.Text("ImportCancel"), this);
    CancelButton->setObjectName(QStringLiteral("ImportCancelButton"));
    CloseButton = new QPushButton(Setup.Text("ImportClose"), this);
    CloseButton->setObjectName(QStringLiteral("ImportCloseButton"));
    connect(ImportButton, &QPushButton::clicked, this, &TImportDialog::ImportButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &TImportDialog::CancelButtonClick);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);
    // Import waits until the list is filled; Cancel is enabled only while an import runs.
    ImportButton->setEnabled(false);
    CancelButton->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {ImportButton, CancelButton, CloseButton})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{Status, List, ModuleLabel, ModuleProgress, OverallProgress, Errors})
        layout->addWidget(widget);
    layout->addLayout(buttons);
}

QProcess* TImportDialog::StartImporter(const QStringList& arguments) {
    auto* process = new QProcess(this);
    // The handler is connected before start() so a failed start is not missed.
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return; // the other errors end in finished()
        AddError(Format("ImportNoProgram", {Setup.Program, process->errorString()}));
        Status->clear();
        if (process == Importer)
            RestoreButtons();
        (process == Lister ? Lister : Importer) = nullptr;
        // deleteLater, because this runs inside the process's own signal.
        process->deleteLater();
    });
    // Setup.Options come before the subcommand, e.g. the options followed by "list --into
    // <folder>".
    process->start(Setup.Program, Setup.Options + arguments);
    return process;
}

void TImportDialog::ListLibrary() {
    Status->setText(Setup.Text("ImportReading"));
    QStringList arguments{QStringLiteral("list")};
    if (!Setup.Into.empty())
        arguments << QStringLiteral("--into") << PathText(Setup.Into);
    // Each non-empty known folder gets its own --modules argument.
    for (const std::string& folder : Setup.Known)
        if (!folder.empty())
            arguments << QStringLiteral("--modules") << PathText(folder);
    Lister = StartImporter(arguments);
    connect(Lister, &QProcess::finished, this, &TImportDialog::ListFinished);
}

void TImportDialog::ListFinished() {
    // Both streams and the exit state are read before the process is scheduled for deletion.
    const QByteArray output = Lister->readAllStandardOutput();
    const QString error = QString::fromUtf8(Lister->readAllStandardError()).trimmed();
    // Success requires a normal exit with code 0; anything else shows the importer's stderr.
    const bool listed = Lister->exitStatus() == QProcess::NormalExit && Lister->exitCode() == 0;
    Lister->deleteLater();
    Lister = nullptr;
    if (!listed) {
        Status->setText(QString());
        AddError(Format("ImportListFailed", {error}));
        return;
    }
    FillList(ParseLibraryList(output.toStdString()));
}

QString TImportDialog::StateText(TLibraryState state) const {
    switch (state) {
    case TLibraryState::Imported:
        return Setup.Text("ImportStateImported");
    case TLibraryState::Locked:
        return Setup.Text("ImportStateLocked");
    case TLibraryState::Unsupported:
        return Setup.Text("ImportStateUnsupported");
    case TLibraryState::Unreadable:
        return Setup.Text("ImportStateUnreadable");
    case TLibraryState::Importable:
        break;
    }
    // Importable, and any value the switch does not return for, gets the importable text.
    return Setup.Text("ImportStateImportable");
}

void TImportDialog::FillList(const std::vector<TLibraryModule>& modules) {
    List->clear();
    for (const TLibraryModule& module : modules) {
        auto* item = new QTreeWidgetItem(List);
        item->setText(ColumnName, FromUtf8(module.Name));
        // The importer's kind word becomes a language key, e.g. "commentary" gives
        // "ImportKindCommentary".
        item->setText(ColumnKind, Setup.Text(KeyOf("ImportKind", module.Kind).c_str()));
        item->setText(ColumnLanguage, FromUtf8(module.Language));
        item->setText(ColumnSize, FromUtf8(module.Size));
        item->setText(ColumnState, StateText(module.State));
        item->setText(ColumnDescription, FromUtf8(module.Description));
        // ImportButtonClick reads the name from this role, not from the shown text.
        item->setData(ColumnName, Qt::UserRole, FromUtf8(module.Name));
        // Only what can be imported and is not yet has a box to tick.
        if (module.State == TLibraryState::Importable)
            item->setCheckState(ColumnName, Qt::Unchecked);
        else
            item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
    }
    for (int column = 0; column < ColumnDescription; ++column)
        List->resizeColumnToContents(column);
    Status->setText(Setup.Text(modules.empty() ? "ImportNone" : "ImportChoose"));
    // Enabled whenever any module is listed, even if none can be ticked; a click with nothing
    // ticked does nothing.
    ImportButton->setEnabled(!modules.empty());
}

void TImportDialog::ImportButtonClick() {
    if (Importing())
        return;
    std::vector<std::string> names;
    QStringList arguments{QStringLiteral("--progress")};
    if (!Setup.Into.empty())
        arguments << QStringLiteral("--into") << PathText(Setup.Into);
    for (int i = 0; i < List->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = List->topLevelItem(i);
        if ((item->flags() & Qt::ItemIsUserCheckable) && item->checkState(ColumnName) == Qt::Checked) {
            arguments << item->data(ColumnName, Qt::UserRole).toString();
            names.push_back(item->data(ColumnName, Qt::UserRole).toString().toStdString());
        }
    }
    // With nothing ticked no process starts and the buttons stay as they are.
    if (names.empty())
        return;
    Errors->clear();
    Errors->hide();
    // A fresh TImportRun built from the ticked names tracks the current module, imports, failures
    // and percentages.
    Run = std::make_unique<TImportRun>(names);
    ImportButton->setEnabled(false);
    CancelButton->setEnabled(true);
    // Close stays disabled while importing; closeEvent also turns a close into a stop.
    CloseButton->setEnabled(false);
    List->setEnabled(false);
    // Shown before start so the bars drop the previous run's values.
    ShowProgress();
    Importer = StartImporter(arguments);
    connect(Importer, &QProcess::readyReadStandardOutput, this, &TImportDialog::ImporterOutput);
    connect(Importer, &QProcess::finished, this, &TImportDialog::ImportFinished);
}

void TImportDialog::ImporterOutput() {
    // canReadLine limits parsing to complete lines; a partial line waits for the next readyRead.
    while (Importer->canReadLine()) {
        const std::string line = QString::fromUtf8(Importer->readLine()).trimmed().toStdString();
        // The sizes before Apply tell whether this line added an import or a failure; lines Apply
        // rejects are skipped.
        const std::size_t doneBefore = Run->Imported().size();
        const std::size_t failedBefore = Run->Failures().size();
        if (!Run->Apply(line))
            continue;
        if (Run->Imported().size() > doneBefore)
            for (const auto& item : List->findItems(FromUtf8(Run->Imported().back()), Qt::MatchExactly)) {
                item->setText(ColumnState, StateText(TLibraryState::Imported));
                item->setData(ColumnName, Qt::CheckStateRole, QVariant());
                item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
            }
        if (Run->Failures().size() > failedBefore) {
            const TImportRun::TFailure& failure = Run->Failures().back();
            // A reason the language file has no text for reads as any other failure.
            std::string key = KeyOf("ImportFailed", failure.Reason);
            // Text giving back the key itself means the language has no entry, so the generic
            // failure text is used.
            if (Setup.Text(key.c_str()) == FromUtf8(key))
                key = "ImportFailedOther";
            AddError(Format(key.c_str(), {FromUtf8(failure.Module)}));
        }
    }
    // Progress is redrawn once per batch of lines, not once per line.
    ShowProgress();
}

void TImportDialog::ShowProgress() {
    if (Run->Current().empty())
        ModuleProgress->reset(); // between modules the bar is empty, not at 0 %
    else
        ModuleProgress->setValue(Run->ModulePercent());
    OverallProgress->setValue(Run->OverallPercent());
    ModuleLabel->setText(Run->Current().empty() ? QString()
                                                : Format("ImportRunning", {FromUtf8(Run->Current())}));
}

void TImportDialog::ImportFinished() {
    // Lines still buffered are applied before the final state is read, so the last progress and
    // failures are not lost.
    ImporterOutput();
    const QString error = QString::fromUtf8(Importer->readAllStandardError()).trimmed();
    const bool crashed = Importer->exitStatus() != QProcess::NormalExit;
    Importer->deleteLater();
    Importer = nullptr;
    // A crash is reported only when no close asked for the stop and no module failure already
    // explains it.
    if (crashed && !CloseWhenStopped && Run->Failures().empty())
        AddError(Format("ImportBroken", {error}));
    // Done counts against imported plus failed, e.g. 3 imported and 1 failed give 3 and 4; modules
    // never reached are not counted.
    Status->setText(Format("ImportDone", {QString::number(Run->Imported().size()),
                                          QString::number(Run->Imported().size() + Run->Failures().size())}));
    RestoreButtons();
    // The window rescans modules only if at least one was imported.
    if (!Run->Imported().empty() && Setup.ModulesAdded)
        Setup.ModulesAdded();
    // Importer is null by now, so closeEvent accepts this close.
    if (CloseWhenStopped)
        close();
}

void TImportDialog::RestoreButtons() {
    ModuleProgress->reset();
    ModuleLabel->clear();
    ImportButton->setEnabled(true);
    CancelButton->setEnabled(false);
    CloseButton->setEnabled(true);
    List->setEnabled(true);
}

void TImportDialog::CancelButtonClick() {
    if (!Importing())
        return;
    // Disabled so that a second click cannot start another stop timer.
    CancelButton->setEnabled(false);
    // SIGTERM: the importer stops at its next step and removes what it half wrote.
    Importer->terminate();
    // The timer is bound to the dialog and does nothing if the importer has already stopped.
    QTimer::singleShot(StopWaitMilliseconds, this, [this] {
        if (Importing())
            StopHard();
    });
}

void TImportDialog::StopHard() {
    Importer->kill();
    Importer->waitForFinished();
    // Only the module being written when killed is cleaned up; without a run or a current module
    // nothing is removed.
    if (!Setup.Into.empty() && Run && !Run->Current().empty())
        RemoveHalfWritten(Setup.Into, {Run->Current()});
}

void TImportDialog::AddError(const QString& text) {
    Errors->addItem(text);
    Errors->show();
}

// Each value replaces the next "%s" in order, e.g. "%s of %s" with 3 and 4 gives "3 of 4"; values
// beyond the last "%s" are dropped.
QString TImportDialog::Format(const char* key, const QStringList& values) const {
    QString text = Setup.Text(key);
    for (const QString& value : values) {
        const qsizetype at = text.indexOf(QStringLiteral("%s"));
        if (at < 0)
            break;
        text.replace(at, 2, value);
    }
    return text;
}

void TImportDialog::closeEvent(QCloseEvent* event) {
    if (!Importing()) {
        event->accept();
        return;
    }
    // The import stops first; the dialog closes when it has.
    CloseWhenStopped = true;
    CancelButtonClick();
    event->ignore();
}

void TMainForm::miImportBooksClick() {
    // Only one import dialog at a time: an open one is brought forward instead.
    if (auto* open = findChild<TImportDialog*>()) {
        open->raise();
        open->activateWindow();
        return;
    }
    TImportSetup setup;
    // A configured ImporterProgram takes precedence over the search.
    setup.Program = ImporterProgram.isEmpty() ? FindImporter(ExePath) : ImporterProgram;
    setup.Options = ImporterOptions;
    setup.Into = UserModulePath;
    // The program folder and the second module folder are the known module folders passed to the
    // lister.
    setup.Known = {ExePath, Settings.SecondPath};
    setup.Text = [this](const char* key) { return AnsiToQ(Lang.GetValue(key)); };
    setup.ModulesAdded = [this] { ScanModules(); };
    auto* dialog = new TImportDialog(std::move(setup), this);
    // Closing deletes the dialog, and its destructor stops any import still running.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

} // namespace versaro
