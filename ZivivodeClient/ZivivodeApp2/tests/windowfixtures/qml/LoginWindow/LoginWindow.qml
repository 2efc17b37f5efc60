import QtQuick 2.12
import QtQuick.Window 2.12

Window {
    title: "LoginWindow"
    width: 320
    height: 200
    // As the real login window during an automatic sign-in, when the test asks for it: made
    // hidden, it shows only when the user is needed.
    property bool showsWhenNeeded: true
    visible: typeof loginWaits === "undefined" || !loginWaits
}
