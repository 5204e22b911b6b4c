/*
 * Undoable writes of channel values, either chosen values into several scenes or one scene's
 * values into another. Both commands save the old state in their constructor, so they must be
 * built before the scenes change. Undo restores from that saved state, and redo can be repeated.
 */
#include "editing/setchannelsvaluesinscenes.h"

#include "model/projectmask.h"

#include <QCoreApplication>

SetChannelsValuesInScenes::SetChannelsValuesInScenes(const QList<QSharedPointer<ProjectScene>>& scenes,
                                                     const QList<QPair<int, int>>& channels,
                                                     const QList<int>& values, bool merge, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_scenes(scenes)
    , m_channels(channels)
    , m_values(values)
    , m_merge(merge)
{
    setText(QCoreApplication::translate("SetChannelsValuesInScenes", "Set channel values"));
    for (const QPair<int, int>& channel : channels) {
        for (const QSharedPointer<ProjectScene>& scene : scenes) {
            if (!scene)
                continue;
            // An ordinary scene counts as defined on every channel; a mask only where the channel
            // is modified.
            const auto* mask = qobject_cast<const ProjectMask*>(scene.data());
            m_oldValues[scene.data()].append({scene, channel, scene->getValue(channel.first, channel.second, false),
                                              !mask || mask->isChannelModified(channel.first, channel.second)});
        }
    }
}

SetChannelsValuesInScenes::~SetChannelsValuesInScenes() = default;

void SetChannelsValuesInScenes::undo()
{
    for (const QSharedPointer<ProjectScene>& scene : qAsConst(m_scenes)) {
        if (!scene)
            continue;
        // Each channel announces itself: the views redraw what uses it, not the whole scene.
        auto* mask = qobject_cast<ProjectMask*>(scene.data());
        // The value is written first and the channel undefined last, so that it ends undefined
        // whatever the write did to the mask.
        for (const OldValue& old : m_oldValues.value(scene.data())) {
            scene->setValue(old.channel.first, old.channel.second, old.value, false);
            if (mask && !old.defined)
                mask->undefineChannel(old.channel.first, old.channel.second);
        }
    }
}

void SetChannelsValuesInScenes::redo()
{
    for (const QSharedPointer<ProjectScene>& scene : qAsConst(m_scenes)) {
        if (!scene)
            continue;
        // Stops at the shorter list: three channels with two values write only the first two.
        for (int i = 0; i < m_channels.size() && i < m_values.size(); ++i)
            scene->setValue(m_channels.at(i).first, m_channels.at(i).second, m_values.at(i), false);
    }
}

// Takes over the newer command's values but keeps its own old ones, so a single undo returns to
// the state before the first edit. The newer command's flag decides, so one built without the flag
// can still absorb later ones.
bool SetChannelsValuesInScenes::mergeWith(const QUndoCommand* other)
{
    const auto* newer = dynamic_cast<const SetChannelsValuesInScenes*>(other);
    if (!newer || !newer->m_merge)
        return false;
    if (newer->m_scenes.size() != m_scenes.size() || newer->m_channels.size() != m_channels.size())
        return false;
    for (const QSharedPointer<ProjectScene>& scene : qAsConst(m_scenes)) {
        if (!newer->m_scenes.contains(scene))
            return false;
    }
    for (const QPair<int, int>& channel : qAsConst(m_channels)) {
        if (!newer->m_channels.contains(channel))
            return false;
    }
    // The newer command may list the channels in another order, so values are matched by channel.
    // With channels A, B here and B, A with values 10, 20 there, the result is 20, 10.
    for (int i = 0; i < m_channels.size(); ++i)
        m_values[i] = newer->m_values.value(newer->m_channels.indexOf(m_channels.at(i)));
    return true;
}

CopyProjectSceneValues::CopyProjectSceneValues(QSharedPointer<ProjectScene> target,
                                               QSharedPointer<ProjectScene> source, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_target(std::move(target))
    , m_source(std::move(source))
{
    setText(QCoreApplication::translate("CopyProjectSceneValues", "Copy scene values"));
    // A separate scene object, so later changes to the target do not reach the backup.
    if (m_target)
        m_backup = QSharedPointer<ProjectScene>::create(*m_target);
}

CopyProjectSceneValues::~CopyProjectSceneValues() = default;

void CopyProjectSceneValues::undo()
{
    if (m_target && m_source)
        m_target->copyValues(m_backup);
}

void CopyProjectSceneValues::redo()
{
    // Reads the source as it is at this moment, not as it was when the command was built.
    if (m_target && m_source)
        m_target->copyValues(m_source);
}
