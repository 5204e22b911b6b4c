#pragma once

#include "model/projectconfigelement.h"

#include <QBitArray>
#include <QColor>

// A zone of the plan. The channel set has one bit per DMX channel of the project
// (universe * 512 + channel).
class ProjectZone : public ProjectConfigElement
{
    Q_OBJECT

public:
    explicit ProjectZone(QObject* parent = nullptr);
    ~ProjectZone() override = default;

    Type type() const override { return Zone; }

    int getMaster() const { return m_master; }

    // Brings the channel set up to date first.
    bool containsChannel(int universe, int channel);
    void recalculateChannelsInZone(bool force);
    const QBitArray& channelsInZone() const { return m_channels; }
    void markChannelsOutOfDate() { m_channelsOutOfDate = true; }

signals:
    void zoneUpdated();

private:
    QColor m_color;
    int m_master = 255;
    QBitArray m_channels;
    bool m_channelsOutOfDate = true;
};
