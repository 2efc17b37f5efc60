import QtQuick 2.10

// A pause, play or stop button of the game page's progress group, drawn in one colour and
// darkened when hovered or pressed.
Item {
    id: button

    property string icon: "pause"
    property color iconColor: "white"

    signal clicked()

    Item {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: mouseArea.pressed ? 1 : 0
        width: 9
        height: 9

        // Pause: two bars.
        Row {
            visible: button.icon === "pause"
            spacing: 3
            Rectangle { width: 3; height: 9; color: button.iconColor }
            Rectangle { width: 3; height: 9; color: button.iconColor }
        }
        // Stop: a square.
        Rectangle {
            visible: button.icon === "stop"
            anchors.fill: parent
            color: button.iconColor
        }
        // Play: a triangle.
        Canvas {
            id: triangle
            visible: button.icon === "play"
            anchors.fill: parent
            renderStrategy: Canvas.Cooperative
            onPaint: {
                var ctx = getContext("2d")
                ctx.reset()
                ctx.fillStyle = button.iconColor
                ctx.beginPath()
                ctx.moveTo(0, 0)
                ctx.lineTo(width, height / 2)
                ctx.lineTo(0, height)
                ctx.closePath()
                ctx.fill()
            }
        }
    }

    onIconColorChanged: triangle.requestPaint()

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: mouseArea.pressed ? 0.24 : mouseArea.containsMouse ? 0.16 : 0
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
