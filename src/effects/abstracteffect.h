#pragma once

#include "model/projectconfigelement.h"

#include <QPixmap>
#include <QRectF>
#include <QSharedPointer>

class ProjectElementGroup;
class ProjectScene;

// Base of every effect: an area of the plan that the effect covers, and a picture of
// the effect that the plan lays over that area.
class AbstractEffect : public ProjectConfigElement
{
    Q_OBJECT

public:
    explicit AbstractEffect(QObject* parent = nullptr);
    ~AbstractEffect() override;

    Type type() const override { return Effect; }

    // The picture laid over the effect's area; a 1 x 1 transparent one by default.
    virtual QPixmap getPixmap() const;
    // The area in plan coordinates, as drawn (width or height may be negative).
    virtual QRectF getRect() const { return m_rect; }
    // The scene the effect computes its channel values into; none by default.
    virtual QSharedPointer<ProjectScene> getEffectScene() const { return nullptr; }
    // Whether the effect needs the device control panel.
    virtual bool requiresControl() const { return false; }

public slots:
    virtual void setRect(QRectF rect) { m_rect = rect; }
    // The template group whose area the effect now covers.
    virtual void setProjectElementGroup(QSharedPointer<ProjectElementGroup> group) { Q_UNUSED(group) }

protected:
    QRectF m_rect;
};
