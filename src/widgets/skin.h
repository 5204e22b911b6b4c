#pragma once

#include <QFont>
#include <QString>

// A skin's look, read from its folder: the program's style, with the style sheet and the
// palette the folder holds.
class Skin
{
public:
    // Applies what the folder holds to the application; a file the skin does without is
    // skipped. False when a file is there but cannot be read.
    static bool apply(const QString& folder);
    // The program's own font, which start-up sets before the skin: the skins' sizes are
    // drawn for it.
    static QFont programFont();
};
