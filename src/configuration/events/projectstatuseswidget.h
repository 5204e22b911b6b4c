#pragma once

#include "configuration/events/projectstatuslistview.h"
#include "configuration/scenes/configelementlistpage.h"

#include <QSharedPointer>

// The "Statuses" page of the configuration tool box: the project's statuses with new,
// edit, duplicate, delete (resetting the conditions on them), dependency check and
// reorder.
class ProjectStatusesWidget : public ConfigElementListPage<ProjectStatus, ProjectStatusListModel, ProjectStatusListView>
{
    Q_OBJECT
public:
    explicit ProjectStatusesWidget(QWidget* parent = nullptr);
    ~ProjectStatusesWidget() override;

    QStringList askForItemDeletionTexts() const override;
    ProjectStatusListView* statusListView() const { return m_listView; }

    // The edit dialog for one status; writes into it when accepted.
    void editStatus(QSharedPointer<ProjectStatus> status);

public slots:
    virtual void slotNewActionTriggered();
    void deleteActionTriggered() override;
    virtual void slotEditActionTriggered();
    virtual void slotCheckDependency();
    void slotDuplicateActionTriggered();
    void slotActivated(const QModelIndex& index);
    void selectionChanged();
};
