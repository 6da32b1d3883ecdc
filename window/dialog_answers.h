#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <functional>

class QPrinter;
class QWidget;

namespace versaro {

// Who answers the window's own dialogs. Each one left empty is asked of the reader with
// the system's dialog; the window tests fill them in to answer without a reader.
struct TDialogAnswers {
    // The colour dialog preset to initial; an invalid colour when cancelled.
    std::function<QColor(QWidget* parent, const QColor& initial)> Color;
    // The font dialog; false when cancelled (color is null when the font's colour is not asked for).
    std::function<bool(QWidget* parent, QFont& font, QColor* color)> Font;
    // The file dialogs; an empty name when cancelled.
    std::function<QString(QWidget* parent, const QString& initialPath, const QString& filter)> SaveFileName;
    std::function<QString(QWidget* parent, const QString& initialFolder, const QString& filter)> OpenFileName;
    // The print dialog; false when cancelled.
    std::function<bool(QWidget* parent, QPrinter& printer)> Print;
    // The folder dialog of the second module folder; an empty name when cancelled.
    std::function<QString(QWidget* parent, const QString& title, const QString& prompt,
                          const QString& initial)>
        Folder;
};

} // namespace versaro
