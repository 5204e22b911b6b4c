import QtQuick 2.12
import Touchpanel 1.0
import "../.."
import "../widgetitems"

// Editor of the panel's colour dialog: a new dialog look bound to the dialog's editors,
// drawn at the panel's screen size.
TpEditItem {
    id: root
    editedItem: delegate.colorPickerItem
    targetWidgetWidth: 1280
    targetWidgetHeight: 800

    TpColorPickerEditDelegate {
        id: delegate
        anchors.fill: parent
        colorPickerItem: TpColorPickerEditItem {
            background.color: backgroundEditor.color
            background.brushType: backgroundEditor.fillType
            background.image: backgroundEditor.image
            label.text: labelEditor.text
            label.color: labelEditor.color
            label.font.pixelSize: labelEditor.fontSize
            label.font.family: labelEditor.fontFamily
            label.font.bold: labelEditor.bold
            label.font.italic: labelEditor.italic
            label.font.strikeout: labelEditor.strikeOut
            label.font.underline: labelEditor.underline
            label.font.overline: labelEditor.overline
            label.textAlignment: labelEditor.textAlignment
            sendButton.pressedState.background.color: sendButtonEditor.fillColor
            sendButton.pressedState.border.color: sendButtonEditor.contourColor
            sendButton.pressedState.label.color: sendButtonEditor.textColor
            sendButton.inactiveState.background.color: sendButtonEditor.fillColor
            sendButton.inactiveState.border.color: sendButtonEditor.contourColor
            sendButton.inactiveState.label.color: sendButtonEditor.textColor
            cancelButton.pressedState.background.color: cancelButtonEditor.fillColor
            cancelButton.pressedState.border.color: cancelButtonEditor.contourColor
            cancelButton.pressedState.label.color: cancelButtonEditor.textColor
            cancelButton.inactiveState.background.color: cancelButtonEditor.fillColor
            cancelButton.inactiveState.border.color: cancelButtonEditor.contourColor
            cancelButton.inactiveState.label.color: cancelButtonEditor.textColor
        }
    }
}
