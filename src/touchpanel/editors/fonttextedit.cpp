/*
 * Derives the field's preferred and minimum height from a row count and the current font.
 */
#include "touchpanel/editors/fonttextedit.h"

#include <QFontMetrics>

FontTextEdit::FontTextEdit(QWidget* parent)
    : QTextEdit(parent)
{
    setAcceptRichText(false);
    setTabChangesFocus(true);
}

void FontTextEdit::setRows(int rows)
{
    if (rows == m_rows)
        return;
    m_rows = rows;
    emit rowsChanged(rows);
    // Makes the parent layout ask for the size hints again.
    updateGeometry();
}

QSize FontTextEdit::sizeHint() const
{
    const QSize hint = QTextEdit::sizeHint();
    // -1 means no row count is set. With 3 rows and a 16 pixel font height the hint is 48 pixels
    // high.
    if (m_rows == -1)
        return hint;
    return QSize(hint.width(), QFontMetrics(font()).height() * m_rows);
}

QSize FontTextEdit::minimumSizeHint() const
{
    const QSize hint = QTextEdit::minimumSizeHint();
    if (m_rows == -1)
        return hint;
    return QSize(hint.width(), QFontMetrics(font()).height() * m_rows);
}
