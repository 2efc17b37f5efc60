import QtQuick 2.10
import "../../UI"
import "../../DateHelper.js" as DateHelper

// The news list of the news screen: every item of `newsModel`, one under the other; the list is as
// high as its content and does not scroll itself. A click opens the news in `newsScreen`.
Column {
    id: list
    objectName: "news_list"

    property var newsModel: null
    property var newsScreen: null
    property var style: ({})
    readonly property var _style: style || ({})
    readonly property bool isEmpty: repeater.count === 0
    readonly property bool rtl: ZivivodeManager.lang.rtl

    function open(newsId) {
        EventsTracker.trackVantelEvent("OpenOneNews", { id: newsId })
        if (newsScreen)
            newsScreen.newsItemClicked(newsId)
    }

    width: 652
    spacing: 22

    Repeater {
        id: repeater
        model: list.newsModel

        Item {
            id: newsItem
            objectName: "news_item_" + index
            readonly property string newsId: String(model.id)
            width: 652
            height: 132

            MouseArea {
                id: itemArea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: list.open(newsItem.newsId)
            }

            Rectangle {
                id: imageFrame
                anchors.left: parent.left
                width: 240
                height: 132
                color: "transparent"
                border.width: 1
                border.color: list._style.banner_border_color || "#33ffffff"

                PlaceholderImage {
                    anchors.fill: parent
                    anchors.margins: 1
                    visible: picture.status !== Image.Ready
                    style: list._style
                }

                Image {
                    id: picture
                    anchors.fill: parent
                    anchors.margins: 1
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                    clip: true
                    source: {
                        var text = String(model.image || "")
                        return /^(https?:\/\/[^\/\s]|qrc:|file:)/i.test(text) ? text : ""
                    }
                }
            }

            Text {
                id: dateText
                objectName: "news_item_date"
                horizontalAlignment: Text.AlignLeft
                anchors.left: imageFrame.right
                anchors.leftMargin: 21
                anchors.right: parent.right
                height: 16
                text: model.date ? DateHelper.getLongDate(vApp.settingsManager.languageCode(), model.date)
                                   + ZivivodeManager.lang.emptyString : ""
                textFormat: Text.PlainText
                font.family: fontRegularFamily
                font.pixelSize: 13
                color: list._style.secondary_window_text_color || "#99ffffff"
            }

            Text {
                id: titleText
                objectName: "news_item_title"
                horizontalAlignment: Text.AlignLeft
                anchors.left: dateText.left
                anchors.right: parent.right
                anchors.top: dateText.bottom
                anchors.topMargin: list.rtl ? 10 : 0
                height: 24
                text: String(model.title || "")
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font.family: fontMediumFamily
                font.pixelSize: 20
                color: list._style.primary_window_text_color || "#ffffff"
                opacity: titleArea.pressed || itemArea.pressed ? 0.76 : titleArea.containsMouse || itemArea.containsMouse ? 0.82 : 1

                MouseArea {
                    id: titleArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: list.open(newsItem.newsId)
                }
            }

            Text {
                objectName: "news_item_text"
                horizontalAlignment: Text.AlignLeft
                anchors.left: dateText.left
                anchors.right: parent.right
                anchors.top: titleText.bottom
                anchors.topMargin: 6
                anchors.bottom: parent.bottom
                text: String(model.text_short || "")
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                elide: Text.ElideRight
                lineHeightMode: Text.FixedHeight
                lineHeight: 22
                font.family: fontMediumFamily
                font.pixelSize: 16
                color: list._style.secondary_window_text_color || "#99ffffff"
            }
        }
    }
}
