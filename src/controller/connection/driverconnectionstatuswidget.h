#pragma once

#include "connection/drivercommunicationguimanager.h"

#include <QPointer>
#include <QSharedPointer>
#include <QWidget>

class DriverConnectionStatusLabel;
class NvButton;
class Project;
class ProjectScene;
class QAction;
class QToolButton;

// The connection strip beside the window's tabs: the status lamp with the connected
// controller's name, "Live mode", "Upload", "Download" and "Connect"/"Disconnect". In live
// mode the preview scene is sent to the controller, again on each of its value changes.
class DriverConnectionStatusWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QSharedPointer<ProjectScene> previewScene READ previewScene WRITE setPreviewScene NOTIFY
                   previewSceneChanged)

public:
    explicit DriverConnectionStatusWidget(QWidget* parent = nullptr);

    void setCommunicationManager(DriverCommunicationGUImanager* manager);
    DriverCommunicationGUImanager* communicationManager() const;
    void setProject(Project* project);
    void updateUploadButton();
    QSharedPointer<ProjectScene> previewScene() const { return m_previewScene; }
    bool isLoggedIn() const { return m_loggedIn; }

    DriverConnectionStatusLabel* statusLabel() const { return m_statusLabel; }
    NvButton* connectButton() const { return m_connectButton; }
    NvButton* uploadButton() const { return m_uploadButton; }
    NvButton* downloadButton() const { return m_downloadButton; }
    QToolButton* liveButton() const { return m_liveButton; }
    QAction* liveAction() const { return m_liveAction; }

public slots:
    void setPreviewScene(QSharedPointer<ProjectScene> newPreviewScene);
    void retranslateUi();

signals:
    void previewSceneChanged(QSharedPointer<ProjectScene> previewScene);
    void liveModeChanged(bool status);

protected:
    void changeEvent(QEvent* event) override;

protected slots:
    void toggleConnect();
    void slotLoginResult(Upgrader::LOGIN_RESULT result);
    void slotLogin();
    void slotLogoff();
    void slotDriverName(QString name);
    void previewSceneUpdated();
    void onLiveModeActionToggled(bool value);

private:
    void sendScene(QSharedPointer<ProjectScene> scene);
    void showConnectTexts(bool connected);

    bool m_loggedIn = false;
    QPointer<DriverCommunicationGUImanager> m_manager;
    QToolButton* m_liveButton;
    NvButton* m_connectButton;
    NvButton* m_downloadButton;
    NvButton* m_uploadButton;
    DriverConnectionStatusLabel* m_statusLabel;
    QAction* m_liveAction;
    QSharedPointer<ProjectScene> m_previewScene;
    QString m_driverName;
    bool m_nameRequested = false;
    Project* m_project = nullptr;
};
