/*
 * Declares a two-column table over a user list that is fixed at construction; changed marks stay
 * inside the model until a caller asks for the selected users.
 */
#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QSharedPointer>

class TpPage;
class User;

// The project's users with a check mark each: those the page is open to.
class PagePermissionsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    PagePermissionsModel(QList<QSharedPointer<User>> users, TpPage* page, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Returns a new list in row order, empty when nothing is checked.
    QList<QSharedPointer<User>> selectedUsers() const;

private:
    QList<QSharedPointer<User>> m_users;
    // Entry n is the mark of user n, so this list must keep the length and order of m_users.
    QList<bool> m_checked;
};
