import QtQuick 2.10

// A dot per page, the current page's drawn with its own picture; a click on a dot picks its page.
// Each dot holds both pictures and shows one: a change of page loads nothing.
Row {
    id: dots

    property int count: 0
    property int currentIndex: -1
    property string image: ""
    property string currentImage: ""
    // The dots' object names: the prefix and the page's index.
    property string namePrefix: ""

    signal picked(int index)

    spacing: 6
    visible: count > 1

    Repeater {
        model: dots.count > 1 ? dots.count : 0

        Item {
            objectName: dots.namePrefix + index
            readonly property bool current: index === dots.currentIndex
            width: 9
            height: 9

            Image {
                anchors.fill: parent
                sourceSize: Qt.size(9, 9)
                source: dots.image
                visible: !parent.current
            }

            Image {
                anchors.fill: parent
                sourceSize: Qt.size(9, 9)
                source: dots.currentImage
                visible: parent.current
            }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: dots.picked(index)
            }
        }
    }
}
