// The brick-game screen and its two games, driven with keys and their step called directly;
// the random source is seeded from a fixed clock, so every run places the same food and pieces.

#include "core/clock.h"
#include "core/randomsource.h"
#include "displays/brickgamedisplay.h"
#include "displays/sevensegmentdisplay.h"
#include "displays/snake.h"
#include "displays/tetris.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QtTest>

#include <algorithm>

namespace {

// The four digits of a counter, left to right; the score's row is the upper one.
QString counter(const QWidget& display, bool high)
{
    // findChildren gives the digits in the order of the object tree, not of the screen, so they
    // are filtered by row and then sorted by x before they are read.
    QList<SevenSegmentDisplay*> digits;
    for (SevenSegmentDisplay* digit : display.findChildren<SevenSegmentDisplay*>()) {
        // The two rows stand at y 20 and y 52, and 40 separates them: the high score has y 52, the
        // score y 20.
        if ((digit->y() > 40) == high)
            digits << digit;
    }
    std::sort(digits.begin(), digits.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
    QString text;
    for (SevenSegmentDisplay* digit : digits)
        text += digit->getCharacter();
    return text;
}

QImage rendered(QWidget& widget)
{
    QImage image(widget.minimumSize(), QImage::Format_RGB32);
    // Magenta is none of the display's colours, so a spot the widget leaves unpainted cannot pass
    // for a lit or unlit brick.
    image.fill(Qt::magenta);
    widget.render(&image);
    return image;
}

QColor brickColor(const QImage& image, const BrickGameDisplay& display, QPoint brick, bool preview = false)
{
    // The centre of the brick is sampled, away from its edges; preview chooses the small field of
    // the next piece instead of the main one.
    return image.pixelColor(display.brickRect(brick, preview).center());
}

const QColor lit(0, 0, 0);
const QColor unlit(134, 151, 143);

// Orders by row, then by column, for comparing lists where the order of the bricks does not
// matter.
QList<QPoint> sortedPoints(QList<QPoint> points)
{
    std::sort(points.begin(), points.end(), [](QPoint a, QPoint b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); });
    return points;
}

// Opens the snake's protected state to the tests. With the timer stopped, the game moves when step
// is called and not while the event loop runs.
class SnakeProbe : public Snake
{
public:
    SnakeProbe() { m_timer.stop(); }
    void step() { timeout(); }
    // Replaces the body (head first), the direction and the food; the score and the game-over
    // state stay as they were.
    void place(QList<QPoint> body, int direction, QList<QPoint> awards)
    {
        m_body = body;
        m_direction = direction;
        m_awards = awards;
    }
    // Ends the game without a collision, for tests that need just what follows the end.
    void gameOver() { slotGameOver(); }
};

// Like SnakeProbe for the falling pieces, but the timer needs stopping again after a step, and the
// erasing of a full row is left to the game's own timing.
class TetrisProbe : public Tetris
{
public:
    TetrisProbe() { m_timer.stop(); }
    // One step; the game's own pace stays off (a landing restarts it).
    void step()
    {
        timeout();
        m_timer.stop();
    }
    // Puts a chosen piece over a chosen field. The rows run from the bottom up, so rows[0] is y
    // 19, and the list is no longer than the stack is high; without rows the field is empty.
    void place(Tetramino piece, QPoint position, QList<QList<bool>> rows = {})
    {
        m_current = piece;
        m_position = position;
        m_rows = rows;
        // The new piece has not been shown yet, whatever the replaced one had reached.
        m_currentDrawn = false;
    }
    // A timer with blocked signals still counts as active but moves nothing, so both conditions
    // are needed to say that the game runs.
    bool stepping() const { return m_timer.isActive() && !m_timer.signalsBlocked(); }
    // The game blocks its timer's signals while a full row is being erased; this is how the tests
    // see that an erase is under way.
    bool paused() const { return m_timer.signalsBlocked(); }
    // The landing step itself is not counted: an O that goes from y -1 to y 18 and then settles
    // gives 19. The result is -1 if the piece is still falling after maxSteps.
    int fallen(int maxSteps)
    {
        // Steps until the piece lands; the number of steps it fell.
        const Tetramino piece = m_current;
        const QPoint start = m_position;
        for (int i = 0; i < maxSteps; ++i) {
            const QPoint before = m_position;
            step();
            // After a landing the next piece is current and back at the entry, so the position has
            // not simply gone one row down; a changed shape tells the same.
            if (m_position.y() != before.y() + 1 || m_current.getShape() != piece.getShape())
                return before.y() - start.y();
        }
        return -1;
    }
};

// Row of the 10-wide field with the given columns set.
QList<bool> row(std::initializer_list<int> set)
{
    QList<bool> cells;
    for (int x = 0; x < 10; ++x)
        cells << (std::find(set.begin(), set.end(), x) != set.end());
    return cells;
}

// The reverse of row: the given columns are the gaps, and an empty list gives a complete row.
QList<bool> fullRowBut(std::initializer_list<int> unset)
{
    QList<bool> cells;
    for (int x = 0; x < 10; ++x)
        cells << (std::find(unset.begin(), unset.end(), x) == unset.end());
    return cells;
}

} // namespace

// The games take their record from the settings when they are built, so a test that needs a record
// writes it before it makes its probe. Steps are then called by hand and the state is read back
// through the getters, the counters or a rendered image.
class TestBrickGames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The clock goes in before the random source is made, since the source's seed comes from
        // it.
        Clock::install(new ManualClock);
        RandomSource::install(new RandomSource);
    }

    // Qt Test calls this before each test function and each data row, so a record stored by one
    // game does not show up in the next.
    void init()
    {
        QSettings settings;
        settings.remove(QStringLiteral("snake_hi_score"));
        settings.remove(QStringLiteral("tetris_hi_score"));
    }

    void displayCounters()
    {
        BrickGameDisplay display;
        QCOMPARE(display.minimumSize(), QSize(248, 328));
        QCOMPARE(counter(display, false), QStringLiteral("0000"));
        QCOMPARE(counter(display, true), QStringLiteral("0000"));
        const auto digits = display.findChildren<SevenSegmentDisplay*>();
        QCOMPARE(digits.size(), 8);
        for (SevenSegmentDisplay* digit : digits) {
            QCOMPARE(digit->size(), QSize(11, 16));
            // The digits are 11 wide and 11 apart, so the four of a row touch: 168 + 11 = 179.
            QVERIFY(QList<int>({168, 179, 190, 201}).contains(digit->x()));
            QVERIFY(QList<int>({20, 52}).contains(digit->y()));
        }
        display.setScore(7);
        display.setHighScore(12345);
        QCOMPARE(counter(display, false), QStringLiteral("0007"));
        // A number too long for the counter loses its last digits, not its first; the value itself
        // stays whole, as the check of getHighScore below shows.
        QCOMPARE(counter(display, true), QStringLiteral("1234"));

        // Ctrl+Delete clears the record shown; Delete alone does nothing.
        QTest::keyClick(&display, Qt::Key_Delete);
        QCOMPARE(display.getHighScore(), 12345);
        QTest::keyClick(&display, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(display.getHighScore(), 0);
        QCOMPARE(counter(display, true), QStringLiteral("0000"));
    }

    void displayPaintsBricks()
    {
        BrickGameDisplay display;
        display.setSolidPoints({{0, 0}, {9, 19}});
        // The second argument is the blink phase in which these bricks are lit. Brick (9, 19) is
        // solid as well, to show that being solid wins over blinking.
        display.setBlinkPoints({{3, 4}, {9, 19}}, 0);
        display.setSolidPoints2({{1, 1}});
        display.setScore(7);
        display.setHighScore(1234);
        QImage image = rendered(display);
        QCOMPARE(image.size(), QSize(248, 328));
        QCOMPARE(brickColor(image, display, {0, 0}), lit);
        QCOMPARE(brickColor(image, display, {9, 19}), lit);
        QCOMPARE(brickColor(image, display, {3, 4}), lit); // phase 0
        QCOMPARE(brickColor(image, display, {5, 5}), unlit);
        QCOMPARE(brickColor(image, display, {1, 1}, true), lit);
        QCOMPARE(brickColor(image, display, {2, 1}, true), unlit);
        QCOMPARE(image.pixelColor(4, 4), lit); // the field's frame
        // Outside the frame the background has a colour of its own, different from an unlit brick.
        QCOMPARE(image.pixelColor(2, 2), QColor(156, 178, 165));

        // Phase 1: the blinking brick at half intensity, the solid one stays lit.
        QMetaObject::invokeMethod(&display, "blinkTimeout");
        QCOMPARE(display.getBlinkIndex(), 1);
        image = rendered(display);
        const QColor half = brickColor(image, display, {3, 4});
        // Halfway between lit (0, 0, 0) and unlit (134, 151, 143) is about (67, 75, 71); the
        // tolerance of 1 leaves room for rounding.
        QVERIFY2(qAbs(half.red() - 67) <= 1 && qAbs(half.green() - 75) <= 1 && qAbs(half.blue() - 71) <= 1,
                 qPrintable(half.name()));
        QCOMPARE(brickColor(image, display, {9, 19}), lit);
        QMetaObject::invokeMethod(&display, "blinkTimeout");
        // Two phases are the default, so the second timeout wraps from 1 back to 0.
        QCOMPARE(display.getBlinkIndex(), 0);

        // Three phases, lit in two: two thirds of the lit colour in the third.
        display.setBlinksCount(3);
        // Phase 0 keeps the points set above, so brick (3, 4) is now lit in phases 0 and 1 and
        // dark in phase 2.
        display.setBlinkPoints({{3, 4}}, 1);
        QMetaObject::invokeMethod(&display, "blinkTimeout");
        QMetaObject::invokeMethod(&display, "blinkTimeout");
        QCOMPARE(display.getBlinkIndex(), 2);
        image = rendered(display);
        const QColor third = brickColor(image, display, {3, 4});
        // Lit in two phases of three leaves one third of the unlit colour: 134 / 3, 151 / 3 and
        // 143 / 3 round to 45, 50 and 48.
        QVERIFY2(qAbs(third.red() - 45) <= 1 && qAbs(third.green() - 50) <= 1 && qAbs(third.blue() - 48) <= 1,
                 qPrintable(third.name()));
        // Fewer phases than the current one: back to the first.
        display.setBlinksCount(1);
        QCOMPARE(display.getBlinkIndex(), 0);
    }

    // Blinking follows show and hide: a display that was never shown does not blink, and one that
    // is hidden stops.
    void displayBlinksWhileShown()
    {
        BrickGameDisplay display;
        QVERIFY(!display.isBlinking());
        display.show();
        QVERIFY(QTest::qWaitForWindowExposed(&display));
        QVERIFY(display.isBlinking());
        // Here the display's own timer has to advance the phase, so the check waits in the event
        // loop.
        QTRY_COMPARE(display.getBlinkIndex(), 1);
        display.hide();
        QVERIFY(!display.isBlinking());
        // Hiding stops the blinking but keeps the phase it had reached.
        QCOMPARE(display.getBlinkIndex(), 1);
        display.show();
        QVERIFY(display.isBlinking());
    }

    void snakeStarts()
    {
        QSettings().setValue(QStringLiteral("snake_hi_score"), 30);
        SnakeProbe snake;
        QCOMPARE(snake.getBody(), (QList<QPoint>{{5, 8}, {5, 9}, {5, 10}}));
        QCOMPARE(snake.getAwards().size(), 1);
        QVERIFY(!snake.getBody().contains(snake.getAwards().first()));
        QCOMPARE(snake.getDirection(), int(Snake::Still));
        QCOMPARE(counter(snake, false), QStringLiteral("0000"));
        QCOMPARE(counter(snake, true), QStringLiteral("0030"));
        // Waiting: the step only draws, the head and the food blinking.
        snake.step();
        QCOMPARE(snake.getBody().first(), QPoint(5, 8));
        QCOMPARE(sortedPoints(snake.getSolidPoints()), (QList<QPoint>{{5, 9}, {5, 10}}));
        // The head comes first and the food after it; this list is compared unsorted, so the order
        // counts.
        QCOMPARE(snake.getBlinkPoints(0), QList<QPoint>() << QPoint(5, 8) << snake.getAwards());
    }

    void snakeTurns_data()
    {
        QTest::addColumn<QList<int>>("keys"); // each key, then a step when followed by 0
        QTest::addColumn<int>("direction");
        // The waiting snake stands upright with its head on top, so Down would lead straight into
        // its neck and is refused; the other three directions start the game.
        QTest::newRow("Down first does nothing") << QList<int>{Qt::Key_Down} << int(Snake::Still);
        QTest::newRow("Up starts") << QList<int>{Qt::Key_Up} << int(Snake::Up);
        QTest::newRow("Left starts") << QList<int>{Qt::Key_Left} << int(Snake::Left);
        QTest::newRow("Right starts") << QList<int>{Qt::Key_Right} << int(Snake::Right);
        QTest::newRow("no turning back") << QList<int>{Qt::Key_Up, 0, Qt::Key_Down} << int(Snake::Up);
        // A turn is checked against the direction of the last step, not against the last key. The
        // snake last moved Up, so Down is refused although Left was already accepted; otherwise
        // the next step would run into the neck.
        QTest::newRow("Left then Down in one step") << QList<int>{Qt::Key_Up, 0, Qt::Key_Left, Qt::Key_Down}
                                                    << int(Snake::Left);
        // The step to the left has been made, so Down is now a plain turn and is taken.
        QTest::newRow("Left, step, Down") << QList<int>{Qt::Key_Up, 0, Qt::Key_Left, 0, Qt::Key_Down}
                                          << int(Snake::Down);
        QTest::newRow("Right while left") << QList<int>{Qt::Key_Left, 0, Qt::Key_Right} << int(Snake::Left);
    }

    void snakeTurns()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, direction);
        SnakeProbe snake;
        for (int key : keys) {
            // A 0 in the list stands for a step, so the data decides which keys fall between the
            // same two steps.
            if (key)
                QTest::keyClick(&snake, Qt::Key(key));
            else
                snake.step();
        }
        QCOMPARE(snake.getDirection(), direction);
    }

    // The field is 10 wide and 20 high and has no walls: a head that leaves on one side comes in
    // on the opposite one, in the same row or column.
    void snakeMovesAndWraps_data()
    {
        QTest::addColumn<QList<QPoint>>("body");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QPoint>("head");
        QTest::newRow("up") << QList<QPoint>{{5, 8}, {5, 9}, {5, 10}} << int(Snake::Up) << QPoint(5, 7);
        QTest::newRow("left from column 0") << QList<QPoint>{{0, 3}, {1, 3}, {2, 3}} << int(Snake::Left) << QPoint(9, 3);
        QTest::newRow("right from column 9") << QList<QPoint>{{9, 3}, {8, 3}, {7, 3}} << int(Snake::Right)
                                             << QPoint(0, 3);
        QTest::newRow("up from row 0") << QList<QPoint>{{4, 0}, {4, 1}, {4, 2}} << int(Snake::Up) << QPoint(4, 19);
        QTest::newRow("down from row 19") << QList<QPoint>{{4, 19}, {4, 18}, {4, 17}} << int(Snake::Down)
                                          << QPoint(4, 0);
    }

    void snakeMovesAndWraps()
    {
        QFETCH(QList<QPoint>, body);
        QFETCH(int, direction);
        QFETCH(QPoint, head);
        SnakeProbe snake;
        // The food lies off the path, so the snake moves without growing.
        snake.place(body, direction, {{8, 15}});
        snake.step();
        // A step puts the new head in front and drops the tail: of three old bricks the first two
        // remain.
        QCOMPARE(snake.getBody(), QList<QPoint>() << head << body.mid(0, 2));
        QVERIFY(!snake.isGameOver());
        QCOMPARE(snake.getSolidPoints(), body.mid(0, 2));
        QCOMPARE(snake.getBlinkPoints(0), (QList<QPoint>{head, {8, 15}}));
    }

    void snakeEats()
    {
        SnakeProbe snake;
        // The food is right above the head, so the next step eats it: the tail stays, the length
        // goes from 3 to 4 and the score rises by 10.
        snake.place({{5, 8}, {5, 9}, {5, 10}}, Snake::Up, {{5, 7}});
        snake.step();
        QCOMPARE(snake.getBody(), (QList<QPoint>{{5, 7}, {5, 8}, {5, 9}, {5, 10}}));
        QCOMPARE(snake.getScore(), 10);
        QCOMPARE(counter(snake, false), QStringLiteral("0010"));
        QCOMPARE(snake.getAwards().size(), 1);
        QVERIFY(snake.getAwards().first() != QPoint(5, 7));
        QVERIFY(!snake.getBody().contains(snake.getAwards().first()));
        snake.step();
        QCOMPARE(snake.getBody().size(), 4); // grows once only
    }

    void snakeDiesAndStartsAgain_data()
    {
        QTest::addColumn<QList<QPoint>>("body");
        QTest::addColumn<int>("direction");
        // A hook: moving left runs into its own body.
        QTest::newRow("into the body") << QList<QPoint>{{5, 5}, {5, 6}, {4, 6}, {4, 5}, {4, 4}} << int(Snake::Left);
        // The head would enter (4, 5), the brick the tail is about to leave. That still counts as
        // a collision, since the whole body is checked before the tail moves on.
        QTest::newRow("into the tail") << QList<QPoint>{{5, 5}, {5, 6}, {4, 6}, {4, 5}} << int(Snake::Left);
        // From (0, 7) the step left wraps to (9, 7), which the body holds: the collision is
        // checked after the wrap.
        QTest::newRow("wrapping onto the body")
            << QList<QPoint>{{0, 7}, {1, 7}, {1, 8}, {0, 8}, {9, 8}, {9, 7}, {9, 6}} << int(Snake::Left);
    }

    void snakeDiesAndStartsAgain()
    {
        QFETCH(QList<QPoint>, body);
        QFETCH(int, direction);
        QSettings().setValue(QStringLiteral("snake_hi_score"), 20);
        SnakeProbe snake;
        // The score is above the stored record of 20, so the test can tell when the new record is
        // written.
        snake.setScore(30);
        snake.place(body, direction, {{8, 15}});
        snake.step();
        QVERIFY(snake.isGameOver());
        QCOMPARE(snake.getBody(), body); // the step ends there

        // The curtain closes from the top, over the snake.
        snake.step();
        QCOMPARE(snake.getCurtainRows(), 1);
        QVERIFY(snake.getSolidPoints().contains(QPoint(7, 0)));
        QVERIFY(snake.getSolidPoints().contains(body.last()));
        QVERIFY(snake.getBlinkPoints(0).isEmpty());
        // The first row came with the step above; 19 more close the curtain over 20 rows of 10
        // bricks, 200 in all, and the body is gone by then.
        for (int i = 1; i < 20; ++i)
            snake.step();
        QCOMPARE(snake.getCurtainRows(), 20);
        QCOMPARE(snake.getSolidPoints().size(), 200);
        QVERIFY(snake.getBody().isEmpty());
        // The curtain opens one row a step as well, from 20 down to 1.
        for (int i = 0; i < 19; ++i)
            snake.step();
        QCOMPARE(snake.getCurtainRows(), 1);
        QCOMPARE(snake.getSolidPoints().size(), 10);
        // The beaten record is not stored while the curtain moves; that happens with the step that
        // starts the new game.
        QCOMPARE(QSettings().value(QStringLiteral("snake_hi_score")).toInt(), 20);

        // Open again: a fresh game waits, the beaten record stored and shown.
        snake.step();
        QVERIFY(!snake.isGameOver());
        QCOMPARE(snake.getCurtainRows(), 0);
        QCOMPARE(snake.getBody(), (QList<QPoint>{{5, 8}, {5, 9}, {5, 10}}));
        QCOMPARE(snake.getAwards().size(), 1);
        QCOMPARE(snake.getDirection(), int(Snake::Still));
        QCOMPARE(QSettings().value(QStringLiteral("snake_hi_score")).toInt(), 30);
        QCOMPARE(counter(snake, true), QStringLiteral("0030"));
        snake.step();
        QCOMPARE(counter(snake, false), QStringLiteral("0000"));
    }

    void snakeRecordClearedByKey()
    {
        QSettings().setValue(QStringLiteral("snake_hi_score"), 500);
        SnakeProbe snake;
        QTest::keyClick(&snake, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(counter(snake, true), QStringLiteral("0000"));
        // 10 is far below the old 500, so it becomes the record only if the key really cleared
        // what the game compares with.
        snake.setScore(10);
        snake.gameOver();
        // The curtain takes 20 steps to close and 20 to open, and the last of them starts the new
        // game.
        for (int i = 0; i < 40; ++i)
            snake.step();
        QVERIFY(!snake.isGameOver());
        QCOMPARE(QSettings().value(QStringLiteral("snake_hi_score")).toInt(), 10);
    }

    void snakeFillingTheFieldEnds()
    {
        // A snake winding over the whole field but one brick, its food on that brick.
        QList<QPoint> body;
        for (int y = 0; y < 20; ++y) {
            // Even rows run left to right and odd ones right to left, so neighbours in the list
            // are neighbours in the field and form a possible snake.
            for (int i = 0; i < 10; ++i)
                body << QPoint(y % 2 ? 9 - i : i, y);
        }
        std::reverse(body.begin(), body.end()); // head at the end of the last row
        const QPoint food = body.takeFirst();    // (0, 19): the head is at (1, 19), moving left
        SnakeProbe snake;
        snake.place(body, Snake::Left, {food});
        snake.step();
        QCOMPARE(snake.getBody().size(), 200);
        QCOMPARE(snake.getScore(), 10);
        // With the last brick eaten the body covers all 200, and no free place is left for new
        // food. The game therefore ends although nothing was hit, and the list of food stays
        // empty.
        QVERIFY(snake.isGameOver());
        QVERIFY(snake.getAwards().isEmpty());
        snake.step();
        QCOMPARE(snake.getCurtainRows(), 1);
    }

    void tetrisStarts()
    {
        QSettings().setValue(QStringLiteral("tetris_hi_score"), 1500);
        TetrisProbe game;
        QCOMPARE(counter(game, false), QStringLiteral("0000"));
        QCOMPARE(counter(game, true), QStringLiteral("1500"));
        QVERIFY(game.getCurrent().getShape() != Tetramino::NoShape);
        QVERIFY(game.getNext().getShape() != Tetramino::NoShape);
        QList<QPoint> preview;
        for (const QPoint& cell : game.getNext().getPoints())
            preview << cell + QPoint(1, 1);
        // The preview shows the next piece moved by (1, 1), because the cells of a piece can have
        // negative coordinates.
        QCOMPARE(game.getSolidPoints2(), preview);

        const QList<QPoint> cells = game.getCurrent().getPoints();
        const int top = std::min_element(cells.begin(), cells.end(), [](QPoint a, QPoint b) { return a.y() < b.y(); })->y();
        // The piece enters with its topmost cell at y -1, just above the field; top is that cell's
        // own y, so -1 - top is the position that puts it there.
        QCOMPARE(game.getPosition(), QPoint(4, -1 - top));
        QVERIFY(game.getSolidPoints().isEmpty());
        game.step();
        QList<QPoint> shown;
        // One step moves the piece down a row, so its topmost cell is now at y 0. Nothing of it
        // was shown before that step.
        for (const QPoint& cell : cells)
            shown << cell + QPoint(4, -top);
        QCOMPARE(sortedPoints(game.getSolidPoints()), sortedPoints(shown));
    }

    void tetraminoShapes()
    {
        // The upright I of the preview stands in its column 2.
        QList<QPoint> i;
        for (const QPoint& cell : Tetramino(Tetramino::I).getPoints())
            i << cell + QPoint(1, 1);
        QCOMPARE(i, (QList<QPoint>{{2, 0}, {2, 1}, {2, 2}, {2, 3}}));
        Tetramino t(Tetramino::T);
        // Rotations are numbered 0 to 3 and wrap: one back from 0 is 3, and one forward from 3 is
        // 0 again.
        QCOMPARE(t.rotate(Tetramino::Backward), 3);
        QCOMPARE(t.getPoints(), (QList<QPoint>{{0, -1}, {0, 0}, {0, 1}, {-1, 0}}));
        QCOMPARE(t.getRotated(Tetramino::Forward).getRotationIndex(), 0);
        QVERIFY(Tetramino().getPoints().isEmpty());
    }

    // A move or turn that would leave the field or meet a settled brick is refused as a whole:
    // position and rotation stay as they were.
    void tetrisMovesAndIsBlocked_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QList<QList<bool>>>("rows");
        QTest::addColumn<int>("key");
        QTest::addColumn<QPoint>("after");
        QTest::addColumn<int>("rotation");
        QTest::newRow("left") << int(Tetramino::O) << QPoint(4, 5) << QList<QList<bool>>() << int(Qt::Key_Left)
                              << QPoint(3, 5) << 0;
        QTest::newRow("right") << int(Tetramino::O) << QPoint(4, 5) << QList<QList<bool>>() << int(Qt::Key_Right)
                               << QPoint(5, 5) << 0;
        QTest::newRow("left wall") << int(Tetramino::O) << QPoint(0, 5) << QList<QList<bool>>() << int(Qt::Key_Left)
                                   << QPoint(0, 5) << 0;
        // An O covers its position's column and the one to the right, so at x 8 it already touches
        // column 9, the last one.
        QTest::newRow("right wall") << int(Tetramino::O) << QPoint(8, 5) << QList<QList<bool>>() << int(Qt::Key_Right)
                                    << QPoint(8, 5) << 0;
        QTest::newRow("rotate") << int(Tetramino::T) << QPoint(4, 5) << QList<QList<bool>>() << int(Qt::Key_Up)
                                << QPoint(4, 5) << 1;
        // The upright I lying down would reach column -1.
        QTest::newRow("no rotation over the wall") << int(Tetramino::I) << QPoint(-1, 5) << QList<QList<bool>>()
                                                   << int(Qt::Key_Up) << QPoint(-1, 5) << 0;
        // Rows 0 and 1 (y 19 and 18) hold a brick in column 3: the O beside it at y 18..19 cannot go left.
        QTest::newRow("settled brick") << int(Tetramino::O) << QPoint(4, 18)
                                       << QList<QList<bool>>{row({3}), row({3})} << int(Qt::Key_Left) << QPoint(4, 18)
                                       << 0;
    }

    void tetrisMovesAndIsBlocked()
    {
        QFETCH(int, shape);
        QFETCH(QPoint, position);
        QFETCH(QList<QList<bool>>, rows);
        QFETCH(int, key);
        QFETCH(QPoint, after);
        QFETCH(int, rotation);
        TetrisProbe game;
        game.place(Tetramino(Tetramino::Shape(shape)), position, rows);
        QTest::keyClick(&game, Qt::Key(key));
        // The key acts at once; no step is needed before the new position can be read.
        QCOMPARE(game.getPosition(), after);
        QCOMPARE(game.getCurrent().getRotationIndex(), rotation);
        QCOMPARE(game.getRows(), rows);
    }

    void tetrisLands()
    {
        TetrisProbe game;
        // Read before the fall, since the landing makes this piece the current one and draws
        // another as next.
        const Tetramino::Shape next = game.getNext().getShape();
        game.place(Tetramino(Tetramino::O), QPoint(4, -1));
        // From the entry to the bottom: 19 rows, then it lands.
        QCOMPARE(game.fallen(30), 19);
        QCOMPARE(game.getRows(), (QList<QList<bool>>{row({4, 5}), row({4, 5})}));
        QCOMPARE(game.getCurrent().getShape(), next);
        // The next one lands on it.
        game.place(Tetramino(Tetramino::O), QPoint(5, -1), game.getRows());
        // The second O shares column 5 with the first, which fills y 18 and 19. It stops with its
        // position at y 16, 17 rows below the entry at -1.
        QCOMPARE(game.fallen(30), 17);
        QCOMPARE(game.getRows(), (QList<QList<bool>>{row({4, 5}), row({4, 5}), row({5, 6}), row({5, 6})}));
        // None of the rows is complete, so no erase starts.
        QVERIFY(!game.paused());
    }

    void tetrisPieceThatCannotEnter()
    {
        // A stack up to the top in columns 4 and 5: the new piece settles nothing of its own.
        QList<QList<bool>> rows;
        for (int i = 0; i < 20; ++i)
            rows << row({4, 5});
        TetrisProbe game;
        game.place(Tetramino(Tetramino::O), QPoint(4, -1), rows);
        game.step();
        // The blocked piece adds no bricks, not even the row above the field; the list stays at 20
        // rows.
        QCOMPARE(game.getRows(), rows);
        QCOMPARE(game.getPosition().x(), 4);
    }

    void tetrisClearsRows()
    {
        QSettings().setValue(QStringLiteral("tetris_hi_score"), 150);
        TetrisProbe game;
        // Two rows missing columns 4 and 5, a brick above: an O completes both.
        game.place(Tetramino(Tetramino::O), QPoint(4, -1),
                   {fullRowBut({4, 5}), fullRowBut({4, 5}), row({0})});
        // The landing step finds the lower full row and starts its erase, so the game is paused as
        // soon as fallen returns.
        QCOMPARE(game.fallen(30), 19);
        QVERIFY(game.paused());
        // Erased from the middle outwards at the game's own pace, two bricks a step: what is
        // left of the bottom row is its two ends. Five steps empty the row, a sixth removes it.
        int steps = 0;
        while (game.paused()) {
            // The limit makes an erase that does not end fail here instead of hanging the test.
            QVERIFY2(++steps <= 6, "the erase does not end");
            const QList<QPoint> shown = game.getSolidPoints();
            QList<int> left;
            for (const QPoint& p : shown) {
                if (p.y() == 19)
                    left << p.x();
            }
            // A brick that is left must have its neighbour on the wall side, or be at the wall
            // itself: the gap grows outwards from the middle without leaving holes.
            for (int x : left)
                QVERIFY2(left.contains(x < 5 ? x - 1 : x + 1) || x == 0 || x == 9, qPrintable(QString::number(x)));
            QVERIFY(left.contains(0) || left.isEmpty());
            // Waits for the next change of the picture. The end of the pause counts too, since the
            // last step may end the loop.
            QTRY_VERIFY(game.getSolidPoints() != shown || !game.paused());
        }
        QCOMPARE(game.getScore(), 100);
        QVERIFY(!game.paused());
        // One erase removes one row. The other full row slides down to the bottom, with the single
        // brick above it.
        QCOMPARE(game.getRows(), (QList<QList<bool>>{fullRowBut({}), row({0})}));
        // 100 points do not beat the record of 150, so neither the shown nor the stored value
        // changes.
        QCOMPARE(game.getHighScore(), 150);
        QCOMPARE(QSettings().value(QStringLiteral("tetris_hi_score")).toInt(), 150);
        // The second row at the following step; the record goes up at once.
        game.step();
        QVERIFY(game.paused());
        QTRY_COMPARE(game.getScore(), 200);
        QCOMPARE(game.getRows(), (QList<QList<bool>>{row({0})}));
        // The score passes the record during play and is stored right then, unlike the snake's,
        // which waits for the new game.
        QCOMPARE(game.getHighScore(), 200);
        QCOMPARE(counter(game, true), QStringLiteral("0200"));
        QCOMPARE(QSettings().value(QStringLiteral("tetris_hi_score")).toInt(), 200);
        // With both rows gone the single brick has come down from y 17 to y 19.
        QCOMPARE(game.getSolidPoints(), (QList<QPoint>{{0, 19}}));
    }

    void tetrisDropsFasterWhileDownIsHeld()
    {
        TetrisProbe game;
        QCOMPARE(game.getStepInterval(), 300);
        QTest::keyPress(&game, Qt::Key_Down);
        // Holding Down makes the steps four times as fast: 75 instead of 300.
        QCOMPARE(game.getStepInterval(), 75);
        // The probe had stopped the timer, so a running one shows that the key press itself
        // started it.
        QVERIFY(game.stepping());
        // Repeats of the held key change nothing.
        QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(&game, &repeat);
        QCOMPARE(game.getStepInterval(), 75);
        QTest::keyRelease(&game, Qt::Key_Down);
        QCOMPARE(game.getStepInterval(), 300);

        // A landing brings back the normal pace while Down is still held.
        QTest::keyPress(&game, Qt::Key_Down);
        // An O at y 17 has one row left: the first step takes it to the bottom at the fast pace
        // and the second settles it.
        game.place(Tetramino(Tetramino::O), QPoint(4, 17));
        game.step();
        QCOMPARE(game.getStepInterval(), 75);
        game.step();
        QCOMPARE(game.getRows().size(), 2);
        // The next piece starts at the normal pace, so a key held from the previous one does not
        // rush it down.
        QCOMPARE(game.getStepInterval(), 300);
    }
};

NV_TEST_MAIN(TestBrickGames)
#include "tst_brickgames.moc"
