import QtQuick 2.12
import Touchpanel 1.0
import "../widgetitems"

// A timer on the page; a click on a section asks for the timer's editor at that section.
Item {
    id: root

    readonly property var shadowItems: {
        var items = []
        for (var i = 0; i < rows.count; ++i) {
            if (rows.itemAt(i))
                items = items.concat(rows.itemAt(i).shadowItems)
        }
        return items
    }

    signal sectionClicked(TpTimerEditItem timerItem, var sectionIndex)

    Repeater {
        id: rows
        model: widgetModel
        delegate: TpTimerDisplayDelegate {
            id: display
            readonly property var source: model.timerDisplay
            width: root.width
            height: root.height
            onSectionClicked: root.sectionClicked(model.timerEdit, sectionIndex)
            timerItem: TpTimerDisplayItem {
                background.color: display.source.background.color
                background.brushType: display.source.background.brushType
                background.image: display.source.background.image
                border.color: display.source.border.color
                border.width: display.source.border.width
                border.penType: display.source.border.penType
                label.color: display.source.label.color
                label.font: display.source.label.font
                label.text: display.source.label.text
                sectionBackground.color: display.source.sectionBackground.color
                sectionBackground.brushType: display.source.sectionBackground.brushType
                sectionBackground.image: display.source.sectionBackground.image
                sectionBorder.color: display.source.sectionBorder.color
                sectionBorder.width: display.source.sectionBorder.width
                sectionBorder.penType: display.source.sectionBorder.penType
                sectionLabel.text: display.source.sectionLabel.text
                sectionLabel.color: display.source.sectionLabel.color
                sectionLabel.font: display.source.sectionLabel.font
                sectionLabel.enabled: display.source.sectionLabel.enabled
                activeSections: display.source.activeSections
                leftMargin: display.source.leftMargin
                leftMarginUnits: display.source.leftMarginUnits
                rightMargin: display.source.rightMargin
                rightMarginUnits: display.source.rightMarginUnits
                gap: display.source.gap
                gapUnits: display.source.gapUnits
                shadow.enabled: display.source.shadow.enabled
                shadow.horizontalOffset: display.source.shadow.horizontalOffset
                shadow.verticalOffset: display.source.shadow.verticalOffset
                shadow.color: display.source.shadow.color
                shadow.radius: display.source.shadow.radius
                sectionShadow.enabled: display.source.sectionShadow.enabled
                sectionShadow.horizontalOffset: display.source.sectionShadow.horizontalOffset
                sectionShadow.verticalOffset: display.source.sectionShadow.verticalOffset
                sectionShadow.color: display.source.sectionShadow.color
                sectionShadow.radius: display.source.sectionShadow.radius
                radius: display.source.radius
                radiusUnits: display.source.radiusUnits
                sectionRadius: display.source.sectionRadius
                sectionRadiusUnits: display.source.sectionRadiusUnits
            }
        }
    }
}
