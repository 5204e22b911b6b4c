#pragma once

#include <QObject>

// Length units of the plan rulers. Preferences stores them by key name, so the enum
// lives here, free of widget headers; the ruler widget of the plan editor uses it too.
class GraphicProjectRuler
{
    Q_GADGET

public:
    enum Unit { MILIMETER = 0, CENTIMETER = 1, METER = 2, INCH = 3, FOOT = 4, YARD = 5 };
    Q_ENUM(Unit)
};
