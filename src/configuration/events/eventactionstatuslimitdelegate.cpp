/*
 * Paints the statuses an action requires to be set or unset as rounded labels, read from the model
 * through two roles. paint() picks one of four layouts by which of the two lists is empty, and
 * drawStatuses() draws one line of labels. When both lists have entries, calcVerticalPositions()
 * supplies the centres of the two lines.
 */
#include "configuration/events/eventactionstatuslimitdelegate.h"

#include "configuration/events/eventactiontablemodel.h"
#include "model/projectstatus.h"
#include "widgets/nvstyle.h"
#include "widgets/widgetutils.h"

#include <QPainter>

namespace {

// Data that does not convert to a status list counts as an empty list, so such a cell ends up in
// the empty layouts of paint().
QList<QSharedPointer<ProjectStatus>> statusesOf(const QModelIndex& index, int role)
{
    const QVariant value = index.data(role);
    if (!value.canConvert<QList<QSharedPointer<ProjectStatus>>>())
        return {};
    return value.value<QList<QSharedPointer<ProjectStatus>>>();
}

} // namespace

EventActionStatusLimitDelegate::EventActionStatusLimitDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

void EventActionStatusLimitDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const
{
    const QList<QSharedPointer<ProjectStatus>> set = statusesOf(index, EventActionTableModel::SetStatusesRole);
    const QList<QSharedPointer<ProjectStatus>> unset = statusesOf(index, EventActionTableModel::UnsetStatusesRole);
    const QRect& rect = option.rect;
    // The labels read on the row, or on the selection.
    const QColor row = (option.state & QStyle::State_Selected)
                ? option.palette.color(QPalette::Highlight)
                : WidgetUtils::viewBackground(option.widget, option.palette.color(QPalette::Base));
    NvStyle* style = NvStyle::getInstance();
    // A set label has its border in the fill colour and looks solid; an unset label has its border
    // in the text colour and shows an outline.
    const QColor setFill = style->mainColor(5);
    const QColor setText = style->mainColor(0);
    const QColor unsetFill = style->mainColor(0);
    const QColor unsetText = style->auxColor(12);
    const int centred = Qt::AlignLeft | Qt::AlignVCenter;

    // The view uses the same painter for other cells, so the clip, pen and brush must not outlast
    // this one. The clip also cuts off labels that run past the cell, as they are never wrapped.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setClipRect(rect);
    if (set.isEmpty() && unset.isEmpty()) {
        // A grey that reads on the row.
        QPen pen(WidgetUtils::readableOn(QColor(127, 127, 127), row, 5.0));
        pen.setCosmetic(true);
        pen.setWidth(1);
        painter->setPen(pen);
        painter->drawText(rect.adjusted(3, 0, 0, 0), centred, tr("No limits"));
    } else if (unset.isEmpty()) {
        drawStatuses(painter, rect, centred, tr("SET:"), set, (rect.top() + rect.bottom()) / 2, setFill, setFill,
                     setText, row);
    } else if (set.isEmpty()) {
        drawStatuses(painter, rect, centred, tr("UNSET:"), unset, (rect.top() + rect.bottom()) / 2, unsetFill,
                     unsetText, unsetText, row);
    } else {
        const int h = painter->fontMetrics().height();
        // The 8 is the padding of a label's box, 4 above and 4 below the text. The positions count
        // from the top of the cell, hence rect.top() is added.
        const QList<int> lines = calcVerticalPositions(rect.height(), h + 8, 2);
        drawStatuses(painter, rect, centred, tr("SET:"), set, rect.top() + lines.at(0), setFill, setFill, setText, row);
        drawStatuses(painter, rect, centred, tr("UNSET:"), unset, rect.top() + lines.at(1), unsetFill, unsetText,
                     unsetText, row);
    }
    painter->restore();
}

void EventActionStatusLimitDelegate::drawStatuses(QPainter* painter, const QRect& rect, int flags,
                                                  const QString& label,
                                                  const QList<QSharedPointer<ProjectStatus>>& statuses, int y,
                                                  const QColor& fill, const QColor& border, const QColor& text,
                                                  const QColor& row) const
{
    const QFontMetrics metrics = painter->fontMetrics();
    const int h = metrics.height();
    // Turns the centre into the top of the text: centre 30 with a font height of 16 gives 22.
    if (flags & Qt::AlignVCenter)
        y -= h / 2;
    const QRect labelRect(rect.left() + 10, y, metrics.horizontalAdvance(label), h);
    painter->setPen(WidgetUtils::readableOn(Qt::white, row, 5.0));
    painter->drawText(labelRect, flags, label);
    if (statuses.isEmpty())
        return;
    // QRect::right() is the last pixel inside, so the name starts 20 pixels after the label, and
    // its box, 10 wider on each side, starts 10 after it.
    int x = labelRect.right() + 21;
    for (const QSharedPointer<ProjectStatus>& status : statuses) {
        const QString name = status ? status->getName() : QString();
        const QRect nameRect(x, y, metrics.horizontalAdvance(name), h);
        painter->setPen(border);
        painter->setBrush(fill);
        painter->drawRoundedRect(nameRect.adjusted(-10, -4, 10, 4), 4, 4);
        painter->setPen(WidgetUtils::readableOn(text, fill, 5.0));
        painter->drawText(nameRect, flags, name);
        // Leaves 9 free pixels between boxes: a name at 100 with width 40 has its box end at 149,
        // the next name starts at 169 and its box at 159.
        x = nameRect.right() + 30;
    }
}

QList<int> EventActionStatusLimitDelegate::calcVerticalPositions(int height, int lineHeight, int count) const
{
    QList<int> centres;
    if (count <= 0)
        return centres;
    // Height 60 with two lines of 24 gives a gap of (60 - 48) / 3 = 4 and centres 16 and 44. Lines
    // taller than the cell give a negative gap and overlap.
    const int gap = (height - lineHeight * count) / (count + 1);
    for (int i = 0; i < count; ++i)
        centres.append(gap + lineHeight / 2 + i * (lineHeight + gap));
    return centres;
}
