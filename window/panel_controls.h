#pragma once

#include "platform/text_convert.h"

#include <QKeyEvent>
#include <QString>
#include <QWidget>

// Small helpers for the controls of the pop-up panels.
namespace versaro {

// A control of a panel, named as the language files address it.
template <typename Widget> Widget* MakeControl(QWidget* parent, const char* name) {
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The character a key press types, as the handlers of typed characters see it.
inline char KeyChar(const QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return '\r';
    case Qt::Key_Escape:
        return '\x1b';
    default:
        break;
    }
    const std::string typed = QToAnsi(event->text());
    return typed.size() == 1 ? typed[0] : '\0';
}

} // namespace versaro
