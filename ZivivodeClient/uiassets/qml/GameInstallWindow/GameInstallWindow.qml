import QtQuick 2.10
import QtQuick.Window 2.13
import QtQuick.Dialogs 1.3
import VAntel.ui 1.0
import "../UI"
import "../LoginWindow"
import "InstallPath.js" as InstallPath

// Asks where to install the current game: drive (or folder), required and free space. Install
// checks the folder through the launcher before the installation starts.
VWindow {
    id: installWindow
    objectName: "game_install_window"

    readonly property var windowStyle: (UIStyleManager.style || {}).game_install_window || ({})
    readonly property var game: ZivivodeManager.gamesController ? ZivivodeManager.gamesController.currentGame : null
    readonly property var downloadController: ZivivodeManager.downloadController
    readonly property bool pathCustomize: vApp.configManager.enablePathCustomize()
    property var drives: []
    property string selectedDrive: ""
    property string pathText: ""
    property string imageUrl: ""
    property bool installEnabled: false
    property bool enoughSpace: true
    property string availableText: ""
    property bool _checking: false
    property bool _shortfallReported: false
    property bool _firstSelection: true
    // Linux desktops get a menu entry (a desktop file) where Windows gets a Start Menu shortcut.
    readonly property bool menuEntry: Qt.platform.os === "linux"
    readonly property bool shortcutOffered: (Qt.platform.os === "windows" || menuEntry) && !ZivivodeManager.login.steamAutoLogin()
                                            && !ZivivodeManager.login.dravoAutoLogin()
                                            && vApp.settingsManager.platform() === "default"
    property bool shortcutChecked: vApp.settingsManager.needCreateShortCut()

    signal installClicked()
    signal cancelClicked()

    function installationPath() {
        return pathCustomize ? pathText : InstallPath.join(selectedDrive, pathText)
    }

    function checkDrive() {
        return pathCustomize ? ZivivodeManager.pathController.getDriveLabel(pathText) : selectedDrive
    }

    // Never re-entered: a check that is still running makes the next tick do nothing. It weighs the
    // disk of the folder the game goes to: another disk may be mounted below the chosen folder.
    function diskCheck() {
        if (_checking)
            return
        _checking = true
        var drive = ZivivodeManager.gameFolderFor(installationPath()) || checkDrive()
        var need = downloadController ? downloadController.totalSizeForInstall : 0
        enoughSpace = ZivivodeManager.isEnoughSpace(drive, need)
        if (!enoughSpace && !_shortfallReported) {
            _shortfallReported = true
            EventsTracker.trackEvent("UI Event", "", "Game install window: Not enough disk space for game install")
        }
        installEnabled = enoughSpace && !(downloadController && downloadController.installedSizeIsGetting)
        availableText = ZivivodeManager.getAvailableDiskSpaceText(drive)
        _checking = false
    }

    function selectDrive(drive) {
        if (!_firstSelection) {
            _shortfallReported = false
            EventsTracker.trackEvent("UI Event", "", "Game install window: Changed the installation drive")
        }
        _firstSelection = false
        selectedDrive = drive
        vApp.settingsManager.setInstallationDrive(drive)
        pathText = ZivivodeManager.getCurrentGameDefaultPath(drive)
        diskCheck()
    }

    function _hasDrive(drive) {
        for (var i = 0; i < drives.length; ++i) {
            if (drives[i].code === drive)
                return true
        }
        return false
    }

    function openWindow(image) {
        var host = transientParent
        if (host) {
            screen = host.screen
            x = host.x + (host.width - width) / 2
            y = host.y + (host.height - height) / 2
        }
        imageUrl = image && vApp.configManager.useLocalConfig() ? UIStyleManager.img(image) : (image || "")
        installEnabled = false
        _firstSelection = true
        _shortfallReported = false
        var list = ZivivodeManager.pathController.getDrivesList() || []
        var entries = []
        for (var i = 0; i < list.length; ++i) {
            var entry = list[i]
            if (typeof entry === "string")
                entries.push({ code: entry, name: entry })
            else
                entries.push({ code: String(entry.code), name: String(entry.name || entry.code) })
        }
        drives = entries
        var drive = vApp.settingsManager.installationDrive()
        if (pathCustomize || !_hasDrive(drive))
            drive = ZivivodeManager.pathController.zivivodeDriveLabel()
        // The launcher's own volume may not be one the user can install to (the system's root):
        // the first listed one, the home folder's, is.
        if (!pathCustomize && !_hasDrive(drive) && drives.length > 0)
            drive = drives[0].code
        _firstSelection = true
        selectedDrive = drive
        vApp.settingsManager.setInstallationDrive(drive)
        _firstSelection = false
        var defaultPath = ZivivodeManager.getCurrentGameDefaultPath(drive)
        pathText = pathCustomize ? InstallPath.join(ZivivodeManager.pathController.zivivodeDriveLabel(), defaultPath)
                                 : defaultPath
        diskCheck()
        // On Linux the desktop's menu entry is offered ticked each time.
        if (menuEntry && shortcutOffered)
            vApp.settingsManager.setCreateShortCut(true)
        shortcutChecked = vApp.settingsManager.needCreateShortCut()
        show()
        requestActivate()
    }

    function showError(text) {
        errorWindow.text = text
        errorWindow.show()
    }

    function install() {
        ZivivodeManager.setGamePaths(installationPath())
        var result = ZivivodeManager.pathController.checkInstallationDirectory(ZivivodeManager.gamePath())
        switch (result) {
        case PathController.NoError:
            installClicked()
            break
        case PathController.DirIsNotEmptyError:
            // The launcher's sentence naming the folder that was checked follows the window's own.
            var folder = ZivivodeManager.pathController.errorString()
            showError(qsTr("You cannot install the game to the folder that already contains files. Please select another disk or clear the current folder.")
                      + (folder ? " " + folder : "") + ZivivodeManager.lang.emptyString)
            break
        case PathController.AdministratorPermissionsError:
            showError(qsTr("You do not have permission to install the game into the selected folder. Select another disk or run Zivivode as an administrator.")
                      + ZivivodeManager.lang.emptyString)
            break
        default:
            showError(qsTr("Something impossible happened") + ZivivodeManager.lang.emptyString)
        }
    }

    title: game ? String(game.name) : ""
    modality: Qt.ApplicationModal
    resizeEnabled: false
    vWidth: 545
    vHeight: 360
    backgroundColorEnabled: true
    backgroundColor: windowStyle.primary_window_bg_color || "#313131"
    backgroundImage: imageUrl

    onActiveChanged: if (active) EventsTracker.trackScreen("Game install window")

    Timer {
        interval: 300
        repeat: true
        running: installWindow.visible
        onTriggered: installWindow.diskCheck()
    }

    Connections {
        target: installWindow.downloadController
        ignoreUnknownSignals: true
        function onInstalledSizeIsGettingChanged() { installWindow.diskCheck() }
    }

    buttonsBar: WindowButtonsBar {
        targetWindow: installWindow
        style: installWindow.windowStyle
        minimizeButtonVisible: false
        maximizeButtonVisible: false
        onCloseClicked: installWindow.cancelClicked()
    }

    vContentItem: Item {
        id: content

        readonly property var s: installWindow.windowStyle

        Image {
            id: logo
            y: 32 - 26
            anchors.horizontalCenter: parent.horizontalCenter
            height: Math.min(80, implicitHeight)
            fillMode: Image.PreserveAspectFit
            source: installWindow.game && installWindow.game.gameLogo ? installWindow.game.gameLogo : ""
        }

        Text {
            id: pathLabel
            objectName: "install_path_label"
            anchors.left: parent.left
            anchors.leftMargin: 39
            y: logo.y + Math.max(logo.height, 0) + 32
            text: qsTr("Installation path") + ZivivodeManager.lang.emptyString
            font.family: fontRegularFamily
            font.pixelSize: 13
            color: content.s.secondary_window_text_color || "#80ffffff"
        }

        Row {
            id: pathRow
            anchors.left: parent.left
            anchors.leftMargin: 39
            anchors.top: pathLabel.bottom
            anchors.topMargin: 8
            width: parent.width - 39 - 42
            spacing: 8

            // Drives are mount points here, paths rather than letters: the box fits the longest,
            // up to half the row.
            TextMetrics {
                id: driveMetrics
                font.family: fontRegularFamily
                font.pixelSize: 13
                text: {
                    var longest = ""
                    for (var i = 0; i < installWindow.drives.length; ++i) {
                        if (installWindow.drives[i].name.length > longest.length)
                            longest = installWindow.drives[i].name
                    }
                    return longest
                }
            }

            // The drive and the folder in it are one path, read left to right in every language:
            // a mirrored layout keeps their order (the button after them still follows it).
            Row {
                id: pathParts
                objectName: "install_path_parts"
                LayoutMirroring.enabled: false
                width: pathRow.width - (browse.visible ? browse.width + 8 : 0)
                spacing: 8

                ComboBox {
                    id: driveBox
                    objectName: "install_drive_box"
                    visible: !installWindow.pathCustomize
                    // The title's margins (10 and 8) and the arrow with its margin (about 20).
                    width: Math.max(50, Math.min(Math.ceil(driveMetrics.advanceWidth) + 40, Math.floor(pathRow.width / 2)))
                    height: 28
                    style: content.s
                    modelList: installWindow.drives
                    selectedCode: installWindow.selectedDrive
                    dropMenuHeight: Math.min(4, installWindow.drives.length) * 25 + 10
                    onSelectedCodeChanged: if (selectedCode !== installWindow.selectedDrive) installWindow.selectDrive(selectedCode)
                }

                Rectangle {
                    id: pathBox
                    width: pathParts.width - (driveBox.visible ? driveBox.width + 8 : 0)
                    height: 28
                    color: "transparent"
                    border.width: 1
                    border.color: content.s.secondary_button_color || "#40ffffff"
                    clip: true

                    MouseArea {
                        id: pathHover
                        anchors.fill: parent
                        hoverEnabled: true
                        acceptedButtons: Qt.NoButton
                    }

                    Text {
                        id: pathField
                        objectName: "install_path_field"
                        anchors.fill: parent
                        anchors.leftMargin: 8
                        anchors.rightMargin: 8
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideMiddle
                        text: installWindow.pathText
                        textFormat: Text.PlainText
                        font.family: fontRegularFamily
                        font.pixelSize: 13
                        color: content.s.primary_window_text_color || "#ffffff"
                    }
                }
            }

            TransparentButton {
                id: browse
                objectName: "install_browse"
                visible: installWindow.pathCustomize
                height: 28
                useTextWidth: true
                textSize: 13
                style: content.s
                text: qsTr("Browse") + ZivivodeManager.lang.emptyString
                onClicked: {
                    installWindow.inactiveShadowVisible = true
                    if (installWindow.pathText !== "")
                        folderDialog.folder = InstallPath.folderUrl(installWindow.pathText)
                    folderDialog.open()
                }
            }
        }

        // The whole installation path, laid over the row while the pointer is on a part of it
        // that is shortened (the drive or the folder): it covers the row whole, and no more of
        // the window than a path of a few lines needs, clear of the rows above and below.
        Rectangle {
            objectName: "install_path_tooltip"
            // Taken when it shows: the row has been laid out by then.
            readonly property rect rowArea: visible ? pathRow.mapToItem(content, 0, 0, pathRow.width, pathRow.height)
                                                    : Qt.rect(0, 0, 0, 0)
            readonly property real wantedX: content.LayoutMirroring.enabled ? rowArea.x + rowArea.width - width : rowArea.x
            visible: ((pathHover.containsMouse && pathField.truncated)
                      || (driveBox.visible && driveBox.hovered && driveBox.titleTruncated))
                     && !driveBox.popupVisible
            z: 10
            x: Math.max(8, Math.min(wantedX, content.width - 8 - width))
            y: Math.round(rowArea.y + (rowArea.height - height) / 2)
            width: Math.max(rowArea.width, Math.min(pathTip.implicitWidth, content.width - 16 - 10) + 10)
            height: Math.max(rowArea.height, pathTip.height + 10)
            color: content.s.primary_window_bg_color || "#000000"
            border.width: 1
            border.color: content.s.secondary_button_color || "#ffffff"

            Text {
                id: pathTip
                objectName: "install_path_tooltip_text"
                x: 5
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 10
                wrapMode: Text.WrapAnywhere
                text: installWindow.pathCustomize ? installWindow.pathText
                                                  : InstallPath.join(installWindow.selectedDrive, installWindow.pathText)
                textFormat: Text.PlainText
                font.family: fontRegularFamily
                font.pixelSize: 13
                color: content.s.primary_window_text_color || "#ffffff"
            }
        }

        VCheckBox {
            id: shortcutBox
            objectName: "install_shortcut"
            anchors.left: parent.left
            anchors.leftMargin: 39
            anchors.top: pathRow.bottom
            anchors.topMargin: 28
            style: content.s
            visible: installWindow.shortcutOffered
            text: (installWindow.menuEntry ? qsTr("Create a menu entry") : qsTr("Create a shortcut in the Start Menu"))
                  + ZivivodeManager.lang.emptyString
            checked: installWindow.shortcutChecked
            onClicked: {
                installWindow.shortcutChecked = checked
                vApp.settingsManager.setCreateShortCut(checked)
                // The box flipped itself; it follows the window's choice again.
                checked = Qt.binding(function() { return installWindow.shortcutChecked })
            }
        }

        Row {
            anchors.left: parent.left
            anchors.leftMargin: 39
            anchors.top: shortcutBox.visible ? shortcutBox.bottom : pathRow.bottom
            anchors.topMargin: 28
            spacing: 9

            Text {
                id: requiredLabel
                objectName: "install_required_label"
                text: qsTr("Required disk space") + ZivivodeManager.lang.emptyString
                font.family: fontRegularFamily
                font.pixelSize: 13
                color: content.s.secondary_window_text_color || "#80ffffff"
            }
            Text {
                objectName: "install_required_size"
                // One baseline for the line, whatever the line height of each text's script.
                anchors.baseline: requiredLabel.baseline
                readonly property var dc: installWindow.downloadController
                text: (!dc ? "" : dc.installedSizeIsGetting ? qsTr("Getting data size...")
                       : dc.installedSize < 0 ? qsTr("Data size unknown")
                       : dc.getFormattedDataSize(dc.totalSizeForInstall)) + ZivivodeManager.lang.emptyString
                font.family: fontRegularFamily
                font.pixelSize: 13
                color: installWindow.enoughSpace ? (content.s.primary_window_text_color || "#ffffff")
                                                 : (content.s.error_color || "#ff4b4b")
            }
            Text {
                objectName: "install_available"
                anchors.baseline: requiredLabel.baseline
                // The size keeps its own direction inside text of the other direction (an isolate):
                // "52.8 MB" left to right in Hebrew, an Arabic size right to left.
                text: qsTr("(available %1)").arg("\u2068" + installWindow.availableText + "\u2069") + ZivivodeManager.lang.emptyString
                font.family: fontRegularFamily
                font.pixelSize: 13
                color: content.s.secondary_window_text_color || "#80ffffff"
            }
        }

        Item {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 52

            Rectangle {
                width: parent.width
                height: 1
                opacity: 0.2
                color: content.s.secondary_button_color || "#ffffff"
            }

            OrangeButton {
                objectName: "install_button"
                anchors.right: cancelButton.left
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                height: 32
                useTextWidth: true
                minWidht: 80
                style: ({ primary_button_bg_color: installWindow.transientParent && installWindow.transientParent.mainButtonBgColor
                                                   ? installWindow.transientParent.mainButtonBgColor : content.s.primary_button_bg_color,
                          primary_button_text_color: installWindow.transientParent && installWindow.transientParent.mainButtonTextColor
                                                     ? installWindow.transientParent.mainButtonTextColor : content.s.primary_button_text_color })
                isEnabled: installWindow.installEnabled
                text: qsTr("Install") + ZivivodeManager.lang.emptyString
                onClicked: installWindow.install()
            }

            TransparentButton {
                id: cancelButton
                objectName: "install_cancel"
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                height: 32
                useTextWidth: true
                style: content.s
                text: qsTr("Cancel") + ZivivodeManager.lang.emptyString
                onClicked: installWindow.cancelClicked()
            }
        }
    }

    FileDialog {
        id: folderDialog
        title: qsTr("Select installation path") + ZivivodeManager.lang.emptyString
        selectFolder: true
        selectExisting: true
        onAccepted: {
            installWindow.inactiveShadowVisible = false
            var folder = InstallPath.localPath(folderDialog.fileUrl)
            if (folder === "")
                return
            EventsTracker.trackEvent("UI Event", "", "Game install window: Changed the installation path")
            installWindow.pathText = InstallPath.join(folder, ZivivodeManager.getCurrentGameFolderName())
            installWindow.diskCheck()
        }
        onRejected: installWindow.inactiveShadowVisible = false
    }

    ErrorWindow {
        id: errorWindow
        objectName: "install_error"
        textFormat: Text.PlainText
        transientParent: installWindow
        modality: Qt.ApplicationModal
    }
}
