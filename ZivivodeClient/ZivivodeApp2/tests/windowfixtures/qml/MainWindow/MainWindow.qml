import QtQuick 2.12
import QtQuick.Window 2.12

Window {
    title: "MainWindow"
    width: 320
    height: 200
    visible: true
    // Content made as nested work, as the real window's loaders make theirs: enough objects that,
    // made in slices, it takes several.
    readonly property alias content: contentLoader.item
    // As the real main window, when the test asks for it: closing it ends the launcher's windows.
    onClosing: if (typeof closingEndsWindows !== "undefined" && closingEndsWindows) WindowController.exit()
    // As a sign-in's last step may, when the test asks for it: its completion begins the end.
    Component.onCompleted: if (typeof endOnCompletion !== "undefined" && endOnCompletion) endOnCompletion.begin()

    Loader {
        id: contentLoader
        sourceComponent: Column {
            Repeater {
                model: 400
                Text { text: "line " + index }
            }
        }
    }
}
