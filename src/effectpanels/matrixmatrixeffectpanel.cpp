/*
 * Adds the editors for points, fade, steps, length and colours below the size editors of the base
 * panel and connects them to the effect. The effect owns the values: the editors take them once at
 * construction and send each edit to a setter. For the way back the base panel's settingsChanged
 * connection calls syncEditors, which here also refreshes the step count.
 */
#include "effectpanels/matrixmatrixeffectpanel.h"

#include "effectpanels/colorview.h"
#include "effects/matrixmatrixdynamiceffect.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>

MatrixMatrixEffectPanel::MatrixMatrixEffectPanel(MatrixMatrixDynamicEffect* effect, QWidget* parent)
    : MatrixDynamicEffectPanel(effect, parent)
    , m_effect(effect)
{
    using E = MatrixMatrixDynamicEffect;
    // Fetching the size widget also makes it visible; its grid then takes the further rows.
    QWidget* size = sizeWidget(MatrixDynamicEffect::tr("Width:"), MatrixDynamicEffect::tr("Height:"));
    sizeLayout()->setContentsMargins(9, 0, 9, 0);
    auto* points = new QSpinBox;
    points->setObjectName(QStringLiteral("pointsSpinBox"));
    points->setRange(1, 4096);
    points->setValue(effect->pointsNum());
    auto* fade = new QSpinBox;
    fade->setObjectName(QStringLiteral("fadeSpinBox"));
    fade->setRange(1, 512);
    fade->setValue(effect->fade());
    m_stepsSpinBox = new QSpinBox;
    m_stepsSpinBox->setObjectName(QStringLiteral("stepsSpinBox"));
    // Range before value: a new spin box ends at 99, so a step count of 128 set first would be
    // shown as 99. The same order holds for the other number editors.
    m_stepsSpinBox->setRange(1, 512);
    m_stepsSpinBox->setValue(effect->getStepsCount());
    auto* length = new QDoubleSpinBox;
    length->setObjectName(QStringLiteral("lengthSpinBox"));
    length->setSuffix(QStringLiteral(" s"));
    length->setRange(1, 600);
    length->setValue(double(effect->getLength()));
    auto* foregroundView = new ColorView(effect->foregroundColor());
    auto* backgroundView = new ColorView(effect->backgroundColor());
    foregroundView->setObjectName(QStringLiteral("foregroundView"));
    backgroundView->setObjectName(QStringLiteral("backgroundView"));
    foregroundView->setMinimumSize(length->sizeHint());
    backgroundView->setMinimumSize(length->sizeHint());
    // Captions and editors are paired by index, so a new editor needs an entry at the same place
    // in both arrays and a higher count in both sizes and in the loop.
    const QString captions[6] = {E::tr("Number of points:"), E::tr("Fade:"),
                                 E::tr("Steps:"),            E::tr("Length:"),
                                 E::tr("Foreground color:"), E::tr("Background color:")};
    QWidget* editors[6] = {points, fade, m_stepsSpinBox, length, foregroundView, backgroundView};
    for (int k = 0; k < 6; ++k) {
        // Rows 0 and 1 hold width and height, so k = 0 to 5 goes to rows 2 to 7.
        sizeLayout()->addWidget(new QLabel(captions[k]), k + 2, 0);
        sizeLayout()->addWidget(editors[k], k + 2, 1);
    }
    // Connected only after all editors have their values, so opening the panel does not call the
    // setters.
    connect(points, QOverload<int>::of(&QSpinBox::valueChanged), effect, &E::setPointsNum);
    connect(fade, QOverload<int>::of(&QSpinBox::valueChanged), effect, &E::setFade);
    connect(m_stepsSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), effect, &MatrixDynamicEffect::setStepsCount);
    // A lambda turns the editor's double into the float that setLength gets. Naming the effect as
    // context ends the connection when the effect is destroyed.
    connect(length, QOverload<double>::of(&QDoubleSpinBox::valueChanged), effect,
            [effect](double value) { effect->setLength(float(value)); });
    for (ColorView* view : {foregroundView, backgroundView}) {
        connect(view, &ColorView::clicked, view, &ColorView::openColorDialog);
        // Both colours are sent on each change, so the one that was not touched is passed again as
        // its view shows it.
        connect(view, &ColorView::colorChanged, effect, [effect, foregroundView, backgroundView] {
            effect->setColors(foregroundView->color(), backgroundView->color());
        });
    }
    // Done last, with the grid complete; it moves the size widget, now holding all editors,
    // between the channels and the player.
    setControls(size);
}

void MatrixMatrixEffectPanel::syncEditors()
{
    // The base refreshes width and height; only the step count is added here.
    MatrixDynamicEffectPanel::syncEditors();
    // Holds back valueChanged, which would otherwise send the value just read from the effect back
    // to setStepsCount.
    const QSignalBlocker blocker(m_stepsSpinBox);
    m_stepsSpinBox->setValue(m_effect->getStepsCount());
}
