/*
 * Keeps the edited configuration alive through a shared pointer and offers it to views by role,
 * both as that pointer and as a raw one.
 */
#pragma once

#include "model/touchpanel/tpconfig.h"

#include <QAbstractListModel>
#include <QSharedPointer>

// The configuration being edited, as a list of at most one row.
class TpCurrentConfigModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QSharedPointer<TpConfig> currentConfig READ currentConfig WRITE setCurrentConfig NOTIFY currentConfigChanged)

public:
    enum Roles {
        // Starts at 257, as Qt::UserRole is 256; ConfigPtrRole follows as 258.
        ConfigRole = Qt::UserRole + 1,
        ConfigPtrRole
    };
    Q_ENUM(Roles)

    explicit TpCurrentConfigModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

    QSharedPointer<TpConfig> currentConfig() const { return m_config; }

public slots:
    void setCurrentConfig(QSharedPointer<TpConfig> config);

signals:
    void currentConfigChanged(QSharedPointer<TpConfig> config);

private:
    // Null means no rows; the raw pointer given for ConfigPtrRole stays valid only while some
    // shared pointer holds the configuration.
    QSharedPointer<TpConfig> m_config;
};
