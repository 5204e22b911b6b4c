/*
 * Stacks the pad above two spin boxes and ties them together by signals in both directions. A
 * change on the pad reaches the boxes through its per-axis signals, and an edit in a box goes to
 * the pad's setters. The getters read the pad, so its values are the ones that count.
 */
#include "widgets/movingheadxywidget.h"

#include "widgets/movingheadxycontrolwidget.h"

#include <QBoxLayout>
#include <QLabel>
#include <QSpinBox>

MovingHeadXYwidget::MovingHeadXYwidget(QWidget* parent) : QWidget(parent)
{
    m_xSpin = new QSpinBox;
    m_xSpin->setRange(0, 255);
    m_ySpin = new QSpinBox;
    m_ySpin->setRange(0, 255);
    m_pad = new MovingHeadXYcontrolWidget;
    connect(m_pad, &MovingHeadXYcontrolWidget::pressed, this, &MovingHeadXYwidget::pressed);
    connect(m_pad, &MovingHeadXYcontrolWidget::released, this, &MovingHeadXYwidget::released);
    connect(m_pad, &MovingHeadXYcontrolWidget::dmxXYchanged, this, &MovingHeadXYwidget::dmxXYchanged);
    // These two and the next two form a loop; it ends because QSpinBox emits valueChanged only
    // when its value really changes.
    connect(m_pad, &MovingHeadXYcontrolWidget::dmxXchanged, m_xSpin, &QSpinBox::setValue);
    connect(m_pad, &MovingHeadXYcontrolWidget::dmxYchanged, m_ySpin, &QSpinBox::setValue);
    connect(m_xSpin, QOverload<int>::of(&QSpinBox::valueChanged), m_pad, &MovingHeadXYcontrolWidget::setDMXx);
    connect(m_ySpin, QOverload<int>::of(&QSpinBox::valueChanged), m_pad, &MovingHeadXYcontrolWidget::setDMXy);

    // The widgets were made without a parent: the layout makes them children of this widget, which
    // then deletes them.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pad);
    auto* row = new QHBoxLayout;
    row->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(new QLabel(tr("x:")));
    row->addWidget(m_xSpin);
    row->addWidget(new QLabel(tr("y:")));
    row->addWidget(m_ySpin);
    row->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(row);
}

int MovingHeadXYwidget::getDMXx() const
{
    return m_pad->getDMXx();
}

int MovingHeadXYwidget::getDMXy() const
{
    return m_pad->getDMXy();
}

void MovingHeadXYwidget::setDMXx(int dmx)
{
    m_pad->setDMXx(dmx);
    // Read back from the pad, so the box shows what the pad holds rather than what was asked for.
    m_xSpin->setValue(m_pad->getDMXx());
}

void MovingHeadXYwidget::setDMXy(int dmx)
{
    m_pad->setDMXy(dmx);
    m_ySpin->setValue(m_pad->getDMXy());
}
