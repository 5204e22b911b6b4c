#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QRectF>
#include <QTimer>
#include <QVector>

class AbstractDynamicEffect;
class Project;
class ProjectElement;
class ProjectScene;
class QUndoStack;

// Plays a dynamic effect live: every 50 ms it advances the effect time by the elapsed
// monotonic time, scaled by the preview speed, and writes the effect's values for the
// elements under the effect rectangle into the effect scene.
class DynamicEffectPlayer : public QObject
{
    Q_OBJECT

public:
    explicit DynamicEffectPlayer(QObject* parent = nullptr);
    ~DynamicEffectPlayer() override;

    float getTime() const { return m_time; }
    int getAccel() const { return m_accel; }
    bool isPlaying() const { return m_timer.isActive(); }
    QSharedPointer<ProjectScene> getScene() const { return m_scene; }

public slots:
    void setEffect(AbstractDynamicEffect* effect);
    void setProject(Project* project) { m_project = project; }
    void setUndoStack(QUndoStack* undoStack) { m_undoStack = undoStack; }
    void setAccel(int accel) { m_accel = accel; }
    void setStopEnd(bool stopEnd) { m_stopEnd = stopEnd; }
    void setUseChannels(bool useChannels) { m_useChannels = useChannels; }
    void play();
    void pause();
    void resume();
    void pauseResume();
    void stop();
    void captureScene();
    // One frame; the timer calls it.
    void timeout();

signals:
    void played();
    void paused();
    void resumed();
    void stopped();
    void generateProgram();
    void generateMovie();

private:
    struct CoveredElement
    {
        QSharedPointer<ProjectElement> element;
        QPointF point;  // normalised in the rectangle
    };

    void writeFrame();
    // Finding the addressed elements under the rectangle costs more than a frame's values,
    // so they are kept between frames and found again only when something that decides
    // them changed: the rectangle, the selection, the project, an element's place or patch.
    bool coveredIsCurrent() const;
    void findCovered();
    void invalidateCovered() { m_coveredValid = false; }
    void unwatch();

    QTimer m_timer;
    qint64 m_clock = 0;
    float m_time = 0;
    int m_accel = 100;
    bool m_stopEnd = false;
    QSharedPointer<ProjectScene> m_scene;
    AbstractDynamicEffect* m_effect = nullptr;
    Project* m_project = nullptr;
    QUndoStack* m_undoStack = nullptr;
    bool m_useChannels = false;

    QVector<CoveredElement> m_covered;
    bool m_coveredValid = false;
    QRectF m_coveredRect;
    QList<QSharedPointer<ProjectElement>> m_coveredSelection;
    const Project* m_coveredProject = nullptr;
    QVector<QMetaObject::Connection> m_watch;
};
