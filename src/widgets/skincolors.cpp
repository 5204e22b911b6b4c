/*
 * Forwards both colour questions to WidgetUtils through one shared object, created on first use
 * and kept in a static pointer.
 */
#include "widgets/skincolors.h"

#include "widgets/widgetutils.h"

SkinColors* SkinColors::getInstance()
{
    static SkinColors* instance = new SkinColors;
    return instance;
}

QColor SkinColors::surface(const QColor& darkSkinGrey) const
{
    return WidgetUtils::skinSurface(darkSkinGrey);
}

QColor SkinColors::readable(const QColor& wanted, const QColor& background, double ratio) const
{
    return WidgetUtils::readableOn(wanted, background, ratio);
}
