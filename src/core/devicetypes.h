#pragma once

#include <QMetaType>

// Device type of a controller or panel; 5 to 8 are the "plus" variants of 0 to 3.
enum device_type_e {
    DEVICE_NV515 = 0,
    DEVICE_NV517 = 1,
    DEVICE_NV296_MASTER = 2,
    DEVICE_NV296_SLAVE = 3,
    DEVICE_NV268 = 4,
    DEVICE_NV515_PLUS = 5,
    DEVICE_NV517_PLUS = 6,
    DEVICE_NV296_MASTER_PLUS = 7,
    DEVICE_NV296_SLAVE_PLUS = 8
};

// The brand under which a controller is sold.
enum brandId_e {
    BRAND_NOLVEX = 0,
    BRAND_TB = 1,
    BRAND_YK = 2
};

// Controller family of a run.
enum ProjectType {
    PROJECT_NV515 = 0,
    PROJECT_NV517 = 1,
    PROJECT_NV296 = 2
};

// Numbers from a peer or a file are checked before they become one of these enums:
// a value outside an enum's range must never be held in it.
inline bool isDeviceType(int value) { return value >= DEVICE_NV515 && value <= DEVICE_NV296_SLAVE_PLUS; }
inline bool isBrandId(int value) { return value >= BRAND_NOLVEX && value <= BRAND_YK; }

Q_DECLARE_METATYPE(device_type_e)
Q_DECLARE_METATYPE(brandId_e)
Q_DECLARE_METATYPE(ProjectType)
