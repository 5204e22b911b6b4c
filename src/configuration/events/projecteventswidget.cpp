#include "configuration/events/projecteventswidget.h"

#include "configuration/events/eventvaluedialog.h"
#include "configuration/events/newprojecteventwidget.h"
#include "connection/drivercommunicationguimanager.h"
#include "images/projectstruct.h"
#include "images/projectstructfactory.h"
#include "core/preferences.h"
#include "core/userprompts.h"
#include "editing/projectclipboard.h"
#include "lists/projectconfigelementdelegate.h"
#include "model/project.h"
#include "model/projectevent.h"
#include "model/projecteventfiltermodel.h"
#include "model/projecteventfiltertypemodel.h"
#include "model/projecteventmodel.h"
#include "model/projectlistcommands.h"
#include "model/projectsceneprogramgroup.h"
#include "model/undostack.h"
#include "widgets/iconloader.h"
#include "widgets/nvbutton.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QTextStream>
#include <QToolBar>
#include <QUndoStack>
#include <QVBoxLayout>

#include <memory>

namespace {
// Events whose Run sends a value the user picks first.
bool takesAValue(const ProjectEvent& event)
{
    switch (event.getEventType()) {
    case ProjectEvent::AnalogInput:
    case ProjectEvent::DMXinput:
    case ProjectEvent::KeyboardSlider:
    case ProjectEvent::ModbusInput:
    case ProjectEvent::ExternalAnalogInput:
        return event.getInputState() == ProjectEvent::ValueChange;
    default:
        return false;
    }
}
} // namespace

ProjectEventsWidget::ProjectEventsWidget(QWidget* parent)
    : ConfigElementListPage(new ProjectEventListView, parent, true, new ProjectEventFilterModel)
{
    m_eventFilterModel = static_cast<ProjectEventFilterModel*>(m_filterModel);
    // Events show whether they are active, not whether they are being edited.
    if (auto* delegate = qobject_cast<ProjectConfigElementDelegate*>(m_listView->itemDelegate()))
        delegate->setIgnoreEdited(true);

    m_typeModel = new ProjectEventFilterTypeModel(this);
    m_typeFilterBox = new QComboBox(this);
    m_typeFilterBox->setObjectName(QStringLiteral("eventTypeFilter"));
    m_typeFilterBox->setModel(m_typeModel);
    m_typeFilterBox->setCurrentIndex(0);
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(m_typeFilterBox, 0, 0, 1, 2);

    for (QAction* action : {deleteAction(), editAction(), duplicateAction(), copyAction(), pasteAction(),
                            checkDependencyAction(), moveAction(), scriptAction()})
        action->setEnabled(false);
    importAction()->setVisible(false);

    connect(m_typeFilterBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ProjectEventsWidget::slotEventTypeChanged);
    connect(newAction(), &QAction::triggered, this, [this] { slotNewActionTriggered(); });
    connect(deleteAction(), &QAction::triggered, this, [this] { deleteActionTriggered(); });
    connect(duplicateAction(), &QAction::triggered, this, [this] { slotDuplicateActionTriggered(); });
    connect(editAction(), &QAction::triggered, this, [this] { slotEditActionTriggered(); });
    connect(checkDependencyAction(), &QAction::triggered, this, [this] { slotCheckDependency(); });
    connect(copyAction(), &QAction::triggered, this, [this] { slotCopyActionTriggered(); });
    connect(m_listView, &QAbstractItemView::activated, this, &ProjectEventsWidget::slotActivated);
    connect(m_listView->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        selectionChanged();
        slotListSelectionChanged();
    });

    m_runAction = new QAction(IconLoader::getInstance()->getIcon(QStringLiteral("time_play")), QString(), this);
    m_runAction->setObjectName(QStringLiteral("runEventAction"));
    m_runAction->setEnabled(false);
    // Shown while logged in to a controller only.
    m_runAction->setVisible(false);
    toolBar()->addAction(m_runAction);
    connect(m_runAction, &QAction::triggered, this, [this] { slotRunEventActionTriggered(); });

    // No control of the page wrote the file before; developers reach it here.
    m_internalNumbersAction = new QAction(this);
    m_internalNumbersAction->setObjectName(QStringLiteral("internalNumbersAction"));
    m_internalNumbersAction->setVisible(Preferences::getInstance()->isDeveloper());
    toolBar()->addAction(m_internalNumbersAction);
    connect(m_internalNumbersAction, &QAction::triggered, this, &ProjectEventsWidget::slotInternalEventsNumbers);

    retranslate();
}

ProjectEventsWidget::~ProjectEventsWidget() = default;

void ProjectEventsWidget::retranslate()
{
    m_runAction->setText(tr("Run"));
    m_runAction->setToolTip(tr("Run event"));
    m_runAction->setStatusTip(tr("Run event"));
    const QString numbers = tr("Internal events numbers");
    m_internalNumbersAction->setText(numbers);
    m_internalNumbersAction->setToolTip(numbers);
    m_internalNumbersAction->setStatusTip(numbers);
}

void ProjectEventsWidget::changeEvent(QEvent* event)
{
    ProjectConfigElementWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

QStringList ProjectEventsWidget::askForItemDeletionTexts() const
{
    return {tr("Delete events"), tr("Some of selected events have dependencies."),
            tr("Are you sure you want to remove selected events?")};
}

Upgrader* ProjectEventsWidget::upgrader() const
{
    return m_driverManager ? m_driverManager->getUpgrader() : nullptr;
}

void ProjectEventsWidget::showRunAction(bool visible)
{
    m_runAction->setVisible(visible);
    m_runAction->setEnabled(selectedCount() == 1);
}

void ProjectEventsWidget::setDriverManager(DriverCommunicationGUImanager* manager)
{
    if (manager == m_driverManager)
        return;
    m_runAction->setVisible(false);
    if (m_driverManager) {
        disconnect(m_driverManager, nullptr, this, nullptr);
        disconnect(this, nullptr, m_driverManager, nullptr);
    }
    m_driverManager = manager;
    if (m_driverManager) {
        connect(m_driverManager, &DriverCommunicationGUImanager::loginResult, this, &ProjectEventsWidget::slotLogin);
        connect(m_driverManager, &DriverCommunicationGUImanager::loggedOff, this, &ProjectEventsWidget::slotLogoff);
        connect(this, &ProjectEventsWidget::runEventSignal, m_driverManager, &DriverCommunicationGUImanager::runEvent);
        connect(this, &ProjectEventsWidget::runEventValueSignal, m_driverManager,
                &DriverCommunicationGUImanager::runEventValue);
        if (m_driverManager->isLoggedIn())
            showRunAction(true);
    }
    emit driverManagerChanged();
}

void ProjectEventsWidget::slotLogin(Upgrader::LOGIN_RESULT result)
{
    showRunAction(result == Upgrader::LOGIN_OK);
}

void ProjectEventsWidget::slotLogoff()
{
    m_runAction->setVisible(false);
}

void ProjectEventsWidget::slotListSelectionChanged()
{
    m_runAction->setEnabled(selectedCount() == 1);
}

void ProjectEventsWidget::selectionChanged()
{
    enableActionsBySelection();
}

void ProjectEventsWidget::slotEventTypeChanged(int row)
{
    const QVariant type = m_typeModel->index(row, 0).data(ProjectEventFilterTypeModel::TypeRole);
    m_eventFilterModel->setEventFilter(type.canConvert<ProjectEventFilterTypeModel::Type>()
                                      ? type.value<ProjectEventFilterTypeModel::Type>()
                                      : ProjectEventFilterTypeModel::All);
}

void ProjectEventsWidget::slotNewActionTriggered()
{
    Project* project = getProject();
    if (!project)
        return;
    QPointer<NewProjectEventWidget> dialog = new NewProjectEventWidget(project, this);
    if (dialog->exec() == QDialog::Accepted && dialog) {
        const QSharedPointer<ProjectEvent> event = dialog->getEvent();
        UndoStack::getUndoStack()->push(
            new AddProjectEventCommand(project, event, Preferences::getInstance()->autonameNamedEntities(), nullptr));
        project->setSelectedConfigElements(event);
    }
    delete dialog;
}

void ProjectEventsWidget::slotDuplicateActionTriggered()
{
    duplicateSelected(tr("Duplicating events"), [](Project* project, const QSharedPointer<ProjectEvent>& source) {
        QSharedPointer<ProjectEvent> copy(new ProjectEvent(*source));
        copy->setName(source->getName() + QStringLiteral(" - copy"));
        // Looked up anew: each copy lands right after its own source.
        return new InsertProjectEventCommand(project, copy, project->getProjectEventIndex(source) + 1, nullptr);
    });
}

void ProjectEventsWidget::deleteActionTriggered()
{
    deleteSelected<RemoveProjectEventCommand>(
        tr("Some events are opened to edit. Continue without them?"), QStringLiteral("remove events with dependencies"),
        [](const DependencyElements& users, QUndoStack* stack) { users.removeElements(stack, true, false); });
}

void ProjectEventsWidget::slotCheckDependency()
{
    showDependencies();
}

void ProjectEventsWidget::slotCopyActionTriggered()
{
    const QList<QSharedPointer<ProjectEvent>> selected = selectedItems();
    if (!selected.isEmpty())
        ProjectClipboard::getInstance()->setEvents(selected);
}

void ProjectEventsWidget::slotEditActionTriggered()
{
    const QList<QSharedPointer<ProjectEvent>> selected = selectedItems();
    if (getProject() && selected.size() == 1)
        getProject()->setSelectedConfigElements(selected.constFirst());
}

void ProjectEventsWidget::slotActivated(const QModelIndex& index)
{
    if (const QSharedPointer<ProjectEvent> event = itemAtRow(index))
        openForEditing({event});
}

void ProjectEventsWidget::slotMoveActionTriggered() {}

bool ProjectEventsWidget::askEventValue(int* value)
{
    return EventValueDialog::ask(this, value);
}

void ProjectEventsWidget::slotRunEventActionTriggered()
{
    const QList<QSharedPointer<ProjectEvent>> selected = selectedItems();
    if (selected.size() != 1 || !selected.constFirst())
        return;
    const QSharedPointer<ProjectEvent> event = selected.constFirst();
    // An event changes what the controller runs under a send that writes to it.
    if (m_driverManager
        && UserPrompts::instance()->refused(this, tr("Run event"), m_driverManager->controllerChangeRefusal()))
        return;
    if (takesAValue(*event)) {
        int value = 0;
        if (askEventValue(&value))
            emit runEventValueSignal(event, value);
        return;
    }
    emit runEventSignal(event);
}

QString ProjectEventsWidget::internalEventsNumbersText(Project* project, device_type_e deviceType)
{
    QString text = tr("Internal events numbers for NV953 panel:") + QLatin1Char('\n');
    if (!project)
        return text;
    // The page's own project, on this thread: the session's copy may be changing on its own.
    const std::unique_ptr<ProjectStruct> image(ProjectStructFactory::createProjectStruct(deviceType, project, 0, 0, {}));
    for (int i = 0; i < project->getProjectEventsCount(); ++i) {
        const QSharedPointer<ProjectEvent> event = project->getProjectEventAt(i);
        if (!event || event->getEventType() != ProjectEvent::Internal)
            continue;
        const int number = image ? image->getEventNumber(event) : -1;
        if (number < 0)
            text += tr("internal event: not numbered, name: %1;").arg(event->getName());
        else
            text += tr("internal event: %1, name: %2;").arg(number + 2).arg(event->getName());
        text += QLatin1Char('\n');
    }
    return text;
}

void ProjectEventsWidget::slotInternalEventsNumbers()
{
    Upgrader* session = upgrader();
    Project* project = getProject();
    if (!session || !project)
        return;
    const QString text = internalEventsNumbersText(project, session->getDeviceType());
    const QString fileName = UserPrompts::instance()->getSaveFileName(this, QString(), QString(), QString());
    if (fileName.isEmpty())
        return;
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text) || file.write(text.toUtf8()) < 0 || !file.flush()) {
        UserPrompts::instance()->warning(this, tr("Internal events numbers"),
                                         tr("Cannot write the file %1: %2").arg(fileName, file.errorString()),
                                         UserPrompts::Ok);
    }
}
