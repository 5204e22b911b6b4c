/*
 * Builds a form with two percentage lists and the dark mode controls of the base class, then
 * selects the stored values. The edited values exist only in the controls until settings() gathers
 * them into a new structure.
 */
#include "controller/settings/nv405settingsdialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

NV405SettingsDialog::NV405SettingsDialog(nv405_settings_t& settings, QWidget* parent)
    : ModuleSettingsDialog(parent)
    , m_settings(settings)
{
    setWindowTitle(tr("NV405 Settings"));
    m_form->setObjectName(QStringLiteral("mainLayout"));
    // Eleven entries, 0 to 100 in steps of ten, with the percentage itself as item data; the index
    // is a tenth of it.
    QList<QPair<QString, int>> percents;
    for (int percent = 0; percent <= 100; percent += 10)
        percents.append({tr("%1 %").arg(percent), percent});
    m_brightness = new QComboBox(this);
    m_brightness->setObjectName(QStringLiteral("brightnessCombo"));
    fillCombo(m_brightness, percents);
    m_backlight = new QComboBox(this);
    m_backlight->setObjectName(QStringLiteral("backlightCombo"));
    fillCombo(m_backlight, percents);
    auto* indicator = new QLabel(tr("Indicator brightness:"), this);
    indicator->setObjectName(QStringLiteral("indicatorLabel"));
    auto* backlight = new QLabel(tr("Backlight:"), this);
    backlight->setObjectName(QStringLiteral("backlightLabel"));
    addRow(0, indicator, m_brightness);
    addRow(1, backlight, m_backlight);
    addDarkMode(3, m_settings.darkMode, m_settings.darkModeTimeout);
    finishLayout(128);

    // A value that is no step of ten shows the last item.
    const int last = m_brightness->count() - 1;
    // Selection comes after fillCombo, since last is taken from the filled list: index 10, the 100
    // % item.
    selectValue(m_brightness, m_settings.indicatorBrightness, last);
    selectValue(m_backlight, m_settings.backlight, last);
}

nv405_settings_t NV405SettingsDialog::settings() const
{
    nv405_settings_t result;
    result.backlight = comboValue(m_backlight);
    result.indicatorBrightness = comboValue(m_brightness);
    result.darkMode = darkModeValue();
    result.darkModeTimeout = timeoutValue();
    return result;
}
