#pragma once

#include "model/abstractgradient.h"
#include "widgets/emptydialog.h"

class GradientEditWidget;

// A gradient editor in a dialog. Cancel gives the editor back the stops it had when
// the dialog opened.
class GradientEditDialog : public EmptyDialog
{
    Q_OBJECT

public:
    explicit GradientEditDialog(QWidget* parent = nullptr);

    GradientEditWidget* m_gradientEditWidget = nullptr;

public slots:
    void reject() override;

protected:
    GradientEditDialog(AbstractGradient::GradientType type, QWidget* parent);
    void showEvent(QShowEvent* event) override;

private:
    GradientStops m_openedStops;
};
