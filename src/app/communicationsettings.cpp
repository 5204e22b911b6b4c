/*
 * Shows the connection preferences, with one check box for each driver type that Preferences
 * reports as possible. m_driverTypes maps the type string to its box; refresh walks it to tick the
 * chosen types and accept walks it to collect them. The automatic login box is also read again
 * each time the page is shown.
 */
#include "app/communicationsettings.h"

#include "core/preferences.h"
#include "model/projectmanager.h"
#include "ui_communicationsettings.h"

#include <QCheckBox>

CommunicationSettings::CommunicationSettings(QWidget* parent)
    : ApplicationSettingsPage(parent)
    , m_ui(std::make_unique<Ui_CommunicationSettings>())
{
    m_ui->setupUi(this);
    Preferences* preferences = Preferences::getInstance();
    for (const QString& type : preferences->getPossibleDriverTypes()) {
        // The box shows a readable name, while the raw type string stays the key in the map,
        // because that is the form Preferences stores.
        auto* box = new QCheckBox(ProjectManager::projectTypeSelectorString(
                                      ProjectManager::projectTypeFromString(type), BRAND_NOLVEX),
                                  m_ui->driverTypesGroupBox);
        // The group box must already have a layout from the form, as the boxes are added to it
        // here.
        m_ui->driverTypesGroupBox->layout()->addWidget(box);
        m_driverTypes.insert(type, box);
    }
    m_ui->reconnectionDelaySpinBox->setValue(preferences->reconnectionDelay());
    m_ui->autologinCheckBox->setChecked(preferences->autoLogin());
    refresh();
}

CommunicationSettings::~CommunicationSettings() = default;

void CommunicationSettings::refresh()
{
    Preferences* preferences = Preferences::getInstance();
    m_ui->askForLogoutOnQuitCheckBox->setChecked(preferences->askForLogoutOnQuit());
    const QList<QString> chosen = preferences->getChosenDriverTypes();
    // Every box is set either way, so ticks left from before a reset are cleared. A chosen type
    // that has no box is passed over.
    for (auto it = m_driverTypes.cbegin(); it != m_driverTypes.cend(); ++it)
        it.value()->setChecked(chosen.contains(it.key()));
}

void CommunicationSettings::accept()
{
    Preferences* preferences = Preferences::getInstance();
    preferences->setAskForLogoutOnQuit(m_ui->askForLogoutOnQuitCheckBox->isChecked());
    // The preferences keep the installation's order, whatever the order here.
    QList<QString> chosen;
    for (auto it = m_driverTypes.cbegin(); it != m_driverTypes.cend(); ++it) {
        if (it.value()->isChecked())
            chosen.append(it.key());
    }
    // With no box ticked, this hands over an empty list.
    preferences->setChosenDriverTypes(chosen);
    preferences->setAutoLogin(m_ui->autologinCheckBox->isChecked());
    preferences->setReconnectionDelay(m_ui->reconnectionDelaySpinBox->value());
}

void CommunicationSettings::showEvent(QShowEvent* event)
{
    // The login dialogs may have changed it since the page was built.
    m_ui->autologinCheckBox->setChecked(Preferences::getInstance()->autoLogin());
    ApplicationSettingsPage::showEvent(event);
}
