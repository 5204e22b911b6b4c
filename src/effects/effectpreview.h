#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>

class ProjectScene;

// The scene the Configuration tab shows: a copy of the scene, mask, program step or
// effect output being edited, following the changes of what it copies. The plan and the
// sliders read it and hear one change for each change of what it follows: a whole copy
// as changedAsWhole(), one channel as channelChanged().
class EffectPreview : public QObject
{
    Q_OBJECT

public:
    explicit EffectPreview(QObject* parent = nullptr);
    ~EffectPreview() override;

    // Never replaced: content is copied into it.
    QSharedPointer<ProjectScene> scene() const { return m_scene; }
    ProjectScene* followed() const;

    // Follows the source's values and master value, first showing a copy of it when copyNow
    // (a new zone comes with a whole change, so the copy takes it); a null source stops
    // following and leaves the preview as it is.
    void follow(ProjectScene* source, bool copyNow = true);
    // Shows a copy of the content without following it.
    void show(const ProjectScene& content);

    // Moves a view's links from the preview it held to the next one: a whole change to
    // `whole`, one channel to `channel`.
    template <class View, class Whole, class Channel>
    static void relink(QPointer<EffectPreview>& held, EffectPreview* next, View* view, Whole whole, Channel channel)
    {
        if (held)
            QObject::disconnect(held.data(), nullptr, view, nullptr);
        held = next;
        if (!next)
            return;
        QObject::connect(next, &EffectPreview::changedAsWhole, view, whole);
        QObject::connect(next, &EffectPreview::channelChanged, view, channel);
    }

signals:
    // The preview's values changed at once (copied, cleared, filled by a player).
    void changedAsWhole();
    void channelChanged(int universe, int channel, int value);

private:
    void stopFollowing();
    void sourceValueChanged(int universe, int channel, int value);
    void sourceChangedAsWhole();

    QSharedPointer<ProjectScene> m_scene;
    QPointer<ProjectScene> m_source;
    QList<QMetaObject::Connection> m_links;
};
