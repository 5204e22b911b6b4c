#pragma once

#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QWidget>

class EffectPreview;
class FlowLayout;
class Project;
class ProjectElement;
class ProjectElementSliderWidget;
class ProjectScene;

// One panel per fixture of the project with one slider per fixture channel. A moved
// panel slider writes its channel into the scenes or masks selected in the project, one
// undo step per drag (press to release) or per other change.
class DeviceSliders : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QPointer<Project> project READ project WRITE setProject NOTIFY projectChanged)
    Q_PROPERTY(bool ignoreZone READ ignoreZone WRITE setIgnoreZone NOTIFY ignoreZoneChanged)

public:
    explicit DeviceSliders(QWidget* parent = nullptr);

    QPointer<Project> project() const { return m_project; }
    bool ignoreZone() const { return m_ignoreZone; }
    bool readOnly() const { return m_readOnly; }
    QList<ProjectElementSliderWidget*> panels() const { return m_panels; }

    void updatePreviewSceneFromSelected();

public slots:
    void setProject(QPointer<Project> project);
    void setPreviewScene(QSharedPointer<ProjectScene> scene);
    void setPreview(EffectPreview* preview);
    void previewSceneValuesChanged(int universe, int channel, int value);
    void setReadOnly(bool readOnly);
    void setIgnoreZone(bool ignoreZone);
    void updateZone();

signals:
    void projectChanged(QPointer<Project> project);
    void ignoreZoneChanged(bool ignoreZone);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void elementsChanged();
    void elementAdded(int index);
    void elementsAdded(int index, QList<QSharedPointer<ProjectElement>> elements);
    void elementRemoved(int index);
    void sliderMoved(int universe, int channel, int value);

private:
    void insertPanel(int index, const QSharedPointer<ProjectElement>& element);
    void refresh();

    QList<ProjectElementSliderWidget*> m_panels;
    QWidget* m_inner = nullptr;
    FlowLayout* m_flow = nullptr;
    QPointer<Project> m_project;
    QSharedPointer<ProjectScene> m_previewScene;
    QPointer<EffectPreview> m_preview;
    bool m_ignoreZone = false;
    bool m_shown = false;
    bool m_readOnly = false;
    // Set by the first write of a drag, cleared by the next press.
    bool m_dragWritten = false;
    QList<QMetaObject::Connection> m_projectLinks;
};
