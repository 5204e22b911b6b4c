/*
 * Extends the font editor with the rows that set up a slider's value: the range it sends, how the
 * value is displayed, and where the text sits. The constructor puts its rows into the layout
 * inherited from FontEditor and connects each input to a signal of the editor. Percent and Range
 * are exclusive buttons, and a switch runs through onUnitsChanged, which shows or hides the range
 * fields before it emits valueModeChanged. The inputs are the only store, so getters read them and
 * setters write them.
 */
#include "touchpanel/editors/slidervalueeditor.h"

#include "touchpanel/editors/fontpositioneditor.h"
#include "widgets/sliderspinbox.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

namespace {

// Rich text is set explicitly because the headings passed in carry bold tags.
QLabel* headingLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::RichText);
    label->setIndent(5);
    return label;
}

// The layout has no parent yet; inserting it into the rows layout gives it one. Widgets go in as
// direct items, which setLayoutVisible relies on, and the closing stretch keeps them to the left.
QHBoxLayout* row(std::initializer_list<QWidget*> widgets)
{
    auto* layout = new QHBoxLayout;
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    layout->addStretch();
    return layout;
}

} // namespace

SliderValueEditor::SliderValueEditor(QWidget* parent)
    : FontEditor(parent)
{
    rowsLayout()->setSpacing(5);
    m_sendLabel = headingLabel(tr("<b>SEND:</b>"), this);
    m_controlMinSpinBox = new QSpinBox(this);
    m_controlMaxSpinBox = new QSpinBox(this);
    // Both ends cover one byte. The lower box stays at 0 and the upper one is set to 255, so the
    // full range is sent by default.
    for (QSpinBox* box : {m_controlMinSpinBox, m_controlMaxSpinBox})
        box->setRange(0, 255);
    m_controlMaxSpinBox->setValue(255);
    m_percentButton = new QRadioButton(tr("Percent"), this);
    m_rangeButton = new QRadioButton(tr("Range"), this);
    // The group makes the two buttons exclusive, and their ids are the ValueMode values.
    m_modeGroup = new QButtonGroup(this);
    m_modeGroup->addButton(m_percentButton, TpSliderValue::PercentageMode);
    m_modeGroup->addButton(m_rangeButton, TpSliderValue::AbsoluteMode);
    m_fromSpinBox = new QDoubleSpinBox(this);
    m_toSpinBox = new QDoubleSpinBox(this);
    for (QDoubleSpinBox* box : {m_fromSpinBox, m_toSpinBox}) {
        box->setDecimals(2);
        // lowest() is the most negative double; min() would be the smallest positive one and shut
        // out zero and negative values.
        box->setRange(std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
        box->setValue(0);
    }
    m_unitsEdit = new QLineEdit(this);
    m_precisionSpinBox = new QSpinBox(this);
    // Separate from the two decimals of the From and To boxes: it is stored as a setting and does
    // not change how those boxes round.
    m_precisionSpinBox->setRange(0, 6);
    m_trailingZerosCheckBox = new QCheckBox(tr("display insignificant zeros:"), this);

    QVBoxLayout* rows = rowsLayout();
    // Counts up the insert position, so these rows land in this order above whatever FontEditor
    // has already put in the layout. Only the position row, added with addLayout, goes to the end.
    int at = 0;
    rows->insertWidget(at++, m_sendLabel);
    // Kept as a member so that hideSendRow can find the row's widgets; the range and units rows
    // are kept for onUnitsChanged.
    m_sendRow = row({new QLabel(tr("From:"), this), m_controlMinSpinBox, new QLabel(tr("To:"), this), m_controlMaxSpinBox});
    rows->insertLayout(at++, m_sendRow);
    rows->insertWidget(at++, headingLabel(tr("<b>DISPLAY:</b>"), this));
    rows->insertLayout(at++, row({m_percentButton, m_rangeButton}));
    m_rangeRow = row({new QLabel(tr("From:"), this), m_fromSpinBox, new QLabel(tr("To:"), this), m_toSpinBox});
    rows->insertLayout(at++, m_rangeRow);
    m_unitsRow = row({new QLabel(tr("Unit:"), this), m_unitsEdit, new QLabel(tr("decimal places:"), this), m_precisionSpinBox});
    rows->insertLayout(at++, m_unitsRow);
    rows->insertLayout(at++, row({m_trailingZerosCheckBox}));
    m_positionEditor = new FontPositionEditor(this);
    auto* positionRow = new QHBoxLayout;
    positionRow->addWidget(new QLabel(tr("Position:"), this));
    positionRow->addWidget(m_positionEditor, 1);
    rows->addLayout(positionRow);

    // The chain runs from the mode buttons through the range and unit fields into the font fields
    // inherited from FontEditor.
    setTabOrder(m_percentButton, m_rangeButton);
    setTabOrder(m_rangeButton, m_fromSpinBox);
    setTabOrder(m_fromSpinBox, m_toSpinBox);
    setTabOrder(m_toSpinBox, m_unitsEdit);
    setTabOrder(m_unitsEdit, familyComboBox());
    setTabOrder(familyComboBox(), sizeSpinBox());
    setTabOrder(sizeSpinBox(), opacityWidget());

    connect(m_modeGroup, QOverload<QAbstractButton*, bool>::of(&QButtonGroup::buttonToggled), this,
            &SliderValueEditor::onUnitsChanged);
    // valueChanged may be overloaded, so the wanted signature is picked once here and used for all
    // the boxes below.
    const auto doubleChanged = QOverload<double>::of(&QDoubleSpinBox::valueChanged);
    const auto intChanged = QOverload<int>::of(&QSpinBox::valueChanged);
    connect(m_fromSpinBox, doubleChanged, this, &SliderValueEditor::fromChanged);
    connect(m_toSpinBox, doubleChanged, this, &SliderValueEditor::toChanged);
    connect(m_unitsEdit, &QLineEdit::textChanged, this, &SliderValueEditor::unitsChanged);
    connect(m_controlMinSpinBox, intChanged, this, &SliderValueEditor::controlMinChanged);
    connect(m_controlMaxSpinBox, intChanged, this, &SliderValueEditor::controlMaxChanged);
    connect(m_precisionSpinBox, intChanged, this, &SliderValueEditor::precisionChanged);
    connect(m_trailingZerosCheckBox, &QCheckBox::toggled, this, &SliderValueEditor::trailingZerosChanged);
    connect(m_positionEditor, &FontPositionEditor::alignmentChanged, this, &SliderValueEditor::valueAlignmentChanged);
    connect(m_positionEditor, &FontPositionEditor::horizontalOffsetChanged, this,
            &SliderValueEditor::horizontalOffsetChanged);
    connect(m_positionEditor, &FontPositionEditor::verticalOffsetChanged, this,
            &SliderValueEditor::verticalOffsetChanged);
    connect(m_positionEditor, &FontPositionEditor::horizontalOffsetUnitsChanged, this,
            &SliderValueEditor::horizontalOffsetUnitsChanged);
    connect(m_positionEditor, &FontPositionEditor::verticalOffsetUnitsChanged, this,
            &SliderValueEditor::verticalOffsetUnitsChanged);
    // Must come after the buttonToggled connection: this first check runs onUnitsChanged, which
    // hides the Range fields. Checked earlier, the form would open in Percent mode with those
    // fields showing.
    m_percentButton->setChecked(true);
    setFocusProxy(m_percentButton);
    // Alignment is chosen in the position editor here, and valueAlignment() reads it from there.
    for (QAction* action : {m_alignLeftAction, m_alignCenterAction, m_alignRightAction})
        action->setVisible(false);
}

TpSliderValue::ValueMode SliderValueEditor::valueMode() const
{
    return m_percentButton->isChecked() ? TpSliderValue::PercentageMode : TpSliderValue::AbsoluteMode;
}

Qt::Alignment SliderValueEditor::valueAlignment() const { return m_positionEditor->alignment(); }
// Still returns the stored number in Percent mode, when the box is hidden; the same holds for
// to(), units(), precision() and trailingZeros().
double SliderValueEditor::from() const { return m_fromSpinBox->value(); }
double SliderValueEditor::to() const { return m_toSpinBox->value(); }
QString SliderValueEditor::units() const { return m_unitsEdit->text(); }
int SliderValueEditor::controlMin() const { return m_controlMinSpinBox->value(); }
int SliderValueEditor::controlMax() const { return m_controlMaxSpinBox->value(); }
int SliderValueEditor::precision() const { return m_precisionSpinBox->value(); }
bool SliderValueEditor::trailingZeros() const { return m_trailingZerosCheckBox->isChecked(); }
int SliderValueEditor::horizontalOffset() const { return m_positionEditor->horizontalOffset(); }
int SliderValueEditor::verticalOffset() const { return m_positionEditor->verticalOffset(); }
int SliderValueEditor::horizontalOffsetUnits() const { return m_positionEditor->horizontalOffsetUnits(); }
int SliderValueEditor::verticalOffsetUnits() const { return m_positionEditor->verticalOffsetUnits(); }

void SliderValueEditor::setValueMode(TpSliderValue::ValueMode mode)
{
    // Every mode other than PercentageMode selects Range. Checking a button that is already
    // checked toggles nothing, so no valueModeChanged follows.
    if (mode != TpSliderValue::PercentageMode)
        m_rangeButton->setChecked(true);
    else
        m_percentButton->setChecked(true);
}

void SliderValueEditor::setValueAlignment(Qt::Alignment alignment) { m_positionEditor->setAlignment(alignment); }
// The box rounds to two decimals, so 3.14159 is kept as 3.14.
void SliderValueEditor::setFrom(double from) { m_fromSpinBox->setValue(from); }
void SliderValueEditor::setTo(double to) { m_toSpinBox->setValue(to); }
void SliderValueEditor::setUnits(const QString& units) { m_unitsEdit->setText(units); }
// Clamped to 0 to 255, so 300 becomes 255.
void SliderValueEditor::setControlMin(int value) { m_controlMinSpinBox->setValue(value); }
void SliderValueEditor::setControlMax(int value) { m_controlMaxSpinBox->setValue(value); }
// Clamped to 0 to 6.
void SliderValueEditor::setPrecision(int precision) { m_precisionSpinBox->setValue(precision); }
void SliderValueEditor::setTrailingZeros(bool on) { m_trailingZerosCheckBox->setChecked(on); }
void SliderValueEditor::setHorizontalOffset(int offset) { m_positionEditor->setHorizontalOffset(offset); }
void SliderValueEditor::setVerticalOffset(int offset) { m_positionEditor->setVerticalOffset(offset); }
void SliderValueEditor::setHorizontalOffsetUnits(int units) { m_positionEditor->setHorizontalOffsetUnits(units); }
void SliderValueEditor::setVerticalOffsetUnits(int units) { m_positionEditor->setVerticalOffsetUnits(units); }

bool SliderValueEditor::isSendRowVisible() const
{
    // isHidden() tells whether the widget itself was hidden, so the answer is right even while the
    // editor is not on screen; isVisible() would then be false. The label and one box stand for
    // the whole row, as hideSendRow hides them together.
    return !m_sendLabel->isHidden() && !m_controlMinSpinBox->isHidden();
}

// Loads the form from a slider value; null leaves it unchanged. Inputs that change emit their
// signals one by one, so a listener that writes back to a model runs in the middle of the load.
void SliderValueEditor::updateFromSliderValue(const TpSliderValue* value)
{
    if (!value)
        return;
    // Kept in a local because updateFromFont takes a pointer, which needs a font that outlives the
    // expression.
    const QFont font = value->font();
    updateFromFont(&font, value->color());
    setValueAlignment(value->alignment());
    setFrom(value->minValue());
    setTo(value->maxValue());
    setValueMode(value->mode());
    setUnits(value->textUnits());
    setControlMin(value->controlMin());
    setControlMax(value->controlMax());
    setPrecision(value->precision());
    setTrailingZeros(value->trailingZeros());
    setHorizontalOffset(value->horizontalOffset());
    setVerticalOffset(value->verticalOffset());
}

// A layout cannot be hidden itself, so its widgets are handled one at a time. Stretches have no
// widget and are skipped, and so would be a nested layout with all its widgets.
void SliderValueEditor::setLayoutVisible(QLayout* layout, bool visible)
{
    for (int i = 0; i < layout->count(); ++i) {
        if (QWidget* widget = layout->itemAt(i)->widget())
            widget->setVisible(visible);
    }
}

// The boxes keep their values, so controlMin() and controlMax() still work afterwards.
void SliderValueEditor::hideSendRow()
{
    m_sendLabel->hide();
    setLayoutVisible(m_sendRow, false);
}

void SliderValueEditor::onUnitsChanged(QAbstractButton* button, bool checked)
{
    // A mode switch toggles both buttons, one off and one on. Acting only on the checked one gives
    // one update and one valueModeChanged for each switch.
    if (!checked)
        return;
    // Range shows the From, To, unit, decimals and zeros inputs; Percent hides them without
    // clearing their values.
    const bool range = button == m_rangeButton;
    setLayoutVisible(m_rangeRow, range);
    setLayoutVisible(m_unitsRow, range);
    m_trailingZerosCheckBox->setVisible(range);
    // Sent last, so listeners find the rows already matching the mode that valueMode() returns.
    emit valueModeChanged();
}
