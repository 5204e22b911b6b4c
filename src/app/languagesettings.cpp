/*
 * Fills two combo boxes from the preferences and writes the choices back on accept. A language
 * entry carries its code as item data, and that code is what gets compared and stored, while a
 * city is stored by its text.
 */
#include "app/languagesettings.h"

#include "core/citytable.h"
#include "core/preferences.h"
#include "ui_languagesettings.h"

#include <QLocale>

LanguageSettings::LanguageSettings(QWidget* parent)
    : ApplicationSettingsPage(parent)
    , m_ui(std::make_unique<Ui_LanguageSettings>())
{
    m_ui->setupUi(this);
    refresh();
    // Taken after refresh(), because the combo box is empty before it. Later refreshes leave it
    // alone, so needsRestart() compares with the language the page opened with.
    m_initLanguage = currentLanguage();
}

LanguageSettings::~LanguageSettings() = default;

QString LanguageSettings::currentLanguage() const
{
    return m_ui->languageCombo->currentData().toString();
}

bool LanguageSettings::needsRestart() const
{
    return currentLanguage() != m_initLanguage;
}

void LanguageSettings::refresh()
{
    Preferences* preferences = Preferences::getInstance();
    m_ui->languageCombo->clear();
    for (const QString& code : preferences->getLanguages())
        m_ui->languageCombo->addItem(QLocale(code).nativeLanguageName(), code);
    // A stored code missing from the list makes findData() return -1, which leaves nothing
    // selected.
    m_ui->languageCombo->setCurrentIndex(m_ui->languageCombo->findData(preferences->getLanguage(), Qt::UserRole,
                                                                       Qt::MatchExactly | Qt::MatchCaseSensitive));

    m_ui->citiesCombo->clear();
    m_ui->citiesCombo->addItem(tr("none"));
    m_ui->citiesCombo->addItems(CityTable::getCities());
    const QString city = preferences->getDefaultCity();
    m_ui->citiesCombo->setCurrentIndex(
        city.isEmpty() ? 0 : m_ui->citiesCombo->findText(city, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void LanguageSettings::accept()
{
    Preferences* preferences = Preferences::getInstance();
    preferences->setLanguage(currentLanguage());
    // Index 0 is "none"; a stored city missing from the list leaves no selection.
    preferences->setDefaultCity(m_ui->citiesCombo->currentIndex() <= 0 ? QString() : m_ui->citiesCombo->currentText());
}
