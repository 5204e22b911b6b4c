/*
 * Joins the project tree with a tool bar and turns selections in the tree into edits of the
 * project. Outside selections are passed down to the tree, and the tree's own selection signals
 * are forwarded outwards. Each editing slot reads the selected groups and elements afresh from the
 * tree; deleting groups and ungrouping push commands on the undo stack, while renaming writes to
 * the entity directly. The stepped selection has two entrances, the dialog and the digit keys, and
 * both work on the children of one row. Project and undo stack are set separately and may vanish,
 * so they are held in guarded pointers.
 */
#include "lists/projectelementsgui.h"

#include "core/userprompts.h"
#include "editing/planelementcommands.h"
#include "library/librarydeviceinfo.h"
#include "lists/projectelementsandgroupstreewidget.h"
#include "model/hardware/fixture.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/projectelementgroup.h"
#include "model/project.h"
#include "plan/elementgrouping.h"
#include "widgets/iconloader.h"
#include "widgets/newnamedentitydialog.h"
#include "widgets/widgetutils.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QShortcut>
#include <QToolBar>
#include <QTreeWidgetItem>
#include <QUndoStack>
#include <QVBoxLayout>

namespace {

// The action becomes a child of the parent given, here the panel, so it lives as long as the panel
// does and not just as long as the tool bar showing it.
QAction* makePanelAction(QWidget* parent, const char* name, const char* icon)
{
    auto* action = new QAction(parent);
    action->setObjectName(QLatin1String(name));
    action->setIcon(IconLoader::getInstance()->getIcon(QLatin1String(icon)));
    return action;
}

void setPanelTexts(QAction* action, const QString& text, const QString& toolTip, const QString& statusTip)
{
    action->setText(text);
    action->setToolTip(toolTip);
    action->setStatusTip(statusTip);
}

// Only an explicit Ok counts as consent; Cancel or any other answer leaves the project as it is.
bool isPanelAnswerOk(UserPrompts::Button answer)
{
    return answer == UserPrompts::Ok;
}

} // namespace

// The order matters: retranslateUi() dereferences the actions, so it can run only after they have
// all been created. Tree and tool bar are made without a parent and get the panel as theirs when
// the layout takes them in.
ProjectElementsGUI::ProjectElementsGUI(QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(1, 1, 1, 1);
    m_layout->setSpacing(2);
    m_tree = new ProjectElementsAndGroupsTreeWidget;
    m_layout->addWidget(m_tree);
    m_toolBar = new QToolBar;
    m_toolBar->setObjectName(QStringLiteral("Element GUI tool bar"));
    m_layout->addWidget(m_toolBar);

    m_editAction = makePanelAction(this, "editAction", "Icon-24/lib_elem_edit.svg");
    m_deleteDevicesAction = makePanelAction(this, "deleteDevicesAction", "Icon-24/lib_elem_rem.svg");
    m_deleteGroupAction = makePanelAction(this, "deleteGroupAction", "lib_gr_rem");
    m_groupAction = makePanelAction(this, "groupAction", "lib_gr_add");
    m_ungroupAction = makePanelAction(this, "ungroupAction", "Icon-24/lib_gr_ins.svg");
    m_infoAction = makePanelAction(this, "infoAction", "lib_elem_info");
    m_selectAction = makePanelAction(this, "selectAction", "tool_select");
    for (QAction* action : {m_editAction, m_deleteDevicesAction, m_deleteGroupAction, m_groupAction, m_ungroupAction,
                            m_infoAction, m_selectAction})
        m_toolBar->addAction(action);
    WidgetUtils::keepToolsInSight(m_toolBar);
    retranslateUi();
    connect(m_editAction, &QAction::triggered, this, &ProjectElementsGUI::slotEditActionTriggered);
    connect(m_deleteDevicesAction, &QAction::triggered, this, &ProjectElementsGUI::slotDeleteDeviceActionTriggered);
    connect(m_deleteGroupAction, &QAction::triggered, this, &ProjectElementsGUI::slotDeleteGroupActionTriggered);
    connect(m_groupAction, &QAction::triggered, this, &ProjectElementsGUI::slotGroupActionTriggered);
    connect(m_ungroupAction, &QAction::triggered, this, &ProjectElementsGUI::slotUngroupActionTriggered);
    connect(m_infoAction, &QAction::triggered, this, &ProjectElementsGUI::slotInfoActionTriggered);
    connect(m_selectAction, &QAction::triggered, this, &ProjectElementsGUI::openSelectionDialog,
            Qt::UniqueConnection);

    // Reserves Ctrl+2 to Ctrl+9 while the panel or one of its children has the focus. The
    // shortcuts are connected to nothing here: the selecting is done by keyPressEvent(), which the
    // keys reach because event() accepts their override. Ctrl+1 has no shortcut object and is
    // handled there as well.
    for (int digit = 2; digit <= 9; ++digit) {
        auto* shortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl+%1").arg(digit)), this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        m_shortcuts.append(shortcut);
    }

    // The tree's selection signals are wired straight to the panel's own signals, so a host can
    // listen to the panel alone. Edit and delete requests from the tree end in slots here.
    connect(m_tree, &ProjectElementsAndGroupsTreeWidget::elementSelectionChanged, this,
            &ProjectElementsGUI::selectionChanged);
    connect(m_tree, &ProjectElementsAndGroupsTreeWidget::activeProjectElementGroupChanged, this,
            &ProjectElementsGUI::ActiveProjectElementGroupChanged);
    connect(m_tree, &ProjectElementsAndGroupsTreeWidget::channelSelectionChanged, this,
            &ProjectElementsGUI::channelSelectionChanged);
    connect(m_tree, &ProjectElementsAndGroupsTreeWidget::editActionTriggered, this,
            &ProjectElementsGUI::slotEditActionTriggered);
    connect(m_tree, &ProjectElementsAndGroupsTreeWidget::deleteActionTriggered, this,
            &ProjectElementsGUI::slotDeleteActionTriggered);
}

// Empties the list only; the shortcuts are children of the panel and are deleted with it by Qt.
ProjectElementsGUI::~ProjectElementsGUI()
{
    m_shortcuts.clear();
}

void ProjectElementsGUI::setProject(Project* project)
{
    m_project = project;
    m_tree->setProject(project);
}

void ProjectElementsGUI::setUndoStack(QUndoStack* undoStack)
{
    m_undoStack = undoStack;
    m_tree->setUndoStack(undoStack);
}

// Hiding the tool bar does more than save space: toolBarShown() is the condition for editing and
// for the tree's delete request, so both stop in read-only mode. Stepped selection by key does not
// ask for it and goes on working.
void ProjectElementsGUI::setReadOnlyMode(bool readOnly)
{
    m_readOnly = readOnly;
    m_tree->setReadOnlyMode(readOnly);
    m_toolBar->setVisible(!readOnly);
}

void ProjectElementsGUI::setAddressMode(bool addressMode)
{
    m_addressMode = addressMode;
    m_tree->setAddressMode(addressMode);
}

// The tree takes this selection over without reporting it back, so a host can connect both
// directions without a loop.
void ProjectElementsGUI::slotSelectionChanged(QList<QSharedPointer<ProjectElement>> newSelection)
{
    m_tree->slotElementSelectionChanged(newSelection);
}

void ProjectElementsGUI::slotChannelSelectionChanged(QList<QSharedPointer<ChannelItem>> items)
{
    m_tree->slotChannelSelectionChanged(items);
}

// Runs at the end of construction and again on each language change, so every text that must
// follow the language belongs here and not in makePanelAction().
void ProjectElementsGUI::retranslateUi()
{
    setPanelTexts(m_editAction, tr("Edit"), tr("Edit"), tr("Edit name and description"));
    setPanelTexts(m_deleteDevicesAction, tr("Del. devices"), tr("Delete selected devices"), tr("Delete selected devices"));
    setPanelTexts(m_deleteGroupAction, tr("Del. group"), tr("Delete group and all of its devices"),
             tr("Delete group and all of its devices"));
    setPanelTexts(m_groupAction, tr("Group"), tr("Create group from selected devices"),
             tr("Create group from selected devices"));
    setPanelTexts(m_ungroupAction, tr("Ungroup"), tr("Delete group but keep devices"), tr("Delete group but keep devices"));
    setPanelTexts(m_infoAction, tr("Info"), tr("Device info"), tr("Device info"));
    setPanelTexts(m_selectAction, tr("Select"), tr("Select"), tr("Select"));
}

// isVisible() is also false while the panel or one of its ancestors is hidden, so the callers do
// nothing then either, even outside read-only mode.
bool ProjectElementsGUI::toolBarShown() const
{
    return m_toolBar->isVisible();
}

// Editing.

void ProjectElementsGUI::slotEditActionTriggered()
{
    if (!toolBarShown())
        return;
    const QList<QSharedPointer<ProjectElement>> elements = m_tree->selectedElements();
    const QList<QSharedPointer<ProjectElementGroup>> groups = m_tree->selectedGroups();
    NamedEntity* entity = nullptr;
    QString title;
    // A selected group also yields its elements, so one element counts as the target only when no
    // group is selected. A group holding a single element gives one element and one group, and the
    // group is edited.
    if (elements.size() == 1 && groups.isEmpty()) {
        entity = elements.first().data();
        title = tr("Edit element");
    } else if (groups.size() == 1) {
        entity = groups.first().data();
        title = tr("Edit group");
    }
    if (!entity)
        return;
    // The dialog runs its own event loop, in which the project can change; the guard is checked
    // before the entity is written to.
    const QPointer<NamedEntity> guard(entity);
    NewNamedEntityDialog dialog(this);
    dialog.setWindowTitle(title);
    dialog.setName(entity->getName());
    dialog.setDescription(entity->getDescription());
    if (dialog.exec() != QDialog::Accepted || !guard)
        return;
    entity->setName(dialog.getName());
    entity->setDescription(dialog.getDescription());
}

void ProjectElementsGUI::slotDeleteDeviceActionTriggered()
{
    // With a group selected, selectedElements() would include all of that group's devices, so this
    // slot leaves such a selection to the group deletion.
    if (!m_tree->selectedGroups().isEmpty())
        return;
    DeleteElementsAction(m_project.data(), m_tree->selectedElements(), m_undoStack.data(), this);
}

// Deletes whole groups with their devices, and only if every selected element belongs to one of
// the selected groups. With a group of three devices and one loose device selected, the loose one
// fails the test, a warning appears and nothing is deleted. Elements selected without any group
// end the slot silently.
void ProjectElementsGUI::slotDeleteGroupActionTriggered()
{
    const QList<QSharedPointer<ProjectElementGroup>> groups = m_tree->selectedGroups();
    for (const QSharedPointer<ProjectElement>& element : m_tree->selectedElements()) {
        const QSharedPointer<ProjectElementGroup> group = element->getProjectElementGroup();
        if (element->isInGroup() && groups.contains(group))
            continue;
        if (!groups.isEmpty())
            UserPrompts::instance()->warning(this, tr("Cannot delete groups"),
                                             tr("Some selected elements are not in groups. Deselect elements first."),
                                             UserPrompts::Ok);
        return;
    }
    if (groups.isEmpty() || !m_project || !m_undoStack)
        return;
    const UserPrompts::Button answer = UserPrompts::instance()->question(
        this, tr("Confirm delete group"),
        tr("Do you want to delete selected items?") + QLatin1Char('\n') + tr("It will delete the group and devices."),
        UserPrompts::Ok | UserPrompts::Cancel, UserPrompts::Cancel);
    // Project and undo stack are tested again because the question ran an event loop, during which
    // either may have been destroyed and its pointer become null.
    if (!isPanelAnswerOk(answer) || !m_project || !m_undoStack)
        return;
    // The macro bundles one command per group, so a single undo brings back all the groups removed
    // together.
    m_undoStack->beginMacro(tr("removing groups"));
    for (const QSharedPointer<ProjectElementGroup>& group : groups)
        m_undoStack->push(new ProjectElementDeleteGroupCommand(m_project.data(), group));
    m_undoStack->endMacro();
}

// Works on loose selections only: once a group is selected, its devices would count as selected
// elements too and be offered for a new group.
void ProjectElementsGUI::slotGroupActionTriggered()
{
    if (!m_tree->selectedGroups().isEmpty())
        return;
    groupElementsAskingName(this, m_project.data(), m_undoStack.data(), m_tree->selectedElements());
}

void ProjectElementsGUI::slotUngroupActionTriggered()
{
    const QList<QSharedPointer<ProjectElementGroup>> groups = m_tree->selectedGroups();
    // Exactly one group is required, so a single command is enough and no macro is opened. Two
    // selected groups end here without a message.
    if (groups.size() != 1 || !m_project || !m_undoStack)
        return;
    const UserPrompts::Button answer = UserPrompts::instance()->question(
        this, tr("Confirm ungroup"),
        tr("Do you want to ungroup selected items?") + QLatin1Char('\n') + tr("It will delete the group but keep devices."),
        UserPrompts::Ok | UserPrompts::Cancel, UserPrompts::Cancel);
    if (!isPanelAnswerOk(answer) || !m_project || !m_undoStack)
        return;
    m_undoStack->push(new ProjectElementUngroupCommand(m_project.data(), groups.first()));
}

// Serves the tree's delete request: one selected group is enough to choose group deletion, which
// then decides whether the rest of the selection fits.
void ProjectElementsGUI::slotDeleteActionTriggered()
{
    if (!toolBarShown())
        return;
    if (!m_tree->selectedGroups().isEmpty())
        slotDeleteGroupActionTriggered();
    else
        slotDeleteDeviceActionTriggered();
}

// Shows one sheet for the whole selection, provided all of it has the same fixture. The first
// group, or without groups the first element, supplies the reference; the check above ensures that
// one of the two exists. Devices of a selected group are compared as well, since the tree lists
// them among the elements.
void ProjectElementsGUI::slotInfoActionTriggered()
{
    const QList<QSharedPointer<ProjectElementGroup>> groups = m_tree->selectedGroups();
    const QList<QSharedPointer<ProjectElement>> elements = m_tree->selectedElements();
    if (groups.isEmpty() && elements.isEmpty())
        return;
    Fixture reference = groups.isEmpty() ? *elements.first()->getFixture() : groups.first()->getFixture();
    bool same = true;
    for (const QSharedPointer<ProjectElementGroup>& group : groups)
        same = same && group->getFixture() == reference;
    for (const QSharedPointer<ProjectElement>& element : elements)
        same = same && *element->getFixture() == reference;
    if (!same) {
        UserPrompts::instance()->information(this, tr("Device info"), tr("Devices are of different type."),
                                             UserPrompts::Ok);
        return;
    }
    showDeviceInfo(reference);
}

void ProjectElementsGUI::showDeviceInfo(const Fixture& fixture)
{
    LibraryDeviceInfo info(this);
    info.setFixture(fixture);
    info.exec();
}

// Stepped selection.

void ProjectElementsGUI::openSelectionDialog()
{
    if (m_tree->topLevelItemCount() == 0)
        return;
    // The range hangs on the current row, so the first top-level row is made current if there is
    // none.
    if (!m_tree->currentItem())
        m_tree->setCurrentItem(m_tree->topLevelItem(0));
    QTreeWidgetItem* current = m_tree->currentItem();
    // A child row stands for its siblings, a top-level row for its own children. For a device
    // without group those children are its channels.
    QTreeWidgetItem* range = current->parent() ? current->parent() : current;
    const int n = range->childCount();
    if (n == 0)
        return;
    SelectionDialog dialog(2, 1, n, 1, n, tr("device"));
    dialog.setWindowTitle(tr("Select"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const SelectionParameters parameters = dialog.getParameters();
    // The dialog counts from 1 and includes the last row, the loop counts from 0 and excludes its
    // end. Thus only the start is lowered: from 1 to 5 becomes 0 up to but not including 5.
    selectEveryNElement(uint32_t(parameters.every), parameters.from - 1, parameters.to,
                        SelectionDialog::SelectionMode(parameters.mode));
}

// Applies the command to every interval-th child, counted from first, with last excluded. Interval
// 2, first 0 and last 5 touch the children 0, 2 and 4. An interval of 0 is turned away because it
// would divide by zero below.
void ProjectElementsGUI::selectEveryNElement(uint32_t interval, int first, int last,
                                             SelectionDialog::SelectionMode command)
{
    QTreeWidgetItem* current = m_tree->currentItem();
    if (!current || interval == 0)
        return;
    QTreeWidgetItem* range = current->parent();
    if (!range) {
        if (current->childCount() == 0)
            return;
        // The parent row must lose its selection, as a selected group stands for all of its
        // elements and would hide the stepping.
        current->setSelected(false);
        range = current;
    }
    for (int i = first; i < last; ++i) {
        if (uint32_t(i - first) % interval != 0)
            continue;
        // Guards against indexes beyond the rows present, for the limits come from the caller and
        // are not checked against the tree before.
        QTreeWidgetItem* child = i >= 0 && i < range->childCount() ? range->child(i) : nullptr;
        if (!child)
            continue;
        switch (command) {
        case SelectionDialog::Invert:
            child->setSelected(!child->isSelected());
            break;
        case SelectionDialog::Select:
            child->setSelected(true);
            break;
        case SelectionDialog::Deselect:
            child->setSelected(false);
            break;
        }
    }
}

// Starts at the current row and runs to the last sibling, leaving earlier rows untouched. With ten
// siblings, the current one at index 3 and an interval of 3, the rows 3, 6 and 9 change. If the
// current row is at top level, its children are stepped through from the first. Any flag other
// than Select deselects.
void ProjectElementsGUI::selectEveryNElement(uint32_t interval, QItemSelectionModel::SelectionFlag op)
{
    if (m_tree->topLevelItemCount() == 0 || interval == 0)
        return;
    if (!m_tree->currentItem())
        m_tree->setCurrentItem(m_tree->topLevelItem(0));
    QTreeWidgetItem* current = m_tree->currentItem();
    QTreeWidgetItem* range = current->parent();
    int start = 0;
    if (range) {
        start = range->indexOfChild(current);
    } else {
        if (current->childCount() == 0)
            return;
        current->setSelected(false);
        range = current;
    }
    for (int k = 0; start + k < range->childCount(); ++k) {
        if (uint32_t(k) % interval == 0)
            range->child(start + k)->setSelected(op == QItemSelectionModel::Select);
    }
}

// Events.

int ProjectElementsGUI::steppedKey(const QKeyEvent* event, bool* deselect)
{
    *deselect = false;
    // The modifiers must match exactly, so a further one such as Alt, or the keypad flag, makes
    // the key an ordinary one.
    if (event->modifiers() == Qt::ControlModifier) {
        if (event->key() >= Qt::Key_1 && event->key() <= Qt::Key_9)
            return event->key() - Qt::Key_0;
        return 0;
    }
    if (event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)) {
        // The shifted digits 2 to 9 of a US keyboard.
        static const int shifted[] = {Qt::Key_At,        Qt::Key_NumberSign, Qt::Key_Dollar,   Qt::Key_Percent,
                                      Qt::Key_AsciiCircum, Qt::Key_Ampersand, Qt::Key_Asterisk, Qt::Key_ParenLeft};
        // The table begins with the character of digit 2, hence the offset: the number sign at
        // index 1 gives step 3. The shifted 1 is missing from it, so the dialog has no deselecting
        // counterpart.
        for (int i = 0; i < 8; ++i) {
            if (event->key() == shifted[i]) {
                *deselect = true;
                return i + 2;
            }
        }
    }
    return 0;
}

bool ProjectElementsGUI::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        // The stepped-selection keys belong to this panel while it has the focus: taking
        // the override lets them reach keyPressEvent instead of any shortcut of that key.
        bool deselect = false;
        if (steppedKey(static_cast<QKeyEvent*>(event), &deselect) != 0) {
            event->accept();
            return true;
        }
        return true;
    }
    if (event->type() == QEvent::Shortcut)
        return true;
    return QWidget::event(event);
}

// Handles deletion first, then the dialog key, then the steps 2 to 9; whatever remains goes to the
// base class. Delete is consumed even with the tool bar hidden, but in read-only mode it is passed
// on.
void ProjectElementsGUI::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete && !m_readOnly) {
        event->accept();
        if (toolBarShown()) {
            if (!m_tree->selectedGroups().isEmpty())
                slotDeleteGroupActionTriggered();
            else
                slotDeleteDeviceActionTriggered();
        }
        return;
    }
    bool deselect = false;
    const int step = steppedKey(event, &deselect);
    if (step == 1 && !deselect) {
        event->accept();
        openSelectionDialog();
        return;
    }
    if (step >= 2) {
        event->accept();
        selectEveryNElement(uint32_t(step), deselect ? QItemSelectionModel::Deselect : QItemSelectionModel::Select);
        return;
    }
    QWidget::keyPressEvent(event);
}

void ProjectElementsGUI::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}
