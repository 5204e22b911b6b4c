#pragma once

#include "editing/addressingcommands.h"
#include "model/universeholder.h"

#include <QList>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QUndoCommand>

class Driver;
class Project;
class ProjectElement;

// The slave controllers as the controllers page leaves them: the slaves kept, in their
// order, then the new ones, each with its label and address. What a removed controller's
// lines held goes in the same step, so that nothing names a universe the project no
// longer has: channels patched there become unaddressed, scenes, masks and stream frames
// drop their values there. Undo brings back the controllers, the patch and the values.
// Undoing added controllers takes what their lines got meanwhile, and redo brings it back;
// what a file had brought on those lines before the addition stays through the undo.
class SetSlaveDriversCommand : public QUndoCommand
{
public:
    struct Slave
    {
        QSharedPointer<Driver> driver;
        QString name;
        int address = 0;
        bool operator==(const Slave& other) const
        {
            return driver == other.driver && name == other.name && address == other.address;
        }
    };

    // Takes the project's present state at once: build it right before pushing it.
    SetSlaveDriversCommand(Project* project, const QList<Slave>& slaves, QUndoCommand* parent = nullptr);
    ~SetSlaveDriversCommand() override;

    // Whether the slaves stay as they are, labels and addresses too.
    bool changesNothing() const { return m_before == m_after; }
    // Whether controllers go, taking their lines with them.
    bool removesLines() const { return m_universesAfter < m_universesBefore; }
    // The plan elements with a channel on those lines: the fixtures that lose their patch.
    QList<QSharedPointer<ProjectElement>> unpatchedElements() const { return m_unpatchedElements; }

    void redo() override;
    void undo() override;

private:
    void setSlaves(const QList<Slave>& slaves);
    // The universes from `first` to `last` - 1 go: their channels are unaddressed, every
    // holder of values gives up what it holds there, all kept in m_taken.
    void takeLines(int first, int last);
    // Brings back what takeLines took.
    void putBackLines();
    // Notes what the holders have on the lines an addition brings, before anything is
    // edited there: values a file brought, which the addition's undo leaves.
    void keepBroughtValues();

    Project* m_project;
    QList<Slave> m_before;
    QList<Slave> m_after;
    int m_universesBefore = 0;
    int m_universesAfter = 0;
    QList<QSharedPointer<ProjectElement>> m_unpatchedElements;
    // The places of the channels the last take unaddressed, before it.
    ChannelPatch m_patch;
    // What the last take took out of each holder.
    QList<QPair<QSharedPointer<UniverseHolder>, UniverseHolder::PutBack>> m_taken;
    // What the added lines held before the addition, each holder kept alive with it.
    QList<QPair<QSharedPointer<UniverseHolder>, UniverseHolder::PutBack>> m_brought;
    bool m_broughtKept = false;
};
