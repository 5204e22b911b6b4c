#pragma once

#include <QIcon>
#include <QList>
#include <QSplitter>

class PageWidget;

// A vertical stack of pages that open and close on their own; closed pages shrink to
// their header and a filler below the last page takes the height left.
class MultiToolBox : public QSplitter
{
    Q_OBJECT

public:
    explicit MultiToolBox(QWidget* parent = nullptr);

    int itemsCount() const;
    PageWidget* pageAt(int index) const;
    QWidget* widgetAt(int index) const;
    PageWidget* pageForWidget(QWidget* widget) const;
    QList<PageWidget*> pages() const;
    QList<QWidget*> widgets() const;

public slots:
    void addItem(QWidget* widget, QString label, QIcon icon);
    void addItem(QWidget* widget, QString label);
    void insertItem(int index, QWidget* widget, QString label, QIcon icon);
    void insertItem(int index, QWidget* widget, QString label);
    void removeItem(QWidget* widget);
    void removeItem(int index);
    QString itemLabel(int index);
    int itemIndex(QWidget* widget);
    void clear();
    void expandItem(QWidget* widget);
    void expandItem(QString label);
    void collapseItem(QWidget* widget);
    void collapseItem(QString label);
    void setItemEnabled(QWidget* widget, bool enabled);
    void setItemEnabled(QWidget* widget);
    void setItemVisible(QWidget* widget, bool visible);
    void setItemVisible(QWidget* widget);
    bool isExpanded(QWidget* widget);
    bool isCollapsed(QWidget* widget);
    void expandAll();
    void collapseAll();
    void setWidgetLabel(QWidget* widget, QString label);
    // Open pages take the height they prefer, closed ones their header, the filler the
    // rest; when the height falls short, the open pages share it by what they prefer.
    void distributeHeights();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    PageWidget* addPage(int index, QWidget* widget, const QString& label, const QIcon& icon);
    void keepFillerLast();
    static void discardPage(PageWidget* page);

    QWidget* m_filler = nullptr;
};
