import QtQuick 2.10
import "../PlatformLogin"

// Signs in with the Mail.Ru person id and token the launcher was started with.
PlatformLoginWindow {
    objectName: "mailru_login_window"

    title: ZivivodeManager.zivivodeName
    windowName: "mailru_login_window"
    screenName: "MailRu login screen"
    metricProvider: "mailru"
    emailStepEnabled: false
    checkingTitle: qsTr("Authentication in progress") + ZivivodeManager.lang.emptyString
    checkingDescription: qsTr("Check your Mail.ru client") + ZivivodeManager.lang.emptyString
    closeImageSwapsOnHover: true
    signIn: function () {
        authManager.loginViaMail(ZivivodeManager.login.mailRuUID(), ZivivodeManager.login.mailRuToken())
    }
}
