// Which docks each tab shows, and which editors show the project's active element and
// selection.

#include "app/dockwidgetparams.h"
#include "app/nolvex_designer.h"

#include "configuration/scenes/devicecontrolwidget.h"
#include "configuration/scenes/projectmaskparamswidget.h"
#include "configuration/scenes/projectsceneparamswidget.h"
#include "configuration/configtab.h"
#include "configuration/events/eventactiontable.h"
#include "controller/settings/smartphonezoneconfigwidget.h"
#include "configuration/events/eventparamswidget.h"
#include "controller/connection/driverconnectionstatuswidget.h"
#include "effects/abstracteffect.h"
#include "effectpanels/effectswidget.h"
#include "model/hardware/projectzone.h"
#include "model/project.h"
#include "configuration/programs/projectdelayparamswidget.h"
#include "configuration/programs/projectsequenceparamswidget.h"
#include "configuration/programs/projectsequencewidget.h"
#include "model/projectdelay.h"
#include "model/projectevent.h"
#include "model/projectmask.h"
#include "model/projectmovie.h"
#include "configuration/programs/projectprogramparamswidget.h"
#include "configuration/programs/projectprogramtable.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectsequence.h"
#include "lists/projectelementsgui.h"
#include "shows/movieelementparamswidget.h"
#include "shows/projectmovieparamswidget.h"
#include "simulationviews/simulationtab.h"
#include "ui_nolvex_designer.h"
#include "widgets/iconloader.h"
#include "widgets/separatetabwidget.h"

#include <QAction>
#include <QDockWidget>
#include <QSignalBlocker>
#include <QLayout>

namespace {

void routingRelease(DockWidgetParams* params)
{
    params->saveVisible();
    params->saveGeometry();
    params->dock()->hide();
    params->toggleViewAction()->setEnabled(false);
}

void routingBringBack(DockWidgetParams* params)
{
    params->toggleViewAction()->setEnabled(true);
    params->restoreGeometry();
    params->restoreVisible();
}

bool routingIsActive(const DockWidgetParams* params) { return params->toggleViewAction()->isEnabled(); }

// The selection as elements of one kind, without the entries of other kinds.
template<typename Element>
QList<QSharedPointer<Element>> routingElementsOf(const QVariant& selection)
{
    QList<QSharedPointer<Element>> result;
    for (const QSharedPointer<ProjectConfigElement>& element : Project::selectionElements(selection)) {
        if (auto typed = element.dynamicCast<Element>())
            result << typed;
    }
    return result;
}

} // namespace

bool Nolvex_Designer::isValidForParams() const { return m_configTab->isValidForParams(); }

bool Nolvex_Designer::isValidForControl() const { return m_configTab->isValidForControl(); }

void Nolvex_Designer::setDockContent(DockWidgetParams* params, QWidget* widget)
{
    QDockWidget* dock = params->dock();
    QWidget* old = dock->widget();
    if (old == widget)
        return;
    dock->setWidget(widget);
    widget->show();
    if (old) {
        // Back to the window while it is not shown, so each editor has one owner.
        old->hide();
        old->setParent(this);
    }
}

void Nolvex_Designer::splitParamsAndControlOnce()
{
    if (m_dockSizeSet)
        return;
    m_dockSizeSet = true;
    // The docks just shown share the bottom area, which docks on the sides leave narrower
    // than the window: lay them out now and split what they got. Done at once, not on a
    // later turn of the event loop, where it would undo a split the user made meanwhile.
    m_ui->dockWindow->layout()->activate();
    QDockWidget* params = m_paramsDock->dock();
    QDockWidget* control = m_controlDock->dock();
    const int width = params->isHidden() || control->isHidden() ? m_ui->dockWindow->width()
                                                                : params->width() + control->width();
    m_ui->dockWindow->resizeDocks({params, control}, {int(width * 0.4), int(width * 0.6)}, Qt::Horizontal);
}

QList<DockWidgetParams*> Nolvex_Designer::docksOfTab(int index) const
{
    QWidget* configPage = m_ui->tabWidgetMain->widget(Config);
    switch (index) {
    case VisualProject:
        return {m_projectElementsDock, m_projectZonesDock, m_deviceLibraryDock};
    case Address:
        return {m_projectElementsDock, m_projectZonesDock};
    case Config:
        if (configPage == m_configTab) {
            QList<DockWidgetParams*> used = {m_configurationDock, m_projectElementsDock, m_effectsDock};
            if (isValidForControl())
                used << m_controlDock;
            if (isValidForParams())
                used << m_paramsDock;
            return used;
        }
        if (configPage == m_smartphoneZoneConfigWidget)
            return {m_configurationDock};
        return {m_configurationDock, m_paramsDock};
    case Simulation:
        return {m_simulationDock};
    default:
        return {};
    }
}

void Nolvex_Designer::releaseDocksNotUsedBy(int index, const QList<DockWidgetParams*>& used)
{
    for (DockWidgetParams* params : {m_deviceLibraryDock, m_configurationDock, m_simulationDock, m_projectElementsDock,
                                     m_projectZonesDock, m_effectsDock, m_paramsDock, m_controlDock}) {
        if (!routingIsActive(params))
            continue;
        if (params == m_configurationDock) {
            // Changes made to the Configuration dock do not outlive a tab switch.
            params->restoreGeometry();
            params->restoreVisible();
            if (index != Config) {
                params->dock()->hide();
                params->toggleViewAction()->setEnabled(false);
            }
        } else if (!used.contains(params)) {
            routingRelease(params);
        } else {
            params->saveVisible();
            params->saveGeometry();
        }
    }
}

void Nolvex_Designer::releaseDocksBeforeSwitch(int index)
{
    // The docks go before the new tab's page shows. A tab that brings no docks back has its
    // room known now: laid out at once, its page is laid out once, at the size it keeps,
    // not first in the room the old tab's docks left and then again (the touch-panel views
    // would draw themselves anew at each size).
    const QList<DockWidgetParams*> used = docksOfTab(index);
    releaseDocksNotUsedBy(index, used);
    m_docksReleasedFor = index;
    if (used.isEmpty())
        m_ui->dockWindow->layout()->activate();
}

void Nolvex_Designer::slotCurrentTabChanged(int index)
{
    const QList<DockWidgetParams*> used = docksOfTab(index);
    if (m_docksReleasedFor != index)
        releaseDocksNotUsedBy(index, used);
    m_docksReleasedFor = -1;
    for (DockWidgetParams* params : qAsConst(used)) {
        if (!routingIsActive(params))
            routingBringBack(params);
    }
    // The connection status previews the Config or simulation tab's scene on a controller in
    // live mode; the other tabs give it an empty scene, so live mode blanks the output there.
    QSharedPointer<ProjectScene> preview;
    if (index == Config)
        preview = m_configTab->previewScene();
    else if (index == Simulation)
        preview = m_simulationTab->previewScene();
    if (!preview)
        preview = QSharedPointer<ProjectScene>::create();
    m_driverConnectionStatusWidget->setPreviewScene(preview);
    m_projectElementsGUI->setReadOnlyMode(index != VisualProject);
    m_projectElementsGUI->setAddressMode(index == Address);
}

void Nolvex_Designer::showConfigWidget(QWidget* widget)
{
    if (!widget)
        widget = m_configTab;
    SeparateTabWidget* tabs = m_ui->tabWidgetMain;
    if (tabs->widget(Config) != widget) {
        const QSignalBlocker blocker(tabs);
        tabs->replaceTab(Config, widget, IconLoader::getInstance()->getIcon(QStringLiteral("menu_config")),
                         tr("Configuration"));
        tabs->setCurrentIndex(Config);
    }
    slotCurrentTabChanged(currentTab());
}

void Nolvex_Designer::slotActiveProjectConfigElementChanged(QSharedPointer<ProjectConfigElement> element)
{
    m_configTab->setActiveConfigElement(element);
    // The Control dock is titled after the editor it holds; an element without an editor
    // there gives it back to the device control, so no other editor's title stays behind.
    const ProjectConfigElement::Type type = element ? element->type() : ProjectConfigElement::Unknown;
    if (type != ProjectConfigElement::Scene && type != ProjectConfigElement::Mask && type != ProjectConfigElement::Program
        && type != ProjectConfigElement::Movie && type != ProjectConfigElement::Effect) {
        setDockContent(m_controlDock, m_deviceControlWidget);
        m_controlDock->dock()->setWindowTitle(tr("Control"));
    }
    if (!element) {
        m_effectsWidget->stopAllEffects();
        showConfigWidget(nullptr);
        return;
    }
    if (element->type() == ProjectConfigElement::Effect) {
        // Running effects keep running.
        onAbstractEffectSelected(qobject_cast<AbstractEffect*>(element.data()));
        return;
    }
    m_effectsWidget->stopAllEffects();
    switch (element->type()) {
    case ProjectConfigElement::Scene:
        onActiveSceneChanged(element);
        break;
    case ProjectConfigElement::Mask:
        onActiveMaskChanged(element.dynamicCast<ProjectMask>());
        break;
    case ProjectConfigElement::Program:
        onActiveProgramChanged(element.dynamicCast<ProjectProgram>());
        break;
    case ProjectConfigElement::Movie:
        onActiveMovieChanged(element.dynamicCast<ProjectMovie>());
        break;
    case ProjectConfigElement::Sequence:
        onSequenceSelected(element.dynamicCast<ProjectSequence>());
        break;
    case ProjectConfigElement::Event:
        onEventSelected(element.dynamicCast<ProjectEvent>());
        break;
    case ProjectConfigElement::Delay:
        onDelaySelected(element.dynamicCast<ProjectDelay>());
        break;
    case ProjectConfigElement::Zone:
        onSmartphoneSelected(element.dynamicCast<ProjectZone>());
        break;
    default:
        break;
    }
}

void Nolvex_Designer::onActiveSceneChanged(QSharedPointer<ProjectConfigElement> element)
{
    const QSharedPointer<ProjectScene> scene =
        element && element->type() == ProjectConfigElement::Scene ? element.dynamicCast<ProjectScene>()
                                                                      : QSharedPointer<ProjectScene>();
    if (m_slidersShown) {
        m_configTab->graphicsProjectActionTriggered();
        m_slidersShown = false;
    }
    m_projectSceneParamsWidget->setActiveProjectScene(scene);
    slotSceneSelected();
}

void Nolvex_Designer::onActiveMaskChanged(QSharedPointer<ProjectMask> mask)
{
    m_configTab->setActiveScene(mask);
    if (!m_slidersShown)
        m_configTab->slidersActionTriggered();
    m_slidersShown = true;
    slotMaskSelected();
}

void Nolvex_Designer::onActiveProgramChanged(QSharedPointer<ProjectProgram> program)
{
    m_configTab->slotActiveProgram(program);
    slotProgramSelected(program);
}

void Nolvex_Designer::onActiveMovieChanged(QSharedPointer<ProjectMovie> movie)
{
    m_configTab->slotActiveMovie(movie);
    m_projectMovieParamsWidget->setProjectMovie(movie);
    slotMovieSelected();
}

void Nolvex_Designer::showElementEditors(QWidget* params, QWidget* control, const QString& controlTitle)
{
    setDockContent(m_paramsDock, params);
    setDockContent(m_controlDock, control);
    m_controlDock->dock()->setWindowTitle(controlTitle);
}

void Nolvex_Designer::slotSceneSelected()
{
    showElementEditors(m_projectSceneParamsWidget, m_deviceControlWidget, tr("Control"));
    showConfigWidget(nullptr);
    splitParamsAndControlOnce();
}

void Nolvex_Designer::slotMaskSelected()
{
    showElementEditors(m_projectMaskParamsWidget, m_deviceControlWidget, tr("Control"));
    showConfigWidget(nullptr);
    splitParamsAndControlOnce();
}

void Nolvex_Designer::slotProgramSelected(QSharedPointer<ProjectProgram> program)
{
    m_projectProgramParamsWidget->setProjectProgram(program);
    m_projectProgramTable->setProjectProgram(program);
    showElementEditors(m_projectProgramParamsWidget, m_projectProgramTable, tr("Steps"));
    showConfigWidget(nullptr);
    splitParamsAndControlOnce();
}

void Nolvex_Designer::slotMovieSelected()
{
    showElementEditors(m_projectMovieParamsWidgetScrollArea, m_movieElementParamsWidget, tr("Element properties"));
    splitParamsAndControlOnce();
    showConfigWidget(nullptr);
}

void Nolvex_Designer::onSequenceSelected(QSharedPointer<ProjectSequence> sequence)
{
    m_projectSequenceParamsWidget->setProjectSequence(sequence);
    setDockContent(m_paramsDock, m_projectSequenceParamsWidget);
    showConfigWidget(m_projectSequenceWidget);
    m_projectSequenceWidget->setProjectSequence(sequence);
}

void Nolvex_Designer::onEventSelected(QSharedPointer<ProjectEvent> event)
{
    setDockContent(m_paramsDock, m_eventParamsWidget);
    m_eventParamsWidget->setProjectEvent(event);
    showConfigWidget(m_eventActionTable);
    m_eventActionTable->setProjectEvent(event);
}

void Nolvex_Designer::onDelaySelected(QSharedPointer<ProjectDelay> delay)
{
    setDockContent(m_paramsDock, m_projectDelayParamsWidget);
    m_projectDelayParamsWidget->setProjectDelay(delay);
    m_eventActionTable->setProjectEvent(delay);
    showConfigWidget(m_eventActionTable);
}

void Nolvex_Designer::onSmartphoneSelected(QSharedPointer<ProjectZone> zone)
{
    m_smartphoneZoneConfigWidget->setZone(zone);
    showConfigWidget(m_smartphoneZoneConfigWidget);
}

void Nolvex_Designer::onAbstractEffectSelected(AbstractEffect* effect)
{
    if (currentTab() != Config || m_ui->tabWidgetMain->widget(Config) != m_configTab)
        return;
    const bool params = isValidForParams();
    if (params && !routingIsActive(m_paramsDock))
        routingBringBack(m_paramsDock);
    else if (!params && routingIsActive(m_paramsDock))
        routingRelease(m_paramsDock);
    const bool control = isValidForControl();
    if (control && !routingIsActive(m_controlDock))
        routingBringBack(m_controlDock);
    else if (!control && routingIsActive(m_controlDock))
        routingRelease(m_controlDock);
    if (effect && control) {
        setDockContent(m_controlDock, m_deviceControlWidget);
        m_controlDock->dock()->setWindowTitle(tr("Control"));
    }
}

void Nolvex_Designer::selectedConfigElementsChanged(QVariant elements)
{
    if (!m_project)
        return;
    switch (m_project->selectedElementsType()) {
    case ProjectConfigElement::Scene:
        onSelectedScenesChanged(routingElementsOf<ProjectScene>(elements));
        break;
    case ProjectConfigElement::Mask:
        onSelectedMaskChanged(routingElementsOf<ProjectMask>(elements));
        break;
    default:
        break;
    }
}

void Nolvex_Designer::onSelectedScenesChanged(QList<QSharedPointer<ProjectScene>> scenes)
{
    m_deviceControlWidget->setProjectScenes(scenes);
    m_deviceControlWidget->setActiveProjectScene(scenes.isEmpty() ? QSharedPointer<ProjectScene>() : scenes.constLast());
    m_projectSceneParamsWidget->setProjectScenes(scenes);
    m_configTab->slotScenesSelectionChanged(scenes);
}

void Nolvex_Designer::onSelectedMaskChanged(QList<QSharedPointer<ProjectMask>> masks)
{
    m_projectMaskParamsWidget->setProjectMasks(masks);
    // The device control panel and the Config tab get them as scenes.
    QList<QSharedPointer<ProjectScene>> scenes;
    for (const QSharedPointer<ProjectMask>& mask : qAsConst(masks))
        scenes << mask;
    m_deviceControlWidget->setProjectScenes(scenes);
    m_deviceControlWidget->setActiveProjectScene(scenes.isEmpty() ? QSharedPointer<ProjectScene>() : scenes.constLast());
    m_configTab->slotScenesSelectionChanged(scenes);
}
