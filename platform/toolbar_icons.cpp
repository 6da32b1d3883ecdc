/*
 * Maps toolbar button names to icons: a fixed table gives each button up to two desktop theme icon
 * names, tried in order, and an SVG built into the program and named after the button serves when
 * the theme has neither. The SVG resource is registered on the first fallback lookup.
 */
#include "platform/toolbar_icons.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>

#include <array>

// The icons are compiled into this static library; a function outside the namespace
// registers them, and calling it keeps the linker from dropping them.
static void InitIconResource() {
    Q_INIT_RESOURCE(icons);
}

namespace versaro {
namespace {

struct TButtonGlyph {
    const char* Button;
    std::array<const char*, 2> ThemeNames; // first found wins
};

constexpr std::array<TButtonGlyph, 15> Glyphs{{
    {"PrevChapterButton", {"go-previous", nullptr}},
    {"GoButton", {"go-jump", nullptr}},
    {"NextChapterButton", {"go-next", nullptr}},
    {"SearchButton", {"edit-find", nullptr}},
    {"CopyButton", {"edit-copy", nullptr}},
    {"BookmarkButton", {"bookmark-new", nullptr}},
    {"HistoryButton", {"document-open-recent", "view-history"}},
    {"NewButton", {"tab-new", "window-new"}},
    {"CloseButton", {"tab-close", "window-close"}},
    {"OpenButton", {"document-open", nullptr}},
    {"SaveButton", {"document-save-as", nullptr}},
    {"PrintButton", {"document-print", nullptr}},
    {"PreviewButton", {"document-print-preview", nullptr}},
    {"HelpButton", {"help-contents", nullptr}},
    {"SoundButton", {"media-playback-start", nullptr}},
}};

const TButtonGlyph* FindGlyph(const QString& buttonName) {
    for (const auto& glyph : Glyphs)
        if (buttonName == QLatin1String(glyph.Button))
            return &glyph;
    return nullptr;
}

} // namespace

QIcon FallbackToolbarIcon(const QString& buttonName) {
    // A function-local static is initialised once, even across threads, so the resource is
    // registered on the first call only.
    static const bool registered = (InitIconResource(), true);
    (void)registered;
    const QString path = QStringLiteral(":/icons/%1.svg").arg(buttonName);
    // The table check refuses unknown names even if a file of that name exists; the exists check
    // gives a null icon for a listed button with no SVG.
    return FindGlyph(buttonName) && QFile::exists(path) ? QIcon(path) : QIcon();
}

QIcon ToolbarIcon(const QString& buttonName) {
    const TButtonGlyph* glyph = FindGlyph(buttonName);
    if (!glyph)
        return {};
    // Theme names are tried in table order: "document-open-recent" wins over "view-history" when a
    // theme has both.
    for (const char* name : glyph->ThemeNames)
        if (name && QIcon::hasThemeIcon(QLatin1String(name)))
            return QIcon::fromTheme(QLatin1String(name));
    return FallbackToolbarIcon(buttonName);
}

QStringList ToolbarIconNames() {
    QStringList names;
    for (const auto& glyph : Glyphs)
        names << QLatin1String(glyph.Button);
    return names;
}

QCursor ZoomCursor() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::RoundCap));
    // The handle is drawn before the lens so the white-filled lens covers its inner end at
    // (18,18), about 8.5 pixels from the centre and so inside the radius of 9.
    painter.drawLine(QPointF(18, 18), QPointF(28, 28));
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(12, 12), 9, 9);
    painter.drawLine(QPointF(8, 12), QPointF(16, 12));
    painter.drawLine(QPointF(12, 8), QPointF(12, 16));
    painter.end();
    return QCursor(pixmap, 12, 12);
}

} // namespace versaro
