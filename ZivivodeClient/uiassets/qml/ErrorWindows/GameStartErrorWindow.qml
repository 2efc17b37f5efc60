import QtQuick 2.10
import Vantel.ui 1.0
import "../FileErrorWindow"

// Shown when a game started through Steam without the launcher's windows failed to start.
FileErrorWindow {
    // The text for a ShadowMode error code; unknown codes read as an unexpected error.
    function messageFor(code) {
        switch (code) {
        case ShadowMode.NoError:
            return ""
        case ShadowMode.NetworkError:
            return qsTr("A connection error occurred. Please check your network devices and start the game again.")
        case ShadowMode.EmptyGameExecutableFileName:
            return qsTr("The executable file of the game is not defined. Please contact support.")
        case ShadowMode.NotFoundGameExecutableFile:
            return qsTr("The executable file of the game was not found. Please verify integrity of the game files in Steam or contact support.")
        case ShadowMode.NotExecutableFile:
            return qsTr("The defined executable file is invalid. Please contact support.")
        default:
            return qsTr("An unexpected error occurred when starting the game. Please verify integrity of the game files in Steam or contact support.")
        }
    }

    width: 300
    textSideMargin: 10
    draggable: false
    message: messageFor(error) + (ZivivodeManager ? ZivivodeManager.lang.emptyString : "")
}
