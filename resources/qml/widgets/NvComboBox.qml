import QtQuick 2.12
import QtQuick.Controls 2.12

// The application's combo box in the dark skin.
ComboBox {
    id: control

    readonly property int arrowWidth: 18
    readonly property color frameColor: !enabled ? "#505050" : activeFocus ? "#4b93e8" : "#262626"

    model: [qsTr("First"), qsTr("Second"), qsTr("Third")]
    font.pointSize: 10

    delegate: ItemDelegate {
        width: control.width
        height: 22
        padding: 8
        highlighted: control.highlightedIndex === index
        contentItem: Text {
            text: control.textRole ? (Array.isArray(control.model) ? modelData[control.textRole] : model[control.textRole]) : modelData
            color: "#d2d2d2"
            font: control.font
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            color: highlighted ? "#262626" : "#373737"
        }
    }

    indicator: Item {
        x: control.width - width
        width: control.arrowWidth
        height: control.height

        Image {
            anchors.centerIn: parent
            source: control.enabled ? "qrc:/assets/icons/inputs/select_dn_n.png" : "qrc:/assets/icons/inputs/select_dn_d.png"
        }
    }

    contentItem: Text {
        leftPadding: 8
        rightPadding: control.arrowWidth + control.spacing
        text: control.displayText
        font: control.font
        color: control.enabled ? "#d2d2d2" : "#505050"
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        implicitWidth: 120
        implicitHeight: 22
        radius: 4
        color: "#373737"
        border.width: 1
        border.color: control.frameColor

        Rectangle {
            x: parent.width - control.arrowWidth
            width: 1
            height: parent.height
            color: control.frameColor
        }
    }

    popup: Popup {
        y: control.height
        width: control.width
        implicitHeight: contentItem.implicitHeight + 2
        padding: 1

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: control.popup.visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex
            ScrollIndicator.vertical: ScrollIndicator { }
        }

        background: Rectangle {
            color: "#373737"
            border.color: "#262626"
        }
    }
}
