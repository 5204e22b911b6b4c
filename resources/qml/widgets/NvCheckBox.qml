import QtQuick 2.12
import QtQuick.Controls 2.12

// The application's check box in the dark skin.
CheckBox {
    id: control

    text: qsTr("CheckBox")
    spacing: 8

    indicator: Rectangle {
        implicitWidth: 16
        implicitHeight: 16
        x: control.leftPadding
        y: parent.height / 2 - height / 2
        color: "#373737"
        border.color: !control.enabled ? "#505050" : control.activeFocus ? "#4b93e8" : "#262626"

        Image {
            anchors.centerIn: parent
            visible: control.checked
            source: control.enabled ? "qrc:/assets/icons/inputs/checkbox_n.png" : "qrc:/assets/icons/inputs/checkbox_d.png"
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
