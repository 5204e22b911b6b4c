import QtQuick 2.12
import Touchpanel 1.0
import "../.."
import "../widgetitems"

// Slider handle look editor: a new handle look bound to the dialog's editors, drawn at the
// handle's size in pixels whatever its units.
TpEditItem {
    id: root
    editedItem: delegate.sliderHandle
    targetWidgetWidth: handleGeometry.handleWidth
    targetWidgetHeight: handleGeometry.handleHeight

    TpSliderHandleItemDelegate {
        id: delegate
        anchors.fill: parent
        sliderHandle: TpSliderHandleItem {
            width: handleGeometry.handleWidth
            height: handleGeometry.handleHeight
            widthUnits: handleGeometry.handleWidthUnits
            heightUnits: handleGeometry.handleHeightUnits
            radius: handleGeometry.handleRadius
            radiusUnits: handleGeometry.handleRadiusUnits
            background.color: fillEditor.color
            background.brushType: fillEditor.fillType
            background.image: fillEditor.image
            border.penType: borderEditor.contourType
            border.color: borderEditor.color
            border.width: borderEditor.lineWidth
            shadow.enabled: shadowGroupBox.checked
            shadow.color: Qt.rgba(shadowEditor.color.r, shadowEditor.color.g, shadowEditor.color.b, shadowEditor.opacity * 0.01)
            shadow.horizontalOffset: shadowEditor.horizontalOffset
            shadow.verticalOffset: shadowEditor.verticalOffset
            shadow.radius: shadowEditor.radius
        }
    }
}
