import QtQuick 2.12
import Touchpanel 1.0
import "../.."
import "../widgetitems"

// Colour picker tile editor: a new tile look bound to the dialog's editors, drawn at the
// widget's size.
TpEditItem {
    id: root
    editedItem: delegate.colorPickerItem
    targetWidgetWidth: editor.targetWidgetWidth
    targetWidgetHeight: editor.targetWidgetHeight

    TpColorPickerDisplayDelegate {
        id: delegate
        anchors.fill: parent
        colorPickerItem: TpColorPickerDisplayItem {
            background.color: backgroundEditor.color
            background.brushType: backgroundEditor.fillType
            background.image: backgroundEditor.image
            border.color: backgroundBorderEditor.color
            border.width: backgroundBorderEditor.lineWidth
            border.penType: backgroundBorderEditor.contourType
            label.text: labelEditor.text
            label.color: labelEditor.color
            label.font.pixelSize: labelEditor.fontSize
            label.font.family: labelEditor.fontFamily
            label.font.bold: labelEditor.bold
            label.font.italic: labelEditor.italic
            label.font.strikeout: labelEditor.strikeOut
            label.font.underline: labelEditor.underline
            label.font.overline: labelEditor.overline
            label.alignment: labelEditor.alignment
            label.enabled: labelGroupBox.checked
            label.horizontalOffset: labelEditor.horizontalOffset
            label.verticalOffset: labelEditor.verticalOffset
            radius: radiusEditor.backgroundRadius
            radiusUnits: radiusEditor.backgroundRadiusUnits
            previewRadius: radiusEditor.previewRadius
            previewRadiusUnits: radiusEditor.previewRadiusUnits
        }
    }
}
