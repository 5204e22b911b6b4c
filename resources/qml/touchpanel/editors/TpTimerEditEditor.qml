import QtQuick 2.12
import Touchpanel 1.0
import "../.."
import "../widgetitems"

// Editor of the timer's edit page on the panel: the page's background and title, a normal
// and a selected button, drawn from a new edit look bound to the dialog's editors.
TpEditItem {
    id: root
    editedItem: timerEditItem
    targetWidgetWidth: 320
    targetWidgetHeight: Math.max(1, column.implicitHeight + 40)

    TpTimerEditItem {
        id: timerEditItem
        background.color: backgroundEditor.color
        background.brushType: backgroundEditor.fillType
        background.image: backgroundEditor.image
        label.font: nameEditor.currentFont
        label.color: nameEditor.color
        elementsRadius: buttonsEditor.radius
        radiusUnits: buttonsEditor.radiusUnits
        buttonColor: buttonsEditor.color
        theme: buttonsEditor.theme
        buttonsLabel.font: buttonsEditor.currentFont
        shadow.enabled: shadowGroupBox.checked
        shadow.horizontalOffset: shadowEditor.horizontalOffset
        shadow.verticalOffset: shadowEditor.verticalOffset
        shadow.radius: shadowEditor.radius
        shadow.color: Qt.rgba(shadowEditor.color.r, shadowEditor.color.g, shadowEditor.color.b, shadowEditor.opacity * 0.01)
    }

    TpItemRectangleDelegate {
        anchors.fill: parent
        rectangleItem: TpItemRectangle {
            background.brushType: timerEditItem.background.brushType
            background.color: timerEditItem.background.color
            background.image: timerEditItem.background.image
        }

        Column {
            id: column
            anchors.fill: parent
            anchors.margins: 20
            spacing: 10

            Text {
                width: parent.width
                text: qsTr("Name")
                color: timerEditItem.label.color
                font: timerEditItem.label.font
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }

            TpTimerEditButtonDelegate {
                width: parent.width
                implicitWidth: 256
                implicitHeight: 56
                text: qsTr("Normal")
                forceState: 0
                timerItem: timerEditItem
            }

            TpTimerEditButtonDelegate {
                width: parent.width
                implicitWidth: 256
                implicitHeight: 56
                text: qsTr("Selected")
                forceState: 1
                timerItem: timerEditItem
            }
        }
    }
}
