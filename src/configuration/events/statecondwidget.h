#pragma once

#include "model/eventaction.h"

#include <QHash>
#include <QMap>
#include <QModelIndex>
#include <QSharedPointer>
#include <QWidget>

class Project;
class ProjectStatus;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QStandardItemModel;
class StateCondTableFilterModel;
class StateCondTableModel;
class StateCondTableView;

// Every status of the project with a condition, filtered by name and condition; the
// buttons after "Selected:" give all selected rows one condition. In simulation mode
// the rows hold on/off values instead.
class StateCondWidget : public QWidget
{
    Q_OBJECT

public:
    StateCondWidget(Project* project, bool conditionsMode, QWidget* parent = nullptr);
    ~StateCondWidget() override;

    void setEventAction(QSharedPointer<EventAction> action);
    // Every status at Ignore.
    void fillModel();
    void setSet(QHash<QSharedPointer<ProjectStatus>, bool> values);
    // Accepted for callers that keep statuses by number; it loads nothing.
    void setSet(QMap<int, bool> values);
    QMap<QSharedPointer<ProjectStatus>, EventAction::StateCond> getStatuses() const;
    QHash<QSharedPointer<ProjectStatus>, bool> getSet() const;

    void setEnableMultiRadioButtons(bool enabled);
    void clearMultiEditCheckState();

    StateCondTableModel* model() const { return m_model; }
    StateCondTableFilterModel* filterModel() const { return m_filterModel; }
    StateCondTableView* view() const { return m_view; }
    QLineEdit* nameFilter() const { return m_nameFilter; }
    QComboBox* conditionFilter() const { return m_conditionFilter; }
    QButtonGroup* multiEditGroup() const { return m_group; }
    QLabel* selectedLabel() const { return m_selectedLabel; }

protected slots:
    void selectionChanged();
    void modelDataChanged(QModelIndex topLeft, QModelIndex bottomRight, QVector<int> roles);
    void multipleEditStateChanged(int buttonId, bool checked);
    void currentFilterChanged(int index);

private:
    Project* m_project = nullptr;
    QSharedPointer<EventAction> m_action;
    StateCondTableModel* m_model = nullptr;
    StateCondTableFilterModel* m_filterModel = nullptr;
    StateCondTableView* m_view = nullptr;
    QLineEdit* m_nameFilter = nullptr;
    QComboBox* m_conditionFilter = nullptr;
    QStandardItemModel* m_conditionItems = nullptr;
    QLabel* m_selectedLabel = nullptr;
    QButtonGroup* m_group = nullptr;
};
