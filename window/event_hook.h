#pragma once

#include <QEvent>
#include <QObject>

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
    bool eventFilter(QObject* watched, QEvent* event) override { return Handler(watched, event); }

private:
    std::function<bool(QObject*, QEvent*)> Handler;
};

} // namespace versaro
