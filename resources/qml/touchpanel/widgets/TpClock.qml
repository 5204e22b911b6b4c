import QtQuick 2.12
import Touchpanel 1.0
import "../widgetitems"

// A clock: its clock look, digital or analog.
Item {
    id: root

    readonly property var shadowItems: {
        var items = []
        for (var i = 0; i < looks.count; ++i) {
            if (looks.itemAt(i))
                items = items.concat(looks.itemAt(i).shadowItems)
        }
        return items
    }

    Repeater {
        id: looks
        model: widgetModel
        delegate: TpClockItemDelegate {
            anchors.fill: parent
            clockItem: TpClockItem {
                timeFormat: model.timeFormat
                clockType: model.clockType
                clockDescription: model.clockDescription
                background.color: model.fillColor
                background.brushType: model.fillType
                background.image: model.backgroundImage
                border.color: model.borderColor
                border.width: model.borderWidth
                border.penType: model.borderType
                radius: model.radius
                radiusUnits: model.radiusUnits
                opacity: model.opacity
                margins.leftMargin: model.leftMargin
                margins.rightMargin: model.rightMargin
                margins.topMargin: model.topMargin
                margins.bottomMargin: model.bottomMargin
                margins.leftMarginUnits: model.leftMarginUnits
                margins.rightMarginUnits: model.rightMarginUnits
                margins.topMarginUnits: model.topMarginUnits
                margins.bottomMarginUnits: model.bottomMarginUnits
                margins.theSame: model.marginsTheSame
                margins.relative: false
                label.text: model.text
                label.color: model.labelColor
                label.font: model.labelFont
                label.alignment: model.textAlignment
                label.enabled: true
                label.horizontalOffset: model.labelHorizontalOffset
                label.verticalOffset: model.labelVerticalOffset
                label.textAlignment: model.labelTextAlignment
                shadow.color: model.shadowColor
                shadow.horizontalOffset: model.shadowHorizontalOffset
                shadow.verticalOffset: model.shadowVerticalOffset
                shadow.enabled: model.shadowEnabled
                shadow.radius: model.shadowRadius
            }
        }
    }
}
