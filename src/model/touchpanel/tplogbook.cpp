/*
 * Presents the log book widget as a one-row model whose two roles hand out its preview look and
 * its full look. Both looks are built with the widget and parented to it, and data() and
 * widgetItems() return those same live objects, not copies. Replacing a look goes through
 * replaceLook together with the change signal that belongs to it.
 */
#include "model/touchpanel/tplogbook.h"

#include "model/touchpanel/tplogbookfullitem.h"
#include "model/touchpanel/tplogbookpreviewitem.h"

TpLogBook::TpLogBook(QObject* parent)
    : TpWidget(parent)
    , m_previewItem(new TpLogBookPreviewItem(this))
    , m_fullItem(new TpLogBookFullItem(this))
{
    action()->setType(TpAction::LogBookAction);
}

int TpLogBook::rowCount(const QModelIndex& parent) const
{
    // The single row exists under the invalid root index alone; asking for children of that row
    // gives 0, which keeps the model flat.
    return parent.isValid() ? 0 : 1;
}

QVariant TpLogBook::data(const QModelIndex& index, int role) const
{
    if (!validIndex(index))
        return {};
    if (role == PreviewRole)
        return QVariant::fromValue(m_previewItem);
    if (role == FullRole)
        return QVariant::fromValue(m_fullItem);
    return {};
}

QHash<int, QByteArray> TpLogBook::roleNames() const
{
    return { { PreviewRole, "previewItem" }, { FullRole, "fullItem" } };
}

// The new widget has no parent and starts with default looks. Nothing of this widget is carried
// over, so the caller must take ownership and copy what it needs.
TpWidget* TpLogBook::create() const
{
    return new TpLogBook;
}

QList<TpWidgetItem*> TpLogBook::widgetItems() const
{
    return { m_previewItem, m_fullItem };
}

TpWidget::WidgetType TpLogBook::widgetType() const
{
    return LogBook;
}

void TpLogBook::setLogBookPreviewItem(TpLogBookPreviewItem* look)
{
    replaceLook(m_previewItem, look, &TpLogBook::logBookPreviewItemChanged);
}

void TpLogBook::setLogBookFullItem(TpLogBookFullItem* look)
{
    replaceLook(m_fullItem, look, &TpLogBook::logBookFullItemChanged);
}

#include "moc_tplogbook.cpp"
