import QtQuick 2.12
import QtQuick.Controls 2.12
import Touchpanel 1.0
import "../widgetitems"
import "../scripts/TouchpanelFunctions.js" as Functions

// A slider: its track with the filled part, and the normal handle, or the pressed one
// while the slider is held.
Slider {
    id: control

    readonly property bool keepHandleInside: widgetModel.keepHandleInsideTrack
    property int backgroundPadding: 0
    property rect delegateRect: Qt.rect(0, 0, width, height)
    readonly property var shadowItems: {
        var items = [handleItem]
        for (var i = 0; i < backgroundRows.count; ++i) {
            if (backgroundRows.itemAt(i))
                items = items.concat(backgroundRows.itemAt(i).shadowItems)
        }
        return items
    }

    orientation: widgetOrientation === Qt.Horizontal ? Qt.Horizontal : Qt.Vertical
    anchors.fill: parent
    padding: 0

    TpSliderBackgroundProxy {
        id: backgroundProxy
        sourceModel: widgetModel
    }

    TpSliderHandleProxy {
        id: handleProxy
        sourceModel: widgetModel
    }

    background: Item {
        Repeater {
            id: backgroundRows
            model: backgroundProxy
            delegate: TpSliderBackgroundItemDelegate {
                width: control.width
                height: control.height
                itemOrientation: control.orientation
                progress: control.horizontal ? control.visualPosition : 1 - control.visualPosition
                Component.onCompleted: control.backgroundPadding = Qt.binding(function () { return model.padding })
                sliderBackgroundItem: TpSliderBackgroundItem {
                    opacity: model.opacity
                    thickness: model.sliderThickness
                    background.color: model.fillColor
                    background.brushType: model.fillType
                    background.image: model.backgroundImage
                    foreground.color: model.foregroundColor
                    foreground.brushType: model.foregroundType
                    foreground.image: model.foregroundImage
                    border.color: model.borderColor
                    border.width: model.borderWidth
                    border.penType: model.borderType
                    textLabel.text: model.text
                    textLabel.color: model.labelColor
                    textLabel.font: model.labelFont
                    textLabel.alignment: model.textAlignment
                    textLabel.enabled: model.textEnabled
                    textLabel.horizontalOffset: model.labelHorizontalOffset
                    textLabel.verticalOffset: model.labelVerticalOffset
                    textLabel.textAlignment: model.labelTextAlignment
                    valueLabel.enabled: model.showValue
                    valueLabel.font: model.valueFont
                    valueLabel.color: model.valueColor
                    valueLabel.alignment: model.valueAlignment
                    valueLabel.mode: model.valueMode
                    valueLabel.minValue: model.minValue
                    valueLabel.maxValue: model.maxValue
                    valueLabel.textUnits: model.valueUnits
                    valueLabel.horizontalOffset: model.valueHorizontalOffset
                    valueLabel.verticalOffset: model.valueVerticalOffset
                    valueLabel.precision: model.valuePrecision
                    valueLabel.trailingZeros: model.valueTrailingZeros
                    margins.leftMargin: model.leftMargin
                    margins.rightMargin: model.rightMargin
                    margins.topMargin: model.topMargin
                    margins.bottomMargin: model.bottomMargin
                    margins.leftMarginUnits: model.leftMarginUnits
                    margins.rightMarginUnits: model.rightMarginUnits
                    margins.topMarginUnits: model.topMarginUnits
                    margins.bottomMarginUnits: model.bottomMarginUnits
                    margins.theSame: model.marginsTheSame
                    radius: model.radius
                    radiusUnits: model.radiusUnits
                    shadow.color: model.shadowColor
                    shadow.horizontalOffset: model.shadowHorizontalOffset
                    shadow.verticalOffset: model.shadowVerticalOffset
                    shadow.enabled: model.shadowEnabled
                    shadow.radius: model.shadowRadius
                    padding: model.padding
                }
            }
        }
    }

    handle: Item {
        id: handleItem

        property real normalWidth: 10
        property real normalHeight: 10
        property real pressedWidth: 10
        property real pressedHeight: 10

        readonly property real p: control.visualPosition
        readonly property real bp: control.backgroundPadding
        readonly property rect r: control.delegateRect

        implicitWidth: 26
        implicitHeight: 26
        width: Math.max(normalWidth, pressedWidth)
        height: Math.max(normalHeight, pressedHeight)
        x: control.horizontal
           ? (control.keepHandleInside ? control.leftPadding + p * (control.availableWidth - width)
                                       : Functions.mix(control.leftPadding + bp - width / 2, control.availableWidth - bp - width / 2, p))
           : control.leftPadding + control.availableWidth / 2 - width / 2
        y: control.horizontal
           ? r.y + r.height / 2 - height / 2
           : (control.keepHandleInside ? Functions.mix(r.y, r.y + r.height - height, p)
                                       : Functions.mix(r.y + bp - height / 2, r.y + r.height - bp - height / 2, p))

        Repeater {
            model: handleProxy
            delegate: TpSliderHandleItemDelegate {
                anchors.centerIn: parent
                visible: index === (control.pressed ? 1 : 0)
                onWidthChanged: index === 0 ? handleItem.normalWidth = width : handleItem.pressedWidth = width
                onHeightChanged: index === 0 ? handleItem.normalHeight = height : handleItem.pressedHeight = height
                Component.onCompleted: {
                    if (index === 0) {
                        handleItem.normalWidth = width
                        handleItem.normalHeight = height
                    } else {
                        handleItem.pressedWidth = width
                        handleItem.pressedHeight = height
                    }
                }
                sliderHandle: TpSliderHandleItem {
                    width: model.handleWidth
                    height: model.handleHeight
                    background.color: model.fillColor
                    background.brushType: model.fillType
                    background.image: model.backgroundImage
                    border.color: model.borderColor
                    border.width: model.borderWidth
                    border.penType: model.borderType
                    radius: model.radius
                    radiusUnits: model.radiusUnits
                    opacity: model.opacity
                    shadow.color: model.shadowColor
                    shadow.horizontalOffset: model.shadowHorizontalOffset
                    shadow.verticalOffset: model.shadowVerticalOffset
                    shadow.enabled: model.shadowEnabled
                    shadow.radius: model.shadowRadius
                }
            }
        }
    }
}
