#pragma once

#include <QIcon>
#include <QMap>
#include <QSplitter>

class QScrollArea;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

// A tree of names beside a stack of pages: choosing a name shows its page. Section
// names group pages and have none of their own.
class VerticalTabWidget : public QSplitter
{
    Q_OBJECT

public:
    // `scrollArea` puts the pages into a scroll area; `movable` lets the user drag the
    // border between the names and the pages.
    VerticalTabWidget(QWidget* parent, bool scrollArea, bool movable);

    QTreeWidgetItem* addTab(QWidget* page, const QString& label, QTreeWidgetItem* parentItem = nullptr,
                            QIcon icon = QIcon());
    QTreeWidgetItem* insertTab(int index, QWidget* page, const QString& label, QTreeWidgetItem* parentItem = nullptr,
                               QIcon icon = QIcon());
    void setTabVisible(QWidget* page, bool visible);
    bool isTabVisible(QWidget* page) const;
    void setCurrentTab(int index);
    void setCurrentTab(QWidget* page);
    int currentTabIndex() const;
    QWidget* currentTab() const;
    void setTabLabelText(QWidget* page, QString text);

    QTreeWidget* tree() const { return m_tree; }
    QStackedWidget* stack() const { return m_stack; }
    QTreeWidgetItem* itemOf(QWidget* page) const;

private slots:
    void slotListClicked(QTreeWidgetItem* item, int column);

private:
    QTreeWidgetItem* makeItem(QWidget* page, const QString& label, const QIcon& icon);

    QTreeWidget* m_tree = nullptr;
    QStackedWidget* m_stack = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    QMap<QTreeWidgetItem*, QWidget*> m_items;
};
