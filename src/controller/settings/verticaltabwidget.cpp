/*
 * Shows a tree of labels on the left and a stack of pages on the right, and keeps the two in step.
 * m_items maps each tree item to its page, or to null for an item without one. Clicks go from the
 * tree to the stack through slotListClicked, while setCurrentTab sets both sides itself. Tree
 * position and stack index are separate: the stack follows the order in which pages were added,
 * whatever their place in the tree.
 */
#include "controller/settings/verticaltabwidget.h"

#include "widgets/fittedstackedwidget.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTreeWidget>

VerticalTabWidget::VerticalTabWidget(QWidget* parent, bool scrollArea, bool movable)
    : QSplitter(Qt::Horizontal, parent)
{
    m_tree = new QTreeWidget;
    m_tree->setHeaderHidden(true);
    m_tree->setColumnCount(1);
    m_tree->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_stack = new FittedStackedWidget;
    m_stack->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    QWidget* pages = m_stack;
    if (scrollArea) {
        m_scrollArea = new QScrollArea;
        m_scrollArea->setWidgetResizable(true);
        m_scrollArea->setWidget(m_stack);
        pages = m_scrollArea;
    }
    // With movable, tree and pages are two splitter panes with a handle between them. Otherwise
    // both sit in one container, and a splitter with a single pane offers nothing to drag.
    if (movable) {
        addWidget(m_tree);
        addWidget(pages);
        setCollapsible(0, false);
        setCollapsible(1, false);
        // QSplitter shares out the real width in proportion, so the pages get about five times the
        // width of the tree.
        setSizes({1000, 5000});
    } else {
        auto* container = new QWidget;
        auto* layout = new QHBoxLayout(container);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_tree);
        layout->addWidget(pages);
        addWidget(container);
        setHandleWidth(0);
        setCollapsible(0, false);
    }
    // itemActivated covers the keyboard as well. When one action raises both signals, the second
    // call just selects the same page again.
    connect(m_tree, &QTreeWidget::itemClicked, this, &VerticalTabWidget::slotListClicked);
    connect(m_tree, &QTreeWidget::itemActivated, this, &VerticalTabWidget::slotListClicked);
}

QTreeWidgetItem* VerticalTabWidget::makeItem(QWidget* page, const QString& label, const QIcon& icon)
{
    auto* item = new QTreeWidgetItem;
    item->setText(0, label);
    if (!icon.isNull())
        item->setIcon(0, icon);
    // Items without a page are stored too, with a null value.
    m_items.insert(item, page);
    // Appends to the stack, so insertTab's index places only the tree item and not the page.
    if (page)
        m_stack->addWidget(page);
    return item;
}

QTreeWidgetItem* VerticalTabWidget::addTab(QWidget* page, const QString& label, QTreeWidgetItem* parentItem,
                                           QIcon icon)
{
    QTreeWidgetItem* item = makeItem(page, label, icon);
    if (parentItem)
        parentItem->addChild(item);
    else
        m_tree->addTopLevelItem(item);
    return item;
}

QTreeWidgetItem* VerticalTabWidget::insertTab(int index, QWidget* page, const QString& label,
                                              QTreeWidgetItem* parentItem, QIcon icon)
{
    QTreeWidgetItem* item = makeItem(page, label, icon);
    if (parentItem)
        parentItem->insertChild(index, item);
    else
        m_tree->insertTopLevelItem(index, item);
    return item;
}

QTreeWidgetItem* VerticalTabWidget::itemOf(QWidget* page) const
{
    // Null is turned away first, because a reverse lookup of null would return some item that has
    // no page.
    return page ? m_items.key(page, nullptr) : nullptr;
}

void VerticalTabWidget::setTabVisible(QWidget* page, bool visible)
{
    // Hides only the tree item; the page stays in the stack and keeps its index.
    if (QTreeWidgetItem* item = itemOf(page))
        item->setHidden(!visible);
}

bool VerticalTabWidget::isTabVisible(QWidget* page) const
{
    QTreeWidgetItem* item = itemOf(page);
    return item && !item->isHidden();
}

void VerticalTabWidget::setCurrentTab(int index)
{
    // The index counts pages in the stack, so items without a page are not counted.
    m_stack->setCurrentIndex(index);
    m_tree->setCurrentItem(itemOf(m_stack->currentWidget()));
}

void VerticalTabWidget::setCurrentTab(QWidget* page)
{
    QTreeWidgetItem* item = itemOf(page);
    if (!item)
        return;
    m_tree->clearSelection();
    item->setSelected(true);
    m_tree->setCurrentItem(item);
    m_stack->setCurrentWidget(page);
    // Everything is collapsed first and the ancestors opened afterwards, which leaves only the
    // branch leading to this page open. In the other order the branch would be closed again.
    for (QTreeWidgetItem* other : m_items.keys())
        other->setExpanded(false);
    for (QTreeWidgetItem* parent = item->parent(); parent; parent = parent->parent())
        parent->setExpanded(true);
}

int VerticalTabWidget::currentTabIndex() const
{
    return m_stack->currentIndex();
}

QWidget* VerticalTabWidget::currentTab() const
{
    return m_stack->currentWidget();
}

void VerticalTabWidget::setTabLabelText(QWidget* page, QString text)
{
    if (QTreeWidgetItem* item = itemOf(page))
        item->setText(0, text);
}

void VerticalTabWidget::slotListClicked(QTreeWidgetItem* item, int column)
{
    if (!item || column != 0 || item->isHidden())
        return;
    // An item without a page leaves the current page showing.
    QWidget* page = m_items.value(item, nullptr);
    if (page)
        m_stack->setCurrentWidget(page);
}
