/*
 * Fills one list per state type from the whole project, after registering the lists with the base
 * model. The zone is passed to the base and does not narrow the lists, so elements of other zones
 * appear too. The None type has a list of its own that stays empty, which gives it no rows.
 */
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
    // The event types keep the list shown before.
    setLists({{SmartphoneZoneConfigItem::None, &m_none},
              {SmartphoneZoneConfigItem::Scene, &m_scenes},
              {SmartphoneZoneConfigItem::Program, &m_programs},
              {SmartphoneZoneConfigItem::Movie, &m_movies},
              {SmartphoneZoneConfigItem::Status, &m_statuses}});
    // Registration has already happened, so without a project each registered type shows an empty
    // list.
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
