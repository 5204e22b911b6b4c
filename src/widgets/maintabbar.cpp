#include "widgets/maintabbar.h"

#include "core/preferences.h"

#include <QPainter>
#include <QPaintEvent>
#include <QStyle>

MainTabBar::MainTabBar(QWidget* parent)
    : QTabBar(parent)
{
    if (Preferences::getInstance()->getSkin() == QLatin1String("default")) {
        m_background = QColor(0x3E, 0x3E, 0x3E);
        m_text = QColor(0xD2, 0xD2, 0xD2);
        m_currentBackground = QColor(0x37, 0x37, 0x37);
        m_currentText = QColor(0x4E, 0x94, 0xEB);
        m_disabledText = QColor(0x50, 0x50, 0x50);
    } else {
        m_background = QColor(0xDE, 0xDE, 0xDE);
        m_text = Qt::black;
        m_currentBackground = QColor(0xF9, 0xF8, 0xF6);
        m_currentText = Qt::black;
        m_disabledText = QColor(Qt::gray);
    }
}

void MainTabBar::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    QFont bold = font();
    bold.setWeight(75);
    bold.setPixelSize(16);
    painter.setFont(bold);
    painter.fillRect(event->rect(), m_background);

    for (int i = 0; i < count(); ++i) {
        if (!isTabVisible(i))
            continue;
        const QRect r = tabRect(i);
        const bool current = i == currentIndex();
        const bool enabled = isTabEnabled(i);
        painter.fillRect(r, current ? m_currentBackground : m_background);

        QRect iconColumn = r;
        iconColumn.setWidth(32);
        const QIcon::Mode mode = current ? QIcon::Active : (enabled ? QIcon::Normal : QIcon::Disabled);
        const QPixmap pixmap = tabIcon(i).pixmap(QSize(32, 32), mode, QIcon::Off);
        if (!pixmap.isNull()) {
            QRect place = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, pixmap.size() / pixmap.devicePixelRatio(),
                                              iconColumn);
            place.translate(12, 0);
            painter.drawPixmap(place.topLeft(), pixmap);
        }

        const QColor color = !enabled ? m_disabledText : (current ? m_currentText : m_text);
        painter.setPen(color);
        painter.setBrush(color);
        painter.drawText(QPoint(r.left() + 47, r.bottom() - 14), tabText(i));
    }
}
