/*
 * Offers the configuration in the first row that passes the filter, and that configuration's
 * current page. When the source model emits updateProxyModels, the filter is run again and
 * currentConfigChanged is sent with the new result. Setting another source drops the old
 * connection first.
 */
#include "model/touchpanel/tpconfigfilterproxymodel.h"

TpConfigFilterProxyModel::TpConfigFilterProxyModel(QObject* parent)
    : TpRowFilterProxyModel(parent)
{
    // Follows the list's additions and removals once a source is set.
    connect(this, &QAbstractProxyModel::sourceModelChanged, this, &TpConfigFilterProxyModel::onSourceModelChanged);
}

QSharedPointer<TpConfig> TpConfigFilterProxyModel::currentConfig() const
{
    // A variant without such a value converts to a null pointer, so callers must expect null.
    return firstRowData("configSharedPtr").value<QSharedPointer<TpConfig>>();
}

TpConfig* TpConfigFilterProxyModel::currentConfigPtr() const
{
    return firstRowData("configPtr").value<TpConfig*>();
}

TpPage* TpConfigFilterProxyModel::currentPage() const
{
    // The temporary shared pointer ends here, so the result is valid only while something else,
    // such as the page list, holds the page.
    return currentPageSharedPtr().data();
}

QSharedPointer<TpPage> TpConfigFilterProxyModel::currentPageSharedPtr() const
{
    const QSharedPointer<TpConfig> config = currentConfig();
    return config ? config->pageAt(config->currentPageIndex()) : QSharedPointer<TpPage>();
}

void TpConfigFilterProxyModel::setCurrentConfig(QSharedPointer<TpConfig>)
{
}

void TpConfigFilterProxyModel::onSourceModelChanged()
{
    for (const QMetaObject::Connection& connection : qAsConst(m_connections))
        disconnect(connection);
    m_connections.clear();
    // The source may be any model class, so the signal is looked up by name; connecting to a
    // missing one would only log a warning.
    if (sourceModel() && sourceModel()->metaObject()->indexOfSignal("updateProxyModels()") >= 0)
        m_connections.append(connect(sourceModel(), SIGNAL(updateProxyModels()), this, SLOT(onUpdateProxyModels()),
                                     Qt::UniqueConnection));
}

void TpConfigFilterProxyModel::onUpdateProxyModels()
{
    // Must come before the signal, because currentConfig reads the filtered first row.
    invalidateFilter();
    emit currentConfigChanged(currentConfig());
}

#include "moc_tpconfigfilterproxymodel.cpp"
