/*
 * Shows one scene and applies changes in its controls to the edited scenes through undo commands.
 * Zone changes go scene by scene, with a question when smartphone items would be lost. The copy
 * from the DMX input is asynchronous: captureDmxInput() queues the reading on the session's
 * thread, and captureAnswered() takes the answer or the timeout, whichever comes first. A request
 * number ties the two together, so a late arrival changes nothing. The project, undo stack and
 * driver manager come from outside and may be missing.
 */
#include "configuration/scenes/projectsceneparamswidget.h"

#include "configuration/scenes/sceneprogramgroupcombobox.h"
#include "connection/drivercommunicationguimanager.h"
#include "core/userprompts.h"
#include "editing/childlistcommands.h"
#include "editing/dependencyelements.h"
#include "editing/elementpropertycommands.h"
#include "editing/formproperties.h"
#include "editing/projectdependencychecker.h"
#include "lists/projectzonecombobox.h"
#include "model/nvmimedata.h"
#include "model/project.h"
#include "model/projectdetails.h"
#include "model/projectscene.h"
#include "widgets/committedfield.h"

#include <QCheckBox>
#include <QDragEnterEvent>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimeEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QApplication>
#include <QTimer>
#include <QUndoStack>

ProjectSceneParamsWidget::ProjectSceneParamsWidget(QWidget* parent)
    : SceneParamsFormBase(parent)
{
    m_editableCheckBox = new QCheckBox(this);
    m_editableCheckBox->setObjectName(QStringLiteral("editableCheckBox"));
    m_forceSend = new QCheckBox(this);
    m_forceSend->setObjectName(QStringLiteral("forceSend"));
    m_captureDmxInputButton = new QPushButton(this);
    m_captureDmxInputButton->setObjectName(QStringLiteral("captureDmxInputButton"));
    // Stays hidden until updateCaptureButton() finds a project and a driver manager that allow it.
    m_captureDmxInputButton->hide();
    // setProject() shows these again for a driver type whose scenes are masterable.
    m_masterLabel->hide();
    m_masterSlider->hide();

    addRow(QT_TR_NOOP("Name:"), m_nameEdit);
    addRow(QT_TR_NOOP("Zone:"), m_zoneComboBox);
    addRow(QT_TR_NOOP("Group:"), m_groupComboBox);
    addRow(QT_TR_NOOP("Fade in time:"), m_riseTimeEdit);
    addRow(QT_TR_NOOP("Duration time:"), m_lastTimeRow);
    addRow(QT_TR_NOOP("Fade out time:"), m_fallTimeEdit);
    addSpanningRow(m_timesErrorLabel);
    addSpanningRow(m_editableCheckBox, Qt::AlignLeft);
    addSpanningRow(m_forceSend, Qt::AlignLeft);
    addMasterRow();
    addSpanningRow(m_captureDmxInputButton, Qt::AlignLeft);
    addDescriptionRows(QT_TR_NOOP("Description:"));
    finishGrid();

    CommittedField::connect(m_editableCheckBox, this, [this](bool editable) {
        pushPropertyEdit<ElementProperty::SceneEditable>(editStack(), editedElements(), editable);
    });
    CommittedField::connect(m_forceSend, this, [this](bool force) {
        pushPropertyEdit<FormProperty::SceneForceSend>(editStack(), editedElements(), force);
    });
    connect(m_captureDmxInputButton, &QPushButton::clicked, this, &ProjectSceneParamsWidget::captureDmxInput);
    retranslateUi();
}

ProjectSceneParamsWidget::~ProjectSceneParamsWidget() = default;

void ProjectSceneParamsWidget::retranslateUi()
{
    retranslateCommonTexts();
    m_editableCheckBox->setText(tr("Allow editing from smartphone"));
    m_forceSend->setText(tr("Send to driver even if scene is not used"));
    // The button text depends on the state, so a language change during a capture keeps the
    // waiting text and the disabled button.
    setCaptureWaiting(m_captureRequest != 0);
}

void ProjectSceneParamsWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

QSize ProjectSceneParamsWidget::sizeHint() const
{
    return sizeForHeight(232);
}

void ProjectSceneParamsWidget::setProject(Project* project)
{
    storeProject(project);
    if (project) {
        // Drops the links to the previous project, so its active element no longer changes the
        // form; setting the same project twice still leaves one connection.
        for (const QMetaObject::Connection& connection : qAsConst(m_projectConnections))
            disconnect(connection);
        m_projectConnections.clear();
        const bool masterable = ProjectDetails::isSceneMasterable(project->getDriverType());
        m_masterLabel->setVisible(masterable);
        m_masterLabel1->setVisible(masterable);
        m_masterSlider->setVisible(masterable);
        m_projectConnections << connect(project,
                                        QOverload<QSharedPointer<ProjectConfigElement>>::of(
                                            &Project::activeConfigElementChanged),
                                        this, &ProjectSceneParamsWidget::activeConfigElementChanged,
                                        Qt::UniqueConnection);
    }
    // Runs for a null project too, which hides the capture button.
    updateCaptureButton();
}

void ProjectSceneParamsWidget::setActiveProjectScene(QSharedPointer<ProjectScene> scene)
{
    showElement(scene);
}

void ProjectSceneParamsWidget::setProjectScenes(QList<QSharedPointer<ProjectScene>> scenes)
{
    setEditedElements(scenes);
}

void ProjectSceneParamsWidget::activeConfigElementChanged(QSharedPointer<ProjectConfigElement> element)
{
    // An element that fails the cast gives a null scene, and the form then shows none.
    setActiveProjectScene(element.objectCast<ProjectScene>());
}

QList<QObject*> ProjectSceneParamsWidget::extraQuietControls() const
{
    return {m_editableCheckBox, m_forceSend};
}

void ProjectSceneParamsWidget::fillExtraFields(const QSharedPointer<ProjectScene>& element)
{
    m_editableCheckBox->setChecked(element->isEditable());
    m_forceSend->setChecked(element->getForceSend());
}

void ProjectSceneParamsWidget::connectExtraFields(const QSharedPointer<ProjectScene>& element)
{
    keepShownConnection(connect(element.data(), &ProjectScene::editableChanged, this, [this](bool editable) {
        // Keeps the box from emitting while it follows the scene.
        const QSignalBlocker blocker(m_editableCheckBox);
        m_editableCheckBox->setChecked(editable);
    }));
    keepShownConnection(connect(element.data(), &ProjectScene::forceSendChanged, this, [this](bool force) {
        const QSignalBlocker blocker(m_forceSend);
        m_forceSend->setChecked(force);
    }));
}

void ProjectSceneParamsWidget::zoneEditChanged(QSharedPointer<ProjectZone> zone)
{
    Project* current = project();
    if (!current || !m_undoStack)
        return;
    // The local copy keeps the loop steady if the edited list changes while prompts and commands
    // run.
    const QList<QSharedPointer<ProjectScene>> scenes = editedElements();
    for (const QSharedPointer<ProjectScene>& scene : scenes) {
        // A scene already in the zone is left alone; the others still change.
        if (!scene || scene->getProjectZone() == zone)
            continue;
        const DependencyElements users = ProjectDependencyChecker::ProjectSceneDependence(scene, current);
        if (!users.smartphoneItems.isEmpty()) {
            const UserPrompts::Button answer = UserPrompts::instance()->warning(
                this, tr("Warning"),
                tr("Changing zone will cause the scene %1 to be removed from a smartphone configuration.\n"
                   "Do you want to continue?")
                    .arg(scene->getName()),
                UserPrompts::Yes | UserPrompts::No, UserPrompts::NoButton);
            if (answer != UserPrompts::Yes) {
                // Shows the refused scene again with its unchanged zone, then goes on with the
                // next one.
                setActiveProjectScene(scene);
                continue;
            }
        }
        // One macro per scene, so a single undo brings back its zone and its smartphone items
        // together. If three scenes need the change and one is refused, two undo steps result.
        m_undoStack->beginMacro(tr("Set scene zone"));
        for (const DependencyElements::SmartphoneItemPair& item : users.smartphoneItems)
            m_undoStack->push(new RemoveSmartphoneZoneConfigItem(item.first, item.second));
        m_undoStack->push(new SetProjectSceneZoneCommand(scene, zone));
        m_undoStack->endMacro();
    }
}

void ProjectSceneParamsWidget::captureDmxInput()
{
    // One request at a time: a second click is ignored until the first is answered or times out.
    if (!m_driverManager || m_captureRequest != 0)
        return;
    if (!m_driverManager->isLoggedIn()) {
        UserPrompts::instance()->critical(nullptr, tr("Error"), tr("You must be logged in to driver."),
                                          UserPrompts::Ok);
        return;
    }
    Upgrader* session = m_driverManager->getUpgrader();
    if (!session)
        return;
    // The round trip runs on the session's thread; the answer comes back here when it is
    // there, so the window goes on meanwhile.
    const int request = ++m_captureSerial;
    // The serial counts up for each request, so an old answer can't pass for a new one. If request
    // 1 times out and request 2 is started, an answer to 1 fails the check in captureAnswered().
    m_captureRequest = request;
    // Held weakly: the values go to the scene shown at the click, even if the form has moved on,
    // and a scene deleted meanwhile isn't kept alive.
    m_captureScene = shownElement();
    setCaptureWaiting(true);
    // The widget may be gone before the answer comes, so the pointer is carried through the
    // session's thread but tested only in the inner lambda, back on the application's thread.
    const QPointer<ProjectSceneParamsWidget> self(this);
    QMetaObject::invokeMethod(
        session,
        [session, self, request] {
            const QList<int> values = session->getDMXin();
            // Read after getDMXin(), so an empty list with the session still logged in can be told
            // from a lost connection.
            const bool answered = session->isLoggedIn();
            QMetaObject::invokeMethod(
                qApp,
                [self, request, values, answered] {
                    if (self)
                        self->captureAnswered(request, values, answered);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    // A session that never gets to the request (busy, or gone) must not keep the button waiting.
    QTimer::singleShot(m_captureTimeoutMs, this, [this, request] { captureAnswered(request, {}, false); });
}

void ProjectSceneParamsWidget::captureAnswered(int request, const QList<int>& values, bool answered)
{
    // Whichever of answer and timeout comes second stops here, because the first has set
    // m_captureRequest to 0. Request numbers start at 1, so 0 matches none of them.
    if (request != m_captureRequest)
        return;
    // The request is closed before any prompt, which may run an event loop in which the other
    // arrival turns up.
    m_captureRequest = 0;
    setCaptureWaiting(false);
    const QSharedPointer<ProjectScene> scene = m_captureScene.toStrongRef();
    m_captureScene.clear();
    // The timeout passes an empty list with answered false; an empty list with answered true means
    // that there was no signal.
    if (values.isEmpty()) {
        UserPrompts::instance()->critical(nullptr, tr("Error"),
                                          answered ? tr("There is no DMX input signal.")
                                                   : tr("The controller did not answer."),
                                          UserPrompts::Ok);
        return;
    }
    // Null if the scene was deleted meanwhile. The values are set on the scene directly, with no
    // undo command pushed here.
    if (scene)
        scene->setValueFromList(0, values);
}

void ProjectSceneParamsWidget::setCaptureWaiting(bool waiting)
{
    m_captureDmxInputButton->setEnabled(!waiting);
    m_captureDmxInputButton->setText(waiting ? tr("Waiting for the DMX input…") : tr("Copy value from DMX input"));
}

void ProjectSceneParamsWidget::setDriverManager(DriverCommunicationGUImanager* manager)
{
    if (m_driverManager == manager)
        return;
    m_driverManager = manager;
    emit driverManagerChanged(manager);
    updateCaptureButton();
}

void ProjectSceneParamsWidget::setDefaultSceneName(QString name)
{
    if (defaultName() == name)
        return;
    setDefaultName(name);
    emit defaultSceneNameChanged(name);
}

void ProjectSceneParamsWidget::updateCaptureButton()
{
    // Depends on both the project and the manager, so setProject() and setDriverManager() each
    // call this after storing theirs.
    m_captureDmxInputButton->setVisible(project() && m_driverManager && !project()->isNV517());
}

void ProjectSceneParamsWidget::handleDrag(QDropEvent* event)
{
    // The flag is true because scenes take groups as well as zones; the mask form passes false.
    if (acceptsDrop(event->mimeData(), true))
        event->acceptProposedAction();
    else
        event->ignore();
}

void ProjectSceneParamsWidget::dragEnterEvent(QDragEnterEvent* event)
{
    handleDrag(event);
}

void ProjectSceneParamsWidget::dragMoveEvent(QDragMoveEvent* event)
{
    handleDrag(event);
}

void ProjectSceneParamsWidget::dropEvent(QDropEvent* event)
{
    if (!acceptsDrop(event->mimeData(), true)) {
        event->ignore();
        return;
    }
    const auto* mime = qobject_cast<const NvMimeData*>(event->mimeData());
    // Relies on acceptsDrop() having let through only data with a zone or a group. If both are
    // present, the zone is used and the group ignored.
    if (mime->hasZones())
        zoneEditChanged(mime->zones().constFirst());
    else
        groupEditChanged(mime->configElementGroups().constFirst());
    event->acceptProposedAction();
}
