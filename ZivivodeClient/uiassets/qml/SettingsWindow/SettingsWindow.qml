import QtQuick 2.10
import QtQuick.Window 2.13
import "../UI"
import "../LoginWindow"
import "Sections"

// The launcher's settings: General, Account and About tabs. Values are applied only by "Done";
// every showing starts again from the stored values.
VWindow {
    id: settingsWindow
    objectName: "settings_window"

    readonly property var windowStyle: (UIStyleManager.style || {}).settings_screen || ({})
    readonly property bool ownLogin: vApp.configManager.useVantelLogin()
    property int selectedTabIndex: 0
    readonly property var sections: contentItemObject ? contentItemObject.sections : []

    signal closed()

    function showCentered(host) {
        if (host) {
            transientParent = host
            screen = host.screen
            x = host.x + (host.width - width) / 2
            y = host.y + (host.height - height) / 2
        }
        show()
        raise()
        requestActivate()
    }

    function openAccountTab(host) {
        selectedTabIndex = ownLogin ? 3 : 0
        showCentered(host)
    }

    function forEachSection(method) {
        for (var i = 0; i < sections.length; ++i)
            sections[i][method]()
    }

    function save() {
        forEachSection("save")
    }

    function done() {
        if (contentItemObject.general.hardwareAccelerationChanged()) {
            inactiveShadowVisible = true
            restartWindow.showCentered(settingsWindow)
            return
        }
        save()
        closed()
        hide()
    }

    function cancel() {
        closed()
        hide()
    }

    function showMessage(text) {
        messageWindow.text = text
        messageWindow.show()
    }

    title: qsTr("Settings") + ZivivodeManager.lang.emptyString
    modality: Qt.ApplicationModal
    resizeEnabled: false
    vWidth: 800
    vHeight: 500
    vMinimumWidth: 800
    vMinimumHeight: 500
    backgroundColorEnabled: true
    backgroundColor: windowStyle.primary_window_bg_color || "#313131"

    onActiveChanged: {
        if (!active)
            return
        EventsTracker.trackScreen("Settings window")
        if (ownLogin)
            ZivivodeManager.loadLinkedSocialNetworks()
    }
    onVisibleChanged: if (visible) forEachSection("init")

    buttonsBar: Item {
        height: 45 + 30

        WindowButtonsBar {
            width: parent.width
            targetWindow: settingsWindow
            style: settingsWindow.windowStyle
            onCloseClicked: settingsWindow.closed()
        }

        Text {
            y: 30 + (45 - height) / 2
            anchors.horizontalCenter: parent.horizontalCenter
            text: settingsWindow.title
            color: settingsWindow.windowStyle.primary_window_text_color || "#ffffff"
            font.family: fontRegularFamily
            font.pixelSize: 16
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: settingsWindow.windowStyle.secondary_button_color || "#40ffffff"
        }
    }

    vContentItem: Item {
        id: content

        readonly property var s: settingsWindow.windowStyle
        readonly property alias general: general
        readonly property var sections: [general, sound, chat, account, about]

        Item {
            id: tabColumn
            anchors.left: parent.left
            width: 190
            height: parent.height - bottomPanel.height

            Column {
                width: parent.width
                Repeater {
                    model: [
                        { index: 0, name: qsTr("General") + ZivivodeManager.lang.emptyString, shown: true },
                        { index: 1, name: qsTr("Sound") + ZivivodeManager.lang.emptyString, shown: false },
                        { index: 2, name: qsTr("Chat") + ZivivodeManager.lang.emptyString, shown: false },
                        { index: 3, name: qsTr("Account") + ZivivodeManager.lang.emptyString, shown: settingsWindow.ownLogin },
                        { index: 4, name: qsTr("About") + ZivivodeManager.lang.emptyString, shown: true }
                    ]

                    Item {
                        objectName: "settings_tab_" + modelData.index
                        width: 190
                        height: 45
                        visible: modelData.shown

                        Rectangle {
                            anchors.fill: parent
                            color: content.s.secondary_window_bg_color || "#262626"
                            opacity: settingsWindow.selectedTabIndex === modelData.index ? 1 : 0
                            Behavior on opacity { NumberAnimation { duration: 150 } }
                        }

                        Text {
                            anchors.left: parent.left
                            anchors.leftMargin: 16
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData.name
                            font.family: fontRegularFamily
                            font.pixelSize: 13
                            color: content.s.primary_window_text_color || "#ffffff"
                        }

                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: settingsWindow.selectedTabIndex = modelData.index
                        }
                    }
                }
            }

            Rectangle {
                anchors.right: parent.right
                width: 1
                height: parent.height
                color: content.s.secondary_button_color || "#40ffffff"
            }

            Text {
                objectName: "settings_version"
                anchors.left: parent.left
                anchors.leftMargin: 23
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 16
                text: "v " + ZivivodeManager.versionFull
                textFormat: Text.PlainText
                font.family: fontRegularFamily
                font.pixelSize: 13
                color: content.s.secondary_window_text_color || "#80ffffff"
            }
        }

        Item {
            id: sectionArea
            anchors.left: tabColumn.right
            anchors.right: parent.right
            height: tabColumn.height

            GeneralSection { id: general; anchors.fill: parent; style: content.s; visible: settingsWindow.selectedTabIndex === 0 }
            SoundSection { id: sound; anchors.fill: parent; visible: settingsWindow.selectedTabIndex === 1 }
            ChatSection { id: chat; anchors.fill: parent; visible: settingsWindow.selectedTabIndex === 2 }
            AccountSection {
                id: account
                anchors.fill: parent
                style: content.s
                hostWindow: settingsWindow
                visible: settingsWindow.selectedTabIndex === 3 && settingsWindow.ownLogin
            }
            AboutSection {
                id: about
                anchors.fill: parent
                style: content.s
                hostWindow: settingsWindow
                visible: settingsWindow.selectedTabIndex === 4
            }
        }

        Item {
            id: bottomPanel
            anchors.bottom: parent.bottom
            width: parent.width
            height: 53

            Rectangle {
                width: parent.width
                height: 1
                color: content.s.secondary_button_color || "#40ffffff"
            }

            TransparentButton {
                objectName: "settings_reset"
                anchors.left: parent.left
                anchors.leftMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                height: 32
                useTextWidth: true
                style: content.s
                text: qsTr("Reset to defaults") + ZivivodeManager.lang.emptyString
                onClicked: settingsWindow.forEachSection("reset")
            }

            OrangeButton {
                objectName: "settings_done"
                anchors.right: cancelButton.left
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                height: 32
                useTextWidth: true
                minWidht: 80
                style: content.s
                text: qsTr("Done") + ZivivodeManager.lang.emptyString
                onClicked: settingsWindow.done()
            }

            TransparentButton {
                id: cancelButton
                objectName: "settings_cancel"
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                height: 32
                useTextWidth: true
                style: content.s
                text: qsTr("Cancel") + ZivivodeManager.lang.emptyString
                onClicked: settingsWindow.cancel()
            }
        }
    }

    RequestRestartWindow {
        id: restartWindow
        onConfirmed: {
            settingsWindow.save()
            settingsWindow.closed()
            settingsWindow.hide()
            ZivivodeManager.restartlauncher()
        }
        onSkipped: {
            settingsWindow.save()
            settingsWindow.closed()
            settingsWindow.hide()
        }
        onCanceled: settingsWindow.inactiveShadowVisible = false
    }

    ErrorWindow {
        id: messageWindow
        objectName: "settings_message"
        transientParent: settingsWindow
        modality: Qt.ApplicationModal
        textFormat: Text.PlainText
    }
}
