import QtQuick 2.12
import Touchpanel 1.0
import "touchpanel/widgetitems"

// The live preview of one look: the delegate of the look's kind, drawn at the size of the
// widget being designed and scaled to fit the view.
TpItemPreviewCpp {
    id: root

    property int itemType: 0
    readonly property QtObject itemObject: loader.item ? loader.item.look : null
    property int targetWidgetWidth: typeof widgetDialog !== "undefined" && widgetDialog ? widgetDialog.targetWidgetWidth : 200
    property int targetWidgetHeight: typeof widgetDialog !== "undefined" && widgetDialog ? widgetDialog.targetWidgetHeight : 80
    property int targetWidgetOrientation: typeof widgetDialog !== "undefined" && widgetDialog ? widgetDialog.targetWidgetOrientation : Qt.Horizontal

    Item {
        id: frame
        anchors.centerIn: parent
        // A slider handle has a size of its own; every other look fills the widget.
        readonly property bool handle: root.itemType === 3 && loader.item !== null
        width: Math.max(1, handle ? loader.item.look.width : root.targetWidgetWidth)
        height: Math.max(1, handle ? loader.item.look.height : root.targetWidgetHeight)
        scale: Math.min(root.width / width, root.height / height)
        // Labels placed beside the track or indicator stay in sight.
        clip: root.itemType !== 2 && root.itemType !== 4

        Loader {
            id: loader
            anchors.fill: parent
            sourceComponent: {
                switch (root.itemType) {
                case 1: return rectangleLook
                case 2: return sliderTrackLook
                case 3: return sliderHandleLook
                case 4: return indicatorLook
                case 5: return clockLook
                case 6: return timerDisplayLook
                case 7: return timerEditLook
                case 8: return colorPickerDisplayLook
                case 9: return colorPickerEditLook
                case 10: return logBookPreviewLook
                case 11: return logBookFullLook
                default: return null
                }
            }
        }
    }

    Component { id: rectangleLook; TpItemRectangleDelegate { readonly property var look: rectangleItem } }
    Component {
        id: sliderTrackLook
        TpSliderBackgroundItemDelegate {
            readonly property var look: sliderBackgroundItem
            itemOrientation: root.targetWidgetOrientation
            progress: 0.5
        }
    }
    Component { id: sliderHandleLook; TpSliderHandleItemDelegate { readonly property var look: sliderHandle } }
    Component {
        id: indicatorLook
        TpIndicatorItemDelegate {
            readonly property var look: indicatorItem
            itemOrientation: root.targetWidgetOrientation
            progress: 0.5
        }
    }
    Component { id: clockLook; TpClockItemDelegate { readonly property var look: clockItem } }
    Component { id: timerDisplayLook; TpTimerDisplayDelegate { readonly property var look: timerItem } }
    Component { id: timerEditLook; TpTimerEditDelegate { readonly property var look: timerItem } }
    Component { id: colorPickerDisplayLook; TpColorPickerDisplayDelegate { readonly property var look: colorPickerItem } }
    Component { id: colorPickerEditLook; TpColorPickerEditDelegate { readonly property var look: colorPickerItem } }
    Component { id: logBookPreviewLook; TpLogBookPreviewDelegate { readonly property var look: logBookItem } }
    Component { id: logBookFullLook; TpLogBookFullDelegate { readonly property var look: logBookItem } }
}
