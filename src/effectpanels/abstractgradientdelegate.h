#pragma once

#include "model/abstractgradient.h"

#include <QSharedPointer>

// What the gradient delegates share: the kind they draw with.
class AbstractGradientDelegate
{
public:
    explicit AbstractGradientDelegate(AbstractGradient::GradientType type) : m_gradientType(type) {}
    virtual ~AbstractGradientDelegate() = default;

    // The gradient painted for a type, from the left to the right edge of what it fills.
    QLinearGradient getLinearGradient(QSharedPointer<AbstractGradient> gradient,
                                      AbstractGradient::GradientType type) const
    {
        QLinearGradient result = gradient ? gradient->getQLinearGradient(type)
                                          : AbstractGradient::getQLinearGradient({}, type);
        result.setCoordinateMode(QGradient::ObjectBoundingMode);
        result.setStart(0, 0);
        result.setFinalStop(1, 0);
        return result;
    }

protected:
    AbstractGradient::GradientType m_gradientType;
};
