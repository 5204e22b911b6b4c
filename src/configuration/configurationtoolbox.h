/*
 * Declares a collapsible column of list pages addressed by the Page enum. Setting the project
 * fills the lists and chooses the visible pages; the driver manager and the configuration tab are
 * set separately. The typed getters and pageWidget give access to the same widgets, which are
 * created in the constructor.
 */
#pragma once

#include "widgets/multitoolbox.h"

#include <QVector>
#include <QPointer>

class AbstractEffect;
class ConfigTab;
class DriverCommunicationGUImanager;
class Project;
class ProjectDelaysWidget;
class ProjectEventsWidget;
class ProjectProgramsWidget;
class ProjectMasksWidget;
class ProjectSceneProgramGroupsWidget;
class ProjectScenesWidget;
class ProjectSequencesWidget;
class ProjectStatusesWidget;
class ProjectZoneSmartphoneWidget;
class ProjectMoviesWidget;
class QUndoStack;

// The column of element lists beside the configuration tab: one collapsible page per
// kind of configuration element, shown when the project's controller family has that
// kind.
class ConfigurationToolBox : public MultiToolBox
{
    Q_OBJECT

public:
    // The pages, top to bottom.
    enum Page { Scenes, Masks, Programs, Shows, ElementGroups, Statuses, Sequences, Delays, Events, Mobile,
                // PageCount must stay last: it is the number of pages (11) and sizes both m_pages
                // and the page table.
                TouchPanels, PageCount };
    Q_ENUM(Page)

    explicit ConfigurationToolBox(QWidget* parent = nullptr);

    void setProject(Project* project);
    // Reaches the events and scenes pages only.
    void setDriverManager(DriverCommunicationGUImanager* manager);
    void setUndoStack(QUndoStack* stack) { m_undoStack = stack; }
    // Replaces the tab whose effect changes are received; null just drops the old one.
    void setConfigTab(ConfigTab* tab);

    // The list widget of a page; null for the touch-panel page of an NV517 run.
    QWidget* pageWidget(Page page) const { return m_pages.value(page); }
    ProjectScenesWidget* scenesWidget() const { return m_scenes; }
    ProjectMasksWidget* masksWidget() const { return m_masks; }
    ProjectProgramsWidget* programsWidget() const { return m_programs; }
    ProjectSequencesWidget* sequencesWidget() const { return m_sequences; }
    ProjectDelaysWidget* delaysWidget() const { return m_delays; }
    ProjectSceneProgramGroupsWidget* groupsWidget() const { return m_groups; }
    ProjectEventsWidget* eventsWidget() const { return m_events; }
    ProjectMoviesWidget* moviesWidget() const { return m_movies; }
    ProjectStatusesWidget* statusesWidget() const { return m_statuses; }
    ConfigTab* configTab() const;

signals:
    void importScenesFromCSV();

protected slots:
    void slotAbstractEffectSet(AbstractEffect* effect) { Q_UNUSED(effect) }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();

    QPointer<Project> m_project;
    QUndoStack* m_undoStack = nullptr;
    // Becomes null when the tab is destroyed, so setConfigTab does not disconnect a dead object.
    QPointer<ConfigTab> m_configTab;
    ProjectScenesWidget* m_scenes = nullptr;
    ProjectMasksWidget* m_masks = nullptr;
    ProjectProgramsWidget* m_programs = nullptr;
    ProjectSequencesWidget* m_sequences = nullptr;
    ProjectDelaysWidget* m_delays = nullptr;
    ProjectSceneProgramGroupsWidget* m_groups = nullptr;
    ProjectEventsWidget* m_events = nullptr;
    ProjectMoviesWidget* m_movies = nullptr;
    ProjectStatusesWidget* m_statuses = nullptr;
    ProjectZoneSmartphoneWidget* m_mobile = nullptr;
    // Indexed by Page; holds the same pointers as the typed members, plus the touch panel page,
    // which has no member of its own.
    QVector<QWidget*> m_pages;
};
