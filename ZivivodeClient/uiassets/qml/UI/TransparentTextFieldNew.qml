import QtQuick 2.10
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4

// Outlined text field; in password mode an eye icon shows or hides the text.
Rectangle {
    id: root

    property var style: ({})
    property alias field: textField
    property alias text: textField.text
    property int textSize: 13
    property alias textFocus: textField.focus
    property bool passwordMode: false
    property bool _passwordShown: false
    readonly property var _style: style || ({})

    signal keyPressed(int key)

    implicitWidth: 232
    implicitHeight: 36
    radius: 2
    border.width: 1
    border.color: _style.secondary_button_color || "#ffffff"
    color: _style.secondary_window_bg_color || "transparent"

    TextField {
        id: textField
        anchors.fill: parent
        // The same inset at both ends: the text keeps it where a mirrored layout puts it.
        anchors.leftMargin: 5
        anchors.rightMargin: root.passwordMode ? eye.width + 16 : 5
        enabled: root.enabled
        echoMode: root.passwordMode && !root._passwordShown ? TextInput.Password : TextInput.Normal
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

    TintedImage {
        id: eye
        objectName: "password_eye"
        anchors.right: parent.right
        anchors.rightMargin: 11
        anchors.verticalCenter: parent.verticalCenter
        source: UIStyleManager.img((root._passwordShown ? root._style.eye_off_image : root._style.eye_on_image) || "")
        color: root._style.secondary_button_color || "#ffffff"
        visible: root.passwordMode
    }

    MouseArea {
        anchors.fill: eye
        anchors.margins: -6
        enabled: root.passwordMode && root.enabled
        cursorShape: Qt.PointingHandCursor
        onClicked: root._passwordShown = !root._passwordShown
    }

    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        color: "black"
        opacity: 0.4
        visible: !root.enabled
    }
}
