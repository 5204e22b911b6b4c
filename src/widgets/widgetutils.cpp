#include "widgets/widgetutils.h"

#include <algorithm>
#include <cmath>

#include <QWidget>

void WidgetUtils::setTabOrder(QWidget*, const QVector<QWidget*>& widgets)
{
    for (int i = 0; i + 1 < widgets.size(); ++i)
        QWidget::setTabOrder(widgets.at(i), widgets.at(i + 1));
}

namespace {

double widgetUtilsLuminance(const QColor& colour)
{
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

} // namespace

double WidgetUtils::contrastRatio(const QColor& a, const QColor& b)
{
    const double la = widgetUtilsLuminance(a);
    const double lb = widgetUtilsLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor WidgetUtils::readableOn(const QColor& wanted, const QColor& background, double ratio)
{
    if (contrastRatio(wanted, background) >= ratio)
        return wanted;
    // Darkened or lightened step by step, so a mark keeps its hue where it can.
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    const QColor toward = contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
    for (int step = 1; step <= 10; ++step) {
        const double t = step / 10.0;
        const QColor mixed = QColor::fromRgbF(wanted.redF() + (toward.redF() - wanted.redF()) * t,
                                              wanted.greenF() + (toward.greenF() - wanted.greenF()) * t,
                                              wanted.blueF() + (toward.blueF() - wanted.blueF()) * t);
        if (contrastRatio(mixed, background) >= ratio)
            return mixed;
    }
    return toward;
}
