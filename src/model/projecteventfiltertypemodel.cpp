#include "model/projecteventfiltertypemodel.h"

#include "model/projectevent.h"

ProjectEventFilterTypeModel::ProjectEventFilterTypeModel(QObject* parent)
    : QAbstractListModel(parent)
{
    for (int type = All; type <= Controller; ++type)
        m_types.append(Type(type));
}

int ProjectEventFilterTypeModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_types.size();
}

QVariant ProjectEventFilterTypeModel::data(const QModelIndex& index, int role) const
{
    const bool inside = index.row() >= 0 && index.row() < m_types.size();
    if (role == Qt::DisplayRole)
        return typeText(inside ? m_types.at(index.row()) : All);
    if (role == TypeRole)
        return inside ? int(m_types.at(index.row())) : 0;
    return {};
}

QString ProjectEventFilterTypeModel::typeText(Type type)
{
    switch (type) {
    case DmxInput:
        return tr("DMX input events");
    case DigitalInput:
        return tr("Digital input events");
    case ExternalDigitalInput:
        return tr("External digital input events");
    case AnalogInput:
        return tr("Analog input events");
    case ExternalAnalogInput:
        return tr("External analog input events");
    case Time:
        return tr("Time events");
    case Internal:
        return tr("Internal events");
    case Range:
        return tr("Range");
    case Modbus:
        return tr("Modbus");
    case Controller:
        return tr("Controller");
    case All:
        break;
    }
    return tr("All");
}

bool ProjectEventFilterTypeModel::accepts(Type group, int eventType)
{
    switch (group) {
    case All:
        return true;
    case DmxInput:
        return eventType == ProjectEvent::DMXinput;
    case DigitalInput:
        return eventType == ProjectEvent::DigitalInput;
    case ExternalDigitalInput:
        return eventType == ProjectEvent::ExternalDigitalInput;
    case AnalogInput:
        return eventType == ProjectEvent::AnalogInput;
    case ExternalAnalogInput:
        return eventType == ProjectEvent::ExternalAnalogInput;
    case Time:
        return eventType == ProjectEvent::Sunrise || eventType == ProjectEvent::Sunset
            || eventType == ProjectEvent::TimeEvent;
    case Internal:
        return eventType == ProjectEvent::PowerOn || eventType == ProjectEvent::Internal;
    case Range:
        return eventType == ProjectEvent::Multizone;
    case Modbus:
        return eventType == ProjectEvent::ModbusInput;
    case Controller:
        return eventType == ProjectEvent::ControllerOutput;
    }
    return false;
}
