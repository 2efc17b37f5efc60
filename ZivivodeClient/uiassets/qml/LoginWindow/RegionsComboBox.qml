import QtQuick 2.10
import QtQuick.Controls 2.3
import "../UI"

// Region picker: "Region" and the current region's name; a click opens the list of regions.
Item {
    id: regions

    property var style: ({})
    property var regionsList: null
    property string selectedRegionCode: ""
    property string currentRegionName: ""
    property bool loadingMode: false
    property int fontPixelSize: 16

    readonly property int dropDownMenuTop: 0
    readonly property int dropDownMenuBottom: 1
    readonly property int dropDownMenuHorizontalCenter: 0
    readonly property int dropDownMenuRight: 1
    readonly property int dropDownMenuLeft: 2
    property int dropDownMenuVerticalMode: dropDownMenuBottom
    property int dropDownMenuHorizontalMode: dropDownMenuHorizontalCenter
    property int dropDownMenuWidth: width
    property int listItemHeight: 26
    property real countOfItemInList: 3.5

    readonly property var _style: style || ({})
    readonly property int _listSpacing: 4
    readonly property int regionsCount: !regionsList ? 0
                                        : regionsList.count !== undefined ? regionsList.count
                                        : regionsList.length !== undefined ? regionsList.length : 0
    readonly property real popupHeight: {
        var n = regionsCount
        if (n <= Math.floor(countOfItemInList))
            return n * listItemHeight + Math.max(0, n - 1) * _listSpacing + 10
        return countOfItemInList * listItemHeight + (n - 1) * _listSpacing + 6
    }

    signal regionIndexChanged(int index)

    LayoutMirroring.enabled: false
    width: loadingMode ? loadingText.implicitWidth : label.width
    height: (loadingMode ? loadingText.implicitHeight : label.height) + 4
    opacity: enabled ? 1 : 0.6

    Text {
        id: loadingText
        visible: regions.loadingMode
        text: qsTr("Loading...") + ZivivodeManager.lang.emptyString
        color: regions._style.secondary_window_text_color || "#80ffffff"
        font.family: fontRegularFamily
        font.pixelSize: regions.fontPixelSize
    }

    Row {
        id: label
        visible: !regions.loadingMode
        spacing: 0

        Text {
            id: caption
            objectName: "region_caption"
            text: qsTr("Region") + ZivivodeManager.lang.emptyString
            color: regions._style.secondary_window_text_color || "#80ffffff"
            font.family: fontRegularFamily
            font.pixelSize: regions.fontPixelSize
        }

        Item { width: 5; height: 1 }

        Text {
            id: regionName
            objectName: "region_name"
            // On the caption's baseline, whatever the line height of each text's script.
            anchors.baseline: caption.baseline
            text: regions.currentRegionName
            color: regions._style.secondary_button_color || "#ffffff"
            font.family: fontRegularFamily
            font.pixelSize: regions.fontPixelSize
        }

        Item { width: 4; height: 1 }

        Item {
            width: 11
            height: caption.height

            TintedImage {
                objectName: "regions_arrow"
                anchors.verticalCenter: parent.verticalCenter
                width: 11
                height: 6
                sourceSize: Qt.size(11, 6)
                source: UIStyleManager.img(regions._style.arrow_down_image || "")
                color: regions._style.secondary_button_color || "#ffffff"
            }
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: !regions.loadingMode
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: popup.opened ? popup.close() : popup.open()
    }

    Rectangle {
        id: tooltip
        readonly property real _width: Math.max(180, tooltipText.implicitWidth + 10)
        visible: area.containsMouse && !popup.opened && !regions.loadingMode
        width: _width
        height: tooltipText.implicitHeight + 10
        // Centred over the label but never past the component's right edge.
        x: Math.min((regions.width - width) / 2, regions.width - width)
        y: -height - 5
        z: 10
        color: regions._style.primary_window_bg_color || "#000000"
        border.width: 1
        border.color: regions._style.secondary_button_color || "#ffffff"

        Text {
            id: tooltipText
            anchors.centerIn: parent
            width: Math.min(implicitWidth, 400)
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Changing region will affect your in-game purchases, characters and game patches")
                  + ZivivodeManager.lang.emptyString
            color: regions._style.primary_window_text_color || "#ffffff"
            font.family: fontRegularFamily
            font.pixelSize: 14
        }
    }

    Popup {
        id: popup
        objectName: "regions_combobox_popup"
        width: regions.dropDownMenuWidth
        height: regions.popupHeight
        x: regions.dropDownMenuHorizontalMode === regions.dropDownMenuRight ? regions.width - width
           : regions.dropDownMenuHorizontalMode === regions.dropDownMenuLeft ? 0
           : (regions.width - width) / 2
        y: regions.dropDownMenuVerticalMode === regions.dropDownMenuTop ? -height - 5 : regions.height + 5
        topPadding: 5
        bottomPadding: 5
        leftPadding: 1
        rightPadding: 1
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent

        background: Rectangle {
            color: regions._style.primary_window_bg_color || "#000000"
            border.width: 1
            border.color: regions._style.secondary_button_color || "#ffffff"
        }

        contentItem: ListView {
            id: list
            clip: true
            spacing: regions._listSpacing
            model: regions.regionsList
            boundsBehavior: Flickable.StopAtBounds

            ScrollBar.vertical: ScrollBar {
                id: bar
                parent: list.parent
                anchors.top: list.top
                anchors.bottom: list.bottom
                x: ZivivodeManager.lang.rtl ? 0 : list.parent.width - width
                width: 2
                policy: list.contentHeight > list.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                contentItem: Rectangle {
                    implicitWidth: 2
                    radius: 1
                    color: "#b3b3b3"
                }
            }

            delegate: Rectangle {
                id: row
                objectName: "regions_combobox_delegate"

                readonly property var entry: model.code !== undefined ? model : modelData

                width: list.width
                height: regions.listItemHeight
                color: rowArea.containsMouse ? (regions._style.secondary_window_bg_color || "#20ffffff") : "transparent"

                Text {
                    anchors.fill: parent
                    anchors.leftMargin: ZivivodeManager.lang.rtl ? 0 : 10
                    anchors.rightMargin: ZivivodeManager.lang.rtl ? 10 : 0
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: ZivivodeManager.lang.rtl ? Text.AlignRight : Text.AlignLeft
                    text: row.entry.name
                    elide: Text.ElideRight
                    color: regions._style.primary_window_text_color || "#ffffff"
                    font.family: fontRegularFamily
                    font.pixelSize: 15
                }

                MouseArea {
                    id: rowArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        popup.close()
                        if (row.entry.code !== regions.selectedRegionCode)
                            regions.regionIndexChanged(index)
                    }
                }
            }
        }
    }
}
