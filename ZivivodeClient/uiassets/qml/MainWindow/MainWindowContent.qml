import QtQuick 2.10
import QtQml.Models 2.15
import "../UI"
import "GamePageState.js" as GamePageState

// The main window's content: background, tab row, user menu, games list, the screen loader and
// the bottom strips. Everything it shows and does goes through `mainWindow`.
Item {
    id: content

    property var mainWindow: null
    readonly property var w: mainWindow
    readonly property var style: w ? w.windowStyle : ({})
    readonly property alias screenLoader: loader
    readonly property string screenName: w ? w.screenName : ""
    readonly property int htmlTabCount: htmlTabs.count

    function refreshUserName() { userMenu.updateEmailDisplay() }

    clip: true

    Rectangle {
        anchors.fill: parent
        color: content.style.primary_window_bg_color || "#1b1b1b"
    }

    Image {
        id: background
        objectName: "main_window_background"
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        LayoutMirroring.enabled: false
        asynchronous: true
        state: content.screenName === "homeScreen" || (w && w.allNewsSelected) ? "state_home"
               : content.screenName === "newsScreen" ? "state_news"
               : content.screenName === "storeScreen" ? "state_store" : "state_game"
        source: {
            if (!w)
                return ""
            switch (state) {
            case "state_home": return content.style.bg_home_image ? UIStyleManager.img(content.style.bg_home_image) : ""
            case "state_news": return w.backgroundNewsImageUrl
            case "state_store": return w.backgroundStoreImageUrl
            }
            return w.backgroundGameImageUrl
        }
    }

    // Header line under the tabs (78 px from the window's top, title bar included).
    readonly property int headerY: 78 - (w && w.buttonsBarItemObject ? w.buttonsBarItemObject.height : 0)

    Rectangle {
        id: headerLine
        y: content.headerY
        width: parent.width
        height: 1
        color: content.style.secondary_button_color || "#40ffffff"
    }

    // How many listed games have a store.
    property int storeGameCount: 0
    Instantiator {
        model: w && w.gamesController ? w.gamesController.gamesModel : null
        delegate: QtObject {
            readonly property bool hasStore: model.store_enabled === true
            Component.onCompleted: if (hasStore) content.storeGameCount += 1
            Component.onDestruction: if (hasStore) content.storeGameCount -= 1
        }
    }

    Row {
        id: tabRow
        objectName: "main_window_tabs"
        anchors.left: parent.left
        anchors.leftMargin: 20
        y: headerLine.y - 13 - height
        height: 25
        spacing: 28

        TabLabel {
            objectName: "tab_home"
            style: content.style
            visible: ZivivodeManager.homePageEnabled
            text: qsTr("Home") + ZivivodeManager.lang.emptyString
            current: content.screenName === "homeScreen"
            onClicked: {
                if (content.screenName !== "homeScreen" && HomePageDownloader && HomePageDownloader.isError)
                    HomePageDownloader.updateHomePage()
                w._load("qrc:/qml/MainWindow/HomeComponent.qml")
            }
        }

        TabLabel {
            objectName: "tab_game"
            readonly property bool alone: w !== null && w.hideNews && !w.storeTabVisible && w.htmlTabCount === 0
            style: content.style
            visible: w !== null && w.gameTabVisible
            text: (ZivivodeManager.homePageEnabled ? qsTr("Library") : qsTr("Game")) + ZivivodeManager.lang.emptyString
            current: content.screenName === "gameScreen" || alone
            clickable: !alone
            onClicked: if (content.screenName !== "gameScreen") w.openGameScreen()
        }

        TabLabel {
            objectName: "tab_news"
            style: content.style
            visible: w !== null && !w.hideNews
            text: qsTr("News") + ZivivodeManager.lang.emptyString
            current: content.screenName === "newsScreen"
            onClicked: w.newsClicked()
        }

        TabLabel {
            id: storeTab
            objectName: "tab_store"
            style: content.style
            // Hidden for a game without a store; while another listed game has one, the tab keeps
            // its place, so that the tabs after it stay where they are.
            visible: w !== null && (w.storeTabVisible || (content.storeGameCount > 0 && vApp.configManager.useVantelLogin()))
            opacity: w !== null && w.storeTabVisible ? 1 : 0
            enabled: w !== null && w.storeTabVisible
            text: qsTr("Store") + ZivivodeManager.lang.emptyString
            current: content.screenName === "storeScreen"
            onClicked: {
                if (content.screenName === "storeScreen")
                    return
                w.openStoreScreen()
                w.gamesController.receiveStoreToken(w.currentGame.publisherProjectId)
                storeTab.dotVisible = false
            }
        }

        Repeater {
            id: htmlTabs
            model: w ? w.htmlTabModel : null

            TabLabel {
                objectName: "tab_html_" + index
                readonly property string fullName: String(model.name)
                style: content.style
                text: GamePageState.tabTitle(fullName)
                current: content.screenName === fullName + "htmlTab"
                onClicked: if (!current) w.openHtmlTab(fullName, model.url)

                InfoPanel {
                    objectName: "tab_html_info"
                    y: parent.height + 12
                    style: content.style
                    textInfo: parent.fullName
                    visible: parent.hovered && parent.fullName.length > 15
                }
            }
        }
    }

    LoginContextMenu {
        id: userMenu
        objectName: "user_menu"
        mainWindow: content.mainWindow
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: headerLine.top
    }

    Rectangle {
        id: gamesList
        objectName: "games_list"
        anchors.left: parent.left
        y: headerLine.y + 1
        width: 199
        height: bottomArea.y - y
        visible: w !== null && w.gamesListVisible
        color: content.style.secondary_window_bg_color || "#262626"
        clip: true

        Rectangle {
            anchors.right: parent.right
            width: 1
            height: parent.height
            color: content.style.secondary_button_color || "#40ffffff"
        }

        ListView {
            id: gamesView
            objectName: "games_list_view"
            x: 10
            y: 20
            width: parent.width - 20
            height: publisherLogo.y - 20 - y
            spacing: 0
            model: w && w.gamesController ? w.gamesController.gamesModel : null
            header: GameListRow {
                objectName: "games_list_all_news"
                style: content.style
                visible: w !== null && content.screenName === "newsScreen"
                         && (w.allNewsButtonVisible || ZivivodeManager.homePageEnabled)
                height: visible ? 48 : 0
                name: qsTr("All news") + ZivivodeManager.lang.emptyString
                iconSource: content.style.all_news_icon ? UIStyleManager.img(content.style.all_news_icon) : ""
                selected: w !== null && w.allNewsSelected
                onClicked: w.newGameSelected()
                onVisibleChanged: if (!visible && w) w.allNewsSelected = false
            }
            delegate: GameListRow {
                objectName: "games_list_row_" + index
                style: content.style
                name: String(model.name)
                iconSource: model.gameIcon ? String(model.gameIcon) : ""
                selected: w !== null && w.currentGame !== null && String(model.id) === String(w.currentGame.id)
                          && !(w.allNewsSelected && content.screenName === "newsScreen")
                onClicked: w.newGameSelected(model.id)
            }
        }

        Image {
            id: publisherLogo
            objectName: "games_list_publisher_logo"
            anchors.left: parent.left
            anchors.leftMargin: 20
            y: parent.height - 20 - height
            width: 160
            height: 48
            fillMode: Image.PreserveAspectFit
            horizontalAlignment: Image.AlignLeft
            // Nothing is drawn where there is no logo to show.
            visible: status === Image.Ready
            source: w ? (w.publisherLogoUrl || w.publisherLogoPlaceholder) : ""
        }
    }

    Loader {
        id: loader
        objectName: "main_window_loader"
        y: headerLine.y + 1
        anchors.left: gamesList.visible ? gamesList.right : parent.left
        anchors.right: parent.right
        height: bottomArea.y - y
        clip: true
        onLoaded: {
            MetricsSender.sendNavigationEventMetrics(item.objectName, "main_window", "open_screen")
            if (item.objectName === "gameScreen" && w.gameWindowState === "update" && w.autoUpdateAllowed())
                w.updateGame()
        }
    }

    // Bottom of the list and the loader: the optional-update strip's top while it shows.
    Item {
        id: bottomArea
        y: parent.height - (updateStrip.visible ? updateStrip.height : 0)
        width: parent.width
    }

    Rectangle {
        id: progressStrip
        objectName: "main_window_progress_strip"
        anchors.bottom: bottomArea.top
        width: parent.width
        height: 26
        visible: w !== null && w.progressStripVisible
        color: content.style.secondary_window_bg_color || "#262626"

        Rectangle {
            width: parent.width
            height: 1
            color: content.style.primary_window_text_color || "#ffffff"
        }

        Text {
            objectName: "main_window_progress_label"
            anchors.right: stripBar.left
            anchors.rightMargin: 9
            anchors.verticalCenter: parent.verticalCenter
            font.family: fontRegularFamily
            font.pixelSize: 12
            color: content.style.primary_window_text_color || "#ffffff"
            text: (ZivivodeManager.phase === "Unpacking" ? qsTr("Extracting")
                   : w && w.gameWindowState === "repairing" ? qsTr("Repairing") : qsTr("Downloading"))
                  + ZivivodeManager.lang.emptyString
        }

        ProgressBar {
            id: stripBar
            anchors.centerIn: parent
            width: parent.width - 350
            height: 8
            style: content.style
            progress: ZivivodeManager.downloadController ? ZivivodeManager.downloadController.progress : 0
        }
    }

    GameUpdateNotification {
        id: updateStrip
        objectName: "main_window_update_strip"
        anchors.bottom: parent.bottom
        width: parent.width
        visible: w !== null && w.optionalUpdateVisible
        color: w ? w.mainButtonBgColor : "black"
        onClickUpdateNow: w.updateGame()
        onClickSkipUpdate: if (w.currentGame) w.currentGame.skipUpdate()
    }
}
