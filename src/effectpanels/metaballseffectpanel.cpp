/*
 * Builds the metaballs editors as a widget separate from the effect and wires them straight to the
 * effect's slots. Values flow from the effect into the editors while the constructor runs, and
 * from then on from the editors to the effect. The way back, for a step count changed elsewhere,
 * is syncEditors. The panel paints nothing itself: the effect's own setters decide what has to be
 * recalculated.
 */
#include "effectpanels/metaballseffectpanel.h"

#include "effectpanels/colorview.h"
#include "effectpanels/labelwithdoublespinbox.h"
#include "effectpanels/labelwithspinbox.h"
#include "effects/metaballseffect.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>

// The effect must not be null, as its getters are called right away. It is kept as a plain pointer
// that syncEditors uses later, so it also has to live as long as the panel can be synchronised.
MetaballsEffectPanel::MetaballsEffectPanel(MetaballsEffect* effect, QWidget* parent)
    : MatrixDynamicEffectPanel(effect, parent)
    , m_effect(effect)
{
    using E = MetaballsEffect;
    // Created without a parent; the grid takes in the editors as children of this widget, and
    // setControls receives the whole at the end.
    auto* controls = new QWidget;
    auto* grid = new QGridLayout(controls);
    grid->setContentsMargins(9, 0, 9, 0);
    grid->setHorizontalSpacing(0);
    grid->addWidget(sizeWidget(MatrixDynamicEffect::tr("Width:"), MatrixDynamicEffect::tr("Height:")), 0, 0, 1, 2);
    // The texts are looked up through the effect's tr, so they use the translation context of
    // MetaballsEffect, not that of the panel.
    auto* points = new LabelWithSpinBox(E::tr("Number of points:"), effect->pointsNum());
    auto* pointSize = new LabelWithSpinBox(E::tr("Point size:"), effect->getPointSize());
    pointSize->spinBox()->setRange(1, 99);
    m_stepsEditor = new LabelWithSpinBox(E::tr("Steps:"), 1);
    m_stepsEditor->spinBox()->setRange(1, 512);
    // Set after the range, since a spin box would clamp a count above its default maximum of 99.
    m_stepsEditor->spinBox()->setValue(effect->getStepsCount());
    auto* speed = new LabelWithDoubleSpinBox(E::tr("Speed:"), effect->getSpeed());
    speed->doubleSpinBox()->setSingleStep(0.1);
    auto* length = new LabelWithDoubleSpinBox(E::tr("Length:"), double(effect->getLength()));
    length->doubleSpinBox()->setSuffix(QStringLiteral(" s"));
    length->doubleSpinBox()->setSingleStep(0.1);
    // A length of 0 would put every time past the end.
    length->doubleSpinBox()->setMinimum(double(MatrixDynamicEffect::kMinimumLength));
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
    auto* foregroundView = new ColorView(effect->foregroundColor());
    auto* backgroundView = new ColorView(effect->backgroundColor());
    foregroundView->setObjectName(QStringLiteral("foregroundView"));
    backgroundView->setObjectName(QStringLiteral("backgroundView"));
    grid->addWidget(new QLabel(E::tr("Foreground color:")), 6, 0);
    grid->addWidget(foregroundView, 6, 1);
    grid->addWidget(new QLabel(E::tr("Background color:")), 7, 0);
    grid->addWidget(backgroundView, 7, 1);
    auto* antialiasing = new QCheckBox(E::tr("Antialiasing"));
    antialiasing->setChecked(effect->isAntialiasing());
    grid->addWidget(antialiasing, 8, 0, 1, 2);

    // A new grid size places the balls anew.
    connect(widthSpinBox(), QOverload<int>::of(&QSpinBox::valueChanged), effect, &E::recalculateAll,
            Qt::UniqueConnection);
    connect(heightSpinBox(), QOverload<int>::of(&QSpinBox::valueChanged), effect, &E::recalculateAll,
            Qt::UniqueConnection);
    // The editors already hold the effect's values at this point, so filling them has not called
    // any setter or caused a repaint.
    connect(points->spinBox(), QOverload<int>::of(&QSpinBox::valueChanged), effect, &E::setPointsNum,
            Qt::UniqueConnection);
    connect(pointSize->spinBox(), QOverload<int>::of(&QSpinBox::valueChanged), effect, &E::setPointSize,
            Qt::UniqueConnection);
    connect(m_stepsEditor->spinBox(), QOverload<int>::of(&QSpinBox::valueChanged), effect, &E::setStepsCount,
            Qt::UniqueConnection);
    connect(speed->doubleSpinBox(), QOverload<double>::of(&QDoubleSpinBox::valueChanged), effect, &E::setSpeed,
            Qt::UniqueConnection);
    // A lambda cannot be a unique connection in Qt. With the effect as context object the
    // connection is dropped when the effect is destroyed, so the captured pointer is not used
    // after that.
    connect(length->doubleSpinBox(), QOverload<double>::of(&QDoubleSpinBox::valueChanged), effect,
            [effect](double value) { effect->setLength(float(value)); });
    connect(foregroundView, &ColorView::colorChanged, effect, &E::setForegroundColor, Qt::UniqueConnection);
    connect(backgroundView, &ColorView::colorChanged, effect, &E::setBackgroundColor, Qt::UniqueConnection);
    connect(foregroundView, &ColorView::clicked, foregroundView, &ColorView::openColorDialog);
    connect(backgroundView, &ColorView::clicked, backgroundView, &ColorView::openColorDialog);
    connect(antialiasing, &QCheckBox::toggled, effect, &E::setAntialiasing, Qt::UniqueConnection);
    setControls(controls);
}

void MetaballsEffectPanel::syncEditors()
{
    // The base editors are synchronised first, then the step count this panel adds. The points,
    // size, speed and colour editors are not read again here.
    MatrixDynamicEffectPanel::syncEditors();
    // Keeps the value just read from the effect from being sent back to it as if the user had
    // typed it.
    const QSignalBlocker blocker(m_stepsEditor->spinBox());
    m_stepsEditor->spinBox()->setValue(m_effect->getStepsCount());
}
