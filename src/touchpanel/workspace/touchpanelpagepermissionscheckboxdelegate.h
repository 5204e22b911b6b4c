#pragma once

#include <QBrush>
#include <QImage>
#include <QPen>
#include <QStyledItemDelegate>

// The check box of a permissions row: a small box, the check image when checked; a click
// toggles it.
class TouchpanelPagePermissionsCheckBoxDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit TouchpanelPagePermissionsCheckBoxDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    QPen m_pen;
    QPen m_focusPen;
    QBrush m_brush;
    QImage m_checkImage;
};
