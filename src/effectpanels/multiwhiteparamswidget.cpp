/*
 * Edits two pairs of limits, brightness and white balance, and a shift between -1 and 1. A change
 * in one box of a pair first moves the bound of its partner and is then reported through the
 * widget's own signal. The shift has no partner and is passed on directly. The connections are
 * made last, so the starting values are not reported.
 */
#include "effectpanels/multiwhiteparamswidget.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// The value is set after the range, which would otherwise clamp it to the default maximum of 99
// and turn a start of 255 into 99.
QSpinBox* rangeBox(QWidget* parent, int minimum, int maximum, int value)
{
    auto* box = new QSpinBox(parent);
    box->setRange(minimum, maximum);
    box->setValue(value);
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return box;
}

// Adding the boxes to the row makes them children of the group, although they were created with
// the widget as parent. The group gets its own parent when the caller adds it to the grid.
QGroupBox* rangeGroup(const QString& title, QSpinBox* minimum, QSpinBox* maximum)
{
    auto* group = new QGroupBox(title);
    auto* row = new QHBoxLayout(group);
    row->addWidget(new QLabel(MultiWhiteParamsWidget::tr("min:"), group));
    row->addWidget(minimum);
    row->addWidget(new QLabel(MultiWhiteParamsWidget::tr("max:"), group));
    row->addWidget(maximum);
    return group;
}
} // namespace

MultiWhiteParamsWidget::MultiWhiteParamsWidget(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(grid);
    m_minBright = rangeBox(this, 0, 255, 0);
    m_maxBright = rangeBox(this, 0, 255, 255);
    m_minTemp = rangeBox(this, 0, 254, 0);
    m_maxTemp = rangeBox(this, 1, 255, 255);
    auto* brightnessLabel = new QLabel(tr("Brightness"), this);
    // Hidden, so it takes no room in the grid; the visible heading is the title of the group box.
    brightnessLabel->hide();
    auto* balanceLabel = new QLabel(tr("White balance"), this);
    balanceLabel->hide();
    grid->addWidget(brightnessLabel, 0, 0);
    grid->addWidget(rangeGroup(tr("Brightness"), m_minBright, m_maxBright), 1, 0, 1, 4);
    grid->addWidget(balanceLabel, 2, 0);
    grid->addWidget(rangeGroup(tr("White balance"), m_minTemp, m_maxTemp), 3, 0, 1, 4);
    grid->addWidget(new QLabel(tr("Shift:"), this), 4, 0);
    m_shift = new QDoubleSpinBox(this);
    m_shift->setRange(-1.0, 1.0);
    m_shift->setValue(0.0);
    m_shift->setSingleStep(0.1);
    grid->addWidget(m_shift, 4, 1, 1, 2);

    const auto unique = Qt::UniqueConnection;
    connect(m_minBright, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &MultiWhiteParamsWidget::slotMinBrightChanged, unique);
    connect(m_maxBright, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &MultiWhiteParamsWidget::slotMaxBrightChanged, unique);
    connect(m_minTemp, QOverload<int>::of(&QSpinBox::valueChanged), this, &MultiWhiteParamsWidget::slotMinTempChanged,
            unique);
    connect(m_maxTemp, QOverload<int>::of(&QSpinBox::valueChanged), this, &MultiWhiteParamsWidget::slotMaxTempChanged,
            unique);
    // Connects signal to signal, so a new shift is sent on without a slot in between.
    connect(m_shift, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &MultiWhiteParamsWidget::shiftChanged, unique);
}

void MultiWhiteParamsWidget::slotMinBrightChanged(int value)
{
    // The bound moves before the signal goes out, so listeners find the pair already adjusted.
    // With a minimum of 50 the maximum can go down to 50 as well: equal values are allowed.
    m_maxBright->setMinimum(value);
    emit minBrightChanged(value);
}

void MultiWhiteParamsWidget::slotMaxBrightChanged(int value)
{
    m_minBright->setMaximum(value);
    emit maxBrightChanged(value);
}

void MultiWhiteParamsWidget::slotMinTempChanged(int value)
{
    m_maxTemp->setMinimum(value);
    emit minTempChanged(value);
}

void MultiWhiteParamsWidget::slotMaxTempChanged(int value)
{
    m_minTemp->setMaximum(value);
    emit maxTempChanged(value);
}
