import QtQuick 2.12
import QtQuick.Controls 2.12
import Touchpanel 1.0
import "../widgetitems"

// A push button: the normal look, or the pressed look while it is held.
Button {
    id: root

    readonly property int currentState: down ? 1 : 0
    readonly property var shadowItems: looks.itemAt(currentState) ? looks.itemAt(currentState).shadowItems : []

    padding: 0
    contentItem: Item { }
    background: Item {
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
    }
}
