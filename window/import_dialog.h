#pragma once

#include "window/library_import.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QCloseEvent;
class QLabel;
class QListWidget;
class QProcess;
class QProgressBar;
class QPushButton;
class QTreeWidget;

namespace versaro {

// What the import dialog needs of the importer and of the window.
struct TImportSetup {
    QString Program;                          // versaro-import
    QStringList Options;                      // before every command: a test's --sword-path
    std::string Into;                         // the reader's own module folder; empty: the importer's default
    std::vector<std::string> Known;           // the window's other module folders, to see what it has
    std::function<QString(const char*)> Text; // a text of the interface language by its key
    std::function<void()> ModulesAdded;       // the window takes the new modules into its menus
};

// "Import books...": the SWORD modules installed on the machine, as versaro-import lists
// them, ticked and imported by it in the background with a progress bar for the module and
// one for all. Errors are listed in the interface language. The dialog is not modal: the
// reader goes on reading while it works.
class TImportDialog : public QDialog {
    Q_OBJECT
public:
    TImportDialog(TImportSetup setup, QWidget* parent);
    ~TImportDialog() override;

    // An import is running.
    bool Importing() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildLayout();
    QProcess* StartImporter(const QStringList& arguments);
    void ListLibrary();
    void ListFinished();
    void FillList(const std::vector<TLibraryModule>& modules);
    void ImportButtonClick();
    void ImporterOutput();
    void ImportFinished();
    void RestoreButtons();
    void CancelButtonClick();
    void StopHard();
    void ShowProgress();
    void AddError(const QString& text);
    QString Format(const char* key, const QStringList& values) const;
    QString StateText(TLibraryState state) const;

    TImportSetup Setup;
    QLabel* Status = nullptr;
    QTreeWidget* List = nullptr;
    QLabel* ModuleLabel = nullptr;
    QProgressBar* ModuleProgress = nullptr;
    QProgressBar* OverallProgress = nullptr;
    QListWidget* Errors = nullptr;
    QPushButton* ImportButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* CloseButton = nullptr;
    QProcess* Lister = nullptr;
    QProcess* Importer = nullptr;
    std::unique_ptr<TImportRun> Run;
    bool CloseWhenStopped = false;
};

} // namespace versaro
