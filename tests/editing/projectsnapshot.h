/*
 * Flattens a project into a list of text lines, one for each item it visits, so that two states
 * can be compared as plain string lists. The single public call makes a short-lived object, walks
 * the project's lists in order and lets private helpers append to that object's shared line list.
 * Steps, actions and zone items follow their owner with a two-space indent, so a moved child or a
 * changed order shows up as well as a changed value. References to other items are printed as
 * names, and a null one as a dash.
 */
#pragma once

// A readable description of a project's lists and what they hold, so that tests can
// compare two states of a project with QCOMPARE. With identities, each item is also
// named by its address, so a state matches only when the very same objects are back.

#include "model/eventaction.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/projectelementgroup.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/smartphonezone.h"
#include "model/programstep.h"
#include "model/project.h"
#include "model/projectdelay.h"
#include "model/projectevent.h"
#include "model/projectmask.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectsceneprogramgroup.h"
#include "model/projectsequence.h"
#include "model/projectsequencestep.h"
#include "model/projectstatus.h"

#include <QStringList>

namespace nvtest {

class ProjectSnapshot
{
public:
    // Keep identities on to compare states of one project, where undo must bring the same objects
    // back; turn them off for a project and its copy, whose addresses differ. Only the first
    // `universes` universes of channel values are printed, so with the default of 2 a change in
    // universe 2 or above leaves the text the same.
    static QStringList take(const Project& project, bool identities = true, int universes = 2)
    {
        ProjectSnapshot s(identities);
        for (const auto& scene : project.getProjectSceneList())
            s.scene(QStringLiteral("scene"), scene, universes);
        for (const auto& mask : project.getProjectMaskList())
            s.scene(QStringLiteral("mask"), mask, universes);
        for (const auto& program : project.getProjectProgramList()) {
            // The zone, chain event and group may be null, so they go through ref() instead of
            // being asked for their names here.
            s.line(QStringLiteral("program"), program.data(),
                   {program->getName(), s.ref(program->getProjectZone()), s.ref(program->getChainEvent()),
                    s.ref(program->getProjectSceneProgramGroup())});
            for (int i = 0; i < program->getStepCount(); ++i) {
                const auto step = program->getStep(i);
                s.line(QStringLiteral("  step"), step.data(),
                       {s.ref(step->getProjectScene()), s.ref(step->getProjectEvent()),
                        step->getStepTime().toString(), step->getSwitchInTime().toString()});
            }
        }
        for (int i = 0; i < project.getProjectSequencesCount(); ++i) {
            const auto sequence = project.getProjectSequenceAt(i);
            s.line(QStringLiteral("sequence"), sequence.data(), {sequence->getName()});
            // A sequence step has the same name, type and action getters as an event, so the event
            // helper prints it and its actions.
            for (int k = 0; k < sequence->getSequenceStepsCount(); ++k)
                s.event(QStringLiteral("  seqstep"), sequence->getSequenceStepAt(k));
        }
        for (int i = 0; i < project.getProjectDelaysCount(); ++i)
            s.event(QStringLiteral("delay"), project.getProjectDelayAt(i));
        for (const auto& event : project.getEventList())
            s.event(QStringLiteral("event"), event);
        for (const auto& status : project.getStatusList())
            s.line(QStringLiteral("status"), status.data(),
                   {status->getName(), status->getDescription(), QString::number(status->getNumber()),
                    s.ref(status->getProjectSceneProgramGroup())});
        for (int i = 0; i < project.getProjectSceneProgramGroupsCount(); ++i) {
            const auto group = project.getProjectSceneProgramGroupAt(i);
            s.line(QStringLiteral("group"), group.data(), {group->getName()});
        }
        for (const auto& zone : project.getProjectZoneList()) {
            s.line(QStringLiteral("zone"), zone.data(), {zone->getName()});
            for (const auto& item : zone->smartphoneZone()->items())
                s.line(QStringLiteral("  item"), item.data(), {item->getName(), QString::number(item->getType())});
        }
        for (int i = 0; i < project.getProjectElementsCount(); ++i) {
            const auto element = project.getProjectElementAt(i);
            s.line(QStringLiteral("element"), element.data(),
                   {element->getName(), QString::number(element->getPosition().x()),
                    QString::number(element->getPosition().y()), QString::number(element->getRotation()),
                    s.ref(element->getProjectElementGroup())});
        }
        return s.m_lines;
    }

private:
    explicit ProjectSnapshot(bool identities)
        : m_identities(identities)
    {
    }

    // T needs only getName(). An item named Wash at address 0x1f40 gives "Wash@1f40" with
    // identities and "Wash" without.
    template <typename T>
    QString ref(const QSharedPointer<T>& item) const
    {
        if (!item)
            return QStringLiteral("-");
        return m_identities ? QStringLiteral("%1@%2").arg(item->getName()).arg(quintptr(item.data()), 0, 16)
                            : item->getName();
    }

    // Takes the address as a plain pointer so that one helper serves all item types; it is
    // printed, never read through. Fields A and B of kind "group" give "group A|B" when identities
    // are off.
    void line(const QString& kind, const void* address, const QStringList& fields)
    {
        QString text = kind;
        if (m_identities)
            text += QStringLiteral("@%1").arg(quintptr(address), 0, 16);
        m_lines.append(text + QLatin1Char(' ') + fields.join(QLatin1Char('|')));
    }

    template <typename S>
    void scene(const QString& kind, const QSharedPointer<S>& scene, int universes)
    {
        QStringList values;
        for (int u = 0; u < universes; ++u) {
            for (int c = 0; c < 512; ++c) {
                const int value = scene->getValue(u, c, true);
                // Zero values are left out to keep the line short, and nothing is lost: a missing
                // slot means zero. Slot 5 of universe 0 at 255 reads "0.5=255".
                if (value != 0)
                    values.append(QStringLiteral("%1.%2=%3").arg(u).arg(c).arg(value));
            }
        }
        line(kind, scene.data(),
             {scene->getName(), scene->getDescription(), ref(scene->getProjectZone()),
              ref(scene->getProjectSceneProgramGroup()), scene->isEditable() ? "editable" : "fixed",
              values.join(QLatin1Char(','))});
    }

    template <typename E>
    void event(const QString& kind, const QSharedPointer<E>& event)
    {
        line(kind, event.data(), {event->getName(), QString::number(event->getEventType())});
        for (int i = 0; i < event->getEventActionsCount(); ++i) {
            const auto action = event->getEventActionAt(i);
            QStringList statuses;
            // A local variable holds the statuses, so that cbegin() and cend() belong to the same
            // container even if the getter returns by value.
            const auto map = action->getStatuses();
            for (auto it = map.cbegin(); it != map.cend(); ++it)
                statuses.append(ref(it.key()) + QLatin1Char('=') + QString::number(it.value()));
            line(QStringLiteral("  action"), action.data(),
                 {QString::number(action->getAction()), ref(action->getConfigElement()),
                  QString::number(action->parameter()), action->parameterEnabled() ? "on" : "off",
                  QString::number(action->getTimeFromRestr()), action->getTimeFrom().toString(),
                  QString::number(action->getTimeToRestr()), action->getTimeTo().toString(),
                  statuses.join(QLatin1Char(','))});
        }
    }

    // Set once by the constructor, so a whole snapshot is written in one format.
    bool m_identities;
    QStringList m_lines;
};

} // namespace nvtest
