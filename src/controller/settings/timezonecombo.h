#pragma once

#include <QByteArray>
#include <QtCore/qnamespace.h>

class QComboBox;

// The time-zone chooser shared by the clock dialog and the Time page: one item per zone
// the platform knows, the identifier as text and data, its comment as tool tip, and the
// box's own tool tip following the chosen zone.
class TimeZoneCombo
{
public:
    TimeZoneCombo() = delete;

    static void fill(QComboBox* combo);
    // Selects the zone; an identifier the list lacks gets an item of its own (marked as
    // unknown when the platform does not know it either), so that it is shown and kept.
    // An empty one selects nothing.
    static void select(QComboBox* combo, const QByteArray& id);
    // Removes the items that select() added.
    static void removeUnknown(QComboBox* combo);
    static QByteArray current(const QComboBox* combo);

    static constexpr int UnknownRole = Qt::UserRole + 1;
};
