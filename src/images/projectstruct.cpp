/*
 * Builds a controller's binary configuration from a project and then answers lookups and checks on
 * the result. The constructor runs everything through build: elements are numbered first, the
 * regions are written into a scratch body, partly in parallel, and seal copies that body into the
 * final image and adds the checksum. The maps from element to record index tie the parts together,
 * since they are filled before the parallel passes and later serve the lookups and the capacity
 * checks. Trouble is collected instead of thrown: checkConfiguration reports missing room,
 * fieldProblems reports numbers that do not fit, and a caller needs both before using the image.
 */
#include "images/projectstruct.h"

#include "images/projectstructbuild.h"
#include "images/projectstructnumbering.h"
#include "model/eventaction.h"
#include "model/hardware/channelitem.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/smartphonezone.h"
#include "model/hardware/smartphonezoneconfigitem.h"
#include "model/hardware/systemsettings.h"
#include "model/programstep.h"
#include "model/project.h"
#include "model/projectdelay.h"
#include "model/projectevent.h"
#include "model/projectmask.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectsequence.h"
#include "model/projectsequencestep.h"
#include "model/touchpanel/touchpanelconfiglistmodel.h"
#include "model/touchpanel/tpaction.h"
#include "model/touchpanel/tpconfig.h"
#include "model/touchpanel/tppage.h"
#include "model/touchpanel/tpwidget.h"

#include <QCoreApplication>
#include <QSet>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace {

// Reverse lookup in a map keyed by element: it scans the entries until one holds the index, so the
// cost grows with the map. An index that no entry holds gives a null pointer.
template <typename T>
QSharedPointer<T> projectStructKeyOf(const QMap<QSharedPointer<T>, int>& map, int index)
{
    // -1 is what the index lookups return for an unknown element, so feeding such a result back in
    // gives null without a scan.
    if (index < 0)
        return {};
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (it.value() == index)
            return it.key();
    }
    return {};
}

} // namespace

// The layout is kept by reference and must outlive this object. The work driver keeps its number
// on an NV296 layout and is 0 otherwise, which decides the project lines that sceneTask and
// maskTask read.
ProjectStruct::ProjectStruct(const Project* project, int driverNumber, int configurationId,
                             const QList<MultiDriverInfo>& targets, const ProjectStructLayout& layout)
    : m_layout(layout)
    , m_project(project)
    , m_driverNumber(driverNumber)
    , m_workDriver(layout.isNV296 ? driverNumber : 0)
{
    // Without a project nothing is built: the buffers stay empty, their getters return null, and
    // the element maps have no entries.
    if (m_project)
        build(configurationId, targets);
}

ProjectStruct::~ProjectStruct() = default;

// The order matters: zones and numbering come before the writers that use them, the pool passes
// finish before the sequential writers start, and seal comes last because its checksum covers
// every byte of the image.
void ProjectStruct::build(int configurationId, const QList<MultiDriverInfo>& targets)
{
    Build b;
    b.image = this;
    // Every byte starts as 0xFF, so a field or record that no writer touches reads as 0xFF, not 0.
    // The raw pointer taken next aims into this array, which must not be resized or replaced while
    // writers use it.
    b.body = QByteArray(m_layout.bodySize(), char(0xFF));
    b.data = reinterpret_cast<uchar*>(b.body.data());
    if (const QSharedPointer<SystemSettings> settings = m_project->getSystemSettings()) {
        b.workDriver = settings->getDriverByNumber(m_workDriver);
        b.masterDriver = settings->getMasterDriver();
    }

    prepareZones();
    // What actions, smartphone pages and touch-panel widgets refer to decides which
    // scenes, programs and shows get records.
    const ProjectStructNumbering numbering(m_project, m_layout.hasShows);
    b.scenes = numbering.scenes();
    b.programs = numbering.programs();
    // The position in the numbering list becomes the record index. The tasks walk the same lists,
    // so record r in the image and index r in the map name the same element.
    for (int i = 0; i < b.scenes.size(); ++i)
        m_sceneMap.insert(b.scenes.at(i), i);
    for (int i = 0; i < b.programs.size(); ++i)
        m_programMap.insert(b.programs.at(i), i);
    for (int i = 0; i < numbering.movies().size(); ++i)
        m_movieMap.insert(numbering.movies().at(i), i);

    writeSunTable(b);
    writeZoneRecords(b);

    // The three largest passes run on the pool; they write disjoint regions and members.
    QThreadPool* pool = QThreadPool::globalInstance();
    // The lambdas borrow `b` and `this`, so all three futures must be waited for before build goes
    // on. Among these tasks, sceneTask alone sets m_sceneCount and m_scenesValues, and programTask
    // alone appends to b.steps; the problem list they may share has its own mutex.
    QFuture<void> scenes = QtConcurrent::run(pool, [this, &b] { sceneTask(b); });
    QFuture<void> masks = QtConcurrent::run(pool, [this, &b] { maskTask(b); });
    QFuture<void> programs = QtConcurrent::run(pool, [this, &b] { programTask(b); });
    scenes.waitForFinished();
    masks.waitForFinished();
    programs.waitForFinished();

    writeStatusRecords(b);
    writeControllerTrailer(b, configurationId, targets);
    writeDigitalInputs(b);
    writeDmxOutputs(b);
    writeTransitionTimes(b);
    writeDmxLines(b);
    writeProgramSteps(b);
    writeAnalogInputs(b);
    writeDmxAndModbusInputs(b);
    writeAnalogOutputs(b);
    writeEvents(b);
    writeProgramChainEvents(b);
    writeDelays(b);
    writeSequences(b);
    writeShowRecords(b);
    writeDaylightSaving(b);
    writePidRecords(b);
    // Nothing may write through `b` after this call, which releases the body and clears its data
    // pointer.
    seal(b);
}

void ProjectStruct::prepareZones()
{
    // Zones rebuild their channel map lazily on read; the pool tasks must only read it.
    for (const QSharedPointer<ProjectZone>& zone : m_project->zonesInUse())
        zone->recalculateChannelsInZone(false);
}

// Splits each scene in two: times, zone and group go into a fixed-size record of the image,
// channel values into m_scenesValues. Both use the same r, so with 2048 channels the values of
// record 3 start at byte 6144.
void ProjectStruct::sceneTask(Build& b)
{
    const QList<QSharedPointer<ProjectScene>>& selection = b.scenes;
    // Scenes past the region's capacity get no record; the check reports them.
    m_sceneCount = std::min<int>(selection.size(), ProjectStructLayout::kSceneRecords);
    const int channels = m_layout.channels();
    // This buffer starts at 0, unlike the image's 0xFF, and is sized for the scenes that get a
    // record, not for the whole selection.
    m_scenesValues = QByteArray(m_sceneCount * channels, char(0));
    for (int r = 0; r < m_sceneCount; ++r) {
        const QSharedPointer<ProjectScene>& scene = selection.at(r);
        const int at = m_layout.scenes + ProjectStructLayout::kSceneRecordSize * r;
        const auto field = [&scene](const char* name) { return ProjectStructField{"scene", scene->getName(), -1, name}; };
        // The stored position is the scene's place in the project, while r is its place in the
        // numbering, so the two can differ.
        b.putU16(at, m_project->getProjectSceneIndex(scene), field("position"));
        // Times are milliseconds: 1 minute 30 seconds is stored as 90000. A time of day stays
        // below 86400000, so it can never be mistaken for the all-ones value that means no end.
        b.putU32(at + 2, scene->getInfiniteTime() ? 0xFFFFFFFFu : quint32(scene->getLastTime().msecsSinceStartOfDay()));
        b.putU32(at + 6, quint32(scene->getRisingTime().msecsSinceStartOfDay()));
        b.putU32(at + 10, quint32(scene->getFallingTime().msecsSinceStartOfDay()));
        b.putU8(at + 14, getZoneIndex(scene->getProjectZone()), field("zone number"));
        b.putU8(at + 15, scene->getMasterValue(), field("master value"));
        const int group = scene->getProjectSceneProgramGroup()
                              ? m_project->getProjectSceneProgramGroupIndex(scene->getProjectSceneProgramGroup())
                              : -1;
        // The flag tells a reader whether the group number after it counts. Without a group the
        // flag is 0 and the number's two bytes keep their 0xFF fill.
        b.putU8(at + 16, group >= 0 ? 1 : 0);
        if (group >= 0)
            b.putU16(at + 17, group, field("group number"));
        auto* values = reinterpret_cast<unsigned char*>(m_scenesValues.data()) + qsizetype(r) * channels;
        for (int line = 0; line < m_layout.lines; ++line)
            scene->copyValues(values + line * m_layout.block, m_layout.block, m_workDriver * m_layout.lines + line, false);
    }
}

// Masks skip the numbering step: the position in the project's list is the record index, which is
// why getMaskFromIndex can ask the project directly. Masks past the capacity are left out, and
// checkConfiguration reports them from the project's count.
void ProjectStruct::maskTask(Build& b)
{
    const int channels = m_layout.channels();
    const int count = std::min(m_project->getProjectMasksCount(), int(ProjectStructLayout::kMaskRecords));
    for (int index = 0; index < count; ++index) {
        const QSharedPointer<ProjectMask> mask = m_project->getProjectMaskAt(index);
        // A missing mask leaves its slot filled with 0xFF, and the masks after it keep their own
        // positions; closing the gap would break the link between index and record.
        if (!mask)
            continue;
        const int at = m_layout.masks + m_layout.maskRecordSize * index;
        const auto field = [&mask](const char* name) { return ProjectStructField{"mask", mask->getName(), -1, name}; };
        // The rising time comes first here and the lasting time second, while a scene record
        // stores the lasting time before the rising time. The two layouts cannot share a writer as
        // they stand.
        b.putU32(at, quint32(mask->getRisingTime().msecsSinceStartOfDay()));
        b.putU32(at + 4, mask->getInfiniteTime() ? 0xFFFFFFFFu : quint32(mask->getLastTime().msecsSinceStartOfDay()));
        b.putU32(at + 8, quint32(mask->getFallingTime().msecsSinceStartOfDay()));
        // Mask values sit inside the record, right after the 12 bytes of times, so the fields
        // after them move with the channel count: with 2048 channels the zone number is at byte
        // 2060.
        for (int line = 0; line < m_layout.lines; ++line)
            mask->copyValues(b.at(at + 12 + line * m_layout.block), m_layout.block,
                             m_workDriver * m_layout.lines + line, false);
        b.putU8(at + 12 + channels, getZoneIndex(mask->getProjectZone()), field("zone number"));
        b.putU8(at + 13 + channels, int(mask->getMaskType()), field("mask type"));
        b.putU8(at + 14 + channels, mask->getMasterValue(), field("master value"));
    }
}

// Writes one record per program and collects the steps of all recorded programs in b.steps, in
// record order. A repeat count is given 0xFFFE as its upper limit, so that a real count cannot be
// read as the loop value 0xFFFF.
void ProjectStruct::programTask(Build& b)
{
    const QList<QSharedPointer<ProjectProgram>>& selection = b.programs;
    const int count = std::min<int>(selection.size(), ProjectStructLayout::kProgramRecords);
    for (int k = 0; k < count; ++k) {
        const QSharedPointer<ProjectProgram>& program = selection.at(k);
        const int at = m_layout.programs + ProjectStructLayout::kProgramRecordSize * k;
        const auto field = [&program](const char* name) {
            return ProjectStructField{"program", program->getName(), -1, name};
        };
        // The index of the program's first step in the common list, taken before its own steps are
        // appended. Programs with 3, 0 and 5 steps store 0, 3 and 3, so the step count is needed
        // to tell the last two apart.
        b.putU32(at, quint32(b.steps.size()));
        b.putU32(at + 4, quint32(program->getBrkTime().msecsSinceStartOfDay()));
        b.putU8(at + 8, getZoneIndex(program->getProjectZone()), field("zone number"));
        b.putU8(at + 9, program->getMasterValue(), field("master value"));
        b.putU16(at + 10, program->getStepCount(), field("step count"));
        b.putU32(at + 12, quint32(program->getEndTime().msecsSinceStartOfDay()));
        b.putU8(at + 16, program->getSpeed(), field("speed"));
        // The field's last value means a loop.
        if (program->isLooped())
            b.putU16(at + 17, quint16(0xFFFF));
        else
            b.putU16(at + 17, program->getRepeat(), field("repeat count"), 0xFFFE);
        const int group = program->getProjectSceneProgramGroup()
                              ? m_project->getProjectSceneProgramGroupIndex(program->getProjectSceneProgramGroup())
                              : -1;
        b.putU8(at + 19, group >= 0 ? 1 : 0);
        if (group >= 0)
            b.putU16(at + 20, group, field("group number"));
        // Appending must follow record order without gaps, because a program's steps are found by
        // first index and count alone.
        for (int s = 0; s < program->getStepCount(); ++s)
            b.steps.append(program->getStep(s));
    }
}

// Copies the body into an image of the full size and puts the checksum in its last four bytes. The
// body has to end before those bytes, since checkConfigImage assumes they were 0xFF when the sum
// was taken.
void ProjectStruct::seal(Build& b)
{
    const int size = m_layout.configSize;
    m_config = QByteArray(size, char(0xFF));
    std::memcpy(m_config.data(), b.body.constData(), size_t(m_layout.bodySize()));
    b.body = QByteArray();
    b.data = nullptr;
    auto* image = reinterpret_cast<uchar*>(m_config.data());
    // The sum runs over the whole image, including the four 0xFF bytes that the result then
    // replaces. Taking it over size - 4 bytes would give a value that checkConfigImage rejects.
    const quint32 crc = crc32c(0, image, quint64(size));
    qToLittleEndian<quint32>(crc, image + size - 4);
}

// Returns a copy taken under the lock, so the caller's list does not change if another problem is
// noted later.
QStringList ProjectStruct::fieldProblems() const
{
    QMutexLocker lock(&m_fieldProblemsLock);
    return m_fieldProblems;
}

namespace {

// The element a field belongs to, as a problem names it: its kind and its name or number.
QString projectStructElementText(const ProjectStructField& field)
{
    // Tests for null, not for empty: an element whose name is an empty string is still shown by
    // name, as a pair of quotes. A null name falls back to the number, and a negative number to
    // the kind alone.
    if (!field.name.isNull())
        return QStringLiteral("%1 \"%2\"").arg(QLatin1String(field.element), field.name);
    if (field.number >= 0)
        return QStringLiteral("%1 %2").arg(QLatin1String(field.element)).arg(field.number);
    return QLatin1String(field.element);
}

} // namespace

QString projectStructFamilyProblem(const QString& what, qint64 value, const QString& kind, const QString& family,
                                   QPair<int, int> range, int shownFrom)
{
    const QString number = shownFrom == 0
                               ? QString::number(value)
                               : QCoreApplication::translate("ProjectStruct", "%1 (stored %2)")
                                     .arg(value + shownFrom)
                                     .arg(value);
    // A range whose first number lies above its last is the sign for a family with none of these
    // things, so no limits are printed.
    if (range.first > range.second)
        return QCoreApplication::translate("ProjectStruct", "%1 %2 names no %3: an %4 has none")
            .arg(what, number, kind, family);
    // The limits are shifted like the value: a stored range of 0 to 3 with shownFrom 1 is shown as
    // 1 to 4. Widening to qint64 first keeps the addition from overflowing an int.
    return QCoreApplication::translate("ProjectStruct", "%1 %2 names no %3 of an %4 (%5 to %6)")
        .arg(what, number, kind, family)
        .arg(qint64(range.first) + shownFrom)
        .arg(qint64(range.second) + shownFrom);
}

void ProjectStruct::noteFieldProblem(const ProjectStructField& field, qint64 value, qint64 min, qint64 max)
{
    noteFieldProblem(QCoreApplication::translate("ProjectStruct", "%1: %2 %3 does not fit its field of the "
                                                                  "configuration image (%4 to %5)")
                         .arg(projectStructElementText(field), QLatin1String(field.field))
                         .arg(value)
                         .arg(min)
                         .arg(max));
}

// Reads the controller family from the project without a null test, so it needs a builder that has
// one, as is the case throughout build.
void ProjectStruct::noteFamilyProblem(const ProjectStructField& field, qint64 value, QPair<int, int> range,
                                      const QString& kind, int shownFrom)
{
    noteFieldProblem(projectStructElementText(field) + QStringLiteral(": ")
                     + projectStructFamilyProblem(QLatin1String(field.field), value, kind, m_project->getDriverType(),
                                                  range, shownFrom));
}

// The test and the append share one lock, so two pool tasks cannot both add the same text. The
// order of the lines can vary between runs, because it depends on which task gets here first.
void ProjectStruct::noteFieldProblem(const QString& problem)
{
    QMutexLocker lock(&m_fieldProblemsLock);
    if (!m_fieldProblems.contains(problem))
        m_fieldProblems.append(problem);
}

// Keeps one entry per check, and a repeated call replaces the capacity. The map has no lock, so
// this belongs in the sequential writers and not in the pool tasks.
void ProjectStruct::noteOverflow(StructCheck check, int capacity)
{
    m_overflows.insert(check, capacity);
}

bool ProjectStruct::isChannelMasterable(int universe, int channel) const
{
    return m_project->isChannelMasterable(universe, channel);
}

// Lookups.

QSharedPointer<ProjectScene> ProjectStruct::getSceneFromIndex(int index) const
{
    return projectStructKeyOf(m_sceneMap, index);
}

QSharedPointer<ProjectMask> ProjectStruct::getMaskFromIndex(int index) const
{
    return m_project ? m_project->getProjectMaskAt(index) : QSharedPointer<ProjectMask>();
}

QSharedPointer<ProjectProgram> ProjectStruct::getProgramFromIndex(int index) const
{
    return projectStructKeyOf(m_programMap, index);
}

QSharedPointer<ProjectMovie> ProjectStruct::getMovieFromIndex(int index) const
{
    return projectStructKeyOf(m_movieMap, index);
}

QSharedPointer<ProjectSequence> ProjectStruct::getSequenceFromIndex(int index) const
{
    return m_project ? m_project->getProjectSequenceAt(index) : QSharedPointer<ProjectSequence>();
}

QSharedPointer<ProjectDelay> ProjectStruct::getDelayFromIndex(int index) const
{
    return m_project ? m_project->getProjectDelayAt(index) : QSharedPointer<ProjectDelay>();
}

QSharedPointer<ProjectEvent> ProjectStruct::getEventFromNumber(int index) const
{
    return m_project ? m_project->getProjectEventAt(index) : QSharedPointer<ProjectEvent>();
}

// Zone numbers in the records start at 1, because 0 stands for no zone: the project's first zone,
// at index 0, gives 1. Unlike the other lookups, this one answers 0, not -1, for a null zone.
int ProjectStruct::getZoneIndex(QSharedPointer<ProjectZone> zone) const
{
    if (!zone || !m_project)
        return 0;
    return m_project->getProjectZoneIndex(zone) + 1;
}

// The map numbers the whole selection, so a scene past the region's capacity still gets an index
// here although it has no record. Compare the index with the record count before using it to reach
// bytes.
int ProjectStruct::getSceneIndex(QSharedPointer<ProjectScene> scene) const
{
    return m_sceneMap.value(scene, -1);
}

int ProjectStruct::getProgramIndex(QSharedPointer<ProjectProgram> program) const
{
    return m_programMap.value(program, -1);
}

int ProjectStruct::getMovieIndex(QSharedPointer<ProjectMovie> movie) const
{
    return m_movieMap.value(movie, -1);
}

// Searches internal, time and multizone events in that order and returns the first number found,
// so an event held by two maps reports the earlier one. The maps must not store -1, which here
// means not found.
int ProjectStruct::getEventNumber(QSharedPointer<ProjectEvent> event) const
{
    if (!event)
        return -1;
    for (const auto* map : {&m_internalEventMap, &m_timeEventMap, &m_multizoneEventMap}) {
        const int number = map->value(event, -1);
        if (number != -1)
            return number;
    }
    return -1;
}

// Counts every numbered show, including those beyond the capacity of the show region.
int ProjectStruct::getMovieCount() const
{
    return m_movieMap.size();
}

// Buffers.

char* ProjectStruct::getConfig()
{
    // The pointer leads into the builder's own image. Writing through it changes the image without
    // updating the checksum, and checkConfigImage then refuses the bytes.
    return m_config.isEmpty() ? nullptr : m_config.data();
}

// Comes from the layout, so it is nonzero even when no project was given and getConfig returns
// null; test the pointer before reading this many bytes.
int ProjectStruct::getConfigSize() const
{
    return m_layout.configSize;
}

char* ProjectStruct::getScenesValues()
{
    // Null also when a project is present but no scene was numbered; the matching size is then 0.
    return m_scenesValues.isEmpty() ? nullptr : m_scenesValues.data();
}

int ProjectStruct::getScenesValuesSize() const
{
    return m_sceneCount * m_layout.channels();
}

char* ProjectStruct::getProgramSteps()
{
    return m_programSteps.isEmpty() ? nullptr : m_programSteps.data();
}

int ProjectStruct::getProgramStepsSize() const
{
    return m_stepCount * m_layout.stepRecordSize();
}

// Region places.

qint64 ProjectStruct::offsetAndSize(int offset, int size) const
{
    // Both parts pass through quint32 before they are joined, so a sign bit in the offset cannot
    // spill into the size. Offset 0x100 with size 0x400 gives 0x0000040000000100.
    return qint64((quint64(quint32(size)) << 32) | quint32(offset));
}

qint64 ProjectStruct::sceneOffsetAndSize() const
{
    // The size covers the region's full capacity, not the records in use, so it is the same for
    // every project on one layout.
    return offsetAndSize(m_layout.scenes, ProjectStructLayout::kSceneRecordSize * ProjectStructLayout::kSceneRecords);
}

qint64 ProjectStruct::maskOffsetAndSize() const
{
    return offsetAndSize(m_layout.masks, m_layout.maskRecordSize * ProjectStructLayout::kMaskRecords);
}

qint64 ProjectStruct::programOffsetAndSize() const
{
    return offsetAndSize(m_layout.programs,
                         ProjectStructLayout::kProgramRecordSize * ProjectStructLayout::kProgramRecords);
}

qint64 ProjectStruct::movieOffsetAndSize() const
{
    // A model without shows names the place where the region would start, with size 0.
    if (!m_layout.hasShows)
        return offsetAndSize(m_layout.timeSync, 0);
    return offsetAndSize(m_layout.showRecords, ProjectStructLayout::kShowRecordSize * ProjectStructLayout::kShowRecords);
}

qint64 ProjectStruct::zoneOffsetAndSize() const
{
    return offsetAndSize(m_layout.zones, m_layout.zoneRecordSize * m_layout.zoneRecordCount);
}

qint64 ProjectStruct::eventOffsetAndSize() const
{
    return offsetAndSize(m_layout.eventRegion, m_layout.eventRegionSize);
}

// Checksum.

quint32 ProjectStruct::crc32c(unsigned int crc, const unsigned char* data, unsigned long long length)
{
    // Starting from an earlier result continues the sum, so summing two pieces in turn equals
    // summing them joined; checkConfigImage relies on this. The algorithm is zlib's CRC-32, and a
    // zero length returns `crc` unchanged.
    uLong value = crc;
    // zlib takes at most 4 GiB at a time.
    while (length > 0) {
        // Pieces of at most 1 GiB keep the length within zlib's uInt: 2.5 GiB takes three rounds,
        // of 1, 1 and 0.5 GiB.
        const uInt chunk = uInt(std::min<unsigned long long>(length, 0x40000000ull));
        value = ::crc32(value, data, chunk);
        data += chunk;
        length -= chunk;
    }
    return quint32(value);
}

// Accepts an image if its size is this layout's and its checksum matches; it does not look at what
// the records say. Failures put a translated reason in `error` when one is given.
bool ProjectStruct::checkConfigImage(const QByteArray& config, QString* error) const
{
    const auto fail = [error](const QString& message) {
        if (error)
            *error = message;
        return false;
    };
    // The same address and size mean the very buffer that passed before, so the sum is not taken
    // again. Holding m_checkedImage keeps that buffer alive, so its address cannot be reused for
    // other data.
    if (!m_checkedImage.isNull() && config.constData() == m_checkedImage.constData()
        && config.size() == m_checkedImage.size())
        return true;
    const int size = m_layout.configSize;
    // The size has to be settled first: the checksum is read at size - 4, which would lie outside
    // a shorter array.
    if (config.size() != size)
        return fail(QCoreApplication::translate("ProjectStruct",
                                                "The configuration has %1 bytes; a controller of this model sends %2.")
                        .arg(config.size())
                        .arg(size));
    const auto* image = reinterpret_cast<const uchar*>(config.constData());
    const quint32 stored = qFromLittleEndian<quint32>(image + size - 4);
    static const uchar trailer[4] = {0xFF, 0xFF, 0xFF, 0xFF};
    // Repeats what seal summed: the image without its last four bytes, then four 0xFF bytes in
    // place of the stored checksum. The image itself stays unmodified.
    const quint32 computed = crc32c(crc32c(0, image, quint64(size - 4)), trailer, 4);
    if (stored != computed)
        return fail(QCoreApplication::translate("ProjectStruct",
                                                "The configuration is damaged: its checksum does not match."));
    // Remembered after a success, so a failed image is tested anew on each call. The assignment
    // has no lock, so keep calls on one builder to one thread at a time.
    m_checkedImage = config;
    return true;
}

// Checks.

QList<QSharedPointer<ProjectProgram>> ProjectStruct::zeroStepPrograms() const
{
    // Covers every numbered program, even those past the capacity. The map is ordered by pointer,
    // so the result does not follow the project's order.
    QList<QSharedPointer<ProjectProgram>> result;
    for (auto it = m_programMap.cbegin(); it != m_programMap.cend(); ++it) {
        if (it.key() && it.key()->getStepCount() == 0)
            result.append(it.key());
    }
    return result;
}

// Compares the full numbering, not the shortened record counts, with the capacities; otherwise
// elements that were cut off would go unnoticed. An empty result says nothing about numbers too
// large for their fields, which fieldProblems lists.
ProjectStruct::CheckResult ProjectStruct::checkConfiguration(QList<QSharedPointer<ProjectProgram>>* programsWithoutSteps)
{
    CheckResult result;
    if (m_sceneMap.size() > ProjectStructLayout::kSceneRecords)
        result.append({TooManyScenes, ProjectStructLayout::kSceneRecords});
    if (m_programMap.size() > ProjectStructLayout::kProgramRecords)
        result.append({TooManyPrograms, ProjectStructLayout::kProgramRecords});
    if (m_project && m_project->getProjectMasksCount() > ProjectStructLayout::kMaskRecords)
        result.append({TooManyMasks, ProjectStructLayout::kMaskRecords});
    const QList<QSharedPointer<ProjectProgram>> empty = zeroStepPrograms();
    if (!empty.isEmpty()) {
        // The second number is usually a capacity, but here it is how many programs lack steps.
        // The caller's list is assigned in this branch alone and keeps its old content when every
        // program has a step.
        result.append({ProgramsWithoutSteps, empty.size()});
        if (programsWithoutSteps)
            *programsWithoutSteps = empty;
    }
    // The show limit counts only where the layout has a show region; elsewhere numbered shows
    // raise no complaint.
    if (m_layout.hasShows && m_movieMap.size() > ProjectStructLayout::kShowRecords)
        result.append({TooManyShows, ProjectStructLayout::kShowRecords});
    if (m_internalEventMap.size() > ProjectStructLayout::kInternalEvents)
        result.append({TooManyInternalEvents, ProjectStructLayout::kInternalEvents});
    // Adds what the writers noted while building. The map is sorted by its key, so these entries
    // follow the order of the StructCheck values.
    for (auto it = m_overflows.cbegin(); it != m_overflows.cend(); ++it)
        result.append({it.key(), it.value()});
    return result;
}

QString ProjectStruct::checkConfigurationMessage(const CheckResult& checks)
{
    // These texts are looked up in the "QObject" context, unlike the "ProjectStruct" ones
    // elsewhere, so moving or rewording a literal loses its translation.
    const auto tr = [](const char* text) { return QCoreApplication::translate("QObject", text); };
    if (checks.isEmpty())
        return tr("Configuration verified successfully.");
    QString lines;
    for (const QPair<StructCheck, int>& check : checks) {
        // There is no default branch: a new StructCheck value needs its own case, or its failure
        // adds no line to the message. As an example, TooManyZones with 16 adds "There is more
        // than 16 zone".
        switch (check.first) {
        case TooManyScenes:
            lines += tr("\n-There is more than %1 index of scene").arg(check.second);
            break;
        case TooManyMasks:
            lines += tr("\n-There is more than %1 index of mask").arg(check.second);
            break;
        case TooManyPrograms:
            lines += tr("\n-There is more than %1 index of program").arg(check.second);
            break;
        case ProgramsWithoutSteps:
            lines += tr("\n-There is at least one program without any step");
            break;
        case TooManyShows:
            lines += tr("\n-There is more than %1 index of show").arg(check.second);
            break;
        case TooManyInternalEvents:
            lines += tr("\n-There is more than %1 index of internal event").arg(check.second);
            break;
        case TooManyZones:
            lines += tr("\n-There is more than %1 zone").arg(check.second);
            break;
        case TooManyDelays:
            lines += tr("\n-There is more than %1 index of delay").arg(check.second);
            break;
        case TooManySequences:
            lines += tr("\n-There is more than %1 index of sequence").arg(check.second);
            break;
        case TooManySequenceSteps:
            lines += tr("\n-There are more than %1 sequence steps").arg(check.second);
            break;
        case TooManyActions:
            lines += tr("\n-There are more than %1 actions").arg(check.second);
            break;
        case TooManyConditions:
            lines += tr("\n-There are more than %1 action conditions").arg(check.second);
            break;
        case TooManyTimeEvents:
            lines += tr("\n-There is more than %1 index of time event").arg(check.second);
            break;
        case TooManyMultizoneRanges:
            lines += tr("\n-There are more than %1 multizone ranges").arg(check.second);
            break;
        case InputEventOutOfRange:
            lines += tr("\n-At least one input event names an input the controller does not have");
            break;
        }
    }
    return tr("Configuration verification failed.%1").arg(lines);
}

QString ProjectStruct::checkConfigurationMessage(const CheckResult& checks, const QStringList& unfit)
{
    if (unfit.isEmpty())
        return checkConfigurationMessage(checks);
    const QString heading = QCoreApplication::translate("QObject", "Configuration verification failed.");
    // With no failed checks the other overload would announce success, so the failure heading is
    // used directly when unfit numbers are the sole problem.
    QString message = checks.isEmpty() ? heading : checkConfigurationMessage(checks);
    for (const QString& line : unfit)
        message += QStringLiteral("\n-") + line;
    return message;
}
