import QtQuick 2.12
import QtQuick.Controls 2.12
import Touchpanel 1.0

// The widget library: one category under the other, each a grid of tiles.
TpWidgetLibraryViewCpp {
    id: root

    width: 250
    state: "initState"

    Binding { target: removeSelectedWidgetAction; property: "enabled"; value: root.isWidgetSelected }
    Binding { target: editSelectedWidgetAction; property: "enabled"; value: root.isWidgetSelected }

    // Turns the wheel into flicks, since the flickable itself does not take drags.
    MouseArea {
        anchors.fill: flickable
        acceptedButtons: Qt.NoButton
        hoverEnabled: true
        onWheel: flickable.flick(0, wheel.angleDelta.y * 8)
    }

    Flickable {
        id: flickable
        objectName: "libraryFlickable"
        anchors.fill: parent
        interactive: false
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        contentHeight: column.implicitHeight
        ScrollBar.vertical: scrollBar

        Column {
            id: column
            width: flickable.width

            Repeater {
                model: touchpanelLibraryModel
                delegate: TpLibraryCategoryView {
                    width: column.width
                    libraryItem: root
                    onSelectWidget: root.selectLibWidget(widget)
                }
            }
        }
    }

    ScrollBar {
        id: scrollBar
        parent: root
        width: 10
        anchors.top: root.top
        anchors.bottom: root.bottom
        anchors.right: root.right
        policy: ScrollBar.AsNeeded
    }

    // The first time the pointer comes in, categories start to animate.
    MouseArea {
        id: firstEntry
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        hoverEnabled: true
        onEntered: {
            root.state = ""
            hoverEnabled = false
        }
    }

    states: [ State { name: "initState" } ]
}
