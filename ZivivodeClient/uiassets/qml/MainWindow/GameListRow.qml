import QtQuick 2.10
import "../UI"

// A row of the main window's games list: icon (or the name's first letter) and the name.
Rectangle {
    id: row

    property var style: ({})
    property string name: ""
    property string iconSource: ""
    property bool selected: false
    readonly property var _style: style || ({})

    signal clicked()

    width: 179
    height: 48
    color: selected ? (_style.secondary_window_bg_color || "#262626") : "transparent"
    border.width: selected ? 1 : 0
    border.color: _style.secondary_button_color || "#40ffffff"
    opacity: !selected && mouseArea.pressed ? 0.8 : 1

    Image {
        id: icon
        objectName: "game_list_row_icon"
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 30
        height: 30
        fillMode: Image.PreserveAspectFit
        visible: row.iconSource !== ""
        source: row.iconSource !== "" ? row.iconSource : ""
    }

    Text {
        objectName: "game_list_row_letter"
        anchors.centerIn: icon
        visible: row.iconSource === ""
        text: row.name.charAt(0)
        textFormat: Text.PlainText
        font.family: fontRegularFamily
        font.pixelSize: 16
        color: row._style.secondary_window_text_color || "#80ffffff"
    }

    Text {
        objectName: "game_list_row_name"
        anchors.left: icon.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: 19
        anchors.top: parent.top
        anchors.topMargin: 7
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 7
        verticalAlignment: Text.AlignVCenter
        // Set, not implied by the name's script, so that the name stays beside its icon when mirrored.
        horizontalAlignment: Text.AlignLeft
        text: row.name
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        elide: Text.ElideRight
        maximumLineCount: 2
        font.family: fontRegularFamily
        font.pixelSize: 13
        color: row._style.primary_window_text_color || "#ffffff"
        opacity: row.selected || mouseArea.containsMouse ? 1 : 0.6
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: row.clicked()
    }
}
