import QtQuick 2.12
import Touchpanel 1.0
import ".."
import "../scripts/TouchpanelFunctions.js" as Functions

// A clock look: a digital clock (the time written with the look's format) or an analog
// clock face, both driven by the shared clock source.
Item {
    id: root

    property TpClockItem clockItem: TpClockItem { }
    property var shadowItems: [timeText]
    readonly property alias text: timeText.text

    readonly property bool digital: clockItem.clockType === TpClockItem.DigitalClockType
    readonly property var margins: clockItem.margins

    Image {
        id: backgroundImage
        visible: false
        source: root.clockItem.background.imageUrl
    }

    TouchpanelItemCpp {
        id: shape
        visible: root.digital
        anchors.fill: parent
        anchors.topMargin: root.margins.topMargin
        anchors.bottomMargin: root.margins.theSame ? root.margins.topMargin : root.margins.bottomMargin
        anchors.leftMargin: root.margins.theSame ? root.margins.topMargin : root.margins.leftMargin
        anchors.rightMargin: root.margins.theSame ? root.margins.topMargin : root.margins.rightMargin
        opacity: root.clockItem.opacity
        sourceItem: backgroundImage
        materialType: root.clockItem.background.brushType === 1 ? TouchpanelItemCpp.ColorMaterialType
                                                                 : TouchpanelItemCpp.ImageMaterialType
        color: root.clockItem.background.color
        fillEnabled: root.clockItem.background.brushType !== 0
        imageOpacity: root.clockItem.background.color.a
        borderColor: root.clockItem.border.color
        borderWidth: root.clockItem.border.width
        borderEnabled: root.clockItem.border.penType !== 0
        radius: Functions.radiusWithUnits(shape, root.clockItem.radius, root.clockItem.radiusUnits)

        TpPlacedText {
            id: timeText
            text: clockSource.convertTimeToString(clockSource.currentTime, root.clockItem.timeFormat)
            color: root.clockItem.label.color
            font: root.clockItem.label.font
            placement: root.clockItem.label.alignment
            horizontalOffset: root.clockItem.label.horizontalOffset
            verticalOffset: root.clockItem.label.verticalOffset
            textAlignment: root.clockItem.label.textAlignment
        }
    }

    ShadowItem {
        shadowSourceItem: shape
        shadowItems: [timeText]
        shadowEnabled: root.digital && root.clockItem.shadow.enabled
        horizontalOffset: root.clockItem.shadow.horizontalOffset
        verticalOffset: root.clockItem.shadow.verticalOffset
        shadowColor: root.clockItem.shadow.color
        shadowRadius: root.clockItem.shadow.radius
    }

    TpAnalogClockDelegate {
        visible: !root.digital
        opacity: root.clockItem.opacity
        color: root.clockItem.background.color
        backgroundType: root.clockItem.background.brushType
        descriptionColor: root.clockItem.label.color
        fillEnabled: root.clockItem.background.brushType !== 0
        borderColor: root.clockItem.border.color
        borderWidth: root.clockItem.border.width
        borderEnabled: root.clockItem.border.penType !== 0
        imageUrl: root.clockItem.background.imageUrl
        font: root.clockItem.label.font
        imageOpacity: root.clockItem.background.color.a
        descriptionType: root.clockItem.clockDescription
    }
}
