import QtQuick 2.12

// One button of the navigation pad: the symbol shows the way the page moves.
Rectangle {
    id: button

    property string symbol: ""

    signal clicked()
    signal pressed()
    signal released()

    width: 25
    height: 25
    radius: 2
    border.width: 1
    border.color: !enabled ? "#373737" : area.pressed ? "#4e94eb" : "#262626"
    color: enabled && area.pressed ? "#373737" : "#505050"

    Text {
        anchors.centerIn: parent
        text: button.symbol
        color: button.enabled ? "#e0e0e0" : "#808080"
        font.pixelSize: 14
    }

    MouseArea {
        id: area
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        onClicked: button.clicked()
        onPressed: button.pressed()
        onReleased: button.released()
    }
}
