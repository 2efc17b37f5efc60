<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AboutSection</name>
    <message>
        <source>Show license</source>
        <translation>Lizenz anzeigen</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Hide email</source>
        <translation>E-Mail-Adresse verbergen</translation>
    </message>
    <message>
        <source>Social accounts</source>
        <translation>Social-Media-Konten</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Name is missing</source>
        <translation>Kein Name angegeben</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Add social network</source>
        <translation>Soziales Netzwerk hinzufügen</translation>
    </message>
    <message>
        <source>Add another network</source>
        <translation>Weiteres Netzwerk hinzufügen</translation>
    </message>
</context>
<context>
    <name>AdvertisingBanner</name>
    <message>
        <source>%1d %2h %3m </source>
        <translation>%1 T %2 Std %3 Min </translation>
    </message>
</context>
<context>
    <name>AskPermissionsWindow</name>
    <message>
        <source>Allow</source>
        <translation>Zulassen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>You need to allow Zivivode to make changes to your PC in order to operate correctly. Clicking &lt;strong&gt;Allow&lt;/strong&gt; will redirect you to the User Account Control window to enable the changes. Clicking &lt;strong&gt;Discard&lt;/strong&gt; will close Zivivode.</source>
        <translation>Damit Zivivode richtig funktioniert, müssen Sie ihm erlauben, Änderungen an Ihrem Computer vorzunehmen. Mit &lt;strong&gt;Zulassen&lt;/strong&gt; gelangen Sie zum Fenster der Benutzerkontensteuerung, um die Änderungen freizugeben. Mit &lt;strong&gt;Ablehnen&lt;/strong&gt; wird Zivivode beendet.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>BasePart</name>
    <message>
        <source>Sign in with %1</source>
        <translation>Mit %1 anmelden</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Angemeldet bleiben</translation>
    </message>
    <message>
        <source>LOADING</source>
        <translation>WIRD GELADEN</translation>
    </message>
    <message>
        <source>SIGN IN</source>
        <translation>ANMELDEN</translation>
    </message>
<message>
        <source>Enter at least %1 characters</source>
        <extracomment>Under the password field; %1 is 6.</extracomment>
        <translation>Geben Sie mindestens %1 Zeichen ein</translation>
    </message>
    </context>
<context>
    <name>DisconnectAccountWindow</name>
    <message>
        <source>Disconnect account</source>
        <translation>Konto trennen</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect your %1 account from Zivivode?</source>
        <translation>Möchten Sie Ihr %1-Konto wirklich von Zivivode trennen?</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DravoLoginWindow</name>
    <message>
        <source>Check your Dravo client</source>
        <translation>Überprüfen Sie Ihren Dravo-Client</translation>
    </message>
</context>
<context>
    <name>Dummy</name>
    <message>
        <source>There are no games yet. Please come back later.</source>
        <translation>Noch keine Spiele verfügbar. Bitte schauen Sie später wieder vorbei.</translation>
    </message>
</context>
<context>
    <name>ErrorReportWindow</name>
    <message>
        <source>Error report</source>
        <translation>Fehlerbericht</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Sending error data</source>
        <translation>Fehlerdaten werden gesendet</translation>
    </message>
    <message>
        <source>A fatal error has occured. The application will be closed.</source>
        <translation>Ein schwerwiegender Fehler ist aufgetreten. Die Anwendung wird geschlossen.</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>Problem melden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ErrorWindow</name>
    <message>
        <source>Authorization error. Please log in once again.</source>
        <translation>Autorisierungsfehler. Bitte melden Sie sich erneut an.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>FileErrorWindow</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GameAccessItem</name>
    <message>
        <source>Loading game access details...</source>
        <translation>Spielzugriff wird geladen ...</translation>
    </message>
</context>
<context>
    <name>GameComponent</name>
    <message>
        <source>Please close the following applications and try to repair the game once again:</source>
        <translation>Bitte schließen Sie die folgenden Anwendungen und versuchen Sie erneut, das Spiel zu reparieren:</translation>
    </message>
    <message>
        <source>Please close the following applications and try to uninstall the game once again:</source>
        <translation>Bitte schließen Sie die folgenden Anwendungen und versuchen Sie erneut, das Spiel zu deinstallieren:</translation>
    </message>
    <message>
        <source>Game files are being removed right now. Please try to uninstall the game again in a moment.</source>
        <translation>Spieldateien werden gerade entfernt. Bitte versuchen Sie es gleich noch einmal mit der Deinstallation.</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>INSTALLIEREN</translation>
    </message>
    <message>
        <source>BUSY</source>
        <translation>BITTE WARTEN</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>SPIELEN</translation>
    </message>
    <message>
        <source>IN GAME</source>
        <translation>IM SPIEL</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>AKTUALISIEREN</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kaufen</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Wird verarbeitet</translation>
    </message>
    <message>
        <source>UNDER MAINTENANCE</source>
        <translation>WARTUNGSARBEITEN</translation>
    </message>
    <message>
        <source>PLAY IN STEAM</source>
        <translation>IN STEAM SPIELEN</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Suche nach Updates ...</translation>
    </message>
    <message>
        <source>Applying patch: %1%</source>
        <translation>Patch wird angewendet: %1%</translation>
    </message>
    <message>
        <source>Applying patches, %1 of %2: %3%</source>
        <translation>Patches werden angewendet, %1 von %2: %3%</translation>
    </message>
    <message>
        <source>Uninstalling: %1%</source>
        <translation>Deinstallation: %1%</translation>
    </message>
    <message>
        <source>Extracting: %1% %2 Mb remaining</source>
        <translation>Entpacken: %1%, noch %2 MB</translation>
    </message>
    <message>
        <source>Verifying files: %1%</source>
        <translation>Dateien werden überprüft: %1%</translation>
    </message>
    <message>
        <source>Repairing data: %1 MB remaining</source>
        <translation>Daten werden repariert: noch %1 MB</translation>
    </message>
    <message>
        <source>Downloading: %1 of %2 MB at %3 %4, peers: %5, seeds: %6</source>
        <translation>Download: %1 von %2 MB mit %3 %4, Peers: %5, Seeds: %6</translation>
    </message>
    <message>
        <source>Downloading: %1 of %2 MB, at %3 %4</source>
        <translation>Download: %1 von %2 MB mit %3 %4</translation>
    </message>
    <message>
        <source>kbit/s</source>
        <translation>kbit/s</translation>
    </message>
    <message>
        <source>Mbit/s</source>
        <translation>Mbit/s</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Terms of service</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>The game is already running under your account. Please change the password if you didn’t run the game.</source>
        <translation>Das Spiel läuft bereits unter Ihrem Konto. Wenn Sie es nicht gestartet haben, ändern Sie bitte Ihr Passwort.</translation>
    </message>
    <message>
        <source>Redeem key</source>
        <translation>Key einlösen</translation>
    </message>
</context>
<context>
    <name>GameInstallWindow</name>
    <message>
        <source>You cannot install the game to the folder that already contains files. Please select another disk or clear the current folder.</source>
        <translation>Das Spiel kann nicht in einen Ordner installiert werden, der bereits Dateien enthält. Bitte wählen Sie ein anderes Laufwerk oder leeren Sie den Ordner.</translation>
    </message>
    <message>
        <source>You do not have permission to install the game into the selected folder. Select another disk or run Zivivode as an administrator.</source>
        <translation>Sie haben keine Berechtigung, das Spiel in den gewählten Ordner zu installieren. Wählen Sie ein anderes Laufwerk oder starten Sie Zivivode als Administrator.</translation>
    </message>
    <message>
        <source>Something impossible happened</source>
        <translation>Etwas Unmögliches ist passiert</translation>
    </message>
    <message>
        <source>Installation path</source>
        <translation>Installationspfad</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Create a shortcut in the Start Menu</source>
        <translation>Verknüpfung im Startmenü erstellen</translation>
    </message>
    <message>
        <source>Create a menu entry</source>
        <translation>Menüeintrag erstellen</translation>
    </message>
    <message>
        <source>Required disk space</source>
        <translation>Benötigter Speicherplatz</translation>
    </message>
    <message>
        <source>Getting data size...</source>
        <translation>Datengröße wird ermittelt ...</translation>
    </message>
    <message>
        <source>Data size unknown</source>
        <translation>Datengröße unbekannt</translation>
    </message>
    <message>
        <source>(available %1)</source>
        <translation>(verfügbar: %1)</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Select installation path</source>
        <translation>Installationspfad auswählen</translation>
    </message>
</context>
<context>
    <name>GameStartErrorWindow</name>
    <message>
        <source>A connection error occurred. Please check your network devices and start the game again.</source>
        <translation>Verbindungsfehler. Bitte überprüfen Sie Ihre Netzwerkgeräte und starten Sie das Spiel erneut.</translation>
    </message>
    <message>
        <source>The executable file of the game is not defined. Please contact support.</source>
        <translation>Die ausführbare Datei des Spiels ist nicht festgelegt. Bitte wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <source>The executable file of the game was not found. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>Die ausführbare Datei des Spiels wurde nicht gefunden. Bitte überprüfen Sie die Spieldateien in Steam auf Fehler oder wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <source>The defined executable file is invalid. Please contact support.</source>
        <translation>Die festgelegte ausführbare Datei ist ungültig. Bitte wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <source>An unexpected error occurred when starting the game. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>Beim Starten des Spiels ist ein unerwarteter Fehler aufgetreten. Bitte überprüfen Sie die Spieldateien in Steam auf Fehler oder wenden Sie sich an den Support.</translation>
    </message>
</context>
<context>
    <name>GameUpdateNotification</name>
    <message>
        <source>A new game version is available.</source>
        <translation>Eine neue Spielversion ist verfügbar.</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
</context>
<context>
    <name>GameUpdateWindow</name>
    <message>
        <source>0 bytes</source>
        <translation>0 Byte</translation>
    </message>
    <message>
        <source>Update game</source>
        <translation>Spiel aktualisieren</translation>
    </message>
    <message>
        <source> An update (%1) is available for this game.</source>
        <translation> Für dieses Spiel ist ein Update (%1) verfügbar.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Hide launcher in tray</source>
        <translation>Launcher in den Infobereich minimieren</translation>
    </message>
    <message>
        <source>Use hardware acceleration</source>
        <translation>Hardwarebeschleunigung verwenden</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Angemeldet bleiben</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Use a P2P connection</source>
        <translation>P2P-Verbindung verwenden</translation>
    </message>
    <message>
        <source>Update game when launcher starts</source>
        <translation>Spiel beim Start des Launchers aktualisieren</translation>
    </message>
</context>
<context>
    <name>HTMLGamePage</name>
    <message>
        <source>Could not load the page content.</source>
        <translation>Der Seiteninhalt konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>HTMLTab</name>
    <message>
        <source>Could not load the page content.</source>
        <translation>Der Seiteninhalt konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>HomeComponent</name>
    <message>
        <source>Could not load the page content.
Please try again later.</source>
        <translation>Der Seiteninhalt konnte nicht geladen werden.
Bitte versuchen Sie es später erneut.</translation>
    </message>
</context>
<context>
    <name>JwtLoginWindow</name>
    <message>
        <source>Authentication failed.
Details: %1.</source>
        <translation>Authentifizierung fehlgeschlagen.
Details: %1.</translation>
    </message>
    <message>
        <source>Close Zivivode</source>
        <translation>Zivivode schließen</translation>
    </message>
    <message>
        <source>Loading game access details...</source>
        <translation>Spielzugriff wird geladen ...</translation>
    </message>
</context>
<context>
    <name>LicenseWindow</name>
    <message>
        <source>License agreement</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>LoginContextMenu</name>
    <message>
        <source>Mail.ru ID #</source>
        <translation>Mail.ru-ID #</translation>
    </message>
    <message>
        <source>User ID #</source>
        <translation>Benutzer-ID #</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Abwesend</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Abmelden</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>You need to solve the CAPTCHA to continue</source>
        <translation>Lösen Sie das CAPTCHA, um fortzufahren</translation>
    </message>
    <message>
        <source>Incorrect email/username or password.</source>
        <translation>E-Mail-Adresse/Benutzername oder Passwort falsch.</translation>
    </message>
    <message>
        <source>Account not activated. Please confirm the email.</source>
        <translation>Konto nicht aktiviert. Bitte bestätigen Sie Ihre E-Mail-Adresse.</translation>
    </message>
    <message>
        <source>Signing in via username/password not allowed.</source>
        <translation>Die Anmeldung mit Benutzername und Passwort ist nicht zulässig.</translation>
    </message>
    <message>
        <source>User banned.</source>
        <translation>Benutzer gesperrt.</translation>
    </message>
    <message>
        <source>Social authentication failed.</source>
        <translation>Anmeldung über soziales Netzwerk fehlgeschlagen.</translation>
    </message>
    <message>
        <source>There was a problem with your request: '%1'. Please try again.</source>
        <translation>Bei Ihrer Anfrage ist ein Problem aufgetreten: „%1“. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Please read and accept the Privacy Policy opened in your browser and sign in again.</source>
        <translation>Bitte lesen und akzeptieren Sie die in Ihrem Browser geöffnete Datenschutzerklärung und melden Sie sich erneut an.</translation>
    </message>
    <message>
        <source>If the page does not open automatically, please copy and paste the link into the browser.</source>
        <translation>Falls sich die Seite nicht automatisch öffnet, kopieren Sie den Link bitte in Ihren Browser.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Could not open the link. Please try again and follow the instructions in the window that appears.</source>
        <translation>Der Link konnte nicht geöffnet werden. Bitte versuchen Sie es erneut und folgen Sie den Anweisungen im angezeigten Fenster.</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Passwort vergessen?</translation>
    </message>
    <message>
        <source>Create an account</source>
        <translation>Konto erstellen</translation>
    </message>
    <message>
        <source>Some games are not available for playing due to maintenance</source>
        <translation>Einige Spiele sind wegen Wartungsarbeiten nicht spielbar</translation>
    </message>
</context>
<context>
    <name>MailruLoginWindow</name>
    <message>
        <source>Authentication in progress</source>
        <translation>Authentifizierung läuft</translation>
    </message>
    <message>
        <source>Check your Mail.ru client</source>
        <translation>Überprüfen Sie Ihren Mail.ru-Client</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Please close the following applications and try to update the game once again:</source>
        <translation>Bitte schließen Sie die folgenden Anwendungen und versuchen Sie erneut, das Spiel zu aktualisieren:</translation>
    </message>
    <message>
        <source>Could not install the game. Please check your internet connection and try again.</source>
        <translation>Das Spiel konnte nicht installiert werden. Bitte überprüfen Sie Ihre Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Game installation failed with error
%1
Please, try again.</source>
        <translation>Die Installation des Spiels ist mit einem Fehler fehlgeschlagen:
%1
Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Game starting failed with error: Invalid game URL. Please contact support.</source>
        <translation>Das Spiel konnte nicht gestartet werden: ungültige Spiel-URL. Bitte wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <source>Can’t close launcher while game is running</source>
        <translation>Der Launcher kann nicht geschlossen werden, während das Spiel läuft</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>Additional software is required to proceed with game installation. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will redirect you to the User Account Control window to enable additional software installation.</source>
        <translation>Für die Installation des Spiels wird zusätzliche Software benötigt. Mit &lt;strong&gt;Fortfahren&lt;/strong&gt; gelangen Sie zum Fenster der Benutzerkontensteuerung, um die Installation der zusätzlichen Software zu erlauben.</translation>
    </message>
</context>
<context>
    <name>MainWindowContent</name>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>News</source>
        <translation>News</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Shop</translation>
    </message>
    <message>
        <source>All news</source>
        <translation>Alle News</translation>
    </message>
    <message>
        <source>Extracting</source>
        <translation>Entpacken</translation>
    </message>
    <message>
        <source>Repairing</source>
        <translation>Reparatur</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Download</translation>
    </message>
</context>
<context>
    <name>MaintenanceWindow</name>
    <message>
        <source>You will be able to play the game after maintenance is finished.</source>
        <translation>Sie können das Spiel nach Abschluss der Wartungsarbeiten spielen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>NewsScreen</name>
    <message>
        <source>Cannot load the news article — please try again later.</source>
        <translation>Der Artikel kann nicht geladen werden – bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Cannot load the list of news articles — please try again later.</source>
        <translation>Die News können nicht geladen werden – bitte versuchen Sie es später erneut.</translation>
    </message>
</context>
<context>
    <name>NotEnoughDiskSpaceWindow</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>OneNewsScreen</name>
    <message>
        <source>All news</source>
        <translation>Alle News</translation>
    </message>
    <message>
        <source>Cannot load the news article — please try again later.</source>
        <translation>Der Artikel kann nicht geladen werden – bitte versuchen Sie es später erneut.</translation>
    </message>
</context>
<context>
    <name>OpenUrlExternallyWindow</name>
    <message>
        <source>You will be redirected to the website in a few seconds. If it does not happen automatically, please copy and paste the link into the browser.</source>
        <translation>Sie werden in wenigen Sekunden zur Website weitergeleitet. Falls das nicht automatisch geschieht, kopieren Sie den Link bitte in Ihren Browser.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Link kopieren</translation>
    </message>
</context>
<context>
    <name>OptionsButton</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Community</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparieren</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Deinstallieren</translation>
    </message>
</context>
<context>
    <name>PlatformLoginWindow</name>
    <message>
        <source>Authorization in progress</source>
        <translation>Autorisierung läuft</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Authentifizierung fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Fehler: </translation>
    </message>
    <message>
        <source>The email could not be sent.</source>
        <translation>Die E-Mail konnte nicht gesendet werden.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Enter your email address</source>
        <translation>Geben Sie Ihre E-Mail-Adresse ein</translation>
    </message>
    <message>
        <source>Email sent</source>
        <translation>E-Mail gesendet</translation>
    </message>
    <message>
        <source>We’ll send a confirmation email to this address</source>
        <translation>Wir senden eine Bestätigungs-E-Mail an diese Adresse</translation>
    </message>
    <message>
        <source>Please check your email and confirm the registration. 

After that, launch the game again.</source>
        <translation>Bitte rufen Sie Ihre E-Mails ab und bestätigen Sie die Registrierung. 

Starten Sie danach das Spiel erneut.</translation>
    </message>
    <message>
        <source>Invalid email address</source>
        <translation>Ungültige E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen ...</translation>
    </message>
</context>
<context>
    <name>RedeemWindow</name>
    <message>
        <source>You can't redeem an empty key</source>
        <translation>Ein leerer Key kann nicht eingelöst werden</translation>
    </message>
    <message>
        <source>Key redemption failed. Check if the key is correct or contact support.</source>
        <translation>Der Key konnte nicht eingelöst werden. Überprüfen Sie, ob er korrekt ist, oder wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <source>You have already activated this game package</source>
        <translation>Sie haben dieses Spielpaket bereits aktiviert</translation>
    </message>
    <message>
        <source>This key is invalid, please try another one</source>
        <translation>Dieser Key ist ungültig, bitte versuchen Sie einen anderen</translation>
    </message>
    <message>
        <source>Key Redemption</source>
        <translation>Key einlösen</translation>
    </message>
    <message>
        <source>Enter game key</source>
        <translation>Spiel-Key eingeben</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Vielen Dank!</translation>
    </message>
    <message>
        <source>You now own the game. It is ready for installation.</source>
        <translation>Das Spiel gehört jetzt Ihnen und kann installiert werden.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen ...</translation>
    </message>
    <message>
        <source>Redeem</source>
        <translation>Einlösen</translation>
    </message>
</context>
<context>
    <name>RegionsComboBox</name>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen ...</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Changing region will affect your in-game purchases, characters and game patches</source>
        <translation>Ein Regionswechsel wirkt sich auf Ihre In-Game-Käufe, Charaktere und Spiel-Patches aus</translation>
    </message>
</context>
<context>
    <name>RequestRestartWindow</name>
    <message>
        <source>Restart required</source>
        <translation>Neustart erforderlich</translation>
    </message>
    <message>
        <source>Some changes will take effect after you restart launcher.</source>
        <translation>Einige Änderungen werden erst nach einem Neustart des Launchers wirksam.</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message>
        <source>Restart later</source>
        <translation>Später neu starten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SocialLinkingWindow</name>
    <message>
        <source>Connect your social networks
and find friends to play with</source>
        <translation>Verbinden Sie Ihre sozialen Netzwerke
und finden Sie Freunde zum Spielen</translation>
    </message>
    <message>
        <source>Connect %1</source>
        <translation>%1 verbinden</translation>
    </message>
    <message>
        <source>Don’t show this window again</source>
        <translation>Dieses Fenster nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
</context>
<context>
    <name>SocialList</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>StorePage</name>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Cannot load Steam overlay</source>
        <translation>Steam-Overlay kann nicht geladen werden</translation>
    </message>
    <message>
        <source>Cannot load store</source>
        <translation>Shop kann nicht geladen werden</translation>
    </message>
    <message>
        <source>Please wait — the store will now open without using Steam overlay</source>
        <translation>Bitte warten – der Shop wird jetzt ohne Steam-Overlay geöffnet</translation>
    </message>
    <message>
        <source>Something went wrong...</source>
        <translation>Etwas ist schiefgelaufen ...</translation>
    </message>
    <message>
        <source>Refresh page</source>
        <translation>Seite neu laden</translation>
    </message>
</context>
<context>
    <name>StoreScreen</name>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>SystemTrayIcon</name>
    <message>
        <source>Notification</source>
        <translation>Benachrichtigung</translation>
    </message>
    <message>
        <source>You can find Zivivode in your system tray now</source>
        <translation>Zivivode befindet sich jetzt im Infobereich</translation>
    </message>
</context>
<context>
    <name>UninstallWindow</name>
    <message>
        <source>Uninstall the game?</source>
        <translation>Spiel deinstallieren?</translation>
    </message>
    <message>
        <source>Are you sure you want to uninstall %1? 

 Uninstalling the game will clear the content in the folder: 
 %2</source>
        <translation>Möchten Sie %1 wirklich deinstallieren? 

 Beim Deinstallieren wird der Inhalt dieses Ordners gelöscht: 
 %2</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Deinstallieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ZivivodeUpdateWindow</name>
    <message>
        <source>Progress: %1% </source>
        <translation>Fortschritt: %1% </translation>
    </message>
    <message>
        <source>Downloading launcher update</source>
        <translation>Launcher-Update wird heruntergeladen</translation>
    </message>
    <message>
        <source>Unpacking launcher update</source>
        <translation>Launcher-Update wird entpackt</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Suche nach Updates</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
</context>
</TS>