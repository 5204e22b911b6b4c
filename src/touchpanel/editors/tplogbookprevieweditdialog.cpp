/*
 * Builds the editors for a log book's look on the page, hands them by name to a QML view and fills
 * them from the look in loadEditors. The constructor's order matters: the radius and spacing rows
 * and the larger editors come before the view, which is given their pointers. The radius, the
 * margins and the gap are each a number with a unit, and the unit travels as a combo box index.
 */
#include "touchpanel/editors/tplogbookprevieweditdialog.h"

#include "touchpanel/editors/contoureditor.h"
#include "touchpanel/editors/editorgroupbox.h"
#include "touchpanel/editors/filleditor.h"
#include "touchpanel/editors/fonteditor.h"
#include "touchpanel/editors/logbookmessagefonteditor.h"
#include "touchpanel/editors/logbookmessageseditor.h"
#include "touchpanel/editors/shadoweditor.h"
#include "touchpanel/editors/textandfonteditor.h"
#include "touchpanel/editors/timestampeditor.h"
#include "touchpanel/editors/tpitemeditquickwidget.h"
#include "model/touchpanel/tplabel.h"
#include "model/touchpanel/tplogbookpreviewitem.h"
#include "widgets/nvspinbox.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <limits>

TpLogBookPreviewEditDialog::TpLogBookPreviewEditDialog(QWidget* parent)
    : TpWidgetItemEditBaseDialog(parent)
{
    setWindowTitle(tr("Edit log book"));
    auto* columns = new QHBoxLayout(m_content);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;

    auto* radiusBox = new QGroupBox(tr("Background radius"), m_content);
    auto* radiusRow = new QHBoxLayout(radiusBox);
    radiusRow->setSpacing(8);
    m_radiusSpinBox = new NvSpinBox(radiusBox);
    m_radiusSpinBox->setFixedWidth(50);
    // Wide enough for any radius a look can carry.
    m_radiusSpinBox->setRange(0, 1000);
    m_radiusUnits = createUnitsComboBox();
    m_radiusUnits->setFixedWidth(50);
    // Equal stretches on both sides keep the number and its unit centred in the box.
    radiusRow->addStretch();
    radiusRow->addWidget(m_radiusSpinBox);
    radiusRow->addWidget(m_radiusUnits);
    radiusRow->addStretch();

    auto* spacingBox = new QGroupBox(tr("Spacing"), m_content);
    auto* spacing = new QVBoxLayout(spacingBox);
    // The helper makes the widgets and stores them in the members through the given addresses; the
    // text label is not needed later, hence the null. The widgets start without a parent and get
    // spacingBox as theirs when the row joins its layout.
    spacing->addLayout(createSpacingEditorItem(tr("Left margin:"), nullptr, &m_leftSpinBox, &m_leftUnits));
    spacing->addLayout(createSpacingEditorItem(tr("Right margin:"), nullptr, &m_rightSpinBox, &m_rightUnits));
    spacing->addLayout(createSpacingEditorItem(tr("Gap:"), nullptr, &m_gapSpinBox, &m_gapUnits));
    // Has to follow the three rows, as the pointers are null before them. QSpinBox by itself
    // allows 0 to 99 and clamps, so a margin of 120 would load as 99; with this range only
    // negative values are changed, to 0.
    for (QSpinBox* box : {m_leftSpinBox, m_rightSpinBox, m_gapSpinBox})
        box->setRange(0, std::numeric_limits<int>::max());

    m_fillEditor = new FillEditor;
    m_borderEditor = new ContourEditor;
    m_nameEditor = new TextAndFontEditor;
    m_timestampEditor = new TimestampEditor;
    m_messagesEditor = new LogBookMessagesEditor;
    m_counterEditor = new FontEditor;
    m_shadowEditor = new ShadowEditor;
    left->addWidget(radiusBox);
    left->addWidget(spacingBox);
    left->addWidget(EditorGroupBox::create(tr("Background fill"), m_fillEditor, m_content));
    left->addWidget(EditorGroupBox::create(tr("Background contour"), m_borderEditor, m_content));
    left->addWidget(EditorGroupBox::create(tr("Name"), m_nameEditor, m_content));
    left->addStretch();
    right->addWidget(EditorGroupBox::create(tr("Timestamp"), m_timestampEditor, m_content));
    right->addWidget(EditorGroupBox::create(tr("Messages"), m_messagesEditor, m_content));
    // The check mark of these two boxes stands for the enabled flag of the counter label and of
    // the shadow, which loadEditors puts into them.
    m_counterGroupBox = EditorGroupBox::create(tr("New logs counter"), m_counterEditor, m_content, true);
    m_shadowGroupBox = EditorGroupBox::create(tr("Shadow"), m_shadowEditor, m_content, true);
    // Only the state before loading; loadEditors sets it from the look.
    m_shadowGroupBox->setChecked(false);
    right->addWidget(m_counterGroupBox);
    right->addWidget(m_shadowGroupBox);
    right->addStretch();
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);

    // The list takes each pointer's value at this moment, so all of them must be set by now:
    // placed above the spacing rows, it would carry null for m_gapSpinBox. The names are strings
    // the compiler does not check against the QML file.
    TpItemEditQuickWidget* view = createQuickWidget({{QStringLiteral("radiusSpinBox"), m_radiusSpinBox},
                                                     {QStringLiteral("radiusUnitsComboBox"), m_radiusUnits},
                                                     {QStringLiteral("leftMarginSpinBox"), m_leftSpinBox},
                                                     {QStringLiteral("leftMarginUnitsComboBox"), m_leftUnits},
                                                     {QStringLiteral("rightMarginSpinBox"), m_rightSpinBox},
                                                     {QStringLiteral("rightMarginUnitsComboBox"), m_rightUnits},
                                                     {QStringLiteral("gapSpinBox"), m_gapSpinBox},
                                                     {QStringLiteral("gapUnitsComboBox"), m_gapUnits},
                                                     {QStringLiteral("fillEditor"), m_fillEditor},
                                                     {QStringLiteral("borderEditor"), m_borderEditor},
                                                     {QStringLiteral("nameEditor"), m_nameEditor},
                                                     {QStringLiteral("timestampEditor"), m_timestampEditor},
                                                     {QStringLiteral("messagesEditor"), m_messagesEditor},
                                                     {QStringLiteral("logCounterGroupBox"), m_counterGroupBox},
                                                     {QStringLiteral("logCounterEditor"), m_counterEditor},
                                                     {QStringLiteral("shadowGroupBox"), m_shadowGroupBox},
                                                     {QStringLiteral("shadowEditor"), m_shadowEditor}},
                                                    QStringLiteral("qrc:/qml/touchpanel/editors/TpLogBookPreviewEdit.qml"));
    view->setMinimumHeight(250);
    // Built last but shown first: index 0 puts it above the radius box.
    left->insertWidget(0, view);
    resize(900, 860);
}

TpLogBookPreviewEditDialog::~TpLogBookPreviewEditDialog() = default;

// The entry order is a contract with loadEditors, which uses a look's unit value as the index: 0
// selects px and 1 selects %. Swapping the entries, or adding one in front, would show the wrong
// unit. The box has no parent until the layout it is put in gives it one.
QComboBox* TpLogBookPreviewEditDialog::createUnitsComboBox() const
{
    auto* box = new QComboBox;
    box->addItems({tr("px"), tr("%")});
    return box;
}

// Builds one row of label, number and unit and returns it for the caller to add to a layout. Any
// out pointer may be null when the caller has no use for that widget; the widget is in the row
// either way.
QHBoxLayout* TpLogBookPreviewEditDialog::createSpacingEditorItem(const QString& text, QLabel** label,
                                                                 QSpinBox** spinBox, QComboBox** unitsComboBox) const
{
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    auto* rowLabel = new QLabel(text);
    auto* value = new NvSpinBox;
    value->setFixedWidth(60);
    QComboBox* units = createUnitsComboBox();
    units->setFixedWidth(50);
    row->addWidget(rowLabel);
    row->addWidget(value);
    row->addWidget(units);
    // Takes up the spare width, so the three widgets stay together at the start of the row.
    row->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    if (label)
        *label = rowLabel;
    if (spinBox)
        *spinBox = value;
    if (unitsComboBox)
        *unitsComboBox = units;
    return row;
}

void TpLogBookPreviewEditDialog::loadEditors(TpWidgetItem* widgetItem)
{
    // Unchecked cast: the look must be a non-null TpLogBookPreviewItem, the kind itemKind() names.
    auto* item = static_cast<TpLogBookPreviewItem*>(widgetItem);
    m_radiusSpinBox->setValue(item->backgroundRadius());
    m_radiusUnits->setCurrentIndex(item->backgroundRadiusUnits());
    m_leftSpinBox->setValue(item->leftMargin());
    m_leftUnits->setCurrentIndex(item->leftMarginUnits());
    m_rightSpinBox->setValue(item->rightMargin());
    m_rightUnits->setCurrentIndex(item->rightMarginUnits());
    m_gapSpinBox->setValue(item->gap());
    m_gapUnits->setCurrentIndex(item->gapUnits());
    m_fillEditor->copyFromBrush(item->background());
    m_borderEditor->copyFromPen(item->border());
    m_nameEditor->updateFromLabel(item->label());
    // All three parts are loaded whatever the flag says, so the custom format is filled in even
    // while the flag is off.
    m_timestampEditor->setFormat(item->format());
    m_timestampEditor->setUseCustomFormat(item->useCustomFormat());
    m_timestampEditor->setCustomFormat(item->customFormat());
    // One family and one size serve both message groups; new and old messages then each load from
    // their own label.
    m_messagesEditor->setFontFamily(item->fontFamily());
    m_messagesEditor->setFontSize(item->messageFontSize());
    m_messagesEditor->newMessagesEditor()->updateFromLabel(item->newMessageLabel());
    m_messagesEditor->oldMessagesEditor()->updateFromLabel(item->oldMessageLabel());
    // The font and colour below are loaded even when the counter is off, so the editor already
    // holds them if the user checks the box.
    m_counterGroupBox->setChecked(item->messageCounterLabel()->enabled());
    // updateFromFont takes a pointer, so the font is kept in a local that lives through the call.
    const QFont counterFont = item->messageCounterLabel()->font();
    m_counterEditor->updateFromFont(&counterFont, item->messageCounterLabel()->color());
    m_shadowGroupBox->setChecked(item->shadow()->enabled());
    m_shadowEditor->setParameters(item->shadow());
}
