import QtQuick 2.10
import "../UI"
import "../Utils.js" as Utils

// The form part of the login window: the main provider button, the login form and the row of
// provider icons, or in the row's place a notice that the login service could not be reached.
// Its controls work only in the state "ready"; in "failed" a message about the sign-in is open
// over the window, which unlocks the form when it closes.
Item {
    id: basePart
    objectName: "login_base_part"

    property var style: ({})
    readonly property var _style: style || ({})
    // Kept equal to the login facade's choice by the window.
    property bool rememberMe: false
    // Why the account cannot be remembered on this computer; shown below "Remember me" while it
    // is ticked.
    property string rememberMeError: ""
    readonly property bool rememberMeNoticeShown: rememberMe && rememberMeError !== ""
    // Changes of the provider rows animate once the window has taken its first layout.
    property bool animated: false
    readonly property bool formEnabled: vApp.settingsManager.loginFormEnabled === true
    property bool usePlayfab: false

    property string mainButtonLink: ""
    // The main provider's own text, else "Sign in with" and its name (in the current language).
    property string mainButtonCustomText: ""
    property string mainButtonName: ""
    readonly property string mainButtonText: mainButtonCustomText !== "" ? mainButtonCustomText
                                             : mainButtonName !== "" ? qsTr("Sign in with %1").arg(mainButtonName) + ZivivodeManager.lang.emptyString
                                             : mainButtonTitle
    property string mainButtonIcon: ""
    property string mainButtonColor: ""
    property string mainButtonTextColor: ""
    property string mainButtonTitle: ""
    // The provider chosen last, "NOTHING" for the password sign-in.
    property string selectedSocialTitle: "NOTHING"
    property var rowProviders: []
    property var overflowProviders: []
    property bool mainButtonCollapsed: false
    property bool rowCollapsed: false
    // The login service could not be reached for the provider list: a notice with "Try again"
    // stands in the row's place. While the list is asked for again, a busy indicator stands there.
    // A sign-in's own failure to reach the service (serviceMessage) is said in the notice too.
    property bool providersFailed: false
    property bool providersRetrying: false
    property string serviceMessage: ""
    readonly property bool serviceNoticeShown: providersFailed || providersRetrying || serviceMessage !== ""

    property alias loginText: loginField.text
    property alias passwordText: passwordField.text
    readonly property bool controlsEnabled: state === "ready"
    // The password needs 6 characters or more. Once the user has typed some, a line under the field
    // says so while there are fewer, so that a dim SIGN IN is not left unexplained.
    readonly property int minimumPasswordLength: 6
    readonly property bool passwordRuleShown: passwordField.text.length > 0 && passwordField.text.length < minimumPasswordLength
    readonly property bool signInEnabled: controlsEnabled && loginField.text !== "" && passwordField.text.length >= minimumPasswordLength
    // Between the password field and "Remember me": 24, which holds one line of the rule with 3
    // above and below; a longer rule makes room.
    readonly property real _passwordGap: passwordRuleShown ? Math.max(24, 3 + passwordRule.height + 3) : 24

    readonly property int formHeight: 36 + 16 + 36 + _passwordGap + 20 + (rememberMeNoticeShown ? 8 + rememberMeNotice.height : 0) + 24 + 48

    signal signInRequested()
    signal providerChosen(string link, string title)
    signal moreRequested()
    signal retryRequested()

    // The provider list split into the main button (the first entry, when enabled), the row of at
    // most five icons (the last one "more" when the list does not fit) and the overflow list.
    function splitProviders(list, mainButtonEnabled) {
        var result = { main: null, row: [], overflow: [] }
        if (!list || list.length === 0)
            return result
        var first = 0
        var limit = 5
        if (mainButtonEnabled) {
            result.main = list[0]
            first = 1
            limit = 6
        }
        if (list.length > limit) {
            result.row = list.slice(first, limit - 1).concat([{ title: "more", link: "" }])
            result.overflow = list.slice(limit - 1)
        } else {
            result.row = list.slice(first)
        }
        return result
    }

    function collapseProviders() {
        mainButtonCollapsed = true
        rowCollapsed = true
        rowProviders = []
        overflowProviders = []
    }

    // Takes the login service's provider list. A list that arrives during a sign-in does not
    // unlock the form.
    function applyProviders(list) {
        providersRetrying = false
        if (state === "loading")
            state = "ready"
        if (!list || list.length === 0 || usePlayfab) {
            collapseProviders()
            return
        }
        var split = splitProviders(list, vApp.configManager.loginMainSocialButtonEnabled())
        var main = split.main
        if (main) {
            var title = String(main.title || "")
            var name = Utils.getSocialNetworkNameByTitleOrCode(title)
            mainButtonLink = String(main.link || "")
            mainButtonTitle = title
            mainButtonCustomText = main.text ? String(main.text) : ""
            mainButtonName = name
            mainButtonIcon = main.image ? UIStyleManager.img(main.image) : Utils.getColorisedSocialNetworkImgByTitleOrCode(title)
            mainButtonColor = main.color ? String(main.color) : (Utils.getSocialNetworkBackColorByTitleOrCode(title) || "")
            mainButtonTextColor = main.text_color ? String(main.text_color) : Utils.getSocialNetworkTextColorByTitleOrCode(title)
            mainButtonCollapsed = false
        } else {
            mainButtonCollapsed = true
        }
        rowProviders = split.row
        overflowProviders = split.overflow
        rowCollapsed = split.row.length === 0
    }

    function selectProvider(title) {
        selectedSocialTitle = title
        vApp.settingsManager.setSocialNetwork(title)
    }

    function focusLogin() {
        loginField.textFocus = true
    }

    function flipRememberMe() {
        if (controlsEnabled)
            rememberMe = !rememberMe
    }

    width: 232
    height: _mainTop + _mainHeight + (formEnabled ? 32 + formHeight : 0) + _rowTop + _rowHeight
            + (serviceNoticeShown ? 28 + serviceNotice.height : 0) + 29
    state: "loading"
    states: [
        State { name: "loading" },
        State { name: "ready" },
        State { name: "authorization" },
        State { name: "checking_game_access" },
        State { name: "failed" }
    ]

    property real _mainHeight: mainButtonCollapsed ? 0 : 48
    property real _mainTop: mainButtonCollapsed ? 0 : 32
    property real _rowHeight: rowCollapsed ? 0 : 32
    property real _rowTop: rowCollapsed ? 0 : 28
    Behavior on _mainHeight { enabled: basePart.animated; NumberAnimation { duration: 200 } }
    Behavior on _mainTop { enabled: basePart.animated; NumberAnimation { duration: 200 } }
    Behavior on _rowHeight { enabled: basePart.animated; NumberAnimation { duration: 200 } }
    Behavior on _rowTop { enabled: basePart.animated; NumberAnimation { duration: 200 } }

    Rectangle {
        id: mainButton
        objectName: "login_main_provider_button"
        y: basePart._mainTop
        width: parent.width
        height: basePart._mainHeight
        radius: 2
        clip: true
        color: basePart.mainButtonColor !== "" ? basePart.mainButtonColor : "transparent"
        visible: basePart.mainButtonColor !== "" && height > 0

        Row {
            id: mainButtonRow
            // Room at both ends: the icon and the caption never reach the button's edges.
            readonly property real padding: 12
            anchors.centerIn: parent
            spacing: 12

            Image {
                id: mainProviderIcon
                objectName: "login_main_provider_icon"
                anchors.verticalCenter: parent.verticalCenter
                // Half the button's height whatever the picture's own size (drawn sharp at twice that).
                height: 24
                width: implicitHeight > 0 ? Math.round(implicitWidth * height / implicitHeight) : 0
                sourceSize.height: 48
                fillMode: Image.PreserveAspectFit
                source: basePart.mainButtonIcon
            }

            Text {
                objectName: "login_main_provider_caption"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, 180,
                                mainButton.width - 2 * mainButtonRow.padding - mainProviderIcon.width - mainButtonRow.spacing)
                wrapMode: Text.WordWrap
                text: basePart.mainButtonText
                color: basePart.mainButtonTextColor !== "" ? basePart.mainButtonTextColor : "white"
                font.family: fontRegularFamily
                font.pixelSize: 16
            }
        }

        MouseArea {
            anchors.fill: parent
            enabled: basePart.controlsEnabled
            cursorShape: Qt.PointingHandCursor
            onClicked: basePart.providerChosen(basePart.mainButtonLink, basePart.mainButtonTitle)
        }
    }

    VBusyIndicator {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 32 + (48 - height) / 2
        running: basePart.state === "loading"
        color: basePart._style.secondary_button_color || "#ffffff"
    }

    Item {
        id: form
        y: basePart._mainTop + basePart._mainHeight + 32
        width: parent.width
        height: basePart.formHeight
        visible: basePart.formEnabled

        TransparentTextFieldNew {
            id: loginField
            objectName: "login_input_text_field"
            width: parent.width
            height: 36
            textSize: 16
            style: basePart._style
            enabled: basePart.controlsEnabled
            field.placeholderText: (vApp.configManager.isUsernameEmail() ? qsTr("Email") : qsTr("Username"))
                                   + ZivivodeManager.lang.emptyString
            onKeyPressed: {
                if ((key === Qt.Key_Return || key === Qt.Key_Enter) && basePart.signInEnabled)
                    passwordField.textFocus = true
            }
        }

        TransparentTextFieldNew {
            id: passwordField
            objectName: "password_input_text_field"
            y: loginField.height + 16
            width: parent.width
            height: 36
            textSize: 16
            passwordMode: true
            style: basePart._style
            enabled: basePart.controlsEnabled
            field.placeholderText: (basePart.state === "authorization" ? "********" : qsTr("Password"))
                                   + ZivivodeManager.lang.emptyString
            onKeyPressed: {
                if ((key === Qt.Key_Return || key === Qt.Key_Enter) && basePart.signInEnabled)
                    basePart.signInRequested()
            }
        }

        Text {
            id: passwordRule
            objectName: "login_password_rule"
            y: passwordField.y + passwordField.height + 3
            width: parent.width
            visible: basePart.passwordRuleShown
            wrapMode: Text.WordWrap
            // The figure as the language writes numbers (Eastern Arabic digits in Arabic).
            //: Under the password field; %1 is 6.
            text: qsTr("Enter at least %1 characters")
                  .arg(Number(basePart.minimumPasswordLength).toLocaleString(Qt.locale(ZivivodeManager.lang.localeName), "f", 0))
                  + ZivivodeManager.lang.emptyString
            color: basePart._style.secondary_window_text_color || "#99ffffff"
            font.family: fontRegularFamily
            font.pixelSize: 12
        }

        Item {
            id: rememberRow
            objectName: "login_remember_me"
            y: passwordField.y + passwordField.height + basePart._passwordGap
            width: parent.width
            height: 20

            Rectangle {
                id: box
                objectName: "login_remember_me_box"
                anchors.left: parent.left
                width: 20
                height: 20
                radius: 2
                border.width: 1
                border.color: basePart._style.secondary_button_color || "#ffffff"
                color: basePart._style.secondary_window_bg_color || "transparent"
                activeFocusOnTab: true
                Keys.onReturnPressed: basePart.flipRememberMe()
                Keys.onEnterPressed: basePart.flipRememberMe()

                Image {
                    anchors.centerIn: parent
                    source: UIStyleManager.img(basePart._style.checkbox_checked_icon || "")
                    visible: basePart.rememberMe
                }
            }

            Text {
                anchors.left: box.right
                anchors.leftMargin: 10
                anchors.verticalCenter: box.verticalCenter
                text: qsTr("Remember me") + ZivivodeManager.lang.emptyString
                color: basePart._style.primary_window_text_color || "#ffffff"
                font.family: fontRegularFamily
                font.pixelSize: 16
            }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: basePart.flipRememberMe()
            }
        }

        Text {
            id: rememberMeNotice
            objectName: "login_remember_me_notice"
            y: rememberRow.y + rememberRow.height + 8
            width: parent.width
            visible: basePart.rememberMeNoticeShown
            wrapMode: Text.WordWrap
            text: basePart.rememberMeError
            color: basePart._style.error_color || "#ff6b6b"
            font.family: fontRegularFamily
            font.pixelSize: 12
        }

        OrangeButton {
            id: signInButton
            objectName: "login_sign_in_button"
            y: rememberRow.y + rememberRow.height + (basePart.rememberMeNoticeShown ? 8 + rememberMeNotice.height : 0) + 24
            width: parent.width
            minWidht: parent.width
            height: 48
            radius: 2
            fontPixelSize: 16
            boldText: true
            style: basePart._style
            isEnabled: basePart.signInEnabled
            activeFocusOnTab: true
            text: (basePart.state === "authorization" ? qsTr("LOADING") : qsTr("SIGN IN")) + ZivivodeManager.lang.emptyString
            onClicked: basePart.signInRequested()
            Keys.onReturnPressed: if (basePart.signInEnabled) basePart.signInRequested()
            Keys.onEnterPressed: if (basePart.signInEnabled) basePart.signInRequested()
        }
    }

    Row {
        id: providerRow
        objectName: "login_provider_row"
        anchors.horizontalCenter: parent.horizontalCenter
        y: (basePart.formEnabled ? form.y + form.height : basePart._mainTop + basePart._mainHeight) + basePart._rowTop
        height: basePart._rowHeight
        spacing: 16
        clip: true

        Repeater {
            model: basePart.rowProviders

            Item {
                readonly property string code: String(modelData.title)
                objectName: "login_provider_icon_" + code
                width: 32
                height: 32

                TintedImage {
                    anchors.centerIn: parent
                    source: modelData.image ? UIStyleManager.img(modelData.image) : Utils.getSocialNetworkImgByTitleOrCode(parent.code)
                    color: basePart._style.secondary_button_color || "#ffffff"
                }

                MouseArea {
                    anchors.fill: parent
                    enabled: basePart.controlsEnabled
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        if (parent.code === "more")
                            basePart.moreRequested()
                        else
                            basePart.providerChosen(String(modelData.link), parent.code)
                    }
                }
            }
        }
    }

    VBusyIndicator {
        anchors.horizontalCenter: parent.horizontalCenter
        y: (basePart.formEnabled ? form.y + form.height : basePart._mainTop + basePart._mainHeight) + 28
        height: 30
        running: basePart.state === "loading" || basePart.providersRetrying
        color: basePart._style.secondary_button_color || "#ffffff"
    }

    Item {
        id: serviceNotice
        objectName: "login_service_notice"
        y: (basePart.formEnabled ? form.y + form.height : basePart._mainTop + basePart._mainHeight) + 28
        width: parent.width
        readonly property real _messageHeight: serviceMessageText.visible ? serviceMessageText.height + 6 : 0
        height: Math.max(_messageHeight + serviceText.height + 8 + retryLink.height, 30)
        visible: basePart.serviceNoticeShown

        // The sign-in's own failure, a paragraph of its own above the notice's sentence.
        Text {
            id: serviceMessageText
            objectName: "login_service_notice_message"
            width: parent.width
            visible: !basePart.providersRetrying && basePart.serviceMessage !== ""
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            text: basePart.serviceMessage
            color: basePart._style.primary_window_text_color || "#ffffff"
            font.family: fontRegularFamily
            font.pixelSize: 13
        }

        Text {
            id: serviceText
            objectName: "login_service_notice_text"
            y: serviceNotice._messageHeight
            width: parent.width
            visible: !basePart.providersRetrying
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Could not connect to the server. Please check your internet connection and try again.")
                  + ZivivodeManager.lang.emptyString
            color: basePart._style.primary_window_text_color || "#ffffff"
            font.family: fontRegularFamily
            font.pixelSize: 13
        }

        Text {
            id: retryLink
            objectName: "login_service_retry"
            anchors.horizontalCenter: parent.horizontalCenter
            y: serviceText.y + serviceText.height + 8 - (retryArea.pressed ? 1 : 0)
            visible: !basePart.providersRetrying
            text: qsTr("Try again") + ZivivodeManager.lang.emptyString
            color: basePart._style.window_links_text_color || "#ffffff"
            opacity: retryArea.containsMouse ? 1 : 0.6
            font.family: fontRegularFamily
            font.pixelSize: 14
            font.underline: true

            MouseArea {
                id: retryArea
                anchors.fill: parent
                enabled: basePart.providersFailed && !basePart.providersRetrying
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: basePart.retryRequested()
            }
        }
    }
}
