#include "effects/effectpreview.h"

#include "model/projectscene.h"

#include <QSignalBlocker>

EffectPreview::EffectPreview(QObject* parent)
    : QObject(parent)
    , m_scene(QSharedPointer<ProjectScene>::create())
{
    // What writes into the preview itself (the timelines' players) reaches the views here too.
    connect(m_scene.data(), &ProjectScene::valueChanged, this, &EffectPreview::sceneValueChanged);
}

EffectPreview::~EffectPreview() { stopFollowing(); }

void EffectPreview::stopFollowing()
{
    for (const QMetaObject::Connection& link : qAsConst(m_links))
        disconnect(link);
    m_links.clear();
    m_source.clear();
}

void EffectPreview::follow(ProjectScene* source, bool copyNow)
{
    stopFollowing();
    if (!source)
        return;
    m_source = source;
    if (copyNow)
        show(*source);
    m_links << connect(source, &ProjectScene::valueChanged, this, &EffectPreview::sourceValueChanged);
    m_links << connect(source, &ProjectScene::masterValueChanged, m_scene.data(), &ProjectScene::setMasterValue);
    m_links << connect(source, &ProjectScene::projectZoneChanged, m_scene.data(), &ProjectScene::setProjectZone);
}

void EffectPreview::show(const ProjectScene& content)
{
    {
        // The copy announces each part it takes; the views hear it once, below.
        const QSignalBlocker blocker(m_scene.data());
        *m_scene = content;
    }
    m_scene->notifyBigChange();
}

void EffectPreview::sourceValueChanged(int universe, int channel, int value)
{
    if (universe < 0) {
        // The source's whole-scene form: copy it again.
        if (m_source)
            show(*m_source);
        return;
    }
    {
        const QSignalBlocker blocker(m_scene.data());
        m_scene->setValue(universe, channel, value, false);
    }
    m_scene->notifyBigChange();
}

void EffectPreview::sceneValueChanged(int universe, int channel, int value)
{
    // The model still announces a whole change as the address (-1, -1, -1).
    if (universe < 0 && channel < 0)
        emit changedAsWhole();
    else
        emit channelChanged(universe, channel, value);
}
