import QtQuick 2.10

// A text link of the game page's bottom row.
Text {
    id: link

    property var style: ({})

    signal clicked()

    textFormat: Text.PlainText
    font.family: fontRegularFamily
    font.pixelSize: 13
    color: (style || {}).window_links_text_color || "#ffffff"
    opacity: mouseArea.pressed ? 0.76 : mouseArea.containsMouse ? 0.84 : 1

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: link.clicked()
    }
}
