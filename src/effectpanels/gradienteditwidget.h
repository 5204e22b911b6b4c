#pragma once

#include "model/abstractgradient.h"

#include <QWidget>

class AbstractColorEditor;
class GradientBarEditWidget;
class GradientComboBox;
class NvButton;

// Shapes one gradient: presets with "Load", the stop bar, the colour of the selected
// stop, and the buttons that overwrite a preset or save the stops as a new one.
class GradientEditWidget : public QWidget
{
    Q_OBJECT

public:
    explicit GradientEditWidget(AbstractGradient::GradientType type, QWidget* parent = nullptr);

    GradientBarEditWidget* bar() const { return m_bar; }
    AbstractColorEditor* colorEditor() const { return m_editor; }
    GradientComboBox* comboBox() const { return m_comboBox; }

    // The colour of a stop list at a position; with wrap the list is a ring.
    static QColor getGradientColorAt(float position, GradientStops stops, bool wrap, bool trace = false);

public slots:
    GradientStops getGradientStops();
    void setGradientStops(GradientStops stops);

private slots:
    void stepChanged(int step);
    void colorChanged(QColor color);
    void loadGradient();
    void overwriteGradient();
    void addGradient();
    void saveGradients();

private:
    AbstractGradient::GradientType m_type;
    GradientBarEditWidget* m_bar = nullptr;
    AbstractColorEditor* m_editor = nullptr;
    GradientComboBox* m_comboBox = nullptr;
    NvButton* m_loadButton = nullptr;
    NvButton* m_overwriteButton = nullptr;
    NvButton* m_saveAsButton = nullptr;
};
