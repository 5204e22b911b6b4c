#pragma once

#include <QIcon>
#include <QWidget>

class QVBoxLayout;
class TabWidget;

// One page of a MultiToolBox: a clickable header over a content widget.
class PageWidget : public QWidget
{
    Q_OBJECT

public:
    PageWidget(const QString& label, QWidget* content, const QIcon& icon, QWidget* parent = nullptr);

    bool isExpanded() const;
    bool isCollapsed() const { return !isExpanded(); }
    QWidget* widget() const { return m_content; }
    TabWidget* header() const { return m_header; }

public slots:
    void expand();
    void collapse();
    void toggleExpanded();
    void setMargins(int left, int top, int right, int bottom);
    void setContentsMargins(int left, int top, int right, int bottom);
    void setLabel(QString newLabel);
    QString getLabel();

signals:
    // The page opened or closed: its tool box shares the height out again.
    void expansionChanged();

protected slots:
    void buttonClicked(bool checked);

private:
    void setContentVisible(bool visible);

    QWidget* m_content = nullptr;
    QVBoxLayout* m_layout = nullptr;
    TabWidget* m_header = nullptr;
    QVBoxLayout* m_contentLayout = nullptr;
};
