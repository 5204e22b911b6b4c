import QtQuick 2.12
import Touchpanel 1.0
import "../widgetitems"

// A log book on the page; a click asks for the full view, named after the preview's
// header.
Item {
    id: root

    // The log book's shadow has no parts beyond its shape.
    readonly property var shadowItems: []

    signal clicked(TpLogBookFullItem logBookItem)

    Repeater {
        model: widgetModel
        delegate: TpLogBookPreviewDelegate {
            id: preview
            readonly property var source: model.previewItem
            width: root.width
            height: root.height
            logBookItem: TpLogBookPreviewItem {
                background.color: preview.source.background.color
                background.brushType: preview.source.background.brushType
                background.image: preview.source.background.image
                border.color: preview.source.border.color
                border.penType: preview.source.border.penType
                border.width: preview.source.border.width
                label.text: preview.source.label.text
                label.color: preview.source.label.color
                label.font: preview.source.label.font
                label.alignment: preview.source.label.alignment
                label.enabled: preview.source.label.enabled
                label.horizontalOffset: preview.source.label.horizontalOffset
                label.verticalOffset: preview.source.label.verticalOffset
                label.textAlignment: preview.source.label.textAlignment
                format: preview.source.format
                useCustomFormat: preview.source.useCustomFormat
                customFormat: preview.source.customFormat
                fontFamily: preview.source.fontFamily
                messageFontSize: preview.source.messageFontSize
                newMessageLabel.font.bold: preview.source.newMessageLabel.font.bold
                newMessageLabel.font.italic: preview.source.newMessageLabel.font.italic
                newMessageLabel.font.strikeout: preview.source.newMessageLabel.font.strikeout
                newMessageLabel.font.underline: preview.source.newMessageLabel.font.underline
                newMessageLabel.font.overline: preview.source.newMessageLabel.font.overline
                newMessageLabel.color: preview.source.newMessageLabel.color
                oldMessageLabel.font.bold: preview.source.oldMessageLabel.font.bold
                oldMessageLabel.font.italic: preview.source.oldMessageLabel.font.italic
                oldMessageLabel.font.strikeout: preview.source.oldMessageLabel.font.strikeout
                oldMessageLabel.font.underline: preview.source.oldMessageLabel.font.underline
                oldMessageLabel.font.overline: preview.source.oldMessageLabel.font.overline
                oldMessageLabel.color: preview.source.oldMessageLabel.color
                messageCounterLabel.font.family: preview.source.messageCounterLabel.font.family
                messageCounterLabel.font.bold: preview.source.messageCounterLabel.font.bold
                messageCounterLabel.font.italic: preview.source.messageCounterLabel.font.italic
                messageCounterLabel.font.strikeout: preview.source.messageCounterLabel.font.strikeout
                messageCounterLabel.font.underline: preview.source.messageCounterLabel.font.underline
                messageCounterLabel.font.overline: preview.source.messageCounterLabel.font.overline
                messageCounterLabel.font.pixelSize: preview.source.messageCounterLabel.font.pixelSize
                messageCounterLabel.color: preview.source.messageCounterLabel.color
                messageCounterLabel.enabled: preview.source.messageCounterLabel.enabled
                shadow.enabled: preview.source.shadow.enabled
                shadow.color: preview.source.shadow.color
                shadow.horizontalOffset: preview.source.shadow.horizontalOffset
                shadow.verticalOffset: preview.source.shadow.verticalOffset
                shadow.radius: preview.source.shadow.radius
                leftMargin: preview.source.leftMargin
                leftMarginUnits: preview.source.leftMarginUnits
                rightMargin: preview.source.rightMargin
                rightMarginUnits: preview.source.rightMarginUnits
                gap: preview.source.gap
                gapUnits: preview.source.gapUnits
            }

            // Named on a copy: a click in preview must not change the project.
            TpLogBookFullItem { id: fullCopy }

            MouseArea {
                anchors.fill: parent
                onClicked: {
                    fullCopy.copyFromOtherPtr(model.fullItem)
                    fullCopy.nameLabel.text = preview.source.label.text
                    root.clicked(fullCopy)
                }
            }
        }
    }
}
