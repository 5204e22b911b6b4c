/*
 * Stacks a centred title, a fixed gap of 15 pixels, the caller's layout and an expanding spacer;
 * addLayout() makes the passed layout a child of the column, so the caller must not delete it.
 */
#include "configuration/events/timeeventgroupbuttonwidget.h"

#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

TimeEventGroupButtonWidget::TimeEventGroupButtonWidget(QLayout* layout, const QString& title, QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    auto* label = new QLabel(title, this);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    column->addWidget(label);
    column->addItem(new QSpacerItem(0, 15, QSizePolicy::Minimum, QSizePolicy::Fixed));
    column->addLayout(layout);
    column->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
}
