// The legacy file itself: generations, header, checksum, the compressed memory image
// and the names; then the conversion passes and the add operations.

#include "legacy/nv862_reader.h"

#include "legacy/xml_862.h"
#include "model/project.h"
#include "model/projectdelay.h"
#include "model/projectevent.h"
#include "model/projectlistcommands.h"
#include "model/projectmask.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectsceneprogramgroup.h"
#include "model/projectsequence.h"
#include "projectfile/blobcodec.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QTextCodec>
#include <QTextStream>
#include <QUndoStack>
#include <QtEndian>

#include <cstring>

// Turns the bytes of a legacy file into a filled m_image and name tables, from which the
// conversion passes build the model objects. readConfig picks a generation by the opening bytes.
// Both generation readers check a checksum before they uncompress, and both go through
// uncompressImage, which ensures that at least imageSize bytes exist before they are copied. The
// passes run after a successful read, events last, because actions look up the scenes, programs
// and masks made before them. The add operations then hand the finished containers to the undo
// stack through pushAll, so they have nothing to do until readConfig has succeeded.
Q_LOGGING_CATEGORY(nv862ReaderLog, "nv862Reader")

using namespace Nv862Image;

namespace {

// The largest file the controller writes: the largest generation 2 block and its head.
constexpr int maxFileBytes = 2494208;

// Generation 2 blocks: the image alone or followed by name records of 100 bytes.
constexpr int nameRecordSize = 100;
// The image plus 3072 scene and 512 program records: 2097152 + 3584 * 100 = 2455552.
constexpr int blockWithSceneProgramNames = 2455552;
// 128 more records, one per sequence event: 2455552 + 12800.
constexpr int blockWithSequenceNames = 2468352;
// 256 more records, one per mask: 2468352 + 25600.
constexpr int blockWithMaskNames = 2493952;
constexpr int largestBlock = blockWithMaskNames;

// Sizes must match exactly, because readGeneration2 concludes from the size alone which name
// tables follow the image.
bool knownGeneration2Size(qint64 size)
{
    return size == imageSize || size == blockWithSceneProgramNames || size == blockWithSequenceNames
           || size == blockWithMaskNames;
}

// CRC-16 as in ISO 3309. The length is narrowed to uint, so callers must pass one that is not
// negative.
quint16 crc(const char* data, qint64 length)
{
    return qChecksum(data, uint(length), Qt::ChecksumIso3309);
}

// A whole number as a text stream reads it: 0 when there is none.
int readNumber(const QString* text)
{
    // A missing attribute gives 0, which the callers reject because their numbers start at 1.
    if (!text)
        return 0;
    // QTextStream wants a writable string, hence the copy.
    QString copy = *text;
    QTextStream stream(&copy);
    int number = 0;
    stream >> number;
    return stream.status() == QTextStream::Ok ? number : 0;
}

// The names of one category: every leaf with a number "nr" from 1 to the table's size.
void readNameLeaves(xml_node* category, QVector<QString>& table)
{
    for (xml_leaf& leaf : category->leaves) {
        const int nr = readNumber(leaf.getAttr("nr"));
        // Also catches the 0 of a missing or unreadable number. An empty leaf leaves the entry as
        // it was; among duplicates the last one with text wins.
        if (nr < 1 || nr > table.size() || leaf.value.isEmpty())
            continue;
        table[nr - 1] = xmlDecode(leaf.value);
    }
}

// One block of consecutive event numbers. The blocks join without gaps from 0 to 4975, so a change
// to one count moves the start of all that follow; createEvent relies on the same borders.
struct EventRange
{
    const char* element;
    int first;
    int items;
    // Events per item: 2 for on and off, 3 for pressed, repeated and released, 1 where no mode is
    // needed.
    int perItem;
};

const EventRange eventRanges[] = {
    {"dmxin", 0, 512, 2},        {"virtual", 1024, 1024, 1}, {"timers", 2048, 1024, 1}, {"dmxout", 3072, 512, 2},
    {"delays", 4096, 512, 1},    {"sequences", 4608, 128, 1}, {"RCU", 4736, 64, 3},      {"inputs", 4928, 24, 2},
};

// Which event of an item a "mode" names; -1 for none.
int eventOfMode(const QString* mode)
{
    if (!mode)
        return -1;
    // The two vocabularies share numbers: on/off for items with two events, prsd/rptd/rlsd for
    // keys with three.
    if (*mode == QLatin1String("on") || *mode == QLatin1String("prsd"))
        return 0;
    if (*mode == QLatin1String("off") || *mode == QLatin1String("rptd"))
        return 1;
    if (*mode == QLatin1String("rlsd"))
        return 2;
    return -1;
}

void readEventNames(xml_node* events, QVector<QString>& table)
{
    for (int i = 0; xml_node* range = events->getNode(i); ++i) {
        for (const EventRange& known : eventRanges) {
            if (range->name != QLatin1String(known.element))
                continue;
            for (xml_leaf& leaf : range->leaves) {
                const int nr = readNumber(leaf.getAttr("nr"));
                if (nr < 1 || nr > known.items || leaf.value.isEmpty())
                    continue;
                int within = 0;
                if (known.perItem > 1) {
                    // The mode decides which event of the item is meant. Without a known one the
                    // name is dropped, as is "rlsd" for an item that has just two events.
                    within = eventOfMode(leaf.getAttr("mode"));
                    if (within < 0 || within >= known.perItem)
                        continue;
                }
                // Input 3 with mode "off" gives 4928 + 2 * (3 - 1) + 1 = 4933, which createEvent
                // maps back to input index 2, state Off.
                const int number = known.first + known.perItem * (nr - 1) + within;
                if (number < table.size())
                    table[number] = xmlDecode(leaf.value);
            }
        }
    }
}

// Wraps the commands for one kind in a macro, so that a single undo removes them together. Works
// for lists and maps alike, since iterating a QMap yields its values in key order.
template <typename Container, typename MakeCommand>
void pushAll(Project* project, QUndoStack* stack, const Container& items, const QString& text, MakeCommand make)
{
    // Returning before beginMacro keeps an empty entry off the undo stack.
    if (!project || !stack || items.isEmpty())
        return;
    stack->beginMacro(text);
    // push() runs the command at once and the stack takes ownership of it.
    for (const auto& item : items)
        stack->push(make(item));
    stack->endMacro();
}

} // namespace

// The table sizes double as the upper limit for numbers in readNameLeaves. Event names are indexed
// by the event number itself, starting at 0, hence the extra entry.
Nv862_Reader::Nv862_Reader(QObject* parent)
    : QObject(parent)
    , m_sceneNames(sceneCount)
    , m_maskNames(maskCount)
    , m_programNames(programCount)
    , m_eventNames(lastEventNumber + 1)
    , m_stateNames(68)
    , m_inputNames(24)
    , m_remoteControlNames(64)
    , m_panelNames(14)
    , m_image(std::make_unique<ExtFlashType>())
    , m_codec(QTextCodec::codecForLocale())
{
}

Nv862_Reader::~Nv862_Reader() = default;

void Nv862_Reader::setTextCodec(QTextCodec* codec)
{
    // Null returns to the system codec, so m_codec stays usable. Names are decoded while the file
    // is read, so a change after readConfig has no effect on them.
    m_codec = codec ? codec : QTextCodec::codecForLocale();
}

// Returns false so that callers can store the message, log it and leave in one statement.
bool Nv862_Reader::fail(const QString& message)
{
    m_error = message;
    qCWarning(nv862ReaderLog).noquote() << message;
    return false;
}

bool Nv862_Reader::readConfig(const QString& path, Project* project)
{
    Q_UNUSED(project)
    m_error.clear();
    std::memset(m_image->bytes, 0, sizeof(m_image->bytes));
    const QString name = QFileInfo(path).fileName();

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(tr("Couldn't open %1.").arg(path));
    // Anything beyond the limit is not read; the offsets and lengths checked later are measured
    // against this copy, not against the file on disk.
    const QByteArray bytes = file.read(maxFileBytes);
    file.close();

    bool read = false;
    // A match guarantees at least 10 bytes, which readGeneration2 needs before it subtracts the
    // two checksum bytes from the size.
    if (bytes.startsWith("Nv862v3CFG"))
        read = readGeneration3(bytes, name);
    else if (bytes.startsWith("Nv862v2CFG"))
        read = readGeneration2(bytes, name);
    else if (bytes.startsWith("Nv862CFG"))
        return fail(tr("%1 is an NV862 configuration of the first generation, which cannot be imported.").arg(name));
    else if (bytes.size() < 10)
        return fail(tr("%1 is too short for an NV862 configuration.").arg(name));
    else
        return fail(tr("%1 is not an NV862 configuration.").arg(name));
    // Leaving here keeps the conversion passes from running on a partly read or zeroed image.
    if (!read)
        return false;

    readScenes();
    readPrograms();
    readMasks();
    readGroups();
    // Must come last: createAction resolves scenes, programs and masks through the containers
    // filled above.
    readEvents();
    return true;
}

bool Nv862_Reader::readGeneration3(const QByteArray& file, const QString& path)
{
    const qint64 n = file.size();
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.constData());

    // The head text ends in a run of 0x1A; one byte after the run the header begins.
    qint64 header = -1;
    // The search starts at 1 and stops at n - 2.
    for (qint64 i = 1; i <= n - 2; ++i) {
        if (bytes[i] == 0x1A) {
            header = i;
            break;
        }
    }
    if (header < 0)
        return fail(tr("The header of %1 is missing.").arg(path));
    while (header < n && bytes[header] == 0x1A)
        ++header;
    // With a run in bytes 20 to 30 the loop stops at 31; skipping that byte puts the header at 32,
    // a multiple of 16 as required below.
    ++header;
    if (header % 16 != 0)
        return fail(tr("The header of %1 is not where it belongs.").arg(path));
    // Covers both 8-byte reads that follow.
    if (header + 16 > n)
        return fail(tr("%1 is too short for an NV862 configuration.").arg(path));

    // From the low end: 16 bits data offset, 16 bits checksum, 32 bits data length.
    // 0x00012000BEEF0040 means offset 0x40, checksum 0xBEEF, length 0x12000.
    const quint64 first = qFromLittleEndian<quint64>(bytes + header);
    const quint64 second = qFromLittleEndian<quint64>(bytes + header + 8);
    const qint64 dataOffset = qint64(first & 0xFFFF);
    const quint16 checksum = quint16((first >> 16) & 0xFFFF);
    const qint64 dataLength = qint64(first >> 32);
    // The low half is the start of the names; the high half is not used.
    const qint64 textOffset = qint64(second & 0xFFFFFFFF);
    // The sum is formed in 64 bits and cannot wrap. A text offset equal to n passes and simply
    // means that there are no names.
    if (dataOffset + dataLength > n || textOffset > n)
        return fail(tr("%1 names data beyond its end.").arg(path));

    const char* data = file.constData() + dataOffset;
    // Covers the compressed data alone, not the names behind textOffset.
    if (crc(data, dataLength) != checksum)
        return fail(tr("The checksum of %1 does not match its data.").arg(path));

    QByteArray image;
    // fromRawData does not copy, so the view depends on file staying alive during the call.
    if (!uncompressImage(QByteArray::fromRawData(data, int(dataLength)), path, false, &image))
        return false;
    std::memcpy(m_image->bytes, image.constData(), imageSize);

    // Names are optional: readNames reports nothing back, and damaged ones do not fail the import.
    readNames(file.mid(int(textOffset)));
    return true;
}

bool Nv862_Reader::readGeneration2(const QByteArray& file, const QString& path)
{
    const qint64 n = file.size();
    // The last two bytes hold the checksum of everything before them.
    const quint16 stored = qFromLittleEndian<quint16>(file.constData() + n - 2);
    if (crc(file.constData(), n - 2) != stored)
        return fail(tr("The checksum of %1 does not match its data.").arg(path));

    const int nul = file.indexOf('\0');
    // A NUL found in the checksum bytes does not count as the end of the head text.
    if (nul < 0 || nul >= n - 2)
        return fail(tr("The header of %1 is missing.").arg(path));
    QByteArray block;
    if (!uncompressImage(file.mid(nul + 1, int(n - 2 - (nul + 1))), path, true, &block))
        return false;
    std::memcpy(m_image->bytes, block.constData(), imageSize);

    // Name records follow the image; each ends at its first NUL.
    int at = imageSize;
    // The offset runs on from call to call, so the tables must be read in file order: scenes,
    // programs, sequences, masks. The search for the NUL is limited to the record; one without a
    // NUL gives an empty name.
    const auto names = [&](QVector<QString>& table, int first, int count) {
        for (int i = 0; i < count; ++i, at += nameRecordSize) {
            const char* record = block.constData() + at;
            const void* end = std::memchr(record, 0, nameRecordSize);
            table[first + i] = end ? m_codec->toUnicode(record, int(static_cast<const char*>(end) - record)) : QString();
        }
    };
    // Each larger size contains the smaller ones, so the three tests build on each other and keep
    // the offset within the block.
    if (block.size() >= blockWithSceneProgramNames) {
        names(m_sceneNames, 0, sceneCount);
        names(m_programNames, 0, programCount);
    }
    if (block.size() >= blockWithSequenceNames)
        names(m_eventNames, firstSequenceEvent, lastSequenceEvent - firstSequenceEvent + 1);
    if (block.size() >= blockWithMaskNames)
        names(m_maskNames, 0, maskCount);
    return true;
}

bool Nv862_Reader::uncompressImage(const QByteArray& block, const QString& path, bool generation2, QByteArray* image)
{
    if (block.size() < 4)
        return fail(tr("The data of %1 cannot be uncompressed.").arg(path));
    // qCompress puts the uncompressed size in front as four big-endian bytes. Testing it first
    // turns away a wrong size before any uncompressing.
    const quint32 announced = qFromBigEndian<quint32>(block.constData());
    const bool known = generation2 ? knownGeneration2Size(announced) : announced >= quint32(imageSize)
                                                                           && announced <= quint32(largestBlock);
    if (!known)
        return fail(tr("The data of %1 announces %2 bytes, not the size of an NV862 configuration.")
                            .arg(path)
                            .arg(announced));
    if (BlobCodec::uncompress(block, largestBlock, image) != BlobCodec::Ok)
        return fail(tr("The data of %1 cannot be uncompressed.").arg(path));
    // The real size is tested as well as the announced one, because the callers copy imageSize
    // bytes and read name records on the strength of it.
    const bool fits = generation2 ? knownGeneration2Size(image->size()) : image->size() >= imageSize;
    if (!fits)
        return fail(tr("The data of %1 uncompresses to %2 bytes, not the size of an NV862 configuration.")
                            .arg(path)
                            .arg(image->size()));
    return true;
}

void Nv862_Reader::readNames(const QByteArray& text)
{
    QBuffer buffer;
    buffer.setData(text);
    if (!buffer.open(QIODevice::ReadOnly))
        return;
    QTextStream stream(&buffer);
    stream.setCodec(m_codec);

    QString line;
    // Skips blank lines. The first line with text stays in line and is handed to readText below,
    // since the stream has already moved past it.
    while (!stream.atEnd()) {
        line = stream.readLine();
        if (!line.trimmed().isEmpty())
            break;
    }
    if (stream.atEnd() || !line.trimmed().startsWith(QLatin1Char('<')))
        return;

    // An artificial root takes the top-level elements, which is why "project" is looked up as its
    // child.
    xml_any root(-1);
    root.name = QStringLiteral("@root");
    while (root.readText(&stream, &line)) {
    }
    if (!root.validate()) {
        qCWarning(nv862ReaderLog) << "the names of the file are damaged; see xml_report.log";
        // The relative name puts the report in the current working directory, replacing an earlier
        // one.
        QFile report(QStringLiteral("xml_report.log"));
        if (report.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
            QTextStream out(&report);
            out << static_cast<const xml_node&>(root);
            out.flush();
        }
        return;
    }
    root.relevel();
    xml_node* project = root.getNode("project", false);
    xml_node* descriptions = project ? project->getNode("descriptions", false) : nullptr;
    if (!descriptions)
        return;
    // Categories with other names are ignored. "events" has one more level, a node per event
    // range, and so needs its own reader.
    for (int i = 0; xml_node* category = descriptions->getNode(i); ++i) {
        const QString& name = category->name;
        if (name == QLatin1String("scenes"))
            readNameLeaves(category, m_sceneNames);
        else if (name == QLatin1String("masks"))
            readNameLeaves(category, m_maskNames);
        else if (name == QLatin1String("programs"))
            readNameLeaves(category, m_programNames);
        else if (name == QLatin1String("states"))
            readNameLeaves(category, m_stateNames);
        else if (name == QLatin1String("inputs"))
            readNameLeaves(category, m_inputNames);
        else if (name == QLatin1String("RCU"))
            readNameLeaves(category, m_remoteControlNames);
        else if (name == QLatin1String("panels"))
            readNameLeaves(category, m_panelNames);
        else if (name == QLatin1String("events"))
            readEventNames(category, m_eventNames);
    }
}

void Nv862_Reader::addScenesToProject(Project* project, QUndoStack* stack)
{
    pushAll(project, stack, m_scenes, tr("Add scenes"),
            [project](const QSharedPointer<ProjectScene>& scene) { return new AddProjectSceneCommand(project, scene, false); });
}

void Nv862_Reader::addMasksToProject(Project* project, QUndoStack* stack)
{
    pushAll(project, stack, m_masks, tr("Add masks"),
            [project](const QSharedPointer<ProjectMask>& mask) { return new AddProjectMaskCommand(project, mask, false); });
}

void Nv862_Reader::addProgramsToProject(Project* project, QUndoStack* stack)
{
    pushAll(project, stack, m_programs, tr("Add programs"), [project](const QSharedPointer<ProjectProgram>& program) {
        return new AddProjectProgramCommand(project, program, false);
    });
}

void Nv862_Reader::addGroupsToProject(Project* project, QUndoStack* stack)
{
    pushAll(project, stack, m_groups, tr("Add groups"), [project](const QSharedPointer<ProjectSceneProgramGroup>& group) {
        return new AddProjectSceneProgramGroupCommand(project, group);
    });
}

void Nv862_Reader::addEventsToProject(Project* project, QUndoStack* stack)
{
    pushAll(project, stack, m_events, tr("Add events"),
            [project](const QSharedPointer<ProjectEvent>& event) { return new AddProjectEventCommand(project, event, false); });
}

void Nv862_Reader::addDelaysToProject(Project* project, QUndoStack* stack)
{
    // Delays that are steps of a sequence sit in m_stepDelays and are not added here.
    pushAll(project, stack, m_delays, tr("Add Delays"),
            [project](const QSharedPointer<ProjectDelay>& delay) { return new AddProjectDelayCommand(project, delay, false); });
}

void Nv862_Reader::addSequencesToProject(Project* project, QUndoStack* stack)
{
    pushAll(project, stack, m_sequences, tr("Add Sequences"), [project](const QSharedPointer<ProjectSequence>& sequence) {
        return new AddProjectSequenceCommand(project, sequence, false);
    });
}
