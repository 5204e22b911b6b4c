import QtQuick 2.12
import QtQuick.Controls 2.12
import Touchpanel 1.0
import "touchpanel/widgets"

// One category of the library: a header that opens and closes it and a grid of tiles.
Item {
    id: categoryRoot

    property bool opened: true
    property Item libraryItem
    signal selectWidget(var widget)

    clip: true
    height: header.height + widgetArea.height

    Rectangle {
        id: header
        objectName: "categoryHeader"
        width: parent.width
        height: 26
        color: Skin.surface(NvStyle.mainColor(2))

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Skin.surface(NvStyle.mainColor(1))
        }
        Text {
            anchors.left: parent.left
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: name
            color: Skin.readable(NvStyle.mainColor(4), header.color, 5)
            font.pointSize: 10
        }
        MouseArea {
            anchors.fill: parent
            onClicked: categoryRoot.opened = !categoryRoot.opened
        }
    }

    Rectangle {
        id: widgetArea
        objectName: "widgetArea"
        anchors.top: header.bottom
        width: parent.width
        height: grid.implicitHeight + 10
        color: Skin.surface(NvStyle.mainColor(1))

        Behavior on height {
            enabled: categoryRoot.libraryItem && categoryRoot.libraryItem.state !== "initState"
            NumberAnimation { duration: 250 }
        }

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            onClicked: {
                var global = mapToGlobal(mouse.x, mouse.y)
                categoryRoot.libraryItem.openMenu(Qt.point(global.x, global.y), category, null)
            }
        }

        Grid {
            id: grid
            objectName: "tileGrid"
            anchors.fill: parent
            anchors.margins: 5
            spacing: 10
            columns: Math.max(1, Math.round(width / 105))

            Repeater {
                model: category
                delegate: Rectangle {
                    id: tile
                    objectName: "tile"
                    width: 80
                    height: 80
                    radius: 6
                    border.width: 3
                    // The widget's look shows as on a panel: the tile stays dark on every skin.
                    color: NvStyle.mainColor(2)
                    // The view's selection is a weak reference: it asks the view.
                    readonly property bool selected: categoryRoot.libraryItem !== null
                                                     && categoryRoot.libraryItem.isWidgetSelected
                                                     && categoryRoot.libraryItem.selectedWidget !== undefined
                                                     && categoryRoot.libraryItem.isSelected(libWidget)
                    border.color: selected
                                  ? NvStyle.mainColor(6)
                                  : (isEditable ? NvStyle.mainColor(5) : NvStyle.mainColor(0))
                    property var tileWidget: libWidget
                    readonly property real tileScale: Math.min(1, 0.9 * (74 / widgetModel.width),
                                                               0.9 * (74 / widgetModel.height))

                    Loader {
                        id: loader
                        anchors.centerIn: parent
                        width: widgetModel.width
                        height: widgetModel.height
                        scale: tile.tileScale
                        property var widgetModel: model.widgetModel
                        property int widgetOrientation: model.widgetOrientation
                        source: {
                            switch (widgetModel.widgetType()) {
                            case TpWidget.Button: return "touchpanel/widgets/TpButton.qml"
                            case TpWidget.BistableButton: return "touchpanel/widgets/TpBistableButton.qml"
                            case TpWidget.Clock: return "touchpanel/widgets/TpClock.qml"
                            case TpWidget.Control: return "touchpanel/widgets/TpControl.qml"
                            case TpWidget.Indicator: return "touchpanel/widgets/TpIndicator.qml"
                            case TpWidget.Slider: return "touchpanel/widgets/TpSlider.qml"
                            case TpWidget.Timer: return "touchpanel/widgets/TpTimerWidget.qml"
                            default: return "touchpanel/widgets/TpStaticWidget.qml"
                            }
                        }
                    }

                    TpCategoryItemMouseArea {
                        objectName: "tileDragArea"
                        anchors.fill: parent
                        widget: model.widgetModel
                        onClicked: categoryRoot.selectWidget(libWidget)
                    }

                    MouseArea {
                        id: rightArea
                        anchors.fill: parent
                        acceptedButtons: Qt.RightButton
                        hoverEnabled: true
                        onClicked: {
                            var global = mapToGlobal(mouse.x, mouse.y)
                            categoryRoot.libraryItem.openMenu(Qt.point(global.x, global.y), category, libWidget)
                        }
                        ToolTip.visible: containsMouse && widgetName !== ""
                        ToolTip.delay: 500
                        ToolTip.timeout: 3000
                        ToolTip.text: widgetName
                    }
                }
            }
        }
    }

    states: [
        State {
            name: "closed"
            when: !categoryRoot.opened
            PropertyChanges { target: widgetArea; height: 0 }
        }
    ]
}
