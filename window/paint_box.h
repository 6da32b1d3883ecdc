#pragma once

#include <QWidget>

#include <functional>

class QPainter;

namespace versaro {

// A plain surface that hands its painting and mouse presses to its owner (the print
// preview's sheet PB1).
class TPaintBox : public QWidget {
    Q_OBJECT
public:
    explicit TPaintBox(QWidget* parent = nullptr) : QWidget(parent) {}

    std::function<void(QPainter&)> OnPaint;
    std::function<void(Qt::MouseButtons, int, int)> OnMouseDown;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace versaro
