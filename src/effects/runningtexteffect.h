/*
 * Holds the settings of a scrolling text and declares how they become grid steps. The setter slots
 * store a value and render the whole grid again through recalculate, so changing several settings
 * renders several times. The helpers for vertical text are public and take text and spacing as
 * arguments instead of reading the members.
 */
#pragma once

#include "effects/matrixdynamiceffect.h"

#include <QColor>
#include <QFont>

// Declarations are enough here, as both types appear only behind pointers and references.
class QFontMetrics;
class QPainter;

// A text moving across the grid one pixel per step, like a scrolling LED sign.
class RunningTextEffect : public MatrixDynamicEffect
{
    Q_OBJECT
    Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY intervalChanged)

public:
    // Left and Right make the step count depend on widths, Up and Down on heights.
    enum MovingDirection { Left = 0, Right = 1, Up = 2, Down = 3 };
    Q_ENUM(MovingDirection)

    explicit RunningTextEffect(QObject* parent = nullptr);
    ~RunningTextEffect() override;

    int interval() const { return m_interval; }
    QString text() const { return m_text; }
    QFont font() const { return m_font; }
    Qt::Orientation textOrientation() const { return m_textOrientation; }
    MovingDirection movingDirection() const { return m_movingDirection; }
    int topMargin() const { return m_topMargin; }
    float speed() const { return m_speed; }
    QColor textColor() const { return m_textColor; }
    QColor backColor() const { return m_backColor; }
    int letterSpacing() const { return m_letterSpacing; }
    double textAngle() const { return m_textAngle; }

    // The spacing is a percentage of the line spacing. The painter must already carry the font,
    // because the metrics are read from it.
    QRect verticalTextRect(QPainter* painter, const QString& text, int spacing) const;
    void drawVerticalText(QPainter* painter, const QString& text, QRect rect, int spacing) const;
    static int maxLetterWidth(const QString& text, const QFontMetrics& metrics);

signals:
    void intervalChanged(int interval);

public slots:
    void setText(QString text);
    void setTextColor(QColor color);
    void setBackColor(QColor color);
    void setFont(QFont font);
    void setLetterSpacing(int spacing);
    void setTextAngle(double angle);
    void setTextOrientation(int buttonId, bool checked);
    void setTextOrientation(Qt::Orientation orientation);
    void setMovingDirection(RunningTextEffect::MovingDirection direction);
    void setInterval(int interval);
    void setSpeed(float speed);
    void setTopMargin(int margin);

protected slots:
    void recalculate() override;
    void recalculateSingle();
    void recalculateRepeat();

private:
    void applySpacingToFont();
    // Takes the computed step count and the length it gives, or refuses a grid too large.
    bool beginSteps(int steps);
    void storeStep(int step, const QPixmap& pixmap);
    void preparePainter(QPainter& painter) const;
    // Background, text pen, and the painter saved for the step's own transformation.
    void beginStep(QPainter& painter) const;

    // 0 selects the single pass; in the repeat path it lengthens a sideways run by that many
    // steps.
    int m_interval = 0;
    QString m_text;
    QColor m_textColor{Qt::red};
    QColor m_backColor{Qt::black};
    float m_speed = 1.0f;
    // Shifts the text along y when it travels sideways, but along x when it travels up or down.
    int m_topMargin = 0;
    // Its letter spacing is derived from m_letterSpacing and m_textOrientation; a change to any of
    // the three needs applySpacingToFont before rendering.
    QFont m_font;
    int m_letterSpacing = 100;
    // In degrees, clockwise on screen, as QPainter::rotate takes them.
    double m_textAngle = 0.0;
    Qt::Orientation m_textOrientation = Qt::Horizontal;
    MovingDirection m_movingDirection = Left;
};
