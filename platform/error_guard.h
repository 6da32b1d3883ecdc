#pragma once

#include <QApplication>
#include <QString>

#include <exception>
#include <functional>
#include <optional>

// An exception that reaches Qt's event loop ends the program. Every event handler
// therefore runs inside one guard that shows the error's message and goes on.
namespace versaro {

// The message of the exception being handled; an error without a message of its own
// gets a general one. Call only inside a catch block.
QString CurrentErrorMessage();

// Runs action; returns the message of any exception it lets out, or nothing.
template <typename TAction> std::optional<QString> RunGuarded(TAction&& action) {
    try {
        action();
        return std::nullopt;
    } catch (...) {
        return CurrentErrorMessage();
    }
}

// Shows an error message in a message box titled with the application's name.
void ShowError(QWidget* parent, const QString& message);

class TGuardedApplication : public QApplication {
    Q_OBJECT
public:
    TGuardedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Shows the message of an error that escaped a handler; ShowError by default.
    std::function<void(const QString&)> OnError;
};

} // namespace versaro
