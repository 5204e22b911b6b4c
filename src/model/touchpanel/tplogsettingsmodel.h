#pragma once

#include "model/touchpanel/tplogsettingsitem.h"

#include <QAbstractListModel>
#include <QList>
#include <QSharedPointer>

// What a log-book action logs: one row per watched element. Settings are shared objects,
// so an editor and its dialog may hold the same setting as the model.
class TpLogSettingsModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QList<QSharedPointer<TpLogSettingsItem>> items READ items WRITE setItems NOTIFY itemsChanged)

public:
    enum Roles {
        ConfigElementRole = Qt::UserRole + 1,
        ConfigElementNameRole,
        ConfigElementTypeRole,
        ConfigElementColorRole,
        ConfigElementTextRole,
        ConfigElementEnabledRole,
        ConfigElementStateRole,
        // Unnamed: the setting as a shared pointer, for the editor's delegate.
        ConfigElementSharedPtrRole
    };

    explicit TpLogSettingsModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    QList<QSharedPointer<TpLogSettingsItem>> items() const;
    void clear();

    bool operator==(const TpLogSettingsModel& other) const;
    bool operator!=(const TpLogSettingsModel& other) const { return !(*this == other); }
    // Settings of its own: copies of the other's settings, sharing only the elements.
    TpLogSettingsModel& operator=(const TpLogSettingsModel& other);

public slots:
    void setItems(const QList<QSharedPointer<TpLogSettingsItem>>& items);
    void addItem();
    void removeItemAt(int index);
    void removeItem(QSharedPointer<TpLogSettingsItem> item);

signals:
    void itemsChanged(QList<QSharedPointer<TpLogSettingsItem>> items);

private:
    QList<QSharedPointer<TpLogSettingsItem>> m_items;
};
