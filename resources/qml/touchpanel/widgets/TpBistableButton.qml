import QtQuick 2.12
import QtQuick.Controls 2.12
import Touchpanel 1.0
import "../widgetitems"

// An on/off button: the pressed look while held, the checked look while on, else normal.
Button {
    id: root

    readonly property int currentState: down ? 1 : checked ? 2 : 0
    readonly property var shadowItems: looks.itemAt(currentState) ? looks.itemAt(currentState).shadowItems : []

    checkable: true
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
