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

// The parameters of one program. Fields write straight into the program and follow its
// changes; only a zone change goes through the undo stack, because it can take the
// program off smartphone pages.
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
    void slotDescriptionEditChanged();
    void slotMasterChanged(int value);
    void slotAccelChanged(int value);
    void slotStepsChanged();
    void slotStepAdded(int index);
    void slotStepRemoved(int index);
    void slotChangeZone(QSharedPointer<ProjectZone> zone);

private:
    bool acceptsDrop(const QMimeData* data) const;
    void changeZone(QSharedPointer<ProjectZone> zone);

    Ui::ProjectProgramParamsWidget* m_ui = nullptr;
    QSharedPointer<ProjectProgram> m_program;
    bool m_wide = false;
    QPointer<Project> m_project;
    QList<QSharedPointer<ProgramStep>> m_steps;
    QUndoStack* m_undoStack = nullptr;
    QList<QMetaObject::Connection> m_connections;
};
