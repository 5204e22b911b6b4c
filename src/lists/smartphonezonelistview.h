#pragma once

#include "lists/abstractzonelistview.h"

// The zones list of the "Mobile" page; what activating a zone does is the page's.
class SmartphoneZoneListView : public AbstractZoneListView
{
    Q_OBJECT

public:
    explicit SmartphoneZoneListView(QWidget* parent = nullptr);

protected slots:
    virtual void onIndexActivated(const QModelIndex& index);
};
