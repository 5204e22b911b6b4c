#include "effectpanels/abstractlabelwitheditable.h"

#include <QGridLayout>
#include <QLabel>

AbstractLabelWithEditable::AbstractLabelWithEditable(const QString& caption)
    : QWidget(nullptr)
{
    m_label = new QLabel(caption);
    m_layout = new QGridLayout;
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setHorizontalSpacing(0);
    m_layout->addWidget(m_label, 0, 0);
    setLayout(m_layout);
}
