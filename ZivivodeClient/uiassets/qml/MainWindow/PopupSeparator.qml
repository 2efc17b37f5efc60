import QtQuick 2.10

// Separator of the main window's pop-up menus: 11 px with a centred line.
Item {
    property var style: ({})

    width: parent ? parent.width : 150
    height: visible ? 11 : 0

    Rectangle {
        anchors.centerIn: parent
        width: parent.width
        height: 1
        color: (parent.style || {}).secondary_button_color || "#40ffffff"
    }
}
