/*
 * Declares the saved-colour panel, which other code drives through setColor and follows through
 * colorChanged.
 */
#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

class NvButton;
class SaveColorButton;
class SaveColorCheckButton;

// The user's saved colours, a swatch of the current colour and a store toggle.
class SaveLoadColorWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SaveLoadColorWidget(QWidget* parent = nullptr);

    QColor getColor() const { return m_color; }
    const QList<SaveColorButton*>& getButtons() const { return m_buttons; }
    SaveColorCheckButton* getStoreButton() const { return m_storeButton; }
    NvButton* getSwatch() const { return m_swatch; }

public slots:
    void setColor(QColor color);

signals:
    // Sent when a slot click loads a colour, not by setColor() or a store.
    void colorChanged(QColor color);
    void editorReleased();

protected slots:
    void buttonClicked();
    void onSavedColorChanged();

private:
    QColor m_color;
    // A button's position here is its slot number in the preferences.
    QList<SaveColorButton*> m_buttons;
    NvButton* m_swatch = nullptr;
    SaveColorCheckButton* m_storeButton = nullptr;
    // Slots measure this plus 4 (19), the swatch twice this plus 4 (34).
    int m_iconSize = 15;
};
