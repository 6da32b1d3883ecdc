// No exception may reach Qt's event loop: the guard reports it and the program goes on.
#include "platform/error_guard.h"

#include "engine/engine_error.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

namespace versaro {
namespace {

// RunGuarded returns the message of an exception thrown by the action, for TEngineError as for a
// standard exception.
TEST(RunGuarded, GivesTheMessageOfAnEscapingError) {
    EXPECT_EQ(RunGuarded([] { throw TEngineError("TBible.LoadIniFile: Error loading file x"); }),
              QString("TBible.LoadIniFile: Error loading file x"));
    EXPECT_EQ(RunGuarded([] { throw std::out_of_range("index"); }), QString("index"));
}

TEST(RunGuarded, DecodesTheProgramsAnsiMessages) {
    // The thrown bytes are in the program's single-byte code page and must come back as the
    // matching Unicode text.
    EXPECT_EQ(RunGuarded([] { throw TEngineError("\xCE\xF8\xE8\xE1\xEA\xE0"); }),
              QString::fromUtf8("Ошибка"));
}

TEST(RunGuarded, ErrorOfUnknownKindStillGetsAMessage) {
    // A thrown value of a non-exception type carries no message, yet RunGuarded still returns a
    // non-empty one.
    const auto message = RunGuarded([] { throw 42; });
    ASSERT_TRUE(message);
    EXPECT_FALSE(message->isEmpty());
}

TEST(RunGuarded, GivesNothingWhenTheActionSucceeds) {
    bool ran = false;
    // When the action completes, RunGuarded gives no value, which tests false; ran shows the
    // action did run.
    EXPECT_FALSE(RunGuarded([&] { ran = true; }));
    EXPECT_TRUE(ran);
}

class GuardedApplication : public testing::Test {
protected:
    // Each test replaces OnError with a recorder and TearDown restores the saved handler. If qApp
    // is not a TGuardedApplication, App stays null, the assertion ends the test, and TearDown
    // skips the restore.
    void SetUp() override {
        App = qobject_cast<TGuardedApplication*>(qApp);
        ASSERT_TRUE(App);
        Saved = App->OnError;
        App->OnError = [this](const QString& message) { Reported << message; };
    }
    void TearDown() override {
        if (App)
            App->OnError = Saved;
    }
    TGuardedApplication* App = nullptr;
    std::function<void(const QString&)> Saved;
    QStringList Reported;
};

TEST_F(GuardedApplication, ErrorInAQueuedSlotIsReportedAndTheLoopGoesOn) {
    QObject receiver;
    bool laterRan = false;
    // Both calls are queued and run in order by processEvents, so laterRan shows the throw in the
    // first did not stop the second.
    QMetaObject::invokeMethod(
        &receiver, [] { throw TEngineError("'x' is not a valid integer value"); }, Qt::QueuedConnection);
    QMetaObject::invokeMethod(
        &receiver, [&] { laterRan = true; }, Qt::QueuedConnection);
    QCoreApplication::processEvents();
    EXPECT_EQ(Reported, QStringList{"'x' is not a valid integer value"});
    EXPECT_TRUE(laterRan);
}

TEST_F(GuardedApplication, ErrorInAButtonHandlerIsReported) {
    QPushButton button("Go");
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        if (++clicks == 1)
            throw std::runtime_error("first click fails");
    });
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    // The first click throws and the second must still reach the handler, so clicks ends at 2 with
    // a single report.
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(Reported, QStringList{"first click fails"});
    EXPECT_EQ(clicks, 2);
}

TEST_F(GuardedApplication, EscapedErrorIsShownInAMessageBoxNamedAfterTheApplication) {
    // Saved is the handler in place before SetUp; this test relies on it showing the message box.
    App->OnError = Saved; // the real message box
    QApplication::setApplicationDisplayName("Versaro");
    QString title, text;
    // Closes the box once it is up; the box runs its own event loop meanwhile.
    QTimer closer;
    // The box runs its own event loop, so this timer fires while the box is up; it records the
    // title and text, then accepts the box.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            text = box->text();
            box->accept();
            closer.stop();
        }
    });
    closer.start(10);
    QObject receiver;
    QMetaObject::invokeMethod(
        &receiver, [] { throw TEngineError("File not found: x.htm"); }, Qt::QueuedConnection);
    QCoreApplication::processEvents();
    EXPECT_EQ(title, "Versaro");
    EXPECT_EQ(text, "File not found: x.htm");
}

} // namespace
} // namespace versaro
