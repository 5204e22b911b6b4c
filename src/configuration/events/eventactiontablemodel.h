#pragma once

#include "model/eventaction.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSharedPointer>

class Project;
class ProjectEvent;
class ProjectStatus;
class QUndoStack;

// The actions of one event (also a delay or a sequence step), one row each: target,
// action type, parameter, time window and status conditions. The event owns the list;
// the model follows it through the event's signals. Drops change the event only through
// undo commands; the editing roles of setData write straight into the action.
class EventActionTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum ColumnType {
        ElementColumn = 0,
        ActionColumn = 1,
        ParameterColumn = 2,
        TimeLimitColumn = 3,
        StatusLimitColumn = 4
    };
    Q_ENUM(ColumnType)

    enum Role {
        ParameterCheckedRole = Qt::UserRole + 1,
        ParameterValueRole,
        ParameterRangeRole,
        ActionTypeRole,
        EventActionRole,
        SetStatusesRole,
        UnsetStatusesRole
    };
    Q_ENUM(Role)

    explicit EventActionTableModel(QObject* parent = nullptr);
    ~EventActionTableModel() override;

    void setProject(Project* project) { m_project = project; }
    void setUndoStack(QUndoStack* stack) { m_undoStack = stack; }
    void setProjectEvent(QSharedPointer<ProjectEvent> event);
    QSharedPointer<ProjectEvent> getProjectEvent() const { return m_event; }

    static QString columnName(int column);
    // The action types whose parameter the table lets the user edit.
    QList<EventAction::ActionType> parameterActionTypes() const { return m_parameterTypes; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    Qt::DropActions supportedDropActions() const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Copies of the actions of every event but `own`, event after event.
    static QList<QSharedPointer<EventAction>> copiesOfActions(const QList<QSharedPointer<ProjectEvent>>& events,
                                                              const QSharedPointer<ProjectEvent>& own);
    template <typename E>
    static QList<QSharedPointer<ProjectEvent>> asEvents(const QList<QSharedPointer<E>>& events)
    {
        QList<QSharedPointer<ProjectEvent>> result;
        for (const QSharedPointer<E>& event : events)
            result.append(event);
        return result;
    }

    // "SET: ..." above "UNSET: ..." for a set of status conditions, in the project's
    // status order (the map's own order without a project).
    static QString getStatusInfoString(const EventAction::StatusMap& statuses, Project* project);
    // The same for on/off values: a status the hash does not hold is unset. Empty
    // without a project.
    static QString getStatusInfoString(Project* project, QHash<QSharedPointer<ProjectStatus>, bool> values,
                                       bool unused);
    // Values keyed by status number.
    static QString getStatusInfoString(Project* project, QMap<int, bool> values, bool unused);

signals:
    void ActionsDropped(QList<int> rows);

private slots:
    void slotEventActionAdded(int row);
    void slotEventActionRemoved(int row);
    void slotActionChanged();

private:
    QSharedPointer<EventAction> actionAt(int row) const;
    QString elementText(const EventAction& action) const;
    static QString elementIconName(EventAction::ActionElement kind);
    static QString timeLimitText(const EventAction& action);
    bool setElement(EventAction& action, const QString& text);
    static bool setTimeLimits(EventAction& action, const QString& text);
    bool dropCopies(const QMimeData* data, int row);
    bool dropMoves(const QMimeData* data, int row);
    void insertActions(const QList<QSharedPointer<EventAction>>& actions, int row, const QString& macro,
                       const QList<QSharedPointer<EventAction>>& removed);

    QSharedPointer<ProjectEvent> m_event;
    QList<QSharedPointer<EventAction>> m_actions;
    Project* m_project = nullptr;
    QUndoStack* m_undoStack = nullptr;
    QList<EventAction::ActionType> m_parameterTypes;
};
