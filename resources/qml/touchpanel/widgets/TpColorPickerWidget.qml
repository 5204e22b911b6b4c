import QtQuick 2.12
import Touchpanel 1.0
import "../widgetitems"

// A colour picker on the page; a click asks for its edit dialog.
Item {
    id: root

    readonly property var shadowItems: []

    signal clicked(TpColorPickerEditItem colorItem)

    Repeater {
        model: widgetModel
        delegate: TpColorPickerDisplayDelegate {
            id: display
            readonly property var source: model.colorPickerDisplay
            width: root.width
            height: root.height
            colorPickerItem: TpColorPickerDisplayItem {
                background.color: display.source.background.color
                background.brushType: display.source.background.brushType
                background.image: display.source.background.image
                border.color: display.source.border.color
                border.width: display.source.border.width
                border.penType: display.source.border.penType
                label.text: display.source.label.text
                label.color: display.source.label.color
                label.font: display.source.label.font
                label.alignment: display.source.label.alignment
                label.enabled: display.source.label.enabled
                label.horizontalOffset: display.source.label.horizontalOffset
                label.verticalOffset: display.source.label.verticalOffset
                radius: display.source.radius
                radiusUnits: display.source.radiusUnits
                previewRadius: display.source.previewRadius
                previewRadiusUnits: display.source.previewRadiusUnits
                // The preview colour of a picker in the designer.
                color: "red"
            }

            MouseArea {
                anchors.fill: parent
                onClicked: root.clicked(model.colorPickerEdit)
            }
        }
    }
}
