/*
 * Declares a widget that offers a button's font, colour, radius, radius unit and theme as Qt
 * properties. The values are stored in the child controls, so the getters read what is on screen
 * and the setters change it. The change signals let an owner copy edits to its model.
 */
#pragma once

#include "model/touchpanel/tptimeredititem.h"

#include <QColor>
#include <QFont>
#include <QWidget>

// Used below as pointers, so no full types are needed; the item header is included because the
// nested Theme enum appears in signatures.
class ColorView;
class NvSpinBox;
class QAbstractButton;
class QButtonGroup;
class QComboBox;
class WholeFontComboBox;

// The look of the buttons of the timer's edit page: font, colour, theme and corner radius.
class TimerButtonEditor : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QFont currentFont READ currentFont WRITE setCurrentFont NOTIFY currentFontChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(int radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(int radiusUnits READ radiusUnits WRITE setRadiusUnits NOTIFY radiusUnitsChanged)
    Q_PROPERTY(TpTimerEditItem::Theme theme READ theme WRITE setTheme NOTIFY themeChanged)

public:
    explicit TimerButtonEditor(QWidget* parent = nullptr);

    QFont currentFont() const;
    QColor color() const;
    int radius() const;
    int radiusUnits() const;
    TpTimerEditItem::Theme theme() const;

    // Gives the button registered for the theme, or null when the group has none for it.
    QAbstractButton* themeButton(TpTimerEditItem::Theme theme) const;
    NvSpinBox* radiusSpinBox() const { return m_radius; }

public slots:
    void setCurrentFont(const QFont& font);
    void setColor(QColor color);
    // The spin box limits the value to its range, so radius() may differ from what was passed.
    void setRadius(int radius);
    void setRadiusUnits(int units);
    void setTheme(TpTimerEditItem::Theme theme);

signals:
    void currentFontChanged(const QFont& font);
    void colorChanged(QColor color);
    void radiusChanged(int radius);
    void radiusUnitsChanged(int units);
    void themeChanged(TpTimerEditItem::Theme theme);

private slots:
    void colorEditorClicked();
    // Receives both halves of a theme switch, the button going off and the one going on.
    void themeButtonToggled(QAbstractButton* button, bool checked);

private:
    WholeFontComboBox* m_fontBox = nullptr;
    ColorView* m_colorView = nullptr;
    NvSpinBox* m_radius = nullptr;
    QComboBox* m_radiusUnits = nullptr;
    // Groups the theme buttons logically and is not a widget, so the buttons are laid out
    // separately.
    QButtonGroup* m_themeGroup = nullptr;
};
