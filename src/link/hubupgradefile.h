#pragma once

#include <QByteArray>
#include <QString>

// The bytes of a hub firmware file. Only its size is checked.
class HubUpgradeFile
{
public:
    enum { ValidSize = 0x7000 };

    // Empty when the file is missing or cannot be read.
    explicit HubUpgradeFile(const QString& path);
    explicit HubUpgradeFile(const QByteArray& data);

    bool isValid() const { return checkSize(); }
    bool checkSize() const { return m_data.size() == ValidSize; }
    QByteArray data() const { return m_data; }

private:
    QByteArray m_data;
};
