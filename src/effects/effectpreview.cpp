#include "effects/effectpreview.h"

#include "model/projectscene.h"

#include <QSignalBlocker>

EffectPreview::EffectPreview(QObject* parent)
    : QObject(parent)
    , m_scene(QSharedPointer<ProjectScene>::create())
{
    // What writes into the preview itself (the timelines' players) reaches the views here too.
    connect(m_scene.data(), &ProjectScene::valueChanged, this, &EffectPreview::channelChanged);
    connect(m_scene.data(), &ProjectScene::allValuesChanged, this, &EffectPreview::changedAsWhole);
}

EffectPreview::~EffectPreview() { stopFollowing(); }

void EffectPreview::stopFollowing()
{
    for (const QMetaObject::Connection& link : qAsConst(m_links))
        disconnect(link);
    m_links.clear();
    m_source.clear();
}

ProjectScene* EffectPreview::followed() const { return m_source.data(); }

void EffectPreview::follow(ProjectScene* source, bool copyNow)
{
    stopFollowing();
    if (!source)
        return;
    m_source = source;
    if (copyNow)
        show(*source);
    m_links << connect(source, &ProjectScene::valueChanged, this, &EffectPreview::sourceValueChanged);
    m_links << connect(source, &ProjectScene::allValuesChanged, this, &EffectPreview::sourceChangedAsWhole);
    m_links << connect(source, &ProjectScene::masterValueChanged, m_scene.data(), &ProjectScene::setMasterValue);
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
    // A mirror of the source's values, zone or not; the preview's own signal passes the
    // channel on, and only when its value moved.
    m_scene->setValue(universe, channel, value, true);
}

void EffectPreview::sourceChangedAsWhole()
{
    if (m_source)
        show(*m_source);
}
