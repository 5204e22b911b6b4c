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

    RepeatButton { icon: "nav_zoomin"; fireAtPress: true; onFire: pad.zoomIn() }
    RepeatButton { icon: "nav_dn"; onFire: pad.moveUp() }
    RepeatButton { icon: "nav_zoomout"; fireAtPress: true; onFire: pad.zoomOut() }
    RepeatButton { icon: "nav_rt"; onFire: pad.moveLeft() }
    NavigationButton { icon: "nav_center"; onClicked: pad.moveCenter() }
    RepeatButton { icon: "nav_lt"; onFire: pad.moveRight() }
    Item { width: 25; height: 25 }
    RepeatButton { icon: "nav_up"; onFire: pad.moveDown() }
}
