/*
 * Declares a widget that offers its two looks by two routes: as model roles for views and as Qt
 * properties for direct binding. Both routes read the same two pointers, so they give the same
 * objects. After construction the setters are the way to swap either one.
 */
#pragma once

#include "model/touchpanel/tpwidget.h"

class TpLogBookFullItem;
class TpLogBookPreviewItem;

// A log book: its preview on the page and the full list it opens.
class TpLogBook : public TpWidget
{
    Q_OBJECT
    Q_PROPERTY(TpLogBookPreviewItem* logBookPreviewItem READ logBookPreviewItem WRITE setLogBookPreviewItem NOTIFY logBookPreviewItemChanged)
    Q_PROPERTY(TpLogBookFullItem* logBookFullItem READ logBookFullItem WRITE setLogBookFullItem NOTIFY logBookFullItemChanged)

public:
    enum Roles {
        // Qt::UserRole is 256, so PreviewRole is 257 and FullRole is 258, clear of the roles that
        // Qt keeps for itself.
        PreviewRole = Qt::UserRole + 1,
        FullRole
    };
    Q_ENUM(Roles)

    explicit TpLogBook(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    TpWidget* create() const override;
    QList<TpWidgetItem*> widgetItems() const override;
    WidgetType widgetType() const override;

    TpLogBookPreviewItem* logBookPreviewItem() const { return m_previewItem; }
    TpLogBookFullItem* logBookFullItem() const { return m_fullItem; }

public slots:
    void setLogBookPreviewItem(TpLogBookPreviewItem* look);
    void setLogBookFullItem(TpLogBookFullItem* look);

signals:
    // Neither signal carries the new look, so a listener has to call the getter to fetch it.
    void logBookPreviewItemChanged();
    void logBookFullItemChanged();

private:
    TpLogBookPreviewItem* m_previewItem = nullptr;
    TpLogBookFullItem* m_fullItem = nullptr;
};
