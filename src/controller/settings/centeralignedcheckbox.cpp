#include "controller/settings/centeralignedcheckbox.h"

#include <QCheckBox>
#include <QHBoxLayout>

CenterAlignedCheckBox::CenterAlignedCheckBox(QWidget* parent)
    : QWidget(parent)
    , m_checkBox(new QCheckBox(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_checkBox);
    setAutoFillBackground(true);
}
