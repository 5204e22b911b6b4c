// The LED-look character displays: segment sets and character tables of the segment digit,
// the dot-matrix font, and what both paint.

#include "displays/dotmatrixcharacterdisplay.h"
#include "displays/sevensegmentdisplay.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {

// Empty parts are skipped, so an empty text gives an empty list and doubled spaces do no harm.
QStringList words(const char* text)
{
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Works on its own copy, so the caller's list keeps its order. Used where the order of segment
// names does not matter.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// The image has exactly the size of the display, and the magenta fill shows up wherever
// paintItself() leaves a pixel untouched.
QImage paintedDigit(SevenSegmentDisplay& display)
{
    QImage image(display.minimumSize(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    display.paintItself(painter);
    return image;
}

// A point well inside the segment, in pixels of a display of the given height.
QPoint innerPoint(const QPolygonF& polygon, qreal size)
{
    // The average of the corners serves as the inner point. The polygon needs at least one corner,
    // since the sum is divided by their number.
    QPointF sum;
    for (const QPointF& p : polygon)
        sum += p;
    // Segment shapes are in units where the full height is 17.6, so size / 17.6 turns them into
    // pixels: at size 200, a y of 8.8 becomes 100.
    return (sum / polygon.size() * size / 17.6).toPoint();
}

// Lit dots of a glyph given as seven rows, bit 4 the leftmost column.
QList<QPoint> dotsOf(const QList<int>& rows)
{
    QList<QPoint> dots;
    for (int y = 0; y < rows.size(); ++y) {
        for (int x = 0; x < 5; ++x) {
            // The mask moves right with x: 0x0E is 01110 in binary, which gives columns 1, 2 and
            // 3. Dots come out row by row from the left, the order sortedDots() also produces.
            if (rows.at(y) & (0x10 >> x))
                dots << QPoint(x, y);
        }
    }
    return dots;
}

QList<QPoint> sortedDots(QList<QPoint> dots)
{
    // QPoint has no ordering of its own, so rows are compared first and columns within a row. The
    // result can then be compared directly with dotsOf().
    std::sort(dots.begin(), dots.end(), [](QPoint a, QPoint b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); });
    return dots;
}

} // namespace

// Each test function builds its own displays, so nothing set in one test or data row reaches the
// next. The segment tests check the tables against fixed names first; the painting test then
// relies on those tables to know which segments should be lit.
class TestLedDisplays : public QObject
{
    Q_OBJECT

private slots:
    void segmentSets_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("segments");
        QTest::newRow("7") << 7 << words("a b c d e f g");
        // These names are compared with keys() unsorted, so they have to stay in alphabetical
        // order. The 14 set splits only g into halves; the 16 set splits a and d as well.
        QTest::newRow("14") << 14 << words("a b c d e f g1 g2 h i j k l m");
        QTest::newRow("16") << 16 << words("a1 a2 b c d1 d2 e f g1 g2 h i j k l m");
    }

    void segmentSets()
    {
        QFETCH(int, count);
        QFETCH(QStringList, segments);
        SevenSegmentDisplay display;
        display.setSegmentsCount(count);
        QCOMPARE(display.getSegmentsCount(), count);
        QCOMPARE(display.getSegments().keys(), segments);
        QCOMPARE(display.getDotRect(), QRectF(9.577, 13.95, 1.4, 1.4));
        // Shared segments keep one shape whatever the count.
        SevenSegmentDisplay seven;
        // A new display has the 7 set. Against 14 the shared names are a to f; against 16 only b,
        // c, e and f remain, because a, d and g are split there.
        for (const QString& name : seven.getSegments().keys()) {
            if (segments.contains(name))
                QCOMPARE(display.getSegments().value(name), seven.getSegments().value(name));
        }

        // Other counts change nothing.
        display.drawCharacter(QStringLiteral("8"));
        const auto table = display.getCharacterSegments();
        // With "8" drawn, the mask is not zero, so a refused count that cleared the digit would be
        // noticed.
        const quint32 lit = display.getLitSegments();
        // A refused count must leave everything alone: the count, the shapes, the character table
        // and the lit segments.
        for (int ignored : {8, 0, -7, 15}) {
            display.setSegmentsCount(ignored);
            QCOMPARE(display.getSegmentsCount(), count);
            QCOMPARE(display.getSegments().keys(), segments);
            QCOMPARE(display.getCharacterSegments(), table);
            QCOMPARE(display.getLitSegments(), lit);
        }
    }

    void sevenSegmentDigits()
    {
        // a = bit 0 … g = bit 6.
        const quint32 codes[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
        SevenSegmentDisplay display;
        for (int digit = 0; digit < 10; ++digit) {
            display.drawDigit(digit);
            QCOMPARE(display.getCharacter(), QString::number(digit));
            // For example 2 is 0x5B, bits 0, 1, 3, 4 and 6, so a, b, d, e and g are lit; 7 is
            // 0x07, just a, b and c.
            QCOMPARE(display.getLitSegments(), codes[digit]);
        }
        display.drawCharacter(QStringLiteral("-"));
        QCOMPARE(display.getLitSegments(), quint32(0x40));
        display.drawCharacter(QStringLiteral("all"));
        // The mask covers a to g only. The table entry for "all" also names dp, as checked next,
        // but the dot adds no bit here.
        QCOMPARE(display.getLitSegments(), quint32(0x7F));
        QVERIFY(display.getCharacterSegments().value(QStringLiteral("all")).contains(QStringLiteral("dp")));
    }

    void characters_data()
    {
        QTest::addColumn<QList<int>>("counts"); // switched through in this order
        QTest::addColumn<QString>("drawn");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("lit"); // lit segments of the display, by name

        // A whole bar named in the base table becomes its two halves in a larger set: g turns into
        // g1 and g2.
        QTest::newRow("8 on 14") << QList<int>{14} << "8" << "8" << words("a b c d e f g1 g2");
        QTest::newRow("0 on 16") << QList<int>{16} << "0" << "0" << words("a1 a2 b c d1 d2 e f j m");
        // A small letter without an entry of its own falls back to the capital, and getCharacter()
        // then reports the capital. The next row shows that "e" has its own entry and is kept.
        QTest::newRow("a on 14 shows A") << QList<int>{14} << "a" << "A" << words("a b c e f g1 g2");
        QTest::newRow("e on 14 is its own") << QList<int>{14} << "e" << "e" << words("a d e f g1");
        QTest::newRow("E on 16") << QList<int>{16} << "E" << "E" << words("a1 a2 d1 d2 e f g1 g2");
        // The table of a new display has no letters, so nothing is lit and the shown character is
        // empty.
        QTest::newRow("A on a new 7") << QList<int>{7} << "A" << "" << QStringList();
        // The letters stay in the table after the switch back to 7. Segments the 7 set lacks are
        // not lit, so "A" loses g1 and g2 and keeps a, b, c, e and f.
        QTest::newRow("A on 7 after 14") << QList<int>{14, 7} << "A" << "A" << words("a b c e f");
        // Coming from 16, the top bar is stored as a1 and a2, which the 7 set does not have
        // either, so "A" loses its top as well.
        QTest::newRow("A on 7 after 16") << QList<int>{16, 7} << "A" << "A" << words("b c e f");
        // Digits, unlike letters, return to their base entries: the 16 set draws 0 with j and m,
        // and back on 7 it is plain a to f.
        QTest::newRow("0 back to base") << QList<int>{16, 7} << "0" << "0" << words("a b c d e f");
        QTest::newRow("7 back to base") << QList<int>{14, 7} << "7" << "7" << words("a b c");
        // The top and bottom bars must be whole again as a and d, while the diagonals j and m
        // stay.
        QTest::newRow("16 to 14 leaves no halves") << QList<int>{16, 14} << "0" << "0" << words("a b c d e f j m");
        // The other way round, a and d become a1, a2, d1 and d2.
        QTest::newRow("14 to 16 splits the bars") << QList<int>{14, 16} << "B" << "B"
                                                  << words("a1 a2 b c d1 d2 g2 i l");
        // The text is looked up as one key, so "12" finds nothing and does not fall back to its
        // first digit.
        QTest::newRow("digit 12") << QList<int>{7} << "12" << "" << QStringList();
        QTest::newRow("empty") << QList<int>{14} << "" << "" << QStringList();
        QTest::newRow("no glyph") << QList<int>{14} << "?" << "" << QStringList();
    }

    void characters()
    {
        QFETCH(QList<int>, counts);
        QFETCH(QString, drawn);
        QFETCH(QString, shown);
        QFETCH(QStringList, lit);
        SevenSegmentDisplay display;
        // Every switch counts, not just the last one: {14, 7} and {16, 7} both end on 7 but light
        // different segments for "A".
        for (int count : counts)
            display.setSegmentsCount(count);
        display.drawCharacter(drawn);
        QCOMPARE(display.getCharacter(), shown);
        // Both sides are sorted, because only the set of lit names matters here.
        QCOMPARE(sorted(display.getLitSegmentNames()), sorted(lit));
    }

    void convertedTable()
    {
        SevenSegmentDisplay display;
        display.setSegmentsCount(16);
        const auto table = display.getCharacterSegments();
        // The keys differ by case: "all" covers the outline, the middle bar and the dot, and "ALL"
        // adds h to m. The expected names are already written in sorted order.
        QCOMPARE(sorted(table.value(QStringLiteral("all"))), words("a1 a2 b c d1 d2 dp e f g1 g2"));
        QCOMPARE(sorted(table.value(QStringLiteral("ALL"))), words("a1 a2 b c d1 d2 dp e f g1 g2 h i j k l m"));
        // Reloading gives the same table, not halves of halves.
        display.initSegments();
        QCOMPARE(display.getCharacterSegments(), table);
        // With 16 segments, no entry may still name an unsplit bar, since the set has no segment
        // called a, d or g.
        for (const QStringList& segments : table) {
            for (const QString& name : {QStringLiteral("a"), QStringLiteral("d"), QStringLiteral("g")})
                QVERIFY(!segments.contains(name));
        }
    }

    void paintsSegments_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("character");
        QTest::addColumn<bool>("hasDot");
        QTest::addColumn<bool>("dotLit");
        QTest::addColumn<float>("size");
        QTest::addColumn<QSize>("pixels");

        QTest::newRow("new display") << 7 << "" << true << false << 200.f << QSize(141, 200);
        QTest::newRow("3") << 7 << "3" << true << false << 200.f << QSize(141, 200);
        // The dot is lit through the dp in the table entry, although setDotLit() is given false.
        QTest::newRow("all lights the dot") << 7 << "all" << true << false << 200.f << QSize(141, 200);
        // setHasDot(false) wins over both the dp of "all" and setDotLit(true): the place of the
        // dot stays background.
        QTest::newRow("no dot at all") << 7 << "all" << false << true << 200.f << QSize(141, 200);
        // Here setDotLit() alone lights the dot, with no help from the character.
        QTest::newRow("dot lit without a key") << 7 << "x" << true << true << 200.f << QSize(141, 200);
        QTest::newRow("K on 14") << 14 << "K" << true << false << 200.f << QSize(141, 200);
        QTest::newRow("ALL on 16") << 16 << "ALL" << true << false << 200.f << QSize(141, 200);
        QTest::newRow("S on 16, small") << 16 << "S" << true << false << 100.f << QSize(70, 100);
        QTest::newRow("size 25") << 7 << "2" << true << false << 25.f << QSize(17, 25);
    }

    void paintsSegments()
    {
        QFETCH(int, count);
        QFETCH(QString, character);
        QFETCH(bool, hasDot);
        QFETCH(bool, dotLit);
        QFETCH(float, size);
        QFETCH(QSize, pixels);
        SevenSegmentDisplay display;
        // Equal minimum and maximum sizes make the widget fixed in size. These are the values of a
        // new display, before setSize().
        QCOMPARE(display.minimumSize(), QSize(141, 200));
        QCOMPARE(display.maximumSize(), QSize(141, 200));
        display.setSegmentsCount(count);
        display.setColorScheme(SevenSegmentDisplay::Blue);
        display.setHasDot(hasDot);
        display.setDotLit(dotLit);
        display.setSize(size);
        QCOMPARE(display.minimumSize(), pixels);
        QCOMPARE(display.maximumSize(), pixels);
        display.drawCharacter(character);

        const QImage image = paintedDigit(display);
        // Uses the character the display accepted, not the one asked for. If it took none, the
        // lookup gives an empty list and every segment is expected to be off.
        const QStringList lit = display.getCharacterSegments().value(display.getCharacter());
        const QColor on(11, 151, 255), off(15, 15, 15);
        // The corner belongs to no segment, so it shows the background; magenta here would mean it
        // was not painted.
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::black));
        if (size >= 100) {
            // Small digits have segments of a few pixels: only the big ones are sampled.
            const auto segments = display.getSegments();
            for (auto it = segments.cbegin(); it != segments.cend(); ++it) {
                const QPoint at = innerPoint(it.value(), size);
                // Guards the test itself: toPoint() can shift the sample by half a pixel, so it is
                // scaled back and must still lie in the segment. Half a pixel is 0.044 units at
                // size 200 but 0.352 at size 25.
                QVERIFY(QPolygonF(it.value()).containsPoint(QPointF(at) * 17.6 / size, Qt::OddEvenFill));
                QCOMPARE(image.pixelColor(at), lit.contains(it.key()) ? on : off);
            }
            // The dot's centre is 10.277,14.65 in segment units, which is pixel 117,166 at size
            // 200.
            const QPoint dot = (display.getDotRect().center() * size / 17.6).toPoint();
            // The order matters: a missing dot is decided first, and only then can the flag or the
            // dp entry light it.
            const QColor dotColor = !hasDot ? QColor(Qt::black) : dotLit || lit.contains(QStringLiteral("dp")) ? on : off;
            QCOMPARE(image.pixelColor(dot), dotColor);
        }
    }

    void colorSchemes_data()
    {
        QTest::addColumn<int>("scheme");
        QTest::addColumn<QColor>("on");
        QTest::addColumn<QColor>("off");
        QTest::addColumn<QColor>("back");
        QTest::newRow("Red") << 0 << QColor(255, 0, 0) << QColor(40, 0, 0) << QColor(Qt::black);
        // The value 1 is passed over and leaves the colours of a new display, which are the same
        // as those of Green below.
        QTest::newRow("1 changes nothing") << 1 << QColor(3, 205, 157) << QColor(17, 37, 28) << QColor(Qt::black);
        QTest::newRow("Blue") << 2 << QColor(11, 151, 255) << QColor(15, 15, 15) << QColor(Qt::black);
        QTest::newRow("Yellow") << 3 << QColor(255, 225, 0) << QColor(70, 20, 10) << QColor(Qt::black);
        QTest::newRow("Green") << 4 << QColor(3, 205, 157) << QColor(17, 37, 28) << QColor(Qt::black);
        QTest::newRow("Lcd") << 5 << QColor(55, 55, 55) << QColor(114, 124, 99) << QColor(122, 134, 106);
    }

    void colorSchemes()
    {
        QFETCH(int, scheme);
        QFETCH(QColor, on);
        QFETCH(QColor, off);
        QFETCH(QColor, back);
        SevenSegmentDisplay display;
        // The table holds plain numbers so that it can include 1; the cast turns them into the
        // enum.
        display.setColorScheme(SevenSegmentDisplay::ColorScheme(scheme));
        QCOMPARE(display.getOnColor(), on);
        QCOMPARE(display.getOffColor(), off);
        QCOMPARE(display.getBackColor(), back);
    }

    void dotMatrixFont()
    {
        DotMatrixCharacterDisplay display;
        const auto font = display.getCharacters();
        // The codes 0x21 to 0x7E are 94 characters. As the loop finds each of them, the count
        // leaves no room for other keys.
        QCOMPARE(font.size(), 94);
        for (char16_t code = 0x21; code <= 0x7E; ++code) {
            const QString key(QChar{code});
            QVERIFY2(font.contains(key), qPrintable(key));
            // Seven rows of five columns: every row value within 0x1F.
            for (const QPoint& dot : font.value(key))
                QVERIFY2(dot.x() >= 0 && dot.x() <= 4 && dot.y() >= 0 && dot.y() <= 6, qPrintable(key));
        }
        // A space has no entry at all, so it is drawn like a character unknown to the font, with
        // all dots off.
        QVERIFY(!font.contains(QStringLiteral(" ")));
        // The order of dots within a glyph is not fixed by the test, so they are sorted first. In
        // this "A" the fifth row, 0x1F, is the crossbar over all five columns.
        QCOMPARE(sortedDots(font.value(QStringLiteral("A"))), dotsOf({0x0E, 0x11, 0x11, 0x11, 0x1F, 0x11, 0x11}));
        QCOMPARE(sortedDots(font.value(QStringLiteral("g"))), dotsOf({0x00, 0x0F, 0x11, 0x11, 0x0F, 0x01, 0x0E}));
        QCOMPARE(sortedDots(font.value(QStringLiteral("%"))), dotsOf({0x18, 0x19, 0x02, 0x04, 0x08, 0x13, 0x03}));
        QCOMPARE(sortedDots(font.value(QStringLiteral("~"))), dotsOf({0x00, 0x00, 0x00, 0x0D, 0x12, 0x00, 0x00}));
        // Copies: the font of the display stays as it is.
        auto copy = display.getCharacters();
        copy.clear();
        QCOMPARE(display.getCharacters().size(), 94);
    }

    void dotMatrixPaints_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<float>("size"); // 0: the new display's size
        QTest::addColumn<QSize>("resolution");
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<QList<int>>("rows"); // the glyph expected lit

        const QList<int> none{0, 0, 0, 0, 0, 0, 0};
        // The widget is 6 by 8 steps of 11 pixels, one step more than the 5 by 7 dots each way. At
        // size 40 the step is 5 pixels, which gives 30 by 40.
        QTest::newRow("new: G") << "G" << 0.f << QSize(5, 7) << QSize(66, 88)
                                << QList<int>{0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F};
        QTest::newRow("g is not G") << "g" << 0.f << QSize(5, 7) << QSize(66, 88)
                                    << QList<int>{0x00, 0x0F, 0x11, 0x11, 0x0F, 0x01, 0x0E};
        QTest::newRow("space") << " " << 0.f << QSize(5, 7) << QSize(66, 88) << none;
        // As with the segment digits, the whole text is the key, so two characters match no glyph.
        QTest::newRow("two characters") << "AB" << 0.f << QSize(5, 7) << QSize(66, 88) << none;
        QTest::newRow("outside the font") << QString(QChar(0xE9)) << 0.f << QSize(5, 7) << QSize(66, 88) << none;
        QTest::newRow("size 40") << "A" << 40.f << QSize(5, 7) << QSize(30, 40)
                                 << QList<int>{0x0E, 0x11, 0x11, 0x11, 0x1F, 0x11, 0x11};
        // More dots neither enlarge the widget nor stretch the glyph: it keeps the upper left 5 by
        // 7 dots and the added ones are off. At 11 pixels a step, the grid is 88 wide and runs
        // past the widget's 66.
        QTest::newRow("8 x 8 dots") << "H" << 0.f << QSize(8, 8) << QSize(66, 88)
                                    << QList<int>{0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11};
    }

    void dotMatrixPaints()
    {
        QFETCH(QString, character);
        QFETCH(float, size);
        QFETCH(QSize, resolution);
        QFETCH(QSize, pixels);
        QFETCH(QList<int>, rows);
        DotMatrixCharacterDisplay display;
        // A new display already shows "G", before anything is drawn on it.
        QCOMPARE(display.getCharacter(), QStringLiteral("G"));
        display.drawCharacter(character);
        display.setResolution(resolution);
        if (size > 0)
            display.setSize(size);
        QCOMPARE(display.minimumSize(), pixels);
        QCOMPARE(display.maximumSize(), pixels);

        // Painted into a larger picture: dots beyond the widget's edge would show there.
        QImage image(200, 200, QImage::Format_RGB32);
        // Magenta must survive right of the grid. With five columns at a step of 11, pixel 57 is
        // still inside the widget's width of 66, yet paintItself() has to leave it alone.
        image.fill(Qt::magenta);
        {
            // The inner block ends the painter before the pixels are read.
            QPainter painter(&image);
            display.paintItself(painter);
        }
        // A step is an eighth of the height, whatever the resolution: 88 gives 11 pixels and 40
        // gives 5.
        const qreal pitch = (size > 0 ? size : 88) / 8.0;
        const QList<QPoint> lit = dotsOf(rows);
        for (int x = 0; x < resolution.width(); ++x) {
            for (int y = 0; y < resolution.height(); ++y) {
                // A dot fills only the first part of its step, so its middle is taken at 0.4 and
                // the gap is probed at 0.9. For column 2 at a step of 11 this is 26.4, so pixel
                // 26.
                const QPoint centre = QPointF((x + 0.4) * pitch, (y + 0.4) * pitch).toPoint();
                // Dots outside the 5 by 7 glyph are never in the lit list, so they are expected in
                // the off colour.
                const QColor expected = lit.contains(QPoint(x, y)) ? QColor(18, 37, 17) : QColor(89, 213, 3);
                QVERIFY2(image.pixelColor(centre) == expected, qPrintable(QStringLiteral("dot %1,%2").arg(x).arg(y)));
            }
        }
        // The gap between the first two dots is the background.
        QCOMPARE(image.pixelColor(int(0.9 * pitch), int(0.4 * pitch)), QColor(161, 220, 4));
        // Nothing beyond the grid.
        QCOMPARE(image.pixelColor(int(resolution.width() * pitch + 2), 1), QColor(Qt::magenta));
    }
};

// The class with Q_OBJECT is declared in this .cpp, so the generated .moc has to be included below
// it.
NV_TEST_MAIN(TestLedDisplays)
#include "tst_leddisplays.moc"
