/*
 * Paints a looping animation of falling streaks into the grid, one image per step, and builds the
 * editors that control it. Points, fade and colours are stored by their setters, which then call
 * recalculate() to paint all steps anew; steps and length go to the base class. Each repaint draws
 * new random points, so even a change of colour gives a different pattern.
 */
#include "effectpanels/matrixmatrixdynamiceffect.h"

#include "core/randomsource.h"
#include "effectpanels/colorview.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>
#include <QSpinBox>

MatrixMatrixDynamicEffect::MatrixMatrixDynamicEffect(QObject* parent)
    : MatrixDynamicEffect(parent)
{
    setName(tr("Matrix"));
    // The defaults follow the grid: a width of 20 gives 20 points, on average one per column, and
    // a height of 20 gives a fade of 20 / 4 = 5. They must be set before recalculate(), which uses
    // both.
    m_pointsNum = m_size.width();
    m_fade = m_size.height() / 4;
    recalculate();

    QWidget* sizeWidget = getSizeWidget(MatrixDynamicEffect::tr("Width:"), MatrixDynamicEffect::tr("Height:"));
    m_sizeLayout->setContentsMargins(9, 0, 9, 0);
    auto* points = new QSpinBox;
    points->setObjectName(QStringLiteral("pointsSpinBox"));
    points->setRange(1, 4096);
    points->setValue(m_pointsNum);
    auto* fade = new QSpinBox;
    fade->setObjectName(QStringLiteral("fadeSpinBox"));
    fade->setRange(1, 512);
    fade->setValue(m_fade);
    // Kept as a member, unlike most of the other editors, because syncEditors() writes to it
    // later.
    m_stepsSpinBox = new QSpinBox;
    m_stepsSpinBox->setObjectName(QStringLiteral("stepsSpinBox"));
    m_stepsSpinBox->setRange(1, 512);
    m_stepsSpinBox->setValue(getStepsCount());
    auto* length = new QDoubleSpinBox;
    length->setObjectName(QStringLiteral("lengthSpinBox"));
    length->setSuffix(QStringLiteral(" s"));
    length->setRange(1, 600);
    length->setValue(double(getLength()));
    m_foregroundView = new ColorView(m_foregroundColor);
    m_backgroundView = new ColorView(m_backgroundColor);
    m_foregroundView->setObjectName(QStringLiteral("foregroundView"));
    m_backgroundView->setObjectName(QStringLiteral("backgroundView"));
    m_foregroundView->setMinimumSize(length->sizeHint());
    m_backgroundView->setMinimumSize(length->sizeHint());
    const QString captions[6] = {tr("Number of points:"), tr("Fade:"), tr("Steps:"), tr("Length:"),
                                 tr("Foreground color:"), tr("Background color:")};
    // Runs parallel to captions: entry k of both shares a row. The rows start at 2, so the last
    // pair, k = 5, lands in row 7.
    QWidget* editors[6] = {points, fade, m_stepsSpinBox, length, m_foregroundView, m_backgroundView};
    for (int k = 0; k < 6; ++k) {
        m_sizeLayout->addWidget(new QLabel(captions[k]), k + 2, 0);
        m_sizeLayout->addWidget(editors[k], k + 2, 1);
    }
    connect(points, QOverload<int>::of(&QSpinBox::valueChanged), this, &MatrixMatrixDynamicEffect::setPointsNum);
    connect(fade, QOverload<int>::of(&QSpinBox::valueChanged), this, &MatrixMatrixDynamicEffect::setFade);
    connect(m_stepsSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &MatrixDynamicEffect::setStepsCount);
    connect(length, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            [this](double value) { setLength(float(value)); });
    for (ColorView* view : {m_foregroundView, m_backgroundView}) {
        connect(view, &ColorView::clicked, view, &ColorView::openColorDialog);
        connect(view, &ColorView::colorChanged, this, &MatrixMatrixDynamicEffect::colorChanged,
                Qt::UniqueConnection);
    }
    buildParamsPanel(sizeWidget);
    m_iconName = QStringLiteral("ef_matrix_n");
}

void MatrixMatrixDynamicEffect::syncEditors()
{
    MatrixDynamicEffect::syncEditors();
    // Blocked so that showing the step count does not call setStepsCount again.
    const QSignalBlocker blocker(m_stepsSpinBox);
    m_stepsSpinBox->setValue(m_stepsCount);
}

void MatrixMatrixDynamicEffect::setPointsNum(int pointsNum)
{
    m_pointsNum = pointsNum;
    recalculate();
}

void MatrixMatrixDynamicEffect::setFade(int fade)
{
    // A fade of at least 1 keeps the streak's lower end below its upper one.
    m_fade = std::max(1, fade);
    recalculate();
}

void MatrixMatrixDynamicEffect::colorChanged()
{
    // Both views are read whichever one changed, so a single slot serves the two.
    m_foregroundColor = m_foregroundView->color();
    m_backgroundColor = m_backgroundView->color();
    recalculate();
}

void MatrixMatrixDynamicEffect::recalculate()
{
    if (!reservePaintedGrid())
        return;
    RandomSource* random = RandomSource::instance();
    QVector<QPoint> points;
    points.reserve(std::max(0, m_pointsNum));
    // The points are drawn once, before the steps are painted: every image shows the same set,
    // only moved, which makes it look like falling. The row is drawn from the step count, the
    // length of one cycle, and not from the height.
    for (int k = 0; k < m_pointsNum; ++k) {
        const int x = random->bounded(m_size.width());
        const int y = random->bounded(m_stepsCount);
        points.append({x, y});
    }
    // The foreground at zero alpha lets the upper end of a streak fade into whatever lies beneath
    // it.
    QColor clear = m_foregroundColor;
    clear.setAlpha(0);
    QPixmap pixmap(m_size);
    for (int i = 0; i < m_stepsCount; ++i) {
        pixmap.fill(m_backgroundColor);
        QPainter painter(&pixmap);
        // Step i moves the whole pattern down by i rows.
        painter.translate(0, i);
        QLinearGradient gradient;
        gradient.setColorAt(0, m_foregroundColor);
        gradient.setColorAt(1, clear);
        // Copies one and two cycles higher close the loop. With 20 steps, a point at row 5 has its
        // first copy at -15; in step 19 that copy stands at row 4, and step 0 goes on with the
        // point itself at row 5.
        for (int k = 0; k < 3; ++k) {
            // Saving and restoring keeps each shift relative to step i. Without it the shifts
            // would add up: 0, -20, -60 instead of 0, -20, -40 for 20 steps.
            painter.save();
            painter.translate(0, -k * m_stepsCount);
            for (const QPoint& point : qAsConst(points)) {
                gradient.setStart(point.x() + 1, point.y() + m_fade);
                gradient.setFinalStop(point.x(), point.y());
                // QRect built from two corners includes both. A point at (3, 2) with fade 5 fills
                // column 3 from row 2 to row 7, six cells, full colour at the bottom and clear at
                // the top.
                painter.fillRect(QRect(QPoint(point.x(), point.y()), QPoint(point.x(), point.y() + m_fade)),
                                 QBrush(gradient));
            }
            painter.restore();
        }
        // Painting is ended before the pixmap is read out as an image.
        painter.end();
        m_grid.storeImage(i, pixmap.toImage());
    }
}
