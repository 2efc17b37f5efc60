import QtQuick 2.10

// An entry of the main window's pop-up menus: 26 px, 15 px text, hover fill, optional status dot.
Item {
    id: row

    property var style: ({})
    property string text: ""
    property bool isEnabled: true
    property bool statusDot: false
    property bool statusFilled: false
    property color dotColor: "white"
    readonly property real implicitTextWidth: label.implicitWidth + (statusDot ? 16 : 0)
    readonly property var _style: style || ({})

    signal clicked()

    width: parent ? parent.width : 150
    height: visible ? 26 : 0

    Rectangle {
        anchors.fill: parent
        color: row._style.secondary_window_bg_color || "#262626"
        visible: mouseArea.containsMouse && row.isEnabled
    }

    Rectangle {
        id: dot
        objectName: "menu_row_dot"
        visible: row.statusDot
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 8
        height: 8
        radius: 4
        border.width: 1
        border.color: row.dotColor
        color: row.statusFilled ? row.dotColor : "transparent"
    }

    Text {
        id: label
        objectName: "menu_row_label"
        anchors.left: parent.left
        anchors.leftMargin: row.statusDot ? 26 : 10
        anchors.verticalCenter: parent.verticalCenter
        text: row.text
        textFormat: Text.PlainText
        font.family: fontRegularFamily
        font.pixelSize: 15
        color: row._style.primary_window_text_color || "#ffffff"
        opacity: row.isEnabled ? 1 : 0.4
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        enabled: row.isEnabled
        cursorShape: Qt.PointingHandCursor
        onClicked: row.clicked()
    }
}
