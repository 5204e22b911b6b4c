#include "configuration/scenes/channelsliders.h"

#include "configuration/scenes/dmxchannelslider.h"
#include "configuration/scenes/labeledchannelsliderspinbox.h"
#include "editing/setchannelsvaluesinscenes.h"
#include "effects/effectpreview.h"
#include "model/hardware/dmxoutconfig.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/systemsettings.h"
#include "model/programstep.h"
#include "model/project.h"
#include "model/projectscene.h"
#include "model/undostack.h"
#include "widgets/flowlayout.h"

#include <QAction>
#include <QLabel>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QScrollArea>
#include <QSet>
#include <QSignalBlocker>
#include <QUndoStack>
#include <QVBoxLayout>

// How many sliders each preview change resets (off by default; the preview tests count it).
Q_LOGGING_CATEGORY(lcSliderPreview, "nv.preview.sliders", QtWarningMsg)

ChannelSliders::ChannelSliders(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scrollArea = new QScrollArea;
    scrollArea->setWidgetResizable(true);
    m_inner = new QWidget;
    m_inner->setAutoFillBackground(true);
    new FlowLayout(m_inner, -1, -1, -1);
    scrollArea->setWidget(m_inner);
    layout->addWidget(scrollArea);

    for (int digit = 2; digit <= 9; ++digit) {
        const auto key = Qt::Key(Qt::Key_0 + digit);
        auto* select = new QAction(this);
        select->setShortcut(QKeySequence(Qt::CTRL | key));
        select->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(select);
        connect(select, &QAction::triggered, this, &ChannelSliders::selectDeselectActionTriggered);
        m_selectActions << select;
        auto* deselect = new QAction(this);
        deselect->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | key));
        deselect->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(deselect);
        connect(deselect, &QAction::triggered, this, &ChannelSliders::selectDeselectActionTriggered);
        m_deselectActions << deselect;
    }
}

bool ChannelSliders::isOnLine(const LabeledChannelSliderSpinBox* slider) { return !slider->isHidden(); }

LabeledChannelSliderSpinBox* ChannelSliders::sliderAt(int index)
{
    if (index < 0 || index >= SliderCount)
        return nullptr;
    ensureSliders();
    return m_sliders.at(index);
}

void ChannelSliders::ensureSliders()
{
    if (!m_sliders.isEmpty())
        return;
    QLayout* flow = m_inner->layout();
    m_sliders.reserve(SliderCount);
    for (int i = 0; i < SliderCount; ++i) {
        auto* slider = new LabeledChannelSliderSpinBox(1, 1, m_inner);
        slider->setFrame(true);
        slider->setUniverseAndChannel(m_universe, i);
        flow->addWidget(slider);
        m_sliders << slider;
        connect(slider, &LabeledSliderSpinBoxFrame::pressed, this, &ChannelSliders::onSliderPressed,
                Qt::UniqueConnection);
        connect(slider, &LabeledSliderSpinBox::sliderMoved, this, &ChannelSliders::onSliderValueChanged,
                Qt::UniqueConnection);
        connect(slider->slider(), &QAbstractSlider::sliderPressed, this, [this]() { m_dragWritten = false; });
    }
    // What the calls before this one set on the sliders they would have reached.
    dmxLineChannelCountChanged();
    if (m_labelled)
        setLabels();
    if (m_readOnlySet)
        setReadOnly(m_readOnly);
    const Enabling last = m_lastEnabling;
    if (last == Enabling::Zones) {
        enableByPreview();
        updateZones();
    } else if (last == Enabling::Preview) {
        updateZones();
        enableByPreview();
    }
    m_lastEnabling = last;
    // Sliders made under a shown panel show as they would have with it.
    if (m_inner->isVisible()) {
        for (LabeledChannelSliderSpinBox* slider : qAsConst(m_sliders)) {
            if (!slider->testAttribute(Qt::WA_WState_ExplicitShowHide))
                slider->show();
        }
    }
}

void ChannelSliders::setProject(QPointer<Project> project)
{
    if (m_project == project)
        return;
    for (const QMetaObject::Connection& link : qAsConst(m_projectLinks))
        disconnect(link);
    m_projectLinks.clear();
    m_project = project;
    if (m_project) {
        m_projectLinks << connect(m_project.data(), &Project::selectedConfigElementsChanged, this,
                                  &ChannelSliders::selectedConfigElementsChanged, Qt::UniqueConnection);
    }
    emit projectChanged();
}

void ChannelSliders::setDmxLine(QSharedPointer<DMXoutConfig> line)
{
    if (m_line == line)
        return;
    if (m_line) {
        disconnect(m_line.data(), nullptr, this, nullptr);
        disconnect(this, nullptr, m_line.data(), nullptr);
    }
    m_line = line;
    if (m_line)
        connect(m_line.data(), &DMXoutConfig::dmxChannelCountChanged, this,
                &ChannelSliders::dmxLineChannelCountChanged);
    m_universe = m_project ? m_project->getSystemSettings()->getDmxUniverseIndex(m_line) : 0;
    dmxLineChannelCountChanged();
    for (int i = 0; i < m_sliders.size(); ++i) {
        const QSignalBlocker blocker(m_sliders[i]);
        m_sliders[i]->setUniverseAndChannel(m_universe, i);
    }
    updateZones();
}

void ChannelSliders::dmxLineChannelCountChanged()
{
    if (!m_line)
        return;
    const int count = m_line->dmxChannelCount();
    for (int i = 0; i < m_sliders.size(); ++i)
        m_sliders[i]->setVisible(i < count);
}

void ChannelSliders::setLabels()
{
    if (!m_project)
        return;
    m_labelled = true;
    m_channelTypes.clear();
    for (LabeledChannelSliderSpinBox* slider : qAsConst(m_sliders)) {
        const int universe = slider->dmxUniverse();
        const int channel = slider->channel();
        const Project::ElementChannelList pairs =
            universe >= 0 ? m_project->getProjectElementsAtChannel(universe, channel) : Project::ElementChannelList();
        QString primary;
        QStringList tips;
        for (const auto& pair : pairs) {
            const QSharedPointer<ChannelItem> item = pair.first ? pair.first->getChannelAt(pair.second) : nullptr;
            const QString name = pair.first ? pair.first->getName() : QString();
            const QString type = item ? item->getTypeString() : QString();
            tips << name + QStringLiteral(": ") + type;
            if (item)
                m_channelTypes[item->getType()] << slider;
            if (pairs.size() == 1)
                primary = name + QStringLiteral("\n") + type;
        }
        if (pairs.isEmpty())
            primary = tr("none") + QStringLiteral("\n-");
        else if (pairs.size() > 1)
            primary = QStringLiteral("*\n");
        slider->setPrimaryText(0, primary);
        QLabel* primaryLabel = slider->primaryLabelAt(0);
        primaryLabel->setToolTip(tips.join(QStringLiteral("\n")));
        primaryLabel->setAlignment(Qt::AlignCenter);
        slider->setSecondaryText(0, QStringLiteral("%1").arg(channel + 1, 3, 10, QLatin1Char('0')));
        slider->secondaryLabelAt(0)->setAlignment(Qt::AlignCenter);
    }
}

void ChannelSliders::setPreviewScene(QSharedPointer<ProjectScene> scene)
{
    if (m_previewScene == scene)
        return;
    if (m_previewScene) {
        disconnect(m_previewScene.data(), nullptr, this, nullptr);
        disconnect(this, nullptr, m_previewScene.data(), nullptr);
    }
    m_previewScene = scene;
    if (m_previewScene) {
        connect(m_previewScene.data(), &ProjectScene::valueChanged, this, &ChannelSliders::previewChannelChanged);
        connect(m_previewScene.data(), &ProjectScene::allValuesChanged, this,
                &ChannelSliders::previewSceneValuesChanged);
    }
    m_previewSet = true;
    m_lastEnabling = Enabling::Preview;
    enableByPreview();
}

void ChannelSliders::setPreview(EffectPreview* preview)
{
    setPreviewScene(preview ? preview->scene() : QSharedPointer<ProjectScene>());
    // The preview passes on the scene's changes; they are not heard twice.
    if (preview) {
        disconnect(m_previewScene.data(), &ProjectScene::valueChanged, this, nullptr);
        disconnect(m_previewScene.data(), &ProjectScene::allValuesChanged, this, nullptr);
    }
    EffectPreview::relink(m_preview, preview, this, &ChannelSliders::previewSceneValuesChanged,
                          &ChannelSliders::previewChannelChanged);
}

void ChannelSliders::previewChannelChanged(int universe, int channel, int value)
{
    if (!m_shown || !m_previewScene || channel < 0 || channel >= m_sliders.size())
        return;
    LabeledChannelSliderSpinBox* slider = m_sliders.at(channel);
    if (slider->channel() != channel || slider->dmxUniverse() != universe)
        return;
    qCDebug(lcSliderPreview, "reset 1 sliders");
    const QSignalBlocker blocker(slider);
    // Read back through the zone, as a whole reset does.
    slider->setValue(m_previewScene->getValue(universe, channel, false));
}

void ChannelSliders::enableByPreview()
{
    if (!m_previewSet)
        return;
    for (LabeledChannelSliderSpinBox* slider : qAsConst(m_sliders)) {
        const QSignalBlocker blocker(slider);
        slider->setEnabled(!m_previewScene.isNull());
    }
}

void ChannelSliders::previewSceneValuesChanged()
{
    if (!m_shown || !m_previewScene)
        return;
    qCDebug(lcSliderPreview, "reset %d sliders", int(m_sliders.size()));
    for (LabeledChannelSliderSpinBox* slider : qAsConst(m_sliders)) {
        const QSignalBlocker blocker(slider);
        // A line outside the project has no universe: its sliders read nothing.
        const int value = slider->dmxUniverse() >= 0
                              ? m_previewScene->getValue(slider->dmxUniverse(), slider->channel(), false)
                              : 0;
        slider->setValue(value);
    }
}

void ChannelSliders::setScenes(const QList<QSharedPointer<ProjectScene>>& scenes)
{
    if (scenes == m_scenes)
        return;
    for (const QMetaObject::Connection& link : qAsConst(m_sceneLinks))
        disconnect(link);
    m_sceneLinks.clear();
    m_scenes = scenes;
    for (const QSharedPointer<ProjectScene>& scene : qAsConst(m_scenes)) {
        if (scene)
            m_sceneLinks << connect(scene.data(), &ProjectScene::projectZoneChanged, this,
                                    &ChannelSliders::updateZones, Qt::UniqueConnection);
    }
    updateZones();
    emit scenesChanged(m_scenes);
}

void ChannelSliders::setProgramSteps(QList<QSharedPointer<ProgramStep>> steps)
{
    QList<QSharedPointer<ProjectScene>> scenes;
    for (const QSharedPointer<ProgramStep>& step : qAsConst(steps))
        scenes << (step ? step->getProjectScene() : QSharedPointer<ProjectScene>());
    setScenes(scenes);
}

void ChannelSliders::selectedConfigElementsChanged()
{
    if (!m_project)
        return;
    // Only scenes and masks follow zones here; other kinds never reach the sliders' writes.
    QList<QSharedPointer<ProjectScene>> scenes;
    for (const QSharedPointer<ProjectConfigElement>& element :
         Project::selectionElements(m_project->selectedConfigElements())) {
        if (auto scene = element.dynamicCast<ProjectScene>())
            scenes << scene;
    }
    setScenes(scenes);
}

void ChannelSliders::updateZones()
{
    m_lastEnabling = Enabling::Zones;
    enableByZones(m_sliders, m_ignoreZones, m_project.data(),
                  [](LabeledChannelSliderSpinBox* slider, const QSharedPointer<ProjectZone>& zone) {
                      return zone->containsChannel(slider->dmxUniverse(), slider->channel());
                  });
}

QList<QSharedPointer<ProjectZone>> ChannelSliders::selectionZones(const Project& project)
{
    QList<QSharedPointer<ProjectZone>> zones;
    for (const QSharedPointer<ProjectConfigElement>& element :
         Project::selectionElements(project.selectedConfigElements())) {
        if (!element)
            continue;
        const QSharedPointer<ProjectZone> zone = element->getProjectZone();
        if (!zone)
            return {};
        if (!zones.contains(zone))
            zones << zone;
    }
    return zones;
}

QList<QSharedPointer<ProjectScene>> ChannelSliders::writableScenes(const Project* project)
{
    QList<QSharedPointer<ProjectScene>> scenes;
    if (!project)
        return scenes;
    const ProjectConfigElement::Type type = project->selectedElementsType();
    if (type != ProjectConfigElement::Scene && type != ProjectConfigElement::Mask)
        return scenes;
    for (const QSharedPointer<ProjectConfigElement>& element :
         Project::selectionElements(project->selectedConfigElements())) {
        if (auto scene = element.dynamicCast<ProjectScene>())
            scenes << scene;
    }
    return scenes;
}

void ChannelSliders::writeToSelectedScenes(const Project* project, const QList<QPair<int, int>>& channels,
                                           const QList<int>& values, bool merge)
{
    const QList<QSharedPointer<ProjectScene>> scenes = writableScenes(project);
    if (scenes.isEmpty() || channels.isEmpty())
        return;
    auto* command = new SetChannelsValuesInScenes(scenes, channels, values, merge);
    if (QUndoStack* stack = UndoStack::getUndoStack()) {
        stack->push(command);
    } else {
        command->redo();
        delete command;
    }
}

void ChannelSliders::setIgnoreZones(bool ignoreZones)
{
    if (m_ignoreZones == ignoreZones)
        return;
    m_ignoreZones = ignoreZones;
    emit ignoreZonesChanged(ignoreZones);
}

void ChannelSliders::onSliderValueChanged(int value)
{
    auto* sender = qobject_cast<LabeledChannelSliderSpinBox*>(this->sender());
    if (!sender || !m_sliders.contains(sender))
        return;
    QList<QPair<int, int>> channels;
    QList<int> values;
    for (LabeledChannelSliderSpinBox* slider : qAsConst(m_selected)) {
        // Channels the user cannot see (beyond the line, or of no universe) are never written.
        if (!isOnLine(slider) || slider->dmxUniverse() < 0)
            continue;
        channels << qMakePair(slider->dmxUniverse(), slider->channel());
        values << value;
    }
    // The command writes each scene quietly and then announces it once.
    const bool dragging = sender->slider()->isSliderDown();
    writeToSelectedScenes(m_project.data(), channels, values, dragging && m_dragWritten);
    m_dragWritten = dragging;
}

void ChannelSliders::setValue(int value)
{
    auto* sender = qobject_cast<LabeledChannelSliderSpinBox*>(this->sender());
    if (!sender || !m_selected.contains(sender))
        return;
    for (LabeledChannelSliderSpinBox* slider : qAsConst(m_selected))
        slider->setValue(value);
}

void ChannelSliders::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    m_readOnlySet = true;
    for (LabeledChannelSliderSpinBox* slider : qAsConst(m_sliders))
        slider->setReadOnly(readOnly);
}

void ChannelSliders::showEvent(QShowEvent* event)
{
    m_shown = true;
    ensureSliders();
    previewSceneValuesChanged();
    QWidget::showEvent(event);
}

void ChannelSliders::hideEvent(QHideEvent* event)
{
    m_shown = false;
    QWidget::hideEvent(event);
}

// Selection

int ChannelSliders::firstSelectedIndex() const
{
    for (int i = 0; i < m_sliders.size(); ++i) {
        if (m_selected.contains(m_sliders[i]))
            return i;
    }
    return -1;
}

void ChannelSliders::addToSelected(LabeledChannelSliderSpinBox* slider)
{
    if (!slider || m_selected.contains(slider))
        return;
    slider->setSelected(true);
    m_selected << slider;
    slider->update();
}

void ChannelSliders::removeFromSelected(LabeledChannelSliderSpinBox* slider)
{
    if (!slider || !m_selected.contains(slider))
        return;
    slider->setSelected(false);
    m_selected.removeAll(slider);
    slider->update();
}

void ChannelSliders::onSliderPressed(Qt::KeyboardModifiers modifiers)
{
    auto* slider = qobject_cast<LabeledChannelSliderSpinBox*>(sender());
    if (!slider || !m_sliders.contains(slider))
        return;
    if (modifiers & Qt::ShiftModifier) {
        if (!slider->canBeSelected() || slider->readOnly())
            return;
        if (m_selected.isEmpty()) {
            addToSelected(slider);
            return;
        }
        const int anchor = m_sliders.indexOf(m_selected.last());
        const int pressed = m_sliders.indexOf(slider);
        if (pressed > anchor) {
            for (int i = pressed; i > anchor; --i) {
                if (isOnLine(m_sliders[i]))
                    addToSelected(m_sliders[i]);
            }
        } else if (pressed < anchor) {
            for (int i = pressed; i < anchor; ++i) {
                if (isOnLine(m_sliders[i]))
                    addToSelected(m_sliders[i]);
            }
        }
        return;
    }
    if (!(modifiers & Qt::ControlModifier)) {
        if (slider->readOnly() || m_selected.contains(slider) || !slider->canBeSelected())
            return;
        addToSelected(slider);
        const QList<LabeledChannelSliderSpinBox*> others = m_selected;
        for (LabeledChannelSliderSpinBox* other : others) {
            if (other != slider)
                removeFromSelected(other);
        }
        return;
    }
    if (m_selected.contains(slider) || !slider->canBeSelected() || slider->readOnly())
        removeFromSelected(slider);
    else
        addToSelected(slider);
}

void ChannelSliders::mousePressEvent(QMouseEvent* event)
{
    if (event->modifiers() == Qt::NoModifier)
        deselectAll();
    QWidget::mousePressEvent(event);
}

void ChannelSliders::selectAll()
{
    ensureSliders();
    for (LabeledChannelSliderSpinBox* slider : qAsConst(m_sliders)) {
        if (slider->canBeSelected() && isOnLine(slider))
            addToSelected(slider);
    }
}

void ChannelSliders::deselectAll()
{
    for (LabeledChannelSliderSpinBox* slider : qAsConst(m_sliders))
        removeFromSelected(slider);
}

void ChannelSliders::selectDeselectAll()
{
    ensureSliders();
    for (LabeledChannelSliderSpinBox* slider : qAsConst(m_sliders)) {
        if (slider->canBeSelected() && isOnLine(slider) && !m_selected.contains(slider)) {
            selectAll();
            return;
        }
    }
    deselectAll();
}

void ChannelSliders::invertSelection()
{
    ensureSliders();
    for (LabeledChannelSliderSpinBox* slider : qAsConst(m_sliders)) {
        if (slider->canBeSelected() && isOnLine(slider) && !m_selected.contains(slider))
            addToSelected(slider);
        else if (m_selected.contains(slider))
            removeFromSelected(slider);
    }
}

void ChannelSliders::selectChannels(ChannelItem::channel_type_enum type)
{
    ensureSliders();
    deselectAll();
    for (LabeledChannelSliderSpinBox* slider : m_channelTypes.value(type)) {
        if (isOnLine(slider))
            addToSelected(slider);
    }
}

void ChannelSliders::selectRed() { selectChannels(ChannelItem::ColorRed); }

void ChannelSliders::selectGreen() { selectChannels(ChannelItem::ColorGreen); }

void ChannelSliders::selectBlue() { selectChannels(ChannelItem::ColorBlue); }

void ChannelSliders::selectEveryNElement(uint interval, QItemSelectionModel::SelectionFlag op)
{
    ensureSliders();
    if (interval < 1)
        return;
    for (qint64 i = 0; i < m_sliders.size(); i += interval) {
        LabeledChannelSliderSpinBox* slider = m_sliders[int(i)];
        if (op == QItemSelectionModel::Select) {
            if (isOnLine(slider))
                addToSelected(slider);
        } else {
            removeFromSelected(slider);
        }
    }
}

void ChannelSliders::selectEveryNElement(uint interval, int first, int last, SelectionDialog::SelectionMode command)
{
    ensureSliders();
    if (interval < 1 || first >= last)
        return;
    for (qint64 j = first; j < last; ++j) {
        if ((j - first) % interval != 0 || j < 0 || j >= m_sliders.size())
            continue;
        LabeledChannelSliderSpinBox* slider = m_sliders[int(j)];
        switch (command) {
        case SelectionDialog::Select:
            if (isOnLine(slider))
                addToSelected(slider);
            break;
        case SelectionDialog::Deselect:
            removeFromSelected(slider);
            break;
        case SelectionDialog::Invert:
            if (m_selected.contains(slider))
                removeFromSelected(slider);
            else if (isOnLine(slider))
                addToSelected(slider);
            break;
        }
    }
}

void ChannelSliders::selectSliderAt(int index, bool state)
{
    ensureSliders();
    if (index < 0 || index >= m_sliders.size())
        return;
    if (state)
        addToSelected(m_sliders[index]);
    else
        removeFromSelected(m_sliders[index]);
}

void ChannelSliders::invertSliderSelectionAt(int index)
{
    ensureSliders();
    if (index < 0 || index >= m_sliders.size())
        return;
    if (m_selected.contains(m_sliders[index]))
        removeFromSelected(m_sliders[index]);
    else
        addToSelected(m_sliders[index]);
}

void ChannelSliders::selectDeselectActionTriggered()
{
    ensureSliders();
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    const int first = qMax(0, firstSelectedIndex());
    const int selectPosition = m_selectActions.indexOf(action);
    const int deselectPosition = m_deselectActions.indexOf(action);
    const int position = selectPosition >= 0 ? selectPosition : deselectPosition;
    if (position < 0)
        return;
    const int step = position + 2;
    for (int i = first; i < m_sliders.size(); i += step) {
        if (selectPosition >= 0) {
            if (isOnLine(m_sliders[i]))
                addToSelected(m_sliders[i]);
        } else {
            removeFromSelected(m_sliders[i]);
        }
    }
}
