#pragma once

#include <QCursor>
#include <QIcon>
#include <QString>
#include <QStringList>

// Pictures of the toolbar buttons and the preview's zoom cursor.
namespace versaro {

// The glyph of a toolbar button named as in the window ("GoButton", "PrintButton"...):
// the desktop theme's icon for the command when the theme has one, else our own.
// A null icon for an unknown name.
QIcon ToolbarIcon(const QString& buttonName);
// Our own glyph of a button, built into the program; null for an unknown name.
QIcon FallbackToolbarIcon(const QString& buttonName);
// The names of the buttons that have glyphs, in toolbar order.
QStringList ToolbarIconNames();
// A magnifier with a plus sign, hot spot in the middle of the lens.
QCursor ZoomCursor();

} // namespace versaro
