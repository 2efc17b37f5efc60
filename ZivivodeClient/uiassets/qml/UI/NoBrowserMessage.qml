import QtQuick 2.10

// Stands where web content would be when the embedded browser could not be started: the rest of
// the launcher goes on without it.
Text {
    objectName: "no_browser_message"

    property var style: ({})

    anchors.centerIn: parent
    width: parent ? parent.width - 40 : 0
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.WordWrap
    text: qsTr("This content cannot be shown: the built-in browser could not be started.\nGames, installation, Play and settings work without it.") + ZivivodeManager.lang.emptyString
    font.family: fontRegularFamily
    font.pixelSize: 13
    color: (style || {}).primary_window_text_color || "#ffffff"
}
