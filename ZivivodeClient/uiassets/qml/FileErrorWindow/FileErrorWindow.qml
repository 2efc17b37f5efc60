import QtQuick 2.10
import QtQuick.Window 2.3

// Start-up failure window. It is shown before any style is available, so its look is fixed, and
// possibly before the hub exists (an unusable configuration, a Steam start without windows).
Window {
    id: errorWindow

    property string message: errorMessage
    property int textSideMargin: 20
    property bool draggable: true

    // Moves the window by (dx, dy) unless less than 10 pixels of it would stay on the desktop.
    function moveBy(dx, dy) {
        var newX = x + dx
        var newY = y + dy
        var keep = 10
        var visibleWidth = Math.min(newX + width, Screen.desktopAvailableWidth) - Math.max(newX, 0)
        var visibleHeight = Math.min(newY + height, Screen.desktopAvailableHeight) - Math.max(newY, 0)
        if (visibleWidth >= keep && visibleHeight >= keep) {
            x = newX
            y = newY
        }
    }

    flags: Qt.FramelessWindowHint | Qt.Window
    // The hub's empty text re-evaluates the texts when it switches the language.
    title: qsTr("Error") + (ZivivodeManager ? ZivivodeManager.lang.emptyString : "")
    color: "#313131"
    width: 290
    height: titleText.height + 12 + messageArea.height + 20 + bottomRow.height
    visible: true

    MouseArea {
        property point pressPoint: Qt.point(0, 0)
        anchors.fill: parent
        enabled: errorWindow.draggable
        onPressed: pressPoint = Qt.point(mouse.x, mouse.y)
        onPositionChanged: if (pressed) errorWindow.moveBy(mouse.x - pressPoint.x, mouse.y - pressPoint.y)
    }

    Text {
        id: titleText
        y: 10
        anchors.horizontalCenter: parent.horizontalCenter
        text: errorWindow.title
        color: "#ffffff"
        font.family: fontRegularFamily
        font.pixelSize: 16
    }

    Rectangle {
        anchors.top: titleText.bottom
        anchors.topMargin: 12
        width: parent.width
        height: 1
        color: "#ffffff"
        opacity: 0.2
    }

    Item {
        id: messageArea
        anchors.top: titleText.bottom
        anchors.topMargin: 20
        width: parent.width
        height: messageText.height + 24

        Text {
            id: messageText
            objectName: "error_message_text"
            anchors.centerIn: parent
            width: parent.width - 2 * errorWindow.textSideMargin
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: errorWindow.message
            color: "#ffffff"
            font.family: fontRegularFamily
            font.pixelSize: 13
        }
    }

    Item {
        id: bottomRow
        anchors.bottom: parent.bottom
        width: parent.width
        height: 54

        Rectangle {
            width: parent.width
            height: 1
            color: "#ffffff"
            opacity: 0.2
        }

        Rectangle {
            id: okButton
            objectName: "ok_button"
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            width: 2 * okText.implicitWidth + 10
            height: okText.implicitHeight + 10
            radius: 3
            border.width: 1
            border.color: "#FFFFFF"
            color: okArea.pressed ? "#000000" : okArea.containsMouse ? "#8c000000" : "#45000000"

            Text {
                id: okText
                anchors.centerIn: parent
                text: qsTr("OK") + (ZivivodeManager ? ZivivodeManager.lang.emptyString : "")
                color: okArea.pressed || okArea.containsMouse ? "#CFFFFFFF" : "#FFFFFF"
                font.family: fontRegularFamily
                font.pixelSize: 15
            }

            MouseArea {
                id: okArea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: errorWindow.close()
            }
        }
    }
}
