import QtQuick 2.10
import QtQuick.Window 2.3

// Title bar of a frameless window: title text, minimise, maximise and close buttons; the whole
// bar drags the window and a double click acts like the maximise button.
Item {
    id: bar

    property var targetWindow: null
    property var style: ({})
    property string titleText: ""
    property bool maximizeButtonEnabled: true
    property bool minimizeButtonVisible: !isMac
    property bool maximizeButtonVisible: true
    property bool closeButtonVisible: true
    property bool needHide: false

    readonly property bool isMac: Qt.platform.os === "osx"
    readonly property var _style: style || ({})
    property bool _maximized: false

    signal minimizeClicked()
    signal minimizeToWindowClicked()
    signal maximizeClicked()
    signal closeClicked()

    function minimize() {
        minimizeClicked()
        if (!targetWindow)
            return
        // To the tray when the user wants it and the tray shows the icon that brings it back.
        if (!isMac && needHide && vApp.settingsManager.hideZivivodeInTray() && WindowController.hideToTray(targetWindow)) {
            WindowController.showTrayMessage()
        } else {
            targetWindow.showMinimized()
        }
    }

    function maximize() {
        if (!maximizeButtonVisible || !maximizeButtonEnabled)
            return
        var toMaximized = targetWindow ? targetWindow.visibility === Window.Windowed : !_maximized
        if (targetWindow) {
            if (toMaximized)
                targetWindow.showMaximized()
            else
                targetWindow.showNormal()
        } else {
            _maximized = toMaximized
        }
        if (toMaximized)
            maximizeClicked()
        else
            minimizeToWindowClicked()
    }

    function close() {
        closeClicked()
        if (targetWindow)
            targetWindow.close()
    }

    readonly property bool _showsMaximized: targetWindow ? targetWindow.visibility === Window.Maximized : _maximized

    height: 32

    WindowDragger {
        anchors.fill: parent
        window: bar.targetWindow
        onDoubleMouseClicked: bar.maximize()
    }

    Text {
        anchors.top: parent.top
        anchors.topMargin: 8
        anchors.left: bar.isMac ? undefined : parent.left
        anchors.leftMargin: 22
        anchors.right: bar.isMac ? parent.right : undefined
        anchors.rightMargin: 22
        text: bar.titleText
        textFormat: Text.PlainText
        opacity: 0.6
        color: bar._style.secondary_window_text_color || "#ffffff"
        font.family: fontRegularFamily
        font.pixelSize: 12
    }

    Row {
        anchors.top: parent.top
        anchors.left: bar.isMac ? parent.left : undefined
        anchors.right: bar.isMac ? undefined : parent.right
        height: parent.height
        opacity: 0.6

        Repeater {
            model: bar.isMac ? ["close", "minimize", "maximize"] : ["minimize", "maximize", "close"]

            delegate: Item {
                id: button

                readonly property bool isMinimize: modelData === "minimize"
                readonly property bool isMaximize: modelData === "maximize"
                readonly property bool active: !isMaximize || bar.maximizeButtonEnabled
                readonly property string iconName: isMinimize ? "minimize_button_icon"
                                                 : isMaximize ? (bar._showsMaximized ? "minimize2_button_icon"
                                                                                     : "maximize_button_icon")
                                                 : "close_button_icon"

                width: 47
                height: bar.height
                visible: isMinimize ? bar.minimizeButtonVisible
                                    : isMaximize ? bar.maximizeButtonVisible : bar.closeButtonVisible
                opacity: active ? 1 : 0.6

                TintedImage {
                    objectName: "window_button_icon_" + modelData
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.verticalCenter: button.isMinimize ? undefined : parent.verticalCenter
                    anchors.bottom: button.isMinimize ? parent.bottom : undefined
                    anchors.bottomMargin: 9
                    width: 14
                    height: button.isMinimize ? 1 : 14
                    sourceSize: Qt.size(14, height)
                    source: UIStyleManager.img(bar._style[button.iconName] || "")
                    color: bar._style.secondary_button_color || "#ffffff"
                }

                Rectangle {
                    anchors.fill: parent
                    color: "black"
                    opacity: mouseArea.pressed ? 0.44 : mouseArea.containsMouse ? 0.36 : 0
                }

                MouseArea {
                    id: mouseArea
                    anchors.fill: parent
                    hoverEnabled: true
                    enabled: button.active
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        if (button.isMinimize)
                            bar.minimize()
                        else if (button.isMaximize)
                            bar.maximize()
                        else
                            bar.close()
                    }
                }
            }
        }
    }
}
