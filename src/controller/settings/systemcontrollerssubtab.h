#pragma once

#include <QPointer>
#include <QWidget>

class Project;
class QUndoStack;

namespace Ui {
class SystemControllersSubTab;
}

// The "Controllers" settings page: how many slave controllers the master drives and
// their labels. The table is a working copy written into the project only by a
// confirmed Apply.
class SystemControllersSubTab : public QWidget
{
    Q_OBJECT

public:
    explicit SystemControllersSubTab(QWidget* parent = nullptr);
    ~SystemControllersSubTab() override;

    void setProject(Project* project);
    Project* project() const;
    // Where Apply puts its step; without one Apply changes the project all the same.
    void setUndoStack(QUndoStack* undoStack);

signals:
    void projectConfigChanged();

protected:
    void changeEvent(QEvent* event) override;
    // The question before Apply; `removing` when controllers go, with `unpatched` the
    // fixtures patched on their lines.
    bool getQuestion(bool removing = false, int unpatched = 0);

private slots:
    void slotSlavesCount(int count);
    void onSlavesResetClicked();
    void onSlavesApplyClicked();

private:
    // The count and the rows as the project has them.
    void showProject();
    int maxSlaves() const;
    // The highest address a row's box offers.
    int addressLimit() const;
    void setRowAddress(int row, int address);

    Ui::SystemControllersSubTab* ui;
    QPointer<Project> m_project;
    QPointer<QUndoStack> m_undoStack;
    bool m_skipReload = false;
};
