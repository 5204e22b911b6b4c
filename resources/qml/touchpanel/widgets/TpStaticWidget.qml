import QtQuick 2.12
import Touchpanel 1.0
import "../widgetitems"

// A static widget: its one look.
Item {
    id: root

    readonly property var shadowItems: looks.itemAt(0) ? looks.itemAt(0).shadowItems : []

    Repeater {
        id: looks
        model: widgetModel
        delegate: TpItemRectangleDelegate {
            anchors.fill: parent
            rectangleItem: RectangleLook { }
        }
    }
}
