#include "effects/abstracteffect.h"

#include "model/hardware/projectelementgroup.h"

AbstractEffect::AbstractEffect(QObject* parent)
    : ProjectConfigElement(parent)
{
}

AbstractEffect::~AbstractEffect() = default;

QPixmap AbstractEffect::getPixmap() const
{
    QPixmap pixmap(1, 1);
    pixmap.fill(Qt::transparent);
    return pixmap;
}
