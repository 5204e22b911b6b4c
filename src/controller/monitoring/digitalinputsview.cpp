/*
 * Paints a list of on/off states as a grid of numbered cells and makes the view's height follow
 * its width. The column count comes from the width, the row count from the number of values, and
 * painting and height both use columnCount, so they agree. A resize or a change in the number of
 * values asks the layout for a new height.
 */
#include "controller/monitoring/digitalinputsview.h"

#include "widgets/widgetutils.h"

#include <QEvent>
#include <QPainter>
#include <QResizeEvent>

DigitalInputsView::DigitalInputsView(QWidget* parent)
    : QWidget(parent)
{
    installEventFilter(this);
}

int DigitalInputsView::columnCount() const
{
    // A positive count is fixed; the initial -1 leaves the width to decide, so 160 pixels with
    // cells of 50 give 3 columns.
    if (m_columnCount > 0)
        return m_columnCount;
    return qMax(1, width() / m_cellSize);
}

int DigitalInputsView::heightForCurrentWidth() const
{
    const int columns = columnCount();
    // Rounds up: 7 values in 3 columns need (7 + 2) / 3 = 3 rows, so 151 pixels.
    const int rows = (m_values.size() + columns - 1) / columns;
    return rows == 0 ? m_cellSize + 1 : rows * m_cellSize + 1;
}

int DigitalInputsView::heightForWidth(int width) const
{
    Q_UNUSED(width)
    return heightForCurrentWidth();
}

bool DigitalInputsView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::Resize) {
        auto* resize = static_cast<QResizeEvent*>(event);
        if (resize->size() != resize->oldSize() && heightForCurrentWidth() != resize->size().height())
            updateGeometry();
    }
    return QWidget::eventFilter(watched, event);
}

void DigitalInputsView::setValues(QList<bool> values)
{
    if (values.size() != m_values.size())
        updateGeometry();
    m_values = values;
    update();
}

void DigitalInputsView::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    if (m_values.isEmpty())
        return;
    QPainter painter(this);
    const int columns = columnCount();
    const int cell = m_cellSize;
    QFont font = painter.font();
    font.setPixelSize(int(cell * 0.4));
    QPen outline(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    int row = 0;
    int column = 0;
    for (int i = 0; i < m_values.size(); ++i) {
        if (column >= columns) {
            ++row;
            column = 0;
        }
        const QRect square(column * cell, row * cell, cell, cell);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(outline);
        const QColor fill = m_values.at(i) ? QColor(0, 145, 0) : QColor(204, 0, 0);
        painter.setBrush(fill);
        // A one-pixel outline adds a pixel to the width and height, so the reduced square fills
        // its cell exactly.
        painter.drawRect(square.adjusted(0, 0, -1, -1));
        painter.setRenderHint(QPainter::Antialiasing, true);
        // The number reads on its state's colour.
        painter.setPen(WidgetUtils::readableOn(Qt::black, fill, 5.0));
        painter.setFont(font);
        painter.drawText(square, Qt::AlignCenter, tr("%1").arg(i + 1));
        ++column;
    }
}
