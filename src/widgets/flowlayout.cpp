/*
 * Arranges items in rows whose breaks depend on the width at hand. doLayout serves two uses:
 * heightForWidth runs it as a measurement that moves nothing, and setGeometry runs it to place the
 * items, so the height asked for and the rows shown follow the same rules. Gaps are looked up in
 * steps: the constructor's value, then the parent, then the item's own style.
 */
#include "widgets/flowlayout.h"

#include <QWidget>

FlowLayout::FlowLayout(QWidget* parent, int margin, int hSpacing, int vSpacing)
    : QLayout(parent)
    , m_hSpace(hSpacing)
    , m_vSpace(vSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

FlowLayout::FlowLayout(int margin, int hSpacing, int vSpacing)
    : m_hSpace(hSpacing)
    , m_vSpace(vSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

// QLayout leaves the items of a subclass to that subclass, so they are deleted here; takeAt
// returns null once the list is empty, which ends the loop.
FlowLayout::~FlowLayout()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem* item) { m_items.append(item); }

// An index out of range is pulled in: -1 inserts at the front, one beyond the size appends.
void FlowLayout::insertItem(int index, QLayoutItem* item) { m_items.insert(qBound(0, index, m_items.size()), item); }

void FlowLayout::insertWidget(int index, QWidget* widget) { insertItem(index, new QWidgetItem(widget)); }

int FlowLayout::horizontalSpacing() const
{
    return m_hSpace >= 0 ? m_hSpace : smartSpacing(QStyle::PM_LayoutHorizontalSpacing);
}

int FlowLayout::verticalSpacing() const
{
    return m_vSpace >= 0 ? m_vSpace : smartSpacing(QStyle::PM_LayoutVerticalSpacing);
}

int FlowLayout::count() const { return m_items.size(); }

QLayoutItem* FlowLayout::itemAt(int index) const { return m_items.value(index); }

QLayoutItem* FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    return m_items.takeAt(index);
}

Qt::Orientations FlowLayout::expandingDirections() const { return {}; }

bool FlowLayout::hasHeightForWidth() const { return true; }

int FlowLayout::heightForWidth(int width) const { return doLayout(QRect(0, 0, width, 0), true); }

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    doLayout(rect, false);
}

QSize FlowLayout::sizeHint() const { return minimumSize(); }

// Room for the largest single item: minimums of 80x20 and 50x30 give 80x30, plus the margin on
// both sides.
QSize FlowLayout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem* item : m_items)
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize());
    const int m = margin();
    return size + QSize(2 * m, 2 * m);
}

// Returns the height used, margins included. With margins of 10, gaps of 5 and three items of
// 80x20 in a width of 200, the first two start at x 10 and 95; the third would end at 260, past
// 189, so it moves to x 10, y 35, and the result is 35 + 20 + 10 = 65.
int FlowLayout::doLayout(const QRect& rect, bool testOnly) const
{
    int left, top, right, bottom;
    getContentsMargins(&left, &top, &right, &bottom);
    const QRect effective = rect.adjusted(left, top, -right, -bottom);
    int x = effective.x();
    int y = effective.y();
    int lineHeight = 0;

    for (QLayoutItem* item : m_items) {
        // A hidden widget takes no room, nor a gap beside it.
        if (item->isEmpty())
            continue;
        int spaceX = horizontalSpacing();
        int spaceY = verticalSpacing();
        // A widget item falls back to its style's gap; other items get none.
        if (QWidget* w = item->widget()) {
            if (spaceX == -1)
                spaceX = w->style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Horizontal);
            if (spaceY == -1)
                spaceY = w->style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Vertical);
        }
        spaceX = qMax(0, spaceX);
        spaceY = qMax(0, spaceY);
        // As wide as it asks, but no wider than the row where that is more than it needs.
        QSize hint = item->sizeHint();
        hint.setWidth(qMax(item->minimumSize().width(), qMin(hint.width(), effective.width())));
        int nextX = x + hint.width() + spaceX;
        // A row height above 0 means the row already holds something; without that test an item
        // too wide for the row would be pushed one gap lower for nothing.
        if (x + hint.width() > effective.right() && lineHeight > 0) {
            x = effective.x();
            y = y + lineHeight + spaceY;
            nextX = x + hint.width() + spaceX;
            lineHeight = 0;
        }
        if (!testOnly)
            item->setGeometry(QRect(QPoint(x, y), hint));
        x = nextX;
        lineHeight = qMax(lineHeight, hint.height());
    }
    return y + lineHeight - rect.y() + bottom;
}

// A layout's parent is a widget or, when nested, another layout. A result of -1 means no gap is
// known yet, and doLayout then asks the style of each widget item.
int FlowLayout::smartSpacing(QStyle::PixelMetric metric) const
{
    QObject* parentObject = parent();
    if (!parentObject)
        return -1;
    if (parentObject->isWidgetType()) {
        auto* pw = static_cast<QWidget*>(parentObject);
        return pw->style()->pixelMetric(metric, nullptr, pw);
    }
    return static_cast<QLayout*>(parentObject)->spacing();
}
