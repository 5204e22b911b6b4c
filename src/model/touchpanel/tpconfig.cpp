/*
 * Keeps a touch panel's pages in a TpPageListModel and passes the page calls on to it, while the
 * current page is held here as a shared pointer. The model's removal signals drive
 * pagesAboutToBeRemoved and pagesRemoved, which together replace a current page that has left the
 * list. clone builds an independent configuration in which page-changing actions lead to the
 * copied pages.
 */
#include "model/touchpanel/tpconfig.h"

#include <QQmlEngine>

TpConfig::TpConfig(QObject* parent)
    : ProjectConfigElement(parent)
    , m_pageListModel(new TpPageListModel(this))
{
    // Without this, QML could take over a configuration without a parent that an invokable
    // returns, and its garbage collector could delete it while shared pointers still hold it.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    connect(m_pageListModel, &QAbstractItemModel::rowsAboutToBeRemoved, this, &TpConfig::pagesAboutToBeRemoved);
    connect(m_pageListModel, &QAbstractItemModel::rowsRemoved, this, &TpConfig::pagesRemoved);
}

TpConfig::~TpConfig() = default;

QList<QSharedPointer<TpPage>> TpConfig::pages() const
{
    // setPageListModel accepts null, so the model is tested here and in the forwarding calls
    // below.
    return m_pageListModel ? m_pageListModel->pages() : QList<QSharedPointer<TpPage>>();
}

void TpConfig::setPages(QList<QSharedPointer<TpPage>> pages)
{
    if (m_pageListModel)
        m_pageListModel->setPages(pages);
}

int TpConfig::pageCount() const
{
    return m_pageListModel ? m_pageListModel->rowCount() : 0;
}

QSharedPointer<TpPage> TpConfig::pageAt(int index) const
{
    return index < pageCount() ? m_pageListModel->pageAt(index) : QSharedPointer<TpPage>();
}

int TpConfig::indexOfPage(const QSharedPointer<TpPage>& page) const
{
    if (!page || !m_pageListModel)
        return -1;
    return m_pageListModel->indexOfPage(page);
}

void TpConfig::addPage(QSharedPointer<TpPage> page)
{
    if (m_pageListModel)
        m_pageListModel->addPage(page);
}

void TpConfig::insertPage(int index, QSharedPointer<TpPage> page)
{
    if (m_pageListModel)
        m_pageListModel->insertPage(index, page);
}

void TpConfig::removePage(QSharedPointer<TpPage> page)
{
    if (m_pageListModel)
        m_pageListModel->removePage(page);
}

int TpConfig::startUpPageIndex() const
{
    return m_pageListModel ? m_pageListModel->startUpPageIndex() : -1;
}

int TpConfig::currentPageIndex() const
{
    // Searched for in the list on each call, so the result follows insertions before the page. It
    // is -1 without a current page or when that page is not in the list.
    return m_currentPage ? indexOfPage(m_currentPage) : -1;
}

int TpConfig::widgetCount() const
{
    int count = 0;
    for (const QSharedPointer<TpPage>& page : pages())
        count += page->rowCount();
    return count;
}

int TpConfig::widgetItemCount() const
{
    int count = 0;
    for (const QSharedPointer<TpPage>& page : pages()) {
        for (const QSharedPointer<TpWidget>& widget : page->widgets())
            count += widget->widgetItems().size();
    }
    return count;
}

// The result has no parent and belongs to the caller. The current page is not carried over.
TpConfig* TpConfig::clone()
{
    auto* copy = new TpConfig;
    copy->setName(getName());
    const QList<QSharedPointer<TpPage>> sourcePages = pages();
    QList<QSharedPointer<TpPage>> pageCopies;
    // All page copies must exist before any action is redirected, since an action on page 0 may
    // lead to page 2.
    for (const QSharedPointer<TpPage>& page : sourcePages)
        pageCopies.append(QSharedPointer<TpPage>(page->clone(true)));
    for (int i = 0; i < sourcePages.size(); ++i) {
        QList<QSharedPointer<TpWidget>> widgetCopies;
        for (const QSharedPointer<TpWidget>& widget : sourcePages.at(i)->widgets()) {
            QSharedPointer<TpWidget> widgetCopy(widget->clone(true));
            widgetCopy->copyAction(widget);
            const QSharedPointer<TpAction> action = widgetCopy->action();
            if (action && action->type() == TpAction::MoveToPageAction) {
                // The copied action may still name a source page. The lists run in step, so a
                // target at source index 2 becomes pageCopies.at(2); a missing or foreign target
                // clears the action.
                const int target = sourcePages.indexOf(widget->action()->page());
                if (widget->action()->page() && target >= 0)
                    action->setMoveToPage(pageCopies.at(target));
                else
                    action->clear();
            }
            widgetCopies.append(widgetCopy);
        }
        pageCopies.at(i)->setWidgets(widgetCopies);
    }
    copy->m_pageListModel->setPages(pageCopies);
    // The copies keep the source order, so the same index names the matching start page.
    copy->m_pageListModel->setStartUpPage(startUpPageIndex());
    return copy;
}

void TpConfig::setPageListModel(TpPageListModel* model)
{
    if (m_pageListModel == model)
        return;
    m_pageListModel = model;
    emit pageListModelChanged(model);
}

void TpConfig::setCurrentPage(QSharedPointer<TpPage> page)
{
    if (m_currentPage == page)
        return;
    m_currentPage = page;
    emit currentPageChanged(page);
}

void TpConfig::setCurrentPageIndex(int index)
{
    if (m_currentPageIndex == index)
        return;
    m_currentPageIndex = index;
    emit currentPageIndexChanged(index);
}

void TpConfig::pagesAboutToBeRemoved(const QModelIndex&, int, int)
{
    // A second reference to the page. When pagesRemoved changes the current page, the old one then
    // outlives currentPageChanged and its receivers.
    m_heldPage = m_currentPage;
}

void TpConfig::pagesRemoved(const QModelIndex&, int, int)
{
    // sender() is set only while a signal is being delivered, so a direct call replaces nothing.
    auto* model = qobject_cast<TpPageListModel*>(sender());
    if (model && !model->pages().contains(m_currentPage) && model->rowCount() > 0)
        setCurrentPage(model->pageAt(0));
    m_heldPage.reset();
}

#include "moc_tpconfig.cpp"
