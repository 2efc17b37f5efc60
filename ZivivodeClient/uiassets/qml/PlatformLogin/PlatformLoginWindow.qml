import QtQuick 2.10
import QtQuick.Window 2.13
import "../UI"
import "../LoginWindow"
import "../AuthManagerHelper.js" as AuthManagerHelper

// The shared window of the sign-ins through another party (Steam, the partner platform, Mail.Ru):
// it starts the sign-in at once, shows its progress, offers "Try again" after a failure and, for
// the kinds that can ask for it, takes the account's missing e-mail address. After a sign-in it
// loads the games data and opens the main window.
VWindow {
    id: platformWindow

    // Set by each window.
    property string windowName: ""
    property string screenName: ""
    property string checkingTitle: qsTr("Authorization in progress") + ZivivodeManager.lang.emptyString
    property string checkingDescription: ""
    // The cross provider of the auth metric ("steam", "dravo", "mailru").
    property string metricProvider: ""
    property bool emailStepEnabled: true
    property color emailErrorColor: "#ff4040"
    // The close image shows the icon while hovered and the hovered image otherwise.
    property bool closeImageSwapsOnHover: false
    property real closeHoverOpacity: 1.0
    // Starts the sign-in; the window then listens to the current session.
    property var signIn: function () {}

    readonly property var authManager: ZivivodeManager.authManager
    readonly property var session: authManager ? authManager.CurrentSession : null
    readonly property var windowStyle: (UIStyleManager.style || {}).steam_login_window || ({})
    property string signInState: "checking"
    property bool _listening: false
    property bool _watchEmail: false
    property bool _watchEmailSent: false
    property bool _waitingForGames: false
    readonly property alias emailTimer: exitTimer
    readonly property string emailText: contentItemObject ? contentItemObject.emailText : ""

    function start() {
        signInState = "checking"
        _listening = true
        _watchEmail = emailStepEnabled
        signIn()
    }

    function showMessage(text) {
        messageDialog.text = text
        messageDialog.show()
    }

    function onLoginFinished() {
        if (!_listening)
            return
        _listening = false
        _watchEmail = false
        MetricsSender.setUserId(session.userId)
        ZivivodeManager.setMerchantIdFromJwt(session.jwt)
        MetricsSender.setMerchantId(ZivivodeManager.merchantId)
        MetricsSender.sendAuthMetrics("cross", "", metricProvider)
        AuthManagerHelper.onAuthFinished(true)
        _waitingForGames = true
        ZivivodeManager.loadGamesData()
    }

    function onError(message) {
        if (!_listening)
            return
        _listening = false
        _watchEmail = false
        showMessage(qsTr("Authentication failed.") + "\n" + qsTr("Error: ") + message + ZivivodeManager.lang.emptyString)
        signInState = "error"
    }

    function onNeedSendEmail() {
        if (!_watchEmail)
            return
        _watchEmail = false
        signInState = "email_required"
    }

    // Matches /\S+@\S+\.\S+/ anywhere in the text.
    function isEmailValid(text) {
        return /\S+@\S+\.\S+/.test(text)
    }

    function sendEmail() {
        if (!isEmailValid(emailText)) {
            signInState = "email_wrong"
            return
        }
        _watchEmailSent = true
        signInState = "email_sending"
        session.sendEmail(emailText)
    }

    // Only a confirmed sending ends the launcher; a failed one is shown and may be repeated.
    function onSendEmailFinished(success, message) {
        if (!_watchEmailSent)
            return
        _watchEmailSent = false
        if (!success) {
            signInState = "email_required"
            showMessage(qsTr("The email could not be sent.") + "\n" + qsTr("Error: ") + message + ZivivodeManager.lang.emptyString)
            return
        }
        signInState = "email_sent"
        exitTimer.start()
    }

    function runButton() {
        if (signInState === "error")
            start()
        else if (signInState === "email_required" || signInState === "email_wrong")
            sendEmail()
    }

    function closeApplication() {
        MetricsSender.sendUIEventMetrics(windowName, "push_close_app", "", false)
        ZivivodeManager.closeApplication()
    }

    visible: true
    resizeEnabled: false
    loaderSizeFromContent: true
    vWidth: 312
    vHeight: 447
    color: "transparent"

    onActiveChanged: {
        if (active)
            EventsTracker.trackScreen(screenName)
    }

    Component.onCompleted: start()

    Timer {
        id: exitTimer
        interval: 10000
        onTriggered: WindowController.exit()
    }

    Connections {
        target: platformWindow.session
        ignoreUnknownSignals: true
        function onLoginFinished() { platformWindow.onLoginFinished() }
        function onError(errorMsg, errorCode) { platformWindow.onError(errorMsg) }
        function onNeedSendEmail() { platformWindow.onNeedSendEmail() }
        function onSendEmailFinished(success, message) { platformWindow.onSendEmailFinished(success, message) }
    }

    Connections {
        target: ZivivodeManager
        function onLoadGamesDataFinished() {
            if (!platformWindow._waitingForGames)
                return
            platformWindow._waitingForGames = false
            WindowController.openMainWindow()
        }
        function onLoadGamesDataFailed(msg) {
            if (!platformWindow._waitingForGames)
                return
            platformWindow._waitingForGames = false
            // No longer busy: "Try again" signs in again and asks for the games once more.
            platformWindow.signInState = "error"
            platformWindow.showMessage(qsTr(msg) + ZivivodeManager.lang.emptyString)
        }
    }

    ErrorWindow {
        id: messageDialog
        objectName: platformWindow.windowName + "_message_dialog"
        modality: Qt.ApplicationModal
    }

    vContentItem: Item {
        id: content

        readonly property var style: platformWindow.windowStyle
        readonly property string state_: platformWindow.signInState
        readonly property bool emailShown: state_ === "email_required" || state_ === "email_wrong"
        readonly property bool emailSent: state_ === "email_sending" || state_ === "email_sent"
        property alias emailText: emailField.text

        width: 312
        height: 447

        Rectangle {
            anchors.fill: parent
            radius: 3
            color: content.style.primary_window_bg_color || "#313131"
        }

        WindowDragger {
            anchors.fill: parent
            window: platformWindow
        }

        Image {
            id: closeImage
            objectName: platformWindow.windowName + "_close_button"
            z: 10
            width: 14
            height: 14
            anchors.right: parent.right
            anchors.rightMargin: 16
            y: closeArea.pressed ? 17 : 16
            opacity: closeArea.containsMouse ? platformWindow.closeHoverOpacity : 1.0
            source: UIStyleManager.img(platformWindow.closeImageSwapsOnHover && !closeArea.containsMouse
                                       ? (content.style.close_button_hovered_image || "")
                                       : (content.style.close_button_icon || ""))

            MouseArea {
                id: closeArea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: platformWindow.closeApplication()
            }
        }

        VImage {
            id: logo
            y: 40
            height: 52
            width: implicitHeight > 0 ? implicitWidth * height / implicitHeight : 0
            anchors.horizontalCenter: parent.horizontalCenter
            fillMode: Image.PreserveAspectFit
            imageSource: ZivivodeManager.publisherLogoUrl
            placeholder: UIStyleManager.img(content.style.logo_placeholder_image || "")
        }

        Text {
            id: titleText
            objectName: platformWindow.windowName + "_title"
            width: 232
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: descriptionText.top
            anchors.bottomMargin: 12
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.family: fontMediumFamily
            font.pixelSize: 20
            color: content.style.primary_window_text_color || "#ffffff"
            text: {
                if (content.state_ === "error")
                    return qsTr("Error") + ZivivodeManager.lang.emptyString
                if (content.emailShown)
                    return qsTr("Enter your email address") + ZivivodeManager.lang.emptyString
                if (content.emailSent)
                    return qsTr("Email sent") + ZivivodeManager.lang.emptyString
                return platformWindow.checkingTitle
            }
        }

        Text {
            id: descriptionText
            objectName: platformWindow.windowName + "_description"
            width: 232
            y: 187
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.family: fontMediumFamily
            font.pixelSize: 16
            color: content.style.primary_window_text_color || "#ffffff"
            text: {
                if (content.state_ === "error")
                    return qsTr("Authentication failed.") + ZivivodeManager.lang.emptyString
                if (content.emailShown)
                    return qsTr("We’ll send a confirmation email to this address") + ZivivodeManager.lang.emptyString
                if (content.emailSent)
                    return qsTr("Please check your email and confirm the registration. \n\nAfter that, launch the game again.")
                            + ZivivodeManager.lang.emptyString
                return platformWindow.checkingDescription
            }
        }

        Text {
            id: emailError
            objectName: platformWindow.windowName + "_email_error"
            anchors.bottom: emailField.top
            anchors.bottomMargin: 4
            anchors.left: emailField.left
            visible: content.state_ === "email_wrong"
            font.family: fontRegularFamily
            font.pixelSize: 12
            color: platformWindow.emailErrorColor
            text: qsTr("Invalid email address") + ZivivodeManager.lang.emptyString
        }

        TransparentTextField {
            id: emailField
            objectName: platformWindow.windowName + "_email_field"
            width: 232
            height: 36
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: button.top
            anchors.bottomMargin: 16
            visible: content.emailShown
            enabled: content.emailShown
            style: content.style
            textSize: 16
            field.placeholderText: qsTr("Email") + ZivivodeManager.lang.emptyString
            border.color: content.state_ === "email_wrong" ? platformWindow.emailErrorColor
                                                           : (content.style.secondary_button_color || "#ffffff")
            onKeyPressed: {
                if (key === Qt.Key_Return || key === Qt.Key_Enter)
                    platformWindow.runButton()
            }
        }

        OrangeButton {
            id: button
            objectName: platformWindow.windowName + "_button"
            width: 232
            height: 48
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 40
            style: content.style
            fontPixelSize: 16
            boldText: true
            visible: content.state_ !== "email_sent"
            isEnabled: content.state_ === "error" || content.emailShown
            text: {
                if (content.state_ === "error")
                    return qsTr("Try again") + ZivivodeManager.lang.emptyString
                if (content.emailShown)
                    return qsTr("Send") + ZivivodeManager.lang.emptyString
                return qsTr("Loading...") + ZivivodeManager.lang.emptyString
            }
            onClicked: platformWindow.runButton()
            Keys.onReturnPressed: platformWindow.runButton()
            Keys.onEnterPressed: platformWindow.runButton()
        }
    }
}
