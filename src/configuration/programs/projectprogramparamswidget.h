#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QSharedPointer>
#include <QWidget>

namespace Ui {
class ProjectProgramParamsWidget;
}

class ProgramStep;
class Project;
class ProjectProgram;
class ProjectZone;
class QMimeData;
class QUndoStack;

// The parameters of one program. A value typed, ticked or chosen is one undo step once
// committed (the speed and master sliders write straight into the program); the fields
// follow the program's changes. A zone change can take the program off smartphone pages.
class ProjectProgramParamsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ProjectProgramParamsWidget(QWidget* parent = nullptr);
    ~ProjectProgramParamsWidget() override;

    void setProject(Project* project);
    void setUndoStack(QUndoStack* stack) { m_undoStack = stack; }
    void setParams(bool wide);
    QSize sizeHint() const override;
    int getStepsInput() const;
    QSharedPointer<ProjectProgram> getProjectProgram() const { return m_program; }
    Ui::ProjectProgramParamsWidget* form() const { return m_ui; }

public slots:
    void setProjectProgram(QSharedPointer<ProjectProgram> program);
    void setStepsInput(int stepsNo = 0);

protected:
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private slots:
    void slotNameChanged(const QString& name);
    void slotDescriptionChanged(const QString& description);
    void slotMasterChanged(int value);
    void slotAccelChanged(int value);
    void slotStepsChanged();
    void slotStepAdded(int index);
    void slotStepRemoved(int index);
    void slotChangeZone(QSharedPointer<ProjectZone> zone);

private:
    bool acceptsDrop(const QMimeData* data) const;
    void changeZone(QSharedPointer<ProjectZone> zone);
    // The stack for edits of the shown program: none while no project holds it.
    QUndoStack* editStack() const;

    Ui::ProjectProgramParamsWidget* m_ui = nullptr;
    QSharedPointer<ProjectProgram> m_program;
    bool m_wide = false;
    QPointer<Project> m_project;
    QList<QSharedPointer<ProgramStep>> m_steps;
    QUndoStack* m_undoStack = nullptr;
    QList<QMetaObject::Connection> m_connections;
};
