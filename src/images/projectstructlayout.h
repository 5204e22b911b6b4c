#pragma once

#include <QList>
#include <QString>

// Where every region of one controller model's configuration image lies. The builder is
// one generic writer; the four models differ only in these numbers. An offset of -1
// means the model has no such region.
struct ProjectStructLayout
{
    // One region of the image body, for checks that the regions tile it.
    struct Region
    {
        QString name;
        int offset = 0;
        int size = 0;
    };

    int deviceType = 0;
    int configSize = 0;         // checksum included
    int lines = 1;              // DMX lines of the controller (L)
    int block = 512;            // channels per line block (B)
    bool hasShows = true;
    bool isNV296 = false;
    bool isNV296Master = false;
    bool isNV296Slave = false;

    int digitalInputs = 0;
    int digitalInputCount = 0;
    int dmxInputs = -1;         // 512 records of 5 bytes
    int analogInputs = -1;
    int analogInputCount = 0;
    int multizoneRanges = 0;    // 256 x 2
    int delayTimes = 0;         // 384 x 4
    int sequences = 0;          // 128 x 5
    int zones = 0;
    int zoneRecordSize = 0;
    int zoneRecordCount = 0;
    int actions = 0;            // 30000 x 9
    int eventRegion = 0;
    int eventRegionSize = 0;
    // Event reference tables inside the event region.
    int digitalEvents = 0;
    int digitalEventCount = 0;
    int analogEvents = 0;       // the NV517's one shared input table
    int analogEventCount = 0;
    int dmxEvents = 0;
    int dmxEventCount = 0;
    int modbusEvents = 0;
    int modbusEventCount = 0;
    bool sharedInputTable = false;
    int programChainEvents = 0; // 512 x 8
    int showChainEvents = -1;   // 256 x 8
    int multizoneEvents = 0;    // 256 x 16
    int delayEvents = 0;        // 384 x 8
    int powerOnEvent = 0;
    int sunriseEvent = 0;
    int sunsetEvent = 0;
    int timeEvents = 0;         // 384 x 8
    int internalEvents = 0;     // 1024 x 8
    int controllerEvents = 0;   // 16 x 8
    int sequenceSteps = 0;      // 10000 x 8
    int conditions = 0;         // 30000 x 5
    int scenes = 0;             // 1024 x 19
    int programs = 0;           // 512 x 22
    int masks = 0;
    int maskRecordSize = 0;     // 200 records
    int dmxOutputs = 0;         // L x B records of 4 bytes
    int sunTable = 0;           // 372 x 4
    int timeEventRecords = 0;   // 384 x 23
    int dmxLines = 0;           // L x 4
    int dstTable = 0;           // 100 x 10
    int dstFlag = 0;
    int modbusRegisters = 0;    // 512 x 5
    int analogOutputs = -1;     // 2 x 3
    int analogFilters = -1;     // 4 x 9
    int showRecords = -1;       // 256 x 8
    int timeSync = 0;
    int modbusUsed = 0;
    int pidRecords = 0;         // 16 x 30
    int statuses = 0;           // 256 x 3
    int transitions = 0;        // 7 x 2
    int configId = -1;
    int slaveField = -1;
    int slaveSerials = -1;      // 7 x 4
    int checksum = 0;

    // Capacities shared by every model.
    static constexpr int kSceneRecords = 1024;
    static constexpr int kSceneRecordSize = 19;
    static constexpr int kProgramRecords = 512;
    static constexpr int kProgramRecordSize = 22;
    static constexpr int kMaskRecords = 200;
    static constexpr int kShowRecords = 256;
    static constexpr int kShowRecordSize = 8;
    static constexpr int kActionRecords = 30000;
    static constexpr int kActionRecordSize = 9;
    static constexpr int kConditionRecords = 30000;
    static constexpr int kConditionRecordSize = 5;
    static constexpr int kSequenceStepRecords = 10000;
    static constexpr int kSequenceRecords = 128;
    static constexpr int kDelayRecords = 384;
    static constexpr int kTimeEventRecords = 384;
    static constexpr int kTimeEventRecordSize = 23;
    static constexpr int kInternalEvents = 1024;
    static constexpr int kControllerEvents = 16;
    static constexpr int kMultizoneRanges = 256;
    static constexpr int kInputRecordSize = 5;
    static constexpr int kModuleChannels = 512;
    static constexpr int kStatusRecords = 256;
    static constexpr int kPidRecords = 16;
    static constexpr int kPidRecordSize = 30;
    static constexpr int kDstRecords = 100;
    static constexpr int kSlaveSerials = 7;

    int bodySize() const { return configSize - 4; }
    int channels() const { return lines * block; }
    int stepRecordSize() const { return channels() + 18; }

    // The regions of the body in address order, each with its size in bytes.
    QList<Region> regions() const;

    static const ProjectStructLayout& nv515();
    static const ProjectStructLayout& nv517();
    static const ProjectStructLayout& nv296Master();
    static const ProjectStructLayout& nv296Slave();
};
