import QtQuick 2.10
import QtQuick.Window 2.13
import "../UI"
import "../Utils.js" as Utils

// Asks whether to uninstall the current game, naming the folder that will be cleared.
VWindow {
    id: uninstallWindow
    objectName: "uninstall_window"

    readonly property var windowStyle: (UIStyleManager.style || {}).uninstall_window || ({})
    property string gameName: ""
    property string folder: ""

    signal uninstallClicked()

    function openWindow() {
        var controller = ZivivodeManager.gamesController
        var game = controller ? controller.currentGame : null
        var region = ZivivodeManager.regionsController ? ZivivodeManager.regionsController.currentRegion : null
        gameName = game ? String(game.name) : ""
        folder = controller ? vApp.settingsManager.gamePath(controller.currentPublisherProjectId,
                                                            region ? String(region.regionCode || "") : "") : ""
        var host = transientParent
        if (host) {
            screen = host.screen
            x = host.x + (host.width - width) / 2
            y = host.y + (host.height - height) / 2
        }
        show()
        requestActivate()
    }

    title: qsTr("Uninstall the game?") + ZivivodeManager.lang.emptyString
    modality: Qt.ApplicationModal
    resizeEnabled: false
    loaderSizeFromContent: true
    vWidth: Math.max(380, contentItemObject ? contentItemObject.contentWidth : 0)
    vHeight: (buttonsBarItemObject ? buttonsBarItemObject.height : 0) + (contentItemObject ? contentItemObject.height : 0)
    backgroundColorEnabled: true
    backgroundColor: windowStyle.primary_window_bg_color || "#313131"

    buttonsBar: Item {
        height: titleText.y + titleText.height

        WindowButtonsBar {
            width: parent.width
            targetWindow: uninstallWindow
            style: uninstallWindow.windowStyle
            minimizeButtonVisible: false
            maximizeButtonVisible: false
        }

        Text {
            id: titleText
            y: 15
            anchors.horizontalCenter: parent.horizontalCenter
            text: uninstallWindow.title
            color: uninstallWindow.windowStyle.primary_window_text_color || "#ffffff"
            font.family: fontRegularFamily
            font.pixelSize: 16
        }
    }

    vContentItem: Item {
        id: content

        readonly property real contentWidth: Math.min(message.implicitWidth, 560) + 40
        height: 12 + 1 + 20 + message.height + 20 + 54

        Rectangle {
            y: 12
            width: parent.width
            height: 1
            opacity: 0.2
            color: uninstallWindow.windowStyle.primary_window_text_color || "#ffffff"
        }

        Text {
            id: message
            objectName: "uninstall_text"
            x: 20
            y: 33
            width: parent.width - 40
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: qsTr("Are you sure you want to uninstall %1? \n\n Uninstalling the game will clear the content in the folder: \n %2")
                  .arg(uninstallWindow.gameName).arg(Utils.isolatedPath(uninstallWindow.folder)) + ZivivodeManager.lang.emptyString
            color: uninstallWindow.windowStyle.primary_window_text_color || "#ffffff"
            font.family: fontRegularFamily
            font.pixelSize: 13
        }

        Item {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 54

            Rectangle {
                width: parent.width
                height: 1
                opacity: 0.2
                color: uninstallWindow.windowStyle.secondary_button_color || "#ffffff"
            }

            OrangeButton {
                objectName: "uninstall_button"
                anchors.right: cancel.left
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                height: 32
                useTextWidth: true
                minWidht: 80
                style: uninstallWindow.windowStyle
                text: qsTr("Uninstall") + ZivivodeManager.lang.emptyString
                onClicked: {
                    uninstallWindow.close()
                    uninstallWindow.uninstallClicked()
                }
            }

            TransparentButton {
                id: cancel
                objectName: "uninstall_cancel"
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                height: 32
                useTextWidth: true
                style: uninstallWindow.windowStyle
                text: qsTr("Cancel") + ZivivodeManager.lang.emptyString
                onClicked: uninstallWindow.close()
            }
        }
    }
}
