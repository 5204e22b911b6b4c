/*
 * Declares the widget through which one ProjectSceneMerger is operated. The effect keeps the
 * settings; the panel shows them, passes changes on, and reloads the source boxes when the effect
 * reports a new project. The mode helpers translate between combo box entries and merge modes, so
 * the rest of the panel need not know the order of the entries.
 */
#pragma once

#include "effects/projectscenemerger.h"

#include <QWidget>

class EffectPlayerWidget;
class LabelSliderDefault;
class MultiToolBox;
class ProjectProgramComboBox;
class ProjectSceneComboBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QSpinBox;

// The merger's panel: the sources, the mode and ratio of each channel group, the player
// for programs, and "Apply".
class ProjectSceneMergerPanel : public QWidget
{
    Q_OBJECT

public:
    // The effect must not be null, because the constructor reads its player and settings at once.
    // The panel stores a plain pointer and does not take ownership of it.
    explicit ProjectSceneMergerPanel(ProjectSceneMerger* effect, QWidget* parent = nullptr);

    // The constructor creates all of these controls, so the getters return valid pointers once the
    // panel is built. Changing a control through them acts like user input: its signals reach the
    // effect.
    QRadioButton* sceneSceneRadio() const { return m_sceneSceneRadio; }
    QRadioButton* programSceneRadio() const { return m_programSceneRadio; }
    QRadioButton* programProgramRadio() const { return m_programProgramRadio; }
    ProjectSceneComboBox* sceneComboA() const { return m_sceneComboA; }
    ProjectSceneComboBox* sceneComboB() const { return m_sceneComboB; }
    ProjectProgramComboBox* programComboA() const { return m_programComboA; }
    ProjectProgramComboBox* programComboB() const { return m_programComboB; }
    QComboBox* lightModeCombo() const { return m_lightModeCombo; }
    QComboBox* waterModeCombo() const { return m_waterModeCombo; }
    QComboBox* switchModeCombo() const { return m_switchModeCombo; }
    QComboBox* otherModeCombo() const { return m_otherModeCombo; }
    LabelSliderDefault* lightRatioSlider() const { return m_lightRatioSlider; }
    LabelSliderDefault* waterRatioSlider() const { return m_waterRatioSlider; }
    LabelSliderDefault* otherRatioSlider() const { return m_otherRatioSlider; }
    QSpinBox* stepOffsetSpinBox() const { return m_stepOffsetSpinBox; }
    QCheckBox* wrapStepsCheckBox() const { return m_wrapStepsCheckBox; }
    MultiToolBox* toolBox() const { return m_toolBox; }
    EffectPlayerWidget* playerWidget() const { return m_playerWidget; }

private slots:
    // Must run after every change of the radio buttons, as nothing else adapts the visible boxes.
    void sourceCombinationChanged();
    // The sources of the effect's new project.
    void showProject(Project* project);

private:
    // Reads the mode from the data of the current entry, never from its index.
    static ProjectSceneMerger::MergeMode modeOf(const QComboBox* combo);
    static void fillModes(QComboBox* combo, bool colourModes);
    // Needs a combo box that has already been filled, since it searches the entries for the mode.
    static void selectMode(QComboBox* combo, ProjectSceneMerger::MergeMode mode);

    // The source of truth for scenes, programs, modes and ratios; the fields below are just their
    // display.
    ProjectSceneMerger* m_effect = nullptr;
    MultiToolBox* m_toolBox = nullptr;
    QComboBox* m_lightModeCombo = nullptr;
    LabelSliderDefault* m_lightRatioSlider = nullptr;
    ProjectSceneComboBox* m_sceneComboA = nullptr;
    ProjectSceneComboBox* m_sceneComboB = nullptr;
    ProjectProgramComboBox* m_programComboA = nullptr;
    ProjectProgramComboBox* m_programComboB = nullptr;
    QLabel* m_sceneLabelA = nullptr;
    QLabel* m_sceneLabelB = nullptr;
    QLabel* m_programLabelA = nullptr;
    QLabel* m_programLabelB = nullptr;
    QComboBox* m_waterModeCombo = nullptr;
    LabelSliderDefault* m_waterRatioSlider = nullptr;
    QLabel* m_stepOffsetLabel = nullptr;
    QComboBox* m_switchModeCombo = nullptr;
    QComboBox* m_otherModeCombo = nullptr;
    LabelSliderDefault* m_otherRatioSlider = nullptr;
    QRadioButton* m_sceneSceneRadio = nullptr;
    QRadioButton* m_programSceneRadio = nullptr;
    QRadioButton* m_programProgramRadio = nullptr;
    QSpinBox* m_stepOffsetSpinBox = nullptr;
    QCheckBox* m_wrapStepsCheckBox = nullptr;
    // Also identifies the preview page in the tool box, which is hidden while two plain scenes are
    // merged.
    EffectPlayerWidget* m_playerWidget = nullptr;
};
