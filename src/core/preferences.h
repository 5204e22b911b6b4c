#pragma once

#include "core/devicetypes.h"
#include "core/graphicprojectunits.h"

#include <QColor>
#include <QHostAddress>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QRegExp>
#include <QString>
#include <QStringList>
#include <QVariant>

class QTranslator;

// Settings of the application: kept in the per-user settings store (organisation
// "Nolvex", application "NvDesigner"), plus run-time flags from the command line.
// Values read while painting and filtering, and the default city every new project
// asks for, are cached; the others are read from the store at every call, each
// operation with its own store handle.
class Preferences : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int reconnectionDelay READ reconnectionDelay WRITE setReconnectionDelay NOTIFY reconnectionDelayChanged)
    Q_PROPERTY(int autosaveInterval READ autosaveInterval WRITE setAutosaveInterval NOTIFY autosaveIntervalChanged FINAL)

public:
    static const char* const ProjectsPathsArrayName;
    static const char* const ProjectPathName;
    static const char* const LoginTabName;
    static const char* const reconnectionDelayKey;
    static constexpr int MaxProjectPathsListSize = 10;
    static constexpr int DefaultAutosaveInterval = 300000;

    static Preferences* getInstance();
    ~Preferences() override;

    // Run-time flags.
    bool isDeveloper() const { return m_developer; }
    void setDeveloper(bool developer) { m_developer = developer; }
    bool isLibraryEditable() const { return m_libraryEditable; }
    void setLibraryEditable(bool editable) { m_libraryEditable = editable; }
    bool gamesEnabled() const { return m_gamesEnabled; }
    bool testAutosave() const { return m_testAutosave; }
    int autosaveInterval() const { return m_autosaveInterval; }

    // Cached preferences.
    bool isMinItemSizeActive() const { return m_minItemSizeActive; }
    void setMinItemSizeActive(bool active);
    bool startCoordsAtTopLeft() const { return m_startCoordsAtTopLeft; }
    void setStartCoordsAtTopLeft(bool topLeft);
    GraphicProjectUnits::Unit getPrimaryUnit() const { return m_primaryUnit; }
    GraphicProjectUnits::Unit getSecondaryUnit() const { return m_secondaryUnit; }
    void setGraphicProject(GraphicProjectUnits::Unit primary, GraphicProjectUnits::Unit secondary);
    GraphicProjectUnits::Unit getDeviceLibraryUnit() const { return m_deviceLibraryUnit; }
    void setDeviceLibraryUnit(GraphicProjectUnits::Unit unit);
    bool useCrosshair() const { return m_useCrosshair; }
    void setUseCrosshair(bool use);
    bool showNaviButtons() const { return m_showNaviButtons; }
    void setShowNaviButtons(bool show);
    int naviButtonsSize() const { return m_naviButtonsSize; }
    void setNaviButtonsSize(int size);
    bool invertedNaviButtons() const { return m_invertedNaviButtons; }
    void setInvertedNaviButtons(bool inverted);
    bool areTabsSlim() const { return m_tabsSlim; }
    void setTabsSlim(bool slim);
    bool autonameNamedEntities() const { return m_autonameNamedEntities; }
    void setAutonameNamedEntities(bool autoname);
    bool askForLogoutOnQuit() const { return m_askForLogoutOnQuit; }
    void setAskForLogoutOnQuit(bool ask);

    // Name filters of the element lists.
    Qt::CaseSensitivity getNamedEntityFilterCaseSensitivity() const { return m_filterCaseSensitivity; }
    QRegExp::PatternSyntax getNamedEntityFilterPatternSyntax() const { return m_filterPatternSyntax; }
    bool getNamedEntityFilterExactMatch() const;
    void setNamedEntityFilter(Qt::CaseSensitivity caseSensitivity, QRegExp::PatternSyntax syntax, bool exactMatch);

    // Read from the store at every call.
    bool isPasswordRemembered() const;
    void setPasswordRemember(bool remember);
    bool autoLogin() const;
    void setAutoLogin(bool autoLogin);
    // The stored text read as a host address. A remembered login stores the controller's
    // serial text there, whose eight digits read as a one-number IPv4 address: only
    // whether it is null (nothing remembered) means anything.
    QHostAddress lastDriver() const;
    void setLastDriver(const QString& driver);
    void setUserDeviceLibrary(const QString& path);
    bool downloadAndOpenConfig() const { return true; }
    void setDownloadAndOpenConfig(bool open);
    bool includeSunOffset() const;
    void setIncludeSunOffset(bool include);
    double zenith() const;
    void setZenith(double zenith);
    int reconnectionDelay() const;

    // Saved colours of the colour editors.
    int maxSavedColors() const { return 16; }
    QColor getSavedColor(int slot) const;
    void saveColor(int slot, const QColor& color);

    // Default city of the sun tables of new projects.
    QString getDefaultCity() const;
    void setDefaultCity(const QString& city);

    // Controller families the installation allows and those the user chose.
    QList<QString> getPossibleDriverTypes() const;
    // The installation's file that lists the families it allows.
    static QString getAllowedDriversFilePath();
    QList<QString> getChosenDriverTypes() const;
    void setChosenDriverTypes(const QList<QString>& types);

    // Per-user files.
    QString getUserFilesPath() const;
    QString getUserDeviceLibraryPath() const;
    QString getUserWidgetLibraryPath() const;
    QString getUpdateFilesPath() const;
    QString getUpdateFilePath(device_type_e type) const;

    // Recent projects.
    QList<QString> getRecentProjects(const QList<QString>& suffixes) const;
    void appendRecentProjectPath(const QString& path);
    void refreshRecentProjectPaths();

    // Languages and skins.
    QString getLanguage() const { return m_language; }
    static QString getDefaultLanguage() { return QStringLiteral("en"); }
    QStringList getLanguages() const;
    // Refuses (changes nothing for) a code that is neither en, pl, fr nor offered by
    // getLanguages().
    void setLanguage(const QString& language);
    void translateWithCurrentLanguage();
    void installTranslatorFromFile(const QString& path);
    QStringList getSkins() const;
    QString getSkin() const;
    void setSkinName(const QString& skin);

    void resetDefaults();
    void initParameters();

public slots:
    void setReconnectionDelay(int delay);
    void setGamesEnabled(bool enabled) { m_gamesEnabled = enabled; }
    void setAutosaveInterval(int interval);
    void setTestAutosave(bool test) { m_testAutosave = test; }

signals:
    void namedEntityFilterChanged();
    void tabsSlimChanged(bool slim);
    void useCrosshairChanged(bool use);
    void unitsChanged(GraphicProjectUnits::Unit primaryUnit, GraphicProjectUnits::Unit secondaryUnit);
    void naviButtonsChanged();
    void coordsOriginChanged();
    void savedColorsChanged();
    void includeSunOffsetChanged(bool include);
    void reconnectionDelayChanged(int reconnectionDelay);
    void autosaveIntervalChanged(int autosaveInterval);

private:
    Preferences();

    void writeRecentProjects(const QStringList& paths);
    void removeInstalledTranslators();

    bool m_developer = false;
    bool m_libraryEditable = false;
    bool m_gamesEnabled = false;
    bool m_minItemSizeActive = true;
    bool m_startCoordsAtTopLeft = false;
    QString m_language;
    GraphicProjectUnits::Unit m_primaryUnit = GraphicProjectUnits::METER;
    GraphicProjectUnits::Unit m_secondaryUnit = GraphicProjectUnits::CENTIMETER;
    GraphicProjectUnits::Unit m_deviceLibraryUnit = GraphicProjectUnits::CENTIMETER;
    bool m_useCrosshair = false;
    bool m_showNaviButtons = true;
    int m_naviButtonsSize = 25;
    bool m_invertedNaviButtons = false;
    bool m_tabsSlim = false;
    Qt::CaseSensitivity m_filterCaseSensitivity = Qt::CaseSensitive;
    QRegExp::PatternSyntax m_filterPatternSyntax = QRegExp::RegExp;
    bool m_autonameNamedEntities = true;
    bool m_askForLogoutOnQuit = false;
    // The stored default city, read once: every new project asks for it, from any thread.
    mutable QMutex m_defaultCityMutex;
    QVariant m_defaultCity;
    int m_autosaveInterval = DefaultAutosaveInterval;
    bool m_testAutosave = false;
    QList<QTranslator*> m_translators;
};
