#pragma once

#include "model/abstractgradient.h"

#include <QComboBox>

// A combo box of gradient presets that shows its current entry as a bar.
class GradientComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit GradientComboBox(AbstractGradient::GradientType type, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AbstractGradient::GradientType m_type;
};
