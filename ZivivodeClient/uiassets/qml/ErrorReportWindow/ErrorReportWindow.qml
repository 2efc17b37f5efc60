import QtQuick 2.10
import QtQuick.Window 2.3
import "../UI"

// Fatal-error notice with a reporting mode whose switch is not offered to the user.
VWindow {
    id: reportWindow

    property bool reportingMode: false
    readonly property var windowStyle: (UIStyleManager.style || {}).error_report_window || ({})
    readonly property string gameName: ZivivodeManager.gamesController && ZivivodeManager.gamesController.currentGame
                                       ? ZivivodeManager.gamesController.currentGame.name : ""

    title: gameName
    modality: Qt.ApplicationModal
    visible: true
    resizeEnabled: false
    vWidth: 456
    vHeight: 175 + (buttonsBarItemObject ? buttonsBarItemObject.height : 0)
    backgroundColorEnabled: true
    backgroundColor: windowStyle.bg_color || "#313131"

    onActiveChanged: if (active) EventsTracker.trackScreen("Error report screen")

    buttonsBar: WindowButtonsBar {
        targetWindow: reportWindow
        style: reportWindow.windowStyle
        titleText: reportWindow.gameName
        minimizeButtonVisible: false
        maximizeButtonVisible: false
    }

    vContentItem: Item {
        Item {
            id: header
            width: parent.width
            height: 57

            Text {
                anchors.centerIn: parent
                text: (reportWindow.reportingMode ? qsTr("Error report") : qsTr("Error")) + ZivivodeManager.lang.emptyString
                color: reportWindow.windowStyle.header_text_color || "#ffffff"
                font.family: fontRegularFamily
                font.pixelSize: 16
            }
        }

        Column {
            anchors.top: header.bottom
            anchors.bottom: bottomRow.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 20
            spacing: 10

            Text {
                width: parent.width
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                text: (reportWindow.reportingMode ? qsTr("Sending error data")
                                                  : qsTr("A fatal error has occured. The application will be closed."))
                      + ZivivodeManager.lang.emptyString
                color: reportWindow.reportingMode ? (reportWindow.windowStyle.send_error_text_color || "#ffffff")
                                                  : (reportWindow.windowStyle.error_text_color || "#ffffff")
                font.family: fontRegularFamily
                font.pixelSize: 13
            }

            ProgressBar {
                width: parent.width
                height: 23
                visible: reportWindow.reportingMode
                progress: 50
                style: reportWindow.windowStyle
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
                color: reportWindow.windowStyle.bottom_line_color || "#33ffffff"
            }

            TransparentButton {
                anchors.left: parent.left
                anchors.leftMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                height: 32
                useTextWidth: true
                visible: false
                isEnabled: false
                style: reportWindow.windowStyle
                text: qsTr("Report an issue") + ZivivodeManager.lang.emptyString
                onClicked: reportWindow.reportingMode = true
            }

            OrangeButton {
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                height: 32
                minWidht: 80
                visible: !reportWindow.reportingMode
                style: reportWindow.windowStyle
                text: qsTr("OK") + ZivivodeManager.lang.emptyString
                onClicked: reportWindow.close()
            }

            TransparentButton {
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                // 67 wide, wider when the translation needs it.
                width: Math.max(67, implicitWidth)
                height: 32
                visible: reportWindow.reportingMode
                style: reportWindow.windowStyle
                text: qsTr("Cancel") + ZivivodeManager.lang.emptyString
                onClicked: reportWindow.close()
            }
        }
    }
}
