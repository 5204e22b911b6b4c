/*
 * Declares the widget that joins the channel view, the device view and their tool bar, and gives
 * its owner access to the parts. The owner sets project, preview and read-only state; the private
 * slots answer the tool bar and the shortcuts. Child widgets and actions belong to Qt's parent
 * tree, while the project is merely pointed to.
 */
#pragma once

#include "model/hardware/channelitem.h"
#include "widgets/selectiondialog.h"

#include <QItemSelectionModel>
#include <QList>
#include <QSharedPointer>
#include <QWidget>

// Names are enough for types used through pointers or in signatures. ChannelItem and
// SelectionDialog are included in full because their nested enums appear in the declarations
// below.
class ChannelSliders;
class DeviceSliders;
class DMXoutConfig;
class EffectPreview;
class DriversLinesComboBox;
class ProgramStep;
class Project;
class ProjectScene;
class QAction;
class QShortcut;
class QToolBar;

// The DMX channels of the project as sliders: one per channel of one DMX line (channel
// mode) or one panel per fixture (device mode), with a tool bar to choose the line, to
// select sliders and to switch modes.
class SliderConfigurationWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SliderConfigurationWidget(QWidget* parent = nullptr);

    // Returns to channel mode and to the first line if the line selector has entries. Does not
    // take ownership.
    void setProject(Project* project);
    // Clears the current selection and blocks new ones when set; deselecting stays possible.
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return m_readOnly; }
    void setIgnoreZones(bool ignoreZones);
    void setLabels();
    bool isDeviceMode() const { return m_deviceMode; }
    QToolBar* getToolBar() const { return m_toolBar; }
    ChannelSliders* channelSliders() const { return m_channelSliders; }
    DeviceSliders* deviceSliders() const { return m_deviceSliders; }
    DriversLinesComboBox* lineSelector() const { return m_lineSelector; }
    // Use this action, not the selector widget, to ask or change whether the selector is shown in
    // the bar.
    QAction* lineSelectorAction() const { return m_lineSelectorAction; }
    QAction* modeAction() const { return m_modeAction; }
    QAction* selectAction() const { return m_selectAction; }

public slots:
    void setPreviewScene(QSharedPointer<ProjectScene> scene);
    void setPreview(EffectPreview* preview);
    void setSelectedSteps(QList<QSharedPointer<ProgramStep>> steps);
    void slotScenesSelectionChanged(QList<QSharedPointer<ProjectScene>> scenes);
    void selectEveryNElement(uint32_t interval = 2, QItemSelectionModel::SelectionFlag op = QItemSelectionModel::Select);
    // The dialog's code passes first counted from 0 and last as the user entered it, counted from
    // 1.
    void selectEveryNElement(uint32_t interval, int first, int last, SelectionDialog::SelectionMode command);

signals:
    void graphicProjectRequest();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void slotLineSelectChange(int index);
    // Private, yet reachable from outside by triggering modeAction(), which keeps button and mode
    // in step.
    void setDeviceMode(bool deviceMode);
    void openSelectionDialog();
    void slotSelectAll();
    void slotDeselectAll();
    void slotSelectDeselectAll();
    void slotInvertSelection();
    void slotSelectR();
    void slotSelectG();
    void slotSelectB();
    void slotSelectChannels(ChannelItem::channel_type_enum type);

private:
    void applyLine(QSharedPointer<DMXoutConfig> line);
    void retranslate();

    QToolBar* m_toolBar = nullptr;
    DriversLinesComboBox* m_lineSelector = nullptr;
    QAction* m_lineSelectorAction = nullptr;
    QAction* m_lineSeparator = nullptr;
    QAction* m_selectAllAction = nullptr;
    QAction* m_deselectAllAction = nullptr;
    QAction* m_selectAction = nullptr;
    QAction* m_redAction = nullptr;
    QAction* m_greenAction = nullptr;
    QAction* m_blueAction = nullptr;
    QAction* m_modeAction = nullptr;
    QAction* m_graphicProjectAction = nullptr;
    ChannelSliders* m_channelSliders = nullptr;
    DeviceSliders* m_deviceSliders = nullptr;
    // A plain pointer that is not cleared when the project is deleted. It is read on entering
    // device mode, so it must be replaced through setProject before the project goes away.
    Project* m_project = nullptr;
    // Goes together with the check state of m_modeAction; applyLine resets both.
    bool m_deviceMode = false;
    bool m_readOnly = false;
};
