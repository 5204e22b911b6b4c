// Reading a configuration downloaded from a controller back into the project it was
// built from: master levels, speeds, scene and mask values and time-event calendars.

#include "images/projectstruct.h"

#include "model/hardware/projectzone.h"
#include "model/project.h"
#include "model/projectevent.h"
#include "model/projectmask.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"

#include <QCoreApplication>
#include <QVector>
#include <QtEndian>

#include <algorithm>

namespace {

// Reads the image as unsigned bytes, so that a level such as 200 does not turn negative where char
// is signed. The pointer is valid only while the byte array lives and is not modified.
const uchar* projectStructBytes(const QByteArray& image)
{
    return reinterpret_cast<const uchar*>(image.constData());
}

// Takes from a record's values only the channels that differ from what the project sends
// for it: what the controller did not change keeps its state, a mask's channel left
// unset stays unset (its record holds the type's value), a scene's channel outside its
// zone keeps its value (its record holds 0). The values are `lines` blocks of `block`
// channels, the first for universe `base`.
void projectStructTakeChanged(ProjectScene& scene, const uchar* values, int base, int lines, int block)
{
    // One buffer of a single line is reused for all lines, which is why it is cleared at the top
    // of each pass.
    QVector<unsigned char> sent(block);
    for (int line = 0; line < lines; ++line) {
        std::fill(sent.begin(), sent.end(), 0);
        // Asks the scene for what it would send on this universe now, to compare it with what the
        // controller holds.
        scene.copyValues(sent.data(), block, base + line, false);
        const uchar* read = values + qsizetype(line) * block;
        for (int c = 0; c < block; ++c) {
            // If the project sends 120 and the record holds 120, the channel is left alone. If the
            // record holds 90, then 90 is set on that channel.
            if (read[c] != sent.at(c))
                scene.setValue(base + line, c, read[c], true);
        }
    }
}

} // namespace

// False means only that the image failed its check. A missing zone, or one without a record, is no
// error: the method returns true and changes nothing. The other overloads treat their elements the
// same way.
bool ProjectStruct::updateFromBin(QSharedPointer<ProjectZone> zone, const QByteArray& config, QString* error) const
{
    if (!checkConfigImage(config, error))
        return false;
    if (!zone)
        return true;
    const int number = getZoneIndex(zone);
    if (number < 0 || number >= m_layout.zoneRecordCount)
        return true;
    // The master value is the second byte of a zone record, after the zone number, as
    // writeZoneRecords lays it out.
    zone->setMasterValue(projectStructBytes(config)[m_layout.zones + m_layout.zoneRecordSize * number + 1]);
    return true;
}

bool ProjectStruct::updateFromBin(QSharedPointer<ProjectScene> scene, const QByteArray& config,
                                  const QByteArray& sceneValues, QString* error) const
{
    // The image is checked before any offset into it is used, as the reads below have no bounds
    // checks of their own.
    if (!checkConfigImage(config, error))
        return false;
    const int index = getSceneIndex(scene);
    if (!scene || index < 0 || index >= ProjectStructLayout::kSceneRecords)
        return true;
    const int channels = m_layout.channels();
    // The values must reach the end of this scene's record: with 1024 channels, index 2 needs 3 *
    // 1024 = 3072 bytes. The product is worked out in 64 bits so that it cannot wrap. This test
    // precedes the first change, so a failure leaves the scene as it was.
    if (qint64(sceneValues.size()) < qint64(index + 1) * channels) {
        if (error)
            *error = QCoreApplication::translate("ProjectStruct",
                                                 "The scene values hold %1 bytes, too few for scene record %2.")
                         .arg(sceneValues.size())
                         .arg(index);
        return false;
    }
    const uchar* image = projectStructBytes(config);
    scene->setMasterValue(image[m_layout.scenes + ProjectStructLayout::kSceneRecordSize * index + 15]);
    // A slave's image stores its driver number less one, so 0 gives first universe 2 and 1 gives
    // universe 4. Other images start at universe 0.
    const int base = m_layout.isNV296Slave ? 2 * (image[m_layout.slaveField] + 1) : 0;
    projectStructTakeChanged(*scene, projectStructBytes(sceneValues) + qsizetype(index) * channels, base, m_layout.lines,
                             m_layout.block);
    return true;
}

bool ProjectStruct::updateFromBin(QSharedPointer<ProjectMask> mask, const QByteArray& config, QString* error) const
{
    if (!checkConfigImage(config, error))
        return false;
    const int index = m_project && mask ? m_project->getProjectMaskIndex(mask) : -1;
    if (index < 0 || index >= ProjectStructLayout::kMaskRecords)
        return true;
    const uchar* image = projectStructBytes(config);
    // A mask's channel values lie in the configuration itself, from byte 12 of its record. The
    // master value follows them after two more bytes, so its offset depends on the channel count.
    const int at = m_layout.masks + m_layout.maskRecordSize * index;
    const int channels = m_layout.channels();
    mask->setMasterValue(image[at + 14 + channels]);
    const int base = m_layout.isNV296Slave ? 2 * (image[m_layout.slaveField] + 1) : 0;
    projectStructTakeChanged(*mask, image + at + 12, base, m_layout.lines, m_layout.block);
    return true;
}

bool ProjectStruct::updateFromBin(QSharedPointer<ProjectProgram> program, const QByteArray& config,
                                  QString* error) const
{
    if (!checkConfigImage(config, error))
        return false;
    const int index = getProgramIndex(program);
    if (!program || index < 0 || index >= ProjectStructLayout::kProgramRecords)
        return true;
    // Only the master value and the speed are taken back. The program's steps are not read here.
    const uchar* record = projectStructBytes(config) + m_layout.programs + ProjectStructLayout::kProgramRecordSize * index;
    program->setMasterValue(record[9]);
    program->setAccel(record[16]);
    return true;
}

bool ProjectStruct::updateFromBin(QSharedPointer<ProjectEvent> event, const QByteArray& config, QString* error) const
{
    if (!checkConfigImage(config, error))
        return false;
    // Only time events have calendar records.
    const int t = m_timeEventMap.value(event, -1);
    if (!event || t < 0 || t >= ProjectStructLayout::kTimeEventRecords)
        return true;
    const uchar* record = projectStructBytes(config) + m_layout.timeEventRecords
                          + ProjectStructLayout::kTimeEventRecordSize * t;
    // The flags start at an odd offset, so the fields are read through qFromLittleEndian, which
    // needs no alignment and gives the same number on any host.
    const quint16 flags = qFromLittleEndian<quint16>(record + 21);
    event->setTimeEventHours(uint(qFromLittleEndian<quint32>(record + 8)));
    event->setTimeEventMinutes(qulonglong(qFromLittleEndian<quint64>(record)));
    event->setTimeEventDaysOfMonth(uint(qFromLittleEndian<quint32>(record + 12)));
    event->setTimeEventMonths(ushort(qFromLittleEndian<quint16>(record + 16)));
    event->setTimeEventDaysOfWeek(uchar(record[20]));
    // Years are taken only when their flag is set. Otherwise the event keeps the years it has.
    if (flags & 0x0020)
        event->setTimeEventYears(ushort(qFromLittleEndian<quint16>(record + 18)));
    // The two flags are tested in order, so sunrise wins if both are set.
    if (flags & 0x0080)
        event->setSunrise();
    else if (flags & 0x0100)
        event->setSunset();
    return true;
}
