#pragma once

#include "link/rdmannouncingmodel.h"
#include "link/rdmdevicevalues.h"
#include "link/rdmreplydata.h"

#include <QAbstractTableModel>
#include <QList>
#include <QMap>

// The sensors of a device with their definitions and last values; row n is sensor n.
class RdmSensorModel : public RdmAnnouncingModel<QAbstractTableModel>
{
    Q_OBJECT

public:
    enum ColumName {
        SensorNameColumn = 0,
        SensorTypeColumn = 1,
        ValueRangeColumn = 2,
        NormalRangeColumn = 3,
        CurrentValueColumn = 4,
        LowestValueColumn = 5,
        HighestValueColumn = 6,
        RecordedValueColumn = 7,
        ActionColumn = 8
    };
    Q_ENUM(ColumName)

    explicit RdmSensorModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role = Qt::EditRole) override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void resetSensors(int count);
    void updateSensorDefinition(const RdmSensorDefinitionData& definition);
    void updateSensorValue(const RdmSensorValueData& value);
    RdmSensor sensor(int row) const { return m_sensors.value(row); }

    static QString sensorType(quint8 code);

private:
    static const QMap<quint8, double> m_unitsFactor;
    QList<RdmSensor> m_sensors;
};
