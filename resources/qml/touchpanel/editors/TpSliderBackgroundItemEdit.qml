import QtQuick 2.12
import Touchpanel 1.0
import "../.."
import "../widgetitems"

// Slider track look editor: a new track look bound to the dialog's editors, drawn at the
// slider's size and orientation, half filled.
TpEditItem {
    id: root
    editedItem: delegate.sliderBackgroundItem
    targetWidgetWidth: backgroundEditor.targetWidgetWidth
    targetWidgetHeight: backgroundEditor.targetWidgetHeight

    TpSliderBackgroundItemDelegate {
        id: delegate
        readonly property bool vertical: backgroundEditor.orientation === Qt.Vertical
        anchors.centerIn: parent
        width: vertical ? sliderBackgroundItem.thickness : parent.width
        height: vertical ? parent.height : sliderBackgroundItem.thickness
        itemOrientation: backgroundEditor.orientation
        progress: 0.5
        sliderBackgroundItem: TpSliderBackgroundItem {
            opacity: opacityEditor.value * 0.01
            background.color: fillEditor.color
            background.brushType: fillEditor.fillType
            background.image: fillEditor.image
            foreground.color: foregroundEditor.color
            foreground.brushType: foregroundEditor.fillType
            foreground.image: foregroundEditor.image
            padding: foregroundEditor.padding
            border.color: borderEditor.color
            border.penType: borderEditor.contourType
            border.width: borderEditor.lineWidth
            radius: radiusEditor.radius
            radiusUnits: radiusEditor.radiusUnits
            textLabel.color: textLabelEditor.color
            textLabel.font.pixelSize: textLabelEditor.fontSize
            textLabel.font.family: textLabelEditor.fontFamily
            textLabel.font.bold: textLabelEditor.bold
            textLabel.font.italic: textLabelEditor.italic
            textLabel.font.strikeout: textLabelEditor.strikeOut
            textLabel.font.underline: textLabelEditor.underline
            textLabel.font.overline: textLabelEditor.overline
            textLabel.enabled: textLabelGroupBox.checked
            textLabel.text: textLabelEditor.text
            textLabel.alignment: textLabelEditor.alignment
            textLabel.horizontalOffset: textLabelEditor.horizontalOffset
            textLabel.verticalOffset: textLabelEditor.verticalOffset
            textLabel.textAlignment: textLabelEditor.textAlignment
            valueLabel.mode: valueFontEditor.valueMode
            valueLabel.minValue: valueFontEditor.from
            valueLabel.maxValue: valueFontEditor.to
            valueLabel.controlMin: valueFontEditor.controlMin
            valueLabel.controlMax: valueFontEditor.controlMax
            valueLabel.color: valueFontEditor.color
            valueLabel.font.pixelSize: valueFontEditor.fontSize
            valueLabel.font.family: valueFontEditor.fontFamily
            valueLabel.font.bold: valueFontEditor.bold
            valueLabel.font.italic: valueFontEditor.italic
            valueLabel.font.strikeout: valueFontEditor.strikeOut
            valueLabel.font.underline: valueFontEditor.underline
            valueLabel.font.overline: valueFontEditor.overline
            valueLabel.textUnits: valueFontEditor.units
            valueLabel.alignment: valueFontEditor.valueAlignment
            valueLabel.enabled: showValueEditor.checked
            valueLabel.precision: valueFontEditor.precision
            valueLabel.trailingZeros: valueFontEditor.trailingZeros
            valueLabel.horizontalOffset: valueFontEditor.horizontalOffset
            valueLabel.verticalOffset: valueFontEditor.verticalOffset
            shadow.enabled: shadowGroupBox.checked
            shadow.color: Qt.rgba(shadowEditor.color.r, shadowEditor.color.g, shadowEditor.color.b, shadowEditor.opacity * 0.01)
            shadow.horizontalOffset: shadowEditor.horizontalOffset
            shadow.verticalOffset: shadowEditor.verticalOffset
            shadow.radius: shadowEditor.radius
            margins.topMargin: marginsEditor.topMargin
            margins.bottomMargin: marginsEditor.bottomMargin
            margins.leftMargin: marginsEditor.leftMargin
            margins.rightMargin: marginsEditor.rightMargin
            margins.topMarginUnits: marginsEditor.topMarginUnits
            margins.bottomMarginUnits: marginsEditor.bottomMarginUnits
            margins.leftMarginUnits: marginsEditor.leftMarginUnits
            margins.rightMarginUnits: marginsEditor.rightMarginUnits
            margins.theSame: marginsEditor.theSameMargins
        }
    }
}
