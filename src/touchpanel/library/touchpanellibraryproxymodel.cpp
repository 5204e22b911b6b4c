/*
 * Puts one shared identity proxy over the library model; the first getInstance() call makes the
 * proxy and, if need be, the library model under it.
 */
#include "touchpanel/library/touchpanellibraryproxymodel.h"

#include "touchpanel/library/touchpanellibrarymodel.h"

TouchpanelLibraryProxyModel::TouchpanelLibraryProxyModel(QObject* parent)
    : QIdentityProxyModel(parent)
{
}

TouchpanelLibraryProxyModel* TouchpanelLibraryProxyModel::getInstance()
{
    static TouchpanelLibraryProxyModel* proxy = nullptr;
    if (!proxy) {
        proxy = new TouchpanelLibraryProxyModel;
        proxy->setSourceModel(TouchpanelLibraryModel::getInstance());
    }
    return proxy;
}
