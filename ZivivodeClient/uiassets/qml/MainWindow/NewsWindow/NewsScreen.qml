import QtQuick 2.10
import "../../UI"

// The News tab: the banner-news carousel above the news list of the current game, or of all
// games while "All news" is selected; the next page loads when the list is scrolled to its end.
// A news item opens in OneNewsScreen over the list.
Item {
    id: screen
    objectName: "newsScreen"

    property var mainWindow: null
    // Set at creation: the screen opens that news item at once.
    property string newsID: ""
    readonly property var _style: (UIStyleManager.style || {}).news_screen || ({})
    readonly property var gamesController: ZivivodeManager.gamesController
    readonly property bool allNews: mainWindow !== null && mainWindow.allNewsSelected === true
    readonly property var _source: allNews ? gamesController
                                           : (gamesController ? gamesController.currentGame : null)
    readonly property var newsReceiver: _source && _source.newsReceiver ? _source.newsReceiver : null
    readonly property var newsModel: _source && _source.newsModel ? _source.newsModel : null
    readonly property var bannersNewsModel: _source && _source.bannersNewsModel ? _source.bannersNewsModel : null
    readonly property bool newsLoading: newsReceiver !== null && newsReceiver.newsIsLoading === true
    readonly property bool bannersLoading: newsReceiver !== null && newsReceiver.bannersIsLoading === true
    readonly property bool hasBanners: bannersNewsModel !== null && bannersNewsModel.count > 0
    readonly property bool oneNewsShown: oneNewsLoader.status === Loader.Ready
    readonly property bool listShown: !newsList.isEmpty
    readonly property string errorText: {
        if (newsLoading || bannersLoading)
            return ""
        if (!hasBanners && !listShown)
            return qsTr("Cannot load the news article — please try again later.") + ZivivodeManager.lang.emptyString
        if (hasBanners && !listShown)
            return qsTr("Cannot load the list of news articles — please try again later.") + ZivivodeManager.lang.emptyString
        return ""
    }

    function newsItemClicked(newsId) {
        newsID = String(newsId)
        oneNewsLoader.setSource("OneNewsScreen.qml", {
            newsProperties: { newsId: newsID, newsModel: newsModel },
            newsScreen: screen
        })
    }

    function clearOneNewsId() {
        oneNewsLoader.source = ""
        newsID = ""
    }

    function backToAllNewsClicked() {
        EventsTracker.trackScreen("News screen")
        clearOneNewsId()
    }

    function loadNextPage() {
        if (newsReceiver && !newsReceiver.newsIsLoading)
            newsReceiver.loadNextNewsPage()
    }

    // A full load that failed is tried again when the screen shows, and when it shows a game.
    function _retryFailedLoad() {
        if (newsReceiver && newsReceiver.loadFailed === true && !newsLoading && !bannersLoading)
            newsReceiver.loadAllNews()
    }

    function newGameSelected() {
        clearOneNewsId()
        _retryFailedLoad()
        if (newsModel && newsModel.count === 0 && newsReceiver && !newsReceiver.newsIsLoading)
            newsReceiver.loadNextNewsPage()
    }

    onNewsReceiverChanged: _retryFailedLoad()
    Component.onCompleted: {
        if (newsID !== "")
            newsItemClicked(newsID)
        else
            EventsTracker.trackScreen("News screen")
        _retryFailedLoad()
    }
    Component.onDestruction: oneNewsLoader.source = ""

    Flickable {
        id: scroll
        objectName: "news_scroll"
        anchors.fill: parent
        visible: !screen.oneNewsShown
        contentWidth: width
        contentHeight: (screen.hasBanners ? bannerNews.height + 20 + 22 : 20) + newsList.height + 20
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        maximumFlickVelocity: 1300
        clip: true
        onAtYEndChanged: if (atYEnd && contentHeight > height && screen.listShown) screen.loadNextPage()

        BannerNewsComponent {
            id: bannerNews
            anchors.horizontalCenter: parent.horizontalCenter
            y: 20
            bannerModel: screen.bannersNewsModel
            style: screen._style
            visible: screen.hasBanners && scroll.contentY <= height + 20
            onNewsClicked: screen.newsItemClicked(newsId)
        }

        VBusyIndicator {
            objectName: "news_banners_busy"
            x: bannerNews.x + (bannerNews.width - width) / 2
            y: bannerNews.y + (bannerNews.height - height) / 2
            width: 30
            height: 30
            running: screen.bannersLoading
        }

        NewsListComponent {
            id: newsList
            anchors.horizontalCenter: parent.horizontalCenter
            y: screen.hasBanners ? bannerNews.y + bannerNews.height + 22 : 20
            newsModel: screen.newsModel
            newsScreen: screen
            style: screen._style
        }

        VBusyIndicator {
            id: listBusy
            objectName: "news_list_busy"
            x: bannerNews.x + (bannerNews.width - width) / 2
            y: bannerNews.y + bannerNews.height + 100
            width: 30
            height: 30
            running: screen.newsLoading && !screen.listShown
        }

        Text {
            objectName: "news_error"
            readonly property var anchorItem: screen.hasBanners ? listBusy : bannerNews
            x: bannerNews.x
            width: bannerNews.width
            y: screen.hasBanners ? listBusy.y + (listBusy.height - height) / 2 : bannerNews.y + (bannerNews.height - height) / 2
            visible: screen.errorText !== ""
            text: screen.errorText
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.family: fontRegularFamily
            font.pixelSize: 13
            color: screen._style.primary_window_text_color || "#ffffff"
        }
    }

    MyScrollBar {
        flickable: scroll
        style: screen._style
        visible: scroll.visible && scroll.contentHeight > scroll.height
        width: 7
        handleColor: screen._style.secondary_button_color || "#80ffffff"
        handleRadius: 5
        handleRightMargin: 6
        handleVerticalMargin: 19
    }

    // The next page is on its way.
    Rectangle {
        objectName: "news_loading_strip"
        anchors.bottom: parent.bottom
        width: parent.width
        height: screen.newsLoading && screen.listShown && !screen.oneNewsShown ? 40 : 0
        visible: height > 0
        color: screen._style.primary_window_bg_color || "#1f2126"
        clip: true
        Behavior on height { NumberAnimation { duration: 200 } }

        VBusyIndicator {
            anchors.centerIn: parent
            width: 20
            height: 20
            running: parent.visible
        }
    }

    Loader {
        id: oneNewsLoader
        objectName: "one_news_loader"
        anchors.fill: parent
    }
}
