#pragma once

#include "model/project.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSharedPointer>

class ProgramStep;
class ProjectProgram;
class QUndoStack;

// The steps of one program as table rows. Cell edits go straight into the steps; drops
// insert or move steps through the undo stack.
class ProjectProgramTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit ProjectProgramTableModel(QObject* parent = nullptr);

    void setProject(Project* project);
    Project* getProject() const { return m_project; }
    void setProgram(QSharedPointer<ProjectProgram> program);
    QSharedPointer<ProjectProgram> getProgram() const { return m_program; }
    void setUndoStack(QUndoStack* stack) { m_undoStack = stack; }
    QSharedPointer<ProgramStep> stepAt(int row) const { return m_steps.value(row); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::DropActions supportedDropActions() const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

    // The text of the time at which the step of the row ends.
    QString cumulativeTime(int row) const;

    const int m_sceneColumn = 0;
    const int m_riseTimeColumn = 1;
    const int m_lastTimeColumn = 2;
    const int m_cumulativeTimeColumn = 3;
    const int m_eventColumn = 4;

signals:
    void StepsDropped(QList<int> rows);

private slots:
    void slotProgramStepAdded(int index);
    void slotProgramStepRemoved(int index);
    void slotStepChanged();

private:
    int columnsFor(const Project* project) const;
    // Follows the name of the step's scene, so a renamed scene shows (and sizes) at once.
    void watchSceneName(ProgramStep* step);

    QSharedPointer<ProjectProgram> m_program;
    QPointer<Project> m_project;
    QUndoStack* m_undoStack = nullptr;
    QList<QSharedPointer<ProgramStep>> m_steps;
    QHash<ProgramStep*, QMetaObject::Connection> m_sceneNameWatches;
};
