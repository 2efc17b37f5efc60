import QtQuick 2.10

// The launcher's own notices (what the player should know, not a failure): the message dialog's
// look under the title "Info", with no default text.
ErrorWindow {
    objectName: "info_window"
    title: qsTr("Info") + ZivivodeManager.lang.emptyString
    message: ""
}
