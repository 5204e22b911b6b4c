/*
 * Puts a gradient view and its edit button in one row without margins, so it sits flush in its
 * host.
 */
#include "effectpanels/rgbparamswidget.h"

#include "effectpanels/gradientview.h"
#include "widgets/nvbutton.h"

#include <QHBoxLayout>

RGBParamsWidget::RGBParamsWidget(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new GradientView);
    layout->addWidget(new NvButton(tr("Edit gradient")));
}
