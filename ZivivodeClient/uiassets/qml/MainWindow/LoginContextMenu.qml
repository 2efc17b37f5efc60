import QtQuick 2.10
import QtQuick.Controls 2.3
import "../UI"
import "UserName.js" as UserName

// The user menu at the top right of the main window: status dot, shown name and arrow (or a
// settings gear without the own login); a click opens the status, settings and log-out popup.
Item {
    id: menu

    property var mainWindow: null
    readonly property var _style: mainWindow ? mainWindow.windowStyle : ({})
    readonly property bool ownLogin: vApp.configManager.useVantelLogin()
    readonly property var user: socialComposer ? socialComposer.zivivodeUser : null
    readonly property int status: user ? user.networkStatus : 0
    readonly property bool inGame: user !== null && status === UserName.NS_IN_GAME
    readonly property bool logoutAllowed: !ZivivodeManager.login.steamAutoLogin() && !ZivivodeManager.login.mailRuAutoLogin()
                                          && !ZivivodeManager.login.dravoAutoLogin()
    property string shownName: ""

    function statusColor(value) {
        switch (value) {
        case UserName.NS_ONLINE: return _style.user_circle_online_status_color || "#5cb85c"
        case UserName.NS_IN_GAME: return _style.user_circle_ingame_status_color || "#2f8fe0"
        case UserName.NS_AWAY: return _style.user_circle_away_status_color || "#f0ad4e"
        }
        return _style.user_circle_offline_status_color || "#808080"
    }

    function updateEmailDisplay() {
        var settings = vApp.settingsManager
        var login = ZivivodeManager.login
        var facts = {
            mailRuAutoLogin: login.mailRuAutoLogin(),
            mailRuUID: login.mailRuAutoLogin() ? login.mailRuUID() : "",
            playfabLogin: vApp.configManager.usePlayfabLogin(),
            playfabId: settings.playfabId(),
            steamAutoLogin: login.steamAutoLogin(),
            userName: settings.userName(),
            login: settings.login()
        }
        var tr = {
            mailRu: qsTr("Mail.ru ID #"),
            userId: qsTr("User ID #"),
            menu: qsTr("Menu")
        }
        var hide = UserName.hideEmail(settings.hasHideEmailOption(), settings.hideEmail(), vApp.configManager.hideEmail())
        shownName = UserName.displayName(facts, tr, hide)
    }

    width: area.width + 19
    Component.onCompleted: updateEmailDisplay()

    Connections {
        target: ZivivodeManager.lang
        function onEmptyStringChanged() { menu.updateEmailDisplay() }
    }

    Item {
        id: area
        objectName: "user_menu_area"
        anchors.right: parent.right
        anchors.rightMargin: 19
        anchors.bottom: parent.bottom
        height: 30
        width: menu.ownLogin ? dot.width + 6 + nameText.implicitWidth + 8 + arrow.width : gear.width

        Rectangle {
            id: dot
            anchors.left: parent.left
            visible: menu.ownLogin
            width: 8
            height: 8
            radius: 4
            anchors.verticalCenter: nameText.verticalCenter
            color: menu.statusColor(menu.status)
        }

        TextLabel {
            id: nameText
            objectName: "user_menu_name"
            visible: menu.ownLogin
            anchors.left: dot.right
            anchors.leftMargin: 6
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            text: menu.shownName + ZivivodeManager.lang.emptyString
            textFormat: Text.PlainText
            font.pixelSize: 15
            textColor: menu._style.secondary_window_text_color || "#ffffff"
            mode: mouseArea.containsMouse ? 1 : 0
        }

        Image {
            id: arrow
            visible: menu.ownLogin
            anchors.right: parent.right
            anchors.verticalCenter: nameText.verticalCenter
            source: menu._style.drop_down_menu_icon ? UIStyleManager.img(menu._style.drop_down_menu_icon) : ""
            width: 11
            height: 6
        }

        Image {
            id: gear
            objectName: "user_menu_settings_gear"
            visible: !menu.ownLogin
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8
            width: 18
            height: 18
            source: menu._style.settings_icon ? UIStyleManager.img(menu._style.settings_icon) : ""

            Rectangle {
                anchors.fill: parent
                color: "black"
                opacity: mouseArea.pressed ? 0.24 : mouseArea.containsMouse ? 0.16 : 0
            }
        }

        MouseArea {
            id: mouseArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                if (!menu.ownLogin)
                    menu.mainWindow.zivivodeSettingsClicked()
                else if (popup.opened)
                    popup.close()
                else
                    popup.open()
            }
        }
    }

    Popup {
        id: popup
        objectName: "user_menu_popup"
        y: area.y + area.height + 15
        x: menu.LayoutMirroring.enabled ? area.x : area.x + area.width - width
        width: Math.max(column.widest, 150) + 20
        padding: 0
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent

        background: Rectangle {
            color: menu._style.primary_window_bg_color || "#1b1b1b"
            radius: 4
            Rectangle {
                anchors.fill: parent
                radius: 4
                color: menu._style.secondary_window_bg_color || "#262626"
            }
        }

        // A popup lives outside the window's item tree: it mirrors its rows itself.
        contentItem: Column {
            id: column
            property real widest: 0
            LayoutMirroring.enabled: menu.LayoutMirroring.enabled
            LayoutMirroring.childrenInherit: true
            topPadding: 4
            bottomPadding: 4

            MenuRow {
                objectName: "user_menu_online"
                style: menu._style
                visible: menu.ownLogin && vApp.settingsManager.isChatEnabled()
                text: qsTr("Online") + ZivivodeManager.lang.emptyString
                statusDot: true
                statusFilled: menu.status === UserName.NS_ONLINE
                dotColor: menu.statusColor(UserName.NS_ONLINE)
                isEnabled: !statusFilled && !menu.inGame
                onClicked: { menu.user.updateStatus(UserName.NS_ONLINE); popup.close() }
                onImplicitTextWidthChanged: column.widest = Math.max(column.widest, implicitTextWidth)
            }
            MenuRow {
                objectName: "user_menu_away"
                style: menu._style
                visible: menu.ownLogin && vApp.settingsManager.isChatEnabled()
                text: qsTr("Away") + ZivivodeManager.lang.emptyString
                statusDot: true
                statusFilled: menu.status === UserName.NS_AWAY
                dotColor: menu.statusColor(UserName.NS_AWAY)
                isEnabled: !statusFilled && !menu.inGame
                onClicked: { menu.user.updateStatus(UserName.NS_AWAY); popup.close() }
                onImplicitTextWidthChanged: column.widest = Math.max(column.widest, implicitTextWidth)
            }
            PopupSeparator {
                style: menu._style
                visible: menu.ownLogin && vApp.settingsManager.isChatEnabled()
            }
            MenuRow {
                objectName: "user_menu_settings"
                style: menu._style
                text: qsTr("Settings") + ZivivodeManager.lang.emptyString
                onClicked: { popup.close(); menu.mainWindow.zivivodeSettingsClicked() }
                onImplicitTextWidthChanged: column.widest = Math.max(column.widest, implicitTextWidth)
            }
            PopupSeparator {
                style: menu._style
                visible: menu.logoutAllowed
            }
            MenuRow {
                objectName: "user_menu_logout"
                style: menu._style
                visible: menu.logoutAllowed
                isEnabled: !ZivivodeManager.GameProcessIsActive
                text: qsTr("Log out") + ZivivodeManager.lang.emptyString
                onClicked: { popup.close(); menu.mainWindow.logoutClicked() }
                onImplicitTextWidthChanged: column.widest = Math.max(column.widest, implicitTextWidth)
            }
        }
    }
}
