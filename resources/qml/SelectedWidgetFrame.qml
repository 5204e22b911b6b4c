import QtQuick 2.12
import Touchpanel 1.0

// The frame of one widget: green with eight handles while the widget is selected. Dragging
// the frame moves the selection, dragging a handle moves that edge; the drag target lives
// in page coordinates, so what it reports are page pixels.
SelectedWidgetFrameCpp {
    id: frame

    property int widgetIndex: -1
    property bool isWidgetSelected: false
    readonly property real handleSize: 10
    property Item workspaceItem: null
    property Item draggable: null
    property Item pageItem: null

    function snapX(x) {
        var w = frame.workspaceItem
        return w && w.snapToGrid ? Math.round(x / w.horizontalGridSpacing) * w.horizontalGridSpacing : x
    }
    function snapY(y) {
        var w = frame.workspaceItem
        return w && w.snapToGrid ? Math.round(y / w.verticalGridSpacing) * w.verticalGridSpacing : y
    }

    MouseArea {
        id: moveArea
        objectName: "frameMoveArea"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        enabled: frame.isWidgetSelected
        drag.target: frame.draggable
        drag.threshold: 1
        drag.smoothed: false
        property point start

        onPressed: {
            frame.mousePressed()
            frame.draggable.x = frame.page.widgetX(frame.widgetIndex)
            frame.draggable.y = frame.page.widgetY(frame.widgetIndex)
            start = Qt.point(frame.draggable.x, frame.draggable.y)
            resetBounds()
            frame.page.setRelativePositions(frame.widgetIndex)
        }
        onPositionChanged: {
            if (mouse.modifiers & Qt.ShiftModifier) {
                var p = mapToItem(frame.pageItem, mouse.x, mouse.y)
                if (Math.abs(p.x - start.x) > Math.abs(p.y - start.y)) {
                    drag.minimumY = start.y; drag.maximumY = start.y
                    drag.minimumX = -frame.maxFloat(); drag.maximumX = frame.maxFloat()
                } else {
                    drag.minimumX = start.x; drag.maximumX = start.x
                    drag.minimumY = -frame.maxFloat(); drag.maximumY = frame.maxFloat()
                }
            } else {
                resetBounds()
            }
            if (drag.active) {
                frame.page.setWidgetXGroup(frame.widgetIndex, frame.snapX(frame.draggable.x))
                frame.page.setWidgetYGroup(frame.widgetIndex, frame.snapY(frame.draggable.y))
            }
        }
        onReleased: {
            frame.mouseReleased()
            frame.page.clearRelativePositions()
            resetBounds()
        }
        function resetBounds() {
            drag.minimumX = -frame.maxFloat(); drag.maximumX = frame.maxFloat()
            drag.minimumY = -frame.maxFloat(); drag.maximumY = frame.maxFloat()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.width: 3
        border.color: "green"
        visible: frame.isWidgetSelected
        enabled: frame.isWidgetSelected

        // Edge masks: left 1, top 2, right 4, bottom 8; position as a fraction of the frame.
        Repeater {
            model: [ { edges: 3, fx: 0, fy: 0 }, { edges: 2, fx: 0.5, fy: 0 }, { edges: 6, fx: 1, fy: 0 },
                     { edges: 1, fx: 0, fy: 0.5 }, { edges: 4, fx: 1, fy: 0.5 },
                     { edges: 9, fx: 0, fy: 1 }, { edges: 8, fx: 0.5, fy: 1 }, { edges: 12, fx: 1, fy: 1 } ]
            delegate: Rectangle {
                objectName: "handle" + modelData.edges
                color: "black"
                width: frame.handleSize
                height: frame.handleSize
                x: frame.width * modelData.fx - width / 2
                y: frame.height * modelData.fy - height / 2

                MouseArea {
                    anchors.fill: parent
                    drag.target: frame.draggable
                    drag.threshold: 1
        drag.smoothed: false
                    onPressed: {
                        frame.setEditedWidgetRect(frame.pageShared, frame.widgetIndex)
                        var p = mapToItem(frame.pageItem, mouse.x, mouse.y)
                        frame.draggable.x = p.x
                        frame.draggable.y = p.y
                    }
                    onPositionChanged: {
                        if (!drag.active)
                            return
                        var edges = modelData.edges
                        if (edges & 5)
                            frame.setEdge(frame.widgetIndex, edges & 5, frame.snapX(frame.draggable.x))
                        if (edges & 10)
                            frame.setEdge(frame.widgetIndex, edges & 10, frame.snapY(frame.draggable.y))
                    }
                    onReleased: frame.geometryEditEnd(frame.pageShared, frame.widgetIndex)
                }
            }
        }
    }
}
