/*
 * Builds the fill editor from LookColorEditor's buttons, grid, colour view and opacity widget,
 * adding an image preview and two pixel fields. What is visible depends on the fill type together
 * with the thickness and padding flags, and updateAppearance() turns these into row visibility.
 * The availability setters store their flag and then call it, so the rows follow at once. The
 * values themselves stay in the widgets, whose change signals are passed on as the editor's own.
 */
#include "touchpanel/editors/filleditor.h"

#include "effectpanels/colorview.h"
#include "touchpanel/editors/touchpanelimagepreview.h"
#include "model/touchpanel/tpbrush.h"
#include "widgets/nvspinbox.h"
#include "widgets/sliderspinbox.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Creates a caption owned by the parent and gives it an object name, by which findChild() can
// reach it.
QLabel* rowLabel(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

} // namespace

FillEditor::FillEditor(QWidget* parent)
    : LookColorEditor({QStringLiteral("noneButton"), QStringLiteral("solidButton"), QStringLiteral("imageButton")},
                      {tr("None"), tr("Solid"), tr("Image")}, parent)
{
    setObjectName(QStringLiteral("FillEditor"));
    mainLayout()->setSpacing(9);
    QGridLayout* rows = grid();
    rows->setContentsMargins(9, 0, 9, 9);
    // Row 0 is the image row; it takes the spare height.
    rows->setRowStretch(0, 1);
    m_imageView = new TouchpanelImagePreview(this);
    m_imageView->setObjectName(QStringLiteral("imageView"));
    m_imageView->setMinimumSize(100, 100);
    m_imageView->setMaximumSize(250, 250);
    m_thicknessSpinBox = new NvSpinBox(this);
    m_thicknessSpinBox->setObjectName(QStringLiteral("thicknessSpinBox"));
    m_paddingSpinBox = new NvSpinBox(this);
    m_paddingSpinBox->setObjectName(QStringLiteral("paddingSpinBox"));
    // Both fields hold 0..99, so setThickness() and setPadding() clamp whatever lies outside.
    for (NvSpinBox* box : {m_thicknessSpinBox, m_paddingSpinBox}) {
        box->setRange(0, 99);
        box->setSuffix(tr(" px"));
    }

    rows->addWidget(rowLabel(QStringLiteral("imageLabel"), tr("Image"), this), ImageRow, 0);
    // Spans columns 1 and 2, so the preview can use the width that the spacers fill in other rows.
    rows->addWidget(m_imageView, ImageRow, 1, 1, 2, Qt::AlignCenter);
    rows->addWidget(rowLabel(QStringLiteral("colorLabel"), tr("Color"), this), ColorRow, 0);
    rows->addWidget(colorView(), ColorRow, 1);
    rows->addItem(new QSpacerItem(40, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), ColorRow, 2);
    rows->addWidget(rowLabel(QStringLiteral("thicknessLabel"), tr("Thickness"), this), ThicknessRow, 0);
    rows->addWidget(m_thicknessSpinBox, ThicknessRow, 1);
    rows->addItem(new QSpacerItem(40, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), ThicknessRow, 2);
    rows->addWidget(rowLabel(QStringLiteral("paddingLabel"), tr("Padding"), this), PaddingRow, 0);
    rows->addWidget(m_paddingSpinBox, PaddingRow, 1);
    rows->addItem(new QSpacerItem(40, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), PaddingRow, 2);
    rows->addWidget(rowLabel(QStringLiteral("opacityLabel"), tr("Opacity"), this), OpacityRow, 0);
    rows->addWidget(opacityWidget(), OpacityRow, 1, 1, 2);
    mainLayout()->addLayout(rows);
    mainLayout()->addItem(new QSpacerItem(20, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // Chains the focus in the order of the rows, since the base class's widgets and the ones made
    // here were not created in that order.
    setTabOrder(m_imageView, colorView());
    setTabOrder(colorView(), m_thicknessSpinBox);
    setTabOrder(m_thicknessSpinBox, m_paddingSpinBox);
    setTabOrder(m_paddingSpinBox, opacityWidget());

    connect(m_imageView, &TouchpanelImagePreview::imageResourceChanged, this, &FillEditor::imageChanged);
    connect(m_thicknessSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &FillEditor::thicknessChanged);
    connect(m_paddingSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &FillEditor::paddingChanged);
    // Solid is the starting type. It is set after all the widgets that updateAppearance() works
    // with are in place.
    setFillType(1);
}

QSharedPointer<TpImageResource> FillEditor::image() const
{
    return m_imageView->imageResource();
}

int FillEditor::thickness() const
{
    return m_thicknessSpinBox->value();
}

int FillEditor::padding() const
{
    return m_paddingSpinBox->value();
}

// Emits only if changeType() returns true.
void FillEditor::setFillType(int type)
{
    if (changeType(type))
        emit fillTypeChanged(type);
}

void FillEditor::setImage(QSharedPointer<TpImageResource> image)
{
    m_imageView->setImageResource(image);
}

void FillEditor::setThickness(int thickness)
{
    m_thicknessSpinBox->setValue(thickness);
}

void FillEditor::setPadding(int padding)
{
    m_paddingSpinBox->setValue(padding);
}

// A null brush is ignored. Thickness and padding are not part of the copy and keep their values.
void FillEditor::copyFromBrush(TpBrush* brush)
{
    if (!brush)
        return;
    setColor(brush->color());
    setFillType(brush->brushType());
    m_imageView->setImageResource(brush->image());
}

// Needs a button with id 2 in the type group, since QButtonGroup::button() returns null for an
// unknown id.
void FillEditor::setImageButtonVisible(bool visible)
{
    typeGroup()->button(2)->setVisible(visible);
}

// Controls whether the image button is offered; the current fill type is left alone.
void FillEditor::setImageAvailable(bool available)
{
    m_imageAvailable = available;
    setImageButtonVisible(available);
    updateAppearance();
}

// With type 0 the flag is stored but the row stays hidden; it appears once the type is something
// else.
void FillEditor::setThicknessAvailable(bool available)
{
    m_thicknessAvailable = available;
    updateAppearance();
}

void FillEditor::setPaddingAvailable(bool available)
{
    m_paddingAvailable = available;
    updateAppearance();
}

// Type 0 hides everything, whatever the flags say. Otherwise image and colour exclude each other,
// opacity is always shown and the two flags decide the rest: type 2 with thickness on and padding
// off shows rows 0, 2 and 4.
void FillEditor::updateAppearance()
{
    if (fillType() == 0) {
        setAllGridWidgetVisible(false);
        return;
    }
    // Any type other than 0 and 1 counts as an image.
    const bool image = fillType() != 1;
    setGridRowVisible(ImageRow, image);
    setGridRowVisible(ColorRow, !image);
    setGridRowVisible(ThicknessRow, m_thicknessAvailable);
    setGridRowVisible(PaddingRow, m_paddingAvailable);
    setGridRowVisible(OpacityRow, true);
}

// Judges a row by its caption in column 0, which every row gets in the constructor. A row number
// without an item gives false. isHidden() keeps the result independent of whether the editor
// itself is on screen.
bool FillEditor::isGridRowVisible(int row) const
{
    QLayoutItem* item = grid()->itemAtPosition(row, 0);
    return item && item->widget() && !item->widget()->isHidden();
}
