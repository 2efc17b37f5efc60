import QtQuick 2.10
import QtQuick.Window 2.13
import "../UI"

// Asks the user to let the launcher prepare its folder. The main window reuses it as a generic
// question: with the custom flags set it only emits accept or dismiss.
VWindow {
    id: permissionsWindow
    objectName: "ask_permissions_window"

    property bool dismissButtonVisible: true
    property bool useCustomOnAccept: false
    property bool useCustomOnDismiss: false
    property string acceptButtonText: qsTr("Allow") + ZivivodeManager.lang.emptyString
    property string dismissButtonText: qsTr("Discard") + ZivivodeManager.lang.emptyString
    property string message: qsTr("You need to allow Zivivode to make changes to your PC in order to operate correctly. Clicking <strong>Allow</strong> will ask your system for administrator rights to prepare Zivivode's folder: you may be asked for an administrator's password. Clicking <strong>Discard</strong> will close Zivivode.")
                             + ZivivodeManager.lang.emptyString
    readonly property var windowStyle: (UIStyleManager.style || {}).ask_permissions_window || ({})

    signal accept()
    signal dismiss()

    function acceptAction() {
        if (useCustomOnAccept) {
            accept()
            return
        }
        // The window stays while the folder cannot be prepared, saying why; "Allow" may be pressed
        // again.
        var paths = ZivivodeManager.pathController
        var path = paths.zivivodePath()
        if (paths.prepareDirectory(path, true))
            WindowController.openUpdateWindow()
        else
            message = paths.errorString()
    }

    function dismissAction() {
        if (useCustomOnDismiss) {
            dismiss()
            return
        }
        MetricsSender.sendUIEventMetrics("ask_permissions_window", "push_close_app", "", false)
        ZivivodeManager.closeApplication()
    }

    function show() {
        var host = transientParent
        if (host) {
            screen = host.screen
            x = host.x + (host.width - width) / 2
            y = host.y + (host.height - height) / 2
        }
        visible = true
        requestActivate()
    }

    title: qsTr("Info") + ZivivodeManager.lang.emptyString
    visible: true
    resizeEnabled: false
    loaderSizeFromContent: true
    vWidth: 500
    vHeight: (buttonsBarItemObject ? buttonsBarItemObject.height : 0)
             + (contentItemObject ? contentItemObject.height : 0)
    backgroundColorEnabled: true
    backgroundColor: windowStyle.primary_window_bg_color || "#313131"

    buttonsBar: Item {
        height: titleText.y + titleText.height

        WindowButtonsBar {
            width: parent.width
            targetWindow: permissionsWindow
            style: permissionsWindow.windowStyle
            minimizeButtonVisible: false
            maximizeButtonVisible: false
            onCloseClicked: permissionsWindow.dismissAction()
        }

        Text {
            id: titleText
            y: 15
            anchors.horizontalCenter: parent.horizontalCenter
            text: permissionsWindow.title
            color: permissionsWindow.windowStyle.primary_window_text_color || "#ffffff"
            font.family: fontRegularFamily
            font.pixelSize: 16
        }
    }

    vContentItem: Item {
        id: content

        height: 5 + 1 + messageArea.height + bottomRow.height
        focus: true

        Keys.onReturnPressed: permissionsWindow.acceptAction()
        Keys.onEnterPressed: permissionsWindow.acceptAction()
        Keys.onEscapePressed: permissionsWindow.dismissAction()

        Rectangle {
            id: topLine
            y: 5
            width: parent.width
            height: 1
            opacity: 0.2
            color: permissionsWindow.windowStyle.primary_window_text_color || "#ffffff"
        }

        Item {
            id: messageArea
            anchors.top: topLine.bottom
            width: parent.width
            height: messageText.height + 40

            Text {
                id: messageText
                objectName: "ask_permissions_message"
                anchors.centerIn: parent
                width: parent.width - 40
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.RichText
                text: permissionsWindow.message
                color: permissionsWindow.windowStyle.primary_window_text_color || "#ffffff"
                font.family: fontRegularFamily
                font.pixelSize: 13
            }
        }

        Item {
            id: bottomRow
            anchors.top: messageArea.bottom
            width: parent.width
            height: 60

            Rectangle {
                width: parent.width
                height: 1
                opacity: 0.2
                color: permissionsWindow.windowStyle.primary_window_text_color || "#ffffff"
            }

            TransparentButton {
                id: dismissButton
                objectName: "ask_permissions_dismiss_button"
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                height: 32
                useTextWidth: true
                visible: permissionsWindow.dismissButtonVisible
                style: permissionsWindow.windowStyle
                text: permissionsWindow.dismissButtonText
                onClicked: permissionsWindow.dismissAction()
            }

            TransparentButton {
                objectName: "ask_permissions_accept_button"
                anchors.right: dismissButton.visible ? dismissButton.left : parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                height: 32
                useTextWidth: true
                style: permissionsWindow.windowStyle
                text: permissionsWindow.acceptButtonText
                onClicked: permissionsWindow.acceptAction()
            }
        }
    }
}
