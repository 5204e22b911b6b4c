/*
 * Loads a list of actions into a type combo, a check box and a spin box, showing a value where the
 * actions agree and a mixed state where they differ. When the actions share one element kind,
 * setActions() fills the type list from the first action, then loads the parameter and the common
 * type. The two private slots keep the parameter row and the spin box in step with the type and
 * the check box. The result stays in the controls, where actionType(), parameterState() and
 * parameterValue() read it.
 */
#include "configuration/events/eventactioneditdialog.h"

#include "configuration/events/eventactioncheckbox.h"
#include "configuration/events/eventactionparameterdelegate.h"
#include "widgets/nvcombobox.h"
#include "widgets/nvspinbox.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

const int kTypeRole = Qt::UserRole + 1;

// Compares neighbours, which is enough for equality over the whole list. An empty or one-element
// list counts as equal without a look at the pointer, so callers check first() themselves; a null
// among several makes the result false.
template <typename F>
bool allEqual(const QList<QSharedPointer<EventAction>>& actions, F value)
{
    for (int i = 1; i < actions.size(); ++i) {
        if (!actions.at(i - 1) || !actions.at(i) || value(*actions.at(i - 1)) != value(*actions.at(i)))
            return false;
    }
    return true;
}

} // namespace

EventActionEditDialog::EventActionEditDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Action"));
    m_actionModel = new QStandardItemModel(this);
    m_actionCombo = new NvComboBox(this);
    m_actionCombo->setModel(m_actionModel);

    m_parameterRow = new QWidget(this);
    auto* rowLayout = new QHBoxLayout(m_parameterRow);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    m_checkBox = new EventActionCheckBox(tr("value"), m_parameterRow);
    m_spinBox = new NvSpinBox(m_parameterRow);
    m_spinBox->setRange(-1, 255);
    // The special text replaces the number at the range's minimum, so -1 reads as "---".
    m_spinBox->setSpecialValueText(QStringLiteral("---"));
    m_spinBox->setValue(127);
    // The box starts unchecked, and loading the unchecked state again emits no stateChanged, so
    // the spin box must start disabled here.
    m_spinBox->setEnabled(false);
    rowLayout->addWidget(m_checkBox);
    rowLayout->addWidget(m_spinBox);
    m_parameterRow->hide();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_actionCombo);
    layout->addWidget(m_parameterRow);
    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    layout->addWidget(buttons);
    adjustSize();

    connect(m_actionCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &EventActionEditDialog::actionComboBoxIndexChanged);
    connect(m_checkBox, &QCheckBox::stateChanged, this, &EventActionEditDialog::parameterStateChanged);
}

bool EventActionEditDialog::takesParameter(EventAction::ActionType type)
{
    // A mask's value is edited in the table's cell only.
    return EventActionParameterDelegate::isValueType(type) && type != EventAction::MASK_SET_V;
}

void EventActionEditDialog::setActions(const QList<QSharedPointer<EventAction>>& actions)
{
    if (actions == m_actions)
        return;
    m_actions = actions;
    const bool oneKind = allEqual(actions, [](const EventAction& a) { return a.getElementType(); });
    if (!actions.isEmpty() && oneKind && actions.first()) {
        {
            // Filling the empty model can make the combo select row 0 by itself; blocked signals
            // keep that from reaching actionComboBoxIndexChanged() as a choice.
            const QSignalBlocker blocker(m_actionCombo);
            m_actionModel->clear();
            for (EventAction::ActionType type : actions.first()->getAvailableActions()) {
                auto* item = new QStandardItem(EventAction::getActionString(type));
                item->setData(QVariant::fromValue(type), kTypeRole);
                m_actionModel->appendRow(item);
            }
        }
        int current = -1;
        if (allEqual(actions, [](const EventAction& a) { return a.getAction(); })) {
            for (int row = 0; row < m_actionModel->rowCount(); ++row) {
                if (m_actionModel->item(row)->data(kTypeRole).value<EventAction::ActionType>()
                    == actions.first()->getAction())
                    current = row;
            }
        }
        // One action with a parameter is enough to show the row, even when the types differ.
        bool anyParameter = false;
        int enabled = 0;
        for (const QSharedPointer<EventAction>& action : actions) {
            anyParameter = anyParameter || (action && takesParameter(action->getAction()));
            if (action && action->parameterEnabled())
                ++enabled;
        }
        m_parameterRow->setVisible(anyParameter);
        // Parameters 10 and 20 give -1, shown as "---"; 20 and 20 give 20.
        m_spinBox->setValue(allEqual(actions, [](const EventAction& a) { return a.parameter(); })
                                ? actions.first()->parameter()
                                : -1);
        // With three actions, 0 enabled gives unchecked, 3 checked, and 1 or 2 partially checked.
        m_checkBox->setCheckState(enabled == 0                ? Qt::Unchecked
                                  : enabled == actions.size() ? Qt::Checked
                                                              : Qt::PartiallyChecked);
        // Set last: a shared type other than row 0 runs actionComboBoxIndexChanged(), which agrees
        // with the visibility set above; -1 leaves that visibility alone.
        m_actionCombo->setCurrentIndex(current);
    }
    emit actionsChanged(actions);
}

EventAction::ActionType EventActionEditDialog::actionType() const
{
    if (m_actionCombo->currentIndex() < 0)
        return EventAction::NoAction;
    const QVariant data = m_actionCombo->currentData(kTypeRole);
    return data.canConvert<EventAction::ActionType>() ? data.value<EventAction::ActionType>()
                                                      : EventAction::ActionType(0);
}

Qt::CheckState EventActionEditDialog::parameterState() const { return m_checkBox->checkState(); }

int EventActionEditDialog::parameterValue() const { return m_spinBox->value(); }

void EventActionEditDialog::actionComboBoxIndexChanged(int index)
{
    if (index < 0)
        return;
    m_parameterRow->setVisible(takesParameter(actionType()));
}

void EventActionEditDialog::parameterStateChanged(int state)
{
    // Partially checked counts as enabled: a value can be entered while the flags stay mixed.
    m_spinBox->setEnabled(state != Qt::Unchecked);
}
