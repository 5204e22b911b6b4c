/*
 * Answers both size questions from the current page, falling back to QStackedWidget when the stack
 * is empty, and asks for a new layout whenever the current page changes.
 */
#include "widgets/fittedstackedwidget.h"

FittedStackedWidget::FittedStackedWidget(QWidget* parent)
    : QStackedWidget(parent)
{
    connect(this, &QStackedWidget::currentChanged, this, [this] { updateGeometry(); });
}

QSize FittedStackedWidget::sizeHint() const
{
    const QWidget* page = currentWidget();
    return page ? hintOf(page) : QStackedWidget::sizeHint();
}

QSize FittedStackedWidget::minimumSizeHint() const
{
    const QWidget* page = currentWidget();
    return page ? leastRoomOf(page) : QStackedWidget::minimumSizeHint();
}

// Width and height are chosen apart: a minimum width of 50 beats a hint of 80, while an unset
// minimum height takes the hint's. An invalid hint of -1 counts as 0.
QSize FittedStackedWidget::leastRoomOf(const QWidget* page)
{
    const QSize hint = page->minimumSizeHint();
    return QSize(page->minimumWidth() > 0 ? page->minimumWidth() : qMax(hint.width(), 0),
                 page->minimumHeight() > 0 ? page->minimumHeight() : qMax(hint.height(), 0));
}

QSize FittedStackedWidget::hintOf(const QWidget* page)
{
    return page->sizeHint().expandedTo(page->minimumSize());
}
