import QtQuick 2.10
import "../UI"

// Asks to restart the launcher so that a change takes effect: now, later or not at all.
// Every hiding emits canceled.
DialogFrame {
    id: restartWindow
    objectName: "request_restart_window"

    signal confirmed()
    signal skipped()
    signal canceled()

    title: qsTr("Restart required") + ZivivodeManager.lang.emptyString
    styleSection: "error_window"
    framed: true
    vWidth: 480

    onVisibleChanged: if (!visible) canceled()

    body: Item {
        height: 20 + 58

        Text {
            y: 20
            width: parent.width
            height: 58
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            text: qsTr("Some changes will take effect after you restart launcher.") + ZivivodeManager.lang.emptyString
            color: restartWindow.windowStyle.primary_window_text_color || "#ffffff"
            font.family: fontRegularFamily
            font.pixelSize: 13
        }
    }

    buttons: Item {
        Row {
            anchors.centerIn: parent
            spacing: 10

            OrangeButton {
                objectName: "restart_now"
                height: 32
                useTextWidth: true
                style: restartWindow.windowStyle
                text: qsTr("Restart now") + ZivivodeManager.lang.emptyString
                onClicked: { restartWindow.confirmed(); restartWindow.hide() }
            }
            TransparentButton {
                objectName: "restart_later"
                height: 32
                useTextWidth: true
                style: restartWindow.windowStyle
                text: qsTr("Restart later") + ZivivodeManager.lang.emptyString
                onClicked: { restartWindow.skipped(); restartWindow.hide() }
            }
            TransparentButton {
                objectName: "restart_cancel"
                height: 32
                useTextWidth: true
                style: restartWindow.windowStyle
                text: qsTr("Cancel") + ZivivodeManager.lang.emptyString
                onClicked: restartWindow.hide()
            }
        }
    }
}
