import QtQuick 2.12
import Touchpanel 1.0
import "touchpanel"

// Draws the widgets of one page, 1280 x 800 page pixels, later rows on top.
Item {
    id: root

    property var page: null

    signal openTimerDialog(var timerItem, var sectionIndex)
    signal openColorPickerDialog(var colorItem)
    signal openLogBookDialog(var logBookItem)

    width: 1280
    height: 800
    transformOrigin: Item.Center

    readonly property var viewNames: ["TpButton", "TpBistableButton", "TpClock", "TpControl", "TpIndicator",
                                      "TpSlider", "TpStaticWidget", "TpTimerWidget", "TpColorPickerWidget",
                                      "TpLogBookWidget"]

    function viewUrl(type) {
        var name = (type >= 0 && type < viewNames.length) ? viewNames[type] : "TpStaticWidget"
        return "qrc:/qml/touchpanel/widgets/" + name + ".qml"
    }

    Repeater {
        model: root.page
        delegate: Item {
            x: widgetX
            y: widgetY
            width: widgetWidth
            height: widgetHeight
            z: index

            ShadowItem {
                shadowSourceItem: loader
                shadowItems: loader.item ? [loader.item].concat(loader.item.shadowItems) : []
                shadowEnabled: widgetShadowEnabled
                horizontalOffset: widgetShadowHorizontalOffset
                verticalOffset: widgetShadowVerticalOffset
                shadowColor: widgetShadowColor
                shadowRadius: widgetShadowRadius
            }

            Loader {
                id: loader
                anchors.fill: parent
                property var widgetModel: widgetPtr
                property int widgetOrientation: model.widgetOrientation
                property bool shadowEnabled: widgetShadowEnabled
                property int shadowHorizontalOffset: widgetShadowHorizontalOffset
                property int shadowVerticalOffset: widgetShadowVerticalOffset
                property color shadowColor: widgetShadowColor
                property real shadowRadius: widgetShadowRadius
                source: root.viewUrl(widgetType)
            }

            Connections {
                target: loader.item
                ignoreUnknownSignals: true
                function onSectionClicked(timerItem, sectionIndex) { root.openTimerDialog(timerItem, sectionIndex) }
                function onClicked(item) { if (widgetType === 8) root.openColorPickerDialog(item); else if (widgetType === 9) root.openLogBookDialog(item) }
            }
        }
    }
}
