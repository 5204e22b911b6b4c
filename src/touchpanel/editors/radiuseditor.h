/*
 * Declares a small editor for a number and its unit, both readable and writable as Qt properties.
 * The unit only labels the number: changing it does not convert the radius.
 */
#pragma once

#include <QWidget>

class QComboBox;
class QSpinBox;

// Editor of a corner radius in pixels or percent of the look's smaller side.
class RadiusEditor : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(int radiusUnits READ radiusUnits WRITE setRadiusUnits NOTIFY radiusUnitsChanged)

public:
    explicit RadiusEditor(QWidget* parent = nullptr);

    int radius() const;
    int radiusUnits() const;

    QSpinBox* spinBox() const { return m_spinBox; }
    QComboBox* unitsComboBox() const { return m_unitsComboBox; }

public slots:
    void setRadius(int radius);
    void setRadiusUnits(int units);
    // Applies to both units alike, so a caller wanting different limits for px and percent sets
    // them when radiusUnitsChanged arrives.
    void setRange(int min, int max);

signals:
    void radiusChanged(int radius);
    void radiusUnitsChanged(int units);

private:
    QSpinBox* m_spinBox = nullptr;
    QComboBox* m_unitsComboBox = nullptr;
};
