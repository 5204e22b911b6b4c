/*
 * Builds the editors for a timer display's look in two columns: the left one for the display as a
 * whole, the right one for its sections and formats. A QML view above the left column is given the
 * editors by name and draws from them. The base class calls loadEditors() once it has checked the
 * kind of the look, and the stored values then flow from the item into the editors. The way back
 * runs through the view when the dialog is accepted, so no method here writes to the item. Size
 * changes set on the dialog are passed on to the spacing editor by signal.
 */
#include "touchpanel/editors/tptimerdisplayeditdialog.h"

#include "touchpanel/editors/contoureditor.h"
#include "touchpanel/editors/editorgroupbox.h"
#include "touchpanel/editors/filleditor.h"
#include "touchpanel/editors/fonteditor.h"
#include "touchpanel/editors/radiuseditor.h"
#include "touchpanel/editors/shadoweditor.h"
#include "touchpanel/editors/timerdisplayformateditor.h"
#include "touchpanel/editors/timereditablesectionseditor.h"
#include "touchpanel/editors/timereditspacingwidget.h"
#include "touchpanel/editors/tpitemeditquickwidget.h"
#include "model/touchpanel/tplabel.h"
#include "model/touchpanel/tptimerdisplayitem.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

TpTimerDisplayEditDialog::TpTimerDisplayEditDialog(QWidget* parent)
    : TpWidgetItemEditBaseDialog(parent)
{
    setWindowTitle(tr("Edit timer"));
    auto* columns = new QHBoxLayout(m_content);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    m_radiusEditor = new RadiusEditor;
    // Set here, ahead of any load, so the range is already in place when loadEditors() puts in a
    // stored radius.
    m_radiusEditor->setRange(0, 1000);
    m_spacingEditor = new TimerEditSpacingWidget;
    m_backgroundEditor = new FillEditor;
    m_borderEditor = new ContourEditor;
    m_fontEditor = new FontEditor;
    m_shadowEditor = new ShadowEditor;
    m_sectionsEditor = new TimerEditableSectionsEditor;
    m_sectionRadiusEditor = new RadiusEditor;
    m_sectionRadiusEditor->setRange(0, 1000);
    m_formatEditor = new TimerDisplayFormatEditor;
    m_sectionBackgroundEditor = new FillEditor;
    m_sectionBorderEditor = new ContourEditor;
    m_sectionFontEditor = new FontEditor;
    m_sectionShadowEditor = new ShadowEditor;

    left->addWidget(EditorGroupBox::create(tr("Background radius"), m_radiusEditor, m_content));
    left->addWidget(EditorGroupBox::create(tr("Spacing"), m_spacingEditor, m_content));
    left->addWidget(EditorGroupBox::create(tr("Background fill"), m_backgroundEditor, m_content));
    left->addWidget(EditorGroupBox::create(tr("Background contour"), m_borderEditor, m_content));
    left->addWidget(EditorGroupBox::create(tr("Name"), m_fontEditor, m_content, true));
    // Kept in a member because loadEditors() sets its check mark and the view is given the box
    // itself.
    m_shadowGroupBox = EditorGroupBox::create(tr("Background shadow"), m_shadowEditor, m_content, true);
    left->addWidget(m_shadowGroupBox);
    // The stretch takes up the spare height, so the boxes stay together at the top of the column.
    left->addStretch();
    right->addWidget(EditorGroupBox::create(tr("Editable sections"), m_sectionsEditor, m_content));
    right->addWidget(EditorGroupBox::create(tr("Section radius"), m_sectionRadiusEditor, m_content));
    right->addWidget(EditorGroupBox::create(tr("Display format"), m_formatEditor, m_content));
    right->addWidget(EditorGroupBox::create(tr("Section fill"), m_sectionBackgroundEditor, m_content));
    right->addWidget(EditorGroupBox::create(tr("Section contour"), m_sectionBorderEditor, m_content));
    right->addWidget(EditorGroupBox::create(tr("Section text"), m_sectionFontEditor, m_content, true));
    m_sectionShadowGroupBox = EditorGroupBox::create(tr("Section shadow"), m_sectionShadowEditor, m_content, true);
    right->addWidget(m_sectionShadowGroupBox);
    right->addStretch();
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);

    // All editors and both shadow boxes must exist by now, since the list stores their pointers
    // and the view loads its source within this call. The dialog itself goes in as timerDialog,
    // which lets the QML reach base class properties such as targetWidgetWidth and orientation.
    TpItemEditQuickWidget* view = createQuickWidget(
        {{QStringLiteral("radiusEditor"), m_radiusEditor},
         {QStringLiteral("spacingEditor"), m_spacingEditor},
         {QStringLiteral("backgroundWidget"), m_backgroundEditor},
         {QStringLiteral("backgroundBorderWidget"), m_borderEditor},
         {QStringLiteral("fontWidget"), m_fontEditor},
         {QStringLiteral("backgroundShadowEditor"), m_shadowEditor},
         {QStringLiteral("backgroundShadowGroupBox"), m_shadowGroupBox},
         {QStringLiteral("editableSectionsEditor"), m_sectionsEditor},
         {QStringLiteral("sectionRadiusEditor"), m_sectionRadiusEditor},
         {QStringLiteral("displayFormatEditor"), m_formatEditor},
         {QStringLiteral("sectionBackgroundWidget"), m_sectionBackgroundEditor},
         {QStringLiteral("sectionBorderWidget"), m_sectionBorderEditor},
         {QStringLiteral("sectionFontWidget"), m_sectionFontEditor},
         {QStringLiteral("sectionShadowEditor"), m_sectionShadowEditor},
         {QStringLiteral("sectionShadowGroupBox"), m_sectionShadowGroupBox},
         {QStringLiteral("timerDialog"), this}},
        QStringLiteral("qrc:/qml/touchpanel/editors/TpTimerDisplayEdit.qml"));
    view->setMinimumHeight(250);
    // The left column already belongs to the layout of m_content, so this also makes the view a
    // child of m_content.
    left->insertWidget(0, view);
    // The base class emits these signals only when a size really changes. The spacing editor
    // follows the dialog this way, and loadEditors() does not pass it any size.
    connect(this, &TpWidgetItemEditBaseDialog::targetWidgetWidthChanged, m_spacingEditor,
            &TimerEditSpacingWidget::setScreenWidth);
    connect(this, &TpWidgetItemEditBaseDialog::targetWidgetHeightChanged, m_spacingEditor,
            &TimerEditSpacingWidget::setScreenHeight);
    applyDefaultGeometry();
}

TpTimerDisplayEditDialog::~TpTimerDisplayEditDialog() = default;

void TpTimerDisplayEditDialog::loadEditors(TpWidgetItem* widgetItem)
{
    // Valid only because setWidgetItem() lets through items whose type equals itemKind(), here
    // TimerDisplay.
    auto* item = static_cast<TpTimerDisplayItem*>(widgetItem);
    m_backgroundEditor->copyFromBrush(item->background());
    m_borderEditor->copyFromPen(item->border());
    // updateFromFont() takes the font by address, so the font is held in a local that outlives the
    // call.
    const QFont font = item->label()->font();
    m_fontEditor->updateFromFont(&font, item->label()->color());
    m_sectionBackgroundEditor->copyFromBrush(item->sectionBackground());
    m_sectionBorderEditor->copyFromPen(item->sectionBorder());
    const QFont sectionFont = item->sectionLabel()->font();
    m_sectionFontEditor->updateFromFont(&sectionFont, item->sectionLabel()->color());
    m_radiusEditor->setRadius(item->radius());
    m_radiusEditor->setRadiusUnits(item->radiusUnits());
    m_sectionRadiusEditor->setRadius(item->sectionRadius());
    m_sectionRadiusEditor->setRadiusUnits(item->sectionRadiusUnits());
    // Each unit before its value, so the stored values are shown as they are.
    m_spacingEditor->updateSpinBoxRanges();
    m_spacingEditor->setLeftMarginUnits(item->leftMarginUnits());
    m_spacingEditor->setLeftMargin(item->leftMargin());
    m_spacingEditor->setRightMarginUnits(item->rightMarginUnits());
    m_spacingEditor->setRightMargin(item->rightMargin());
    m_spacingEditor->setGapUnits(item->gapUnits());
    m_spacingEditor->setGap(item->gap());
    m_formatEditor->setHourFormat(item->hourFormat());
    m_formatEditor->setWeekDayFormat(item->weekDayFormat());
    m_formatEditor->setMonthFormat(item->monthFormat());
    m_sectionsEditor->setSections(item->activeSections());
    // The box shows whether the shadow is on, the editor shows its parameters. Both are loaded
    // even for a shadow that is off, so the stored parameters are there if the user turns it on.
    m_shadowGroupBox->setChecked(item->shadow()->enabled());
    m_shadowEditor->setParameters(item->shadow());
    // The section shadow has its own flag and parameters, independent of the display's shadow
    // above.
    m_sectionShadowGroupBox->setChecked(item->sectionShadow()->enabled());
    m_sectionShadowEditor->setParameters(item->sectionShadow());
}
