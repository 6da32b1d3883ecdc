/*
 * Checks the toolbar's icons. ToolbarIconNames must list exactly these fifteen buttons in this
 * order, and ToolbarIcon must give each of them a non-null icon. FallbackToolbarIcon's own
 * drawings must each have visible pixels and all differ from one another. An unknown name gives a
 * null icon, and the zoom cursor is checked by sampling pixels at fixed points.
 */
#include "platform/toolbar_icons.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace versaro {
namespace {

const QStringList Buttons{"PrevChapterButton", "GoButton",       "NextChapterButton", "SearchButton",
                          "CopyButton",        "BookmarkButton", "HistoryButton",     "NewButton",
                          "CloseButton",       "OpenButton",     "SaveButton",        "PrintButton",
                          "PreviewButton",     "HelpButton",     "SoundButton"};

// Renders the fallback icon at 24×24 so that glyphs can be compared pixel by pixel.
QImage Glyph(const QString& button) {
    return FallbackToolbarIcon(button).pixmap(24, 24).toImage();
}

// Any pixel with alpha above zero counts as drawn; a fully transparent image means nothing was
// painted.
bool HasInk(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).alpha() > 0)
                return true;
    return false;
}

TEST(ToolbarIcons, EveryToolbarButtonHasAGlyph) {
    EXPECT_EQ(ToolbarIconNames(), Buttons);
    for (const QString& button : Buttons)
        EXPECT_FALSE(ToolbarIcon(button).isNull()) << button.toStdString();
}

TEST(ToolbarIcons, OwnGlyphsAreDrawnAndTellTheButtonsApart) {
    for (int i = 0; i < Buttons.size(); ++i) {
        const QImage glyph = Glyph(Buttons[i]);
        ASSERT_FALSE(glyph.isNull()) << Buttons[i].toStdString();
        EXPECT_TRUE(HasInk(glyph)) << Buttons[i].toStdString();
        // Each glyph is compared only with the earlier ones, so every pair is checked exactly
        // once.
        for (int j = 0; j < i; ++j)
            EXPECT_NE(glyph, Glyph(Buttons[j]))
                << Buttons[i].toStdString() << " " << Buttons[j].toStdString();
    }
}

TEST(ToolbarIcons, UnknownButtonHasNoGlyph) {
    EXPECT_TRUE(ToolbarIcon("NoSuchButton").isNull());
    EXPECT_TRUE(FallbackToolbarIcon("NoSuchButton").isNull());
}

TEST(ToolbarIcons, ZoomCursorIsAMagnifierAimedAtItsLens) {
    const QCursor cursor = ZoomCursor();
    const QImage image = cursor.pixmap().toImage();
    ASSERT_EQ(image.size(), QSize(32, 32));
    // The hot spot is at the centre of the lens, where the plus sign is drawn, so a click aims
    // through the lens and not at the tip of the handle.
    EXPECT_EQ(cursor.hotSpot(), QPoint(12, 12));
    EXPECT_EQ(image.pixelColor(9, 9), QColor(Qt::white)); // inside the lens
    EXPECT_EQ(image.pixelColor(12, 12).alpha(), 255);     // the plus sign
    EXPECT_GT(image.pixelColor(25, 25).alpha(), 200);     // the handle
    EXPECT_EQ(image.pixelColor(30, 2).alpha(), 0);        // outside
}

} // namespace
} // namespace versaro
