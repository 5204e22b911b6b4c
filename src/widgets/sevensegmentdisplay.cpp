/*
 * Paints one character as a slanted LED-style cell of 7, 14 or 16 segments. buildSegments() lays
 * the segments out as lines in a unit square and turns the character table into bit masks;
 * drawCharacter() looks up the mask to light, and paintEvent() scales the lines and colours them
 * by it. The enum order ties these together: a segment's value is both its bit in a mask and its
 * index in m_segments. Both tables depend on the segment count, so they are rebuilt when it
 * changes.
 */
#include "widgets/sevensegmentdisplay.h"

#include <QPainter>

namespace {

// Segment names of the 14-segment cell; the 7-segment cell uses A to F and G1 as its middle bar.
enum SevenSegmentName { A, B, C, D, E, F, G1, G2, H, I, J, K, L, M, A2, D2 };

// B is 1 and C is 2, so the character 1, made of B and C, has the mask 2 + 4 = 6.
constexpr quint32 bit(int s)
{
    return 1u << s;
}

// Characters of the 14-segment cell as segment lists.
const struct {
    const char* character;
    // Lower-case g is the left half of the middle bar (G1) and capital G the right half (G2); "gG"
    // is the whole bar.
    const char* segments;
} sevenSegmentFourteen[] = {
    {"0", "ABCDEFJK"}, {"1", "BC"},       {"2", "ABDEgG"},   {"3", "ABCDgG"},  {"4", "BCFgG"},
    {"5", "ACDFgG"},   {"6", "ACDEFgG"},  {"7", "ABC"},      {"8", "ABCDEFgG"}, {"9", "ABCDFgG"},
    {"-", "gG"},       {"A", "ABCEFgG"},  {"B", "ABCDILG"},  {"C", "ADEF"},    {"D", "ABCDIL"},
    {"E", "ADEFg"},    {"F", "AEFg"},     {"G", "ACDEFG"},   {"H", "BCEFgG"},  {"I", "ADIL"},
    {"J", "BCDE"},     {"K", "EFgJM"},    {"L", "DEF"},      {"M", "BCEFHJ"},  {"N", "BCEFHM"},
    {"O", "ABCDEF"},   {"P", "ABEFgG"},   {"Q", "ABCDEFM"},  {"R", "ABEFgGM"}, {"S", "ACDFgG"},
    {"T", "AIL"},      {"U", "BCDEF"},    {"V", "EFKJ"},     {"W", "BCEFKM"},  {"X", "HJKM"},
    {"Y", "HJL"},      {"Z", "ADJK"},
};

// With split, A and D also light A2 and D2, because the 16-segment cell has its top and bottom
// bars in two halves.
quint32 sevenSegmentBits(const char* segments, bool split)
{
    quint32 bits = 0;
    for (const char* s = segments; *s; ++s) {
        switch (*s) {
        case 'A': bits |= bit(A) | (split ? bit(A2) : 0); break;
        case 'B': bits |= bit(B); break;
        case 'C': bits |= bit(C); break;
        case 'D': bits |= bit(D) | (split ? bit(D2) : 0); break;
        case 'E': bits |= bit(E); break;
        case 'F': bits |= bit(F); break;
        case 'g': bits |= bit(G1); break;
        case 'G': bits |= bit(G2); break;
        case 'H': bits |= bit(H); break;
        case 'I': bits |= bit(I); break;
        case 'J': bits |= bit(J); break;
        case 'K': bits |= bit(K); break;
        case 'L': bits |= bit(L); break;
        case 'M': bits |= bit(M); break;
        default: break;
        }
    }
    return bits;
}

} // namespace

SevenSegmentDisplay::SevenSegmentDisplay(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(141, 200);
    setMaximumSize(141, 200);
    buildSegments();
}

void SevenSegmentDisplay::buildSegments()
{
    // Fractions of the cell's width and height, with y running downward; the margins leave room
    // for the pen and the slant.
    const qreal l = 0.15, r = 0.85, t = 0.08, b = 0.92, mx = 0.5, my = 0.5;
    // Holds all 16 lines whatever the count, so each enum name is a valid index; paintEvent()
    // leaves out those the cell lacks.
    m_segments = QVector<QLineF>(16);
    const bool split = m_segmentsCount == 16;
    m_segments[A] = QLineF(l, t, split ? mx : r, t);
    m_segments[A2] = QLineF(mx, t, r, t);
    m_segments[B] = QLineF(r, t, r, my);
    m_segments[C] = QLineF(r, my, r, b);
    m_segments[D] = QLineF(l, b, split ? mx : r, b);
    m_segments[D2] = QLineF(mx, b, r, b);
    m_segments[E] = QLineF(l, my, l, b);
    m_segments[F] = QLineF(l, t, l, my);
    // Spans the full width in the 7-segment cell, where G2 is not drawn.
    m_segments[G1] = QLineF(l, my, m_segmentsCount == 7 ? r : mx, my);
    m_segments[G2] = QLineF(mx, my, r, my);
    m_segments[H] = QLineF(l, t, mx, my);
    m_segments[I] = QLineF(mx, t, mx, my);
    m_segments[J] = QLineF(r, t, mx, my);
    m_segments[K] = QLineF(mx, my, l, b);
    m_segments[L] = QLineF(mx, my, mx, b);
    m_segments[M] = QLineF(mx, my, r, b);

    m_table.clear();
    for (const auto& entry : sevenSegmentFourteen) {
        const QString character = QString::fromLatin1(entry.character);
        const bool digitOrDash = character.at(0).isDigit() || character == QLatin1String("-");
        if (m_segmentsCount == 7) {
            if (!digitOrDash)
                continue;
            // The 7-segment cell has one middle bar and no inner segments.
            quint32 bits = sevenSegmentBits(entry.segments, false);
            // The character 2 has A, B, D, E, G1 and G2, which is 219; without G2 (128) it is 91,
            // with G1 standing for the whole bar.
            if (bits & bit(G2))
                bits = (bits & ~bit(G2)) | bit(G1);
            // Drops the inner strokes, such as the J and K slash of the zero.
            bits &= bit(A) | bit(B) | bit(C) | bit(D) | bit(E) | bit(F) | bit(G1);
            m_table.insert(character, bits);
        } else {
            m_table.insert(character, sevenSegmentBits(entry.segments, m_segmentsCount == 16));
        }
    }
    if (m_segmentsCount == 7)
        m_table.insert(QStringLiteral("0"), bit(A) | bit(B) | bit(C) | bit(D) | bit(E) | bit(F));
}

void SevenSegmentDisplay::drawCharacter(QString character)
{
    // An exact match wins, then the capital: "a" shows as "A". Without a match the mask is 0 and
    // the segments stay unlit, as letters do in the 7-segment cell.
    QString shown;
    if (m_table.contains(character))
        shown = character;
    else if (m_table.contains(character.toUpper()))
        shown = character.toUpper();
    m_character = shown;
    m_lit = shown.isEmpty() ? 0 : m_table.value(shown);
    update();
}

void SevenSegmentDisplay::drawDigit(int digit)
{
    // Just 0 to 9 have entries; 12 or -1 matches nothing and blanks the cell.
    drawCharacter(QString::number(digit));
}

void SevenSegmentDisplay::setColorScheme(ColorScheme scheme)
{
    switch (scheme) {
    case Green:
        m_onColor = QColor(3, 205, 157);
        // Unlit segments are still drawn, in this dim shade.
        m_offColor = QColor(17, 37, 28);
        break;
    case Red:
        m_onColor = QColor(255, 40, 20);
        m_offColor = QColor(60, 10, 10);
        break;
    case Blue:
        m_onColor = QColor(60, 160, 255);
        m_offColor = QColor(10, 25, 50);
        break;
    case Amber:
        m_onColor = QColor(255, 225, 0);
        m_offColor = QColor(70, 20, 10);
        break;
    }
    m_backColor = Qt::black;
    update();
}

void SevenSegmentDisplay::setSegmentsCount(int count)
{
    // Other counts are ignored and the cell stays as it was.
    if (count != 7 && count != 14 && count != 16)
        return;
    m_segmentsCount = count;
    buildSegments();
    // Must follow buildSegments(), since the mask is looked up again in the new table; it also
    // asks for the repaint.
    drawCharacter(m_character);
}

void SevenSegmentDisplay::setSize(float size)
{
    // The width is cut to a whole number: a size of 100 gives 70 by 100.
    const QSize fixed(int(size * 0.705f), int(size));
    setMinimumSize(fixed);
    setMaximumSize(fixed);
    update();
}

void SevenSegmentDisplay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), m_backColor);
    const qreal w = width();
    const qreal h = height();
    const qreal lean = 0.08;  // segments lean to the right like a real LED cell
    // Shifts the top right and the bottom left by 0.04 of the width, leaving the middle in place:
    // 4 pixels each way at a width of 100.
    auto place = [&](QPointF p) { return QPointF((p.x() + lean * (1 - p.y()) - lean / 2) * w, p.y() * h); };
    // The segments this cell has, lit or not.
    quint32 used = bit(A) | bit(B) | bit(C) | bit(D) | bit(E) | bit(F) | bit(G1);
    if (m_segmentsCount >= 14)
        used |= bit(G2) | bit(H) | bit(I) | bit(J) | bit(K) | bit(L) | bit(M);
    if (m_segmentsCount == 16)
        used |= bit(A2) | bit(D2);
    // Unlit segments go first, so that where ends meet the lit ones lie on top.
    for (int lit = 0; lit < 2; ++lit) {
        // At a height of 200 the pen is 18 wide for 7 segments and 12 for the denser cells, and
        // never under 1.
        QPen pen(lit ? m_onColor : m_offColor, qMax(1.0, h * (m_segmentsCount == 7 ? 0.09 : 0.06)));
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        for (int s = 0; s < m_segments.size(); ++s) {
            // Skips segments the cell lacks and those that belong to the other pass.
            if (!(used & bit(s)) || bool(m_lit & bit(s)) != bool(lit))
                continue;
            painter.drawLine(QLineF(place(m_segments[s].p1()), place(m_segments[s].p2())));
        }
    }
}
