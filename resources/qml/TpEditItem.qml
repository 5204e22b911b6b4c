import QtQml 2.2
import QtQuick 2.9
import Touchpanel 1.0

// The base of every look editor view: a grey stage with a zoom item, the look drawn at
// the designed widget's size and scaled to fit it, the navigation pad and wheel zoom.
TpEditItemCpp {
    id: root

    property int targetWidgetWidth: 200
    property int targetWidgetHeight: 80
    property Item resizableItemId: resizableItem
    // The look's delegate goes here; it fills the target size.
    default property alias content: itemContainer.data

    Rectangle {
        id: stage
        anchors.fill: parent
        color: "gray"
        clip: true

        ResizableWorkspaceItem {
            id: resizableItem
            objectName: "resizableItem"
            property alias xBehaviorId: xBehavior
            property alias yBehaviorId: yBehavior
            property alias widthBehaviorId: widthBehavior
            property alias heightBehaviorId: heightBehavior
            width: stage.width * 0.8
            height: stage.height * 0.8
            state: "initState"
            states: State {
                name: "initState"
                AnchorChanges {
                    target: resizableItem
                    anchors.horizontalCenter: stage.horizontalCenter
                    anchors.verticalCenter: stage.verticalCenter
                }
            }
            Behavior on x { id: xBehavior; NumberAnimation { duration: 250 } }
            Behavior on y { id: yBehavior; NumberAnimation { duration: 250 } }
            Behavior on width { id: widthBehavior; NumberAnimation { duration: 250 } }
            Behavior on height { id: heightBehavior; NumberAnimation { duration: 250 } }
        }

        Item {
            id: itemContainer
            objectName: "itemContainer"
            width: Math.max(1, root.targetWidgetWidth)
            height: Math.max(1, root.targetWidgetHeight)
            anchors.centerIn: resizableItem
            scale: Math.min(resizableItem.width / width, resizableItem.height / height)
        }

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            onWheel: {
                var delta = wheel.angleDelta.y
                var factor = delta > 0 ? 1.1 : (delta < 0 ? 0.9 : 1)
                resizableItem.state = ""
                resizableItem.resizeItem(factor, mapToItem(resizableItem, wheel.x, wheel.y))
            }
        }

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.MiddleButton | Qt.RightButton
            enabled: resizableItem.state === "initState"
            hoverEnabled: enabled
            propagateComposedEvents: true
            onEntered: resizableItem.state = ""
            onExited: resizableItem.state = ""
            onPressed: mouse.accepted = false
        }
    }

    NavigationWidget {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 10
        anchors.rightMargin: 10
        z: 2
        onZoomIn: { resizableItem.state = ""; resizableItem.resizeItem(1.1, root.mapToItem(resizableItem, root.width / 2, root.height / 2)) }
        onZoomOut: { resizableItem.state = ""; resizableItem.resizeItem(0.9, root.mapToItem(resizableItem, root.width / 2, root.height / 2)) }
        onMoveUp: { resizableItem.state = ""; yBehavior.enabled = false; resizableItem.y += navSpeed; yBehavior.enabled = true }
        onMoveDown: { resizableItem.state = ""; yBehavior.enabled = false; resizableItem.y -= navSpeed; yBehavior.enabled = true }
        onMoveLeft: { resizableItem.state = ""; xBehavior.enabled = false; resizableItem.x += navSpeed; xBehavior.enabled = true }
        onMoveRight: { resizableItem.state = ""; xBehavior.enabled = false; resizableItem.x -= navSpeed; xBehavior.enabled = true }
        onMoveCenter: {
            resizableItem.state = ""
            var r = resizableItem.calcMoveCenterSize(stage, Qt.size(root.width * 0.8, root.height * 0.8))
            resizableItem.x = r.x; resizableItem.y = r.y; resizableItem.width = r.width; resizableItem.height = r.height
        }
    }
}
