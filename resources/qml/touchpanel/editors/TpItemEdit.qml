import QtQuick 2.12
import Touchpanel 1.0
import "../.."
import "../widgetitems"

// Rectangle look editor: a new rectangle look bound to the dialog's editors.
TpEditItem {
    id: root
    editedItem: delegate.rectangleItem

    TpItemRectangleDelegate {
        id: delegate
        anchors.fill: parent
        rectangleItem: TpItemRectangle {
            opacity: opacityEditor.value * 0.01
            background.color: fillEditor.color
            background.brushType: fillEditor.fillType
            background.image: fillEditor.image
            border.color: borderEditor.color
            border.width: borderEditor.lineWidth
            border.penType: borderEditor.contourType
            radius: radiusEditor.radius
            radiusUnits: radiusEditor.radiusUnits
            margins.topMargin: marginEditor.topMargin
            margins.bottomMargin: marginEditor.bottomMargin
            margins.leftMargin: marginEditor.leftMargin
            margins.rightMargin: marginEditor.rightMargin
            margins.topMarginUnits: marginEditor.topMarginUnits
            margins.bottomMarginUnits: marginEditor.bottomMarginUnits
            margins.leftMarginUnits: marginEditor.leftMarginUnits
            margins.rightMarginUnits: marginEditor.rightMarginUnits
            margins.theSame: marginEditor.theSameMargins
            margins.relative: false
            label.text: textEditor.text
            label.color: textEditor.color
            label.font.pixelSize: textEditor.fontSize
            label.font.family: textEditor.fontFamily
            label.font.bold: textEditor.bold
            label.font.italic: textEditor.italic
            label.font.strikeout: textEditor.strikeOut
            label.font.underline: textEditor.underline
            label.font.overline: textEditor.overline
            label.alignment: textEditor.alignment
            label.enabled: textEditor.textEnabled
            label.horizontalOffset: textEditor.horizontalOffset
            label.verticalOffset: textEditor.verticalOffset
            label.textAlignment: textEditor.textAlignment
            geometryType: geometryEditor.geometryType
            shadow.enabled: shadowGroupBox.checked
            shadow.color: Qt.rgba(shadowEditor.color.r, shadowEditor.color.g, shadowEditor.color.b, shadowEditor.opacity * 0.01)
            shadow.horizontalOffset: shadowEditor.horizontalOffset
            shadow.verticalOffset: shadowEditor.verticalOffset
            shadow.radius: shadowEditor.radius
        }
    }
}
