/*
 * Declares the handle geometry editor, whose values can be read, set and observed as Qt
 * properties.
 */
#pragma once

#include <QWidget>

class NvComboBox;
class NvSpinBox;
class QCheckBox;

// Size and corner radius of a slider handle, each in pixels or percent, and the slider's
// flag that keeps the handle inside the track.
class TpSliderHandleGeometryEditor : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int handleWidth READ handleWidth WRITE setHandleWidth NOTIFY handleWidthChanged)
    Q_PROPERTY(int handleHeight READ handleHeight WRITE setHandleHeight NOTIFY handleHeightChanged)
    Q_PROPERTY(int handleRadius READ handleRadius WRITE setHandleRadius NOTIFY handleRadiusChanged)
    Q_PROPERTY(int handleWidthUnits READ handleWidthUnits WRITE setHandleWidthUnits NOTIFY handleWidthUnitsChanged)
    Q_PROPERTY(int handleHeightUnits READ handleHeightUnits WRITE setHandleHeightUnits NOTIFY handleHeightUnitsChanged)
    Q_PROPERTY(int handleRadiusUnits READ handleRadiusUnits WRITE setHandleRadiusUnits NOTIFY handleRadiusUnitsChanged)
    Q_PROPERTY(bool keepHandleInsideTrack READ keepHandleInsideTrack WRITE setKeepHandleInsideTrack NOTIFY keepHandleInsideTrackChanged)

public:
    explicit TpSliderHandleGeometryEditor(QWidget* parent = nullptr);

    // The number alone has no fixed meaning; read it together with the matching units getter, as
    // 20 can be pixels or percent.
    int handleWidth() const;
    int handleHeight() const;
    int handleRadius() const;
    // Units are combo rows: 0 for pixels, 1 for percent.
    int handleWidthUnits() const;
    int handleHeightUnits() const;
    int handleRadiusUnits() const;
    bool keepHandleInsideTrack() const;

    // These give the widgets behind three of the properties. A change made directly on one of them
    // still emits the matching signal.
    NvSpinBox* widthSpinBox() const { return m_width; }
    NvComboBox* heightUnitsComboBox() const { return m_heightUnits; }
    QCheckBox* keepInsideCheckBox() const { return m_keepInside; }

public slots:
    // Setting several properties emits one signal for each that changes, so a listener can see a
    // new width with the old unit in between.
    void setHandleWidth(int value);
    void setHandleHeight(int value);
    void setHandleRadius(int value);
    void setHandleWidthUnits(int units);
    void setHandleHeightUnits(int units);
    void setHandleRadiusUnits(int units);
    void setKeepHandleInsideTrack(bool keep);

signals:
    // Emitted for user input and for setter calls alike, but only when the value really changes.
    // The argument is the new value, already limited to the widget's range.
    void handleWidthChanged(int value);
    void handleHeightChanged(int value);
    void handleRadiusChanged(int value);
    void handleWidthUnitsChanged(int units);
    void handleHeightUnitsChanged(int units);
    void handleRadiusUnitsChanged(int units);
    void keepHandleInsideTrackChanged(bool keep);

private:
    // Created in the constructor as children of this widget, which deletes them. They hold the
    // values, so there is no second copy to keep in step.
    NvSpinBox* m_width = nullptr;
    NvSpinBox* m_height = nullptr;
    NvSpinBox* m_radius = nullptr;
    NvComboBox* m_widthUnits = nullptr;
    NvComboBox* m_heightUnits = nullptr;
    NvComboBox* m_radiusUnits = nullptr;
    QCheckBox* m_keepInside = nullptr;
};
