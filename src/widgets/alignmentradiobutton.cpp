/*
 * Stores the alignment a radio button stands for and signals it only when a different value is
 * set.
 */
#include "widgets/alignmentradiobutton.h"

AlignmentRadioButton::AlignmentRadioButton(Qt::Alignment alignment, QWidget* parent)
    : QRadioButton(parent)
    , m_alignment(alignment)
{
}

void AlignmentRadioButton::setAlignment(Qt::Alignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    emit alignmentChanged(m_alignment);
}
