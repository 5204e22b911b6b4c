/*
 * Extends the picture field with a screen size, a scaling mode and a colour, each a property that
 * signals its changes. The screen size drives the layout through the size hint and the height for
 * a width, while mode and colour matter only to painting. The picture itself stays in the base
 * class.
 */
#pragma once

#include "touchpanel/editors/touchpanelimagepreview.h"

#include <QColor>
#include <QSize>

// A page background in miniature: the panel screen in the page colour with the picture
// fitted by the aspect-ratio mode.
class TouchpanelPageImagePreview : public TouchpanelImagePreview
{
    Q_OBJECT
    Q_PROPERTY(QSize screenSize READ screenSize WRITE setScreenSize NOTIFY screenSizeChanged)
    Q_PROPERTY(Qt::AspectRatioMode aspectRatioMode READ aspectRatioMode WRITE setAspectRatioMode NOTIFY aspectRatioModeChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit TouchpanelPageImagePreview(QWidget* parent = nullptr);

    QSize screenSize() const { return m_screenSize; }
    Qt::AspectRatioMode aspectRatioMode() const { return m_aspectRatioMode; }
    QColor color() const { return m_color; }
    QSize sizeHint() const override;
    // Makes Qt layouts ask heightForWidth, so the height can follow the width in the screen's
    // proportions.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

public slots:
    void setScreenSize(QSize size);
    void setAspectRatioMode(Qt::AspectRatioMode mode);
    void setColor(QColor color);

signals:
    void screenSizeChanged(QSize size);
    void aspectRatioModeChanged(Qt::AspectRatioMode mode);
    void colorChanged(QColor color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Also serves as the size hint until setScreenSize is called.
    QSize m_screenSize = QSize(1280, 800);
    Qt::AspectRatioMode m_aspectRatioMode = Qt::IgnoreAspectRatio;
    // Setting a value equal to a default emits no signal, so listeners must read the starting
    // values themselves.
    QColor m_color = QColor(0xff, 0, 0);
};
