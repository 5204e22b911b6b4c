#pragma once

#include "simulation/configelementplayer.h"

class ProgramStep;
class ProjectEvent;
class ProjectProgram;

// Plays one program: each step crossfades from the previous step's scene into its own
// over its switch-in time and holds it over its step time; after the last step the
// program repeats, loops or fades out over its end time; switched off it fades out over
// its break time. The fades out go from what the player shows down to 0.
class ProgramPlayer : public ConfigElementPlayer
{
    Q_OBJECT

public:
    enum State { Off = 0, SwitchingIn = 1, Step = 2, Ending = 3, Breaking = 4 };

    ProgramPlayer(QSharedPointer<ProjectProgram> program, Project* project, QObject* parent = nullptr);
    ~ProgramPlayer() override;

    PlayerType type() const override { return ProgramPlayerType; }
    bool isOn() const override { return m_state != Off; }
    QSharedPointer<ProjectConfigElement> configElement() const override;
    QSharedPointer<ProjectProgram> getProjectProgram() const { return m_program; }
    QSharedPointer<ProgramStep> getCurrentProgramStep() const { return m_currentStep; }
    int getCurrentStepIndex() const { return m_stepIndex; }
    int state() const { return m_state; }
    // Seconds spent in the state.
    double stateTime() const { return m_stateMs / 1000.0; }
    int repeatsDone() const { return m_repeatsDone; }

    QSharedPointer<ProgramStep> getNextStep() const;
    QSharedPointer<ProgramStep> getPrevStep() const;
    bool isFirstStep() const;
    bool isLastStep() const;
    bool isProgramValid() const;

    using ConfigElementPlayer::on;

public slots:
    void on(int stepIndex, QSharedPointer<ProjectScene> groupScene);
    void on(QSharedPointer<ProjectScene> groupScene) override { on(0, groupScene); }
    void on(int stepIndex) { on(stepIndex, QSharedPointer<ProjectScene>()); }
    // Without force a fade over the break time; with force at once.
    void off(bool force);
    void off() { off(false); }
    void toggle();
    void next();
    void prev();
    void restart();
    void pause();
    void resume();

signals:
    // A step started; the step's event, null when it has none.
    void stepEvent(QSharedPointer<ProjectEvent> event);
    // The program ended or was broken off; its chain event, null when it has none.
    void chainEvent(QSharedPointer<ProjectEvent> event);

protected slots:
    void timeout() override;
    void stepAdded(int index);

private:
    // Switches in at the step from the scene (0 without one), emits the step's event and
    // runs a tick.
    void startAt(int stepIndex, const QSharedPointer<ProjectScene>& fromScene);
    void runTick();
    void finish();
    void output();
    // Fades out from what the player shows now.
    void beginFadeOut(State state);
    void emitStepEvent();
    float proportion() const;

    QSharedPointer<ProjectProgram> m_program;
    QSharedPointer<ProgramStep> m_currentStep;
    QSharedPointer<ProjectScene> m_fromScene;
    int m_state = Off;
    // Time in the state, in milliseconds.
    double m_stateMs = 0;
    int m_stepIndex = -1;
    int m_repeatsDone = 0;
    bool m_inTick = false;
    // The crossfaded values of the last tick, before master, and the values a fade out
    // starts from.
    std::vector<std::uint8_t> m_mix;
    std::vector<std::uint8_t> m_fadeSource;
};
