/*
 * Declares an editing tab built on ConfigTabBase. Callers hand it a project and an undo stack,
 * then drive it through the public slots as elements, scenes, steps or effects are chosen.
 * Attached effects panels send their requests to the same slots, and the signals report plan
 * selections, effect changes and a new driver manager to the outside. The edit mode, the dock flag
 * and the followed scene are the state these calls share.
 */
#pragma once

#include "configuration/scenes/configtabbase.h"

#include "connection/drivercommunicationguimanager.h"

#include <QList>
#include <QPointer>
#include <QWeakPointer>

class AbstractEffect;
class EffectPreview;
class EffectsWidget;
class GifEffectWidget;
class MovieTimelineWidget;
class ProgramStep;
class ProgramTimelineWidget;
class ProjectConfigElement;
class ProjectElement;
class ProjectMovie;
class ProjectProgram;
class ProjectZone;
class QDockWidget;

// The tab in which the show content is edited: the plan or the sliders on one preview
// scene that follows the scene, mask, program step or effect being edited, and a bottom
// "Timeline" dock with the program or show timeline.
class ConfigTab : public ConfigTabBase
{
    Q_OBJECT
    Q_PROPERTY(DriverCommunicationGUImanager* driverManager READ driverManager WRITE setDriverManager NOTIFY
                   driverManagerChanged)

public:
    // EditProgram and EditMovie are the two timeline modes; isTimelineMode groups them for the
    // dock's handling when the tab is shown or hidden.
    enum EditMode { EditNone = 0, EditScene = 1, EditMask = 2, EditProgram = 3, EditMovie = 4, EditEffect = 5 };

    explicit ConfigTab(QWidget* parent = nullptr);
    ~ConfigTab() override;

    void setProject(Project* project) override;
    void setUndoStack(QUndoStack* undoStack) override;

    QDockWidget* getProgramTimelineDockWidget() const { return m_timelineDock; }
    ProgramTimelineWidget* getProgramTimeline() const { return m_programTimeline; }
    MovieTimelineWidget* getMovieTimelineWidget() const { return m_movieTimeline; }
    // The followed scene or mask while it lives.
    QSharedPointer<ProjectScene> activeScene() const { return m_followedScene.toStrongRef(); }
    EditMode editMode() const { return m_editMode; }
    EffectPreview* preview() const { return m_preview; }
    // The visibility the dock returns to, which can differ from its present one: true on a hidden
    // tab whose dock is only hidden for the time being.
    bool rememberedDockVisible() const { return m_rememberedDockVisible; }

    DriverCommunicationGUImanager* driverManager() const { return m_driverManager; }
    void setDriverManager(DriverCommunicationGUImanager* manager);

    // Whether the parameter and device control docks have something to show.
    bool isValidForControl() const;
    // True for scenes, masks, programs and shows; isValidForControl adds effects that require
    // control.
    bool isValidForParams() const;

    // The effects panels show their effects on this tab's plan and follow its selection.
    void attachEffectsPanel(EffectsWidget* panel);
    void attachEffectsPanel(GifEffectWidget* panel);

public slots:
    void setActiveScene(QSharedPointer<ProjectScene> scene) override;
    void setActiveConfigElement(QSharedPointer<ProjectConfigElement> element);
    void slotScenesSelectionChanged(QList<QSharedPointer<ProjectScene>> scenes);
    void slotActiveProgram(QSharedPointer<ProjectProgram> program);
    void slotActiveMovie(QSharedPointer<ProjectMovie> movie);
    void setSelectedSteps(QList<QSharedPointer<ProgramStep>> steps);
    void slotProgramSceneChanged(QSharedPointer<ProjectScene> scene);
    // A null effect ends effect editing. The resetSize value is passed on to the graphics scene
    // unchanged.
    void setAbstractEffect(AbstractEffect* abstractEffect, bool resetSize = true);
    void slotSelectionChanged(QList<QSharedPointer<ProjectElement>> elements);

signals:
    void selectionChanged(QList<QSharedPointer<ProjectElement>> elements);
    void abstractEffectSet(AbstractEffect* abstractEffect);
    void driverManagerChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void slotEditStep(QSharedPointer<ProgramStep> step);
    void slotEditSteps(QList<QSharedPointer<ProgramStep>> steps);
    // The default null zone lets callers clear the zone without an argument.
    void setConfigItemZone(QSharedPointer<ProjectZone> zone = QSharedPointer<ProjectZone>());
    void slotLogin(Upgrader::LOGIN_RESULT result);
    void slotLogoff();
    void endLiveMode();

private:
    void setDockShown(bool shown);
    bool isTimelineMode() const { return m_editMode == EditProgram || m_editMode == EditMovie; }
    void retranslate();

    EditMode m_editMode = EditNone;
    ProgramTimelineWidget* m_programTimeline = nullptr;
    MovieTimelineWidget* m_movieTimeline = nullptr;
    QDockWidget* m_timelineDock = nullptr;
    bool m_rememberedDockVisible = true;
    // Weak, so the tab does not keep a removed scene alive; activeScene() then returns null.
    QWeakPointer<ProjectScene> m_followedScene;
    // Turns null by itself when the manager is destroyed, which the checks before its use rely on.
    QPointer<DriverCommunicationGUImanager> m_driverManager;
    // Created once in the constructor; the sliders, both timelines and the plan's scene all use
    // this preview or its scene.
    EffectPreview* m_preview = nullptr;
};
