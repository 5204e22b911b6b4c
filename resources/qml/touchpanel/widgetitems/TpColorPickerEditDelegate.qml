import QtQuick 2.12
import Touchpanel 1.0

// The colour picker's dialog on the panel: a hue and saturation wheel, a brightness
// slider, the old and the new colour, and the cancel and send buttons.
TouchpanelItemCpp {
    id: root

    property TpColorPickerEditItem colorPickerItem: TpColorPickerEditItem { }
    property color editedColor: "white"

    signal sendClicked()
    signal cancelClicked()

    materialType: colorPickerItem.background.brushType === 1 ? TouchpanelItemCpp.ColorMaterialType
                                                              : TouchpanelItemCpp.ImageMaterialType
    color: colorPickerItem.background.color
    fillEnabled: colorPickerItem.background.brushType !== 0
    imageOpacity: colorPickerItem.background.color.a
    sourceItem: backgroundImage
    radius: 0
    borderEnabled: false

    Image {
        id: backgroundImage
        visible: false
        source: root.colorPickerItem.background.imageUrl
    }

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 20
        visible: root.colorPickerItem.label.enabled
        text: root.colorPickerItem.label.text
        color: root.colorPickerItem.label.color
        font: root.colorPickerItem.label.font
    }

    ColorWheelItem {
        id: wheel
        anchors.centerIn: parent
        width: 495
        height: 495
        color: root.editedColor
        posForColorOffset: probe.width / 2

        Rectangle {
            id: probe
            width: valueSlider.availableWidth
            height: width
            radius: width / 2
            color: "transparent"
            border.color: "#333333"
            border.width: 4
            x: wheel.posForColor.x - width / 2
            y: wheel.posForColor.y - height / 2
        }

        MouseArea {
            anchors.fill: parent
            function pick(mouse) {
                root.editedColor = wheel.colorForPos(Qt.point(mouse.x, mouse.y))
            }
            onPressed: {
                var dx = mouse.x - width / 2
                var dy = mouse.y - height / 2
                if (Math.sqrt(dx * dx + dy * dy) > wheel.width / 2) {
                    mouse.accepted = false
                    return
                }
                pick(mouse)
            }
            onPositionChanged: pick(mouse)
        }
    }

    ColorValueSlider {
        id: valueSlider
        width: 60
        height: wheel.height
        padding: 0
        handleBorderWidth: 4
        anchors.verticalCenter: wheel.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: 120
        value: root.editedColor.hsvValue
        onMoved: {
            if (value !== root.editedColor.hsvValue)
                root.editedColor = Qt.hsva(root.editedColor.hsvHue, root.editedColor.hsvSaturation, value, 1)
        }
    }

    Column {
        anchors.left: parent.left
        anchors.leftMargin: 80
        anchors.verticalCenter: wheel.verticalCenter
        height: wheel.height
        spacing: 80

        Repeater {
            model: [{ caption: qsTr("OLD"), swatch: "red" }, { caption: qsTr("NEW"), swatch: "" }]
            Item {
                width: 150
                height: 90 + 30
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: swatch.top
                    text: modelData.caption
                    color: "white"
                    font.pixelSize: 26
                }
                Rectangle {
                    id: swatch
                    anchors.bottom: parent.bottom
                    width: 150
                    height: 90
                    color: modelData.swatch !== "" ? modelData.swatch : root.editedColor
                }
            }
        }
    }

    TpItemRectangleDelegate {
        id: cancelButton
        anchors.left: parent.left
        anchors.leftMargin: 30
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        width: textItem.implicitWidth + 40
        height: textItem.implicitHeight + 20
        rectangleItem: cancelArea.pressed ? root.colorPickerItem.cancelButton.pressedState
                                          : root.colorPickerItem.cancelButton.inactiveState
        MouseArea {
            id: cancelArea
            anchors.fill: parent
            onClicked: root.cancelClicked()
        }
    }

    TpItemRectangleDelegate {
        id: sendButton
        anchors.right: parent.right
        anchors.rightMargin: 100
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 35
        width: textItem.implicitWidth + 40
        height: textItem.implicitHeight + 20
        rectangleItem: sendArea.pressed ? root.colorPickerItem.sendButton.pressedState
                                        : root.colorPickerItem.sendButton.inactiveState
        MouseArea {
            id: sendArea
            anchors.fill: parent
            onClicked: root.sendClicked()
        }
    }
}
