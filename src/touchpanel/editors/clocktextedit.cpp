#include "touchpanel/editors/clocktextedit.h"

#include <QFontMetrics>

ClockTextEdit::ClockTextEdit(QWidget* parent)
    : QTextEdit(parent)
{
    setAcceptRichText(false);
    setTabChangesFocus(true);
}

QSize ClockTextEdit::sizeHint() const
{
    return QSize(-1, QFontMetrics(font()).height() * 6);
}

QSize ClockTextEdit::minimumSizeHint() const
{
    return sizeHint();
}
