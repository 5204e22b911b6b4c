/*
 * Declares the addressing tab, a frame that owns its tool bar, actions and views and exposes them
 * through plain getters. Project and undo stack come from outside and are not owned; the actions
 * that change addresses work only once both are set. The two public selection slots bring a
 * selection in from other views, and the two signals carry selections made here out to them.
 */
#pragma once

// Complete types: the signals carry shared pointers to them.
#include "model/hardware/channelitem.h"
#include "model/hardware/projectelement.h"
#include "model/project.h"

#include <QPointer>
#include <QFrame>
#include <QList>
#include <QSharedPointer>

class CustomGraphicsScene;
class DmxAddressListModel;
class DmxAddressListView;
class DriversLinesComboBox;
class GraphicProjectWidget;
class QAction;
class QSplitter;
class QToolBar;
class QUndoStack;
class QVBoxLayout;

// The DMX addressing tab: the line selector and the addressing actions, the slot grid of
// the chosen line and, below it, a read-only plan showing the fixtures with their
// addresses. Selections made in the grid or on the plan are shared and reported.
class AddressTab : public QFrame
{
    Q_OBJECT

public:
    explicit AddressTab(QWidget* parent = nullptr);
    ~AddressTab() override;

    void setProject(Project* project);
    // Null before the first setProject, after setProject(nullptr), and once the project has been
    // deleted.
    Project* project() const { return m_project; }
    void setUndoStack(QUndoStack* stack);
    CustomGraphicsScene* getScene() const;
    GraphicProjectWidget* getGraphicProject() const { return m_projectWidget; }
    // True addresses all elements anew, false only those without an address. Either way it is one
    // undoable step, and nothing happens without a project or an undo stack.
    void autoAddress(bool all);

    DmxAddressListView* addressView() const { return m_listView; }
    DmxAddressListModel* addressModel() const { return m_listModel; }
    DriversLinesComboBox* linesComboBox() const { return m_linesComboBox; }
    // Controls whether the line selector is visible; the combo box itself should not be hidden
    // directly.
    QAction* linesComboBoxAction() const { return m_linesComboBoxAction; }
    QAction* addressNotAddressedAction() const { return m_addressNotAddressedAction; }
    QAction* addressAllAction() const { return m_addressAllAction; }
    QAction* splitAction() const { return m_splitAction; }
    QAction* mergeAction() const { return m_mergeAction; }
    QAction* showVisualProjectAction() const { return m_showVisualProjectAction; }
    QAction* showAddressesAction() const { return m_showAddressesAction; }
    QAction* exportProjectAction() const { return m_exportProjectAction; }
    QAction* exportDocumentationAction() const { return m_exportDocumentationAction; }

public slots:
    // Both slots apply the selection silently: the matching signals below are not emitted, so two
    // views connected to each other do not loop.
    void slotSelectionChanged(QList<QSharedPointer<ProjectElement>> elements);
    void slotChannelSelectionChanged(QList<QSharedPointer<ChannelItem>> channels);

signals:
    // Emitted for selections made on the plan as well as in the grid.
    void selectionChanged(QList<QSharedPointer<ProjectElement>> elements);
    void channelSelectionChanged(QList<QSharedPointer<ChannelItem>> channels);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void slotLineSelectChange(int index);
    void slotReddressAll();
    void slotAddressNotAddressed();
    void slotSplitChannels();
    void slotConnectChannels();
    void slotExportToImage();
    void exportDocumentation();

private:
    void retranslateUi();
    void warn(const QString& text);

    // Guarded: the window may delete the project before its views.
    QPointer<Project> m_project;
    // Not owned and not guarded, so the stack must outlive its use here or be replaced through
    // setUndoStack.
    QUndoStack* m_undoStack = nullptr;
    QToolBar* m_toolBar = nullptr;
    DriversLinesComboBox* m_linesComboBox = nullptr;
    QAction* m_linesComboBoxAction = nullptr;
    QAction* m_addressNotAddressedAction = nullptr;
    QAction* m_addressAllAction = nullptr;
    QAction* m_splitAction = nullptr;
    QAction* m_mergeAction = nullptr;
    QAction* m_showVisualProjectAction = nullptr;
    QAction* m_showAddressesAction = nullptr;
    QAction* m_exportProjectAction = nullptr;
    QAction* m_exportDocumentationAction = nullptr;
    // Like the other widgets here, deleted by its Qt parent, so the destructor has nothing to
    // free.
    DmxAddressListView* m_listView = nullptr;
    DmxAddressListModel* m_listModel = nullptr;
    GraphicProjectWidget* m_projectWidget = nullptr;
    QSplitter* m_splitter = nullptr;
    QVBoxLayout* m_layout = nullptr;
};
