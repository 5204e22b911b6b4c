#pragma once

#include <QByteArray>
#include <QDialog>
#include <QList>

class AppearanceSettings;
class ApplicationSettingsPage;
class CommunicationSettings;
class LanguageSettings;
class NamedEntitySearchSettings;
class TimeSettings;
class UnitsSettings;
class VerticalTabWidget;

// The "Preferences" window: six pages of per-user preferences, applied together (OK),
// dropped (Close) or reset to their defaults (Defaults).
class ApplicationSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ApplicationSettingsDialog(QWidget* parent = nullptr);

    // A changed language or skin is applied only by the next run.
    bool needsRestart() const;

    // The page shown and the geometry at the last OK or Close, for the rest of the run.
    static int rememberedTabIndex() { return m_tabIndex; }
    static QByteArray rememberedGeometry() { return m_geometry; }

public slots:
    void accept() override;
    void reject() override;
    void defaults();

private:
    QList<ApplicationSettingsPage*> pagesInTabOrder() const;
    void rememberPageAndGeometry();
    void showRestartMessage();

    LanguageSettings* m_languageSettings = nullptr;
    AppearanceSettings* m_appearanceSettings = nullptr;
    UnitsSettings* m_unitsSettings = nullptr;
    NamedEntitySearchSettings* m_namedEntitySearchSettings = nullptr;
    TimeSettings* m_timeSettings = nullptr;
    CommunicationSettings* m_communicationSettings = nullptr;
    VerticalTabWidget* m_tabWidget = nullptr;

    static int m_tabIndex;
    static QByteArray m_geometry;
};
