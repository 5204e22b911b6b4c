import QtQuick 2.12
import QtQuick.Controls 2.12

// The application's group box in the dark skin.
GroupBox {
    id: control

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

    label: Label {
        x: 0
        width: control.availableWidth
        text: control.title
        font: control.font
        color: control.enabled ? "#d2d2d2" : "#505050"
        elide: Text.ElideRight
    }

    Label {
        text: qsTr("Content goes here!")
        color: "#d2d2d2"
    }
}
