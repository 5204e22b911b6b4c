/*
 * Builds the editors for a rectangle or ellipse look, with the shape buttons above the scroll area
 * and a QML view over the left column. The shape is kept solely in the radio buttons:
 * geometryType() reads them, setGeometryType() checks one, and the button group's signal leads to
 * typeButtonGroupToggled(), which adjusts the visible boxes and announces the change.
 * loadEditors() is called by the base class after its kind check and copies the item into the
 * editors, which sets the shape the same way as a click. The same-text option is passed straight
 * on to the text editor.
 */
#include "touchpanel/editors/tpwidgetitemeditdialog.h"

#include "touchpanel/editors/contoureditor.h"
#include "touchpanel/editors/editorgroupbox.h"
#include "touchpanel/editors/filleditor.h"
#include "touchpanel/editors/fonttextedit.h"
#include "touchpanel/editors/imageadjustmenteditor.h"
#include "touchpanel/editors/marginseditor.h"
#include "touchpanel/editors/radiuseditor.h"
#include "touchpanel/editors/shadoweditor.h"
#include "touchpanel/editors/textandfonteditor.h"
#include "touchpanel/editors/tpitemeditquickwidget.h"
#include "model/touchpanel/tpitemrectangle.h"
#include "model/touchpanel/tplabel.h"
#include "widgets/sliderspinbox.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cmath>

TpWidgetItemEditDialog::TpWidgetItemEditDialog(const QSize& widgetSize, QWidget* parent)
    : TpWidgetItemEditBaseDialog(parent)
{
    setWindowTitle(tr("Edit item"));
    auto* columns = new QHBoxLayout(m_content);
    auto* shapeRow = new QHBoxLayout;
    m_rectangleButton = new QRadioButton(tr("Rectangle"), this);
    m_ellipseButton = new QRadioButton(tr("Ellipse"), this);
    shapeRow->addWidget(m_rectangleButton);
    shapeRow->addWidget(m_ellipseButton);
    shapeRow->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // Inserted into the dialog's own layout rather than m_content, so the shape buttons stay in
    // view while the editors scroll.
    m_layout->insertLayout(0, shapeRow);

    m_marginsEditor = new MarginsEditor;
    m_radiusEditor = new RadiusEditor;
    // Ranges wide enough for every look a file can hold.
    m_radiusEditor->setRange(0, 1000);
    m_shadowEditor = new ShadowEditor;
    m_fillEditor = new FillEditor;
    m_contourEditor = new ContourEditor;
    m_adjustmentEditor = new ImageAdjustmentEditor;
    m_opacityEditor = new SliderSpinBox;
    // Whole percent; loadEditors() converts the item's fraction to this scale.
    m_opacityEditor->setRange(0, 100);
    m_opacityEditor->setSuffix(tr(" %"));
    m_textEditor = new TextAndFontEditor;

    auto* left = new QVBoxLayout;
    left->addWidget(EditorGroupBox::create(tr("Margins"), m_marginsEditor, m_content));
    left->addWidget(EditorGroupBox::create(tr("Radius"), m_radiusEditor, m_content));
    m_shadowGroupBox = EditorGroupBox::create(tr("Shadow"), m_shadowEditor, m_content);
    // A group box that becomes checkable starts out checked; loadEditors() then sets the real
    // state.
    m_shadowGroupBox->setCheckable(true);
    left->addWidget(m_shadowGroupBox);
    left->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto* right = new QVBoxLayout;
    m_fillGroupBox = EditorGroupBox::create(tr("Fill"), m_fillEditor, m_content);
    m_contourGroupBox = EditorGroupBox::create(tr("Contour"), m_contourEditor, m_content);
    m_adjustmentGroupBox = EditorGroupBox::create(tr("Adjustment"), m_adjustmentEditor, m_content);
    QGroupBox* opacityGroupBox = EditorGroupBox::create(tr("Opacity"), m_opacityEditor, m_content);
    m_labelGroupBox = EditorGroupBox::create(tr("Label"), m_textEditor, m_content);
    m_labelGroupBox->setCheckable(true);
    for (QGroupBox* box : {m_fillGroupBox, m_contourGroupBox, m_adjustmentGroupBox, opacityGroupBox, m_labelGroupBox})
        right->addWidget(box);
    right->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    m_adjustmentGroupBox->hide();
    // Only the box is hidden. The opacity editor is still loaded and handed to the view, so the
    // item's opacity remains available to it.
    opacityGroupBox->hide();

    m_typeGroup = new QButtonGroup(this);
    // The ids given here are the ones that typeButtonGroupToggled() receives and compares.
    m_typeGroup->addButton(m_rectangleButton, RectangleType);
    m_typeGroup->addButton(m_ellipseButton, EllipseType);
    // The signal has an overload that takes the button instead of its id, so the wanted one has to
    // be named.
    connect(m_typeGroup, QOverload<int, bool>::of(&QButtonGroup::buttonToggled), this,
            &TpWidgetItemEditDialog::typeButtonGroupToggled);
    // Turning the label off or on in the box title reaches the text editor at once. The signal
    // comes only on a change, so loading a label whose state matches the box emits nothing.
    connect(m_labelGroupBox, &QGroupBox::toggled, m_textEditor, &TextAndFontEditor::setTextEnabled);
    m_textEditor->setTheSameTextVisible(true);
    m_textEditor->textEdit()->setRows(3);

    // The dialog itself is passed under the name geometryEditor, since the shape is held here and
    // not in an editor of its own.
    TpItemEditQuickWidget* view = createQuickWidget({{QStringLiteral("textEditor"), m_textEditor},
                                                     {QStringLiteral("fillEditor"), m_fillEditor},
                                                     {QStringLiteral("borderEditor"), m_contourEditor},
                                                     {QStringLiteral("opacityEditor"), m_opacityEditor},
                                                     {QStringLiteral("marginEditor"), m_marginsEditor},
                                                     {QStringLiteral("radiusEditor"), m_radiusEditor},
                                                     {QStringLiteral("geometryEditor"), this},
                                                     {QStringLiteral("shadowGroupBox"), m_shadowGroupBox},
                                                     {QStringLiteral("shadowEditor"), m_shadowEditor}},
                                                    QStringLiteral("qrc:/qml/touchpanel/editors/TpItemEdit.qml"));
    view->setMinimumHeight(250);
    // The view gets the size of the edited widget from the constructor's argument; the base
    // class's target size is not involved.
    view->setEditedWidgetSize(widgetSize.width(), widgetSize.height());
    left->insertWidget(0, view);
    // Done after the connections, so this first selection runs through typeButtonGroupToggled().
    // From here on one of the two exclusive buttons is always checked.
    m_rectangleButton->setChecked(true);
    applyDefaultGeometry();
}

TpWidgetItemEditDialog::~TpWidgetItemEditDialog() = default;

GeometryEnums::GeometryType TpWidgetItemEditDialog::geometryType() const
{
    // Anything but a checked ellipse counts as a rectangle, including the moment in the
    // constructor before a button is checked.
    return m_ellipseButton->isChecked() ? GeometryEnums::EllipseType : GeometryEnums::RectangleType;
}

void TpWidgetItemEditDialog::setGeometryType(GeometryEnums::GeometryType type)
{
    // Checking one button unchecks the other through the exclusive group. If the wanted button is
    // already checked, no signal follows.
    if (type == GeometryEnums::EllipseType)
        m_ellipseButton->setChecked(true);
    else
        m_rectangleButton->setChecked(true);
}

bool TpWidgetItemEditDialog::theSameTextChecked() const
{
    return m_textEditor->theSameTextChecked();
}

void TpWidgetItemEditDialog::setTheSameTextChecked(bool checked)
{
    m_textEditor->setTheSameTextChecked(checked);
}

void TpWidgetItemEditDialog::setTheSameTextVisible(bool visible)
{
    m_textEditor->setTheSameTextVisible(visible);
}

void TpWidgetItemEditDialog::typeButtonGroupToggled(int buttonId, bool checked)
{
    // A switch reports twice, once for the button that goes off and once for the one that goes on.
    // Only the second is used, so each switch emits geometryTypeChanged() once.
    if (!checked)
        return;
    // Both shapes show fill and contour and keep the adjustment box hidden.
    if (buttonId == RectangleType || buttonId == EllipseType) {
        m_fillGroupBox->show();
        m_contourGroupBox->show();
        m_adjustmentGroupBox->hide();
    }
    // The new button is already checked at this point, so geometryType() returns the new shape.
    emit geometryTypeChanged(geometryType());
}

void TpWidgetItemEditDialog::loadEditors(TpWidgetItem* widgetItem)
{
    // Relies on setWidgetItem() having matched the item's type with itemKind() before this call.
    auto* item = static_cast<TpItemRectangle*>(widgetItem);
    m_fillEditor->copyFromBrush(item->background());
    m_contourEditor->copyFromPen(item->border());
    // Rounds before converting: as a double, 0.29 * 100 is slightly below 29 and a plain cast
    // would give 28, while lround() gives 29. The bounds keep the value in the editor's range, so
    // 1.2 becomes 120 and then 100.
    m_opacityEditor->setValue(qBound(0, static_cast<int>(std::lround(item->opacity() * 100)), 100));
    // Goes through the radio buttons, so a shape that differs from the current one also updates
    // the boxes and emits geometryTypeChanged().
    setGeometryType(item->geometryType());
    m_radiusEditor->setRadius(item->radius());
    m_radiusEditor->setRadiusUnits(item->radiusUnits());
    m_marginsEditor->copyFromMarginItem(item->margins());
    m_textEditor->updateFromLabel(item->label());
    // The text is loaded even for a disabled label, so it is still there if the user turns the
    // label on.
    m_labelGroupBox->setChecked(item->label()->enabled());
    m_shadowGroupBox->setChecked(item->shadow()->enabled());
    m_shadowEditor->setParameters(item->shadow());
}
