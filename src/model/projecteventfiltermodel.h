#pragma once

#include "model/projectconfigelementfiltermodel.h"
#include "model/projecteventfiltertypemodel.h"

// The event list filtered by text and by a group of triggers.
class ProjectEventFilterModel : public ProjectConfigElementFilterModel
{
    Q_OBJECT
    Q_PROPERTY(ProjectEventFilterTypeModel::Type eventFilter READ eventFilter WRITE setEventFilter NOTIFY
                   eventFilterChanged)

public:
    explicit ProjectEventFilterModel(QObject* parent = nullptr);

    ProjectEventFilterTypeModel::Type eventFilter() const { return m_eventFilter; }

public slots:
    void setEventFilter(ProjectEventFilterTypeModel::Type filter);

signals:
    void eventFilterChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    ProjectEventFilterTypeModel::Type m_eventFilter = ProjectEventFilterTypeModel::All;
};
