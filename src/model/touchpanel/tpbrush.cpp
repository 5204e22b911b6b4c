/*
 * Keeps a fill's colour, type code, picture address and shared picture, and announces changes to
 * them. The scalar setters store through TpProperty::change and emit when it reports a change.
 * Assignment runs through the setters, so copying a brush notifies its listeners too.
 */
#include "model/touchpanel/tpbrush.h"

#include "model/touchpanel/tpproperty.h"

TpBrush::TpBrush(QObject* parent)
    : QObject(parent)
{
}

TpBrush::TpBrush(QColor color, int brushType, QUrl imageUrl, QObject* parent)
    : QObject(parent)
    , m_color(color)
    , m_brushType(brushType)
    , m_imageUrl(imageUrl)
{
}

TpBrush& TpBrush::operator=(const TpBrush& other)
{
    setColor(other.m_color);
    setBrushType(other.m_brushType);
    setImageUrl(other.m_imageUrl);
    setImage(other.m_image);
    return *this;
}

bool TpBrush::operator==(const TpBrush& other) const
{
    // The pictures are compared by pointer, so two separately loaded copies of one picture make
    // the brushes differ.
    return m_color == other.m_color && m_brushType == other.m_brushType && m_imageUrl == other.m_imageUrl
        && m_image == other.m_image;
}

void TpBrush::setColor(QColor color)
{
    if (TpProperty::change(m_color, color))
        emit colorChanged(color);
}

void TpBrush::setBrushType(int brushType)
{
    if (TpProperty::change(m_brushType, brushType))
        emit brushTypeChanged(brushType);
}

void TpBrush::setImageUrl(QUrl imageUrl)
{
    if (TpProperty::change(m_imageUrl, imageUrl))
        emit imageUrlChanged(imageUrl);
}

void TpBrush::setImage(QSharedPointer<TpImageResource> image)
{
    if (m_image == image)
        return;
    m_image = image;
    emit imageChanged(image);
    // The address follows the picture, and a null picture clears it.
    setImageUrl(image ? image->url() : QUrl());
}
