#include "widgets/nvcheckbutton.h"

#include "widgets/nvstyle.h"

#include <QPainter>
#include <QStyleOptionButton>

NvCheckButton::NvCheckButton(QWidget* parent)
    : QPushButton(parent)
{
    setMinimumHeight(minimumButtonHeight);
    setCheckable(true);
}

NvCheckButton::NvCheckButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
{
    setMinimumHeight(minimumButtonHeight);
    setCheckable(true);
}

void NvCheckButton::stateColors(const QStyleOptionButton& option, QColor* fill, QColor* outline)
{
    NvStyle* style = NvStyle::getInstance();
    if (!(option.state & QStyle::State_Enabled)) {
        *fill = style->mainColor(2);
        *outline = style->mainColor(3);
    } else {
        *fill = style->mainColor((option.state & QStyle::State_On) ? 5 : 2);
        *outline = style->mainColor(0);
    }
}

void NvCheckButton::drawLabel(QPainter* painter, const QStyleOptionButton& option)
{
    style()->drawControl(QStyle::CE_PushButtonLabel, &option, painter, this);
}
