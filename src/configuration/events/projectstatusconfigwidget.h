#pragma once

#include <QWidget>

class Project;
class SceneProgramGroupComboBox;

// The "Group:" row of the new-status and edit-status dialogs.
class ProjectStatusConfigWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ProjectStatusConfigWidget(Project* project, QWidget* parent = nullptr);

    SceneProgramGroupComboBox* groupComboBox() const { return m_groupComboBox; }

private:
    SceneProgramGroupComboBox* m_groupComboBox = nullptr;
};
