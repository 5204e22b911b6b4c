#pragma once

#include "effects/effectchannelsettings.h"
#include "model/projectconfigelement.h"

#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QRectF>
#include <QSharedPointer>

class Project;
class ProjectElement;
class ProjectElementGroup;
class ProjectScene;
class QUndoStack;

// Base of every effect: a rectangle laid over the plan, the plan elements under it,
// and an effect scene the plan shows while the effect plays. An effect can be made the
// project's active element but is never stored in the project.
class AbstractEffect : public ProjectConfigElement
{
    Q_OBJECT

public:
    explicit AbstractEffect(QObject* parent = nullptr);
    ~AbstractEffect() override;

    Type type() const override { return Effect; }

    // The live output of the effect, shown on the plan; never added to the project.
    virtual QSharedPointer<ProjectScene> getEffectScene() const { return m_effectScene; }
    // The picture laid over the effect's area; a 1 x 1 transparent one by default.
    virtual QPixmap getPixmap() const;
    // The selection when one of it lies in the rectangle, else the plan elements inside.
    virtual QList<QSharedPointer<ProjectElement>> getEffectElements() const;
    // The selection handed over last (implicitly shared: a new one is a new list).
    const QList<QSharedPointer<ProjectElement>>& getProjectElements() const { return m_elements; }
    virtual QPointF mapPointToRect(QPointF point) const;
    // Whether the device control panel stays usable while the effect is active.
    virtual bool requiresControl() const { return false; }
    // The area in plan coordinates, as drawn.
    virtual QRectF getRect() const { return m_rect; }

    EffectChannelSettings& channelSettings() { return m_channelSettings; }
    const EffectChannelSettings& channelSettings() const { return m_channelSettings; }
    QString getIconName() const { return m_iconName; }
    Project* getProject() const { return m_project; }
    QUndoStack* getUndoStack() const { return m_undoStack; }

    // The elements of a list that lie in the rectangle by the rule of getEffectElements.
    static QList<QSharedPointer<ProjectElement>> elementsFor(const QRectF& rect,
                                                             const QList<QSharedPointer<ProjectElement>>& selection,
                                                             const Project* project);
    // Normalised point of a plan position in a rectangle; inside when both are in 0..1.
    static QPointF normalise(const QRectF& rect, QPointF point);
    static bool isInside(const QPointF& normalised);

public slots:
    virtual void setRect(QRectF rect) { m_rect = rect; }
    // The template group whose area the effect now covers.
    virtual void setProjectElementGroup(QSharedPointer<ProjectElementGroup> group) { Q_UNUSED(group) }
    virtual void setProject(Project* project);
    virtual void setUndoStack(QUndoStack* undoStack) { m_undoStack = undoStack; }
    virtual void setProjectElements(QList<QSharedPointer<ProjectElement>> elements);
    virtual void show(bool resetSize);
    void show() { show(true); }
    virtual void hide() {}

signals:
    // The effect asks to be laid over the plan (the Configuration tab takes it).
    void showRequested(AbstractEffect* effect, bool resetSize);
    void activeScene(QSharedPointer<ProjectScene> scene);
    void activeListScene(QList<QSharedPointer<ProjectScene>> scenes);

protected:
    EffectChannelSettings m_channelSettings;
    QRectF m_rect;
    Project* m_project = nullptr;
    QUndoStack* m_undoStack = nullptr;
    QList<QSharedPointer<ProjectElement>> m_elements;
    QSharedPointer<ProjectScene> m_effectScene;
    QString m_iconName;
};
