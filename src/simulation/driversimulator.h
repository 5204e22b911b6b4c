#pragma once

#include "model/cumulativetime.h"
#include "model/project.h"
#include "model/projectevent.h"
#include "simulation/playerinputcache.h"
#include "simulation/simulationtimer.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSharedPointer>
#include <QTime>

#include <cstdint>
#include <vector>

class AnalogInputConfig;
class ConfigElementPlayer;
class EventAction;
class MaskPlayer;
class MediaPlayerSimulator;
class MoviePlayer;
class ProgramPlayer;
class ProgramStep;
class ProjectConfigElement;
class ProjectDelay;
class ProjectElement;
class ProjectMask;
class ProjectMovie;
class ProjectProgram;
class ProjectScene;
class ProjectSceneProgramGroup;
class ProjectSequence;
class ProjectSequenceStep;
class ProjectStatus;
class ProjectZone;
class ScenePlayer;
class SimulationChannelTable;

// Runs the current project offline as the master controller would: one player per
// scene, mask, program and show, one media-player simulator per multimedia fixture,
// simulated inputs, events and their actions, delays, sequences, statuses and a
// simulated clock. Its tick composes everything that runs into the output scene.
// Elapsed time comes from the Clock seam's monotonic milliseconds.
class DriverSimulator : public QObject
{
    Q_OBJECT
    Q_PROPERTY(SimulationStatus simulationStatus READ simulationStatus WRITE setSimulationStatus NOTIFY
                   simulationStatusChanged)

public:
    enum SimulationStatus { SimulationRunning = 0, SimulationPaused = 1, SimulationStopped = 2 };
    Q_ENUM(SimulationStatus)

    using StateCond = QHash<QSharedPointer<ProjectStatus>, bool>;
    using InputSource = QPair<ProjectEvent::SourceType, int>;
    using DelaysOn = QList<QPair<QSharedPointer<ProjectDelay>, QTime>>;
    using SequencesOn = QList<QPair<QSharedPointer<ProjectSequence>, QPair<QSharedPointer<ProjectSequenceStep>, QTime>>>;
    using MoviesOn = QList<QPair<QSharedPointer<ProjectMovie>, QPair<CumulativeTime, CumulativeTime>>>;

    // Registers what the engine sends through queued calls and signals. Start-up calls
    // it after the application's own registrations; every simulator calls it as well.
    static void registerMetaTypes();

    explicit DriverSimulator(QObject* parent = nullptr);
    ~DriverSimulator() override;

    Project* project() const { return m_project; }
    QSharedPointer<ProjectScene> getEffectiveScene() const { return m_effectiveScene; }
    SimulationStatus simulationStatus() const { return m_simulationStatus; }
    bool isOn() const { return m_timer.isActive(); }
    float foreignTimeAccel() const { return m_foreignTimeAccel; }
    QString currentPath() const { return m_currentPath; }

    bool isDMXtransmit() const { return m_dmxTransmit; }
    bool isAnalogTransmit() const { return m_analogTransmit; }
    bool isModbusTransmit() const { return m_modbusTransmit; }
    bool isControllerTransmit() const { return m_controllerTransmit; }

    void setPlayerTracks(QSharedPointer<ProjectElement> element, QList<QString> tracks);
    void setPlayerTracks(QSharedPointer<ProjectElement> element, QMap<int, QString> tracks);

    // What runs.
    QList<QSharedPointer<ProjectScene>> getScenesOn() const;
    QList<QSharedPointer<ProjectMask>> getMasksOn() const;
    QList<QPair<QSharedPointer<ProjectProgram>, QSharedPointer<ProgramStep>>> getProgramsOn() const;
    MoviesOn getMoviesOn() const;
    QList<QSharedPointer<ProjectStatus>> getStatusesOn() const;
    QPair<DelaysOn, SequencesOn> getDelaysSequencesOn() const;
    StateCond getStateCond() const { return m_stateCond; }

    // The clock.
    QDateTime getCurrentDateTime() const { return m_currentDateTime; }
    QTime getCurrentSunrise() const { return m_currentSunrise; }
    QTime getCurrentSunset() const { return m_currentSunset; }
    int getSunriseOffset() const;
    int getSunsetOffset() const;

    // The master of a zone as the simulation has it; 255 when it has none.
    int getZoneMaster(const QSharedPointer<ProjectZone>& zone) const;

    // The players, for views and tests; null when the element has none.
    ScenePlayer* scenePlayer(const QSharedPointer<ProjectScene>& scene) const { return m_scenePlayers.value(scene); }
    MaskPlayer* maskPlayer(const QSharedPointer<ProjectMask>& mask) const { return m_maskPlayers.value(mask); }
    ProgramPlayer* programPlayer(const QSharedPointer<ProjectProgram>& program) const
    {
        return m_programPlayers.value(program);
    }
    MoviePlayer* moviePlayer(const QSharedPointer<ProjectMovie>& movie) const { return m_moviePlayers.value(movie); }
    MediaPlayerSimulator* mediaPlayer(const QSharedPointer<ProjectElement>& element) const
    {
        return m_mediaPlayers.value(element);
    }
    int playerCount() const;
    int mediaPlayerCount() const { return m_mediaPlayers.size(); }

    // Inputs as the simulation holds them.
    int analogValue(int inputNumber, ProjectEvent::SourceType sourceType, int sourceNumber) const;
    bool analogState(int inputNumber, ProjectEvent::SourceType sourceType, int sourceNumber) const;
    int dmxInputValue(int inputNumber) const { return m_dmxInputValues.value(inputNumber); }

    bool isDelayPending(QSharedPointer<ProjectDelay> delay) const;
    bool isSequenceOn(QSharedPointer<ProjectSequence> sequence) const;

public slots:
    void setProject(Project* project);
    void initDateTime(QDateTime dateTime);

    // A push button of the master controller's digital input.
    void keyPress(int key);
    void keyRelease(int key);
    void digitalInput(int inputNumber, ProjectEvent::InputState inputState, ProjectEvent::SourceType sourceType,
                      int sourceNumber);
    void masterAnalogInput(int inputNumber, int value);
    void analogInput(int inputNumber, ProjectEvent::SourceType sourceType, int sourceNumber, int value);
    void dmxInput(int inputNumber, int value);

    void setForeignTimeAccel(float accel);
    void start();
    void stop();
    void pause();
    void resume();

    void invokeProjectEvent(QSharedPointer<ProjectEvent> event, int value);
    void invokeProjectEvent(QSharedPointer<ProjectEvent> event);

    void setCurrentPath(QString path);
    void setStateCond(QHash<QSharedPointer<ProjectStatus>, bool> stateCond);
    void setDMXtransmit(bool transmit) { m_dmxTransmit = transmit; }
    void setAnalogTransmit(bool transmit) { m_analogTransmit = transmit; }
    void setModbusTransmit(bool transmit) { m_modbusTransmit = transmit; }
    void setControllerTransmit(bool transmit) { m_controllerTransmit = transmit; }
    void setSimulationStatus(DriverSimulator::SimulationStatus status);

signals:
    void currentDateTimeChanged(QDateTime dateTime);
    void stateCondChanged(QHash<QSharedPointer<ProjectStatus>, bool> stateCond);
    void simulationStatusChanged(DriverSimulator::SimulationStatus status);

private slots:
    void invokeEventAction(QSharedPointer<EventAction> action, int value, QSharedPointer<ProjectSequence> originSequence);
    void slotProjectSceneAdded(int index);
    void slotProjectSceneRemoved(int index, QSharedPointer<ProjectScene> scene);
    void slotProjectMaskAdded(int index);
    void slotProjectMaskRemoved(int index, QSharedPointer<ProjectMask> mask);
    void slotProjectProgramAdded(int index);
    void slotProjectProgramRemoved(int index, QSharedPointer<ProjectProgram> program);
    void slotProjectZoneAdded(int index);
    void slotProjectZoneRemoved(int index, QSharedPointer<ProjectZone> zone);
    void slotProjectMovieAdded(int index);
    void slotProjectMovieRemoved(int index, QSharedPointer<ProjectMovie> movie);
    void slotProjectElementAdded(int index);
    void slotProjectElementsAdded(int index, QList<QSharedPointer<ProjectElement>> elements);
    void slotProjectElementRemoved(int index, QSharedPointer<ProjectElement> element);
    void projectStatusAdded(int index);
    void projectStatusRemoved(int index, QSharedPointer<ProjectStatus> status);
    void timeout();
    void addDelay(QSharedPointer<ProjectDelay> delay, double delayTime);
    void addDelay(QSharedPointer<ProjectDelay> delay) { addDelay(delay, -1.0); }
    void removeDelay(QSharedPointer<ProjectDelay> delay);
    void zoneMasterChanged();
    void timerChanged(QDateTime prevDateTime);

private:
    struct LastWinsState
    {
        int input = -1;
        int players = -1;
        bool inputLast = false;
    };
    // Per input: the raw value given, the time gathered toward the next sample, the
    // window of samples, the value applied and the on/off state.
    struct AnalogState
    {
        int raw = 0;
        double filterTime = 0;
        QList<int> samples;
        int value = 0;
        bool on = false;
    };

    // Players and media simulators.
    template <typename Element, typename Player>
    Player* addPlayer(QMap<QSharedPointer<Element>, Player*>& players, const QSharedPointer<Element>& element);
    template <typename Element, typename Player>
    void removePlayer(QMap<QSharedPointer<Element>, Player*>& players, const QSharedPointer<Element>& element);
    void retirePlayer(QObject* player);
    void addMediaPlayer(const QSharedPointer<ProjectElement>& element);
    void releaseProject();
    QList<ConfigElementPlayer*> allPlayers() const;

    // Tick.
    void composeOutput();
    void advanceClock(qint64 dtMs);
    void countDownDelays(double stepMs);

    // Inputs.
    AnalogState& analog(ProjectEvent::SourceType sourceType, int sourceNumber, int inputNumber);
    QSharedPointer<AnalogInputConfig> analogConfig(int inputNumber, ProjectEvent::SourceType sourceType,
                                                   int sourceNumber) const;
    void analogInputFilter(int inputNumber, ProjectEvent::SourceType sourceType, int sourceNumber, double elapsedMs);
    void analogInputPrivate(int inputNumber, ProjectEvent::SourceType sourceType, int sourceNumber, int value);
    // The state machine shared by analog and DMX inputs: the input state to raise, -1 for none.
    int doAnamogDMXinput(QSharedPointer<AnalogInputConfig> config, int previous, int value, bool state,
                         bool* newState);
    QSharedPointer<ProjectEvent> findInputEvent(ProjectEvent::EventType type, int inputNumber, int inputState,
                                                int sourceNumber, int sourceType) const;

    // Events and actions.
    bool actionAllowed(const EventAction& action) const;
    QTime limitTime(int restriction, const QTime& time) const;
    QSharedPointer<ProjectScene> turnOffAllInGroup(const QSharedPointer<ProjectSceneProgramGroup>& group,
                                                   const QSharedPointer<ProjectConfigElement>& element);
    void runSceneAction(const EventAction& action, int value, const QSharedPointer<ProjectSequence>& origin);
    void runMaskAction(const EventAction& action, int value, const QSharedPointer<ProjectSequence>& origin);
    void runProgramAction(const EventAction& action, int value, const QSharedPointer<ProjectSequence>& origin);
    void runSequenceAction(const EventAction& action, const QSharedPointer<ProjectSequence>& origin);
    void runDelayAction(const EventAction& action, const QSharedPointer<ProjectSequence>& origin);
    void runStatusAction(const EventAction& action);
    void runMovieAction(const EventAction& action, int value, const QSharedPointer<ProjectSequence>& origin);
    void runZoneAction(const EventAction& action, int value);
    void setStatus(const QSharedPointer<ProjectStatus>& status, bool on);
    // A delay's own time when delayMs is negative.
    void addDelayMs(const QSharedPointer<ProjectDelay>& delay, double delayMs);
    void scheduleNextStep(const QSharedPointer<ProjectSequence>& sequence, const QSharedPointer<ProjectSequenceStep>& step);
    void stepSequence(const QSharedPointer<ProjectSequence>& sequence, bool forward);
    void queueEvent(const QSharedPointer<ProjectEvent>& event);

    // Clock.
    void updateSunrise();
    void updateSunset();
    // Today's sunrise (first) and sunset (second) of a date, cut to whole minutes.
    QPair<QTime, QTime> sunTimes(const QDate& date);
    void fireTimeEvents(const QDateTime& previous, const QDateTime& now, bool everythingChanged);

    SimulationStatus m_simulationStatus = SimulationStopped;
    QPointer<Project> m_project;
    QSharedPointer<ProjectScene> m_effectiveScene;
    QMap<QSharedPointer<ProjectScene>, ScenePlayer*> m_scenePlayers;
    QMap<QSharedPointer<ProjectMask>, MaskPlayer*> m_maskPlayers;
    QMap<QSharedPointer<ProjectProgram>, ProgramPlayer*> m_programPlayers;
    QMap<QSharedPointer<ProjectMovie>, MoviePlayer*> m_moviePlayers;
    QMap<QSharedPointer<ProjectElement>, MediaPlayerSimulator*> m_mediaPlayers;
    QMap<QSharedPointer<ProjectScene>, QSharedPointer<ProjectSequence>> m_sceneOrigins;
    QMap<QSharedPointer<ProjectMask>, QSharedPointer<ProjectSequence>> m_maskOrigins;
    QMap<QSharedPointer<ProjectProgram>, QSharedPointer<ProjectSequence>> m_programOrigins;
    QMap<QSharedPointer<ProjectDelay>, QSharedPointer<ProjectSequence>> m_delayOrigins;
    QMap<QSharedPointer<ProjectSequence>, QSharedPointer<ProjectSequence>> m_sequenceOrigins;
    QMap<QSharedPointer<ProjectMovie>, QSharedPointer<ProjectSequence>> m_movieOrigins;
    QList<QSharedPointer<ProjectZone>> m_zones;
    // Remaining simulated milliseconds: exact for whole milliseconds at normal speed.
    QList<QPair<double, QSharedPointer<ProjectEvent>>> m_pendingDelays;
    SimulationTimer m_timer;
    int m_interval = 30;
    float m_foreignTimeAccel = 1.0f;
    QDateTime m_currentDateTime;
    // Simulated milliseconds not yet added to the clock.
    double m_clockCarryMs = 0;
    QTime m_currentSunrise;
    QTime m_currentSunset;
    StateCond m_stateCond;
    qint64 m_lastTickTime = -1;
    bool m_dmxTransmit = false;
    bool m_analogTransmit = false;
    bool m_modbusTransmit = false;
    bool m_controllerTransmit = false;
    QMap<InputSource, QMap<int, AnalogState>> m_analogInputs;
    QMap<int, int> m_dmxInputValues;
    QMap<int, bool> m_dmxInputStates;
    QHash<const AnalogInputConfig*, LastWinsState> m_lastWins;
    // By zone, so that zones inserted or removed leave the others' masters in place.
    QMap<QSharedPointer<ProjectZone>, int> m_zoneMasters;
    QString m_currentPath;
    // Counts the projects taken; a queued event of an earlier one is dropped.
    quint64 m_generation = 0;
    QSharedPointer<SimulationChannelTable> m_channels;
    // The output of the previous tick, universe u at u * 512.
    std::vector<std::uint8_t> m_output;
    // The lowest zone master of each channel (laid out as the output), remade only when
    // a master or a zone's channels change.
    std::vector<std::uint8_t> m_zoneLevels;
    PlayerInputCache m_zoneLevelInputs;
    int m_sunYear = 0;
    QList<QPair<QTime, QTime>> m_sunTable;
};

Q_DECLARE_METATYPE(DriverSimulator::SimulationStatus)
