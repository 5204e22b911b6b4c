#pragma once

#include <QList>
#include <QWidget>

class QVBoxLayout;

// A page stack as large as its current page only: the other pages are hidden and take
// no space.
class NvStackedWidget : public QWidget
{
    Q_OBJECT

public:
    explicit NvStackedWidget(QWidget* parent = nullptr);

    void addWidget(QWidget* widget);
    void setCurrentIndex(int index);

private:
    QList<QWidget*> m_pages;
    QVBoxLayout* m_layout = nullptr;
};
