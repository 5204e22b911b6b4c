import QtQuick 2.12
import Touchpanel 1.0

// An analog clock face: ticks and hour labels by the description type, and three hands
// turned by the clock source.
TouchpanelItemCpp {
    id: face

    property int backgroundType: 1
    property int descriptionType: TpClockItem.FullClockDescription
    property color descriptionColor: "black"
    property int descriptionOffset: 20
    property int indicatorLength: 5
    property font font
    property url imageUrl

    readonly property var labels: {
        switch (descriptionType) {
        case TpClockItem.NoClockDescription:
            return []
        case TpClockItem.Every3HourClockDescription:
            return ["3", "6", "9", "12"]
        case TpClockItem.FullClockDescriptionRoman:
            return ["I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"]
        case TpClockItem.FullClockDescriptionRoman2:
            return ["I", "II", "III", "IIII", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"]
        default:
            return ["1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"]
        }
    }
    readonly property real centerX: width / 2
    readonly property real centerY: height / 2
    readonly property real time: clockSource.currentTime

    anchors.centerIn: parent
    width: Math.min(parent.width, parent.height)
    height: width
    itemType: GeometryEnums.EllipseType
    color: "white"
    sourceItem: faceImage
    materialType: backgroundType === 2 ? TouchpanelItemCpp.ImageMaterialType : TouchpanelItemCpp.ColorMaterialType

    Image {
        id: faceImage
        visible: false
        source: face.imageUrl
    }

    Repeater {
        model: face.labels.length
        Rectangle {
            width: 1
            height: face.indicatorLength
            color: face.descriptionColor
            x: face.centerX - width / 2
            y: face.borderWidth
            transform: Rotation {
                origin.x: 0.5
                origin.y: face.centerY - face.borderWidth
                angle: index * 360 / face.labels.length
            }
        }
    }

    Repeater {
        model: face.labels
        Text {
            readonly property real angle: (-90 + (index + 1) * 360 / face.labels.length) * Math.PI / 180
            readonly property real radius: face.width / 2 - face.descriptionOffset - face.borderWidth
            text: modelData
            color: face.descriptionColor
            font: face.font
            x: face.centerX + radius * Math.cos(angle) - width / 2
            y: face.centerY + radius * Math.sin(angle) - height / 2
        }
    }

    Rectangle {
        id: hourHand
        width: 2
        height: face.height * 0.35
        color: "red"
        x: face.centerX - width / 2
        y: face.centerY - height + 10
        transform: Rotation {
            origin.x: hourHand.width / 2
            origin.y: hourHand.height - 10
            angle: clockSource.convertToHour(face.time) * 30
        }
    }

    Rectangle {
        id: minuteHand
        width: 1
        height: face.height / 2
        color: "blue"
        x: face.centerX - width / 2
        y: face.centerY - height + 10
        transform: Rotation {
            origin.x: minuteHand.width / 2
            origin.y: minuteHand.height - 10
            angle: clockSource.convertToMinute(face.time) * 6
        }
    }

    Rectangle {
        id: secondHand
        width: 1
        height: face.height / 2
        color: "green"
        x: face.centerX - width / 2
        y: face.centerY - height + 10
        transform: Rotation {
            origin.x: secondHand.width / 2
            origin.y: secondHand.height - 10
            angle: clockSource.convertToSecond(face.time) * 6
        }
    }
}
