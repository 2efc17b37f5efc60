import QtQuick 2.10
import QtQuick.Window 2.13
import VAntel.ui 1.0
import "../UI"
import "../LoginWindow"

// First window of a normal start: looks for a launcher update and shows its progress (checking
// 0-10, downloading 10-80, unpacking 80-100). Without an update it chooses the sign-in window
// that follows; with one it hands over to the update finisher and the launcher quits.
VWindow {
    id: updateWindow
    objectName: "zivivode_update_window"

    property real progress: 0
    property string phaseState: "state_checking"
    property string lastPhase: ""
    // Shown instead of the phase title when the games data could not be loaded (own login off).
    property string gamesDataError: ""
    // The login window opens once the login service's settings (the providers and whether the
    // form shows) are in, so that it opens at its final size; at most this long after the check,
    // and at once when asking for them has failed already.
    property int signInSettingsWaitMs: 3000
    property bool _waitingForSignInSettings: false
    readonly property var windowStyle: (UIStyleManager.style || {}).zivivode_update_window || ({})
    readonly property string progressText: phaseState === "state_checking"
                                            ? ""
                                            : qsTr("Progress: %1% ").arg(Math.round(progress)) + ZivivodeManager.lang.emptyString
    readonly property string phaseTitle: {
        if (phaseState === "state_downloading")
            return qsTr("Downloading launcher update") + ZivivodeManager.lang.emptyString
        if (phaseState === "state_unpacking")
            return qsTr("Unpacking launcher update") + ZivivodeManager.lang.emptyString
        return qsTr("Checking for updates") + ZivivodeManager.lang.emptyString
    }

    function enterDownloading() {
        checkingAnimation.stop()
        phaseState = "state_downloading"
    }

    function onGamesDataFinished() {
        ZivivodeManager.loadGamesDataFinished.disconnect(onGamesDataFinished)
        ZivivodeManager.loadGamesDataFailed.disconnect(onGamesDataFailed)
        WindowController.openMainWindow()
    }

    function onGamesDataFailed(msg) {
        ZivivodeManager.loadGamesDataFinished.disconnect(onGamesDataFinished)
        ZivivodeManager.loadGamesDataFailed.disconnect(onGamesDataFailed)
        console.log("Games data failed:", msg)
        gamesDataError = msg
    }

    // The sign-in road once no update is needed; the first match wins.
    function routeOn() {
        if (!vApp.configManager.useVantelLogin()) {
            MetricsSender.sendAuthMetrics("no_auth", "", "")
            ZivivodeManager.loadGamesDataFinished.connect(onGamesDataFinished)
            ZivivodeManager.loadGamesDataFailed.connect(onGamesDataFailed)
            ZivivodeManager.loadGamesData()
        } else if (vApp.settingsManager.getJWT() !== "") {
            WindowController.openJwtLoginWindow()
        } else if (vApp.settingsManager.isSteamAutoLogin()) {
            WindowController.openSteamLoginWindow()
        } else if (ZivivodeManager.login.dravoAutoLogin()) {
            WindowController.openDravoLoginWindow()
        } else {
            openLoginWindowWhenReady()
        }
    }

    function openLoginWindowWhenReady() {
        var auth = ZivivodeManager.authManager
        if (!auth || auth.isSocialProvidersLoaded() || auth.socialProvidersFailed === true) {
            WindowController.openLoginWindow()
            return
        }
        _waitingForSignInSettings = true
        signInSettingsTimer.start()
    }

    function signInSettingsAnswered() {
        if (!_waitingForSignInSettings)
            return
        _waitingForSignInSettings = false
        signInSettingsTimer.stop()
        WindowController.openLoginWindow()
    }

    title: qsTr("Update") + ZivivodeManager.lang.emptyString
    visible: true
    modality: Qt.ApplicationModal
    resizeEnabled: false
    vWidth: 482
    vHeight: 201
    backgroundColorEnabled: true
    backgroundColor: windowStyle.primary_window_bg_color || "#313131"

    onActiveChanged: {
        if (active)
            EventsTracker.trackScreen("Zivivode update window")
    }

    Component.onCompleted: {
        phaseState = "state_checking"
        checkingAnimation.start()
        // The finisher passes partner auto-login on to the updated launcher.
        if (ZivivodeManager.login.dravoAutoLogin())
            updater.setFromDravo()
        updater.checkUpdates()
    }

    Timer {
        id: signInSettingsTimer
        interval: updateWindow.signInSettingsWaitMs
        onTriggered: updateWindow.signInSettingsAnswered()
    }

    Connections {
        target: updateWindow._waitingForSignInSettings ? ZivivodeManager.authManager : null
        ignoreUnknownSignals: true
        function onSocialProvidersChanged() { updateWindow.signInSettingsAnswered() }
        function onError() { updateWindow.signInSettingsAnswered() }
    }

    NumberAnimation {
        id: checkingAnimation
        target: updateWindow
        property: "progress"
        from: 0
        to: 10
        duration: 2000
        easing.type: Easing.Linear
    }

    ZivivodeUpdater {
        id: updater

        onCheckingFinished: function(needUpdate) {
            ZivivodeManager.writeCache()
            if (needUpdate)
                updateWindow.enterDownloading()
            else
                updateWindow.routeOn()
        }

        onPhaseChanged: function(phase) {
            updateWindow.lastPhase = phase
            if (phase.indexOf("Downloading") !== -1) {
                updateWindow.enterDownloading()
            } else {
                checkingAnimation.stop()
                updateWindow.phaseState = "state_unpacking"
            }
        }

        onProgressChanged: function(progress) {
            if (updateWindow.lastPhase.indexOf("Downloading") !== -1)
                updateWindow.progress = progress * 0.7 + 10
            else
                updateWindow.progress = progress * 0.2 + 80
        }

        onError: function(errorStr) {
            errorDialog.text = errorStr
            errorDialog.show()
        }

        onAboutClose: {
            WindowController.exit()
            Qt.quit()
        }
    }

    ErrorWindow {
        id: errorDialog
        objectName: "zivivode_update_error_window"
        modality: Qt.ApplicationModal
        // Closing the message by any means ends the launcher.
        onCanceled: Qt.quit()
    }

    buttonsBar: VItem {
        height: 32

        WindowButtonsBar {
            width: parent.width
            targetWindow: updateWindow
            style: updateWindow.windowStyle
            minimizeButtonVisible: false
            maximizeButtonVisible: false
        }

        Text {
            y: 9
            anchors.horizontalCenter: parent.horizontalCenter
            text: updateWindow.title
            color: updateWindow.windowStyle.primary_window_text_color || "#ffffff"
            font.family: fontRegularFamily
            font.pixelSize: 16
        }
    }

    vContentItem: VItem {
        Rectangle {
            width: parent.width
            height: 1
            color: updateWindow.windowStyle.secondary_button_color || "#ffffff"
        }

        Text {
            objectName: "zivivode_update_phase_title"
            anchors.left: progressBar.left
            anchors.bottom: progressBar.top
            anchors.bottomMargin: 9
            width: progressBar.width
            elide: Text.ElideRight
            text: updateWindow.gamesDataError !== "" ? updateWindow.gamesDataError : updateWindow.phaseTitle
            color: updateWindow.windowStyle.primary_window_text_color || "#ffffff"
            font.family: fontRegularFamily
            font.pixelSize: 13
        }

        ProgressBar {
            id: progressBar
            objectName: "zivivode_update_progress_bar"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height / 2 - height
            width: 442
            height: 25
            style: updateWindow.windowStyle
            progress: Math.round(updateWindow.progress)
            text: updateWindow.progressText
        }

        Rectangle {
            y: parent.height - 54
            width: parent.width
            height: 1
            color: updateWindow.windowStyle.secondary_button_color || "#ffffff"
        }
    }
}
