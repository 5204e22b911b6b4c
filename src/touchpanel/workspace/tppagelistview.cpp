/*
 * Runs the page list's commands on the configuration chosen in the tab. openMenu() turns the
 * chosen action into a MenuEntry, and runMenuEntry() finds the page and carries the entry out.
 * Edits are pushed as commands onto the shared undo stack, while the background and permission
 * dialogs are left to the tab, which is found through the QML context. Without a tab or a
 * configuration the commands end without effect.
 */
#include "touchpanel/workspace/tppagelistview.h"

#include "core/userprompts.h"
#include "editing/dependencyelements.h"
#include "editing/projectdependencychecker.h"
#include "editing/touchpanelcommands.h"
#include "model/undostack.h"
#include "model/touchpanel/addtppagecommand.h"
#include "model/touchpanel/removetppagecommand.h"
#include "model/touchpanel/renametppagecommand.h"
#include "model/touchpanel/settppagebackgroundcommand.h"
#include "model/touchpanel/touchpanelclipboard.h"
#include "model/touchpanel/tpconfig.h"
#include "model/touchpanel/tpconfigfilterproxymodel.h"
#include "model/touchpanel/tppagelistmodel.h"
#include "touchpanel/workspace/touchpaneltab.h"
#include "widgets/dependencydeletedialog.h"

#include <QMenu>
#include <QQmlContext>
#include <QQmlEngine>
#include <QUndoStack>

TpPageListView::TpPageListView(QQuickItem* parent)
    : QQuickItem(parent)
    , m_menu(new QMenu)
{
    // The order must follow MenuEntry from AddPage to SetPermissions: the entry's number indexes
    // this array and, in action(), the list of actions. A new entry needs its text at the same
    // position.
    const char* texts[] = { QT_TR_NOOP("Add new page"),      QT_TR_NOOP("Remove page"),
                            QT_TR_NOOP("Rename page"),       QT_TR_NOOP("Set background"),
                            QT_TR_NOOP("Copy background settings"), QT_TR_NOOP("Paste background settings"),
                            QT_TR_NOOP("Set as start-up"),   QT_TR_NOOP("Set permissions") };
    for (int entry = AddPage; entry <= SetPermissions; ++entry) {
        QAction* action = m_menu->addAction(tr(texts[entry]));
        // Lets openMenu() get the entry back from the action that exec() returns.
        action->setData(entry);
        m_actions.append(action);
    }
}

// The menu has no parent, since a QQuickItem cannot own a widget as its child, so it is deleted
// here.
TpPageListView::~TpPageListView() { delete m_menu; }

QAction* TpPageListView::action(MenuEntry entry) const { return m_actions.value(entry); }

// Null while the item has no QML context, or when the "touchpanelTab" property does not hold a
// tab; callers check for it.
TouchpanelTab* TpPageListView::tab() const
{
    QQmlContext* context = qmlContext(this);
    if (!context)
        return nullptr;
    return qobject_cast<TouchpanelTab*>(context->contextProperty(QStringLiteral("touchpanelTab")).value<QObject*>());
}

TpConfig* TpPageListView::currentConfig() const
{
    TouchpanelTab* owner = tab();
    // An empty proxy model counts as no configuration, so the current one is not asked for then.
    if (!owner || owner->configProxyModel()->rowCount() == 0)
        return nullptr;
    return owner->configProxyModel()->currentConfigPtr();
}

void TpPageListView::addEmptyPage()
{
    TpConfig* config = currentConfig();
    if (!config)
        return;
    bool ok = false;
    const QString name = UserPrompts::instance()->getText(nullptr, tr("Set page name"), tr("Name"),
                                                          config->pageListModel()->generateDefaultName(), &ok);
    if (!ok)
        return;
    // The page is filled in before the push, because QUndoStack::push() runs the command at once.
    QSharedPointer<TpPage> page(new TpPage);
    page->setBackgroundColor(QColor(QStringLiteral("#9fa9b0")));
    page->setIsPublic(true);
    page->setName(name);
    UndoStack::getUndoStack()->push(new AddTpPageCommand(config, page));
}

void TpPageListView::movePage(int from, int to)
{
    TpConfig* config = currentConfig();
    if (!config)
        return;
    TpPageListModel* pages = config->pageListModel();
    const int count = pages->rowCount();
    // `to` is a gap between pages, counted before the move, so it may equal the count. With four
    // pages and from 1, gaps 1 and 2 leave the page where it is and are dropped, while gap 4 moves
    // it to the end.
    if (from < 0 || from >= count || to < 0 || to > count || to == from || to == from + 1)
        return;
    UndoStack::getUndoStack()->push(new MoveTpPageCommand(pages, from, to));
}

void TpPageListView::openMenu(QPointF pos, int pageIndex)
{
    // exec() takes a global screen position, blocks until the menu closes, and returns null when
    // it is dismissed without a choice.
    QAction* chosen = m_menu->exec(pos.toPoint());
    if (chosen)
        runMenuEntry(MenuEntry(chosen->data().toInt()), pageIndex);
}

void TpPageListView::runMenuEntry(MenuEntry entry, int pageIndex)
{
    TpConfig* config = currentConfig();
    if (!config)
        return;
    TpPageListModel* pages = config->pageListModel();
    const QSharedPointer<TpPage> page = pages->pageAt(pageIndex);
    // Comes before the page check, since adding needs no existing page and so works when pageIndex
    // names none.
    if (entry == AddPage) {
        addEmptyPage();
        return;
    }
    if (!page)
        return;
    switch (entry) {
    case RemovePage:
        removePage(config, page);
        break;
    case RenamePage: {
        bool ok = false;
        const QString name = UserPrompts::instance()->getText(nullptr, tr("Set page name"), tr("Name"), page->name(), &ok);
        if (ok)
            UndoStack::getUndoStack()->push(new RenameTpPageCommand(page, name));
        break;
    }
    case SetBackground:
        if (TouchpanelTab* owner = tab())
            owner->openPagePropertiesDialogFor(page);
        break;
    case CopyBackground:
        TouchpanelClipboard::getInstance()->copyPageSettings(page.data());
        break;
    case PasteBackground: {
        const QList<TpPageSettings> settings = TouchpanelClipboard::getInstance()->pageSettings();
        // An empty clipboard changes nothing; of several copied settings only the first is
        // applied.
        if (settings.isEmpty())
            break;
        const TpPageSettings& first = settings.first();
        UndoStack::getUndoStack()->push(new SetTpPageBackgroundCommand(page, first.backgroundColor, first.image, first.imageFillMode));
        break;
    }
    case SetStartUp:
        UndoStack::getUndoStack()->push(new SetTpStartPageCommand(pages, pageIndex));
        break;
    case SetPermissions:
        if (TouchpanelTab* owner = tab())
            owner->openPagePermissionsDialogFor(page);
        break;
    case AddPage:
        break;
    }
}

void TpPageListView::removePage(TpConfig* config, const QSharedPointer<TpPage>& page)
{
    TouchpanelTab* owner = tab();
    Project* project = owner ? owner->project() : nullptr;
    // Looked up before asking, as the result decides which question is shown and whether
    // dependants are removed with the page.
    DependencyElements dependants = ProjectDependencyChecker::ProjectDependence(page, project);
    const bool used = dependants.isUsed();
    int answer = DependencyDeleteDialog::DeleteUnused;
    if (used) {
        DependencyDeleteDialog dialog(tr("Selected page has dependencies."), project, QList<QSharedPointer<TpPage>>{ page });
        dialog.setWindowTitle(tr("Remove page"));
        dialog.exec();
        answer = dialog.answer();
        // "Remove unused" keeps a page that is in use.
        if (answer != DependencyDeleteDialog::DeleteWithDependencies)
            return;
    } else {
        const UserPrompts::Button button =
            UserPrompts::instance()->warning(owner, tr("Warning"),
                                             tr("Are you sure you want to remove selected page?"),
                                             UserPrompts::Ok | UserPrompts::Cancel, UserPrompts::Ok);
        if (button != UserPrompts::Ok)
            return;
    }
    QUndoStack* stack = UndoStack::getUndoStack();
    // Both questions return before this point, so a refusal leaves no macro open and no entry on
    // the stack. What is pushed up to endMacro() forms one undo step. Undo runs it backwards, so
    // the page, pushed last, returns before anything that removeElements() pushed.
    stack->beginMacro(QStringLiteral("Remove page"));
    if (used)
        dependants.removeElements(stack, false, false);
    stack->push(new RemoveTpPageCommand(config, page));
    stack->endMacro();
}
