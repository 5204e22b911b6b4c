/*
 * Declares the configuration that the undo commands, the filter model and the JSON reader share,
 * mostly through QSharedPointer. Page calls go to the list model, and the current page is kept
 * beside it as a pointer rather than a position. Changes to the model pointer, the current page
 * and the stored index are announced by signals, and two protected slots react to rows leaving the
 * list.
 */
#pragma once

#include "model/projectconfigelement.h"
#include "model/touchpanel/tppagelistmodel.h"

#include <QList>
#include <QSharedPointer>

// One complete set of pages that a touch panel shows, with the page being edited.
class TpConfig : public ProjectConfigElement
{
    Q_OBJECT
    Q_PROPERTY(TpPageListModel* pageListModel READ pageListModel WRITE setPageListModel NOTIFY pageListModelChanged)
    Q_PROPERTY(int currentPageIndex READ currentPageIndex WRITE setCurrentPageIndex NOTIFY currentPageIndexChanged)
    Q_PROPERTY(QSharedPointer<TpPage> currentPage READ currentPage WRITE setCurrentPage NOTIFY currentPageChanged)

public:
    explicit TpConfig(QObject* parent = nullptr);
    ~TpConfig() override;

    Type type() const override { return Touchpanel; }

    TpPageListModel* pageListModel() const { return m_pageListModel; }

    QList<QSharedPointer<TpPage>> pages() const;
    void setPages(QList<QSharedPointer<TpPage>> pages);
    int pageCount() const;
    QSharedPointer<TpPage> pageAt(int index) const;
    Q_INVOKABLE int indexOfPage(const QSharedPointer<TpPage>& page) const;
    // Same result as indexOfPage, -1 for a null or unlisted page.
    int pageIndex(const QSharedPointer<TpPage>& page) const { return indexOfPage(page); }
    void addPage(QSharedPointer<TpPage> page);
    void insertPage(int index, QSharedPointer<TpPage> page);
    void removePage(QSharedPointer<TpPage> page);
    int startUpPageIndex() const;

    QSharedPointer<TpPage> currentPage() const { return m_currentPage; }
    int currentPageIndex() const;

    int widgetCount() const;
    int widgetItemCount() const;

    // A deep copy of the pages, widgets and actions; page targets point into the copy.
    TpConfig* clone();

public slots:
    void setPageListModel(TpPageListModel* model);
    void setCurrentPage(QSharedPointer<TpPage> page);
    void setCurrentPageIndex(int index);

signals:
    void pageListModelChanged(TpPageListModel* model);
    void currentPageIndexChanged(int index);
    void currentPageChanged(QSharedPointer<TpPage> page);

protected slots:
    void pagesAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void pagesRemoved(const QModelIndex& parent, int first, int last);

private:
    TpPageListModel* m_pageListModel = nullptr;
    int m_currentPageIndex = 0;
    // Set only between the two removal slots, to keep the outgoing current page alive.
    QSharedPointer<TpPage> m_heldPage;
    QSharedPointer<TpPage> m_currentPage;
};

// Lets a QVariant carry the shared pointer, as TpConfigFilterProxyModel needs when it reads a
// configuration from model data.
Q_DECLARE_METATYPE(QSharedPointer<TpConfig>)
