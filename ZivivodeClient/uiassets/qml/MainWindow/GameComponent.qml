import QtQuick 2.10
import QtQuick.Controls 2.3
import VAntel.ui 1.0
import GameType 1.0
import "../UI"
import "../LoginWindow"
import "../GameInstallWindow"
import "AdBanners"
import "../Utils.js" as Utils
import "GamePageState.js" as GamePageState

// The current game's page in the main window: logo, main button, progress with pause and stop,
// the Options menu, key redemption, the region box and the support and legal links. Its state
// is the main window's gameWindowState; the launcher does the work.
Item {
    id: page
    objectName: "gameScreen"

    property var mainWindow: null
    readonly property var w: mainWindow
    readonly property var _style: (UIStyleManager.style || {}).default_game_page || ({})
    readonly property var bannersReceiver: ZivivodeManager.bannersReceiver
    readonly property var bannersModel: bannersReceiver ? bannersReceiver.modelbanner : null
    readonly property bool bannersHidden: vApp.configManager.hideGameBanners()
    readonly property var gamesController: ZivivodeManager.gamesController
    readonly property var currentGame: gamesController ? gamesController.currentGame : null
    readonly property var downloadController: ZivivodeManager.downloadController
    readonly property string windowState: w ? w.gameWindowState : "preinstall"
    readonly property bool inGameChecking: w ? w.inGameChecking : false
    readonly property bool isWebGame: currentGame !== null && currentGame.gameType === GameType.Web
    readonly property bool owned: currentGame !== null && currentGame.ownership === true
    readonly property bool installed: gamesController ? gamesController.gameInstalled === true : false
    readonly property bool isGameInstalling: gamesController ? gamesController.isGameInstalling === true : false
    readonly property int repairNeed: w ? w.repairNeed : GamePageState.repairNotNeeded
    readonly property bool needDisablePlayButton: ZivivodeManager.GameProcessIsActive || inGameChecking
                                                  || ZivivodeManager.gamePending || windowState === "processing"
    // The launcher is still removing files of an earlier load or uninstallation: no install meanwhile.
    readonly property bool filesBusy: ZivivodeManager.uninstallController ? ZivivodeManager.uninstallController.busy === true
                                                                          : false
    readonly property string linkCommunity: currentGame && currentGame.linkCommunity ? currentGame.linkCommunity
                                                                                      : vApp.configManager.linkCommunity()
    readonly property string linkSupport: currentGame && currentGame.linkSupport ? currentGame.linkSupport
                                                                                  : vApp.configManager.linkSupport()
    readonly property string termsOfService: isWebGame && currentGame.termsOfService ? String(currentGame.termsOfService) : ""
    readonly property string privacyPolicy: isWebGame && currentGame.privacyPolicy ? String(currentGame.privacyPolicy) : ""
    readonly property string downloadPhase: ZivivodeManager.phase
    readonly property bool anyAutoLogin: ZivivodeManager.login.steamAutoLogin() || ZivivodeManager.login.mailRuAutoLogin()
                                         || ZivivodeManager.login.dravoAutoLogin()
    readonly property int progress: windowState === "deinstallation"
                                    ? (ZivivodeManager.uninstallController ? ZivivodeManager.uninstallController.progress : 0)
                                    : (downloadController ? downloadController.progress : 0)
    readonly property bool progressVisible: {
        switch (windowState) {
        case "installation":
        case "repairing":
        case "deinstallation":
            return isGameInstalling
        case "checking_updates":
            return true
        }
        return false
    }
    readonly property bool groupShown: windowState === "installation" || windowState === "repairing"
                                       || downloadPhase === "Downloading Game Data"
    readonly property bool pauseShown: groupShown && progressVisible && windowState !== "deinstallation"
                                       && windowState !== "checking_updates" && GamePageState.isPausablePhase(downloadPhase)
    readonly property bool stopShown: groupShown && progressVisible && windowState !== "deinstallation"
                                      && windowState !== "checking_updates" && GamePageState.isStoppablePhase(downloadPhase)
    property string dots: ""
    property int barValue: 0
    // The sizes shown with the bar, taken together with its value so that the text never pairs
    // one moment's percentage with another's sizes. Progress reaches the view at most ten times a
    // second.
    property real shownLoadedSize: 0
    property real shownTotalSize: 0
    property bool _figuresPending: false

    state: windowState

    function trackUiEvent(action) {
        EventsTracker.trackEvent("UI Event", "", action)
    }

    function gameId() { return currentGame ? currentGame.id : "" }

    function install() {
        if (!w)
            return
        w.isInstall = true
        w.shadowVisible = true
        if (downloadController)
            downloadController.getInstalledSize()
        _dialog("installWindow", installWindowComponent).openWindow(w.backgroundInstallWindowImageUrl)
    }

    function play() {
        ZivivodeManager.startGame()
    }

    function startInstallation() {
        w.gameWindowState = "installation"
        ZivivodeManager.canStartLoad = true
        w.actionOnNotEnoughtSpace = startInstallation
        ZivivodeManager.setActionType(ZivivodeType.INSTALLING)
        ZivivodeManager.startLoad(false)
    }

    function buy(gameId) {
        w.buyGame(gameId !== undefined ? gamesController.allGamesModel.getGameById(gameId) : currentGame)
    }

    function openMaintananceWindow() {
        trackUiEvent("Push Maintenance")
        w.shadowVisible = true
        _dialog("maintenanceWindow", maintenanceWindowComponent).openWindow()
    }

    function newGameSelected() {
        if (w)
            w.openGameScreen()
    }

    function repair() {
        trackUiEvent("Push Repair")
        MetricsSender.sendUIEventMetrics("main_window", "push_repair", gameId())
        if (w.gameFolderHasRunningProcesses(qsTr("Please close the following applications and try to repair the game once again:")
                                            + ZivivodeManager.lang.emptyString))
            return
        w.isInstall = true
        EventsTracker.trackVantelEvent("GameRepair", {})
        w.gameWindowState = "repairing"
        w.actionOnNotEnoughtSpace = repair
        ZivivodeManager.canStartLoad = true
        ZivivodeManager.setActionType(ZivivodeType.REPAIRING)
        ZivivodeManager.startLoad(true)
    }

    function openUninstall() {
        if (w.gameFolderHasRunningProcesses(qsTr("Please close the following applications and try to uninstall the game once again:")
                                            + ZivivodeManager.lang.emptyString))
            return
        w.shadowVisible = true
        _dialog("uninstallWindow", uninstallWindowComponent).openWindow()
    }

    function confirmedUninstall() {
        trackUiEvent("Push Uninstall")
        MetricsSender.sendUIEventMetrics("main_window", "push_uninstall", gameId())
        optionsButton.closeMenu()
        EventsTracker.trackVantelEvent("GameUninstall", {})
        w.gameWindowState = "deinstallation"
        ZivivodeManager.stopLoad()
        // With the region's update folder (what a failed update downloaded). Refused while other
        // game files are being removed, while another launcher works on the game's folder, while
        // another disk is mounted inside it or where it cannot be locked: nothing is removed, and
        // the page goes back to its state.
        var uninstaller = ZivivodeManager.uninstallController
        if (!uninstaller.startUninstalAsync(true)) {
            w.updateMainWindowState(true)
            if (uninstaller.busy)
                w.showMessage(qsTr("Game files are being removed right now. Please try to uninstall the game again in a moment.")
                              + ZivivodeManager.lang.emptyString)
            else if (uninstaller.refusedMountPoint)
                w.showMessage(qsTr("Nothing was removed: another disk is mounted inside the game's folder, at:\n%1\nThe game stays installed. Unmount that disk, then choose Uninstall again.")
                              .arg(uninstaller.refusedMountPoint) + ZivivodeManager.lang.emptyString)
            else if (uninstaller.lockError)
                w.showMessage(qsTr("Nothing was removed: the launcher could not lock the game's folder, so another launcher could change it at the same time:\n%1\nThe game stays installed.")
                              .arg(uninstaller.lockError) + ZivivodeManager.lang.emptyString)
            else
                w.showMessage(qsTr("Another launcher is working on this game's files. Please try to uninstall the game again once it has finished.")
                              + ZivivodeManager.lang.emptyString)
        }
    }

    function pauseOrResume() {
        if (w.pauseMode) {
            ZivivodeManager.pauseLoad()
            MetricsSender.sendUIEventMetrics("main_window", "push_pause_load", gameId())
        } else {
            ZivivodeManager.resumeLoad()
            MetricsSender.sendUIEventMetrics("main_window", "push_resume_load", gameId())
        }
        w.pauseMode = !w.pauseMode
    }

    // Stop: only a stopped first install drops the game's menu entry (kept on another installed
    // region of the game); an update keeps it.
    function stop() {
        ZivivodeManager.canStartLoad = vApp.settingsManager.autoupdateEnabled()
        if (w.isInstall && !installed)
            gamesController.removeGameShortCut()
        ZivivodeManager.stopLoad()
        MetricsSender.sendUIEventMetrics("main_window", "push_stop_load", gameId())
        w.pauseMode = true
        var next = GamePageState.stateAfterStop(w.isInstall, currentGame && currentGame.canSkipUpdate === true)
        if (next === "play" && currentGame)
            currentGame.skipUpdate()
        if (next !== "") {
            w.gameWindowState = next
        } else {
            w.isInstall = false
            w.updateMainWindowState(false)
        }
    }

    function mainButtonClicked() {
        switch (windowState) {
        case "preinstall":
            trackUiEvent("Push Install")
            install()
            MetricsSender.sendUIEventMetrics("main_window", "push_install")
            break
        case "play":
            trackUiEvent("Push Play")
            play()
            break
        case "update":
            trackUiEvent("Push Update")
            MetricsSender.sendUIEventMetrics("main_window", "push_update")
            w.updateGame()
            break
        case "buy_game":
            trackUiEvent("Push Buy")
            MetricsSender.sendPurchaseEventMetrics("gameScreen", "buy_package", currentGame ? currentGame.sku : "")
            buy()
            break
        case "maintenance":
            openMaintananceWindow()
            break
        case "repair":
            repair()
            break
        case "play_in_steam":
            trackUiEvent("Push Play in steam")
            play()
            break
        }
    }

    readonly property var _buttonRow: ({
        "preinstall": { text: "INSTALL", enabled: !needDisablePlayButton && !filesBusy, regions: true },
        "installation": { text: "BUSY", enabled: false, regions: false },
        "checking_updates": { text: "BUSY", enabled: false, regions: false },
        "repairing": { text: "BUSY", enabled: false, regions: false },
        "play": { text: ZivivodeManager.gamePending || ZivivodeManager.GameProcessIsActive ? "IN GAME" : "PLAY",
                  enabled: !needDisablePlayButton, regions: !needDisablePlayButton },
        "update": { text: "UPDATE", enabled: !needDisablePlayButton, regions: true },
        "repair": { text: "REPAIR", enabled: !needDisablePlayButton, regions: true },
        "deinstallation": { text: "PLAY", enabled: false, regions: true },
        "buy_game": { text: ZivivodeManager.GameProcessIsActive || !inGameChecking ? "Buy" : "IN GAME",
                      enabled: ZivivodeManager.GameProcessIsActive || !inGameChecking, regions: true },
        "processing": { text: "Processing", enabled: false, regions: true },
        "maintenance": { text: "UNDER MAINTENANCE", enabled: true, regions: true },
        "play_in_steam": { text: "PLAY IN STEAM", enabled: !needDisablePlayButton, regions: false }
    })
    readonly property var buttonRow: _buttonRow[windowState] || _buttonRow["preinstall"]
    readonly property bool inGameStates: ["preinstall", "installation", "repairing", "play", "update", "repair",
                                          "deinstallation", "play_in_steam"].indexOf(windowState) !== -1

    function buttonText(key) {
        switch (key) {
        case "INSTALL": return qsTr("INSTALL")
        case "BUSY": return qsTr("BUSY")
        case "PLAY": return qsTr("PLAY")
        case "IN GAME": return qsTr("IN GAME")
        case "UPDATE": return qsTr("UPDATE")
        case "REPAIR": return qsTr("REPAIR")
        case "Buy": return qsTr("Buy")
        case "Processing": return qsTr("Processing")
        case "UNDER MAINTENANCE": return qsTr("UNDER MAINTENANCE")
        case "PLAY IN STEAM": return qsTr("PLAY IN STEAM")
        }
        return key
    }

    readonly property string mainButtonText: buttonText(inGameStates && inGameChecking ? "IN GAME" : buttonRow.text)
                                             + ZivivodeManager.lang.emptyString

    readonly property string progressText: GamePageState.progressText({
        phase: downloadPhase,
        state: windowState,
        value: barValue,
        patchesDone: w ? w.patchesDone : 0,
        patchesTotal: w ? w.patchesTotal : 0,
        uninstallProgress: ZivivodeManager.uninstallController ? ZivivodeManager.uninstallController.progress : 0,
        updating: windowState === "installation" && ZivivodeManager.loadAction() === ZivivodeType.UPDATING,
        loadedSize: shownLoadedSize,
        totalSize: shownTotalSize,
        speed: downloadController ? downloadController.loadingSpeed : 0,
        peers: downloadController ? downloadController.peersCount : 0,
        stalled: downloadController ? downloadController.stalled === true : false,
        seeds: downloadController ? downloadController.seedsCount : 0,
        hidePeerSeedInfo: vApp.configManager.hidePeerSeedInfo(),
        waiting: w ? w.waitingForPlayer === true : false,
        dots: dots,
        locale: Qt.locale(ZivivodeManager.lang.localeName),
        tr: {
            checking: qsTr("Checking for updates...") + ZivivodeManager.lang.emptyString,
            patch: qsTr("Applying patch: %1%"),
            patches: qsTr("Applying patches, %1 of %2: %3%"),
            uninstalling: qsTr("Uninstalling: %1%"),
            extracting: qsTr("Extracting: %1% %2 Mb remaining"),
            verifying: qsTr("Verifying files: %1%"),
            installing: qsTr("Installing additional software"),
            waiting: qsTr("Waiting for your permission to install additional software"),
            repairing: qsTr("Repairing data: %1 MB remaining"),
            //: A download gets no data; the launcher waits for them and asks again.
            stalled: qsTr("No data has arrived for a while. Trying again"),
            downloadingPeers: qsTr("Downloading: %1 of %2 MB at %3 %4, peers: %5, seeds: %6"),
            downloading: qsTr("Downloading: %1 of %2 MB, at %3 %4"),
            //: Before the download has measured its speed.
            downloadingPeersNoSpeed: qsTr("Downloading: %1 of %2 MB, peers: %3, seeds: %4"),
            //: Before the download has measured its speed.
            downloadingNoSpeed: qsTr("Downloading: %1 of %2 MB"),
            kbit: qsTr("kbit/s"),
            mbit: qsTr("Mbit/s")
        }
    })

    function _takeFigures() {
        barValue = progress
        shownLoadedSize = downloadController ? downloadController.loadedSize : 0
        shownTotalSize = downloadController ? downloadController.totalSize : 0
    }

    function _takeFiguresNow() {
        _takeFigures()
        progressThrottle.start()
    }

    // The download controller changes its progress, then its sizes: they are taken together,
    // once the change is complete.
    function _figuresChanged() {
        if (progressThrottle.running)
            _figuresPending = true
        else if (!takeFiguresSoon.running)
            takeFiguresSoon.start()
    }

    // A new phase starts the bar from 0 with the sizes the engine gave along with the phase; the
    // bar then follows the new stage's progress, also when it does not change.
    onDownloadPhaseChanged: {
        takeFiguresSoon.stop()
        progressThrottle.stop()
        _figuresPending = false
        _takeFigures()
        barValue = 0
        phaseSettle.restart()
    }
    onProgressChanged: _figuresChanged()

    Connections {
        target: page.downloadController
        ignoreUnknownSignals: true
        function onLoadedSizeChanged() { page._figuresChanged() }
        function onTotalSizeChanged() { page._figuresChanged() }
    }

    Component.onCompleted: {
        _takeFigures()
        EventsTracker.trackScreen("Game screen")
    }

    Timer {
        id: takeFiguresSoon
        interval: 0
        onTriggered: page._takeFiguresNow()
    }

    Timer {
        id: progressThrottle
        interval: 100
        onTriggered: {
            if (!page._figuresPending)
                return
            page._figuresPending = false
            page._takeFigures()
            start()
        }
    }

    Timer {
        id: phaseSettle
        interval: 100
        onTriggered: if (!progressThrottle.running) page._takeFigures()
    }

    Timer {
        id: dotsTimer
        running: progressArea.visible
        repeat: true
        onTriggered: page.dots = GamePageState.nextDots(page.dots)
        onRunningChanged: page.dots = ""
    }

    Image {
        id: logo
        objectName: "game_page_logo"
        anchors.left: parent.left
        anchors.leftMargin: 22
        y: 21
        height: Math.min(120, implicitHeight)
        width: implicitHeight > 0 ? implicitWidth * height / implicitHeight : 0
        fillMode: Image.PreserveAspectFit
        source: currentGame && currentGame.gameLogo ? currentGame.gameLogo
                : (_style.logo_image ? UIStyleManager.img(_style.logo_image) : "")
    }

    // Banner row between the logo and the bottom rows; the row mirrors itself, the area does not.
    Item {
        id: bannerArea
        objectName: "game_page_banners"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 150
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 171
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
        readonly property bool busy: page.bannersReceiver !== null && page.bannersReceiver.loadingInProgress === true
                                     && !page.bannersHidden
        // The row once it is made; null until then.
        readonly property var row: bannerLoader.item
        readonly property bool rowShown: bannerLoader.visible && row !== null

        // The row of banner groups, the largest part of the page, is made after the page, in
        // slices between frames: the page shows at once and its banners follow.
        Loader {
            id: bannerLoader
            objectName: "game_page_banner_row"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            height: parent.height >= 336 ? 336 : parent.height >= 269 ? 269 : parent.height >= 226 ? 226 : Math.max(0, parent.height)
            visible: !page.bannersHidden && page.bannersModel !== null && page.bannersModel.groupscount > 0
            asynchronous: true
            sourceComponent: HorisontalListView {
                model: page.bannersModel
                mainWindow: page.w
                style: page._style.banner_component || ({})
            }
        }

        BannerSwitchButton {
            id: bannersLeft
            objectName: "game_page_banners_left"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: 33
            height: 71
            rotation: 180
            style: page._style.banner_component || ({})
            visible: bannerArea.rowShown && !bannerArea.busy && bannerArea.row.canMoveLeft
                     && (bannerArea.row.showArrow || containsMouse)
            onClicked: ZivivodeManager.lang.rtl ? bannerArea.row.incrementItem() : bannerArea.row.decrementItem()
        }

        BannerSwitchButton {
            id: bannersRight
            objectName: "game_page_banners_right"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 33
            height: 71
            style: page._style.banner_component || ({})
            visible: bannerArea.rowShown && !bannerArea.busy && bannerArea.row.canMoveRight
                     && (bannerArea.row.showArrow || containsMouse)
            onClicked: ZivivodeManager.lang.rtl ? bannerArea.row.decrementItem() : bannerArea.row.incrementItem()
        }

        VBusyIndicator {
            objectName: "game_page_banners_busy"
            anchors.centerIn: parent
            width: 50
            height: 50
            running: bannerArea.busy
        }
    }

    // Bottom left: publisher logo, version and links.
    Image {
        objectName: "game_page_publisher_logo"
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.bottom: versionText.top
        anchors.bottomMargin: 14
        width: 160
        height: 48
        fillMode: Image.PreserveAspectFit
        horizontalAlignment: Image.AlignLeft
        // Nothing is drawn where there is no logo to show.
        visible: w !== null && w.showPublisherlogoOnGamePage && !progressArea.visible && status === Image.Ready
        source: w ? (w.publisherLogoUrl || w.publisherLogoPlaceholder) : ""
    }

    Text {
        id: versionText
        objectName: "game_page_version"
        anchors.left: parent.left
        anchors.leftMargin: 23
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        text: "v " + ZivivodeManager.version
        textFormat: Text.PlainText
        font.family: fontRegularFamily
        font.pixelSize: 13
        color: page._style.secondary_window_text_color || "#80ffffff"
    }

    Row {
        id: links
        anchors.left: versionText.right
        anchors.leftMargin: 18
        anchors.verticalCenter: versionText.verticalCenter
        spacing: 10

        LinkText {
            objectName: "game_page_support_link"
            style: page._style
            visible: page.linkSupport !== ""
            text: qsTr("Support") + ZivivodeManager.lang.emptyString
            onClicked: { page.trackUiEvent("Push Support"); Utils.openUrlExternally(page.linkSupport) }
        }
        Rectangle {
            width: 1; height: 12; anchors.verticalCenter: parent.verticalCenter
            color: page._style.window_links_text_color || "#ffffff"
            visible: page.linkSupport !== "" && (page.termsOfService !== "" || page.privacyPolicy !== "")
        }
        LinkText {
            objectName: "game_page_terms_link"
            style: page._style
            visible: page.termsOfService !== ""
            text: qsTr("Terms of service") + ZivivodeManager.lang.emptyString
            onClicked: Utils.openUrlExternally(page.termsOfService)
        }
        Rectangle {
            width: 1; height: 12; anchors.verticalCenter: parent.verticalCenter
            color: page._style.window_links_text_color || "#ffffff"
            visible: page.termsOfService !== "" && page.privacyPolicy !== ""
        }
        LinkText {
            objectName: "game_page_privacy_link"
            style: page._style
            visible: page.privacyPolicy !== ""
            text: qsTr("Privacy Policy") + ZivivodeManager.lang.emptyString
            onClicked: Utils.openUrlExternally(page.privacyPolicy)
        }
    }

    // The region picker does not mirror itself; the slot it sits in follows the page's direction.
    Item {
        id: regionsSlot
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        width: regionsBox.width
        height: regionsBox.height

        RegionsComboBox {
            id: regionsBox
            objectName: "game_page_regions"
            style: page._style
            fontPixelSize: 13
            dropDownMenuVerticalMode: dropDownMenuTop
            dropDownMenuHorizontalMode: ZivivodeManager.lang.rtl ? dropDownMenuLeft : dropDownMenuRight
            dropDownMenuWidth: 150
            regionsList: ZivivodeManager.regionsController ? ZivivodeManager.regionsController.regionsModel : null
            visible: regionsCount > 0
            enabled: page.buttonRow.regions
            selectedRegionCode: ZivivodeManager.regionsController && ZivivodeManager.regionsController.currentRegion
                                ? String(ZivivodeManager.regionsController.currentRegion.regionCode || "") : ""
            currentRegionName: ZivivodeManager.regionsController && ZivivodeManager.regionsController.currentRegion
                               ? String(ZivivodeManager.regionsController.currentRegion.regionName || "") : ""
            onRegionIndexChanged: ZivivodeManager.regionsController.updateCurrentRegionByIndex(index)
        }
    }

    OrangeButton {
        id: mainButton
        objectName: "game_page_main_button"
        readonly property bool hiddenForKey: !page.owned && currentGame !== null && currentGame.keyRedeemEnabled === true
                                             && currentGame.buyOptionEnabled !== true
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.bottom: regionsSlot.top
        anchors.bottomMargin: 16
        visible: !hiddenForKey
        height: hiddenForKey ? 0 : 60
        useTextWidth: true
        minWidht: 233
        fontPixelSize: 30
        style: ({ primary_button_bg_color: w ? w.mainButtonBgColor : "#ff8800",
                  primary_button_text_color: w ? w.mainButtonTextColor : "#ffffff" })
        text: page.mainButtonText
        isEnabled: page.buttonRow.enabled
        onClicked: page.mainButtonClicked()

        MouseArea {
            id: mainButtonHover
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
        }

        InfoPanel {
            objectName: "game_page_in_game_info"
            style: page._style
            width: 260
            x: page.LayoutMirroring.enabled ? parent.width + 6 : -width - 6
            y: -parent.height / 2
            textInfo: qsTr("The game is already running under your account. Please change the password if you didn’t run the game.")
                      + ZivivodeManager.lang.emptyString
            visible: page.inGameChecking && !ZivivodeManager.GameProcessIsActive && mainButtonHover.containsMouse
        }
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.bottom: mainButton.top
        anchors.bottomMargin: 16
        spacing: 10

        TransparentButton {
            id: redeemButton
            objectName: "game_page_redeem"
            height: 28
            textSize: 15
            useTextWidth: true
            autoWidthSideMargin: 12
            style: page._style
            visible: vApp.configManager.useVantelLogin() && currentGame !== null
                     && (currentGame.multipleKeyRedeemEnabled === true || (!page.owned && currentGame.keyRedeemEnabled === true))
            isEnabled: !page.needDisablePlayButton && page.windowState !== "processing"
            opacity: isEnabled ? 1 : 0.7
            text: qsTr("Redeem key") + ZivivodeManager.lang.emptyString
            onClicked: { page.trackUiEvent("Push Redeem key"); w.openRedeemWindow(currentGame) }
        }

        OptionsButton {
            id: optionsButton
            objectName: "game_page_options"
            page: page
            style: page._style
        }
    }

    Item {
        id: progressArea
        objectName: "game_page_progress"
        anchors.left: parent.left
        anchors.leftMargin: 23
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 67
        anchors.right: mainButton.left
        anchors.rightMargin: 5
        height: 25
        visible: page.progressVisible

        ProgressBar {
            id: bar
            objectName: "game_page_progress_bar"
            anchors.left: parent.left
            anchors.right: pauseStop.left
            anchors.rightMargin: pauseStop.width > 0 ? 8 : 0
            height: parent.height
            style: ({ primary_button_bg_color: w ? w.mainButtonBgColor : "#ff8800",
                      primary_window_text_color: w ? w.mainButtonTextColor : "#ffffff",
                      secondary_window_bg_color: page._style.secondary_window_bg_color,
                      secondary_button_color: page._style.secondary_button_color })
            progress: page.barValue
            text: page.progressText
        }

        Rectangle {
            id: pauseStop
            objectName: "game_page_pause_stop"
            anchors.right: parent.right
            height: 25
            width: page.pauseShown && page.stopShown ? 49 : page.pauseShown || page.stopShown ? 25 : 0
            radius: width > 0 ? 4 : 0
            color: page._style.secondary_window_bg_color || "#262626"
            border.width: width > 0 ? 1 : 0
            border.color: page._style.secondary_button_color || "#ffffff"
            visible: width > 0

            Row {
                anchors.fill: parent
                IconButton {
                    objectName: "game_page_pause"
                    visible: page.pauseShown
                    width: 24
                    height: 25
                    iconColor: pauseStop.border.color
                    icon: w && w.pauseMode ? "pause" : "play"
                    onClicked: page.pauseOrResume()
                }
                Rectangle {
                    visible: page.pauseShown && page.stopShown
                    width: 1
                    height: 25
                    color: pauseStop.border.color
                }
                IconButton {
                    objectName: "game_page_stop"
                    visible: page.stopShown
                    width: 24
                    height: 25
                    iconColor: pauseStop.border.color
                    icon: "stop"
                    onClicked: page.stop()
                }
            }
        }
    }

    // The dialogs are windows of their own, made the first time they are asked for: the page,
    // made when the player opens it, shows sooner without them.
    property var installWindow: null
    property var uninstallWindow: null
    property var maintenanceWindow: null

    function _dialog(name, component) {
        if (!page[name])
            page[name] = component.createObject(page)
        return page[name]
    }

    Component {
        id: installWindowComponent

        GameInstallWindow {
            id: installDialog
            onInstallClicked: {
                installDialog.close()
                page.startInstallation()
            }
            onCancelClicked: installDialog.close()
            onVisibleChanged: if (!visible && w) w.shadowVisible = false
        }
    }

    Component {
        id: uninstallWindowComponent

        UninstallWindow {
            onUninstallClicked: page.confirmedUninstall()
            onVisibleChanged: if (!visible && w) w.shadowVisible = false
        }
    }

    Component {
        id: maintenanceWindowComponent

        MaintenanceWindow {
            id: maintenanceDialog
            onClosed: {
                maintenanceDialog.hide()
                if (w)
                    w.shadowVisible = false
            }
        }
    }
}
