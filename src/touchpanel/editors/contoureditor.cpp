#include "touchpanel/editors/contoureditor.h"

#include "effectpanels/colorview.h"
#include "touchpanel/editors/gridrows.h"
#include "touchpanel/editors/opacityconversion.h"
#include "model/touchpanel/tppen.h"
#include "widgets/nvbutton.h"
#include "widgets/nvspinbox.h"
#include "widgets/sliderspinbox.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

ContourEditor::ContourEditor(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ContourEditor"));
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    m_typeGroup = new QButtonGroup(this);
    const QStringList names = {QStringLiteral("noneButton"), QStringLiteral("solidButton")};
    const QStringList texts = {tr("None"), tr("Solid")};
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
    m_colorView = new ColorView(Qt::white, this);
    m_colorView->setObjectName(QStringLiteral("colorView"));
    m_colorView->setFixedSize(50, 22);
    m_thicknessSpinBox = new NvSpinBox(this);
    m_thicknessSpinBox->setObjectName(QStringLiteral("thicknessSpinBox"));
    m_thicknessSpinBox->setRange(0, 99);
    m_opacityWidget = new SliderSpinBox(this);
    m_opacityWidget->setObjectName(QStringLiteral("opacityWidget"));
    m_opacityWidget->setRange(0, 100);
    m_opacityWidget->setSuffix(tr(" %"));
    m_grid->addWidget(new QLabel(tr("Color"), this), ColorRow, 0);
    m_grid->addWidget(m_colorView, ColorRow, 1);
    m_grid->addItem(new QSpacerItem(40, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), ColorRow, 2);
    m_grid->addWidget(new QLabel(tr("Thickness"), this), ThicknessRow, 0);
    m_grid->addWidget(m_thicknessSpinBox, ThicknessRow, 1);
    m_grid->addItem(new QSpacerItem(40, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), ThicknessRow, 2);
    m_grid->addWidget(new QLabel(tr("Opacity"), this), OpacityRow, 0);
    m_grid->addWidget(m_opacityWidget, OpacityRow, 1, 1, 2);
    layout->addLayout(m_grid, 1);
    setTabOrder(m_colorView, m_thicknessSpinBox);
    setTabOrder(m_thicknessSpinBox, m_opacityWidget);

    m_typeGroup->button(1)->setChecked(true);
    connect(m_typeGroup, QOverload<int, bool>::of(&QButtonGroup::buttonToggled), this, &ContourEditor::buttonToggled);
    connect(m_colorView, &ColorView::clicked, this, &ContourEditor::onContourColorClicked);
    connect(m_colorView, &ColorView::colorChanged, this, &ContourEditor::colorChanged);
    connect(m_thicknessSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &ContourEditor::lineWidthChanged);
    connect(m_opacityWidget, &SliderSpinBox::valueChanged, this, &ContourEditor::onOpacityChanged);
    setContourType(0);
}

QColor ContourEditor::color() const
{
    return m_colorView->color();
}

int ContourEditor::lineWidth() const
{
    return m_thicknessSpinBox->value();
}

int ContourEditor::opacity() const
{
    return m_opacityWidget->value();
}

NvButton* ContourEditor::typeButton(int type) const
{
    return qobject_cast<NvButton*>(m_typeGroup->button(type));
}

void ContourEditor::setColor(QColor color)
{
    m_colorView->setColor(color);
    m_showingColor = true;
    m_opacityWidget->setValue(opacityFromColor());
    m_showingColor = false;
}

void ContourEditor::setContourType(int type)
{
    if (type == m_contourType)
        return;
    m_contourType = type;
    if (QAbstractButton* button = m_typeGroup->button(type))
        button->setChecked(true);
    updateAppearance();
    emit contourTypeChanged(type);
}

void ContourEditor::setLineWidth(int width)
{
    m_thicknessSpinBox->setValue(width);
}

void ContourEditor::setOpacity(int opacity)
{
    m_opacityWidget->setValue(opacity);
}

void ContourEditor::copyFromPen(TpPen* pen)
{
    if (!pen)
        return;
    setColor(pen->color());
    setLineWidth(pen->width());
    setContourType(pen->penType());
}

void ContourEditor::updateAppearance()
{
    if (m_contourType == 0) {
        setAllGridWidgetVisible(false);
        return;
    }
    setGridRowVisible(ColorRow, true);
    setGridRowVisible(ThicknessRow, true);
    setGridRowVisible(OpacityRow, true);
}

void ContourEditor::buttonToggled(int buttonId, bool checked)
{
    if (checked)
        setContourType(buttonId);
}

void ContourEditor::onContourColorClicked()
{
    m_colorView->openColorDialog();
}

void ContourEditor::onOpacityChanged(int opacity)
{
    if (!m_showingColor) {
        QColor color = m_colorView->color();
        color.setAlpha(OpacityConversion::percentToAlpha(opacity));
        setColor(color);
    }
    emit opacityChanged(opacity);
}

void ContourEditor::setAllGridWidgetVisible(bool visible)
{
    GridRows::setAllVisible(m_grid, visible);
}

void ContourEditor::setGridRowVisible(int row, bool visible)
{
    GridRows::setRowVisible(m_grid, row, visible);
}

int ContourEditor::opacityFromColor() const
{
    return OpacityConversion::alphaToPercent(m_colorView->color().alpha());
}
