#pragma once

#include <QPointer>
#include <QWidget>

class Project;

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

signals:
    void projectConfigChanged();

protected:
    void changeEvent(QEvent* event) override;
    bool getQuestion();

private slots:
    void slotSlavesCount(int count);
    void onSlavesResetClicked();
    void onSlavesApplyClicked();

private:
    int maxSlaves() const;
    // The highest address a row's box offers.
    int addressLimit() const;
    void setRowAddress(int row, int address);

    Ui::SystemControllersSubTab* ui;
    QPointer<Project> m_project;
    bool m_skipReload = false;
};
