#include "widgets/widgetutils.h"

#include <QWidget>

void WidgetUtils::setTabOrder(QWidget*, const QVector<QWidget*>& widgets)
{
    for (int i = 0; i + 1 < widgets.size(); ++i)
        QWidget::setTabOrder(widgets.at(i), widgets.at(i + 1));
}
