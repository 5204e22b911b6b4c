/*
 * Joins a tool bar of library actions with a QML view of the library that is made only when first
 * needed. Removing, editing and duplicating act on the entry selected in that view, and changes go
 * to the shared library model. The start libraries are loaded before anything is read into, added
 * to or saved from the library, so the built-in and user entries are there first. When a read or
 * save fails, the user is shown the model's lastError().
 */
#include "touchpanel/library/touchpanellibrarywidget.h"

#include "core/userprompts.h"
#include "touchpanel/editors/touchpaneladdwidgetdialog.h"
#include "touchpanel/editors/touchpaneleditwidgetdialog.h"
#include "touchpanel/library/touchpanellibrarymodel.h"
#include "touchpanel/library/tplibwidget.h"
#include "touchpanel/library/tpwidgetlibraryquickwidget.h"
#include "touchpanel/library/tpwidgetlibraryview.h"
#include "widgets/iconloader.h"
#include "widgets/widgetutils.h"

#include <QAction>
#include <QGridLayout>
#include <QQmlContext>
#include <QStandardPaths>
#include <QToolBar>

TouchpanelLibraryWidget::TouchpanelLibraryWidget(QWidget* parent)
    : QWidget(parent)
{
    // makeAction() appends to m_actions, so the order of these calls is the order on the tool bar.
    // The last argument is the name under which QML sees the action.
    m_addNewWidgetAction = makeAction(tr("New item in library"), QStringLiteral("Icon-24/lib_elem_add.svg"), "addNewWidgetAction");
    m_removeSelectedWidgetAction = makeAction(tr("Delete item"), QStringLiteral("Icon-24/lib_elem_rem.svg"), "removeSelectedWidgetAction");
    m_editSelectedWidgetAction = makeAction(tr("Edit item"), QStringLiteral("Icon-24/lib_elem_edit.svg"), "editSelectedWidgetAction");
    m_duplicateSelectedWidgetAction = makeAction(tr("Duplicate item"), QStringLiteral("tool_dupli"), "duplicateSelectedWidgetAction");
    m_saveItemAction = makeAction(tr("Save item"), QStringLiteral("Icon-24/lib_import.svg"), "saveItemAction");
    m_addItemAction = makeAction(tr("Add item to project"), QStringLiteral("Icon-24/lib_elem_ins.svg"), "addItemAction");
    m_addMultiItemAction = makeAction(tr("Add group of items to project"), QStringLiteral("Icon-24/lib_gr_ins.svg"), "addMultiItemAction");
    m_saveLibraryAction = makeAction(tr("Save library"), QStringLiteral("Icon-24/lib_write.svg"), "saveLibraryAction");
    m_readLibraryAction = makeAction(tr("Read library"), QStringLiteral("Icon-24/lib_read.svg"), "readLibraryAction");
    m_removeSelectedWidgetAction->setEnabled(false);
    m_editSelectedWidgetAction->setEnabled(false);
    m_saveItemAction->setEnabled(false);
    m_addItemAction->setEnabled(false);
    m_addMultiItemAction->setEnabled(false);
    connect(m_saveLibraryAction, &QAction::triggered, this, &TouchpanelLibraryWidget::openSaveLibraryDialog);
    connect(m_readLibraryAction, &QAction::triggered, this, &TouchpanelLibraryWidget::openReadLibraryDialog);

    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("Touch panel library tool bar"));
    m_toolBar->addActions(m_actions);
    WidgetUtils::keepToolsInSight(m_toolBar);
    m_layout = new QGridLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    // Row 0 stays free for the view, which libraryView() later puts above the tool bar.
    m_layout->addWidget(m_toolBar, 1, 0);
    setMinimumWidth(180);

    connect(m_addNewWidgetAction, &QAction::triggered, this, &TouchpanelLibraryWidget::addNewWidget);
    connect(m_removeSelectedWidgetAction, &QAction::triggered, this, &TouchpanelLibraryWidget::removeSelectedWidget);
    connect(m_editSelectedWidgetAction, &QAction::triggered, this, &TouchpanelLibraryWidget::editSelectedWidget);
    connect(m_duplicateSelectedWidgetAction, &QAction::triggered, this, &TouchpanelLibraryWidget::duplicateSelectedWidget);
}

QAction* TouchpanelLibraryWidget::makeAction(const QString& text, const QString& icon, const char* property)
{
    auto* action = new QAction(IconLoader::getInstance()->getIcon(icon), text, this);
    action->setToolTip(text);
    action->setStatusTip(text);
    // libraryView() reads this property back to publish the action to QML, so a name changed here
    // must change in the QML that uses it too.
    action->setProperty("contextName", QString::fromLatin1(property));
    m_actions.append(action);
    return action;
}

TpWidgetLibraryQuickWidget* TouchpanelLibraryWidget::libraryView() const
{
    // The view is made when the library is first shown or asked for: a QML view starts the
    // OpenGL and QML machinery, which the program's start need not wait for.
    if (!m_view) {
        // The library is filled before the view first reads it; reading it need not hold
        // up the program's start either.
        TouchpanelLibraryModel::getInstance()->loadStartLibraries();
        // To callers this is a plain getter, hence const; the cast lets the first call create and
        // store the view.
        auto* self = const_cast<TouchpanelLibraryWidget*>(this);
        self->m_view = new TpWidgetLibraryQuickWidget(self);
        QQmlContext* context = m_view->rootContext();
        // The context properties are set before setSource(), so that the names already resolve
        // when the QML is first evaluated.
        context->setContextProperty(QStringLiteral("touchpanelTab"), self);
        for (QAction* action : qAsConst(m_actions))
            context->setContextProperty(action->property("contextName").toString(), action);
        m_view->setSource(QUrl(QStringLiteral("qrc:/qml/TpWidgetLibraryView.qml")));
        self->m_layout->addWidget(m_view, 0, 0);
        QWidget::setTabOrder(m_view, m_toolBar);
    }
    return m_view;
}

void TouchpanelLibraryWidget::showEvent(QShowEvent* event)
{
    libraryView();
    QWidget::showEvent(event);
}

QSize TouchpanelLibraryWidget::sizeHint() const
{
    // Asks for a width of 300; the height of -1 states no preference.
    return QSize(300, -1);
}

QSharedPointer<TpLibWidget> TouchpanelLibraryWidget::selectedWidget() const
{
    // Nothing is selected in a view not made yet.
    TpWidgetLibraryView* view = m_view ? m_view->libraryItem() : nullptr;
    // The view refers to the entry only weakly. The result is null when nothing is selected and
    // also when the entry's last owner has let go of it, so callers have to check.
    return view ? view->selectedWidget().toStrongRef() : QSharedPointer<TpLibWidget>();
}

void TouchpanelLibraryWidget::openSaveLibraryDialog()
{
    const QString fileName = UserPrompts::instance()->getSaveFileName(
        this, tr("Save library"), QStandardPaths::writableLocation(QStandardPaths::DesktopLocation), QString());
    // An empty name means that the user cancelled the dialog.
    if (!fileName.isEmpty())
        saveLibrary(fileName);
}

void TouchpanelLibraryWidget::openReadLibraryDialog()
{
    const QString fileName = UserPrompts::instance()->getOpenFileName(
        this, tr("Read library"), QStandardPaths::writableLocation(QStandardPaths::DesktopLocation), QString());
    // Entries read through the dialog are editable, so they can be changed and deleted here and
    // belong to what an EditableWidgets save writes.
    if (!fileName.isEmpty())
        readLibrary(fileName, true);
}

bool TouchpanelLibraryWidget::saveLibrary(const QString& fileName)
{
    // Without this, a save made before the library was first shown would write a file that lacks
    // the user's widgets. Read-only entries are left out of the file.
    TouchpanelLibraryModel::getInstance()->loadStartLibraries();
    if (TouchpanelLibraryModel::getInstance()->saveLibrary(fileName, TouchpanelLibraryModel::EditableWidgets))
        return true;
    reportFailure(tr("Cannot save library"));
    return false;
}

bool TouchpanelLibraryWidget::readLibrary(const QString& fileName, bool editable)
{
    TouchpanelLibraryModel* model = TouchpanelLibraryModel::getInstance();
    // The start libraries come first, as they do when the dock is shown.
    model->loadStartLibraries();
    if (model->readLibrary(fileName, editable)) {
        // Read, but some widgets came in with default looks.
        if (!model->lastError().isEmpty())
            reportFailure(tr("Read library"));
        return true;
    }
    reportFailure(tr("Cannot read library"));
    return false;
}

void TouchpanelLibraryWidget::reportFailure(const QString& title)
{
    UserPrompts::instance()->warning(this, title, TouchpanelLibraryModel::getInstance()->lastError());
}

void TouchpanelLibraryWidget::addNewWidget()
{
    TouchpanelAddWidgetDialog dialog(nullptr, this);
    dialog.setActionGroupBoxVisible(false);
    dialog.setPositionVisible(false);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (const QSharedPointer<TpWidget> widget = dialog.createWidget()) {
        // Loading has to come before the add: each library read ends by clearing the modified
        // flag, so start libraries read afterwards would make the new widget look saved.
        TouchpanelLibraryModel::getInstance()->loadStartLibraries();
        // The entry gets no name, which sorts it to the top of its category.
        TouchpanelLibraryModel::getInstance()->addWidget(widget, true, QString());
    }
}

void TouchpanelLibraryWidget::removeSelectedWidget()
{
    // This strong reference keeps the entry alive to the end of the method, even after the model
    // has dropped it.
    const QSharedPointer<TpLibWidget> entry = selectedWidget();
    if (!entry)
        return;
    // Entries of the built-in library are not editable. Deleting one would not last anyway, since
    // that library is read in again on the next run.
    if (!entry->editable()) {
        UserPrompts::instance()->warning(this, tr("Cannot delete widget"), tr("Cannot delete widget, the widget is protected."));
        return;
    }
    TouchpanelLibraryModel::getInstance()->removeWidget(entry);
    // The views may still hold the entry for a moment; the selection ends now.
    if (TpWidgetLibraryView* view = m_view ? m_view->libraryItem() : nullptr)
        view->setSelectedWidget({});
}

void TouchpanelLibraryWidget::editSelectedWidget()
{
    const QSharedPointer<TpLibWidget> entry = selectedWidget();
    if (!entry)
        return;
    if (!entry->editable()) {
        UserPrompts::instance()->warning(this, tr("Cannot edit widget"),
                                         tr("Cannot edit widget, the widget is protected. Duplicate the widget first."));
        return;
    }
    // The dialog is given the entry's own widget, so nothing has to be put back into the model; an
    // accepted edit only marks the library as modified.
    if (TouchpanelEditWidgetDialog::editWidget(nullptr, {}, entry->widget(), this))
        TouchpanelLibraryModel::getInstance()->widgetEdited();
}

void TouchpanelLibraryWidget::duplicateSelectedWidget()
{
    const QSharedPointer<TpLibWidget> entry = selectedWidget();
    if (!entry || !entry->widget())
        return;
    // The copy becomes a new, unnamed and editable entry even if its source is protected, which is
    // how a built-in widget gets a version that can be changed. No load is needed first: a
    // selection requires the view, and making the view loads the start libraries.
    TouchpanelLibraryModel::getInstance()->addWidget(QSharedPointer<TpWidget>(entry->widget()->clone(true)), true, QString());
}
