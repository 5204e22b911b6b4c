#pragma once

#include <QListView>

// Channel tiles flowing left to right, wrapping with the view's width.
class DmxValueListView : public QListView
{
    Q_OBJECT

public:
    explicit DmxValueListView(QWidget* parent = nullptr);
};
