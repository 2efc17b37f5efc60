import QtQuick 2.10
import "../../UI"

// General settings: language, tray and rendering, remember-me and downloads. The rows scroll,
// with a scroll bar, when they are taller than the section.
Item {
    id: section
    objectName: "general_section"

    property var style: ({})
    readonly property var s: style || ({})
    readonly property bool isMac: Qt.platform.os === "osx"
    readonly property bool ownLogin: vApp.configManager.useVantelLogin()
    property bool _storedHardwareAcceleration: true

    function hardwareAccelerationChanged() {
        return hardwareBox.checked !== _storedHardwareAcceleration
    }

    function init() {
        view.contentY = 0
        var settings = vApp.settingsManager
        languageBox.selectedCode = settings.languageCode()
        p2pBox.checked = settings.hasp2pEnabledOption() ? settings.p2pEnabled() : vApp.configManager.defaultP2P()
        autoupdateBox.checked = settings.hasAutoupdateEnabledOption() ? settings.autoupdateEnabled()
                                                                      : vApp.configManager.gameAutoupdate()
        trayBox.checked = settings.hideZivivodeInTray()
        hardwareBox.checked = settings.getHardwareAcceleration()
        _storedHardwareAcceleration = hardwareBox.checked
        rememberBox.checked = ZivivodeManager.authManager ? ZivivodeManager.authManager.rememberMe === true : false
    }

    function save() {
        var settings = vApp.settingsManager
        ZivivodeManager.setAppLanguage(languageBox.selectedCode)
        ZivivodeManager.setP2pEnabled(p2pBox.checked)
        if (ownLogin && ZivivodeManager.authManager)
            ZivivodeManager.authManager.rememberMe = rememberBox.checked
        settings.setAutoupdateEnabled(autoupdateBox.checked)
        settings.setHideZivivodeInTray(trayBox.checked)
        settings.setHardwareAcceleration(hardwareBox.checked)
        _storedHardwareAcceleration = hardwareBox.checked
    }

    function reset() {
        languageBox.selectedCode = "en"
        p2pBox.checked = vApp.configManager.defaultP2P()
        autoupdateBox.checked = vApp.configManager.gameAutoupdate()
        trayBox.checked = vApp.configManager.hideInTrayOption()
        hardwareBox.checked = vApp.configManager.useHardwareAcceleration()
    }

    Flickable {
        id: view
        objectName: "general_view"
        anchors.fill: parent
        contentHeight: column.height + 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            anchors.left: parent.left
            anchors.leftMargin: 12
            y: 14
            width: section.width - 24
            spacing: 0

            SectionHeader { anchors.left: parent.left; style: section.s; text: qsTr("Language") + ZivivodeManager.lang.emptyString }
            Item { width: 1; height: 14 }
            ComboBox {
                anchors.left: parent.left
                id: languageBox
                objectName: "language_combobox"
                style: section.s
                modelList: ZivivodeManager.lang.languageList()
                dropMenuHeight: 25 * 5 + 5
            }

            Item { width: 1; height: 30; visible: !section.isMac }
            SectionHeader { anchors.left: parent.left; visible: !section.isMac; style: section.s; text: qsTr("System") + ZivivodeManager.lang.emptyString }
            Item { width: 1; height: 14; visible: !section.isMac }
            VCheckBox {
                anchors.left: parent.left
                id: trayBox
                objectName: "settings_hide_in_tray"
                visible: !section.isMac
                style: section.s
                text: qsTr("Hide launcher in tray") + ZivivodeManager.lang.emptyString
            }
            Item { width: 1; height: 12; visible: !section.isMac }
            VCheckBox {
                anchors.left: parent.left
                id: hardwareBox
                objectName: "settings_hardware_acceleration"
                visible: !section.isMac
                style: section.s
                text: qsTr("Use hardware acceleration") + ZivivodeManager.lang.emptyString
            }

            Item { width: 1; height: 30; visible: section.ownLogin }
            SectionHeader {
                anchors.left: parent.left
                objectName: "settings_account_header"
                visible: section.ownLogin
                style: section.s
                text: qsTr("Account") + ZivivodeManager.lang.emptyString
            }
            Item { width: 1; height: 14; visible: section.ownLogin }
            VCheckBox {
                anchors.left: parent.left
                id: rememberBox
                objectName: "settings_remember_me"
                visible: section.ownLogin
                style: section.s
                text: qsTr("Remember me") + ZivivodeManager.lang.emptyString
            }

            Item { width: 1; height: 30 }
            SectionHeader { anchors.left: parent.left; objectName: "settings_downloads_header"; style: section.s; text: qsTr("Downloads") + ZivivodeManager.lang.emptyString }
            Item { width: 1; height: 14 }
            VCheckBox {
                anchors.left: parent.left
                id: p2pBox
                objectName: "settings_p2p"
                style: section.s
                text: qsTr("Use a P2P connection") + ZivivodeManager.lang.emptyString
            }
            Item { width: 1; height: 12; visible: autoupdateBox.visible }
            VCheckBox {
                anchors.left: parent.left
                id: autoupdateBox
                objectName: "settings_autoupdate"
                visible: !vApp.configManager.isSteamGameUpdatesDisabled()
                style: section.s
                text: qsTr("Update game when launcher starts") + ZivivodeManager.lang.emptyString
            }
        }
    }

    MyScrollBar {
        objectName: "general_scroll_bar"
        anchors.top: view.top
        anchors.bottom: view.bottom
        anchors.right: parent.right
        width: 8
        flickable: view
        style: section.s
    }
}
