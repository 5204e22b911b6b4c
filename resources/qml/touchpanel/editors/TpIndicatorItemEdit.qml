import QtQuick 2.12
import Touchpanel 1.0
import "../.."
import "../widgetitems"

// Indicator look editor: a new indicator look bound to the dialog's editors, drawn at the
// indicator's size; dragging over it moves the shown value.
TpEditItem {
    id: root
    editedItem: delegate.indicatorItem
    targetWidgetWidth: indicatorDialog.targetWidgetWidth
    targetWidgetHeight: indicatorDialog.targetWidgetHeight

    TpIndicatorItemDelegate {
        id: delegate
        anchors.fill: parent
        itemOrientation: indicatorDialog.orientation
        progress: 0.5
        indicatorItem: TpIndicatorItem {
            radius: radiusEditor.radius
            radiusUnits: radiusEditor.radiusUnits
            margins.topMargin: marginsWidget.topMargin
            margins.bottomMargin: marginsWidget.bottomMargin
            margins.leftMargin: marginsWidget.leftMargin
            margins.rightMargin: marginsWidget.rightMargin
            margins.topMarginUnits: marginsWidget.topMarginUnits
            margins.bottomMarginUnits: marginsWidget.bottomMarginUnits
            margins.leftMarginUnits: marginsWidget.leftMarginUnits
            margins.rightMarginUnits: marginsWidget.rightMarginUnits
            margins.theSame: marginsWidget.theSameMargins
            background.color: fillEditor.color
            background.brushType: fillEditor.fillType
            background.image: fillEditor.image
            foreground.color: foregroundEditor.color
            foreground.brushType: foregroundEditor.fillType
            border.color: borderEditor.color
            border.penType: borderEditor.contourType
            border.width: borderEditor.lineWidth
            valueText.enabled: valueGroupBox.checked
            valueText.color: valueWidget.color
            valueText.font.pixelSize: valueWidget.fontSize
            valueText.font.family: valueWidget.fontFamily
            valueText.font.bold: valueWidget.bold
            valueText.font.italic: valueWidget.italic
            valueText.font.strikeout: valueWidget.strikeOut
            valueText.font.underline: valueWidget.underline
            valueText.font.overline: valueWidget.overline
            valueText.alignment: valueWidget.valueAlignment
            valueText.mode: valueWidget.valueMode
            valueText.minValue: valueWidget.from
            valueText.maxValue: valueWidget.to
            valueText.textUnits: valueWidget.units
            valueText.precision: valueWidget.precision
            valueText.trailingZeros: valueWidget.trailingZeros
            valueText.horizontalOffset: valueWidget.horizontalOffset
            valueText.verticalOffset: valueWidget.verticalOffset
            label.text: labelWidget.text
            label.enabled: labelGroupBox.checked
            label.color: labelWidget.color
            label.font.pixelSize: labelWidget.fontSize
            label.font.family: labelWidget.fontFamily
            label.font.bold: labelWidget.bold
            label.font.italic: labelWidget.italic
            label.font.strikeout: labelWidget.strikeOut
            label.font.underline: labelWidget.underline
            label.font.overline: labelWidget.overline
            label.alignment: labelWidget.alignment
            label.horizontalOffset: labelWidget.horizontalOffset
            label.verticalOffset: labelWidget.verticalOffset
            label.textAlignment: labelWidget.textAlignment
            shadow.enabled: shadowGroupBox.checked
            shadow.color: Qt.rgba(shadowEditor.color.r, shadowEditor.color.g, shadowEditor.color.b, shadowEditor.opacity * 0.01)
            shadow.horizontalOffset: shadowEditor.horizontalOffset
            shadow.verticalOffset: shadowEditor.verticalOffset
            shadow.radius: shadowEditor.radius
            startAngle: circularParamsEditor.startAngle
            spanAngle: circularParamsEditor.spanAngle
            roundedCorners: circularParamsEditor.roundedCorners
            indicatorType: indicatorDialog.indicatorType
            padding: foregroundEditor.padding
            thickness: foregroundEditor.thickness
        }

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton
            propagateComposedEvents: true
            onPositionChanged: if (pressed) delegate.progress = Math.max(0, Math.min(1, mouse.x / width))
        }
    }
}
