#pragma once

#include "model/movietime.h"
#include "model/programstep.h"
#include "model/projectconfigelement.h"

#include <QList>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QTime>

#include <vector>

class Project;
class ProjectEvent;
class ProjectScene;
class ProjectSceneProgramGroup;
class QUndoCommand;
class UniverseChannels;

// A timed run of scenes: steps that each crossfade into a scene and hold it, with the
// settings of the whole run. It also computes what it outputs at a moment; those
// computations take the program's own time and ignore speed, master, repeat and break.
class ProjectProgram : public ProjectConfigElement
{
    Q_OBJECT

public:
    using StepList = QList<QSharedPointer<ProgramStep>>;
    // The step playing at a time and the offset into it, in seconds.
    using StepAtTime = QPair<QSharedPointer<ProgramStep>, float>;

    // The family type string has no effect.
    explicit ProjectProgram(const QString& driverType = QString());
    // Deep copy; with duplicateScenes every step gets its own copy of its scene, added to
    // the project under parentCommand (at once without one).
    ProjectProgram(const ProjectProgram& other, bool duplicateScenes, Project* project, QUndoCommand* parentCommand);
    ~ProjectProgram() override;

    Type type() const override { return Program; }
    QSharedPointer<ProjectZone> getProjectZone() const override { return m_zone; }

    QSharedPointer<ProjectSceneProgramGroup> getProjectSceneProgramGroup() const { return m_group; }
    QSharedPointer<ProjectEvent> getChainEvent() const { return m_chainEvent; }
    QTime getBrkTime() const { return m_brkTime; }
    QTime getEndTime() const { return m_endTime; }
    int getRepeat() const { return m_repeat; }
    bool isLooped() const { return m_loop; }
    int getMasterValue() const { return m_masterValue; }
    int getSpeed() const { return m_accel; }
    static float speedFromInt(int speed) { return float(speed) / 100.0f; }
    QString getAudioFileName() const { return m_audioFileName; }
    bool getForceSend() const { return m_forceSend; }
    void setForceSend(bool forceSend);

    QSharedPointer<ProgramStep> getStep(int index) const;
    QSharedPointer<ProgramStep> getLastStep() const;
    int getStepCount() const { return m_steps.size(); }
    bool isEmpty() const { return m_steps.isEmpty(); }
    int getStepIndex(QSharedPointer<ProgramStep> step) const { return m_steps.indexOf(step); }
    // A null scene matches a step without scene.
    bool containsScene(const QSharedPointer<ProjectScene>& scene) const;

    // Values over time.
    Q_INVOKABLE MovieTime cumulativeTime() const;
    // The step playing at the time (a boundary belongs to the earlier step), -1 when
    // none; its start goes to *begin.
    Q_INVOKABLE int getStepIndexAtTime(QTime time, int* begin = nullptr) const;
    // One channel (driver is the universe) at the time, 0 to 255.
    Q_INVOKABLE int getValue(QTime time, int driver, int channel, bool ignoreZone = false, bool loop = true);
    Q_INVOKABLE int getLastStepValue(int driver, int channel, bool ignoreZone = false);
    // After the last step of a program that does not loop, the offset is zero or below
    // and counts the time spent in the end fade.
    StepAtTime getProgramStepAtTime(float seconds) const;
    // The values at the time written into the target scene, for a preview.
    void fillProgramScene(float seconds, QSharedPointer<ProjectScene> target, Project* project, bool loop);
    // The values at the time, for the show renderer (safe on worker threads).
    void channelValues(UniverseChannels& out, QTime time, bool loop) const;
    // Flat form: 16 universes of 512 values; `out` is grown to that size.
    void channelValues(std::vector<unsigned char>& out, QTime time, bool loop) const;

    static constexpr int flatUniverseCount = 16;

public slots:
    void setProjectZone(QSharedPointer<ProjectZone> zone);
    void setProjectSceneProgramGroup(QSharedPointer<ProjectSceneProgramGroup> group);
    void setChainEvent(QSharedPointer<ProjectEvent> event);
    void setBrkTime(QTime time);
    void setEndTime(QTime time);
    void setRepeat(int repeat);
    void setLoopProgram(bool loop);
    void setMasterValue(int value);
    void setAccel(int speed);
    // Announces a change only when the file name differs (files store no folder).
    void setAudioFileName(const QString& fileName);
    void addStep(QSharedPointer<ProgramStep> step);
    // An index outside 0..count is clamped into it.
    void insertStep(int index, QSharedPointer<ProgramStep> step);
    void removeStep(int index);

signals:
    void forceSendChanged(bool forceSend);
    void audioFileNameChanged(QString fileName);
    void projectZoneChanged(QSharedPointer<ProjectZone> zone);
    void ProjectSceneProgramGroupChanged(QSharedPointer<ProjectSceneProgramGroup> group);
    void chainEventChanged(QSharedPointer<ProjectEvent> event);
    void brkTimeChanged(QTime time);
    void endTimeChanged(QTime time);
    void repeatChanged(int repeat);
    void loopProgramChanged(bool loop);
    void masterValueChanged(int value);
    void accelChanged(int speed);
    void programStepAdded(int index);
    void programStepRemoved(int index);

private:
    // Where a time falls on the program's time line.
    struct Position
    {
        int index = -1;
        int begin = 0;
    };
    Position stepAt(int ms) const;
    // What the renderer outputs at a time: how to combine the playing step's scene
    // with the one it fades from.
    struct Frame
    {
        enum Kind { Nothing, Zero, Plain, Crossfade, FadeIn };
        Kind kind = Nothing;
        int u = 0;
        int sw = 0;
        QPair<QSharedPointer<ProjectScene>, QSharedPointer<ProjectScene>> scenes;
        unsigned char value(unsigned char current, unsigned char previous) const;
    };
    Frame frameAt(QTime time, bool loop) const;
    int totalMs() const;
    static int stepLengthMs(const ProgramStep& step);
    static int stepValue(const QSharedPointer<ProgramStep>& step, int universe, int channel, bool ignoreZone);
    // The scenes of the playing step and of the one it fades from (null when none).
    QPair<QSharedPointer<ProjectScene>, QSharedPointer<ProjectScene>> fadeScenes(int index, bool loop) const;

    QSharedPointer<ProjectZone> m_zone;
    QSharedPointer<ProjectSceneProgramGroup> m_group;
    QSharedPointer<ProjectEvent> m_chainEvent;
    QTime m_brkTime = QTime(0, 0);
    QTime m_endTime = QTime(0, 0);
    int m_repeat = 1;
    bool m_loop = true;
    int m_masterValue = 255;
    int m_accel = 100;
    bool m_forceSend = false;
    StepList m_steps;
    QString m_audioFileName;
};
