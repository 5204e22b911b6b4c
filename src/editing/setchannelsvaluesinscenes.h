#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QSharedPointer>
#include <QUndoCommand>

class ProjectScene;

// Writes values into channels (universe, 0-based address) of several scenes at once.
// A run of such edits over the same scenes and channels folds into one undo step when
// the newer command allows it, as a slider drag does after its first move.
class SetChannelsValuesInScenes : public QUndoCommand
{
public:
    struct OldValue
    {
        QSharedPointer<ProjectScene> scene;
        QPair<int, int> channel;
        int value = 0;
        // Whether a mask defined the channel; undo makes it undefined again.
        bool defined = true;
    };

    static constexpr int commandId = 6;

    SetChannelsValuesInScenes(const QList<QSharedPointer<ProjectScene>>& scenes,
                              const QList<QPair<int, int>>& channels, const QList<int>& values, bool merge,
                              QUndoCommand* parent = nullptr);
    ~SetChannelsValuesInScenes() override;

    void undo() override;
    void redo() override;
    int id() const override { return commandId; }
    bool mergeWith(const QUndoCommand* other) override;

    QList<int> values() const { return m_values; }

private:
    QList<QSharedPointer<ProjectScene>> m_scenes;
    QList<QPair<int, int>> m_channels;
    QList<int> m_values;
    QMap<ProjectScene*, QList<OldValue>> m_oldValues;
    bool m_merge;
};

// Copies every channel value of one scene into another; undo restores the values the
// target had when the command was built.
class CopyProjectSceneValues : public QUndoCommand
{
public:
    CopyProjectSceneValues(QSharedPointer<ProjectScene> target, QSharedPointer<ProjectScene> source,
                           QUndoCommand* parent = nullptr);
    ~CopyProjectSceneValues() override;

    void undo() override;
    void redo() override;

private:
    QSharedPointer<ProjectScene> m_target;
    QSharedPointer<ProjectScene> m_source;
    QSharedPointer<ProjectScene> m_backup;
};
