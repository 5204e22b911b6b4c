/*
 * Runs the page that lists a project's touch-panel configurations, with a find field and actions
 * to add, delete, rename and duplicate. Changes are not written into the list but pushed on the
 * undo stack as commands against the project's configuration model, and the view follows that
 * model through a filter proxy. Rows taken from the view are therefore proxy rows and have to be
 * resolved through m_filterModel or a data role. Without a project or an undo stack the changing
 * actions do nothing.
 */
#include "touchpanel/workspace/touchpanelswidget.h"

#include "core/userprompts.h"
#include "editing/dependencyelements.h"
#include "editing/projectdependencychecker.h"
#include "lists/projectconfigelementdelegate.h"
#include "model/project.h"
#include "model/undostack.h"
#include "model/touchpanel/touchpanelconfiglistmodel.h"
#include "model/touchpanel/tpconfig.h"
#include "model/touchpanel/tpconfigcommands.h"
#include "model/touchpanel/tpconfigtextfilterproxymodel.h"
#include "model/touchpanel/tppage.h"
#include "widgets/dependencydeletedialog.h"
#include "widgets/iconloader.h"
#include "widgets/iconmessagebox.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QToolBar>
#include <QUndoStack>
#include <QVBoxLayout>

namespace {

// Commits an edited name as an undo step instead of writing it into the list.
class ConfigNameDelegate : public ProjectConfigElementDelegate
{
public:
    explicit ConfigNameDelegate(TouchpanelsWidget* owner)
        : m_owner(owner)
    {
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        Q_UNUSED(model)
        auto* edit = qobject_cast<QLineEdit*>(editor);
        // Asked for at commit time rather than stored, so the delegate follows a later
        // setProject().
        Project* project = m_owner->project();
        const auto config = index.data(TouchpanelConfigListModel::ConfigRole).value<QSharedPointer<TpConfig>>();
        QUndoStack* stack = UndoStack::getUndoStack();
        // An unchanged name ends here, so opening the editor and leaving it again adds no undo
        // step.
        if (!edit || !project || !config || !stack || edit->text() == config->getName())
            return;
        stack->push(new RenameTpConfigCommand(project->getTpConfigModel(), config, edit->text()));
    }

private:
    TouchpanelsWidget* m_owner;
};

} // namespace

TouchpanelsWidget::TouchpanelsWidget(QWidget* parent)
    : QWidget(parent)
{
    m_listView = new QListView(this);
    m_listView->setItemDelegate(new ConfigNameDelegate(this));
    // A view does not take ownership of its delegate; the parent makes sure it is deleted with the
    // list.
    m_listView->itemDelegate()->setParent(m_listView);

    m_findLabel = new QLabel(this);
    m_findEdit = new QLineEdit(this);
    auto* findRow = new QHBoxLayout;
    findRow->addWidget(m_findLabel);
    findRow->addWidget(m_findEdit);

    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("Touch panel tool bar"));
    IconLoader* icons = IconLoader::getInstance();
    m_newAction = new QAction(icons->getIcon(QStringLiteral("tool_add")), QString(), this);
    m_deleteAction = new QAction(icons->getIcon(QStringLiteral("tool_rem")), QString(), this);
    m_editAction = new QAction(icons->getIcon(QStringLiteral("tool_edit")), QString(), this);
    m_duplicateAction = new QAction(icons->getIcon(QStringLiteral("tool_dupli")), QString(), this);
    m_toolBar->addAction(m_newAction);
    m_toolBar->addAction(m_deleteAction);
    m_toolBar->addAction(m_editAction);
    m_toolBar->addAction(m_duplicateAction);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(2);
    layout->addWidget(m_listView);
    layout->addLayout(findRow);
    layout->addWidget(m_toolBar);

    m_filterModel = new TpConfigTextFilterProxyModel(this);
    // The proxy stays on the view for good and setProject() swaps only its source. The view thus
    // has a selection model from here on, which selectedIndex() relies on.
    m_listView->setModel(m_filterModel);

    connect(m_newAction, &QAction::triggered, this, &TouchpanelsWidget::newActionTriggered);
    connect(m_deleteAction, &QAction::triggered, this, &TouchpanelsWidget::deleteActionTriggered);
    connect(m_editAction, &QAction::triggered, this, &TouchpanelsWidget::editActionTriggered);
    connect(m_duplicateAction, &QAction::triggered, this, &TouchpanelsWidget::duplicateActionTriggered);
    connect(m_findEdit, &QLineEdit::textChanged, this, &TouchpanelsWidget::filterChanged);
    retranslateUi();
}

TouchpanelsWidget::~TouchpanelsWidget() = default;

void TouchpanelsWidget::setProject(Project* project)
{
    if (project == m_project)
        return;
    m_project = project;
    // A null project clears the source, which empties the list.
    m_filterModel->setSourceModel(project ? project->getTpConfigModel() : nullptr);
    emit projectChanged(project);
}

QModelIndex TouchpanelsWidget::selectedIndex() const
{
    const QModelIndexList selected = m_listView->selectionModel()->selectedIndexes();
    // An invalid index stands for no selection; callers test for it.
    return selected.isEmpty() ? QModelIndex() : selected.first();
}

void TouchpanelsWidget::filterChanged(const QString& text)
{
    // The text is handed over as a pattern, not as a literal string, so characters such as a dot
    // can act as wildcards.
    m_filterModel->setFilterRegExp(text);
}

void TouchpanelsWidget::newActionTriggered()
{
    QUndoStack* stack = UndoStack::getUndoStack();
    if (!m_project || !stack)
        return;
    bool ok = false;
    const QString name =
        UserPrompts::instance()->getText(nullptr, tr("Add new configuration"), tr("Name:"), QString(), &ok);
    // Cancel ends quietly, whereas OK with an empty name gets the warning below; the ok flag is
    // what tells the two apart.
    if (!ok)
        return;
    if (name.isEmpty()) {
        IconMessageBox::warning(nullptr, tr("Error"), tr("Configuration name cannot be an empty string."));
        return;
    }
    auto config = QSharedPointer<TpConfig>::create();
    config->setName(name);
    // Index 0 exists only if the new configuration already comes with a page.
    if (!config->pages().isEmpty())
        config->setCurrentPageIndex(0);
    stack->push(new AddTpConfigCommand(m_project->getTpConfigModel(), config));
}

void TouchpanelsWidget::deleteActionTriggered()
{
    QUndoStack* stack = UndoStack::getUndoStack();
    // Deleting goes by the current item, while editing and duplicating go by the selected one.
    const QModelIndex current = m_listView->currentIndex();
    if (!m_project || !stack || !current.isValid())
        return;
    // Resolves a proxy row: if the filter leaves only the third configuration visible, row 0 here
    // means that third one.
    const QSharedPointer<TpConfig> config = m_filterModel->configAt(current.row());
    if (!config)
        return;

    // What outside the configuration jumps to or shows one of its pages; its own
    // widgets go with it.
    const QList<QSharedPointer<TpPage>> pages = config->pages();
    // Gathers the dependants of all pages into one set, so the user is asked once for the whole
    // configuration.
    DependencyElements dependants;
    for (const QSharedPointer<TpPage>& page : pages)
        dependants.append(ProjectDependencyChecker::ProjectDependence(page, m_project));
    // Must follow the loop. A button on one page that opens another page of the same configuration
    // is collected above, and without this line it would make the configuration count as used.
    dependants.tpWidgets.remove(config);

    if (dependants.isUsed()) {
        DependencyDeleteDialog dialog(tr("Pages of the selected configuration have dependencies."), m_project, pages);
        dialog.setWindowTitle(tr("Confirm delete configurations"));
        // The return value of exec() is not needed; answer() below carries the choice.
        dialog.exec();
        // Only the removal with its dependants takes a used configuration away.
        if (dialog.answer() != DependencyDeleteDialog::DeleteWithDependencies)
            return;
    } else {
        const int answer = IconMessageBox::question(nullptr, tr("Confirm delete configurations"),
                                                    tr("Are you sure you want to delete selected configuration?"),
                                                    QMessageBox::Ok | QMessageBox::Cancel);
        if (answer != QMessageBox::Ok)
            return;
    }
    // One macro, so a single undo restores everything. Undo runs backwards: the configuration
    // returns first, then the elements that refer to its pages.
    stack->beginMacro(tr("Delete configuration"));
    dependants.removeElements(stack, false, false);
    stack->push(new RemoveTpConfigCommand(m_project->getTpConfigModel(), config));
    stack->endMacro();
}

void TouchpanelsWidget::editActionTriggered()
{
    const QModelIndex index = selectedIndex();
    // Opens the editor in the list; the new name is committed by ConfigNameDelegate.
    if (index.isValid())
        m_listView->edit(index);
}

void TouchpanelsWidget::duplicateActionTriggered()
{
    QUndoStack* stack = UndoStack::getUndoStack();
    const QModelIndex index = selectedIndex();
    if (!m_project || !stack || !index.isValid())
        return;
    const QSharedPointer<TpConfig> config = m_filterModel->configAt(index.row());
    if (!config)
        return;
    // The shared pointer takes over the object that clone() returns.
    QSharedPointer<TpConfig> copy(config->clone());
    // "Stage" becomes "Stage - copy", and duplicating that gives "Stage - copy - copy"; existing
    // names are not compared.
    copy->setName(config->getName() + QStringLiteral(" - copy"));
    stack->push(new AddTpConfigCommand(m_project->getTpConfigModel(), copy));
}

void TouchpanelsWidget::keyPressEvent(QKeyEvent* event)
{
    // Keys the list and the find field left go no further than this page.
    if (event->key() == Qt::Key_Delete)
        deleteActionTriggered();
    event->accept();
}

void TouchpanelsWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Qt sends this event when a translator is installed or removed, so the texts change without
    // rebuilding the widget.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void TouchpanelsWidget::retranslateUi()
{
    m_findLabel->setText(tr("Find:"));
    // Built afresh on each call because tr() looks up the language at that moment; a static table
    // would keep the first one. The third column serves as both status tip and tool tip.
    const struct
    {
        QAction* action;
        QString text;
        QString tip;
    } rows[] = {
        {m_newAction, tr("New"), tr("Add configuration")},
        {m_deleteAction, tr("Delete"), tr("Delete configuration")},
        {m_editAction, tr("Edit"), tr("Edit configuration")},
        {m_duplicateAction, tr("Duplicate"), tr("Duplicate configuration")},
    };
    for (const auto& row : rows) {
        row.action->setText(row.text);
        row.action->setStatusTip(row.tip);
        row.action->setToolTip(row.tip);
    }
}
