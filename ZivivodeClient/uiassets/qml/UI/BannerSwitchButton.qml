import QtQuick 2.10

// Arrow button that flips through banners; never mirrored.
Rectangle {
    id: button

    property var style: ({})
    readonly property alias containsMouse: mouseArea.containsMouse
    readonly property var _style: style || ({})

    signal clicked()

    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    color: _style.secondary_window_bg_color || "transparent"
    implicitWidth: icon.implicitWidth
    implicitHeight: icon.implicitHeight

    TintedImage {
        id: icon
        anchors.centerIn: parent
        source: UIStyleManager.img(button._style.banner_arrow_image || "")
        color: button._style.secondary_button_color || "#ffffff"
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: !button.enabled ? 0.6 : mouseArea.pressed ? 0.44 : mouseArea.containsMouse ? 0.26 : 0.2
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
