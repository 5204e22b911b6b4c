#include "lists/smartphonestateelementmodel.h"

#include "model/hardware/projectzone.h"
#include "model/project.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectstatus.h"

SmartphoneStateElementModel::SmartphoneStateElementModel(Project* project, QSharedPointer<ProjectZone> zone,
                                                         QObject* parent)
    : SmartphoneElementListModel(project, zone, SmartphoneZoneConfigItem::None, parent)
{
    showList(SmartphoneZoneConfigItem::None, &m_none, true);
    if (!project) {
        qCritical("SmartphoneStateElementModel::SmartphoneStateElementModel(Project*, QSharedPointer<ProjectZone>, "
                  "QObject*) project == nullptr");
        return;
    }
    m_scenes = elements(project->getProjectSceneList());
    m_programs = elements(project->getProjectProgramList());
    m_movies = elements(project->getProjectMovieList());
    m_statuses = elements(project->getStatusList());
}

void SmartphoneStateElementModel::setType(SmartphoneZoneConfigItem::Type type)
{
    if (type == this->type())
        return;
    switch (type) {
    case SmartphoneZoneConfigItem::None:
        showList(type, &m_none);
        break;
    case SmartphoneZoneConfigItem::Scene:
        showList(type, &m_scenes);
        break;
    case SmartphoneZoneConfigItem::Program:
        showList(type, &m_programs);
        break;
    case SmartphoneZoneConfigItem::Movie:
        showList(type, &m_movies);
        break;
    case SmartphoneZoneConfigItem::Status:
        showList(type, &m_statuses);
        break;
    case SmartphoneZoneConfigItem::Event:
    case SmartphoneZoneConfigItem::EventValue:
        // The list shown before stays.
        showList(type, nullptr);
        break;
    }
}
