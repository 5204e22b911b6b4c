#pragma once

#include <QDialog>
#include <QPalette>

class ColorEditor;
class QComboBox;

// Edits a copy of a palette colour by colour and keeps it in palette files (a skin's palette.bin).
class PaletteEditor : public QDialog
{
    Q_OBJECT

public:
    explicit PaletteEditor(QWidget* parent = nullptr);

    QPalette getPalette() const { return m_palette; }
    QComboBox* getGroupCombo() const { return m_groupCombo; }
    QComboBox* getRoleCombo() const { return m_roleCombo; }
    ColorEditor* getColorEditor() const { return m_colorEditor; }

    // The palette file format; false with a message a user can act on when it fails.
    static bool readPalette(const QString& fileName, QPalette* palette, QString* error);
    static bool writePalette(const QString& fileName, const QPalette& palette, QString* error);

public slots:
    void openPaletteFile();
    void savePaletteFile();

private slots:
    void slotCombosChanged();
    void slotColorChanged();
    void slotPreview();
    void slotPaletteFromColor();

private:
    QPalette::ColorGroup selectedGroup() const;
    QPalette::ColorRole selectedRole() const;

    QPalette m_palette;
    QComboBox* m_groupCombo = nullptr;
    QComboBox* m_roleCombo = nullptr;
    ColorEditor* m_colorEditor = nullptr;
};
