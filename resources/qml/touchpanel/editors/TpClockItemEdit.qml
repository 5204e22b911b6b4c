import QtQuick 2.12
import Touchpanel 1.0
import "../.."
import "../widgetitems"

// Clock look editor: a new clock look bound to the dialog's editors, drawn at the clock's
// size.
TpEditItem {
    id: root
    editedItem: delegate.clockItem
    targetWidgetWidth: clockEditorDialog.targetWidgetWidth
    targetWidgetHeight: clockEditorDialog.targetWidgetHeight

    TpClockItemDelegate {
        id: delegate
        anchors.fill: parent
        clockItem: TpClockItem {
            timeFormat: timeFormatEditor.useCustomFormat ? timeFormatEditor.customFormat : timeFormatEditor.format
            margins.leftMargin: marginsEditor.leftMargin
            margins.rightMargin: marginsEditor.rightMargin
            margins.topMargin: marginsEditor.topMargin
            margins.bottomMargin: marginsEditor.bottomMargin
            margins.leftMarginUnits: marginsEditor.leftMarginUnits
            margins.rightMarginUnits: marginsEditor.rightMarginUnits
            margins.topMarginUnits: marginsEditor.topMarginUnits
            margins.bottomMarginUnits: marginsEditor.bottomMarginUnits
            margins.theSame: marginsEditor.theSameMargins
            background.color: clockFillEditor.color
            background.brushType: clockFillEditor.fillType
            background.image: clockFillEditor.image
            border.color: clockContourEditor.color
            border.penType: clockContourEditor.contourType
            border.width: clockContourEditor.lineWidth
            label.color: clockFontEditor.color
            label.font.pixelSize: clockFontEditor.fontSize
            label.font.family: clockFontEditor.fontFamily
            label.font.bold: clockFontEditor.bold
            label.font.italic: clockFontEditor.italic
            label.font.strikeout: clockFontEditor.strikeOut
            label.font.underline: clockFontEditor.underline
            label.font.overline: clockFontEditor.overline
            label.textAlignment: clockFontEditor.textAlignment
            shadow.enabled: shadowGroupBox.checked
            shadow.horizontalOffset: shadowEditor.horizontalOffset
            shadow.verticalOffset: shadowEditor.verticalOffset
            shadow.color: Qt.rgba(shadowEditor.color.r, shadowEditor.color.g, shadowEditor.color.b, shadowEditor.opacity * 0.01)
            shadow.radius: shadowEditor.radius
            radius: radiusEditor.radius
            radiusUnits: radiusEditor.radiusUnits
        }
    }
}
