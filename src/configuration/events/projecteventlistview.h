#pragma once

#include "lists/projectconfigelementlistview.h"

#include <QList>
#include <QSharedPointer>

class ProjectEvent;
class ProjectEventModel;

// The list of the events page: takes drags of events only and reorders on a drop.
class ProjectEventListView : public ProjectConfigElementListView
{
    Q_OBJECT
public:
    explicit ProjectEventListView(QWidget* parent = nullptr);

    ProjectEventModel* eventModel() const;
    QList<QSharedPointer<ProjectEvent>> selectedEvents() const;
    bool checkMimeData(const QMimeData* data) const override;

protected:
    void dropEvent(QDropEvent* event) override;
};
