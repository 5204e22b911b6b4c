/*
 * Lays out a check box and a spin box in a grid and passes their changes on as the widget's own
 * toggled and valueChanged signals. The check box also decides through onToggled() whether the
 * spin box is shown.
 */
#include "configuration/events/eventactionparameterwidget.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPainter>
#include <QSpacerItem>
#include <QSpinBox>

EventActionParameterWidget::EventActionParameterWidget(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(10, 0, 10, 0);
    layout->setSpacing(4);
    m_checkBox = new QCheckBox(this);
    m_spinBox = new QSpinBox(this);
    layout->addWidget(m_checkBox, 0, 0);
    layout->addWidget(m_spinBox, 0, 1);
    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Maximum), 1, 1);
    connect(m_checkBox, &QCheckBox::toggled, this, &EventActionParameterWidget::onToggled);
    connect(m_spinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &EventActionParameterWidget::valueChanged);
}

void EventActionParameterWidget::onToggled(bool value)
{
    // The spin box is shown or hidden before the signal goes out, so a listener finds the editor
    // in its new state.
    m_spinBox->setVisible(value);
    emit toggled(value);
}

void EventActionParameterWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(32, 32, 32));
}
