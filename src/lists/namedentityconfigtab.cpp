/*
 * Lays out a list, a find field and a tool bar, and turns clicks, keys and selection changes into
 * calls of virtual slots that a derived page overrides. Typed text goes through a restartable
 * timer to the list's name filter, and the list's answer comes back as the colouring of the find
 * field. The list may be null, so code that uses it checks first.
 */
#include "lists/namedentityconfigtab.h"

#include "core/userprompts.h"
#include "lists/namedentitylistwidget.h"
#include "model/project.h"
#include "widgets/iconloader.h"

#include <QAction>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolBar>

NamedEntityConfigTab::NamedEntityConfigTab(NamedEntityListWidget* list, QWidget* parent)
    : QWidget(parent)
    , m_list(list)
{
    m_findField = new QLineEdit(this);
    m_findLabel = new QLabel(tr("Find:"), this);
    m_findField->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    // The last argument is the action's visibility. Hidden actions are still created and put in
    // the tool bar, so a derived page only has to make them visible.
    m_newAction = createAction(tr("New"), tr("New"), "tool_add", true);
    m_deleteAction = createAction(tr("Delete"), tr("Delete"), "tool_rem", true);
    m_editAction = createAction(tr("Edit"), tr("Edit"), "tool_edit", true);
    m_duplicateAction = createAction(tr("Duplicate"), tr("Duplicate"), "tool_dupli", true);
    m_copyAction = createAction(tr("Copy"), tr("Copy"), "tool_copy", false);
    m_checkAction = createAction(tr("Check"), tr("Check dependency"), "tool_search", true);
    m_moveAction = createAction(tr("Move"), tr("Move selected items"), "tool_move", false);
    m_selectAction = createAction(tr("Select"), tr("Select"), "tool_select", false);
    m_importAction = createAction(tr("Import"), tr("Import"), "tool_import", false);

    m_toolBar = new QToolBar(this);
    m_toolBar->addActions({m_newAction, m_deleteAction, m_editAction, m_duplicateAction, m_copyAction, m_checkAction,
                           m_moveAction, m_selectAction, m_importAction});

    m_layout = new QGridLayout(this);
    m_layout->setContentsMargins(1, 1, 1, 1);
    m_layout->setSpacing(2);
    if (m_list)
        m_layout->addWidget(m_list, 0, 0, 1, 2);
    m_layout->addWidget(m_findLabel, 1, 0);
    m_layout->addWidget(m_findField, 1, 1);
    m_layout->addWidget(m_toolBar, 2, 0, 1, 2);

    // The style sheet selects on this dynamic property. "noFilter" matches neither rule, so an
    // empty field keeps its normal look.
    m_findField->setProperty("match", QStringLiteral("noFilter"));
    m_findField->setStyleSheet(QStringLiteral(
        "QLineEdit[match=\"match\"] { background: rgb(230,245,226); color: black; }"
        "QLineEdit[match=\"noMatch\"] { background: rgb(247,247,223); color: red; }"));

    // start() on a running timer begins the interval again, so a burst of typing filters once:
    // keystrokes at 0 and 400 ms lead to one timeout at about 1400 ms.
    m_filterTimer.setSingleShot(true);
    m_filterTimer.setInterval(1000);
    connect(m_findField, &QLineEdit::textChanged, &m_filterTimer, QOverload<>::of(&QTimer::start));
    connect(&m_filterTimer, &QTimer::timeout, this, &NamedEntityConfigTab::slotFilterChanged);

    connect(m_newAction, &QAction::triggered, this, [this] { slotNewActionTriggered(); });
    connect(m_deleteAction, &QAction::triggered, this, [this] { slotDeleteActionTriggered(); });
    connect(m_editAction, &QAction::triggered, this, [this] { slotEditActionTriggered(); });
    connect(m_duplicateAction, &QAction::triggered, this, [this] { slotDuplicateActionTriggered(); });
    connect(m_copyAction, &QAction::triggered, this, [this] { slotCopyActionTriggered(); });
    connect(m_checkAction, &QAction::triggered, this, [this] { slotCheckDependency(); });
    connect(m_moveAction, &QAction::triggered, this, [this] { slotMoveActionTriggered(); });

    if (m_list) {
        connect(m_list, &QListWidget::itemSelectionChanged, this, [this] { slotListSelectionChanged(); });
        connect(m_list, &NamedEntityListWidget::filterResultChanged, this,
                &NamedEntityConfigTab::slotFilterResultChanged);
        connect(m_list, &NamedEntityListWidget::editRequested, this, [this] { slotEditActionTriggered(); });
    }
    // Sets the enabled states before any selection signal arrives. A virtual call made in a
    // constructor runs this class's version, so a derived page that overrides the slot must call
    // it again from its own constructor.
    slotListSelectionChanged();
}

QAction* NamedEntityConfigTab::createAction(const QString& text, const QString& tip, const char* icon, bool visible)
{
    auto* action = new QAction(IconLoader::getInstance()->getIcon(QLatin1String(icon)), text, this);
    action->setToolTip(tip);
    action->setStatusTip(tip);
    action->setVisible(visible);
    return action;
}

void NamedEntityConfigTab::setProject(Project* project)
{
    // Drops every connection between the old project and this page, in both directions, including
    // those a derived page made. A derived page therefore makes its own connections again after
    // calling this. m_project is a QPointer, so a project destroyed meanwhile reads as null and is
    // skipped.
    if (m_project) {
        disconnect(m_project, nullptr, this, nullptr);
        disconnect(this, nullptr, m_project, nullptr);
    }
    m_project = project;
    if (project) {
        connect(project, QOverload<QSharedPointer<ProjectConfigElement>>::of(&Project::activeConfigElementChanged),
                this, &NamedEntityConfigTab::activeConfigElementChanged, Qt::UniqueConnection);
    }
    if (m_list)
        m_list->setProject(project);
}

void NamedEntityConfigTab::clearActiveEntities()
{
    if (m_list)
        m_list->clearActiveEntities();
}

void NamedEntityConfigTab::setActiveEntity(QSharedPointer<NamedEntity> entity)
{
    if (m_list)
        m_list->setActiveEntity(entity);
}

void NamedEntityConfigTab::slotFilterChanged()
{
    if (m_list)
        m_list->setNameFilter(m_findField->text());
    // With a list, setNameFilter has already led here through filterResultChanged. The direct call
    // also updates the field on a page without a list, where any text shows as "noMatch".
    slotFilterResultChanged();
}

void NamedEntityConfigTab::slotFilterResultChanged()
{
    QString match = QStringLiteral("noFilter");
    // count() covers shown rows only, because the list takes filtered rows out of the widget. The
    // field's present text is used, which can be ahead of the applied filter until the timer
    // fires.
    if (!m_findField->text().isEmpty())
        match = m_list && m_list->count() > 0 ? QStringLiteral("match") : QStringLiteral("noMatch");
    m_findField->setProperty("match", match);
    // Property selectors are evaluated when a widget is polished, so without this pair the field
    // would keep its previous colours.
    m_findField->style()->unpolish(m_findField);
    m_findField->style()->polish(m_findField);
    m_findField->update();
}

void NamedEntityConfigTab::slotListSelectionChanged()
{
    const int selected = m_list ? m_list->selectedItems().size() : 0;
    for (QAction* action : {m_deleteAction, m_duplicateAction, m_copyAction, m_checkAction, m_moveAction})
        action->setEnabled(selected >= 1);
    // Editing needs exactly one row: with two selected, Delete and Duplicate are enabled but Edit
    // is not.
    m_editAction->setEnabled(selected == 1);
}

// Also reached by the list's editRequested, which does not depend on the Edit action being
// enabled. With several rows selected, activateEntity opens the first of the selection.
void NamedEntityConfigTab::slotEditActionTriggered()
{
    if (m_list)
        m_list->activateEntity();
}

void NamedEntityConfigTab::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        emit deselect();
    } else if (event->key() == Qt::Key_C && event->modifiers() == Qt::ControlModifier) {
        // The copy and delete keys call the slots directly, not through the actions, so an
        // override can run with nothing selected and has to cope with that.
        event->accept();
        slotCopyActionTriggered();
    } else if (event->key() == Qt::Key_Delete) {
        event->accept();
        slotDeleteActionTriggered();
    } else {
        QWidget::keyPressEvent(event);
    }
}

int NamedEntityConfigTab::askForDeletion(QString text, bool removeUnused)
{
    QStringList buttons;
    if (removeUnused)
        buttons << tr("Remove unused");
    buttons << tr("Remove with dependencies") << tr("Cancel");
    // Cancel is the last button and "Remove with dependencies" sits just before it, whether or not
    // "Remove unused" comes first. With three buttons, choices 0, 1 and 2 return 0, 1 and 2; with
    // two, choice 0 returns 1 and choice 1 returns 2. A negative choice counts as Cancel.
    const int cancel = buttons.size() - 1;
    const int chosen =
        UserPrompts::instance()->choose(this, UserPrompts::Icon::Warning, tr("Warning"), text, buttons, cancel, cancel);
    if (chosen == cancel || chosen < 0)
        return 2;
    return chosen == cancel - 1 ? 1 : 0;
}
