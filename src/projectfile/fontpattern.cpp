/*
 * Copies a fontconfig pattern's values into Qt types that outlive it, and parses the kept text
 * form back into a new pattern.
 */
#include "projectfile/fontpattern.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>

void FontPattern::updateFromPattern(FcPattern* pattern)
{
    if (!pattern)
        return;
    file = getPatternString(pattern, FC_FILE);
    family = getPatternString(pattern, FC_FAMILY);
    style = getPatternString(pattern, FC_STYLE);
    weight = getPatternInteger(pattern, FC_WEIGHT);
    FcChar8* text = FcNameUnparse(pattern);
    patternText = text ? QString::fromUtf8(reinterpret_cast<const char*>(text)) : QString();
    // FcNameUnparse returns a malloc'ed string, hence free, which also accepts the null of a
    // failed unparse.
    std::free(text);
}

FcPattern* FontPattern::patternFromText() const
{
    if (patternText.isEmpty())
        return nullptr;
    const QByteArray text = patternText.toUtf8();
    return FcNameParse(reinterpret_cast<const FcChar8*>(text.constData()));
}

QString FontPattern::getPatternString(FcPattern* pattern, const char* property)
{
    // The pattern keeps owning this string, so it is copied and never freed; index 0 takes the
    // first of several values.
    FcChar8* value = nullptr;
    if (!pattern || FcPatternGetString(pattern, property, 0, &value) != FcResultMatch || !value)
        return QString();
    return QString::fromUtf8(reinterpret_cast<const char*>(value));
}

int FontPattern::getPatternInteger(FcPattern* pattern, const char* property)
{
    int value = -1;
    // A value of another type, such as a variable font's weight range, gives -1 like an absent
    // one.
    if (!pattern || FcPatternGetInteger(pattern, property, 0, &value) != FcResultMatch)
        return -1;
    return value;
}
