import QtQuick 2.10
import QtQuick.Window 2.13
import VantelSDK 1.0
import "../UI"
import "../Utils.js" as Utils
import "../AuthManagerHelper.js" as AuthManagerHelper

// Signs the user in with the maker's login service: a one-time password, a saved session or
// account, the login form or a social provider in the browser. After a sign-in it loads the games data and hands over to the main
// window. All the work is done by the launcher's login facade (ZivivodeManager.authManager).
VWindow {
    id: loginWindow
    objectName: "login_window"

    property bool isCaptchaNeeded: false
    property bool isSocialProviderLogin: false
    readonly property bool maintenanceIsActive: ZivivodeManager.maintenanceController
                                                ? ZivivodeManager.maintenanceController.maintainingIsActive === true
                                                : false
    readonly property var authManager: ZivivodeManager.authManager
    readonly property var windowStyle: (UIStyleManager.style || {}).login_window || ({})
    readonly property bool usePlayfab: vApp.configManager.usePlayfabLogin()
    readonly property var basePart: contentItemObject ? contentItemObject.basePart : null
    // The overflow provider list shows in place of the top, the form and the links.
    property bool socialListShown: false

    // One-shot listening to the new session of a sign-in.
    property bool _watchCaptcha: false
    property bool _watchPrivacyPolicy: false
    property bool _watchProviderPage: false
    property bool _waitingForGames: false
    // The automatic sign-in waits for the saved session state, read off the GUI thread.
    property bool _waitingForSavedState: false
    // A sign-in with the saved account: its login fills the field once it has been read.
    property bool _savedAccountSignIn: false
    // An automatic sign-in that could not reach the login service: it starts again once the
    // service answers (the provider list comes, after "Try again").
    property bool _signInWhenServiceAnswers: false

    readonly property string captchaMessage: qsTr("You need to solve the CAPTCHA to continue") + ZivivodeManager.lang.emptyString

    // Made hidden: an automatic sign-in (a one-time password, a remembered session or account)
    // opens the main window without this one ever showing, and the window before it stays
    // meanwhile (WindowController). It shows once the user is needed (a message, the form back)
    // or when the sign-in takes longer than revealDelayMs.
    readonly property bool showsWhenNeeded: true
    property int revealDelayMs: 2000
    property bool _autoSignIn: false

    function reveal() {
        _autoSignIn = false
        revealTimer.stop()
        visible = true
    }

    // The window's own text for a login error code, else the message received.
    function messageForError(errorCode, message) {
        switch (errorCode) {
        case LoginError.IncorrectCaptcha:
            isCaptchaNeeded = true
            return captchaMessage
        case LoginError.WrongUsernameOrPassword:
            return qsTr("Incorrect email/username or password.") + ZivivodeManager.lang.emptyString
        case LoginError.EmailNotConfirmed:
            return qsTr("Account not activated. Please confirm the email.") + ZivivodeManager.lang.emptyString
        case LoginError.AuthDisabledForthisLogin:
            return qsTr("Signing in via username/password not allowed.") + ZivivodeManager.lang.emptyString
        case LoginError.UserBanned:
            return qsTr("User banned.") + ZivivodeManager.lang.emptyString
        }
        return message
    }

    // A message ends a sign-in under way: the form stays locked behind it, no longer busy.
    function showMessage(text) {
        if (basePart.state === "authorization" || basePart.state === "checking_game_access")
            basePart.state = "failed"
        reveal()
        messageDialog.text = text
        messageDialog.show()
    }

    // The launcher's own notices, in the Info window; closing it unlocks the form as a message does.
    function showNotice(text) {
        reveal()
        noticeDialog.text = text
        noticeDialog.show()
    }

    function trackUiEvent(action) {
        EventsTracker.trackEvent("UI Event", "", action)
    }

    function trackLoginEvent(action) {
        EventsTracker.trackEvent("Zivivode Login Event", "", action)
    }

    // Opens a web page in the info window and in the system browser.
    function openPage(url) {
        reveal()
        infoWindow.open(url, "")
        Utils.openUrlExternally(url)
    }

    // The login service answers again: its failure no longer stands, and an automatic sign-in
    // that it held up starts again (unless the user has begun something else meanwhile).
    function onServiceAnswered() {
        basePart.serviceMessage = ""
        if (!_signInWhenServiceAnswers)
            return
        _signInWhenServiceAnswers = false
        if (basePart.state === "ready" && basePart.rememberMe)
            signInRemembered()
    }

    // Asks the login service for the provider list again; the form stays usable meanwhile.
    function retryProviders() {
        basePart.providersRetrying = true
        authManager.loadLoginWidgetSettings()
    }

    function signInWithPassword() {
        if (!basePart.signInEnabled)
            return
        trackUiEvent("Push Sign In")
        basePart.selectProvider("NOTHING")
        isSocialProviderLogin = false
        basePart.state = "authorization"
        var login = basePart.loginText
        var password = basePart.passwordText
        var remember = basePart.rememberMe
        if (usePlayfab)
            authManager.loginViaPlayfab(login, password, remember)
        else if (authManager.isOAuth2Available)
            authManager.loginViaVantelLoginOAuth(login, password, remember)
        else
            authManager.loginViaVantelLogin(login, password, remember)
    }

    function signInWithProvider(link, title) {
        trackUiEvent("Push Sign In With Social")
        basePart.selectProvider(title)
        isSocialProviderLogin = true
        basePart.state = "authorization"
        infoWindow.open(link, "")
        infoWindow.closable = false
        infoWindow.copyEnabled = false
        if (authManager.isOAuth2Available)
            authManager.loginViaSocialNetworkOAuth(title)
        else
            authManager.loginViaSocialNetwork(link)
    }

    function onCurrentSessionChanged() {
        if (!basePart || basePart.state !== "authorization")
            return
        if (isSocialProviderLogin) {
            _watchProviderPage = true
        } else if (!usePlayfab) {
            _watchCaptcha = true
            _watchPrivacyPolicy = true
        }
    }

    function onSessionLoginFinished() {
        var session = authManager.CurrentSession
        trackLoginEvent(isSocialProviderLogin ? "Login social finish" : "Login finish")
        MetricsSender.setUserId(session.userId)
        ZivivodeManager.setMerchantIdFromJwt(session.jwt)
        MetricsSender.setMerchantId(ZivivodeManager.merchantId)
        if (isSocialProviderLogin) {
            MetricsSender.sendAuthMetrics("social", basePart.selectedSocialTitle)
            infoWindow.hide()
        } else if (usePlayfab) {
            MetricsSender.sendAuthMetrics("cross", "", "playfab")
        } else {
            MetricsSender.sendAuthMetrics("loginPass")
        }
        AuthManagerHelper.onAuthFinished(true)
        loadGamesData()
    }

    function loadGamesData() {
        basePart.state = "checking_game_access"
        _waitingForGames = true
        // Raised first: a message about the games data stays on top of it.
        WindowController.forceShowWindow()
        ZivivodeManager.loadGamesData()
    }

    function onAuthError(error, errorCode) {
        var text = messageForError(errorCode, error)
        // Nothing saved to sign in with: the form is the way in, and "remember me" goes.
        var session = authManager.CurrentSession
        var automatic = _savedAccountSignIn
        _savedAccountSignIn = false
        // A login service that could not be reached says nothing about the saved account, which
        // may not even have been read yet.
        var unreachable = !isSocialProviderLogin && session && session.loginSettingsFailed === true
        if (automatic && !unreachable && session && !session.login && !session.password)
            basePart.rememberMe = false
        // While the notice that the login service cannot be reached stands (or the provider list
        // is still on its way), the sign-in's own failure to reach it is said there, not in a
        // second window; the form is usable again.
        if (unreachable && (basePart.serviceNoticeShown || !authManager.isSocialProvidersLoaded())) {
            trackLoginEvent("Login failed")
            if (!usePlayfab)
                _watchCaptcha = false
            _signInWhenServiceAnswers = automatic
            basePart.serviceMessage = text
            basePart.state = "ready"
            reveal()
            return
        }
        if (isSocialProviderLogin) {
            trackLoginEvent("Login social failed")
            basePart.state = "ready"
            infoWindow.hide()
            if (text === "")
                return
            showMessage(qsTr("Social authentication failed.") + "\n"
                        + qsTr("There was a problem with your request: '%1'. Please try again.").arg(text)
                        + ZivivodeManager.lang.emptyString)
        } else {
            trackLoginEvent("Login failed")
            if (!usePlayfab)
                _watchCaptcha = false
            showMessage(text)
        }
    }

    // Closing a message unlocks the form, unless a sign-in has begun meanwhile (a link offered
    // earlier followed in the browser); after a CAPTCHA demand its page opens.
    function onMessageClosed() {
        if (basePart.state !== "authorization" && basePart.state !== "checking_game_access") {
            basePart.state = "ready"
            basePart.focusLogin()
        }
        if (isCaptchaNeeded) {
            isCaptchaNeeded = false
            openPage(vApp.urlsManager.captchaUrl())
        }
    }

    title: ZivivodeManager.zivivodeName
    visible: false
    resizeEnabled: false
    loaderSizeFromContent: true
    vWidth: 312
    vHeight: contentItemObject ? contentItemObject.height : 0
    color: vApp.settingsManager.isOpacityEnabled() ? "transparent" : "black"

    onActiveChanged: {
        if (active)
            EventsTracker.trackScreen("Login screen")
    }

    // With "remember me": a saved session is restored by itself and never fills the form;
    // without one the saved account signs in, its login filling the field once it has been read.
    function signInRemembered() {
        if (authManager.tryAutoLogin())
            return
        trackUiEvent("Auto Sign In")
        basePart.state = "authorization"
        _savedAccountSignIn = true
        if (usePlayfab)
            authManager.loginViaPlayfab()
        else if (authManager.isOAuth2Available)
            authManager.loginViaVantelLoginOAuth()
        else
            authManager.loginViaVantelLogin()
        fillSavedLogin()
        basePart.rememberMe = true
    }

    function fillSavedLogin() {
        var session = authManager.CurrentSession
        if (_savedAccountSignIn && session && session.login)
            basePart.loginText = session.login
    }

    Component.onCompleted: {
        basePart.rememberMe = authManager.rememberMe
        // A list that came before the window is taken now, without animation: the window opens
        // at its final size. A list that could not be had stays so: the notice that the login
        // service cannot be reached stands, with "Try again". A missing one is asked for again.
        var serviceUnreachable = !authManager.isSocialProvidersLoaded() && authManager.socialProvidersFailed === true
        if (authManager.isSocialProvidersLoaded()) {
            basePart.applyProviders(authManager.socialProviders)
        } else if (serviceUnreachable) {
            basePart.collapseProviders()
            basePart.state = "ready"
        } else {
            authManager.loadLoginWidgetSettings()
        }
        basePart.animated = true
        _autoSignIn = true
        // An automatic sign-in shows the window once the user is needed or the sign-in is slow,
        // and at once while the notice stands.
        var revealWhenSlow = function() {
            if (serviceUnreachable)
                reveal()
            else
                revealTimer.start()
        }
        // A one-time password signs in by itself.
        if (authManager.tryLoginWithOtp()) {
            isSocialProviderLogin = false
            revealWhenSlow()
            return
        }
        if (!basePart.rememberMe) {
            reveal()
            basePart.focusLogin()
            basePart.passwordText = ""
            return
        }
        isSocialProviderLogin = false
        revealWhenSlow()
        if (authManager.savedStateLoaded) {
            signInRemembered()
        } else {
            basePart.state = "authorization"
            _waitingForSavedState = true
        }
    }

    Timer {
        id: revealTimer
        interval: loginWindow.revealDelayMs
        onTriggered: loginWindow.reveal()
    }

    Connections {
        target: loginWindow.authManager
        function onSocialProvidersChanged(socialProviders) {
            loginWindow.basePart.applyProviders(socialProviders)
            loginWindow.onServiceAnswered()
        }
        function onError(msg) {
            loginWindow.basePart.collapseProviders()
            if (loginWindow.basePart.state === "loading")
                loginWindow.basePart.state = "ready"
        }
        function onSocialProvidersFailedChanged() {
            if (loginWindow.authManager.socialProvidersFailed)
                loginWindow.basePart.providersRetrying = false
        }
        function onCurrentSessionChanged() {
            loginWindow.onCurrentSessionChanged()
        }
        function onIsAutologinChanged() {
            loginWindow.basePart.state = loginWindow.authManager.isAutologin ? "authorization" : "ready"
        }
        function onRememberMeChanged() {
            loginWindow.basePart.rememberMe = loginWindow.authManager.rememberMe
        }
        function onSavedStateLoadedChanged() {
            if (!loginWindow._waitingForSavedState || !loginWindow.authManager.savedStateLoaded)
                return
            loginWindow._waitingForSavedState = false
            loginWindow.signInRemembered()
        }
    }

    Connections {
        target: loginWindow.authManager ? loginWindow.authManager.CurrentSession : null
        ignoreUnknownSignals: true
        function onLoginFinished() {
            loginWindow._savedAccountSignIn = false
            loginWindow.onSessionLoginFinished()
        }
        function onLoginChanged() {
            loginWindow.fillSavedLogin()
        }
        function onCaptchaIsNeeded() {
            if (!loginWindow._watchCaptcha)
                return
            loginWindow._watchCaptcha = false
            loginWindow.trackLoginEvent("Login captcha open")
            loginWindow.showMessage(loginWindow.captchaMessage)
            loginWindow.isCaptchaNeeded = true
        }
        function onPrivatePolicyIsNeeded(url) {
            if (!loginWindow._watchPrivacyPolicy)
                return
            loginWindow._watchPrivacyPolicy = false
            loginWindow.trackLoginEvent("Login privacy policy open")
            // The user signs in again once the policy is accepted.
            loginWindow.basePart.state = "ready"
            infoWindow.open(url, qsTr("Please read and accept the Privacy Policy opened in your browser and sign in again.") + "\n"
                            + qsTr("If the page does not open automatically, please copy and paste the link into the browser.")
                            + ZivivodeManager.lang.emptyString)
        }
        function onLoginUrlIsReady(url) {
            if (!loginWindow._watchProviderPage)
                return
            infoWindow.url = url
            infoWindow.copyEnabled = true
        }
        function onBrowserOpened() {
            if (loginWindow._watchProviderPage)
                infoWindow.browserStarted()
        }
        function onOpenUrlExternallyError(url) {
            if (!loginWindow._watchProviderPage)
                return
            loginWindow._watchProviderPage = false
            infoWindow.url = url
            infoWindow.message = qsTr("Could not open your browser. Please copy the link and paste it into the browser to sign in.")
                                 + ZivivodeManager.lang.emptyString
            infoWindow.closable = true
            infoWindow.needOnCloseAction = true
        }
    }

    Connections {
        target: ZivivodeManager
        function onAuthError(error, errorCode) {
            loginWindow.onAuthError(error, errorCode)
        }
        function onLoadGamesDataFinished() {
            if (!loginWindow._waitingForGames)
                return
            loginWindow._waitingForGames = false
            loginWindow.basePart.state = "authorization"
            // Nothing more is asked of the user: the window stays hidden while the main window
            // is made, however long that takes.
            revealTimer.stop()
            WindowController.openMainWindow()
        }
        function onLoadGamesDataFailed(msg) {
            if (!loginWindow._waitingForGames)
                return
            loginWindow._waitingForGames = false
            loginWindow.basePart.state = "authorization"
            loginWindow.showMessage(qsTr(msg) + ZivivodeManager.lang.emptyString)
        }
    }

    ErrorWindow {
        id: messageDialog
        objectName: "login_window_message_dialog"
        modality: Qt.ApplicationModal
        onCanceled: loginWindow.onMessageClosed()
    }

    OpenUrlExternallyWindow {
        id: infoWindow
        objectName: "login_window_info_window"
        style: loginWindow.windowStyle
        title: qsTr("Info") + ZivivodeManager.lang.emptyString
        onCanceled: {
            if (!needOnCloseAction)
                return
            needOnCloseAction = false
            // The session goes on waiting for the link until another sign-in replaces it.
            loginWindow.basePart.state = "ready"
            loginWindow.showNotice(qsTr("The sign-in link still works until you start a new sign-in: if you copied it, paste it into your browser to sign in.")
                                   + ZivivodeManager.lang.emptyString)
        }
    }

    InfoWindow {
        id: noticeDialog
        objectName: "login_window_notice"
        modality: Qt.ApplicationModal
        onCanceled: loginWindow.onMessageClosed()
    }

    vContentItem: Item {
        id: content

        property Item basePart: basePartItem
        readonly property var style: loginWindow.windowStyle

        height: topPart.height + basePartItem.height + linksPart.height + maintenanceBanner.height

        Rectangle {
            anchors.fill: parent
            radius: 3
            color: content.style.primary_window_bg_color || "#313131"
        }

        WindowDragger {
            anchors.fill: parent
            window: loginWindow
        }

        Item {
            id: topPart
            width: parent.width
            height: logo.height + 30
            visible: !loginWindow.socialListShown

            Item {
                id: closeButton
                objectName: "login_window_close_button"
                width: 48
                height: 32
                // At the right end, mirrored with the layout as the other windows' title bars are.
                anchors.right: Qt.platform.os === "osx" ? undefined : parent.right
                anchors.left: Qt.platform.os === "osx" ? parent.left : undefined

                TintedImage {
                    anchors.centerIn: parent
                    source: UIStyleManager.img(content.style.close_button_icon || "")
                    color: content.style.secondary_button_color || "#ffffff"
                }

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        MetricsSender.sendUIEventMetrics("login_window", "push_close_app", "", false)
                        ZivivodeManager.closeApplication()
                    }
                }
            }

            VImage {
                id: logo
                objectName: "login_window_logo"
                y: 30
                height: 52
                width: implicitHeight > 0 ? implicitWidth * height / implicitHeight : 0
                anchors.horizontalCenter: parent.horizontalCenter
                fillMode: Image.PreserveAspectFit
                imageSource: ZivivodeManager.publisherLogoUrl
                placeholder: UIStyleManager.img(content.style.logo_placeholder_image || "")
            }
        }

        BasePart {
            id: basePartItem
            anchors.top: topPart.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            style: content.style
            usePlayfab: loginWindow.usePlayfab
            // Read again in each language: the manager translates it as it is read.
            rememberMeError: (loginWindow.authManager ? (loginWindow.authManager.rememberMeError || "") : "")
                             + ZivivodeManager.lang.emptyString
            // The automatic sign-in has given up: the user signs in with the form.
            onStateChanged: {
                if (loginWindow._autoSignIn && state !== "authorization" && state !== "checking_game_access")
                    loginWindow.reveal()
            }
            visible: !loginWindow.socialListShown
            onRememberMeChanged: {
                if (loginWindow.authManager.rememberMe !== rememberMe)
                    loginWindow.authManager.rememberMe = rememberMe
            }
            onSignInRequested: loginWindow.signInWithPassword()
            onProviderChosen: loginWindow.signInWithProvider(link, title)
            onMoreRequested: loginWindow.socialListShown = true
            providersFailed: loginWindow.authManager ? loginWindow.authManager.socialProvidersFailed === true : false
            onRetryRequested: loginWindow.retryProviders()
        }

        Item {
            id: linksPart
            objectName: "login_links"

            readonly property bool linksEnabled: vApp.configManager.isLoginLinksEnabled()
            readonly property bool forgotShown: linksEnabled
                                                && (!loginWindow.usePlayfab || vApp.configManager.restorePasswordLink() !== "")
            readonly property bool createShown: linksEnabled
                                                && (!loginWindow.usePlayfab || vApp.configManager.createAccountLink() !== "")
            readonly property int count: (forgotShown ? 1 : 0) + (createShown ? 1 : 0)
            readonly property real linkHeight: forgotLink.implicitHeight

            anchors.top: basePartItem.bottom
            width: parent.width
            height: count === 0 ? 0 : 1 + 16 + linkHeight + (count === 2 ? 9 + linkHeight : 0) + 20
            visible: !loginWindow.socialListShown && count > 0

            Rectangle {
                width: parent.width
                height: 1
                opacity: 0.2
                color: content.style.secondary_button_color || "#ffffff"
            }

            Text {
                id: forgotLink
                objectName: "login_forgot_password_link"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 17 - (forgotArea.pressed ? 1 : 0)
                visible: linksPart.forgotShown
                text: qsTr("Forgot your password?") + ZivivodeManager.lang.emptyString
                color: content.style.window_links_text_color || "#ffffff"
                opacity: forgotArea.containsMouse ? 1 : 0.6
                font.family: fontRegularFamily
                font.pixelSize: 14

                MouseArea {
                    id: forgotArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        loginWindow.trackUiEvent("Push Forgot Password")
                        loginWindow.openPage(ZivivodeManager.login.restorePasswordUrl())
                    }
                }
            }

            Text {
                id: createLink
                objectName: "login_create_account_link"
                anchors.horizontalCenter: parent.horizontalCenter
                y: (linksPart.forgotShown ? forgotLink.y + forgotLink.height + 10 : 17) - (createArea.pressed ? 1 : 0)
                visible: linksPart.createShown
                text: qsTr("Create an account") + ZivivodeManager.lang.emptyString
                color: content.style.window_links_text_color || "#ffffff"
                opacity: createArea.containsMouse ? 1 : 0.6
                font.family: fontRegularFamily
                font.pixelSize: 14

                MouseArea {
                    id: createArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        loginWindow.trackUiEvent("Push Create Account")
                        loginWindow.openPage(ZivivodeManager.login.createAccountUrl())
                    }
                }
            }
        }

        Rectangle {
            id: maintenanceBanner
            objectName: "login_maintenance_banner"
            anchors.top: linksPart.bottom
            width: parent.width
            height: loginWindow.maintenanceIsActive ? 66 : 0
            clip: true
            color: content.style.maintenance_bg_color || "#8a1f1f"
            Behavior on height { NumberAnimation { duration: 100 } }

            Text {
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                anchors.topMargin: 12
                anchors.bottomMargin: 12
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: qsTr("Some games are not available for playing due to maintenance") + ZivivodeManager.lang.emptyString
                color: content.style.primary_window_text_color || "#ffffff"
                font.family: fontRegularFamily
                font.pixelSize: 13
            }
        }

        SocialList {
            objectName: "login_social_list"
            width: parent.width
            height: topPart.height + basePartItem.height + linksPart.height
            visible: loginWindow.socialListShown
            style: content.style
            providers: basePartItem.overflowProviders
            usable: basePartItem.state === "ready"
            onBackClicked: loginWindow.socialListShown = false
            onProviderSelected: loginWindow.signInWithProvider(link, title)
        }

        GameAccessItem {
            anchors.centerIn: parent
            width: parent.width * 0.95
            visible: basePartItem.state === "checking_game_access"
            style: content.style
        }
    }
}
