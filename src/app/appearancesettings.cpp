/*
 * Shows the appearance preferences as controls and stores them again on accept. The constructor
 * ties opposite buttons into exclusive pairs, loads the values through refresh and only then notes
 * the skin shown. needsRestart compares the combo box with that note, while accept is the one
 * place here that writes the controls to Preferences.
 */
#include "app/appearancesettings.h"

#include "core/preferences.h"
#include "ui_appearancesettings.h"
#include "widgets/paletteeditor.h"

#include <QButtonGroup>

namespace {

// Checks one button of an exclusive pair; its group clears the partner.
void appearanceSetPair(QAbstractButton* whenTrue, QAbstractButton* whenFalse, bool value)
{
    (value ? whenTrue : whenFalse)->setChecked(true);
}

} // namespace

AppearanceSettings::AppearanceSettings(QWidget* parent)
    : ApplicationSettingsPage(parent)
    , m_ui(std::make_unique<Ui_AppearanceSettings>())
{
    m_ui->setupUi(this);
    const QList<QPair<QAbstractButton*, QAbstractButton*>> pairs = {
        {m_ui->tabsNormal, m_ui->tabsSlim},
        {m_ui->naviVisible, m_ui->naviHidden},
        {m_ui->naviActionNormal, m_ui->naviActionInverted},
        {m_ui->pointerArrow, m_ui->pointerCrosshair},
    };
    for (const auto& pair : pairs) {
        // Each pair gets a group of its own, so checking a button clears its partner and leaves
        // the other pairs alone.
        auto* group = new QButtonGroup(this);
        group->addButton(pair.first);
        group->addButton(pair.second);
    }
    if (Preferences::getInstance()->isDeveloper())
        connect(m_ui->editPaletteButton, &QPushButton::clicked, this, &AppearanceSettings::showPaletteEditor);
    else
        m_ui->editPaletteButton->hide();
    refresh();
    // Has to follow refresh(), which fills the combo box and selects the stored skin.
    m_initSkinName = currentSkinName();
}

AppearanceSettings::~AppearanceSettings() = default;

QString AppearanceSettings::currentSkinName() const
{
    return m_ui->skinsCombo->currentText();
}

bool AppearanceSettings::needsRestart() const
{
    // Compared with the skin shown at construction, so choosing another one and then going back
    // needs no restart.
    return currentSkinName() != m_initSkinName;
}

void AppearanceSettings::refresh()
{
    Preferences* preferences = Preferences::getInstance();
    // refresh also runs after a reset to defaults; without clearing, the skins would be listed
    // twice.
    m_ui->skinsCombo->clear();
    m_ui->skinsCombo->addItems(preferences->getSkins());
    // A stored skin that is not in the list gives -1 and leaves the combo box without a selection.
    m_ui->skinsCombo->setCurrentIndex(
        m_ui->skinsCombo->findText(preferences->getSkin(), Qt::MatchExactly | Qt::MatchCaseSensitive));

    // The button that stands for true comes first, so the order within a pair follows the meaning
    // of each preference.
    appearanceSetPair(m_ui->tabsSlim, m_ui->tabsNormal, preferences->areTabsSlim());
    appearanceSetPair(m_ui->naviVisible, m_ui->naviHidden, preferences->showNaviButtons());
    appearanceSetPair(m_ui->naviActionInverted, m_ui->naviActionNormal, preferences->invertedNaviButtons());
    appearanceSetPair(m_ui->pointerCrosshair, m_ui->pointerArrow, preferences->useCrosshair());
    m_ui->naviButtonsSize->setValue(preferences->naviButtonsSize());
}

void AppearanceSettings::accept()
{
    Preferences* preferences = Preferences::getInstance();
    preferences->setSkinName(currentSkinName());
    preferences->setTabsSlim(m_ui->tabsSlim->isChecked());
    preferences->setShowNaviButtons(m_ui->naviVisible->isChecked());
    preferences->setNaviButtonsSize(m_ui->naviButtonsSize->value());
    preferences->setInvertedNaviButtons(m_ui->naviActionInverted->isChecked());
    preferences->setUseCrosshair(m_ui->pointerCrosshair->isChecked());
}

void AppearanceSettings::showPaletteEditor()
{
    PaletteEditor editor(this);
    editor.setWindowTitle(tr("Palette editor"));
    editor.exec();
}
