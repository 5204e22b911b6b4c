#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QLoggingCategory>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QRecursiveMutex>
#include <QString>

class Project;
class QFont;
class QRawFont;
class QStandardItemModel;
struct _FcPattern;
struct _FcFontSet;

const QLoggingCategory& fontManagerLog();

// Registers the installation's, the widget library's and the current project's fonts
// with Qt, and finds the font files that fontconfig matches to a list of fonts so the
// savers can store them. matchFonts also runs on the autosave and link threads.
class FontManager : public QObject
{
    Q_OBJECT

public:
    struct FontData
    {
        int id = -1;
        QByteArray data;
    };

    static FontManager* getInstance();

    void init();
    void addApplicationFonts(const QString& folder);
    int addApplicationFont(const QByteArray& data);
    int addWidgetLibraryFont(const QByteArray& data);
    QList<QByteArray> applicationFontList() const;
    QList<QByteArray> widgetLibraryFontList() const;
    void removeApplicationFonts();
    void addApplicationFontsFromData(const QString& folder);

    QByteArray fontHash(const QRawFont& font) const;
    QByteArray fontHash(const QFont& font) const;
    // SHA-256 of the fifth string of a "name" table; the whole table's digest when the
    // table is too short to hold that string.
    static QByteArray nameTableHash(const QByteArray& nameTable);

    // Caller owns the model.
    QStandardItemModel* createFontModel() const;

    // (family, file bytes) once per distinct matched font file.
    QList<QPair<QString, QByteArray>> matchFonts(const QList<QFont*>& fonts, const QList<QByteArray>& fontData);

    // Qt weight (0..99) to OpenType weight (100..900).
    static int openTypeWeight(int qtWeight);
    // Caller destroys the results.
    static _FcPattern* paternFromFont(const QFont& font);
    static _FcFontSet* installedFontSet();
    _FcFontSet* embeddedFontSet(Project* project);

    QList<int> projectFontIds() const;

public slots:
    void currentProjectChanged(Project* project);

private:
    FontManager() = default;

    int registerFont(const QByteArray& data, QHash<QByteArray, FontData>& table);
    QList<QByteArray> fontDataOf(const QHash<QByteArray, FontData>& table) const;
    static void writeFontFiles(const QString& folder, const QList<QByteArray>& fonts);

    QHash<QByteArray, FontData> m_applicationFonts;
    QHash<QByteArray, FontData> m_widgetLibraryFonts;
    QList<int> m_projectFontIds;
    QPointer<Project> m_project;
    // Guards the font tables: the project saver reads them from other threads.
    mutable QMutex m_stateMutex;

    static FontManager* m_instance;
    static QRecursiveMutex m_mutex;
    static const char* const m_builtinFontsPath;
};
