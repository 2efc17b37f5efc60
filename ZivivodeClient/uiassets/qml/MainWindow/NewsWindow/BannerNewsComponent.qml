import QtQuick 2.10
import QtQuick.Window 2.13
import VAntel.ui 1.0
import "../../UI"
import "../../Utils.js" as Utils
import "../../DateHelper.js" as DateHelper
import "../AdBanners/BannerActions.js" as BannerActions

// The carousel of banner news above the news list: one banner at a time, switched every five
// seconds while someone can see it, by the arrows, the dots or a flick. A click opens a link in
// the system browser or emits newsClicked for a news banner.
Item {
    id: carousel
    objectName: "banner_news"

    property var bannerModel: null
    property var style: ({})
    readonly property var _style: style || ({})
    readonly property bool rtl: ZivivodeManager.lang.rtl
    readonly property alias view: view
    readonly property bool pointerInside: hoverArea.containsMouse
    property bool _firstImageDone: false
    // Someone can see the carousel switch: it shows and so does its window.
    readonly property bool _onScreen: visible && Window.visibility !== Window.Hidden
                                      && Window.visibility !== Window.Minimized

    signal newsClicked(string newsId)

    function next() { view.incrementCurrentIndex() }
    function previous() { view.decrementCurrentIndex() }

    // The switching time runs only while someone can see the carousel.
    function restartTimer() {
        if (view.count > 1 && _onScreen)
            switchTimer.restart()
    }

    function bannerClicked(newsId, action) {
        EventsTracker.trackVantelEvent("OpenNewsBanner", { id: newsId })
        var parsed = BannerActions.parseAction(action)
        if (parsed.kind === "url")
            Utils.openUrlExternally(parsed.value)
        else if (parsed.kind === "news")
            newsClicked(parsed.value)
    }

    on_OnScreenChanged: _onScreen && _firstImageDone ? restartTimer() : switchTimer.stop()
    LayoutMirroring.enabled: rtl
    LayoutMirroring.childrenInherit: true
    width: 652
    height: 270

    Timer {
        id: switchTimer
        objectName: "banner_news_timer"
        interval: 5000
        repeat: true
        onTriggered: view.showNext()
    }

    Connections {
        target: ZivivodeManager.lang
        ignoreUnknownSignals: true
        function onCodeChanged() { switchTimer.stop() }
    }

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.width: 1
        border.color: carousel._style.banner_border_color || "#33ffffff"
        z: 1
    }

    MouseArea {
        id: hoverArea
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton

        Item {
            anchors.fill: parent
            anchors.margins: 1
            clip: true

            VPathView {
                id: view
                objectName: "banner_news_view"
                readonly property real w: width
                anchors.fill: parent
                model: carousel.bannerModel
                interactive: count > 1
                pathItemCount: count > 2 ? 3 : Math.max(1, count)
                preferredHighlightBegin: 0.5
                preferredHighlightEnd: 0.5
                highlightRangeMode: PathView.StrictlyEnforceRange
                snapMode: PathView.SnapOneItem
                highlightMoveDuration: 500
                maximumFlickVelocity: 3000
                flickDeceleration: 600
                path: Path {
                    readonly property real first: view.count > 2 ? -view.w : -view.w / 2
                    readonly property real last: view.count > 2 ? 2 * view.w : 1.5 * view.w
                    startX: carousel.rtl ? last : first
                    startY: view.height / 2
                    PathLine { x: carousel.rtl ? view.path.first : view.path.last; y: view.height / 2 }
                }
                onFlickEnded: carousel.restartTimer()

                delegate: Item {
                    id: bannerItem
                    objectName: "banner_news_item_" + index
                    readonly property string newsId: String(model.id)
                    readonly property string action: String(model.action || "")
                    width: view.width
                    height: view.height

                    function imageSettled() {
                        if (index === 0 && picture.status !== Image.Loading && !carousel._firstImageDone) {
                            carousel._firstImageDone = true
                            carousel.restartTimer()
                        }
                    }

                    Component.onCompleted: imageSettled()

                    PlaceholderImage {
                        anchors.fill: parent
                        visible: picture.status !== Image.Ready
                        style: carousel._style
                    }

                    Image {
                        id: picture
                        anchors.fill: parent
                        fillMode: Image.PreserveAspectCrop
                        asynchronous: true
                        cache: true
                        source: {
                            var text = String(model.image || "")
                            return /^(https?:\/\/[^\/\s]|qrc:|file:)/i.test(text) ? text : ""
                        }
                        onStatusChanged: bannerItem.imageSettled()
                    }

                    Rectangle {
                        objectName: "banner_news_strip"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        height: 57
                        color: carousel._style.secondary_window_bg_color || "#33ffffff"

                        Rectangle {
                            anchors.fill: parent
                            color: "black"
                            opacity: bannerArea.pressed ? 0.24 : bannerArea.containsMouse ? 0.16 : 0
                        }

                        Text {
                            objectName: "banner_news_date"
                            anchors.left: parent.left
                            anchors.leftMargin: 9
                            anchors.top: parent.top
                            anchors.topMargin: 6
                            text: model.date ? DateHelper.getShortDate(vApp.settingsManager.languageCode(), model.date)
                                               + ZivivodeManager.lang.emptyString : ""
                            textFormat: Text.PlainText
                            font.family: fontRegularFamily
                            font.pixelSize: 16
                            color: carousel._style.secondary_window_text_color || "#99ffffff"
                        }

                        Text {
                            objectName: "banner_news_title"
                            horizontalAlignment: Text.AlignLeft
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.leftMargin: 9
                            anchors.rightMargin: 9
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 7
                            text: String(model.title || "")
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            font.family: fontMediumFamily
                            font.pixelSize: 20
                            color: carousel._style.primary_window_text_color || "#ffffff"
                        }
                    }

                    MouseArea {
                        id: bannerArea
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: carousel.bannerClicked(bannerItem.newsId, bannerItem.action)
                    }
                }
            }
        }

        BannerSwitchButton {
            id: leftArrow
            objectName: "banner_news_left"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: 33
            height: 71
            rotation: carousel.rtl ? 0 : 180
            style: carousel._style
            visible: carousel.pointerInside && view.count > 1
            onClicked: {
                if (carousel.rtl)
                    carousel.next()
                else
                    carousel.previous()
                carousel.restartTimer()
            }
        }

        BannerSwitchButton {
            id: rightArrow
            objectName: "banner_news_right"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 33
            height: 71
            rotation: carousel.rtl ? 180 : 0
            style: carousel._style
            visible: carousel.pointerInside && view.count > 1
            onClicked: {
                if (carousel.rtl)
                    carousel.previous()
                else
                    carousel.next()
                carousel.restartTimer()
            }
        }

        PageDots {
            objectName: "banner_news_dots"
            namePrefix: "banner_news_dot_"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 30
            count: view.count
            currentIndex: view.currentIndex
            image: UIStyleManager.img(carousel._style.point_empty_image || "")
            currentImage: UIStyleManager.img(carousel._style.point_image || "")
            onPicked: {
                view.currentIndex = index
                carousel.restartTimer()
            }
        }
    }
}
