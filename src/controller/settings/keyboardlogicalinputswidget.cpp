/*
 * Lays out two captioned number boxes, digital above analog, which can be hidden separately, and
 * passes a change in either on to valueChanged.
 */
#include "controller/settings/keyboardlogicalinputswidget.h"

#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

KeyboardLogicalInputsWidget::KeyboardLogicalInputsWidget(QWidget* parent)
    : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->setHorizontalSpacing(5);
    grid->setAlignment(Qt::AlignCenter);
    // Creates one row and stores its label and box through the pointers passed in. The start value
    // 1 is set before the signal is connected, so building the widget reports no change.
    auto makeRow = [this, grid](int row, const QString& caption, QLabel** label, QSpinBox** box, const char* name) {
        *label = new QLabel(caption, this);
        (*label)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        (*label)->setContentsMargins(0, 0, 0, 0);
        *box = new QSpinBox(this);
        (*box)->setObjectName(QLatin1String(name));
        (*box)->setRange(0, 1023);
        (*box)->setValue(1);
        (*box)->setContentsMargins(0, 0, 0, 0);
        grid->addWidget(*label, row, 0);
        grid->addWidget(*box, row, 1);
        connect(*box, QOverload<int>::of(&QSpinBox::valueChanged), this, &KeyboardLogicalInputsWidget::valueChanged);
    };
    makeRow(0, tr("digital:"), &m_digitalLabel, &m_digital, "digitalSpinBox");
    makeRow(1, tr("analog:"), &m_analogLabel, &m_analog, "analogSpinBox");
}

void KeyboardLogicalInputsWidget::setDigitalVisible(bool visible)
{
    m_digitalLabel->setVisible(visible);
    m_digital->setVisible(visible);
}

void KeyboardLogicalInputsWidget::setAnalogVisible(bool visible)
{
    m_analogLabel->setVisible(visible);
    m_analog->setVisible(visible);
}

QSize KeyboardLogicalInputsWidget::sizeHint() const
{
    // isHidden() tells of a row that was hidden on purpose, while isVisible() would also be false
    // as long as the parent is not shown. Two rows give 150 by 48; otherwise the height is 24.
    const bool both = !m_digital->isHidden() && !m_analog->isHidden();
    return QSize(150, both ? 48 : 24);
}
