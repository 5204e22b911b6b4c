/*
 * Edits the condition of project statuses in a table that reads its rows through a filter model.
 * Rows are loaded into the source model from an event action, from the project or from a set of
 * on/off values, and getStatuses() and getSet() read the edited result back from there. The radio
 * buttons and the selection drive each other: a click writes to the selected rows, while a new
 * selection or a changed condition updates the buttons. Signals of the button group are blocked
 * during that update, so it does not count as a click.
 */
#include "configuration/events/statecondwidget.h"

#include "configuration/events/statecondtablefiltermodel.h"
#include "configuration/events/statecondtablemodel.h"
#include "configuration/events/statecondtableview.h"
#include "model/project.h"
#include "model/projectstatus.h"
#include "model/projectstatuslistmodel.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QRadioButton>
#include <QSpacerItem>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

// Item role that holds the condition number behind a filter entry, so currentFilterChanged() does
// not depend on the translated text.
const int kFilterRole = Qt::UserRole + 1;

} // namespace

StateCondWidget::StateCondWidget(Project* project, bool conditionsMode, QWidget* parent)
    : QWidget(parent)
    , m_project(project)
{
    auto* layout = new QVBoxLayout(this);

    auto* filterRow = new QHBoxLayout;
    m_nameFilter = new QLineEdit(this);
    m_conditionFilter = new QComboBox(this);
    QSizePolicy policy = m_conditionFilter->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Expanding);
    m_conditionFilter->setSizePolicy(policy);
    filterRow->addWidget(new QLabel(tr("Filter name:"), this));
    filterRow->addWidget(m_nameFilter);
    filterRow->addWidget(new QLabel(tr("Show:"), this));
    filterRow->addWidget(m_conditionFilter);
    filterRow->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(filterRow);

    m_conditionItems = new QStandardItemModel(this);
    auto addFilter = [this](const QString& text, int value) {
        auto* item = new QStandardItem(text);
        item->setData(value, kFilterRole);
        m_conditionItems->appendRow(item);
    };
    // -1 stands for no restriction; currentFilterChanged() passes the same number when no entry is
    // current.
    addFilter(tr("All"), -1);
    addFilter(tr("When set"), EventAction::WhenSet);
    addFilter(tr("When unset"), EventAction::WhenUnset);
    if (conditionsMode)
        addFilter(tr("Ignored"), EventAction::Ignore);
    m_conditionFilter->setModel(m_conditionItems);
    m_conditionFilter->setCurrentIndex(0);

    m_model = new StateCondTableModel(this);
    m_filterModel = new StateCondTableFilterModel(this);
    m_filterModel->setSourceModel(m_model);
    m_view = new StateCondTableView(conditionsMode, this);
    m_view->setModel(m_filterModel);
    m_view->setMinimumWidth(700);
    m_view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The section exists only once the view has its model, so this follows setModel(). Fixed stops
    // the user from dragging the column, while resizeSection() in the view still works on it.
    m_view->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
    layout->addWidget(m_view);

    auto* editRow = new QHBoxLayout;
    m_selectedLabel = new QLabel(tr("Selected:"), this);
    editRow->addWidget(m_selectedLabel);
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    auto addButton = [this, editRow](const QString& text, EventAction::StateCond condition) {
        auto* button = new QRadioButton(text, this);
        // The condition doubles as the button id: multipleEditStateChanged() writes the id to the
        // rows, and selectionChanged() finds the button by it.
        m_group->addButton(button, condition);
        editRow->addWidget(button);
    };
    if (conditionsMode) {
        addButton(tr("ignore"), EventAction::Ignore);
        addButton(tr("when set"), EventAction::WhenSet);
        addButton(tr("when unset"), EventAction::WhenUnset);
    } else {
        addButton(tr("set"), EventAction::WhenSet);
        addButton(tr("unset"), EventAction::WhenUnset);
    }
    editRow->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(editRow);
    setEnableMultiRadioButtons(false);
    clearMultiEditCheckState();

    // setModel() creates the selection model, so this connection must come after it; setting
    // another model on the view later would need a new connection. Connecting last also keeps the
    // setup above from running the handlers.
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &StateCondWidget::selectionChanged);
    connect(m_model, &StateCondTableModel::dataChanged, this, &StateCondWidget::modelDataChanged);
    connect(m_group, &QButtonGroup::idToggled, this, &StateCondWidget::multipleEditStateChanged);
    connect(m_nameFilter, &QLineEdit::textChanged, m_filterModel, &StateCondTableFilterModel::setText);
    connect(m_conditionFilter, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &StateCondWidget::currentFilterChanged);
}

StateCondWidget::~StateCondWidget() = default;

void StateCondWidget::setEventAction(QSharedPointer<EventAction> action)
{
    // Passing the current action again does not reload the rows, so edits made in the table
    // survive. A null action after a real one empties the table.
    if (action == m_action)
        return;
    m_action = action;
    m_model->setStatuses(m_action ? m_action->getStatuses(m_project) : EventAction::StatusList());
}

void StateCondWidget::fillModel()
{
    // Without a project or a status model the list stays empty, which clears the table.
    QList<StateCondTableModel::Entry> rows;
    if (m_project && m_project->statusModel()) {
        for (const QSharedPointer<ProjectStatus>& status : m_project->statusModel()->statuses())
            rows.append(qMakePair(status, EventAction::Ignore));
    }
    m_model->setStatuses(rows);
}

void StateCondWidget::setSet(QHash<QSharedPointer<ProjectStatus>, bool> values) { m_model->setSet(m_project, values); }

void StateCondWidget::setSet(QMap<int, bool>) {}

QMap<QSharedPointer<ProjectStatus>, EventAction::StateCond> StateCondWidget::getStatuses() const
{
    return m_model->statusMap();
}

QHash<QSharedPointer<ProjectStatus>, bool> StateCondWidget::getSet() const { return m_model->getSet(); }

void StateCondWidget::setEnableMultiRadioButtons(bool enabled)
{
    m_selectedLabel->setEnabled(enabled);
    for (QAbstractButton* button : m_group->buttons())
        button->setEnabled(enabled);
}

// Leaves no button checked, which stands for an empty selection or one with mixed conditions.
void StateCondWidget::clearMultiEditCheckState()
{
    const QSignalBlocker blocker(m_group);
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for the
    // loop and restored afterwards.
    m_group->setExclusive(false);
    for (QAbstractButton* button : m_group->buttons())
        button->setChecked(false);
    m_group->setExclusive(true);
}

void StateCondWidget::selectionChanged()
{
    // selectedRows() reports rows selected across their whole width, which the view's SelectRows
    // behaviour provides.
    const QModelIndexList rows = m_view->selectionModel()->selectedRows(0);
    setEnableMultiRadioButtons(!rows.isEmpty());
    if (rows.isEmpty()) {
        clearMultiEditCheckState();
        return;
    }
    // The first row sets the condition to compare with: two rows at WhenSet check that button,
    // while one at WhenSet and one at WhenUnset clear the group.
    const int first = rows.first().data(StateCondTableModel::ConditionRole).toInt();
    for (const QModelIndex& row : rows) {
        if (row.data(StateCondTableModel::ConditionRole).toInt() != first) {
            clearMultiEditCheckState();
            return;
        }
    }
    // Showing the common condition is no request to set it.
    const QSignalBlocker blocker(m_group);
    // A condition can lack a button: without conditionsMode there is none for Ignore, and the
    // group is then cleared.
    if (QAbstractButton* button = m_group->button(first))
        button->setChecked(true);
    else
        clearMultiEditCheckState();
}

void StateCondWidget::modelDataChanged(QModelIndex, QModelIndex, QVector<int> roles)
{
    // Keeps the buttons in step when a condition changes while the selection stays the same.
    if (roles.contains(StateCondTableModel::ConditionRole))
        selectionChanged();
}

void StateCondWidget::multipleEditStateChanged(int buttonId, bool checked)
{
    // Moving from one button to another reports the old one going off as well; acting on that
    // would write the old condition.
    if (!checked)
        return;
    // The rows selected now, all of them, even those the change moves out of the filter.
    QList<QPersistentModelIndex> rows;
    // The view's indexes belong to the filter model, so they are mapped before the write to the
    // source model. Collecting them before the first write matters: with the filter at "When
    // unset", setting the first of three rows to WhenSet may drop it from the view and the
    // selection, yet the other two are still in the list.
    for (const QModelIndex& row : m_view->selectionModel()->selectedRows(0))
        rows.append(QPersistentModelIndex(m_filterModel->mapToSource(row)));
    for (const QPersistentModelIndex& row : rows) {
        if (row.isValid())
            m_model->setData(row, buttonId, StateCondTableModel::ConditionRole);
    }
}

void StateCondWidget::currentFilterChanged(int index)
{
    const QModelIndex item = m_conditionItems->index(index, 0);
    m_filterModel->setStateCond(item.isValid() ? item.data(kFilterRole).toInt() : -1);
}
