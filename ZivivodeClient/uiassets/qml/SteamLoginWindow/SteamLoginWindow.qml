import QtQuick 2.10
import "../PlatformLogin"

// Signs in with the running Steam client's account: through PlayFab when the PlayFab login is on
// (which never asks for an e-mail), else over OAuth 2.0 when it is available, else directly.
PlatformLoginWindow {
    id: steamWindow
    objectName: "steam_login_window"

    readonly property bool usePlayfab: vApp ? vApp.configManager.usePlayfabLogin() : false

    title: ZivivodeManager.zivivodeName
    windowName: "steam_login_window"
    screenName: "Steam login screen"
    metricProvider: "steam"
    emailStepEnabled: !usePlayfab
    color: vApp && vApp.settingsManager.isOpacityEnabled() ? "transparent" : "black"
    closeHoverOpacity: 0.8
    emailErrorColor: windowStyle.error_color || "#ff4040"
    signIn: function () {
        if (usePlayfab)
            authManager.loginViaSteamToPlayfab()
        else if (authManager.isOAuth2Available)
            authManager.loginViaSteamOAuth(vApp.configManager.steamAppId())
        else
            authManager.loginViaSteam(vApp.configManager.steamAppId())
    }
}
