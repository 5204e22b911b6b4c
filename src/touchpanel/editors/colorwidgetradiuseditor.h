/*
 * Puts a spin box and a units combo box side by side for two radii and publishes the four values
 * as Qt properties, with a getter, a slot and a change signal per value. The class declares no
 * plain value members, just the four child widget pointers.
 */
#pragma once

#include <QWidget>

class NvComboBox;
class NvSpinBox;

// The two corner radii of a colour picker tile: its background and its colour preview.
class ColorWidgetRadiusEditor : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int backgroundRadius READ backgroundRadius WRITE setBackgroundRadius NOTIFY backgroundRadiusChanged)
    Q_PROPERTY(int backgroundRadiusUnits READ backgroundRadiusUnits WRITE setBackgroundRadiusUnits NOTIFY backgroundRadiusUnitsChanged)
    Q_PROPERTY(int previewRadius READ previewRadius WRITE setPreviewRadius NOTIFY previewRadiusChanged)
    Q_PROPERTY(int previewRadiusUnits READ previewRadiusUnits WRITE setPreviewRadiusUnits NOTIFY previewRadiusUnitsChanged)

public:
    explicit ColorWidgetRadiusEditor(QWidget* parent = nullptr);

    int backgroundRadius() const;
    int backgroundRadiusUnits() const;
    int previewRadius() const;
    int previewRadiusUnits() const;

    // Hands out the box itself, so a caller can set its value without passing through
    // setPreviewRadius().
    NvSpinBox* previewSpinBox() const { return m_preview; }

public slots:
    void setBackgroundRadius(int radius);
    // Units travel as a plain int, so the signature does not limit what a caller may pass.
    void setBackgroundRadiusUnits(int units);
    void setPreviewRadius(int radius);
    void setPreviewRadiusUnits(int units);

signals:
    void backgroundRadiusChanged(int radius);
    void backgroundRadiusUnitsChanged(int units);
    void previewRadiusChanged(int radius);
    void previewRadiusUnitsChanged(int units);

private:
    NvSpinBox* m_background = nullptr;
    NvComboBox* m_backgroundUnits = nullptr;
    NvSpinBox* m_preview = nullptr;
    NvComboBox* m_previewUnits = nullptr;
};
