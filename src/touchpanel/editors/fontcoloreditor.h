/*
 * Offers a font and a colour as two Qt properties, both backed by child widgets rather than by
 * members holding the values.
 */
#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

class ColorView;
class WholeFontComboBox;

// Font and colour of a label whose other settings are not edited.
class FontColorEditor : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QFont currentFont READ currentFont WRITE setCurrentFont NOTIFY currentFontChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit FontColorEditor(QWidget* parent = nullptr);

    QFont currentFont() const;
    QColor color() const;

    // Gives direct access to the child widgets; the editor keeps using them, so callers must not
    // delete them.
    WholeFontComboBox* fontComboBox() const { return m_fontBox; }
    ColorView* colorView() const { return m_colorView; }

public slots:
    void setCurrentFont(const QFont& font);
    void setColor(QColor color);

signals:
    void currentFontChanged(const QFont& font);
    void colorChanged(QColor color);

private slots:
    void colorEditorClicked();

private:
    // Both are set in the constructor, and every getter and setter uses them without a null test.
    WholeFontComboBox* m_fontBox = nullptr;
    ColorView* m_colorView = nullptr;
};
