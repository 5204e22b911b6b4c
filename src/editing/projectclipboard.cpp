/*
 * Defines the shared instance, the copying getters and the reset that set() in the header relies
 * on. The model headers are included because copy() runs the item types' copy constructors here,
 * which needs complete types.
 */
#include "editing/projectclipboard.h"

#include "model/eventaction.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/projectzone.h"
#include "model/programstep.h"
#include "model/projectdelay.h"
#include "model/projectevent.h"
#include "model/projectmask.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectsequence.h"
#include "model/projectsequencestep.h"

ProjectClipboard* ProjectClipboard::getInstance()
{
    // Built on the first call and destroyed at program exit; callers must not delete the returned
    // pointer.
    static ProjectClipboard clipboard;
    return &clipboard;
}

QList<QSharedPointer<ProjectScene>> ProjectClipboard::getCopyScenes() const
{
    return copy(m_scenes);
}

QList<QSharedPointer<ProjectMask>> ProjectClipboard::getCopyMasks() const
{
    return copy(m_masks);
}

QList<QSharedPointer<EventAction>> ProjectClipboard::getCopyEventActions() const
{
    return copy(m_eventActions);
}

void ProjectClipboard::clearClipboard()
{
    // Emits nothing itself; set() signals after refilling. A list added to the class must be
    // cleared here too, or its items outlive a change of kind.
    m_selectionType = Nothing;
    m_scenes.clear();
    m_masks.clear();
    m_programs.clear();
    m_programSteps.clear();
    m_sequences.clear();
    m_sequenceSteps.clear();
    m_delays.clear();
    m_events.clear();
    m_eventActions.clear();
    m_elements.clear();
    m_zones.clear();
    m_movies.clear();
}
