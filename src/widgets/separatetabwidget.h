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

    MainTabBar* getTabBar() const { return m_tabBar; }

    // The new tab's index, or -1 for a null page.
    int insertTab(int index, QWidget* page, const QIcon& icon, const QString& text);
    void removeTab(int index);
    void replaceTab(int index, QWidget* page, const QIcon& icon, const QString& text);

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
