import QtQuick 2.10
import QtGraphicalEffects 1.0

// An icon drawn tinted with `color`: a colour overlay of its image. The overlay is a shader effect,
// which the software scene graph does not draw; there (and while softwareRenderEnabled) the plain
// image shows instead, so that the icon is never lost.
Image {
    id: icon

    property color color: "#ffffff"
    readonly property bool tinted: !softwareRenderEnabled && GraphicsInfo.api !== GraphicsInfo.Software
                                   && GraphicsInfo.api !== GraphicsInfo.Unknown

    layer.enabled: tinted
    layer.effect: ColorOverlay {
        color: icon.color
    }
}
