#pragma once

#include "model/abstractgradient.h"

#include <QLinearGradient>
#include <QWidget>

// A gradient shown as a horizontal bar; a click reports clicked().
class GradientView : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QLinearGradient gradient READ gradient WRITE setGradient NOTIFY gradientChanged)

public:
    explicit GradientView(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QLinearGradient gradient() const { return m_gradient; }
    QGradientStops stops() const { return m_gradient.stops(); }
    // The stops with every colour replaced by its grey.
    QGradientStops stopsMono() const;
    AbstractGradient::GradientType gradientType() const { return m_type; }

public slots:
    void setGradient(QLinearGradient gradient);
    // The painted ring form of a stop list; an empty list is ignored.
    void setGradient(GradientStops stops);
    void setGradientType(AbstractGradient::GradientType type);

signals:
    void gradientChanged(QLinearGradient gradient);
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLinearGradient m_gradient;
    AbstractGradient::GradientType m_type = AbstractGradient::RGB_GradientType;
};
