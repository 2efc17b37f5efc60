import QtQuick 2.10
import QtQuick.Window 2.13
import "../UI"
import "../LoginWindow"
import "../AuthManagerHelper.js" as AuthManagerHelper

// Signs in with the JWT a login link handed to the launcher. Nothing to choose: a failure is
// shown and closing the message closes the launcher.
VWindow {
    id: jwtWindow
    objectName: "jwt_login_window"

    readonly property var authManager: ZivivodeManager.authManager
    readonly property var session: authManager ? authManager.CurrentSession : null
    readonly property var windowStyle: (UIStyleManager.style || {}).steam_login_window || ({})
    property bool _listening: false
    property bool _waitingForGames: false

    function closeApplication() {
        MetricsSender.sendUIEventMetrics("jwt_login_window", "push_close_app", "", false)
        ZivivodeManager.closeApplication()
    }

    title: ZivivodeManager.zivivodeName
    visible: true
    resizeEnabled: false
    loaderSizeFromContent: true
    vWidth: 312
    vHeight: 447
    color: "transparent"

    onActiveChanged: {
        if (active)
            EventsTracker.trackScreen("Jwt login screen")
    }

    Component.onCompleted: {
        _listening = true
        authManager.loginViaJwt()
    }

    Connections {
        target: jwtWindow.session
        ignoreUnknownSignals: true
        function onLoginFinished() {
            if (!jwtWindow._listening)
                return
            jwtWindow._listening = false
            var session = jwtWindow.session
            MetricsSender.setUserId(session.userId)
            ZivivodeManager.setMerchantIdFromJwt(session.jwt)
            MetricsSender.setMerchantId(ZivivodeManager.merchantId)
            MetricsSender.sendAuthMetrics("jwt", "", "")
            AuthManagerHelper.onAuthFinished(true)
            jwtWindow._waitingForGames = true
            ZivivodeManager.loadGamesData()
        }
        function onError(errorMsg, errorCode) {
            if (!jwtWindow._listening)
                return
            jwtWindow._listening = false
            messageDialog.text = qsTr("Authentication failed.\nDetails: %1.").arg(errorMsg) + ZivivodeManager.lang.emptyString
            messageDialog.show()
        }
    }

    Connections {
        target: ZivivodeManager
        function onLoadGamesDataFinished() {
            if (!jwtWindow._waitingForGames)
                return
            jwtWindow._waitingForGames = false
            WindowController.openMainWindow()
        }
        function onLoadGamesDataFailed(msg) {
            if (!jwtWindow._waitingForGames)
                return
            jwtWindow._waitingForGames = false
            messageDialog.text = qsTr(msg) + ZivivodeManager.lang.emptyString
            messageDialog.show()
        }
    }

    ErrorWindow {
        id: messageDialog
        objectName: "jwt_login_window_message_dialog"
        modality: Qt.ApplicationModal
        buttonCaption: qsTr("Close Zivivode") + ZivivodeManager.lang.emptyString
        // Closing the message in any way closes the launcher.
        onCanceled: jwtWindow.closeApplication()
    }

    vContentItem: Item {
        id: content

        readonly property var style: jwtWindow.windowStyle

        width: 312
        height: 447

        Rectangle {
            anchors.fill: parent
            radius: 3
            color: content.style.primary_window_bg_color || "#313131"
        }

        WindowDragger {
            anchors.fill: parent
            window: jwtWindow
        }

        WindowButtonsBar {
            width: parent.width
            targetWindow: jwtWindow
            style: content.style
            minimizeButtonVisible: false
            maximizeButtonVisible: false
            onCloseClicked: jwtWindow.closeApplication()
        }

        Text {
            objectName: "jwt_login_window_title"
            width: 232
            anchors.centerIn: parent
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.family: fontMediumFamily
            font.pixelSize: 20
            color: content.style.primary_window_text_color || "#ffffff"
            text: qsTr("Loading game access details...") + ZivivodeManager.lang.emptyString
        }
    }
}
