import QtQuick 2.12
import Touchpanel 1.0
import "../widgetitems"

// An indicator: its look at a preview value, set by dragging across it or by the wheel.
Item {
    id: root

    property int value: 255
    readonly property int orientation: widgetOrientation === Qt.Horizontal ? Qt.Horizontal : Qt.Vertical
    readonly property var shadowItems: {
        var items = []
        for (var i = 0; i < rows.count; ++i) {
            if (rows.itemAt(i))
                items = items.concat(rows.itemAt(i).delegate.shadowItems)
        }
        return items
    }

    Repeater {
        id: rows
        model: widgetModel
        delegate: Item {
            id: row
            readonly property alias delegate: indicatorDelegate

            width: root.width
            height: root.height
            states: State {
                name: "circleState"
                when: indicatorDelegate.indicatorItem.indicatorType === TpIndicatorItem.CircleIndicator
                PropertyChanges {
                    target: row
                    width: Math.min(root.width, root.height)
                    height: Math.min(root.width, root.height)
                    x: (root.width - Math.min(root.width, root.height)) / 2
                    y: (root.height - Math.min(root.width, root.height)) / 2
                }
            }

            TpIndicatorItemDelegate {
                id: indicatorDelegate
                anchors.fill: parent
                itemOrientation: root.orientation
                progress: root.value / 255
                indicatorItem: TpIndicatorItem {
                    margins.topMargin: model.topMargin
                    margins.bottomMargin: model.bottomMargin
                    margins.leftMargin: model.leftMargin
                    margins.rightMargin: model.rightMargin
                    backgroundMargins: model.backgroundMargins
                    background.color: model.fillColor
                    background.brushType: model.fillType
                    background.image: model.backgroundImage
                    foreground.color: model.foregroundColor
                    foreground.brushType: model.foregroundType
                    border.color: model.borderColor
                    border.width: model.borderWidth
                    border.penType: model.borderType
                    valueText.enabled: model.showValue
                    valueText.font: model.valueFont
                    valueText.color: model.valueColor
                    valueText.alignment: model.valueAlignment
                    valueText.mode: model.valueMode
                    valueText.minValue: model.minValue
                    valueText.maxValue: model.maxValue
                    valueText.textUnits: model.valueUnits
                    valueText.horizontalOffset: model.valueHorizontalOffset
                    valueText.verticalOffset: model.valueVerticalOffset
                    valueText.precision: model.valuePrecision
                    valueText.trailingZeros: model.valueTrailingZeros
                    label.text: model.text
                    label.color: model.labelColor
                    label.font: model.labelFont
                    label.alignment: model.textAlignment
                    label.enabled: model.textEnabled
                    label.horizontalOffset: model.labelHorizontalOffset
                    label.verticalOffset: model.labelVerticalOffset
                    label.textAlignment: model.labelTextAlignment
                    opacity: model.opacity
                    startAngle: model.startAngle
                    spanAngle: model.spanAngle
                    roundedCorners: model.roundedCorners
                    indicatorType: model.indicatorType
                    radius: model.radius
                    radiusUnits: model.radiusUnits
                    shadow.color: model.shadowColor
                    shadow.horizontalOffset: model.shadowHorizontalOffset
                    shadow.verticalOffset: model.shadowVerticalOffset
                    shadow.enabled: model.shadowEnabled
                    shadow.radius: model.shadowRadius
                    padding: model.padding
                    thickness: model.sliderThickness
                }
            }

            MouseArea {
                anchors.fill: indicatorDelegate
                acceptedButtons: Qt.LeftButton
                function setFrom(mouse) {
                    root.value = Math.max(0, Math.min(255, mouse.x / indicatorDelegate.width * 255))
                }
                onPressed: setFrom(mouse)
                onPositionChanged: setFrom(mouse)
                onWheel: {
                    var next = Math.max(0, Math.min(255, root.value + wheel.angleDelta.y / 120))
                    if (next !== root.value)
                        root.value = next
                }
            }
        }
    }
}
