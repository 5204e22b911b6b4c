/*
 * Keeps three things at the same indexes: the pages of the stack, the tabs of the bar and the list
 * of original icons. A click on a tab reaches setCurrentIndex() through the bar's signal; a switch
 * made in code changes the stack and then moves the bar with its signals blocked, so that it does
 * not call back. m_currentIndex is a separate record of the current page, which insertions and
 * removals shift.
 */
#include "widgets/separatetabwidget.h"

#include "core/preferences.h"
#include "widgets/fittedstackedwidget.h"
#include "widgets/iconloader.h"
#include "widgets/maintabbar.h"

#include <QSignalBlocker>

SeparateTabWidget::SeparateTabWidget(QWidget* parent)
    : QStackedWidget(parent)
{
    m_tabBar = new MainTabBar(this);
    m_tabBar->adjustSize();
    connect(m_tabBar, &QTabBar::currentChanged, this, &SeparateTabWidget::setCurrentIndex);
    // The room the widget asks for is its current page's.
    connect(this, &QStackedWidget::currentChanged, this, [this] { updateGeometry(); });
}

QSize SeparateTabWidget::sizeHint() const
{
    // Without a page there is nothing to measure, so the stack's own hint serves.
    return currentWidget() ? FittedStackedWidget::hintOf(currentWidget()) : QStackedWidget::sizeHint();
}

QSize SeparateTabWidget::minimumSizeHint() const
{
    return currentWidget() ? FittedStackedWidget::leastRoomOf(currentWidget()) : QStackedWidget::minimumSizeHint();
}

SeparateTabWidget::~SeparateTabWidget() = default;

int SeparateTabWidget::insertTab(int index, QWidget* page, const QIcon& icon, const QString& text)
{
    if (!page)
        return -1;
    // The stack appends when the index is out of range, so the icon and the tab must use the index
    // it returns.
    const int at = insertWidget(index, page);
    m_icons.insert(qBound(0, at, m_icons.size()), icon);
    // With tab 2 current, inserting at 1 makes it 3.
    if (m_currentIndex >= at)
        ++m_currentIndex;
    // The first tab becomes current through the tab bar's signal.
    return m_tabBar->insertTab(at, m_iconsHidden ? QIcon() : icon, text);
}

void SeparateTabWidget::removeTab(int index)
{
    if (index >= 0 && index < m_icons.size())
        m_icons.removeAt(index);
    // Removing tab 1 or tab 3 while 3 is current gives 2 in both cases.
    if (m_currentIndex >= index)
        --m_currentIndex;
    // The page leaves the stack but is not deleted.
    if (QWidget* page = widget(index))
        removeWidget(page);
    // The tab bar would pick another current tab; the stored index already moved back.
    const QSignalBlocker blocker(m_tabBar);
    m_tabBar->removeTab(index);
}

void SeparateTabWidget::replaceTab(int index, QWidget* page, const QIcon& icon, const QString& text)
{
    if (!page)
        return;
    removeTab(index);
    insertTab(index, page, icon, text);
}

QWidget* SeparateTabWidget::replacePage(int index, QWidget* page)
{
    QWidget* old = widget(index);
    // A page already in the stack is refused, as it cannot stand at two indexes.
    if (!page || !old || old == page || indexOf(page) >= 0)
        return nullptr;
    // Asks the stack, because this class's own currentIndex() answers from the tab bar.
    const bool current = index == QStackedWidget::currentIndex();
    const QSignalBlocker blocker(this);
    page->setEnabled(old->isEnabled());
    // The new page pushes the old one to index + 1. It is made current before the old one goes, so
    // the stack does not fall to a neighbour.
    insertWidget(index, page);
    if (current)
        QStackedWidget::setCurrentIndex(index);
    removeWidget(old);
    return old;
}

void SeparateTabWidget::setCurrentIndex(int index)
{
    // Sent while the old page still shows, and only if the target exists and differs.
    if (index != QStackedWidget::currentIndex() && widget(index))
        emit currentAboutToChange(index);
    QStackedWidget::setCurrentIndex(index);
    {
        const QSignalBlocker blocker(m_tabBar);
        m_tabBar->setCurrentIndex(index);
    }
    m_currentIndex = index;
}

QIcon SeparateTabWidget::tabIconFor(int index, QIcon::Mode mode) const
{
    // The pixmap drawn for the mode becomes the plain image of a new icon, so the bar shows it
    // without knowing of the mode.
    return QIcon(m_icons.value(index).pixmap(IconLoader::mainTabIconSize, mode, QIcon::Off));
}

void SeparateTabWidget::setCurrentWidget(QWidget* page)
{
    if (!page)
        return;
    const int i = indexOf(page);
    // The tab being left gets its normal icon back, which must happen before m_currentIndex is
    // overwritten.
    if (!m_iconsHidden && m_currentIndex >= 0 && m_currentIndex < count())
        m_tabBar->setTabIcon(m_currentIndex, tabIconFor(m_currentIndex, QIcon::Normal));
    m_currentIndex = i;
    if (!m_iconsHidden && i >= 0)
        m_tabBar->setTabIcon(i, tabIconFor(i, QIcon::Selected));
    QStackedWidget::setCurrentIndex(i);
    const QSignalBlocker blocker(m_tabBar);
    m_tabBar->setCurrentIndex(i);
}

void SeparateTabWidget::setHideUpper(bool hideUpper)
{
    // Slim tabs hide the icons even when hideUpper is false. m_icons keeps the originals for their
    // return.
    m_iconsHidden = hideUpper || Preferences::getInstance()->areTabsSlim();
    for (int i = 0; i < m_tabBar->count(); ++i)
        m_tabBar->setTabIcon(i, m_iconsHidden ? QIcon() : m_icons.value(i));
}

void SeparateTabWidget::setIconSize(const QSize& size) { m_tabBar->setIconSize(size); }

void SeparateTabWidget::setTabText(int index, const QString& text) { m_tabBar->setTabText(index, text); }

int SeparateTabWidget::currentIndex() const { return m_tabBar->currentIndex(); }

void SeparateTabWidget::setTabEnabled(int index, bool enabled)
{
    QWidget* page = widget(index);
    if (!page)
        return;
    page->setEnabled(enabled);
    m_tabBar->setTabEnabled(index, enabled);
}

void SeparateTabWidget::setTabVisible(int index, bool visible)
{
    // Hiding the current tab can make the bar choose another, and its signal then switches the
    // page before the old one is hidden.
    m_tabBar->setTabVisible(index, visible);
    QWidget* page = widget(index);
    if (page && !visible)
        page->hide();
}

bool SeparateTabWidget::isTabVisible(int index) const { return m_tabBar->isTabVisible(index); }
