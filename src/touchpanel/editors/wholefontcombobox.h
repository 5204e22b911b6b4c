#pragma once

#include <QFont>
#include <QFontComboBox>

// A family box that keeps the whole font it was given (size, weight, style) and changes only
// the family when the user picks one.
class WholeFontComboBox : public QFontComboBox
{
    Q_OBJECT

public:
    explicit WholeFontComboBox(QWidget* parent = nullptr);

    QFont wholeFont() const { return m_font; }
    void setWholeFont(const QFont& font);

signals:
    void wholeFontChanged(const QFont& font);

private:
    QFont m_font;
};
