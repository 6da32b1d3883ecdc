// The dialogs as the reader leaves them: cancelled, or answered.
#include "platform/dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace versaro {
namespace {

// Runs answer on the next modal dialog once it is up.
class TDialogAnswer {
public:
    // The timer fires every 10 ms, including while the dialog under test runs its own modal loop,
    // so the answer is given from inside the modal call. It stops at the first modal widget found,
    // so the answer runs once.
    explicit TDialogAnswer(std::function<void(QWidget*)> answer) : Answer(std::move(answer)) {
        QObject::connect(&Timer, &QTimer::timeout, [this] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                Timer.stop();
                Answer(dialog);
            }
        });
        Timer.start(10);
    }

private:
    std::function<void(QWidget*)> Answer;
    QTimer Timer;
};

void Reject(QWidget* dialog) {
    // The modal widget is expected to be a QDialog; reject closes it as a cancel would.
    qobject_cast<QDialog*>(dialog)->reject();
}

TEST(Dialogs, CancelledColourDialogGivesTheInitialColour) {
    TDialogAnswer answer(Reject);
    // Cancelling must give back the initial colour.
    EXPECT_EQ(PickColor(nullptr, QColor(0xDE, 0xEF, 0xF7)), QColor(0xDE, 0xEF, 0xF7));
}

TEST(Dialogs, ChosenColourIsReturned) {
    TDialogAnswer answer([](QWidget* dialog) {
        auto* colours = qobject_cast<QColorDialog*>(dialog);
        colours->setCurrentColor(QColor(255, 0, 0));
        colours->accept();
    });
    EXPECT_EQ(PickColor(nullptr, QColor(0xDE, 0xEF, 0xF7)), QColor(255, 0, 0));
}

TEST(Dialogs, CancelledFontDialogKeepsTheFont) {
    TDialogAnswer answer(Reject);
    // ok starts true so the test shows that PickFont set it to false on cancel.
    bool ok = true;
    const QFont initial("DejaVu Serif", 14);
    EXPECT_EQ(PickFont(nullptr, initial, ok), initial);
    EXPECT_FALSE(ok);
}

TEST(Dialogs, CancelledFolderDialogGivesNothing) {
    TDialogAnswer answer(Reject);
    EXPECT_EQ(PickFolder(nullptr, "Versaro", "Modules", QDir::tempPath()), "");
}

bool AskToSaveSettings() {
    return AskRetryOrDiscard(nullptr, "Versaro", "The settings cannot be written.", "Try again", "Lose them");
}

// Each answer lists the box's buttons, expects exactly two, and clicks the one whose text matches.
// If none matches, it records a failure and rejects the box so the call returns.
TEST(Dialogs, RetryOrDiscardTellsWhichWasChosen) {
    // The buttons carry the captions given, whatever the language of Qt's own texts.
    auto click = [](const char* caption) {
        return [caption](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            QStringList captions;
            for (QAbstractButton* button : box->buttons())
                captions << button->text();
            EXPECT_EQ(captions.size(), 2);
            for (QAbstractButton* button : box->buttons())
                if (button->text() == QLatin1String(caption))
                    return button->click();
            ADD_FAILURE() << "no button " << caption << " among "
                          << captions.join(QLatin1Char(',')).toStdString();
            box->reject();
        };
    };
    {
        TDialogAnswer answer(click("Try again"));
        // Each answer lives in its own block, so its timer is destroyed before the next dialog
        // opens.
        EXPECT_TRUE(AskToSaveSettings());
    }
    {
        TDialogAnswer answer(click("Lose them"));
        EXPECT_FALSE(AskToSaveSettings());
    }
}

TEST(Dialogs, EscapeDoesNotDiscardUnsavedWork) {
    // Escape on the box must not count as discarding: AskRetryOrDiscard returns true, as for
    // retry.
    TDialogAnswer answer([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    EXPECT_TRUE(AskToSaveSettings());
}

} // namespace
} // namespace versaro
