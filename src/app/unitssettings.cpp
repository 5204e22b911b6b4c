#include "app/unitssettings.h"

#include "core/graphicprojectunits.h"
#include "core/preferences.h"
#include "ui_unitssettings.h"

#include <QButtonGroup>

namespace {

using Unit = GraphicProjectUnits::Unit;

// Row of the unit combo boxes -> unit.
const Unit unitsOfRows[] = {GraphicProjectUnits::MILIMETER, GraphicProjectUnits::CENTIMETER,
                            GraphicProjectUnits::METER,     GraphicProjectUnits::INCH,
                            GraphicProjectUnits::FOOT,      GraphicProjectUnits::YARD};

} // namespace

UnitsSettings::UnitsSettings(QWidget* parent)
    : ApplicationSettingsPage(parent)
    , m_ui(std::make_unique<Ui_UnitsSettings>())
{
    m_ui->setupUi(this);
    // Same order as unitsOfRows.
    const QStringList texts = {tr("millimeter [mm]"), tr("centimeter [cm]"), tr("meter [m]"),
                               tr("inch [in]"),       tr("foot [ft]"),       tr("yard [yd]")};
    for (QComboBox* combo : {m_ui->primaryUnitCombo, m_ui->secondaryUnitCombo, m_ui->deviceLibraryUnitCombo})
        combo->addItems(texts);
    auto* origin = new QButtonGroup(this);
    origin->addButton(m_ui->bottomLeft);
    origin->addButton(m_ui->topLeft);
    auto* minimumSize = new QButtonGroup(this);
    minimumSize->addButton(m_ui->minItemSizeYes);
    minimumSize->addButton(m_ui->minItemSizeNo);
    refresh();
}

UnitsSettings::~UnitsSettings() = default;

void UnitsSettings::refresh()
{
    Preferences* preferences = Preferences::getInstance();
    m_ui->primaryUnitCombo->setCurrentIndex(settingsRowOfValue(unitsOfRows, preferences->getPrimaryUnit(), 0));
    m_ui->secondaryUnitCombo->setCurrentIndex(settingsRowOfValue(unitsOfRows, preferences->getSecondaryUnit(), 0));
    m_ui->deviceLibraryUnitCombo->setCurrentIndex(
        settingsRowOfValue(unitsOfRows, preferences->getDeviceLibraryUnit(), 0));
    (preferences->startCoordsAtTopLeft() ? m_ui->topLeft : m_ui->bottomLeft)->setChecked(true);
    (preferences->isMinItemSizeActive() ? m_ui->minItemSizeYes : m_ui->minItemSizeNo)->setChecked(true);
}

void UnitsSettings::accept()
{
    Preferences* preferences = Preferences::getInstance();
    preferences->setGraphicProject(
        settingsValueOfRow(unitsOfRows, m_ui->primaryUnitCombo->currentIndex(), GraphicProjectUnits::METER),
        settingsValueOfRow(unitsOfRows, m_ui->secondaryUnitCombo->currentIndex(), GraphicProjectUnits::METER));
    preferences->setDeviceLibraryUnit(
        settingsValueOfRow(unitsOfRows, m_ui->deviceLibraryUnitCombo->currentIndex(), GraphicProjectUnits::CENTIMETER));
    preferences->setMinItemSizeActive(m_ui->minItemSizeYes->isChecked());
    preferences->setStartCoordsAtTopLeft(m_ui->topLeft->isChecked());
}
