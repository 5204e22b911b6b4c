import QtQuick 2.12
import Touchpanel 1.0
import "../.."
import "../widgetitems"

// Timer display look editor: a new display look bound to the dialog's editors, drawn at
// the timer's size.
TpEditItem {
    id: root
    editedItem: delegate.timerItem
    targetWidgetWidth: timerDialog.targetWidgetWidth
    targetWidgetHeight: timerDialog.targetWidgetHeight

    TpTimerDisplayDelegate {
        id: delegate
        anchors.fill: parent
        timerItem: TpTimerDisplayItem {
            background.color: backgroundWidget.color
            background.brushType: backgroundWidget.fillType
            background.image: backgroundWidget.image
            border.color: backgroundBorderWidget.color
            border.penType: backgroundBorderWidget.contourType
            border.width: backgroundBorderWidget.lineWidth
            label.color: fontWidget.color
            label.font.pixelSize: fontWidget.fontSize
            label.font.family: fontWidget.fontFamily
            label.font.bold: fontWidget.bold
            label.font.italic: fontWidget.italic
            label.font.strikeout: fontWidget.strikeOut
            label.font.underline: fontWidget.underline
            label.font.overline: fontWidget.overline
            sectionBackground.color: sectionBackgroundWidget.color
            sectionBackground.brushType: sectionBackgroundWidget.fillType
            sectionBackground.image: sectionBackgroundWidget.image
            sectionBorder.color: sectionBorderWidget.color
            sectionBorder.penType: sectionBorderWidget.contourType
            sectionBorder.width: sectionBorderWidget.lineWidth
            sectionLabel.color: sectionFontWidget.color
            sectionLabel.font.pixelSize: sectionFontWidget.fontSize
            sectionLabel.font.family: sectionFontWidget.fontFamily
            sectionLabel.font.bold: sectionFontWidget.bold
            sectionLabel.font.italic: sectionFontWidget.italic
            sectionLabel.font.strikeout: sectionFontWidget.strikeOut
            sectionLabel.font.underline: sectionFontWidget.underline
            sectionLabel.font.overline: sectionFontWidget.overline
            activeSections: editableSectionsEditor.sections
            leftMargin: spacingEditor.leftMargin
            leftMarginUnits: spacingEditor.leftMarginUnits
            rightMargin: spacingEditor.rightMargin
            rightMarginUnits: spacingEditor.rightMarginUnits
            gap: spacingEditor.gap
            gapUnits: spacingEditor.gapUnits
            shadow.enabled: backgroundShadowGroupBox.checked
            shadow.color: Qt.rgba(backgroundShadowEditor.color.r, backgroundShadowEditor.color.g, backgroundShadowEditor.color.b, backgroundShadowEditor.opacity * 0.01)
            shadow.horizontalOffset: backgroundShadowEditor.horizontalOffset
            shadow.verticalOffset: backgroundShadowEditor.verticalOffset
            shadow.radius: backgroundShadowEditor.radius
            sectionShadow.enabled: sectionShadowGroupBox.checked
            sectionShadow.color: Qt.rgba(sectionShadowEditor.color.r, sectionShadowEditor.color.g, sectionShadowEditor.color.b, sectionShadowEditor.opacity * 0.01)
            sectionShadow.horizontalOffset: sectionShadowEditor.horizontalOffset
            sectionShadow.verticalOffset: sectionShadowEditor.verticalOffset
            sectionShadow.radius: sectionShadowEditor.radius
            radius: radiusEditor.radius
            radiusUnits: radiusEditor.radiusUnits
            sectionRadius: sectionRadiusEditor.radius
            sectionRadiusUnits: sectionRadiusEditor.radiusUnits
            hourFormat: displayFormatEditor.hourFormat
            weekDayFormat: displayFormatEditor.weekDayFormat
            monthFormat: displayFormatEditor.monthFormat
        }
    }
}
