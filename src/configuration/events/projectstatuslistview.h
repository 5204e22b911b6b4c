#pragma once

#include "lists/projectconfigelementlistview.h"

#include <QList>
#include <QSharedPointer>

class ProjectStatus;
class ProjectStatusListModel;

// The list of the statuses page: takes drags of statuses only and reorders on a drop.
class ProjectStatusListView : public ProjectConfigElementListView
{
    Q_OBJECT
public:
    explicit ProjectStatusListView(QWidget* parent = nullptr);

    ProjectStatusListModel* statusModel() const;
    QList<QSharedPointer<ProjectStatus>> selectedStatuses() const;
    bool checkMimeData(const QMimeData* data) const override;

protected:
    void dropEvent(QDropEvent* event) override;
};
