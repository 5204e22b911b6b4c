#pragma once

#include <QIdentityProxyModel>

// The library as the QML library view sees it.
class TouchpanelLibraryProxyModel : public QIdentityProxyModel
{
    Q_OBJECT

public:
    explicit TouchpanelLibraryProxyModel(QObject* parent = nullptr);

    // The one proxy over the library model, kept for the run.
    static TouchpanelLibraryProxyModel* getInstance();
};
