<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AboutSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/AboutSection.qml" line="+63"/>
        <source>Show license</source>
        <translation>Lizenz anzeigen</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/AccountSection.qml" line="+121"/>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Hide email</source>
        <translation>E-Mail-Adresse verbergen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Social accounts</source>
        <translation>Social-Media-Konten</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Name is missing</source>
        <translation>Kein Name angegeben</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Add social network</source>
        <translation>Soziales Netzwerk hinzufügen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add another network</source>
        <translation>Weiteres Netzwerk hinzufügen</translation>
    </message>
</context>
<context>
    <name>AdvertisingBanner</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/AdBanners/AdvertisingBanner.qml" line="+332"/>
        <source>%1d %2h %3m </source>
        <translation>%1 T %2 Std %3 Min </translation>
    </message>
</context>
<context>
    <name>AskPermissionsWindow</name>
    <message>
        <location filename="../../uiassets/qml/AskPermissionsWindow/AskPermissionsWindow.qml" line="+14"/>
        <source>Allow</source>
        <translation>Zulassen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You need to allow Zivivode to make changes to your PC in order to operate correctly. Clicking &lt;strong&gt;Allow&lt;/strong&gt; will ask your system for administrator rights to prepare Zivivode&apos;s folder: you may be asked for an administrator&apos;s password. Clicking &lt;strong&gt;Discard&lt;/strong&gt; will close Zivivode.</source>
        <translation>Damit Zivivode richtig funktioniert, müssen Sie ihm erlauben, Änderungen an Ihrem Computer vorzunehmen. Mit &lt;strong&gt;Zulassen&lt;/strong&gt; fordert Zivivode beim System Administratorrechte an, um seinen Ordner einzurichten; dabei werden Sie möglicherweise nach dem Passwort eines Administrators gefragt. Mit &lt;strong&gt;Ablehnen&lt;/strong&gt; wird Zivivode beendet.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Info</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>BasePart</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/BasePart.qml" line="+31"/>
        <source>Sign in with %1</source>
        <translation>Mit %1 anmelden</translation>
    </message>
    <message>
        <location line="+205"/>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Remember me</source>
        <translation>Angemeldet bleiben</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>LOADING</source>
        <translation>WIRD GELADEN</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SIGN IN</source>
        <translation>ANMELDEN</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Could not connect to the server. Please check your internet connection and try again.</source>
        <translation>Keine Verbindung zum Server. Bitte überprüfen Sie Ihre Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <location line="-161"/>
        <source>Enter at least %1 characters</source>
        <extracomment>Under the password field; %1 is 6.</extracomment>
        <translation>Geben Sie mindestens %1 Zeichen ein</translation>
    </message>
</context>
<context>
    <name>DisconnectAccountWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/DisconnectAccountWindow.qml" line="+14"/>
        <source>Disconnect account</source>
        <translation>Konto trennen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Are you sure you want to disconnect your %1 account from Zivivode?</source>
        <translation>Möchten Sie Ihr %1-Konto wirklich von Zivivode trennen?</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DravoLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/DravoLoginWindow/DravoLoginWindow.qml" line="+12"/>
        <source>Check your Dravo client</source>
        <translation>Überprüfen Sie Ihren Dravo-Client</translation>
    </message>
</context>
<context>
    <name>Dummy</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/Dummy.qml" line="+24"/>
        <source>There are no games yet. Please come back later.</source>
        <translation>Noch keine Spiele verfügbar. Bitte schauen Sie später wieder vorbei.</translation>
    </message>
</context>
<context>
    <name>ErrorReportWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorReportWindow/ErrorReportWindow.qml" line="+41"/>
        <source>Error report</source>
        <translation>Fehlerbericht</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Sending error data</source>
        <translation>Fehlerdaten werden gesendet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A fatal error has occured. The application will be closed.</source>
        <translation>Ein schwerwiegender Fehler ist aufgetreten. Die Anwendung wird geschlossen.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Report an issue</source>
        <translation>Problem melden</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ErrorWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/ErrorWindow.qml" line="+14"/>
        <source>Authorization error. Please log in once again.</source>
        <translation>Autorisierungsfehler. Bitte melden Sie sich erneut an.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>FileErrorWindow</name>
    <message>
        <location filename="../../uiassets/qml/FileErrorWindow/FileErrorWindow.qml" line="+28"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GameAccessItem</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/GameAccessItem.qml" line="+27"/>
        <source>Loading game access details...</source>
        <translation>Spielzugriff wird geladen ...</translation>
    </message>
</context>
<context>
    <name>GameComponent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/GameComponent.qml" line="+126"/>
        <source>Please close the following applications and try to repair the game once again:</source>
        <translation>Bitte schließen Sie die folgenden Anwendungen und versuchen Sie erneut, das Spiel zu reparieren:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please close the following applications and try to uninstall the game once again:</source>
        <translation>Bitte schließen Sie die folgenden Anwendungen und versuchen Sie erneut, das Spiel zu deinstallieren:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Game files are being removed right now. Please try to uninstall the game again in a moment.</source>
        <translation>Spieldateien werden gerade entfernt. Bitte versuchen Sie es gleich noch einmal mit der Deinstallation.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing was removed: another disk is mounted inside the game&apos;s folder, at:
%1
The game stays installed. Unmount that disk, then choose Uninstall again.</source>
        <translation>Es wurde nichts entfernt: Im Ordner des Spiels ist ein anderes Laufwerk eingehängt, und zwar unter:
%1
Das Spiel bleibt installiert. Hängen Sie dieses Laufwerk aus und wählen Sie dann erneut „Deinstallieren“.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing was removed: the launcher could not lock the game&apos;s folder, so another launcher could change it at the same time:
%1
The game stays installed.</source>
        <translation>Es wurde nichts entfernt: Der Launcher konnte den Ordner des Spiels nicht sperren, sodass ein anderer Launcher ihn gleichzeitig hätte ändern können:
%1
Das Spiel bleibt installiert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Another launcher is working on this game&apos;s files. Please try to uninstall the game again once it has finished.</source>
        <translation>Ein anderer Launcher arbeitet gerade mit den Dateien dieses Spiels. Bitte versuchen Sie erneut, das Spiel zu deinstallieren, sobald er fertig ist.</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>INSTALL</source>
        <translation>INSTALLIEREN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BUSY</source>
        <translation>BITTE WARTEN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PLAY</source>
        <translation>SPIELEN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IN GAME</source>
        <translation>IM SPIEL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UPDATE</source>
        <translation>AKTUALISIEREN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>REPAIR</source>
        <translation>REPARIEREN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Buy</source>
        <translation>Kaufen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Processing</source>
        <translation>Wird verarbeitet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UNDER MAINTENANCE</source>
        <translation>WARTUNGSARBEITEN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PLAY IN STEAM</source>
        <translation>IN STEAM SPIELEN</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Checking for updates...</source>
        <translation>Suche nach Updates ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applying patch: %1%</source>
        <translation>Patch wird angewendet: %1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applying patches, %1 of %2: %3%</source>
        <translation>Patches werden angewendet, %1 von %2: %3%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uninstalling: %1%</source>
        <translation>Deinstallation: %1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extracting: %1% %2 Mb remaining</source>
        <translation>Entpacken: %1%, noch %2 MB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verifying files: %1%</source>
        <translation>Dateien werden überprüft: %1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installing additional software</source>
        <translation>Zusätzliche Software wird installiert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting for your permission to install additional software</source>
        <translation>Warten auf Ihre Zustimmung zur Installation zusätzlicher Software</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repairing data: %1 MB remaining</source>
        <translation>Daten werden repariert: noch %1 MB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No data has arrived for a while. Trying again</source>
        <extracomment>A download gets no data; the launcher waits for them and asks again.</extracomment>
        <translation>Seit einer Weile kommen keine Daten an. Es wird erneut versucht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading: %1 of %2 MB at %3 %4, peers: %5, seeds: %6</source>
        <translation>Download: %1 von %2 MB mit %3 %4, Peers: %5, Seeds: %6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading: %1 of %2 MB, at %3 %4</source>
        <translation>Download: %1 von %2 MB mit %3 %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloading: %1 of %2 MB, peers: %3, seeds: %4</source>
        <extracomment>Before the download has measured its speed.</extracomment>
        <translation>Download: %1 von %2 MB, Peers: %3, Seeds: %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloading: %1 of %2 MB</source>
        <extracomment>Before the download has measured its speed.</extracomment>
        <translation>Download: %1 von %2 MB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kbit/s</source>
        <translation>kbit/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mbit/s</source>
        <translation>Mbit/s</translation>
    </message>
    <message>
        <location line="+206"/>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Terms of service</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Privacy Policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>The game is already running under your account. Please change the password if you didn’t run the game.</source>
        <translation>Das Spiel läuft bereits unter Ihrem Konto. Wenn Sie es nicht gestartet haben, ändern Sie bitte Ihr Passwort.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Redeem key</source>
        <translation>Key einlösen</translation>
    </message>
</context>
<context>
    <name>GameInstallWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/GameInstallWindow.qml" line="+141"/>
        <source>You cannot install the game to the folder that already contains files. Please select another disk or clear the current folder.</source>
        <translation>Das Spiel kann nicht in einen Ordner installiert werden, der bereits Dateien enthält. Bitte wählen Sie ein anderes Laufwerk oder leeren Sie den Ordner.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You do not have permission to install the game into the selected folder. Select another disk or run Zivivode as an administrator.</source>
        <translation>Sie haben keine Berechtigung, das Spiel in den gewählten Ordner zu installieren. Wählen Sie ein anderes Laufwerk oder starten Sie Zivivode als Administrator.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Something impossible happened</source>
        <translation>Etwas Unmögliches ist passiert</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Installation path</source>
        <translation>Installationspfad</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Create a shortcut in the Start Menu</source>
        <translation>Verknüpfung im Startmenü erstellen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create a menu entry</source>
        <translation>Menüeintrag erstellen</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Required disk space</source>
        <translation>Benötigter Speicherplatz</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Getting data size...</source>
        <translation>Datengröße wird ermittelt ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data size unknown</source>
        <translation>Datengröße unbekannt</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>(available %1)</source>
        <translation>(verfügbar: %1)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Select installation path</source>
        <translation>Installationspfad auswählen</translation>
    </message>
</context>
<context>
    <name>GameStartErrorWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorWindows/GameStartErrorWindow.qml" line="+13"/>
        <source>A connection error occurred. Please check your network devices and start the game again.</source>
        <translation>Verbindungsfehler. Bitte überprüfen Sie Ihre Netzwerkgeräte und starten Sie das Spiel erneut.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The executable file of the game is not defined. Please contact support.</source>
        <translation>Die ausführbare Datei des Spiels ist nicht festgelegt. Bitte wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The executable file of the game was not found. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>Die ausführbare Datei des Spiels wurde nicht gefunden. Bitte überprüfen Sie die Spieldateien in Steam auf Fehler oder wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The defined executable file is invalid. Please contact support.</source>
        <translation>Die festgelegte ausführbare Datei ist ungültig. Bitte wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An unexpected error occurred when starting the game. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>Beim Starten des Spiels ist ein unerwarteter Fehler aufgetreten. Bitte überprüfen Sie die Spieldateien in Steam auf Fehler oder wenden Sie sich an den Support.</translation>
    </message>
</context>
<context>
    <name>GameUpdateNotification</name>
    <message>
        <location filename="../../uiassets/qml/UI/GameUpdateNotification.qml" line="+40"/>
        <source>A new game version is available.</source>
        <translation>Eine neue Spielversion ist verfügbar.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Later</source>
        <translation>Später</translation>
    </message>
</context>
<context>
    <name>GameUpdateWindow</name>
    <message>
        <location filename="../../uiassets/qml/UI/GameUpdateWindow.qml" line="+9"/>
        <location line="+8"/>
        <source>0 bytes</source>
        <translation>0 Byte</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update game</source>
        <translation>Spiel aktualisieren</translation>
    </message>
    <message>
        <location line="+60"/>
        <source> An update (%1) is available for this game.</source>
        <translation> Für dieses Spiel ist ein Update (%1) verfügbar.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/GeneralSection.qml" line="+69"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Hide launcher in tray</source>
        <translation>Launcher in den Infobereich minimieren</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Use hardware acceleration</source>
        <translation>Hardwarebeschleunigung verwenden</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remember me</source>
        <translation>Angemeldet bleiben</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Use a P2P connection</source>
        <translation>P2P-Verbindung verwenden</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Update game when launcher starts</source>
        <translation>Spiel beim Start des Launchers aktualisieren</translation>
    </message>
</context>
<context>
    <name>HTMLGamePage</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HTMLGamePage.qml" line="+77"/>
        <source>Could not load the page content.</source>
        <translation>Der Seiteninhalt konnte nicht geladen werden.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>HTMLTab</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HTMLTab.qml" line="+69"/>
        <source>Could not load the page content.</source>
        <translation>Der Seiteninhalt konnte nicht geladen werden.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>HomeComponent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HomeComponent.qml" line="+90"/>
        <source>Could not load the page content.
Please try again later.</source>
        <translation>Der Seiteninhalt konnte nicht geladen werden.
Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>InfoWindow</name>
    <message>
        <source>Info</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>JwtLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/JwtLoginWindow/JwtLoginWindow.qml" line="+62"/>
        <source>Authentication failed.
Details: %1.</source>
        <translation>Authentifizierung fehlgeschlagen.
Details: %1.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Close Zivivode</source>
        <translation>Zivivode schließen</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Loading game access details...</source>
        <translation>Spielzugriff wird geladen ...</translation>
    </message>
</context>
<context>
    <name>LicenseWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/LicenseWindow.qml" line="+28"/>
        <source>License agreement</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>LoginContextMenu</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/LoginContextMenu.qml" line="+43"/>
        <source>Mail.ru ID #</source>
        <translation>Mail.ru-ID #</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User ID #</source>
        <translation>Benutzer-ID #</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Away</source>
        <translation>Abwesend</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Log out</source>
        <translation>Abmelden</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/LoginWindow.qml" line="+37"/>
        <source>You need to solve the CAPTCHA to continue</source>
        <translation>Lösen Sie das CAPTCHA, um fortzufahren</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Incorrect email/username or password.</source>
        <translation>E-Mail-Adresse/Benutzername oder Passwort falsch.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Account not activated. Please confirm the email.</source>
        <translation>Konto nicht aktiviert. Bitte bestätigen Sie Ihre E-Mail-Adresse.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signing in via username/password not allowed.</source>
        <translation>Die Anmeldung mit Benutzername und Passwort ist nicht zulässig.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User banned.</source>
        <translation>Benutzer gesperrt.</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>Social authentication failed.</source>
        <translation>Anmeldung über soziales Netzwerk fehlgeschlagen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There was a problem with your request: &apos;%1&apos;. Please try again.</source>
        <translation>Bei Ihrer Anfrage ist ein Problem aufgetreten: „%1“. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+154"/>
        <source>Please read and accept the Privacy Policy opened in your browser and sign in again.</source>
        <translation>Bitte lesen und akzeptieren Sie die in Ihrem Browser geöffnete Datenschutzerklärung und melden Sie sich erneut an.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the page does not open automatically, please copy and paste the link into the browser.</source>
        <translation>Falls sich die Seite nicht automatisch öffnet, kopieren Sie den Link bitte in Ihren Browser.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Could not open your browser. Please copy the link and paste it into the browser to sign in.</source>
        <translation>Ihr Browser konnte nicht geöffnet werden. Bitte kopieren Sie den Link in Ihren Browser, um sich anzumelden.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Info</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The sign-in link still works until you start a new sign-in: if you copied it, paste it into your browser to sign in.</source>
        <translation>Der Anmeldelink bleibt gültig, bis Sie eine neue Anmeldung starten: Falls Sie ihn kopiert haben, fügen Sie ihn in Ihren Browser ein, um sich anzumelden.</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Forgot your password?</source>
        <translation>Passwort vergessen?</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Create an account</source>
        <translation>Konto erstellen</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Some games are not available for playing due to maintenance</source>
        <translation>Einige Spiele sind wegen Wartungsarbeiten nicht spielbar</translation>
    </message>
</context>
<context>
    <name>MailruLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/MailruLoginWindow/MailruLoginWindow.qml" line="+13"/>
        <source>Authentication in progress</source>
        <translation>Authentifizierung läuft</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check your Mail.ru client</source>
        <translation>Überprüfen Sie Ihren Mail.ru-Client</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/MainWindow.qml" line="+391"/>
        <source>Please close the following applications and try to update the game once again:</source>
        <translation>Bitte schließen Sie die folgenden Anwendungen und versuchen Sie erneut, das Spiel zu aktualisieren:</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>(the launcher&apos;s log names them)</source>
        <translation>(das Protokoll des Launchers nennt sie)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The repair of the game did not complete:
%1
These files of the game are still missing or damaged:
%2
The game cannot be played until a repair completes. Please try again later; if the repair fails again, contact support and send them the launcher&apos;s log from:
%3</source>
        <translation>Die Reparatur des Spiels wurde nicht abgeschlossen:
%1
Diese Dateien des Spiels fehlen weiterhin oder sind beschädigt:
%2
Das Spiel kann erst gespielt werden, wenn eine Reparatur abgeschlossen ist. Bitte versuchen Sie es später erneut; schlägt die Reparatur wieder fehl, wenden Sie sich an den Support und senden Sie das Protokoll des Launchers aus folgendem Ordner:
%3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The update of the game did not complete:
%1
The launcher could not put back these files of the game:
%2
The game is now neither the build it had nor the new one and cannot be played. Click REPAIR: the repair restores the game&apos;s files.</source>
        <translation>Das Update des Spiels wurde nicht abgeschlossen:
%1
Der Launcher konnte diese Dateien des Spiels nicht wiederherstellen:
%2
Das Spiel ist jetzt weder die Version, die es hatte, noch die neue und kann nicht gespielt werden. Klicken Sie auf „REPARIEREN“: Die Reparatur stellt die Dateien des Spiels wieder her.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The repair of the game stopped before it ended:
%1
The launcher had begun to write the game&apos;s files, and no repair has completed since, so the game cannot be played until one does. REPAIR starts the repair again: please try again later; if the repair fails again, contact support and send them the launcher&apos;s log from:
%2</source>
        <translation>Die Reparatur des Spiels wurde vorzeitig beendet:
%1
Der Launcher hatte bereits begonnen, die Dateien des Spiels zu schreiben, und seitdem wurde keine Reparatur abgeschlossen, daher kann das Spiel erst gespielt werden, wenn eine Reparatur abgeschlossen ist. „REPARIEREN“ startet die Reparatur erneut: Bitte versuchen Sie es später erneut; schlägt die Reparatur wieder fehl, wenden Sie sich an den Support und senden Sie das Protokoll des Launchers aus folgendem Ordner:
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update of the game stopped before it ended:
%1
It was writing the whole game and had begun to write its files, so the game is now neither the build it had nor the new one and cannot be played. Click REPAIR: the repair writes the game&apos;s files again.</source>
        <translation>Das Update des Spiels wurde vorzeitig beendet:
%1
Es schrieb das ganze Spiel neu und hatte bereits begonnen, seine Dateien zu schreiben, daher ist das Spiel jetzt weder die Version, die es hatte, noch die neue und kann nicht gespielt werden. Klicken Sie auf „REPARIEREN“: Die Reparatur schreibt die Dateien des Spiels neu.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1
The launcher&apos;s record of what the update had changed could not be trusted, so nothing was put back. The game cannot be played until a repair completes. Click REPAIR: the repair restores the game&apos;s files.</source>
        <translation>%1
Der Aufzeichnung des Launchers darüber, was das Update geändert hatte, konnte nicht vertraut werden, daher wurde nichts wiederhergestellt. Das Spiel kann erst gespielt werden, wenn eine Reparatur abgeschlossen ist. Klicken Sie auf „REPARIEREN“: Die Reparatur stellt die Dateien des Spiels wieder her.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1
The launcher could not lock the game&apos;s folder, so nothing was put back. The game cannot be played until a repair completes, and a repair too needs a folder the launcher can lock: move the game to a folder on another disk, then click REPAIR.</source>
        <translation>%1
Der Launcher konnte den Ordner des Spiels nicht sperren, daher wurde nichts wiederhergestellt. Das Spiel kann erst gespielt werden, wenn eine Reparatur abgeschlossen ist, und auch eine Reparatur braucht einen Ordner, den der Launcher sperren kann: Verschieben Sie das Spiel in einen Ordner auf einem anderen Laufwerk und klicken Sie dann auf „REPARIEREN“.</translation>
    </message>
    <message>
        <location line="+218"/>
        <source>The update could not reach the server. Please check your internet connection and try again; the update will go on from what it has already downloaded.
The installed version of the game stays as it was and can still be played.</source>
        <translation>Das Update konnte den Server nicht erreichen. Bitte prüfen Sie Ihre Internetverbindung und versuchen Sie es erneut; das Update setzt den Download dort fort, wo er stehen geblieben ist.
Die installierte Version des Spiels bleibt unverändert und kann weiterhin gespielt werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update could not reach the server. Please check your internet connection and try again; the update will go on from what it has already downloaded.
The installed version of the game stays as it was.</source>
        <translation>Das Update konnte den Server nicht erreichen. Bitte prüfen Sie Ihre Internetverbindung und versuchen Sie es erneut; das Update setzt den Download dort fort, wo er stehen geblieben ist.
Die installierte Version des Spiels bleibt unverändert.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not repair the game. Please check your internet connection and try again.</source>
        <translation>Das Spiel konnte nicht repariert werden. Bitte überprüfen Sie Ihre Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not update the game. Please check your internet connection and try again.</source>
        <translation>Das Spiel konnte nicht aktualisiert werden. Bitte überprüfen Sie Ihre Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not install the game. Please check your internet connection and try again.</source>
        <translation>Das Spiel konnte nicht installiert werden. Bitte überprüfen Sie Ihre Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The repair of the game did not complete: the launcher did not run an installer of the game:
%1
Another repair will not help. Please contact support and send them the launcher&apos;s log from:
%2</source>
        <translation>Die Reparatur des Spiels wurde nicht abgeschlossen: Der Launcher hat ein Installationsprogramm des Spiels nicht ausgeführt:
%1
Eine weitere Reparatur hilft nicht. Bitte wenden Sie sich an den Support und senden Sie das Protokoll des Launchers aus folgendem Ordner:
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The repair of the game did not complete:
%1
Please try again later. If the repair fails again, contact support and send them the launcher&apos;s log from:
%2</source>
        <translation>Die Reparatur des Spiels wurde nicht abgeschlossen:
%1
Bitte versuchen Sie es später erneut. Schlägt die Reparatur wieder fehl, wenden Sie sich an den Support und senden Sie das Protokoll des Launchers aus folgendem Ordner:
%2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The update of the game did not complete:
%1
The installed version of the game stays as it was and can still be played.</source>
        <translation>Das Update des Spiels wurde nicht abgeschlossen:
%1
Die installierte Version des Spiels bleibt unverändert und kann weiterhin gespielt werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update of the game did not complete:
%1
The installed version of the game stays as it was. UPDATE starts the update again.</source>
        <translation>Das Update des Spiels wurde nicht abgeschlossen:
%1
Die installierte Version des Spiels bleibt unverändert. „AKTUALISIEREN“ startet das Update erneut.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update of the game did not complete:
%1
The installed version of the game stays as it was.</source>
        <translation>Das Update des Spiels wurde nicht abgeschlossen:
%1
Die installierte Version des Spiels bleibt unverändert.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Game installation failed with error
%1
Please, try again.</source>
        <translation>Die Installation des Spiels ist mit einem Fehler fehlgeschlagen:
%1
Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>This web game cannot start: the built-in browser could not be started.</source>
        <translation>Dieses Webspiel kann nicht starten: Der integrierte Browser konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Game starting failed with error: Invalid game URL. Please contact support.</source>
        <translation>Das Spiel konnte nicht gestartet werden: ungültige Spiel-URL. Bitte wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Some of the game&apos;s files could not be removed. They are still in:
%1
You can delete them yourself.</source>
        <translation>Einige Dateien des Spiels konnten nicht entfernt werden. Sie befinden sich noch in:
%1
Sie können sie selbst löschen.</translation>
    </message>
    <message>
        <location line="+153"/>
        <source>Can’t close launcher while game is running</source>
        <translation>Der Launcher kann nicht geschlossen werden, während das Spiel läuft</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Additional software is required to proceed with the game update. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will run the publisher&apos;s installer with administrator rights: your system may ask you for an administrator&apos;s password.</source>
        <translation>Für das Update des Spiels wird zusätzliche Software benötigt. Mit &lt;strong&gt;Fortfahren&lt;/strong&gt; wird das Installationsprogramm des Publishers mit Administratorrechten ausgeführt; Ihr System fragt Sie dabei möglicherweise nach dem Passwort eines Administrators.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Additional software is required to proceed with the game repair. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will run the publisher&apos;s installer with administrator rights: your system may ask you for an administrator&apos;s password.</source>
        <translation>Für die Reparatur des Spiels wird zusätzliche Software benötigt. Mit &lt;strong&gt;Fortfahren&lt;/strong&gt; wird das Installationsprogramm des Publishers mit Administratorrechten ausgeführt; Ihr System fragt Sie dabei möglicherweise nach dem Passwort eines Administrators.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Additional software is required to proceed with game installation. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will run the publisher&apos;s installer with administrator rights: your system may ask you for an administrator&apos;s password.</source>
        <translation>Für die Installation des Spiels wird zusätzliche Software benötigt. Mit &lt;strong&gt;Fortfahren&lt;/strong&gt; wird das Installationsprogramm des Publishers mit Administratorrechten ausgeführt; Ihr System fragt Sie dabei möglicherweise nach dem Passwort eines Administrators.</translation>
    </message>
    <message>
        <location line="-271"/>
        <source>The launcher did not run an installer of the game:
%1
The game keeps the build it had. Trying again will not help: choose Options, then Repair. The repair restores the game&apos;s files and runs the installers that have not run yet.</source>
        <translation>Der Launcher hat ein Installationsprogramm des Spiels nicht ausgeführt:
%1
Das Spiel behält die Version, die es hatte. Ein neuer Versuch hilft nicht: Wählen Sie „Optionen“ und dann „Reparieren“. Die Reparatur stellt die Dateien des Spiels wieder her und führt die Installationsprogramme aus, die noch nicht gelaufen sind.</translation>
    </message>
    <message>
        <source>%1
It was repairing the game, or updating it with every file of the game, and no repair has completed since, so the game cannot be played until one does. Click REPAIR to carry on with the repair: it writes the game&apos;s files again.</source>
        <translation>%1
Er reparierte das Spiel oder brachte es mit allen Dateien des Spiels auf den neuen Stand, und seitdem wurde keine Reparatur abgeschlossen, daher kann das Spiel erst gespielt werden, wenn eine Reparatur abgeschlossen ist. Klicken Sie auf „REPARIEREN“, um die Reparatur fortzusetzen: Sie schreibt die Dateien des Spiels neu.</translation>
    </message>
    <message>
        <source>The repair of the game did not complete:
%1
The launcher changed nothing in the game.</source>
        <translation>Die Reparatur des Spiels wurde nicht abgeschlossen:
%1
Der Launcher hat nichts am Spiel verändert.</translation>
    </message>
    <message>
        <source>The game could not be installed:
%1</source>
        <translation>Das Spiel konnte nicht installiert werden:
%1</translation>
    </message>
    <message>
        <source>The launcher did not run an installer of the game:
%1
The game keeps the build it had. Trying again will not help: click REPAIR. The repair restores the game&apos;s files and runs the installers that have not run yet.</source>
        <translation>Der Launcher hat ein Installationsprogramm des Spiels nicht ausgeführt:
%1
Das Spiel behält die Version, die es hatte. Ein neuer Versuch hilft nicht: Klicken Sie auf „REPARIEREN“. Die Reparatur stellt die Dateien des Spiels wieder her und führt die Installationsprogramme aus, die noch nicht gelaufen sind.</translation>
    </message>
</context>
<context>
    <name>MainWindowContent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/MainWindowContent.qml" line="+84"/>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>News</source>
        <translation>News</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Store</source>
        <translation>Shop</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>All news</source>
        <translation>Alle News</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Extracting</source>
        <translation>Entpacken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repairing</source>
        <translation>Reparatur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Downloading</source>
        <translation>Download</translation>
    </message>
</context>
<context>
    <name>MaintenanceWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/MaintenanceWindow.qml" line="+137"/>
        <source>You will be able to play the game after maintenance is finished.</source>
        <translation>Sie können das Spiel nach Abschluss der Wartungsarbeiten spielen.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>NewsScreen</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/NewsWindow/NewsScreen.qml" line="+31"/>
        <source>Cannot load the news article — please try again later.</source>
        <translation>Der Artikel kann nicht geladen werden – bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot load the list of news articles — please try again later.</source>
        <translation>Die News können nicht geladen werden – bitte versuchen Sie es später erneut.</translation>
    </message>
</context>
<context>
    <name>NoBrowserMessage</name>
    <message>
        <location filename="../../uiassets/qml/UI/NoBrowserMessage.qml" line="+14"/>
        <source>This content cannot be shown: the built-in browser could not be started.
Games, installation, Play and settings work without it.</source>
        <translation>Dieser Inhalt kann nicht angezeigt werden: Der integrierte Browser konnte nicht gestartet werden.
Spiele, Installation, Spielen und Einstellungen funktionieren auch ohne ihn.</translation>
    </message>
</context>
<context>
    <name>NotEnoughDiskSpaceWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorWindows/NotEnoughDiskSpaceWindow.qml" line="+40"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Discard</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>OneNewsScreen</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/NewsWindow/OneNewsScreen.qml" line="+104"/>
        <source>All news</source>
        <translation>Alle News</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>Cannot load the news article — please try again later.</source>
        <translation>Der Artikel kann nicht geladen werden – bitte versuchen Sie es später erneut.</translation>
    </message>
</context>
<context>
    <name>OpenUrlExternallyWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/OpenUrlExternallyWindow.qml" line="+23"/>
        <source>Opening the website in your browser...</source>
        <translation>Die Website wird in Ihrem Browser geöffnet...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the page does not open automatically, please copy and paste the link into the browser.</source>
        <translation>Falls sich die Seite nicht automatisch öffnet, kopieren Sie den Link bitte in Ihren Browser.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You will be redirected to the website in a few seconds. If it does not happen automatically, please copy and paste the link into the browser.</source>
        <translation>Sie werden in wenigen Sekunden zur Website weitergeleitet. Falls das nicht automatisch geschieht, kopieren Sie den Link bitte in Ihren Browser.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Copy link</source>
        <translation>Link kopieren</translation>
    </message>
</context>
<context>
    <name>OptionsButton</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/OptionsButton.qml" line="+48"/>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Community</source>
        <translation>Community</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Repair</source>
        <translation>Reparieren</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Uninstall</source>
        <translation>Deinstallieren</translation>
    </message>
</context>
<context>
    <name>PlatformLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/PlatformLogin/PlatformLoginWindow.qml" line="+17"/>
        <source>Authorization in progress</source>
        <translation>Autorisierung läuft</translation>
    </message>
    <message>
        <location line="+54"/>
        <location line="+198"/>
        <source>Authentication failed.</source>
        <translation>Authentifizierung fehlgeschlagen.</translation>
    </message>
    <message>
        <location line="-198"/>
        <location line="+33"/>
        <source>Error: </source>
        <translation>Fehler: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The email could not be sent.</source>
        <translation>Die E-Mail konnte nicht gesendet werden.</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter your email address</source>
        <translation>Geben Sie Ihre E-Mail-Adresse ein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Email sent</source>
        <translation>E-Mail gesendet</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>We’ll send a confirmation email to this address</source>
        <translation>Wir senden eine Bestätigungs-E-Mail an diese Adresse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please check your email and confirm the registration. 

After that, launch the game again.</source>
        <translation>Bitte rufen Sie Ihre E-Mails ab und bestätigen Sie die Registrierung. 

Starten Sie danach das Spiel erneut.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Invalid email address</source>
        <translation>Ungültige E-Mail-Adresse</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading...</source>
        <translation>Wird geladen ...</translation>
    </message>
</context>
<context>
    <name>RedeemWindow</name>
    <message>
        <location filename="../../uiassets/qml/RedeemWindow/RedeemWindow.qml" line="+68"/>
        <source>You can&apos;t redeem an empty key</source>
        <translation>Ein leerer Key kann nicht eingelöst werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key redemption failed. Check if the key is correct or contact support.</source>
        <translation>Der Key konnte nicht eingelöst werden. Überprüfen Sie, ob er korrekt ist, oder wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have already activated this game package</source>
        <translation>Sie haben dieses Spielpaket bereits aktiviert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This key is invalid, please try another one</source>
        <translation>Dieser Key ist ungültig, bitte versuchen Sie einen anderen</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Key Redemption</source>
        <translation>Key einlösen</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Enter game key</source>
        <translation>Spiel-Key eingeben</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Thank you!</source>
        <translation>Vielen Dank!</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>You now own the game. It is ready for installation.</source>
        <translation>Das Spiel gehört jetzt Ihnen und kann installiert werden.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Loading...</source>
        <translation>Wird geladen ...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Redeem</source>
        <translation>Einlösen</translation>
    </message>
</context>
<context>
    <name>RegionsComboBox</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/RegionsComboBox.qml" line="+49"/>
        <source>Loading...</source>
        <translation>Wird geladen ...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Changing region will affect your in-game purchases, characters and game patches</source>
        <translation>Ein Regionswechsel wirkt sich auf Ihre In-Game-Käufe, Charaktere und Spiel-Patches aus</translation>
    </message>
</context>
<context>
    <name>RequestRestartWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/RequestRestartWindow.qml" line="+14"/>
        <source>Restart required</source>
        <translation>Neustart erforderlich</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Some changes will take effect after you restart launcher.</source>
        <translation>Einige Änderungen werden erst nach einem Neustart des Launchers wirksam.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Restart now</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Restart later</source>
        <translation>Später neu starten</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/SettingsWindow.qml" line="+67"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound</source>
        <translation>Sound</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Reset to defaults</source>
        <translation>Auf Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SocialLinkingWindow</name>
    <message>
        <location filename="../../uiassets/qml/SocialLinkingWindow/SocialLinkingWindow.qml" line="+85"/>
        <source>Connect your social networks
and find friends to play with</source>
        <translation>Verbinden Sie Ihre sozialen Netzwerke
und finden Sie Freunde zum Spielen</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Connect %1</source>
        <translation>%1 verbinden</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Don’t show this window again</source>
        <translation>Dieses Fenster nicht mehr anzeigen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
</context>
<context>
    <name>SocialList</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/SocialList.qml" line="+75"/>
        <location filename="../../uiassets/qml/SocialLinkingWindow/SocialList.qml" line="+68"/>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>StorePage</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/StoreWindow/StorePage.qml" line="+17"/>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Refresh</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Cannot load Steam overlay</source>
        <translation>Steam-Overlay kann nicht geladen werden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot load store</source>
        <translation>Shop kann nicht geladen werden</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Please wait — the store will now open without using Steam overlay</source>
        <translation>Bitte warten – der Shop wird jetzt ohne Steam-Overlay geöffnet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Something went wrong...</source>
        <translation>Etwas ist schiefgelaufen ...</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Refresh page</source>
        <translation>Seite neu laden</translation>
    </message>
</context>
<context>
    <name>StoreScreen</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/StoreWindow/StoreScreen.qml" line="+115"/>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>SystemTrayIcon</name>
    <message>
        <location filename="../../uiassets/qml/UI/SystemTrayIcon.qml" line="+36"/>
        <source>Notification</source>
        <translation>Benachrichtigung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can find Zivivode in your system tray now</source>
        <translation>Zivivode befindet sich jetzt im Infobereich</translation>
    </message>
</context>
<context>
    <name>UninstallWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/UninstallWindow.qml" line="+34"/>
        <source>Uninstall the game?</source>
        <translation>Spiel deinstallieren?</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Are you sure you want to uninstall %1? 

 Uninstalling the game will clear the content in the folder: 
 %2</source>
        <translation>Möchten Sie %1 wirklich deinstallieren? 

 Beim Deinstallieren wird der Inhalt dieses Ordners gelöscht: 
 %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Uninstall</source>
        <translation>Deinstallieren</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ZivivodeUpdateWindow</name>
    <message>
        <location filename="../../uiassets/qml/ZivivodeUpdateWindow/ZivivodeUpdateWindow.qml" line="+26"/>
        <source>Progress: %1% </source>
        <translation>Fortschritt: %1% </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Downloading launcher update</source>
        <translation>Launcher-Update wird heruntergeladen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unpacking launcher update</source>
        <translation>Launcher-Update wird entpackt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checking for updates</source>
        <translation>Suche nach Updates</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Update</source>
        <translation>Update</translation>
    </message>
</context>
</TS>
