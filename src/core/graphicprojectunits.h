#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>

// The plan's length units and their conversions, free of widgets so that every layer can
// use them (preferences store the units by key name). The ruler widget of the plan,
// GraphicProjectRuler, derives from this class: in the views the units read
// GraphicProjectRuler::Unit.
class GraphicProjectUnits
{
    Q_GADGET

public:
    enum Unit { MILIMETER = 0, CENTIMETER = 1, METER = 2, INCH = 3, FOOT = 4, YARD = 5 };
    Q_ENUM(Unit)

    // Metres in one unit, in single precision as the dialogs use it; 1 outside the enum.
    static float getUnitValue(Unit unit)
    {
        static const float centimetres[] = {0.1f, 1.0f, 100.0f, 2.54f, 30.48f, 91.44f};
        if (unit < MILIMETER || unit > YARD)
            return 1.0f;
        return centimetres[unit] / 100.0f;
    }

    // The unit's label; empty outside the enum.
    static QString getUnitAbb(Unit unit)
    {
        switch (unit) {
        case MILIMETER:
            return QCoreApplication::translate("GraphicProjectRuler", "mm");
        case CENTIMETER:
            return QCoreApplication::translate("GraphicProjectRuler", "cm");
        case METER:
            return QCoreApplication::translate("GraphicProjectRuler", "m");
        case INCH:
            return QCoreApplication::translate("GraphicProjectRuler", "in");
        case FOOT:
            return QCoreApplication::translate("GraphicProjectRuler", "ft");
        case YARD:
            return QCoreApplication::translate("GraphicProjectRuler", "yd");
        }
        return QString();
    }
};
