import QtQuick 2.10
import "../../UI"
import "../../Utils.js" as Utils
import ".."
import "SocialLinks.js" as SocialLinks

// Account settings: the e-mail display and the linked social accounts (link, unlink, refresh).
Flickable {
    id: section
    objectName: "account_section"

    property var style: ({})
    property var hostWindow: null
    readonly property var s: style || ({})
    readonly property bool ownLogin: vApp.configManager.useVantelLogin()
    property var linked: []
    // Every provider with its place in provider order; the add list is drawn from it.
    property var allProviders: []
    property var addList: []
    property var _pendingUnlink: null

    function init() {}

    function save() {
        vApp.settingsManager.setHideEmail(hideEmailBox.checked)
    }

    function reset() {
        hideEmailBox.checked = false
    }

    function loadHideEmail() {
        var settings = vApp.settingsManager
        hideEmailBox.checked = settings.hasHideEmailOption() ? settings.hideEmail() : vApp.configManager.hideEmail()
    }

    function fillProviders(providers) {
        if (addList.length > 0 || !providers || providers.length === 0)
            return
        allProviders = SocialLinks.fromProviders(providers, Utils.getSocialNetworkNameByTitleOrCode)
        addList = SocialLinks.withoutLinked(allProviders, linked)
    }

    function onLinkedReceived(networks) {
        linked = networks || []
        addList = SocialLinks.withoutLinked(addList, linked)
        addBox.selectedCode = ""
    }

    function askUnlink(network) {
        _pendingUnlink = network
        hostWindow.inactiveShadowVisible = true
        disconnectWindow.networkName = Utils.getSocialNetworkNameByTitleOrCode(network.provider) || network.provider
        disconnectWindow.showCentered(hostWindow)
    }

    function confirmUnlink() {
        var network = _pendingUnlink
        if (!network)
            return
        for (var i = 0; i < linked.length; ++i) {
            if (linked[i].provider === network.provider) {
                ZivivodeManager.unlinkSocialNetwork(network.provider)
                return
            }
        }
        _pendingUnlink = null
    }

    function onUnlinked() {
        var network = _pendingUnlink
        _pendingUnlink = null
        if (!network)
            return
        linked = linked.filter(function(n) { return n.provider !== network.provider })
        for (var i = 0; i < allProviders.length; ++i) {
            if (allProviders[i].code === network.provider)
                addList = SocialLinks.withReturned(addList, allProviders[i])
        }
        addBox.selectedCode = ""
    }

    contentHeight: column.height + 24
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    onMovementStarted: addBox.hidePopup()
    onVisibleChanged: if (visible) loadHideEmail()

    Component.onCompleted: {
        loadHideEmail()
        if (!ownLogin)
            return
        ZivivodeManager.loadLinkedSocialNetworks()
        var auth = ZivivodeManager.authManager
        if (auth && auth.isSocialProvidersLoaded())
            fillProviders(auth.socialProviders)
    }

    Connections {
        target: ZivivodeManager.authManager
        ignoreUnknownSignals: true
        function onSocialProvidersChanged(socialProviders) { section.fillProviders(socialProviders) }
    }

    Connections {
        target: ZivivodeManager
        function onLinkedSocialNetworksLoadingSucceeded(networks) { section.onLinkedReceived(networks) }
        function onSocialNetworkUnlinkingSucceeded() { section.onUnlinked() }
        function onSocialNetworkUnlinkingFailed(message) { section.hostWindow.showMessage(message) }
    }

    Column {
        id: column
        width: section.width

        Item { width: 1; height: 24 }
        SectionHeader {
            anchors.left: parent.left
            anchors.leftMargin: 12
            style: section.s
            text: qsTr("Username") + ZivivodeManager.lang.emptyString
        }
        Item { width: 1; height: 14 }
        VCheckBox {
            id: hideEmailBox
            objectName: "settings_hide_email"
            anchors.left: parent.left
            anchors.leftMargin: 12
            style: section.s
            text: qsTr("Hide email") + ZivivodeManager.lang.emptyString
        }
        Item { width: 1; height: 20 }
        Rectangle { width: parent.width; height: 1; color: section.s.secondary_button_color || "#40ffffff" }

        Item {
            width: parent.width
            height: 45
            visible: !vApp.configManager.usePlayfabLogin()

            SectionHeader {
                anchors.left: parent.left
                anchors.leftMargin: 16
                y: 15
                style: section.s
                text: qsTr("Social accounts") + ZivivodeManager.lang.emptyString
            }

            // As wide as its icon and text, 12 px from the section's edge; a longer translation
            // grows towards the heading.
            Item {
                objectName: "settings_social_refresh"
                anchors.right: parent.right
                anchors.rightMargin: 12
                y: 22
                width: refreshRow.implicitWidth
                height: 16

                Row {
                    id: refreshRow
                    anchors.fill: parent
                    spacing: 4

                    Image {
                        width: 14
                        height: 14
                        anchors.verticalCenter: parent.verticalCenter
                        source: {
                            var key = refreshArea.containsMouse ? section.s.refresh_hovered_icon : section.s.refresh_icon
                            return key ? UIStyleManager.img(key) : ""
                        }
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Refresh") + ZivivodeManager.lang.emptyString
                        font.family: fontRegularFamily
                        font.pixelSize: 13
                        color: refreshArea.containsMouse ? "white" : (section.s.secondary_window_text_color || "#80ffffff")
                    }
                }
                MouseArea {
                    id: refreshArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: ZivivodeManager.loadLinkedSocialNetworks()
                }
            }
        }

        Repeater {
            model: vApp.configManager.usePlayfabLogin() ? [] : section.linked

            Item {
                objectName: "settings_linked_" + modelData.provider
                width: column.width
                height: 61

                Image {
                    anchors.left: parent.left
                    anchors.leftMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: 25
                    height: 25
                    fillMode: Image.PreserveAspectFit
                    source: Utils.getSocialNetworkImgByTitleOrCode(String(modelData.provider))
                }
                Text {
                    objectName: "settings_linked_name"
                    anchors.left: parent.left
                    anchors.leftMargin: 49
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.right: parent.right
                    anchors.rightMargin: 120
                    // Set, not implied by the name's script, so that it mirrors with the layout.
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: modelData.full_name ? String(modelData.full_name)
                                              : qsTr("Name is missing") + ZivivodeManager.lang.emptyString
                    font.family: fontRegularFamily
                    font.pixelSize: 13
                    color: "white"
                }
                TransparentButton {
                    objectName: "settings_disconnect_" + modelData.provider
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    height: 30
                    useTextWidth: true
                    textSize: 13
                    style: section.s
                    isEnabled: String(modelData.provider) !== vApp.settingsManager.socialNetwork()
                    text: qsTr("Disconnect") + ZivivodeManager.lang.emptyString
                    onClicked: section.askUnlink(modelData)
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width - 24
                    height: 1
                    color: section.s.secondary_button_color || "#40ffffff"
                }
            }
        }

        Item { width: 1; height: 25; visible: addBox.visible }
        ComboBox {
            id: addBox
            objectName: "settings_add_network"
            anchors.left: parent.left
            anchors.leftMargin: 12
            // 232 wide, wider when the translation needs it.
            width: Math.max(232, titleFitWidth)
            visible: !vApp.configManager.usePlayfabLogin() && section.addList.length > 0
            style: section.s
            modelList: section.addList
            dropDownMenuSide: 1
            dropMenuHeight: 105
            useCustomTitle: true
            customTitle: (section.linked.length === 0 ? qsTr("Add social network") : qsTr("Add another network"))
                         + ZivivodeManager.lang.emptyString
            onSelectedCodeChanged: if (selectedCode !== "") ZivivodeManager.linkSocialNetwork(selectedCode)
        }
    }

    DisconnectAccountWindow {
        id: disconnectWindow
        onConfirmed: section.confirmUnlink()
        onCanceled: section._pendingUnlink = null
        onVisibleChanged: if (!visible && section.hostWindow) section.hostWindow.inactiveShadowVisible = false
    }
}
