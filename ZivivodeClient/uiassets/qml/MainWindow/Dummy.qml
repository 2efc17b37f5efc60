import QtQuick 2.10

// Placeholder screen of the main window when there is nothing to show.
Item {
    id: dummy
    objectName: "dummy"

    property var mainWindow: null

    function newGameSelected() {}

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 0.5
    }

    Text {
        objectName: "dummy_text"
        anchors.centerIn: parent
        width: parent.width - 40
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("There are no games yet. Please come back later.") + ZivivodeManager.lang.emptyString
        font.family: fontBlackFamily
        font.pixelSize: 15
        color: "white"
    }
}
