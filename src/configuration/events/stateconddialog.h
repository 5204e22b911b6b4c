#pragma once

#include <QDialog>

class Project;
class StateCondWidget;

// The status conditions of an action, or the simulated statuses, in a dialog.
class StateCondDialog : public QDialog
{
    Q_OBJECT

public:
    StateCondDialog(Project* project, bool conditionsMode, QWidget* parent = nullptr);

    StateCondWidget* stateWidget() const { return m_widget; }
    // An empty geometry leaves the dialog as it is.
    void tryRestoreGeometry(const QByteArray& geometry);

private:
    StateCondWidget* m_widget = nullptr;
};
