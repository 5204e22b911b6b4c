#pragma once

#include <QColor>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>

class QPainter;

// One character as a grid of square LED dots (5 × 7 by default) from the built-in font.
class DotMatrixCharacterDisplay : public QWidget
{
    Q_OBJECT

public:
    explicit DotMatrixCharacterDisplay(QWidget* parent = nullptr);

    QSize getResolution() const { return m_resolution; }
    QColor getOnColor() const { return m_onColor; }
    QColor getOffColor() const { return m_offColor; }
    QColor getBackColor() const { return m_backColor; }
    // The font: one-character key → lit dots as (column, row) from the top left.
    QMap<QString, QList<QPoint>> getCharacters() const { return m_characters; }
    QString getCharacter() const { return m_character; }

public slots:
    void drawCharacter(QString character);
    void setResolution(QSize resolution);
    void setOnColor(QColor color);
    void setOffColor(QColor color);
    void setBackColor(QColor color);
    void paintItself(QPainter& painter);
    void setSize(float size);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize m_resolution{5, 7};
    QMap<QString, QList<QPoint>> m_characters;
    QColor m_backColor{161, 220, 4};
    QColor m_onColor{18, 37, 17};
    QColor m_offColor{89, 213, 3};
    QString m_character;
    float m_size = 88;
};
