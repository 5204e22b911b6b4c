/*
 * Holds the byte offsets, record sizes and counts that describe the configuration image of each
 * controller model. One function per model family fills in fixed offsets, then has the offsets of
 * the event reference tables worked out from the start of their region and the model's counts. The
 * finished layouts are built once, on first use, and shared as constants. From such a layout,
 * regions() lists the named areas of the image with their offsets and sizes.
 */
#include "images/projectstructlayout.h"

namespace {

// The event reference tables follow one another in this order; a model without an
// analog, DMX or show table simply skips it.
void projectStructLayoutEventTables(ProjectStructLayout& l)
{
    // The running offset: each table starts where the one before it ended. For the 515 the digital
    // table starts at 284964 and takes 16 * 272 = 4352 bytes, so the analog table starts at
    // 289316.
    int at = l.eventRegion;
    l.digitalEvents = at;
    at += 16 * l.digitalEventCount;
    l.analogEvents = at;
    // With a shared table, analog, DMX and Modbus references all use the same 512 entries, so the
    // offset moves on once for the three. For the 517 all three start at 274896 + 16 * 16 =
    // 275152, and the program chain events follow at 283344.
    if (l.sharedInputTable) {
        l.analogEventCount = l.dmxEventCount = l.modbusEventCount = 512;
        l.dmxEvents = l.modbusEvents = at;
        at += 16 * 512;
    } else {
        at += 16 * l.analogEventCount;
        l.dmxEvents = at;
        at += 16 * l.dmxEventCount;
        l.modbusEvents = at;
        at += 16 * l.modbusEventCount;
    }
    l.programChainEvents = at;
    at += 8 * ProjectStructLayout::kProgramRecords;
    // Without shows no space is reserved and the multizone table moves up; showChainEvents then
    // keeps its initial value and must not be used as an offset.
    if (l.hasShows) {
        l.showChainEvents = at;
        at += 8 * ProjectStructLayout::kShowRecords;
    }
    l.multizoneEvents = at;
    at += 16 * ProjectStructLayout::kMultizoneRanges;
    l.delayEvents = at;
    at += 8 * ProjectStructLayout::kDelayRecords;
    l.powerOnEvent = at;
    // Power-on, sunrise and sunset are single references of 8 bytes each, hence the step of 24
    // after them.
    l.sunriseEvent = at + 8;
    l.sunsetEvent = at + 16;
    at += 24;
    l.timeEvents = at;
    at += 8 * ProjectStructLayout::kTimeEventRecords;
    l.internalEvents = at;
    at += 8 * ProjectStructLayout::kInternalEvents;
    l.controllerEvents = at;
    at += 8 * ProjectStructLayout::kControllerEvents;
    // The size comes from the final offset, so a table added above is counted without a further
    // change. The fixed offset of the sequence steps, set per model, does not move with it.
    l.eventRegionSize = at - l.eventRegion;
}

// The offsets are absolute and depend on one another: 16 zone records of 518 bytes from 6676 end
// at 14964, where the actions begin. Changing a count or record size therefore means moving
// everything behind it, up to the checksum and the total size.
ProjectStructLayout projectStructLayout515()
{
    ProjectStructLayout l;
    l.deviceType = 0;
    l.configSize = 716927;
    l.lines = 1;
    l.block = 512;
    l.digitalInputCount = 272;
    l.dmxInputs = 1088;
    l.analogInputs = 3648;
    l.analogInputCount = 68;
    l.multizoneRanges = 3988;
    l.delayTimes = 4500;
    l.sequences = 6036;
    l.zones = 6676;
    l.zoneRecordSize = 518;
    l.zoneRecordCount = 16;
    l.actions = 14964;
    l.eventRegion = 284964;
    l.digitalEventCount = 272;
    l.analogEventCount = 68;
    l.dmxEventCount = 512;
    l.modbusEventCount = 512;
    l.sequenceSteps = 331516;
    l.conditions = 411516;
    l.scenes = 561516;
    l.programs = 580972;
    l.masks = 592236;
    l.maskRecordSize = 527;
    l.dmxOutputs = 697636;
    l.sunTable = 699684;
    l.timeEventRecords = 701172;
    l.dmxLines = 710004;
    l.dstTable = 710008;
    l.dstFlag = 711008;
    l.modbusRegisters = 711009;
    l.analogOutputs = 713569;
    l.analogFilters = 713575;
    l.showRecords = 713611;
    l.timeSync = 715659;
    l.modbusUsed = 715660;
    l.pidRecords = 715661;
    l.statuses = 716141;
    l.transitions = 716909;
    l.checksum = 716923;
    // Has to come after the event region's start, the event counts and the show and shared-table
    // settings, because it reads them all.
    projectStructLayoutEventTables(l);
    return l;
}

// This model has no offsets for DMX inputs, analog inputs, analog outputs, analog filters or
// shows, which therefore keep their initial values. The multizone ranges follow the 16 digital
// inputs directly, at 4 * 16 = 64.
ProjectStructLayout projectStructLayout517()
{
    ProjectStructLayout l;
    l.deviceType = 1;
    l.configSize = 611009;
    l.lines = 1;
    l.block = 128;
    l.hasShows = false;
    l.digitalInputCount = 16;
    l.multizoneRanges = 64;
    l.delayTimes = 576;
    l.sequences = 2112;
    l.zones = 2752;
    // Zone and mask records grow with the channels: 128 + 6 = 134 here and 512 + 6 = 518 on the
    // 515, and for masks 128 + 15 = 143 against 512 + 15 = 527.
    l.zoneRecordSize = 134;
    l.zoneRecordCount = 16;
    l.actions = 4896;
    l.eventRegion = 274896;
    l.digitalEventCount = 16;
    l.sharedInputTable = true;
    l.sequenceSteps = 306024;
    l.conditions = 386024;
    l.scenes = 536024;
    l.programs = 555480;
    l.masks = 566744;
    l.maskRecordSize = 143;
    l.dmxOutputs = 595344;
    l.sunTable = 595856;
    l.timeEventRecords = 597344;
    l.dmxLines = 606176;
    l.dstTable = 606180;
    l.dstFlag = 607180;
    l.modbusRegisters = 607181;
    l.timeSync = 609741;
    l.modbusUsed = 609742;
    l.pidRecords = 609743;
    l.statuses = 610223;
    l.transitions = 610991;
    l.checksum = 611005;
    projectStructLayoutEventTables(l);
    return l;
}

// Master and slave share every table offset up to the slave field at 865443.
ProjectStructLayout projectStructLayout296(bool master)
{
    ProjectStructLayout l;
    l.deviceType = master ? 2 : 3;
    l.configSize = master ? 865476 : 865448;
    l.lines = 2;
    l.block = 512;
    l.isNV296 = true;
    l.isNV296Master = master;
    l.isNV296Slave = !master;
    l.digitalInputCount = 1040;
    l.dmxInputs = 4160;
    l.analogInputs = 6720;
    l.analogInputCount = 260;
    l.multizoneRanges = 8020;
    l.delayTimes = 8532;
    l.sequences = 10068;
    l.zones = 10708;
    l.zoneRecordSize = 1030;
    l.zoneRecordCount = 32;
    l.actions = 43668;
    l.eventRegion = 313668;
    l.digitalEventCount = 1040;
    l.analogEventCount = 260;
    l.dmxEventCount = 512;
    l.modbusEventCount = 512;
    l.sequenceSteps = 375580;
    l.conditions = 455580;
    l.scenes = 605580;
    l.programs = 625036;
    l.masks = 636300;
    l.maskRecordSize = 1039;
    l.dmxOutputs = 844100;
    l.sunTable = 848196;
    l.timeEventRecords = 849684;
    l.dmxLines = 858516;
    l.dstTable = 858524;
    l.dstFlag = 859524;
    l.modbusRegisters = 859525;
    l.analogOutputs = 862085;
    l.analogFilters = 862091;
    l.showRecords = 862127;
    l.timeSync = 864175;
    l.modbusUsed = 864176;
    l.pidRecords = 864177;
    l.statuses = 864657;
    l.transitions = 865425;
    l.configId = 865439;
    l.slaveField = 865443;
    // In the master the serial numbers fill the 28 bytes from 865444 to the checksum at 865472.
    // The slave has its checksum at 865444 instead, which makes its image 28 bytes shorter; the -1
    // keeps the serials out of regions().
    l.slaveSerials = master ? 865444 : -1;
    l.checksum = master ? 865472 : 865444;
    projectStructLayoutEventTables(l);
    return l;
}

} // namespace

// Lists the areas in the order of their offsets. The event reference tables appear as one area,
// and the checksum is not listed.
QList<ProjectStructLayout::Region> ProjectStructLayout::regions() const
{
    QList<Region> list;
    const auto add = [&list](const char* name, int offset, int size) {
        // A negative offset or an empty size marks a table the model does not have, so the calls
        // below need no checks per model.
        if (offset >= 0 && size > 0)
            list.append(Region{QString::fromLatin1(name), offset, size});
    };
    add("digital inputs", digitalInputs, 4 * digitalInputCount);
    add("DMX input channels", dmxInputs, kInputRecordSize * kModuleChannels);
    add("analog inputs", analogInputs, kInputRecordSize * analogInputCount);
    add("multizone ranges", multizoneRanges, 2 * kMultizoneRanges);
    add("delay times", delayTimes, 4 * kDelayRecords);
    add("sequence records", sequences, 5 * kSequenceRecords);
    add("zone records", zones, zoneRecordSize * zoneRecordCount);
    add("action table", actions, kActionRecordSize * kActionRecords);
    add("event reference tables", eventRegion, eventRegionSize);
    add("sequence-step records", sequenceSteps, 8 * kSequenceStepRecords);
    add("condition table", conditions, kConditionRecordSize * kConditionRecords);
    add("scene records", scenes, kSceneRecordSize * kSceneRecords);
    add("program records", programs, kProgramRecordSize * kProgramRecords);
    add("mask records", masks, maskRecordSize * kMaskRecords);
    // The size follows the model's channel count: 4 * 512 = 2048 bytes on the 515, from 697636 up
    // to the sunrise and sunset table at 699684.
    add("DMX channel output records", dmxOutputs, 4 * channels());
    add("sunrise and sunset table", sunTable, 4 * 372);
    add("time-event records", timeEventRecords, kTimeEventRecordSize * kTimeEventRecords);
    add("DMX line records", dmxLines, 4 * lines);
    add("daylight-saving table", dstTable, 10 * kDstRecords);
    add("daylight-saving flag", dstFlag, 1);
    add("Modbus registers", modbusRegisters, kInputRecordSize * kModuleChannels);
    add("analog output records", analogOutputs, 3 * 2);
    add("analog input filters", analogFilters, 9 * 4);
    add("show records", showRecords, kShowRecordSize * kShowRecords);
    add("time synchronisation", timeSync, 1);
    add("Modbus used", modbusUsed, 1);
    add("PID controller records", pidRecords, kPidRecordSize * kPidRecords);
    add("status records", statuses, 3 * kStatusRecords);
    add("transition times", transitions, 2 * 7);
    add("configuration identifier", configId, 4);
    add("slave field", slaveField, 1);
    add("slave serial numbers", slaveSerials, 4 * kSlaveSerials);
    return list;
}

// The static local is filled on the first call, and later calls return the same object, so
// references and pointers to it can be kept.
const ProjectStructLayout& ProjectStructLayout::nv515()
{
    static const ProjectStructLayout layout = projectStructLayout515();
    return layout;
}

const ProjectStructLayout& ProjectStructLayout::nv517()
{
    static const ProjectStructLayout layout = projectStructLayout517();
    return layout;
}

const ProjectStructLayout& ProjectStructLayout::nv296Master()
{
    static const ProjectStructLayout layout = projectStructLayout296(true);
    return layout;
}

const ProjectStructLayout& ProjectStructLayout::nv296Slave()
{
    static const ProjectStructLayout layout = projectStructLayout296(false);
    return layout;
}
