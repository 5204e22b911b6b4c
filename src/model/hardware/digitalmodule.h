#pragma once

#include "model/hardware/digitalinputconfig.h"
#include "model/hardware/inputsconfiglist.h"
#include "model/namedentity.h"

#include <QMap>
#include <QSharedPointer>

// The contact inputs of one source, held by address up to a maximum count. Beside the
// list it keeps a by-number table filled on demand by getInput.
class DigitalModule : public NamedEntity
{
    Q_OBJECT

public:
    // `count` default inputs at addresses 0..count-1.
    DigitalModule(int count, int maxCount, QObject* parent = nullptr);
    // Deep copy of the listed inputs; the by-number table starts empty.
    DigitalModule(const DigitalModule& other);
    DigitalModule& operator=(const DigitalModule& other);
    ~DigitalModule() override = default;

    int inputsCount() const { return m_list.count(); }
    int getInputsCount() const { return m_byNumber.size(); }
    int getAddress() const { return m_address; }
    int getMaxInputsCount() const { return m_maxInputsCount; }
    // The module's own limit only; the list keeps its inputs.
    void setMaxInputsCount(int maxInputsCount) { m_maxInputsCount = maxInputsCount; }

    int getAddressAtIndex(int index) const { return m_list.addressAtIndex(index); }
    QSharedPointer<DigitalInputConfig> getInputAtIndex(int index) const { return m_list.atIndex(index); }
    QSharedPointer<DigitalInputConfig> getInputAtAddress(int address) const { return m_list.atAddress(address); }
    QList<int> addresses() const { return m_list.addresses(); }

    // Created from the default configuration on first use, for any number.
    QSharedPointer<DigitalInputConfig> getInput(int number);
    QSharedPointer<DigitalInputConfig> getDefaultInput() const { return m_defaultConfig; }

public slots:
    void setInputsCount(int count);
    int getInputAddress(QSharedPointer<DigitalInputConfig> input) const { return m_list.addressOf(input); }
    void addInput();
    void addInput(int address, QSharedPointer<DigitalInputConfig> input);
    // Removes the input added last, whatever its address.
    void removeInput();
    // Takes the requested address, or the next free one above it, else the lowest free one.
    void setInputAddress(QSharedPointer<DigitalInputConfig> input, int address);
    void sortByAddress(Qt::SortOrder order);
    // The by-number table and the default are the module's working state, not saved with
    // the project: they announce nothing.
    void setInput(int number, QSharedPointer<DigitalInputConfig> input) { m_byNumber.insert(number, input); }
    // A null configuration is ignored: the default is never null.
    void setDefaultConfig(QSharedPointer<DigitalInputConfig> config);

signals:
    void inputsCountChanged(int count);
    void inputInserted(int index);
    void inputRemoved(int index);
    void inputAddressChanged(int index);
    void sorted();
    // A setting of the listed input at `address`.
    void inputChanged(int address);

private:
    void inserted(int index);
    // Announces the input's changes as the module's while the list holds it.
    void relayInput(const QSharedPointer<DigitalInputConfig>& input);
    void relayInputs();

    QMap<int, QSharedPointer<DigitalInputConfig>> m_byNumber;
    int m_declaredCount;
    int m_address = 0;
    QSharedPointer<DigitalInputConfig> m_defaultConfig;
    InputsConfigList<DigitalInputConfig> m_list;
    int m_maxInputsCount;
};
