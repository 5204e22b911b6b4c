import QtQuick 2.12
import QtQuick.Layouts 1.12
import Touchpanel 1.0
import "../scripts/TouchpanelFunctions.js" as Functions

// The colour picker on the page: its label above a swatch of the selected colour.
TouchpanelItemCpp {
    id: root

    property TpColorPickerDisplayItem colorPickerItem: TpColorPickerDisplayItem {
        background.color: "white"
        radius: 5
        label.color: "black"
        color: "red"
        previewRadius: 5
    }
    property var shadowItems: []

    clip: true
    materialType: colorPickerItem.background.brushType === 1 ? TouchpanelItemCpp.ColorMaterialType
                                                              : TouchpanelItemCpp.ImageMaterialType
    color: colorPickerItem.background.color
    fillEnabled: colorPickerItem.background.brushType !== 0
    imageOpacity: colorPickerItem.background.color.a
    sourceItem: backgroundImage
    borderColor: colorPickerItem.border.color
    borderWidth: colorPickerItem.border.width
    borderEnabled: colorPickerItem.border.penType !== 0
    radius: Functions.radiusWithUnits(root, colorPickerItem.radius, colorPickerItem.radiusUnits)

    Image {
        id: backgroundImage
        visible: false
        source: root.colorPickerItem.background.imageUrl
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 10

        Text {
            Layout.fillWidth: true
            visible: root.colorPickerItem.label.enabled
            text: root.colorPickerItem.label.text
            color: root.colorPickerItem.label.color
            font: root.colorPickerItem.label.font
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        Rectangle {
            id: swatch
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: root.colorPickerItem.color
            radius: Functions.radiusWithUnits(swatch, root.colorPickerItem.previewRadius, root.colorPickerItem.previewRadiusUnits)
        }
    }
}
