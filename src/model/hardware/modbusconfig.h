#pragma once

#include "model/hardware/modbusconfigitem.h"
#include "model/namedentity.h"

#include <QList>
#include <QMap>
#include <QSharedPointer>

// Map from Modbus register number to what the register operates.
class ModbusConfig : public NamedEntity
{
    Q_OBJECT

public:
    explicit ModbusConfig(QObject* parent = nullptr);
    ~ModbusConfig() override = default;

    // A copy of the register's item; a default item when the register is not defined.
    ModbusConfigItem getConfig(int ModbusRegister) const;
    QList<int> definedRegisters() const { return m_items.keys(); }
    bool containsRegister(int ModbusRegister) const { return m_items.contains(ModbusRegister); }

public slots:
    void setConfig(int ModbusRegister, const ModbusConfigItem& config);
    void removeConfig(int ModbusRegister);

signals:
    void configAdded(int ModbusRegister);
    void configChanged(int ModbusRegister);
    void configRemoved(int ModbusRegister);

private:
    QMap<int, QSharedPointer<ModbusConfigItem>> m_items;
};
