/*
 * Keeps the style of a text and signals each change to it. Construction writes the font directly,
 * while assignment runs through the setters and therefore notifies field by field.
 */
#include "model/touchpanel/tplabelbase.h"

#include "model/touchpanel/tpproperty.h"

TpLabelBase::TpLabelBase(QObject* parent)
    : QObject(parent)
    , m_font(defaultFont())
{
}

// Sets only family and size; the rest comes from the application's default font. A size in pixels
// does not scale with the screen's DPI, and if the family is not installed Qt picks a substitute.
QFont TpLabelBase::defaultFont()
{
    QFont font;
    font.setFamily(QStringLiteral("Ubuntu"));
    font.setPixelSize(24);
    return font;
}

TpLabelBase& TpLabelBase::operator=(const TpLabelBase& other)
{
    setFont(other.m_font);
    setColor(other.m_color);
    setAlignment(other.m_alignment);
    setHorizontalOffset(other.m_horizontalOffset);
    setVerticalOffset(other.m_verticalOffset);
    setTextAlignment(other.m_textAlignment);
    return *this;
}

// Covers the style fields only; a derived class has to add its own, as TpLabel does.
bool TpLabelBase::operator==(const TpLabelBase& other) const
{
    return m_font == other.m_font && m_color == other.m_color && m_alignment == other.m_alignment
        && m_horizontalOffset == other.m_horizontalOffset && m_verticalOffset == other.m_verticalOffset
        && m_textAlignment == other.m_textAlignment;
}

// Edits made through fontPtr bypass this setter, so they do not emit fontChanged.
void TpLabelBase::setFont(const QFont& font)
{
    if (TpProperty::change(m_font, font))
        emit fontChanged(font);
}

void TpLabelBase::setColor(QColor color)
{
    if (TpProperty::change(m_color, color))
        emit colorChanged(color);
}

void TpLabelBase::setAlignment(Qt::Alignment alignment)
{
    if (TpProperty::change(m_alignment, alignment))
        emit alignmentChanged(alignment);
}

void TpLabelBase::setHorizontalOffset(int horizontalOffset)
{
    if (TpProperty::change(m_horizontalOffset, horizontalOffset))
        emit horizontalOffsetChanged(horizontalOffset);
}

void TpLabelBase::setVerticalOffset(int verticalOffset)
{
    if (TpProperty::change(m_verticalOffset, verticalOffset))
        emit verticalOffsetChanged(verticalOffset);
}

void TpLabelBase::setTextAlignment(Qt::Alignment textAlignment)
{
    if (TpProperty::change(m_textAlignment, textAlignment))
        emit textAlignmentChanged(textAlignment);
}
