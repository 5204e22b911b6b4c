/*
 * Feeds the QML view with the designed widget's size and orientation; a setter stores before it
 * signals, so a binding that rereads the property gets the new value.
 */
#include "touchpanel/editors/tpitempreviewquickwidget.h"

#include "touchpanel/quick/cpputils.h"

#include <QMouseEvent>
#include <QQmlContext>
#include <QWheelEvent>

TpItemPreviewQuickWidget::TpItemPreviewQuickWidget(QWidget* parent)
    : TpBaseQuickWidget(parent)
{
    // The context does not own its properties, so the helper is parented to the view and goes with
    // it.
    rootContext()->setContextProperty(QStringLiteral("cppUtils"), new CppUtils(this));
}

void TpItemPreviewQuickWidget::setTargetWidgetWidth(int width)
{
    if (m_targetWidgetWidth == width)
        return;
    m_targetWidgetWidth = width;
    emit targetWidgetWidthChanged(width);
}

void TpItemPreviewQuickWidget::setTargetWidgetHeight(int height)
{
    if (m_targetWidgetHeight == height)
        return;
    m_targetWidgetHeight = height;
    emit targetWidgetHeightChanged(height);
}

void TpItemPreviewQuickWidget::setTargetWidgetOrientation(Qt::Orientation orientation)
{
    if (m_targetWidgetOrientation == orientation)
        return;
    m_targetWidgetOrientation = orientation;
    emit targetWidgetOrientationChanged(orientation);
}

// The base handler is not called, so the QML scene gets no press; the ignored event goes up to the
// parent widget.
void TpItemPreviewQuickWidget::mousePressEvent(QMouseEvent* event)
{
    event->ignore();
}

void TpItemPreviewQuickWidget::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}
