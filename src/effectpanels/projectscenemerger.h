/*
 * Declares a program effect whose class carries both the merge functions and the controls for
 * them. The static merge functions receive their scenes or values, ratio and mode as arguments, so
 * they can be called without an effect object or any widget. The instance side consists of
 * overrides of the base effect, slots that build a scene or a program, and getters for the
 * controls. Every field added here is a pointer to a control, so the class declares no separate
 * field for a chosen scene, mode or ratio.
 */
#pragma once

#include "effectpanels/abstractprogramdynamiceffect.h"

#include <QList>

class LabelSliderDefault;
class MultiToolBox;
class ProjectProgramComboBox;
class ProjectSceneComboBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QSpinBox;

// Merges two scenes, a program with a scene, or two programs, channel group by channel
// group (light, water, switch, the other channels), each with its own mode and ratio;
// shows the result live and stores it through "Apply".
class ProjectSceneMerger : public AbstractProgramDynamicEffect
{
    Q_OBJECT

public:
    // The numbers are spelled out, so inserting a mode in the middle does not silently shift the
    // others. The merger panel shows a ratio slider for Progressive and Linear alone, and lists
    // the two lightness and colour modes for light alone. A new mode therefore also needs a
    // decision on both points there.
    enum MergeMode {
        Progressive = 0,
        Linear = 1,
        Bigger = 2,
        Smaller = 3,
        TakeA = 4,
        TakeB = 5,
        ALightnessBColor = 6,
        AColorBLightness = 7
    };
    // Registers the enumerators with Qt's meta-object system, so their names can be looked up at
    // run time.
    Q_ENUM(MergeMode)

    explicit ProjectSceneMerger(QObject* parent = nullptr);
    ~ProjectSceneMerger() override;

    QWidget* getParamsWidget() override;
    // Declaring this one overload would hide the base class's other getValue forms from callers of
    // this class; the using-declaration that follows keeps them reachable.
    int getValue(float x, float y, float t, ChannelItem::channel_type_enum type) const override;
    using AbstractProgramDynamicEffect::getValue;

    // One value of A and one of B merged; the result is held to the maximum given (255,
    // or the range of the channel it is meant for).
    static int simpleMergeValue(int a, int b, int ratio, MergeMode mode, int maximum = 255);
    // The target scene is passed in as result rather than named by the return type alone, so a
    // caller can hand the same scene through several group merges in turn. The two type lists are
    // what sets this signature apart from the colour, water and switch merges.
    static QSharedPointer<ProjectScene> channelMerge(QSharedPointer<ProjectScene> sceneA,
                                                     QSharedPointer<ProjectScene> sceneB, Project* project,
                                                     int ratio, MergeMode mode, QSharedPointer<ProjectScene> result,
                                                     QList<ChannelItem::channel_type_enum> includedTypes,
                                                     QList<ChannelItem::channel_type_enum> excludedTypes);
    static QSharedPointer<ProjectScene> colorMerge(QSharedPointer<ProjectScene> sceneA,
                                                   QSharedPointer<ProjectScene> sceneB, Project* project, int ratio,
                                                   MergeMode mode, QSharedPointer<ProjectScene> result);
    static QSharedPointer<ProjectScene> waterMerge(QSharedPointer<ProjectScene> sceneA,
                                                   QSharedPointer<ProjectScene> sceneB, Project* project, int ratio,
                                                   MergeMode mode, QSharedPointer<ProjectScene> result);
    static QSharedPointer<ProjectScene> switchMerge(QSharedPointer<ProjectScene> sceneA,
                                                    QSharedPointer<ProjectScene> sceneB, Project* project, int ratio,
                                                    MergeMode mode, QSharedPointer<ProjectScene> result);
    // Unlike the other scene merges this one takes no Project, so it has just the two scenes and
    // the result to work from.
    static QSharedPointer<ProjectScene> simpleMerge(QSharedPointer<ProjectScene> sceneA,
                                                    QSharedPointer<ProjectScene> sceneB, int ratio, MergeMode mode,
                                                    QSharedPointer<ProjectScene> result);

    // The scene of step i of program A and its partner: scene B, or the step of program B
    // at i + offset (wrapped when asked), none without one.
    static QSharedPointer<ProjectScene> stepPartner(const QSharedPointer<ProjectProgram>& programB, int step,
                                                    int offset, bool wrap);

    // The getters hand out the plain pointers without giving up ownership. They are const, but the
    // controls behind them are not: a caller can change a setting through them. Until a field has
    // been assigned, its getter returns null.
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

public slots:
    QSharedPointer<ProjectProgram> createProgram() const override;
    // The flag has no default value; the one-argument form below stands in for it and passes
    // false, so a caller who wants the undo stack must ask for it explicitly.
    void fillProgram(QSharedPointer<ProjectProgram> program, bool useUndoStack) const;
    void fillProgram(QSharedPointer<ProjectProgram> program) const { fillProgram(program, false); }
    void setProject(Project* project) override;
    // Being const, both overloads leave the fields of the effect as they are; the difference is
    // whether the caller provides the scene to be filled.
    QSharedPointer<ProjectScene> recalculateScene(QSharedPointer<ProjectScene> scene1,
                                                  QSharedPointer<ProjectScene> scene2,
                                                  QSharedPointer<ProjectScene> resultScene) const;
    QSharedPointer<ProjectScene> recalculateScene(QSharedPointer<ProjectScene> scene1,
                                                  QSharedPointer<ProjectScene> scene2) const;
    void recalculate();
    void saveScene();
    void show(bool resetSize) override;
    // Calls the overload above with true, so a plain show() asks for the size to be reset. Pass
    // false to that overload to avoid it.
    void show() { show(true); }
    void hide() override;

private slots:
    void sourceCombinationChanged();

private:
    // Static, so it depends on nothing but the combo box it is given.
    static MergeMode modeOf(const QComboBox* combo);
    static void fillModes(QComboBox* combo, bool colourModes);

    QWidget* m_paramsWidget = nullptr;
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
};

// Lets a MergeMode be stored in a QVariant, which is how a mode can travel as item data of a combo
// box. The macro specialises a Qt template, so it has to stand at global scope, after the complete
// class.
Q_DECLARE_METATYPE(ProjectSceneMerger::MergeMode)
