#pragma once

#include <QColor>
#include <QMap>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QWidget>

class QPainter;

// One character as an LED segment digit of 7, 14 or 16 segments with an optional decimal dot.
// Unlit segments stay visible in the off colour, as on a real LED display.
class SevenSegmentDisplay : public QWidget
{
    Q_OBJECT

public:
    // Value 1 has no scheme of its own: setting it changes nothing.
    enum ColorScheme { Red = 0, Blue = 2, Yellow = 3, Green = 4, Lcd = 5 };

    explicit SevenSegmentDisplay(QWidget* parent = nullptr);

    QColor getOnColor() const { return m_onColor; }
    QColor getOffColor() const { return m_offColor; }
    QColor getBackColor() const { return m_backColor; }
    void paintItself(QPainter& painter);

    // The key shown; empty when nothing is lit.
    QString getCharacter() const { return m_character; }
    int getSegmentsCount() const { return m_segmentsCount; }
    QMap<QString, QPolygonF> getSegments() const { return m_segments; }
    QMap<QString, QStringList> getCharacterSegments() const { return m_characterSegments; }
    QRectF getDotRect() const { return m_dotRect; }
    // The segments of this display that the shown character lights, by name.
    QStringList getLitSegmentNames() const;
    // Bit i set: the i-th segment of this display in name order is lit (a = bit 0 … g = bit 6
    // on seven segments).
    quint32 getLitSegments() const;

public slots:
    void drawCharacter(QString character);
    void drawDigit(int digit);
    void setOnColor(QColor color);
    void setOffColor(QColor color);
    void setBackColor(QColor color);
    void setHasDot(bool hasDot);
    void setDotLit(bool dotLit);
    void setSegmentsCount(int count);
    void initSegments();
    void setSize(float size);
    void setColorScheme(ColorScheme scheme);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_backColor{Qt::black};
    QColor m_onColor{3, 205, 157};
    QColor m_offColor{17, 37, 28};
    float m_size = 200;
    QMap<QString, QPolygonF> m_segments;
    QMap<QString, QStringList> m_characterSegments;
    int m_segmentsCount = 7;
    QRectF m_dotRect;
    bool m_hasDot = true;
    bool m_dotLit = false;
    QString m_character;
};
