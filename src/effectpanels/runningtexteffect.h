/*
 * Holds the settings of a text that scrolls over a matrix and declares the stages that turn them
 * into frames. The setters are slots, so controls can be wired straight to them, and the getters
 * hand back the stored values. The recalculate slots and the private helpers divide the work of
 * building frames: a step count is accepted or refused, a painter is prepared, and a pixmap is
 * handed over with its step number. The way the letters run and the way the text moves are kept
 * apart, so a vertical text can still move left.
 */
#pragma once

#include "effectpanels/matrixdynamiceffect.h"

#include <QColor>
#include <QFont>
#include <QWidget>

class QButtonGroup;
class QComboBox;
class QFontMetrics;
class QLineEdit;
class QPainter;
class QSpinBox;

// A text moving across the grid one pixel per step, like a scrolling LED sign.
class RunningTextEffect : public MatrixDynamicEffect
{
    Q_OBJECT
    Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY intervalChanged)

public:
    enum MovingDirection { Left = 0, Right = 1, Up = 2, Down = 3 };
    Q_ENUM(MovingDirection)

    explicit RunningTextEffect(QObject* parent = nullptr);
    ~RunningTextEffect() override;

    QWidget* getParamsWidget() override { return m_paramsWidget; }
    int interval() const { return m_interval; }
    QString text() const { return m_text; }
    QFont font() const { return m_font; }
    Qt::Orientation textOrientation() const { return m_textOrientation; }
    MovingDirection movingDirection() const { return m_movingDirection; }
    int topMargin() const { return m_topMargin; }
    float speed() const { return m_speed; }
    QLineEdit* textEdit() const { return m_textEdit; }
    QComboBox* movingCombo() const { return m_movingCombo; }
    QSpinBox* marginSpinBox() const { return m_marginSpinBox; }
    QButtonGroup* orientationGroup() const { return m_orientationGroup; }

    QRect verticalTextRect(QPainter* painter, const QString& text, int spacing) const;
    void drawVerticalText(QPainter* painter, const QString& text, QRect rect, int spacing) const;
    // Static because the width depends on the text and metrics passed in, not on the effect's own
    // font.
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
    // Two overloads share this name, so a connection by member pointer has to pick one with
    // QOverload; this one takes a button id and its checked state.
    void setTextOrientation(int buttonId, bool checked);
    void setTextOrientation(Qt::Orientation orientation);
    // The type carries its class name because moc records it as spelt, and string-based
    // connections compare that spelling.
    void setMovingDirection(RunningTextEffect::MovingDirection direction);
    void movingComboIndexChanged(int index);
    void openFontDialog();
    void setInterval(int interval);

protected slots:
    void recalculate() override;
    void recalculateSingle();
    void recalculateRepeat();
    void setSpeed(float speed);
    void setTopMargin(int margin);

private:
    void applySpacingToFont();
    // Takes the computed step count and the length it gives, or refuses a grid too large.
    bool beginSteps(int steps);
    void storeStep(int step, const QPixmap& pixmap);
    void preparePainter(QPainter& painter) const;
    // Background, text pen, and the painter saved for the step's own transformation.
    void beginStep(QPainter& painter) const;

    int m_interval = 0;
    QString m_text;
    QColor m_textColor{Qt::red};
    QColor m_backColor{Qt::black};
    float m_speed = 1.0f;
    int m_topMargin = 0;
    QWidget* m_controlsWidget = nullptr;
    QFont m_font;
    // In percent, as the panel's spin box labels it. A QFont carries its own spacing, so a newly
    // chosen font does not bring this value with it.
    int m_letterSpacing = 100;
    double m_textAngle = 0.0;
    Qt::Orientation m_textOrientation = Qt::Horizontal;
    QComboBox* m_movingCombo = nullptr;
    MovingDirection m_movingDirection = Left;
    QSpinBox* m_intervalSpinBox = nullptr;
    QSpinBox* m_marginSpinBox = nullptr;
    QLineEdit* m_textEdit = nullptr;
    QButtonGroup* m_orientationGroup = nullptr;
};
