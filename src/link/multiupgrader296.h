#pragma once

#include "link/multiupgrader.h"

// The multi-device sender of the NV296 family: its factory operations make NV296 master
// and slave sessions.
class MultiUpgrader296 : public MultiUpgrader
{
    Q_OBJECT

public:
    explicit MultiUpgrader296(QObject* parent = nullptr);

    Upgrader_515_517_296* createMasterUpgrader() const override;
    Upgrader_515_517_296* createSlaveUpgrader() const override;
};
