import QtQuick 2.12
import QtQuick.Controls 2.12
import Qt.labs.qmlmodels 1.0
import Touchpanel 1.0
import ".."

// The full log book on the panel: its title, a close icon and a scrollable table of
// sample log lines.
Item {
    id: root

    property TpLogBookFullItem logBookItem: TpLogBookFullItem { }

    signal closeClicked()

    implicitWidth: Math.max(background.implicitWidth, column.implicitWidth)
    implicitHeight: Math.max(background.implicitHeight, column.implicitHeight)

    readonly property var messageLabel: logBookItem.newMessageLabel
    readonly property color iconColor: logBookItem.nameLabel.color

    function sampleRows(count) {
        var rows = []
        // Dates as milliseconds: the table model keeps plain values.
        var now = new Date().getTime()
        for (var i = 0; i < count; ++i)
            rows.push({ "type": 1, "date": now, "message": qsTr("Log message ") + i })
        return rows
    }

    Image {
        id: backgroundImage
        visible: false
        source: root.logBookItem.background.imageUrl
    }

    TouchpanelItemCpp {
        id: background
        anchors.fill: parent
        clip: true
        sourceItem: backgroundImage
        materialType: root.logBookItem.background.brushType === 2 ? TouchpanelItemCpp.ImageMaterialType
                                                                   : TouchpanelItemCpp.ColorMaterialType
        color: root.logBookItem.background.color
        fillEnabled: root.logBookItem.background.brushType !== 0
        imageOpacity: root.logBookItem.background.color.a
        borderEnabled: false
        radius: 0
    }

    Image {
        id: cancelIcon
        visible: false
        source: "qrc:/assets/icons/touch panel/cancel.png"
    }

    Image {
        id: upIcon
        visible: false
        source: "qrc:/assets/icons/touch panel/up_arrow.png"
    }

    Image {
        id: downIcon
        visible: false
        source: "qrc:/assets/icons/touch panel/down_arrow.png"
    }

    Column {
        id: column
        anchors.fill: parent
        anchors.leftMargin: 32
        anchors.rightMargin: 32
        anchors.topMargin: 16
        anchors.bottomMargin: 16
        spacing: 32

        Item {
            width: parent.width
            height: 48

            Text {
                anchors.centerIn: parent
                text: root.logBookItem.nameLabel.text
                color: root.logBookItem.nameLabel.color
                font.family: root.logBookItem.nameLabel.font.family
                font.pixelSize: 32
            }

            ColorImageShader {
                width: 48
                height: 48
                anchors.right: parent.right
                imgSrc: cancelIcon
                imageColor: root.iconColor
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.closeClicked()
                }
            }
        }

        TableView {
            id: table
            width: parent.width
            height: Math.max(0, parent.height - 48 - parent.spacing)
            columnSpacing: 24
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            columnWidthProvider: function (column) {
                if (column === 0)
                    return 20
                if (column === 1)
                    return dateMetrics.advanceWidth + 4
                return Math.max(0, table.width - 20 - dateMetrics.advanceWidth - 4 - 2 * table.columnSpacing - 56)
            }

            TextMetrics {
                id: dateMetrics
                font.family: root.logBookItem.fontFamily
                font.pixelSize: root.logBookItem.fontSize
                font.bold: root.messageLabel.font.bold
                text: Qt.formatDateTime(new Date(), "yyyy-MM-dd hh:mm:ss")
            }

            ScrollBar.vertical: ScrollBar {
                id: scrollBar
                topPadding: 48
                bottomPadding: 48
                stepSize: 0.9 * table.visibleArea.heightRatio
                policy: ScrollBar.AlwaysOn

                ColorImageShader {
                    width: 48
                    height: 48
                    anchors.top: parent.top
                    anchors.horizontalCenter: parent.horizontalCenter
                    imgSrc: upIcon
                    imageColor: root.iconColor
                    MouseArea {
                        anchors.fill: parent
                        onClicked: scrollBar.decrease()
                    }
                }

                ColorImageShader {
                    width: 48
                    height: 48
                    anchors.bottom: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    imgSrc: downIcon
                    imageColor: root.iconColor
                    MouseArea {
                        anchors.fill: parent
                        onClicked: scrollBar.increase()
                    }
                }
            }

            model: TableModel {
                TableModelColumn { display: "type" }
                TableModelColumn { display: "date" }
                TableModelColumn { display: "message" }
                rows: root.sampleRows(200)
            }

            delegate: DelegateChooser {
                DelegateChoice {
                    column: 0
                    Item {
                        implicitWidth: 20
                        implicitHeight: 20
                        Rectangle {
                            anchors.centerIn: parent
                            width: 16
                            height: 16
                            radius: 8
                            color: "red"
                        }
                    }
                }
                DelegateChoice {
                    column: 1
                    Text {
                        horizontalAlignment: Text.AlignHCenter
                        text: Qt.formatDateTime(new Date(model.display), "yyyy-MM-dd hh:mm:ss")
                        font.family: root.logBookItem.fontFamily
                        font.pixelSize: root.logBookItem.fontSize
                        font.bold: root.messageLabel.font.bold
                        font.italic: root.messageLabel.font.italic
                        font.underline: root.messageLabel.font.underline
                        font.overline: root.messageLabel.font.overline
                        font.strikeout: root.messageLabel.font.strikeout
                        color: root.messageLabel.color
                    }
                }
                DelegateChoice {
                    column: 2
                    Text {
                        text: model.display
                        elide: Text.ElideRight
                        font.family: root.logBookItem.fontFamily
                        font.pixelSize: root.logBookItem.fontSize
                        font.bold: root.messageLabel.font.bold
                        font.italic: root.messageLabel.font.italic
                        font.underline: root.messageLabel.font.underline
                        font.overline: root.messageLabel.font.overline
                        font.strikeout: root.messageLabel.font.strikeout
                        color: root.messageLabel.color
                    }
                }
            }

            Connections {
                target: root.logBookItem
                function onFontFamilyChanged() { Qt.callLater(table.forceLayout) }
                function onFontSizeChanged() { Qt.callLater(table.forceLayout) }
            }
        }
    }
}
