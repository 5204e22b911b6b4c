#pragma once

#include "model/hardware/driverinfo.h"

#include <QDialog>
#include <QHostAddress>
#include <QList>
#include <QString>

class DriverInfoModel;
class DriverInfoTableItem;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QSpinBox;

// The form of a remote controller (one behind a router, which discovery cannot find):
// name, address, the ports the router forwards, serial number and model. The variants
// decide what an accepted form changes.
class AddRemoteDeviceDialog : public QDialog
{
    Q_OBJECT

public:
    // A port's label and field, shown and hidden together.
    struct RemotePortWidget
    {
        QLabel* label = nullptr;
        QSpinBox* spinBox = nullptr;
        void setVisible(bool visible);
    };

    // `item` (never null) fills the form; `model` is the known-controller table.
    AddRemoteDeviceDialog(DriverInfoTableItem* item, DriverInfoModel* model, QWidget* parent = nullptr);

    void updateFromDriver();
    // Everything but the ports.
    void setDriverInfo(const DriverInfo& info);
    DriverInfo driver() const;
    void fillDriverInfo(DriverInfo& info) const;

    QString name() const;
    QHostAddress ipAddress() const;
    quint32 serialNumber() const;
    QString serialNumberString() const;
    QList<int> ports() const;
    static bool checkSerialNumber(const QString& text);

    // Whether the form may be accepted; tells the user what is wrong otherwise.
    bool basicChecking();

protected slots:
    void onTypeIndexChanged(int index);

protected:
    void changeEvent(QEvent* event) override;

    DriverInfoTableItem* m_item;
    DriverInfoModel* m_model;

private:
    void fillTypes();
    void selectType(device_type_e type, bool firstWhenMissing);
    void retranslateUi();

    QLabel* m_nameLabel;
    QLineEdit* m_nameEdit;
    QLabel* m_ipLabel;
    QLineEdit* m_ipEdit;
    QLabel* m_serialNumberLabel;
    QLineEdit* m_serialNumberEdit;
    QLabel* m_typeLabel;
    QComboBox* m_typeComboBox;
    QDialogButtonBox* m_buttonBox;
    QList<RemotePortWidget> m_ports;
};
