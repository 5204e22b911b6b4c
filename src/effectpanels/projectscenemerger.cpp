/*
 * Merges two sources channel by channel: two scenes, a program with one scene, or two programs
 * step by step. The controls built in the constructor feed recalculateScene(), which runs separate
 * passes for light, water, switch and remaining channels into one result scene. In scene mode
 * recalculate() refreshes the effect scene at once; in the program modes it only raises
 * m_programDirty, and createProgram() builds a merged copy of program A through fillProgram().
 * saveScene() asks whether to store the result as something new or over source A.
 */
#include "effectpanels/projectscenemerger.h"

#include "core/userprompts.h"
#include "editing/duplicateprojectprogramcommamd.h"
#include "editing/setchannelsvaluesinscenes.h"
#include "effectpanels/dynamiceffectplayer.h"
#include "effectpanels/effectplayerwidget.h"
#include "lists/projectprogramcombobox.h"
#include "lists/projectscenecombobox.h"
#include "model/hardware/projectelement.h"
#include "model/namedentity.h"
#include "model/programstep.h"
#include "model/project.h"
#include "model/projectlistcommands.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "widgets/labelsliderdefault.h"
#include "widgets/multitoolbox.h"
#include "widgets/nvbutton.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The types of the light pass. The other passes exclude them and so leave its values alone; a type
// that is neither here nor Water nor Switch falls to the last pass of recalculateScene().
const QList<ChannelItem::channel_type_enum> kLightTypes{ChannelItem::ColorRed, ChannelItem::ColorGreen,
                                                        ChannelItem::ColorBlue, ChannelItem::Dimmer};

// Copies the one present scene into the result; true when both are there to merge.
bool takePresent(const QSharedPointer<ProjectScene>& a, const QSharedPointer<ProjectScene>& b,
                 const QSharedPointer<ProjectScene>& result)
{
    // A missing side is not treated as black: the scene that is there is taken over as it is,
    // without ratio or mode. With neither scene, the result keeps what it held.
    if (a && !b)
        *result = *a;
    else if (!a && b)
        *result = *b;
    return a && b;
}

} // namespace

// Builds the whole panel up front. The signals that lead to recalculate() are connected last,
// because it reads the mode combos and ratio sliders, and filling a combo already emits
// currentIndexChanged.
ProjectSceneMerger::ProjectSceneMerger(QObject* parent)
    : AbstractProgramDynamicEffect(parent)
{
    qRegisterMetaType<ProjectSceneMerger::MergeMode>("ProjectSceneMerger::MergeMode");
    setName(tr("Scene Program Merger"));
    m_iconName = QStringLiteral("ef_mer_n");

    m_paramsWidget = new QWidget;
    auto* layout = new QVBoxLayout(m_paramsWidget);
    m_toolBox = new MultiToolBox;
    layout->addWidget(m_toolBox);
    auto* apply = new NvButton(tr("Apply"));
    apply->setObjectName(QStringLiteral("applyButton"));
    layout->addWidget(apply);
    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));

    const auto ratioSlider = [] {
        auto* slider = new LabelSliderDefault(QString());
        slider->setRange(0, 100);
        slider->setValue(50);
        return slider;
    };
    // Only Progressive and Linear make use of the ratio in the final result, so the slider hides
    // for the other modes. The connection is made after fillModes(), whose first entry,
    // Progressive, matches a slider that starts out shown.
    const auto sliderFollows = [](QComboBox* combo, LabelSliderDefault* slider) {
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), slider, [combo, slider] {
            const MergeMode mode = modeOf(combo);
            slider->setVisible(mode == Progressive || mode == Linear);
        });
    };

    auto* source = new QWidget;
    auto* sourceGrid = new QGridLayout(source);
    m_sceneSceneRadio = new QRadioButton(tr("Scene + Scene"));
    m_programSceneRadio = new QRadioButton(tr("Program + Scene"));
    m_programProgramRadio = new QRadioButton(tr("Program + Program"));
    m_sceneSceneRadio->setObjectName(QStringLiteral("sceneSceneRadio"));
    m_programSceneRadio->setObjectName(QStringLiteral("programSceneRadio"));
    m_programProgramRadio->setObjectName(QStringLiteral("programProgramRadio"));
    sourceGrid->addWidget(m_sceneSceneRadio, 0, 0, 1, 3);
    sourceGrid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 3);
    sourceGrid->addWidget(m_programSceneRadio, 1, 0, 1, 3);
    sourceGrid->addWidget(m_programProgramRadio, 2, 0, 1, 3);
    // Scene and program choosers have rows of their own, 3 and 4 for A, 5 and 6 for B;
    // sourceCombinationChanged() shows one row of each pair.
    m_sceneLabelA = new QLabel(tr("A:"));
    m_sceneLabelB = new QLabel(tr("B:"));
    m_programLabelA = new QLabel(tr("A:"));
    m_programLabelB = new QLabel(tr("B:"));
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
    m_stepOffsetLabel = new QLabel(tr("Step offset:"));
    m_stepOffsetSpinBox = new QSpinBox;
    m_stepOffsetSpinBox->setObjectName(QStringLiteral("stepOffsetSpinBox"));
    m_stepOffsetSpinBox->setRange(-1000, 1000);
    m_stepOffsetSpinBox->setValue(0);
    sourceGrid->addWidget(m_stepOffsetLabel, 7, 0);
    sourceGrid->addWidget(m_stepOffsetSpinBox, 7, 1);
    m_wrapStepsCheckBox = new QCheckBox(tr("Wrap steps"));
    m_wrapStepsCheckBox->setObjectName(QStringLiteral("wrapStepsCheckBox"));
    sourceGrid->addWidget(m_wrapStepsCheckBox, 8, 0, 1, 2);

    auto* light = new QWidget;
    auto* lightLayout = new QVBoxLayout(light);
    m_lightModeCombo = new QComboBox;
    m_lightModeCombo->setObjectName(QStringLiteral("lightModeCombo"));
    fillModes(m_lightModeCombo, true);
    m_lightRatioSlider = ratioSlider();
    m_lightRatioSlider->setObjectName(QStringLiteral("lightRatioSlider"));
    sliderFollows(m_lightModeCombo, m_lightRatioSlider);
    lightLayout->addWidget(m_lightModeCombo);
    lightLayout->addWidget(m_lightRatioSlider);

    auto* waterSwitch = new QWidget;
    auto* waterGrid = new QGridLayout(waterSwitch);
    m_waterModeCombo = new QComboBox;
    m_waterModeCombo->setObjectName(QStringLiteral("waterModeCombo"));
    fillModes(m_waterModeCombo, false);
    m_waterRatioSlider = ratioSlider();
    sliderFollows(m_waterModeCombo, m_waterRatioSlider);
    m_switchModeCombo = new QComboBox;
    m_switchModeCombo->setObjectName(QStringLiteral("switchModeCombo"));
    // This list leaves out the two scaling modes, which is why recalculateScene() can pass a fixed
    // ratio for switches.
    for (MergeMode mode : {TakeA, TakeB, Bigger, Smaller})
        m_switchModeCombo->addItem(mode == TakeA ? tr("A") : mode == TakeB ? tr("B") : mode == Bigger ? tr("Bigger")
                                                                                                       : tr("Smaller"),
                                   QVariant::fromValue(mode));
    m_switchModeCombo->setCurrentIndex(m_switchModeCombo->findData(QVariant::fromValue(Bigger)));
    for (QComboBox* combo : {m_waterModeCombo, m_switchModeCombo})
        combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    waterGrid->addWidget(new QLabel(tr("Water:")), 0, 0);
    waterGrid->addWidget(m_waterModeCombo, 0, 1);
    waterGrid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    waterGrid->addWidget(m_waterRatioSlider, 1, 0, 1, 3);
    waterGrid->addWidget(new QLabel(tr("Switch:")), 2, 0);
    waterGrid->addWidget(m_switchModeCombo, 2, 1);

    auto* other = new QWidget;
    auto* otherLayout = new QVBoxLayout(other);
    m_otherModeCombo = new QComboBox;
    m_otherModeCombo->setObjectName(QStringLiteral("otherModeCombo"));
    fillModes(m_otherModeCombo, false);
    m_otherModeCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_otherRatioSlider = ratioSlider();
    sliderFollows(m_otherModeCombo, m_otherRatioSlider);
    otherLayout->addWidget(m_otherModeCombo);
    otherLayout->addWidget(m_otherRatioSlider);

    m_toolBox->addItem(source, tr("Source"), QIcon());
    m_toolBox->addItem(light, tr("Light"), QIcon());
    m_toolBox->addItem(waterSwitch, tr("Water & Switch"), QIcon());
    m_toolBox->addItem(other, tr("Other channels"), QIcon());
    m_toolBox->addItem(m_player->getPlayerWidget(), tr("Preview"), QIcon());
    // Pages start closed; the sources open so the panel does not show bare headers.
    m_toolBox->expandItem(source);

    // Checked before the radios are connected, so the slot runs just once, by the direct call,
    // when the widgets it touches exist.
    m_sceneSceneRadio->setChecked(true);
    sourceCombinationChanged();

    // Choosing another radio toggles two buttons, the old one off and the new one on, so the slot
    // runs twice; it reads the buttons' states, not the signal's argument.
    for (QRadioButton* radio : {m_sceneSceneRadio, m_programSceneRadio, m_programProgramRadio})
        connect(radio, &QRadioButton::toggled, this, &ProjectSceneMerger::sourceCombinationChanged);
    connect(m_stepOffsetSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &ProjectSceneMerger::recalculate);
    connect(m_wrapStepsCheckBox, &QCheckBox::toggled, this, &ProjectSceneMerger::recalculate);
    for (QComboBox* combo : {m_lightModeCombo, m_waterModeCombo, m_switchModeCombo, m_otherModeCombo})
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ProjectSceneMerger::recalculate);
    for (LabelSliderDefault* slider : {m_lightRatioSlider, m_waterRatioSlider, m_otherRatioSlider})
        connect(slider, &QAbstractSlider::valueChanged, this, &ProjectSceneMerger::recalculate);
    for (ProjectSceneComboBox* combo : {m_sceneComboA, m_sceneComboB})
        connect(combo, &ProjectSceneComboBox::ProjectSceneChanged, this, &ProjectSceneMerger::recalculate);
    for (ProjectProgramComboBox* combo : {m_programComboA, m_programComboB})
        connect(combo, &ProjectProgramComboBox::ProjectProgramChanged, this, &ProjectSceneMerger::recalculate);
    connect(apply, &QPushButton::clicked, this, &ProjectSceneMerger::saveScene);
}

ProjectSceneMerger::~ProjectSceneMerger()
{
    // A panel placed under a parent widget is that parent's to delete; only one without a parent
    // is deleted here.
    if (m_paramsWidget && !m_paramsWidget->parent())
        delete m_paramsWidget;
}

QWidget* ProjectSceneMerger::getParamsWidget() { return m_paramsWidget; }

// Each entry stores its mode as item data, so order and translated text can change without
// touching modeOf(). The two colour modes are for the light combo only, because colorMerge() alone
// handles them; simpleMergeValue() would fall to its default and return A.
void ProjectSceneMerger::fillModes(QComboBox* combo, bool colourModes)
{
    combo->addItem(tr("Progressive"), QVariant::fromValue(Progressive));
    combo->addItem(tr("Linear"), QVariant::fromValue(Linear));
    combo->addItem(tr("A"), QVariant::fromValue(TakeA));
    combo->addItem(tr("B"), QVariant::fromValue(TakeB));
    combo->addItem(tr("Bigger"), QVariant::fromValue(Bigger));
    combo->addItem(tr("Smaller"), QVariant::fromValue(Smaller));
    if (colourModes) {
        combo->addItem(tr("A lightness, B color"), QVariant::fromValue(ALightnessBColor));
        combo->addItem(tr("A color, B lightness"), QVariant::fromValue(AColorBLightness));
    }
    combo->setCurrentIndex(0);
}

// A combo without a current entry gives an invalid QVariant, which value() turns into the enum's
// zero value.
ProjectSceneMerger::MergeMode ProjectSceneMerger::modeOf(const QComboBox* combo)
{
    return combo->currentData().value<MergeMode>();
}

// Merges one pair of values. Progressive and Linear scale both sides and keep the larger product;
// they never add the two. The result is capped at maximum but has no lower limit.
int ProjectSceneMerger::simpleMergeValue(int a, int b, int ratio, MergeMode mode, int maximum)
{
    int result = a;
    switch (mode) {
    case Progressive:
    case Linear: {
        float wa = 1;
        float wb = 1;
        // The Linear weights add up to 1: with ratio 25, a = 200 and b = 100 give 150 and 25, so
        // the result is 150. At 50, two values of 200 give only 100.
        if (mode == Linear) {
            wa = float(100 - ratio) / 100.0f;
            wb = float(ratio) / 100.0f;
        } else if (ratio < 50) {
            // Below 50, A stays whole and B fades in: ratio 25 makes wb 0.5, so a = 100 and b =
            // 240 give 100 against 120, and the result is 120.
            wb = float(ratio) / 50.0f;
        } else {
            // From 50 up, B stays whole and A fades out: ratio 75 makes wa 0.5, so a = 200 and b =
            // 80 give 100. At exactly 50 both weights are 1, which equals Bigger.
            wa = float(100 - ratio) / 50.0f;
        }
        const float x = float(a) * wa;
        const float y = float(b) * wb;
        result = x > y ? int(x) : int(y);
        break;
    }
    case Bigger: result = std::max(a, b); break;
    case Smaller: result = std::min(a, b); break;
    case TakeA: result = a; break;
    case TakeB: result = b; break;
    default: break;
    }
    return std::min(result, maximum);
}

// Merges the channels of the project's elements, picked by type. An empty includedTypes admits
// every type, and excludedTypes wins if a type is in both lists. With both scenes present,
// channels outside the selection keep their value in the result, which lets several calls build up
// one scene. A null result is replaced by a new scene, so such a caller must use the returned
// pointer.
QSharedPointer<ProjectScene> ProjectSceneMerger::channelMerge(QSharedPointer<ProjectScene> sceneA,
                                                              QSharedPointer<ProjectScene> sceneB, Project* project,
                                                              int ratio, MergeMode mode,
                                                              QSharedPointer<ProjectScene> result,
                                                              QList<ChannelItem::channel_type_enum> includedTypes,
                                                              QList<ChannelItem::channel_type_enum> excludedTypes)
{
    if (!result)
        result = QSharedPointer<ProjectScene>(new ProjectScene);
    const bool both = takePresent(sceneA, sceneB, result);
    // Signals are blocked so that listeners are not called for each channel. The former state is
    // kept and restored later, in case the caller had already blocked the scene.
    const bool blocked = result->blockSignals(true);
    if (both && project) {
        for (int e = 0; e < project->getProjectElementsCount(); ++e) {
            const auto element = project->getProjectElementAt(e);
            if (!element)
                continue;
            for (int c = 0; c < element->getChannelCount(); ++c) {
                const auto channel = element->getChannelAt(c);
                if (!channel || excludedTypes.contains(channel->getType()))
                    continue;
                if (!includedTypes.isEmpty() && !includedTypes.contains(channel->getType()))
                    continue;
                // A 16-bit channel keeps its whole range.
                channel->setValue(simpleMergeValue(channel->getValue(sceneA), channel->getValue(sceneB), ratio, mode,
                                                   channel->maxValue()),
                                  result);
            }
        }
    }
    result->blockSignals(blocked);
    // Sent once for all the writes above, after the signal state is restored so that listeners can
    // receive it.
    result->notifyBigChange();
    return result;
}

// Takes hue and saturation from one side and brightness from the other, element by element. Any
// mode but ALightnessBColor is handled as AColorBLightness. Unlike channelMerge() it writes every
// channel of an element, so passes with other settings for water or switches have to run
// afterwards.
QSharedPointer<ProjectScene> ProjectSceneMerger::colorMerge(QSharedPointer<ProjectScene> sceneA,
                                                            QSharedPointer<ProjectScene> sceneB, Project* project,
                                                            int ratio, MergeMode mode,
                                                            QSharedPointer<ProjectScene> result)
{
    if (!result)
        result = QSharedPointer<ProjectScene>(new ProjectScene);
    const bool both = takePresent(sceneA, sceneB, result);
    const bool blocked = result->blockSignals(true);
    if (both && project) {
        for (int e = 0; e < project->getProjectElementsCount(); ++e) {
            const auto element = project->getProjectElementAt(e);
            if (!element)
                continue;
            // An element without colour channels leaves both colours black, and the merged colour
            // is then not written anywhere. If several channels of an element share a type, the
            // last one counts.
            QColor colourA(0, 0, 0);
            QColor colourB(0, 0, 0);
            int dimmerA = 255;
            int dimmerB = 255;
            for (int c = 0; c < element->getChannelCount(); ++c) {
                const auto channel = element->getChannelAt(c);
                if (!channel)
                    continue;
                const int a = std::clamp(channel->getValue(sceneA), 0, 255);
                const int b = std::clamp(channel->getValue(sceneB), 0, 255);
                switch (channel->getType()) {
                case ChannelItem::ColorRed: colourA.setRed(a); colourB.setRed(b); break;
                case ChannelItem::ColorGreen: colourA.setGreen(a); colourB.setGreen(b); break;
                case ChannelItem::ColorBlue: colourA.setBlue(a); colourB.setBlue(b); break;
                case ChannelItem::Dimmer: dimmerA = a; dimmerB = b; break;
                default: break;
                }
            }
            const QColor& hueSide = mode == ALightnessBColor ? colourB : colourA;
            const QColor& valueSide = mode == ALightnessBColor ? colourA : colourB;
            QColor merged;
            // With ALightnessBColor, A = (100, 100, 100) and B = (255, 0, 0) give hue 0,
            // saturation 255 and value 100, so (100, 0, 0). A grey hue side has hue -1, which
            // setHsv() accepts, and gives a grey result.
            merged.setHsv(hueSide.hue(), hueSide.saturation(), valueSide.value(), 255);
            // Brightness can sit in a dimmer as well as in RGB, so the dimmer comes from the side
            // that supplies the value.
            const int dimmer = mode == ALightnessBColor ? dimmerA : dimmerB;
            for (int c = 0; c < element->getChannelCount(); ++c) {
                const auto channel = element->getChannelAt(c);
                if (!channel)
                    continue;
                switch (channel->getType()) {
                case ChannelItem::ColorRed: channel->setValue(merged.red(), result); break;
                case ChannelItem::ColorGreen: channel->setValue(merged.green(), result); break;
                case ChannelItem::ColorBlue: channel->setValue(merged.blue(), result); break;
                case ChannelItem::Dimmer: channel->setValue(dimmer, result); break;
                default:
                    // simpleMergeValue() does not know the colour modes, so the other channels are
                    // merged as Progressive. In recalculateScene() the later passes replace these
                    // values.
                    channel->setValue(simpleMergeValue(channel->getValue(sceneA), channel->getValue(sceneB), ratio,
                                                       Progressive, channel->maxValue()),
                                      result);
                    break;
                }
            }
        }
    }
    result->blockSignals(blocked);
    result->notifyBigChange();
    return result;
}

// Other channels in the result are left alone, except when one scene is missing: takePresent()
// then copies the whole of the other scene.
QSharedPointer<ProjectScene> ProjectSceneMerger::waterMerge(QSharedPointer<ProjectScene> sceneA,
                                                            QSharedPointer<ProjectScene> sceneB, Project* project,
                                                            int ratio, MergeMode mode,
                                                            QSharedPointer<ProjectScene> result)
{
    return channelMerge(sceneA, sceneB, project, ratio, mode, result, {ChannelItem::Water}, {});
}

// A switch is merged as a plain number, so Progressive or Linear can give a value found in neither
// scene.
QSharedPointer<ProjectScene> ProjectSceneMerger::switchMerge(QSharedPointer<ProjectScene> sceneA,
                                                             QSharedPointer<ProjectScene> sceneB, Project* project,
                                                             int ratio, MergeMode mode,
                                                             QSharedPointer<ProjectScene> result)
{
    return channelMerge(sceneA, sceneB, project, ratio, mode, result, {ChannelItem::Switch}, {});
}

// Works on driver and channel addresses instead of project elements, so it needs no project and
// treats all channel types alike. No maximum is passed, so the default limit of simpleMergeValue()
// applies instead of each channel's own.
QSharedPointer<ProjectScene> ProjectSceneMerger::simpleMerge(QSharedPointer<ProjectScene> sceneA,
                                                             QSharedPointer<ProjectScene> sceneB, int ratio,
                                                             MergeMode mode, QSharedPointer<ProjectScene> result)
{
    if (!result)
        result = QSharedPointer<ProjectScene>(new ProjectScene);
    const bool both = takePresent(sceneA, sceneB, result);
    const bool blocked = result->blockSignals(true);
    if (both) {
        QList<QPair<int, short>> channels = sceneA->definedDriversChannels() + sceneB->definedDriversChannels();
        // std::unique only drops neighbouring duplicates, hence the sort: (0,1), (0,2) from A and
        // (0,2), (1,1) from B leave three addresses, each merged once.
        std::stable_sort(channels.begin(), channels.end());
        channels.erase(std::unique(channels.begin(), channels.end()), channels.end());
        for (const auto& address : qAsConst(channels)) {
            const int a = sceneA->getValue(address.first, address.second, false);
            const int b = sceneB->getValue(address.first, address.second, false);
            result->setValue(address.first, address.second, simpleMergeValue(a, b, ratio, mode), false);
        }
    }
    result->blockSignals(blocked);
    result->notifyBigChange();
    return result;
}

// Runs four passes into the same scene. Light must come first because colorMerge() also writes the
// other channels; run later, it would replace the water, switch and remaining results with
// Progressive values. With just one scene present each pass copies it whole, so the settings have
// no effect.
QSharedPointer<ProjectScene> ProjectSceneMerger::recalculateScene(QSharedPointer<ProjectScene> scene1,
                                                                  QSharedPointer<ProjectScene> scene2,
                                                                  QSharedPointer<ProjectScene> resultScene) const
{
    if (!resultScene)
        resultScene = QSharedPointer<ProjectScene>(new ProjectScene);
    const MergeMode lightMode = modeOf(m_lightModeCombo);
    if (lightMode == ALightnessBColor || lightMode == AColorBLightness)
        colorMerge(scene1, scene2, m_project, m_lightRatioSlider->value(), lightMode, resultScene);
    else
        channelMerge(scene1, scene2, m_project, m_lightRatioSlider->value(), lightMode, resultScene, kLightTypes, {});
    channelMerge(scene1, scene2, m_project, m_waterRatioSlider->value(), modeOf(m_waterModeCombo), resultScene,
                 {ChannelItem::Water}, kLightTypes);
    // None of the modes in the switch combo reads the ratio, so the 50 does not influence the
    // result.
    channelMerge(scene1, scene2, m_project, 50, modeOf(m_switchModeCombo), resultScene, {ChannelItem::Switch},
                 kLightTypes + QList<ChannelItem::channel_type_enum>{ChannelItem::Water});
    channelMerge(scene1, scene2, m_project, m_otherRatioSlider->value(), modeOf(m_otherModeCombo), resultScene, {},
                 kLightTypes + QList<ChannelItem::channel_type_enum>{ChannelItem::Water, ChannelItem::Switch});
    return resultScene;
}

// Passing null makes the full version create a new scene, so neither source is written to.
QSharedPointer<ProjectScene> ProjectSceneMerger::recalculateScene(QSharedPointer<ProjectScene> scene1,
                                                                  QSharedPointer<ProjectScene> scene2) const
{
    return recalculateScene(scene1, scene2, nullptr);
}

// Finds the scene of B that goes with a step of A. Null means no partner, for example when the
// offset runs past either end without wrapping; the merge then takes A's scene unchanged.
QSharedPointer<ProjectScene> ProjectSceneMerger::stepPartner(const QSharedPointer<ProjectProgram>& programB, int step,
                                                             int offset, bool wrap)
{
    if (!programB)
        return nullptr;
    const int m = programB->getStepCount();
    int j = step + offset;
    if (wrap && m > 0) {
        // With m = 4, step 1 and offset -3 give -2, which becomes 2; step 3 and offset 2 give 5,
        // which becomes 1. With m = 0 these loops could run forever, hence the test above.
        while (j < 0)
            j += m;
        while (j >= m)
            j -= m;
    }
    if (j < 0 || j >= m)
        return nullptr;
    const auto partner = programB->getStep(j);
    return partner ? partner->getProjectScene() : nullptr;
}

// Merges into the step scenes the program already has, so its own step count sets the length and
// steps without a scene are skipped. B is one fixed scene or the partner step, depending on the
// radios.
void ProjectSceneMerger::fillProgram(QSharedPointer<ProjectProgram> program, bool useUndoStack) const
{
    const bool macro = useUndoStack && m_undoStack;
    // The macro turns the commands of all steps into a single undo entry. It has to be closed at
    // the end, so an early return in between would leave it open.
    if (macro)
        m_undoStack->beginMacro(tr("filling merge program"));
    const QSharedPointer<ProjectProgram> programA = m_programComboA->getCurrentProjectProgram();
    const QSharedPointer<ProjectProgram> programB = m_programComboB->getCurrentProjectProgram();
    const QSharedPointer<ProjectScene> sceneB =
        m_programSceneRadio->isChecked() ? m_sceneComboB->getCurrentProjectScene() : nullptr;
    if (program) {
        for (int i = 0; i < program->getStepCount(); ++i) {
            const auto target = program->getStep(i);
            if (!target || !target->getProjectScene())
                continue;
            const auto stepA = programA ? programA->getStep(i) : nullptr;
            const QSharedPointer<ProjectScene> a = stepA ? stepA->getProjectScene() : nullptr;
            QSharedPointer<ProjectScene> b;
            if (m_programSceneRadio->isChecked())
                b = sceneB;
            else if (m_programProgramRadio->isChecked())
                b = stepPartner(programB, i, m_stepOffsetSpinBox->value(), m_wrapStepsCheckBox->isChecked());
            // saveScene() passes program A itself on this path, so the targets are also sources.
            // The merge goes into a new scene and the command copies it to the target, which makes
            // the change undoable.
            if (macro)
                m_undoStack->push(new CopyProjectSceneValues(target->getProjectScene(), recalculateScene(a, b)));
            else
                recalculateScene(a, b, target->getProjectScene());
        }
    }
    if (macro)
        m_undoStack->endMacro();
}

// Returns null without a program A. The merged copy is not added to the project here, so it is
// filled without undo commands.
QSharedPointer<ProjectProgram> ProjectSceneMerger::createProgram() const
{
    const QSharedPointer<ProjectProgram> programA = m_programComboA->getCurrentProjectProgram();
    if (!programA)
        return nullptr;
    QSharedPointer<ProjectProgram> copy(new ProjectProgram(*programA, true, nullptr, nullptr));
    fillProgram(copy, false);
    return copy;
}

void ProjectSceneMerger::setProject(Project* project)
{
    // The base goes first, so a combo that signals a new selection while it gets its project
    // reaches recalculate() with the base already switched.
    AbstractDynamicEffect::setProject(project);
    m_sceneComboA->setProject(project);
    m_sceneComboB->setProject(project);
    m_programComboA->setProject(project);
    m_programComboB->setProject(project);
}

// In scene mode the result lies in the effect scene and does not depend on time or position, so
// there is nothing to sample.
int ProjectSceneMerger::getValue(float x, float y, float t, ChannelItem::channel_type_enum type) const
{
    if (m_sceneSceneRadio->isChecked())
        return 0;
    return AbstractProgramDynamicEffect::getValue(x, y, t, type);
}

void ProjectSceneMerger::show(bool resetSize)
{
    AbstractDynamicEffect::show(resetSize);
    // The chosen scenes may have been edited while the panel was hidden, so the merge is redone on
    // showing. In the program modes the player is left as it is.
    if (m_sceneSceneRadio->isChecked()) {
        m_player->stop();
        recalculate();
    }
}

void ProjectSceneMerger::hide() { AbstractDynamicEffect::hide(); }

// Adapts player and inputs to the chosen mode. Two scenes give a still result, so the preview page
// is hidden and the player stopped; the program modes raise the flag before play().
void ProjectSceneMerger::sourceCombinationChanged()
{
    const bool scenes = m_sceneSceneRadio->isChecked();
    if (scenes) {
        recalculate();
        m_toolBox->setItemVisible(m_player->getPlayerWidget(), false);
        m_player->stop();
    } else if (m_programSceneRadio->isChecked() || m_programProgramRadio->isChecked()) {
        m_programDirty = true;
        m_toolBox->setItemVisible(m_player->getPlayerWidget(), true);
        m_player->play();
    }
    // B is a scene in two of the three modes and A a program in two, hence the negated tests.
    // Offset and wrapping only matter to stepPartner(), which needs two programs.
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

// Scene mode merges straight into the effect scene, so the change takes effect at once. The flag
// is raised in that mode too.
void ProjectSceneMerger::recalculate()
{
    if (m_sceneSceneRadio->isChecked())
        recalculateScene(m_sceneComboA->getCurrentProjectScene(), m_sceneComboB->getCurrentProjectScene(),
                         getEffectScene());
    m_programDirty = true;
}

// Yes stores the merge as a new scene or program, No writes it over source A. Cancel, a dismissed
// name prompt or a missing source leaves everything unchanged.
void ProjectSceneMerger::saveScene()
{
    if (!m_project || !m_undoStack)
        return;
    UserPrompts* prompts = UserPrompts::instance();
    const auto sceneA = m_sceneComboA->getCurrentProjectScene();
    const auto sceneB = m_sceneComboB->getCurrentProjectScene();
    const auto programA = m_programComboA->getCurrentProjectProgram();
    const auto programB = m_programComboB->getCurrentProjectProgram();
    const UserPrompts::Buttons buttons = UserPrompts::Yes | UserPrompts::No | UserPrompts::Cancel;

    // In scene mode with a scene missing, control falls through to the program part, where both
    // flags are false, and nothing is saved.
    if (m_sceneSceneRadio->isChecked() && sceneA && sceneB) {
        const auto answer = prompts->question(m_paramsWidget, tr("Copy scene"), tr("Do you want to create new scene?"),
                                              buttons, UserPrompts::Yes);
        if (answer == UserPrompts::Yes) {
            bool ok = false;
            const QString name =
                prompts->getText(m_paramsWidget, tr("New name"), tr("New scene name:"),
                                 tr("merge %1 with %2").arg(sceneA->getName(), sceneB->getName()), &ok);
            if (!ok)
                return;
            // The effect scene is rewritten at the next change of a setting, so the command gets a
            // copy whose values stay put.
            QSharedPointer<ProjectScene> scene(new ProjectScene(*getEffectScene()));
            scene->setName(name);
            m_undoStack->push(new AddProjectSceneCommand(m_project, scene, true));
        } else if (answer == UserPrompts::No) {
            m_undoStack->push(
                new CopyProjectSceneValues(sceneA, QSharedPointer<ProjectScene>(new ProjectScene(*getEffectScene()))));
        }
        return;
    }

    const bool withScene = m_programSceneRadio->isChecked() && sceneB;
    const bool withProgram = m_programProgramRadio->isChecked() && programB;
    if (!programA || (!withScene && !withProgram))
        return;
    const auto answer =
        prompts->question(m_paramsWidget, tr("Copy program"), tr("Do you want to create new program with new scenes?"),
                          buttons, UserPrompts::Yes);
    if (answer == UserPrompts::Yes) {
        bool ok = false;
        QString name = prompts->getText(
            m_paramsWidget, tr("New name"), tr("New program name:"),
            tr("merge %1 with %2").arg(programA->getName(), withScene ? sceneB->getName() : programB->getName()), &ok);
        if (!ok)
            return;
        // Repeated because a suggested name may be taken as well.
        while (m_project->containsProjectProgram(name))
            name = suggestName(name);
        auto* duplicate = new DuplicateProjectProgramCommamd2(m_project, programA, true);
        // push() runs the command's redo() before it returns, so the duplicate is asked for only
        // afterwards.
        m_undoStack->push(duplicate);
        const auto copy = duplicate->getDupProgram();
        if (!copy)
            return;
        copy->setName(name);
        copy->setProjectZone(nullptr);
        // Filled directly, without a command for each step: the copy has just been made, and
        // program A stays as the source.
        fillProgram(copy, false);
    } else if (answer == UserPrompts::No) {
        // Overwrites the scenes of program A, bundled into one undo entry.
        fillProgram(programA, true);
    }
}
