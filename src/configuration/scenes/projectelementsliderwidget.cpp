/*
 * Builds one slider per channel of a fixture and links them to a scene in both directions. A user
 * change runs from the slider through sliderValueChanged() to sliderValueUpdated, with the
 * channel's address; the panel does not write to the scene itself. A change in the followed scene
 * runs through sceneValueChanged() to updateFromScene(), which sets the sliders silently, so it
 * does not return as an edit. Set the element before the scene, because setPreviewScene() checks
 * that element against the scene's zone.
 */
#include "configuration/scenes/projectelementsliderwidget.h"

#include "configuration/scenes/labeledchannelsliderspinbox.h"
#include "model/hardware/channelitem.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/projectzone.h"
#include "model/projectscene.h"

#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>

ProjectElementSliderWidget::ProjectElementSliderWidget(QWidget* parent) : QGroupBox(parent)
{
    m_nameLabel = new QLabel;
    m_nameLabel->setAlignment(Qt::AlignCenter);
    m_layout = new QGridLayout(this);
}

void ProjectElementSliderWidget::setProjectElement(QSharedPointer<ProjectElement> element)
{
    if (m_element)
        disconnect(m_element.data(), nullptr, this, nullptr);
    m_element = element;
    if (!m_element)
        return;
    connect(m_element.data(), &ProjectElement::addressingChanged, this,
            &ProjectElementSliderWidget::addressingChanged);
    const int count = m_element->getChannelCount();
    m_nameLabel->setText(m_element->getName());
    // The name spans all slider columns: 0 to 5 for six channels. A fixture without channels still
    // needs a span of one.
    m_layout->addWidget(m_nameLabel, 0, 0, 1, qMax(1, count));
    QStringList tip{m_element->getName()};
    for (int i = 0; i < count; ++i) {
        const QSharedPointer<ChannelItem> channel = m_element->getChannelAt(i);
        auto* slider = new LabeledChannelSliderSpinBox(1, 0, this);
        // A missing channel keeps its column but gets the address -1, which updateFromScene()
        // shows as 0 and sliderValueChanged() does not report.
        slider->setUniverseAndChannel(channel ? channel->getUniverseIndex() : -1,
                                      channel ? channel->getAddress() : -1);
        const QString type = channel ? channel->getTypeString() : QString();
        slider->setPrimaryText(0, type);
        slider->setSelected(true);
        m_sliders << slider;
        m_layout->addWidget(slider, 1, i);
        // valueChanged also covers the wheel and keys, which sliderMoved would miss on the slider.
        connect(slider, &LabeledSliderSpinBox::valueChanged, this, &ProjectElementSliderWidget::sliderValueChanged);
        tip << type;
    }
    m_nameLabel->setToolTip(tip.join(QStringLiteral("\n")));
}

void ProjectElementSliderWidget::updateFromScene(ProjectScene* scene)
{
    if (!scene)
        return;
    for (LabeledChannelSliderSpinBox* slider : qAsConst(m_sliders)) {
        // An unaddressed channel has no slot in any scene.
        const bool addressed = slider->dmxUniverse() >= 0 && slider->channel() >= 0;
        slider->setValue(addressed ? scene->getValue(slider->dmxUniverse(), slider->channel(), false) : 0);
    }
}

// The selected mark follows editability: a read-only panel shows its sliders unselected.
void ProjectElementSliderWidget::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    for (LabeledChannelSliderSpinBox* slider : qAsConst(m_sliders)) {
        slider->setReadOnly(readOnly);
        slider->setSelected(!readOnly);
    }
}

void ProjectElementSliderWidget::sliderValueChanged(int value)
{
    // The address is needed as well as the value, so the slider is found through sender(); a
    // direct call has no sender and does nothing.
    Q_UNUSED(value)
    auto* slider = qobject_cast<LabeledChannelSliderSpinBox*>(sender());
    if (m_readOnly || !slider)
        return;
    if (slider->dmxUniverse() < 0 || slider->channel() < 0)
        return;
    emit sliderValueUpdated(slider->dmxUniverse(), slider->channel(), slider->value());
}

// Slider i stands for channel i, so a readdressed fixture keeps its sliders and only their targets
// change. The shown values stay until the next updateFromScene().
void ProjectElementSliderWidget::addressingChanged()
{
    if (!m_element)
        return;
    for (int i = 0; i < m_sliders.size(); ++i) {
        const QSharedPointer<ChannelItem> channel = m_element->getChannelAt(i);
        if (channel)
            m_sliders[i]->setUniverseAndChannel(channel->getUniverseIndex(), channel->getAddress());
    }
}

// Switches the scene the panel follows and enables the panel to match, but does not load values:
// the sliders keep theirs until the scene signals a change or updateFromScene() is called.
void ProjectElementSliderWidget::setPreviewScene(QSharedPointer<ProjectScene> scene)
{
    if (m_ownScene == scene)
        return;
    if (m_ownScene) {
        // This also removes the lambda below, since the panel is its context object; otherwise the
        // former scene would go on triggering reloads.
        disconnect(m_ownScene.data(), nullptr, this, nullptr);
        disconnect(this, nullptr, m_ownScene.data(), nullptr);
    }
    m_ownScene = scene;
    if (m_ownScene) {
        connect(m_ownScene.data(), &ProjectScene::valueChanged, this, [this](int universe, int channel) {
            // Changes at other fixtures' addresses are skipped; a change at one of this fixture's
            // reloads all its sliders.
            if (m_element && m_element->containsAddress(universe, channel))
                sceneValueChanged();
        });
        connect(m_ownScene.data(), &ProjectScene::allValuesChanged, this, &ProjectElementSliderWidget::sceneValueChanged);
    }
    const QSharedPointer<ProjectZone> zone = m_ownScene ? m_ownScene->getProjectZone() : nullptr;
    // Without a scene the panel is disabled; a scene without a zone accepts every fixture, and one
    // with a zone only the fixtures in it.
    setEnabled(m_ownScene && (!zone || zone->containsProjectElement(m_element)));
}

void ProjectElementSliderWidget::sceneValueChanged()
{
    // Keeps sliderValueUpdated from going out while scene values are loaded.
    const QSignalBlocker blocker(this);
    updateFromScene(m_ownScene.data());
}

// Applies the rule of setPreviewScene() to a zone passed in, for a zone that changes while the
// scene stays the same.
void ProjectElementSliderWidget::sceneZoneChanged(QSharedPointer<ProjectZone> zone)
{
    setEnabled(m_ownScene && (!zone || zone->containsProjectElement(m_element)));
}
