/*
 * Builds the clock look dialog: two columns of editors with a QML view on top of the left one. The
 * editors hold the values being edited; loadEditors fills them from an item, and the view is given
 * the editors themselves by name. The time format is also a property of the dialog, read from and
 * written to its editor, so the dialog keeps no second copy. The editors must exist before
 * createQuickWidget is called, because their pointers are passed in.
 */
#include "touchpanel/editors/tpclockitemeditdialog.h"

#include "touchpanel/editors/contoureditor.h"
#include "touchpanel/editors/editorgroupbox.h"
#include "touchpanel/editors/filleditor.h"
#include "touchpanel/editors/fonteditor.h"
#include "touchpanel/editors/marginseditor.h"
#include "touchpanel/editors/radiuseditor.h"
#include "touchpanel/editors/shadoweditor.h"
#include "touchpanel/editors/timeformateditor.h"
#include "touchpanel/editors/tpitemeditquickwidget.h"
#include "model/touchpanel/tpclockitem.h"
#include "model/touchpanel/tplabel.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

TpClockItemEditDialog::TpClockItemEditDialog(QWidget* parent)
    : TpWidgetItemEditBaseDialog(parent)
{
    setWindowTitle(tr("Edit clock"));
    auto* columns = new QHBoxLayout(m_content);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    m_marginsEditor = new MarginsEditor;
    m_radiusEditor = new RadiusEditor;
    // The range is set before loadEditors can pass a radius, so the bounds are in place for the
    // first value.
    m_radiusEditor->setRange(0, 1000);
    m_timeFormatEditor = new TimeFormatEditor;
    m_shadowEditor = new ShadowEditor;
    m_fillEditor = new FillEditor;
    m_contourEditor = new ContourEditor;
    m_fontEditor = new FontEditor;
    left->addWidget(EditorGroupBox::create(tr("Margins"), m_marginsEditor, m_content));
    left->addWidget(EditorGroupBox::create(tr("Radius"), m_radiusEditor, m_content));
    left->addWidget(EditorGroupBox::create(tr("Time format"), m_timeFormatEditor, m_content));
    // The box is kept in a member because its check mark carries the shadow's enabled flag, apart
    // from the parameters in the editor.
    m_shadowGroupBox = EditorGroupBox::create(tr("Shadow"), m_shadowEditor, m_content, true);
    left->addWidget(m_shadowGroupBox);
    left->addStretch();
    right->addWidget(EditorGroupBox::create(tr("Fill"), m_fillEditor, m_content));
    right->addWidget(EditorGroupBox::create(tr("Contour"), m_contourEditor, m_content));
    m_textGroupBox = EditorGroupBox::create(tr("Text"), m_fontEditor, m_content);
    right->addWidget(m_textGroupBox);
    right->addStretch();
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);

    // The names and the resource path are plain strings that the compiler cannot check, so
    // renaming one means changing the QML that uses it. The dialog passes itself too, which makes
    // its timeFormat property reachable from there.
    TpItemEditQuickWidget* view = createQuickWidget({{QStringLiteral("clockFillEditor"), m_fillEditor},
                                                     {QStringLiteral("clockContourEditor"), m_contourEditor},
                                                     {QStringLiteral("clockFontEditor"), m_fontEditor},
                                                     {QStringLiteral("clockGroupBox"), m_textGroupBox},
                                                     {QStringLiteral("radiusEditor"), m_radiusEditor},
                                                     {QStringLiteral("marginsEditor"), m_marginsEditor},
                                                     {QStringLiteral("timeFormatEditor"), m_timeFormatEditor},
                                                     {QStringLiteral("shadowGroupBox"), m_shadowGroupBox},
                                                     {QStringLiteral("shadowEditor"), m_shadowEditor},
                                                     {QStringLiteral("clockEditorDialog"), this}},
                                                    QStringLiteral("qrc:/qml/touchpanel/editors/TpClockItemEdit.qml"));
    view->setMinimumHeight(250);
    // Index 0 puts the view above the editor groups that were added earlier.
    left->insertWidget(0, view);
    applyDefaultGeometry();
    // Three editor signals end in one notification, so a binding to timeFormat is read again after
    // any of them.
    connect(m_timeFormatEditor, &TimeFormatEditor::formatChanged, this, &TpClockItemEditDialog::timeFormatChanged);
    connect(m_timeFormatEditor, &TimeFormatEditor::useCustomFormatChanged, this,
            &TpClockItemEditDialog::timeFormatChanged);
    connect(m_timeFormatEditor, &TimeFormatEditor::customFormatChanged, this,
            &TpClockItemEditDialog::timeFormatChanged);
}

TpClockItemEditDialog::~TpClockItemEditDialog() = default;

QString TpClockItemEditDialog::timeFormat() const
{
    return m_timeFormatEditor->effectiveFormat();
}

// Emits no signal itself; timeFormatChanged comes from the editor's own signals.
void TpClockItemEditDialog::setTimeFormat(const QString& format)
{
    m_timeFormatEditor->setFormat(format);
}

void TpClockItemEditDialog::loadEditors(TpWidgetItem* widgetItem)
{
    // The cast is unchecked, so the caller must pass a TpClockItem, one that has a label and a
    // shadow.
    auto* item = static_cast<TpClockItem*>(widgetItem);
    m_fillEditor->copyFromBrush(item->background());
    m_contourEditor->copyFromPen(item->border());
    // updateFromFont takes a pointer, so the font is held in a local that outlives the call.
    const QFont font = item->label()->font();
    m_fontEditor->updateFromFont(&font, item->label()->color());
    m_fontEditor->setTextAlignment(item->label()->textAlignment());
    m_radiusEditor->setRadius(item->radius());
    m_radiusEditor->setRadiusUnits(item->radiusUnits());
    m_marginsEditor->copyFromMarginItem(item->margins());
    m_shadowGroupBox->setChecked(item->shadow()->enabled());
    m_shadowEditor->setParameters(item->shadow());
    m_timeFormatEditor->setFormat(item->timeFormat());
}
