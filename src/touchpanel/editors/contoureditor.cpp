/*
 * Builds the border editor on top of LookColorEditor, which supplies the type buttons, the grid,
 * the colour view and the opacity widget. A new type goes through changeType(), and
 * contourTypeChanged follows only if that returns true. The line width has no copy of its own: it
 * lives in the spin box, whose signal is passed on as lineWidthChanged.
 */
#include "touchpanel/editors/contoureditor.h"

#include "effectpanels/colorview.h"
#include "model/touchpanel/tppen.h"
#include "widgets/nvspinbox.h"
#include "widgets/sliderspinbox.h"

#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

ContourEditor::ContourEditor(QWidget* parent)
    : LookColorEditor({QStringLiteral("noneButton"), QStringLiteral("solidButton")}, {tr("None"), tr("Solid")}, parent)
{
    setObjectName(QStringLiteral("ContourEditor"));
    m_thicknessSpinBox = new NvSpinBox(this);
    m_thicknessSpinBox->setObjectName(QStringLiteral("thicknessSpinBox"));
    // Bounds lineWidth() to 0..99; setLineWidth(120) ends up as 99.
    m_thicknessSpinBox->setRange(0, 99);
    QGridLayout* rows = grid();
    rows->addWidget(new QLabel(tr("Color"), this), ColorRow, 0);
    rows->addWidget(colorView(), ColorRow, 1);
    rows->addItem(new QSpacerItem(40, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), ColorRow, 2);
    rows->addWidget(new QLabel(tr("Thickness"), this), ThicknessRow, 0);
    rows->addWidget(m_thicknessSpinBox, ThicknessRow, 1);
    rows->addItem(new QSpacerItem(40, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), ThicknessRow, 2);
    rows->addWidget(new QLabel(tr("Opacity"), this), OpacityRow, 0);
    rows->addWidget(opacityWidget(), OpacityRow, 1, 1, 2);
    mainLayout()->addLayout(rows, 1);
    setTabOrder(colorView(), m_thicknessSpinBox);
    setTabOrder(m_thicknessSpinBox, opacityWidget());

    connect(m_thicknessSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &ContourEditor::lineWidthChanged);
    // Type 0 is the None state. It is set once the rows are filled and the spin box exists.
    setContourType(0);
}

int ContourEditor::lineWidth() const
{
    return m_thicknessSpinBox->value();
}

void ContourEditor::setContourType(int type)
{
    if (changeType(type))
        emit contourTypeChanged(type);
}

void ContourEditor::setLineWidth(int width)
{
    m_thicknessSpinBox->setValue(width);
}

// A null pen leaves the editor as it is. Signals are not blocked here, so listeners hear about the
// values that change.
void ContourEditor::copyFromPen(TpPen* pen)
{
    if (!pen)
        return;
    setColor(pen->color());
    setLineWidth(pen->width());
    setContourType(pen->penType());
}

// Type 0 hides the whole grid; every other type shows all three rows.
void ContourEditor::updateAppearance()
{
    if (contourType() == 0) {
        setAllGridWidgetVisible(false);
        return;
    }
    setGridRowVisible(ColorRow, true);
    setGridRowVisible(ThicknessRow, true);
    setGridRowVisible(OpacityRow, true);
}
