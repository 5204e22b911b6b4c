#pragma once

#include <QSlider>
#include <QStyleOptionSlider>

// The application's slider: a thin groove, a thicker fill up to the handle and the
// style's handle.
class NvSlider : public QSlider
{
    Q_OBJECT

public:
    explicit NvSlider(QWidget* parent = nullptr);
    NvSlider(Qt::Orientation orientation, QWidget* parent = nullptr);

    QStyleOptionSlider styleOption() const;
    // Accent while the window is active and the slider has focus, gray when disabled.
    QColor genFillColor() const;
    // The fill rectangle for the current position; empty at the minimum.
    QRect fillRect() const;

signals:
    // Focus came or went: the fill colour may have changed.
    void updated();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
