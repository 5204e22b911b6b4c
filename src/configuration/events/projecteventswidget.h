#pragma once

#include "configuration/events/projecteventlistview.h"
#include "configuration/scenes/configelementlistpage.h"
#include "connection/drivercommunicationguimanager.h"

#include <QSharedPointer>

class ProjectEventFilterModel;
class ProjectEventFilterTypeModel;
class QAction;
class QComboBox;

// The "Events" page of the configuration tool box: the project's events filtered by name
// and by kind of trigger, with new, edit, duplicate, delete, dependency check, reorder,
// and Run of one event on the logged-in controller.
class ProjectEventsWidget : public ConfigElementListPage<ProjectEvent, ProjectEventModel, ProjectEventListView>
{
    Q_OBJECT
    Q_PROPERTY(DriverCommunicationGUImanager* driverManager READ driverManager WRITE setDriverManager NOTIFY
                   driverManagerChanged)
public:
    explicit ProjectEventsWidget(QWidget* parent = nullptr);
    ~ProjectEventsWidget() override;

    QStringList askForItemDeletionTexts() const override;

    DriverCommunicationGUImanager* driverManager() const { return m_driverManager; }
    Upgrader* upgrader() const;

    ProjectEventListView* eventListView() const { return m_listView; }
    QComboBox* typeFilterBox() const { return m_typeFilterBox; }
    QAction* runAction() const { return m_runAction; }
    // Developer mode only: writes the numbers the panel knows the internal events by.
    QAction* internalNumbersAction() const { return m_internalNumbersAction; }

    // The text of the internal-numbers file for a device type, from an image of the
    // project built here.
    static QString internalEventsNumbersText(Project* project, device_type_e deviceType);

public slots:
    void setDriverManager(DriverCommunicationGUImanager* manager);
    virtual void slotNewActionTriggered();
    virtual void slotDuplicateActionTriggered();
    virtual void slotCheckDependency();
    virtual void slotCopyActionTriggered();
    virtual void slotRunEventActionTriggered();
    virtual void slotEditActionTriggered();
    virtual void slotListSelectionChanged();
    virtual void slotMoveActionTriggered();
    void slotActivated(const QModelIndex& index);
    void selectionChanged();
    void slotEventTypeChanged(int row);
    void slotInternalEventsNumbers();
    void slotLogin(Upgrader::LOGIN_RESULT result);
    void slotLogoff();

signals:
    void runEventSignal(QSharedPointer<ProjectEvent> event);
    void runEventValueSignal(QSharedPointer<ProjectEvent> event, int value);
    void driverManagerChanged();

protected slots:
    void deleteActionTriggered() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void showRunAction(bool visible);
    void retranslate();
    // Asks for the value of a value-change event; false when the user closes the dialog.
    bool askEventValue(int* value);

    ProjectEventFilterModel* m_eventFilterModel = nullptr;
    ProjectEventFilterTypeModel* m_typeModel = nullptr;
    QComboBox* m_typeFilterBox = nullptr;
    QAction* m_runAction = nullptr;
    QAction* m_internalNumbersAction = nullptr;
    DriverCommunicationGUImanager* m_driverManager = nullptr;
};
