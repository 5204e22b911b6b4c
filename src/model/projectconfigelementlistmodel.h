#pragma once

#include <QAbstractListModel>
#include <QSharedPointer>

class Project;
class ProjectConfigElement;

// Base of the per-kind element lists of a project. The lists are the storage of the
// elements; the project adds, inserts, removes and reorders only through them.
class ProjectConfigElementListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        SharedPointerRole = Qt::UserRole + 1,
        PointerRole = Qt::UserRole + 2,
        IsCurrentRole = Qt::UserRole + 3,
        IsEditedRole = Qt::UserRole + 4,
        SubTypeRole = Qt::UserRole + 5
    };
    Q_ENUM(Roles)

    explicit ProjectConfigElementListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override = 0;
    QVariant data(const QModelIndex& index, int role) const override = 0;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The parent, when it is a project.
    Project* project() const;

public slots:
    virtual void onActiveElementChanged(QSharedPointer<ProjectConfigElement> element);
    virtual void selectedConfigElementsChanged();

protected:
    void announceAllRows(const QVector<int>& roles);
};
