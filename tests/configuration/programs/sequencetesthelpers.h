/*
 * Builds sequences and event actions for the sequence editor tests and turns actions into text
 * that is easy to compare. timedSequence() and addAction() finish an object before attaching it to
 * its owner and return the shared pointer, so a test can go on changing what the project or event
 * holds. COMPARE_SNAPSHOT sets a project against an earlier snapshot and reports the first
 * difference.
 */
#pragma once

// Shared by the sequence editor tests: sequences of exact wait times in the project, and
// actions on project items.

#include "configuration/programs/programtesthelpers.h"
#include "model/eventaction.h"
#include "model/project.h"
#include "model/projectsequence.h"
#include "model/projectsequencestep.h"
#include "support/projectsnapshot.h"

#include <QMetaEnum>
#include <QTime>
#include <QtTest>

namespace sequencetest {

using programtest::ms;

// A sequence of steps named "s1", "s2", ... with the given waits, added to the project.
inline QSharedPointer<ProjectSequence> timedSequence(Project* project, const QList<int>& waitsMs,
                                                     const QString& name = QStringLiteral("Timed"))
{
    QSharedPointer<ProjectSequence> sequence(new ProjectSequence);
    sequence->setName(name);
    for (int i = 0; i < waitsMs.size(); ++i) {
        QSharedPointer<ProjectSequenceStep> step(new ProjectSequenceStep);
        // Names count from 1 while i counts from 0: the first wait belongs to "s1".
        step->setName(QStringLiteral("s%1").arg(i + 1));
        step->setDescription(QStringLiteral("about s%1").arg(i + 1));
        // Waits must stay below 24 hours, since a QTime holds 0 to 86399999 ms.
        step->setDelayTime(ms(waitsMs.at(i)));
        sequence->addSequenceStep(step);
    }
    // Without a project the sequence is returned unattached, and the caller has to keep the
    // pointer.
    if (project)
        project->addProjectSequence(sequence);
    return sequence;
}

template <typename T>
QSharedPointer<EventAction> addAction(const QSharedPointer<ProjectEvent>& event, const QSharedPointer<T>& target,
                                      EventAction::ActionType type)
{
    auto action = QSharedPointer<EventAction>::create();
    action->setAction(target, type);
    event->addEventAction(action);
    return action;
}

inline QStringList actionTexts(const QSharedPointer<ProjectEvent>& event)
{
    QStringList texts;
    for (int i = 0; i < event->getEventActionsCount(); ++i) {
        const QSharedPointer<EventAction> action = event->getEventActionAt(i);
        const QSharedPointer<ProjectConfigElement> target = action->getConfigElement();
        const char* key = QMetaEnum::fromType<EventAction::ActionType>().valueToKey(action->getAction());
        // Without a target the name is empty, and trimmed() removes the blank left after the key,
        // so the text is the bare action key.
        texts << QStringLiteral("%1 %2").arg(QLatin1String(key), target ? target->getName() : QString()).trimmed();
    }
    return texts;
}

} // namespace sequencetest

// Undo gave back the project as it was.
#define COMPARE_SNAPSHOT(before, project)                                                                              \
    do {                                                                                                               \
        const QStringList after_ = ProjectSnapshot::take(project);                                                     \
        QVERIFY2(after_ == (before), qPrintable(ProjectSnapshot::firstDifference((before), after_)));                 \
    } while (false)
