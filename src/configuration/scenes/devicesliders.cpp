/*
 * Shows slider panels for a project's elements in a scrolling flow and carries values both ways
 * between panels and scenes. Project signals insert and remove panels by index, so the panel list
 * has to follow the project's element order. Displayed values come from the preview scene and are
 * refreshed only while the widget is shown. A slider moved by the user goes through sliderMoved to
 * the project's selected scenes, not straight to the preview scene.
 */
#include "configuration/scenes/devicesliders.h"

#include "configuration/scenes/channelsliders.h"
#include "configuration/scenes/dmxchannelslider.h"
#include "configuration/scenes/labeledchannelsliderspinbox.h"
#include "configuration/scenes/projectelementsliderwidget.h"
#include "effects/effectpreview.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/projectzone.h"
#include "model/project.h"
#include "model/projectscene.h"
#include "widgets/flowlayout.h"

#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

DeviceSliders::DeviceSliders(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scrollArea = new QScrollArea;
    // Lets the inner widget follow the viewport's width, which gives the flow layout a width to
    // wrap its rows at.
    scrollArea->setWidgetResizable(true);
    m_inner = new QWidget;
    m_flow = new FlowLayout(m_inner, -1, -1, -1);
    scrollArea->setWidget(m_inner);
    layout->addWidget(scrollArea);
}

void DeviceSliders::setProject(QPointer<Project> project)
{
    if (m_project == project)
        return;
    // The handles are stored because a connection to a lambda cannot be named by its function when
    // disconnecting.
    for (const QMetaObject::Connection& link : qAsConst(m_projectLinks))
        disconnect(link);
    m_projectLinks.clear();
    m_project = project;
    if (m_project) {
        m_projectLinks << connect(m_project.data(), &Project::ProjectElementAdded, this, &DeviceSliders::elementAdded);
        m_projectLinks << connect(m_project.data(), &Project::ProjectElementsAdded, this,
                                  &DeviceSliders::elementsAdded);
        m_projectLinks << connect(m_project.data(), &Project::ProjectElementRemoved, this,
                                  [this](int index) { elementRemoved(index); });
    }
    // Panels are rebuilt first so that the preview values have somewhere to go, and the signal
    // comes last so that listeners find the new panels in place.
    elementsChanged();
    updatePreviewSceneFromSelected();
    emit projectChanged(m_project);
}

void DeviceSliders::insertPanel(int index, const QSharedPointer<ProjectElement>& element)
{
    // The flow layout's insert does not adopt the widget: the panel gets its parent here.
    auto* panel = new ProjectElementSliderWidget(m_inner);
    connect(panel, &ProjectElementSliderWidget::sliderValueUpdated, this, &DeviceSliders::sliderMoved,
            Qt::UniqueConnection);
    panel->setProjectElement(element);
    for (LabeledChannelSliderSpinBox* slider : panel->sliders())
        connect(slider->slider(), &QAbstractSlider::sliderPressed, this, [this]() { m_dragWritten = false; });
    // Panels made while the view is read-only start read-only.
    if (m_readOnly)
        panel->setReadOnly(true);
    // Clamps to the ends: with 3 panels, index 7 becomes 3 and -1 becomes 0. List and layout then
    // use the same index, which keeps them in step.
    index = qBound(0, index, m_panels.size());
    m_panels.insert(index, panel);
    m_flow->insertWidget(index, panel);
    // A child created after its parent became visible stays hidden until it is shown explicitly.
    panel->show();
}

void DeviceSliders::elementsChanged()
{
    for (ProjectElementSliderWidget* panel : qAsConst(m_panels)) {
        m_flow->removeWidget(panel);
        delete panel;
    }
    m_panels.clear();
    if (!m_project)
        return;
    for (int i = 0; i < m_project->getProjectElementsCount(); ++i)
        insertPanel(i, m_project->getProjectElementAt(i));
}

void DeviceSliders::elementAdded(int index)
{
    // The project is taken from the signal's sender, so a direct call, which has no sender, does
    // nothing.
    auto* project = qobject_cast<Project*>(sender());
    if (!project)
        return;
    insertPanel(index, project->getProjectElementAt(index));
}

void DeviceSliders::elementsAdded(int index, QList<QSharedPointer<ProjectElement>> elements)
{
    for (int i = 0; i < elements.size(); ++i) {
        if (elements[i])
            insertPanel(index + i, elements[i]);
    }
}

void DeviceSliders::elementRemoved(int index)
{
    if (index < 0 || index >= m_panels.size())
        return;
    ProjectElementSliderWidget* panel = m_panels.takeAt(index);
    // Hiding takes the panel out of view at once, while the deferred deletion keeps the object
    // valid for any of its own code still on the call stack.
    panel->hide();
    panel->deleteLater();
}

void DeviceSliders::setPreviewScene(QSharedPointer<ProjectScene> scene)
{
    if (m_previewScene == scene)
        return;
    if (m_previewScene) {
        disconnect(m_previewScene.data(), nullptr, this, nullptr);
        disconnect(this, nullptr, m_previewScene.data(), nullptr);
    }
    m_previewScene = scene;
    if (m_previewScene) {
        connect(m_previewScene.data(), &ProjectScene::valueChanged, this, &DeviceSliders::previewSceneValuesChanged);
        connect(m_previewScene.data(), &ProjectScene::allValuesChanged, this, &DeviceSliders::refresh);
    }
    refresh();
}

void DeviceSliders::setPreview(EffectPreview* preview)
{
    setPreviewScene(preview ? preview->scene() : QSharedPointer<ProjectScene>());
    // setPreviewScene has just linked the scene directly to the same two slots that relink
    // receives. Those links are dropped so that one change does not update the panels twice.
    if (preview) {
        disconnect(m_previewScene.data(), &ProjectScene::valueChanged, this, nullptr);
        disconnect(m_previewScene.data(), &ProjectScene::allValuesChanged, this, nullptr);
    }
    EffectPreview::relink(m_preview, preview, this, &DeviceSliders::refresh, &DeviceSliders::previewSceneValuesChanged);
}

void DeviceSliders::previewSceneValuesChanged(int universe, int channel, int value)
{
    Q_UNUSED(value)
    if (!m_shown || !m_previewScene)
        return;
    for (ProjectElementSliderWidget* panel : qAsConst(m_panels)) {
        const QSharedPointer<ProjectElement> element = panel->getElement();
        if (!element || !element->containsAddress(universe, channel))
            continue;
        // Blocks the panel's signals while it takes over the scene's values. Otherwise the update
        // could arrive in sliderMoved as if the user had moved a slider and be written to the
        // selected scenes.
        const QSignalBlocker blocker(panel);
        panel->updateFromScene(m_previewScene.data());
    }
}

void DeviceSliders::refresh()
{
    if (!m_shown || !m_previewScene)
        return;
    for (ProjectElementSliderWidget* panel : qAsConst(m_panels)) {
        const QSignalBlocker blocker(panel);
        panel->updateFromScene(m_previewScene.data());
    }
}

void DeviceSliders::updatePreviewSceneFromSelected()
{
    if (m_project && m_previewScene) {
        const ProjectConfigElement::Type type = m_project->selectedElementsType();
        if (type == ProjectConfigElement::Scene || type == ProjectConfigElement::Mask) {
            const QList<QSharedPointer<ProjectConfigElement>> elements =
                Project::selectionElements(m_project->selectedConfigElements());
            if (!elements.isEmpty()) {
                // With several scenes selected, the last one supplies the values. They are copied
                // into the existing preview object instead of replacing the pointer, so its
                // connections and other holders stay attached.
                if (auto scene = elements.last().dynamicCast<ProjectScene>())
                    *m_previewScene = *scene;
            }
        }
    }
    refresh();
}

void DeviceSliders::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    for (ProjectElementSliderWidget* panel : qAsConst(m_panels))
        panel->setReadOnly(readOnly);
}

void DeviceSliders::setIgnoreZone(bool ignoreZone)
{
    if (m_ignoreZone == ignoreZone)
        return;
    // Only stores and announces the flag; the panels change when updateZone next reads it.
    m_ignoreZone = ignoreZone;
    emit ignoreZoneChanged(ignoreZone);
}

void DeviceSliders::updateZone()
{
    ChannelSliders::enableByZones(m_panels, m_ignoreZone, m_project.data(),
                                  [](ProjectElementSliderWidget* panel, const QSharedPointer<ProjectZone>& zone) {
                                      return zone->containsProjectElement(panel->getElement());
                                  });
}

void DeviceSliders::sliderMoved(int universe, int channel, int value)
{
    bool dragging = false;
    if (auto* panel = qobject_cast<ProjectElementSliderWidget*>(sender())) {
        for (LabeledChannelSliderSpinBox* slider : panel->sliders())
            dragging = dragging || slider->slider()->isSliderDown();
    }
    // The last argument is true only for later steps of one drag. Pressing a slider clears
    // m_dragWritten, so the first move passes false and sets it, and the second passes true. A
    // change with no slider held down passes false and clears the flag again.
    ChannelSliders::writeToSelectedScenes(m_project.data(), {qMakePair(universe, channel)}, {value},
                                          dragging && m_dragWritten);
    m_dragWritten = dragging;
}

void DeviceSliders::showEvent(QShowEvent* event)
{
    // Must be set before the update, because refresh returns early while the flag is false. The
    // update also catches up on preview changes skipped while hidden.
    m_shown = true;
    updatePreviewSceneFromSelected();
    QWidget::showEvent(event);
}

void DeviceSliders::hideEvent(QHideEvent* event)
{
    m_shown = false;
    QWidget::hideEvent(event);
}
