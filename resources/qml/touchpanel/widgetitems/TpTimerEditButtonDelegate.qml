import QtQuick 2.12
import QtQuick.Controls 2.12
import QtGraphicalEffects 1.0
import Touchpanel 1.0

// A button of the timer's editor on the panel, coloured by the editor's theme and its
// state (normal, clicked, disabled); forceState 0, 1 or 2 pins a state.
Button {
    id: control

    property TpTimerEditItem timerItem: TpTimerEditItem { }
    property int forceState: -1
    property alias rectangleItem: look

    readonly property bool light: timerItem.theme === TpTimerEditItem.LightTheme
    readonly property int visualState: forceState >= 0 ? forceState
        : !enabled ? 2 : (pressed || checked) ? 1 : 0
    readonly property color buttonColor: timerItem.buttonColor

    implicitHeight: 56
    contentItem: Item { }
    padding: 0

    layer.enabled: timerItem.shadow.enabled
    layer.effect: DropShadow {
        color: control.timerItem.shadow.color
        horizontalOffset: control.timerItem.shadow.horizontalOffset
        verticalOffset: control.timerItem.shadow.verticalOffset
        radius: control.timerItem.shadow.radius
        samples: Math.min(64, 1 + 2 * Math.ceil(control.timerItem.shadow.radius))
        transparentBorder: true
    }

    TpItemRectangle {
        id: look
        background.brushType: 1
        background.color: control.visualState === 1 ? control.buttonColor
            : control.visualState === 2 ? (control.light ? "#409c9c9c" : "#40363636")
            : (control.light ? "#40FFFFFF" : "#40000000")
        border.width: 2
        border.penType: control.visualState === 1 ? 0 : 1
        border.color: control.visualState === 2 ? (control.light ? "#9c9c9c" : "#363636") : control.buttonColor
        radius: control.timerItem.elementsRadius
        radiusUnits: control.timerItem.radiusUnits
        label.text: control.text
        label.color: control.visualState === 1 ? (control.light ? "white" : "black")
            : control.visualState === 2 ? (control.light ? "#409c9c9c" : "#40363636")
            : control.buttonColor
        label.font.family: control.timerItem.buttonsLabel.font.family
        label.font.pixelSize: 22
        label.alignment: Qt.AlignCenter
        label.textAlignment: Qt.AlignHCenter
    }

    background: TpItemRectangleDelegate {
        implicitWidth: 56
        implicitHeight: 56
        rectangleItem: look
    }

    MouseArea {
        anchors.fill: parent
        enabled: control.forceState >= 0
    }
}
