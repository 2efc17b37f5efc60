import QtQuick 2.10
import QtQuick.Window 2.3
import QtGraphicalEffects 1.0
import "../UI"
import "../Utils.js" as Utils

// Invites the user to link social networks. The window that declares it sets settingsWindow so
// that a chosen provider can continue on the settings window's Account tab.
VWindow {
    id: linkingWindow

    property var settingsWindow: null
    property var mainProvider: null
    property var secondProvider: null
    property var rowProviders: []
    property var overflowProviders: []
    property bool overflowShown: false
    readonly property int accountTabIndex: 3
    readonly property var windowStyle: (UIStyleManager.style || {}).login_window || ({})

    // First provider: main button; second: second button; then the icon row, which with more
    // than 6 providers holds providers 3 to 5 and "more" in front of the overflow list.
    function takeProviders(providers) {
        var list = providers || []
        mainProvider = list.length > 0 ? list[0] : null
        secondProvider = list.length > 1 ? list[1] : null
        if (list.length > 6) {
            rowProviders = list.slice(2, 5).concat([{ title: "more" }])
            overflowProviders = list.slice(5)
        } else {
            rowProviders = list.slice(2)
            overflowProviders = []
        }
    }

    function chooseProvider(code) {
        if (code === "more") {
            overflowShown = true
            return
        }
        ZivivodeManager.linkSocialNetwork(code)
        if (settingsWindow) {
            settingsWindow.selectedTabIndex = accountTabIndex
            settingsWindow.show()
        }
        close()
    }

    modality: Qt.ApplicationModal
    visible: !vApp.settingsManager.neverShowSocialLinkingWindow()
    resizeEnabled: false
    vWidth: 545
    vHeight: 486
    backgroundColorEnabled: true
    backgroundColor: "#313131"

    Component.onCompleted: {
        if (ZivivodeManager.authManager.isSocialProvidersLoaded())
            takeProviders(ZivivodeManager.authManager.socialProviders)
    }

    Connections {
        target: ZivivodeManager.authManager
        function onSocialProvidersChanged(socialProviders) {
            linkingWindow.takeProviders(socialProviders)
        }
    }

    vContentItem: Item {
        WindowDragger {
            anchors.fill: parent
            window: linkingWindow
        }

        Item {
            anchors.fill: parent
            anchors.bottomMargin: bottomPanel.height
            visible: !linkingWindow.overflowShown

            Text {
                id: invitation
                y: 90
                anchors.horizontalCenter: parent.horizontalCenter
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Connect your social networks\nand find friends to play with") + ZivivodeManager.lang.emptyString
                color: "#ffffff"
                font.family: fontRegularFamily
                font.pixelSize: 20
            }

            Column {
                anchors.top: invitation.bottom
                anchors.topMargin: 26
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 16

                Repeater {
                    model: [
                        { provider: linkingWindow.mainProvider, color: "#4065B4", logoHeight: 22 },
                        { provider: linkingWindow.secondProvider, color: "#5E81A8", logoHeight: 19 }
                    ]

                    delegate: Item {
                        width: 267
                        height: 40
                        visible: modelData.provider !== null

                        DropShadow {
                            anchors.fill: buttonFace
                            source: buttonFace
                            color: "#80000000"
                            verticalOffset: 3
                            radius: 8
                            samples: 16
                            spread: 0.2
                        }

                        Rectangle {
                            id: buttonFace
                            anchors.fill: parent
                            radius: 3
                            color: modelData.color

                            Image {
                                anchors.left: parent.left
                                anchors.leftMargin: 9
                                anchors.verticalCenter: parent.verticalCenter
                                height: modelData.logoHeight
                                fillMode: Image.PreserveAspectFit
                                source: modelData.provider ? Utils.getSocialNetworkImgByTitleOrCode(modelData.provider.title) : ""
                            }

                            Text {
                                anchors.centerIn: parent
                                text: qsTr("Connect %1").arg(modelData.provider
                                      ? Utils.getSocialNetworkNameByTitleOrCode(modelData.provider.title) : "")
                                      + ZivivodeManager.lang.emptyString
                                color: "#ffffff"
                                font.family: fontRegularFamily
                                font.pixelSize: 16
                                font.letterSpacing: 0.4
                            }
                        }

                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: linkingWindow.chooseProvider(modelData.provider.title)
                        }
                    }
                }

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    topPadding: 27 - parent.spacing
                    spacing: 20

                    Repeater {
                        model: linkingWindow.rowProviders

                        delegate: Image {
                            width: 30
                            height: 30
                            fillMode: Image.PreserveAspectFit
                            opacity: iconArea.containsMouse ? 1 : 0.5
                            source: Utils.getSocialNetworkImgByTitleOrCode(modelData.title)

                            MouseArea {
                                id: iconArea
                                anchors.fill: parent
                                hoverEnabled: true
                                cursorShape: Qt.PointingHandCursor
                                onClicked: linkingWindow.chooseProvider(modelData.title)
                            }
                        }
                    }
                }
            }
        }

        SocialList {
            anchors.fill: parent
            anchors.bottomMargin: bottomPanel.height
            visible: linkingWindow.overflowShown
            style: linkingWindow.windowStyle
            providers: linkingWindow.overflowProviders
            onBackClicked: linkingWindow.overflowShown = false
            onProviderSelected: linkingWindow.chooseProvider(code)
        }

        Item {
            id: bottomPanel
            anchors.bottom: parent.bottom
            width: parent.width
            height: 63

            Rectangle {
                width: parent.width
                height: 1
                color: "#33FFFFFF"
            }

            Image {
                id: neverShowBox
                property bool checked: false
                anchors.left: parent.left
                anchors.leftMargin: 18
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                source: UIStyleManager.img((checked ? linkingWindow.windowStyle.select_image
                                                    : linkingWindow.windowStyle.deselect_image) || "")

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: neverShowBox.checked = !neverShowBox.checked
                }
            }

            Text {
                anchors.left: neverShowBox.right
                anchors.leftMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Don’t show this window again") + ZivivodeManager.lang.emptyString
                color: "#ffffff"
                font.family: fontRegularFamily
                font.pixelSize: 13
            }

            TransparentButton {
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                height: 32
                useTextWidth: true
                style: linkingWindow.windowStyle
                text: qsTr("Skip") + ZivivodeManager.lang.emptyString
                onClicked: {
                    vApp.settingsManager.setNeverShowSocialLinkingWindow(neverShowBox.checked)
                    linkingWindow.close()
                }
            }
        }
    }
}
