import QtQuick 2.10
import QtQuick.Window 2.13
import QtGraphicalEffects 1.0
import VAntel.ui 1.0
import "../../UI"
import "../../Utils.js" as Utils
import "../GamePageState.js" as GamePageState
import "BannerActions.js" as BannerActions

// One banner group of the game page: a carousel of the group's banners with arrows, page dots and
// automatic switching, prices and sale badges. A click opens the store window, the store screen,
// the system browser, a video player over the group or a news item.
Item {
    id: group
    objectName: "advertising_banner_" + groupId

    property string groupId: ""
    property string size: ""
    // Whether the row shows the group (set by the row); a group out of view does not switch.
    property bool inView: true
    property var banners: []
    // The main window: store window and screen, query items, full-screen video.
    property var mainWindow: null
    // The style section (banner_component) and its named colours and images.
    property var rawStyle: ({})
    property AdBannersStyle bannerStyle: AdBannersStyle { section: group.rawStyle }
    readonly property var currentGame: ZivivodeManager.gamesController ? ZivivodeManager.gamesController.currentGame : null
    readonly property bool owned: currentGame !== null && currentGame.ownership === true
    readonly property var shownBanners: BannerActions.visibleBanners(banners, owned)
    readonly property int spacing: 33
    // Set once a promotion of the group has ended: no badge or old price shows any more.
    property bool promotionEnded: false
    property var videoPlayer: null
    readonly property bool pointerInside: groupHover.containsMouse
    readonly property alias carousel: carousel
    readonly property bool rtl: ZivivodeManager.lang.rtl
    // Someone can see the group switch: it is in view and shown, and its window shows.
    readonly property bool _onScreen: inView && visible && Window.visibility !== Window.Hidden
                                      && Window.visibility !== Window.Minimized
    property int _randomPart: 0
    property bool _autoSwitchArmed: false

    signal arrowsWanted(bool wanted)

    width: (size === "rectangular" ? Math.round(height * 1.7) : height) + spacing

    function next() {
        if (carousel.count > 1)
            carousel.incrementCurrentIndex()
    }

    function previous() {
        if (carousel.count > 1)
            carousel.decrementCurrentIndex()
    }

    // The switching time runs only while someone can see the group.
    function restartAutoSwitch() {
        if (_autoSwitchArmed && carousel.count > 1 && _onScreen)
            autoSwitch.restart()
    }

    function stopAutoSwitch() {
        autoSwitch.stop()
    }

    function _firstImageDone() {
        if (_autoSwitchArmed)
            return
        _autoSwitchArmed = true
        restartAutoSwitch()
    }

    function _queryItem(url, name) {
        return mainWindow && mainWindow.getUrlQueryItem ? mainWindow.getUrlQueryItem(url, name)
                                                         : GamePageState.urlQueryItem(url, name)
    }

    function openVideo(id) {
        if (videoPlayer)
            videoPlayer.close()
        var player = videoComponent.createObject(frame, { videoId: id, mainWindow: mainWindow })
        if (!player)
            return
        videoPlayer = player
        player.terminated.connect(function() {
            if (group.videoPlayer === player)
                group.videoPlayer = null
            player.destroy()
        })
    }

    function bannerClicked(banner) {
        var type = String(banner.type || "")
        var sku = String(banner.sku || "")
        EventsTracker.trackVantelEvent("OpenAdsBanner", { type: type, id: groupId })
        EventsTracker.trackEvent("UI Event", "", "Push AdsBanner: " + type)
        if (type === "game") {
            MetricsSender.sendPurchaseEventMetrics("gameScreen", "buy_package", sku)
            if (mainWindow)
                mainWindow.openStoreWindow(currentGame, sku)
            return
        }
        if (type === "item") {
            if (!owned)
                return
            MetricsSender.sendPurchaseEventMetrics("gameScreen", "buy_item", sku)
            ZivivodeManager.gamesController.receivePurschaseToken(sku, currentGame.publisherProjectId)
            if (mainWindow)
                mainWindow.openStoreScreen()
            return
        }
        var action = BannerActions.parseAction(banner.action)
        if (action.kind === "url") {
            var id = BannerActions.videoId(action.value, _queryItem)
            if (id !== "")
                openVideo(id)
            else
                Utils.openUrlExternally(action.value)
        } else if (action.kind === "news") {
            DeepLinkManager.openNewsWithID(action.value)
        }
    }

    onPointerInsideChanged: arrowsWanted(pointerInside)
    on_OnScreenChanged: _onScreen ? restartAutoSwitch() : stopAutoSwitch()
    onShownBannersChanged: if (carousel.count < 2) autoSwitch.stop()
    Component.onCompleted: _randomPart = Math.floor(Math.random() * 2000)
    Component.onDestruction: {
        if (videoPlayer)
            videoPlayer.close()
    }

    Component {
        id: videoComponent
        VideoComponent { anchors.fill: parent }
    }

    Timer {
        id: autoSwitch
        objectName: "advertising_banner_timer"
        interval: 4000 + group._randomPart
        repeat: true
        onTriggered: {
            if (!group.videoPlayer)
                carousel.showNext()
        }
    }

    RectangularGlow {
        anchors.fill: frame
        anchors.topMargin: 2
        anchors.bottomMargin: -2
        glowRadius: 4
        cornerRadius: 5
        color: group.bannerStyle.shadow_color
        visible: !softwareRenderEnabled
    }

    Rectangle {
        id: frame
        objectName: "advertising_banner_frame"
        anchors.left: parent.left
        width: group.width - group.spacing
        height: group.height
        color: group.bannerStyle.background_color
        border.width: 1
        border.color: group.bannerStyle.border_color

        MouseArea {
            id: groupHover
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.NoButton

            Item {
                anchors.fill: parent
                anchors.margins: 1
                clip: true

                PlaceholderImage {
                    objectName: "advertising_banner_placeholder"
                    anchors.fill: parent
                    visible: group.shownBanners.length === 0
                    style: group.rawStyle
                }

                VPathView {
                    id: carousel
                    objectName: "advertising_banner_carousel"
                    readonly property real w: width
                    anchors.fill: parent
                    model: group.shownBanners
                    interactive: count > 1
                    maximumFlickVelocity: 3000
                    flickDeceleration: 600
                    highlightMoveDuration: 500
                    pathItemCount: count > 2 ? 3 : Math.max(1, count)
                    preferredHighlightBegin: 0.5
                    preferredHighlightEnd: 0.5
                    highlightRangeMode: PathView.StrictlyEnforceRange
                    snapMode: PathView.SnapOneItem
                    path: Path {
                        readonly property real first: carousel.count > 2 ? -carousel.w : -carousel.w / 2
                        readonly property real last: carousel.count > 2 ? 2 * carousel.w : 1.5 * carousel.w
                        startX: group.rtl ? last : first
                        startY: carousel.height / 2
                        PathLine { x: group.rtl ? carousel.path.first : carousel.path.last; y: carousel.height / 2 }
                    }
                    onMovementEnded: group.restartAutoSwitch()

                    delegate: Item {
                        id: bannerItem
                        objectName: "advertising_banner_item_" + index
                        readonly property var banner: modelData || ({})
                        readonly property string type: String(banner.type || "")
                        readonly property bool isStore: type === "game" || type === "item"
                        readonly property bool isCurrent: PathView.isCurrentItem
                        readonly property bool hovered: bannerArea.containsMouse
                        readonly property bool hasAmount: banner.amount !== undefined && String(banner.amount) !== ""
                        readonly property bool showOldPrice: type === "item" && !group.promotionEnded
                                                             && banner.amount_without_discount !== undefined
                                                             && String(banner.amount_without_discount) !== ""
                                                             && String(banner.amount_without_discount) !== String(banner.amount)
                        readonly property bool hasPromoEnd: !!banner.promo_end
                                                            && !isNaN(new Date(banner.promo_end).getTime())
                        readonly property bool showBadge: type === "item" && Number(banner.percent || 0) !== 0
                                                          && !group.promotionEnded
                        readonly property string imageUrl: {
                            var text = String(banner.image || "")
                            return /^(https?:\/\/[^\/\s]|qrc:|file:)/i.test(text) ? text : ""
                        }

                        width: carousel.width
                        height: carousel.height

                        function imageSettled() {
                            if (index === 0 && picture.status !== Image.Loading)
                                group._firstImageDone()
                        }

                        Component.onCompleted: imageSettled()

                        Image {
                            id: picture
                            objectName: "advertising_banner_image"
                            anchors.fill: parent
                            anchors.margins: bannerItem.isStore ? (bannerItem.hovered ? 16 : 24) : 0
                            fillMode: Image.PreserveAspectCrop
                            asynchronous: true
                            clip: true
                            source: bannerItem.imageUrl
                            onStatusChanged: bannerItem.imageSettled()
                        }

                        PlaceholderImage {
                            anchors.fill: picture
                            visible: picture.status !== Image.Ready
                            style: group.rawStyle
                        }

                        Image {
                            objectName: "advertising_banner_play"
                            anchors.centerIn: parent
                            width: 66
                            height: 66
                            sourceSize: Qt.size(66, 66)
                            visible: bannerItem.type === "video" && picture.status === Image.Ready
                            source: group.bannerStyle.play_icon_image
                        }

                        Rectangle {
                            id: saleBadge
                            objectName: "advertising_banner_sale"
                            property string timeLeft: ""
                            // Top left in both directions, clear of the page dots.
                            LayoutMirroring.enabled: false
                            LayoutMirroring.childrenInherit: true
                            anchors.left: parent.left
                            anchors.top: parent.top
                            anchors.leftMargin: 12
                            anchors.topMargin: 12
                            height: 24
                            width: 50 + (bannerItem.hasPromoEnd ? 88 : 0)
                            radius: 1
                            color: group.bannerStyle.sale_bg_color
                            visible: bannerItem.showBadge

                            Rectangle {
                                id: percentBox
                                anchors.left: parent.left
                                width: 50
                                height: parent.height
                                radius: 1
                                color: group.bannerStyle.percent_bg_color

                                Text {
                                    objectName: "advertising_banner_percent"
                                    anchors.centerIn: parent
                                    text: "-" + Number(bannerItem.banner.percent || 0) + "%"
                                    textFormat: Text.PlainText
                                    font.family: fontBoldFamily
                                    font.bold: true
                                    font.pixelSize: 13
                                    color: group.bannerStyle.percent_color
                                }
                            }

                            Text {
                                objectName: "advertising_banner_time_left"
                                anchors.left: percentBox.right
                                anchors.leftMargin: 8
                                anchors.verticalCenter: parent.verticalCenter
                                visible: bannerItem.hasPromoEnd
                                text: saleBadge.timeLeft
                                textFormat: Text.PlainText
                                font.family: fontRegularFamily
                                font.pixelSize: 13
                                color: group.bannerStyle.sale_text_color
                            }

                            // The badge shows whole minutes: the timer wakes when the minute it
                            // shows ends, not every second.
                            Timer {
                                objectName: "advertising_banner_countdown"
                                interval: 1000
                                repeat: true
                                triggeredOnStart: true
                                running: saleBadge.visible && bannerItem.hasPromoEnd && group._onScreen
                                onTriggered: {
                                    var left = new Date(bannerItem.banner.promo_end).getTime() - Date.now()
                                    if (left <= 0)
                                        group.promotionEnded = true
                                    saleBadge.timeLeft = BannerActions.timeLeftText(left, qsTr("%1d %2h %3m "))
                                    interval = BannerActions.untilTimeLeftChanges(left)
                                }
                            }
                        }

                        Rectangle {
                            id: header
                            objectName: "advertising_banner_header"
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            height: bannerItem.isStore ? titleText.height + priceText.height + 32 : 52
                            color: group.bannerStyle.header_bg_regular_color

                            Rectangle {
                                anchors.fill: parent
                                color: "black"
                                opacity: !bannerItem.isCurrent ? 0 : bannerArea.pressed ? 0.24 : bannerArea.containsMouse ? 0.16 : 0
                            }

                            Image {
                                id: linkIcon
                                objectName: "advertising_banner_link_icon"
                                anchors.left: parent.left
                                anchors.leftMargin: 20
                                anchors.verticalCenter: titleText.verticalCenter
                                width: visible ? 16 : 0
                                height: 16
                                sourceSize: Qt.size(16, 16)
                                visible: BannerActions.isLinkAction(bannerItem.banner.action)
                                source: visible ? group.bannerStyle.external_link : ""
                            }

                            Text {
                                id: titleText
                                objectName: "advertising_banner_title"
                                anchors.left: linkIcon.visible ? linkIcon.right : parent.left
                                anchors.leftMargin: 12
                                anchors.top: parent.top
                                anchors.topMargin: 12
                                width: Math.min(implicitWidth, header.width - 12 - (linkIcon.visible ? linkIcon.width + 20 : 0)
                                                - (descIcon.visible ? descIcon.width + 6 : 0) - 12)
                                text: String(bannerItem.banner.title || "")
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                font.family: fontMediumFamily
                                font.pixelSize: 20
                                color: group.bannerStyle.header_text_color
                            }

                            Image {
                                id: descIcon
                                objectName: "advertising_banner_description_icon"
                                anchors.left: titleText.right
                                anchors.leftMargin: 6
                                anchors.verticalCenter: titleText.verticalCenter
                                width: 12
                                height: 12
                                sourceSize: Qt.size(12, 12)
                                visible: bannerItem.isStore && String(bannerItem.banner.description || "") !== ""
                                source: visible ? group.bannerStyle.banner_description_image : ""

                                MouseArea {
                                    id: descArea
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    acceptedButtons: Qt.NoButton
                                    onContainsMouseChanged: containsMouse ? group.stopAutoSwitch() : group.restartAutoSwitch()
                                }

                                InfoPanel {
                                    objectName: "advertising_banner_description"
                                    readonly property real _windowY: descIcon.visible && descIcon.Window.window
                                                                     ? descIcon.mapToItem(null, 0, 0).y : 0
                                    readonly property bool _above: descIcon.Window.window
                                                                   ? _windowY + height > descIcon.Window.window.height : false
                                    style: group.rawStyle
                                    x: group.rtl ? -width - 6 : descIcon.width + 6
                                    y: _above ? -height : 0
                                    textInfo: String(bannerItem.banner.description || "")
                                    isJustify: false
                                    visible: descArea.containsMouse
                                }
                            }

                            Text {
                                id: priceText
                                objectName: "advertising_banner_price"
                                anchors.left: titleText.left
                                anchors.top: titleText.bottom
                                anchors.topMargin: 8
                                visible: bannerItem.isStore
                                height: visible ? implicitHeight : 0
                                text: bannerItem.hasAmount ? BannerActions.priceText(bannerItem.banner.currency, bannerItem.banner.amount) : ""
                                textFormat: Text.PlainText
                                font.family: fontRegularFamily
                                font.pixelSize: 20
                                color: group.bannerStyle.price_text_color
                            }

                            Text {
                                objectName: "advertising_banner_old_price"
                                anchors.left: priceText.right
                                anchors.leftMargin: 4
                                anchors.baseline: priceText.baseline
                                visible: bannerItem.showOldPrice
                                text: BannerActions.oldPriceText(bannerItem.banner.currency, bannerItem.banner.amount_without_discount)
                                textFormat: Text.PlainText
                                font.family: fontRegularFamily
                                font.pixelSize: 13
                                font.strikeout: true
                                color: group.bannerStyle.old_price_text_color
                            }
                        }

                        MouseArea {
                            id: bannerArea
                            objectName: "advertising_banner_area"
                            anchors.fill: parent
                            z: -1
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            acceptedButtons: Qt.LeftButton | Qt.MiddleButton
                            onClicked: group.bannerClicked(bannerItem.banner)
                            onContainsMouseChanged: {
                                if (!bannerItem.isStore)
                                    return
                                if (containsMouse)
                                    group.stopAutoSwitch()
                                else
                                    group.restartAutoSwitch()
                            }
                        }
                    }
                }
            }

            // Arrows and dots keep their places for right-to-left languages.
            Item {
                anchors.fill: parent
                LayoutMirroring.enabled: false
                LayoutMirroring.childrenInherit: true

                BannerSwitchButton {
                    id: leftArrow
                    objectName: "advertising_banner_left"
                    anchors.left: parent.left
                    anchors.leftMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 43
                    rotation: 180
                    style: group.rawStyle
                    visible: group.pointerInside && carousel.count > 1
                    enabled: visible
                    onClicked: {
                        if (group.rtl)
                            group.next()
                        else
                            group.previous()
                        group.restartAutoSwitch()
                    }
                }

                BannerSwitchButton {
                    id: rightArrow
                    objectName: "advertising_banner_right"
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 43
                    style: group.rawStyle
                    visible: group.pointerInside && carousel.count > 1
                    enabled: visible
                    onClicked: {
                        if (group.rtl)
                            group.previous()
                        else
                            group.next()
                        group.restartAutoSwitch()
                    }
                }

                PageDots {
                    objectName: "advertising_banner_dots"
                    namePrefix: "advertising_banner_dot_"
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.rightMargin: 12
                    anchors.topMargin: 12
                    count: carousel.count
                    currentIndex: carousel.currentIndex
                    image: group.bannerStyle.indicator_image
                    currentImage: group.bannerStyle.indicator_pressed_image
                    onPicked: {
                        carousel.currentIndex = index
                        group.restartAutoSwitch()
                    }
                }
            }
        }
    }
}
