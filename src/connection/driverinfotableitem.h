#pragma once

#include "model/hardware/driverinfo.h"
#include "model/hardware/multidriverinfo.h"

#include <QList>
#include <QMetaType>
#include <QString>

// One row of the known-controller table: the device and what the user typed for it in
// the search, login and send dialogs. A plain value; rows share it through pointers.
class DriverInfoTableItem
{
public:
    DriverInfoTableItem() = default;
    explicit DriverInfoTableItem(const DriverInfo& info);
    explicit DriverInfoTableItem(const MultiDriverInfo& info);
    DriverInfoTableItem(const DriverInfoTableItem& other);
    DriverInfoTableItem& operator=(const DriverInfoTableItem& other);
    // Takes the device and the login of a send target; the copy flags stay.
    DriverInfoTableItem& operator=(const MultiDriverInfo& info);
    // Replaces only the device record: what the user typed stays.
    DriverInfoTableItem& operator=(const DriverInfo& info);

    const DriverInfo& getInfo() const { return m_info; }
    QString getUsername() const { return m_username; }
    void setUsername(const QString& username) { m_username = username; }
    QString getPassword() const { return m_password; }
    void setPassword(const QString& password) { m_password = password; }
    // -1 none, 0 the master's configuration, k the k-th slave's.
    int getConfigIndex() const { return m_configIndex; }
    void setConfigIndex(int index) { m_configIndex = index; }
    bool getCopyUsername() const { return m_copyUsername; }
    void setCopyUsername(bool copy) { m_copyUsername = copy; }
    bool getCopyPassword() const { return m_copyPassword; }
    void setCopyPassword(bool copy) { m_copyPassword = copy; }
    bool isRemote() const { return m_remote; }
    void setRemote(bool remote) { m_remote = remote; }
    bool getRemember() const { return m_remember; }
    void setRemember(bool remember) { m_remember = remember; }

    MultiDriverInfo multiDriverInfo() const;
    // The NV296 send targets of rows in the given order: rows with a configuration, the
    // copy flags taking the login of the first plain master with configuration 0.
    static QList<MultiDriverInfo> sendTargets(const QList<DriverInfoTableItem*>& rows);
    QString toolTipText() const { return m_info.toolTipText(); }

private:
    DriverInfo m_info;
    QString m_username;
    QString m_password;
    int m_configIndex = -1;
    bool m_copyUsername = false;
    bool m_copyPassword = false;
    bool m_remote = false;
    bool m_remember = false;
};

Q_DECLARE_METATYPE(DriverInfoTableItem*)
