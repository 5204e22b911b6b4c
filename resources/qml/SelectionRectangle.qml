import QtQuick 2.12
import Touchpanel 1.0

// The rubber band between the press point and the pointer.
SelectionRectangleCpp {
    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0.35, 1, 0.15)
        border.width: 1
        border.color: Qt.rgba(0, 0.35, 1, 1)
    }
}
