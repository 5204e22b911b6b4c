#pragma once

#include "model/hardware/channelitem.h"
#include "widgets/selectiondialog.h"

#include <QHash>
#include <QItemSelectionModel>
#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QWidget>

class DMXoutConfig;
class EffectPreview;
class LabeledChannelSliderSpinBox;
class ProgramStep;
class Project;
class ProjectScene;
class ProjectZone;
class QAction;

// One labelled slider for each of the 512 channels of one DMX line. The sliders show the
// preview scene and a moved slider writes its value into the channels of every selected
// slider of the scenes or masks selected in the project, one undo step per drag (press to
// release) or per step of a spin box. The 512 sliders are made when the panel is first
// shown or asked for one: every tab that can show the panel holds one, most never open it.
class ChannelSliders : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QList<QSharedPointer<ProjectScene>> scenes READ scenes WRITE setScenes NOTIFY scenesChanged)
    Q_PROPERTY(QPointer<Project> project READ project WRITE setProject NOTIFY projectChanged)

public:
    static constexpr int SliderCount = 512;

    explicit ChannelSliders(QWidget* parent = nullptr);

    QPointer<Project> project() const { return m_project; }
    QList<QSharedPointer<ProjectScene>> scenes() const { return m_scenes; }
    bool ignoreZones() const { return m_ignoreZones; }
    int size() const { return SliderCount; }
    LabeledChannelSliderSpinBox* sliderAt(int index);
    bool slidersMade() const { return !m_sliders.isEmpty(); }
    QList<LabeledChannelSliderSpinBox*> selectedSliders() const { return m_selected; }
    int firstSelectedIndex() const;
    // The zones of the project's selected elements, in selection order. Empty when a
    // selected element has no zone or nothing is selected: then every channel is open.
    static QList<QSharedPointer<ProjectZone>> selectionZones(const Project& project);
    // Enables the widgets inside the selection's zones (`inside(widget, zone)`), or all of
    // them when zones are ignored or the selection leaves every channel open; without a
    // project nothing changes.
    template<typename Widget, typename Inside>
    static void enableByZones(const QList<Widget*>& widgets, bool ignoreZones, const Project* project, Inside inside)
    {
        const QList<QSharedPointer<ProjectZone>> zones =
            ignoreZones || !project ? QList<QSharedPointer<ProjectZone>>() : selectionZones(*project);
        if (!ignoreZones && !project)
            return;
        for (Widget* widget : widgets) {
            bool open = zones.isEmpty();
            for (int i = 0; i < zones.size() && !open; ++i)
                open = inside(widget, zones.at(i));
            widget->setEnabled(open);
        }
    }
    // The selected scenes and masks a slider writes into: none while the selection holds
    // other kinds.
    static QList<QSharedPointer<ProjectScene>> writableScenes(const Project* project);
    // Writes the values into those scenes through one undo command on the application's
    // stack; `merge` folds it into the command on top (the same sliders still moving).
    // Nothing happens without a scene or a channel.
    static void writeToSelectedScenes(const Project* project, const QList<QPair<int, int>>& channels,
                                      const QList<int>& values, bool merge);

    void setLabels();
    void setPreviewScene(QSharedPointer<ProjectScene> scene);
    // The Configuration tab's preview: a whole change resets every slider, a channel its own.
    void setPreview(EffectPreview* preview);

public slots:
    void setProject(QPointer<Project> project);
    void setDmxLine(QSharedPointer<DMXoutConfig> line);
    void setScenes(const QList<QSharedPointer<ProjectScene>>& scenes);
    void setProgramSteps(QList<QSharedPointer<ProgramStep>> steps);
    void updateZones();
    void setIgnoreZones(bool ignoreZones);
    void onSliderValueChanged(int value);
    void setValue(int value);
    void setReadOnly(bool readOnly);

    void selectAll();
    void deselectAll();
    void selectDeselectAll();
    void invertSelection();
    void selectChannels(ChannelItem::channel_type_enum type);
    void selectRed();
    void selectGreen();
    void selectBlue();
    void selectEveryNElement(uint interval, QItemSelectionModel::SelectionFlag op = QItemSelectionModel::Select);
    void selectEveryNElement(uint interval, int first, int last, SelectionDialog::SelectionMode command);
    void selectSliderAt(int index, bool state);
    void invertSliderSelectionAt(int index);

signals:
    void projectChanged();
    void scenesChanged(QList<QSharedPointer<ProjectScene>> scenes);
    void ignoreZonesChanged(bool ignoreZones);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private slots:
    void previewSceneValuesChanged();
    void previewChannelChanged(int universe, int channel, int value);
    void selectedConfigElementsChanged();
    void dmxLineChannelCountChanged();
    void onSliderPressed(Qt::KeyboardModifiers modifiers);
    void addToSelected(LabeledChannelSliderSpinBox* slider);
    void removeFromSelected(LabeledChannelSliderSpinBox* slider);
    void selectDeselectActionTriggered();

private:
    // Which of the two calls that enable sliders came last: making the sliders late
    // replays them in the same order.
    enum class Enabling { None, Preview, Zones };

    // A slider beyond the line's channel count is hidden; no bulk selection reaches it.
    static bool isOnLine(const LabeledChannelSliderSpinBox* slider);
    void ensureSliders();
    void enableByPreview();

    QList<LabeledChannelSliderSpinBox*> m_sliders;
    QList<LabeledChannelSliderSpinBox*> m_selected;
    QHash<ChannelItem::channel_type_enum, QList<LabeledChannelSliderSpinBox*>> m_channelTypes;
    QList<QSharedPointer<ProjectScene>> m_scenes;
    QList<QAction*> m_selectActions;
    QList<QAction*> m_deselectActions;
    bool m_ignoreZones = false;
    bool m_shown = false;
    bool m_labelled = false;
    bool m_readOnly = false;
    bool m_readOnlySet = false;
    bool m_previewSet = false;
    // Set by the first write of a drag, cleared by the next press: the writes of one drag
    // merge into one undo step.
    bool m_dragWritten = false;
    Enabling m_lastEnabling = Enabling::None;
    QWidget* m_inner = nullptr;
    QPointer<Project> m_project;
    QSharedPointer<ProjectScene> m_previewScene;
    QPointer<EffectPreview> m_preview;
    QSharedPointer<DMXoutConfig> m_line;
    int m_universe = 0;
    QList<QMetaObject::Connection> m_projectLinks;
    QList<QMetaObject::Connection> m_sceneLinks;
};
