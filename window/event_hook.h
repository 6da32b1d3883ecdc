#pragma once

#include "platform/error_guard.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

#include <functional>

namespace versaro {

// An event filter that hands the events of the objects it watches to a function;
// the function answers whether the event is consumed.
class TEventHook : public QObject {
    Q_OBJECT
public:
    TEventHook(QObject* parent, std::function<bool(QObject*, QEvent*)> handler)
        : QObject(parent), Handler(std::move(handler)) {}

    // Starts watching target.
    void Watch(QObject* target) { target->installEventFilter(this); }

protected:
    // No error may cross Qt's event delivery: it is shown here, and the event counts as taken.
    bool eventFilter(QObject* watched, QEvent* event) override {
        bool consumed = false;
        if (const auto message = RunGuarded([&] { consumed = Handler(watched, event); })) {
            ShowError(qobject_cast<QWidget*>(parent()), *message);
            return true;
        }
        return consumed;
    }

private:
    std::function<bool(QObject*, QEvent*)> Handler;
};

} // namespace versaro
