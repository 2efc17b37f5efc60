import QtQuick 2.10

// A ring of dots that turns while `running`.
Item {
    id: indicator

    property bool running: true
    property color color: "#ffffff"

    implicitWidth: 30
    implicitHeight: 30
    visible: running

    Item {
        id: ring
        anchors.fill: parent

        Repeater {
            model: 8
            Rectangle {
                readonly property real angle: index * Math.PI / 4
                width: indicator.width / 6
                height: width
                radius: width / 2
                color: indicator.color
                opacity: 0.25 + 0.75 * index / 7
                x: indicator.width / 2 - width / 2 + Math.cos(angle) * (indicator.width / 2 - width / 2)
                y: indicator.height / 2 - height / 2 + Math.sin(angle) * (indicator.height / 2 - height / 2)
            }
        }

        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
            running: indicator.running && indicator.visible
        }
    }
}
