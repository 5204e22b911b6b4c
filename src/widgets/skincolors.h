#pragma once

#include <QColor>
#include <QObject>

// The skin's tones for views that draw in the dark skin's colours by name (the touch-panel
// views' QML): a surface's grey as the skin in use shows it, and a text or mark colour
// taken just far enough toward black or white to read on what it is drawn on.
class SkinColors : public QObject
{
    Q_OBJECT

public:
    static SkinColors* getInstance();

    Q_INVOKABLE QColor surface(const QColor& darkSkinGrey) const;
    Q_INVOKABLE QColor readable(const QColor& wanted, const QColor& background, double ratio = 4.5) const;

private:
    SkinColors() = default;
};
