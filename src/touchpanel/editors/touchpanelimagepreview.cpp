/*
 * Lets the user choose a picture by click, menu or drop, and shows it. Each route ends in
 * setImageResource, which keeps the resource, gives its image to the base class and tells
 * listeners. Files pass through openPicture, which reports a failure as text, while dropped
 * pictures are encoded to bytes before they are registered. A failed load or drop leaves the
 * current picture in place.
 */
#include "touchpanel/editors/touchpanelimagepreview.h"

#include "core/userprompts.h"
#include "model/touchpanel/touchpanelimageresources.h"
#include "model/touchpanel/tpimageresource.h"

#include <QBuffer>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

TouchpanelImagePreview::TouchpanelImagePreview(QWidget* parent)
    : ImagePreview(parent)
{
    setAcceptDrops(true);
}

QSize TouchpanelImagePreview::sizeHint() const { return image().isNull() ? QSize(200, 200) : image().size(); }

void TouchpanelImagePreview::setImageResource(QSharedPointer<TpImageResource> resource)
{
    // Pointers are compared, not pixels, so two resources with equal pictures still count as a
    // change.
    if (m_imageResource == resource)
        return;
    m_imageResource = resource;
    // A null resource clears the field by setting an empty image.
    setImage(resource ? resource->image() : QImage());
    emit imageResourceChanged(resource);
    // The size hint follows the image size, so the layout has to ask for it again.
    updateGeometry();
}

QSharedPointer<TpImageResource> TouchpanelImagePreview::openPicture(const QString& path, QString* error)
{
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        // The error pointer may be null when the caller does not need the reason.
        if (error)
            *error = tr("The file %1 does not exist.").arg(path);
        return {};
    }
    QSharedPointer<TpImageResource> resource = TouchpanelImageResources::getInstance()->open(path);
    if (!resource || resource->image().isNull()) {
        if (error)
            *error = tr("The file %1 holds no picture that can be read.").arg(QFileInfo(path).fileName());
        return {};
    }
    return resource;
}

void TouchpanelImagePreview::openLoadImageDialog()
{
    const QString path = UserPrompts::instance()->getOpenFileName(this, tr("Open image"), QString(), QString());
    // An empty path means the user cancelled, which is not an error and gets no message.
    if (path.isEmpty())
        return;
    QString error;
    const QSharedPointer<TpImageResource> resource = openPicture(path, &error);
    if (!resource) {
        UserPrompts::instance()->warning(this, tr("Open image"), error);
        return;
    }
    setImageResource(resource);
    updateGeometry();
}

void TouchpanelImagePreview::paintNoImage(QPainter& painter)
{
    painter.setBrush(Qt::white);
    painter.setPen(Qt::white);
    painter.drawText(rect(), Qt::AlignCenter, tr("No image"));
}

void TouchpanelImagePreview::paintEvent(QPaintEvent* event)
{
    if (!image().isNull()) {
        ImagePreview::paintEvent(event);
        return;
    }
    QPainter painter(this);
    paintNoImage(painter);
}

void TouchpanelImagePreview::dragEnterEvent(QDragEnterEvent* event)
{
    // Only image data is accepted, so a drag that carries nothing but file links is refused.
    if (event->mimeData()->hasImage())
        event->acceptProposedAction();
    else
        event->ignore();
}

void TouchpanelImagePreview::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasImage()) {
        event->ignore();
        return;
    }
    const QImage picture = qvariant_cast<QImage>(event->mimeData()->imageData());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Data announced as an image may still convert to a null picture, so both that and a failed
    // encoding refuse the drop.
    if (picture.isNull() || !picture.save(&buffer, "PNG")) {
        event->ignore();
        return;
    }
    // The registry takes encoded bytes rather than a QImage, which is why the picture was written
    // to the buffer first.
    setImageResource(TouchpanelImageResources::getInstance()->addImageIfNotExists(bytes));
    event->acceptProposedAction();
}

void TouchpanelImagePreview::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Releasing outside the field cancels the click. A left release ends here either way and
        // does not reach the base class.
        if (rect().contains(event->pos()))
            openLoadImageDialog();
        return;
    }
    ImagePreview::mouseReleaseEvent(event);
}

void TouchpanelImagePreview::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu;
    QAction* open = menu.addAction(tr("Open image"));
    QAction* clear = menu.addAction(tr("Clear"));
    // Returns null when the menu is dismissed, which matches neither action, so nothing happens.
    QAction* chosen = menu.exec(event->globalPos());
    if (chosen == open)
        openLoadImageDialog();
    else if (chosen == clear)
        setImageResource({});
}
