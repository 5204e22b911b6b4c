import QtQuick 2.12
import QtQuick.Controls 2.12

// The application's button in the dark skin.
Button {
    id: control

    readonly property color fillColor: !enabled ? "#505050" : down ? "#373737" : "#505050"
    readonly property color frameColor: !enabled ? "#373737" : down ? "#4b93e8" : activeFocus ? "#4b93e8" : "#262626"
    readonly property color textColor: !enabled ? "#373737" : down ? "#4b93e8" : "#d2d2d2"

    font.pointSize: 10

    contentItem: Text {
        text: control.text
        font: control.font
        color: control.textColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        implicitWidth: 100
        implicitHeight: 40
        radius: 4
        color: control.fillColor
        border.width: 1
        border.color: control.frameColor
    }
}
