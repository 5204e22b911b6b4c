import QtQuick 2.12
import Touchpanel 1.0
import ".."
import "../scripts/TouchpanelFunctions.js" as Functions

// An indicator look: a circular indicator centred in a square, or a bar filled up to the
// progress, with its label and value text.
Item {
    id: root

    property TpIndicatorItem indicatorItem: TpIndicatorItem { }
    property int itemOrientation: Qt.Horizontal
    property real progress: 0
    property var shadowItems: [circle, bar, label, valueText]

    readonly property bool circular: indicatorItem.indicatorType === TpIndicatorItem.CircleIndicator

    opacity: indicatorItem.opacity

    Item {
        id: grid
        anchors.fill: parent
        anchors.topMargin: root.indicatorItem.margins.topMargin
        anchors.bottomMargin: root.indicatorItem.margins.bottomMargin
        anchors.leftMargin: root.indicatorItem.margins.leftMargin
        anchors.rightMargin: root.indicatorItem.margins.rightMargin

        TpIndicatorItemDelegateCpp {
            id: circle
            visible: root.circular
            anchors.centerIn: parent
            width: Math.min(grid.width, grid.height)
            height: width
            fillType: root.indicatorItem.background.brushType
            fillColor: root.indicatorItem.background.color
            backgroundUrl: root.indicatorItem.background.imageUrl
            foregroundType: root.indicatorItem.foreground.brushType
            foregroundColor: root.indicatorItem.foreground.color
            borderType: root.indicatorItem.border.penType
            borderColor: root.indicatorItem.border.color
            borderWidth: root.indicatorItem.border.width
            startAngle: root.indicatorItem.startAngle
            spanAngle: root.indicatorItem.spanAngle
            backgroundMargins: root.indicatorItem.backgroundMargins
            roundedCorners: root.indicatorItem.roundedCorners
            thickness: root.indicatorItem.thickness
            indicatorType: root.indicatorItem.indicatorType
            progress: root.progress
        }

        // Rectangular indicators draw colours only.
        TouchpanelSliderItemCpp {
            id: bar
            visible: !root.circular
            anchors.fill: parent
            itemType: GeometryEnums.RectangleType
            radius: Functions.radiusWithUnits(bar, root.indicatorItem.radius, root.indicatorItem.radiusUnits)
            color: root.indicatorItem.background.brushType === 0 ? "transparent" : root.indicatorItem.background.color
            color_2: root.indicatorItem.foreground.brushType === 0 ? "transparent" : root.indicatorItem.foreground.color
            vertical: root.itemOrientation !== Qt.Horizontal
            materialType: TouchpanelItemCpp.ColorMaterialType
            foregroundMaterialType: TouchpanelItemCpp.ColorMaterialType
            borderColor: root.indicatorItem.border.color
            borderWidth: root.indicatorItem.border.width
            borderEnabled: root.indicatorItem.border.penType !== 0
            progress: root.progress
            padding: root.indicatorItem.padding
        }

        TpPlacedText {
            id: label
            z: 1
            readonly property var textLabel: root.indicatorItem.label
            visible: textLabel.enabled
            text: textLabel.text
            color: textLabel.color
            font: textLabel.font
            placement: textLabel.alignment
            horizontalOffset: textLabel.horizontalOffset
            verticalOffset: textLabel.verticalOffset
            textAlignment: textLabel.textAlignment
        }

        TpPlacedText {
            id: valueText
            readonly property var valueLabel: root.indicatorItem.valueText
            visible: valueLabel.enabled
            text: Functions.valueText(valueLabel, root.progress)
            color: valueLabel.color
            font: valueLabel.font
            placement: valueLabel.alignment
            horizontalOffset: valueLabel.horizontalOffset
            verticalOffset: valueLabel.verticalOffset
            textAlignment: valueLabel.textAlignment
        }
    }

    ShadowItem {
        shadowSourceItem: grid
        shadowItems: [circle, bar, label, valueText]
        shadowEnabled: root.indicatorItem.shadow.enabled
        horizontalOffset: root.indicatorItem.shadow.horizontalOffset
        verticalOffset: root.indicatorItem.shadow.verticalOffset
        shadowColor: root.indicatorItem.shadow.color
        shadowRadius: root.indicatorItem.shadow.radius
    }
}
