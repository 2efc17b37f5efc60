import QtQuick 2.10
import "../UI"

// A tab of the main window's header: current, hovered or other, with a notification dot.
Item {
    id: tab

    property var style: ({})
    property string text: ""
    property bool current: false
    property bool clickable: true
    property bool dotVisible: false
    readonly property bool hovered: mouseArea.containsMouse

    signal clicked()

    width: label.implicitWidth
    height: 25

    TextLabel {
        id: label
        y: mouseArea.pressed ? 1 : 0
        text: tab.text
        textFormat: Text.PlainText
        font.pixelSize: 20
        textColor: (tab.style || {}).primary_window_text_color || "#ffffff"
        mode: tab.current ? 0 : tab.hovered ? 1 : 2
    }

    Rectangle {
        objectName: "tab_dot"
        width: 6
        height: 6
        radius: 3
        x: label.width - label.width * 0.3
        color: "#F13900"
        visible: tab.dotVisible
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: tab.clickable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: if (tab.clickable) tab.clicked()
    }
}
