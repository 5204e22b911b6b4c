import QtQuick 2.12
import Touchpanel 1.0
import ".."
import "../scripts/TouchpanelFunctions.js" as Functions

// A rectangle look: a rounded rectangle or ellipse inside the look's margins, with the
// label placed in it and the look's shadow.
Item {
    id: root

    property TpItemRectangle rectangleItem: TpItemRectangle { }
    property alias textItem: label
    property var shadowItems: [label]

    opacity: rectangleItem.opacity

    Image {
        id: backgroundImage
        visible: false
        source: root.rectangleItem.background.imageUrl
    }

    TouchpanelItemCpp {
        id: shape
        anchors.fill: parent
        anchors.topMargin: Functions.boxMargin(root.rectangleItem.margins, "top", root.width, root.height)
        anchors.bottomMargin: Functions.boxMargin(root.rectangleItem.margins, "bottom", root.width, root.height)
        anchors.leftMargin: Functions.boxMargin(root.rectangleItem.margins, "left", root.width, root.height)
        anchors.rightMargin: Functions.boxMargin(root.rectangleItem.margins, "right", root.width, root.height)
        sourceItem: backgroundImage
        radius: Functions.radiusWithUnits(shape, root.rectangleItem.radius, root.rectangleItem.radiusUnits)
        color: root.rectangleItem.background.color
        borderColor: root.rectangleItem.border.color
        borderWidth: root.rectangleItem.border.width
        fillEnabled: root.rectangleItem.background.brushType !== 0
        borderEnabled: root.rectangleItem.border.penType !== 0
        itemType: root.rectangleItem.geometryType
        imageOpacity: root.rectangleItem.background.color.a
        materialType: root.rectangleItem.background.brushType === 2 ? TouchpanelItemCpp.ImageMaterialType
                                                                     : TouchpanelItemCpp.ColorMaterialType

        TpPlacedText {
            id: label
            visible: root.rectangleItem.label.enabled
            text: root.rectangleItem.label.text
            color: root.rectangleItem.label.color
            font: root.rectangleItem.label.font
            placement: root.rectangleItem.label.alignment
            horizontalOffset: root.rectangleItem.label.horizontalOffset
            verticalOffset: root.rectangleItem.label.verticalOffset
            textAlignment: root.rectangleItem.label.textAlignment
        }
    }

    ShadowItem {
        shadowSourceItem: shape
        shadowItems: [label]
        shadowEnabled: root.rectangleItem.shadow.enabled
        horizontalOffset: root.rectangleItem.shadow.horizontalOffset
        verticalOffset: root.rectangleItem.shadow.verticalOffset
        shadowColor: root.rectangleItem.shadow.color
        shadowRadius: root.rectangleItem.shadow.radius
    }
}
