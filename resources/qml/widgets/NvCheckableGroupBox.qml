import QtQuick 2.12
import QtQuick.Controls 2.12

// A group box whose title is a check box.
GroupBox {
    id: control

    property alias checked: titleBox.checked

    title: qsTr("GroupBox")
    font.pointSize: 10

    background: Rectangle {
        y: control.topPadding - control.bottomPadding
        width: parent.width
        height: parent.height - control.topPadding + control.bottomPadding
        color: "transparent"
        border.color: control.enabled ? "#262626" : "#505050"
        radius: 4
    }

    label: NvCheckBox {
        id: titleBox
        x: 0
        padding: 0
        width: control.availableWidth
        text: control.title
    }

    Label {
        text: qsTr("Content goes here!")
        color: "#d2d2d2"
    }
}
