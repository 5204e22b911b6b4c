#pragma once

#include <QListView>

// The grid of fixture pictures of one category page; a drag carries one fixture.
class DeviceLibraryCategoryTableView : public QListView
{
    Q_OBJECT

public:
    explicit DeviceLibraryCategoryTableView(QWidget* parent = nullptr);

    // The half-transparent picture a drag of the row shows.
    static QPixmap dragPicture(const QPixmap& picture);

protected:
    void startDrag(Qt::DropActions supportedActions) override;
};
