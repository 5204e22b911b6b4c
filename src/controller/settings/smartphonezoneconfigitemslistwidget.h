#pragma once

#include <QList>
#include <QSharedPointer>
#include <QWidget>

class Project;
class ProjectZone;
class QAction;
class QListView;
class QToolBar;
class QUndoStack;
class SmartphoneZoneConfigItem;
class SmartphoneZoneConfigItemsModel;

// The controls of a zone's phone page as a list, with New, Delete and Edit on a tool
// bar, a context menu for the phone's permissions, and drag and drop.
class SmartphoneZoneConfigItemsListWidget : public QWidget
{
    Q_OBJECT

public:
    using ItemList = QList<QSharedPointer<SmartphoneZoneConfigItem>>;

    explicit SmartphoneZoneConfigItemsListWidget(QWidget* parent = nullptr);

    QSharedPointer<ProjectZone> zone() const { return m_zone; }
    // In the order the selection reports its rows.
    ItemList getSelectedItems() const;
    // The item when exactly one row is selected.
    QSharedPointer<SmartphoneZoneConfigItem> getSelectedItem() const;
    // Gives a new item the first element the page does not operate yet: a scene, a
    // program, a show of the zone, an internal event or a status, in that order.
    void findFreeElement(QSharedPointer<SmartphoneZoneConfigItem> item);

    QListView* view() const { return m_view; }
    SmartphoneZoneConfigItemsModel* model() const { return m_model; }
    QToolBar* toolBar() const { return m_toolBar; }

public slots:
    void setProject(Project* project);
    void setUndoStack(QUndoStack* undoStack);
    void setZone(QSharedPointer<ProjectZone> zone);
    void setItems(QList<QSharedPointer<SmartphoneZoneConfigItem>> items);
    void setItem(QSharedPointer<SmartphoneZoneConfigItem> item);

signals:
    void ItemsSelected(QList<QSharedPointer<SmartphoneZoneConfigItem>> items);

protected slots:
    void newActionTriggered();
    void editActionTriggered();
    void deleteActionTriggered();
    void upActionTriggered();
    void downActionTriggered();
    void selectionChanged();
    void slotCustomContextMenuRequested(const QPoint& pos);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void moveSelected(int step);
    int selectedRowCount() const;

    QSharedPointer<ProjectZone> m_zone;
    Project* m_project = nullptr;
    QUndoStack* m_undoStack = nullptr;
    QListView* m_view = nullptr;
    SmartphoneZoneConfigItemsModel* m_model = nullptr;
    QToolBar* m_toolBar = nullptr;
    QAction* m_newAction = nullptr;
    QAction* m_deleteAction = nullptr;
    QAction* m_editAction = nullptr;
    QAction* m_upAction = nullptr;
    QAction* m_downAction = nullptr;
};
