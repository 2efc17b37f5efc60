import QtQuick 2.10
import QtQuick.Window 2.13
import "../UI"

// Tells the user that a web page is being opened in the browser and offers to copy its address,
// which it shows as selectable text, for a computer where no browser opens by itself. That the
// page will show in a few seconds is said only once the browser has been started (browserStarted).
// Closing it by its button or Escape (only while closable) emits canceled; hiding it otherwise
// does not.
VWindow {
    id: infoWindow
    objectName: "open_url_externally_window"

    property var style: ({})
    property string url: ""
    property string message: ""
    property bool needOnCloseAction: false
    property bool closable: true
    property bool copyEnabled: true
    readonly property var _style: style || ({})
    // The address shows whenever it is offered for copying.
    readonly property bool linkShown: copyEnabled && url !== ""
    readonly property string defaultMessage: qsTr("Opening the website in your browser...") + "\n"
                                             + qsTr("If the page does not open automatically, please copy and paste the link into the browser.")
                                             + ZivivodeManager.lang.emptyString
    readonly property string startedMessage: qsTr("You will be redirected to the website in a few seconds. If it does not happen automatically, please copy and paste the link into the browser.") + ZivivodeManager.lang.emptyString
    // The message shown is the default one, which browserStarted() replaces.
    property bool _defaultMessageShown: false

    signal canceled()
    signal confirmed()

    // Shows the window for `link` with `messageText`, or the default message.
    function open(link, messageText) {
        url = link
        needOnCloseAction = false
        closable = true
        copyEnabled = true
        message = messageText ? messageText : defaultMessage
        _defaultMessageShown = !messageText
        var host = transientParent
        if (host) {
            screen = host.screen
            x = host.x + (host.width - width) / 2
            y = host.y + (host.height - height) / 2
        }
        visible = true
        raise()
        requestActivate()
    }

    // The browser has been started with the address.
    function browserStarted() {
        if (_defaultMessageShown)
            message = startedMessage
    }

    function cancel() {
        if (!closable)
            return
        canceled()
        hide()
    }

    title: qsTr("Error") + ZivivodeManager.lang.emptyString
    modality: Qt.WindowModal
    resizeEnabled: false
    loaderSizeFromContent: true
    vWidth: 290
    vHeight: (buttonsBarItemObject ? buttonsBarItemObject.height : 0)
             + (contentItemObject ? contentItemObject.height : 0)
    backgroundColorEnabled: true
    backgroundColor: _style.primary_window_bg_color || "#313131"

    buttonsBar: VItem {
        height: 32

        WindowButtonsBar {
            width: parent.width
            targetWindow: null
            style: infoWindow._style
            minimizeButtonVisible: false
            maximizeButtonVisible: false
            closeButtonVisible: infoWindow.closable
            onCloseClicked: infoWindow.cancel()
        }

        Text {
            anchors.centerIn: parent
            text: infoWindow.title
            color: infoWindow._style.primary_window_text_color || "#ffffff"
            font.family: fontRegularFamily
            font.pixelSize: 16
        }
    }

    vContentItem: VItem {
        height: messageText.height + 40 + (infoWindow.linkShown ? linkView.height + 12 : 0) + bottomRow.height + 1
        focus: true

        Keys.onEscapePressed: infoWindow.cancel()

        Rectangle {
            width: parent.width
            height: 1
            opacity: 0.2
            color: infoWindow._style.primary_window_text_color || "#ffffff"
        }

        Text {
            id: messageText
            objectName: "open_url_externally_message"
            x: 20
            y: 21
            width: parent.width - 40
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            text: infoWindow.message
            color: infoWindow._style.primary_window_text_color || "#ffffff"
            font.family: fontRegularFamily
            font.pixelSize: 13
        }

        // A long address scrolls within a few lines.
        Flickable {
            id: linkView
            objectName: "open_url_externally_link_view"
            x: 20
            y: messageText.y + messageText.height + 12
            width: parent.width - 40
            height: Math.min(linkText.height, 112)
            visible: infoWindow.linkShown
            contentWidth: width
            contentHeight: linkText.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentHeight > height

            TextEdit {
                id: linkText
                objectName: "open_url_externally_link"
                width: linkView.width
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.WrapAnywhere
                horizontalAlignment: TextEdit.AlignHCenter
                text: infoWindow.url
                color: infoWindow._style.primary_window_text_color || "#ffffff"
                selectionColor: infoWindow._style.primary_button_bg_color || "#e8772e"
                selectedTextColor: infoWindow._style.primary_button_text_color || "#ffffff"
                font.family: fontRegularFamily
                font.pixelSize: 12
            }
        }

        Item {
            id: bottomRow
            anchors.bottom: parent.bottom
            width: parent.width
            height: 54

            Rectangle {
                width: parent.width
                height: 1
                opacity: 0.2
                color: infoWindow._style.secondary_button_color || "#ffffff"
            }

            OrangeButton {
                objectName: "open_url_externally_copy_button"
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                visible: infoWindow.copyEnabled
                height: 32
                useTextWidth: true
                minWidht: 80
                style: infoWindow._style
                text: qsTr("Copy link") + ZivivodeManager.lang.emptyString
                onClicked: {
                    clipboardHelper.text = infoWindow.url
                    clipboardHelper.selectAll()
                    clipboardHelper.copy()
                    clipboardHelper.text = ""
                }
            }

            // Carries the address to the clipboard.
            TextInput {
                id: clipboardHelper
                visible: false
            }
        }
    }

    Rectangle {
        x: infoWindow.shadowLeftWidth
        y: infoWindow.shadowTopWidth
        width: infoWindow.vWidth
        height: infoWindow.vHeight
        color: "transparent"
        border.width: 1
        border.color: infoWindow._style.secondary_button_color || "#ffffff"
    }
}
