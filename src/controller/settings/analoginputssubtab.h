/*
 * Declares a page whose two input lists and buttons are built once in the constructor, while
 * setProject() swaps the data shown in them. The getters hand out the page's own widgets, which
 * stay the same across projects.
 */
#pragma once

#include <QPointer>
#include <QWidget>

class AnalogInputsConfigWidget;
class NvButton;
class NvScrollArea;
class Project;
class QGridLayout;
class QLabel;

// The "Analog inputs" page: the master controller's built-in analog inputs beside its
// external ones, which are added, removed and readdressed here.
class AnalogInputsSubTab : public QWidget
{
    Q_OBJECT

public:
    explicit AnalogInputsSubTab(QWidget* parent = nullptr);

    void setProject(Project* project);

    AnalogInputsConfigWidget* builtInList() const { return m_builtIn; }
    AnalogInputsConfigWidget* externalList() const { return m_external; }
    NvButton* addButton() const { return m_add; }
    NvButton* removeButton() const { return m_remove; }
    NvScrollArea* externalScrollArea() const { return m_externalArea; }

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void onAddClicked();
    void onRemoveClicked();
    void updateButtonsState();
    void retranslateUi();

private:
    NvScrollArea* m_builtInArea = nullptr;
    NvScrollArea* m_externalArea = nullptr;
    AnalogInputsConfigWidget* m_builtIn = nullptr;
    AnalogInputsConfigWidget* m_external = nullptr;
    QGridLayout* m_layout = nullptr;
    NvButton* m_add = nullptr;
    NvButton* m_remove = nullptr;
    QLabel* m_builtInTitle = nullptr;
    QLabel* m_externalTitle = nullptr;
    // Becomes null by itself when the project is destroyed, so the null checks in the button
    // handlers and in updateButtonsState() also cover a project that is gone.
    QPointer<Project> m_project;
};
