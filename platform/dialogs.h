#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

// The standard dialogs as the window uses them.
namespace versaro {

// A folder chosen by the reader, without a trailing "/"; empty when cancelled.
QString PickFolder(QWidget* parent, const QString& title, const QString& prompt, const QString& initial);
// A colour chosen by the reader; initial when cancelled.
QColor PickColor(QWidget* parent, const QColor& initial);
// A font chosen by the reader; ok tells whether one was chosen (else initial comes back).
QFont PickFont(QWidget* parent, const QFont& initial, bool& ok);
// Asks whether to try again or to close without saving; true for trying again.
bool AskRetryOrDiscard(QWidget* parent, const QString& title, const QString& text);

} // namespace versaro
