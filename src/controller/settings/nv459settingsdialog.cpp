/*
 * Offers the same four levels for buzzer, indicators and backlight, adds the dark mode controls of
 * the base class and preselects the stored values. The choices are read back from the controls by
 * settings(), which leaves m_settings as it was.
 */
#include "controller/settings/nv459settingsdialog.h"

#include <QComboBox>
#include <QLabel>

namespace {

// The disambiguation gives each list its own translation entries, so Off can be worded differently
// for a sound and for a light. The levels 0 to 3 are the same in all cases.
QList<QPair<QString, int>> nv459Levels(const char* disambiguation)
{
    return {{NV459SettingsDialog::tr("Off", disambiguation), 0},
            {NV459SettingsDialog::tr("Low", disambiguation), 1},
            {NV459SettingsDialog::tr("Medium", disambiguation), 2},
            {NV459SettingsDialog::tr("High", disambiguation), 3}};
}

} // namespace

NV459SettingsDialog::NV459SettingsDialog(nv459_settings_t& settings, QWidget* parent)
    : ModuleSettingsDialog(parent)
    , m_settings(settings)
{
    setWindowTitle(tr("NV459 Settings"));
    m_buzzer = new QComboBox(this);
    m_buzzer->setObjectName(QStringLiteral("buzzerVolumeComboBox"));
    fillCombo(m_buzzer, nv459Levels("buzzer"));
    m_lighting = new QComboBox(this);
    m_lighting->setObjectName(QStringLiteral("lightingLevelComboBox"));
    fillCombo(m_lighting, nv459Levels("lighting level"));
    m_backlight = new QComboBox(this);
    m_backlight->setObjectName(QStringLiteral("backlightComboBox"));
    fillCombo(m_backlight, nv459Levels("backlight"));
    addRow(0, new QLabel(tr("Buzzer:"), this), m_buzzer);
    addRow(1, new QLabel(tr("Indicator brightness:"), this), m_lighting);
    addRow(2, new QLabel(tr("Backlight:"), this), m_backlight);
    addDarkMode(4, m_settings.darkMode, m_settings.darkModeTimeout);
    finishLayout(40);

    // Here -1 is passed as the last argument, which is not the index of an item, so no level is
    // named as a substitute.
    selectValue(m_buzzer, m_settings.buzzerVolume, -1);
    selectValue(m_lighting, m_settings.indicatorBrightness, -1);
    selectValue(m_backlight, m_settings.backlight, -1);
}

nv459_settings_t NV459SettingsDialog::settings() const
{
    nv459_settings_t result;
    result.buzzerVolume = comboValue(m_buzzer);
    result.backlight = comboValue(m_backlight);
    result.indicatorBrightness = comboValue(m_lighting);
    result.darkMode = darkModeValue();
    result.darkModeTimeout = timeoutValue();
    return result;
}
