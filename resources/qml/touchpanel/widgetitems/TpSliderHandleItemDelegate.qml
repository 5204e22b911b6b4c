import QtQuick 2.12
import Touchpanel 1.0
import ".."
import "../scripts/TouchpanelFunctions.js" as Functions

// A slider handle: the handle's size in pixels, one rounded shape.
Item {
    id: root

    property TpSliderHandleItem sliderHandle: TpSliderHandleItem { }
    property var shadowItems: []

    width: sliderHandle.width
    height: sliderHandle.height
    opacity: sliderHandle.opacity

    Image {
        id: backgroundImage
        visible: false
        source: root.sliderHandle.background.imageUrl
    }

    TouchpanelItemCpp {
        id: shape
        anchors.fill: parent
        sourceItem: backgroundImage
        itemType: GeometryEnums.RectangleType
        radius: Functions.radiusWithUnits(shape, root.sliderHandle.radius, root.sliderHandle.radiusUnits)
        color: root.sliderHandle.background.color
        imageOpacity: root.sliderHandle.background.color.a
        borderColor: root.sliderHandle.border.color
        borderWidth: root.sliderHandle.border.width
        fillEnabled: root.sliderHandle.background.brushType !== 0
        borderEnabled: root.sliderHandle.border.penType !== 0
        materialType: root.sliderHandle.background.brushType === 2 ? TouchpanelItemCpp.ImageMaterialType
                                                                    : TouchpanelItemCpp.ColorMaterialType
    }

    ShadowItem {
        shadowSourceItem: shape
        shadowEnabled: root.sliderHandle.shadow.enabled
        horizontalOffset: root.sliderHandle.shadow.horizontalOffset
        verticalOffset: root.sliderHandle.shadow.verticalOffset
        shadowColor: root.sliderHandle.shadow.color
        shadowRadius: root.sliderHandle.shadow.radius
    }
}
