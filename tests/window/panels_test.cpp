// The pop-up panels: their controls are laid out so that the longest captions of the
// interface fit, however large the window's font.
#include "window_fixture.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QLayout>

#include <gtest/gtest.h>

namespace versaro {
namespace {

// A 14-point font is set on the window, then each panel is checked so that every visible button
// and label is at least as wide as its minimum size hint and lies wholly inside its panel.
TEST(PanelsTest, CaptionsFitWithALargeDialogFont) {
    TWindowFixture fixture;
    TMainForm& window = fixture.Open();
    QFont large = window.font();
    large.setPointSize(14);
    window.setFont(large);

    for (const char* name : {"AddressPanel", "SearchPanel", "HistoryPanel", "MemoPanel", "HotKeyPanel"}) {
        auto* panel = fixture.Find<QFrame>(name);
        ASSERT_NE(panel, nullptr) << name;
        panel->show();
        // The panel is shown and its layout activated before measuring, so control geometries come
        // from the layout under the new font.
        panel->layout()->activate();
        const QList<QWidget*> controls = panel->findChildren<QWidget*>();
        ASSERT_FALSE(controls.isEmpty()) << name;
        for (const QWidget* control : controls) {
            // Only buttons and labels carry captions; other controls and any hidden inside the
            // panel are not checked.
            const bool captioned = qobject_cast<const QAbstractButton*>(control) != nullptr ||
                                   qobject_cast<const QLabel*>(control) != nullptr;
            if (!captioned || !control->isVisibleTo(panel))
                continue;
            EXPECT_GE(control->width(), control->minimumSizeHint().width())
                << name << "." << control->objectName().toStdString() << " is clipped";
            EXPECT_TRUE(panel->rect().contains(control->geometry()))
                << name << "." << control->objectName().toStdString() << " lies outside its panel";
        }
        // Hidden again before the next panel is shown and measured.
        panel->hide();
    }
}

} // namespace
} // namespace versaro
