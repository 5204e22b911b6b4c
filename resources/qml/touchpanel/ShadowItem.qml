import QtQuick 2.12
import QtGraphicalEffects 1.0
import Touchpanel 1.0

// The drop shadow of a look: captures its source and the parts that stick out of it and
// redraws them in place with the shadow. A sibling of the source, which it fills.
Loader {
    id: root

    property Item shadowSourceItem: null
    property var shadowItems: []
    property bool shadowEnabled: false
    property int horizontalOffset: 0
    property int verticalOffset: 0
    property color shadowColor: "black"
    property real shadowRadius: 0

    anchors.fill: shadowSourceItem
    active: shadowEnabled && shadowSourceItem !== null

    sourceComponent: Item {
        ShadowRectangle {
            id: shadowRectangle
            source: root.shadowSourceItem
            items: root.shadowItems
        }

        ShaderEffectSource {
            id: effectSource
            sourceItem: root.shadowSourceItem
            sourceRect: shadowRectangle.rect
            textureSize: Qt.size(shadowRectangle.rectSize.width * 2, shadowRectangle.rectSize.height * 2)
            hideSource: true
            visible: false
            anchors.fill: parent
            anchors.topMargin: shadowRectangle.topMargin
            anchors.bottomMargin: shadowRectangle.bottomMargin
            anchors.leftMargin: shadowRectangle.leftMargin
            anchors.rightMargin: shadowRectangle.rightMargin
            // Switching the shadow off shows the source again.
            Component.onDestruction: hideSource = false
        }

        DropShadow {
            anchors.fill: effectSource
            source: effectSource
            transparentBorder: true
            horizontalOffset: root.horizontalOffset
            verticalOffset: root.verticalOffset
            color: root.shadowColor
            radius: root.shadowRadius
            samples: Math.min(64, 1 + 2 * Math.ceil(root.shadowRadius))
        }
    }
}
