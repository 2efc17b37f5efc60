import QtQuick 2.10
import QtQuick.Window 2.13

// A frameless 640 x 360 window that plays one video; it closes with its player.
Window {
    id: videoWindow
    objectName: "video_window"

    property string videoId: ""

    width: 640
    height: 360
    flags: Qt.Window | Qt.FramelessWindowHint
    color: "black"

    Loader {
        anchors.fill: parent
        active: videoWindow.visible
        sourceComponent: VideoComponent {
            videoId: videoWindow.videoId
            mainWindow: videoWindow
            onTerminated: videoWindow.close()
        }
    }
}
