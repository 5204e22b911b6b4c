#include "core/preferences.h"

#include "core/apppaths.h"
#include "core/citytable.h"
#include "core/controllerfamily.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaEnum>
#include <QSettings>
#include <QTranslator>

const char* const Preferences::ProjectsPathsArrayName = "RecentProjects";
const char* const Preferences::ProjectPathName = "path";
const char* const Preferences::LoginTabName = "loginInfoArray";
const char* const Preferences::reconnectionDelayKey = "reconnectionDelay";

namespace {

const char* const kPreferencesPatternSyntaxNames[] = {"RegExp", "Wildcard", "FixedString", "RegExp2", "WildcardUnix",
                                                      "W3CXmlSchema11"};

QString patternSyntaxName(QRegExp::PatternSyntax syntax)
{
    const int index = int(syntax);
    if (index < 0 || index > 5)
        return QString();
    return QLatin1String(kPreferencesPatternSyntaxNames[index]);
}

QRegExp::PatternSyntax patternSyntaxFromName(const QString& name)
{
    for (int i = 0; i < 6; ++i) {
        if (name == QLatin1String(kPreferencesPatternSyntaxNames[i]))
            return QRegExp::PatternSyntax(i);
    }
    return QRegExp::RegExp;
}

template <typename E>
QString enumKeyName(E value)
{
    return QLatin1String(QMetaEnum::fromType<E>().valueToKey(int(value)));
}

// A stored name that is no key of the enumeration gives the default.
template <typename E>
E readEnumByName(const QString& key, E defaultValue)
{
    QSettings settings;
    const QString name = settings.value(key, enumKeyName(defaultValue)).toString();
    bool ok = false;
    const int value = QMetaEnum::fromType<E>().keyToValue(name.toLatin1().constData(), &ok);
    return ok ? E(value) : defaultValue;
}

QVariant readSetting(const QString& key, const QVariant& defaultValue)
{
    QSettings settings;
    return settings.value(key, defaultValue);
}

void writeSetting(const QString& key, const QVariant& value)
{
    QSettings settings;
    settings.setValue(key, value);
}

QString colorKey(int slot) { return QStringLiteral("color%1").arg(slot); }

} // namespace

Preferences* Preferences::getInstance()
{
    static Preferences instance;
    return &instance;
}

Preferences::Preferences()
{
    qRegisterMetaType<GraphicProjectUnits::Unit>();
    QCoreApplication::setOrganizationName(QStringLiteral("Nolvex"));
    QCoreApplication::setApplicationName(QStringLiteral("NvDesigner"));
    refreshRecentProjectPaths();
    initParameters();
}

Preferences::~Preferences()
{
    removeInstalledTranslators();
}

void Preferences::initParameters()
{
    m_minItemSizeActive = readSetting(QStringLiteral("minItemSizeActive"), true).toBool();
    m_startCoordsAtTopLeft = readSetting(QStringLiteral("startCoordsAtTopLeft"), false).toBool();
    m_language = readSetting(QStringLiteral("language"), getDefaultLanguage()).toString();
    m_primaryUnit = readEnumByName(QStringLiteral("primaryUnit"), GraphicProjectUnits::METER);
    m_secondaryUnit = readEnumByName(QStringLiteral("secondaryUnit"), GraphicProjectUnits::CENTIMETER);
    m_deviceLibraryUnit = readEnumByName(QStringLiteral("deviceLibraryUnit"), GraphicProjectUnits::CENTIMETER);
    m_useCrosshair = readSetting(QStringLiteral("useCrosshair"), false).toBool();
    m_showNaviButtons = readSetting(QStringLiteral("showNaviButtons"), true).toBool();
    m_naviButtonsSize = readSetting(QStringLiteral("naviButtonsSize"), 25).toInt();
    m_invertedNaviButtons = readSetting(QStringLiteral("invertedNaviButtons"), false).toBool();
    m_tabsSlim = readSetting(QStringLiteral("tabsSlim"), false).toBool();
    m_filterCaseSensitivity = readEnumByName(QStringLiteral("namedEntityFilterCaseSensitivity"), Qt::CaseSensitive);
    m_filterPatternSyntax =
        patternSyntaxFromName(readSetting(QStringLiteral("namedEntityFilterPatternSyntax"), QString()).toString());
    m_autonameNamedEntities = readSetting(QStringLiteral("autonameNamedEntities"), true).toBool();
    m_askForLogoutOnQuit = readSetting(QStringLiteral("askForLogoutOnQuit"), false).toBool();
    // Invalid while none is stored: the city table then proposes one.
    const QVariant city = readSetting(QStringLiteral("defaultCity"), QVariant());
    const QMutexLocker lock(&m_defaultCityMutex);
    m_defaultCity = city.isValid() ? QVariant(city.toString()) : QVariant();
}

// --- cached preferences ---

void Preferences::setMinItemSizeActive(bool active)
{
    writeSetting(QStringLiteral("minItemSizeActive"), active);
    m_minItemSizeActive = active;
}

void Preferences::setStartCoordsAtTopLeft(bool topLeft)
{
    m_startCoordsAtTopLeft = topLeft;
    writeSetting(QStringLiteral("startCoordsAtTopLeft"), topLeft);
    emit coordsOriginChanged();
}

void Preferences::setGraphicProject(GraphicProjectUnits::Unit primary, GraphicProjectUnits::Unit secondary)
{
    m_primaryUnit = primary;
    m_secondaryUnit = secondary;
    writeSetting(QStringLiteral("primaryUnit"), enumKeyName(primary));
    writeSetting(QStringLiteral("secondaryUnit"), enumKeyName(secondary));
    emit unitsChanged(primary, secondary);
}

void Preferences::setDeviceLibraryUnit(GraphicProjectUnits::Unit unit)
{
    m_deviceLibraryUnit = unit;
    writeSetting(QStringLiteral("deviceLibraryUnit"), enumKeyName(unit));
}

void Preferences::setUseCrosshair(bool use)
{
    m_useCrosshair = use;
    writeSetting(QStringLiteral("useCrosshair"), use);
    emit useCrosshairChanged(use);
}

void Preferences::setShowNaviButtons(bool show)
{
    m_showNaviButtons = show;
    writeSetting(QStringLiteral("showNaviButtons"), show);
    emit naviButtonsChanged();
}

void Preferences::setNaviButtonsSize(int size)
{
    m_naviButtonsSize = size;
    writeSetting(QStringLiteral("naviButtonsSize"), size);
    emit naviButtonsChanged();
}

void Preferences::setInvertedNaviButtons(bool inverted)
{
    m_invertedNaviButtons = inverted;
    writeSetting(QStringLiteral("invertedNaviButtons"), inverted);
    emit naviButtonsChanged();
}

void Preferences::setTabsSlim(bool slim)
{
    m_tabsSlim = slim;
    writeSetting(QStringLiteral("tabsSlim"), slim);
    emit tabsSlimChanged(slim);
}

void Preferences::setAutonameNamedEntities(bool autoname)
{
    m_autonameNamedEntities = autoname;
    writeSetting(QStringLiteral("autonameNamedEntities"), autoname);
}

void Preferences::setAskForLogoutOnQuit(bool ask)
{
    m_askForLogoutOnQuit = ask;
    writeSetting(QStringLiteral("askForLogoutOnQuit"), ask);
}

bool Preferences::getNamedEntityFilterExactMatch() const
{
    return readSetting(QStringLiteral("namedEntityFilterExactMatch"), false).toBool();
}

void Preferences::setNamedEntityFilter(Qt::CaseSensitivity caseSensitivity, QRegExp::PatternSyntax syntax,
                                       bool exactMatch)
{
    m_filterCaseSensitivity = caseSensitivity;
    writeSetting(QStringLiteral("namedEntityFilterCaseSensitivity"), enumKeyName(caseSensitivity));
    m_filterPatternSyntax = syntax;
    writeSetting(QStringLiteral("namedEntityFilterPatternSyntax"), patternSyntaxName(syntax));
    writeSetting(QStringLiteral("namedEntityFilterExactMatch"), exactMatch);
    emit namedEntityFilterChanged();
}

// --- preferences read at every call ---

bool Preferences::isPasswordRemembered() const { return readSetting(QStringLiteral("rememberPssword"), false).toBool(); }
void Preferences::setPasswordRemember(bool remember) { writeSetting(QStringLiteral("rememberPssword"), remember); }
bool Preferences::autoLogin() const { return readSetting(QStringLiteral("autoLogin"), false).toBool(); }
void Preferences::setAutoLogin(bool autoLogin) { writeSetting(QStringLiteral("autoLogin"), autoLogin); }

QHostAddress Preferences::lastDriver() const
{
    const QString text = readSetting(QStringLiteral("lastDriver"), QString()).toString();
    QHostAddress address;
    if (!address.setAddress(text))
        return QHostAddress();
    return address;
}

void Preferences::setLastDriver(const QString& driver) { writeSetting(QStringLiteral("lastDriver"), driver); }
void Preferences::setUserDeviceLibrary(const QString& path) { writeSetting(QStringLiteral("userDeviceLibrary"), path); }
void Preferences::setDownloadAndOpenConfig(bool open) { writeSetting(QStringLiteral("downloadAndOpenConfig"), open); }

bool Preferences::includeSunOffset() const { return readSetting(QStringLiteral("includeSunOffset"), true).toBool(); }

void Preferences::setIncludeSunOffset(bool include)
{
    writeSetting(QStringLiteral("includeSunOffset"), include);
    emit includeSunOffsetChanged(include);
}

double Preferences::zenith() const { return readSetting(QStringLiteral("zenith"), 90.83).toDouble(); }
void Preferences::setZenith(double zenith) { writeSetting(QStringLiteral("zenith"), zenith); }

int Preferences::reconnectionDelay() const
{
    return readSetting(QLatin1String(reconnectionDelayKey), 0).toInt();
}

void Preferences::setReconnectionDelay(int delay)
{
    if (delay == reconnectionDelay())
        return;
    writeSetting(QLatin1String(reconnectionDelayKey), delay);
    emit reconnectionDelayChanged(delay);
}

void Preferences::setAutosaveInterval(int interval)
{
    // A timer of zero or less would save continuously: keep the interval we have.
    if (interval <= 0 || interval == m_autosaveInterval)
        return;
    m_autosaveInterval = interval;
    emit autosaveIntervalChanged(interval);
}

// --- saved colours ---

QColor Preferences::getSavedColor(int slot) const
{
    static const Qt::GlobalColor defaults[] = {Qt::red, Qt::yellow, Qt::green, Qt::cyan, Qt::blue, Qt::magenta, Qt::black};
    if (slot < 0 || slot >= maxSavedColors())
        return QColor(Qt::white);
    QSettings settings;
    if (settings.contains(colorKey(slot)))
        return QColor(settings.value(colorKey(slot)).toString());
    return QColor(slot < 7 ? defaults[slot] : Qt::white);
}

void Preferences::saveColor(int slot, const QColor& color)
{
    if (slot < 0 || slot >= maxSavedColors())
        return;
    writeSetting(colorKey(slot), color.name(QColor::HexRgb));
    emit savedColorsChanged();
}

// --- default city ---

QString Preferences::getDefaultCity() const
{
    {
        const QMutexLocker lock(&m_defaultCityMutex);
        if (m_defaultCity.isValid())
            return m_defaultCity.toString();
    }
    const QStringList cities = CityTable::getCities();
    static const char* const preferred[] = {"Kraków", "Krakow", "Cracow", "Krakau", "Cracovie",
                                            "Warszawa", "Warsaw", "Warschau", "Varsovie"};
    for (const char* name : preferred) {
        const QString city = QString::fromUtf8(name);
        if (cities.contains(city))
            return city;
    }
    return QString();
}

void Preferences::setDefaultCity(const QString& city)
{
    writeSetting(QStringLiteral("defaultCity"), city);
    const QMutexLocker lock(&m_defaultCityMutex);
    m_defaultCity = city;
}

// --- controller families ---

QString Preferences::getAllowedDriversFilePath()
{
    return AppPaths::installationDir() + QStringLiteral("/assets/allowedDrivers.txt");
}

QList<QString> Preferences::getPossibleDriverTypes() const
{
    QList<QString> allowed;
    QFile file(getAllowedDriversFilePath());
    if (file.exists() && file.open(QIODevice::ReadOnly)) {
        QByteArray bytes = file.readAll();
        const int zero = bytes.indexOf('\0');
        if (zero >= 0)
            bytes.truncate(zero);
        const QStringList parts = QString::fromUtf8(bytes).split(QLatin1Char(';'));
        for (const QString& part : parts) {
            if (ControllerFamily::find(part))
                allowed.append(part);
        }
    }
    if (allowed.isEmpty())
        allowed.append(ControllerFamily::all().first().name);
    return allowed;
}

// The families chosen are kept and offered in the installation's order, whatever order
// wrote them: the preferences page only ticks families, it sets no order.
QList<QString> Preferences::getChosenDriverTypes() const
{
    const QList<QString> possible = getPossibleDriverTypes();
    const QStringList parts = readSetting(QStringLiteral("chosenDriverTypes"), QString()).toString().split(QLatin1Char(';'));
    QList<QString> chosen;
    for (const QString& type : possible) {
        if (parts.contains(type))
            chosen.append(type);
    }
    return chosen.isEmpty() ? possible : chosen;
}

void Preferences::setChosenDriverTypes(const QList<QString>& types)
{
    QStringList kept;
    for (const QString& type : getPossibleDriverTypes()) {
        if (types.contains(type))
            kept.append(type);
    }
    writeSetting(QStringLiteral("chosenDriverTypes"), kept.join(QLatin1Char(';')));
}

// --- per-user files ---

QString Preferences::getUserFilesPath() const
{
    return QDir::toNativeSeparators(AppPaths::userDir()) + QLatin1Char('/');
}

QString Preferences::getUserDeviceLibraryPath() const { return getUserFilesPath() + QStringLiteral("devicelibrary.dl"); }
QString Preferences::getUserWidgetLibraryPath() const { return getUserFilesPath() + QStringLiteral("widgetlibrary.wl"); }
QString Preferences::getUpdateFilesPath() const { return getUserFilesPath() + QStringLiteral("updates"); }

QString Preferences::getUpdateFilePath(device_type_e type) const
{
    static const char* const folders[] = {"NV515",      "NV517",      "NV296M",      "NV296S",     "NV268",
                                          "NV515_plus", "NV517_plus", "NV296M_plus", "NV296S_plus"};
    const int index = int(type);
    if (index < 0 || index > 8)
        return QString();
    return QDir(getUpdateFilesPath()).absoluteFilePath(QLatin1String(folders[index]));
}

// --- recent projects ---

QList<QString> Preferences::getRecentProjects(const QList<QString>& suffixes) const
{
    QList<QString> paths;
    QSettings settings;
    const int count = settings.beginReadArray(QLatin1String(ProjectsPathsArrayName));
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        const QString path = settings.value(QLatin1String(ProjectPathName)).toString();
        if (suffixes.isEmpty() || suffixes.contains(QFileInfo(path).suffix()))
            paths.append(path);
    }
    settings.endArray();
    return paths;
}

void Preferences::writeRecentProjects(const QStringList& paths)
{
    QSettings settings;
    settings.beginWriteArray(QLatin1String(ProjectsPathsArrayName));
    for (int i = 0; i < paths.size() && i < MaxProjectPathsListSize; ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QLatin1String(ProjectPathName), paths.at(i));
    }
    settings.endArray();
}

void Preferences::appendRecentProjectPath(const QString& path)
{
    const QList<QString> old = getRecentProjects({});
    QStringList paths;
    // Whole, whatever folder the program runs in next time.
    const QString whole = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (QFileInfo(whole).isFile())
        paths.append(whole);
    const QDir given(whole);
    for (const QString& entry : old) {
        if (!(QDir(entry) == given))
            paths.append(entry);
    }
    writeRecentProjects(paths);
}

void Preferences::refreshRecentProjectPaths()
{
    const QList<QString> stored = getRecentProjects({});
    QStringList paths;
    for (const QString& entry : stored) {
        if (QFileInfo(entry).isFile())
            paths.append(entry);
    }
    // Writing the settings syncs them to disk, which can hold the start for a long moment
    // on a busy disk: write only what changed.
    if (paths == stored && stored.size() <= MaxProjectPathsListSize)
        return;
    writeRecentProjects(paths);
}

// --- languages and skins ---

QStringList Preferences::getLanguages() const
{
    QStringList languages{getDefaultLanguage()};
    const QDir folder(AppPaths::installationDir() + QStringLiteral("/translations"));
    const QFileInfoList files = folder.entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& file : files) {
        if (file.suffix() != QLatin1String("qm"))
            continue;
        const QString base = file.baseName();
        if (!languages.contains(base) && !base.contains(QLatin1Char('_')))
            languages.append(base);
    }
    return languages;
}

void Preferences::setLanguage(const QString& language)
{
    // The three languages of the program, and any other whose catalogue is installed: the
    // Language page offers those, and a choice it offers must be kept. Codes are matched
    // exactly, and nothing outside the offered list reaches a catalogue path.
    static const QStringList own{QStringLiteral("en"), QStringLiteral("pl"), QStringLiteral("fr")};
    if (!own.contains(language) && !getLanguages().contains(language))
        return;
    m_language = language;
    writeSetting(QStringLiteral("language"), language);
    translateWithCurrentLanguage();
}

void Preferences::removeInstalledTranslators()
{
    for (QTranslator* translator : qAsConst(m_translators)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    m_translators.clear();
}

void Preferences::translateWithCurrentLanguage()
{
    removeInstalledTranslators();
    const QString base = AppPaths::installationDir();
    for (const char* prefix : {"/translations/", "/translations/qt_", "/translations/qtbase_"})
        installTranslatorFromFile(base + QLatin1String(prefix) + m_language + QStringLiteral(".qm"));
}

void Preferences::installTranslatorFromFile(const QString& path)
{
    if (!QFile::exists(path))
        return;
    auto* translator = new QTranslator;
    translator->load(path);
    if (QCoreApplication::installTranslator(translator))
        m_translators.append(translator);
    else
        delete translator;
}

QStringList Preferences::getSkins() const
{
    const QDir folder(AppPaths::installationDir() + QStringLiteral("/skins"));
    return folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

QString Preferences::getSkin() const
{
    return readSetting(QStringLiteral("Skins/currentSkin"), QStringLiteral("default")).toString();
}

void Preferences::setSkinName(const QString& skin) { writeSetting(QStringLiteral("Skins/currentSkin"), skin); }

// --- reset ---

void Preferences::resetDefaults()
{
    static const char* const keys[] = {
        "Skins/currentSkin", "primaryUnit", "secondaryUnit", "useCrosshair", "minItemSizeActive", "deviceLibraryUnit",
        "startCoordsAtTopLeft", "showNaviButtons", "naviButtonsSize", "invertedNaviButtons", "tabsSlim",
        "namedEntityFilterCaseSensitivity", "namedEntityFilterPatternSyntax", "namedEntityFilterExactMatch",
        "autonameNamedEntities", "username", "password", "rememberPssword", "autoLogin", "lastDriver", "language",
        "userDeviceLibrary", "askForLogoutOnQuit", "downloadAndOpenConfig", "defaultCity", "chosenDriverTypes",
        "includeSunOffset", "zenith"};
    {
        QSettings settings;
        for (const char* key : keys)
            settings.remove(QLatin1String(key));
    }
    initParameters();
    {
        QSettings settings;
        settings.remove(QLatin1String(LoginTabName));
        for (int slot = 0; slot < maxSavedColors(); ++slot)
            settings.remove(colorKey(slot));
    }
    emit namedEntityFilterChanged();
    emit tabsSlimChanged(m_tabsSlim);
    emit useCrosshairChanged(m_useCrosshair);
    emit unitsChanged(m_primaryUnit, m_secondaryUnit);
    emit naviButtonsChanged();
    emit coordsOriginChanged();
    emit savedColorsChanged();
}
