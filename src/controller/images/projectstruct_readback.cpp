// Reading a configuration downloaded from a controller back into the project it was
// built from: master levels, speeds, scene and mask values and time-event calendars.

#include "controller/images/projectstruct.h"

#include "model/hardware/projectzone.h"
#include "model/project.h"
#include "model/projectevent.h"
#include "model/projectmask.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"

#include <QCoreApplication>
#include <QtEndian>

namespace {

// Views the bytes as unsigned, so 0xFF reads as 255 and not -1. The pointer belongs to the array
// and is valid just while that array lives unchanged.
const uchar* projectStructBytes(const QByteArray& image)
{
    return reinterpret_cast<const uchar*>(image.constData());
}

} // namespace

// Returns false just when the image fails its check. A null zone or one without a record is left
// as it is and counts as success, a rule the other overloads share.
bool ProjectStruct::updateFromBin(QSharedPointer<ProjectZone> zone, const QByteArray& config, QString* error) const
{
    if (!checkConfigImage(config, error))
        return false;
    if (!zone)
        return true;
    const int number = getZoneIndex(zone);
    if (number < 0 || number >= m_layout.zoneRecordCount)
        return true;
    zone->setMasterValue(projectStructBytes(config)[m_layout.zones + m_layout.zoneRecordSize * number + 1]);
    return true;
}

// The master level comes from the configuration image, but the channel values come from
// sceneValues, which holds one block of channels() bytes per scene record.
bool ProjectStruct::updateFromBin(QSharedPointer<ProjectScene> scene, const QByteArray& config,
                                  const QByteArray& sceneValues, QString* error) const
{
    if (!checkConfigImage(config, error))
        return false;
    const int index = getSceneIndex(scene);
    if (!scene || index < 0 || index >= ProjectStructLayout::kSceneRecords)
        return true;
    const int channels = m_layout.channels();
    // The blocks up to and including this one must be present: index 2 with 512 channels needs
    // 1536 bytes. The product is taken in 64 bits so it cannot overflow, and the test precedes the
    // first setter, so a failure leaves the scene unchanged.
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
    // A slave's values start at a later first index: a field of 0 gives base 2, a field of 1 gives
    // base 4.
    const int base = m_layout.isNV296Slave ? 2 * (image[m_layout.slaveField] + 1) : 0;
    const uchar* values = projectStructBytes(sceneValues) + qsizetype(index) * channels;
    for (int j = 0; j < channels; ++j)
        scene->setValue(base + j / 512, j % 512, values[j], true);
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
    const int at = m_layout.masks + m_layout.maskRecordSize * index;
    const int channels = m_layout.channels();
    // Unlike a scene, a mask has its values inside its own record, from byte 12, with the master
    // level after them: for 512 channels the values fill bytes 12 to 523 and the master is byte
    // 526.
    mask->setMasterValue(image[at + 14 + channels]);
    const int base = m_layout.isNV296Slave ? 2 * (image[m_layout.slaveField] + 1) : 0;
    for (int j = 0; j < channels; ++j)
        mask->setValue(base + j / 512, j % 512, image[at + 12 + j], true);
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
    // Fields are read byte-wise as little endian, since offsets such as 21 are unaligned and the
    // host's byte order may differ.
    const quint16 flags = qFromLittleEndian<quint16>(record + 21);
    event->setTimeEventHours(uint(qFromLittleEndian<quint32>(record + 8)));
    event->setTimeEventMinutes(qulonglong(qFromLittleEndian<quint64>(record)));
    event->setTimeEventDaysOfMonth(uint(qFromLittleEndian<quint32>(record + 12)));
    event->setTimeEventMonths(ushort(qFromLittleEndian<quint16>(record + 16)));
    event->setTimeEventDaysOfWeek(uchar(record[20]));
    // Without this bit the event keeps the years it already has.
    if (flags & 0x0020)
        event->setTimeEventYears(ushort(qFromLittleEndian<quint16>(record + 18)));
    // The sunrise bit wins if both are set; with neither, no sunrise or sunset call is made.
    if (flags & 0x0080)
        event->setSunrise();
    else if (flags & 0x0100)
        event->setSunset();
    return true;
}
