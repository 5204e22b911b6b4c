/*
 * Paints a check box by hand and toggles the model's check state when the mouse is released on the
 * cell. The delegate keeps no state of a row: painting reads CheckStateRole from the model, and a
 * click writes it back there.
 */
#include "touchpanel/workspace/touchpanelpagepermissionscheckboxdelegate.h"

#include "widgets/nvstyle.h"

#include <QEvent>
#include <QPainter>

TouchpanelPagePermissionsCheckBoxDelegate::TouchpanelPagePermissionsCheckBoxDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
    , m_pen(NvStyle::getInstance()->mainColor(0), 1)
    , m_focusPen(NvStyle::getInstance()->mainColor(5), 1)
    , m_brush(NvStyle::getInstance()->mainColor(1), Qt::NoBrush)
    , m_checkImage(QStringLiteral(":/assets/icons/inputs/checkbox_n.png"))
{
    // Cosmetic pens stay one pixel wide even when the painter is scaled.
    m_pen.setCosmetic(true);
    m_focusPen.setCosmetic(true);
}

void TouchpanelPagePermissionsCheckBoxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                                      const QModelIndex& index) const
{
    painter->save();
    QRect box(0, 0, 15, 15);
    // Centres the 15 by 15 box: in a 40 by 30 cell at the origin the centre is (19, 14), which
    // puts the box's corner at (12, 7).
    box.moveCenter(option.rect.center());
    painter->setPen(option.state & QStyle::State_HasFocus ? m_focusPen : m_pen);
    // The brush style is NoBrush, so only the outline is drawn.
    painter->setBrush(m_brush);
    painter->drawRect(box);
    if (index.data(Qt::CheckStateRole).toInt() == Qt::Checked)
        painter->drawImage(box.translated(0, 1), m_checkImage);
    painter->restore();
}

bool TouchpanelPagePermissionsCheckBoxDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                                            const QStyleOptionViewItem& option, const QModelIndex& index)
{
    // The position is not compared with the box, so a release anywhere in the cell toggles it.
    if (event->type() == QEvent::MouseButtonRelease && model && index.isValid()) {
        const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
