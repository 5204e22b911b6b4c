import QtQuick 2.12
import Touchpanel 1.0
import ".."
import "../scripts/TouchpanelFunctions.js" as Functions

// A slider track: the track with its filled part up to the progress, the value text and
// the label, inside the track's margins.
Item {
    id: root

    property TpSliderBackgroundItem sliderBackgroundItem: TpSliderBackgroundItem { }
    property int itemOrientation: 0
    property real progress: 0
    property var shadowItems: [track, valueText, label]

    readonly property int backgroundType: sliderBackgroundItem.background.brushType
    readonly property int foregroundType: sliderBackgroundItem.foreground.brushType

    Item {
        id: container
        anchors.fill: parent
        anchors.topMargin: Functions.boxMargin(root.sliderBackgroundItem.margins, "top", root.width, root.height)
        anchors.bottomMargin: Functions.boxMargin(root.sliderBackgroundItem.margins, "bottom", root.width, root.height)
        anchors.leftMargin: Functions.boxMargin(root.sliderBackgroundItem.margins, "left", root.width, root.height)
        anchors.rightMargin: Functions.boxMargin(root.sliderBackgroundItem.margins, "right", root.width, root.height)

        Image {
            id: backgroundImage
            visible: false
            source: root.sliderBackgroundItem.background.imageUrl
        }

        Image {
            id: foregroundImage
            visible: false
            source: root.sliderBackgroundItem.foreground.imageUrl
        }

        TouchpanelSliderItemCpp {
            id: track
            anchors.fill: parent
            opacity: root.sliderBackgroundItem.opacity
            sourceItem: backgroundImage
            sourceItem_2: foregroundImage
            color: root.backgroundType === 0 ? "transparent" : root.sliderBackgroundItem.background.color
            color_2: root.foregroundType === 0 ? "transparent" : root.sliderBackgroundItem.foreground.color
            progress: root.progress
            vertical: root.itemOrientation === Qt.Vertical
            borderColor: root.sliderBackgroundItem.border.color
            borderWidth: root.sliderBackgroundItem.border.width
            borderEnabled: root.sliderBackgroundItem.border.penType !== 0
            radius: Functions.radiusWithUnits(track, root.sliderBackgroundItem.radius, root.sliderBackgroundItem.radiusUnits)
            padding: root.sliderBackgroundItem.padding
            materialType: root.backgroundType === 2 ? TouchpanelItemCpp.ImageMaterialType : TouchpanelItemCpp.ColorMaterialType
            foregroundMaterialType: root.foregroundType === 2 ? TouchpanelItemCpp.ImageMaterialType
                                                              : TouchpanelItemCpp.ColorMaterialType
        }

        TpPlacedText {
            id: valueText
            readonly property var valueLabel: root.sliderBackgroundItem.valueLabel
            visible: valueLabel.enabled
            text: Functions.valueText(valueLabel, root.progress)
            color: valueLabel.color
            font: valueLabel.font
            placement: valueLabel.alignment
            horizontalOffset: valueLabel.horizontalOffset
            verticalOffset: valueLabel.verticalOffset
            textAlignment: valueLabel.textAlignment
        }

        TpPlacedText {
            id: label
            readonly property var textLabel: root.sliderBackgroundItem.textLabel
            visible: textLabel.enabled
            text: textLabel.text
            color: textLabel.color
            font: textLabel.font
            placement: textLabel.alignment
            horizontalOffset: textLabel.horizontalOffset
            verticalOffset: textLabel.verticalOffset
            textAlignment: textLabel.textAlignment
        }
    }

    ShadowItem {
        shadowSourceItem: container
        shadowItems: [track, valueText, label]
        shadowEnabled: root.sliderBackgroundItem.shadow.enabled
        horizontalOffset: root.sliderBackgroundItem.shadow.horizontalOffset
        verticalOffset: root.sliderBackgroundItem.shadow.verticalOffset
        shadowColor: root.sliderBackgroundItem.shadow.color
        shadowRadius: root.sliderBackgroundItem.shadow.radius
    }
}
