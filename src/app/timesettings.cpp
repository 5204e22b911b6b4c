#include "app/timesettings.h"

#include "core/preferences.h"
#include "ui_timesettings.h"

#include <QtMath>

TimeSettings::TimeSettings(QWidget* parent)
    : ApplicationSettingsPage(parent)
    , m_ui(std::make_unique<Ui_TimeSettings>())
{
    m_ui->setupUi(this);
    struct Zenith
    {
        QString text;
        double degrees;
        QString tip;
    };
    // The official zenith is stored rounded, as 90.83.
    const Zenith zeniths[] = {
        {tr("Official 90°50'"), 90.83, tr("Sun appears above the horizon.")},
        {tr("Civil 96°"), 96.0, tr("Sun is 6° below horizon, sky is illuminated.")},
        {tr("Nautical 102°"), 102.0, tr("Sun is 6° to 12° below horizon, bright stars and horizon are visible.")},
        {tr("Astronomical 108°"), 108.0,
         tr("Sun is 18° below horizon, faint stars, galaxies and other objects are difficult to observe.")},
    };
    for (const Zenith& zenith : zeniths) {
        m_ui->zenithCombo->addItem(zenith.text, zenith.degrees);
        m_ui->zenithCombo->setItemData(m_ui->zenithCombo->count() - 1, zenith.tip, Qt::ToolTipRole);
    }
    refresh();
}

TimeSettings::~TimeSettings() = default;

void TimeSettings::refresh()
{
    Preferences* preferences = Preferences::getInstance();
    m_ui->includeOffsetComboBox->setChecked(preferences->includeSunOffset());
    // The nearest row; on equal distance the lower row.
    const double stored = preferences->zenith();
    int nearest = 0;
    for (int row = 1; row < m_ui->zenithCombo->count(); ++row) {
        if (qAbs(m_ui->zenithCombo->itemData(row).toDouble() - stored)
            < qAbs(m_ui->zenithCombo->itemData(nearest).toDouble() - stored))
            nearest = row;
    }
    m_ui->zenithCombo->setCurrentIndex(nearest);
}

void TimeSettings::accept()
{
    Preferences* preferences = Preferences::getInstance();
    preferences->setIncludeSunOffset(m_ui->includeOffsetComboBox->isChecked());
    preferences->setZenith(m_ui->zenithCombo->currentData().toDouble());
}
