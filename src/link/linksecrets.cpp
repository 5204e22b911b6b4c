#include "link/linksecrets.h"

#include "link/crypt.h"

#include <QCryptographicHash>
#include <QSettings>
#include <QStringList>

const char* const LinkSecrets::SettingsGroup = "LinkSecrets";

namespace {

const quint32 linkSecretsStartKey = 0x07F8A9F6u;
const quint32 linkSecretsTable[32] = {
    0x1521575Cu, 0xA742BD4Cu, 0x55DA2BE8u, 0xFB95B944u, 0xB8DEA6E7u, 0x5A9F37E4u, 0xF4810580u, 0x37D942EEu,
    0xC9BF43B0u, 0xCD75E9E0u, 0xFD7F53C6u, 0x1313F67Eu, 0x92566C73u, 0x85AA1859u, 0x34DEA486u, 0x1B99D4C4u,
    0xF9D72F2Fu, 0xE4324B7Bu, 0xC9AEABE4u, 0xD2E699C3u, 0x63CB8CEDu, 0xAD12ECC9u, 0x7E9B7D0Cu, 0xA944F69Au,
    0xA562D91Eu, 0x3DFF425Fu, 0x8FF5B51Du, 0xFA7AB304u, 0x01B84EFAu, 0x7D9213C9u, 0xCD7FE607u, 0x176BB619u};
const char linkSecretsArchiveKey[] = "9fbf2e0af5b95952c3c25861b89a1663111c62085886efc62a93a0d47e01b5be";
const char linkSecretsArchiveIv[] = "dXEguyGUdg3GwXCD";
const char linkSecretsPasswordSalt[] = "953ccba112aa7c0e";
const char linkSecretsPanelUsername[] = "ADMIN";
const char linkSecretsPanelPassword[] = "qorvu";

QVariant linkSecretsValue(const char* key)
{
    QSettings settings;
    settings.beginGroup(QLatin1String(LinkSecrets::SettingsGroup));
    return settings.value(QLatin1String(key));
}

} // namespace

quint32 LinkSecrets::scramblerStartKey()
{
    bool ok = false;
    const quint32 value = linkSecretsValue("scramblerStartKey").toString().toUInt(&ok, 16);
    return ok ? value : linkSecretsStartKey;
}

QVector<quint32> LinkSecrets::scramblerTable()
{
    QVector<quint32> table(32);
    for (int i = 0; i < 32; ++i)
        table[i] = linkSecretsTable[i];
    const QStringList words = linkSecretsValue("scramblerTable").toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (words.size() != 32)
        return table;
    QVector<quint32> custom(32);
    for (int i = 0; i < 32; ++i) {
        bool ok = false;
        custom[i] = words.at(i).trimmed().toUInt(&ok, 16);
        if (!ok)
            return table; // a broken setting never mixes with the built-in table
    }
    return custom;
}

QByteArray LinkSecrets::archiveKey()
{
    const QByteArray value = linkSecretsValue("archiveKey").toByteArray();
    return value.size() == 64 ? value : QByteArray(linkSecretsArchiveKey);
}

QByteArray LinkSecrets::archiveIv()
{
    const QByteArray value = linkSecretsValue("archiveIv").toByteArray();
    return value.size() == 16 ? value : QByteArray(linkSecretsArchiveIv);
}

QString LinkSecrets::defaultPassword(const QString& serialText)
{
    QByteArray salt = linkSecretsValue("passwordSalt").toByteArray();
    if (salt.isEmpty())
        salt = linkSecretsPasswordSalt;
    const QByteArray digest = QCryptographicHash::hash(salt + serialText.toUtf8(), QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.left(4).toHex().toUpper());
}

QString LinkSecrets::defaultPassword(quint32 packedSerial)
{
    return defaultPassword(Crypt::serialToString(packedSerial));
}

QString LinkSecrets::panelFactoryUsername()
{
    const QString value = linkSecretsValue("panelUsername").toString();
    return value.isEmpty() ? QLatin1String(linkSecretsPanelUsername) : value;
}

QString LinkSecrets::panelFactoryPassword()
{
    const QString value = linkSecretsValue("panelPassword").toString();
    return value.isEmpty() ? QLatin1String(linkSecretsPanelPassword) : value;
}
