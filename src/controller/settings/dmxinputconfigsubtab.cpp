/*
 * Ties a grid of inputs, a count box, an on/off box and an editor to one DMXModbusModule, which
 * setProject() takes from the project's settings. A press on the grid changes the selection kept
 * in the model, and a drag then rebuilds it from the state saved at the press. Selection changes
 * reported by the model, and the mouse release as well, end in handSelectionToEditor(), which
 * gives the editor the configurations to edit. Edits come back as notifyChange() on the model,
 * which refreshes the cells. The grid has no model until setProject() has run.
 */
#include "controller/settings/dmxinputconfigsubtab.h"

#include "controller/settings/analoginputwidget.h"
#include "controller/settings/dmxinputdelegate.h"
#include "controller/settings/dmxinputmodel.h"
#include "controller/settings/dmxspinbox.h"
#include "model/hardware/driver.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "model/projectdetails.h"
#include "widgets/customtableview.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QShortcut>

#include <algorithm>

DMXinputConfigSubTab::DMXinputConfigSubTab(bool modbus, QWidget* parent)
    : QWidget(parent)
    , m_modbus(modbus)
{
    auto* layout = new QGridLayout(this);
    m_grid = new CustomTableView;
    m_scrollArea = new QScrollArea(this);
    // setWidget() makes the scroll area the owner of the grid, which was created without a parent.
    m_scrollArea->setWidget(m_grid);
    m_scrollArea->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_scrollArea, 0, 0, 3, 1);

    auto* countGrid = new QGridLayout;
    countGrid->setContentsMargins(0, 0, 0, 9);
    m_enable = new QCheckBox(this);
    m_countLabel = new QLabel(this);
    m_count = new DMXSpinBox(this);
    // Starting limits only; setProject() puts the project's own in their place once it finds a
    // module.
    m_count->setRange(24, 512);
    countGrid->addWidget(m_enable, 0, 1);
    countGrid->addWidget(m_countLabel, 1, 0);
    countGrid->addWidget(m_count, 1, 1);
    layout->addLayout(countGrid, 0, 1);

    auto* separator = new QFrame(this);
    separator->setObjectName(QStringLiteral("separator"));
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Plain);
    separator->setMaximumHeight(1);
    layout->addWidget(separator, 1, 1, Qt::AlignVCenter);

    m_editor = new AnalogInputWidget(false, false, this);
    m_editor->layout()->setContentsMargins(0, 9, 0, 0);
    m_editor->setAllowMultiple(true);
    layout->addWidget(m_editor, 2, 1);

    m_model = new DMXinputModel(this);
    m_delegate = new DMXinputDelegate(this);
    m_selectAll = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_A), this);
    // Ctrl+A selects the inputs only while the focus is on this page or one of its children.
    m_selectAll->setContext(Qt::WidgetWithChildrenShortcut);
    retranslateUi();

    // editingFinished comes on Enter or on leaving the box, not on each digit. With a lower limit
    // of 0, typing 128 could otherwise pass through a count of 1 and drop the selected inputs
    // above it.
    connect(m_count, &QSpinBox::editingFinished, this, &DMXinputConfigSubTab::slotChanNoChanged);
    connect(m_enable, &QCheckBox::toggled, this, &DMXinputConfigSubTab::slotDMXused);
    connect(m_grid, &CustomTableView::Pressed, this, &DMXinputConfigSubTab::slotClicked);
    connect(m_grid, &CustomTableView::CtrlPressed, this, &DMXinputConfigSubTab::slotCtrlClicked);
    connect(m_grid, &CustomTableView::ShiftPressed, this, &DMXinputConfigSubTab::slotShiftClicked);
    connect(m_grid, &CustomTableView::mousePressedEntered, this, &DMXinputConfigSubTab::slotMousePressedEntered);
    connect(m_grid, &CustomTableView::released, this, &DMXinputConfigSubTab::mouseReleased);
    connect(m_model, &DMXinputModel::selectionChanged, this, &DMXinputConfigSubTab::modelSelectionChanged);
    connect(m_editor, &AnalogInputWidget::changed, m_model, &DMXinputModel::notifyChange);
    connect(m_selectAll, &QShortcut::activated, m_model, &DMXinputModel::selectAll);
}

// ~QWidget deletes the child widgets after this class's members, m_module among them, are gone, so
// a late editingFinished must not reach slotChanNoChanged().
DMXinputConfigSubTab::~DMXinputConfigSubTab()
{
    // The count box finishes its editing when it loses the focus on the way out.
    disconnect(m_count, nullptr, this, nullptr);
}

void DMXinputConfigSubTab::retranslateUi()
{
    m_countLabel->setText(m_modbus ? tr("Modbus registers:") : tr("Input channels number:"));
    m_enable->setText(m_modbus ? tr("Enable Modbus") : tr("Enable DMX input"));
}

void DMXinputConfigSubTab::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void DMXinputConfigSubTab::resizeEvent(QResizeEvent* event)
{
    redrawTable();
    QWidget::resizeEvent(event);
}

void DMXinputConfigSubTab::setProject(Project* project)
{
    // Without a project, or on the DMX page without a master driver, this stays empty: the count
    // box is then cleared and the model gets no module.
    m_module.reset();
    m_project = project;
    m_model->setProject(project);
    if (m_project) {
        const QSharedPointer<SystemSettings> settings = m_project->getSystemSettings();
        // The blocked setChecked() does not run slotDMXused(). The call near the end does, whether
        // or not the state changed.
        const QSignalBlocker blocker(m_enable);
        if (m_modbus) {
            m_module = settings->getModbusConfig();
            m_enable->setChecked(settings->isModbusUsed());
            m_count->setRange(0, 512);
        } else if (const QSharedPointer<Driver> master = settings->getMasterDriver()) {
            m_module = master->getDMXinputs();
            m_enable->setChecked(master->isDMXinputUsed());
            const QString type = m_project->getDriverType();
            m_count->setRange(ProjectDetails::getMinDMXinCount(type), ProjectDetails::getMaxDMXinCount(type));
        }
    }
    {
        // Showing the count never changes it.
        const QSignalBlocker blocker(m_count);
        if (m_module)
            m_count->setValue(m_module->getInputsCount());
        else
            m_count->clear();
    }
    m_editor->setProject(m_project);
    m_model->setModule(m_module);
    m_grid->setModel(m_model);
    m_grid->setItemDelegate(m_delegate);
    slotDMXused(m_enable->isChecked());
    // A model without a module has shrunk to zero columns, so the column count is worked out
    // afresh for the new module.
    redrawTable();
}

void DMXinputConfigSubTab::redrawTable()
{
    const int width = m_delegate->sizeHint(QStyleOptionViewItem(), QModelIndex()).width();
    // One cell width is held back: an area 500 wide with cells of 70 gives (500 - 70) / 70 = 6
    // columns. A very narrow area can give a negative number, which the model takes as 0.
    const int columns = (m_scrollArea->width() - 2 * (width / 2)) / width;
    m_model->setColumnsCount(columns);
    updateGeometry();
}

void DMXinputConfigSubTab::slotChanNoChanged()
{
    if (!m_module)
        return;
    // The module gets the count first, because notifyChange() measures the selection and the rows
    // against it: going from 100 to 24 drops the selected inputs 24 to 99.
    m_module->setInputsCount(m_count->value());
    m_model->notifyChange();
    redrawTable();
}

void DMXinputConfigSubTab::slotDMXused(bool used)
{
    if (!m_project)
        return;
    const QSharedPointer<SystemSettings> settings = m_project->getSystemSettings();
    if (m_modbus) {
        settings->setUseModbus(used);
    } else if (const QSharedPointer<Driver> master = settings->getMasterDriver()) {
        master->setUseDMXinput(used);
    }
    m_count->setEnabled(used);
    m_grid->setEnabled(used);
    if (!used) {
        m_model->clearSelection();
        // Also covers a page without a module, where modelSelectionChanged() hands nothing to the
        // editor.
        m_editor->clearChannels();
    }
}

int DMXinputConfigSubTab::inputOf(const QModelIndex& index)
{
    // A cell past the last input answers -1, which selectIndex() ignores.
    return index.data(DMXinputModel::InputRole).toInt();
}

void DMXinputConfigSubTab::slotClicked(QModelIndex index)
{
    m_selectionAtPress = m_model->getSelectedIndexes();
    const int n = inputOf(index);
    m_model->clearSelection();
    // Pressing an input that was already selected leaves nothing selected; pressing another one
    // selects it alone.
    if (!m_selectionAtPress.contains(n))
        m_model->selectIndex(n);
    m_pressAnchor = index;
    m_pressKind = PlainPress;
}

void DMXinputConfigSubTab::slotCtrlClicked(QModelIndex index)
{
    m_selectionAtPress = m_model->getSelectedIndexes();
    const int n = inputOf(index);
    if (m_selectionAtPress.contains(n))
        m_model->deselectIndex(n);
    else
        m_model->selectIndex(n);
    m_pressAnchor = index;
    m_pressKind = CtrlPress;
}

void DMXinputConfigSubTab::slotShiftClicked(QModelIndex index)
{
    m_selectionAtPress = m_model->getSelectedIndexes();
    const int n = inputOf(index);
    // The range runs from the input selected last, or from 0 with no selection, and adds to what
    // is there: with 7 last, a press on 3 adds 3 to 6.
    const int other = m_selectionAtPress.isEmpty() ? 0 : m_selectionAtPress.last();
    for (int i = qMin(n, other); i <= qMax(n, other); ++i)
        m_model->selectIndex(i);
    m_pressAnchor = index;
    m_pressKind = ShiftPress;
}

void DMXinputConfigSubTab::slotMousePressedEntered(QModelIndex index)
{
    if (!index.isValid() || m_pressKind == ShiftPress)
        return;
    // Each cell entered rebuilds the selection from the press, so the rectangle can shrink again
    // when the mouse moves back. After a Ctrl press the earlier selection is put back first; after
    // a plain press the rectangle stands alone.
    m_model->clearSelection();
    if (m_pressKind == CtrlPress)
        m_model->selectIndexes(m_selectionAtPress);
    m_model->selectRectangle(qMin(m_pressAnchor.row(), index.row()), qMax(m_pressAnchor.row(), index.row()),
                             qMin(m_pressAnchor.column(), index.column()),
                             qMax(m_pressAnchor.column(), index.column()));
}

void DMXinputConfigSubTab::mouseReleased(QModelIndex)
{
    handSelectionToEditor();
}

void DMXinputConfigSubTab::modelSelectionChanged()
{
    if (m_module)
        handSelectionToEditor();
}

void DMXinputConfigSubTab::handSelectionToEditor()
{
    QList<QSharedPointer<AnalogInputConfig>> configs;
    if (m_module) {
        QList<int> selection = m_model->getSelectedIndexes();
        // The model lists inputs in the order they were selected; the editor gets them in
        // ascending order.
        std::sort(selection.begin(), selection.end());
        for (int n : qAsConst(selection))
            configs.append(m_module->getInputConfig(n));
    }
    m_editor->setChannels(configs);
}
