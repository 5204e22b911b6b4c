import QtQuick 2.12
import QtGraphicalEffects 1.0
import Touchpanel 1.0
import ".."
import "../scripts/TouchpanelFunctions.js" as Functions

// A timer on the page: its title over one section per active part of the schedule
// (hours and minutes, weekdays, days of the month, months, year, next event).
Item {
    id: root

    property TpTimerDisplayItem timerItem: TpTimerDisplayItem { }
    property var shadowItems: [title]
    property real nameWidth: 0

    signal sectionClicked(int sectionIndex)

    readonly property int sections: timerItem.activeSections

    function updateNameWidth() {
        var widest = 0
        for (var i = 0; i < sectionRepeater.count; ++i) {
            var section = sectionRepeater.itemAt(i)
            if (section && section.visible)
                widest = Math.max(widest, section.nameImplicitWidth)
        }
        nameWidth = widest + 20
    }

    Image {
        id: backgroundImage
        visible: false
        source: root.timerItem.background.imageUrl
    }

    TouchpanelItemCpp {
        id: background
        anchors.fill: parent
        clip: true
        visible: radius <= 0
        sourceItem: backgroundImage
        materialType: root.timerItem.background.brushType === 1 ? TouchpanelItemCpp.ColorMaterialType
                                                                 : TouchpanelItemCpp.ImageMaterialType
        color: root.timerItem.background.color
        fillEnabled: root.timerItem.background.brushType !== 0
        imageOpacity: root.timerItem.background.color.a
        borderColor: root.timerItem.border.color
        borderWidth: root.timerItem.border.width
        borderEnabled: root.timerItem.border.penType !== 0
        radius: Functions.radiusWithUnits(background, root.timerItem.radius, root.timerItem.radiusUnits)
    }

    Rectangle {
        id: mask
        anchors.fill: parent
        anchors.margins: 20
        radius: background.radius
        color: "white"
        visible: false
    }

    OpacityMask {
        anchors.fill: background
        visible: background.radius > 0
        source: background
        maskSource: mask
    }

    ShadowItem {
        shadowSourceItem: background
        shadowItems: [title]
        shadowEnabled: root.timerItem.shadow.enabled
        horizontalOffset: root.timerItem.shadow.horizontalOffset
        verticalOffset: root.timerItem.shadow.verticalOffset
        shadowColor: root.timerItem.shadow.color
        shadowRadius: root.timerItem.shadow.radius
    }

    TpTimerDisplayModel {
        id: displayModel
        activeSections: root.sections
    }

    Column {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: root.timerItem.gap

        Text {
            id: title
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.timerItem.label.text
            color: root.timerItem.label.color
            font: root.timerItem.label.font
        }

        Repeater {
            id: sectionRepeater
            model: displayModel
            onCountChanged: Qt.callLater(root.updateNameWidth)

            delegate: Item {
                id: sectionItem
                objectName: "timerSection" + index

                readonly property real leftInset: Functions.itemLength(column.width, root.timerItem.leftMargin, root.timerItem.leftMarginUnits)
                readonly property real rightInset: Functions.itemLength(column.width, root.timerItem.rightMargin, root.timerItem.rightMarginUnits)
                readonly property real nameImplicitWidth: {
                    var widest = 0
                    for (var i = 0; i < lineRepeater.count; ++i) {
                        var line = lineRepeater.itemAt(i)
                        if (line)
                            widest = Math.max(widest, line.nameImplicitWidth)
                    }
                    return widest
                }

                width: column.width
                height: lines.implicitHeight
                visible: (root.sections & (1 << index)) !== 0
                onVisibleChanged: Qt.callLater(root.updateNameWidth)
                onNameImplicitWidthChanged: Qt.callLater(root.updateNameWidth)

                TouchpanelItemCpp {
                    id: sectionShape
                    x: sectionItem.leftInset
                    width: sectionItem.width - sectionItem.leftInset - sectionItem.rightInset
                    height: sectionItem.height
                    clip: true
                    materialType: TouchpanelItemCpp.ColorMaterialType
                    color: root.timerItem.sectionBackground.color
                    fillEnabled: root.timerItem.sectionBackground.brushType !== 0
                    borderColor: root.timerItem.sectionBorder.color
                    borderWidth: root.timerItem.sectionBorder.width
                    borderEnabled: root.timerItem.sectionBorder.penType !== 0
                    radius: Functions.radiusWithUnits(sectionShape, root.timerItem.sectionRadius, root.timerItem.sectionRadiusUnits)
                    layer.enabled: root.timerItem.sectionShadow.enabled
                    layer.effect: DropShadow {
                        horizontalOffset: root.timerItem.sectionShadow.horizontalOffset
                        verticalOffset: root.timerItem.sectionShadow.verticalOffset
                        color: root.timerItem.sectionShadow.color
                        radius: root.timerItem.sectionShadow.radius
                        samples: Math.min(64, 1 + 2 * Math.ceil(root.timerItem.sectionShadow.radius))
                        transparentBorder: true
                    }

                    Column {
                        id: lines
                        width: parent.width

                        Repeater {
                            id: lineRepeater
                            model: sectionModel

                            delegate: Item {
                                readonly property real nameImplicitWidth: nameText.implicitWidth
                                width: lines.width
                                height: Math.max(nameText.implicitHeight, dataText.implicitHeight) + 16

                                Text {
                                    id: nameText
                                    y: 8
                                    width: root.nameWidth
                                    horizontalAlignment: Text.AlignRight
                                    text: model.text
                                    color: root.timerItem.sectionLabel.color
                                    font: root.timerItem.sectionLabel.font
                                }

                                Text {
                                    id: dataText
                                    y: 8
                                    x: nameText.width + 10
                                    width: Math.max(0, parent.width - x - 20)
                                    horizontalAlignment: Text.AlignLeft
                                    elide: Text.ElideRight
                                    text: model.timeData
                                    color: root.timerItem.sectionLabel.color
                                    font: root.timerItem.sectionLabel.font
                                }
                            }
                        }
                    }
                }

                MouseArea {
                    anchors.fill: sectionShape
                    enabled: model.editable
                    onClicked: root.sectionClicked(index)
                }
            }
        }
    }
}
