#include "link/hubupgradefile.h"

#include <QFile>

HubUpgradeFile::HubUpgradeFile(const QString& path)
{
    if (path.isEmpty())
        return;
    QFile file(path);
    // A hub file is small; reading a little more than a valid one tells a too long file.
    if (file.open(QIODevice::ReadOnly))
        m_data = file.read(ValidSize + 1);
}

HubUpgradeFile::HubUpgradeFile(const QByteArray& data)
    : m_data(data)
{
}
