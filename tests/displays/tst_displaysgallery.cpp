// Renders the LED-look displays and the two game screens into displaysgallery.png in the
// working folder, for a person to look at.

#include "core/clock.h"
#include "core/randomsource.h"
#include "displays/dotmatrixcharacterdisplay.h"
#include "displays/sevensegmentdisplay.h"
#include "displays/snake.h"
#include "displays/tetris.h"
#include "support/testenv.h"
#include "support/widgets/gallery.h"
#include "support/widgets/galleryskin.h"
#include "widgets/digitalclock.h"
#include "support/testregistry.h"

#include <QHBoxLayout>
#include <QSettings>
#include <QtTest>

namespace {

// One row of segment digits, one per character.
QImage digitRow(int count, SevenSegmentDisplay::ColorScheme scheme, const QStringList& characters)
{
    // The row is on the stack and owns its digits as their parent, so they are all deleted on
    // return and only the grabbed image outlives the call.
    QWidget row;
    auto* layout = new QHBoxLayout(&row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const QString& character : characters) {
        auto* digit = new SevenSegmentDisplay(&row);
        digit->setColorScheme(scheme);
        // The count is set before the character is drawn because the character is looked up in the
        // table of the current segment set: a new 7-segment digit, for example, has no entry for
        // "A".
        digit->setSegmentsCount(count);
        digit->setSize(60);
        digit->drawCharacter(character);
        layout->addWidget(digit);
    }
    return nvtest::grabWindow(&row);
}

// Makes one display per QChar, so the nine characters of "NvD 2.5?g" give nine cells. The space
// keeps its cell, with every dot off, since the font has no glyph for it.
QImage dotMatrixRow(const QString& text)
{
    QWidget row;
    auto* layout = new QHBoxLayout(&row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const QChar c : text) {
        auto* character = new DotMatrixCharacterDisplay(&row);
                character->drawCharacter(QString(c));
        layout->addWidget(character);
    }
    return nvtest::grabWindow(&row);
}

// Puts the game into a fixed state through the base class's members, after the base constructor
// has run, so that the picture does not depend on play.
class SnakeShot : public Snake
{
public:
    SnakeShot()
    {
        // With the timer stopped first, no tick can move the snake between here and the grab.
        m_timer.stop();
        // Each cell touches the next, so the seven cells form one unbroken body with two bends.
        // The award at 7,4 lies on none of them.
        m_body = {{3, 12}, {3, 13}, {4, 13}, {5, 13}, {6, 13}, {6, 14}, {6, 15}};
        m_direction = Up;
        m_awards = {{7, 4}};
        setScore(120);
        // One step by hand, last, so that it works on the body, direction and score set above.
        timeout();
    }
};

class TetrisShot : public Tetris
{
public:
    TetrisShot()
    {
        m_timer.stop();
        // Three rows of ten cells. Each has at least one gap, so none is complete, and column 3 is
        // open in all three.
        m_rows = {{true, true, true, false, true, true, true, true, true, true},
                  {true, true, false, false, true, true, true, false, true, true},
                  {false, true, false, false, false, true, true, false, false, false}};
        m_current = Tetramino(Tetramino::T);
        m_position = {3, 5};
        setScore(1300);
        timeout();
    }
};

} // namespace

// Checks only that the skin is applied and the galleries are saved; the look itself is left to the
// viewer.
class TestDisplaysGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QtTest runs this once before gallery(), so the clock, the stored scores and the skin are
        // in place before any widget is built.
        Clock::install(new ManualClock);
        // Both stored records are above the scores the shots set, 120 and 1300.
        QSettings().setValue(QStringLiteral("snake_hi_score"), 370);
        QSettings().setValue(QStringLiteral("tetris_hi_score"), 4200);
        QVERIFY(nvtest::applyGallerySkin());
    }

    void gallery()
    {
        const QList<QPair<QString, SevenSegmentDisplay::ColorScheme>> schemes = {
            {QStringLiteral("Red"), SevenSegmentDisplay::Red},       {QStringLiteral("Blue"), SevenSegmentDisplay::Blue},
            {QStringLiteral("Yellow"), SevenSegmentDisplay::Yellow}, {QStringLiteral("Green"), SevenSegmentDisplay::Green},
            {QStringLiteral("Lcd"), SevenSegmentDisplay::Lcd}};
        QList<QPair<QString, QImage>> pictures;
        for (const auto& scheme : schemes) {
            // Each list entry goes to one digit as a whole, so "all" is a single table key and not
            // three letters.
            pictures << qMakePair(scheme.first + QStringLiteral(", 7 segments"),
                                  digitRow(7, scheme.second, {"1", "2", "-", "8", "9", "all"}));
            pictures << qMakePair(scheme.first + QStringLiteral(", 14 segments"),
                                  digitRow(14, scheme.second, {"N", "V", "K", "e", "7", "*"}));
            pictures << qMakePair(scheme.first + QStringLiteral(", 16 segments"),
                                  digitRow(16, scheme.second, {"W", "0", "R", "S", "/", "ALL"}));
        }
        pictures << qMakePair(QStringLiteral("Dot matrix"), dotMatrixRow(QStringLiteral("NvD 2.5?g")));
        DigitalClock clock;
        // A fixed time keeps the picture the same from run to run.
        clock.setDateTime(QDateTime(QDate(2026, 12, 15), QTime(7, 45, 3)));
        pictures << qMakePair(QStringLiteral("Digital clock"), nvtest::grabWindow(&clock));
        QVERIFY(nvtest::saveGallery(nvtest::sheet(pictures, 3), QStringLiteral("displaysgallery")));

        // The games are built only now, after the records were stored, and are saved as a second
        // gallery.
        SnakeShot snake;
        TetrisShot tetris;
        QVERIFY(nvtest::saveGallery(nvtest::sheet({qMakePair(QStringLiteral("Snake"), nvtest::grabWindow(&snake)),
                                                   qMakePair(QStringLiteral("Falling blocks"), nvtest::grabWindow(&tetris))},
                                                  2),
                                    QStringLiteral("gamesgallery")));
    }
};

NV_TEST_MAIN(TestDisplaysGallery)
#include "tst_displaysgallery.moc"
