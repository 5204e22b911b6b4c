#pragma once

#include <QIcon>
#include <QList>
#include <QStackedWidget>

class MainTabBar;

// A stack of pages driven by a tab bar that the owner places anywhere in the window.
class SeparateTabWidget : public QStackedWidget
{
    Q_OBJECT

public:
    explicit SeparateTabWidget(QWidget* parent = nullptr);
    ~SeparateTabWidget() override;

    // As large as the current page asks, not as the largest page: a page of one tab does not
    // make the window larger for all the others.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    MainTabBar* getTabBar() const { return m_tabBar; }

    // The new tab's index, or -1 for a null page.
    int insertTab(int index, QWidget* page, const QIcon& icon, const QString& text);
    void removeTab(int index);
    void replaceTab(int index, QWidget* page, const QIcon& icon, const QString& text);
    // Puts `page` in place of the page of tab `index`; the tab keeps its text, icon, state
    // and place, and the page takes the enabled state of the one it replaces. Returns the
    // page taken out (the caller's to delete), or null when nothing was replaced.
    QWidget* replacePage(int index, QWidget* page);

    void setIconSize(const QSize& size);
    void setTabText(int index, const QString& text);
    int currentIndex() const;
    void setTabEnabled(int index, bool enabled);
    // Hides a tab and its page; the other tabs keep their indexes.
    void setTabVisible(int index, bool visible);
    bool isTabVisible(int index) const;

    // The page index the widget treats as current (kept in step with insertions and removals).
    int storedCurrentIndex() const { return m_currentIndex; }
    bool iconsHidden() const { return m_iconsHidden; }

signals:
    // Before the page of another tab shows (not when a blocked signal set the index).
    void currentAboutToChange(int index);

public slots:
    void setCurrentIndex(int index);
    void setCurrentWidget(QWidget* page);
    void setHideUpper(bool hideUpper);

private:
    QIcon tabIconFor(int index, QIcon::Mode mode) const;

    MainTabBar* m_tabBar = nullptr;
    QList<QIcon> m_icons;
    int m_currentIndex = -1;
    bool m_iconsHidden = false;
};
