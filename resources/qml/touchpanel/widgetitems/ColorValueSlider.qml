import QtQuick 2.12
import QtQuick.Controls 2.12
import QtGraphicalEffects 1.0

// The brightness of the colour picker: a vertical slider over a white-to-black gradient,
// value 1 at the top.
Slider {
    id: control

    property int handleBorderWidth: 2

    orientation: Qt.Vertical
    from: 0.0
    to: 1.0
    value: 1.0

    background: Item {
        implicitWidth: 40
        implicitHeight: 200
        x: control.leftPadding
        y: control.topPadding
        width: control.availableWidth
        height: control.availableHeight

        LinearGradient {
            anchors.fill: parent
            start: Qt.point(0, 0)
            end: Qt.point(0, height)
            gradient: Gradient {
                GradientStop { position: 0.0; color: "white" }
                GradientStop { position: 1.0; color: "black" }
            }
        }
    }

    handle: Rectangle {
        width: control.availableWidth
        height: width
        radius: width / 2
        color: "transparent"
        border.color: "#333333"
        border.width: control.handleBorderWidth
        x: control.leftPadding + (control.availableWidth - width) / 2
        y: control.topPadding + control.visualPosition * (control.availableHeight - height)
    }
}
