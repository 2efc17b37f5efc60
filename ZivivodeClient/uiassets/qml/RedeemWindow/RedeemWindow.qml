import QtQuick 2.10
import QtQuick.Window 2.13
import VantelSDK 1.0
import "../UI"

// Key redemption for a game: the user enters a game key, the hub redeems it for the game's
// packages, and the window thanks the user or says why the key was refused. Each redemption is
// answered once: the window listens to the hub only while it waits for its own answer.
VWindow {
    id: redeemWindow
    objectName: "redeem_window"

    property var mainWindow: null
    property var game: null
    // "redeem", "loading" or "successful".
    property string redeemState: "redeem"
    property bool hasError: false
    // The refusal shown: emptyKeyError or a KeyRedeemError value.
    property int errorCode: -1
    readonly property int emptyKeyError: -1
    property bool _waiting: false
    readonly property var redeemStyle: (UIStyleManager.style || {}).redemption_window || ({})
    readonly property var _content: contentItemObject
    readonly property string enteredKey: _content ? _content.keyText : ""
    readonly property bool keyLengthOk: enteredKey.length >= 4 && enteredKey.length <= 127

    function show(game) {
        if (game !== undefined)
            redeemWindow.game = game
        hasError = false
        _waiting = false
        redeemState = "redeem"
        if (_content)
            _content.keyText = ""
        visible = true
        raise()
        requestActivate()
    }

    function dismiss() {
        if (mainWindow)
            mainWindow.shadowVisible = false
        close()
    }

    function redeem() {
        if (redeemState !== "redeem")
            return
        if (enteredKey === "") {
            showError(emptyKeyError)
            return
        }
        if (!keyLengthOk || !game)
            return
        _waiting = true
        ZivivodeManager.redeemKey(enteredKey, game.packages, game.publisherProjectId)
        redeemState = "loading"
    }

    function showError(code) {
        errorCode = code
        hasError = true
    }

    function errorMessage(error) {
        switch (error) {
        case emptyKeyError:
            return qsTr("You can't redeem an empty key")
        case KeyRedeemError.FailedRedeemKey:
            return qsTr("Key redemption failed. Check if the key is correct or contact support.")
        case KeyRedeemError.KeyAlreadyActivated:
            return qsTr("You have already activated this game package")
        }
        return qsTr("This key is invalid, please try another one")
    }

    vWidth: 326
    // Taller when a message needs more lines than the form has room for.
    vHeight: 211 + (_content ? _content.extraHeight : 0)
    resizeEnabled: false
    modality: Qt.ApplicationModal

    onActiveChanged: if (active) EventsTracker.trackScreen("Redeem window")

    Connections {
        target: ZivivodeManager
        enabled: redeemWindow._waiting
        ignoreUnknownSignals: true
        function onRedeemKeyFinished() {
            redeemWindow._waiting = false
            redeemWindow.redeemState = "successful"
            if (redeemWindow.mainWindow)
                redeemWindow.mainWindow.updateMainWindowState(false)
        }
        function onRedeemKeyFailed(error) {
            redeemWindow._waiting = false
            redeemWindow.showError(Number(error))
            redeemWindow.redeemState = "redeem"
        }
    }

    // The heading sits in the bar's height: the bar is part of the content.
    buttonsBar: Item {}

    vContentItem: Item {
        id: content

        property alias keyText: keyField.text
        readonly property var style: redeemWindow.redeemStyle
        readonly property int lowerLineY: height - 49
        // What the shown part needs beyond the 121 px between the lines, with 8 px to spare.
        readonly property int extraHeight: Math.max(0, Math.ceil(
            (redeemWindow.redeemState === "successful" ? thanksText.y + thanksText.height
                                                        : errorText.visible ? errorText.y + errorText.height
                                                                            : keyField.y + keyField.height) + 8 - 121))

        Rectangle {
            anchors.fill: parent
            color: content.style.primary_window_bg_color || "#1f2126"
        }

        WindowDragger {
            anchors.fill: parent
            window: redeemWindow
        }

        WindowButtonsBar {
            objectName: "redeem_window_bar"
            anchors.top: parent.top
            width: parent.width
            targetWindow: redeemWindow
            style: content.style
            minimizeButtonVisible: false
            maximizeButtonVisible: false
            onCloseClicked: if (redeemWindow.mainWindow) redeemWindow.mainWindow.shadowVisible = false
        }

        Text {
            objectName: "redeem_heading"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            text: qsTr("Key Redemption") + ZivivodeManager.lang.emptyString
            font.family: fontRegularFamily
            font.pixelSize: 16
            color: content.style.primary_window_text_color || "#ffffff"
        }

        Rectangle {
            y: 40
            width: parent.width
            height: 1
            color: content.style.secondary_button_color || "#d9ffffff"
        }

        Rectangle {
            y: content.lowerLineY
            width: parent.width
            height: 1
            color: content.style.secondary_button_color || "#d9ffffff"
        }

        // The entry form.
        Item {
            objectName: "redeem_form"
            y: 41
            width: parent.width
            height: content.lowerLineY - y
            visible: redeemWindow.redeemState !== "successful"

            Text {
                id: prompt
                objectName: "redeem_prompt"
                anchors.left: parent.left
                anchors.leftMargin: 17
                anchors.right: parent.right
                anchors.rightMargin: 17
                y: 24
                wrapMode: Text.Wrap
                text: qsTr("Enter game key") + ZivivodeManager.lang.emptyString
                font.family: fontRegularFamily
                font.pixelSize: 13
                color: content.style.primary_window_text_color || "#ffffff"
            }

            TransparentTextFieldNew {
                id: keyField
                objectName: "redeem_key"
                anchors.top: prompt.bottom
                anchors.topMargin: 8
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.right: parent.right
                anchors.rightMargin: 16
                height: 30
                style: content.style
                border.color: redeemWindow.hasError ? content.style.error_text_color || "#ff5a4b"
                                                    : content.style.secondary_button_color || "#d9ffffff"
                field.readOnly: redeemWindow.redeemState !== "redeem"
                // Groups of Latin letters and digits joined by single separators.
                field.validator: RegExpValidator {
                    regExp: /[A-Za-z0-9]+([\x20-\x2F\x3A-\x40\x5B-\x60\x7B-\x7E][A-Za-z0-9]+)*/
                }
                onTextChanged: redeemWindow.hasError = false
                onKeyPressed: if (key === Qt.Key_Return || key === Qt.Key_Enter) redeemWindow.redeem()

                // Keys are Latin text, written from the left: the indicator stays at the right end.
                VBusyIndicator {
                    objectName: "redeem_busy"
                    LayoutMirroring.enabled: false
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    running: redeemWindow.redeemState === "loading"
                }
            }

            Text {
                id: errorText
                objectName: "redeem_error"
                anchors.top: keyField.bottom
                anchors.topMargin: 5
                anchors.left: keyField.left
                anchors.right: keyField.right
                visible: redeemWindow.hasError
                text: redeemWindow.errorMessage(redeemWindow.errorCode) + ZivivodeManager.lang.emptyString
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.family: fontRegularFamily
                font.pixelSize: 12
                color: content.style.error_text_color || "#ff5a4b"
            }
        }

        // The thanks after a redemption.
        Item {
            objectName: "redeem_thanks"
            y: 41
            width: parent.width
            height: content.lowerLineY - y
            visible: redeemWindow.redeemState === "successful"

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 32
                spacing: 8

                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    sourceSize: Qt.size(16, 16)
                    source: UIStyleManager.img(content.style.check_icon || "")
                }

                Text {
                    id: thanks
                    text: qsTr("Thank you!") + ZivivodeManager.lang.emptyString
                    font.family: fontRegularFamily
                    font.pixelSize: 16
                    color: content.style.primary_window_text_color || "#ffffff"
                }
            }

            Text {
                id: thanksText
                objectName: "redeem_thanks_text"
                anchors.left: parent.left
                anchors.leftMargin: 24
                anchors.right: parent.right
                anchors.rightMargin: 24
                y: 32 + thanks.height + 12
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("You now own the game. It is ready for installation.") + ZivivodeManager.lang.emptyString
                font.family: fontRegularFamily
                font.pixelSize: 12
                color: content.style.secondary_window_text_color || "#99ffffff"
            }
        }

        TransparentButton {
            id: cancelButton
            objectName: "redeem_cancel"
            anchors.right: parent.right
            anchors.rightMargin: 17
            y: content.lowerLineY + 1 + 10
            height: 28
            textSize: 13
            useTextWidth: true
            autoWidthSideMargin: 10
            style: content.style
            isEnabled: redeemWindow.redeemState !== "loading"
            text: (redeemWindow.redeemState === "successful" ? qsTr("OK") : qsTr("Cancel")) + ZivivodeManager.lang.emptyString
            onClicked: redeemWindow.dismiss()
        }

        OrangeButton {
            objectName: "redeem_button"
            anchors.right: cancelButton.left
            anchors.rightMargin: 12
            y: cancelButton.y
            height: 28
            fontPixelSize: 13
            useTextWidth: true
            autoWidthSideMargin: 10
            style: content.style
            visible: redeemWindow.redeemState !== "successful"
            isEnabled: redeemWindow.redeemState === "redeem" && redeemWindow.keyLengthOk
            text: (redeemWindow.redeemState === "loading" ? qsTr("Loading...") : qsTr("Redeem")) + ZivivodeManager.lang.emptyString
            onClicked: redeemWindow.redeem()
        }
    }
}
