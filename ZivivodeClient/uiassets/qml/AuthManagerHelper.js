// What every sign-in window does once the user is signed in: start the social layer, the
// real-time channel and the periodic update check. The social and real-time objects may not
// exist in this build; they are skipped while null.

function onAuthFinished(success) {
    if (socialComposer)
        socialComposer.init()
    if (RTSController) {
        RTSController.setAccessKey(vApp.settingsManager.accessKey())
        RTSController.initConnection()
    }
    ZivivodeManager.startCheckUpdateTimer()
}
