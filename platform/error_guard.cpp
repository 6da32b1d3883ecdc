/*
 * Keeps exceptions from escaping Qt's event loop: notify runs the normal dispatch inside
 * RunGuarded and hands any error's message to OnError, which by default shows it in a message box.
 */
#include "platform/error_guard.h"

#include "platform/text_convert.h"

#include <QMessageBox>

namespace versaro {

QString CurrentErrorMessage() {
    try {
        // Rethrows the exception being handled so its type can be tested; with none in flight the
        // language calls std::terminate.
        throw;
    } catch (const std::exception& error) {
        // The program's own errors carry texts in the ANSI code page.
        return AnsiToQ(error.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

void ShowError(QWidget* parent, const QString& message) {
    QMessageBox::critical(parent ? parent : QApplication::activeWindow(),
                          QApplication::applicationDisplayName(), message);
}

TGuardedApplication::TGuardedApplication(int& argc, char** argv)
    : QApplication(argc, argv), OnError([](const QString& message) { ShowError(nullptr, message); }) {}

bool TGuardedApplication::notify(QObject* receiver, QEvent* event) {
    bool result = false;
    if (auto message = RunGuarded([&] { result = QApplication::notify(receiver, event); })) {
        if (OnError)
            OnError(*message);
    }
    return result;
}

} // namespace versaro
