/*
 * Lays out an alignment grid on the left and, to its right, two offset boxes, each with a unit box
 * that starts hidden. The child widgets hold the whole state: getters read from them, setters
 * write to them, and their change signals are passed on as the editor's own.
 */
#include "touchpanel/editors/fontpositioneditor.h"

#include "widgets/alignmentwidget.h"
#include "widgets/nvspinbox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

FontPositionEditor::FontPositionEditor(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    m_alignmentWidget = new AlignmentWidget(this);
    // Keeps the grid at its size hint, so spare width in the row does not stretch it.
    m_alignmentWidget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_alignmentWidget->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_alignmentWidget);
    auto* grid = new QGridLayout;
    const QStringList texts = {tr("Horizontal offset:"), tr("Vertical offset:")};
    // The arrays hold the addresses of the member pointers, so one loop can create both rows and
    // still fill the members: row 0 is horizontal, row 1 vertical.
    NvSpinBox** boxes[2] = {&m_horizontalSpinBox, &m_verticalSpinBox};
    QComboBox** units[2] = {&m_horizontalUnits, &m_verticalUnits};
    for (int row = 0; row < 2; ++row) {
        auto* label = new QLabel(texts.at(row), this);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        *boxes[row] = new NvSpinBox(this);
        (*boxes[row])->setRange(-32768, 32767);
        *units[row] = createUnitsComboBox();
        (*units[row])->hide();
        grid->addWidget(label, row, 0);
        grid->addWidget(*boxes[row], row, 1);
        grid->addWidget(*units[row], row, 2);
    }
    layout->addLayout(grid);

    // Connected after the start values are set, so building the editor emits nothing.
    connect(m_alignmentWidget, &AlignmentWidget::alignmentChanged, this, &FontPositionEditor::alignmentChanged);
    connect(m_horizontalSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &FontPositionEditor::horizontalOffsetChanged);
    connect(m_verticalSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &FontPositionEditor::verticalOffsetChanged);
    connect(m_horizontalUnits, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FontPositionEditor::horizontalOffsetUnitsChanged);
    connect(m_verticalUnits, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FontPositionEditor::verticalOffsetUnitsChanged);
}

QComboBox* FontPositionEditor::createUnitsComboBox() const
{
    // A parent widget cannot be const, hence the cast in this const method; the editor owns the
    // box.
    auto* box = new QComboBox(const_cast<FontPositionEditor*>(this));
    box->setMinimumWidth(45);
    // The item order defines the unit values: index 0 is px, index 1 is %. Another order would
    // change the meaning of values already set.
    box->addItems({tr("px"), tr("%")});
    return box;
}

Qt::Alignment FontPositionEditor::alignment() const { return m_alignmentWidget->alignment(); }
int FontPositionEditor::horizontalOffset() const { return m_horizontalSpinBox->value(); }
int FontPositionEditor::verticalOffset() const { return m_verticalSpinBox->value(); }
int FontPositionEditor::horizontalOffsetUnits() const { return m_horizontalUnits->currentIndex(); }
int FontPositionEditor::verticalOffsetUnits() const { return m_verticalUnits->currentIndex(); }

void FontPositionEditor::setAlignment(Qt::Alignment alignment) { m_alignmentWidget->setAlignment(alignment); }
// The range set in the constructor limits the value: 40000 ends as 32767.
void FontPositionEditor::setHorizontalOffset(int offset) { m_horizontalSpinBox->setValue(offset); }
void FontPositionEditor::setVerticalOffset(int offset) { m_verticalSpinBox->setValue(offset); }
void FontPositionEditor::setHorizontalOffsetUnits(int units) { m_horizontalUnits->setCurrentIndex(units); }
void FontPositionEditor::setVerticalOffsetUnits(int units) { m_verticalUnits->setCurrentIndex(units); }

// Hiding a unit box keeps its index, so the unit getters return the same values as before.
void FontPositionEditor::setUnitsVisible(bool visible)
{
    m_horizontalUnits->setVisible(visible);
    m_verticalUnits->setVisible(visible);
}
