import QtQuick 2.10
import "../PlatformLogin"

// Signs in through the partner platform's client.
PlatformLoginWindow {
    objectName: "dravo_login_window"

    title: ZivivodeManager.zivivodeName
    windowName: "dravo_login_window"
    screenName: "Dravo login screen"
    metricProvider: "dravo"
    checkingDescription: qsTr("Check your Dravo client") + ZivivodeManager.lang.emptyString
    closeImageSwapsOnHover: true
    emailErrorColor: windowStyle.email_wrong_color || "#ff4040"
    signIn: function () {
        authManager.loginViaDravo(vApp.configManager.dravoAppId())
    }
}
