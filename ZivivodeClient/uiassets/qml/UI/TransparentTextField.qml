import QtQuick 2.10
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4

// Outlined text field. In password mode the text shows only while the pointer is held on the
// field's right end.
Rectangle {
    id: root

    property var style: ({})
    property alias field: textField
    property alias text: textField.text
    property int textSize: 13
    property alias textFocus: textField.focus
    property bool passwordMode: false
    readonly property var _style: style || ({})

    signal keyPressed(int key)

    implicitWidth: 232
    implicitHeight: 36
    radius: 3
    border.width: 1
    border.color: _style.secondary_button_color || "#ffffff"
    color: _style.secondary_window_bg_color || "transparent"

    TextField {
        id: textField
        anchors.fill: parent
        anchors.leftMargin: 5
        echoMode: root.passwordMode && !revealArea.pressed ? TextInput.Password : TextInput.Normal
        // Empty, the caret stands where the layout starts (at the right end of a mirrored one) with
        // the placeholder, where the text's own direction would put it after the keyboard's;
        // typed text takes the alignment of its own direction (undefined: the natural one).
        horizontalAlignment: text.length === 0 ? TextInput.AlignLeft : undefined
        font.family: fontRegularFamily
        font.pixelSize: root.textSize
        style: TextFieldStyle {
            textColor: root._style.primary_window_text_color || "#ffffff"
            placeholderTextColor: root._style.secondary_window_text_color || "#80ffffff"
            background: Item {}
        }
        Keys.onPressed: {
            root.keyPressed(event.key)
            event.accepted = false
        }
    }

    MouseArea {
        id: revealArea
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 30
        enabled: root.passwordMode
    }
}
