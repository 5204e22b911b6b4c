import QtQuick 2.12
import QtQuick.Controls 2.12
import Touchpanel 1.0

// The pages of the edited configuration as small previews in one row, then "+".
TpPageListViewCpp {
    id: root
    objectName: "pageListView"

    property int screenWidth: 1280
    property int screenHeight: 800

    // The view's tool tips open 20 pixels below the pointer.
    function placeToolTip(area) {
        var tip = area.ToolTip.toolTip
        tip.x = area.mouseX
        tip.y = area.mouseY + 20
    }

    implicitHeight: 150

    Rectangle {
        anchors.fill: parent
        color: Skin.surface(NvStyle.mainColor(1))
    }

    Repeater {
        model: configProxyModel
        delegate: ListView {
            id: list
            objectName: "pageList"
            property var config: configPtr
            readonly property real pageScale: Math.max(0.01, (height - 10) / root.screenHeight)
            anchors.fill: parent
            anchors.topMargin: 10
            anchors.bottomMargin: 10
            orientation: ListView.Horizontal
            interactive: false
            boundsBehavior: Flickable.StopAtBounds
            model: config ? config.pageListModel : null
            currentIndex: config ? config.currentPageIndex : -1
            ScrollBar.horizontal: ScrollBar { }

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                onWheel: {
                    list.contentX -= wheel.angleDelta.y / 2
                    list.returnToBounds()
                }
            }

            Connections {
                target: list.model
                function onRowsRemoved() {
                    if (!list.config || !currentPageModel.currentPage)
                        return
                    if (list.model.indexOfPage(currentPageModel.currentPage) < 0) {
                        if (list.model.rowCount() > 0)
                            currentPageModel.currentPage = list.model.pageAt(0)
                        else
                            currentPageModel.clearCurrentPage()
                    }
                }
            }

            delegate: Item {
                id: pageDelegate
                objectName: "pagePreview" + index
                width: root.screenWidth * list.pageScale + 20
                height: list.height

                Rectangle {
                    id: preview
                    width: root.screenWidth
                    height: root.screenHeight
                    anchors.centerIn: parent
                    scale: list.pageScale
                    color: backgroundColor
                    clip: true
                    Image {
                        anchors.fill: parent
                        source: pagePtr ? pagePtr.imageUrl : ""
                        fillMode: imageFillMode === Qt.KeepAspectRatio ? Image.PreserveAspectFit
                                : imageFillMode === Qt.KeepAspectRatioByExpanding ? Image.PreserveAspectCrop : Image.Stretch
                    }
                    TpPage {
                        anchors.fill: parent
                        page: pagePtr
                    }
                }

                Rectangle {
                    anchors.centerIn: parent
                    width: root.screenWidth * list.pageScale + 2
                    height: root.screenHeight * list.pageScale + 2
                    color: "transparent"
                    border.width: 4
                    border.color: index === list.currentIndex ? NvStyle.mainColor(6) : Skin.surface(NvStyle.mainColor(0))
                    Image {
                        x: 10
                        y: 10
                        source: isStartPage ? "qrc:/assets/icons/16px/normal/page_main.png"
                              : !isPublic ? "qrc:/assets/icons/16px/normal/page_priv.png" : ""
                    }
                }

                MouseArea {
                    id: pageMouse
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    hoverEnabled: true
                    ToolTip.visible: containsMouse && pageName !== ""
                    ToolTip.delay: 500
                    ToolTip.timeout: 3000
                    ToolTip.text: pageName
                    onEntered: root.placeToolTip(pageMouse)
                    onPositionChanged: root.placeToolTip(pageMouse)
                    onClicked: {
                        if (mouse.button === Qt.RightButton) {
                            root.openMenu(mapToGlobal(mouse.x, mouse.y), index)
                            return
                        }
                        list.config.currentPageIndex = index
                        list.config.currentPage = pageSharedPtr
                        currentPageModel.currentPage = pageSharedPtr
                    }
                    drag.target: dragProxy
                    drag.threshold: 10
                    Item {
                        id: dragProxy
                        Drag.active: pageMouse.drag.active
                        Drag.dragType: Drag.Automatic
                        Drag.supportedActions: Qt.CopyAction
                        Drag.mimeData: ({ "pageIndex": "" + index })
                    }
                }

                TpPagePreviewDropArea {
                    anchors.fill: parent
                    pageIndex: index
                    pageCount: list.count
                    indicator: dropIndicatorId
                    onMovePage: root.movePage(from, to)

                    Rectangle {
                        id: dropIndicatorId
                        width: 2
                        height: parent.height
                        color: "red"
                        visible: false
                        states: [
                            State { name: "visibility"; PropertyChanges { target: dropIndicatorId; visible: true } },
                            State { name: "left"; PropertyChanges { target: dropIndicatorId; visible: true; x: 0 } },
                            State { name: "right"; PropertyChanges { target: dropIndicatorId; visible: true; x: pageDelegate.width - 2 } }
                        ]
                    }
                }
            }

            footer: Rectangle {
                objectName: "addPageTile"
                width: root.screenWidth * list.pageScale + 2
                height: root.screenHeight * list.pageScale + 2
                y: (list.height - height) / 2
                color: Skin.surface(NvStyle.mainColor(2))
                border.width: 4
                border.color: Skin.surface(NvStyle.mainColor(0))
                Text {
                    anchors.centerIn: parent
                    text: "+"
                    font.pointSize: 35
                    // The sign reads on the tile.
                    color: Skin.readable(NvStyle.mainColor(0), parent.color, 5)
                }
                MouseArea {
                    id: addPageMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    ToolTip.visible: containsMouse
                    ToolTip.delay: 500
                    ToolTip.timeout: 3000
                    ToolTip.text: qsTr("Add new page")
                    onEntered: root.placeToolTip(addPageMouse)
                    onPositionChanged: root.placeToolTip(addPageMouse)
                    onClicked: root.addEmptyPage()
                }
            }
        }
    }
}
