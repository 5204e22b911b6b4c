/*
 * Builds a column of element list pages from one table and keeps their visibility and titles in
 * step with the project and the language. The constructor fills m_pages, indexed by the Page enum,
 * and adds the pages in that order; the later loops walk m_pages and pageInfo with the same index
 * and skip null pages. setProject hands the project to the lists and then asks the table's count
 * functions which pages the driver type supports.
 */
#include "configuration/configurationtoolbox.h"

#include "configuration/programs/projectdelayswidget.h"
#include "configuration/programs/projectprogramswidget.h"
#include "configuration/programs/projectsequenceswidget.h"
#include "configuration/events/projecteventswidget.h"
#include "configuration/events/projectstatuseswidget.h"
#include "configuration/configtab.h"
#include "configuration/scenes/projectmaskswidget.h"
#include "configuration/scenes/projectsceneprogramgroupswidget.h"
#include "configuration/scenes/projectsceneswidget.h"
#include "core/devicetypes.h"
#include "lists/projectzonesmartphonewidget.h"
#include "model/project.h"
#include "model/projectdetails.h"
#include "model/projectmanager.h"
#include "model/programstep.h"
#include "plan/customgraphicsscene.h"
#include "shows/projectmovieswidget.h"
#include "touchpanel/workspace/touchpanelswidget.h"
#include "widgets/iconloader.h"
#include "widgets/pagewidget.h"

#include <QEvent>

namespace {

// One row of fixed page data. The title is the untranslated source text; tr() is applied at each
// use, so a language change can fetch it again.
struct PageInfo
{
    const char* title;
    const char* icon;
    // Whether a project of the family shows the page; null: always shown.
    int (*count)(const QString& type);
};

// Turns the yes or no of hasSmartphone into the count the table's function pointer expects: 1
// shows the page, 0 hides it.
int smartphoneCount(const QString& type)
{
    return ProjectDetails::hasSmartphone(type) ? 1 : 0;
}

// Rows are found by Page value, so their order must match the enum: Shows is 3 and reads the
// fourth row. The context in QT_TRANSLATE_NOOP must equal the class name, or tr() would not find
// the translation.
const PageInfo pageInfo[ConfigurationToolBox::PageCount] = {
    {QT_TRANSLATE_NOOP("ConfigurationToolBox", "Scenes"), "Icon-16/elem-scene.svg", &ProjectDetails::getMaxScenesCount},
    {QT_TRANSLATE_NOOP("ConfigurationToolBox", "Masks"), "Icon-16/elem-mask.svg", &ProjectDetails::getMaxMasksCount},
    {QT_TRANSLATE_NOOP("ConfigurationToolBox", "Programs"), "Icon-16/elem-program.svg",
     &ProjectDetails::getMaxProgramsCount},
    {QT_TRANSLATE_NOOP("ConfigurationToolBox", "Shows"), "Icon-16/elem-show.svg", &ProjectDetails::getMaxMoviesCount},
    {QT_TRANSLATE_NOOP("ConfigurationToolBox", "Element groups"), "elem_group", nullptr},
    {QT_TRANSLATE_NOOP("ConfigurationToolBox", "Statuses"), "Icon-16/elem-status.svg", &ProjectDetails::getStatusesCount},
    {QT_TRANSLATE_NOOP("ConfigurationToolBox", "Sequences"), "Icon-16/elem-sequence.svg",
     &ProjectDetails::getMaxSequencesCount},
    {QT_TRANSLATE_NOOP("ConfigurationToolBox", "Delays"), "Icon-16/elem-delay.svg", &ProjectDetails::getMaxDelaysCount},
    {QT_TRANSLATE_NOOP("ConfigurationToolBox", "Events"), "Icon-16/elem-event.svg", nullptr},
    {QT_TRANSLATE_NOOP("ConfigurationToolBox", "Mobile"), "Icon-16/elem-mobile.svg", &smartphoneCount},
    {QT_TRANSLATE_NOOP("ConfigurationToolBox", "Touch panels"), "Icon-16/elem-panel.svg", nullptr},
};

} // namespace

ConfigurationToolBox::ConfigurationToolBox(QWidget* parent)
    : MultiToolBox(parent)
{
    setAutoFillBackground(true);
    // Every slot starts null, so a page that is not created is skipped by the loops.
    m_pages = QVector<QWidget*>(PageCount, nullptr);

    m_scenes = new ProjectScenesWidget;
    connect(m_scenes, &ProjectScenesWidget::importScenesFromCSV, this, &ConfigurationToolBox::importScenesFromCSV);
    m_masks = new ProjectMasksWidget;
    m_pages[Scenes] = m_scenes;
    m_pages[Masks] = m_masks;
    m_programs = new ProjectProgramsWidget;
    m_pages[Programs] = m_programs;
    m_sequences = new ProjectSequencesWidget;
    m_pages[Sequences] = m_sequences;
    m_delays = new ProjectDelaysWidget;
    m_pages[Delays] = m_delays;
    m_events = new ProjectEventsWidget;
    m_pages[Events] = m_events;
    m_movies = new ProjectMoviesWidget;
    m_pages[Shows] = m_movies;
    m_groups = new ProjectSceneProgramGroupsWidget;
    m_pages[ElementGroups] = m_groups;
    m_statuses = new ProjectStatusesWidget;
    m_pages[Statuses] = m_statuses;
    m_mobile = new ProjectZoneSmartphoneWidget;
    m_pages[Mobile] = m_mobile;
    // Decided once, at construction: a later setProject neither adds nor removes this page.
    if (ProjectManager::getInstance()->projectType() != PROJECT_NV517)
        m_pages[TouchPanels] = new TouchpanelsWidget;

    // Pages are added in enum order, not in the order created above: Sequences is built before
    // Shows but lands below it.
    for (int page = 0; page < PageCount; ++page) {
        QWidget* widget = m_pages.at(page);
        if (!widget)
            continue;
        addItem(widget, tr(pageInfo[page].title), IconLoader::getInstance()->getIcon(QLatin1String(pageInfo[page].icon)));
        if (PageWidget* holder = pageForWidget(widget)) {
            holder->setMargins(5, 0, 5, 0);
            holder->setContentsMargins(0, 0, 0, 0);
        }
    }
    // Lets Qt carry this pointer type by name, as queued connections need.
    qRegisterMetaType<QSharedPointer<ProgramStep>>("QSharedPointer<ProgramStep>");
}

void ConfigurationToolBox::setProject(Project* project)
{
    m_project = project;
    m_scenes->setProject(project);
    m_masks->setProject(project);
    m_programs->setProject(project);
    m_sequences->setProject(project);
    m_delays->setProject(project);
    m_events->setProject(project);
    m_movies->setProject(project);
    m_groups->setProject(project);
    m_statuses->setProject(project);
    m_mobile->setProject(project);
    // The cast of a null entry gives null, so a toolbox without touch panels skips this.
    if (auto* touchpanels = qobject_cast<TouchpanelsWidget*>(m_pages.at(TouchPanels)))
        touchpanels->setProject(project);
    // Without a project the page visibility from the last one remains; the pages are collapsed in
    // either case.
    if (project) {
        const QString type = project->getDriverType();
        for (int page = 0; page < PageCount; ++page) {
            // Example: a driver type with a maximum of 0 masks hides the Masks page, and 1 or more
            // shows it. Pages with a null count function are left as they are.
            if (m_pages.at(page) && pageInfo[page].count)
                setItemVisible(m_pages.at(page), pageInfo[page].count(type) > 0);
        }
    }
    collapseAll();
}

void ConfigurationToolBox::setDriverManager(DriverCommunicationGUImanager* manager)
{
    m_events->setDriverManager(manager);
    m_scenes->setDriverManager(manager);
}

ConfigTab* ConfigurationToolBox::configTab() const
{
    return m_configTab;
}

void ConfigurationToolBox::setConfigTab(ConfigTab* tab)
{
    // The old tab is disconnected first, so its effect changes no longer arrive here.
    if (m_configTab)
        disconnect(m_configTab, nullptr, this, nullptr);
    m_configTab = tab;
    if (tab)
        connect(tab, &ConfigTab::abstractEffectSet, this, &ConfigurationToolBox::slotAbstractEffectSet);
}

void ConfigurationToolBox::retranslateUi()
{
    for (int page = 0; page < PageCount; ++page) {
        if (m_pages.at(page))
            setWidgetLabel(m_pages.at(page), tr(pageInfo[page].title));
    }
}

void ConfigurationToolBox::changeEvent(QEvent* event)
{
    MultiToolBox::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}
