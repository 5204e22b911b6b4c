#include "controller/settings/externalmoduleedit.h"

#include "widgets/nvbutton.h"

#include <QGridLayout>

ExternalModuleEdit::ExternalModuleEdit(QWidget* parent)
    : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    m_button = new NvButton(tr("Edit"), this);
    grid->addWidget(m_button, 0, 0);
    connect(m_button, &NvButton::clicked, this, &ExternalModuleEdit::clicked);
}
