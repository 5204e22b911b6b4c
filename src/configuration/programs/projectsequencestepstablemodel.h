#pragma once

#include "model/cumulativetime.h"

#include <QAbstractTableModel>
#include <QList>
#include <QSharedPointer>

class ProjectDelay;
class ProjectEvent;
class ProjectSequence;
class ProjectSequenceStep;
class QUndoStack;

// The steps of one sequence: name, wait time and the running total of the wait times.
// Rows are dragged to move steps; events, delays and sequences dropped from the lists
// become new steps. Each drop is one undo macro.
class ProjectSequenceStepsTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { NameColumn, TimeColumn, CumulativeTimeColumn, ColumnCount };

    explicit ProjectSequenceStepsTableModel(QObject* parent = nullptr);

    QSharedPointer<ProjectSequence> getProjectSequence() const { return m_sequence; }
    QSharedPointer<ProjectSequenceStep> getHighlightedStep() const { return m_highlighted; }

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

    // New steps copied from events (each made a delay: one-minute wait), delays, the steps
    // of sequences other than `shown`, and steps, in that order, each named after its source.
    static QList<QSharedPointer<ProjectSequenceStep>>
    copiedSteps(const QList<QSharedPointer<ProjectEvent>>& events, const QList<QSharedPointer<ProjectDelay>>& delays,
                const QList<QSharedPointer<ProjectSequence>>& sequences,
                const QList<QSharedPointer<ProjectSequenceStep>>& steps,
                const QSharedPointer<ProjectSequence>& shown);

signals:
    void StepsDropped(QList<int> rows);

public slots:
    void setProjectSequence(QSharedPointer<ProjectSequence> sequence);
    void setUndoStack(QUndoStack* stack) { m_undoStack = stack; }
    void notifySelected(QSharedPointer<ProjectSequenceStep> step);

private slots:
    void sequenceStepAdded(int row);
    void sequenceStepRemoved(int row);
    void nameDescriptionTimeChanged();
    void calculateCumulativeTimes();

private:
    QSharedPointer<ProjectSequenceStep> stepAt(int row) const;
    void followStep(ProjectSequenceStep* step);
    // The running totals, without telling the views.
    void rebuildCumulativeTimes();
    bool insertCopies(const QMimeData* data, int row);
    bool moveSteps(const QMimeData* data, int row);
    void emitDropped(int first, int count);

    QSharedPointer<ProjectSequence> m_sequence;
    QList<QSharedPointer<ProjectSequenceStep>> m_steps;
    QList<CumulativeTime> m_cumulativeTimes;
    QUndoStack* m_undoStack = nullptr;
    QSharedPointer<ProjectSequenceStep> m_highlighted;
};
