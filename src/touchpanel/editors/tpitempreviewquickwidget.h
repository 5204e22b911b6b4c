/*
 * Holds the designed widget's size and orientation as properties QML can bind to, apart from the
 * view's own size on screen. A setter given the value already held returns without a signal.
 */
#pragma once

#include "touchpanel/quick/tpbasequickwidget.h"

// The QML view of one look preview; square, and leaves clicks and the wheel to its parent.
class TpItemPreviewQuickWidget : public TpBaseQuickWidget
{
    Q_OBJECT
    Q_PROPERTY(int targetWidgetWidth READ targetWidgetWidth WRITE setTargetWidgetWidth NOTIFY targetWidgetWidthChanged)
    Q_PROPERTY(int targetWidgetHeight READ targetWidgetHeight WRITE setTargetWidgetHeight NOTIFY
                   targetWidgetHeightChanged)
    Q_PROPERTY(Qt::Orientation targetWidgetOrientation READ targetWidgetOrientation WRITE setTargetWidgetOrientation
                   NOTIFY targetWidgetOrientationChanged)

public:
    explicit TpItemPreviewQuickWidget(QWidget* parent = nullptr);

    int targetWidgetWidth() const { return m_targetWidgetWidth; }
    int targetWidgetHeight() const { return m_targetWidgetHeight; }
    Qt::Orientation targetWidgetOrientation() const { return m_targetWidgetOrientation; }

    // Makes the view as high as it is wide: offered a width of 120, it asks for a height of 120.
    int heightForWidth(int w) const override { return w; }
    // Must stay true: a layout asks this first and does not use heightForWidth when it is false.
    bool hasHeightForWidth() const override { return true; }

public slots:
    void setTargetWidgetWidth(int width);
    void setTargetWidgetHeight(int height);
    void setTargetWidgetOrientation(Qt::Orientation orientation);

signals:
    void targetWidgetWidthChanged(int targetWidgetWidth);
    void targetWidgetHeightChanged(int targetWidgetHeight);
    void targetWidgetOrientationChanged(Qt::Orientation targetWidgetOrientation);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // Same starting values as the preview strip; setting a width of 200 first thing therefore
    // emits nothing.
    int m_targetWidgetWidth = 200;
    int m_targetWidgetHeight = 80;
    Qt::Orientation m_targetWidgetOrientation = Qt::Horizontal;
};
