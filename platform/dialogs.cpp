#include "platform/dialogs.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QGroupBox>
#include <QIcon>
#include <QLayout>
#include <QMessageBox>
#include <QPixmap>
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

QColor ChooseColor(QWidget* parent, const QColor& initial) {
    return QColorDialog::getColor(initial, parent);
}

namespace {

// A button showing the colour it holds; a click opens the colour dialog.
void AddColourButton(QFontDialog& dialog, QColor& color) {
    auto* button = new QPushButton(QColorDialog::tr("Select Color"), &dialog);
    button->setObjectName(QStringLiteral("FontColourButton"));
    auto paint = [button, &color] {
        QPixmap swatch(16, 16);
        swatch.fill(color);
        button->setIcon(QIcon(swatch));
    };
    paint();
    QObject::connect(button, &QPushButton::clicked, &dialog, [&dialog, &color, paint] {
        const QColor chosen = QColorDialog::getColor(color, &dialog);
        if (chosen.isValid())
            color = chosen;
        paint();
    });
    // Beside the underline and strike-out boxes, where the reader looks for a font's effects.
    QGroupBox* effects = nullptr;
    for (QGroupBox* box : dialog.findChildren<QGroupBox*>())
        if (!box->findChildren<QCheckBox*>().isEmpty())
            effects = box;
    if (effects != nullptr && effects->layout() != nullptr)
        effects->layout()->addWidget(button);
    else if (dialog.layout() != nullptr)
        dialog.layout()->addWidget(button);
}

} // namespace

bool ChooseFont(QWidget* parent, QFont& font, QColor* color) {
    QFontDialog dialog(font, parent);
    // Qt's own dialog, so that the colour button can be added to it.
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    QColor chosenColor = color != nullptr ? *color : QColor();
    if (color != nullptr)
        AddColourButton(dialog, chosenColor);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    font = dialog.selectedFont();
    if (color != nullptr)
        *color = chosenColor;
    return true;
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

bool AskRetryOrDiscard(QWidget* parent, const QString& title, const QString& text,
                       const QString& retryCaption, const QString& discardCaption) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, parent);
    QPushButton* retry = box.addButton(retryCaption, QMessageBox::AcceptRole);
    box.addButton(discardCaption, QMessageBox::DestructiveRole);
    box.setDefaultButton(retry);
    // Esc keeps the unsaved work: only an explicit choice discards it.
    box.setEscapeButton(retry);
    box.exec();
    return box.clickedButton() == retry;
}

} // namespace versaro
