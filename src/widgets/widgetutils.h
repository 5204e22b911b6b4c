#pragma once

#include <QColor>
#include <QVector>

class QWidget;

class WidgetUtils
{
public:
    // Chains the keyboard focus along the widgets, in vector order. The first argument is
    // not used; it keeps the call shape of the forms that pass themselves.
    static void setTabOrder(QWidget* widget, const QVector<QWidget*>& widgets);

    // The contrast ratio of two colours (1 to 21), by their relative luminance.
    static double contrastRatio(const QColor& a, const QColor& b);
    // The wanted colour when it stands out from the background by at least the ratio
    // (3:1, what marks and bold text need); otherwise that colour taken toward black or
    // white, whichever reads better on the background, just far enough.
    static QColor readableOn(const QColor& wanted, const QColor& background, double ratio = 3.0);
};
