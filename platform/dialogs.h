#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QPrinter;
class QWidget;

// The standard dialogs as the window uses them.
namespace versaro {

// A folder chosen by the reader, without a trailing "/"; empty when cancelled.
QString PickFolder(QWidget* parent, const QString& title, const QString& prompt, const QString& initial);
// A colour chosen by the reader; initial when cancelled.
QColor PickColor(QWidget* parent, const QColor& initial);
// A font chosen by the reader; ok tells whether one was chosen (else initial comes back).
QFont PickFont(QWidget* parent, const QFont& initial, bool& ok);
// The colour dialog preset to initial; an invalid colour when cancelled.
QColor ChooseColor(QWidget* parent, const QColor& initial);
// The font dialog preset to font (and, when color is given, with a button for the text
// colour preset to *color); false when cancelled, else font and *color hold the choice.
// Qt's font dialog has no character set to choose.
bool ChooseFont(QWidget* parent, QFont& font, QColor* color);
// A file name to save to, the reader asked before an existing file is replaced; empty when
// cancelled. initialPath is the proposed folder and name, filter as Qt writes it.
QString PickSaveFileName(QWidget* parent, const QString& initialPath, const QString& filter);
// An existing file to open; empty when cancelled.
QString PickOpenFileName(QWidget* parent, const QString& initialFolder, const QString& filter);
// The print dialog for printer; true when the reader chose to print.
bool AskPrintSettings(QWidget* parent, QPrinter& printer);
// Asks whether to try again or to close without saving; true for trying again. The two
// buttons carry retryCaption and discardCaption, so that they speak the interface language.
bool AskRetryOrDiscard(QWidget* parent, const QString& title, const QString& text,
                       const QString& retryCaption, const QString& discardCaption);

} // namespace versaro
