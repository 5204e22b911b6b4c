#pragma once

#include "lists/dropmarklistview.h"

#include <QList>
#include <QSharedPointer>

class ProjectConfigElementFilterModel;
class ProjectZone;
class ProjectZoneModel;

// A list of the project's zones through the name filter: zones are reordered by
// dragging them within the list, with a one-pixel drop line.
class AbstractZoneListView : public DropMarkListView
{
    Q_OBJECT
    Q_PROPERTY(int selectedCount READ selectedCount WRITE setSelectedCount NOTIFY selectedCountChanged)

public:
    explicit AbstractZoneListView(QWidget* parent = nullptr);

    QSharedPointer<ProjectZone> zoneAt(const QModelIndex& index) const;
    QList<QSharedPointer<ProjectZone>> selectedZones() const;
    ProjectZoneModel* zoneModel() const;
    ProjectConfigElementFilterModel* zoneFilterModel() const;
    bool checkMimeData(const QMimeData* data) const override;
    int selectedCount() const { return m_selectedCount; }

public slots:
    void setSelectedCount(int newSelectedCount);

signals:
    void selectedCountChanged(int selectedCount);
    void activeZoneChanged(QSharedPointer<ProjectZone> zone);
    void selectionZoneChanged(QList<QSharedPointer<ProjectZone>> zones);

protected:
    void dropEvent(QDropEvent* event) override;

private:
    int m_selectedCount = 0;
};
