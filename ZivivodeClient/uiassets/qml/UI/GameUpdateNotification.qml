import QtQuick 2.10

// Strip announcing an optional game update, with "Update now" and "Later".
Rectangle {
    id: notification

    property var style: ((UIStyleManager.style || {}).ui_components || {}).game_update_notification || ({})
    readonly property var _style: style || ({})

    signal clickUpdateNow()
    signal clickSkipUpdate()

    height: visible ? 40 : 0
    clip: true
    color: _style.primary_background_color || "#000000"

    Behavior on height { NumberAnimation { duration: 300; easing.type: Easing.InOutQuad } }

    Row {
        anchors.centerIn: parent
        spacing: 0

        Item {
            width: 20
            height: 20
            anchors.verticalCenter: parent.verticalCenter

            TintedImage {
                anchors.fill: parent
                sourceSize: Qt.size(20, 20)
                source: UIStyleManager.img(notification._style.icon || "")
                color: notification._style.secondary_text_color || "#ffffff"
            }
        }

        Item { width: 8; height: 1 }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("A new game version is available.") + ZivivodeManager.lang.emptyString
            color: notification._style.secondary_text_color || "#ffffff"
            font.family: fontRegularFamily
            font.pixelSize: 13
        }

        Item { width: 16; height: 1 }

        Text {
            id: updateNow
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Update now") + ZivivodeManager.lang.emptyString
            color: notification._style.primary_text_color || "#ffffff"
            font.family: fontRegularFamily
            font.pixelSize: 13

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: notification.clickUpdateNow()
            }
        }

        Item { width: 12; height: 1 }

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 1
            height: 14
            color: notification._style.primary_text_color || "#ffffff"
        }

        Item { width: 12; height: 1 }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Later") + ZivivodeManager.lang.emptyString
            color: notification._style.primary_text_color || "#ffffff"
            font.family: fontRegularFamily
            font.pixelSize: 13

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: notification.clickSkipUpdate()
            }
        }
    }
}
