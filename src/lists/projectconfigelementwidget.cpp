/*
 * Builds the page around a configuration-element list: the view on top, the filter line below it
 * and the tool bar at the bottom. The constructor creates the actions from a table and routes the
 * filter text, the Select action and the view's Delete key to methods of the page. The actions'
 * source texts are kept, so that retranslateUi() can set them again after a language change. The
 * page also asks before a deletion and reports the answer, leaving the deletion itself to the
 * caller.
 */
#include "lists/projectconfigelementwidget.h"

#include "lists/projectconfigelementdelegate.h"
#include "lists/projectconfigelementlistview.h"
#include "lists/steppedselection.h"
#include "model/project.h"
#include "widgets/iconloader.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>

ProjectConfigElementWidget::ProjectConfigElementWidget(QListView* view, QWidget* parent)
    : QWidget(parent)
    , m_view(view)
{
    m_findLabel = new QLabel(this);
    m_filterEdit = new QLineEdit(this);
    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("Config element tool bar"));
    // Every button in sight at the Configuration dock's width: at the style's 24 pixels the
    // last ones went behind the bar's extension, a sliver at its end.
    m_toolBar->setIconSize(QSize(16, 16));

    struct ActionSpec
    {
        // The address of the member pointer, so that the loop can store the created action in it.
        QAction** action;
        const char* icon;
        const char* text;
    };
    // The order of the entries is the order of the buttons. QT_TR_NOOP only marks the texts for
    // translation; the lookup happens in retranslateUi().
    const ActionSpec specs[] = {
        {&m_newAction, "tool_add", QT_TR_NOOP("New")},
        {&m_deleteAction, "tool_rem", QT_TR_NOOP("Delete")},
        {&m_editAction, "tool_edit", QT_TR_NOOP("Edit")},
        {&m_duplicateAction, "tool_dupli", QT_TR_NOOP("Duplicate")},
        {&m_copyAction, "tool_copy", QT_TR_NOOP("Copy")},
        {&m_pasteAction, nullptr, QT_TR_NOOP("Paste")},
        {&m_checkDependencyAction, "tool_search", QT_TR_NOOP("Check dependency")},
        {&m_moveAction, "tool_move", QT_TR_NOOP("Move selected items")},
        {&m_selectAction, "tool_select", QT_TR_NOOP("Select")},
        {&m_importAction, "tool_import", QT_TR_NOOP("Import")},
        {&m_scriptAction, "tool_script", QT_TR_NOOP("Script")},
    };
    for (const ActionSpec& spec : specs) {
        // Every action but "Paste" stands in the tool bar.
        *spec.action = createAction(spec.icon, spec.action != &m_pasteAction);
        m_actionTexts.append({*spec.action, spec.text});
    }
    // Hidden from the start, though created and translated like the others; whoever needs them has
    // to show them.
    m_moveAction->setVisible(false);
    m_scriptAction->setVisible(false);

    m_layout = new QGridLayout(this);
    m_layout->setContentsMargins(1, 1, 1, 1);
    m_layout->setSpacing(2);
    // A page may be built without a view; row 1 then stays empty.
    if (m_view)
        m_layout->addWidget(m_view, 1, 0, 1, 2);
    m_layout->addWidget(m_findLabel, 2, 0);
    m_layout->addWidget(m_filterEdit, 2, 1);
    m_layout->addWidget(m_toolBar, 3, 0, 1, 2);
    m_layout->setColumnStretch(0, 0);
    m_layout->setColumnStretch(1, 1);

    if (m_view) {
        // The delegate has no parent of its own; the page frees it.
        auto* delegate = new ProjectConfigElementDelegate;
        delegate->setParent(this);
        m_view->setItemDelegate(delegate);
        // Only this view type has the Delete key signal; with another QListView the key is not
        // connected here.
        if (auto* listView = qobject_cast<ProjectConfigElementListView*>(m_view)) {
            connect(listView, &ProjectConfigElementListView::deleteSelectedItems, this,
                    [this] { deleteActionTriggered(); });
        }
    }
    connect(m_filterEdit, &QLineEdit::textChanged, this, [this](const QString& text) { setFilterText(text); });
    connect(m_selectAction, &QAction::triggered, this, [this] { slotSelectActionTriggered(); });
    // Comes last, because it writes to the label and actions created above, which have no text
    // until then.
    retranslateUi();
}

QAction* ProjectConfigElementWidget::createAction(const char* iconName, bool inToolBar)
{
    auto* action = new QAction(this);
    if (iconName)
        action->setIcon(IconLoader::getInstance()->getIcon(QLatin1String(iconName)));
    if (inToolBar)
        m_toolBar->addAction(action);
    else
        addAction(action);
    return action;
}

void ProjectConfigElementWidget::setProject(Project* project)
{
    if (m_project != project)
        m_project = project;
}

void ProjectConfigElementWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void ProjectConfigElementWidget::retranslateUi()
{
    m_findLabel->setText(tr("Find:"));
    // qAsConst keeps the loop from detaching the list, which would copy it if it were shared.
    for (const auto& pair : qAsConst(m_actionTexts)) {
        const QString text = tr(pair.second);
        pair.first->setText(text);
        pair.first->setToolTip(text);
        pair.first->setStatusTip(text);
    }
}

void ProjectConfigElementWidget::setFilterText(QString) {}

void ProjectConfigElementWidget::slotSelectActionTriggered()
{
    // A view without a model has no rows to choose from, so no question is asked.
    if (!m_view || !m_view->model())
        return;
    SteppedSelection::Question question;
    question.label = tr("element");
    question.title = tr("Select");
    SteppedSelection::ask(m_view->selectionModel(), m_view->model()->rowCount(m_view->rootIndex()), question);
}

void ProjectConfigElementWidget::selectEveryNElement(QItemSelectionModel* selectionModel, unsigned first,
                                                     unsigned end, unsigned interval,
                                                     QItemSelectionModel::SelectionFlag command)
{
    // Values above INT_MAX are capped before the cast: 4000000000 becomes 2147483647 rather than a
    // negative number.
    SteppedSelection::apply(selectionModel, int(qMin(first, unsigned(INT_MAX))), int(qMin(end, unsigned(INT_MAX))),
                            int(qMin(interval, unsigned(INT_MAX))), command);
}

QStringList ProjectConfigElementWidget::askForItemDeletionTexts() const
{
    // The position carries the meaning: askForItemDeletion() takes the dialog title from index 0
    // and the plain question from index 2. A replacement list has to keep this order.
    return {tr("Delete items"), tr("Some of selected items have dependencies."),
            tr("Are you sure you want to remove selected items?")};
}

// Chooses between two questions by the rows of the dialog's model. With no rows a plain warning is
// enough, and Ok counts as DeleteUnused; otherwise the dialog itself is run and its answer
// translated. The dialog must not be null. Texts missing from a short list read as empty strings.
ProjectConfigElementWidget::DeletionAnswer ProjectConfigElementWidget::askForItemDeletion(
    DependencyDeleteDialog* dialog, const QStringList& texts)
{
    if (dialog->usedModel()->rowCount() == 0) {
        const UserPrompts::Button button = UserPrompts::instance()->warning(
            this, tr("Warning"), texts.value(2), UserPrompts::Ok | UserPrompts::Cancel,
            UserPrompts::Ok);
        return button == UserPrompts::Ok ? DeleteUnused : CancelDelete;
    }
    dialog->setWindowTitle(texts.value(0));
    dialog->resize(600, 400);
    dialog->exec();
    switch (dialog->answer()) {
    case DependencyDeleteDialog::DeleteUnused:
        return DeleteUnused;
    case DependencyDeleteDialog::DeleteWithDependencies:
        return DeleteDependencies;
    // Any other answer deletes nothing.
    default:
        return CancelDelete;
    }
}
