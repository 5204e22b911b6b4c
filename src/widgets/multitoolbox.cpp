/*
 * Stacks pages in a splitter whose last child is a plain filler, and page indexes rest on that
 * order. Callers hand in their own widgets; each is wrapped in a PageWidget and later found by a
 * search through the pages. A page that opens or closes, a change of visibility and a resize all
 * lead to distributeHeights, which sets the sizes of all children in one go.
 */
#include "widgets/multitoolbox.h"

#include "widgets/pagewidget.h"

MultiToolBox::MultiToolBox(QWidget* parent)
    : QSplitter(Qt::Vertical, parent)
{
    setChildrenCollapsible(false);
    setHandleWidth(0);
    m_filler = new QWidget;
    m_filler->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    addWidget(m_filler);
}

// The filler is left out, so a box without pages gives 0.
int MultiToolBox::itemsCount() const { return count() - 1; }

PageWidget* MultiToolBox::pageAt(int index) const
{
    if (index < 0 || index >= itemsCount())
        return nullptr;
    // Null for a child that is no PageWidget too, so a valid index alone does not promise a page.
    return qobject_cast<PageWidget*>(QSplitter::widget(index));
}

QWidget* MultiToolBox::widgetAt(int index) const
{
    PageWidget* page = pageAt(index);
    return page ? page->widget() : nullptr;
}

QList<PageWidget*> MultiToolBox::pages() const
{
    QList<PageWidget*> result;
    for (int i = 0; i < itemsCount(); ++i)
        result.append(pageAt(i));
    return result;
}

QList<QWidget*> MultiToolBox::widgets() const
{
    QList<QWidget*> result;
    for (int i = 0; i < itemsCount(); ++i)
        result.append(widgetAt(i));
    return result;
}

PageWidget* MultiToolBox::pageForWidget(QWidget* widget) const
{
    if (!widget)
        return nullptr;
    for (int i = 0; i < itemsCount(); ++i) {
        PageWidget* page = pageAt(i);
        if (page && page->widget() == widget)
            return page;
    }
    return nullptr;
}

// An index that is negative or past the filler puts a new page behind it, and itemsCount would
// then leave out that page instead of the filler. With two pages and the filler, inserting at 3
// gives page, page, filler, page; insertWidget then moves the filler from 2 to 3.
void MultiToolBox::keepFillerLast()
{
    if (QSplitter::widget(count() - 1) != m_filler)
        QSplitter::insertWidget(count() - 1, m_filler);
}

PageWidget* MultiToolBox::addPage(int index, QWidget* widget, const QString& label, const QIcon& icon)
{
    auto* page = new PageWidget(label, widget, icon);
    QSplitter::insertWidget(index, page);
    keepFillerLast();
    connect(page, &PageWidget::expansionChanged, this, &MultiToolBox::distributeHeights);
    return page;
}

void MultiToolBox::addItem(QWidget* widget, QString label, QIcon icon)
{
    // Inserting at the filler's own index pushes the filler down by one, so the new page becomes
    // the last page.
    addPage(indexOf(m_filler), widget, label, icon);
}

void MultiToolBox::addItem(QWidget* widget, QString label) { addItem(widget, label, QIcon()); }

void MultiToolBox::insertItem(int index, QWidget* widget, QString label, QIcon icon)
{
    addPage(index, widget, label, icon);
}

void MultiToolBox::insertItem(int index, QWidget* widget, QString label) { insertItem(index, widget, label, QIcon()); }

void MultiToolBox::discardPage(PageWidget* page)
{
    page->hide();
    // Takes the page out of the splitter at once, so counts and indexes are right before the
    // deferred delete runs. Deleting later lets a signal handler of the page finish first.
    page->setParent(nullptr);
    page->deleteLater();
}

void MultiToolBox::removeItem(QWidget* widget)
{
    if (PageWidget* page = pageForWidget(widget))
        discardPage(page);
}

void MultiToolBox::removeItem(int index)
{
    if (PageWidget* page = pageAt(index))
        discardPage(page);
}

QString MultiToolBox::itemLabel(int index)
{
    PageWidget* page = pageAt(index);
    return page ? page->getLabel() : QString();
}

int MultiToolBox::itemIndex(QWidget* widget)
{
    PageWidget* page = pageForWidget(widget);
    return page ? indexOf(page) : -1;
}

void MultiToolBox::clear()
{
    // Backwards, because each removal moves the later pages down by one.
    for (int i = itemsCount() - 1; i >= 0; --i)
        removeItem(i);
}

void MultiToolBox::expandItem(QWidget* widget)
{
    if (PageWidget* page = pageForWidget(widget))
        page->expand();
}

void MultiToolBox::expandItem(QString label)
{
    // Labels need not be unique: every page with this one opens.
    for (PageWidget* page : pages()) {
        if (page->getLabel() == label)
            page->expand();
    }
}

void MultiToolBox::collapseItem(QWidget* widget)
{
    if (PageWidget* page = pageForWidget(widget))
        page->collapse();
}

void MultiToolBox::collapseItem(QString label)
{
    for (PageWidget* page : pages()) {
        if (page->getLabel() == label)
            page->collapse();
    }
}

void MultiToolBox::setItemEnabled(QWidget* widget, bool enabled)
{
    if (PageWidget* page = pageForWidget(widget))
        page->setEnabled(enabled);
}

void MultiToolBox::setItemEnabled(QWidget* widget) { setItemEnabled(widget, true); }

void MultiToolBox::setItemVisible(QWidget* widget, bool visible)
{
    if (PageWidget* page = pageForWidget(widget)) {
        page->setVisible(visible);
        // A hidden page gets height 0, so its room must go to the others, or be taken back when it
        // shows again.
        distributeHeights();
    }
}

void MultiToolBox::setItemVisible(QWidget* widget) { setItemVisible(widget, true); }

bool MultiToolBox::isExpanded(QWidget* widget)
{
    PageWidget* page = pageForWidget(widget);
    return page && page->isExpanded();
}

// A widget that is in no page counts as collapsed.
bool MultiToolBox::isCollapsed(QWidget* widget) { return !isExpanded(widget); }

void MultiToolBox::expandAll()
{
    for (PageWidget* page : pages())
        page->expand();
}

void MultiToolBox::collapseAll()
{
    for (PageWidget* page : pages())
        page->collapse();
}

void MultiToolBox::setWidgetLabel(QWidget* widget, QString label)
{
    if (PageWidget* page = pageForWidget(widget))
        page->setLabel(label);
}

// The first pass collects what each page would like, the second scales the open ones if needed. At
// height 500 with no handle width, a closed page of 30 and open pages preferring 400 and 200 leave
// a room of 470 for a wanted 600: they get 313 and 156, and the filler 1. At height 800 they get
// their full 600 and the filler 170.
void MultiToolBox::distributeHeights()
{
    // The splitter would keep the filler's size from before a page opened and squeeze
    // the open page to a few rows.
    if (height() <= 0)
        return;
    const QList<PageWidget*> all = pages();
    // A child put in by hand is no page: the splitter keeps its own sizes then.
    if (all.contains(nullptr))
        return;
    QList<int> sizes;
    int headers = 0;
    int wanted = 0;
    for (PageWidget* page : all) {
        // isHidden, not !isVisible: pages of a box not yet shown on screen must still count.
        if (page->isHidden()) {
            sizes.append(0);
        } else if (page->isExpanded()) {
            sizes.append(page->sizeHint().height());
            wanted += sizes.last();
        } else {
            // Relies on a closed page having its maximum height set to that of its header.
            sizes.append(page->maximumHeight());
            headers += sizes.last();
        }
    }
    // There is one handle fewer than children, the filler included. Headers taller than the box
    // leave a room of 0, not a negative one.
    const int room = qMax(0, height() - headers - (count() - 1) * handleWidth());
    int given = 0;
    for (int i = 0; i < all.size(); ++i) {
        PageWidget* page = all.at(i);
        if (page->isHidden() || !page->isExpanded())
            continue;
        // The 64-bit product can't overflow, and wanted is above 0 here since room is at least 0.
        // Minimum heights may push the sum past the room; the filler then gets 0.
        if (wanted > room)
            sizes[i] = qMax(page->minimumSizeHint().height(), int(qint64(sizes.at(i)) * room / wanted));
        given += sizes.at(i);
    }
    // Goes last, as setSizes takes the sizes in the order of the children.
    sizes.append(qMax(0, room - given));
    setSizes(sizes);
}

void MultiToolBox::resizeEvent(QResizeEvent* event)
{
    QSplitter::resizeEvent(event);
    distributeHeights();
}
