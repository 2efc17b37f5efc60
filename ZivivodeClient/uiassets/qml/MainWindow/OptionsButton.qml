import QtQuick 2.10
import QtQuick.Controls 2.3
import "../UI"
import "../Utils.js" as Utils
import "GamePageState.js" as GamePageState

// The game page's "Options" button and its menu: install, community, support, repair, update
// and uninstall, each shown only when it applies.
Rectangle {
    id: options

    property var page: null
    property var style: ({})
    readonly property var _style: style || ({})
    readonly property var w: page ? page.w : null
    readonly property var game: page ? page.currentGame : null
    readonly property bool ready: page !== null && w !== null && game !== null
    readonly property bool installShown: ready && page.owned && !page.installed && !ZivivodeManager.actionInProgress
                                         && !page.filesBusy && !page.anyAutoLogin && !page.isWebGame
    readonly property bool communityShown: ready && page.linkCommunity !== ""
    readonly property bool supportShown: ready && page.linkSupport !== ""
    // Also while an update waits that was refused once (it needs the repair first), and for a game
    // that must be repaired.
    readonly property bool repairShown: ready && page.installed && !page.isWebGame && !page.inGameChecking
                                        && (["play", "maintenance", "repair"].indexOf(page.windowState) !== -1
                                            || (page.windowState === "update" && page.repairNeed !== GamePageState.repairNotNeeded))
    readonly property bool updateShown: ready && w.showOptionalUpdate()
    readonly property bool uninstallShown: ready && (page.installed || page.isGameInstalling) && !page.anyAutoLogin
                                           && !page.isWebGame && !page.inGameChecking
    readonly property bool anyShown: installShown || communityShown || supportShown || repairShown || updateShown
                                     || uninstallShown

    function closeMenu() { menu.close() }

    visible: anyShown
    height: 28
    width: 10 + label.implicitWidth + 8 + 11 + 8
    radius: 2
    color: _style.secondary_window_bg_color || "#262626"
    border.width: 1
    border.color: _style.secondary_button_color || "#ffffff"

    Text {
        id: label
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("Options") + ZivivodeManager.lang.emptyString
        font.family: fontRegularFamily
        font.pixelSize: 15
        color: options._style.secondary_button_color || "#ffffff"
    }

    Canvas {
        id: arrow
        anchors.left: label.right
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 11
        height: 6
        renderStrategy: Canvas.Cooperative
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            ctx.strokeStyle = options.border.color
            ctx.lineWidth = 1.5
            ctx.beginPath()
            ctx.moveTo(0.5, 0.5)
            ctx.lineTo(width / 2, height - 0.5)
            ctx.lineTo(width - 0.5, 0.5)
            ctx.stroke()
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        color: "black"
        opacity: !options.enabled ? 0.4 : mouseArea.pressed ? 0.24 : mouseArea.containsMouse ? 0.16 : 0
    }

    MouseArea {
        id: mouseArea
        objectName: "options_button_area"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: menu.opened ? menu.close() : menu.open()
    }

    Popup {
        id: menu
        objectName: "options_menu"
        width: 200
        y: -height - 8
        x: options.LayoutMirroring.enabled ? 0 : options.width - width
        padding: 0
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent

        background: Rectangle {
            color: options._style.primary_window_bg_color || "#1b1b1b"
            radius: 4
            Rectangle {
                anchors.fill: parent
                radius: 4
                color: options._style.secondary_window_bg_color || "#262626"
            }
        }

        // A popup lives outside the window's item tree: it mirrors its rows itself.
        contentItem: Column {
            topPadding: 4
            bottomPadding: 4
            spacing: 3
            LayoutMirroring.enabled: options.LayoutMirroring.enabled
            LayoutMirroring.childrenInherit: true

            MenuRow {
                objectName: "options_install"
                style: options._style
                visible: options.installShown
                text: qsTr("Install") + ZivivodeManager.lang.emptyString
                onClicked: {
                    menu.close()
                    options.page.trackUiEvent("Push Install")
                    MetricsSender.sendUIEventMetrics("main_window", "push_install", options.page.gameId())
                    options.page.install()
                }
            }
            PopupSeparator {
                style: options._style
                visible: options.installShown && (options.communityShown || options.supportShown)
            }
            MenuRow {
                objectName: "options_community"
                style: options._style
                visible: options.communityShown
                text: qsTr("Community") + ZivivodeManager.lang.emptyString
                onClicked: {
                    options.page.trackUiEvent("Push Community")
                    menu.close()
                    Utils.openUrlExternally(options.page.linkCommunity)
                }
            }
            MenuRow {
                objectName: "options_support"
                style: options._style
                visible: options.supportShown
                text: qsTr("Support") + ZivivodeManager.lang.emptyString
                onClicked: {
                    options.page.trackUiEvent("Push Support")
                    menu.close()
                    Utils.openUrlExternally(options.page.linkSupport)
                }
            }
            PopupSeparator {
                style: options._style
                visible: (options.repairShown || options.uninstallShown) && (options.communityShown || options.supportShown)
            }
            MenuRow {
                objectName: "options_repair"
                style: options._style
                visible: options.repairShown
                text: qsTr("Repair") + ZivivodeManager.lang.emptyString
                onClicked: {
                    menu.close()
                    options.page.repair()
                }
            }
            MenuRow {
                objectName: "options_update"
                style: options._style
                visible: options.updateShown
                text: qsTr("Update") + ZivivodeManager.lang.emptyString
                onClicked: {
                    options.page.trackUiEvent("Push Update")
                    menu.close()
                    EventsTracker.trackVantelEvent("GameUpdate", {})
                    var dc = ZivivodeManager.downloadController
                    updateWindow.openWindow(dc.getFormattedDataSize(dc.tempSize))
                }
            }
            MenuRow {
                objectName: "options_uninstall"
                style: options._style
                visible: options.uninstallShown
                text: qsTr("Uninstall") + ZivivodeManager.lang.emptyString
                onClicked: {
                    menu.close()
                    options.page.openUninstall()
                }
            }
        }
    }

    GameUpdateWindow {
        id: updateWindow
        onClickUpdate: options.w.updateGame()
    }
}
