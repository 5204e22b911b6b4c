import QtQuick 2.12
import QtQuick.Controls 2.12

// The application's spin box in the dark skin: the value in pixels ("10 px").
SpinBox {
    id: control

    readonly property int arrowWidth: 17
    readonly property color frameColor: !enabled ? "#505050" : activeFocus ? "#4b93e8" : "#262626"

    editable: true

    textFromValue: function (value, locale) {
        return value + " px"
    }
    valueFromText: function (text, locale) {
        var match = /([\+,\-]*\d+)\s*(px)*/.exec(text)
        return match ? parseInt(match[1].replace(/,/g, "")) : 0
    }

    contentItem: TextInput {
        z: 2
        text: control.textFromValue(control.value, control.locale)
        font: control.font
        color: control.enabled ? "#d2d2d2" : "#505050"
        selectionColor: "#4b93e8"
        selectedTextColor: "#d2d2d2"
        selectByMouse: true
        horizontalAlignment: Qt.AlignHCenter
        verticalAlignment: Qt.AlignVCenter
        readOnly: !control.editable
        validator: control.validator
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        rightPadding: control.arrowWidth

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            onWheel: wheel.angleDelta.y > 0 ? control.increase() : control.decrease()
        }
    }

    up.indicator: Item {
        x: control.width - width
        width: control.arrowWidth
        height: control.height / 2
        Image {
            anchors.centerIn: parent
            source: control.enabled ? "qrc:/assets/icons/inputs/select_up_n.png" : "qrc:/assets/icons/inputs/select_up_d.png"
        }
    }

    down.indicator: Item {
        x: control.width - width
        y: control.height / 2
        width: control.arrowWidth
        height: control.height / 2
        Image {
            anchors.centerIn: parent
            source: control.enabled ? "qrc:/assets/icons/inputs/select_dn_n.png" : "qrc:/assets/icons/inputs/select_dn_d.png"
        }
    }

    background: Rectangle {
        implicitWidth: 140
        radius: 4
        color: "#373737"
        border.width: 1
        border.color: control.frameColor

        Rectangle {
            x: parent.width - control.arrowWidth
            width: 1
            height: parent.height
            color: control.frameColor
        }
    }
}
