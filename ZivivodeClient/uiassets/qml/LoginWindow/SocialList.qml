import QtQuick 2.10
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "../UI"
import "../Utils.js" as Utils

// The providers that did not fit the login window's row, with a search by provider code.
Item {
    id: socialList
    objectName: "login_social_list"

    property var style: ({})
    property var providers: []
    // Rows react only while the form is ready.
    property bool usable: true
    property var _shown: []
    readonly property var _style: style || ({})

    signal providerSelected(string link, string title)
    signal backClicked()

    // Every provider for an empty search, else those whose code contains the text, any case.
    function refill() {
        var needle = searchField.text.toLowerCase()
        var result = []
        for (var i = 0; i < providers.length; ++i) {
            var code = String(providers[i].title)
            if (needle === "" || code.toLowerCase().indexOf(needle) !== -1)
                result.push(providers[i])
        }
        _shown = result
    }

    onVisibleChanged: {
        if (visible) {
            searchField.text = ""
            refill()
        }
    }
    onProvidersChanged: refill()

    Item {
        id: backButton
        objectName: "login_social_list_back"
        x: 20
        y: 20
        width: 24
        height: 24

        TintedImage {
            anchors.centerIn: parent
            width: 8
            height: 14
            rotation: 180
            source: UIStyleManager.img(socialList._style.back_button_image || "")
            color: socialList._style.primary_button_bg_color || "#ff8800"
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: socialList.backClicked()
        }
    }

    TextField {
        id: searchField
        objectName: "login_social_search_field"
        anchors.left: backButton.right
        anchors.leftMargin: 44
        anchors.right: parent.right
        anchors.rightMargin: 20
        y: 24
        height: 36
        placeholderText: qsTr("Search") + ZivivodeManager.lang.emptyString
        // Empty, the caret stands where the layout starts, with the placeholder.
        horizontalAlignment: text.length === 0 ? TextInput.AlignLeft : undefined
        font.family: fontRegularFamily
        font.pixelSize: 19
        style: TextFieldStyle {
            textColor: socialList._style.primary_window_text_color || "#ffffff"
            placeholderTextColor: socialList._style.secondary_window_text_color || "#80ffffff"
            background: Item {}
        }
        onTextChanged: socialList.refill()

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: socialList._style.secondary_button_color || "#ffffff"
        }

        Image {
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            source: UIStyleManager.img(socialList._style.search_icon_image || "")
        }
    }

    ListView {
        id: list
        objectName: "login_social_list_view"
        anchors.top: searchField.bottom
        anchors.topMargin: 31
        anchors.left: parent.left
        anchors.leftMargin: 43
        anchors.right: parent.right
        anchors.rightMargin: 21
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 21
        clip: true
        spacing: 20
        boundsBehavior: Flickable.StopAtBounds
        model: socialList._shown

        delegate: Item {
            readonly property string code: String(modelData.title)
            readonly property string name: Utils.getSocialNetworkNameByTitleOrCode(code)
            objectName: "login_social_list_row_" + code
            width: list.width
            height: 30
            opacity: rowArea.containsMouse ? 1 : 0.6

            Image {
                id: rowIcon
                anchors.verticalCenter: parent.verticalCenter
                source: modelData.image ? UIStyleManager.img(modelData.image) : Utils.getSocialNetworkImgByTitleOrCode(code)
            }

            Text {
                anchors.left: rowIcon.right
                anchors.leftMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                text: parent.name !== "" ? parent.name : parent.code
                color: socialList._style.primary_window_text_color || "#ffffff"
                font.family: fontRegularFamily
                font.pixelSize: 19
            }

            MouseArea {
                id: rowArea
                anchors.fill: parent
                hoverEnabled: true
                enabled: socialList.usable
                cursorShape: Qt.PointingHandCursor
                onClicked: socialList.providerSelected(String(modelData.link), parent.code)
            }
        }
    }

    MyScrollBar {
        flickable: list
        style: socialList.style
    }
}
