#include "controller/settings/inputkeysarrowdelegate.h"

#include "controller/settings/inputkeyscell.h"

#include <QBoxLayout>
#include <QPainter>
#include <QSpacerItem>

InputKeysArrowDelegate::InputKeysArrowDelegate(const QSize& arrowCells, QWidget* parent)
    : QStyledItemDelegate(parent)
    , m_up(InputKeysCell::upArrow())
    , m_down(InputKeysCell::downArrow())
    , m_arrows(std::make_unique<QVBoxLayout>())
{
    const QSize upper = arrowCells.isNull() ? m_up.size() : arrowCells;
    const QSize lower = arrowCells.isNull() ? m_down.size() : arrowCells;
    m_upper = new QSpacerItem(upper.width(), upper.height(), QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_lower = new QSpacerItem(lower.width(), lower.height(), QSizePolicy::Expanding, QSizePolicy::Expanding);
    if (arrowCells.isNull())
        m_upper->setAlignment(Qt::AlignCenter);
    m_arrows->setContentsMargins(0, 0, 0, 0);
    m_arrows->setSpacing(0);
    m_arrows->addItem(m_upper);
    m_arrows->addItem(m_lower);
}

InputKeysArrowDelegate::~InputKeysArrowDelegate() = default;

QRect InputKeysArrowDelegate::paintField(QPainter* painter, const QRect& rect, const QColor& border) const
{
    const QRect strip = InputKeysCell::paintField(painter, rect, border);
    m_arrows->invalidate();
    m_arrows->setGeometry(strip);
    InputKeysCell::paintCentred(painter, m_up, m_upper->geometry());
    InputKeysCell::paintCentred(painter, m_down, m_lower->geometry());
    return strip;
}
