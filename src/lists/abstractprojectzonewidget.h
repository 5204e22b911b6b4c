#pragma once

#include "lists/projectconfigelementwidget.h"
#include "plan/customgraphicsscene.h"

#include <QModelIndex>
#include <QPointer>

class AbstractZoneListView;
class ProjectConfigElementFilterModel;
class ProjectZone;

// The project's zones in a list page: the name filter over the zone list, the plan
// scene the zones are edited on, the dependency check and the stepped selection.
class AbstractProjectZoneWidget : public ProjectConfigElementWidget
{
    Q_OBJECT

public:
    AbstractProjectZoneWidget(AbstractZoneListView* view, QWidget* parent = nullptr);

    void setProject(Project* project) override;
    void setScene(CustomGraphicsScene* scene);
    CustomGraphicsScene* scene() const { return m_scene; }
    AbstractZoneListView* zoneView() const { return m_zoneView; }
    ProjectConfigElementFilterModel* filterModel() const { return m_filterModel; }

public slots:
    void setFilterText(QString text) override;

signals:
    void ProjectZonesSelectionChanged(QList<QSharedPointer<ProjectZone>> zones);

protected slots:
    virtual void newActionTriggered() {}
    void deleteActionTriggered() override {}
    virtual void editActionTriggered() {}
    virtual void slotCopyActionTriggered() {}
    void slotSelectActionTriggered() override;
    virtual void slotCheckDependency();
    virtual void slotActivated(QModelIndex index) { Q_UNUSED(index) }
    virtual void selectionChanged() {}
    void slotActiveConfigElementChanged(QSharedPointer<ProjectConfigElement> element);
    virtual void slotActiveProjectZoneChanged(QSharedPointer<ProjectZone> zone) { Q_UNUSED(zone) }

protected:
    int selectedRowCount() const;

    AbstractZoneListView* m_zoneView = nullptr;
    ProjectConfigElementFilterModel* m_filterModel = nullptr;
    QPointer<CustomGraphicsScene> m_scene;
};
