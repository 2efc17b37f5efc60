import QtQuick 2.10

// Check box with a text; a click anywhere on it flips the state.
Item {
    id: checkBox

    property var style: ({})
    property string text: ""
    property bool checked: false
    readonly property var _style: style || ({})

    signal clicked()

    height: 20
    implicitWidth: box.width + 8 + label.implicitWidth

    Rectangle {
        id: box
        anchors.left: parent.left
        width: 20
        height: 20
        radius: 2
        border.width: 1
        border.color: checkBox._style.secondary_button_color || "#ffffff"
        color: checkBox._style.secondary_window_bg_color || "transparent"

        TintedImage {
            objectName: "checkbox_tick"
            anchors.centerIn: parent
            source: UIStyleManager.img(checkBox._style.checkbox_checked_icon || "")
            color: checkBox._style.primary_window_text_color || "#ffffff"
            visible: checkBox.checked
        }
    }

    Text {
        id: label
        anchors.left: box.right
        anchors.leftMargin: 8
        anchors.verticalCenter: box.verticalCenter
        text: checkBox.text
        color: checkBox._style.primary_window_text_color || "#ffffff"
        font.family: fontRegularFamily
        font.pixelSize: 13
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            checkBox.checked = !checkBox.checked
            checkBox.clicked()
        }
    }
}
