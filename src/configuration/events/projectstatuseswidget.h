#pragma once

#include "lists/projectconfigelementwidget.h"

#include <QPointer>
#include <QSharedPointer>

class ProjectConfigElementFilterModel;
class ProjectStatus;
class ProjectStatusListView;

// The "Statuses" page of the configuration tool box: the project's statuses with new,
// edit, duplicate, delete (resetting the conditions on them), dependency check and
// reorder.
class ProjectStatusesWidget : public ProjectConfigElementWidget
{
    Q_OBJECT
public:
    explicit ProjectStatusesWidget(QWidget* parent = nullptr);
    ~ProjectStatusesWidget() override;

    void setProject(Project* project) override;
    QStringList askForItemDeletionTexts() const override;
    ProjectStatusListView* statusListView() const { return m_statusView; }

    // The edit dialog for one status; writes into it when accepted.
    void editStatus(QSharedPointer<ProjectStatus> status);

public slots:
    void setFilterText(QString text) override;
    virtual void slotNewActionTriggered();
    void deleteActionTriggered() override;
    virtual void slotEditActionTriggered();
    virtual void slotCheckDependency();
    void slotDuplicateActionTriggered();
    void slotActivated(const QModelIndex& index);
    void selectionChanged();

private:
    ProjectStatusListView* m_statusView = nullptr;
    ProjectConfigElementFilterModel* m_filterModel = nullptr;
    QPointer<Project> m_connectedProject;
};
