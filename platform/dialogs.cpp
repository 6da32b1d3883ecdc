#include "platform/dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>

namespace versaro {

QString PickFolder(QWidget* parent, const QString& title, const QString& prompt, const QString& initial) {
    // Qt's folder dialog has no room for a prompt line; the title carries both.
    const QString caption = prompt.isEmpty() ? title : title + QStringLiteral(" - ") + prompt;
    return QFileDialog::getExistingDirectory(parent, caption, initial, QFileDialog::ShowDirsOnly);
}

QColor PickColor(QWidget* parent, const QColor& initial) {
    const QColor chosen = QColorDialog::getColor(initial, parent);
    return chosen.isValid() ? chosen : initial;
}

QFont PickFont(QWidget* parent, const QFont& initial, bool& ok) {
    ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, initial, parent);
    return ok ? chosen : initial;
}

QString PickSaveFileName(QWidget* parent, const QString& initialPath, const QString& filter) {
    // Qt's save dialog asks before replacing a file and has no read-only box.
    return QFileDialog::getSaveFileName(parent, QString(), initialPath, filter);
}

QString PickOpenFileName(QWidget* parent, const QString& initialFolder, const QString& filter) {
    return QFileDialog::getOpenFileName(parent, QString(), initialFolder, filter);
}

bool AskPrintSettings(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool AskRetryOrDiscard(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, parent);
    QPushButton* retry = box.addButton(QMessageBox::Retry);
    box.addButton(QObject::tr("Close without saving"), QMessageBox::DestructiveRole);
    box.setDefaultButton(retry);
    // Esc keeps the unsaved work: only an explicit choice discards it.
    box.setEscapeButton(retry);
    box.exec();
    return box.clickedButton() == retry;
}

} // namespace versaro
