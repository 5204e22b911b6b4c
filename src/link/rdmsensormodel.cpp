#include "link/rdmsensormodel.h"

#include <QCoreApplication>
#include <QtMath>

namespace {

QMap<quint8, double> unitPrefixes()
{
    QMap<quint8, double> factors;
    factors.insert(0x00, 1.0);
    for (int i = 1; i <= 10; ++i) {
        // deci .. yocto, then deca .. yotta; the large ones skip from 3 to 6 in thousands.
        const int small = i <= 3 ? i : 3 * (i - 2);
        factors.insert(quint8(i), qPow(10.0, -small));
        factors.insert(quint8(0x10 + i), qPow(10.0, small));
    }
    return factors;
}

} // namespace

const QMap<quint8, double> RdmSensorModel::m_unitsFactor = unitPrefixes();

RdmSensorModel::RdmSensorModel(QObject* parent)
    : RdmAnnouncingModel<QAbstractTableModel>(parent)
{
}

int RdmSensorModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_sensors.size();
}

int RdmSensorModel::columnCount(const QModelIndex&) const
{
    return 9;
}

QVariant RdmSensorModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return section + 1;
    switch (section) {
    case SensorNameColumn: return tr("Sensor");
    case SensorTypeColumn: return tr("Type [unit]");
    case ValueRangeColumn: return tr("Value range");
    case NormalRangeColumn: return tr("Normal range");
    case CurrentValueColumn: return tr("Current value");
    case LowestValueColumn: return tr("Lowest");
    case HighestValueColumn: return tr("Highest");
    case RecordedValueColumn: return tr("Recorded");
    case ActionColumn: return tr("Action");
    default: return QVariant();
    }
}

bool RdmSensorModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    if (headerData(section, orientation, role) == value)
        return false;
    emit headerDataChanged(orientation, section, section);
    return true;
}

QVariant RdmSensorModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole || index.row() >= m_sensors.size())
        return QVariant();
    const RdmSensor& s = m_sensors.at(index.row());
    const double f = m_unitsFactor.value(s.prefix, 1.0);
    const auto range = [f](qint16 low, qint16 high) {
        return QStringLiteral("%1 - %2").arg(QString::number(low * f, 'g'), QString::number(high * f, 'g'));
    };
    switch (index.column()) {
    case SensorNameColumn: return s.description;
    case SensorTypeColumn: return sensorType(s.type);
    case ValueRangeColumn: return range(s.rangeMin, s.rangeMax);
    case NormalRangeColumn: return range(s.normalMin, s.normalMax);
    case CurrentValueColumn: return s.presentValue * f;
    case LowestValueColumn: return s.lowestValue * f;
    case HighestValueColumn: return s.highestValue * f;
    case RecordedValueColumn:
        return s.recordedValueSupport ? QVariant(s.recordedValue * f) : QVariant(tr("Not supported"));
    case ActionColumn: return tr("Sensor");
    default: return QVariant();
    }
}

Qt::ItemFlags RdmSensorModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

void RdmSensorModel::resetSensors(int count)
{
    beginResetModel();
    m_sensors.clear();
    for (int i = 0; i < count; ++i)
        m_sensors.append(RdmSensor());
    endResetModel();
}

void RdmSensorModel::updateSensorDefinition(const RdmSensorDefinitionData& definition)
{
    const int row = definition.sensorNumber;
    if (row >= m_sensors.size())
        return;
    RdmSensor& s = m_sensors[row];
    s.type = definition.type;
    s.unit = definition.unit;
    s.prefix = definition.prefix;
    s.rangeMin = definition.rangeMin;
    s.rangeMax = definition.rangeMax;
    s.normalMin = definition.normalMin;
    s.normalMax = definition.normalMax;
    // Bit 0 is the recorded value; bit 1 only the lowest and highest.
    s.recordedValueSupport = (definition.recordedValueSupport & 0x01) != 0;
    const int end = definition.description.indexOf('\0');
    s.description = QString::fromUtf8(end < 0 ? definition.description : definition.description.left(end));
    emit dataChanged(index(row, 0), index(row, 8));
}

void RdmSensorModel::updateSensorValue(const RdmSensorValueData& value)
{
    const int row = value.sensorNumber;
    if (row >= m_sensors.size())
        return;
    RdmSensor& s = m_sensors[row];
    s.presentValue = value.presentValue;
    s.lowestValue = value.lowestValue;
    s.highestValue = value.highestValue;
    s.recordedValue = value.recordedValue;
    emit dataChanged(index(row, 0), index(row, 8));
}

QString RdmSensorModel::sensorType(quint8 code)
{
    static const char* const names[] = {
        QT_TR_NOOP("Temperature"), QT_TR_NOOP("Voltage"), QT_TR_NOOP("Current"), QT_TR_NOOP("Frequency"),
        QT_TR_NOOP("Resistance"), QT_TR_NOOP("Power"), QT_TR_NOOP("Mass"), QT_TR_NOOP("Length"),
        QT_TR_NOOP("Area"), QT_TR_NOOP("Volume"), QT_TR_NOOP("Density"), QT_TR_NOOP("Velocity"),
        QT_TR_NOOP("Acceleration"), QT_TR_NOOP("Force"), QT_TR_NOOP("Energy"), QT_TR_NOOP("Pressure"),
        QT_TR_NOOP("Time"), QT_TR_NOOP("Angle"), QT_TR_NOOP("Position X"), QT_TR_NOOP("Position Y"),
        QT_TR_NOOP("Position Z"), QT_TR_NOOP("Angular Velocity"), QT_TR_NOOP("Luminous Intensity"),
        QT_TR_NOOP("Luminous Flux"), QT_TR_NOOP("Illuminance"), QT_TR_NOOP("Chrominance Red"),
        QT_TR_NOOP("Chrominance Green"), QT_TR_NOOP("Chrominance Blue"), QT_TR_NOOP("Contacts"),
        QT_TR_NOOP("Memory"), QT_TR_NOOP("Items"), QT_TR_NOOP("Humidity"), QT_TR_NOOP("Counter 16-Bit"),
        QT_TR_NOOP("Cpu Load"), QT_TR_NOOP("Bandwidth"), QT_TR_NOOP("Concentration"),
        QT_TR_NOOP("Sound Pressure Level"), QT_TR_NOOP("Solid Angle"), QT_TR_NOOP("Log Ratio"),
        QT_TR_NOOP("Log Ratio Volts"), QT_TR_NOOP("Log Ratio Watts")};
    if (code < sizeof(names) / sizeof(names[0]))
        return tr(names[code]);
    if (code == 127)
        return tr("Other");
    return tr("Unknown");
}
