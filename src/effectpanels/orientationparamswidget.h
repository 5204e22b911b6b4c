/*
 * Declares a group of radio buttons that takes an orientation through a slot and reports the
 * chosen one through a signal.
 */
#pragma once

#include "effects/abstractorientationdynamiceffect.h"

#include <QGroupBox>

class QRadioButton;

// The direction in which the rising and falling front sweeps.
class OrientationParamsWidget : public QGroupBox
{
    Q_OBJECT

public:
    explicit OrientationParamsWidget(QWidget* parent = nullptr);

    QRadioButton* button(AbstractOrientationDynamicEffect::Orientation orientation) const;

public slots:
    void setOrientation(AbstractOrientationDynamicEffect::Orientation orientation);

signals:
    void orientationChanged(AbstractOrientationDynamicEffect::Orientation orientation);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void radioToggled();

private:
    void retranslate();

    // Each button with its orientation, in the order of the table it was built from; retranslate
    // finds texts by that index.
    QList<QPair<QRadioButton*, AbstractOrientationDynamicEffect::Orientation>> m_buttons;
};
