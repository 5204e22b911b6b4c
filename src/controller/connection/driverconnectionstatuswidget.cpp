#include "controller/connection/driverconnectionstatuswidget.h"

#include "connection/drivercommunicationguimanager.h"
#include "controller/connection/driverconnectionstatuslabel.h"
#include "core/userprompts.h"
#include "model/projectscene.h"
#include "widgets/nvbutton.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>

DriverConnectionStatusWidget::DriverConnectionStatusWidget(QWidget* parent) : QWidget(parent)
{
    m_statusLabel = new DriverConnectionStatusLabel(this);
    m_liveButton = new QToolButton(this);
    m_connectButton = new NvButton(this);
    m_downloadButton = new NvButton(this);
    m_uploadButton = new NvButton(this);
    m_statusLabel->setObjectName(QStringLiteral("statusLabel"));
    m_liveButton->setObjectName(QStringLiteral("liveButton"));
    m_connectButton->setObjectName(QStringLiteral("connectButton"));
    m_downloadButton->setObjectName(QStringLiteral("downloadButton"));
    m_uploadButton->setObjectName(QStringLiteral("uploadButton"));
    m_liveButton->hide();
    m_uploadButton->hide();
    m_liveAction = new QAction(this);
    m_liveAction->setCheckable(true);
    retranslateUi();
    m_liveButton->setFixedHeight(23);
    m_liveButton->setMinimumWidth(100);
    m_liveButton->setSizePolicy(m_uploadButton->sizePolicy());

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 9, 0);
    layout->addWidget(m_statusLabel);
    layout->addWidget(m_liveButton);
    layout->addWidget(m_uploadButton);
    layout->addWidget(m_downloadButton);
    layout->addWidget(m_connectButton);

    m_liveAction->setText(tr("Live mode"));
    m_liveAction->setToolTip(tr("Live mode"));
    m_liveAction->setStatusTip(tr("Live mode"));
    m_liveButton->setDefaultAction(m_liveAction);

    connect(m_connectButton, &QPushButton::clicked, this, &DriverConnectionStatusWidget::toggleConnect);
    connect(m_liveAction, &QAction::toggled, this, &DriverConnectionStatusWidget::onLiveModeActionToggled);
    m_nameRequested = false;
    slotLogoff();
    hide();
}

DriverCommunicationGUImanager* DriverConnectionStatusWidget::communicationManager() const { return m_manager.data(); }

void DriverConnectionStatusWidget::setCommunicationManager(DriverCommunicationGUImanager* manager)
{
    if (m_manager) {
        disconnect(m_manager, nullptr, this, nullptr);
        disconnect(m_uploadButton, nullptr, m_manager, nullptr);
        disconnect(m_downloadButton, nullptr, m_manager, nullptr);
        slotLogoff();
    }
    m_manager = manager;
    if (manager) {
        connect(manager, &DriverCommunicationGUImanager::loginResult, this,
                &DriverConnectionStatusWidget::slotLoginResult);
        connect(manager, &DriverCommunicationGUImanager::loggedOff, this, &DriverConnectionStatusWidget::slotLogoff);
        connect(manager, &DriverCommunicationGUImanager::driverName, this,
                &DriverConnectionStatusWidget::slotDriverName);
        connect(m_uploadButton, &QPushButton::clicked, manager, &DriverCommunicationGUImanager::slotSendConfig);
        connect(m_downloadButton, &QPushButton::clicked, manager, &DriverCommunicationGUImanager::slotReadConfig);
        if (manager->isLoggedIn())
            slotLogin();
    }
    setVisible(manager != nullptr);
    updateUploadButton();
}

void DriverConnectionStatusWidget::setProject(Project* project)
{
    m_project = project;
    updateUploadButton();
}

void DriverConnectionStatusWidget::updateUploadButton()
{
    const bool visible = m_project && m_manager;
    m_uploadButton->setVisible(visible);
    m_liveButton->setVisible(visible);
}

void DriverConnectionStatusWidget::showConnectTexts(bool connected)
{
    if (connected) {
        m_statusLabel->setText(
            tr("Connected with:\n%1").arg(m_driverName.isEmpty() && m_manager ? m_manager->driverString() : m_driverName));
        m_connectButton->setText(tr("Disconnect"));
        m_connectButton->setToolTip(tr("Disconnect from driver"));
        m_connectButton->setStatusTip(tr("Disconnect from driver"));
    } else {
        m_statusLabel->setText(tr("Disconnected"));
        m_connectButton->setText(tr("Connect"));
        m_connectButton->setToolTip(tr("Connect with driver"));
        m_connectButton->setStatusTip(tr("Connect with driver"));
    }
}

void DriverConnectionStatusWidget::slotLoginResult(Upgrader::LOGIN_RESULT result)
{
    if (result == Upgrader::LOGIN_OK)
        slotLogin();
    else
        slotLogoff();
}

void DriverConnectionStatusWidget::slotLogin()
{
    m_loggedIn = true;
    showConnectTexts(true);
    m_statusLabel->setConnectionStatus(true);
    m_liveButton->setVisible(m_project);
    m_uploadButton->setVisible(m_project);
    m_downloadButton->hide();
    Upgrader* session = m_manager ? m_manager->getUpgrader() : nullptr;
    if (m_driverName.isEmpty() && !m_nameRequested && session) {
        m_nameRequested = true;
        QTimer::singleShot(0, session, [session] { session->requestDriverName(); });
    }
}

void DriverConnectionStatusWidget::slotDriverName(QString name)
{
    if (m_manager && m_manager->isLoggedIn()) {
        m_driverName = name;
        slotLogin();
    }
    m_nameRequested = false;
}

void DriverConnectionStatusWidget::slotLogoff()
{
    m_loggedIn = false;
    m_statusLabel->setConnectionStatus(false);
    m_liveButton->hide();
    m_downloadButton->hide();
    m_driverName.clear();
    m_nameRequested = false;
    showConnectTexts(false);
    m_liveAction->setChecked(false);
}

void DriverConnectionStatusWidget::toggleConnect()
{
    if (!m_manager)
        return;
    if (m_loggedIn)
        m_manager->slotLogoffRequested();
    else
        m_manager->slotConnect();
}

void DriverConnectionStatusWidget::sendScene(QSharedPointer<ProjectScene> scene)
{
    if (m_manager)
        emit m_manager->goToLiveModeScene(scene);
}

void DriverConnectionStatusWidget::onLiveModeActionToggled(bool value)
{
    // Live frames, and the end of live mode, change what the controller shows under a send
    // that writes to it: either way the switch stays as it was. (A logoff switches it off
    // with nothing sent.)
    if (m_manager && (value || m_loggedIn)
        && UserPrompts::instance()->refused(window(), tr("Live mode"), m_manager->controllerChangeRefusal())) {
        const QSignalBlocker blocker(m_liveAction);
        m_liveAction->setChecked(!value);
        return;
    }
    sendScene(value ? m_previewScene : QSharedPointer<ProjectScene>());
    emit liveModeChanged(value);
}

void DriverConnectionStatusWidget::setPreviewScene(QSharedPointer<ProjectScene> newPreviewScene)
{
    if (m_previewScene == newPreviewScene)
        return;
    if (m_previewScene)
        disconnect(m_previewScene.data(), nullptr, this, nullptr);
    m_previewScene = newPreviewScene;
    if (m_previewScene) {
        connect(m_previewScene.data(), &ProjectScene::valueChanged, this,
                &DriverConnectionStatusWidget::previewSceneUpdated);
        connect(m_previewScene.data(), &ProjectScene::allValuesChanged, this,
                &DriverConnectionStatusWidget::previewSceneUpdated);
        if (m_liveAction->isChecked())
            sendScene(m_previewScene);
    }
    emit previewSceneChanged(m_previewScene);
}

void DriverConnectionStatusWidget::previewSceneUpdated()
{
    if (m_previewScene && m_liveAction->isChecked())
        sendScene(m_previewScene);
}

void DriverConnectionStatusWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void DriverConnectionStatusWidget::retranslateUi()
{
    m_liveButton->setText(tr("Live mode"));
    m_liveButton->setToolTip(tr("Live mode"));
    m_liveButton->setStatusTip(tr("Live mode"));
    m_downloadButton->setText(tr("Download"));
    m_downloadButton->setToolTip(tr("Download configuration"));
    m_downloadButton->setStatusTip(tr("Download configuration"));
    m_uploadButton->setText(tr("Upload"));
    m_uploadButton->setToolTip(tr("Upload configuration"));
    m_uploadButton->setStatusTip(tr("Upload configuration"));
    if (m_manager)
        showConnectTexts(m_manager->isLoggedIn());
}
