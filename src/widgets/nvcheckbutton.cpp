#include "widgets/nvcheckbutton.h"

#include "widgets/nvstyle.h"
#include "widgets/widgetutils.h"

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

void NvCheckButton::stateColors(const QStyleOptionButton& option, QColor* fill, QColor* outline) const
{
    NvStyle* style = NvStyle::getInstance();
    // The skin's face when off; the outline stands 3:1 off what surrounds the button.
    const QColor window = WidgetUtils::surroundingColor(this);
    // The skin's style sheet leaves these buttons' own background see-through: the face is
    // then the window's, and the label must read on that, not on a transparent black.
    QColor face = option.palette.color(QPalette::Button);
    if (face.alpha() < 255)
        face = window;
    if (!(option.state & QStyle::State_Enabled)) {
        *fill = face;
        *outline = style->mainColor(3);
    } else {
        *fill = (option.state & QStyle::State_On) ? WidgetUtils::readableOn(style->mainColor(5), window, 3.0) : face;
        *outline = WidgetUtils::readableOn(style->mainColor(0), window, 3.0);
    }
}

void NvCheckButton::drawLabel(QPainter* painter, const QStyleOptionButton& option)
{
    if (!option.icon.isNull()) {
        style()->drawControl(QStyle::CE_PushButtonLabel, &option, painter, this);
        return;
    }
    // The text in a colour that reads on the fill (a style sheet's text colour would not).
    QColor fill, outline;
    stateColors(option, &fill, &outline);
    painter->save();
    // A little above 4.5:1, so that antialiased glyphs still reach it; a disabled label
    // steps back, legible.
    const bool enabled = option.state & QStyle::State_Enabled;
    painter->setPen(WidgetUtils::readableOn(option.palette.color(QPalette::ButtonText), fill, enabled ? 5.5 : 2.5));
    painter->drawText(option.rect, Qt::AlignCenter | Qt::TextShowMnemonic, option.text);
    painter->restore();
}
