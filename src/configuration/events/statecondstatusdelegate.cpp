/*
 * Draws a status name in a rounded box at the left of its cell. Paint reads the status and its
 * condition together through one model role, picks fill, border and text colours from the
 * condition, and leaves the shape to drawStatus. The size hint repeats the paddings used there, so
 * the two must change together.
 */
#include "configuration/events/statecondstatusdelegate.h"

#include "model/projectstatus.h"
#include "widgets/nvstyle.h"
#include "widgets/widgetutils.h"

#include <QPainter>
#include <QPushButton>

StateCondStatusDelegate::StateCondStatusDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

// An index whose data holds no entry gives a null status with Ignore, which paint shows as an
// empty dashed box.
StateCondTableModel::Entry StateCondStatusDelegate::getStatusFromIndex(const QModelIndex& index) const
{
    const QVariant value = index.data(StateCondTableModel::StatusAndConditionRole);
    if (!value.canConvert<StateCondTableModel::Entry>())
        return qMakePair(QSharedPointer<ProjectStatus>(), EventAction::Ignore);
    return value.value<StateCondTableModel::Entry>();
}

void StateCondStatusDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    // The clip, pen and brush set here would otherwise carry over to the next cells painted.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setClipRect(option.rect);
    const StateCondTableModel::Entry entry = getStatusFromIndex(index);
    NvStyle* style = NvStyle::getInstance();
    QPen pen;
    pen.setCosmetic(true);
    pen.setWidth(1);
    QColor fill;
    QColor text;
    bool draw = true;
    switch (entry.second) {
    case EventAction::Ignore:
        pen.setColor(style->mainColor(3));
        pen.setStyle(Qt::DashLine);
        fill = style->mainColor(1);
        text = style->auxColor(12);
        break;
    case EventAction::WhenSet:
        pen.setColor(style->mainColor(5));
        fill = style->mainColor(5);
        text = style->mainColor(0);
        break;
    case EventAction::WhenUnset:
        pen.setColor(style->auxColor(12));
        fill = style->mainColor(0);
        text = style->auxColor(12);
        break;
    // A value outside the three conditions has no colours, so its cell stays empty.
    default:
        draw = false;
        break;
    }
    if (draw)
        drawStatus(painter, entry.first ? entry.first->getName() : QString(), option.rect, fill, pen, text);
    painter->restore();
}

void StateCondStatusDelegate::drawStatus(QPainter* painter, const QString& text, const QRect& rect,
                                         const QColor& fill, const QPen& border, const QColor& textColor) const
{
    const QFontMetrics metrics = painter->fontMetrics();
    const int h = metrics.height();
    const int w = metrics.horizontalAdvance(text);
    // A text 50 wide and 16 high gets a box of 70 by 26. Aligning centres it in the row; the next
    // line then keeps that height but moves it to 7 pixels from the left edge.
    QRect box = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, QSize(w + 20, h + 10), rect);
    box.moveLeft(rect.left() + 7);
    painter->setBrush(QBrush(fill, Qt::SolidPattern));
    painter->setPen(border);
    painter->drawRoundedRect(QRectF(box), 4.0, 4.0, Qt::AbsoluteSize);
    // The text colour is adapted to the fill here, so every condition's colours go through the
    // same check.
    painter->setPen(WidgetUtils::readableOn(textColor, fill, 5.0));
    painter->drawText(box, Qt::AlignCenter, text);
}

QSize StateCondStatusDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QFontMetrics metrics(option.font);
    // The 34 is the box's padding of 20, the 7 to its left and 7 more to its right: a name 50 wide
    // asks for 84, of which the box takes 70.
    return QSize(metrics.horizontalAdvance(index.data(Qt::DisplayRole).toString()) + 34, metrics.height() + 10);
}

QWidget* StateCondStatusDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    return new QPushButton(tr("Column 1"), parent);
}

void StateCondStatusDelegate::setEditorData(QWidget*, const QModelIndex&) const {}
