#pragma once

#include "model/hardware/driverinfo.h"

#include <QDialog>
#include <QHostAddress>
#include <QList>

namespace Ui {
class DriverLoginDialog;
}
class QSpinBox;
class Upgrader;

// A stand-alone login to one controller: its address (and ports, for a remote one),
// user name and password, written into a session.
class DriverLoginDialog : public QDialog
{
    Q_OBJECT

public:
    enum Mode { NormalMode = 0, RemoteMode = 1 };
    Q_ENUM(Mode)

    DriverLoginDialog(Mode mode, Upgrader* upgrader, QWidget* parent = nullptr);
    ~DriverLoginDialog() override;

    Mode mode() const { return m_mode; }
    // The address typed; a name that is no address is looked up, null when nothing answers.
    QHostAddress getIp() const;
    QString username() const;
    QString password() const;
    int driverNumber() const;
    QList<QSpinBox*> portBoxes() const { return m_portBoxes; }
    quint32 serialNumber() const { return m_serialNumber; }

    void updateUpgrader(Upgrader* upgrader) const;
    void updateFromDriverInfo(const DriverInfo& info);

public slots:
    void accept() override;
    void slotDefaultLogin();
    void setSerialNumber(uint32_t serialNumber);

signals:
    void serialNumberChanged(uint32_t serialNumber);

protected:
    void changeEvent(QEvent* event) override;

private:
    Ui::DriverLoginDialog* m_ui;
    Mode m_mode;
    quint32 m_serialNumber = 0;
    QList<QSpinBox*> m_portBoxes;
};
