#pragma once

#include <QColor>
#include <QHash>
#include <QLineF>
#include <QVector>
#include <QWidget>

// One LED-look character cell of 7, 14 or 16 segments.
class SevenSegmentDisplay : public QWidget
{
    Q_OBJECT

public:
    enum ColorScheme { Green = 0, Red = 1, Blue = 2, Amber = 3 };

    explicit SevenSegmentDisplay(QWidget* parent = nullptr);

    void drawCharacter(QString character);
    void drawDigit(int digit);

    QColor getOnColor() const { return m_onColor; }
    QColor getOffColor() const { return m_offColor; }
    QColor getBackColor() const { return m_backColor; }
    void setColorScheme(ColorScheme scheme);
    void setSegmentsCount(int count);
    int getSegmentsCount() const { return m_segmentsCount; }
    void setSize(float size);

    // The character shown, empty when every segment is unlit.
    QString getCharacter() const { return m_character; }
    // Bit i set: segment i lit.
    quint32 getLitSegments() const { return m_lit; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void buildSegments();

    QColor m_onColor{3, 205, 157};
    QColor m_offColor{17, 37, 28};
    QColor m_backColor{Qt::black};
    int m_segmentsCount = 7;
    QString m_character;
    quint32 m_lit = 0;
    // Segment lines in a unit cell (0..1 across, 0..1 down), and the characters' segment bits.
    QVector<QLineF> m_segments;
    QHash<QString, quint32> m_table;
};
