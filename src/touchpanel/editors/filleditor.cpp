#include "touchpanel/editors/filleditor.h"

#include "effectpanels/colorview.h"
#include "touchpanel/editors/gridrows.h"
#include "touchpanel/editors/opacityconversion.h"
#include "touchpanel/editors/touchpanelimagepreview.h"
#include "model/touchpanel/tpbrush.h"
#include "widgets/nvbutton.h"
#include "widgets/nvspinbox.h"
#include "widgets/sliderspinbox.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

QLabel* rowLabel(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

} // namespace

FillEditor::FillEditor(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FillEditor"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(9);
    auto* buttons = new QHBoxLayout;
    m_typeGroup = new QButtonGroup(this);
    const QStringList names = {QStringLiteral("noneButton"), QStringLiteral("solidButton"), QStringLiteral("imageButton")};
    const QStringList texts = {tr("None"), tr("Solid"), tr("Image")};
    for (int id = 0; id < names.size(); ++id) {
        auto* button = new NvButton(texts.at(id), this);
        button->setObjectName(names.at(id));
        button->setCheckable(true);
        m_typeGroup->addButton(button, id);
        buttons->addWidget(button);
    }
    buttons->addItem(new QSpacerItem(40, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(buttons);

    m_grid = new QGridLayout;
    m_grid->setObjectName(QStringLiteral("gridLayout"));
    m_grid->setContentsMargins(9, 0, 9, 9);
    m_grid->setRowStretch(0, 1);
    m_imageView = new TouchpanelImagePreview(this);
    m_imageView->setObjectName(QStringLiteral("imageView"));
    m_imageView->setMinimumSize(100, 100);
    m_imageView->setMaximumSize(250, 250);
    m_colorView = new ColorView(Qt::white, this);
    m_colorView->setObjectName(QStringLiteral("colorView"));
    m_colorView->setFixedSize(50, 22);
    m_thicknessSpinBox = new NvSpinBox(this);
    m_thicknessSpinBox->setObjectName(QStringLiteral("thicknessSpinBox"));
    m_paddingSpinBox = new NvSpinBox(this);
    m_paddingSpinBox->setObjectName(QStringLiteral("paddingSpinBox"));
    for (NvSpinBox* box : {m_thicknessSpinBox, m_paddingSpinBox}) {
        box->setRange(0, 99);
        box->setSuffix(tr(" px"));
    }
    m_opacityWidget = new SliderSpinBox(this);
    m_opacityWidget->setObjectName(QStringLiteral("opacityWidget"));
    m_opacityWidget->setRange(0, 100);
    m_opacityWidget->setSuffix(tr(" %"));

    m_grid->addWidget(rowLabel(QStringLiteral("imageLabel"), tr("Image"), this), ImageRow, 0);
    m_grid->addWidget(m_imageView, ImageRow, 1, 1, 2, Qt::AlignCenter);
    m_grid->addWidget(rowLabel(QStringLiteral("colorLabel"), tr("Color"), this), ColorRow, 0);
    m_grid->addWidget(m_colorView, ColorRow, 1);
    m_grid->addItem(new QSpacerItem(40, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), ColorRow, 2);
    m_grid->addWidget(rowLabel(QStringLiteral("thicknessLabel"), tr("Thickness"), this), ThicknessRow, 0);
    m_grid->addWidget(m_thicknessSpinBox, ThicknessRow, 1);
    m_grid->addItem(new QSpacerItem(40, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), ThicknessRow, 2);
    m_grid->addWidget(rowLabel(QStringLiteral("paddingLabel"), tr("Padding"), this), PaddingRow, 0);
    m_grid->addWidget(m_paddingSpinBox, PaddingRow, 1);
    m_grid->addItem(new QSpacerItem(40, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), PaddingRow, 2);
    m_grid->addWidget(rowLabel(QStringLiteral("opacityLabel"), tr("Opacity"), this), OpacityRow, 0);
    m_grid->addWidget(m_opacityWidget, OpacityRow, 1, 1, 2);
    layout->addLayout(m_grid);
    layout->addItem(new QSpacerItem(20, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    setTabOrder(m_imageView, m_colorView);
    setTabOrder(m_colorView, m_thicknessSpinBox);
    setTabOrder(m_thicknessSpinBox, m_paddingSpinBox);
    setTabOrder(m_paddingSpinBox, m_opacityWidget);

    connect(m_colorView, &ColorView::clicked, this, &FillEditor::onBackgroundColorClicked);
    connect(m_colorView, &ColorView::colorChanged, this, &FillEditor::colorChanged);
    connect(m_imageView, &TouchpanelImagePreview::imageResourceChanged, this, &FillEditor::imageChanged);
    connect(m_typeGroup, QOverload<int, bool>::of(&QButtonGroup::buttonToggled), this, &FillEditor::buttonToggled);
    // The colour takes the new alpha before the opacity itself is reported.
    connect(m_opacityWidget, &SliderSpinBox::valueChanged, this, &FillEditor::onOpacityChanged);
    connect(m_opacityWidget, &SliderSpinBox::valueChanged, this, &FillEditor::opacityChanged);
    connect(m_thicknessSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &FillEditor::thicknessChanged);
    connect(m_paddingSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &FillEditor::paddingChanged);
    setFillType(1);
}

QColor FillEditor::color() const
{
    return m_colorView->color();
}

QSharedPointer<TpImageResource> FillEditor::image() const
{
    return m_imageView->imageResource();
}

int FillEditor::opacity() const
{
    return m_opacityWidget->value();
}

int FillEditor::thickness() const
{
    return m_thicknessSpinBox->value();
}

int FillEditor::padding() const
{
    return m_paddingSpinBox->value();
}

NvButton* FillEditor::typeButton(int type) const
{
    return qobject_cast<NvButton*>(m_typeGroup->button(type));
}

void FillEditor::setColor(QColor color)
{
    m_colorView->setColor(color);
    m_showingColor = true;
    m_opacityWidget->setValue(opacityFromColor());
    m_showingColor = false;
}

void FillEditor::setFillType(int type)
{
    if (type == m_fillType)
        return;
    m_fillType = type;
    if (QAbstractButton* button = m_typeGroup->button(type))
        button->setChecked(true);
    updateAppearance();
    emit fillTypeChanged(type);
}

void FillEditor::setImage(QSharedPointer<TpImageResource> image)
{
    m_imageView->setImageResource(image);
}

void FillEditor::setOpacity(int opacity)
{
    m_opacityWidget->setValue(opacity);
}

void FillEditor::setThickness(int thickness)
{
    m_thicknessSpinBox->setValue(thickness);
}

void FillEditor::setPadding(int padding)
{
    m_paddingSpinBox->setValue(padding);
}

void FillEditor::copyFromBrush(TpBrush* brush)
{
    if (!brush)
        return;
    setColor(brush->color());
    setFillType(brush->brushType());
    m_imageView->setImageResource(brush->image());
}

void FillEditor::setImageButtonVisible(bool visible)
{
    m_typeGroup->button(2)->setVisible(visible);
}

void FillEditor::setImageAvailable(bool available)
{
    m_imageAvailable = available;
    setImageButtonVisible(available);
    updateAppearance();
}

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

void FillEditor::updateAppearance()
{
    if (m_fillType == 0) {
        setAllGridWidgetVisible(false);
        return;
    }
    const bool image = m_fillType != 1;
    setGridRowVisible(ImageRow, image);
    setGridRowVisible(ColorRow, !image);
    setGridRowVisible(ThicknessRow, m_thicknessAvailable);
    setGridRowVisible(PaddingRow, m_paddingAvailable);
    setGridRowVisible(OpacityRow, true);
}

bool FillEditor::isGridRowVisible(int row) const
{
    QLayoutItem* item = m_grid->itemAtPosition(row, 0);
    return item && item->widget() && !item->widget()->isHidden();
}

void FillEditor::buttonToggled(int buttonId, bool checked)
{
    if (checked)
        setFillType(buttonId);
}

void FillEditor::onBackgroundColorClicked()
{
    m_colorView->openColorDialog();
}

void FillEditor::onOpacityChanged(int opacity)
{
    if (m_showingColor)
        return;
    QColor color = m_colorView->color();
    color.setAlpha(OpacityConversion::percentToAlpha(opacity));
    setColor(color);
}

void FillEditor::setAllGridWidgetVisible(bool visible)
{
    GridRows::setAllVisible(m_grid, visible);
}

void FillEditor::setGridRowVisible(int row, bool visible)
{
    GridRows::setRowVisible(m_grid, row, visible);
}

int FillEditor::opacityFromColor() const
{
    return OpacityConversion::alphaToPercent(m_colorView->color().alpha());
}
