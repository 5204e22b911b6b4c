/*
 * Declares a list model that shares ownership of its pages with its callers and offers them to
 * views by role. Rows are changed through the slots, which announce the change to views, while
 * edits on a page itself reach the model through the private slots. Positions are zero-based rows,
 * and lookups that find nothing give -1 or a null pointer.
 */
#pragma once

#include "model/touchpanel/tppage.h"

#include <QAbstractListModel>
#include <QColor>
#include <QList>
#include <QSharedPointer>

// The ordered pages of one touch-panel configuration and its start-up page.
class TpPageListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        // Custom roles start above Qt::UserRole to stay clear of Qt's own; the names in
        // roleNames() must follow this list.
        BackgroundRole = Qt::UserRole + 1,
        NameRole,
        ImageRole,
        PageRole,
        ImageFillModeRole,
        PageSharedRole,
        IsPublicRole,
        IsStartPageRole
    };
    Q_ENUM(Roles)

    explicit TpPageListModel(QObject* parent = nullptr);
    ~TpPageListModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE int indexOfPage(QSharedPointer<TpPage> page) const;

    // Returns a copy of the list but not of the pages: adding to the copy leaves the model alone,
    // editing a page in it does not.
    QList<QSharedPointer<TpPage>> pages() const { return m_pages; }
    void setPages(QList<QSharedPointer<TpPage>> pages);
    int startUpPageIndex() const;
    QString generateDefaultName() const;
    // Searches by bare pointer, for callers such as the slots that have only the sender.
    int pageIndex(TpPage* page) const;
    void connectPage(TpPage* page);
    void disconnectPage(TpPage* page);

public slots:
    void addPage(QColor color);
    void addPage(QSharedPointer<TpPage> page);
    void insertPage(int index, QColor color);
    void insertPage(int index, QSharedPointer<TpPage> page);
    void removePageAt(int index);
    void removePage(QSharedPointer<TpPage> page);
    QSharedPointer<TpPage> pageAt(int index) const;
    TpPage* pagePtrAt(int index) const;
    // The target is counted before the move and may equal the row count, which means the end.
    void movePage(int from, int to);
    void setStartUpPage(int index);

private slots:
    void onPageNameChanged();
    void onPageBackgroundChanged();
    void onPageImageChanged();
    void onImageFillModeChanged();
    void onIsPublicChanged();

private:
    void emitForSender(const QVector<int>& roles);
    void emitStartPageRole();

    QList<QSharedPointer<TpPage>> m_pages;
    // Null if there are no pages or setStartUpPage got a row out of range. Held as a page, so
    // inserts and moves need no adjustment.
    QSharedPointer<TpPage> m_startUpPage;
};
