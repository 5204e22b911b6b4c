#pragma once

#include "simulation/playerinputcache.h"
#include "simulation/simulationtimer.h"

#include <QObject>
#include <QSharedPointer>

#include <cstdint>
#include <vector>

class Project;
class ProjectConfigElement;
class ProjectScene;
class SimulationChannelTable;

// Base of the players that run one scene, mask, program or show of a simulated project
// on their own timer. A player writes what its element shows into its effective scene
// (and the same values into a flat buffer, universe by universe, that the simulator
// reads on its tick). Elapsed time comes from the Clock seam, scaled by the
// simulator's acceleration.
class ConfigElementPlayer : public QObject
{
    Q_OBJECT

public:
    enum PlayerType { ScenePlayerType = 0, MaskPlayerType = 1, ProgramPlayerType = 2, MoviePlayerType = 3 };
    Q_ENUM(PlayerType)

    ConfigElementPlayer(Project* project, int intervalMs, QObject* parent = nullptr);
    ~ConfigElementPlayer() override;

    virtual PlayerType type() const = 0;
    virtual bool isOn() const = 0;
    virtual QSharedPointer<ProjectConfigElement> configElement() const = 0;

    QSharedPointer<ProjectScene> getEffectiveScene() const { return m_effectiveScene; }
    // What the player shows: universe u at u * 512; as many universes as the project had
    // at the player's last tick.
    const std::vector<std::uint8_t>& output() const { return m_output; }
    int getMaster() const { return m_master; }
    int getAccel() const { return m_accel; }
    float getForeignTimeAccel() const { return m_foreignTimeAccel; }
    bool isTimerActive() const { return m_timer.isActive(); }
    int interval() const { return m_interval; }

public slots:
    virtual void on(QSharedPointer<ProjectScene> groupScene) = 0;
    void on();
    void setForeignTimeAccel(float accel) { m_foreignTimeAccel = accel; }
    // Pause and resume of the whole simulation: a player stopped before stays stopped.
    void pausePlayer();
    void resumePlayer();
    void increase() { setMaster(m_master + 1); }
    void decrease() { setMaster(m_master - 1); }
    void setMaster(int master);
    // The player's own speed, 0 to 255, 100 being normal speed.
    void increaseAccel() { setAccel(m_accel + 1); }
    void decreaseAccel() { setAccel(m_accel - 1); }
    void setAccel(int accel);

protected slots:
    virtual void timeout() = 0;

protected:
    // Remembers the clock and starts the repeating timer.
    void startTimer();
    void stopTimer() { m_timer.stop(); }
    // Milliseconds since the previous measure times the simulator's acceleration; the
    // first measure gives 0. Whole milliseconds stay exact at normal speed.
    double elapsedMs();
    // Universes of the project, output buffer sized to them, the table refreshed.
    int prepareOutput();
    // Copies the output buffer into the effective scene.
    void publishOutput(bool notify);
    void clearOutput();
    SimulationChannelTable* channelTable() const { return m_channels.data(); }
    // Starts recording the tick's inputs (after prepareOutput()).
    void beginInputs(int universes);

    Project* m_project;
    QSharedPointer<ProjectScene> m_effectiveScene;
    std::vector<std::uint8_t> m_output;
    SimulationTimer m_timer;
    int m_interval;
    qint64 m_lastTime = -1;
    float m_foreignTimeAccel = 1.0f;
    int m_master = 255;
    int m_accel = 100;
    bool m_resumeAfterPause = false;
    // What the output was last computed from.
    PlayerInputCache m_inputs;

private:
    QSharedPointer<SimulationChannelTable> m_channels;
};
