import QtQuick 2.12
import Touchpanel 1.0
import "../widgetitems"

// An indicator light: shows its pressed look while held; a click does nothing more.
Item {
    id: root

    readonly property bool value: mouseArea.pressed
    readonly property int currentState: value ? 1 : 0
    readonly property var shadowItems: looks.itemAt(currentState) ? looks.itemAt(currentState).shadowItems : []

    implicitWidth: 100
    implicitHeight: 40

    Repeater {
        id: looks
        model: widgetModel
        delegate: TpItemRectangleDelegate {
            anchors.fill: parent
            visible: index === root.currentState
            rectangleItem: RectangleLook { }
        }
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
    }
}
