#include "images/projectstructnumbering.h"

#include "model/eventaction.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/smartphonezone.h"
#include "model/hardware/smartphonezoneconfigitem.h"
#include "model/project.h"
#include "model/projectdelay.h"
#include "model/projectevent.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectsequence.h"
#include "model/projectsequencestep.h"
#include "model/touchpanel/touchpanelconfiglistmodel.h"
#include "model/touchpanel/tpaction.h"
#include "model/touchpanel/tpconfig.h"
#include "model/touchpanel/tppage.h"
#include "model/touchpanel/tpwidget.h"

namespace {

// Walks every action of the project's events, delays and sequence steps.
template <typename Fn>
void projectNumberingForEachAction(const Project& project, Fn fn)
{
    const auto walk = [&fn](const QSharedPointer<ProjectEvent>& event) {
        if (!event)
            return;
        for (int i = 0; i < event->getEventActionsCount(); ++i) {
            if (const QSharedPointer<EventAction> action = event->getEventActionAt(i))
                fn(*action);
        }
    };
    for (int i = 0; i < project.getProjectEventsCount(); ++i)
        walk(project.getProjectEventAt(i));
    for (int i = 0; i < project.getProjectDelaysCount(); ++i)
        walk(project.getProjectDelayAt(i));
    for (int i = 0; i < project.getProjectSequencesCount(); ++i) {
        const QSharedPointer<ProjectSequence> sequence = project.getProjectSequenceAt(i);
        if (!sequence)
            continue;
        for (int s = 0; s < sequence->getSequenceStepsCount(); ++s)
            walk(sequence->getSequenceStepAt(s));
    }
}

// Appends every element that `selected` accepts, once, in list order, numbered by its
// place in the selection.
template <typename T, typename Pred>
void projectNumberingSelect(const QList<QSharedPointer<T>>& list, Pred selected, QList<QSharedPointer<T>>& selection,
                            QHash<const T*, int>& indexes)
{
    for (const QSharedPointer<T>& element : list) {
        if (!element || indexes.contains(element.data()) || !selected(*element))
            continue;
        indexes.insert(element.data(), selection.size());
        selection.append(element);
    }
}

} // namespace

ProjectStructNumbering::ProjectStructNumbering(const Project* project, bool withShows)
{
    if (!project)
        return;
    const QSet<const ProjectConfigElement*> referenced = referencedElements(*project);
    projectNumberingSelect(
        project->getProjectSceneList(),
        [&referenced](const ProjectScene& scene) {
            return scene.getForceSend() || scene.isEditable() || referenced.contains(&scene);
        },
        m_scenes, m_sceneIndexes);
    projectNumberingSelect(
        project->getProjectProgramList(),
        [&referenced](const ProjectProgram& program) {
            return program.getForceSend() || referenced.contains(&program);
        },
        m_programs, m_programIndexes);
    if (withShows) {
        projectNumberingSelect(
            project->getProjectMovieList(),
            [&referenced](const ProjectMovie& movie) { return movie.forceSend() || referenced.contains(&movie); },
            m_movies, m_movieIndexes);
    }
    int internal = -1;
    int time = -1;
    for (int i = 0; i < project->getProjectEventsCount(); ++i) {
        const QSharedPointer<ProjectEvent> event = project->getProjectEventAt(i);
        if (!event)
            continue;
        if (event->getEventType() == ProjectEvent::Internal)
            m_eventNumbers.insert(event.data(), ++internal);
        else if (event->getEventType() == ProjectEvent::TimeEvent)
            m_eventNumbers.insert(event.data(), ++time);
    }
}

QSet<const ProjectConfigElement*> ProjectStructNumbering::referencedElements(const Project& project)
{
    QSet<const ProjectConfigElement*> referenced;
    projectNumberingForEachAction(project, [&referenced](const EventAction& action) {
        switch (action.getElementType()) {
        case EventAction::ProjectSceneElement:
        case EventAction::ProjectProgramElement:
        case EventAction::ProjectMovieElement:
            if (action.getConfigElement())
                referenced.insert(action.getConfigElement().data());
            break;
        default:
            break;
        }
    });
    for (int i = 0; i < project.getProjectZonesCount(); ++i) {
        const QSharedPointer<ProjectZone> zone = project.getProjectZoneAt(i);
        if (!zone || !zone->smartphoneZone())
            continue;
        for (const QSharedPointer<SmartphoneZoneConfigItem>& item : zone->smartphoneZone()->items()) {
            if (!item)
                continue;
            switch (item->getType()) {
            case SmartphoneZoneConfigItem::Scene:
                referenced.insert(item->getProjectScene().data());
                break;
            case SmartphoneZoneConfigItem::Program:
                referenced.insert(item->getProjectProgram().data());
                break;
            case SmartphoneZoneConfigItem::Movie:
                referenced.insert(item->getProjectMovie().data());
                break;
            default:
                break;
            }
        }
    }
    if (const TouchpanelConfigListModel* configs = project.getTpConfigModel()) {
        for (int c = 0; c < configs->rowCount(); ++c) {
            const QSharedPointer<TpConfig> config = configs->configAt(c);
            if (!config)
                continue;
            for (const QSharedPointer<TpPage>& page : config->pages()) {
                if (!page)
                    continue;
                for (const QSharedPointer<TpWidget>& widget : page->widgets()) {
                    if (!widget || !widget->action())
                        continue;
                    for (const QSharedPointer<ProjectConfigElement>& element : widget->action()->configElements()) {
                        if (element)
                            referenced.insert(element.data());
                    }
                }
            }
        }
    }
    referenced.remove(nullptr);
    return referenced;
}
