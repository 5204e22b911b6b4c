/*
 * Connects the flame editors and a gradient dialog to one FlameMatrixEffect. The constructor sets
 * ranges, then values, then connections; after that the editors' signals drive the effect
 * directly. The way back is syncEditors(), which copies the effect's state into the editors with
 * their signals blocked.
 */
#include "effectpanels/flameeffectpanel.h"

#include "effectpanels/flameeffectwidget.h"
#include "effectpanels/gradienteditwidget.h"
#include "effects/flamematrixeffect.h"
#include "widgets/emptydialog.h"

#include <QSignalBlocker>
#include <QSpinBox>

FlameEffectPanel::FlameEffectPanel(FlameMatrixEffect* effect, QWidget* parent)
    : MatrixDynamicEffectPanel(effect, parent)
    , m_effect(effect)
{
    m_flameWidget = new FlameEffectWidget;
    // Ranges come before values because a spin box clamps setValue() to its range: with the
    // default 0 to 99, 150 steps would be shown as 99.
    m_flameWidget->setWidthRange(1, MatrixDynamicEffect::kMaxSide);
    m_flameWidget->setHeightRange(1, MatrixDynamicEffect::kMaxSide);
    m_flameWidget->setStepsRange(1, 1000);
    m_flameWidget->setflameballsCountRange(1, 100);
    m_flameWidget->setflameballsSizeRange(1, 10);
    m_flameWidget->setFadeScaledRange(0.5f, 0.9f, 1.1f);
    m_flameWidget->setLengthRange(0.5, 60);
    m_flameWidget->setEffectWidth(effect->getSize().width());
    m_flameWidget->setEffectHeight(effect->getSize().height());
    m_flameWidget->setSteps(effect->getStepsCount());
    m_flameWidget->setFlameballsCount(effect->flameballsCount());
    m_flameWidget->setFlameballsSize(effect->flameballSize());
    m_flameWidget->setFade(double(effect->fade()));
    m_flameWidget->setLength(double(effect->getLength()));
    setControls(m_flameWidget);

    m_gradientDialog = new EmptyDialog(this);
    m_gradientDialog->setWindowTitle(FlameMatrixEffect::tr("Gradient"));
    m_gradientEdit = new GradientEditWidget(AbstractGradient::RGB_GradientType);
    m_gradientEdit->setGradientStops(effect->gradient());
    m_gradientDialog->setWidget(m_gradientEdit);

    // Connected after the first fill, so loading the effect's values into the editors does not
    // write them back.
    connect(m_flameWidget, &FlameEffectWidget::effectSizeChanged, effect, &MatrixDynamicEffect::setSize);
    connect(m_flameWidget, &FlameEffectWidget::stepsChanged, effect, &MatrixDynamicEffect::setStepsCount);
    connect(m_flameWidget, &FlameEffectWidget::flameballsCountChanged, effect,
            &FlameMatrixEffect::setFlameballsCount);
    connect(m_flameWidget, &FlameEffectWidget::flameballsSizeChanged, effect, &FlameMatrixEffect::setFlameballSize);
    connect(m_flameWidget, &FlameEffectWidget::fadeChanged, effect,
            [effect](double fade) { effect->setFade(float(fade)); });
    connect(m_flameWidget, &FlameEffectWidget::lengthChanged, effect,
            [effect](double length) { effect->setLength(float(length)); });
    connect(m_flameWidget, &FlameEffectWidget::editButtonClicked, m_gradientDialog, &QDialog::exec);
    // Edits stay in the dialog until it is accepted; rejecting it leaves the effect's gradient as
    // it was.
    connect(m_gradientDialog, &QDialog::accepted, effect,
            [this] { m_effect->setGradient(m_gradientEdit->getGradientStops()); });
}

void FlameEffectPanel::syncEditors()
{
    MatrixDynamicEffectPanel::syncEditors();
    // The blockers hold until the method returns. Without them a change from 10x10 to 20x30 would
    // go wrong: setEffectWidth(20) would send 20x10 back to the effect, and the next line would
    // then read the height 10 instead of 30.
    const QSignalBlocker blocker(m_flameWidget);
    const QSignalBlocker width(m_flameWidget->widthSpinBox());
    const QSignalBlocker height(m_flameWidget->heightSpinBox());
    const QSignalBlocker steps(m_flameWidget->stepsSpinBox());
    const QSignalBlocker size(m_flameWidget->flameballSizeSpinBox());
    m_flameWidget->setEffectWidth(m_effect->getSize().width());
    m_flameWidget->setEffectHeight(m_effect->getSize().height());
    m_flameWidget->setSteps(m_effect->getStepsCount());
    m_flameWidget->setFlameballsSize(m_effect->flameballSize());
}
