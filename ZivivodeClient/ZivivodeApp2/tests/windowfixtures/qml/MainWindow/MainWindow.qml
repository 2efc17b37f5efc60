import QtQuick 2.12
import QtQuick.Window 2.12

Window {
    title: "MainWindow"
    width: 320
    height: 200
    visible: true
    // As the real main window, when the test asks for it: closing it ends the launcher's windows.
    onClosing: if (typeof closingEndsWindows !== "undefined" && closingEndsWindows) WindowController.exit()
}
