/*
 * Paints a check box in a table cell and toggles its value on a press, without a widget. The state
 * lives in the model: paint() reads it with Qt::UserRole, and editorEvent() writes the opposite
 * with Qt::EditRole.
 */
#include "controller/settings/inputkeysrepetitivedelegate.h"

#include "controller/settings/inputkeyscell.h"
#include "widgets/widgetutils.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

namespace {

QRect indicatorRect()
{
    QStyleOptionButton button;
    return QApplication::style()->subElementRect(QStyle::SE_CheckBoxIndicator, &button);
}

} // namespace

InputKeysRepetitiveDelegate::InputKeysRepetitiveDelegate(QWidget* parent)
    : QStyledItemDelegate(parent)
    , m_tick(InputKeysCell::tick())
{
}

void InputKeysRepetitiveDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    painter->save();
    const QRect indicator(indicatorRect().topLeft(), QSize(16, 16));
    const QRect box = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, indicator.size(), option.rect);
    // The box's edge stands 3:1 off the row it is drawn on.
    const QColor row = WidgetUtils::viewBackground(option.widget, option.palette.color(QPalette::Base));
    QPen pen(WidgetUtils::readableOn(option.state & QStyle::State_Selected ? InputKeysCell::selectedBorder()
                                                                           : InputKeysCell::border(),
                                     row, 3.0),
             1);
    pen.setCosmetic(true);
    painter->setPen(pen);
    painter->setBrush(InputKeysCell::fill());
    // An outline one pixel wide covers one pixel more than its rectangle each way, so a 15 by 15
    // rectangle fills the 16 by 16 box.
    painter->drawRect(box.adjusted(0, 0, -1, -1));
    if (index.data(Qt::UserRole).toBool())
        InputKeysCell::paintCentred(painter, m_tick, box);
    painter->restore();
}

QWidget* InputKeysRepetitiveDelegate::createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const
{
    // No editor opens for this cell; editorEvent() does the editing.
    return nullptr;
}

// Centres a rectangle of the style's indicator size on the cell. With a centre of (50, 10) and a
// 13 by 13 indicator, 13 / 2 is 6, so it starts at (44, 4) and ends at (56, 16).
QRect InputKeysRepetitiveDelegate::hitRect(const QRect& cell)
{
    const QSize size = indicatorRect().size();
    return QRect(cell.center().x() - size.width() / 2, cell.center().y() - size.height() / 2, size.width(),
                 size.height());
}

bool InputKeysRepetitiveDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                              const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (event->type() != QEvent::MouseButtonPress || !(option.state & QStyle::State_Enabled))
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (!(mouse->buttons() & Qt::LeftButton))
        return false;
    if (hitRect(option.rect).contains(mouse->pos()))
        model->setData(index, !index.data(Qt::UserRole).toBool(), Qt::EditRole);
    // A left press is used up even outside the box, where it changes nothing.
    return true;
}
