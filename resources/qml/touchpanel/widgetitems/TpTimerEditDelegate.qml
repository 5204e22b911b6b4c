import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import Touchpanel 1.0
import ".."

// The timer's editor on the panel: a header with cancel and ok, and one page per part of
// the schedule (mode with hours and minutes, weekdays, days of the month, months, year).
TpTimerEditDelegateCpp {
    id: root

    property TpTimerEditItem timerItem: TpTimerEditItem { }
    property int timerMode: 0

    signal sendClicked()
    signal cancelClicked()

    readonly property var titles: [qsTr("Mode"), qsTr("Days of week"), qsTr("Days of month"), qsTr("Months"), qsTr("Year")]

    Image {
        id: backgroundImage
        visible: false
        source: root.timerItem.background.imageUrl
    }

    TouchpanelItemCpp {
        anchors.fill: parent
        sourceItem: backgroundImage
        materialType: root.timerItem.background.brushType === 1 ? TouchpanelItemCpp.ColorMaterialType
                                                                 : TouchpanelItemCpp.ImageMaterialType
        color: root.timerItem.background.color
        fillEnabled: root.timerItem.background.brushType !== 0
        imageOpacity: root.timerItem.background.color.a
        borderEnabled: false
        radius: 0
    }

    Image {
        id: cancelIcon
        visible: false
        source: "qrc:/assets/icons/touch panel/cancel.png"
    }

    Image {
        id: okIcon
        visible: false
        source: "qrc:/assets/icons/touch panel/ok.png"
    }

    Column {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 32

        Item {
            width: parent.width
            height: 48

            ColorImageShader {
                width: 40
                height: 40
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                imgSrc: cancelIcon
                imageColor: root.timerItem.label.color
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.cancelClicked()
                }
            }

            Text {
                anchors.centerIn: parent
                text: root.timerMode >= 0 && root.timerMode < root.titles.length ? root.titles[root.timerMode] : root.titles[0]
                color: root.timerItem.label.color
                font: root.timerItem.label.font
            }

            ColorImageShader {
                width: 40
                height: 40
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                imgSrc: okIcon
                imageColor: root.timerItem.label.color
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.sendClicked()
                }
            }
        }

        StackLayout {
            width: parent.width
            height: parent.height - 48 - parent.spacing
            currentIndex: root.timerMode

            // Mode, hours and minutes.
            Column {
                spacing: 16

                ButtonGroup { id: modeGroup }

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 16
                    Repeater {
                        model: [qsTr("Time"), qsTr("Sunrise"), qsTr("Sunset")]
                        TpTimerEditButtonDelegate {
                            width: 256
                            height: 56
                            checkable: true
                            checked: index === 0
                            ButtonGroup.group: modeGroup
                            timerItem: root.timerItem
                            text: modelData
                        }
                    }
                }

                Column {
                    id: timeParts
                    spacing: 16
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: modeGroup.checkedButton === null || modeGroup.checkedButton.text === qsTr("Time")

                    Text {
                        text: qsTr("Hours")
                        color: root.timerItem.label.color
                        font: root.timerItem.buttonsLabel.font
                    }
                    Grid {
                        columns: 12
                        spacing: 16
                        Repeater {
                            model: root.hourModel
                            TpTimerEditButtonDelegate {
                                width: 56
                                height: 56
                                checkable: true
                                checked: model.selected
                                onToggled: model.selected = checked
                                timerItem: root.timerItem
                                text: model.text
                            }
                        }
                    }
                    Text {
                        text: qsTr("Minutes")
                        color: root.timerItem.label.color
                        font: root.timerItem.buttonsLabel.font
                    }
                    Grid {
                        columns: 15
                        spacing: 16
                        Repeater {
                            model: root.minuteModel
                            TpTimerEditButtonDelegate {
                                width: 56
                                height: 56
                                checkable: true
                                checked: model.selected
                                onToggled: model.selected = checked
                                timerItem: root.timerItem
                                text: model.text
                            }
                        }
                    }
                }
            }

            // Weekdays.
            Item {
                Column {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 16
                    Repeater {
                        model: root.dayOfWeekModel
                        TpTimerEditButtonDelegate {
                            width: 256
                            height: 56
                            checkable: true
                            checked: model.selected
                            onToggled: model.selected = checked
                            timerItem: root.timerItem
                            text: model.text
                        }
                    }
                }
            }

            // Days of the month.
            Grid {
                columns: 10
                spacing: 16
                Repeater {
                    model: root.dayOfMonthModel
                    TpTimerEditButtonDelegate {
                        width: 56
                        height: 56
                        checkable: true
                        checked: model.selected
                        onToggled: model.selected = checked
                        timerItem: root.timerItem
                        text: model.text
                    }
                }
            }

            // Months, six to a column.
            Grid {
                rows: 6
                flow: Grid.TopToBottom
                rowSpacing: 16
                columnSpacing: 376
                Repeater {
                    model: root.monthModel
                    TpTimerEditButtonDelegate {
                        width: 256
                        height: 56
                        checkable: true
                        checked: model.selected
                        onToggled: model.selected = checked
                        timerItem: root.timerItem
                        text: model.text
                    }
                }
            }

            // Year.
            Column {
                spacing: 16
                TpTimerEditButtonDelegate {
                    id: setYear
                    width: 256
                    height: 56
                    checkable: true
                    checked: root.useYear
                    onToggled: root.useYear = checked
                    timerItem: root.timerItem
                    text: qsTr("Set year")
                }
                TpTimerEditSpinBox {
                    width: 400
                    height: 56
                    from: 0
                    to: 5000
                    value: root.year
                    onValueModified: root.year = value
                    enabled: setYear.checked
                    timerItem: root.timerItem
                }
            }
        }
    }
}
