/*
 * Keeps a complete font beside the combo box's own current font: a user's pick passes only its
 * family into m_font, while setWholeFont() replaces m_font outright, and both end in
 * wholeFontChanged.
 */
#include "touchpanel/editors/wholefontcombobox.h"

#include <QSignalBlocker>

WholeFontComboBox::WholeFontComboBox(QWidget* parent)
    : QFontComboBox(parent)
    , m_font(currentFont())
{
    connect(this, &QFontComboBox::currentFontChanged, this, [this](const QFont& picked) {
        if (picked.family() == m_font.family())
            return;
        m_font.setFamily(picked.family());
        emit wholeFontChanged(m_font);
    });
}

void WholeFontComboBox::setWholeFont(const QFont& font)
{
    if (font == m_font)
        return;
    m_font = font;
    {
        // m_font already holds the new font; with signals blocked, the box cannot feed the family
        // it settles on back through the lambda.
        const QSignalBlocker blocker(this);
        setCurrentFont(font);
    }
    emit wholeFontChanged(m_font);
}
