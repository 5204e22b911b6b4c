#include "controller/connection/driversearchinfodelegate.h"
#include "widgets/widgetutils.h"

#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>

namespace {

QPixmap decorationOf(const QModelIndex& index)
{
    const QVariant value = index.data(Qt::DecorationRole);
    return value.canConvert<QPixmap>() ? value.value<QPixmap>() : QPixmap();
}

} // namespace

DriverSearchInfoDelegate::DriverSearchInfoDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void DriverSearchInfoDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
    // The icon reads on the row, or on the selection.
    const QColor ground = (option.state & QStyle::State_Selected)
                              ? option.palette.color(QPalette::Highlight)
                              : WidgetUtils::viewBackground(option.widget, option.palette.color(QPalette::Base));
    const QPixmap pixmap = WidgetUtils::readablePixmap(decorationOf(index), ground);
    if (pixmap.isNull())
        return;
    painter->drawPixmap(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignHCenter | Qt::AlignVCenter, pixmap.size(), option.rect), pixmap);
}

QWidget* DriverSearchInfoDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                                const QModelIndex& index) const
{
    auto* button = new QPushButton(parent);
    button->setIcon(QIcon(decorationOf(index)));
    connect(button, &QPushButton::clicked, this, &DriverSearchInfoDelegate::onClicked);
    return button;
}

void DriverSearchInfoDelegate::destroyEditor(QWidget* editor, const QModelIndex&) const
{
    if (editor)
        editor->deleteLater();
}

void DriverSearchInfoDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    editor->setToolTip(index.data(Qt::ToolTipRole).toString());
}

void DriverSearchInfoDelegate::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const {}

void DriverSearchInfoDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                    const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}
