.pragma library

// Lengths of touch-panel looks come as a value and a unit: 0 pixels, otherwise percent.

function radiusWithUnits(item, radius, radiusUnits) {
    if (!radiusUnits)
        return radius
    return Math.min(item.width, item.height) * radius * 0.01
}

function itemLength(itemLen, value, units) {
    if (!units)
        return value
    return itemLen * 0.01 * value
}

function mix(value_1, value_2, factor) {
    return value_1 * (1 - factor) + value_2 * factor
}

function pointDiff(point_1, point_2) {
    return Qt.point(point_2.x - point_1.x, point_2.y - point_1.y)
}

function itemRight(item) {
    return item.x + item.width
}

function itemBottom(item) {
    return item.y + item.height
}

function itemHorizontalCenter(item) {
    return item.x + item.width / 2
}

function itemVerticalCenter(item) {
    return item.y + item.height / 2
}

function itemCenter(item) {
    return Qt.point(itemHorizontalCenter(item), itemVerticalCenter(item))
}

function vectorLength(point_1, point_2) {
    var dx = point_2.x - point_1.x
    var dy = point_2.y - point_1.y
    return Math.sqrt(dx * dx + dy * dy)
}

// The value text of slider tracks and indicators at progress p (0 to 1).
function valueText(valueLabel, p) {
    if (!valueLabel)
        return ""
    if (valueLabel.mode === 0)
        return Math.round(p * 100) + " %"
    return valueLabel.displayValue(mix(valueLabel.minValue, valueLabel.maxValue, p), valueLabel.precision,
                                   valueLabel.trailingZeros) + valueLabel.textUnits
}

// One margin of a look's TpItemMargin in pixels: top and bottom percentages of the height,
// left and right of the width; with theSame, every side takes the top margin.
function boxMargin(margins, side, width, height) {
    if (!margins)
        return 0
    var value, units
    if (margins.theSame) {
        value = margins.topMargin
        units = margins.topMarginUnits
    } else if (side === "top") {
        value = margins.topMargin
        units = margins.topMarginUnits
    } else if (side === "bottom") {
        value = margins.bottomMargin
        units = margins.bottomMarginUnits
    } else if (side === "left") {
        value = margins.leftMargin
        units = margins.leftMarginUnits
    } else {
        value = margins.rightMargin
        units = margins.rightMarginUnits
    }
    var length = (side === "top" || side === "bottom") ? height : width
    return itemLength(length, value, units)
}
