import QtQuick 2.12
import QtQuick.Controls 2.12
import Touchpanel 1.0

// The year of the timer editor: an editable spin box in the editor's theme.
SpinBox {
    id: control

    property TpTimerEditItem timerItem: TpTimerEditItem { }

    readonly property bool light: timerItem.theme === TpTimerEditItem.LightTheme

    editable: true

    contentItem: TextInput {
        z: 2
        text: control.textFromValue(control.value, control.locale)
        font: control.timerItem.buttonsLabel.font
        color: control.enabled ? control.timerItem.buttonColor : (control.light ? "#409c9c9c" : "#40363636")
        horizontalAlignment: Qt.AlignHCenter
        verticalAlignment: Qt.AlignVCenter
        readOnly: !control.editable
        validator: control.validator
        inputMethodHints: Qt.ImhFormattedNumbersOnly
    }

    down.indicator: TpTimerEditSpinBoxIndicator {
        x: control.mirrored ? parent.width - width : 0
        width: 56
        timerItem: control.timerItem
        text: "-"
        forceState: !control.enabled ? 2 : control.down.pressed ? 1 : 0
    }

    up.indicator: TpTimerEditSpinBoxIndicator {
        x: control.mirrored ? 0 : parent.width - width
        width: 56
        timerItem: control.timerItem
        text: "+"
        forceState: !control.enabled ? 2 : control.up.pressed ? 1 : 0
    }

    background: TpItemRectangleDelegate {
        implicitWidth: 200
        x: 72
        width: control.width - 144
        height: control.height
        rectangleItem: TpItemRectangle {
            background.brushType: 1
            background.color: control.enabled ? (control.light ? "#40FFFFFF" : "#40000000")
                                              : (control.light ? "#409c9c9c" : "#40363636")
            border.width: 2
            border.penType: 1
            border.color: control.enabled ? control.timerItem.buttonColor : (control.light ? "#9c9c9c" : "#363636")
            radius: control.timerItem.elementsRadius
            radiusUnits: control.timerItem.radiusUnits
        }
    }
}
