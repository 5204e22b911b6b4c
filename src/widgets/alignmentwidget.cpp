/*
 * Builds nine radio buttons in an exclusive group, one for each pair of vertical and horizontal
 * alignment, and keeps m_alignment in step with the checked one. A click comes in through
 * onButtonToggled, which takes over the button's alignment. setAlignment goes the other way, from
 * flags to row and column to button. Both compare with m_alignment first and do nothing when it
 * already matches.
 */
#include "widgets/alignmentwidget.h"

#include "widgets/alignmentradiobutton.h"

#include <QButtonGroup>
#include <QGridLayout>

AlignmentWidget::AlignmentWidget(QWidget* parent)
    : QWidget(parent)
{
    m_layout = new QGridLayout;
    m_group = new QButtonGroup(this);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            auto* button = new AlignmentRadioButton(
                VerticalAlignmentForIndex(row) | horizontalAlignmentForIndex(column), this);
            m_layout->addWidget(button, row, column, Qt::AlignCenter);
            m_buttons.append(button);
            m_group->addButton(button, row * 3 + column);
        }
    }
    setFocusPolicy(Qt::TabFocus);
    setFocusProxy(m_buttons.first());
    setLayout(m_layout);
    m_group->setExclusive(true);
    // Button 4 is row 1, column 1 (1 * 3 + 1), the centre, which matches the initial m_alignment.
    // It is checked before the connect below, so no change is signalled.
    m_buttons.at(4)->setChecked(true);
    connect(m_group, QOverload<QAbstractButton*, bool>::of(&QButtonGroup::buttonToggled), this,
            &AlignmentWidget::onButtonToggled);
    setMinimumHeight(sizeHint().height());
}

// An index outside the list gives null. The column itself is not checked: (0, 3) becomes index 3,
// which is row 1, column 0.
AlignmentRadioButton* AlignmentWidget::buttonAt(int row, int column) const { return m_buttons.value(row * 3 + column); }

bool AlignmentWidget::isItemEnabledAt(int index) const
{
    const AlignmentRadioButton* button = m_buttons.value(index);
    return button && button->isEnabled();
}

void AlignmentWidget::setItemEnabledAt(int index, bool enabled)
{
    if (AlignmentRadioButton* button = m_buttons.value(index))
        button->setEnabled(enabled);
}

Qt::Alignment AlignmentWidget::horizontalAlignmentForIndex(int column)
{
    return column == 0 ? Qt::AlignLeft : column == 1 ? Qt::AlignHCenter : Qt::AlignRight;
}

Qt::Alignment AlignmentWidget::VerticalAlignmentForIndex(int row)
{
    return row == 0 ? Qt::AlignTop : row == 1 ? Qt::AlignVCenter : Qt::AlignBottom;
}

int AlignmentWidget::columnForHorizontalAlignment(Qt::Alignment alignment)
{
    // Flags are tested in order and the last column is the fallback, so an alignment with no
    // horizontal flag also gives 2.
    return alignment.testFlag(Qt::AlignLeft) ? 0 : alignment.testFlag(Qt::AlignHCenter) ? 1 : 2;
}

int AlignmentWidget::rowForVerticalAlignment(Qt::Alignment alignment)
{
    return alignment.testFlag(Qt::AlignTop) ? 0 : alignment.testFlag(Qt::AlignVCenter) ? 1 : 2;
}

void AlignmentWidget::setAlignment(Qt::Alignment alignment)
{
    if (alignment == m_alignment)
        return;
    // Stored before the button is checked: for a full pair such as AlignTop | AlignRight, the
    // nested onButtonToggled finds the same value and returns, leaving the emit below as the one
    // signal.
    m_alignment = alignment;
    setButtonChecked(rowForVerticalAlignment(alignment), columnForHorizontalAlignment(alignment), 1);
    emit alignmentChanged(m_alignment);
}

void AlignmentWidget::setButtonChecked(int row, int column, int value)
{
    // A value of 0 has no effect on the checked button, because an exclusive group does not let
    // its checked button be unchecked this way.
    if (AlignmentRadioButton* button = buttonAt(row, column))
        button->setChecked(value != 0);
}

void AlignmentWidget::onButtonToggled(QAbstractButton* button, bool value)
{
    // The group also reports the button that loses its check; the newly checked one decides the
    // alignment.
    if (!value)
        return;
    auto* alignmentButton = qobject_cast<AlignmentRadioButton*>(button);
    if (!alignmentButton || alignmentButton->alignment() == m_alignment)
        return;
    m_alignment = alignmentButton->alignment();
    emit alignmentChanged(m_alignment);
}
