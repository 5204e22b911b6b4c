/*
 * Builds the editors for one circles effect and keeps the two in step. The constructor fills the
 * editors it makes from the effect and connects them afterwards, so filling them does not call the
 * effect's setters; from then on an edit goes straight to the effect. In the other direction,
 * syncEditors() re-reads the step count and the fade with signals blocked. When the effect asks
 * for an intro, the panel collects the names in a dialog and hands them back to the effect.
 */
#include "effectpanels/dropseffectpanel.h"

#include "effectpanels/colorview.h"
#include "effectpanels/labelwithdoublespinbox.h"
#include "effectpanels/labelwithspinbox.h"
#include "effectpanels/neweffectprogramdialog.h"
#include "effects/dropseffect.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

// The effect must not be null, as its values are read right away. The base gets the same pointer;
// m_effect keeps it under its own type for the calls made later.
DropsEffectPanel::DropsEffectPanel(DropsEffect* effect, QWidget* parent)
    : MatrixDynamicEffectPanel(effect, parent)
    , m_effect(effect)
{
    // Made without a parent and handed over by setControls() at the end. Widgets added to the grid
    // become its children, which is what owns the editors held only in local variables.
    auto* controls = new QWidget;
    auto* grid = new QGridLayout(controls);
    grid->setContentsMargins(9, 0, 9, 0);
    grid->setHorizontalSpacing(0);
    // The texts go through the effect classes' tr(), so translations are looked up under those
    // class names; the panel's own tr() would search a different context.
    grid->addWidget(sizeWidget(MatrixDynamicEffect::tr("Width:"), MatrixDynamicEffect::tr("Height:")), 0, 0, 1, 2);
    auto* points = new LabelWithSpinBox(DropsEffect::tr("Number of circles:"), effect->pointsNum());
    points->spinBox()->setRange(1, 99);
    m_stepsEditor = new LabelWithSpinBox(DropsEffect::tr("Steps:"), 1);
    // The range comes before the real value: a spin box cuts a value to the range it has at that
    // moment, and QSpinBox by itself stops at 99, so 200 steps would not survive the other order.
    m_stepsEditor->spinBox()->setRange(1, 512);
    m_stepsEditor->spinBox()->setValue(effect->getStepsCount());
    m_fadeEditor = new LabelWithSpinBox(DropsEffect::tr("Fade:"), effect->fade());
    // The fade's upper limit follows the step count and stays one below it: with 60 steps it is
    // 59. The value is set again afterwards because the one given to the constructor met the older
    // range.
    m_fadeEditor->spinBox()->setRange(3, std::max(1, effect->getStepsCount() - 1));
    m_fadeEditor->spinBox()->setValue(effect->fade());
    auto* speed = new LabelWithDoubleSpinBox(DropsEffect::tr("Speed:"), effect->getSpeed());
    speed->doubleSpinBox()->setRange(0.0, 99.99);
    speed->doubleSpinBox()->setSingleStep(0.1);
    auto* lineWidth = new LabelWithSpinBox(DropsEffect::tr("Line width:"), effect->getLineWidth());
    lineWidth->spinBox()->setRange(1, 99);
    auto* length = new LabelWithDoubleSpinBox(DropsEffect::tr("Length:"), double(effect->getLength()));
    // A length of 0 would put every time past the end.
    length->doubleSpinBox()->setRange(double(MatrixDynamicEffect::kMinimumLength), 99.99);
    length->doubleSpinBox()->setSingleStep(0.1);
    length->doubleSpinBox()->setSuffix(QStringLiteral(" s"));
    // Object names let findChild() reach these boxes, including those without a getter; renaming
    // one breaks such a lookup without a compile error.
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
    m_foregroundView = new ColorView(effect->getForegroundColor());
    m_backgroundView = new ColorView(effect->getBackgroundColor());
    m_foregroundView->setObjectName(QStringLiteral("foregroundView"));
    m_backgroundView->setObjectName(QStringLiteral("backgroundView"));
    grid->addWidget(new QLabel(DropsEffect::tr("Foreground color:")), 7, 0);
    grid->addWidget(m_foregroundView, 7, 1);
    grid->addWidget(new QLabel(DropsEffect::tr("Background color:")), 8, 0);
    grid->addWidget(m_backgroundView, 8, 1);
    auto* antialiasing = new QCheckBox(DropsEffect::tr("Antialiasing"));
    antialiasing->setChecked(effect->isAntialiasing());
    grid->addWidget(antialiasing, 9, 0, 1, 2);
    m_generateIntroCheckBox = new QCheckBox(DropsEffect::tr("Generate intro"));
    m_generateIntroCheckBox->setObjectName(QStringLiteral("generateIntroCheckBox"));
    m_generateIntroCheckBox->setChecked(effect->generatesIntro());
    grid->addWidget(m_generateIntroCheckBox, 10, 0, 1, 2);

    // A new grid size places the circles anew.
    connect(widthSpinBox(), QOverload<int>::of(&QSpinBox::valueChanged), effect, &DropsEffect::recalculateAll);
    connect(heightSpinBox(), QOverload<int>::of(&QSpinBox::valueChanged), effect, &DropsEffect::recalculateAll);
    connect(speed->doubleSpinBox(), QOverload<double>::of(&QDoubleSpinBox::valueChanged), effect,
            &DropsEffect::setSpeed);
    // The effect is the receiver in these connections, so they end with it. QOverload picks the
    // numeric valueChanged where Qt also has one that carries text.
    connect(m_fadeEditor->spinBox(), QOverload<int>::of(&QSpinBox::valueChanged), effect, &DropsEffect::setFade);
    connect(points->spinBox(), QOverload<int>::of(&QSpinBox::valueChanged), effect, &DropsEffect::setPointsNum);
    connect(m_stepsEditor->spinBox(), QOverload<int>::of(&QSpinBox::valueChanged), effect,
            &DropsEffect::setStepsCount);
    connect(lineWidth->spinBox(), QOverload<int>::of(&QSpinBox::valueChanged), effect, &DropsEffect::setLineWidth);
    connect(length->doubleSpinBox(), QOverload<double>::of(&QDoubleSpinBox::valueChanged), effect,
            [effect](double value) { effect->setLength(float(value)); });
    connect(antialiasing, &QCheckBox::toggled, effect, &DropsEffect::setAntialiasing);
    connect(m_generateIntroCheckBox, &QCheckBox::toggled, effect, &DropsEffect::setGenerateIntro);
    // Either view sends both colours, since setColors() takes the pair; the unchanged one is
    // simply read again from its view.
    for (ColorView* view : {m_foregroundView, m_backgroundView}) {
        connect(view, &ColorView::colorChanged, effect,
                [this] { m_effect->setColors(m_foregroundView->color(), m_backgroundView->color()); });
        connect(view, &ColorView::clicked, view, &ColorView::openColorDialog);
    }
    // The effect only signals that it wants an intro; the dialog is run here, on the widget side.
    connect(effect, &DropsEffect::introProgramRequested, this, &DropsEffectPanel::askIntroPrograms);
    setControls(controls);
}

// Brings the step and fade boxes up to the effect's current values, after the base class has done
// its own editors.
void DropsEffectPanel::syncEditors()
{
    MatrixDynamicEffectPanel::syncEditors();
    {
        // Without the blocker, setValue() would emit valueChanged and call setStepsCount() on the
        // effect being read. The braces end this blocker before the next one of the same name.
        const QSignalBlocker blocker(m_stepsEditor->spinBox());
        m_stepsEditor->spinBox()->setValue(m_effect->getStepsCount());
    }
    const QSignalBlocker blocker(m_fadeEditor->spinBox());
    // The maximum moves before the value. Going from 20 steps to 60 with a fade of 40, the old
    // limit of 19 would cut the 40. Lowering the maximum can change the value too, so the blocker
    // has to be in place already.
    m_fadeEditor->spinBox()->setMaximum(std::max(1, m_effect->getStepsCount() - 1));
    m_fadeEditor->spinBox()->setValue(m_effect->fade());
}

// Runs modally and changes the effect's programs only after the dialog is accepted.
void DropsEffectPanel::askIntroPrograms()
{
    // The suggested names all derive from the effect's name: "Rain" gives "Rain", "Rain - intro"
    // and "Rain end event".
    const QString name = m_effect->getName();
    NewEffectProgramDialog dialog(this);
    dialog.setWindowTitle(DropsEffect::tr("Program name:"));
    dialog.m_programNameEdit->setText(name);
    dialog.m_introNameEdit->setText(name + QStringLiteral(" - intro"));
    dialog.m_eventNameEdit->setText(name + QStringLiteral(" end event"));
    // A cancelled dialog leaves nothing behind, not even an empty undo entry.
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_effect->createIntroPrograms(dialog.m_programNameEdit->text(), dialog.m_introNameEdit->text(),
                                  dialog.m_eventNameEdit->text(), dialog.m_generateIntroEventCheckBox->isChecked());
}
