import QtQuick 2.10
import "../UI"

// Confirms disconnecting a linked social account.
DialogFrame {
    id: disconnectWindow
    objectName: "disconnect_account_window"

    property string networkName: ""

    signal confirmed()
    signal canceled()

    title: qsTr("Disconnect account") + ZivivodeManager.lang.emptyString
    styleSection: "disconnect_account_window"
    vWidth: 520
    onCloseClicked: canceled()

    body: Item {
        height: 24 + question.height + 24

        Text {
            id: question
            objectName: "disconnect_question"
            x: 20
            y: 24
            width: parent.width - 40
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: qsTr("Are you sure you want to disconnect your %1 account from Zivivode?").arg(disconnectWindow.networkName)
                  + ZivivodeManager.lang.emptyString
            color: disconnectWindow.windowStyle.primary_window_text_color || "#ffffff"
            font.family: fontRegularFamily
            font.pixelSize: 13
        }
    }

    buttons: Item {
        OrangeButton {
            objectName: "disconnect_confirm"
            anchors.right: cancelButton.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            height: 32
            useTextWidth: true
            style: disconnectWindow.windowStyle
            text: qsTr("Disconnect") + ZivivodeManager.lang.emptyString
            onClicked: { disconnectWindow.confirmed(); disconnectWindow.hide() }
        }
        TransparentButton {
            id: cancelButton
            objectName: "disconnect_cancel"
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            height: 32
            useTextWidth: true
            style: disconnectWindow.windowStyle
            text: qsTr("Cancel") + ZivivodeManager.lang.emptyString
            onClicked: { disconnectWindow.canceled(); disconnectWindow.hide() }
        }
    }
}
