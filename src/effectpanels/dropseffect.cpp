/*
 * Renders expanding, fading rings into one image per step and can turn them into programs. Each
 * ring has a random centre and start step, kept in m_points; recalculatePoints() draws these anew,
 * and recalculate() paints the grid from them. Changes of looks only repaint, while a new size or
 * ring count first draws new points. Rings that run past the last step continue at the first one,
 * which makes the loop seamless. For an intro, m_intro suppresses that carried-over part, and the
 * grid must be repainted whenever the flag changes.
 */
#include "effectpanels/dropseffect.h"

#include "core/randomsource.h"
#include "effectpanels/colorview.h"
#include "effectpanels/dynamiceffectplayer.h"
#include "effectpanels/effectplayerwidget.h"
#include "effectpanels/labelwithdoublespinbox.h"
#include "effectpanels/labelwithspinbox.h"
#include "effectpanels/neweffectprogramdialog.h"
#include "model/eventaction.h"
#include "model/projectevent.h"
#include "model/projectprogram.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>
#include <QUndoStack>

#include <algorithm>

DropsEffect::DropsEffect(QObject* parent)
    : MatrixDynamicEffect(parent)
{
    setName(tr("Circles"));
    m_iconName = QStringLiteral("eff_circles");
    m_length = 5.0f;

    // Both blockers last until the constructor ends, so the size boxes cannot trigger anything
    // while the panel is half built.
    const QSignalBlocker width(m_widthSpinBox);
    const QSignalBlocker height(m_heightSpinBox);
    m_controlsWidget = new QWidget;
    auto* grid = new QGridLayout(m_controlsWidget);
    grid->setContentsMargins(9, 0, 9, 0);
    grid->setHorizontalSpacing(0);
    grid->addWidget(getSizeWidget(MatrixDynamicEffect::tr("Width:"), MatrixDynamicEffect::tr("Height:")), 0, 0, 1, 2);
    auto* points = new LabelWithSpinBox(tr("Number of circles:"), m_pointsNum);
    points->spinBox()->setRange(1, 99);
    m_stepsEditor = new LabelWithSpinBox(tr("Steps:"), 1);
    m_stepsEditor->spinBox()->setRange(1, 512);
    // Set after the range, because QSpinBox cuts a value to the range in force at that moment.
    m_stepsEditor->spinBox()->setValue(m_stepsCount);
    m_fadeEditor = new LabelWithSpinBox(tr("Fade:"), m_fade);
    // The upper limit keeps the fade below the step count, which ageAt() relies on when a ring
    // wraps round.
    m_fadeEditor->spinBox()->setRange(3, m_stepsCount - 1);
    m_fadeEditor->spinBox()->setValue(m_fade);
    auto* speed = new LabelWithDoubleSpinBox(tr("Speed:"), m_speed);
    speed->doubleSpinBox()->setRange(0.0, 99.99);
    speed->doubleSpinBox()->setSingleStep(0.1);
    auto* lineWidth = new LabelWithSpinBox(tr("Line width:"), m_lineWidth);
    lineWidth->spinBox()->setRange(1, 99);
    auto* length = new LabelWithDoubleSpinBox(tr("Length:"), double(m_length));
    // A length of 0 would put every time past the end.
    length->doubleSpinBox()->setRange(double(kMinimumLength), 99.99);
    length->doubleSpinBox()->setSingleStep(0.1);
    length->doubleSpinBox()->setSuffix(QStringLiteral(" s"));
    points->spinBox()->setObjectName(QStringLiteral("circlesSpinBox"));
    m_stepsEditor->spinBox()->setObjectName(QStringLiteral("stepsSpinBox"));
    m_fadeEditor->spinBox()->setObjectName(QStringLiteral("fadeSpinBox"));
    speed->doubleSpinBox()->setObjectName(QStringLiteral("speedSpinBox"));
    lineWidth->spinBox()->setObjectName(QStringLiteral("lineWidthSpinBox"));
    length->doubleSpinBox()->setObjectName(QStringLiteral("lengthSpinBox"));
    grid->addWidget(points, 1, 0, 1, 2);
    grid->addWidget(m_stepsEditor, 2, 0, 1, 2);
    grid->addWidget(m_fadeEditor, 3, 0, 1, 2);
    grid->addWidget(speed, 4, 0, 1, 2);
    grid->addWidget(lineWidth, 5, 0, 1, 2);
    grid->addWidget(length, 6, 0, 1, 2);
    m_foregroundView = new ColorView(m_foregroundColor);
    m_backgroundView = new ColorView(m_backgroundColor);
    m_foregroundView->setObjectName(QStringLiteral("foregroundView"));
    m_backgroundView->setObjectName(QStringLiteral("backgroundView"));
    grid->addWidget(new QLabel(tr("Foreground color:")), 7, 0);
    grid->addWidget(m_foregroundView, 7, 1);
    grid->addWidget(new QLabel(tr("Background color:")), 8, 0);
    grid->addWidget(m_backgroundView, 8, 1);
    auto* antialiasing = new QCheckBox(tr("Antialiasing"));
    grid->addWidget(antialiasing, 9, 0, 1, 2);
    m_generateIntroCheckBox = new QCheckBox(tr("Generate intro"));
    m_generateIntroCheckBox->setObjectName(QStringLiteral("generateIntroCheckBox"));
    grid->addWidget(m_generateIntroCheckBox, 10, 0, 1, 2);

    connect(m_widthSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &DropsEffect::recalculateAll);
    connect(m_heightSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &DropsEffect::recalculateAll);
    connect(speed->doubleSpinBox(), QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &DropsEffect::setSpeed);
    connect(m_fadeEditor->spinBox(), QOverload<int>::of(&QSpinBox::valueChanged), this, &DropsEffect::setFade);
    connect(points->spinBox(), QOverload<int>::of(&QSpinBox::valueChanged), this, &DropsEffect::setPointsNum);
    connect(m_stepsEditor->spinBox(), QOverload<int>::of(&QSpinBox::valueChanged), this,
            &DropsEffect::setStepsCount);
    connect(lineWidth->spinBox(), QOverload<int>::of(&QSpinBox::valueChanged), this, &DropsEffect::setLineWidth);
    connect(length->doubleSpinBox(), QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            [this](double value) { setLength(float(value)); });
    connect(antialiasing, &QCheckBox::toggled, this, &DropsEffect::setAntialiasing);
    for (ColorView* view : {m_foregroundView, m_backgroundView}) {
        connect(view, &ColorView::colorChanged, this, &DropsEffect::colorChanged);
        // The swatch opens its own dialog, and each colour tried there comes back through
        // colorChanged and repaints all steps.
        connect(view, &ColorView::clicked, view, &ColorView::openColorDialog);
    }
    buildParamsPanel(m_controlsWidget);
    // The editors were filled before they were connected, so no setter has run; the first points
    // and images are made explicitly. Points come first, since painting reads them.
    recalculatePoints();
    recalculate();
}

DropsEffect::~DropsEffect() = default;

void DropsEffect::syncEditors()
{
    MatrixDynamicEffect::syncEditors();
    // Writing the count back would otherwise call setStepsCount() again from inside a
    // synchronisation.
    const QSignalBlocker blocker(m_stepsEditor->spinBox());
    m_stepsEditor->spinBox()->setValue(m_stepsCount);
}

void DropsEffect::setStepsCount(int stepsCount)
{
    stepsCount = std::max(1, stepsCount);
    // If the fade shown is now too long, the spin box cuts it and setFade() runs at once, while
    // the old count is still in force. Going from 20 to 10 steps limits the fade to 9. For very
    // small counts Qt also lowers the minimum of 3 to keep the range valid.
    m_fadeEditor->spinBox()->setMaximum(std::max(1, stepsCount - 1));
    // Circles that would start after the last step are drawn again.
    const bool outside = std::any_of(m_points.cbegin(), m_points.cend(),
                                     [stepsCount](const QPair<QPoint, int>& p) { return p.second >= stepsCount; });
    const int former = m_stepsCount;
    MatrixDynamicEffect::setStepsCount(stepsCount);
    // The base class has the last word on the count, so new points are drawn only if it really
    // changed. Otherwise the rings keep their places.
    if (outside && m_stepsCount != former) {
        recalculatePoints();
        recalculate();
    }
}

// Draws all rings anew, so those already there move as well. Zero is accepted and leaves only the
// background; negative numbers count as zero.
void DropsEffect::setPointsNum(int pointsNum)
{
    m_pointsNum = std::max(0, pointsNum);
    recalculatePoints();
    recalculate();
}

void DropsEffect::setFade(int fade)
{
    // The alpha falls by 350 / fade per step.
    m_fade = std::max(1, fade);
    recalculate();
}

void DropsEffect::setSpeed(double speed)
{
    m_speed = speed;
    recalculate();
}

// Connected to both swatches, so it reads both rather than asking which one changed.
void DropsEffect::colorChanged()
{
    m_foregroundColor = m_foregroundView->color();
    m_backgroundColor = m_backgroundView->color();
    recalculate();
}

void DropsEffect::setLineWidth(int value)
{
    m_lineWidth = value;
    recalculate();
}

void DropsEffect::setAntialiasing(bool state)
{
    m_antialiasing = state;
    recalculate();
}

void DropsEffect::recalculateAll()
{
    recalculatePoints();
    recalculate();
}

// Replaces the whole list using the current size and step count, so both have to be set before the
// call. The images stay as they were until recalculate() runs.
void DropsEffect::recalculatePoints()
{
    m_points.clear();
    RandomSource* random = RandomSource::instance();
    for (int k = 0; k < m_pointsNum; ++k) {
        const int x = random->bounded(m_size.width());
        const int y = random->bounded(m_size.height());
        const int n = random->bounded(m_stepsCount);
        m_points.append({QPoint(x, y), n});
    }
}

// Tells how many steps ago a ring started, or -1 if it is not visible at this step. With 20 steps,
// start 15 and fade 10, the end 25 wraps to 5: step 17 gives age 2, step 3 gives age 8, and step
// 10 gives -1. A fade below the step count guarantees that a wrapped end lies before the start.
int DropsEffect::ageAt(int start, int step) const
{
    int end = start + m_fade;
    if (end >= m_stepsCount)
        end %= m_stepsCount;
    if (start <= end)
        return (step >= start && step <= end) ? step - start : -1;
    if (step >= start)
        return step - start;
    // The ring's tail from the previous pass. An intro has no previous pass, so the tail is left
    // out there; this is the only difference between intro and loop.
    if (step <= end && !m_intro)
        return m_stepsCount - start + step;
    return -1;
}

// Truncates to whole pixels: speed 1.5 at age 3 gives 4. At age 0 the radius is 0.
int DropsEffect::ringRadius(double speed, int age) { return int(speed * age); }

// With fade 10 the alpha falls by 35 per step: age 2 gives 280, clamped to 255, age 3 gives 245
// and age 10 gives 0.
int DropsEffect::ringAlpha(int fade, int age)
{
    // 350, not 255: a ring stays opaque for its first steps.
    return std::clamp(int(350.0 - (350.0 / std::max(1, fade)) * age), 0, 255);
}

void DropsEffect::recalculate()
{
    // When the grid cannot be reserved, nothing is painted.
    if (!reservePaintedGrid())
        return;
    QPixmap pixmap(m_size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, m_antialiasing);
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < m_stepsCount; ++i) {
        // One pixmap serves all steps, so the background is filled again first; otherwise rings of
        // earlier steps would remain in the picture.
        painter.fillRect(QRect(QPoint(0, 0), m_size), QBrush(m_backgroundColor));
        QPen pen(m_foregroundColor, m_lineWidth);
        pen.setCosmetic(true);
        for (const auto& point : qAsConst(m_points)) {
            const int age = ageAt(point.second, i);
            if (age < 0)
                continue;
            const int r = ringRadius(m_speed, age);
            const int alpha = ringAlpha(m_fade, age);
            QColor colour = m_foregroundColor;
            colour.setAlpha(alpha);
            pen.setColor(colour);
            painter.setPen(pen);
            // The ellipse is given by its bounding square: centre (10, 5) with radius 4 becomes a
            // square at (6, 1) with side 8.
            painter.drawEllipse(QRectF(point.first.x() - r, point.first.y() - r, 2 * r, 2 * r));
        }
        m_grid.storeImage(i, pixmap.toImage());
    }
}

// Makes sure there are rings and images before the base class shows the effect; existing points
// are kept, so showing it again does not change the pattern.
void DropsEffect::show(bool resetSize)
{
    if (m_points.isEmpty()) {
        recalculatePoints();
        recalculate();
    }
    MatrixDynamicEffect::show(resetSize);
}

// Without the intro option the base class does the work. Otherwise two programs are made: an intro
// to be played once and the loop that follows it. Since they differ only in the carried-over
// tails, the intro's last step leads straight into the loop's first.
void DropsEffect::applyClicked()
{
    if (!m_generateIntroCheckBox->isChecked()) {
        MatrixDynamicEffect::applyClicked();
        return;
    }
    if (!m_project || !m_undoStack)
        return;
    NewEffectProgramDialog dialog(getParamsWidget());
    dialog.setWindowTitle(tr("Program name:"));
    dialog.m_programNameEdit->setText(getName());
    dialog.m_introNameEdit->setText(getName() + QStringLiteral(" - intro"));
    dialog.m_eventNameEdit->setText(getName() + QStringLiteral(" end event"));
    // A cancelled dialog leaves nothing behind, not even an empty undo entry.
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString programName = dialog.m_programNameEdit->text();
    const QString introName = dialog.m_introNameEdit->text();
    const QString eventName = dialog.m_eventNameEdit->text();

    // Opened only after the dialog was accepted and closed at the end with no return in between,
    // so both programs form a single undo step.
    m_undoStack->beginMacro(QStringLiteral("Circles effect"));
    // Created first, while the grid still holds the looping images, and because the event below
    // needs it as its target.
    QSharedPointer<ProjectProgram> program = createProgram(programName, nullptr);
    program->setLoopProgram(true);

    m_intro = true;
    m_loopProgram = false;
    // Repaints without the tails, so that the second program starts with rings that begin within
    // it.
    recalculate();
    QSharedPointer<ProjectEvent> event;
    if (dialog.m_generateIntroEventCheckBox->isChecked()) {
        // The event's action switches the looping program on. If the option is unticked, the
        // pointer stays null and the intro is created without an event.
        event = QSharedPointer<ProjectEvent>(new ProjectEvent(nullptr));
        event->setName(eventName);
        QSharedPointer<EventAction> action(new EventAction);
        action->setAction(program, EventAction::PROGRAM_ON);
        event->addEventAction(action);
    }
    QSharedPointer<ProjectProgram> intro = createProgram(introName, event);
    intro->setLoopProgram(false);
    // Leaves the intro state and repaints, so that the grid holds the looping images again.
    m_intro = false;
    m_loopProgram = true;
    recalculate();
    m_undoStack->endMacro();
}
