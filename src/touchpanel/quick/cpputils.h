#pragma once

#include <QColor>
#include <QObject>

// Small helpers for the touch-panel QML views.
class CppUtils : public QObject
{
    Q_OBJECT

public:
    explicit CppUtils(QObject* parent = nullptr);

    // Each component (red, green, blue, alpha) mixed: factor 0 gives color1, 1 gives color2.
    Q_INVOKABLE QColor mixColor(QColor color1, QColor color2, double factor) const;
};
