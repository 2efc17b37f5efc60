import QtQuick 2.10
import QtWebEngine 1.10
import VAntel.ui 1.0
import "../../UI"
import "../../Utils.js" as Utils
import "../../DateHelper.js" as DateHelper
import "NewsHtml.js" as NewsHtml

// One news item in full over the news list: date, title and the news text as a page in the
// browser view, which grows with its content. Links open in the system browser; the page reads no
// local files.
Item {
    id: screen
    objectName: "oneNewsScreen"

    // The news id and the news model to look in first, given by the news screen.
    property var newsProperties: ({})
    property var newsScreen: null
    // The loaded news: date, title and text_long.
    property var newsData: ({})
    property bool failed: false
    readonly property var _style: (UIStyleManager.style || {}).news_screen || ({})
    readonly property bool rtl: ZivivodeManager.lang.rtl
    readonly property bool loaded: newsData !== null && newsData !== undefined && newsData.title !== undefined
    readonly property string pageHtml: loaded ? NewsHtml.buildPage(newsData.text_long, UIStyleManager.newsStyle) : ""
    readonly property string _baseUrl: "file:///"
    // Null when the embedded browser could not be started: a message stands in for the article.
    readonly property var webProfile: ZivivodeManager.webProfile()
    readonly property alias picker: picker

    function back() {
        if (newsScreen)
            newsScreen.backToAllNewsClicked()
    }

    Component.onCompleted: {
        EventsTracker.trackScreen("One news screen")
        var props = newsProperties || {}
        picker.setUrlsManager(vApp.urlsManager)
        picker.newsId = String(props.newsId === undefined ? "" : props.newsId)
        if (props.newsModel)
            picker.newsModel = props.newsModel
        picker.locale = vApp.settingsManager.languageCode()
        picker.loadOneNews()
    }
    Component.onDestruction: picker.abort()

    NewsPicker {
        id: picker
        onLoaded: {
            screen.failed = false
            screen.newsData = picker.news
        }
        onFailed: screen.failed = true
    }

    Flickable {
        id: scroll
        objectName: "one_news_scroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        maximumFlickVelocity: 1300
        clip: true

        Item {
            id: column
            width: 650
            x: (scroll.width - width) / 2
            height: secondBack.visible ? secondBack.y + secondBack.height + 20
                                       : Math.max(view.y + view.height, noBrowser.visible ? noBrowser.y + noBrowser.height : 0) + 20

            Component {
                id: backLink
                Item {
                    id: link
                    readonly property color linkColor: screen._style.window_links_text_color || "#ffffff"
                    width: linkRow.width
                    height: linkRow.height
                    opacity: area.pressed ? 0.76 : area.containsMouse ? 0.84 : 1

                    Row {
                        id: linkRow
                        spacing: 6

                        Item {
                            width: 8
                            height: 15
                            anchors.verticalCenter: parent.verticalCenter
                            rotation: screen.rtl ? 0 : 180

                            TintedImage {
                                anchors.fill: parent
                                sourceSize: Qt.size(8, 15)
                                source: UIStyleManager.img(screen._style.one_news_back_btn_image || "")
                                color: link.linkColor
                            }
                        }

                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("All news") + ZivivodeManager.lang.emptyString
                            textFormat: Text.PlainText
                            font.family: fontRegularFamily
                            font.pixelSize: 15
                            color: link.linkColor
                        }
                    }

                    MouseArea {
                        id: area
                        objectName: "one_news_back_area"
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: screen.back()
                    }
                }
            }

            Loader {
                id: firstBack
                objectName: "one_news_back"
                anchors.left: parent.left
                y: 16
                sourceComponent: backLink
            }

            Text {
                id: dateText
                objectName: "one_news_date"
                horizontalAlignment: Text.AlignLeft
                anchors.left: parent.left
                anchors.right: parent.right
                y: firstBack.y + firstBack.height + 14
                height: 18
                text: screen.loaded && screen.newsData.date
                      ? DateHelper.getLongDate(vApp.settingsManager.languageCode(), screen.newsData.date) + ZivivodeManager.lang.emptyString
                      : ""
                textFormat: Text.PlainText
                font.family: fontRegularFamily
                font.pixelSize: 15
                color: screen._style.secondary_window_text_color || "#99ffffff"
            }

            Text {
                id: titleText
                objectName: "one_news_title"
                horizontalAlignment: Text.AlignLeft
                anchors.left: parent.left
                anchors.right: parent.right
                y: dateText.y + dateText.height + (screen.rtl ? 16 : 7)
                text: screen.loaded ? String(screen.newsData.title) : ""
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.family: fontMediumFamily
                font.pixelSize: 30
                color: screen._style.primary_window_text_color || "#ffffff"
            }

            // Follows the article's height; no height at all without the browser.
            Loader {
                id: view
                x: -10
                y: titleText.y + titleText.height + 5
                width: column.width + 20
                active: screen.webProfile !== null
                sourceComponent: WebEngineView {
                    id: webView
                    objectName: "one_news_view"
                    profile: screen.webProfile
                    height: 10
                    backgroundColor: "transparent"
                    settings.localContentCanAccessFileUrls: false
                    settings.unknownUrlSchemePolicy: WebEngineSettings.DisallowUnknownUrlSchemes
                    settings.showScrollBars: false

                    function fitContent() {
                        webView.runJavaScript("window.devicePixelRatio", function(ratio) {
                            var r = Number(ratio) > 0 ? Number(ratio) : 1
                            webView.height = Math.max(10, Math.ceil(webView.contentsSize.height / r))
                        })
                    }

                    onContentsSizeChanged: fitContent()
                    onLoadingChanged: fitContent()
                    onContextMenuRequested: request.accepted = true
                    onNewViewRequested: {
                        if (!Utils.openUrlExternally(request.requestedUrl))
                            console.info("Failed open external link: " + request.requestedUrl)
                    }
                    onNavigationRequested: {
                        if (!request.isMainFrame)
                            return
                        var url = String(request.url)
                        if (request.navigationType === WebEngineNavigationRequest.LinkClickedNavigation) {
                            request.action = WebEngineNavigationRequest.IgnoreRequest
                            Utils.openUrlExternally(url)
                        } else if (!/^(https?:|data:|about:blank)/i.test(url) && url !== screen._baseUrl) {
                            // The page stays where it is: no local files or other schemes.
                            request.action = WebEngineNavigationRequest.IgnoreRequest
                        }
                    }

                    Connections {
                        target: screen
                        function onPageHtmlChanged() {
                            if (screen.pageHtml !== "")
                                webView.loadHtml(screen.pageHtml, screen._baseUrl)
                        }
                    }

                    // The wheel with the middle button held moves the news, not the page.
                    MouseArea {
                        anchors.fill: parent
                        acceptedButtons: Qt.MiddleButton
                        onWheel: {
                            if (wheel.buttons & Qt.MiddleButton)
                                scroll.flick(0, wheel.angleDelta.y * 6)
                            else
                                wheel.accepted = false
                        }
                    }
                }
            }

            NoBrowserMessage {
                id: noBrowser
                anchors.centerIn: undefined
                y: titleText.y + titleText.height + 15
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                visible: !view.active && screen.loaded
                style: screen._style
            }

            Loader {
                id: secondBack
                objectName: "one_news_back_bottom"
                anchors.left: parent.left
                y: view.y + view.height + 16
                visible: view.height > 10
                sourceComponent: backLink
            }
        }
    }

    MyScrollBar {
        flickable: scroll
        style: screen._style
        width: 7
        handleColor: screen._style.secondary_button_color || "#80ffffff"
        handleRadius: 5
        handleRightMargin: 6
        handleVerticalMargin: 19
    }

    VBusyIndicator {
        objectName: "one_news_busy"
        anchors.centerIn: parent
        width: 30
        height: 30
        running: !screen.loaded && !screen.failed
    }

    Text {
        objectName: "one_news_error"
        anchors.centerIn: parent
        width: 650
        visible: screen.failed && !screen.loaded
        text: qsTr("Cannot load the news article — please try again later.") + ZivivodeManager.lang.emptyString
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.family: fontRegularFamily
        font.pixelSize: 13
        color: screen._style.primary_window_text_color || "#ffffff"
    }

    // The mouse's back button returns to the list.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.BackButton
        onClicked: screen.back()
    }
}
