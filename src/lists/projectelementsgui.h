#pragma once

#include "widgets/selectiondialog.h"

#include <QItemSelectionModel>
#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QWidget>

#include <cstdint>

class ChannelItem;
class Fixture;
class Project;
class ProjectElement;
class ProjectElementGroup;
class ProjectElementsAndGroupsTreeWidget;
class QAction;
class QShortcut;
class QToolBar;
class QTreeWidgetItem;
class QUndoStack;
class QVBoxLayout;

// The plan's fixtures and groups as a tree beside the plan, with a tool bar to rename,
// group, ungroup and delete them, show a fixture's sheet and select every n-th device
// of a group.
class ProjectElementsGUI : public QWidget
{
    Q_OBJECT

public:
    explicit ProjectElementsGUI(QWidget* parent = nullptr);
    ~ProjectElementsGUI() override;

    void setProject(Project* project);
    void setUndoStack(QUndoStack* undoStack);
    void setReadOnlyMode(bool readOnly);
    void setAddressMode(bool addressMode);
    bool isReadOnlyMode() const { return m_readOnly; }
    bool isAddressMode() const { return m_addressMode; }
    void retranslateUi();

    ProjectElementsAndGroupsTreeWidget* getTree() const { return m_tree; }
    QToolBar* getToolBar() const { return m_toolBar; }

signals:
    void selectionChanged(QList<QSharedPointer<ProjectElement>> selectedElements);
    void ActiveProjectElementGroupChanged(QSharedPointer<ProjectElementGroup> group);
    void channelSelectionChanged(QList<QSharedPointer<ChannelItem>> channels);

public slots:
    void slotSelectionChanged(QList<QSharedPointer<ProjectElement>> newSelection);
    void slotChannelSelectionChanged(QList<QSharedPointer<ChannelItem>> items);
    void openSelectionDialog();

protected slots:
    void selectEveryNElement(uint32_t interval = 2,
                             QItemSelectionModel::SelectionFlag op = QItemSelectionModel::Select);
    void selectEveryNElement(uint32_t interval, int first, int last, SelectionDialog::SelectionMode command);

private slots:
    void slotDeleteActionTriggered();
    void slotDeleteDeviceActionTriggered();
    void slotDeleteGroupActionTriggered();
    void slotGroupActionTriggered();
    void slotUngroupActionTriggered();
    void slotEditActionTriggered();
    void slotInfoActionTriggered();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool toolBarShown() const;
    // The read-only sheet of one fixture, run modally.
    void showDeviceInfo(const Fixture& fixture);
    // The stepped selection's keys: the step for Ctrl+digit (select) or Ctrl+Shift with the
    // digit's shifted character (deselect); 0 for any other key.
    static int steppedKey(const QKeyEvent* event, bool* deselect);

    QPointer<Project> m_project;
    QVBoxLayout* m_layout;
    ProjectElementsAndGroupsTreeWidget* m_tree;
    QToolBar* m_toolBar;
    QAction* m_editAction;
    QAction* m_deleteDevicesAction;
    QAction* m_deleteGroupAction;
    QAction* m_groupAction;
    QAction* m_ungroupAction;
    QAction* m_infoAction;
    QAction* m_selectAction;
    QPointer<QUndoStack> m_undoStack;
    QList<QShortcut*> m_shortcuts;
    bool m_readOnly = false;
    bool m_addressMode = false;
};
