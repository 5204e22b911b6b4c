import QtQuick 2.12
import Touchpanel 1.0
import "touchpanel/widgetitems"

// The page editor: the current page drawn at the zoom item's scale, its background, grid,
// widget frames, rubber band selection, the virtual page while widgets are placed, wheel
// zoom, middle-button panning, the navigation pad and the keyboard shortcuts.
TpWorkspaceCpp {
    id: workspace

    property int screenWidth: 1280
    property int screenHeight: 800
    readonly property real pageScale: zoomItem.width / screenWidth
    readonly property bool placing: state === "addingWidget" || state === "pastingWidget"

    visible: false
    configProxy: configProxyModel
    gridTargetItem: gridTargetItemId

    states: [
        State { name: "addingWidget" },
        State { name: "pastingWidget" }
    ]

    Timer {
        interval: 1000
        running: true
        onTriggered: workspace.visible = true
    }

    onModeChanged: closeEditors()

    // Preview mode: a timer, colour picker or log book opens its panel editor over the page.
    // The editor works on a copy of the widget's look, so nothing it does reaches the project.
    function openTimerEditor(timerItem, sectionIndex) {
        timerEditorLoader.active = false
        timerEditorLoader.editItem.copyFromOtherPtr(timerItem)
        timerEditorLoader.timerEditMode = sectionIndex
        timerEditorLoader.active = true
    }
    function openColorPickerEditor(colorItem) {
        colorPickerEditorLoader.active = false
        colorPickerEditorLoader.editItem.copyFromOtherPtr(colorItem)
        colorPickerEditorLoader.active = true
    }
    function openLogBookEditor(logBookItem) {
        logBookEditorLoader.active = false
        logBookEditorLoader.editItem.copyFromOtherPtr(logBookItem)
        logBookEditorLoader.active = true
    }
    function closeEditors() {
        timerEditorLoader.active = false
        colorPickerEditorLoader.active = false
        logBookEditorLoader.active = false
    }

    // Right click outside a widget: the page menu.
    MouseArea {
        id: pageMenuArea
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: {
            var page = pageDelegates.count > 0 ? pageDelegates.itemAt(0) : null
            if (!page)
                return
            var local = mapToItem(gridTargetItemId, mouse.x, mouse.y)
            var global = mapToGlobal(mouse.x, mouse.y)
            workspace.openContextMenu(global, local, page.pageShared)
        }
    }

    Item {
        id: container
        anchors.fill: parent

        ResizableWorkspaceItem {
            id: zoomItem
            objectName: "zoomItem"
            implicitWidth: 1024
            implicitHeight: 640
            width: implicitWidth
            height: implicitHeight
            // Zooming and centring glide; the navigation pad switches the x and y
            // animations off around its moves, so panning follows at once. While the page
            // keeps to the centre, a workspace that changes size (the tab shown at another
            // size than it was drawn at) shows it at its new size at once.
            property alias xBehaviorId: xBehavior
            property alias yBehaviorId: yBehavior
            property alias widthBehaviorId: widthBehavior
            property alias heightBehaviorId: heightBehavior
            Behavior on x { id: xBehavior; enabled: zoomItem.state !== "initState"; NumberAnimation { duration: 250 } }
            Behavior on y { id: yBehavior; enabled: zoomItem.state !== "initState"; NumberAnimation { duration: 250 } }
            Behavior on width { id: widthBehavior; enabled: zoomItem.state !== "initState"; NumberAnimation { duration: 250 } }
            Behavior on height { id: heightBehavior; enabled: zoomItem.state !== "initState"; NumberAnimation { duration: 250 } }
            state: "initState"
            // Leaves the start: the page stays where and as large as it is shown, and no
            // longer follows the workspace's size.
            function leaveStart() {
                if (state !== "initState")
                    return
                var shown = Qt.rect(x, y, width, height)
                state = ""
                x = shown.x
                y = shown.y
                width = shown.width
                height = shown.height
            }
            states: State {
                name: "initState"
                // The whole page in sight and in the middle at the start, also in a narrow
                // workspace; place and size stay where they are when the user first clicks,
                // zooms or pans (anchors would put the page back where it stood before).
                PropertyChanges {
                    target: zoomItem
                    restoreEntryValues: false
                    width: Math.max(1, Math.min(zoomItem.implicitWidth, container.width * 0.95,
                                                container.height * 0.95 * zoomItem.implicitWidth / zoomItem.implicitHeight))
                    height: zoomItem.width * zoomItem.implicitHeight / zoomItem.implicitWidth
                    x: (container.width - zoomItem.width) / 2
                    y: (container.height - zoomItem.height) / 2
                }
            }
        }

        Repeater {
            model: currentPageModel
            delegate: Item {
                width: workspace.screenWidth
                height: workspace.screenHeight
                anchors.centerIn: zoomItem
                scale: workspace.pageScale
                clip: true
                Rectangle {
                    anchors.fill: parent
                    color: backgroundColor
                }
                Image {
                    anchors.fill: parent
                    source: pagePtr ? pagePtr.imageUrl : ""
                    fillMode: imageFillMode === Qt.KeepAspectRatio ? Image.PreserveAspectFit
                            : imageFillMode === Qt.KeepAspectRatioByExpanding ? Image.PreserveAspectCrop : Image.Stretch
                    clip: true
                }
            }
        }

        Item {
            id: gridTargetItemId
            objectName: "gridTargetItem"
            width: workspace.screenWidth
            height: workspace.screenHeight
            anchors.centerIn: zoomItem
            scale: workspace.pageScale

            Item {
                id: workspaceDraggableItem
            }
        }

        // Made only while shown: a hidden painted item still paints the whole workspace
        // whenever the page moves or the view is resized.
        Loader {
            anchors.fill: parent
            active: workspace.showGrid && workspace.mode === TpWorkspaceCpp.EditMode
            sourceComponent: TpWorkspaceGridItem {
                opacity: 0.3
                target: gridTargetItemId
                horizontalSpacing: workspace.horizontalGridSpacing
                verticalSpacing: workspace.verticalGridSpacing
                lineStyle: workspace.gridLineStyle
                color: workspace.gridColor
            }
        }

        Repeater {
            id: pageDelegates
            model: currentPageModel
            delegate: TpPage {
                id: pageDelegate
                objectName: "pageView"
                property var pageShared: pageSharedPtr
                page: pagePtr
                anchors.centerIn: zoomItem
                scale: workspace.pageScale

                onOpenTimerDialog: workspace.openTimerEditor(timerItem, sectionIndex)
                onOpenColorPickerDialog: workspace.openColorPickerEditor(colorItem)
                onOpenLogBookDialog: workspace.openLogBookEditor(logBookItem)

                Connections {
                    target: workspace
                    function onRemoveSelectedWidgets() { workspace.removeSelectedWidgetsCmd(pageDelegate.pageShared) }
                    function onDuplicateSelectedWidgets() { workspace.interactiveDuplicateWidgets() }
                    function onMoveUpSelectedWidgets() { workspace.moveUpSelectedWidgetsCmd(pageDelegate.pageShared) }
                    function onMoveDownSelectedWidgets() { workspace.moveDownSelectedWidgetsCmd(pageDelegate.pageShared) }
                    function onMoveLeftSelectedWidgets() { workspace.moveLeftSelectedWidgetsCmd(pageDelegate.pageShared) }
                    function onMoveRightSelectedWidgets() { workspace.moveRightSelectedWidgetsCmd(pageDelegate.pageShared) }
                }
            }
        }

        TpPage {
            id: virtualPageItem
            objectName: "virtualPage"
            page: workspace.virtualPage
            anchors.centerIn: zoomItem
            scale: workspace.pageScale
            visible: workspace.placing
        }

        Loader {
            id: timerEditorLoader
            objectName: "timerEditorLoader"
            property TpTimerEditItem editItem: TpTimerEditItem { }
            property int timerEditMode: 0
            width: workspace.screenWidth
            height: workspace.screenHeight
            anchors.centerIn: zoomItem
            scale: workspace.pageScale
            active: false
            sourceComponent: Item {
                // Clicks that no control of the editor takes stay off the page.
                MouseArea { anchors.fill: parent }
                TpTimerEditDelegate {
                    objectName: "timerEditor"
                    anchors.fill: parent
                    timerItem: timerEditorLoader.editItem
                    timerMode: timerEditorLoader.timerEditMode
                    onCancelClicked: timerEditorLoader.active = false
                }
            }
        }

        Loader {
            id: colorPickerEditorLoader
            objectName: "colorPickerEditorLoader"
            property TpColorPickerEditItem editItem: TpColorPickerEditItem {
                background.color: "gray"
                background.brushType: 1
            }
            width: workspace.screenWidth
            height: workspace.screenHeight
            anchors.centerIn: zoomItem
            scale: workspace.pageScale
            active: false
            sourceComponent: Item {
                MouseArea { anchors.fill: parent }
                TpColorPickerEditDelegate {
                    objectName: "colorPickerEditor"
                    anchors.fill: parent
                    colorPickerItem: colorPickerEditorLoader.editItem
                    onCancelClicked: colorPickerEditorLoader.active = false
                }
            }
        }

        Loader {
            id: logBookEditorLoader
            objectName: "logBookEditorLoader"
            property TpLogBookFullItem editItem: TpLogBookFullItem { }
            width: workspace.screenWidth
            height: workspace.screenHeight
            anchors.centerIn: zoomItem
            scale: workspace.pageScale
            active: false
            sourceComponent: TpLogBookFullDelegate {
                objectName: "logBookEditor"
                logBookItem: logBookEditorLoader.editItem
                onCloseClicked: logBookEditorLoader.active = false
            }
        }

        // Left button: a click selects the topmost widget under it, a drag the widgets the
        // band touches; Shift adds to the selection.
        MouseArea {
            id: selectionArea
            objectName: "selectionArea"
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton
            enabled: workspace.mode === TpWorkspaceCpp.EditMode
            onPressed: {
                workspace.forceActiveFocus()
                rubberBand.width = 0
                rubberBand.height = 0
                rubberBand.startPoint = Qt.point(mouse.x, mouse.y)
                rubberBand.currentPoint = Qt.point(mouse.x, mouse.y)
                rubberBand.visible = true
            }
            onPositionChanged: {
                if (pressedButtons & Qt.LeftButton) {
                    rubberBand.currentPoint = Qt.point(mouse.x, mouse.y)
                    rubberBand.visible = true
                }
            }
            onReleased: {
                rubberBand.visible = false
                var page = workspace.currentPage()
                if (!page)
                    return
                var topLeft = mapToItem(gridTargetItemId, rubberBand.x, rubberBand.y)
                var bottomRight = mapToItem(gridTargetItemId, rubberBand.x + rubberBand.width, rubberBand.y + rubberBand.height)
                page.selectWidgetsForRect(Qt.rect(topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y),
                                          !(mouse.modifiers & Qt.ShiftModifier))
            }
        }

        Item {
            id: frameOverlay
            x: zoomItem.x
            y: zoomItem.y
            width: zoomItem.width
            height: zoomItem.height
            visible: workspace.mode === TpWorkspaceCpp.EditMode

            Repeater {
                model: currentPageModel
                delegate: Repeater {
                    id: frames
                    property var pageObject: pagePtr
                    property var pageSharedObject: pageSharedPtr
                    model: pagePtr
                    delegate: SelectedWidgetFrame {
                        objectName: "frame" + index
                        isWidgetSelected: widgetSelected
                        x: Math.round(widgetX * workspace.pageScale)
                        y: Math.round(widgetY * workspace.pageScale)
                        width: Math.round(widgetWidth * workspace.pageScale)
                        height: Math.round(widgetHeight * workspace.pageScale)
                        config: configCombo.currentConfig
                        page: frames.pageObject
                        pageShared: frames.pageSharedObject
                        widgetIndex: index
                        workspaceItem: workspace
                        draggable: workspaceDraggableItem
                        pageItem: gridTargetItemId
                    }
                }
            }
        }
    }

    MouseArea {
        id: wheelArea
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        onWheel: {
            var delta = wheel.angleDelta.y
            var factor = delta > 0 ? 1.1 : delta < 0 ? 0.9 : 1
            var point = mapToItem(zoomItem, wheel.x, wheel.y)
            zoomItem.leaveStart()
            zoomItem.resizeItem(factor, point)
        }
    }

    // Right click on a widget (edit mode): the widget's menu; elsewhere the page menu.
    MouseArea {
        id: widgetMenuArea
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        enabled: workspace.mode === TpWorkspaceCpp.EditMode
        propagateComposedEvents: true
        onPressed: {
            var p = mapToItem(frameOverlay, mouse.x, mouse.y)
            mouse.accepted = frameOverlay.childAt(p.x, p.y) !== null && frameAt(p) !== null
        }
        onClicked: {
            var p = mapToItem(frameOverlay, mouse.x, mouse.y)
            var frame = frameAt(p)
            if (frame)
                frame.openMenu(mapToGlobal(mouse.x, mouse.y), frame.widgetIndex)
        }
        function frameAt(p) {
            var found = null
            for (var i = 0; i < frameOverlay.children.length; ++i) {
                var child = frameOverlay.children[i]
                if (child.widgetIndex !== undefined && p.x >= child.x && p.x < child.x + child.width
                        && p.y >= child.y && p.y < child.y + child.height)
                    if (!found || child.widgetIndex > found.widgetIndex)
                        found = child
            }
            return found
        }
    }

    SelectionRectangle {
        id: rubberBand
        objectName: "rubberBand"
        visible: false
    }

    MouseArea {
        id: panArea
        anchors.fill: parent
        acceptedButtons: Qt.MiddleButton
        drag.target: zoomItem
        drag.threshold: 1
        onPressed: zoomItem.leaveStart()
    }

    // While placing, the widgets follow the pointer; a click puts them on the page.
    MouseArea {
        id: placingArea
        objectName: "placingArea"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        enabled: workspace.placing
        hoverEnabled: workspace.placing
        onPositionChanged: {
            var p = mapToItem(gridTargetItemId, mouse.x, mouse.y)
            workspace.virtualPage.setWidgetXGroup(0, p.x)
            workspace.virtualPage.setWidgetYGroup(0, p.y)
        }
        onClicked: {
            workspace.moveWidgetsFromVirtualPage()
            workspace.state = ""
        }
    }

    // The page stays centred until the pointer first comes in or goes out; from then on
    // zooming and panning place it, and resizing the window no longer moves it.
    MouseArea {
        id: releaseArea
        objectName: "releaseArea"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton
        hoverEnabled: true
        propagateComposedEvents: true
        enabled: zoomItem.state === "initState"
        function release() { zoomItem.leaveStart() }
        onEntered: release()
        onExited: release()
        onPressed: {
            release()
            mouse.accepted = false
        }
    }

    NavigationWidget {
        objectName: "navigationPad"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 10
        anchors.rightMargin: 10
        onZoomIn: { zoomItem.leaveStart(); zoomItem.resizeItem(1.1, workspace.mapToItem(zoomItem, workspace.width / 2, workspace.height / 2)) }
        onZoomOut: { zoomItem.leaveStart(); zoomItem.resizeItem(0.9, workspace.mapToItem(zoomItem, workspace.width / 2, workspace.height / 2)) }
        onMoveUp: { zoomItem.leaveStart(); yBehavior.enabled = false; zoomItem.y += navSpeed; yBehavior.enabled = true }
        onMoveDown: { zoomItem.leaveStart(); yBehavior.enabled = false; zoomItem.y -= navSpeed; yBehavior.enabled = true }
        onMoveLeft: { zoomItem.leaveStart(); xBehavior.enabled = false; zoomItem.x += navSpeed; xBehavior.enabled = true }
        onMoveRight: { zoomItem.leaveStart(); xBehavior.enabled = false; zoomItem.x -= navSpeed; xBehavior.enabled = true }
        onMoveCenter: {
            zoomItem.leaveStart()
            var r = zoomItem.calcMoveCenterSize(container, Qt.size(1024, 640))
            zoomItem.x = r.x; zoomItem.y = r.y; zoomItem.width = r.width; zoomItem.height = r.height
        }
    }

    Connections { target: copyShortcut; function onActivated() { workspace.copySelectedWidgets() } }
    Connections { target: pasteShortcut; function onActivated() { workspace.interactivePasteFromClipboard() } }
    Connections { target: duplicateShortcut; function onActivated() { workspace.duplicateSelectedWidgets() } }
    Connections { target: deleteShortcut; function onActivated() { workspace.removeSelectedWidgets() } }
    Connections { target: upShortcut; function onActivated() { workspace.moveUpSelectedWidgets() } }
    Connections { target: downShortcut; function onActivated() { workspace.moveDownSelectedWidgets() } }
    Connections { target: leftShortcut; function onActivated() { workspace.moveLeftSelectedWidgets() } }
    Connections { target: rightShortcut; function onActivated() { workspace.moveRightSelectedWidgets() } }
    Connections {
        target: escShortcut
        function onActivated() {
            if (workspace.placing)
                workspace.cancelPlacing()
            timerEditorLoader.active = false
            colorPickerEditorLoader.active = false
        }
    }
    Connections { target: editShortcut; function onActivated() { workspace.editWidget() } }
}
