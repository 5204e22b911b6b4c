/*
 * Paints the frames of a metaballs animation and builds the editors that control it. Changing the
 * grid size or the number of points rebuilds m_metaballs through recalculatePoints, while speed,
 * point size, colours and antialiasing keep the balls and only repaint. recalculate paints one
 * image per step into m_grid, moving a copy of the balls, so m_metaballs keeps the starting state
 * of the motion. The balls therefore have to exist before recalculate runs, or the frames show
 * nothing but background.
 */
#include "effectpanels/metaballseffect.h"

#include "effectpanels/colorview.h"
#include "effectpanels/labelwithdoublespinbox.h"
#include "effectpanels/labelwithspinbox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QRadialGradient>
#include <QSignalBlocker>

MetaballsEffect::MetaballsEffect(QObject* parent)
    : MatrixDynamicEffect(parent)
{
    setName(tr("Metaballs"));
    {
        // Raising a minimum can lift the value and emit valueChanged. The blockers last until the
        // end of this scope and keep that signal from reaching a slot while the object is still
        // half built.
        const QSignalBlocker width(m_widthSpinBox);
        const QSignalBlocker height(m_heightSpinBox);
        m_widthSpinBox->setMinimum(2);
        m_heightSpinBox->setMinimum(2);
    }
    // Set before the editors are built, since the steps and length editors take their first values
    // from these two fields.
    m_stepsCount = 40;
    m_length = 5.0f;

    m_controlsWidget = new QWidget;
    auto* grid = new QGridLayout(m_controlsWidget);
    grid->setContentsMargins(9, 0, 9, 0);
    grid->setHorizontalSpacing(0);
    grid->addWidget(getSizeWidget(MatrixDynamicEffect::tr("Width:"), MatrixDynamicEffect::tr("Height:")), 0, 0, 1, 2);
    auto* points = new LabelWithSpinBox(tr("Number of points:"), m_pointsNum);
    auto* pointSize = new LabelWithSpinBox(tr("Point size:"), m_pointSize);
    pointSize->spinBox()->setRange(1, 99);
    m_stepsEditor = new LabelWithSpinBox(tr("Steps:"), 1);
    // The range comes before the value because a spin box clamps to its current range: a count of
    // 300 would be cut to 99, the default maximum, if it were set first.
    m_stepsEditor->spinBox()->setRange(1, 512);
    m_stepsEditor->spinBox()->setValue(m_stepsCount);
    auto* speed = new LabelWithDoubleSpinBox(tr("Speed:"), m_speed);
    speed->doubleSpinBox()->setSingleStep(0.1);
    auto* length = new LabelWithDoubleSpinBox(tr("Length:"), double(m_length));
    length->doubleSpinBox()->setSuffix(QStringLiteral(" s"));
    length->doubleSpinBox()->setSingleStep(0.1);
    // A length of 0 would put every time past the end.
    length->doubleSpinBox()->setMinimum(double(kMinimumLength));
    points->spinBox()->setObjectName(QStringLiteral("pointsSpinBox"));
    pointSize->spinBox()->setObjectName(QStringLiteral("pointSizeSpinBox"));
    m_stepsEditor->spinBox()->setObjectName(QStringLiteral("stepsSpinBox"));
    speed->doubleSpinBox()->setObjectName(QStringLiteral("speedSpinBox"));
    length->doubleSpinBox()->setObjectName(QStringLiteral("lengthSpinBox"));
    grid->addWidget(points, 1, 0, 1, 2);
    grid->addWidget(pointSize, 2, 0, 1, 2);
    grid->addWidget(m_stepsEditor, 3, 0, 1, 2);
    grid->addWidget(speed, 4, 0, 1, 2);
    grid->addWidget(length, 5, 0, 1, 2);
    m_foregroundView = new ColorView(m_foregroundColor);
    m_backgroundView = new ColorView(m_backgroundColor);
    m_foregroundView->setObjectName(QStringLiteral("foregroundView"));
    m_backgroundView->setObjectName(QStringLiteral("backgroundView"));
    grid->addWidget(new QLabel(tr("Foreground color:")), 6, 0);
    grid->addWidget(m_foregroundView, 6, 1);
    grid->addWidget(new QLabel(tr("Background color:")), 7, 0);
    grid->addWidget(m_backgroundView, 7, 1);
    auto* antialiasing = new QCheckBox(tr("Antialiasing"));
    antialiasing->setChecked(m_antialiasing);
    grid->addWidget(antialiasing, 8, 0, 1, 2);

    // recalculateAll ignores the number sent and reads m_size, so m_size must already hold the new
    // size when it runs. Qt calls slots in the order they were connected, which makes the place of
    // this connection matter.
    connect(m_widthSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &MetaballsEffect::recalculateAll,
            Qt::UniqueConnection);
    connect(m_heightSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &MetaballsEffect::recalculateAll,
            Qt::UniqueConnection);
    connect(points->spinBox(), QOverload<int>::of(&QSpinBox::valueChanged), this, &MetaballsEffect::setPointsNum,
            Qt::UniqueConnection);
    connect(pointSize->spinBox(), QOverload<int>::of(&QSpinBox::valueChanged), this,
            &MetaballsEffect::setPointSize, Qt::UniqueConnection);
    connect(m_stepsEditor->spinBox(), QOverload<int>::of(&QSpinBox::valueChanged), this,
            &MetaballsEffect::setStepsCount, Qt::UniqueConnection);
    connect(speed->doubleSpinBox(), QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &MetaballsEffect::setSpeed, Qt::UniqueConnection);
    // Qt cannot detect duplicate connections to a lambda, so this one goes without
    // UniqueConnection. Passing this as context ends the connection together with the effect.
    connect(length->doubleSpinBox(), QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            [this](double value) { setLength(float(value)); });
    connect(m_foregroundView, &ColorView::colorChanged, this, &MetaballsEffect::setForegroundColor,
            Qt::UniqueConnection);
    connect(m_backgroundView, &ColorView::colorChanged, this, &MetaballsEffect::setBackgroundColor,
            Qt::UniqueConnection);
    connect(m_foregroundView, &ColorView::clicked, m_foregroundView, &ColorView::openColorDialog);
    connect(m_backgroundView, &ColorView::clicked, m_backgroundView, &ColorView::openColorDialog);
    connect(antialiasing, &QCheckBox::toggled, this, &MetaballsEffect::setAntialiasing, Qt::UniqueConnection);

    // The connections above came after the editors got their values, so nothing has been painted
    // yet; the first balls and frames are made here, in this order.
    recalculatePoints();
    recalculate();
    m_iconName = QStringLiteral("eff_meta");
    buildParamsPanel(m_controlsWidget);
}

MetaballsEffect::~MetaballsEffect() = default;

void MetaballsEffect::syncEditors()
{
    MatrixDynamicEffect::syncEditors();
    // Without the blocker, writing the count back would emit valueChanged and call setStepsCount
    // again.
    const QSignalBlocker blocker(m_stepsEditor->spinBox());
    m_stepsEditor->spinBox()->setValue(m_stepsCount);
}

void MetaballsEffect::recalculateAll()
{
    recalculatePoints();
    recalculate();
}

// Throws away the current balls and places m_pointsNum new ones inside m_size, each at the current
// speed. It does not repaint, so callers follow it with recalculate. A count of 0 leaves the list
// empty.
void MetaballsEffect::recalculatePoints()
{
    m_metaballs.clear();
    for (int k = 0; k < m_pointsNum; ++k) {
        Metaball ball(m_size);
        ball.setSpeed(m_speed);
        ball.genPosAndDirection();
        m_metaballs.append(ball);
    }
}

void MetaballsEffect::setPointsNum(int pointsNum)
{
    m_pointsNum = std::max(0, pointsNum);
    recalculatePoints();
    recalculate();
}

// Unlike the other setters here it does not call recalculate itself; a repaint after a new count
// has to come from the base class.
void MetaballsEffect::setStepsCount(int stepsCount) { MatrixDynamicEffect::setStepsCount(stepsCount); }

void MetaballsEffect::setSpeed(double speed)
{
    m_speed = speed;
    // The existing balls are updated in place instead of being generated again, as setPointsNum
    // does.
    for (Metaball& ball : m_metaballs)
        ball.setSpeed(speed);
    recalculate();
}

void MetaballsEffect::setPointSize(int value)
{
    // At least 1, so that recalculate either draws single points or, from 2 upwards, gets a radius
    // of at least 1.
    m_pointSize = std::max(1, value);
    recalculate();
}

void MetaballsEffect::setAntialiasing(bool state)
{
    m_antialiasing = state;
    recalculate();
}

void MetaballsEffect::setForegroundColor(QColor foregroundColor)
{
    // An unchanged colour costs no repaint and sends no signal, which also ends any loop between a
    // colour editor and this property.
    if (foregroundColor == m_foregroundColor)
        return;
    m_foregroundColor = foregroundColor;
    // Sent before the repaint, so a directly connected listener sees the new colour but still the
    // old frames.
    emit foregroundColorChanged(foregroundColor);
    recalculate();
}

void MetaballsEffect::setBackgroundColor(QColor backgroundColor)
{
    if (backgroundColor == m_backgroundColor)
        return;
    m_backgroundColor = backgroundColor;
    emit backgroundColorChanged(backgroundColor);
    recalculate();
}

void MetaballsEffect::recalculate()
{
    // Without a reserved grid there is nowhere to store images, so the old state is left alone.
    if (!reservePaintedGrid())
        return;
    QPixmap pixmap(m_size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, m_antialiasing);
    // Moving a copy lets each repaint start from the same positions: after a colour change the
    // animation runs exactly as before.
    QList<Metaball> balls = m_metaballs;
    for (int i = 0; i < m_stepsCount; ++i) {
        // One pixmap serves all frames, so it has to be cleared each time or the balls would leave
        // trails. The first pass also fills the pixmap's undefined initial contents.
        painter.fillRect(QRect(QPoint(0, 0), m_size), m_backgroundColor);
        QPen pen(m_foregroundColor, m_pointSize);
        pen.setCosmetic(true);
        pen.setCapStyle(Qt::RoundCap);
        QColor edge = m_foregroundColor;
        edge.setAlpha(100);
        for (Metaball& ball : balls) {
            // Called before drawing, so frame 0 already shows the balls after one move, not at
            // their stored start.
            ball.calcPosition();
            if (m_pointSize == 1) {
                painter.setPen(pen);
                painter.drawPoint(ball.position());
            } else {
                // Whole-number division: sizes 4 and 5 both give a radius of 2. With size 10 the
                // radius is 5, the colour is solid out to 2.5 and then fades to alpha 100 of 255
                // at the rim.
                const int r = m_pointSize / 2;
                QRadialGradient gradient(ball.position(), r);
                gradient.setColorAt(0, m_foregroundColor);
                gradient.setColorAt(0.5, m_foregroundColor);
                gradient.setColorAt(1, edge);
                painter.setPen(Qt::transparent);
                painter.setBrush(gradient);
                painter.drawEllipse(QRectF(ball.position() - QPointF(r, r), QSizeF(2 * r, 2 * r)));
            }
        }
        m_grid.storeImage(i, pixmap.toImage());
    }
}
