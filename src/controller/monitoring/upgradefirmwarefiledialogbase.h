#pragma once

#include "core/devicetypes.h"

#include <QDialog>

class QLabel;

// Asks how new firmware is obtained ("Auto update" from the installation's firmware
// folder, or a file the user picks) and turns the answer into a file path. A null path
// means there is nothing to upgrade.
class UpgradeFirmwareFileDialogBase : public QDialog
{
    Q_OBJECT

public:
    enum UpdateMethod { UpdateAutomaically = 0, UpdateFromFile = 1 };
    Q_ENUM(UpdateMethod)

    explicit UpgradeFirmwareFileDialogBase(QWidget* parent = nullptr);

    UpdateMethod updateMethod() const { return m_updateMethod; }

    virtual QString updateFilePathDialog(const QString& driverType) const;
    virtual QString updateFilePathDialog(device_type_e deviceType) const;

    // The installation's folder of controller firmware files.
    static QString firmwareFolder();

protected slots:
    QString updateFilePath(QString driverType) const;
    QString updateFilePath(device_type_e deviceType) const;
    void autoUpdate();
    void updateFromFile();

protected:
    // Title, skin icon and text of a variant; sizes the dialog to them.
    void setContent(const QString& title, const QString& iconName, const QString& text);

private:
    QString chooseFirmwareFile() const;

    QLabel* m_iconLabel = nullptr;
    QLabel* m_textLabel = nullptr;
    UpdateMethod m_updateMethod = UpdateAutomaically;
};
