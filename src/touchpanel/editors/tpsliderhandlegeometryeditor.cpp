/*
 * Offers a slider handle's width, height and radius, each as a number with a unit, plus one check
 * box, as properties with change signals. The widgets themselves are the only storage: getters
 * read them, setters write them, and the widgets' own signals are passed on as the notify signals.
 * A change therefore takes the same path whether it comes from the user or from a setter.
 */
#include "touchpanel/editors/tpsliderhandlegeometryeditor.h"

#include "widgets/nvcombobox.h"
#include "widgets/nvspinbox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>

#include <limits>

TpSliderHandleGeometryEditor::TpSliderHandleGeometryEditor(QWidget* parent)
    : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    const QStringList labels = {tr("Width:"), tr("Height:"), tr("Radius")};
    // Addresses of the members, so that the loop can create the widgets and store them in one go.
    // The order must match labels: width, height, radius.
    NvSpinBox** boxes[3] = {&m_width, &m_height, &m_radius};
    NvComboBox** units[3] = {&m_widthUnits, &m_heightUnits, &m_radiusUnits};
    // Row 0 is width, 1 height and 2 radius. The range is the same for both units, so a percentage
    // may go above 100. The unit items are added in the order px, %, which makes 0 pixels and 1
    // percent.
    for (int row = 0; row < 3; ++row) {
        *boxes[row] = new NvSpinBox(this);
        (*boxes[row])->setRange(0, std::numeric_limits<int>::max());
        *units[row] = new NvComboBox(this);
        (*units[row])->addItems({tr("px"), tr("%")});
        (*units[row])->setMinimumWidth(0);
        grid->addWidget(new QLabel(labels.at(row), this), row, 0);
        grid->addWidget(*boxes[row], row, 1);
        grid->addWidget(*units[row], row, 2);
    }
    // Takes up the spare width in a fourth column, so the three columns in use stay together at
    // the left.
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 3);
    m_keepInside = new QCheckBox(tr("Keep handler inside track"), this);
    grid->addWidget(m_keepInside, 3, 0, 1, 3);

    // Picks the int version, since valueChanged and currentIndexChanged can have more than one
    // overload and a bare address would be ambiguous.
    const auto spin = QOverload<int>::of(&QSpinBox::valueChanged);
    const auto index = QOverload<int>::of(&QComboBox::currentIndexChanged);
    // Signals are connected to signals, with no slot between. This comes after the unit combos are
    // filled, as adding their first item moves the index from -1 to 0 and would be passed on as a
    // change.
    connect(m_width, spin, this, &TpSliderHandleGeometryEditor::handleWidthChanged);
    connect(m_height, spin, this, &TpSliderHandleGeometryEditor::handleHeightChanged);
    connect(m_radius, spin, this, &TpSliderHandleGeometryEditor::handleRadiusChanged);
    connect(m_widthUnits, index, this, &TpSliderHandleGeometryEditor::handleWidthUnitsChanged);
    connect(m_heightUnits, index, this, &TpSliderHandleGeometryEditor::handleHeightUnitsChanged);
    connect(m_radiusUnits, index, this, &TpSliderHandleGeometryEditor::handleRadiusUnitsChanged);
    connect(m_keepInside, &QCheckBox::toggled, this, &TpSliderHandleGeometryEditor::keepHandleInsideTrackChanged);
}

int TpSliderHandleGeometryEditor::handleWidth() const { return m_width->value(); }
int TpSliderHandleGeometryEditor::handleHeight() const { return m_height->value(); }
int TpSliderHandleGeometryEditor::handleRadius() const { return m_radius->value(); }
int TpSliderHandleGeometryEditor::handleWidthUnits() const { return m_widthUnits->currentIndex(); }
int TpSliderHandleGeometryEditor::handleHeightUnits() const { return m_heightUnits->currentIndex(); }
int TpSliderHandleGeometryEditor::handleRadiusUnits() const { return m_radiusUnits->currentIndex(); }
bool TpSliderHandleGeometryEditor::keepHandleInsideTrack() const { return m_keepInside->isChecked(); }

// A negative value is raised to 0 by the spin box. Setting the value already held emits nothing,
// which ends the loop when two sides keep each other up to date.
void TpSliderHandleGeometryEditor::setHandleWidth(int value) { m_width->setValue(value); }
void TpSliderHandleGeometryEditor::setHandleHeight(int value) { m_height->setValue(value); }
void TpSliderHandleGeometryEditor::setHandleRadius(int value) { m_radius->setValue(value); }
// Only the unit changes and the number is not converted: 50 px becomes 50 %. An index other than 0
// or 1 leaves the combo without a selection, and the getter then returns -1.
void TpSliderHandleGeometryEditor::setHandleWidthUnits(int units) { m_widthUnits->setCurrentIndex(units); }
void TpSliderHandleGeometryEditor::setHandleHeightUnits(int units) { m_heightUnits->setCurrentIndex(units); }
void TpSliderHandleGeometryEditor::setHandleRadiusUnits(int units) { m_radiusUnits->setCurrentIndex(units); }
void TpSliderHandleGeometryEditor::setKeepHandleInsideTrack(bool keep) { m_keepInside->setChecked(keep); }
