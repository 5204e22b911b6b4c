#include "widgets/widgetutils.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QBrush>
#include <QPalette>
#include <QStyleOptionViewItem>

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

QString WidgetUtils::errorLabelStyleSheet()
{
    const QColor red = readableOn(QColor(Qt::red), QApplication::palette().color(QPalette::Window), 4.5);
    return QStringLiteral("QLabel {color: %1;}").arg(red.name());
}

QColor WidgetUtils::surroundingColor(const QWidget* widget)
{
    for (const QWidget* up = widget ? widget->parentWidget() : nullptr; up; up = up->parentWidget()) {
        const QColor colour = up->palette().color(up->backgroundRole());
        if (colour.alpha() == 255)
            return colour;
    }
    return QApplication::palette().color(QPalette::Window);
}

QColor WidgetUtils::viewBackground(const QWidget* view, const QColor& fallback)
{
    const auto* scrolled = qobject_cast<const QAbstractScrollArea*>(view);
    if (!scrolled)
        return fallback;
    const QWidget* viewport = scrolled->viewport();
    const QColor colour = viewport->palette().color(viewport->backgroundRole());
    return colour.alpha() == 255 ? colour : fallback;
}

void WidgetUtils::makeItemTextReadable(QStyleOptionViewItem* option)
{
    QColor background = viewBackground(option->widget, option->palette.color(QPalette::Base));
    const double ratio = 5.0;
    if (option->backgroundBrush.style() == Qt::SolidPattern) {
        background = option->backgroundBrush.color();
        // A cell colour that no text reads on (a mid green under white) is taken darker or
        // lighter itself.
        const QColor text = option->palette.color(QPalette::Text);
        const QColor best = readableOn(text, background, ratio);
        if (contrastRatio(best, background) < ratio) {
            background = readableOn(background, best, ratio);
            option->backgroundBrush = QBrush(background);
        }
    }
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        option->palette.setColor(group, QPalette::Text,
                                 readableOn(option->palette.color(group, QPalette::Text), background, ratio));
        option->palette.setColor(group, QPalette::HighlightedText,
                                 readableOn(option->palette.color(group, QPalette::HighlightedText),
                                            option->palette.color(group, QPalette::Highlight), ratio));
    }
}
