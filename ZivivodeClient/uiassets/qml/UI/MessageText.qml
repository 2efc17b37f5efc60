import QtQuick 2.10

// The message of a dialog, kept within the room its screen leaves: a message too long for the
// narrow column is set in a wider one (up to `maxWidth`), and one still taller than `maxHeight`
// scrolls, with a scroll bar beside it; a word wider than the column scrolls sideways. Its width
// and height are the column and the shown part.
Item {
    id: message

    property string text: ""
    property int textFormat: Text.AutoText
    property int wrapMode: Text.WordWrap
    property color color: "#ffffff"
    property var style: ({})
    property int narrowWidth: 250
    property int wideWidth: 520
    // The most the message may take; the dialog takes them from its screen.
    property int maxWidth: wideWidth
    property int maxHeight: 100000
    // Set wider: in the narrow column the text would take more than half the room.
    readonly property bool wide: narrowMeasure.height > maxHeight / 2 && maxWidth > narrowWidth
    readonly property alias textItem: messageText
    readonly property alias view: messageView

    function scrollUp() { scrollBar.scrollUp() }
    function scrollDown() { scrollBar.scrollDown() }

    width: wide ? Math.min(wideWidth, maxWidth) : narrowWidth
    height: Math.min(messageText.height, maxHeight)

    // The text as the narrow column sets it.
    Text {
        id: narrowMeasure
        visible: false
        width: message.narrowWidth
        wrapMode: message.wrapMode
        text: message.text
        textFormat: message.textFormat
        font: messageText.font
    }

    Flickable {
        id: messageView
        objectName: "error_window_message_view"
        anchors.fill: parent
        contentWidth: Math.max(width, messageText.contentWidth)
        contentHeight: messageText.height
        flickableDirection: Flickable.AutoFlickIfNeeded
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentWidth > width || contentHeight > height
        clip: true

        Text {
            id: messageText
            objectName: "error_window_text"
            width: messageView.width
            wrapMode: message.wrapMode
            horizontalAlignment: Text.AlignHCenter
            text: message.text
            textFormat: message.textFormat
            color: message.color
            font.family: fontRegularFamily
            font.pixelSize: 13
        }
    }

    // In the margin beside the column.
    MyScrollBar {
        id: scrollBar
        flickable: messageView
        style: message.style
        handleRightMargin: -12
    }
}
