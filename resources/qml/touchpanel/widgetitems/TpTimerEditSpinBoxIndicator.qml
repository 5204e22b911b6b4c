import QtQuick 2.12
import Touchpanel 1.0

// The "-" or "+" of the timer editor's spin box; its state follows forceState only.
TpItemRectangleDelegate {
    id: indicator

    property TpTimerEditItem timerItem: TpTimerEditItem { }
    property string text
    property int forceState: -1

    readonly property bool light: timerItem.theme === TpTimerEditItem.LightTheme
    readonly property color buttonColor: timerItem.buttonColor

    height: 56
    visible: forceState >= 0

    rectangleItem: TpItemRectangle {
        background.brushType: 1
        background.color: indicator.forceState === 1 ? indicator.buttonColor
            : indicator.forceState === 2 ? (indicator.light ? "#409c9c9c" : "#40363636")
            : (indicator.light ? "#40FFFFFF" : "#40000000")
        border.width: 2
        border.penType: indicator.forceState === 1 ? 0 : 1
        border.color: indicator.forceState === 2 ? (indicator.light ? "#9c9c9c" : "#363636") : indicator.buttonColor
        radius: indicator.timerItem.elementsRadius
        radiusUnits: indicator.timerItem.radiusUnits
        label.text: indicator.text
        label.color: indicator.forceState === 1 ? (indicator.light ? "white" : "black")
            : indicator.forceState === 2 ? (indicator.light ? "#409c9c9c" : "#40363636")
            : indicator.buttonColor
        label.font: indicator.timerItem.buttonsLabel.font
        label.alignment: Qt.AlignCenter
    }
}
