#pragma once

#include "model/hardware/category.h"

#include <QAbstractListModel>
#include <QList>
#include <QSharedPointer>

class DeviceLibrary;
class Fixture;

// The fixtures of one category of a library, as copies sorted by provider, model and
// variant. Its drag data carries one fixture to the plan ("Fixture*").
class DeviceLibraryCategoryModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles { PlaceholderRole = Qt::UserRole, PictureRole = Qt::UserRole + 1, EditableRole = Qt::UserRole + 2 };

    static const QString& mimeFormat();

    explicit DeviceLibraryCategoryModel(QObject* parent = nullptr);

    void setDeviceLibrary(DeviceLibrary* library, const Category& category);
    // The fixture of a row; null outside the list.
    const Fixture* fixtureAt(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Data of exactly one row: a copy of its fixture, which the data owns.
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    QStringList mimeTypes() const override;

    // The fixture a drag data carries; null when it carries none.
    static const Fixture* fixtureOf(const QMimeData* data);

private:
    QList<QSharedPointer<Fixture>> m_fixtures;
};
