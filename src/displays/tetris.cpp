/*
 * Runs the falling-blocks game on timer steps and key slots. Both go through manipulateTetramino,
 * which tries a move on copies and takes it over only if every cell fits. On a timer step that
 * ends in a landing, the piece is merged into m_rows and the next one enters. A full row is then
 * erased by a chain of single-shot timers, during which the step timer's signals are blocked.
 */
#include "displays/tetris.h"

#include "core/clock.h"
#include "core/randomsource.h"

#include <QKeyEvent>
#include <QSettings>
#include <QVector>

namespace {

const QString tetrisRecordKey = QStringLiteral("tetris_hi_score");
constexpr int clearStepMs = 100;

} // namespace

Tetris::Tetris(QWidget* parent) : BrickGameDisplay(parent)
{
    // m_timerMs stays the normal pace: a fast drop restarts the timer with a quarter of it, 75 ms,
    // and returns to this value.
    m_timerMs = 300;
    m_timer.start(m_timerMs);
    setHighScore(QSettings().value(tetrisRecordKey, 0).toInt());
    RandomSource::instance()->seed(quint32(Clock::instance()->currentDateTimeUtc().toSecsSinceEpoch()));
    // The first call only fills m_next and leaves the current piece without a shape; the second
    // moves that piece up to current and draws another.
    randNewTetramino();
    randNewTetramino();
}

void Tetris::slotUp() { manipulateTetramino(Rotate); }
void Tetris::slotDown() {}
void Tetris::slotLeft() { manipulateTetramino(Left); }
void Tetris::slotRight() { manipulateTetramino(Right); }

void Tetris::keyPressEvent(QKeyEvent* event)
{
    BrickGameDisplay::keyPressEvent(event);
    // Held down, the piece drops four times faster.
    if (event->key() == Qt::Key_Down && !event->isAutoRepeat())
        m_timer.start(m_timerMs / 4);
}

void Tetris::keyReleaseEvent(QKeyEvent* event)
{
    BrickGameDisplay::keyReleaseEvent(event);
    // Auto-repeat also sends release events while the key is held; acting on them would end the
    // fast drop early.
    if (event->key() == Qt::Key_Down && !event->isAutoRepeat())
        m_timer.start(m_timerMs);
}

void Tetris::randNewTetramino()
{
    // Gives 0 to 6, the real shapes, so NoShape is not drawn.
    const int shape = RandomSource::instance()->bounded(7);
    m_current = m_next;
    m_next = Tetramino(Tetramino::Shape(shape));
    QList<QPoint> preview;
    for (const QPoint& cell : m_next.getPoints())
        preview << cell + QPoint(1, 1);
    // Offsets can be -1, so the preview is shifted by one cell each way: (-1, 0) becomes (0, 1).
    setSolidPoints2(preview);
    // The new piece enters with its top cells just above the field; it shows at its first step.
    int top = 0;
    const QList<QPoint> cells = m_current.getPoints();
    for (int i = 0; i < cells.size(); ++i)
        top = i == 0 ? cells.at(i).y() : qMin(top, cells.at(i).y());
    // A piece whose highest offset is -1 gets y = 0, one whose highest is 0 gets y = -1; either
    // way the top cell lies at y = -1.
    m_position = QPoint(m_width / 2 - 1, -1 - top);
    m_currentDrawn = false;
}

QList<QList<bool>> Tetris::withCurrent(QList<QList<bool>> rows) const
{
    for (const QPoint& offset : m_current.getPoints()) {
        const QPoint cell = m_position + offset;
        // Rows count upwards from the floor while y counts downwards. A cell at y = -1 gives row
        // m_height, so the list may grow one row taller than the field; doPoints leaves such rows
        // out.
        const int row = m_height - 1 - cell.y();
        while (rows.size() <= row)
            rows << QList<bool>(QVector<bool>(m_width, false).toList());
        rows[row][cell.x()] = true;
    }
    return rows;
}

Tetris::ManopulationResult Tetris::manipulateTetramino(Manipulation manipulation)
{
    QPoint position = m_position;
    Tetramino piece = m_current;
    switch (manipulation) {
    case Left: position.rx() -= 1; break;
    case Right: position.rx() += 1; break;
    case Down: position.ry() += 1; break;
    case Rotate: piece.setRotationIndex(piece.getRotationIndex() + 1); break;
    }
    // The first cell that does not fit decides the result. A sideways move or a turn into settled
    // bricks also gives Landed, but only timeout reads the result, and only for Down.
    const QList<QPoint> cells = piece.getPoints();
    for (const QPoint& offset : cells) {
        const QPoint cell = position + offset;
        if (cell.x() < 0 || cell.x() >= m_width)
            return Blocked;
        const int row = m_height - 1 - cell.y();
        // y = m_height, just below the field, gives row -1: the floor.
        if (row < 0)
            return Landed;
        if (row < m_rows.size() && m_rows.at(row).at(cell.x()))
            return Landed;
    }
    m_position = position;
    m_current = piece;
    m_currentDrawn = true;
    m_displayRows = withCurrent(m_rows);
    doPoints(m_displayRows);
    return Moved;
}

void Tetris::doPoints(QList<QList<bool>> rows)
{
    QList<QPoint> lit;
    for (int x = 0; x < m_width; ++x) {
        for (int y = 0; y < m_height; ++y) {
            const int row = m_height - 1 - y;
            if (row < rows.size() && x < rows.at(row).size() && rows.at(row).at(x))
                lit << QPoint(x, y);
        }
    }
    setSolidPoints(lit);
}

int Tetris::fullRow() const
{
    for (int row = 0; row < m_rows.size(); ++row) {
        if (!m_rows.at(row).contains(false))
            return row;
    }
    return -1;
}

void Tetris::timeout()
{
    int row = fullRow();
    // One full row is dealt with per step, before the piece may fall, so several completed rows go
    // one after another.
    if (row >= 0) {
        clearRow(row);
        return;
    }
    if (manipulateTetramino(Down) == Landed) {
        // The piece settles where it was last drawn, onto the rows as they are now: a row
        // erased since that drawing stays erased. A piece never drawn leaves nothing.
        if (m_currentDrawn)
            m_rows = withCurrent(m_rows);
        randNewTetramino();
        // A landing ends a fast drop.
        m_timer.start(m_timerMs);
    }
    row = fullRow();
    if (row >= 0)
        clearRow(row);
}

void Tetris::clearRow(int rowNo)
{
    if (rowNo < 0 || rowNo >= m_rows.size() || m_rows.at(rowNo).contains(false))
        return;
    // The game pauses while the row is erased.
    m_timer.blockSignals(true);
    m_clearRow = rowNo;
    // With a width of 10 the erasing starts at columns 4 and 5, with 11 at column 5 alone, and
    // moves one column outwards per step.
    m_clearRight = m_width / 2;
    m_clearLeft = m_width % 2 ? m_width / 2 : m_width / 2 - 1;
    m_clearStep = 0;
    QTimer::singleShot(clearStepMs, this, &Tetris::clearRowTimeout);
}

void Tetris::clearRowTimeout()
{
    if (m_clearRow >= 0 && m_clearRow < m_rows.size()) {
        QList<bool>& row = m_rows[m_clearRow];
        // While bricks remain, this call erases a pair and schedules the next. A row of 10 takes
        // five such calls, and the sixth removes it.
        if (row.contains(true)) {
            for (int x : {m_clearLeft - m_clearStep, m_clearRight + m_clearStep}) {
                if (x >= 0 && x < row.size())
                    row[x] = false;
            }
            ++m_clearStep;
            doPoints(m_rows);
            QTimer::singleShot(clearStepMs, this, &Tetris::clearRowTimeout);
            return;
        }
        // Removing the entry moves every row above it down by one.
        m_rows.removeAt(m_clearRow);
        doPoints(m_rows);
        setScore(m_score + 100);
        if (m_highScore < m_score) {
            QSettings().setValue(tetrisRecordKey, m_score);
            setHighScore(m_score);
        }
    }
    // Reached also when the row index is out of range, so the step timer does not stay blocked.
    m_clearRow = -1;
    m_timer.blockSignals(false);
}
