#pragma once

#include "configuration/scenes/sceneparamsformbase.h"
#include "connection/drivercommunicationguimanager.h"

#include <QPointer>

class ProjectConfigElement;
class QUndoStack;

// The parameters of scenes: one shown scene, edits reaching every edited scene (name and
// description the shown one only), zone changes as undo steps, and a copy of the
// controller's DMX input into the shown scene.
class ProjectSceneParamsWidget : public SceneParamsFormBase
{
    Q_OBJECT
    Q_PROPERTY(DriverCommunicationGUImanager* driverManager READ driverManager WRITE setDriverManager NOTIFY
                   driverManagerChanged)
    Q_PROPERTY(QString defaultSceneName READ defaultSceneName WRITE setDefaultSceneName NOTIFY
                   defaultSceneNameChanged)

public:
    explicit ProjectSceneParamsWidget(QWidget* parent = nullptr);
    ~ProjectSceneParamsWidget() override;

    void setProject(Project* project);
    DriverCommunicationGUImanager* driverManager() const { return m_driverManager; }
    QString defaultSceneName() const { return defaultName(); }
    QSize sizeHint() const override;

    QCheckBox* editableCheckBox() const { return m_editableCheckBox; }
    QCheckBox* forceSendCheckBox() const { return m_forceSend; }
    QPushButton* captureDmxInputButton() const { return m_captureDmxInputButton; }
    // How long an asked controller may take before the copy gives up.
    void setCaptureTimeout(int ms) { m_captureTimeoutMs = ms; }

public slots:
    void setActiveProjectScene(QSharedPointer<ProjectScene> scene);
    void setProjectScenes(QList<QSharedPointer<ProjectScene>> scenes);
    void captureDmxInput();
    void setDriverManager(DriverCommunicationGUImanager* manager);
    void setDefaultSceneName(QString name);

signals:
    void driverManagerChanged(DriverCommunicationGUImanager* manager);
    void defaultSceneNameChanged(QString name);

protected slots:
    void activeConfigElementChanged(QSharedPointer<ProjectConfigElement> element);
    void zoneEditChanged(QSharedPointer<ProjectZone> zone) override;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;

    void fillExtraFields(const QSharedPointer<ProjectScene>& element) override;
    void connectExtraFields(const QSharedPointer<ProjectScene>& element) override;
    QList<QObject*> extraQuietControls() const override;

private:
    void retranslateUi();
    void updateCaptureButton();
    void handleDrag(QDropEvent* event);
    // The controller's answer to the request numbered `request`; late answers are dropped.
    void captureAnswered(int request, const QList<int>& values, bool answered);
    void setCaptureWaiting(bool waiting);

    QCheckBox* m_editableCheckBox = nullptr;
    QCheckBox* m_forceSend = nullptr;
    QPushButton* m_captureDmxInputButton = nullptr;
    QPointer<DriverCommunicationGUImanager> m_driverManager;
    QList<QMetaObject::Connection> m_projectConnections;
    // The copy from the DMX input in flight: its number (0 none) and the scene it fills.
    int m_captureRequest = 0;
    int m_captureSerial = 0;
    QWeakPointer<ProjectScene> m_captureScene;
    int m_captureTimeoutMs = 30000;
};
