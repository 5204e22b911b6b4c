/*
 * Declares a page that holds its project weakly and its module by shared pointer, and that carries
 * the state of a mouse press over to the drag that follows it. What the accessors return stays
 * owned by the page.
 */
#pragma once

#include "model/hardware/dmxmodbusmodule.h"

#include <QPointer>
#include <QList>
#include <QModelIndex>
#include <QSharedPointer>
#include <QWidget>

class AnalogInputWidget;
class CustomTableView;
class DMXinputDelegate;
class DMXinputModel;
class DMXSpinBox;
class Project;
class QCheckBox;
class QLabel;
class QScrollArea;
class QShortcut;

// The "DMX input" page, or with `modbus` the "Modbus" page: the input switched on or off,
// the number of inputs, a grid of the inputs and the editor of the selected ones.
class DMXinputConfigSubTab : public QWidget
{
    Q_OBJECT

public:
    DMXinputConfigSubTab(bool modbus, QWidget* parent = nullptr);
    ~DMXinputConfigSubTab() override;

    void setProject(Project* project);
    void redrawTable();
    void retranslateUi();

    DMXinputModel* model() const { return m_model; }
    CustomTableView* grid() const { return m_grid; }
    QScrollArea* scrollArea() const { return m_scrollArea; }
    DMXSpinBox* countBox() const { return m_count; }
    QCheckBox* enableBox() const { return m_enable; }
    AnalogInputWidget* editor() const { return m_editor; }

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void slotChanNoChanged();
    void slotDMXused(bool used);
    void slotClicked(QModelIndex index);
    void slotCtrlClicked(QModelIndex index);
    void slotShiftClicked(QModelIndex index);
    void slotMousePressedEntered(QModelIndex index);
    void mouseReleased(QModelIndex index);
    void modelSelectionChanged();

private:
    // Decides what a drag does in slotMousePressedEntered(): replace the selection, add to it, or
    // nothing after a Shift press.
    enum PressKind { PlainPress = 0, CtrlPress = 1, ShiftPress = 2 };
    void handSelectionToEditor();
    static int inputOf(const QModelIndex& index);

    // Picks the module, the flag and the texts the page works with.
    const bool m_modbus;
    // Turns null by itself when the project is deleted, so slotDMXused() tests it first.
    QPointer<Project> m_project;
    QSharedPointer<DMXModbusModule> m_module;
    // One corner of the dragged rectangle; the cell now under the mouse is the opposite one.
    QModelIndex m_pressAnchor;
    // The selection as it was before the last press took effect; a Ctrl drag restores it at each
    // cell it enters.
    QList<int> m_selectionAtPress;
    int m_pressKind = PlainPress;

    CustomTableView* m_grid = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    QLabel* m_countLabel = nullptr;
    DMXSpinBox* m_count = nullptr;
    QCheckBox* m_enable = nullptr;
    AnalogInputWidget* m_editor = nullptr;
    DMXinputModel* m_model = nullptr;
    DMXinputDelegate* m_delegate = nullptr;
    QShortcut* m_selectAll = nullptr;
};
