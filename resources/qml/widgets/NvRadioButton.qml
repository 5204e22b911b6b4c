import QtQuick 2.12
import QtQuick.Controls 2.12

// The application's radio button in the dark skin.
RadioButton {
    id: control

    text: qsTr("RadioButton")
    spacing: 8

    indicator: Rectangle {
        implicitWidth: 16
        implicitHeight: 16
        x: control.leftPadding
        y: parent.height / 2 - height / 2
        radius: 8
        color: "#373737"
        border.color: !control.enabled ? "#505050" : control.activeFocus ? "#4b93e8" : "#262626"

        Rectangle {
            width: 8
            height: 8
            x: 4
            y: 4
            radius: 4
            color: control.enabled ? "#d2d2d2" : "#505050"
            visible: control.checked
        }
    }

    contentItem: Text {
        text: control.text
        font: control.font
        color: control.enabled ? "#d2d2d2" : "#505050"
        opacity: control.enabled ? 1.0 : 0.3
        verticalAlignment: Text.AlignVCenter
        leftPadding: control.indicator.width + control.spacing
    }
}
