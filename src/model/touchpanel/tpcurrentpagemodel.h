/*
 * Holds the edited page by shared pointer and exposes its background, image and fill mode by role,
 * with private slots that follow the page's signals.
 */
#pragma once

#include "model/touchpanel/tppage.h"

#include <QAbstractListModel>
#include <QMetaObject>
#include <QSharedPointer>

// The page being edited, as a list of at most one row.
class TpCurrentPageModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QSharedPointer<TpPage> currentPage READ currentPage WRITE setCurrentPage NOTIFY currentPageChanged)

public:
    enum Roles {
        // Counts up from 257, one past Qt::UserRole, so PageSharedRole is 261.
        BackgroundRole = Qt::UserRole + 1,
        ImageRole,
        PageRole,
        ImageFillModeRole,
        PageSharedRole
    };
    Q_ENUM(Roles)

    explicit TpCurrentPageModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

    QSharedPointer<TpPage> currentPage() const { return m_page; }

public slots:
    void setCurrentPage(QSharedPointer<TpPage> page);
    void clearCurrentPage();

signals:
    void currentPageChanged(QSharedPointer<TpPage> page);

private slots:
    void onPageBackgroundChanged();
    void onPageImageChanged();
    void onImageFillModeChanged();

private:
    // Shared by the three slots, each passing the one role it stands for, so a view can refresh
    // just that value.
    void emitRole(int role);

    QSharedPointer<TpPage> m_page;
};
