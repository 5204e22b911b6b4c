#pragma once

#include "model/eventaction.h"

#include <QDialog>
#include <QList>
#include <QSharedPointer>

class EventActionCheckBox;
class NvComboBox;
class NvSpinBox;
class QStandardItemModel;

// Changes the type and the parameter of several actions of one kind at once. It shows
// what the actions have in common and reports, for the type, the use of the parameter
// and its value, either a new value or "no change"; it never changes an action itself.
class EventActionEditDialog : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(QList<QSharedPointer<EventAction>> actions READ actions WRITE setActions NOTIFY actionsChanged)

public:
    explicit EventActionEditDialog(QWidget* parent = nullptr);

    QList<QSharedPointer<EventAction>> actions() const { return m_actions; }
    // NoAction: keep every action's type.
    EventAction::ActionType actionType() const;
    // Partially checked: keep every action's flag.
    Qt::CheckState parameterState() const;
    // -1: keep every action's value.
    int parameterValue() const;

    static bool takesParameter(EventAction::ActionType type);

    NvComboBox* actionComboBox() const { return m_actionCombo; }
    EventActionCheckBox* parameterCheckBox() const { return m_checkBox; }
    NvSpinBox* parameterSpinBox() const { return m_spinBox; }
    QWidget* parameterRow() const { return m_parameterRow; }

public slots:
    void setActions(const QList<QSharedPointer<EventAction>>& actions);

signals:
    void actionsChanged(QList<QSharedPointer<EventAction>> actions);

private slots:
    void actionComboBoxIndexChanged(int index);
    void parameterStateChanged(int state);

private:
    QList<QSharedPointer<EventAction>> m_actions;
    NvComboBox* m_actionCombo = nullptr;
    QStandardItemModel* m_actionModel = nullptr;
    QWidget* m_parameterRow = nullptr;
    EventActionCheckBox* m_checkBox = nullptr;
    NvSpinBox* m_spinBox = nullptr;
};
