#include "controller/connection/driverconnectionstatuslabel.h"

#include "widgets/nvstyle.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

namespace {
constexpr int kTextIndent = 30;
constexpr int kLampSize = 12;
} // namespace

DriverConnectionStatusLabel::DriverConnectionStatusLabel(QWidget* parent) : QWidget(parent)
{
    // The state and the controller's name are never cut, across or down (the state takes
    // two lines); the tabs beside scroll instead.
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
}

void DriverConnectionStatusLabel::setText(const QString& newText)
{
    if (m_text == newText)
        return;
    m_text = newText;
    emit textChanged(newText);
    updateGeometry();
    update();
}

void DriverConnectionStatusLabel::setConnectionStatus(bool newConnectionStatus)
{
    if (m_connectionStatus == newConnectionStatus)
        return;
    m_connectionStatus = newConnectionStatus;
    emit connectionStatusChanged(newConnectionStatus);
    update();
}

QSize DriverConnectionStatusLabel::sizeHint() const
{
    const QRect bounds = QFontMetrics(font()).boundingRect(QRect(0, 0, 10000, 10000),
                                                           Qt::AlignLeft | Qt::AlignVCenter, m_text);
    return bounds.size() + QSize(kTextIndent, 10);
}

void DriverConnectionStatusLabel::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRect rect = event->rect();
    const QBrush brush(NvStyle::getInstance()->mainColor(m_connectionStatus ? 6 : 0), Qt::SolidPattern);
    painter.drawText(rect.adjusted(kTextIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, m_text);
    QPen outline(Qt::transparent);
    outline.setCosmetic(true);
    outline.setWidth(1);
    painter.setPen(outline);
    painter.setBrush(brush);
    painter.drawEllipse(QRect(rect.left(), rect.center().y() - kLampSize / 2, kLampSize, kLampSize));
}
