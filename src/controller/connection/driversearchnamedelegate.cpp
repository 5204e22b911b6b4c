#include "controller/connection/driversearchnamedelegate.h"

#include "connection/driverinfomodel.h"
#include "widgets/widgetutils.h"
#include "widgets/nvlayoutitem.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

DriverSearchNameDelegate::DriverSearchNameDelegate(QObject* parent)
    : QStyledItemDelegate(parent), m_layout(new QHBoxLayout), m_textItem(new NvLayoutItem), m_iconItem(new NvLayoutItem)
{
    m_layout->setContentsMargins(4, 4, 4, 4);
    m_iconItem->setAlignment(Qt::AlignBottom);
    m_iconItem->setExpandingDirections(Qt::Horizontal);
    m_layout->addItem(m_textItem);
    m_layout->addItem(m_iconItem);
}

DriverSearchNameDelegate::~DriverSearchNameDelegate() { delete m_layout; }

void DriverSearchNameDelegate::setUpgrader(Upgrader* upgrader)
{
    if (m_upgrader == upgrader)
        return;
    m_upgrader = upgrader;
    emit upgraderChanged(upgrader);
}

QString DriverSearchNameDelegate::displayText(const QModelIndex& index) const
{
    QString text = index.data(Qt::DisplayRole).toString();
    if (m_upgrader) {
        // The row the session serves, which a send to it reaches on the session; a master
        // row of the same controller takes the session first.
        const QVariant row = index.sibling(index.row(), 0).data(DriverInfoModel::MultiDriverInfoRole);
        if (row.canConvert<MultiDriverInfo>()) {
            QList<MultiDriverInfo> rows;
            if (m_masterRow)
                rows << m_masterRow();
            rows << row.value<MultiDriverInfo>();
            if (m_upgrader->servedRow(rows) == rows.size() - 1)
                text += QStringLiteral(" (%1)").arg(m_upgrader->getUsername());
        }
    }
    return text;
}

int DriverSearchNameDelegate::remoteRole() const { return DriverInfoModel::RemoteRole; }

void DriverSearchNameDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
    painter->save();
    const QString text = displayText(index);
    const bool remote = index.data(remoteRole()).toBool();
    const QVariant decoration = index.data(Qt::DecorationRole);
    QPixmap pixmap = decoration.canConvert<QPixmap>() ? decoration.value<QPixmap>() : QPixmap();
    if (remote) {
        m_iconItem->setMinimumSize(pixmap.size());
        m_iconItem->setMaximumSize(pixmap.size());
    } else {
        m_iconItem->setMinimumSize(QSize(0, m_iconItem->minimumSize().height()));
        m_iconItem->setMaximumSize(QSize(0, m_iconItem->maximumSize().height()));
    }
    m_layout->invalidate();
    m_layout->setGeometry(option.rect);
    const QRect textRect = m_textItem->geometry();
    const QString elided = painter->fontMetrics().elidedText(text, Qt::ElideRight, textRect.width());
    QStyleOptionViewItem readable(option);
    WidgetUtils::makeItemTextReadable(&readable);
    // A selected row is drawn on the selection's colour: text and icon read there.
    const bool selected = option.state & QStyle::State_Selected;
    painter->setPen(readable.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, elided);
    if (remote && !pixmap.isNull()) {
        const QColor ground = selected ? option.palette.color(QPalette::Highlight)
                                       : WidgetUtils::viewBackground(option.widget, option.palette.color(QPalette::Base));
        const QPixmap shown = WidgetUtils::readablePixmap(pixmap, ground);
        const QRect iconRect = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignHCenter | Qt::AlignVCenter,
                                                   shown.size(), m_iconItem->geometry());
        painter->drawPixmap(iconRect, shown);
    }
    painter->restore();
}
