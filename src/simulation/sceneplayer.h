#pragma once

#include "simulation/configelementplayer.h"

class ProjectScene;

// Plays one scene: a rise over its rising time (from a group scene's values, or 0), a
// hold over its last time (or until switched off), a fall over its falling time.
class ScenePlayer : public ConfigElementPlayer
{
    Q_OBJECT

public:
    enum Stage { Off = 0, Rising = 1, Hold = 2, Falling = 3 };

    ScenePlayer(QSharedPointer<ProjectScene> scene, Project* project, QObject* parent = nullptr);
    ~ScenePlayer() override;

    PlayerType type() const override { return ScenePlayerType; }
    bool isOn() const override { return m_stage != Off; }
    bool isOnNotFading() const { return m_stage != Off && m_stage != Falling; }
    QSharedPointer<ProjectConfigElement> configElement() const override;
    QSharedPointer<ProjectScene> getProjectScene() const { return m_scene; }
    int stage() const { return m_stage; }
    // Seconds spent in the stage.
    double stageTime() const { return m_stageMs / 1000.0; }

    // Advances the stage time by the time since the previous tick; returns it in seconds.
    double updateTime();
    // Moves through the stages that the stage time has passed.
    void calculateStage();
    // Share of the target reached, 0 to 1.
    float getProp() const;

    using ConfigElementPlayer::on;

public slots:
    void on(QSharedPointer<ProjectScene> groupScene) override;
    // A fall that ends after fallingSec seconds when it is 0 or more; the scene's own
    // falling time otherwise.
    void off(float fallingSec);
    void off() { off(-1.0f); }
    void toggle();
    void pause();
    void resume();

protected slots:
    void timeout() override;

protected:
    // Milliseconds, an unset time counting 0.
    double risingMs() const;
    double lastMs() const;
    double fallingMs() const;
    double fallEndMs() const { return m_fallingOverrideMs >= 0 ? m_fallingOverrideMs : fallingMs(); }
    void advanceAndStage();

    int m_stage = Off;
    // Time in the stage, in milliseconds: exact for whole milliseconds at normal speed.
    double m_stageMs = 0;
    QSharedPointer<ProjectScene> m_groupScene;
    QSharedPointer<ProjectScene> m_scene;
    double m_fallingOverrideMs = -1.0;
};
