/*
 * Passes each paint and mouse press to the owner's callbacks, with the held buttons and the press
 * point; an unset callback is skipped.
 */
#include "window/paint_box.h"

#include <QMouseEvent>
#include <QPainter>

namespace versaro {

void TPaintBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (OnPaint)
        OnPaint(painter);
}

void TPaintBox::mousePressEvent(QMouseEvent* event) {
    if (OnMouseDown)
        OnMouseDown(event->buttons(), event->position().toPoint().x(), event->position().toPoint().y());
}

} // namespace versaro
