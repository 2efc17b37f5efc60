import QtQuick 2.10
import Qt.labs.platform 1.0 as Platform

// Tray icon opened beside the main window. Where the desktop has no tray the icon is simply
// unavailable and the notice is not shown.
Item {
    id: root

    readonly property alias trayIcon: tray
    property bool messageShown: false
    readonly property var _currentGame: ZivivodeManager.gamesController ? ZivivodeManager.gamesController.currentGame : null

    Platform.SystemTrayIcon {
        id: tray
        // The current game, or the product as the window titles name it.
        tooltip: root._currentGame ? root._currentGame.name : ZivivodeManager.zivivodeName
        // The tray loads an icon only once it is complete, and shows an icon-less tray when it is
        // made visible first: the icon comes first, then the tray shows.
        Component.onCompleted: {
            iconSource = Qt.binding(function() { return UIStyleManager.img((UIStyleManager.style || {}).app_icon || "") })
            visible = true
        }
        onActivated: {
            if (reason === Platform.SystemTrayIcon.Trigger)
                WindowController.toggleVisibility()
        }
    }

    Connections {
        target: WindowController
        function onShowMessage() {
            if (root.messageShown)
                return
            root.messageShown = true
            if (tray.available)
                tray.showMessage(qsTr("Notification"),
                                 qsTr("You can find Zivivode in your system tray now"),
                                 Platform.SystemTrayIcon.NoIcon, 5000)
        }
    }
}
