import QtQuick 2.12

// The navigation pad: zoom in and out, pan in four directions, back to the centre.
Grid {
    id: pad

    readonly property int navSpeed: 20
    readonly property int zoomInterval: 50

    signal moveUp()
    signal moveDown()
    signal moveLeft()
    signal moveRight()
    signal moveCenter()
    signal zoomIn()
    signal zoomOut()

    columns: 3
    spacing: 5

    // Repeats a signal while its button is held; zooming also fires once at the press.
    component RepeatButton: NavigationButton {
        id: repeatButton
        property bool fireAtPress: false
        signal fire()
        onPressed: { if (fireAtPress) fire(); repeat.start() }
        onReleased: repeat.stop()
        Timer { id: repeat; interval: pad.zoomInterval; repeat: true; onTriggered: repeatButton.fire() }
    }

    RepeatButton { symbol: "+"; fireAtPress: true; onFire: pad.zoomIn() }
    RepeatButton { symbol: "\u25BC"; onFire: pad.moveUp() }
    RepeatButton { symbol: "\u2212"; fireAtPress: true; onFire: pad.zoomOut() }
    RepeatButton { symbol: "\u25B6"; onFire: pad.moveLeft() }
    NavigationButton { symbol: "\u25CF"; onClicked: pad.moveCenter() }
    RepeatButton { symbol: "\u25C0"; onFire: pad.moveRight() }
    Item { width: 25; height: 25 }
    RepeatButton { symbol: "\u25B2"; onFire: pad.moveDown() }
}
