// The conversion of the memory image's scenes, masks, programs and scene groups.

#include "legacy/nv862_reader.h"

#include "model/programstep.h"
#include "model/projectmask.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectsceneprogramgroup.h"

#include <QMultiMap>
#include <QTime>

using namespace Nv862Image;

namespace {

constexpr quint16 infiniteTime = 0xFFFF;
constexpr quint16 loopMark = 0xFFFE;

// Counts are tenths of a second: 50 gives 0:00:05. The largest 16-bit count, 65535, gives
// 1:49:13.5, well inside the one day a QTime can hold.
QTime tenths(quint32 count)
{
    return QTime::fromMSecsSinceStartOfDay(int(count) * 100);
}

// The rising, last and falling time of a scene or mask. Only a last time of 0xFFFF is
// infinite: a new scene starts infinite, and a legacy scene that lasts 5 s must not.
void setTimes(ProjectScene& scene, const ExtFlashType& image, int record)
{
    scene.setRisingTime(tenths(image.u16(record)));
    const quint16 last = image.u16(record + 2);
    scene.setLastTime(tenths(last));
    scene.setInfiniteTime(last == infiniteTime);
    scene.setFallingTime(tenths(image.u16(record + 4)));
}

void setValues(ProjectScene& scene, const ExtFlashType& image, int block)
{
    for (int k = 0; k < channelCount; ++k) {
        // Zero bytes are passed over, so only channels with a value cause a setValue() call.
        if (const int value = image.u8(block + k))
            scene.setValue(0, k, value, false);
    }
}

// With the base "Nv862_s_%1" and number 5, an empty name gives "Nv862_s_5" and the name Intro
// gives "Nv862_s_5_Intro".
QString numberedName(const char* base, int number, const QString& name)
{
    if (name.isEmpty())
        return QString::fromLatin1(base).arg(number);
    // The name goes in last, so a "%1" inside it is not taken for a placeholder.
    return (QString::fromLatin1(base) + QStringLiteral("_%2")).arg(number).arg(name);
}

} // namespace

// Gives the index of a step in the step area, or -1 for an address outside it. The subtraction is
// unsigned, so an address below the base wraps to a huge offset and fails the same comparison;
// base + 16 gives step 2.
int Nv862_Reader::programStepIndex(unsigned address)
{
    const quint32 offset = quint32(address) - stepAddressBase;
    return offset > stepAddressSpan ? -1 : int(offset / 8);
}

// Every record gets a scene, so the position in m_scenes is the scene number in the image.
// readPrograms() and readGroups() look scenes up by it, so this has to run before them.
void Nv862_Reader::readScenes()
{
    m_scenes.clear();
    m_scenes.reserve(sceneCount);
    for (int i = 0; i < sceneCount; ++i) {
        auto scene = QSharedPointer<ProjectScene>::create();
        setTimes(*scene, *m_image, sceneTimes + 8 * i);
        setValues(*scene, *m_image, sceneValues + channelCount * i);
        scene->setName(numberedName("Nv862_s_%1", i + 1, m_sceneNames.at(i)));
        m_scenes.append(scene);
    }
}

void Nv862_Reader::readMasks()
{
    m_masks.clear();
    m_masks.reserve(maskCount);
    for (int k = 0; k < maskCount; ++k) {
        auto mask = QSharedPointer<ProjectMask>::create();
        mask->setMaskType(k < 128 ? ProjectMask::Proportional : k < 192 ? ProjectMask::Maximal : ProjectMask::Minimal);
        setTimes(*mask, *m_image, maskTimes + 8 * k);
        mask->setName(numberedName("Nv862_m_%1", k + 1, m_maskNames.at(k)));
        setValues(*mask, *m_image, maskValues + channelCount * k);
        m_masks.append(mask);
    }
}

// Programs are stored under their number in the image, so one that is passed over leaves a gap and
// does not renumber the others.
void Nv862_Reader::readPrograms()
{
    m_programs.clear();
    for (int p = 0; p < programCount; ++p) {
        const int count = m_image->u16(programStepCount + 2 * p);
        const unsigned address = m_image->u32(programFirstStep + 4 * p);
        const int first = programStepIndex(address);
        // A count of zero has to stop here, since the end mark is read from step first + count -
        // 1.
        if (count == 0 || count > 999 || first < 0)
            continue;

        auto program = QSharedPointer<ProjectProgram>::create();
        program->setName(numberedName("Nv862_p_%1", p + 1, m_programNames.at(p)));
        // Steps run on past the step area into the bytes that follow; first <= 8191 and
        // count <= 999 keep them inside the image.
        for (int s = 0; s < count; ++s) {
            const int record = programSteps + 8 * (first + s);
            auto step = QSharedPointer<ProgramStep>::create();
            const int sceneIndex = m_image->u16(record);
            // A number beyond the scenes sets no scene, but the step is still added with its
            // times.
            if (sceneIndex < m_scenes.size())
                step->setProjectScene(m_scenes.at(sceneIndex));
            step->setSwitchInTime(tenths(m_image->u16(record + 2)));
            const quint16 stepTime = m_image->u16(record + 4);
            step->setStepTime(tenths(stepTime));
            if (stepTime == infiniteTime)
                step->setInfiniteTime(true);
            program->addStep(step);
        }
        // A new program loops; a legacy one with an end time does not.
        const quint16 endMark = m_image->u16(programSteps + 8 * (first + count - 1) + 6);
        // Only the last step's mark is looked at. A value other than 0xFFFE is an end time: 300
        // means 30 s.
        program->setLoopProgram(endMark == loopMark);
        if (endMark != loopMark)
            program->setEndTime(tenths(endMark));
        const quint16 breakTime = m_image->u16(programBreakTime + 2 * p);
        program->setBrkTime(breakTime == infiniteTime ? QTime(0, 0) : tenths(breakTime));
        m_programs.insert(p, program);
    }
}

// An entry packs the group number in its upper 4 bits and the scene number in its lower 12: 0x3005
// puts scene 5 into group 3, which is named "Nv862_sg_4".
void Nv862_Reader::readGroups()
{
    QMultiMap<int, int> scenesOfGroup;
    for (int e = 0; e < groupEntries; ++e) {
        const quint16 entry = m_image->u16(groupTable + 2 * e);
        const int scene = entry & 0x0FFF;
        if (scene < sceneCount)
            scenesOfGroup.insert(entry >> 12, scene);
    }
    // uniqueKeys() holds only groups with a scene, in ascending order, so unused numbers create no
    // group. A scene entered under two groups is assigned twice, the higher group last.
    for (int g : scenesOfGroup.uniqueKeys()) {
        auto group = QSharedPointer<ProjectSceneProgramGroup>::create();
        group->setName(QStringLiteral("Nv862_sg_%1").arg(g + 1));
        for (int scene : scenesOfGroup.values(g))
            m_scenes.at(scene)->setProjectSceneProgramGroup(group);
        m_groups.append(group);
    }
}
