#include "link/panelconfigpackage.h"

#include "link/linksecrets.h"

#include <QBuffer>
#include <QSettings>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

const char* const PanelConfigPackage::DatabaseEntry = "config_db";
const char* const PanelConfigPackage::DescriptionEntry = "config_info.json";
const char* const PanelConfigPackage::PasswordSetting = "panelPackagePassword";

namespace {
// The built-in password in two pieces, so it never sits in the binary as one string.
const char panelConfigPackagePasswordHead[] = "Wq3tLz8N";
const char panelConfigPackagePasswordTail[] = "hR5vKp2X";

bool panelConfigPackageWrite(QuaZip& zip, const QString& name, const QByteArray& content, const QByteArray& password,
                             const QDateTime& when)
{
    QuaZipNewInfo info{name};
    info.dateTime = when;
    info.uncompressedSize = ulong(content.size());
    QuaZipFile entry(&zip);
    if (!entry.open(QIODevice::WriteOnly, info, password.isEmpty() ? nullptr : password.constData()))
        return false;
    const bool written = entry.write(content) == content.size();
    entry.close();
    return written && entry.getZipError() == 0;
}
} // namespace

QString PanelConfigPackage::password()
{
    QSettings settings;
    settings.beginGroup(QLatin1String(LinkSecrets::SettingsGroup));
    const QString custom = settings.value(QLatin1String(PasswordSetting)).toString();
    if (custom.size() == 16)
        return custom;
    return QLatin1String(panelConfigPackagePasswordHead) + QLatin1String(panelConfigPackagePasswordTail);
}

QByteArray PanelConfigPackage::create(const QByteArray& database, const QByteArray& description, const QString& password,
                                      const QDateTime& when)
{
    return zipEntries({qMakePair(QString::fromLatin1(DatabaseEntry), database),
                       qMakePair(QString::fromLatin1(DescriptionEntry), description)},
                      password, when);
}

QByteArray PanelConfigPackage::zipEntries(const QList<QPair<QString, QByteArray>>& entries, const QString& password,
                                          const QDateTime& when)
{
    QByteArray package;
    QBuffer buffer(&package);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdCreate))
        return QByteArray();
    const QByteArray secret = password.toUtf8();
    bool ok = true;
    for (const auto& entry : entries)
        ok = ok && panelConfigPackageWrite(zip, entry.first, entry.second, secret, when);
    zip.close();
    if (!ok || zip.getZipError() != 0)
        return QByteArray();
    return package;
}
