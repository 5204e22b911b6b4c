/*
 * Edits a push button's action with a type picker and one target slot that shows either the page
 * list or the event list. The constructor fills both lists once, from the given configuration and
 * the current project. updateFromAction selects the rows that match an action without counting as
 * an edit, and updateAction writes the selection back only when the page counts as edited. A page
 * target is stored in the list as its index in the configuration, not as its row.
 */
#include "touchpanel/editors/tpbuttonactionwidget.h"

#include "model/project.h"
#include "model/projectevent.h"
#include "model/projectmanager.h"
#include "model/touchpanel/tpaction.h"
#include "model/touchpanel/tpconfig.h"
#include "model/touchpanel/tppage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QIcon>
#include <QStackedWidget>
#include <QStandardItemModel>

TpButtonActionWidget::TpButtonActionWidget(TpConfig* config, QWidget* parent)
    : TpAbstractActionWidget(parent)
    , m_config(config)
{
    m_typeCombo = new QComboBox(this);
    m_typeCombo->setObjectName(QStringLiteral("typeCombo"));
    m_targetStack = new QStackedWidget(this);
    m_pageCombo = new QComboBox(this);
    m_pageCombo->setObjectName(QStringLiteral("pageCombo"));
    m_eventCombo = new QComboBox(this);
    m_eventCombo->setObjectName(QStringLiteral("eventCombo"));
    m_targetStack->addWidget(m_pageCombo);
    m_targetStack->addWidget(m_eventCombo);

    // The four rows follow the ActionType values, since loading selects rows by enum value and
    // updateAction switches on the row number.
    m_typeCombo->addItem(QIcon(), tr("None"), QVariant::fromValue(NoneAction));
    m_typeCombo->addItem(QIcon(), tr("Go to page"), QVariant::fromValue(GoToPage));
    m_typeCombo->addItem(QIcon(), tr("Return to the main menu"), QVariant::fromValue(ReturnToMenu));
    m_typeCombo->addItem(QIcon(), tr("Send event"), QVariant::fromValue(SendEvent));
    m_typeCombo->setCurrentIndex(0);

    Project* project = ProjectManager::getInstance()->currentProject();
    m_eventModel = project ? project->createStandardInternalEventModel(this) : new QStandardItemModel(this);
    m_pageModel = createPageModel(this);
    setModelKeepingNothing(m_eventCombo, m_eventModel);
    if (m_pageModel)
        setModelKeepingNothing(m_pageCombo, m_pageModel);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_typeCombo, 0, 0);
    layout->addWidget(m_targetStack, 0, 1);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    // With the size policy of a combo box, the stack is stretched by the layout like the picker
    // beside it.
    m_targetStack->setSizePolicy(m_pageCombo->sizePolicy());
    // Row 0 was selected before the signal is connected, so indexChanged has not run and the stack
    // is hidden by hand.
    m_targetStack->hide();

    connect(m_typeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &TpButtonActionWidget::indexChanged);
    watch(m_typeCombo);
    watch(m_pageCombo);
    watch(m_eventCombo);
}

QStandardItemModel* TpButtonActionWidget::createPageModel(QObject* parent) const
{
    if (!m_config)
        return nullptr;
    auto* model = new QStandardItemModel(parent);
    const int current = m_config->currentPageIndex();
    for (int index = 0; index < m_config->pageCount(); ++index) {
        if (index == current)
            continue;
        const QSharedPointer<TpPage> page = m_config->pageAt(index);
        // A null or unnamed page gets a number counted from one: index 2 reads "Page 3".
        const QString name = page ? page->name() : QString();
        auto* item = new QStandardItem(name.isEmpty() ? tr("Page %1").arg(index + 1) : name);
        // The row keeps the page's real index because the open page is skipped. With four pages
        // and index 1 open, rows 0, 1 and 2 hold 0, 2 and 3. The indexes are taken when the list
        // is built, so the page order must not change while it is in use.
        item->setData(index, Qt::UserRole + 1);
        model->appendRow(item);
    }
    return model;
}

void TpButtonActionWidget::indexChanged(int index)
{
    if (index < 0)
        return;
    const QVariant value = m_typeCombo->itemData(index);
    const auto type = value.canConvert<ActionType>() ? value.value<ActionType>() : NoneAction;
    if (type == GoToPage) {
        m_targetStack->setCurrentWidget(m_pageCombo);
        m_targetStack->show();
    } else if (type == SendEvent) {
        m_targetStack->setCurrentWidget(m_eventCombo);
        m_targetStack->show();
    } else {
        m_targetStack->hide();
    }
}

void TpButtonActionWidget::updateFromAction(QSharedPointer<TpAction> action)
{
    const Loading loading(this);
    if (!action) {
        m_typeCombo->setCurrentIndex(NoneAction);
        return;
    }
    switch (action->type()) {
    case TpAction::NoneAction:
        m_typeCombo->setCurrentIndex(NoneAction);
        break;
    case TpAction::ReturnToMenuAction:
        m_typeCombo->setCurrentIndex(ReturnToMenu);
        break;
    case TpAction::MoveToPageAction:
        m_typeCombo->setCurrentIndex(GoToPage);
        // The page that was open when the list was built is not in it, so an action that leads
        // there finds no row and the picker is left without a selection.
        m_pageCombo->setCurrentIndex(
            m_config ? findRow(m_pageCombo, Qt::UserRole + 1, m_config->indexOfPage(action->page())) : -1);
        break;
    case TpAction::SendEventAction:
        m_typeCombo->setCurrentIndex(SendEvent);
        m_eventCombo->setCurrentIndex(findObjectRow(m_eventCombo, Qt::UserRole + 2, action->configElement().data()));
        break;
    default:
        break;
    }
    // setCurrentIndex emits nothing when the row stays the same, so the target slot is brought in
    // line explicitly.
    indexChanged(m_typeCombo->currentIndex());
}

void TpButtonActionWidget::updateAction(QSharedPointer<TpAction> action)
{
    if (!action || !isEdited())
        return;
    switch (m_typeCombo->currentIndex()) {
    case GoToPage: {
        const QVariant index = m_pageCombo->currentData(Qt::UserRole + 1);
        // Without a selected page the action is left exactly as it was.
        if (!m_config || m_pageCombo->currentIndex() < 0 || !index.isValid())
            return;
        action->setMoveToPage(m_config->pageAt(index.toInt()));
        break;
    }
    case ReturnToMenu:
        action->setReturnToMenu();
        break;
    case SendEvent:
        if (m_eventCombo->currentIndex() < 0)
            return;
        action->setEvent(m_eventCombo->currentData(Qt::UserRole + 1).value<QSharedPointer<ProjectEvent>>());
        break;
    default:
        action->setNoneAction();
        break;
    }
}
