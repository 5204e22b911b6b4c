/*
 * Paints the tabs without the style, in colours picked once in the constructor, and widens the
 * style's size hints to fit the captions. Measuring and painting share captionFont() and
 * captionLeft, so a change to either reaches both.
 */
#include "widgets/maintabbar.h"

#include "core/preferences.h"
#include "widgets/widgetutils.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPaintEvent>
#include <QStyle>

MainTabBar::MainTabBar(QWidget* parent)
    : QTabBar(parent)
{
    // The skin is read only here; an existing bar keeps its colours when the preference changes.
    if (Preferences::getInstance()->getSkin() == QLatin1String("default")) {
        m_background = QColor(0x3E, 0x3E, 0x3E);
        m_text = QColor(0xD2, 0xD2, 0xD2);
        m_currentBackground = QColor(0x37, 0x37, 0x37);
        m_currentText = WidgetUtils::readableOn(QColor(0x4E, 0x94, 0xEB), m_currentBackground, 4.5);
        m_disabledText = QColor(0x50, 0x50, 0x50);
    } else {
        m_background = QColor(0xDE, 0xDE, 0xDE);
        m_text = Qt::black;
        m_currentBackground = QColor(0xF9, 0xF8, 0xF6);
        m_currentText = Qt::black;
        m_disabledText = QColor(Qt::gray);
    }
}

QFont MainTabBar::captionFont() const
{
    QFont bold = font();
    bold.setWeight(75);
    bold.setPixelSize(16);
    return bold;
}

QSize MainTabBar::tabSizeHint(int index) const
{
    // The style sizes the tab for a caption in the plain font; it is drawn larger and bold.
    QSize size = QTabBar::tabSizeHint(index);
    const int margin = 16;
    // A caption 100 pixels wide asks for 47 + 100 + 16 = 163 pixels; a wider hint from the style
    // is kept.
    const int caption = captionLeft + QFontMetrics(captionFont()).horizontalAdvance(tabText(index)) + margin;
    size.setWidth(qMax(size.width(), caption));
    return size;
}

QSize MainTabBar::minimumTabSizeHint(int index) const
{
    // Never squeezed below the whole caption: scroll buttons take over instead.
    return tabSizeHint(index);
}

void MainTabBar::tabLayoutChange()
{
    // Tabs shown, hidden or renamed change the width the bar asks of the row it sits in.
    QTabBar::tabLayoutChange();
    updateGeometry();
}

void MainTabBar::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setFont(captionFont());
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
        // The current tab gets the active icon even when disabled, while the text colour below
        // tests disabled first.
        const QIcon::Mode mode = current ? QIcon::Active : (enabled ? QIcon::Normal : QIcon::Disabled);
        const QPixmap pixmap = tabIcon(i).pixmap(QSize(32, 32), mode, QIcon::Off);
        if (!pixmap.isNull()) {
            // The pixmap's size is in device pixels: 64 x 64 at a ratio of 2 takes 32 x 32 here.
            QRect place = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, pixmap.size() / pixmap.devicePixelRatio(),
                                              iconColumn);
            // A 32 pixel icon then covers 12 to 44 from the tab's left edge, just short of the
            // caption at 47.
            place.translate(12, 0);
            painter.drawPixmap(place.topLeft(), pixmap);
        }

        const QColor color = !enabled ? m_disabledText : (current ? m_currentText : m_text);
        painter.setPen(color);
        painter.setBrush(color);
        // The point is the left end of the text's baseline, not the top of the text.
        painter.drawText(QPoint(r.left() + captionLeft, r.bottom() - 14), tabText(i));
    }
}
