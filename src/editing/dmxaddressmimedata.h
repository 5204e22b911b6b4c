#pragma once

#include "editing/dmxaddressinternaldata.h"

#include <QMimeData>

// Drag data of the DMX addressing list; it offers the one format "nvd-dmx-address".
class DmxAddressMimeData : public QMimeData
{
    Q_OBJECT

public:
    static const QString m_format;

    DmxAddressMimeData() = default;

    bool hasFormat(const QString& mimeType) const override;
    QStringList formats() const override;

    DmxAddressInternalData channelData() const { return m_data; }
    void setChannelsData(const DmxAddressInternalData& data) { m_data = data; }

    // The drag data as our own object; null for data of any other class.
    static const DmxAddressMimeData* fromMimeData(const QMimeData* data)
    {
        return qobject_cast<const DmxAddressMimeData*>(data);
    }

private:
    DmxAddressInternalData m_data;
};
