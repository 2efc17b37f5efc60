import QtQuick 2.10
import "../../UI"

// The open-source licences: one row per licence with "Show license".
Item {
    id: section
    objectName: "about_section"

    property var style: ({})
    property var hostWindow: null
    readonly property var s: style || ({})

    function init() {}
    function save() {}
    function reset() {}

    ListView {
        id: list
        objectName: "licenses_list"
        anchors.fill: parent
        anchors.topMargin: 10
        clip: true
        spacing: 10
        model: ZivivodeManager.licensesModel
        boundsBehavior: Flickable.StopAtBounds

        delegate: Item {
            // Clear of the scroll bar beside it, at the right or, mirrored, at the left.
            width: list.width - (scrollBar.visible ? scrollBar.width + 6 : 0)
            x: section.LayoutMirroring.enabled ? list.width - width : 0
            height: 52

            Text {
                objectName: "license_caption_" + index
                anchors.left: parent.left
                anchors.leftMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - showButton.width - 30
                // Set, not implied by the (Latin) names, so that it mirrors with the layout.
                horizontalAlignment: Text.AlignLeft
                textFormat: Text.RichText
                wrapMode: Text.Wrap
                lineHeightMode: Text.FixedHeight
                lineHeight: 16
                // No line break before the name: its empty lines would push the name below the
                // button's middle.
                text: UIStyleManager.licenseStyle + model.head
                font.family: fontRegularFamily
                font.pixelSize: 13
                color: section.s.primary_window_text_color || "#ffffff"
            }

            TransparentButton {
                id: showButton
                objectName: "license_show_" + index
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                height: 32
                textSize: 13
                useTextWidth: true
                style: section.s
                text: qsTr("Show license") + ZivivodeManager.lang.emptyString
                onClicked: {
                    licenseWindow.text = UIStyleManager.licenseStyle + "<br>" + model.body
                    if (section.hostWindow)
                        section.hostWindow.inactiveShadowVisible = true
                    licenseWindow.showCentered(section.hostWindow)
                }
            }

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: section.s.secondary_button_color || "#40ffffff"
            }
        }
    }

    MyScrollBar {
        id: scrollBar
        objectName: "licenses_scroll_bar"
        anchors.top: list.top
        anchors.bottom: list.bottom
        anchors.right: parent.right
        width: 8
        flickable: list
        style: section.s
        visible: list.contentHeight > list.height
    }

    LicenseWindow {
        id: licenseWindow
        onVisibleChanged: if (!visible && section.hostWindow) section.hostWindow.inactiveShadowVisible = false
    }
}
