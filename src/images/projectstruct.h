#pragma once

#include "images/projectstructlayout.h"
#include "model/hardware/multidriverinfo.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <memory>

class AnalogInputConfig;
class DMXModbusModule;
class EventAction;
class PIDController;
class Project;
class ProjectDelay;
class ProjectEvent;
class ProjectMask;
class ProjectMovie;
class ProjectProgram;
class ProjectScene;
class ProjectSequence;
class ProjectZone;
struct ProjectStructField;
class User;

// The 30-byte record of one PID control loop in a configuration image.
#pragma pack(push, 1)
struct controllerConfig_t
{
    quint8 active;
    quint8 inputType;
    quint16 inputNumber;
    quint8 outputType;
    quint16 outputNumber;
    quint8 setpointType;
    quint16 setpoint;
    float kp;
    float ki;
    float kd;
    float antiWindupHi;
    float antiWindupLow;
};
#pragma pack(pop)
static_assert(sizeof(controllerConfig_t) == 30, "controllerConfig_t is 30 bytes on the controller");

// "input number 6 (stored 5) names no built-in analog input of an NV515 (1 to 4)": a
// number of the project (`what` and `value`, as stored) that names no `kind` of thing a
// controller of `family` has, whose numbers run from first to last of `range` (first
// above last: it has none). With `shownFrom`, the numbers are said as the editors show
// them, counted from it, beside the stored one.
QString projectStructFamilyProblem(const QString& what, qint64 value, const QString& kind, const QString& family,
                                   QPair<int, int> range, int shownFrom = 0);

namespace ProjectStructRecords {
// Fills one PID record from the loop; the project only gives the controller family. A
// number that does not fit its field is left 0 in the record and its field named in
// `problems` (when given): the record is then not to be sent.
void genControllerConfig(controllerConfig_t* record, QSharedPointer<PIDController> controller, const Project* project,
                         QStringList* problems = nullptr);
} // namespace ProjectStructRecords

// Turns one project, in its constructor, into what a controller of one model runs: the
// fixed-size configuration image ("config.bin", sealed with a CRC-32), the scene values
// ("scenes.bin"), the program steps ("programs.bin"), the numbering of the shows for
// their "movie_%1.bin" files, and the JSON document of every controller user. Afterwards
// it is read-only: it answers index lookups, runs the capacity checks and copies values
// from a downloaded image back into the project.
//
// One generic writer serves the four models; each model class only hands over its
// layout. The project must not change while a builder is being constructed.
class ProjectStruct
{
public:
    // Failed checks of checkConfiguration. The first six are the model's element limits;
    // the others report records that did not fit their region and were left out.
    enum StructCheck {
        TooManyScenes = 0,
        TooManyMasks = 1,
        TooManyPrograms = 2,
        ProgramsWithoutSteps = 3,
        TooManyShows = 4,
        TooManyInternalEvents = 5,
        TooManyZones = 6,
        TooManyDelays = 7,
        TooManySequences = 8,
        TooManySequenceSteps = 9,
        TooManyActions = 10,
        TooManyConditions = 11,
        TooManyTimeEvents = 12,
        TooManyMultizoneRanges = 13,
        InputEventOutOfRange = 14
    };
    using CheckResult = QList<QPair<ProjectStruct::StructCheck, int>>;

    virtual ~ProjectStruct();
    ProjectStruct(const ProjectStruct&) = delete;
    ProjectStruct& operator=(const ProjectStruct&) = delete;

    // Elements by record index (scenes, programs, shows) or list position.
    virtual QSharedPointer<ProjectScene> getSceneFromIndex(int index) const;
    virtual QSharedPointer<ProjectMask> getMaskFromIndex(int index) const;
    virtual QSharedPointer<ProjectProgram> getProgramFromIndex(int index) const;
    virtual QSharedPointer<ProjectMovie> getMovieFromIndex(int index) const;
    virtual QSharedPointer<ProjectSequence> getSequenceFromIndex(int index) const;
    virtual QSharedPointer<ProjectDelay> getDelayFromIndex(int index) const;
    // By position in the project's event list, not by event number.
    virtual QSharedPointer<ProjectEvent> getEventFromNumber(int index) const;

    // Record indexes; -1 when the element has no record.
    virtual int getZoneIndex(QSharedPointer<ProjectZone> zone) const;
    virtual int getSceneIndex(QSharedPointer<ProjectScene> scene) const;
    virtual int getProgramIndex(QSharedPointer<ProjectProgram> program) const;
    virtual int getMovieIndex(QSharedPointer<ProjectMovie> movie) const;
    // Internal-event, time-event or multizone number: the ranges overlap, so a caller
    // sends it together with the event's kind.
    virtual int getEventNumber(QSharedPointer<ProjectEvent> event) const;
    virtual int getMovieCount() const;

    // The builder's own buffers; valid until it is destroyed. Null without a project.
    virtual char* getConfig();
    virtual int getConfigSize() const;
    virtual char* getScenesValues();
    virtual int getScenesValuesSize() const;
    virtual char* getProgramSteps();
    virtual int getProgramStepsSize() const;

    // Bytes of the show file of one show record, and of all of them together.
    virtual qint64 calculateAllMovieSize() const;
    virtual qint64 calculateMovieSize(int index) const;
    // The show file of record `index` ("movie_%1.bin"); empty when no show has it.
    QByteArray getMovieFile(int index) const;

    virtual int deviceType() const = 0;

    // Empty when the image holds the whole project. programsWithoutSteps, when given,
    // receives the programs that have no step.
    virtual CheckResult checkConfiguration(QList<QSharedPointer<ProjectProgram>>* programsWithoutSteps);

    // Readers of a downloaded configuration image of this model, made over the very
    // project the image came from. Each first checks the image's size and checksum and
    // refuses it (false, with the reason in *error) when they do not match; an element
    // without a record is left as it is.
    virtual bool updateFromBin(QSharedPointer<ProjectScene> scene, const QByteArray& config,
                               const QByteArray& sceneValues, QString* error = nullptr) const;
    virtual bool updateFromBin(QSharedPointer<ProjectMask> mask, const QByteArray& config,
                               QString* error = nullptr) const;
    virtual bool updateFromBin(QSharedPointer<ProjectProgram> program, const QByteArray& config,
                               QString* error = nullptr) const;
    virtual bool updateFromBin(QSharedPointer<ProjectMovie> movie, const QByteArray& config,
                               QString* error = nullptr) const;
    virtual bool updateFromBin(QSharedPointer<ProjectZone> zone, const QByteArray& config,
                               QString* error = nullptr) const;
    virtual bool updateFromBin(QSharedPointer<ProjectEvent> event, const QByteArray& config,
                               QString* error = nullptr) const;

    // Region size in the high 32 bits, offset in the low 32 bits.
    virtual qint64 sceneOffsetAndSize() const;
    virtual qint64 maskOffsetAndSize() const;
    virtual qint64 programOffsetAndSize() const;
    virtual qint64 movieOffsetAndSize() const;
    virtual qint64 zoneOffsetAndSize() const;
    virtual qint64 eventOffsetAndSize() const;

    int getDriverNumber() const { return m_driverNumber; }
    const ProjectStructLayout& layout() const { return m_layout; }

    // Standard CRC-32 (zlib's), continued from `crc` (0 starts a new one).
    static quint32 crc32c(unsigned int crc, const unsigned char* data, unsigned long long length);
    // Whether `config` is a whole image of this model with a matching checksum.
    bool checkConfigImage(const QByteArray& config, QString* error = nullptr) const;

    // Daylight-saving periods by the European rule (last Sundays of March and October,
    // 01:00 UTC), for zones that have daylight-saving time but no transition data.
    static QList<QPair<QDateTime, QDateTime>> getTimeShifts(QTimeZone zone, int firstYear, int lastYear);

    // The documents of the controller users, -1 for the administrator "ADMIN".
    QJsonObject getZoneJsonObject(QSharedPointer<ProjectZone> zone, bool masterable) const;
    QJsonObject getUserJsonObject(QSharedPointer<User> user) const;
    QMap<int, QByteArray> getUsersJsons() const;

    // The numbers of the project that do not fit the image's field they go to, one line
    // each naming the element and the field; such an image must not be sent. The builder
    // writes neither a wrapped nor a clamped value in their place.
    QStringList fieldProblems() const;

    QMap<QSharedPointer<ProjectMovie>, int> getMapMoviesToIndexes() const { return m_movieMap; }
    QList<QSharedPointer<ProjectProgram>> zeroStepPrograms() const;
    static QString checkConfigurationMessage(const CheckResult& checks);
    // The same with the numbers that do not fit their fields (fieldProblems()), one line
    // each after the failed checks.
    static QString checkConfigurationMessage(const CheckResult& checks, const QStringList& unfit);

protected:
    ProjectStruct(const Project* project, int driverNumber, int configurationId,
                  const QList<MultiDriverInfo>& targets, const ProjectStructLayout& layout);

private:
    struct Build;
    friend struct Build;

    qint64 offsetAndSize(int offset, int size) const;
    int sceneRecordCount() const { return m_sceneCount; }
    int movieFrameBytes() const { return m_layout.channels(); }

    // Construction steps.
    void build(int configurationId, const QList<MultiDriverInfo>& targets);
    void prepareZones();
    void writeSunTable(Build& b);
    void writeZoneRecords(Build& b);
    void sceneTask(Build& b);
    void maskTask(Build& b);
    void programTask(Build& b);
    void writeStatusRecords(Build& b);
    void writeControllerTrailer(Build& b, int configurationId, const QList<MultiDriverInfo>& targets);
    void writeDigitalInputs(Build& b);
    void writeDmxOutputs(Build& b);
    void writeTransitionTimes(Build& b);
    void writeDmxLines(Build& b);
    void writeProgramSteps(Build& b);
    void writeAnalogInputs(Build& b);
    void writeDmxAndModbusInputs(Build& b);
    void writeAnalogOutputs(Build& b);
    void writeEvents(Build& b);
    void writeProgramChainEvents(Build& b);
    void writeDelays(Build& b);
    void writeSequences(Build& b);
    void writeShowRecords(Build& b);
    void writeDaylightSaving(Build& b);
    void writePidRecords(Build& b);
    void seal(Build& b);

    // Appends the event's actions and conditions; (first action record, count), or
    // (-1, 0) for no event.
    QPair<int, int> writeEventActions(Build& b, const QSharedPointer<ProjectEvent>& event);
    void writeActionConditions(Build& b, const EventAction& action, int recordOffset);
    QByteArray encodeInput(Build& b, const QSharedPointer<AnalogInputConfig>& input);
    void writeModuleInputs(Build& b, const QSharedPointer<DMXModbusModule>& module, int offset);

    bool isChannelMasterable(int universe, int channel) const;
    void noteOverflow(StructCheck check, int capacity);
    // A number of the project that does not fit its field; from any thread of the build.
    void noteFieldProblem(const ProjectStructField& field, qint64 value, qint64 min, qint64 max);
    // A number that names a `kind` of thing the project's family has none of by that number.
    void noteFamilyProblem(const ProjectStructField& field, qint64 value, QPair<int, int> range, const QString& kind,
                           int shownFrom);
    // Each problem once, however many places of the image the element is written to.
    void noteFieldProblem(const QString& problem);

    const ProjectStructLayout& m_layout;
    const Project* m_project = nullptr;
    int m_driverNumber = 0;
    int m_workDriver = 0;
    int m_sceneCount = 0;
    int m_stepCount = 0;
    QByteArray m_scenesValues;
    QByteArray m_config;
    QByteArray m_programSteps;
    QMap<QSharedPointer<ProjectScene>, int> m_sceneMap;
    QMap<QSharedPointer<ProjectProgram>, int> m_programMap;
    QMap<QSharedPointer<ProjectMovie>, int> m_movieMap;
    QMap<QSharedPointer<ProjectEvent>, int> m_internalEventMap;
    QMap<QSharedPointer<ProjectEvent>, int> m_timeEventMap;
    QMap<QSharedPointer<ProjectEvent>, int> m_multizoneEventMap;
    // Regions that could not take every record: check -> capacity.
    QMap<StructCheck, int> m_overflows;
    // What fieldProblems() says; written by the pool's tasks too.
    mutable QMutex m_fieldProblemsLock;
    QStringList m_fieldProblems;
    // The last image that passed checkConfigImage; shared, so a change to it detaches.
    mutable QByteArray m_checkedImage;
};
