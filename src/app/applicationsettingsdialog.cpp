/*
 * Builds the preferences window and drives its pages together through their common refresh and
 * accept. OK has every page write its controls, Close writes none, and Defaults resets Preferences
 * and has the pages load them again. The last tab and the geometry live in static members, so the
 * constructor of the next dialog can pick them up.
 */
#include "app/applicationsettingsdialog.h"

#include "app/appearancesettings.h"
#include "app/communicationsettings.h"
#include "app/languagesettings.h"
#include "app/namedentitysearchsettings.h"
#include "app/timesettings.h"
#include "app/unitssettings.h"
#include "controller/settings/verticaltabwidget.h"
#include "core/preferences.h"
#include "widgets/iconmessagebox.h"
#include "widgets/nvbutton.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

int ApplicationSettingsDialog::m_tabIndex = 0;
// Stays empty until a dialog has been closed with OK or Close; the constructor then leaves the
// window at its default geometry.
QByteArray ApplicationSettingsDialog::m_geometry;

ApplicationSettingsDialog::ApplicationSettingsDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Preferences"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);

    m_tabWidget = new VerticalTabWidget(nullptr, false, true);
    layout->addWidget(m_tabWidget);

    m_languageSettings = new LanguageSettings;
    m_appearanceSettings = new AppearanceSettings;
    m_unitsSettings = new UnitsSettings;
    m_timeSettings = new TimeSettings;
    m_namedEntitySearchSettings = new NamedEntitySearchSettings;
    m_communicationSettings = new CommunicationSettings;
    // The tabs are added in the order that pagesInTabOrder repeats, and m_tabIndex holds a
    // position among them. Keep all three in step when adding a page.
    m_tabWidget->addTab(m_languageSettings, tr("Language"));
    m_tabWidget->addTab(m_appearanceSettings, tr("Appearance"));
    m_tabWidget->addTab(m_unitsSettings, tr("Units"));
    m_tabWidget->addTab(m_timeSettings, tr("Time"));
    m_tabWidget->addTab(m_namedEntitySearchSettings, tr("Name searching"));
    m_tabWidget->addTab(m_communicationSettings, tr("Communication"));
    m_tabWidget->setSizes({200, 400});

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);

    auto* buttons = new QHBoxLayout;
    // The expanding spacer takes up the free width and pushes the buttons to the end of the row.
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* ok = new NvButton(tr("OK"), this);
    auto* defaultsButton = new NvButton(tr("Defaults"), this);
    auto* close = new NvButton(tr("Close"), this);
    ok->setDefault(true);
    for (NvButton* button : {ok, defaultsButton, close})
        buttons->addWidget(button);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &ApplicationSettingsDialog::accept);
    connect(defaultsButton, &QPushButton::clicked, this, &ApplicationSettingsDialog::defaults);
    connect(close, &QPushButton::clicked, this, &ApplicationSettingsDialog::reject);

    // Has to wait until the tabs exist, since the remembered index refers to one of them.
    m_tabWidget->setCurrentTab(m_tabIndex);
    if (!m_geometry.isEmpty())
        restoreGeometry(m_geometry);
}

bool ApplicationSettingsDialog::needsRestart() const
{
    return m_languageSettings->needsRestart() || m_appearanceSettings->needsRestart();
}

QList<ApplicationSettingsPage*> ApplicationSettingsDialog::pagesInTabOrder() const
{
    return {m_languageSettings, m_appearanceSettings,        m_unitsSettings,
            m_timeSettings,     m_namedEntitySearchSettings, m_communicationSettings};
}

void ApplicationSettingsDialog::showRestartMessage()
{
    IconMessageBox::information(this, tr("Applying changes"), tr("Some changes will be applied after restart."),
                                QMessageBox::Ok, QMessageBox::NoButton);
}

void ApplicationSettingsDialog::rememberPageAndGeometry()
{
    m_tabIndex = m_tabWidget->currentTabIndex();
    m_geometry = saveGeometry();
}

void ApplicationSettingsDialog::accept()
{
    // The notice offers only OK and cannot stop anything: the pages are written whether or not it
    // appears.
    if (needsRestart())
        showRestartMessage();
    for (ApplicationSettingsPage* page : pagesInTabOrder())
        page->accept();
    // Recorded before the base class hides the window, while the geometry is still that of the
    // visible dialog.
    rememberPageAndGeometry();
    QDialog::accept();
}

// Escape and the window's close button end here too. No page's accept runs, so changes made in the
// controls are dropped with the dialog.
void ApplicationSettingsDialog::reject()
{
    rememberPageAndGeometry();
    QDialog::reject();
}

void ApplicationSettingsDialog::defaults()
{
    // Judged on what the pages show before the reset.
    if (needsRestart())
        showRestartMessage();
    // The reset acts on Preferences directly, so the pages must load from it afterwards; letting
    // them accept instead would write the old control values back.
    Preferences::getInstance()->resetDefaults();
    for (ApplicationSettingsPage* page : pagesInTabOrder())
        page->refresh();
    // The base version closes the dialog without running the override above, so the pages are not
    // written and the remembered tab and geometry stay as they were.
    QDialog::accept();
}
