/*
 * Keeps the pages in one vertical layout and shows just the chosen one; an index outside the list
 * hides them all.
 */
#include "widgets/nvstackedwidget.h"

#include <QVBoxLayout>

NvStackedWidget::NvStackedWidget(QWidget* parent)
    : QWidget(parent)
{
    m_layout = new QVBoxLayout(this);
}

void NvStackedWidget::addWidget(QWidget* widget)
{
    m_layout->addWidget(widget);
    m_pages.append(widget);
}

void NvStackedWidget::setCurrentIndex(int index)
{
    for (int i = 0; i < m_pages.size(); ++i)
        m_pages.at(i)->setVisible(i == index);
    updateGeometry();
}
