/*
 * Paints one character as a segment display of 7, 14 or 16 polygons. setSegmentsCount picks the
 * polygons from one shared table, then has initSegments build the table of segment names each
 * character lights. drawCharacter only stores a key of that table and asks for a repaint; painting
 * and the two lit-segment queries look the key up and compare names. Names are thus the link
 * between shapes and characters, and a name without a polygon in the current display lights no
 * segment there.
 */
#include "displays/sevensegmentdisplay.h"

#include <QPaintEvent>
#include <QPainter>

namespace {

// The digit's frame is 17.6 design units high; x grows right, y down.
constexpr float frameHeight = 17.6f;
// Width for a height of 1: a digit 200 high is 141 wide, one 16 high is 11 after truncation.
constexpr double widthRatio = 0.705;

// One polygon in design units. A shape of five points leaves the sixth place at (0, 0), which
// would pull the outline to the corner, so only the first `count` points may be used.
struct SegmentShape {
    const char* name;
    int count;
    QPointF points[6];
};

// Shared by every segment count: a segment has one polygon wherever it appears.
const SegmentShape segmentShapes[] = {
    {"a", 6, {{4.127, 2.905}, {4.908, 2.25}, {9.802, 2.25}, {10.344, 2.896}, {9.446, 3.65}, {4.752, 3.65}}},
    {"b", 6, {{10.434, 3.004}, {10.977, 3.65}, {10.211, 7.993}, {9.377, 8.692}, {8.786, 8.011}, {9.536, 3.757}}},
    {"c", 6, {{9.362, 8.888}, {9.936, 9.55}, {9.161, 13.95}, {8.38, 14.605}, {7.755, 13.86}, {8.505, 9.607}}},
    {"d", 6, {{2.056, 14.704}, {2.954, 13.95}, {7.648, 13.95}, {8.273, 14.695}, {7.492, 15.35}, {2.598, 15.35}}},
    {"e", 6, {{1.966, 14.596}, {1.423, 13.95}, {2.189, 9.607}, {3.033, 8.899}, {3.614, 9.59}, {2.864, 13.843}}},
    {"f", 6, {{3.051, 8.701}, {2.471, 8.01}, {3.239, 3.65}, {4.02, 2.995}, {4.645, 3.74}, {3.895, 7.993}}},
    {"g", 6, {{3.141, 8.809}, {3.985, 8.1}, {8.678, 8.1}, {9.27, 8.782}, {8.415, 9.5}, {3.721, 9.5}}},
    {"a1", 5, {{4.127, 2.905}, {4.908, 2.25}, {7.284, 2.25}, {7.037, 3.65}, {4.752, 3.65}}},
    {"a2", 5, {{7.179, 3.65}, {7.426, 2.25}, {9.802, 2.25}, {10.344, 2.896}, {9.446, 3.65}}},
    {"d1", 5, {{2.056, 14.704}, {2.954, 13.95}, {5.221, 13.95}, {4.974, 15.35}, {2.598, 15.35}}},
    {"d2", 5, {{5.116, 15.35}, {5.363, 13.95}, {7.648, 13.95}, {8.273, 14.695}, {7.492, 15.35}}},
    {"g1", 6, {{3.141, 8.809}, {3.985, 8.1}, {5.079, 8.1}, {6.065, 8.791}, {4.685, 9.5}, {3.721, 9.5}}},
    {"g2", 6, {{6.335, 8.809}, {7.715, 8.1}, {8.678, 8.1}, {9.27, 8.782}, {8.415, 9.5}, {7.321, 9.5}}},
    {"h", 6, {{4.778, 3.79}, {5.124, 3.79}, {5.872, 5.849}, {6.117, 8.657}, {5.159, 7.985}, {4.405, 5.91}}},
    {"i", 5, {{6.373, 3.79}, {7.794, 3.79}, {7.479, 5.577}, {6.245, 8.512}, {6.012, 5.837}}},
    {"j", 6, {{9.388, 3.79}, {8.977, 6.125}, {7.651, 7.975}, {6.339, 8.65}, {7.608, 5.632}, {8.927, 3.79}}},
    {"k", 6, {{6.283, 8.943}, {7.241, 9.615}, {7.995, 11.69}, {7.622, 13.81}, {7.276, 13.81}, {6.528, 11.751}}},
    {"l", 5, {{4.921, 12.023}, {6.155, 9.088}, {6.388, 11.763}, {6.027, 13.81}, {4.606, 13.81}}},
    {"m", 6, {{6.061, 8.95}, {4.792, 11.968}, {3.473, 13.81}, {3.012, 13.81}, {3.423, 11.475}, {4.749, 9.625}}},
};

// Parted by spaces for names() to split. The order here has no effect: the polygons go into a
// QMap, which sorts them by name.
const char* const sevenSet = "a b c d e f g";
const char* const fourteenSet = "a b c d e f g1 g2 h i j k l m";
const char* const sixteenSet = "a1 a2 b c d1 d2 e f g1 g2 h i j k l m";

// The segments one key lights. A key may be longer than one character, as "all" is, and "dp"
// stands for no polygon but lights the dot in paintItself.
struct CharacterRow {
    const char* key;
    const char* segments;
};

const CharacterRow baseCharacters[] = {
    {"0", "a b c d e f"}, {"1", "b c"},         {"2", "a b d e g"},     {"3", "a b c d g"},
    {"4", "b c f g"},     {"5", "a c d f g"},   {"6", "a c d e f g"},   {"7", "a b c"},
    {"8", "a b c d e f g"}, {"9", "a b c d f g"}, {"-", "g"},          {"all", "a b c d e f g dp"},
};

// Letters and signs of the 14- and 16-segment digits; "0", "1", "7" and "-" replace the base ones.
const CharacterRow extendedCharacters[] = {
    {"0", "a b c d e f j m"}, {"1", "b c j"},       {"7", "a j l"},         {"A", "a b c e f g"},
    {"B", "a b c d g2 i l"},  {"C", "a d e f"},     {"D", "a b c d i l"},   {"E", "a d e f g"},
    {"F", "a e f g"},         {"G", "a c d e f g2"}, {"H", "b c e f g"},    {"I", "a d i l"},
    {"J", "b c d e"},         {"K", "e f g1 j k"},  {"L", "d e f"},         {"M", "b c e f h j"},
    {"N", "b c e f h k"},     {"O", "a b c d e f"}, {"P", "a b e f g"},     {"Q", "a b c d e f k"},
    {"R", "a b e f g k"},     {"S", "a c d g2 h"},  {"T", "a i l"},         {"U", "b c d e f"},
    {"V", "e f j m"},         {"W", "b c e f k m"}, {"X", "h j k m"},       {"Y", "h j l"},
    {"Z", "a d j m"},         {"+", "g i l"},       {"-", "g"},             {"*", "g h i j k l m"},
    {"/", "j m"},             {"e", "a d e f g1"},  {"f", "a e f g1"},      {"ALL", "a b c d e f g h i j k l m dp"},
};

QStringList names(const char* list)
{
    return QString::fromLatin1(list).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// A whole bar named where the count splits it becomes its two halves.
void splitBar(QStringList& segments, const QString& whole)
{
    // A row without the whole bar stays as it is: "e" names only g1 and must not gain g2.
    if (!segments.contains(whole))
        return;
    segments.removeAll(whole);
    segments << whole + QLatin1Char('1') << whole + QLatin1Char('2');
}

} // namespace

// Equal minimum and maximum fix the size to the default height of 200. setSegmentsCount has to run
// here, since it fills both tables.
SevenSegmentDisplay::SevenSegmentDisplay(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(141, 200);
    setMaximumSize(141, 200);
    setSegmentsCount(7);
}

void SevenSegmentDisplay::setSegmentsCount(int count)
{
    // Any count but these three changes nothing, so the display keeps its present segments.
    const char* set = count == 7 ? sevenSet : count == 14 ? fourteenSet : count == 16 ? sixteenSet : nullptr;
    if (!set)
        return;
    m_segmentsCount = count;
    m_segments.clear();
    const QStringList wanted = names(set);
    for (const SegmentShape& shape : segmentShapes) {
        const QString name = QString::fromLatin1(shape.name);
        if (wanted.contains(name))
            m_segments.insert(name, QPolygonF(QVector<QPointF>(shape.points, shape.points + shape.count)));
    }
    m_dotRect = QRectF(9.577, 13.95, 1.4, 1.4);
    initSegments();
    update();
}

void SevenSegmentDisplay::initSegments()
{
    // The map is never emptied: after a switch back to seven segments the letters stay, and
    // light what exists of them.
    for (const CharacterRow& row : baseCharacters)
        m_characterSegments.insert(QString::fromLatin1(row.key), names(row.segments));
    if (m_segmentsCount != 14 && m_segmentsCount != 16)
        return;
    for (const CharacterRow& row : extendedCharacters)
        m_characterSegments.insert(QString::fromLatin1(row.key), names(row.segments));
    // The rows were just written anew with whole bars, so the split starts afresh after each
    // change of count. "2" is a b d e g; at 14 segments it becomes a b d e g1 g2, at 16 b e g1 g2
    // a1 a2 d1 d2.
    for (auto it = m_characterSegments.begin(); it != m_characterSegments.end(); ++it) {
        QStringList segments = it.value();
        splitBar(segments, QStringLiteral("g"));
        if (m_segmentsCount == 16) {
            splitBar(segments, QStringLiteral("a"));
            splitBar(segments, QStringLiteral("d"));
        }
        it.value() = segments;
    }
}

// The exact key wins, so "e" and "f" keep their small shapes where they have one, while "a" falls
// back to "A". A character found neither way clears the key, and then the segments are all drawn
// unlit.
void SevenSegmentDisplay::drawCharacter(QString character)
{
    if (m_characterSegments.contains(character))
        m_character = character;
    else if (m_characterSegments.contains(character.toUpper()))
        m_character = character.toUpper();
    else
        m_character.clear();
    update();
}

// Only 0 to 9 have keys: 12 or -1 blanks the display.
void SevenSegmentDisplay::drawDigit(int digit) { drawCharacter(QString::number(digit)); }

void SevenSegmentDisplay::setOnColor(QColor color)
{
    m_onColor = color;
    update();
}

void SevenSegmentDisplay::setOffColor(QColor color)
{
    m_offColor = color;
    update();
}

void SevenSegmentDisplay::setBackColor(QColor color)
{
    m_backColor = color;
    update();
}

void SevenSegmentDisplay::setHasDot(bool hasDot)
{
    m_hasDot = hasDot;
    update();
}

void SevenSegmentDisplay::setDotLit(bool dotLit)
{
    m_dotLit = dotLit;
    update();
}

// The size is the height in pixels; the width follows from it, and both are fixed. Code that
// places digits by minimumWidth() has to call this first.
void SevenSegmentDisplay::setSize(float size)
{
    m_size = size;
    const int w = int(double(size) * widthRatio);
    const int h = int(size);
    setMinimumSize(w, h);
    setMaximumSize(w, h);
    update();
}

void SevenSegmentDisplay::setColorScheme(ColorScheme scheme)
{
    switch (scheme) {
    case Red:
        m_onColor = QColor(Qt::red);
        m_offColor = QColor(40, 0, 0);
        m_backColor = QColor(Qt::black);
        break;
    case Blue:
        m_onColor = QColor(11, 151, 255);
        m_offColor = QColor(15, 15, 15);
        m_backColor = QColor(Qt::black);
        break;
    case Yellow:
        m_onColor = QColor(255, 225, 0);
        m_offColor = QColor(70, 20, 10);
        m_backColor = QColor(Qt::black);
        break;
    case Green:
        m_onColor = QColor(3, 205, 157);
        m_offColor = QColor(17, 37, 28);
        m_backColor = QColor(Qt::black);
        break;
    case Lcd:
        m_onColor = QColor(55, 55, 55);
        m_offColor = QColor(114, 124, 99);
        m_backColor = QColor(122, 134, 106);
        break;
    }
}

// Walks the polygons, not the character's row, so the result is in name order and leaves out names
// this display has no polygon for, such as "dp".
QStringList SevenSegmentDisplay::getLitSegmentNames() const
{
    const QStringList lit = m_characterSegments.value(m_character);
    QStringList shown;
    for (auto it = m_segments.cbegin(); it != m_segments.cend(); ++it) {
        if (lit.contains(it.key()))
            shown << it.key();
    }
    return shown;
}

quint32 SevenSegmentDisplay::getLitSegments() const
{
    const QStringList lit = m_characterSegments.value(m_character);
    quint32 bits = 0;
    int i = 0;
    // i moves on for unlit segments too, as it is the bit's place. "1" on seven segments lights b
    // and c, bits 1 and 2, which gives 6.
    for (auto it = m_segments.cbegin(); it != m_segments.cend(); ++it, ++i) {
        if (lit.contains(it.key()))
            bits |= 1u << i;
    }
    return bits;
}

void SevenSegmentDisplay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintItself(painter);
}

// Draws from the painter's origin, so the painter need not belong to this widget; save() and
// restore() give it back with its old state.
void SevenSegmentDisplay::paintItself(QPainter& painter)
{
    painter.save();
    // Measured in pixels, so it has to come before the scaling.
    painter.fillRect(QRect(0, 0, int(double(m_size) * widthRatio), int(m_size)), m_backColor);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.scale(1.0 / frameHeight, 1.0 / frameHeight);
    const QStringList lit = m_characterSegments.value(m_character);
    for (auto it = m_segments.cbegin(); it != m_segments.cend(); ++it) {
        const QColor color = lit.contains(it.key()) ? m_onColor : m_offColor;
        // A copy, so that the stored polygon stays in design units. Points are multiplied by the
        // size here and divided by 17.6 by the painter: at size 200 one unit is about 11.4 pixels.
        QPolygonF polygon = it.value();
        for (QPointF& point : polygon)
            point *= m_size;
        painter.setPen(QPen(color));
        painter.setBrush(QBrush(color, Qt::SolidPattern));
        painter.drawPolygon(polygon, Qt::OddEvenFill);
    }
    if (m_hasDot) {
        // The dot lights by its own switch or through the character, as "all" names dp.
        const QColor color = m_dotLit || lit.contains(QStringLiteral("dp")) ? m_onColor : m_offColor;
        const QRectF dot(m_dotRect.x() * m_size, m_dotRect.y() * m_size, m_dotRect.width() * m_size,
                         m_dotRect.height() * m_size);
        painter.setPen(QPen(color));
        painter.setBrush(QBrush(color, Qt::SolidPattern));
        painter.drawEllipse(dot);
    }
    painter.restore();
}
