import QtQuick 2.12

// One button of the navigation pad; its icon shows the way the page moves.
Rectangle {
    id: button

    // The icon's name in the 16-pixel set, e.g. "nav_up".
    property string icon: ""

    signal clicked()
    signal pressed()
    signal released()

    width: 25
    height: 25
    radius: 2
    border.width: 1
    border.color: !enabled ? "#373737" : area.pressed ? "#4e94eb" : "#262626"
    color: enabled && area.pressed ? "#373737" : "#505050"

    Image {
        anchors.centerIn: parent
        source: button.icon === "" ? ""
              : !button.enabled ? "qrc:/assets/icons/16px/disabled/" + button.icon + "_d.png"
              : area.pressed ? "qrc:/assets/icons/16px/active/" + button.icon + "_a.png"
              : "qrc:/assets/icons/16px/normal/" + button.icon + "_n.png"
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
