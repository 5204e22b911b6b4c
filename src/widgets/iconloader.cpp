#include "widgets/iconloader.h"

#include "core/apppaths.h"
#include "core/preferences.h"
#include "widgets/lazyiconengine.h"

#include <QDir>
#include <QDirIterator>
#include <QImageReader>
#include <QFileInfo>
#include <QRegularExpression>

const QString IconLoader::folderPath = QStringLiteral("assets/icons");
const QString IconLoader::fileExtension = QStringLiteral(".png");
const QSize IconLoader::iconSize(20, 20);
const QSize IconLoader::mainTabIconSize(40, 40);

IconLoader* IconLoader::getInstance()
{
    static IconLoader instance;
    return &instance;
}

IconLoader::~IconLoader() = default;

void IconLoader::loadIcons()
{
    // A skin drawn on light faces brings its own icon set, drawn dark.
    const QString installation = AppPaths::installationDir();
    const QString skinned = installation + QStringLiteral("/skins/") + Preferences::getInstance()->getSkin()
                            + QLatin1Char('/') + folderPath;
    const QString base =
        (QFileInfo(skinned).isDir() ? skinned : installation + QLatin1Char('/') + folderPath) + QLatin1Char('/');
    // An "active" image serves the on state and the hovered and selected off states.
    struct Scan
    {
        const char* folder;
        QIcon::Mode mode;
        QIcon::State state;
    };
    const Scan scans[] = {
        {"normal", QIcon::Normal, QIcon::Off},   {"active", QIcon::Normal, QIcon::On},
        {"active", QIcon::Active, QIcon::Off},   {"active", QIcon::Selected, QIcon::Off},
        {"disabled", QIcon::Disabled, QIcon::Off},
    };
    for (int px : {32, 24, 16}) {
        for (const Scan& scan : scans)
            addIcons(base + QStringLiteral("%1px/").arg(px) + QLatin1String(scan.folder), QSize(px, px), scan.mode,
                     scan.state);
    }
    for (const Scan& scan : scans)
        addIcons2(base + QLatin1String(scan.folder), QSize(), scan.mode, scan.state);

    auto* freeze = new LazyIconEngine;
    freeze->addFile(getIconPath(QStringLiteral("time_freeze")), iconSize, QIcon::Normal, QIcon::Off);
    freeze->addFile(getIconPath(QStringLiteral("time_freeze_n")), iconSize, QIcon::Active, QIcon::Off);
    m_engines.insert(QStringLiteral("time_freeze"), freeze);
    m_icons.insert(QStringLiteral("time_freeze"), QIcon(freeze));
}

void IconLoader::unloadIcons()
{
    m_engines.clear();
    m_icons.clear();
}

QIcon IconLoader::getIcon(QString name) const { return m_icons.value(name); }

QString IconLoader::getIconPath(const QString& name) const
{
    const QString dir = AppPaths::installationDir();
    const QString skinned =
        dir + QStringLiteral("/skins/") + Preferences::getInstance()->getSkin() + QLatin1Char('/') + name + fileExtension;
    if (QFileInfo::exists(skinned))
        return skinned;
    return dir + QLatin1Char('/') + folderPath + QLatin1Char('/') + name + fileExtension;
}

LazyIconEngine* IconLoader::iconFor(const QString& name)
{
    // Each image is read when its icon is first drawn, not while the program starts. The
    // files go to the engine itself: a QIcon asks its engine whether it is null before
    // every file it is given, which would read the images at once.
    LazyIconEngine* engine = m_engines.value(name);
    if (!engine) {
        engine = new LazyIconEngine;
        m_engines.insert(name, engine);
        m_icons.insert(name, QIcon(engine));
    }
    return engine;
}

void IconLoader::addIcons(const QString& path, const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    static const QRegularExpression pattern(QStringLiteral("(\\w+)_\\w\\.(\\w+)"));
    const QDir dir(path);
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& file : files) {
        const QRegularExpressionMatch match = pattern.match(file.fileName());
        const QString name = match.hasMatch() ? match.captured(1) : file.baseName();
        iconFor(name)->addFile(file.filePath(), size, mode, state);
    }
}

void IconLoader::addIcons2(const QString& path, const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    // Images by their suffix: the MIME database would first be read whole, at every start.
    static const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    const QDir root(path);
    QDirIterator it(path, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (!formats.contains(it.fileInfo().suffix().toLower().toLatin1()))
            continue;
        const QString name = root.relativeFilePath(file);
        iconFor(name)->addFile(QFileInfo(file).absoluteFilePath(), size, mode, state);
    }
}
