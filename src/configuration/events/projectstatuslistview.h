#pragma once

#include "configuration/events/reorderlistview.h"

#include <QList>
#include <QSharedPointer>

class ProjectStatus;
class ProjectStatusListModel;

// The list of the statuses page: takes drags of statuses only and reorders on a drop.
class ProjectStatusListView : public ReorderListView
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
