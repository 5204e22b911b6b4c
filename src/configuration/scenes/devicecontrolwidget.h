/*
 * Declares a panel of fixture controls together with the state it works on: the selected elements,
 * the scenes being edited, the active scene and an undo stack. Owners supply that state through
 * the setters, and the save slots take in changes made on the controls. Channels are grouped by
 * type in one map, so channels of one type can be handled together across several fixtures. The
 * accessors hand out the controls themselves, not copies of their values.
 */
#pragma once

#include "model/hardware/channelitem.h"
#include "model/hardware/channelzone.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QPair>
#include <QScrollArea>
#include <QSharedPointer>

// Names are enough here because the class holds only pointers to these types; code that calls into
// them needs their own headers. ChannelItem and ChannelZone are included in full because their
// nested enums appear in the signatures below.
class ChannelControlSlider;
class ColorEditor;
class GradientSliderSpinboxLabel;
class MovingHeadXYwidget;
class ProjectElement;
class ProjectScene;
class QLabel;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QUndoStack;

// Ready-made controls for the selected fixtures: colour, the light channel types, pan and
// tilt, switch and media player. Shows the active scene's values and writes every change
// into all edited scenes as one undo command.
class DeviceControlWidget : public QScrollArea
{
    Q_OBJECT

public:
    using ChannelList = QList<QSharedPointer<ChannelItem>>;

    explicit DeviceControlWidget(QWidget* parent = nullptr);
    ~DeviceControlWidget() override;

    // Keeps a plain pointer, which is not cleared when the stack is destroyed. The stack has to
    // live as long as the controls can still be used, or be replaced here first; before the first
    // call it is null.
    void setUndoStack(QUndoStack* stack) { m_undoStack = stack; }
    void setActiveProjectScene(const QSharedPointer<ProjectScene>& scene);
    QSize sizeHint() const override;
    void retranslateUi();

    // The controls, for the window's tests and the gallery.
    QStackedWidget* pages() const { return m_pages; }
    ColorEditor* colorEditor() const { return m_colorEditor; }
    GradientSliderSpinboxLabel* redSlider() const { return m_redSlider; }
    GradientSliderSpinboxLabel* greenSlider() const { return m_greenSlider; }
    GradientSliderSpinboxLabel* blueSlider() const { return m_blueSlider; }
    // A type without a slider gives null, and the lookup adds no entry to the map, so callers have
    // to check the result.
    GradientSliderSpinboxLabel* typeSlider(ChannelItem::channel_type_enum type) const { return m_typeSliders.value(type); }
    MovingHeadXYwidget* headXY() const { return m_headXY; }
    QPushButton* onButton() const { return m_onButton; }
    QPushButton* offButton() const { return m_offButton; }
    QPushButton* playButton() const { return m_playButton; }
    QPushButton* pauseButton() const { return m_pauseButton; }
    QPushButton* stopButton() const { return m_stopButton; }
    QSpinBox* trackSpinBox() const { return m_trackSpinBox; }
    QPushButton* modeButton(ChannelZone::zone_value_enum meaning) const;
    ChannelControlSlider* volumeSlider() const { return m_volumeSlider; }
    ChannelControlSlider* balanceSlider() const { return m_balanceSlider; }
    ChannelControlSlider* bassSlider() const { return m_bassSlider; }
    ChannelControlSlider* trebleSlider() const { return m_trebleSlider; }

    // The percentage the volume control shows for a value of a channel whose maximum is
    // given; 0 for a maximum of 0.
    static int volumePercent(int value, int maximum);

public slots:
    void setProjectElements(QList<QSharedPointer<ProjectElement>> elements);
    void setProjectScenes(QList<QSharedPointer<ProjectScene>> scenes);

    // A default QColor is invalid, which keeps a call without an argument distinct from one with
    // black, a valid colour. The -1 defaults below likewise stay apart from a real 0.
    void slotSaveRGB(QColor color = QColor());
    void slotSaveRed(int value = -1);
    void slotSaveGreen(int value = -1);
    void slotSaveBlue(int value = -1);
    void slotColorChanged();
    void saveSliderValue(int value);
    void slotSaveHeadXY();
    void slotSaveSwitch();
    void savePlayer();
    void savePlayerControl();
    void savePlayerMode();
    void saveTrack(int number);
    void saveVolume(int percent);
    void saveBalance(int number);
    void saveBass(int number);
    void saveTreble(int number);
    void saveChannels(QList<QSharedPointer<ChannelItem>> channels, int value);
    void saveZoneValueChannels(QList<QSharedPointer<ChannelItem>> channels, int number);
    void shouldMergeSlot();

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildControls();
    void connectControls();
    void updateControls();
    void push(const QList<QPair<int, int>>& channels, const QList<int>& values);
    void saveZoneMeaning(const ChannelList& channels, ChannelZone::zone_value_enum meaning);
    int lastValue(const ChannelList& channels) const;
    int zoneIntegerOfLast(const ChannelList& channels) const;
    void saveSingleColor(const ChannelList& channels, int value, int editorComponent, GradientSliderSpinboxLabel* slider);

    QStackedWidget* m_pages = nullptr;
    QWidget* m_controlsPage = nullptr;
    ColorEditor* m_colorEditor = nullptr;
    GradientSliderSpinboxLabel* m_redSlider = nullptr;
    GradientSliderSpinboxLabel* m_greenSlider = nullptr;
    GradientSliderSpinboxLabel* m_blueSlider = nullptr;
    QMap<ChannelItem::channel_type_enum, GradientSliderSpinboxLabel*> m_typeSliders;
    MovingHeadXYwidget* m_headXY = nullptr;
    // The switch's and the media player's controls, each kept together in the rows.
    QWidget* m_switchBox = nullptr;
    QWidget* m_mediaBox = nullptr;
    QPushButton* m_onButton = nullptr;
    QPushButton* m_offButton = nullptr;
    QLabel* m_switchLabel = nullptr;
    QPushButton* m_playButton = nullptr;
    QPushButton* m_pauseButton = nullptr;
    QPushButton* m_stopButton = nullptr;
    QLabel* m_controlLabel = nullptr;
    QSpinBox* m_trackSpinBox = nullptr;
    QLabel* m_trackLabel = nullptr;
    // A list of pairs keeps the buttons in the order they were added; a QMap would sort them by
    // enum value.
    QList<QPair<ChannelZone::zone_value_enum, QPushButton*>> m_modeButtons;
    QLabel* m_modeLabel = nullptr;
    ChannelControlSlider* m_volumeSlider = nullptr;
    ChannelControlSlider* m_balanceSlider = nullptr;
    ChannelControlSlider* m_bassSlider = nullptr;
    ChannelControlSlider* m_trebleSlider = nullptr;
    QLabel* m_noDeviceLabel = nullptr;

    // Shared pointers keep the elements alive even after the project has dropped them, so the list
    // can name removed elements until it is replaced.
    QList<QSharedPointer<ProjectElement>> m_elements;
    QList<QSharedPointer<ProjectScene>> m_scenes;
    QSharedPointer<ProjectScene> m_activeScene;
    // Looking up a type with value() gives an empty list when it has no entry, while operator[] on
    // the non-const map would insert one.
    QMap<ChannelItem::channel_type_enum, ChannelList> m_channelsByType;
    QUndoStack* m_undoStack = nullptr;
    bool m_merge = false;
};
