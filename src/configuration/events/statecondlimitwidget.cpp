/*
 * Shows a condition as exclusive radio buttons whose group ids are the condition values
 * themselves. Reading and setting the status therefore need no table: the checked id is the
 * condition, and a condition finds its button by id.
 */
#include "configuration/events/statecondlimitwidget.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSpacerItem>

StateCondLimitWidget::StateCondLimitWidget(bool threeState, QWidget* parent)
    : QWidget(parent)
{
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    auto* layout = new QHBoxLayout(this);
    auto add = [this, layout](const QString& text, EventAction::StateCond condition) {
        auto* button = new QRadioButton(text, this);
        m_group->addButton(button, condition);
        layout->addWidget(button);
        return button;
    };
    if (threeState) {
        // The default is checked before the group's signal is connected, so construction emits no
        // statusChanged.
        add(tr("ignore"), EventAction::Ignore)->setChecked(true);
        add(tr("when set"), EventAction::WhenSet);
        add(tr("when unset"), EventAction::WhenUnset);
    } else {
        add(tr("set"), EventAction::WhenSet);
        add(tr("unset"), EventAction::WhenUnset)->setChecked(true);
    }
    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    setMinimumWidth(layout->minimumSize().width());
    // Moving from one button to another toggles both, so statusChanged is emitted twice for one
    // change.
    connect(m_group, &QButtonGroup::idToggled, this,
            [this](int, bool) { emit statusChanged(); });
}

EventAction::StateCond StateCondLimitWidget::status() const
{
    const int id = m_group->checkedId();
    // The group gives -1 when no button is checked.
    return id < 0 ? EventAction::Ignore : EventAction::StateCond(id);
}

void StateCondLimitWidget::setStatus(EventAction::StateCond status)
{
    if (QAbstractButton* button = m_group->button(status))
        button->setChecked(true);
}

QSize StateCondLimitWidget::minimumSizeHint() const { return layout()->sizeHint(); }
