/*
 * Builds the merger's controls from the settings of an effect and then keeps the two in step. The
 * constructor creates the pages, loads the current modes, ratios and sources into them, and
 * connects the controls last, so loading does not write back into the effect. From then on each
 * change goes straight to a setter of the effect, which holds the state. In the other direction,
 * the effect's projectReset signal makes showProject reload the four source boxes. Which of these
 * boxes and the player page are visible depends on the radio buttons alone.
 */
#include "effectpanels/projectscenemergerpanel.h"

#include "effectpanels/effectplayerwidget.h"
#include "lists/projectprogramcombobox.h"
#include "lists/projectscenecombobox.h"
#include "widgets/labelsliderdefault.h"
#include "widgets/multitoolbox.h"
#include "widgets/nvbutton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

using M = ProjectSceneMerger;

ProjectSceneMergerPanel::ProjectSceneMergerPanel(ProjectSceneMerger* effect, QWidget* parent)
    : QWidget(parent)
    , m_effect(effect)
{
    // Created early but placed in the tool box further down; the same pointer later serves as the
    // key for showing or hiding that page.
    m_playerWidget = new EffectPlayerWidget;
    m_playerWidget->setPlayer(effect->getPlayer());

    auto* layout = new QVBoxLayout(this);
    m_toolBox = new MultiToolBox;
    layout->addWidget(m_toolBox);
    // M::tr looks texts up in the translation context of ProjectSceneMerger, not in that of this
    // panel. A plain tr() here would search another context and miss translations filed under the
    // merger.
    auto* apply = new NvButton(M::tr("Apply"));
    apply->setObjectName(QStringLiteral("applyButton"));
    layout->addWidget(apply);
    // Takes up the spare height, so the tool box and the button stay at the top.
    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // The range goes first because a slider clamps its value to the range in force: with Qt's
    // default maximum of 99, a ratio of 100 set beforehand would end up as 99.
    const auto ratioSlider = [](int ratio) {
        auto* slider = new LabelSliderDefault(QString());
        slider->setRange(0, 100);
        slider->setValue(ratio);
        return slider;
    };
    // Ties a slider's visibility to its combo box and returns the same check as a callable. The
    // caller has to run it once by hand, since the signal comes only when the index really
    // changes. The slider is the context object, so the connection ends with it.
    const auto sliderFollows = [](QComboBox* combo, LabelSliderDefault* slider) {
        const auto follow = [combo, slider] {
            const M::MergeMode mode = modeOf(combo);
            // The other modes are offered without a ratio, so their slider is hidden; its value
            // stays and is back when a blending mode is chosen again.
            slider->setVisible(mode == M::Progressive || mode == M::Linear);
        };
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), slider, follow);
        return follow;
    };

    auto* source = new QWidget;
    auto* sourceGrid = new QGridLayout(source);
    // The three buttons end up with the same parent, which is what makes radio buttons exclude
    // each other. Moving one to another widget would let two be checked at once.
    m_sceneSceneRadio = new QRadioButton(M::tr("Scene + Scene"));
    m_programSceneRadio = new QRadioButton(M::tr("Program + Scene"));
    m_programProgramRadio = new QRadioButton(M::tr("Program + Program"));
    m_sceneSceneRadio->setObjectName(QStringLiteral("sceneSceneRadio"));
    m_programSceneRadio->setObjectName(QStringLiteral("programSceneRadio"));
    m_programProgramRadio->setObjectName(QStringLiteral("programProgramRadio"));
    sourceGrid->addWidget(m_sceneSceneRadio, 0, 0, 1, 3);
    sourceGrid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 3);
    sourceGrid->addWidget(m_programSceneRadio, 1, 0, 1, 3);
    sourceGrid->addWidget(m_programProgramRadio, 2, 0, 1, 3);
    // Rows 3 to 6 hold a scene box and a program box for both A and B. sourceCombinationChanged
    // leaves one A and one B visible, and a grid gives hidden rows no height, so the pair looks
    // like two adjacent rows.
    m_sceneLabelA = new QLabel(M::tr("A:"));
    m_sceneLabelB = new QLabel(M::tr("B:"));
    m_programLabelA = new QLabel(M::tr("A:"));
    m_programLabelB = new QLabel(M::tr("B:"));
    m_sceneComboA = new ProjectSceneComboBox;
    m_sceneComboB = new ProjectSceneComboBox;
    m_programComboA = new ProjectProgramComboBox;
    m_programComboB = new ProjectProgramComboBox;
    m_sceneComboA->setObjectName(QStringLiteral("sceneComboA"));
    m_sceneComboB->setObjectName(QStringLiteral("sceneComboB"));
    m_programComboA->setObjectName(QStringLiteral("programComboA"));
    m_programComboB->setObjectName(QStringLiteral("programComboB"));
    sourceGrid->addWidget(m_sceneLabelA, 3, 0);
    sourceGrid->addWidget(m_sceneComboA, 3, 1);
    sourceGrid->addWidget(m_programLabelA, 4, 0);
    sourceGrid->addWidget(m_programComboA, 4, 1);
    sourceGrid->addWidget(m_sceneLabelB, 5, 0);
    sourceGrid->addWidget(m_sceneComboB, 5, 1);
    sourceGrid->addWidget(m_programLabelB, 6, 0);
    sourceGrid->addWidget(m_programComboB, 6, 1);
    m_stepOffsetLabel = new QLabel(M::tr("Step offset:"));
    m_stepOffsetSpinBox = new QSpinBox;
    m_stepOffsetSpinBox->setObjectName(QStringLiteral("stepOffsetSpinBox"));
    // Must precede setValue: the default range of a spin box is 0 to 99, so an offset of -3 would
    // be clamped to 0.
    m_stepOffsetSpinBox->setRange(-1000, 1000);
    m_stepOffsetSpinBox->setValue(effect->getStepOffset());
    sourceGrid->addWidget(m_stepOffsetLabel, 7, 0);
    sourceGrid->addWidget(m_stepOffsetSpinBox, 7, 1);
    m_wrapStepsCheckBox = new QCheckBox(M::tr("Wrap steps"));
    m_wrapStepsCheckBox->setObjectName(QStringLiteral("wrapStepsCheckBox"));
    m_wrapStepsCheckBox->setChecked(effect->isWrapSteps());
    sourceGrid->addWidget(m_wrapStepsCheckBox, 8, 0, 1, 2);

    auto* light = new QWidget;
    auto* lightLayout = new QVBoxLayout(light);
    m_lightModeCombo = new QComboBox;
    m_lightModeCombo->setObjectName(QStringLiteral("lightModeCombo"));
    fillModes(m_lightModeCombo, true);
    m_lightRatioSlider = ratioSlider(effect->getLightRatio());
    m_lightRatioSlider->setObjectName(QStringLiteral("lightRatioSlider"));
    const auto lightFollows = sliderFollows(m_lightModeCombo, m_lightRatioSlider);
    lightLayout->addWidget(m_lightModeCombo);
    lightLayout->addWidget(m_lightRatioSlider);

    auto* waterSwitch = new QWidget;
    auto* waterGrid = new QGridLayout(waterSwitch);
    m_waterModeCombo = new QComboBox;
    m_waterModeCombo->setObjectName(QStringLiteral("waterModeCombo"));
    fillModes(m_waterModeCombo, false);
    m_waterRatioSlider = ratioSlider(effect->getWaterRatio());
    const auto waterFollows = sliderFollows(m_waterModeCombo, m_waterRatioSlider);
    m_switchModeCombo = new QComboBox;
    m_switchModeCombo->setObjectName(QStringLiteral("switchModeCombo"));
    // None of these four modes uses a ratio slider, so this group has none. The first entry, A,
    // becomes current as soon as it is added, until selectMode picks the effect's mode.
    for (M::MergeMode mode : {M::TakeA, M::TakeB, M::Bigger, M::Smaller})
        m_switchModeCombo->addItem(mode == M::TakeA   ? M::tr("A")
                                   : mode == M::TakeB  ? M::tr("B")
                                   : mode == M::Bigger ? M::tr("Bigger")
                                                       : M::tr("Smaller"),
                                   QVariant::fromValue(mode));
    for (QComboBox* combo : {m_waterModeCombo, m_switchModeCombo})
        combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    waterGrid->addWidget(new QLabel(M::tr("Water:")), 0, 0);
    waterGrid->addWidget(m_waterModeCombo, 0, 1);
    waterGrid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    waterGrid->addWidget(m_waterRatioSlider, 1, 0, 1, 3);
    waterGrid->addWidget(new QLabel(M::tr("Switch:")), 2, 0);
    waterGrid->addWidget(m_switchModeCombo, 2, 1);

    auto* other = new QWidget;
    auto* otherLayout = new QVBoxLayout(other);
    m_otherModeCombo = new QComboBox;
    m_otherModeCombo->setObjectName(QStringLiteral("otherModeCombo"));
    fillModes(m_otherModeCombo, false);
    m_otherModeCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_otherRatioSlider = ratioSlider(effect->getOtherRatio());
    const auto otherFollows = sliderFollows(m_otherModeCombo, m_otherRatioSlider);
    otherLayout->addWidget(m_otherModeCombo);
    otherLayout->addWidget(m_otherRatioSlider);

    // Runs while the combo boxes are not yet connected to the effect, so showing its modes does
    // not call its setters.
    selectMode(m_lightModeCombo, effect->getLightMode());
    selectMode(m_waterModeCombo, effect->getWaterMode());
    selectMode(m_switchModeCombo, effect->getSwitchMode());
    selectMode(m_otherModeCombo, effect->getOtherMode());
    // Needed even though selectMode has just run. If the effect's mode is Progressive, entry 0 is
    // already current, no index change is signalled, and the slider's visibility would never be
    // set.
    lightFollows();
    waterFollows();
    otherFollows();

    m_toolBox->addItem(source, M::tr("Source"), QIcon());
    m_toolBox->addItem(light, M::tr("Light"), QIcon());
    m_toolBox->addItem(waterSwitch, M::tr("Water & Switch"), QIcon());
    m_toolBox->addItem(other, M::tr("Other channels"), QIcon());
    m_toolBox->addItem(m_playerWidget, M::tr("Preview"), QIcon());
    // Pages start closed; the sources open so the panel does not show bare headers.
    m_toolBox->expandItem(source);

    // Any value other than ProgramScene and ProgramProgram falls back to the scene and scene
    // button. The buttons are still unconnected here, so checking one neither changes the effect
    // nor updates the boxes; the explicit call that follows does the latter.
    const M::Sources sources = effect->getSources();
    (sources == M::ProgramScene     ? m_programSceneRadio
     : sources == M::ProgramProgram ? m_programProgramRadio
                                    : m_sceneSceneRadio)
        ->setChecked(true);
    sourceCombinationChanged();
    // Fills the source boxes for the project the effect already has; later projects arrive through
    // projectReset.
    showProject(effect->getProject());

    const QPair<QRadioButton*, M::Sources> radios[3] = {{m_sceneSceneRadio, M::SceneScene},
                                                        {m_programSceneRadio, M::ProgramScene},
                                                        {m_programProgramRadio, M::ProgramProgram}};
    for (const auto& radio : radios) {
        // A switch fires this twice, once for the button going off and once for the one going on.
        // The check passes just the newly chosen combination to the effect, while the visibility
        // update is harmless to repeat.
        connect(radio.first, &QRadioButton::toggled, effect, [this, radio](bool checked) {
            if (checked)
                m_effect->setSources(radio.second);
            sourceCombinationChanged();
        });
    }
    connect(m_stepOffsetSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), effect, &M::setStepOffset);
    connect(m_wrapStepsCheckBox, &QCheckBox::toggled, effect, &M::setWrapSteps);
    // Pairs each combo box with its setter as a member pointer, so one loop can connect all four.
    const QPair<QComboBox*, void (M::*)(M::MergeMode)> modes[4] = {{m_lightModeCombo, &M::setLightMode},
                                                                   {m_waterModeCombo, &M::setWaterMode},
                                                                   {m_switchModeCombo, &M::setSwitchMode},
                                                                   {m_otherModeCombo, &M::setOtherMode}};
    for (const auto& mode : modes) {
        QComboBox* combo = mode.first;
        const auto setter = mode.second;
        // The captures are copies because combo and setter are locals of the loop and the lambda
        // outlives them. The signal's index is ignored: an entry's position is not its mode, so
        // modeOf reads the item data.
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), effect,
                [effect, combo, setter] { (effect->*setter)(modeOf(combo)); });
    }
    connect(m_lightRatioSlider, &QAbstractSlider::valueChanged, effect, &M::setLightRatio);
    connect(m_waterRatioSlider, &QAbstractSlider::valueChanged, effect, &M::setWaterRatio);
    connect(m_otherRatioSlider, &QAbstractSlider::valueChanged, effect, &M::setOtherRatio);
    connect(m_sceneComboA, &ProjectSceneComboBox::ProjectSceneChanged, effect, &M::setSceneA);
    connect(m_sceneComboB, &ProjectSceneComboBox::ProjectSceneChanged, effect, &M::setSceneB);
    connect(m_programComboA, &ProjectProgramComboBox::ProjectProgramChanged, effect, &M::setProgramA);
    connect(m_programComboB, &ProjectProgramComboBox::ProjectProgramChanged, effect, &M::setProgramB);
    connect(effect, &M::projectReset, this, &ProjectSceneMergerPanel::showProject);
    connect(apply, &QPushButton::clicked, effect, &M::saveScene);
}

// Each entry carries its mode as data, so entries can be reordered without touching the code that
// reads them. Entry 2 is A and entry 4 is Bigger, for instance, whatever their enum values are.
void ProjectSceneMergerPanel::fillModes(QComboBox* combo, bool colourModes)
{
    combo->addItem(M::tr("Progressive"), QVariant::fromValue(M::Progressive));
    combo->addItem(M::tr("Linear"), QVariant::fromValue(M::Linear));
    combo->addItem(M::tr("A"), QVariant::fromValue(M::TakeA));
    combo->addItem(M::tr("B"), QVariant::fromValue(M::TakeB));
    combo->addItem(M::tr("Bigger"), QVariant::fromValue(M::Bigger));
    combo->addItem(M::tr("Smaller"), QVariant::fromValue(M::Smaller));
    // Passed as true for the light box alone; water and the other channels get the six general
    // modes.
    if (colourModes) {
        combo->addItem(M::tr("A lightness, B color"), QVariant::fromValue(M::ALightnessBColor));
        combo->addItem(M::tr("A color, B lightness"), QVariant::fromValue(M::AColorBLightness));
    }
    combo->setCurrentIndex(0);
}

// With no current entry the data is an invalid QVariant, and value() then yields the enum's zero
// value instead of failing.
ProjectSceneMerger::MergeMode ProjectSceneMergerPanel::modeOf(const QComboBox* combo)
{
    return combo->currentData().value<M::MergeMode>();
}

// The counterpart of modeOf. If the list lacks the mode, as the switch list lacks Linear, findData
// returns -1 and the box is left with no selection.
void ProjectSceneMergerPanel::selectMode(QComboBox* combo, ProjectSceneMerger::MergeMode mode)
{
    combo->setCurrentIndex(combo->findData(QVariant::fromValue(mode)));
}

void ProjectSceneMergerPanel::showProject(Project* project)
{
    // The boxes are connected to the effect's setters. Without the blockers, a change signalled
    // while a box is being filled could overwrite the very source that is read from the effect
    // further down. The blockers lift by themselves when the function returns.
    const QSignalBlocker sceneA(m_sceneComboA);
    const QSignalBlocker sceneB(m_sceneComboB);
    const QSignalBlocker programA(m_programComboA);
    const QSignalBlocker programB(m_programComboB);
    m_sceneComboA->setProject(project);
    m_sceneComboB->setProject(project);
    m_programComboA->setProject(project);
    m_programComboB->setProject(project);
    // The selection comes after setProject, since the boxes must have the project before one of
    // its scenes or programs can be chosen.
    m_sceneComboA->setCurrentProjectScene(m_effect->getSceneA());
    m_sceneComboB->setCurrentProjectScene(m_effect->getSceneB());
    m_programComboA->setCurrentProjectProgram(m_effect->getProgramA());
    m_programComboB->setCurrentProjectProgram(m_effect->getProgramB());
}

// Derives all visibility from two flags. For program and scene both are false: program A, scene B
// and the player show, while program B, the offset and the wrap box stay hidden. It reads nothing
// but the buttons, so it can be called at any time after the pages have been added.
void ProjectSceneMergerPanel::sourceCombinationChanged()
{
    const bool scenes = m_sceneSceneRadio->isChecked();
    if (scenes)
        m_toolBox->setItemVisible(m_playerWidget, false);
    else if (m_programSceneRadio->isChecked() || m_programProgramRadio->isChecked())
        m_toolBox->setItemVisible(m_playerWidget, true);
    const bool programs = m_programProgramRadio->isChecked();
    m_sceneLabelA->setVisible(scenes);
    m_sceneComboA->setVisible(scenes);
    m_sceneLabelB->setVisible(!programs);
    m_sceneComboB->setVisible(!programs);
    m_programLabelA->setVisible(!scenes);
    m_programComboA->setVisible(!scenes);
    m_programLabelB->setVisible(programs);
    m_programComboB->setVisible(programs);
    m_stepOffsetLabel->setVisible(programs);
    m_stepOffsetSpinBox->setVisible(programs);
    m_wrapStepsCheckBox->setVisible(programs);
}
