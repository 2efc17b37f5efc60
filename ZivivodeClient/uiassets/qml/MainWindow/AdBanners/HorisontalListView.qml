import QtQuick 2.10
import "../../UI"

// The game page's row of banner groups: flickable, moved group by group by the page's arrows,
// mirrored for right-to-left languages. It tells the page when its arrows are wanted and which
// ways the row can move.
Item {
    id: row
    objectName: "horizontal_list_view"

    property alias model: list.model
    property var mainWindow: null
    // The style section of the banners (default_game_page.banner_component).
    property var style: ({})
    readonly property bool rtl: ZivivodeManager.lang.rtl
    readonly property bool _overflows: list.contentWidth > list.width
    readonly property bool canMoveLeft: _overflows && !list.atXBeginning
    readonly property bool canMoveRight: _overflows && !list.atXEnd
    // Groups whose pointer asks for the arrows.
    property int _arrowRequests: 0
    readonly property bool showArrow: rowHover.containsMouse || _arrowRequests > 0
    readonly property alias listView: list
    property bool _pointerEntered: false

    function _clamp(x) {
        var first = list.originX
        var last = list.originX + list.contentWidth - list.width
        return Math.max(first, Math.min(last, x))
    }

    function _moveTo(x) {
        move.from = list.contentX
        move.to = _clamp(x)
        move.start()
    }

    function _indexAt(x) {
        return list.indexAt(x, list.contentY + list.height / 2)
    }

    // The left edge of a group, also of one that is not instantiated while out of view.
    function _itemX(index) {
        var item = list.itemAtIndex(index)
        if (item)
            return item.x
        var saved = list.contentX
        list.positionViewAtIndex(index, ListView.Beginning)
        var x = list.contentX
        list.contentX = saved
        return x
    }

    function incrementItem() {
        if (!_overflows || move.running)
            return
        var current
        if (!rtl) {
            var atRight = _indexAt(list.contentX + list.width + 1)
            if (atRight === -1 || atRight >= list.count - 1) {
                var last = list.itemAtIndex(list.count - 1)
                _moveTo(list.contentX + list.width - (last ? last.width : 0))
                return
            }
            current = _indexAt(list.contentX)
            _moveTo(_itemX(current + 1))
        } else {
            var leftOf = _indexAt(list.contentX - 1)
            if (leftOf === list.count - 1) {
                _moveTo(_itemX(leftOf))
                return
            }
            current = _indexAt(list.contentX)
            _moveTo(_itemX(Math.min(list.count - 1, current + 1)))
        }
    }

    function decrementItem() {
        if (!_overflows || move.running)
            return
        var current
        if (!rtl) {
            current = _indexAt(list.contentX)
            if (current <= 0) {
                _moveTo(list.originX)
                return
            }
            if (_itemX(current) === list.contentX)
                current = current - 1
            _moveTo(_itemX(current))
        } else {
            var far = _indexAt(list.contentX + list.width - 1)
            if (far <= 0) {
                _moveTo(_clamp(Number.MAX_VALUE))
                return
            }
            current = _indexAt(list.contentX)
            _moveTo(_itemX(Math.max(0, current - 1)))
        }
    }

    function _groupWantsArrows(wanted) {
        _arrowRequests = Math.max(0, _arrowRequests + (wanted ? 1 : -1))
    }

    MouseArea {
        id: rowHover
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
        onContainsMouseChanged: if (containsMouse) row._pointerEntered = true

        ListView {
            id: list
            objectName: "feature_banners_list"
            anchors.fill: parent
            // The margin beside the games list; mirroring moves it to the right edge.
            anchors.leftMargin: 26
            orientation: ListView.Horizontal
            // Mirroring turns the list's left-to-right layout around and the groups with it.
            LayoutMirroring.enabled: row.rtl
            LayoutMirroring.childrenInherit: true
            boundsBehavior: Flickable.StopAtBounds
            clip: false
            // The row shows no highlight. Without this a list still moves and sizes an item after
            // its current group, for most of a second once the row is made, and the software scene
            // graph draws the window again at every step of it.
            highlightFollowsCurrentItem: false
            // Until the pointer first enters the row, it stays at its start.
            onOriginXChanged: if (!row._pointerEntered && !row.rtl) positionViewAtBeginning()

            delegate: AdvertisingBanner {
                height: list.height
                groupId: String(model.id)
                size: String(model.size || "")
                banners: model.banners || []
                mainWindow: row.mainWindow
                rawStyle: row.style
                inView: x + width > list.contentX && x < list.contentX + list.width
                onArrowsWanted: row._groupWantsArrows(wanted)
                Component.onDestruction: if (pointerInside) row._groupWantsArrows(false)
            }
        }
    }

    NumberAnimation {
        id: move
        objectName: "horizontal_list_move"
        target: list
        property: "contentX"
        duration: 750
        easing.type: Easing.InOutQuad
    }
}
