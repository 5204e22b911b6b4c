/*
 * Lays out four margin inputs as a cross around a "The same" check box, each input being a number
 * box with a unit box beside it. The arrays of widgets, names, cells and signals all share the
 * index order of Side. Values live only in the widgets, so setters write to them and their change
 * signals are passed on as the editor's own. The check box only enables or disables inputs; it
 * copies no value from one side to another.
 */
#include "touchpanel/editors/marginseditor.h"

#include "model/touchpanel/tpitemmargin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSpinBox>
#include <QStandardItemModel>

MarginsEditor::MarginsEditor(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MarginsEditor"));
    // One model serves all four unit boxes, while each box keeps its own selection. The row number
    // is the unit value: 0 for px, 1 for percent.
    m_unitsModel = new QStandardItemModel(this);
    m_unitsModel->appendRow(new QStandardItem(tr("px")));
    m_unitsModel->appendRow(new QStandardItem(tr("%")));

    auto* grid = new QGridLayout(this);
    grid->setVerticalSpacing(20);
    // Ordered as in Side, since the loop index also picks the slot in the widget arrays.
    const char* names[4] = {"top", "bottom", "left", "right"};
    // Row and column of each side in a 3 by 3 grid: top at (0, 1), bottom at (2, 1), left at (1,
    // 0), right at (1, 2). The centre (1, 1) is left for the check box.
    const int cells[4][2] = {{0, 1}, {2, 1}, {1, 0}, {1, 2}};
    for (int side = 0; side < 4; ++side) {
        auto* pair = new QHBoxLayout;
        pair->setSpacing(6);
        auto* spinBox = new QSpinBox(this);
        spinBox->setObjectName(QString::fromLatin1(names[side]) + QStringLiteral("SpinBox"));
        spinBox->setRange(0, 1000);
        spinBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        spinBox->setMaximumWidth(50);
        auto* comboBox = new QComboBox(this);
        comboBox->setObjectName(QString::fromLatin1(names[side]) + QStringLiteral("ComboBox"));
        comboBox->setModel(m_unitsModel);
        comboBox->setMaximumWidth(50);
        pair->addWidget(spinBox);
        pair->addWidget(comboBox);
        grid->addLayout(pair, cells[side][0], cells[side][1]);
        m_spinBoxes[side] = spinBox;
        m_comboBoxes[side] = comboBox;
    }
    m_theSameCheckBox = new QCheckBox(tr("The same"), this);
    m_theSameCheckBox->setObjectName(QStringLiteral("theSameCheckBox"));
    grid->addWidget(m_theSameCheckBox, 1, 1);
    // Focus goes from the check box round the cross clockwise: left, top, right, bottom, each
    // number before its unit. Each call links just two widgets, so the calls have to follow one
    // another as a chain.
    setTabOrder(m_theSameCheckBox, m_spinBoxes[Left]);
    setTabOrder(m_spinBoxes[Left], m_comboBoxes[Left]);
    setTabOrder(m_comboBoxes[Left], m_spinBoxes[Top]);
    setTabOrder(m_spinBoxes[Top], m_comboBoxes[Top]);
    setTabOrder(m_comboBoxes[Top], m_spinBoxes[Right]);
    setTabOrder(m_spinBoxes[Right], m_comboBoxes[Right]);
    setTabOrder(m_comboBoxes[Right], m_spinBoxes[Bottom]);
    setTabOrder(m_spinBoxes[Bottom], m_comboBoxes[Bottom]);

    // Connected before the outgoing signal, so the inputs are already enabled or disabled when
    // listeners hear of the change.
    connect(m_theSameCheckBox, &QCheckBox::toggled, this, &MarginsEditor::theSameToggled);
    connect(m_theSameCheckBox, &QCheckBox::toggled, this, &MarginsEditor::theSameMarginsChanged);
    using Signal = void (MarginsEditor::*)(int);
    // Both signal tables follow the order of Side; swapping two entries would report one side's
    // change as another's.
    const Signal values[4] = {&MarginsEditor::topMarginChanged, &MarginsEditor::bottomMarginChanged,
                              &MarginsEditor::leftMarginChanged, &MarginsEditor::rightMarginChanged};
    const Signal units[4] = {&MarginsEditor::topMarginUnitsChanged, &MarginsEditor::bottomMarginUnitsChanged,
                             &MarginsEditor::leftMarginUnitsChanged, &MarginsEditor::rightMarginUnitsChanged};
    for (int side = 0; side < 4; ++side) {
        connect(m_spinBoxes[side], QOverload<int>::of(&QSpinBox::valueChanged), this, values[side]);
        connect(m_comboBoxes[side], QOverload<int>::of(&QComboBox::currentIndexChanged), this, units[side]);
    }
    // No toggled signal has been sent yet, so the enabled state is set once by hand.
    theSameToggled(m_theSameCheckBox->isChecked());
}

int MarginsEditor::topMargin() const { return m_spinBoxes[Top]->value(); }
// Returns the side's own number even while "The same" is checked. With top 10 and bottom 4 this
// still gives 4, so the caller has to apply theSameMargins() itself.
int MarginsEditor::bottomMargin() const { return m_spinBoxes[Bottom]->value(); }
int MarginsEditor::leftMargin() const { return m_spinBoxes[Left]->value(); }
int MarginsEditor::rightMargin() const { return m_spinBoxes[Right]->value(); }
int MarginsEditor::topMarginUnits() const { return m_comboBoxes[Top]->currentIndex(); }
int MarginsEditor::bottomMarginUnits() const { return m_comboBoxes[Bottom]->currentIndex(); }
int MarginsEditor::leftMarginUnits() const { return m_comboBoxes[Left]->currentIndex(); }
int MarginsEditor::rightMarginUnits() const { return m_comboBoxes[Right]->currentIndex(); }
bool MarginsEditor::theSameMargins() const { return m_theSameCheckBox->isChecked(); }

// The number box clamps to 0 to 1000, so -5 becomes 0; topMarginChanged is emitted only if the
// number shown changes.
void MarginsEditor::setTopMargin(int value) { m_spinBoxes[Top]->setValue(value); }
void MarginsEditor::setBottomMargin(int value) { m_spinBoxes[Bottom]->setValue(value); }
void MarginsEditor::setLeftMargin(int value) { m_spinBoxes[Left]->setValue(value); }
void MarginsEditor::setRightMargin(int value) { m_spinBoxes[Right]->setValue(value); }
// Expects 0 or 1; an index without a row in the units model leaves the box with no selection.
void MarginsEditor::setTopMarginUnits(int units) { m_comboBoxes[Top]->setCurrentIndex(units); }
void MarginsEditor::setBottomMarginUnits(int units) { m_comboBoxes[Bottom]->setCurrentIndex(units); }
void MarginsEditor::setLeftMarginUnits(int units) { m_comboBoxes[Left]->setCurrentIndex(units); }
void MarginsEditor::setRightMarginUnits(int units) { m_comboBoxes[Right]->setCurrentIndex(units); }
void MarginsEditor::setTheSameMargins(bool theSame) { m_theSameCheckBox->setChecked(theSame); }

// Loads the inputs from a margin item; null leaves them as they are. Each setter that changes an
// input emits its own signal at once, so listeners see the margins arrive one by one, not as a
// set.
void MarginsEditor::copyFromMarginItem(TpItemMargin* margins)
{
    if (!margins)
        return;
    setTopMargin(margins->topMargin());
    setBottomMargin(margins->bottomMargin());
    setLeftMargin(margins->leftMargin());
    setRightMargin(margins->rightMargin());
    setTopMarginUnits(margins->topMarginUnits());
    setBottomMarginUnits(margins->bottomMarginUnits());
    setLeftMarginUnits(margins->leftMarginUnits());
    setRightMarginUnits(margins->rightMarginUnits());
    // Disabled boxes still accept setValue, so the sides need not be loaded before this flag.
    setTheSameMargins(margins->theSame());
}

void MarginsEditor::theSameToggled(bool checked)
{
    // Top is left out because it stays editable in both states. The other sides keep their numbers
    // and show them again as they were when the box is unchecked.
    for (Side side : {Bottom, Left, Right}) {
        m_spinBoxes[side]->setEnabled(!checked);
        m_comboBoxes[side]->setEnabled(!checked);
    }
}
