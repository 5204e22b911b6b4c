/*
 * Lays the pictures out in wrapping rows and starts drags itself, with mime data from the model
 * and a faded picture under the pointer.
 */
#include "library/devicelibrarycategorytableview.h"

#include "library/devicelibrarycategorymodel.h"

#include <QDrag>
#include <QPainter>

DeviceLibraryCategoryTableView::DeviceLibraryCategoryTableView(QWidget* parent)
    : QListView(parent)
{
    setViewMode(QListView::IconMode);
    setFlow(QListView::LeftToRight);
    setLayoutMode(QListView::SinglePass);
    setResizeMode(QListView::Adjust);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    // Room for one column inside the frame: the delegate's cell of 90 pixels and one more.
    setMinimumWidth(2 * frameWidth() + 91);
    setMinimumHeight(0);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

QPixmap DeviceLibraryCategoryTableView::dragPicture(const QPixmap& picture)
{
    QPixmap result(picture.size());
    result.fill(Qt::transparent);
    // The painter ends with this block, before the pixmap is returned, and is not opened on a null
    // pixmap.
    if (!picture.isNull()) {
        QPainter painter(&result);
        painter.setOpacity(0.5);
        painter.drawPixmap(0, 0, picture);
    }
    return result;
}

void DeviceLibraryCategoryTableView::startDrag(Qt::DropActions supportedActions)
{
    const QModelIndexList indexes = selectedIndexes();
    if (indexes.size() != 1 || indexes.first().data(DeviceLibraryCategoryModel::PlaceholderRole).toBool())
        return;
    const QPixmap picture = dragPicture(indexes.first().data(Qt::DecorationRole).value<QPixmap>());
    auto* drag = new QDrag(this);
    // QDrag takes ownership of the mime data, and so of the fixture copy inside it.
    drag->setMimeData(model()->mimeData(indexes));
    drag->setPixmap(picture);
    drag->setHotSpot(QPoint(picture.width() / 2, picture.height() / 2));
    drag->exec(supportedActions);
}
