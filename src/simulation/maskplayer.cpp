/*
 * Turns one mask into channel levels that the simulator's output stage uses as a scale, a floor or
 * a ceiling. Each tick advances the inherited stage logic, derives one fade factor from the
 * masters and the stage progress, and rewrites the levels only when the recorded inputs differ
 * from before.
 */
#include "simulation/maskplayer.h"

#include "model/projectmask.h"
#include "simulation/simulationchanneltable.h"

#include <algorithm>
#include <cstring>

MaskPlayer::MaskPlayer(QSharedPointer<ProjectMask> mask, Project* project, QObject* parent)
    : ScenePlayer(mask.staticCast<ProjectScene>(), project, parent)
    , m_mask(mask)
{
}

MaskPlayer::~MaskPlayer() = default;

QSharedPointer<ProjectConfigElement> MaskPlayer::configElement() const
{
    return m_mask;
}

void MaskPlayer::timeout()
{
    if (!m_project || m_stage == Off)
        return;
    // Can switch the stage to Off, which is why m_stage is tested again below: that tick still
    // writes the zeros, and later ones return above.
    advanceAndStage();
    const float p = getProp();
    // Both masters at 255 give 65025 / 65025 = 1, so h is then just the progress.
    const float h = float(m_master * (m_mask ? m_mask->getMasterValue() : 255)) / 65025.0f * p;
    const ProjectMask::ProjectMaskType maskType = m_mask ? m_mask->getMaskType() : ProjectMask::Proportional;
    const int universes = prepareOutput();
    beginInputs(universes);
    m_inputs.addFlag(m_stage == Off);
    m_inputs.addLevel(h);
    // One flag is enough, as Proportional and Maximal masks are computed alike.
    m_inputs.addFlag(maskType == ProjectMask::Minimal);
    m_inputs.addScene(m_mask.data());
    if (m_inputs.unchanged())
        return;
    SimulationChannelTable* table = channelTable();
    std::uint8_t values[SimulationChannelTable::channelsPerUniverse];
    for (int u = 0; u < universes; ++u) {
        const SimulationChannelTable::Universe& info = table->universe(u);
        std::uint8_t* out = m_output.data() + size_t(u) * SimulationChannelTable::channelsPerUniverse;
        if (m_mask) {
            QMutexLocker lock(&m_mask->getLock());
            const unsigned char* block = m_mask->getDriverChannelsArray(u);
            if (block)
                std::memcpy(values, block, sizeof(values));
            else
                std::memset(values, 0, sizeof(values));
        } else {
            std::memset(values, 0, sizeof(values));
        }
        SimulationChannelTable::applyZone(m_mask ? m_mask->getProjectZone().data() : nullptr, u, values);
        for (int c = 0; c < info.channelCount; ++c) {
            const int v = values[c];
            int value = v;
            // Halfway through a fade a value of 55 gives 27 for a Minimal mask and 255 - 200 * 0.5
            // = 155 for the others, so each type starts from the level at which it has no effect.
            if (info.masterable[size_t(c)]) {
                if (m_stage == Off)
                    value = 0;
                else if (maskType == ProjectMask::Minimal)
                    value = int(float(v) * h);
                else
                    value = int(255.0 - double(float(255 - v) * h));
            }
            out[c] = std::uint8_t(std::clamp(value, 0, 255));
        }
    }
    publishOutput(true);
}
