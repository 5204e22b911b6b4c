import QtQuick 2.12

// A text placed in its parent by a touch-panel label's alignment and offsets: the
// horizontal part anchors it left, centred or right, the vertical part top, centred or
// bottom; positive offsets always move it right and down.
Text {
    id: placed

    property int placement: Qt.AlignCenter
    property int horizontalOffset: 0
    property int verticalOffset: 0
    property int textAlignment: Qt.AlignLeft

    x: (placement & Qt.AlignLeft) ? horizontalOffset
        : (placement & Qt.AlignHCenter) ? (parent.width - width) / 2 + horizontalOffset
        : parent.width - width + horizontalOffset
    y: (placement & Qt.AlignTop) ? verticalOffset
        : (placement & Qt.AlignVCenter) ? (parent.height - height) / 2 + verticalOffset
        : parent.height - height + verticalOffset
    horizontalAlignment: (textAlignment & Qt.AlignRight) ? Text.AlignRight
        : (textAlignment & Qt.AlignHCenter) ? Text.AlignHCenter
        : (textAlignment & Qt.AlignJustify) ? Text.AlignJustify : Text.AlignLeft
}
