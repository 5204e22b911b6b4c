/*
 * Shows the geometry of the selected widgets in four spin boxes and writes an edited value back to
 * the whole selection. Data flows both ways: page signals refresh the fields through
 * onWidgetSelectionChanged(), and a field's valueChanged goes through moveSelection() or
 * resizeSelection(), which write to the page and push an undo command. Signal blockers and
 * m_applying keep the two directions from triggering each other. The align and distribute buttons
 * move nothing here; a click just emits the signal named in the button's table row.
 */
#include "touchpanel/workspace/tpparameterswidget.h"

#include "model/undostack.h"
#include "model/touchpanel/movetpwidgetscommand.h"
#include "model/touchpanel/resizetpwidgetscommand.h"
#include "widgets/iconloader.h"
#include "widgets/nvcombobox.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// One button of a grid: its cell, its icon and the name of the signal it emits, which also serves
// as object name and as key in m_buttons.
struct ButtonSpec
{
    int row;
    int column;
    const char* icon;
    const char* signal;
};

const ButtonSpec kAlignButtons[] = {
    { 0, 0, "Icon-24/tp-align-left.svg", "alignLeft" },   { 0, 1, "Icon-24/tp-align-vcenter.svg", "alignHCenter" },
    { 0, 2, "Icon-24/tp-align-right.svg", "alignRight" }, { 1, 0, "Icon-24/tp-align-top.svg", "alignTop" },
    { 1, 1, "Icon-24/tp-align-hcenter.svg", "alignVCenter" }, { 1, 2, "Icon-24/tp-align-bottom.svg", "alignBottom" },
};

const ButtonSpec kDistributeButtons[] = {
    { 0, 0, "Icon-24/elem_dist_top.svg", "distributeTop" },
    { 0, 1, "Icon-24/elem_dist_bottom.svg", "distributeBottom" },
    { 0, 2, "Icon-24/elem_dist_hcenter.svg", "distributeVCenter" },
    { 0, 3, "Icon-24/elem_dist_hspace.svg", "distributeVSpace" },
    { 1, 0, "Icon-24/elem_dist_left.svg", "distributeLeft" },
    { 1, 1, "Icon-24/elem_dist_right.svg", "distributeRight" },
    { 1, 2, "Icon-24/elem_dist_vcenter.svg", "distributeHCenter" },
    { 1, 3, "Icon-24/elem_dist_vspace.svg", "distributeHSpace" },
};

// Runs parallel to kAlignTypes: entry i here is the label of entry i there, and the loops that use
// them count to four. The macro only marks the strings for translation; tr() looks them up in
// retranslateUi().
const char* const kAlignTexts[] = { QT_TRANSLATE_NOOP("TpParametersWidget", "Last selected"),
                                    QT_TRANSLATE_NOOP("TpParametersWidget", "First selected"),
                                    QT_TRANSLATE_NOOP("TpParametersWidget", "Selection center"),
                                    QT_TRANSLATE_NOOP("TpParametersWidget", "Page") };
const TpPage::AlignType kAlignTypes[] = { TpPage::AlignToLastSelected, TpPage::AlignToFirstSelected,
                                          TpPage::AlignToSelectionCenter, TpPage::AlignToPage };

} // namespace

TpParametersWidget::TpParametersWidget(QWidget* parent)
    : QWidget(parent)
{
    m_xSpinBox = makeSpinBox();
    m_ySpinBox = makeSpinBox();
    m_widthSpinBox = makeSpinBox();
    m_heightSpinBox = makeSpinBox();
    m_xLabel = new QLabel(this);
    m_yLabel = new QLabel(this);
    m_widthLabel = new QLabel(this);
    m_heightLabel = new QLabel(this);
    m_positionGroup = new QGroupBox(this);
    m_sizeGroup = new QGroupBox(this);
    m_alignmentGroup = new QGroupBox(this);
    m_distributeGroup = new QGroupBox(this);
    m_alignmentCombo = new NvComboBox(this);
    m_alignmentCombo->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    // Items start without text and carry their align type as data, by which retranslateUi() finds
    // them to fill in the labels.
    for (int i = 0; i < 4; ++i)
        m_alignmentCombo->addItem(QString(), int(kAlignTypes[i]));
    retranslateUi();

    // Needs the translated texts, so it comes after retranslateUi(); an empty label would give too
    // small a width. All four labels get this width, which lines up the spin boxes of both groups.
    const int labelWidth = m_heightLabel->sizeHint().width();
    const auto makeRow = [labelWidth](QGroupBox* group, QLabel* firstLabel, QSpinBox* first, QLabel* secondLabel,
                                      QSpinBox* second) {
        auto* row = new QHBoxLayout(group);
        for (QLabel* label : { firstLabel, secondLabel }) {
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            label->setFixedWidth(labelWidth);
        }
        row->addWidget(firstLabel, 1);
        row->addWidget(first, 1);
        row->addWidget(secondLabel, 1);
        row->addWidget(second, 1);
        row->addStretch(1);
    };
    makeRow(m_positionGroup, m_xLabel, m_xSpinBox, m_yLabel, m_ySpinBox);
    makeRow(m_sizeGroup, m_widthLabel, m_widthSpinBox, m_heightLabel, m_heightSpinBox);

    const auto makeButton = [this](const ButtonSpec& spec, QGridLayout* grid) {
        auto* button = new QToolButton(this);
        button->setIcon(IconLoader::getInstance()->getIcon(QLatin1String(spec.icon)));
        button->setIconSize(QSize(24, 24));
        button->setObjectName(QLatin1String(spec.signal));
        grid->addWidget(button, spec.row, spec.column);
        m_buttons.insert(QLatin1String(spec.signal), button);
        return button;
    };
    auto* alignLayout = new QVBoxLayout(m_alignmentGroup);
    alignLayout->addWidget(m_alignmentCombo, 0, Qt::AlignHCenter);
    auto* alignGrid = new QGridLayout;
    alignLayout->addLayout(alignGrid);
    for (const ButtonSpec& spec : kAlignButtons) {
        QToolButton* button = makeButton(spec, alignGrid);
        // The signal is called by name at run time, so the compiler does not check it: the table
        // text must match a signal in the header, and the argument type name must match its
        // parameter. Otherwise invokeMethod() returns false and nothing is emitted. The alignment
        // reference is read at the click, so it follows the combo box.
        const QByteArray signal = spec.signal;
        connect(button, &QToolButton::clicked, this, [this, signal] {
            QMetaObject::invokeMethod(this, signal.constData(), Q_ARG(TpPage::AlignType, alignType()));
        });
    }
    auto* distributeGrid = new QGridLayout(m_distributeGroup);
    for (const ButtonSpec& spec : kDistributeButtons) {
        QToolButton* button = makeButton(spec, distributeGrid);
        const QByteArray signal = spec.signal;
        connect(button, &QToolButton::clicked, this, [this, signal] { QMetaObject::invokeMethod(this, signal.constData()); });
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_positionGroup);
    layout->addWidget(m_sizeGroup);
    layout->addWidget(m_alignmentGroup);
    layout->addWidget(m_distributeGroup);
    layout->addStretch(1);

    // Slots run in the order they were connected, so directly connected listeners of xChanged and
    // yChanged are called before the selected widgets are moved.
    connect(m_xSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &TpParametersWidget::xChanged);
    connect(m_ySpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &TpParametersWidget::yChanged);
    connect(m_xSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &TpParametersWidget::onXChanged);
    connect(m_ySpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &TpParametersWidget::onYChanged);
    connect(m_widthSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &TpParametersWidget::onWidthChanged);
    connect(m_heightSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &TpParametersWidget::onHeightChanged);
    // No page is set yet, so this leaves the fields empty and disabled.
    onWidgetSelectionChanged();
}

QSpinBox* TpParametersWidget::makeSpinBox()
{
    auto* box = new QSpinBox(this);
    box->setRange(-32767, 32767);
    box->setSuffix(QStringLiteral(" px"));
    box->setMaximumWidth(85);
    // A typed value is one edit once committed (Return, leaving the box), not one per key.
    box->setKeyboardTracking(false);
    return box;
}

// Returns null for a name that is in neither button table.
QToolButton* TpParametersWidget::button(const QString& signalName) const { return m_buttons.value(signalName); }

int TpParametersWidget::x() const { return m_xSpinBox->value(); }

int TpParametersWidget::y() const { return m_ySpinBox->value(); }

// Acts like a typed value: a changed number fires valueChanged, which moves the selection and
// pushes an undo command. The present number does nothing, and one outside the range is clamped,
// so 40000 becomes 32767.
void TpParametersWidget::setX(int x) { m_xSpinBox->setValue(x); }

void TpParametersWidget::setY(int y) { m_ySpinBox->setValue(y); }

// A null page is valid and empties the fields. The old page's connections are dropped first,
// including the lambda below, which has this panel as its context object; otherwise the former
// page would go on refreshing the fields.
void TpParametersWidget::setPage(QSharedPointer<TpPage> page)
{
    if (m_page == page)
        return;
    if (m_page)
        disconnect(m_page.data(), nullptr, this, nullptr);
    m_page = page;
    onWidgetSelectionChanged();
    if (m_page) {
        connect(m_page.data(), &TpPage::widgetSelectionChanged, this, &TpParametersWidget::onWidgetSelectionChanged,
                Qt::UniqueConnection);
        // A deleted widget leaves the selection without telling: the fields forget it.
        connect(m_page.data(), &QAbstractItemModel::rowsRemoved, this, &TpParametersWidget::onWidgetSelectionChanged);
        connect(m_page.data(), &QAbstractItemModel::modelReset, this, &TpParametersWidget::onWidgetSelectionChanged);
        // The fields follow the widgets when they move or resize: an undo, a drag in the
        // workspace, a size this panel clamped. Left showing a value undone, a field would
        // take that value typed again as no change.
        connect(m_page.data(), &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex&, const QModelIndex&, const QVector<int>& roles) {
                    static const QVector<int> geometry = { TpPage::WidgetXRole, TpPage::WidgetYRole,
                                                           TpPage::WidgetWidthRole, TpPage::WidgetHeightRole };
                    // By Qt's convention an empty role list means that anything may have changed,
                    // so it counts as a geometry change.
                    const bool moved = roles.isEmpty()
                        || std::any_of(roles.cbegin(), roles.cend(), [](int role) { return geometry.contains(role); });
                    if (moved && !m_applying)
                        onWidgetSelectionChanged();
                });
    }
    emit pageChanged(m_page);
}

TpPage::AlignType TpParametersWidget::alignType() const
{
    bool ok = false;
    const int value = m_alignmentCombo->currentData().toInt(&ok);
    return ok ? TpPage::AlignType(value) : TpPage::AlignToLastSelected;
}

// Shows the largest value of each property across the selection: widgets at x 10 and 40 show 40,
// whichever was selected first. The blockers are essential, since an unblocked setValue() would
// fire onXChanged() and its siblings, moving or resizing the selected widgets to that maximum and
// adding undo steps merely because the selection changed.
void TpParametersWidget::onWidgetSelectionChanged()
{
    const QList<QSpinBox*> fields = {m_xSpinBox, m_ySpinBox, m_widthSpinBox, m_heightSpinBox};
    if (!m_page || m_page->selectedWidgetCount() == 0) {
        // Nothing selected: empty fields that take no value.
        for (QSpinBox* field : fields) {
            const QSignalBlocker blocker(field);
            // The suffix has to go first, because clear() removes only the text between prefix and
            // suffix and would leave " px" standing.
            field->setSuffix(QString());
            field->clear();
            field->setEnabled(false);
        }
        return;
    }
    for (QSpinBox* field : fields) {
        const QSignalBlocker blocker(field);
        field->setEnabled(true);
        field->setSuffix(QStringLiteral(" px"));
    }
    // Starting at INT_MIN lets negative positions win: -20 and -5 give -5, where a start at 0
    // would show 0. The early return above guarantees at least one widget.
    int maxX = INT_MIN, maxY = INT_MIN, maxWidth = INT_MIN, maxHeight = INT_MIN;
    for (const QSharedPointer<TpWidget>& widget : m_page->selectedWidgets()) {
        maxX = qMax(maxX, widget->x());
        maxY = qMax(maxY, widget->y());
        maxWidth = qMax(maxWidth, widget->width());
        maxHeight = qMax(maxHeight, widget->height());
    }
    const QSignalBlocker bx(m_xSpinBox), by(m_ySpinBox), bw(m_widthSpinBox), bh(m_heightSpinBox);
    m_xSpinBox->setValue(maxX);
    m_ySpinBox->setValue(maxY);
    m_widthSpinBox->setValue(maxWidth);
    m_heightSpinBox->setValue(maxHeight);
}

// The old positions must be read before the loop overwrites them, as they are what the command
// receives for undoing. Each selected widget gets the same value, so typing 50 with widgets at 10
// and 40 sends 50 for both. The flag is released before the push, so changes the command reports
// refresh the fields.
void TpParametersWidget::moveSelection(void (TpPage::*setter)(int, double), int value)
{
    if (!m_page)
        return;
    const QList<QPointF> before = m_page->selectedWidgetsPositions();
    {
        // The command's first redo shows the result once.
        const QScopedValueRollback<bool> applying(m_applying, true);
        for (int index : m_page->selectedWidgetIndexes())
            (m_page.data()->*setter)(index, value);
    }
    UndoStack::getUndoStack()->push(new MoveTpWidgetsCommand(m_page, m_page->selectedWidgets(), before));
}

// Widgets keep at least one pixel each way.
void TpParametersWidget::resizeSelection(void (TpPage::*setter)(int, int), int value)
{
    if (!m_page)
        return;
    const QList<QSizeF> before = m_page->selectedWidgetsSizes();
    {
        const QScopedValueRollback<bool> applying(m_applying, true);
        // The range shared by the four fields allows negatives, so a typed 0 or -40 is written as
        // 1, while 120 passes unchanged.
        for (int index : m_page->selectedWidgetIndexes())
            (m_page.data()->*setter)(index, qMax(1, value));
    }
    UndoStack::getUndoStack()->push(new ResizeTpWidgetsCommand(m_page, m_page->selectedWidgets(), before));
}

void TpParametersWidget::onXChanged(int value) { moveSelection(&TpPage::setWidgetX, value); }

void TpParametersWidget::onYChanged(int value) { moveSelection(&TpPage::setWidgetY, value); }

void TpParametersWidget::onWidthChanged(int value) { resizeSelection(&TpPage::setWidgetWidth, value); }

void TpParametersWidget::onHeightChanged(int value) { resizeSelection(&TpPage::setWidgetHeight, value); }

void TpParametersWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void TpParametersWidget::retranslateUi()
{
    for (int i = 0; i < 4; ++i) {
        // Looking the row up by its data keeps text and type paired whatever the item order.
        const int row = m_alignmentCombo->findData(int(kAlignTypes[i]));
        if (row >= 0)
            m_alignmentCombo->setItemText(row, tr(kAlignTexts[i]));
    }
    m_positionGroup->setTitle(tr("Position"));
    m_sizeGroup->setTitle(tr("Size"));
    m_alignmentGroup->setTitle(tr("Alignment"));
    m_distributeGroup->setTitle(tr("Distribute"));
    m_xLabel->setText(tr("x:"));
    m_yLabel->setText(tr("y:"));
    m_widthLabel->setText(tr("width:"));
    m_heightLabel->setText(tr("height:"));
}
