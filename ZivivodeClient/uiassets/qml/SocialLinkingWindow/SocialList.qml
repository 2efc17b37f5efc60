import QtQuick 2.10
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "../UI"

// Searchable list of the providers that did not fit the social-linking window's icon row.
Item {
    id: socialList

    property var style: ({})
    property var providers: []
    property var _shown: []
    readonly property var _style: style || ({})

    signal providerSelected(string code)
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

    function displayName(code) {
        if (code === "vk")
            return "VK"
        return code.charAt(0).toUpperCase() + code.slice(1)
    }

    onVisibleChanged: {
        if (visible) {
            searchField.text = ""
            refill()
        }
    }
    onProvidersChanged: refill()

    Image {
        id: backButton
        x: 40
        y: 40
        source: UIStyleManager.img((backArea.containsMouse ? socialList._style.back_button_image_hover
                                                           : socialList._style.back_button_image) || "")

        MouseArea {
            id: backArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: socialList.backClicked()
        }
    }

    TextField {
        id: searchField
        objectName: "social_search_field"
        anchors.left: backButton.right
        anchors.leftMargin: 20
        anchors.right: parent.right
        anchors.rightMargin: 40
        anchors.verticalCenter: backButton.verticalCenter
        placeholderText: qsTr("Search") + ZivivodeManager.lang.emptyString
        // Empty, the caret stands where the layout starts, with the placeholder.
        horizontalAlignment: text.length === 0 ? TextInput.AlignLeft : undefined
        font.family: fontRegularFamily
        font.pixelSize: 15
        style: TextFieldStyle {
            textColor: "#ffffff"
            placeholderTextColor: "#80ffffff"
            background: Rectangle {
                color: "transparent"
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: "#33ffffff"
                }
            }
        }
        onTextChanged: socialList.refill()
    }

    ListView {
        id: list
        anchors.top: searchField.bottom
        anchors.topMargin: 20
        anchors.left: parent.left
        anchors.leftMargin: 40
        anchors.right: parent.right
        anchors.rightMargin: 40
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: socialList._shown

        delegate: Item {
            width: list.width
            height: 30

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: socialList.displayName(String(modelData.title))
                color: rowArea.containsMouse || rowArea.pressed
                       ? (socialList._style.social_item_text_selected_color || "#ffffff")
                       : (socialList._style.social_item_text_color || "#b3ffffff")
                font.family: fontRegularFamily
                font.pixelSize: 15
            }

            MouseArea {
                id: rowArea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: socialList.providerSelected(String(modelData.title))
            }
        }
    }

    MyScrollBar {
        flickable: list
        style: socialList.style
    }
}
