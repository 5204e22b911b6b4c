import QtQuick 2.12
import Touchpanel 1.0
import "../.."
import "../widgetitems"

// Log book look editor: a new page look of the log book bound to the dialog's editors,
// drawn on the panel's screen.
TpEditItem {
    id: root
    editedItem: delegate.logBookItem
    targetWidgetWidth: 1280
    targetWidgetHeight: 800

    TpLogBookPreviewDelegate {
        id: delegate
        anchors.fill: parent
        logBookItem: TpLogBookPreviewItem {
            backgroundRadius: radiusSpinBox.value
            backgroundRadiusUnits: radiusUnitsComboBox.currentIndex
            background.color: fillEditor.color
            background.brushType: fillEditor.fillType
            background.image: fillEditor.image
            border.color: borderEditor.color
            border.penType: borderEditor.contourType
            border.width: borderEditor.lineWidth
            label.text: nameEditor.text
            label.color: nameEditor.color
            label.font.pixelSize: nameEditor.fontSize
            label.font.family: nameEditor.fontFamily
            label.font.bold: nameEditor.bold
            label.font.italic: nameEditor.italic
            label.font.strikeout: nameEditor.strikeOut
            label.font.underline: nameEditor.underline
            label.font.overline: nameEditor.overline
            label.alignment: nameEditor.alignment
            label.enabled: nameEditor.textEnabled
            label.horizontalOffset: nameEditor.horizontalOffset
            label.verticalOffset: nameEditor.verticalOffset
            label.textAlignment: nameEditor.textAlignment
            format: timestampEditor.format
            useCustomFormat: timestampEditor.useCustomFormat
            customFormat: timestampEditor.customFormat
            fontFamily: messagesEditor.fontFamily
            messageFontSize: messagesEditor.fontSize
            newMessageLabel.font.bold: messagesEditor.newMessagesEditor.bold
            newMessageLabel.font.italic: messagesEditor.newMessagesEditor.italic
            newMessageLabel.font.strikeout: messagesEditor.newMessagesEditor.strikeOut
            newMessageLabel.font.underline: messagesEditor.newMessagesEditor.underline
            newMessageLabel.font.overline: messagesEditor.newMessagesEditor.overline
            newMessageLabel.color: messagesEditor.newMessagesEditor.color
            oldMessageLabel.font.bold: messagesEditor.oldMessagesEditor.bold
            oldMessageLabel.font.italic: messagesEditor.oldMessagesEditor.italic
            oldMessageLabel.font.strikeout: messagesEditor.oldMessagesEditor.strikeOut
            oldMessageLabel.font.underline: messagesEditor.oldMessagesEditor.underline
            oldMessageLabel.font.overline: messagesEditor.oldMessagesEditor.overline
            oldMessageLabel.color: messagesEditor.oldMessagesEditor.color
            messageCounterLabel.font.family: logCounterEditor.fontFamily
            messageCounterLabel.font.bold: logCounterEditor.bold
            messageCounterLabel.font.italic: logCounterEditor.italic
            messageCounterLabel.font.strikeout: logCounterEditor.strikeOut
            messageCounterLabel.font.underline: logCounterEditor.underline
            messageCounterLabel.font.overline: logCounterEditor.overline
            messageCounterLabel.font.pixelSize: logCounterEditor.fontSize
            messageCounterLabel.color: logCounterEditor.color
            messageCounterLabel.enabled: logCounterGroupBox.checked
            shadow.enabled: shadowGroupBox.checked
            shadow.color: Qt.rgba(shadowEditor.color.r, shadowEditor.color.g, shadowEditor.color.b, shadowEditor.opacity * 0.01)
            shadow.horizontalOffset: shadowEditor.horizontalOffset
            shadow.verticalOffset: shadowEditor.verticalOffset
            shadow.radius: shadowEditor.radius
            leftMargin: leftMarginSpinBox.value
            leftMarginUnits: leftMarginUnitsComboBox.currentIndex
            rightMargin: rightMarginSpinBox.value
            rightMarginUnits: rightMarginUnitsComboBox.currentIndex
            gap: gapSpinBox.value
            gapUnits: gapUnitsComboBox.currentIndex
        }
    }
}
