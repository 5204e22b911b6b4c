#pragma once

#include "effects/abstractprogramdynamiceffect.h"

#include <QList>

// Merges two scenes, a program with a scene, or two programs, channel group by channel
// group (light, water, switch, the other channels), each with its own mode and ratio;
// shows the result live and stores it through "Apply".
class ProjectSceneMerger : public AbstractProgramDynamicEffect
{
    Q_OBJECT

public:
    enum MergeMode {
        Progressive = 0,
        Linear = 1,
        Bigger = 2,
        Smaller = 3,
        TakeA = 4,
        TakeB = 5,
        ALightnessBColor = 6,
        AColorBLightness = 7
    };
    Q_ENUM(MergeMode)
    // What is merged with what.
    enum Sources { SceneScene = 0, ProgramScene = 1, ProgramProgram = 2 };
    Q_ENUM(Sources)

    explicit ProjectSceneMerger(QObject* parent = nullptr);
    ~ProjectSceneMerger() override;

    int getValue(float x, float y, float t, ChannelItem::channel_type_enum type) const override;
    using AbstractProgramDynamicEffect::getValue;

    // One value of A and one of B merged; the result is held to the maximum given (255,
    // or the range of the channel it is meant for).
    static int simpleMergeValue(int a, int b, int ratio, MergeMode mode, int maximum = 255);
    static QSharedPointer<ProjectScene> channelMerge(QSharedPointer<ProjectScene> sceneA,
                                                     QSharedPointer<ProjectScene> sceneB, Project* project,
                                                     int ratio, MergeMode mode, QSharedPointer<ProjectScene> result,
                                                     QList<ChannelItem::channel_type_enum> includedTypes,
                                                     QList<ChannelItem::channel_type_enum> excludedTypes);
    static QSharedPointer<ProjectScene> colorMerge(QSharedPointer<ProjectScene> sceneA,
                                                   QSharedPointer<ProjectScene> sceneB, Project* project, int ratio,
                                                   MergeMode mode, QSharedPointer<ProjectScene> result);
    static QSharedPointer<ProjectScene> waterMerge(QSharedPointer<ProjectScene> sceneA,
                                                   QSharedPointer<ProjectScene> sceneB, Project* project, int ratio,
                                                   MergeMode mode, QSharedPointer<ProjectScene> result);
    static QSharedPointer<ProjectScene> switchMerge(QSharedPointer<ProjectScene> sceneA,
                                                    QSharedPointer<ProjectScene> sceneB, Project* project, int ratio,
                                                    MergeMode mode, QSharedPointer<ProjectScene> result);
    static QSharedPointer<ProjectScene> simpleMerge(QSharedPointer<ProjectScene> sceneA,
                                                    QSharedPointer<ProjectScene> sceneB, int ratio, MergeMode mode,
                                                    QSharedPointer<ProjectScene> result);

    // The scene of step i of program A and its partner: scene B, or the step of program B
    // at i + offset (wrapped when asked), none without one.
    static QSharedPointer<ProjectScene> stepPartner(const QSharedPointer<ProjectProgram>& programB, int step,
                                                    int offset, bool wrap);

    Sources getSources() const { return m_sources; }
    QSharedPointer<ProjectScene> getSceneA() const { return m_sceneA; }
    QSharedPointer<ProjectScene> getSceneB() const { return m_sceneB; }
    QSharedPointer<ProjectProgram> getProgramA() const { return m_programA; }
    QSharedPointer<ProjectProgram> getProgramB() const { return m_programB; }
    int getStepOffset() const { return m_stepOffset; }
    bool isWrapSteps() const { return m_wrapSteps; }
    MergeMode getLightMode() const { return m_lightMode; }
    MergeMode getWaterMode() const { return m_waterMode; }
    MergeMode getSwitchMode() const { return m_switchMode; }
    MergeMode getOtherMode() const { return m_otherMode; }
    int getLightRatio() const { return m_lightRatio; }
    int getWaterRatio() const { return m_waterRatio; }
    int getOtherRatio() const { return m_otherRatio; }

signals:
    // A new project: its first scenes and programs are the sources.
    void projectReset(Project* project);

public slots:
    QSharedPointer<ProjectProgram> createProgram() const override;
    void fillProgram(QSharedPointer<ProjectProgram> program, bool useUndoStack) const;
    void fillProgram(QSharedPointer<ProjectProgram> program) const { fillProgram(program, false); }
    void setProject(Project* project) override;
    QSharedPointer<ProjectScene> recalculateScene(QSharedPointer<ProjectScene> scene1,
                                                  QSharedPointer<ProjectScene> scene2,
                                                  QSharedPointer<ProjectScene> resultScene) const;
    QSharedPointer<ProjectScene> recalculateScene(QSharedPointer<ProjectScene> scene1,
                                                  QSharedPointer<ProjectScene> scene2) const;
    void recalculate();
    void saveScene();
    void show(bool resetSize) override;
    void show() { show(true); }
    void hide() override;
    // Scenes are merged live into the working scene; programs play in the player.
    void setSources(ProjectSceneMerger::Sources sources);
    void setSceneA(QSharedPointer<ProjectScene> scene);
    void setSceneB(QSharedPointer<ProjectScene> scene);
    void setProgramA(QSharedPointer<ProjectProgram> program);
    void setProgramB(QSharedPointer<ProjectProgram> program);
    void setStepOffset(int offset);
    void setWrapSteps(bool wrap);
    void setLightMode(ProjectSceneMerger::MergeMode mode);
    void setWaterMode(ProjectSceneMerger::MergeMode mode);
    void setSwitchMode(ProjectSceneMerger::MergeMode mode);
    void setOtherMode(ProjectSceneMerger::MergeMode mode);
    void setLightRatio(int ratio);
    void setWaterRatio(int ratio);
    void setOtherRatio(int ratio);

private:
    // Every setting but the sources changes the merge at once.
    template <typename T>
    void setAndRecalculate(T& setting, const T& value)
    {
        setting = value;
        recalculate();
    }

    Sources m_sources = SceneScene;
    QSharedPointer<ProjectScene> m_sceneA;
    QSharedPointer<ProjectScene> m_sceneB;
    QSharedPointer<ProjectProgram> m_programA;
    QSharedPointer<ProjectProgram> m_programB;
    int m_stepOffset = 0;
    bool m_wrapSteps = false;
    MergeMode m_lightMode = Progressive;
    MergeMode m_waterMode = Progressive;
    MergeMode m_switchMode = Bigger;
    MergeMode m_otherMode = Progressive;
    int m_lightRatio = 50;
    int m_waterRatio = 50;
    int m_otherRatio = 50;
};

Q_DECLARE_METATYPE(ProjectSceneMerger::MergeMode)
Q_DECLARE_METATYPE(ProjectSceneMerger::Sources)
