import QtQuick 2.12
import Touchpanel 1.0

// A rectangle look bound to the row of the widget model it is made in (the roles of the
// delegate's "model" by name).
TpItemRectangle {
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
    label.enabled: model.textEnabled
    label.horizontalOffset: model.labelHorizontalOffset
    label.verticalOffset: model.labelVerticalOffset
    label.textAlignment: model.labelTextAlignment
    geometryType: model.geometryType
    shadow.color: model.shadowColor
    shadow.horizontalOffset: model.shadowHorizontalOffset
    shadow.verticalOffset: model.shadowVerticalOffset
    shadow.enabled: model.shadowEnabled
    shadow.radius: model.shadowRadius
}
