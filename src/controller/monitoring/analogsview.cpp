/*
 * Keeps one row of widgets in step with two lists of readings, filtered and raw, that arrive
 * separately. Both setters go through adjustSliders, which fits the number of sliders to the list,
 * writes the values and ends in relayout. That decides what the row shows: previews when the two
 * counts match, otherwise the sliders themselves. The sliders exist in both cases and hold the
 * latest readings, from which a new preview is filled.
 */
#include "controller/monitoring/analogsview.h"

#include "configuration/scenes/labeledsliderspinboxframe.h"
#include "controller/monitoring/analoginputpreveiewwidget.h"

#include <QHBoxLayout>

AnalogsView::AnalogsView(QWidget* parent)
    : QWidget(parent)
    , m_layout(new QHBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
}

QList<QWidget*> AnalogsView::shownWidgets() const
{
    QList<QWidget*> widgets;
    for (int i = 0; i < m_layout->count(); ++i) {
        QWidget* widget = m_layout->itemAt(i)->widget();
        if (widget && !widget->isHidden())
            widgets.append(widget);
    }
    return widgets;
}

void AnalogsView::setValues(QList<int> values)
{
    adjustSliders(m_valueSliders, values, false);
}

void AnalogsView::setRawValues(QList<int> values)
{
    adjustSliders(m_rawSliders, values, true);
}

void AnalogsView::adjustSliders(QList<LabeledSliderSpinBox*>& sliders, const QList<int>& values, bool raw)
{
    // Surplus sliders go from the end, so the others keep their index and number. Each leaves the
    // list and the layout at once, while the object itself is deleted later by the event loop.
    while (sliders.size() > values.size()) {
        LabeledSliderSpinBox* slider = sliders.takeLast();
        m_layout->removeWidget(slider);
        slider->deleteLater();
    }
    while (sliders.size() < values.size()) {
        // Owned by the view from the start, so a slider never placed is freed with it.
        auto* slider = new LabeledSliderSpinBoxFrame(1, 1, this);
        slider->hide();
        slider->setReadOnly(true);
        sliders.append(slider);
        slider->setSecondaryText(0, QStringLiteral("%1").arg(sliders.size(), 3, 10, QLatin1Char('0')));
    }
    const QString format = raw ? tr("%1 V RAW") : tr("%1 V");
    for (int i = 0; i < values.size(); ++i) {
        sliders.at(i)->setValue(values.at(i));
        sliders.at(i)->setPrimaryText(0, format.arg(AnalogInputPreveiewWidget::voltsNumber(values.at(i))));
        // value() gives null past the end, so an input without a preview is skipped. Previews
        // hidden by relayout are updated too and are current when they return.
        if (AnalogInputPreveiewWidget* preview = m_previews.value(i)) {
            if (raw)
                preview->setValue1(values.at(i));
            else
                preview->setValue2(values.at(i));
        }
    }
    relayout();
}

void AnalogsView::place(QWidget* widget, int position)
{
    // Callers place widgets from position 0 upwards, so the places before this one are settled. A
    // widget outside the layout has index -1 and is inserted.
    if (m_layout->indexOf(widget) != position) {
        m_layout->removeWidget(widget);
        m_layout->insertWidget(position, widget);
    }
    widget->show();
}

void AnalogsView::relayout()
{
    QList<QWidget*> sequence;
    // With two filtered and three raw sliders the order is filtered 1, raw 1, filtered 2, raw 2,
    // raw 3.
    for (int i = 0; i < qMax(m_valueSliders.size(), m_rawSliders.size()); ++i) {
        if (i < m_valueSliders.size())
            sequence.append(m_valueSliders.at(i));
        if (i < m_rawSliders.size())
            sequence.append(m_rawSliders.at(i));
    }

    if (m_valueSliders.size() == m_rawSliders.size()) {
        for (QWidget* slider : sequence) {
            slider->hide();
            m_layout->removeWidget(slider);
        }
        while (m_previews.size() > m_valueSliders.size()) {
            AnalogInputPreveiewWidget* preview = m_previews.takeLast();
            m_layout->removeWidget(preview);
            preview->deleteLater();
        }
        while (m_previews.size() < m_valueSliders.size()) {
            const int k = m_previews.size();
            auto* preview = new AnalogInputPreveiewWidget(this);
            preview->hide();
            preview->setTitle(QString::number(k + 1));
            preview->setValues(m_rawSliders.at(k)->value(), m_valueSliders.at(k)->value());
            m_previews.append(preview);
        }
        for (int k = 0; k < m_previews.size(); ++k)
            place(m_previews.at(k), k);
        return;
    }

    for (AnalogInputPreveiewWidget* preview : m_previews) {
        preview->hide();
        m_layout->removeWidget(preview);
    }
    for (int k = 0; k < sequence.size(); ++k)
        place(sequence.at(k), k);
}
