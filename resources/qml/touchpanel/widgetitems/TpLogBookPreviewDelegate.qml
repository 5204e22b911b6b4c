import QtQuick 2.12
import QtQuick.Layouts 1.12
import Qt.labs.qmlmodels 1.0
import Touchpanel 1.0
import ".."
import "../scripts/TouchpanelFunctions.js" as Functions

// The log book on the page: a header, sample log lines in the look's fonts and formats,
// and the counter of new messages.
Item {
    id: root

    property TpLogBookPreviewItem logBookItem: TpLogBookPreviewItem { }
    property var shadowItems: [header]

    implicitWidth: layout.implicitWidth
    implicitHeight: layout.implicitHeight

    readonly property string dateFormat: logBookItem.useCustomFormat ? logBookItem.customFormat : logBookItem.format
    readonly property var messageLabel: logBookItem.newMessageLabel

    function sampleRows(count, message) {
        var rows = []
        // Dates as milliseconds: the table model keeps plain values.
        var now = new Date().getTime()
        for (var i = 0; i < count; ++i)
            rows.push({ "type": 1, "date": now, "message": message })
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
        sourceItem: backgroundImage
        materialType: root.logBookItem.background.brushType === 2 ? TouchpanelItemCpp.ImageMaterialType
                                                                   : TouchpanelItemCpp.ColorMaterialType
        color: root.logBookItem.background.color
        fillEnabled: root.logBookItem.background.brushType !== 0
        imageOpacity: root.logBookItem.background.color.a
        borderColor: root.logBookItem.border.color
        borderWidth: root.logBookItem.border.width
        borderEnabled: root.logBookItem.border.penType !== 0
        radius: Functions.radiusWithUnits(background, root.logBookItem.backgroundRadius, root.logBookItem.backgroundRadiusUnits)
    }

    ShadowItem {
        shadowSourceItem: background
        shadowItems: [header]
        shadowEnabled: root.logBookItem.shadow.enabled
        horizontalOffset: root.logBookItem.shadow.horizontalOffset
        verticalOffset: root.logBookItem.shadow.verticalOffset
        shadowColor: root.logBookItem.shadow.color
        shadowRadius: root.logBookItem.shadow.radius
    }

    ColumnLayout {
        id: layout
        anchors.fill: parent
        spacing: 0

        Text {
            id: header
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            visible: root.logBookItem.label.enabled
            text: root.logBookItem.label.text
            color: root.logBookItem.label.color
            font.pixelSize: root.logBookItem.label.font.pixelSize
            font.family: root.logBookItem.label.font.family
            font.bold: root.logBookItem.label.font.bold
            font.italic: root.logBookItem.label.font.italic
            font.strikeout: root.logBookItem.label.font.strikeout
            font.underline: root.logBookItem.label.font.underline
            font.overline: root.logBookItem.label.font.overline
        }

        TableView {
            id: table
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: Functions.itemLength(root.width, root.logBookItem.leftMargin, root.logBookItem.leftMarginUnits)
            Layout.rightMargin: Functions.itemLength(root.width, root.logBookItem.rightMargin, root.logBookItem.rightMarginUnits)
            Layout.topMargin: root.logBookItem.gap
            Layout.bottomMargin: root.logBookItem.gap
            columnSpacing: 24
            clip: true
            interactive: false
            boundsBehavior: Flickable.StopAtBounds
            columnWidthProvider: function (column) {
                if (column === 0)
                    return 20
                if (column === 1)
                    return dateMetrics.advanceWidth + 4
                return Math.max(0, table.width - 20 - dateMetrics.advanceWidth - 4 - 2 * table.columnSpacing)
            }

            TextMetrics {
                id: dateMetrics
                font.family: root.logBookItem.fontFamily
                font.pixelSize: root.logBookItem.messageFontSize
                font.bold: root.messageLabel.font.bold
                text: new Date().toLocaleString(Qt.locale(), root.dateFormat)
            }

            model: TableModel {
                TableModelColumn { display: "type" }
                TableModelColumn { display: "date" }
                TableModelColumn { display: "message" }
                rows: root.sampleRows(100, qsTr("Log message"))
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
                        text: new Date(model.display).toLocaleString(Qt.locale(), root.dateFormat)
                        font.family: root.logBookItem.fontFamily
                        font.pixelSize: root.logBookItem.messageFontSize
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
                        horizontalAlignment: Text.AlignLeft
                        text: model.display
                        elide: Text.ElideRight
                        font.family: root.logBookItem.fontFamily
                        font.pixelSize: root.logBookItem.messageFontSize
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
                function onMessageFontSizeChanged() { Qt.callLater(table.forceLayout) }
                function onFormatChanged() { Qt.callLater(table.forceLayout) }
                function onUseCustomFormatChanged() { Qt.callLater(table.forceLayout) }
                function onCustomFormatChanged() {
                    if (root.logBookItem.useCustomFormat)
                        Qt.callLater(table.forceLayout)
                }
            }
        }

        Text {
            Layout.alignment: Qt.AlignHCenter | Qt.AlignBottom
            visible: root.logBookItem.messageCounterLabel.enabled
            text: qsTr("New logs: 3")
            color: root.logBookItem.messageCounterLabel.color
            font: root.logBookItem.messageCounterLabel.font
        }
    }
}
