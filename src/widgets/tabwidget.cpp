/*
 * Paints a flat header with icon and caption, and flips its open state on a left click. The layout
 * serves as a calculator: each paint gives it the icon's size and the widget's rectangle, then
 * draws where it placed the items. Having no parent, it is deleted by the destructor, and its
 * items go with it.
 */
#include "widgets/tabwidget.h"

#include "widgets/widgetutils.h"

#include "widgets/nvlayoutitem.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

TabWidget::TabWidget(const QString& text, const QIcon& icon, QWidget* parent)
    : QWidget(parent)
    , m_text(text)
    , m_icon(icon)
{
    setMinimumWidth(QFontMetrics(QFont()).horizontalAdvance(text) + 42);
    setFixedHeight(headerHeight);
    m_layout = new QHBoxLayout;
    m_layout->setContentsMargins(4, 5, 4, 5);
    m_layout->setSpacing(3);
    m_iconItem = new NvLayoutItem;
    m_textItem = new NvLayoutItem;
    m_layout->addItem(m_iconItem);
    m_layout->addItem(m_textItem);
    m_iconItem->setAlignment(Qt::AlignTop);
}

TabWidget::~TabWidget() { delete m_layout; }

QSize TabWidget::sizeHint() const { return QSize(-1, headerHeight); }

void TabWidget::setText(const QString& text)
{
    m_text = text;
    update();
}

void TabWidget::mousePressEvent(QMouseEvent* event)
{
    // The leftmost column is the splitter's edge, not the header.
    if (!(event->buttons() & Qt::LeftButton) || qRound(event->localPos().x()) <= 1)
        return;
    // Flipped before the signal, so a receiver asking isClicked() gets the new state.
    m_clicked = !m_clicked;
    update();
    emit clicked(m_clicked);
}

void TabWidget::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    // The skin's button face, with a line a shade darker under a closed page.
    const QColor face = palette().color(QPalette::Button);
    QPen line(face.darker(125), 1);
    line.setCosmetic(true);
    painter.fillRect(rect(), face);
    if (!m_clicked) {
        painter.setPen(line);
        painter.drawLine(0, h - 1, w - 1, h - 1);
    }
    painter.setPen(WidgetUtils::readableOn(palette().color(QPalette::ButtonText), face, 5.0));

    int top, bottom;
    m_layout->getContentsMargins(nullptr, &top, nullptr, &bottom);
    // The icon fills the height between the margins: 26 - 5 - 5 gives a square of 16.
    const int side = h - top - bottom;
    QPixmap pixmap;
    if (m_icon.isNull()) {
        m_iconItem->setFixedSize(QSize(0, 0));
    } else {
        pixmap = m_icon.pixmap(QSize(side, side), QIcon::Normal, QIcon::Off);
        // A pixmap's size is in device pixels while the layout works in logical ones: 32 by 32 at
        // a ratio of 2 takes up 16 by 16.
        m_iconItem->setFixedSize(pixmap.size() / pixmap.devicePixelRatio());
    }
    // The items changed size without telling the layout, which would otherwise keep its cached
    // sizes and skip the work for an unchanged rectangle.
    m_layout->invalidate();
    m_layout->setGeometry(rect());
    painter.drawText(m_textItem->geometry(), Qt::AlignLeft | Qt::AlignVCenter, m_text);
    if (!pixmap.isNull())
        painter.drawPixmap(
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, m_iconItem->sizeHint(), m_iconItem->geometry()),
            pixmap);
}
