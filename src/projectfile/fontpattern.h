#pragma once

#include <QString>

struct _FcPattern;

// The parts of a fontconfig pattern the font manager uses, read into Qt types.
struct FontPattern
{
    QString file;
    QString family;
    QString style;
    int weight = -1;
    QString patternText;

    // A null pattern changes nothing.
    void updateFromPattern(_FcPattern* pattern);
    // Null for an empty text; the caller destroys the pattern.
    _FcPattern* patternFromText() const;

    static QString getPatternString(_FcPattern* pattern, const char* property);
    static int getPatternInteger(_FcPattern* pattern, const char* property);
};
