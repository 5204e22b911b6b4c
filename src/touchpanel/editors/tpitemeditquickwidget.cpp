/*
 * Offers a CppUtils object to the preview's QML and passes the edited widget's size to its root
 * item.
 */
#include "touchpanel/editors/tpitemeditquickwidget.h"

#include "touchpanel/quick/cpputils.h"

#include <QQmlContext>
#include <QQuickItem>

TpItemEditQuickWidget::TpItemEditQuickWidget(QWidget* parent)
    : TpBaseQuickWidget(parent)
{
    rootContext()->setContextProperty(QStringLiteral("cppUtils"), new CppUtils(this));
}

TpItemEditQuickWidget::~TpItemEditQuickWidget() = default;

void TpItemEditQuickWidget::setEditedWidgetSize(int width, int height)
{
    // There is no root object until a QML file has loaded, and a size given before that is
    // dropped.
    QQuickItem* root = rootObject();
    if (!root)
        return;
    root->setProperty("targetWidgetWidth", width);
    root->setProperty("targetWidgetHeight", height);
}
