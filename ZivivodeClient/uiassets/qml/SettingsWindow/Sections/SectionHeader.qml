import QtQuick 2.10

// A 16 px heading of a settings section.
Text {
    property var style: ({})

    font.family: fontRegularFamily
    font.pixelSize: 16
    color: (style || {}).secondary_window_text_color || "#80ffffff"
}
