import QtQuick 2.10
import QtQuick.Controls 2.3

// Drop-down list of {code, name} entries: a script array (isJavaModelType) or a list model with
// the roles code and name. The choice is published through selectedCode.
Item {
    id: comboBox

    property var style: ({})
    property var modelList: []
    property string selectedCode: ""
    property bool isJavaModelType: true
    property bool useCustomTitle: false
    property string customTitle: ""
    property int dropDownMenuSide: 0
    property int dropMenuHeight: 80
    property int dropMenuMargin: 8
    property int modelListMargin: 6
    property int itemHeight: 25
    property int itemContentHeight: 20

    property string _titleText: ""
    readonly property var _style: style || ({})
    // The width that shows the whole title.
    readonly property real titleFitWidth: 10 + titleText.implicitWidth + 8 + arrow.width + 8
    // The pointer is on the closed box, and whether its title is shortened.
    readonly property bool hovered: boxArea.containsMouse
    readonly property bool titleTruncated: titleText.truncated
    readonly property bool popupVisible: popup.visible

    function _count() {
        if (!modelList)
            return 0
        if (isJavaModelType)
            return modelList.length
        return modelList.count !== undefined ? modelList.count : modelList.rowCount()
    }

    function _entry(i) {
        return isJavaModelType ? modelList[i] : modelList.get(i)
    }

    function _indexOf(code) {
        for (var i = 0; i < _count(); ++i) {
            if (_entry(i).code === code)
                return i
        }
        return -1
    }

    function codeInList(code) {
        return _indexOf(code) >= 0
    }

    function updateTitleText(code) {
        for (var i = 0; i < _count(); ++i) {
            var entry = _entry(i)
            if (entry.code === code) {
                _titleText = entry.name
                return
            }
        }
        _titleText = ""
    }

    function showPopup() {
        popup.open()
    }

    function hidePopup() {
        popup.close()
    }

    width: 232
    height: 30

    Component.onCompleted: updateTitleText(selectedCode)
    // The closed box shows the entry picked last, whoever set it.
    onSelectedCodeChanged: updateTitleText(selectedCode)
    onModelListChanged: updateTitleText(selectedCode)

    Rectangle {
        anchors.fill: parent
        border.width: 1
        border.color: comboBox._style.secondary_button_color || "#ffffff"
        color: comboBox._style.secondary_window_bg_color || "transparent"
    }

    Text {
        id: titleText
        objectName: "combobox_title"
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.right: arrow.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: comboBox.useCustomTitle ? comboBox.customTitle : comboBox._titleText
        // Set, not implied by the text, so that it mirrors with the layout.
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
        color: comboBox._style.primary_window_text_color || "#ffffff"
        font.family: fontRegularFamily
        font.pixelSize: 13
    }

    Image {
        id: arrow
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        source: UIStyleManager.img(comboBox._style.arrow_image || "")
    }

    MouseArea {
        id: boxArea
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: popup.opened ? comboBox.hidePopup() : comboBox.showPopup()
    }

    Popup {
        id: popup
        objectName: "combobox_view_popup"
        y: comboBox.dropDownMenuSide === 0 ? comboBox.height + comboBox.dropMenuMargin
                                           : -(comboBox.dropMenuHeight + comboBox.dropMenuMargin)
        width: comboBox.width
        height: comboBox.dropMenuHeight
        padding: 0
        // The list is modelListMargin shorter than the drop-down, centred in it.
        topPadding: comboBox.modelListMargin / 2
        bottomPadding: comboBox.modelListMargin / 2
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent

        // The list opens on the entry picked, in its middle where the list lets it.
        onAboutToShow: {
            var index = comboBox._indexOf(comboBox.selectedCode)
            listView.forceLayout()
            if (index >= 0)
                listView.positionViewAtIndex(index, ListView.Center)
            else
                listView.positionViewAtBeginning()
        }

        Behavior on height { NumberAnimation { duration: 150 } }

        background: Rectangle {
            color: comboBox._style.primary_window_bg_color || "#000000"
            Rectangle {
                anchors.fill: parent
                color: comboBox._style.secondary_window_bg_color || "transparent"
            }
        }

        // A popup lives outside the window's item tree: its rows mirror with the box.
        contentItem: ListView {
            id: listView
            objectName: "combobox_view"
            LayoutMirroring.enabled: comboBox.LayoutMirroring.enabled
            LayoutMirroring.childrenInherit: true
            clip: true
            model: comboBox.modelList
            boundsBehavior: Flickable.StopAtBounds

            ScrollBar.vertical: ScrollBar {
                width: 6
                policy: listView.contentHeight > listView.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                contentItem: Rectangle {
                    radius: 3
                    color: comboBox._style.secondary_button_color || "#80ffffff"
                }
            }

            delegate: Item {
                id: row
                objectName: "combobox_delegate"

                readonly property string code: comboBox.isJavaModelType ? modelData.code : model.code
                readonly property string name: comboBox.isJavaModelType ? modelData.name : model.name

                width: listView.width
                height: comboBox.itemHeight

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    height: comboBox.itemContentHeight
                    visible: rowArea.containsMouse
                    color: comboBox._style.secondary_window_bg_color || "#20ffffff"
                }

                Text {
                    anchors.left: parent.left
                    anchors.leftMargin: 10
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.name
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                    color: row.code === comboBox.selectedCode
                           ? (comboBox._style.primary_window_text_color || "#ffffff")
                           : (comboBox._style.secondary_window_text_color || "#80ffffff")
                    font.family: fontRegularFamily
                    font.pixelSize: 13
                }

                MouseArea {
                    id: rowArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        comboBox.hidePopup()
                        comboBox.selectedCode = row.code
                    }
                }
            }
        }
    }
}
