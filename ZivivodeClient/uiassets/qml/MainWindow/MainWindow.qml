import QtQuick 2.10
import QtQuick.Window 2.13
import VAntel.ui 1.0
import "../UI"
import "../LoginWindow"
import "../ErrorWindows"
import "../AskPermissionsWindow"
import "../SettingsWindow"
import "../Utils.js" as Utils
import "GamePageState.js" as GamePageState
import "UserName.js" as UserName

// The launcher's main window after sign-in: tabs, user menu, games list, one screen at a time in
// the loader, the progress and optional-update strips and the dialogs the screens share. It owns
// the game page's state (gameWindowState) and the functions that move it.
VWindow {
    id: mainWindowRoot
    objectName: "main_window"

    readonly property var windowStyle: (UIStyleManager.style || {}).main_window || ({})
    readonly property var pageStyle: (UIStyleManager.style || {}).default_game_page || ({})
    readonly property var gamesController: ZivivodeManager.gamesController
    property var currentGame: gamesController ? gamesController.currentGame : null
    readonly property bool currentGameOwnership: currentGame ? currentGame.ownership === true : false
    property bool hideNews: vApp.configManager.hideNews()
    property string gameWindowState: "preinstall"
    readonly property bool maintenanceEnabled: currentGame && currentGame.maintenance
                                               ? currentGame.maintenance.isEnabled === true : false
    // The current game's repair need (GamePageState's repairNotNeeded, repairAdvised, repairRequired).
    readonly property int repairNeed: currentRepairNeed()
    readonly property var zivivodeUser: socialComposer ? socialComposer.zivivodeUser : null
    readonly property bool inGameChecking: vApp.configManager.useVantelLogin() && zivivodeUser !== null
                                           && zivivodeUser.networkStatus === UserName.NS_IN_GAME
    property bool allNewsSelected: false
    property bool allNewsButtonVisible: !vApp.configManager.hideAllNewsButton()
    readonly property bool isHasAllGameNews: gamesController && gamesController.newsModel
                                             ? gamesController.newsModel.isHasAllGamesNews === true : false
    property bool newsShown: false
    readonly property bool showPublisherlogoOnGamePage: !gamesListVisible
    property bool isInstall: false
    property bool pauseMode: true
    property bool isCheckUpdatesBeforeLaunch: false
    property var actionOnNotEnoughtSpace: undefined
    property int patchesDone: 0
    property int patchesTotal: 0
    // The load is halted until the player answers the permission window about its installers.
    readonly property bool waitingForPlayer: permissionWindow.visible
    property bool exitStarted: false
    property color mainButtonBgColor: pageStyle.primary_button_bg_color || "#ff8800"
    property color mainButtonTextColor: pageStyle.primary_button_text_color || "#ffffff"
    property string backgroundGameImageUrl: ""
    property string backgroundNewsImageUrl: ""
    property string backgroundStoreImageUrl: ""
    property string backgroundInstallWindowImageUrl: ""
    readonly property string publisherLogoUrl: ZivivodeManager.publisherLogoUrl
    readonly property string publisherLogoPlaceholder: UIStyleManager.img(windowStyle.publisher_logo || "")

    // Set by the not-enough-space Cancel; keeps the next derivation from updating again.
    property bool _notEnoughSpaceCanceled: false
    // Values that settle while the window is created are not changes.
    property bool _completed: false
    // The window itself is complete (its content may still be on its way).
    property bool _created: false
    // The current game's repair need changed while the page was idle.
    property bool _repairNeedToFollow: false
    readonly property var _content: contentItemObject
    readonly property var screenLoader: _content ? _content.screenLoader : null
    readonly property var loadedScreen: screenLoader ? screenLoader.item : null
    readonly property string screenName: loadedScreen ? loadedScreen.objectName : ""
    readonly property int gamesCount: gamesController && gamesController.gamesModel
                                      ? gamesController.gamesModel.count : 0
    readonly property bool gameTabVisible: gamesCount > 0
    readonly property var htmlTabModel: ZivivodeManager.htmlTabModel
    readonly property int htmlTabCount: _content ? _content.htmlTabCount : 0
    readonly property bool gamesListVisible: {
        if (screenName === "" || screenName === "homeScreen")
            return false
        if (screenName === "newsScreen") {
            if (ZivivodeManager.homePageEnabled)
                return gamesCount > 0
            if (gamesCount === 1)
                return allNewsButtonVisible && isHasAllGameNews
        }
        return gamesCount > 1
    }
    readonly property bool storeTabVisible: currentGame !== null && gameWindowState !== "buy_game"
                                            && gameWindowState !== "processing" && currentGame.storeEnabled === true
                                            && vApp.configManager.useVantelLogin()
                                            && !(allNewsSelected && screenName === "newsScreen")
    readonly property bool progressStripVisible: ZivivodeManager.actionInProgress && screenName !== "gameScreen"
                                                 && screenName !== "homeScreen"
    readonly property bool optionalUpdateVisible: showOptionalUpdate() && currentGame !== null
                                                  && currentGame.isSkipedUpdate !== true

    signal windowHiding()

    function trackUiEvent(action) {
        EventsTracker.trackEvent("UI Event", "", action)
    }

    function openUrl(url) {
        Utils.openUrlExternally(url)
    }

    function showMessage(text) {
        messageDialog.text = text
        messageDialog.show()
    }

    // The launcher's own notices go to the Info window, each after the message shown before it.
    property var _heldNotices: []

    function showNotice(text) {
        _heldNotices.push(text)
        Qt.callLater(_showHeldNotice)
    }

    function _showHeldNotice() {
        if (_heldNotices.length === 0 || messageDialog.visible || messageDialog._showPending || infoDialog.visible
                || infoDialog._showPending)
            return
        infoDialog.text = _heldNotices.shift()
        infoDialog.show()
    }

    // The current game's folder held only by the launcher's own lock (its file system refuses
    // locks): told once, alone or after the message of the work that ended.
    function _tellFolderLockNotice() {
        var notice = ZivivodeManager.takeGameFolderLockNotice()
        if (notice)
            showNotice(notice)
    }

    function _load(url, properties) {
        if (!screenLoader)
            return
        var props = properties || {}
        props.mainWindow = mainWindowRoot
        screenLoader.setSource(url, props)
    }

    function openDefaultScreen() {
        if (ZivivodeManager.homePageEnabled) {
            _load("qrc:/qml/MainWindow/HomeComponent.qml")
        } else if (!gameTabVisible && hideNews) {
            if (htmlTabCount > 0) {
                var tab = htmlTabModel.get(0)
                openHtmlTab(tab.name, tab.url)
            } else {
                _load("qrc:/qml/MainWindow/Dummy.qml")
            }
        } else {
            openGameScreen()
        }
    }

    function openGameScreen() {
        // A game's own HTML page needs the embedded browser; without it the game page stands in.
        if (currentGame && currentGame.customGamePageDownloader && currentGame.customGamePageDownloader.isExist
                && ZivivodeManager.webProfile() !== null) {
            _load("qrc:/qml/MainWindow/HTMLGamePage.qml")
            if (loadedScreen && loadedScreen.refresh)
                loadedScreen.refresh()
        } else if (currentGame) {
            _load("qrc:/qml/MainWindow/GameComponent.qml")
        } else {
            _load("qrc:/qml/MainWindow/Dummy.qml")
        }
    }

    function openStoreScreen() {
        _load("qrc:/qml/MainWindow/StoreWindow/StoreScreen.qml")
    }

    function openOneNews(id, allNews) {
        allNewsSelected = allNews === true
        _load("qrc:/qml/MainWindow/NewsWindow/NewsScreen.qml", { newsID: id })
    }

    function openHtmlTab(pageName, pageUrl) {
        _load("qrc:/qml/MainWindow/HTMLTab.qml", { pageUrl: pageUrl, customObjectName: pageName + "htmlTab" })
    }

    function _createWindow(url) {
        var component = Qt.createComponent(url)
        if (component.status === Component.Error)
            console.log("Error:", component.errorString())
        return component.status === Component.Ready
               ? component.createObject(mainWindowRoot, { mainWindow: mainWindowRoot, transientParent: mainWindowRoot })
               : null
    }

    function openStoreWindow(game, sku) {
        var storeWindow = _createWindow("qrc:/qml/MainWindow/StoreWindow/StoreWindow.qml")
        if (!storeWindow)
            return
        storeWindow.closing.connect(function() {
            shadow.visible = false
            gameWindowState = "processing"
            gamesController.requestGameOwnership(game)
            storeWindow.destroy()
        })
        storeWindow.openWindow(game, sku)
    }

    function openRedeemWindow(game) {
        var redeemWindow = _createWindow("qrc:/qml/RedeemWindow/RedeemWindow.qml")
        if (!redeemWindow)
            return
        shadow.visible = true
        redeemWindow.x = x + (width - redeemWindow.width) / 2
        redeemWindow.y = y + (height - redeemWindow.height) / 2
        redeemWindow.visibleChanged.connect(function() {
            if (!redeemWindow.visible) {
                shadow.visible = false
                redeemWindow.destroy()
            }
        })
        redeemWindow.show(game)
    }

    // Buys a game: in the store window when its key is bought there, else on the web site (the
    // launcher then exits).
    function buyGame(game) {
        if (!game)
            return
        if (ZivivodeManager.login.mailRuAutoLogin()) {
            openUrl(vApp.urlsManager.mailruBuy())
        } else if (game.autoKeyRedeemBuy) {
            openStoreWindow(game, game.storeLink)
            return
        } else {
            openUrl(ZivivodeManager.linkGameBuy())
        }
        WindowController.exit()
    }

    function newsClicked() {
        if (hideNews || screenName === "newsScreen")
            return
        _load("qrc:/qml/MainWindow/NewsWindow/NewsScreen.qml", { newsID: "" })
        if (!gameTabVisible) {
            allNewsSelected = true
            return
        }
        if (newsShown && !vApp.configManager.alwaysOpenDefaultNewsTab())
            return
        newsShown = true
        var tab = vApp.configManager.defaultNewsTab()
        if (tab === "all") {
            if (allNewsButtonVisible)
                allNewsSelected = true
            else if (currentGame)
                gamesController.updateCurrentGameByPublisherProjectId(currentGame.publisherProjectId)
        } else if (tab !== "") {
            gamesController.updateCurrentGameByPublisherProjectId(tab)
        }
    }

    function newGameSelected(gameId) {
        if (gameId !== undefined && gameId !== null && gameId !== "") {
            if (allNewsSelected && currentGame && String(gameId) === String(currentGame.id)) {
                allNewsSelected = false
            } else {
                gamesController.updateCurrentGameById(gameId)
                allNewsSelected = false
                updateMainWindowState(false)
            }
        } else {
            allNewsSelected = true
        }
        if (loadedScreen && loadedScreen.newGameSelected)
            loadedScreen.newGameSelected()
    }

    function zivivodeSettingsClicked() {
        trackUiEvent("Push Settings")
        shadow.visible = true
        _settingsWindow().showCentered(mainWindowRoot)
    }

    function logoutClicked() {
        ZivivodeManager.stopCheckUpdateTimer()
        if (screenLoader)
            screenLoader.source = ""
        trackUiEvent("Push Logout")
        ZivivodeManager.logOut()
        if (RTSController)
            RTSController.deinitConnection()
        vApp.settingsManager.setToken("")
        WindowController.openLoginWindow()
    }

    function getUrlQueryItem(url, item) {
        return GamePageState.urlQueryItem(url, item)
    }

    function gameFolderHasRunningProcesses(text) {
        var list = ZivivodeManager.processesRunningInGameFolder()
        if (list && String(list) !== "") {
            showMessage(text + "\r\n" + list)
            return true
        }
        return false
    }

    // The facts of the state derivation, read from the hub.
    function _stateFacts(dontCheckUpdates, initial) {
        var game = currentGame
        return {
            isWebGame: game !== null && game.gameType === 1,
            isPlayInSteam: game !== null && game.isPlayInSteam === true,
            owned: currentGameOwnership,
            installed: gamesController ? gamesController.gameInstalled === true : false,
            maintenance: maintenanceEnabled,
            serverAnswerFile: !initial && ZivivodeManager.haveServerAnswerFile(),
            // The game's folder being put back after an update that did not end keeps the page busy.
            actionInProgress: ZivivodeManager.actionInProgress || ZivivodeManager.gameFolderRecovering === true,
            hasUpdates: !initial && currentGameHasUpdates(),
            autoupdate: vApp.settingsManager.autoupdateEnabled(),
            notEnoughSpaceCanceled: _notEnoughSpaceCanceled,
            canSkipUpdate: game !== null && game.canSkipUpdate === true,
            dontCheckUpdates: dontCheckUpdates === true,
            repairNeed: currentRepairNeed(),
            initial: initial === true
        }
    }

    function playOrMaintenance() {
        return GamePageState.playOrMaintenance(maintenanceEnabled)
    }

    // Read from the hub each time: a handler of its change may run before the bindings follow.
    function currentRepairNeed() {
        return ZivivodeManager.repairNeed || GamePageState.repairNotNeeded
    }

    // An installed game's state without an update to do: "repair" when it must be repaired.
    function installedState() {
        return GamePageState.installedState(maintenanceEnabled, currentRepairNeed())
    }

    // Updates start by themselves when the player wants it, except one that was refused: it would
    // be refused again until the game is repaired.
    function autoUpdateAllowed() {
        return vApp.settingsManager.autoupdateEnabled() && currentRepairNeed() === GamePageState.repairNotNeeded
    }

    function updateMainWindowState(dontCheckUpdates) {
        if (!currentGame)
            return
        var result = GamePageState.derive(_stateFacts(dontCheckUpdates, false))
        if (result.clearCancelMark)
            _notEnoughSpaceCanceled = false
        if (result.state !== "")
            gameWindowState = result.state
        if (result.action === "startLoad")
            startLoad()
        else if (result.action === "updateGame")
            updateGame()
        else if (result.action === "checkUpdates")
            checkUpdates()
    }

    // The state after a load that failed: what the derivation gives, as on entering the page again,
    // without starting anything (a known update stays offered, and is not started again by itself).
    function _stateAfterFailure() {
        ZivivodeManager.canStartLoad = vApp.settingsManager.autoupdateEnabled()
        gameWindowState = GamePageState.settledState(_stateFacts(true, false))
    }

    function checkUpdates() {
        if (vApp.configManager.isSteamGameUpdatesDisabled())
            return
        gameWindowState = "checking_updates"
        ZivivodeManager.checkUpdates()
    }

    function checkUpdatesBeforeLaunch() {
        // Without an installed build (a web game) no check runs and no answer would come.
        if (!(gamesController && gamesController.gameInstalled === true)) {
            updateMainWindowState(true)
            launchGameAfterUpdatesCheck()
            return
        }
        isCheckUpdatesBeforeLaunch = true
        checkUpdates()
    }

    function launchGameAfterUpdatesCheck() {
        isCheckUpdatesBeforeLaunch = false
        if (gameWindowState === "play" && !inGameChecking) {
            if (loadedScreen && loadedScreen.play)
                loadedScreen.play()
            else
                ZivivodeManager.startGame()
        } else if (gameWindowState === "update") {
            updateGame()
        } else if (gameWindowState === "maintenance") {
            if (loadedScreen && loadedScreen.openMaintananceWindow)
                loadedScreen.openMaintananceWindow()
        } else if (gameWindowState === "repair") {
            // The launcher refuses and says why.
            ZivivodeManager.startGame()
        }
    }

    function startLoad() {
        ZivivodeManager.canStartLoad = vApp.settingsManager.autoupdateEnabled()
        gameWindowState = "installation"
        ZivivodeManager.startLoad(false)
    }

    function updateGame() {
        if (gameFolderHasRunningProcesses(qsTr("Please close the following applications and try to update the game once again:")
                                          + ZivivodeManager.lang.emptyString))
            return
        ZivivodeManager.canStartLoad = true
        actionOnNotEnoughtSpace = updateGame
        ZivivodeManager.setActionType(ZivivodeType.UPDATING)
        ZivivodeManager.startLoad(false)
    }

    function currentGameHasUpdates() {
        if (!currentGame || !gamesController || !gamesController.gameInstalled)
            return false
        var region = ZivivodeManager.regionsController ? ZivivodeManager.regionsController.currentRegion : null
        return ZivivodeManager.hasUpdates(currentGame.id, region ? region.regionCode : "")
    }

    function showOptionalUpdate() {
        // Depends on the state and the hub's load state so that the strip's binding follows them.
        var dependencies = [gameWindowState, ZivivodeManager.actionInProgress, ZivivodeManager.phase]
        return dependencies.length > 0 && currentGame !== null && currentGame.canSkipUpdate === true
               && !inGameChecking && gameWindowState !== "installation" && gameWindowState !== "repair"
               && currentGameHasUpdates()
    }

    // The state after a finished load.
    function _stateAfterLoad() {
        ZivivodeManager.canStartLoad = vApp.settingsManager.autoupdateEnabled()
        if (!currentGameOwnership)
            gameWindowState = "buy_game"
        else if (gamesController.gameInstalled)
            gameWindowState = installedState()
        else
            gameWindowState = "preinstall"
    }

    // The message of a load that left files of the game as they should not be.
    function _filesNotRestoredMessage(errorMsg, repair, files) {
        var list = GamePageState.fileList(files, 5, qsTr("and %1 more")) || qsTr("(the launcher's log names them)")
        if (repair)
            return qsTr("The repair of the game did not complete:\n%1\nThese files of the game are still missing or damaged:\n%2\nThe game cannot be played until a repair completes. Please try again later; if the repair fails again, contact support and send them the launcher's log from:\n%3")
                   .arg(errorMsg).arg(list).arg(Utils.isolatedPath(ZivivodeManager.logFolder()))
        return qsTr("The update of the game did not complete:\n%1\nThe launcher could not put back these files of the game:\n%2\nThe game is now neither the build it had nor the new one and cannot be played. Click REPAIR: the repair restores the game's files.")
               .arg(errorMsg).arg(list)
    }

    // The message of a load, or of a putting back, that left the game needing its repair for
    // `cause` (ZivivodeType.RepairCause): what happened, and what REPAIR does.
    function _repairCauseMessage(cause, errorMsg, repair, files) {
        if (cause === ZivivodeType.FilesNotPutBack)
            return _filesNotRestoredMessage(errorMsg, repair, files)
        if (cause === ZivivodeType.StoppedBeforeItEnded && repair)
            return qsTr("The repair of the game stopped before it ended:\n%1\nThe launcher had begun to write the game's files, and no repair has completed since, so the game cannot be played until one does. REPAIR starts the repair again: please try again later; if the repair fails again, contact support and send them the launcher's log from:\n%2")
                   .arg(errorMsg).arg(Utils.isolatedPath(ZivivodeManager.logFolder()))
        if (cause === ZivivodeType.StoppedBeforeItEnded)
            return qsTr("The update of the game stopped before it ended:\n%1\nIt was writing the whole game and had begun to write its files, so the game is now neither the build it had nor the new one and cannot be played. Click REPAIR: the repair writes the game's files again.")
                   .arg(errorMsg)
        if (cause === ZivivodeType.EndedWhileWritingWholeGame)
            return qsTr("%1\nIt was repairing the game, or updating it with every file of the game, and no repair has completed since, so the game cannot be played until one does. Click REPAIR to carry on with the repair: it writes the game's files again.")
                   .arg(errorMsg)
        if (cause === ZivivodeType.JournalNotTrusted)
            return qsTr("%1\nThe launcher's record of what the update had changed could not be trusted, so nothing was put back. The game cannot be played until a repair completes. Click REPAIR: the repair restores the game's files.")
                   .arg(errorMsg)
        return qsTr("%1\nThe launcher could not lock the game's folder, so nothing was put back. The game cannot be played until a repair completes, and a repair too needs a folder the launcher can lock: move the game to a folder on another disk, then click REPAIR.")
               .arg(errorMsg)
    }

    // The text of a failed load's notice (GamePageState.failureNotice).
    function _failureText(notice, errorMsg, cause, repair, files) {
        switch (notice) {
        case "repairCause":
            return _repairCauseMessage(cause, errorMsg, repair, files)
        case "updateUnreachedPlayable":
            return qsTr("The update could not reach the server. Please check your internet connection and try again; the update will go on from what it has already downloaded.\nThe installed version of the game stays as it was and can still be played.")
        case "updateUnreached":
            return qsTr("The update could not reach the server. Please check your internet connection and try again; the update will go on from what it has already downloaded.\nThe installed version of the game stays as it was.")
        case "repairUnreached":
            return qsTr("Could not repair the game. Please check your internet connection and try again.")
        case "updateUnreachedAgain":
            return qsTr("Could not update the game. Please check your internet connection and try again.")
        case "installUnreached":
            return qsTr("Could not install the game. Please check your internet connection and try again.")
        case "repairRefused":
            // Refused before it changed anything, for a cause the message names with what to do.
            return qsTr("The repair of the game did not complete:\n%1\nThe launcher changed nothing in the game.").arg(errorMsg)
        case "installRefused":
            return qsTr("The game could not be installed:\n%1").arg(errorMsg)
        case "repairInstallerRefused":
            return qsTr("The repair of the game did not complete: the launcher did not run an installer of the game:\n%1\nAnother repair will not help. Please contact support and send them the launcher's log from:\n%2")
                   .arg(errorMsg).arg(Utils.isolatedPath(ZivivodeManager.logFolder()))
        case "repairFailed":
            return qsTr("The repair of the game did not complete:\n%1\nPlease try again later. If the repair fails again, contact support and send them the launcher's log from:\n%2")
                   .arg(errorMsg).arg(Utils.isolatedPath(ZivivodeManager.logFolder()))
        // The messages below name the button the page then shows.
        case "installerRefusedRepair":
            return qsTr("The launcher did not run an installer of the game:\n%1\nThe game keeps the build it had. Trying again will not help: click REPAIR. The repair restores the game's files and runs the installers that have not run yet.").arg(errorMsg)
        case "installerRefusedOptions":
            return qsTr("The launcher did not run an installer of the game:\n%1\nThe game keeps the build it had. Trying again will not help: choose Options, then Repair. The repair restores the game's files and runs the installers that have not run yet.").arg(errorMsg)
        // An update that was refused before it began, or whose changes were put back.
        case "updateFailedPlayable":
            return qsTr("The update of the game did not complete:\n%1\nThe installed version of the game stays as it was and can still be played.").arg(errorMsg)
        case "updateFailedTryAgain":
            return qsTr("The update of the game did not complete:\n%1\nThe installed version of the game stays as it was. UPDATE starts the update again.").arg(errorMsg)
        case "updateFailed":
            return qsTr("The update of the game did not complete:\n%1\nThe installed version of the game stays as it was.").arg(errorMsg)
        default:
            return qsTr("Game installation failed with error\n%1\nPlease, try again.").arg(errorMsg)
        }
    }

    function openWindowByLink() {
        switch (DeepLinkManager.getLinkType()) {
        case DeepLink.LINK_CHANGE_GAME:
            // The screen asked for last, even when it is still loading.
            if (screenLoader && String(screenLoader.source) !== "")
                _load(screenLoader.source)
            else
                openDefaultScreen()
            newGameSelected(DeepLinkManager.getGameID())
            break
        case DeepLink.LINK_NEWS_WINDOW:
            if (!hideNews)
                _load("qrc:/qml/MainWindow/NewsWindow/NewsScreen.qml", { newsID: "" })
            break
        case DeepLink.LINK_ONE_NEWS_WINDOW:
            if (!hideNews)
                openOneNews(DeepLinkManager.getNewsID())
            break
        case DeepLink.LINK_GAME_WINDOW:
            // The link's game, when it came after the games were chosen from.
            var linkedGameId = vApp.settingsManager.currentGameId()
            if (linkedGameId > 0 && (!currentGame || String(currentGame.id) !== String(linkedGameId)))
                gamesController.updateCurrentGameById(linkedGameId)
            // The game screen as every other road opens it: a game with a page of its own shows it.
            if (currentGame)
                openGameScreen()
            else
                openDefaultScreen()
            WindowController.forceShowWindow()
            break
        default:
            openDefaultScreen()
        }
        DeepLinkManager.clearData()
    }

    // Per-game images and main-button colours from the style.
    function applyGameStyle() {
        backgroundGameImageUrl = ""
        backgroundNewsImageUrl = ""
        backgroundStoreImageUrl = ""
        backgroundInstallWindowImageUrl = ""
        var local = vApp.configManager.useLocalConfig()
        var entries = (UIStyleManager.style || {}).game_specific_styles || []
        var match = null
        if (currentGame) {
            var key = String(local ? currentGame.publisherProjectId : currentGame.id)
            for (var i = 0; i < entries.length && !match; ++i) {
                if (String(entries[i].game_id) === key)
                    match = entries[i]
            }
        }
        function image(name) { return !name ? "" : local ? UIStyleManager.img(name) : name }
        if (match) {
            backgroundGameImageUrl = image(match.game_layout_image)
            backgroundNewsImageUrl = image(match.news_layout_image)
            backgroundStoreImageUrl = image(match.store_layout_image)
            backgroundInstallWindowImageUrl = image(match.install_layout_image)
            mainButtonBgColor = match.primary_button_bg || pageStyle.primary_button_bg_color || "#ff8800"
            mainButtonTextColor = match.primary_button_text || pageStyle.primary_button_text_color || "#ffffff"
        } else {
            mainButtonBgColor = pageStyle.primary_button_bg_color || "#ff8800"
            mainButtonTextColor = pageStyle.primary_button_text_color || "#ffffff"
        }
    }

    function onCurrentGameOwnershipChanged_() {
        if (!currentGame || !_completed)
            return
        if (currentGame.isPlayInSteam) {
            gameWindowState = gamesController.gameInstalled && currentGameOwnership ? installedState() : "play_in_steam"
        } else if (!currentGameOwnership) {
            gameWindowState = "buy_game"
            if (screenName === "storeScreen")
                openGameScreen()
        } else if (ZivivodeManager.actionInProgress) {
            gameWindowState = "installation"
        } else if (gamesController.gameInstalled) {
            gameWindowState = installedState()
            if (gameWindowState !== "repair")
                checkUpdates()
        } else {
            gameWindowState = "preinstall"
        }
    }

    // The page waits for the player: no load, check or uninstallation is under way.
    function _pageIdle() {
        return _completed && ["play", "update", "maintenance", "repair"].indexOf(gameWindowState) !== -1
    }

    // A page still idle takes a new repair need in; one that leaves "repair" asks for updates, as
    // on entering it.
    function _followRepairNeed() {
        if (!_repairNeedToFollow)
            return
        _repairNeedToFollow = false
        if (_pageIdle())
            updateMainWindowState(gameWindowState !== "repair")
    }

    function notEnoughSpaceCancel() {
        _notEnoughSpaceCanceled = true
        shadow.visible = false
        ZivivodeManager.setActionType(ZivivodeType.NONE)
        ZivivodeManager.stopLoad()
        updateMainWindowState(true)
        actionOnNotEnoughtSpace = undefined
    }

    onCurrentGameChanged: applyGameStyle()
    onCurrentGameOwnershipChanged: onCurrentGameOwnershipChanged_()
    onMaintenanceEnabledChanged: if (_completed) updateMainWindowState(false)

    onClosing: {
        // With "Hide launcher in tray" the close button hides the window, while the tray shows the
        // icon that brings it back.
        if (!exitStarted && WindowController.hideToTray(mainWindowRoot)) {
            close.accepted = false
            WindowController.showTrayMessage()
            return
        }
        if (ZivivodeManager.GameProcessIsActive) {
            close.accepted = false
            cantCloseDialog.show()
            return
        }
        if (exitStarted)
            return
        exitStarted = true
        MetricsSender.sendUIEventMetrics("main_window", "push_close_app", "", false)
        close.accepted = true
        WindowController.exit()
        ZivivodeManager.removeAllGameTempPaths()
        ZivivodeManager.stopLoad()
    }

    // Shown as it is created: it replaces the login window, which closes once this one exists.
    visible: true
    title: ""
    vWidth: 1000
    vHeight: 625
    vMinimumWidth: 1000
    vMinimumHeight: 625
    resizeEnabled: vApp.configManager.isMainWindowResizeEnabled()
    color: vApp.settingsManager.isSteamAutoLogin() ? "black" : "transparent"

    // The window's content comes with it, or, when the window is made in slices, after it: the page
    // starts once both are there, whichever comes last. Content that comes later starts it on the
    // next turn, once the values that follow the content (the screen loader) have followed it.
    Component.onCompleted: {
        _created = true
        _startWhenReady()
    }
    on_ContentChanged: if (_content) Qt.callLater(_startWhenReady)

    function _startWhenReady() {
        if (_created && _content && !_completed)
            _start()
    }

    function _start() {
        applyGameStyle()
        if (currentGame)
            gameWindowState = GamePageState.derive(_stateFacts(true, true)).state
        if (!gameTabVisible && !ZivivodeManager.homePageEnabled && !hideNews)
            newsClicked()
        _completed = true
        updateMainWindowState(false)
        openWindowByLink()
        // What the start-up could not put back of the game's files is told once the page shows.
        Qt.callLater(function() { ZivivodeManager.reportUnrestoredFiles() })
        Qt.callLater(_compileGamePage)
    }

    // The game page's document (with the documents it uses) compiles on the engine's loader
    // thread while the window shows another screen, so that the Library tab only has to make the
    // page: compiled on the click, it held the window for up to a second on a busy machine. Kept
    // with the window, it serves every later visit too.
    property var _gamePageDocument: null

    function _compileGamePage() {
        if (!_gamePageDocument)
            _gamePageDocument = Qt.createComponent("qrc:/qml/MainWindow/GameComponent.qml", Component.Asynchronous,
                                                   mainWindowRoot)
    }

    // The Steam overlay is drawn only when the window repaints.
    Timer {
        interval: 50
        repeat: true
        running: mainWindowRoot.visible && ZivivodeManager.login.steamAutoLogin()
        onTriggered: mainWindowRoot.contentItem.update()
    }

    Connections {
        target: ZivivodeManager
        function onLoadingStarted() { gameWindowState = "installation" }
        function onCheckUpdatesStarted() { gameWindowState = "installation" }
        function onLoadingFinished() {
            _tellFolderLockNotice()
            _stateAfterLoad()
            // The build just installed may already have an update: the page asks, as on entering
            // it, before it offers PLAY.
            if ((gameWindowState === "play" || gameWindowState === "maintenance") && !ZivivodeManager.haveServerAnswerFile())
                checkUpdates()
        }
        function onLoadingFailed(errorMsg, checkInternet, repairNeed, repair, installerRefused, filesNotRestored, repairCause) {
            _tellFolderLockNotice()
            _stateAfterFailure()
            var facts = {
                repairCause: repairCause,
                checkInternet: checkInternet,
                repair: repair,
                update: ZivivodeManager.lastLoadUpdate === true,
                installed: gamesController.gameInstalled === true,
                refused: ZivivodeManager.lastLoadRefused === true,
                refusalFinal: ZivivodeManager.lastLoadRefusalFinal === true,
                installerRefused: installerRefused,
                repairNeed: repairNeed,
                state: gameWindowState
            }
            var notice = GamePageState.failureNotice(facts)
            var errorNotice = notice === "repairCause" ? GamePageState.causeErrorNotice(facts) : ""
            var shownError = errorNotice !== "" ? _failureText(errorNotice) : errorMsg
            showMessage(_failureText(notice, shownError, repairCause, repair, filesNotRestored) + ZivivodeManager.lang.emptyString)
        }
        function onCheckUpdatesFailed() {
            // A check that got no answer changes nothing it did not find out: a running load goes
            // on showing, a known update stays offered.
            if (ZivivodeManager.actionInProgress)
                gameWindowState = "installation"
            else
                gameWindowState = gamesController.gameInstalled ? GamePageState.settledState(_stateFacts(true, false))
                                                                : "preinstall"
        }
        // Set by a stop that could not put the files back or by the start-up, while the page is
        // idle (the end of a load sets the page itself); it also changes in the middle of a change
        // of game or region, which the page lets end first.
        function onRepairNeedChanged() {
            if (!_pageIdle())
                return
            _repairNeedToFollow = true
            Qt.callLater(mainWindowRoot._followRepairNeed)
        }
        // The current game's folder is put back after an update that did not end: busy until then,
        // then the page is derived again (and asks for updates, as on entering it).
        function onGameFolderRecoveringChanged() {
            if (ZivivodeManager.gameFolderRecovering) {
                if (_pageIdle())
                    gameWindowState = "installation"
            } else if (gameWindowState === "installation" && !ZivivodeManager.actionInProgress) {
                updateMainWindowState(false)
                _tellFolderLockNotice()
            }
        }
        function onCheckUpdatesFinished() {
            updateMainWindowState(true)
            if (isCheckUpdatesBeforeLaunch)
                launchGameAfterUpdatesCheck()
        }
        function onAppliedPatchCountChanged(done, total) {
            patchesDone = done
            patchesTotal = total
        }
        function onFoundGameClientFileFailed(message) { showMessage(message) }
        function onNotEnoughDiskSpaceError(message) {
            notEnoughSpaceWindow.message = message
            shadow.visible = true
            notEnoughSpaceWindow.show()
        }
        function onWebProcessErrorOccurred() {
            if (ZivivodeManager.isBrowserMissing())
                showMessage(qsTr("This web game cannot start: the built-in browser could not be started.")
                            + ZivivodeManager.lang.emptyString)
            else
                showMessage(qsTr("Game starting failed with error: Invalid game URL. Please contact support.")
                            + ZivivodeManager.lang.emptyString)
        }
    }

    Connections {
        target: ZivivodeManager.uninstallController
        ignoreUnknownSignals: true
        // The uninstallation's last state (finished).
        function onUninstallStateChanged() {
            if (ZivivodeManager.uninstallController.uninstallState === 4) {
                gameWindowState = "preinstall"
                ZivivodeManager.actionInProgress = false
                _tellFolderLockNotice()
            }
        }
        // Told before the end: what the uninstallation could not remove stays on the disk.
        function onUninstallLeftBehind(folders) {
            _tellFolderLockNotice()
            showMessage(qsTr("Some of the game's files could not be removed. They are still in:\n%1\nYou can delete them yourself.")
                        .arg(folders.map(Utils.isolatedPath).join("\n")) + ZivivodeManager.lang.emptyString)
        }
    }

    Connections {
        target: ZivivodeManager.downloadController
        ignoreUnknownSignals: true
        function onInstallActionsStarted() {
            permissionWindow.loadAction = ZivivodeManager.loadAction()
            shadow.visible = true
            permissionWindow.show()
        }
    }

    Connections {
        target: ZivivodeManager.regionsController
        ignoreUnknownSignals: true
        function onCurrentRegionChanged() { updateMainWindowState(false) }
        function onLoadRegionsListFailed(errorMessage) { showMessage(errorMessage) }
    }

    Connections {
        target: gamesController
        ignoreUnknownSignals: true
        function onCheckGameAccessFinished() { updateMainWindowState(false) }
        function onCurrentGameChanged() {
            if (screenName === "storeScreen" && currentGame) {
                openStoreScreen()
                gamesController.receiveStoreToken(currentGame.publisherProjectId)
            }
        }
    }

    Connections {
        target: ZivivodeManager.lang
        function onRtlChanged() {
            if (!loadedScreen || screenName === "homeScreen")
                return
            if (screenName === "newsScreen")
                _load(screenLoader.source, { newsID: loadedScreen.newsID })
            else
                _load(screenLoader.source)
        }
    }

    Connections {
        target: DeepLinkManager
        function onDeepLinkReceived() {
            // Until the page has started the link waits: starting opens it.
            if (!mainWindowRoot._completed)
                return
            if (settingsWindow && settingsWindow.visible)
                settingsWindow.hide()
            openWindowByLink()
        }
    }

    Connections {
        target: ZivivodeManager.webCore
        ignoreUnknownSignals: true
        function onOpenOneNews(id) { openOneNews(id, true) }
        function onNeedInstallGame(gameID) {
            gamesController.updateCurrentGameById(gameID)
            openGameScreen()
            if (!inGameChecking && loadedScreen && loadedScreen.install)
                loadedScreen.install()
        }
        function onNeedLaunchGameByID(gameID) {
            gamesController.updateCurrentGameById(gameID)
            openGameScreen()
            checkUpdatesBeforeLaunch()
        }
        function onNeedOpenGameByID(gameID) {
            gamesController.updateCurrentGameById(gameID)
            openGameScreen()
            updateMainWindowState(false)
        }
        function onNeedBuyGameByID(gameID) {
            var game = gamesController.allGamesModel ? gamesController.allGamesModel.getGameById(gameID) : null
            if (!game)
                return
            if (!ZivivodeManager.login.mailRuAutoLogin())
                MetricsSender.sendPurchaseEventMetrics("homeScreen", "buy_package", game.sku)
            buyGame(game)
        }
        function onNeedRedeemKeyByID(gameID) {
            openRedeemWindow(gamesController.allGamesModel.getGameById(gameID))
        }
    }

    buttonsBar: WindowButtonsBar {
        targetWindow: mainWindowRoot
        style: mainWindowRoot.windowStyle
        titleText: ZivivodeManager.zivivodeName
        maximizeButtonVisible: mainWindowRoot.resizeEnabled
        needHide: true
    }

    vContentItem: MainWindowContent {
        mainWindow: mainWindowRoot
    }

    // Dimming layer of the dialogs, over the whole content.
    Rectangle {
        id: shadow
        objectName: "main_window_shadow"
        x: mainWindowRoot._framed ? mainWindowRoot.shadowLeftWidth : 0
        y: mainWindowRoot._framed ? mainWindowRoot.shadowTopWidth : 0
        width: mainWindowRoot.width - (mainWindowRoot._framed ? mainWindowRoot._marginsWidth : 0)
        height: mainWindowRoot.height - (mainWindowRoot._framed ? mainWindowRoot._marginsHeight : 0)
        visible: false
        color: "black"
        opacity: 0.6
        MouseArea { anchors.fill: parent; hoverEnabled: true }
    }
    property alias shadowVisible: shadow.visible

    // The settings window (with its sections and dialogs) is made the first time it is asked for.
    property var settingsWindow: null

    function _settingsWindow() {
        if (!settingsWindow)
            settingsWindow = settingsWindowComponent.createObject(mainWindowRoot)
        return settingsWindow
    }

    Component {
        id: settingsWindowComponent

        SettingsWindow {
            transientParent: mainWindowRoot
            onClosed: {
                shadow.visible = false
                if (mainWindowRoot._content)
                    mainWindowRoot._content.refreshUserName()
            }
        }
    }

    ErrorWindow {
        id: messageDialog
        objectName: "main_window_message"
        transientParent: mainWindowRoot
        modality: Qt.ApplicationModal
        textFormat: Text.PlainText
        onCanceled: Qt.callLater(mainWindowRoot._showHeldNotice)
    }

    InfoWindow {
        id: infoDialog
        objectName: "main_window_info"
        transientParent: mainWindowRoot
        modality: Qt.ApplicationModal
        textFormat: Text.PlainText
        onCanceled: Qt.callLater(mainWindowRoot._showHeldNotice)
    }

    ErrorWindow {
        id: cantCloseDialog
        objectName: "main_window_cant_close"
        transientParent: mainWindowRoot
        modality: Qt.ApplicationModal
        text: qsTr("Can’t close launcher while game is running") + ZivivodeManager.lang.emptyString
    }

    NotEnoughDiskSpaceWindow {
        id: notEnoughSpaceWindow
        transientParent: mainWindowRoot
        modality: Qt.ApplicationModal
        buttonRetryEnabled: mainWindowRoot.actionOnNotEnoughtSpace !== undefined
        onConfirmed: {
            shadow.visible = false
            if (mainWindowRoot.actionOnNotEnoughtSpace !== undefined)
                mainWindowRoot.actionOnNotEnoughtSpace()
        }
        onCanceled: mainWindowRoot.notEnoughSpaceCancel()
    }

    AskPermissionsWindow {
        id: permissionWindow
        objectName: "main_window_permission"
        visible: false
        transientParent: mainWindowRoot
        modality: Qt.ApplicationModal
        dismissButtonVisible: false
        useCustomOnAccept: true
        useCustomOnDismiss: true
        acceptButtonText: qsTr("Continue") + ZivivodeManager.lang.emptyString
        // The load the installers belong to (ZivivodeManager.loadAction()), taken when it halts.
        property int loadAction: ZivivodeType.INSTALLING
        message: (loadAction === ZivivodeType.UPDATING
                  ? qsTr("Additional software is required to proceed with the game update. Clicking <strong>Continue</strong> will run the publisher's installer with administrator rights: your system may ask you for an administrator's password.")
                  : loadAction === ZivivodeType.REPAIRING
                  ? qsTr("Additional software is required to proceed with the game repair. Clicking <strong>Continue</strong> will run the publisher's installer with administrator rights: your system may ask you for an administrator's password.")
                  : qsTr("Additional software is required to proceed with game installation. Clicking <strong>Continue</strong> will run the publisher's installer with administrator rights: your system may ask you for an administrator's password."))
                 + ZivivodeManager.lang.emptyString
        onAccept: { ZivivodeManager.resumeLoad(); shadow.visible = false; permissionWindow.hide() }
        onDismiss: { ZivivodeManager.resumeLoad(); shadow.visible = false; permissionWindow.hide() }
    }
}
