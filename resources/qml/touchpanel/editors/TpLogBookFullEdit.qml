import QtQuick 2.12
import Touchpanel 1.0
import "../.."
import "../widgetitems"

// Editor of the log book's full-screen view: a new full look bound to the dialog's
// editors, drawn on the panel's screen.
TpEditItem {
    id: root
    editedItem: delegate.logBookItem
    targetWidgetWidth: 1280
    targetWidgetHeight: 800

    TpLogBookFullDelegate {
        id: delegate
        anchors.fill: parent
        logBookItem: TpLogBookFullItem {
            background.color: fillEditor.color
            background.brushType: fillEditor.fillType
            background.image: fillEditor.image
            nameLabel.font: nameEditor.currentFont
            nameLabel.color: nameEditor.color
            fontFamily: messagesEditor.fontFamily
            fontSize: messagesEditor.fontSize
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
        }
    }
}
