#pragma once

#include <QPointer>
#include <QList>
#include <QWidget>

class AnalogOutputWidget;
class Project;
class QVBoxLayout;

// The "Analog" outputs page: one row per analog output of the master controller.
class AnalogOutTab : public QWidget
{
    Q_OBJECT

public:
    explicit AnalogOutTab(QWidget* parent = nullptr);

    // Rebuilds every row from the project's master controller.
    void setProject(Project* project);

    QList<AnalogOutputWidget*> rows() const { return m_rows; }

protected slots:
    void slotAnalogOutputChanged(int outputNo, bool useOutput, int copyFromDMX);

private:
    QPointer<Project> m_project;
    QList<AnalogOutputWidget*> m_rows;
    QVBoxLayout* m_layout = nullptr;
};
