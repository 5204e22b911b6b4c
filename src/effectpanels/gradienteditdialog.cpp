/*
 * Hosts a GradientEditWidget and makes its live edits revocable by keeping a copy of the stops.
 */
#include "effectpanels/gradienteditdialog.h"

#include "effectpanels/gradienteditwidget.h"

GradientEditDialog::GradientEditDialog(QWidget* parent)
    : GradientEditDialog(AbstractGradient::RGB_GradientType, parent)
{
}

GradientEditDialog::GradientEditDialog(AbstractGradient::GradientType type, QWidget* parent)
    : EmptyDialog(parent)
{
    m_gradientEditWidget = new GradientEditWidget(type);
    setWidget(m_gradientEditWidget);
}

void GradientEditDialog::showEvent(QShowEvent* event)
{
    // Taken at each show, so a dialog that is used again goes back to its latest opening.
    m_openedStops = m_gradientEditWidget->getGradientStops();
    EmptyDialog::showEvent(event);
}

void GradientEditDialog::reject()
{
    m_gradientEditWidget->setGradientStops(m_openedStops);
    EmptyDialog::reject();
}
