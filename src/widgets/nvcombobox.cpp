/*
 * Widens the combo box's size hint and keeps a settable floor under it.
 */
#include "widgets/nvcombobox.h"

NvComboBox::NvComboBox(QWidget* parent)
    : QComboBox(parent)
{
    setMinimumWidth(100);
}

QSize NvComboBox::sizeHint() const
{
    // With the floor at 100, a base width of 80 becomes 92 and then 100; 120 becomes 132.
    QSize hint = QComboBox::sizeHint();
    // Room for the skin's wider drop-down arrow.
    hint.setWidth(qMax(hint.width() + 12, m_minWithHint));
    return hint;
}

void NvComboBox::setMinWithHint(int minWithHint)
{
    if (minWithHint == m_minWithHint)
        return;
    m_minWithHint = minWithHint;
    emit minWithHintChanged(m_minWithHint);
}
