/*
 * Declares the style part that text-carrying looks have in common, without any text of its own.
 * The values are held directly, not by pointer, so copying a style never shares a font or colour
 * between two objects. Changes made through the setters are signalled, while fontPtr opens a
 * silent way to the font for bulk edits.
 */
#pragma once

#include <QColor>
#include <QFont>
#include <QObject>

// The text style of a touch-panel look: font, colour, placement in the look and
// alignment of the lines.
class TpLabelBase : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment NOTIFY alignmentChanged)
    Q_PROPERTY(int horizontalOffset READ horizontalOffset WRITE setHorizontalOffset NOTIFY horizontalOffsetChanged)
    Q_PROPERTY(int verticalOffset READ verticalOffset WRITE setVerticalOffset NOTIFY verticalOffsetChanged)
    Q_PROPERTY(Qt::Alignment textAlignment READ textAlignment WRITE setTextAlignment NOTIFY textAlignmentChanged)

public:
    explicit TpLabelBase(QObject* parent = nullptr);

    // Assigns the six style values and leaves the QObject identity alone.
    TpLabelBase& operator=(const TpLabelBase& other);
    bool operator==(const TpLabelBase& other) const;
    bool operator!=(const TpLabelBase& other) const { return !(*this == other); }

    // The record's own font, changed in place without a signal.
    QFont* fontPtr() { return &m_font; }

    // Static, so the standard font can be had without creating a label.
    static QFont defaultFont();

    // Returns a copy; changing it has no effect on the label until it is passed to setFont.
    QFont font() const { return m_font; }
    QColor color() const { return m_color; }
    Qt::Alignment alignment() const { return m_alignment; }
    int horizontalOffset() const { return m_horizontalOffset; }
    int verticalOffset() const { return m_verticalOffset; }
    // Aligns the lines of a text with each other, whereas alignment() places the text as a whole
    // within the look.
    Qt::Alignment textAlignment() const { return m_textAlignment; }

public slots:
    void setFont(const QFont& font);
    void setColor(QColor color);
    void setAlignment(Qt::Alignment alignment);
    void setHorizontalOffset(int horizontalOffset);
    void setVerticalOffset(int verticalOffset);
    void setTextAlignment(Qt::Alignment textAlignment);

signals:
    void fontChanged(QFont font);
    void colorChanged(QColor color);
    void alignmentChanged(Qt::Alignment alignment);
    void horizontalOffsetChanged(int horizontalOffset);
    void verticalOffsetChanged(int verticalOffset);
    void textAlignmentChanged(Qt::Alignment textAlignment);

private:
    QFont m_font;
    QColor m_color = Qt::white;
    // With the defaults the text sits in the middle of the look while its lines are aligned to the
    // left.
    Qt::Alignment m_alignment = Qt::AlignCenter;
    // The offsets are signed and not limited by their setters.
    int m_horizontalOffset = 0;
    int m_verticalOffset = 0;
    Qt::Alignment m_textAlignment = Qt::AlignLeft;
};
