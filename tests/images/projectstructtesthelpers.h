/*
 * Gives the image tests one map of byte offsets and a short way from a project to bytes they can
 * compare. A test passes a Project to build(), cuts a piece out of the image with bytesAt() at one
 * of the offsets, and sets it against the bytes that hex() makes from spaced text. The offsets
 * hold for DEVICE_NV515, the default type of build(); other types place their regions elsewhere.
 */
#pragma once

// Shared by the configuration image tests: where the NV515 image keeps each region, and
// building an image of a project.

#include "images/projectstruct.h"
#include "images/projectstructfactory.h"
#include "model/project.h"

#include <QByteArray>

#include <memory>

namespace projectstructtest {

// NV515 region offsets, as the controller expects them.
constexpr int kDigitalInputs = 0x0;
constexpr int kDmxInputs = 0x440;
constexpr int kAnalogInputs = 0xE40;
constexpr int kMultizoneRanges = 0xF94;
constexpr int kDelayTimes = 0x1194;
constexpr int kSequences = 0x1794;
constexpr int kZones = 0x1A14;
constexpr int kActions = 0x3A74;
constexpr int kDigitalEvents = 0x45924;
constexpr int kProgramChains = 0x4AE64;
constexpr int kShowChains = 0x4BE64;
constexpr int kMultizoneEvents = 0x4C664;
constexpr int kDelayEvents = 0x4D664;
constexpr int kPowerOnEvent = 0x4E264;
constexpr int kTimeEventRefs = 0x4E27C;
constexpr int kInternalEventRefs = 0x4EE7C;
constexpr int kSequenceSteps = 0x50EFC;
constexpr int kConditions = 0x6477C;
constexpr int kScenes = 0x8916C;
constexpr int kPrograms = 0x8DD6C;
constexpr int kDmxOutputs = 0xAA524;
// 372 records of 4 bytes, 12 months of 31 days: 0xAAD24 + 0x5D0 = 0xAB2F4, where kTimeEvents
// begins.
constexpr int kSunTable = 0xAAD24;
constexpr int kTimeEvents = 0xAB2F4;
constexpr int kDstTable = 0xAD578;
constexpr int kDstFlag = 0xAD960;
constexpr int kAnalogFilters = 0xAE367;
constexpr int kShowRecords = 0xAE38B;
constexpr int kPid = 0xAEB8D;
constexpr int kStatuses = 0xAED6D;
constexpr int kTransitions = 0xAF06D;

inline std::unique_ptr<ProjectStruct> build(const Project& project, device_type_e type = DEVICE_NV515, int driver = 0,
                                            int configurationId = 0, const QList<MultiDriverInfo>& targets = {})
{
    return std::unique_ptr<ProjectStruct>(
        ProjectStructFactory::createProjectStruct(type, &project, driver, configurationId, targets));
}

// Copies the bytes, so the result outlives the builder. Nothing checks the range: offset + count
// has to stay within getConfigSize().
inline QByteArray bytesAt(ProjectStruct& builder, int offset, int count)
{
    return QByteArray(builder.getConfig() + offset, count);
}

inline QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

} // namespace projectstructtest
