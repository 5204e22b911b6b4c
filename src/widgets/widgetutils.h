#pragma once

#include <QVector>

class QWidget;

class WidgetUtils
{
public:
    // Chains the keyboard focus along the widgets, in vector order. The first argument is
    // not used; it keeps the call shape of the forms that pass themselves.
    static void setTabOrder(QWidget* widget, const QVector<QWidget*>& widgets);
};
