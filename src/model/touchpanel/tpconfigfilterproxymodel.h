#pragma once

#include "model/touchpanel/tpconfig.h"
#include "model/touchpanel/tprowfilterproxymodel.h"

#include <QList>
#include <QMetaObject>
#include <QSharedPointer>

// The configuration at the current index of the project's configuration list, and its
// current page.
class TpConfigFilterProxyModel : public TpRowFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QSharedPointer<TpConfig> currentConfig READ currentConfig WRITE setCurrentConfig NOTIFY currentConfigChanged)

public:
    explicit TpConfigFilterProxyModel(QObject* parent = nullptr);

    QSharedPointer<TpConfig> currentConfig() const;
    Q_INVOKABLE TpConfig* currentConfigPtr() const;
    Q_INVOKABLE TpPage* currentPage() const;
    QSharedPointer<TpPage> currentPageSharedPtr() const;

public slots:
    // The configuration shown follows the current index only.
    void setCurrentConfig(QSharedPointer<TpConfig> config);

signals:
    void currentConfigChanged(QSharedPointer<TpConfig> config);

protected slots:
    void onSourceModelChanged();
    void onUpdateProxyModels();

private:
    QList<QMetaObject::Connection> m_connections;
};
