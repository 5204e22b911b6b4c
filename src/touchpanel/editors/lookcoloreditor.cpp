/*
 * Drives a row of exclusive type buttons and one colour that can be edited through a colour view
 * and a percent field. The colour view holds the colour; a change in the percent field is turned
 * into alpha and written back to it. A button press goes to the subclass through chooseType, and
 * changeType records the type and has the subclass refresh through updateAppearance.
 */
#include "touchpanel/editors/lookcoloreditor.h"

#include "effectpanels/colorview.h"
#include "touchpanel/editors/gridrows.h"
#include "touchpanel/editors/opacityconversion.h"
#include "widgets/nvbutton.h"
#include "widgets/sliderspinbox.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

LookColorEditor::LookColorEditor(const QStringList& typeNames, const QStringList& typeTexts, QWidget* parent)
    : QWidget(parent)
{
    m_layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    m_typeGroup = new QButtonGroup(this);
    for (int id = 0; id < typeNames.size(); ++id) {
        // value() yields an empty text when typeTexts is shorter than typeNames, so the names
        // alone set the number of buttons.
        auto* button = new NvButton(typeTexts.value(id), this);
        button->setObjectName(typeNames.at(id));
        button->setCheckable(true);
        m_typeGroup->addButton(button, id);
        buttons->addWidget(button);
    }
    buttons->addItem(new QSpacerItem(40, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_layout->addLayout(buttons);

    // The grid is not added to the main layout here; the subclass gets both through grid() and
    // mainLayout().
    m_grid = new QGridLayout;
    m_grid->setObjectName(QStringLiteral("gridLayout"));
    m_colorView = new ColorView(Qt::white, this);
    m_colorView->setObjectName(QStringLiteral("colorView"));
    m_colorView->setFixedSize(50, 22);
    m_opacityWidget = new SliderSpinBox(this);
    m_opacityWidget->setObjectName(QStringLiteral("opacityWidget"));
    m_opacityWidget->setRange(0, 100);
    m_opacityWidget->setSuffix(tr(" %"));

    connect(m_typeGroup, QOverload<int, bool>::of(&QButtonGroup::buttonToggled), this, [this](int id, bool checked) {
        // A switch toggles two buttons, the old one off and the new one on; only the latter
        // counts, so chooseType runs once.
        if (checked)
            chooseType(id);
    });
    connect(m_colorView, &ColorView::clicked, m_colorView, &ColorView::openColorDialog);
    connect(m_colorView, &ColorView::colorChanged, this, &LookColorEditor::colorChanged);
    // The colour takes the new alpha before the opacity itself is reported.
    connect(m_opacityWidget, &SliderSpinBox::valueChanged, this, &LookColorEditor::onOpacityChanged);
    connect(m_opacityWidget, &SliderSpinBox::valueChanged, this, &LookColorEditor::opacityChanged);
}

QColor LookColorEditor::color() const
{
    return m_colorView->color();
}

int LookColorEditor::opacity() const
{
    return m_opacityWidget->value();
}

NvButton* LookColorEditor::typeButton(int type) const
{
    return qobject_cast<NvButton*>(m_typeGroup->button(type));
}

void LookColorEditor::setColor(QColor color)
{
    m_colorView->setColor(color);
    // Without the flag, alpha 100 would show as 39 percent, and onOpacityChanged would turn that
    // back into alpha 99. The view must already hold the new colour, since opacityFromColor reads
    // it from there.
    m_showingColor = true;
    m_opacityWidget->setValue(opacityFromColor());
    m_showingColor = false;
}

void LookColorEditor::setOpacity(int opacity)
{
    m_opacityWidget->setValue(opacity);
}

bool LookColorEditor::changeType(int type)
{
    if (type == m_type)
        return false;
    // Stored before the button is checked: setChecked can lead through chooseType back into
    // changeType, which then stops at the test above. The start value -1 makes the first call with
    // type 0 count as a change.
    m_type = type;
    // A type without a button is still recorded and shown.
    if (QAbstractButton* button = m_typeGroup->button(type))
        button->setChecked(true);
    updateAppearance();
    return true;
}

void LookColorEditor::setAllGridWidgetVisible(bool visible)
{
    GridRows::setAllVisible(m_grid, visible);
}

void LookColorEditor::setGridRowVisible(int row, bool visible)
{
    GridRows::setRowVisible(m_grid, row, visible);
}

void LookColorEditor::onOpacityChanged(int opacity)
{
    if (m_showingColor)
        return;
    QColor color = m_colorView->color();
    // For example, 40 percent gives alpha 102; red, green and blue stay as they are.
    color.setAlpha(OpacityConversion::percentToAlpha(opacity));
    setColor(color);
}

int LookColorEditor::opacityFromColor() const
{
    return OpacityConversion::alphaToPercent(m_colorView->color().alpha());
}
