/*
 * Registers fonts with Qt and finds the font files behind given QFonts through fontconfig. Fonts
 * arrive as raw bytes from the application, the widget library or the current project, and their
 * Qt ids are kept so that they can be removed. For matching, bytes are written to a temporary
 * folder and scanned, since fontconfig works on files here. Where both locks are needed, the
 * fontconfig lock is taken before m_stateMutex; the reverse order could deadlock.
 */
#include "projectfile/fontmanager.h"

#include "core/apppaths.h"
#include "model/interpolator.h"
#include "model/project.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QMutexLocker>
#include <QRawFont>
#include <QSet>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <fontconfig/fontconfig.h>

#include "projectfile/fontpattern.h"
#include "projectfile/ttfnamerecord.h"

Q_LOGGING_CATEGORY(fontManagerLogCategory, "fontManager")

const QLoggingCategory& fontManagerLog() { return fontManagerLogCategory(); }

FontManager* FontManager::m_instance = nullptr;
QRecursiveMutex FontManager::m_mutex;
const char* const FontManager::m_builtinFontsPath = "/assets/fonts";

namespace {

// fontconfig is not safe to call from several threads at once (Qt's font database
// calls it too): every use by the font manager goes through this lock.
QRecursiveMutex& fontManagerFontconfigMutex()
{
    // Recursive because methods holding the lock call others that take it again, as matchFonts()
    // does with installedFontSet(). A local static is created on first use, whatever the start-up
    // order.
    static QRecursiveMutex mutex;
    return mutex;
}

QByteArray fontManagerSha256(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// Scans one folder into a font set: a fresh set for sub-folders, no cache, forced.
void fontManagerScanFolder(FcFontSet* set, const QString& folder)
{
    FcStrSet* subFolders = FcStrSetCreate();
    const QByteArray path = QFile::encodeName(folder);
    FcDirScan(set, subFolders, nullptr, nullptr, reinterpret_cast<const FcChar8*>(path.constData()), FcTrue);
    FcStrSetDestroy(subFolders);
}

} // namespace

FontManager* FontManager::getInstance()
{
    QMutexLocker lock(&m_mutex);
    // Tested under the lock, so two threads asking at once cannot create two managers.
    if (!m_instance)
        m_instance = new FontManager;
    return m_instance;
}

void FontManager::init()
{
    addApplicationFonts(QDir(AppPaths::installationDir()).absolutePath() + QLatin1String(m_builtinFontsPath));
}

void FontManager::addApplicationFonts(const QString& folder)
{
    QMutexLocker fontconfigLock(&fontManagerFontconfigMutex());
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files, QDir::Unsorted);
    // The ids are not kept, so these fonts stay registered when application or project fonts are
    // removed.
    for (const QFileInfo& file : files)
        QFontDatabase::addApplicationFont(file.absoluteFilePath());
}

// Registers file contents instead of paths, so Qt does not depend on the files afterwards. Files
// that cannot be opened are skipped.
void FontManager::addApplicationFontsFromData(const QString& folder)
{
    QMutexLocker fontconfigLock(&fontManagerFontconfigMutex());
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files, QDir::Unsorted);
    for (const QFileInfo& info : files) {
        QFile file(info.absoluteFilePath());
        if (file.open(QIODevice::ReadOnly))
            QFontDatabase::addApplicationFontFromData(file.readAll());
    }
}

// Adds the font to Qt and files its id and bytes under its name hash. Returns -1, storing nothing,
// when Qt does not accept the data.
int FontManager::registerFont(const QByteArray& data, QHash<QByteArray, FontData>& table)
{
    QMutexLocker fontconfigLock(&fontManagerFontconfigMutex());
    // The size is arbitrary here: the name table that is hashed does not depend on it.
    const QByteArray hash = fontHash(QRawFont(data, 12.0));
    const int id = QFontDatabase::addApplicationFontFromData(data);
    if (id != -1) {
        QMutexLocker lock(&m_stateMutex);
        table.insert(hash, FontData{id, data});
    }
    return id;
}

int FontManager::addApplicationFont(const QByteArray& data) { return registerFont(data, m_applicationFonts); }
int FontManager::addWidgetLibraryFont(const QByteArray& data) { return registerFont(data, m_widgetLibraryFonts); }

// Copies the bytes out under the state lock, so the caller can use the list without it. The order
// is that of the hash table and carries no meaning.
QList<QByteArray> FontManager::fontDataOf(const QHash<QByteArray, FontData>& table) const
{
    QMutexLocker lock(&m_stateMutex);
    QList<QByteArray> list;
    for (const FontData& font : table)
        list.append(font.data);
    return list;
}

QList<QByteArray> FontManager::applicationFontList() const { return fontDataOf(m_applicationFonts); }
QList<QByteArray> FontManager::widgetLibraryFontList() const { return fontDataOf(m_widgetLibraryFonts); }

// Unregisters the application fonts only; the widget library and project fonts have their own
// records.
void FontManager::removeApplicationFonts()
{
    QMutexLocker fontconfigLock(&fontManagerFontconfigMutex());
    QMutexLocker lock(&m_stateMutex);
    for (const FontData& font : qAsConst(m_applicationFonts))
        QFontDatabase::removeApplicationFont(font.id);
    m_applicationFonts.clear();
}

QList<int> FontManager::projectFontIds() const
{
    QMutexLocker lock(&m_stateMutex);
    return m_projectFontIds;
}

// Identifies a font by the string its fifth name record points to, or by the whole table when that
// string cannot be read. The hash therefore always exists, but fonts with the same string share
// it.
QByteArray FontManager::nameTableHash(const QByteArray& nameTable)
{
    // Header: format, record count, string storage offset (16 bits each, big-endian),
    // then 12-byte records. The fifth record is taken whatever its name id.
    constexpr int headerSize = 6;
    constexpr int fifthRecord = headerSize + 4 * TtfNameRecord::Size;
    // With 12-byte records the fifth starts at 6 + 4 * 12 = 54, so the table needs at least 66
    // bytes.
    if (nameTable.size() < fifthRecord + TtfNameRecord::Size)
        return fontManagerSha256(nameTable);
    QDataStream stream(nameTable);
    stream.setByteOrder(QDataStream::BigEndian);
    quint16 format = 0;
    quint16 count = 0;
    quint16 storageOffset = 0;
    stream >> format >> count >> storageOffset;
    stream.skipRawData(4 * TtfNameRecord::Size);
    TtfNameRecord record;
    stream >> record;
    // The record's offset counts from the string storage, not from the table start: storage at 66
    // and offset 20 put the string at byte 86. The end is checked against the table because mid()
    // would silently return a shorter piece.
    const qint64 start = qint64(storageOffset) + record.ofs_str;
    if (stream.status() != QDataStream::Ok || start + record.len_str > nameTable.size())
        return fontManagerSha256(nameTable);
    return fontManagerSha256(nameTable.mid(int(start), record.len_str));
}

QByteArray FontManager::fontHash(const QRawFont& font) const { return nameTableHash(font.fontTable("name")); }

QByteArray FontManager::fontHash(const QFont& font) const { return fontHash(QRawFont::fromFont(font)); }

// Swaps the registered project fonts: the old project's are removed before the new one's are
// added. Null only removes them.
void FontManager::currentProjectChanged(Project* project)
{
    QMutexLocker fontconfigLock(&fontManagerFontconfigMutex());
    QMutexLocker lock(&m_stateMutex);
    for (int id : qAsConst(m_projectFontIds))
        QFontDatabase::removeApplicationFont(id);
    m_projectFontIds.clear();
    m_project = project;
    if (!project)
        return;
    for (const QByteArray& data : project->embeddedFonts())
        m_projectFontIds.append(QFontDatabase::addApplicationFontFromData(data));
}

// The model has no parent, so the caller owns it and must delete it.
QStandardItemModel* FontManager::createFontModel() const
{
    auto* model = new QStandardItemModel;
    QStringList families = QFontDatabase().families();
    families.removeDuplicates();
    for (const QString& family : qAsConst(families))
        model->appendRow(new QStandardItem(family));
    model->sort(0, Qt::AscendingOrder);
    return model;
}

// Converts Qt 5's weight scale to OpenType's 100 to 900; normal is 50 to 400 and bold 75 to 700.
// The curve is built on the first call and then shared.
int FontManager::openTypeWeight(int qtWeight)
{
    static const Interpolator weights = [] {
        Interpolator curve;
        curve.setPoints({{0, 100}, {12, 200}, {25, 300}, {50, 400}, {57, 500}, {63, 600}, {75, 700}, {81, 800},
                         {87, 900}});
        return curve;
    }();
    return weights.value(qtWeight);
}

// Builds the fontconfig search pattern for a Qt font. The caller must release it with
// FcPatternDestroy(); null means it could not be built.
FcPattern* FontManager::paternFromFont(const QFont& font)
{
    QMutexLocker fontconfigLock(&fontManagerFontconfigMutex());
    QStringList styleWords;
    // 57 is Qt's medium weight, so demi-bold (63) and heavier ask for a bold style. A bold oblique
    // font gives "Bold Italic".
    if (font.weight() > 57)
        styleWords << QStringLiteral("Bold");
    if (font.style() != QFont::StyleNormal)
        styleWords << QStringLiteral("Italic");
    // Named variables, because the pattern is built from raw pointers into these arrays, which
    // must stay alive during the call.
    const QByteArray family = font.family().toUtf8();
    const QByteArray style = styleWords.join(QLatin1Char(' ')).toUtf8();
    // Fontconfig has a third scale of its own: Qt's 75 becomes 700 and then 200.
    const int weight = FcWeightFromOpenType(openTypeWeight(font.weight()));
    // The argument list is variadic and ends at a null pointer; the cast makes sure a pointer is
    // passed.
    FcPattern* pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.constData(), FC_STYLE, FcTypeString,
                                        style.constData(), FC_WEIGHT, FcTypeInteger, weight, static_cast<char*>(nullptr));
    if (!pattern)
        return nullptr;
    // Configuration rules first, then defaults for what is still unset: fontconfig expects both
    // before matching.
    FcConfigSubstitute(FcConfigGetCurrent(), pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    return pattern;
}

// Lists the fonts known to the current fontconfig configuration. The caller releases the set with
// FcFontSetDestroy().
FcFontSet* FontManager::installedFontSet()
{
    QMutexLocker fontconfigLock(&fontManagerFontconfigMutex());
    // The listed patterns carry only the properties named here. "file" must stay, as matchFonts()
    // reads the path from its matches.
    static const char* const properties[] = {
        "family",       "style",         "slant",      "weight",       "size",           "aspect",
        "pixelsize",    "spacing",       "foundry",    "antialias",    "hinting",        "hintstyle",
        "verticallayout", "autohint",    "globaladvance", "width",     "file",           "index",
        "ftface",       "rasterizer",    "outline",    "scalable",     "color",          "scale",
        "symbol",       "dpi",           "rgba",       "minspace",     "source",         "charset",
        "lang",         "fontversion",   "fullname",   "familylang",   "stylelang",      "fullnamelang",
        "capability",   "fontformat",    "embolden",   "embeddedbitmap", "decorative",   "lcdfilter",
        "fontfeatures", "namelang",      "prgname",    "hash",         "postscriptname", "charwidth",
        "charheight",   "matrix"};
    FcObjectSet* objects = FcObjectSetCreate();
    for (const char* property : properties)
        FcObjectSetAdd(objects, property);
    // A pattern without properties excludes no font.
    FcPattern* any = FcPatternCreate();
    FcFontSet* set = FcFontList(FcConfigGetCurrent(), any, objects);
    FcPatternDestroy(any);
    FcObjectSetDestroy(objects);
    return set;
}

// Names each file by its position in the list, so no two fonts collide. A file that cannot be
// opened is left out without stopping the rest.
void FontManager::writeFontFiles(const QString& folder, const QList<QByteArray>& fonts)
{
    for (int i = 0; i < fonts.size(); ++i) {
        QFile file(folder + QLatin1Char('/') + QString::number(i));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(fonts.at(i));
    }
}

// Describes the project's fonts as a fontconfig set, which the caller must destroy; null without a
// project, empty if no temporary folder could be made. The folder is deleted on return, so the set
// serves for its properties, not for opening its file paths.
FcFontSet* FontManager::embeddedFontSet(Project* project)
{
    QMutexLocker fontconfigLock(&fontManagerFontconfigMutex());
    if (!project)
        return nullptr;
    QTemporaryDir folder(AppPaths::tempDir() + QStringLiteral("/NvDesignerFonts_XXXXXX"));
    FcFontSet* set = FcFontSetCreate();
    if (folder.isValid()) {
        writeFontFiles(folder.path(), project->embeddedFonts());
        fontManagerScanFolder(set, folder.path());
    }
    for (int i = 0; i < set->nfont; ++i) {
        if (FontPattern::getPatternString(set->fonts[i], FC_FILE).isEmpty())
            continue;
        // Marks the pattern as coming from the project and not from the system, under a property
        // name of the program's own.
        FcPatternAddBool(set->fonts[i], "installed", FcFalse);
    }
    return set;
}

// Finds the file behind each font and returns its family name and bytes. Fonts that resolve to one
// file give one entry and unmatched ones give none, so three fonts, two of them sharing a file,
// yield two pairs. Entries follow the first match and cannot be paired with the input by index.
QList<QPair<QString, QByteArray>> FontManager::matchFonts(const QList<QFont*>& fonts, const QList<QByteArray>& fontData)
{
    QMutexLocker fontconfigLock(&fontManagerFontconfigMutex());
    FcFontSet* privateSet = FcFontSetCreate();
    // The set answers whether a path was seen; the list keeps the order of first matches, which a
    // QSet does not.
    QSet<QString> matchedPaths;
    QStringList matchedOrder;
    {
        QTemporaryDir folder(AppPaths::tempDir() + QStringLiteral("/NvDesignerFonts_XXXXXX"));
        if (folder.isValid()) {
            writeFontFiles(folder.path(), fontData + widgetLibraryFontList());
            fontManagerScanFolder(privateSet, folder.path());
        }
        fontManagerScanFolder(privateSet, AppPaths::installationDir() + QLatin1String(m_builtinFontsPath));

        FcFontSet* installed = installedFontSet();
        FcFontSet* sets[] = {privateSet, installed};
        // The installed set may be null. The count then hides the second slot from fontconfig.
        const int setCount = installed ? 2 : 1;
        for (QFont* font : fonts) {
            if (!font)
                continue;
            FcPattern* pattern = paternFromFont(*font);
            if (!pattern)
                continue;
            FcResult result = FcResultNoMatch;
            FcPattern* match = FcFontSetMatch(FcConfigGetCurrent(), sets, setCount, pattern, &result);
            FcPatternDestroy(pattern);
            if (!match)
                continue; // nothing to store for this font
            // The path is copied into a QString before the match that holds it is destroyed.
            const QString path = FontPattern::getPatternString(match, FC_FILE);
            FcPatternDestroy(match);
            if (!path.isEmpty() && !matchedPaths.contains(path)) {
                matchedPaths.insert(path);
                matchedOrder.append(path);
            }
        }
        FcFontSetDestroy(privateSet);
        if (installed)
            FcFontSetDestroy(installed);

        // Read while the temporary files still exist.
        QList<QPair<QString, QByteArray>> result;
        for (const QString& path : qAsConst(matchedOrder)) {
            QFile file(path);
            // A matched file that cannot be read still gets an entry, with empty data.
            const QByteArray data = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            result.append({QRawFont(path, 12.0).familyName(), data});
        }
        return result;
    }
}
