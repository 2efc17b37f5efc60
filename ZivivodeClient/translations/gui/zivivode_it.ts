<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>AboutSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/AboutSection.qml" line="+63"/>
        <source>Show license</source>
        <translation>Mostra licenza</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/AccountSection.qml" line="+121"/>
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Hide email</source>
        <translation>Nascondi indirizzo e-mail</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Social accounts</source>
        <translation>Account social</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Name is missing</source>
        <translation>Nome mancante</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Disconnect</source>
        <translation>Scollega</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Add social network</source>
        <translation>Aggiungi social network</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add another network</source>
        <translation>Aggiungi un altro social</translation>
    </message>
</context>
<context>
    <name>AdvertisingBanner</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/AdBanners/AdvertisingBanner.qml" line="+332"/>
        <source>%1d %2h %3m </source>
        <translation>%1 g %2 h %3 min </translation>
    </message>
</context>
<context>
    <name>AskPermissionsWindow</name>
    <message>
        <location filename="../../uiassets/qml/AskPermissionsWindow/AskPermissionsWindow.qml" line="+14"/>
        <source>Allow</source>
        <translation>Consenti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You need to allow Zivivode to make changes to your PC in order to operate correctly. Clicking &lt;strong&gt;Allow&lt;/strong&gt; will ask your system for administrator rights to prepare Zivivode&apos;s folder: you may be asked for an administrator&apos;s password. Clicking &lt;strong&gt;Discard&lt;/strong&gt; will close Zivivode.</source>
        <translation>Per funzionare correttamente, Zivivode deve essere autorizzato ad apportare modifiche al PC. Facendo clic su &lt;strong&gt;Consenti&lt;/strong&gt; verranno richiesti al sistema i diritti di amministratore per preparare la cartella di Zivivode: potrebbe essere richiesta la password di un amministratore. Facendo clic su &lt;strong&gt;Rifiuta&lt;/strong&gt; Zivivode verrà chiuso.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Info</source>
        <translation>Avviso</translation>
    </message>
</context>
<context>
    <name>BasePart</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/BasePart.qml" line="+31"/>
        <source>Sign in with %1</source>
        <translation>Accedi con %1</translation>
    </message>
    <message>
        <location line="+205"/>
        <source>Email</source>
        <translation>Indirizzo e-mail</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Remember me</source>
        <translation>Ricordami</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>LOADING</source>
        <translation>CARICAMENTO</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SIGN IN</source>
        <translation>ACCEDI</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Could not connect to the server. Please check your internet connection and try again.</source>
        <translation>Impossibile connettersi al server. Controllare la connessione a Internet e riprovare.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <location line="-161"/>
        <source>Enter at least %1 characters</source>
        <extracomment>Under the password field; %1 is 6.</extracomment>
        <translation>Inserire almeno %1 caratteri</translation>
    </message>
</context>
<context>
    <name>DisconnectAccountWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/DisconnectAccountWindow.qml" line="+14"/>
        <source>Disconnect account</source>
        <translation>Scollega account</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Are you sure you want to disconnect your %1 account from Zivivode?</source>
        <translation>Scollegare l&apos;account %1 da Zivivode?</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Disconnect</source>
        <translation>Scollega</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DravoLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/DravoLoginWindow/DravoLoginWindow.qml" line="+12"/>
        <source>Check your Dravo client</source>
        <translation>Controllare il client Dravo</translation>
    </message>
</context>
<context>
    <name>Dummy</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/Dummy.qml" line="+24"/>
        <source>There are no games yet. Please come back later.</source>
        <translation>Non ci sono ancora giochi disponibili. Torni più tardi.</translation>
    </message>
</context>
<context>
    <name>ErrorReportWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorReportWindow/ErrorReportWindow.qml" line="+41"/>
        <source>Error report</source>
        <translation>Segnalazione errore</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Sending error data</source>
        <translation>Invio dei dati dell&apos;errore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A fatal error has occured. The application will be closed.</source>
        <translation>Si è verificato un errore irreversibile. L&apos;applicazione verrà chiusa.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Report an issue</source>
        <translation>Segnala un problema</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ErrorWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/ErrorWindow.qml" line="+14"/>
        <source>Authorization error. Please log in once again.</source>
        <translation>Errore di autorizzazione. Effettuare di nuovo l&apos;accesso.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Error</source>
        <translation>Errore</translation>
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
        <translation>Errore</translation>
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
        <translation>Caricamento degli accessi ai giochi…</translation>
    </message>
</context>
<context>
    <name>GameComponent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/GameComponent.qml" line="+126"/>
        <source>Please close the following applications and try to repair the game once again:</source>
        <translation>Chiudere le seguenti applicazioni e riprovare a riparare il gioco:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please close the following applications and try to uninstall the game once again:</source>
        <translation>Chiudere le seguenti applicazioni e riprovare a disinstallare il gioco:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Game files are being removed right now. Please try to uninstall the game again in a moment.</source>
        <translation>I file del gioco sono in fase di rimozione. Riprovare a disinstallare il gioco tra qualche istante.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing was removed: another disk is mounted inside the game&apos;s folder, at:
%1
The game stays installed. Unmount that disk, then choose Uninstall again.</source>
        <translation>Non è stato rimosso nulla: un altro disco è montato all&apos;interno della cartella del gioco, in:
%1
Il gioco resta installato. Smontare quel disco, quindi scegliere di nuovo «Disinstalla».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing was removed: the launcher could not lock the game&apos;s folder, so another launcher could change it at the same time:
%1
The game stays installed.</source>
        <translation>Non è stato rimosso nulla: il launcher non è riuscito a bloccare la cartella del gioco, quindi un altro launcher avrebbe potuto modificarla contemporaneamente:
%1
Il gioco resta installato.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Another launcher is working on this game&apos;s files. Please try to uninstall the game again once it has finished.</source>
        <translation>Un altro launcher sta lavorando sui file di questo gioco. Riprovare a disinstallare il gioco al termine.</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>INSTALL</source>
        <translation>INSTALLA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BUSY</source>
        <translation>ATTENDERE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PLAY</source>
        <translation>GIOCA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IN GAME</source>
        <translation>IN GIOCO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UPDATE</source>
        <translation>AGGIORNA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>REPAIR</source>
        <translation>RIPARA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Buy</source>
        <translation>Acquista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Processing</source>
        <translation>In elaborazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UNDER MAINTENANCE</source>
        <translation>IN MANUTENZIONE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PLAY IN STEAM</source>
        <translation>GIOCA SU STEAM</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Checking for updates...</source>
        <translation>Ricerca di aggiornamenti…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applying patch: %1%</source>
        <translation>Applicazione della patch: %1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applying patches, %1 of %2: %3%</source>
        <translation>Applicazione delle patch, %1 di %2: %3%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uninstalling: %1%</source>
        <translation>Disinstallazione: %1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extracting: %1% %2 Mb remaining</source>
        <translation>Estrazione: %1%, %2 MB rimanenti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verifying files: %1%</source>
        <translation>Verifica dei file: %1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installing additional software</source>
        <translation>Installazione del software aggiuntivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting for your permission to install additional software</source>
        <translation>In attesa dell&apos;autorizzazione a installare il software aggiuntivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repairing data: %1 MB remaining</source>
        <translation>Riparazione dei dati: %1 MB rimanenti</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No data has arrived for a while. Trying again</source>
        <extracomment>A download gets no data; the launcher waits for them and asks again.</extracomment>
        <translation>Da un po&apos; non arrivano dati. Nuovo tentativo in corso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading: %1 of %2 MB at %3 %4, peers: %5, seeds: %6</source>
        <translation>Download: %1 di %2 MB a %3 %4, peer: %5, seed: %6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading: %1 of %2 MB, at %3 %4</source>
        <translation>Download: %1 di %2 MB a %3 %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloading: %1 of %2 MB, peers: %3, seeds: %4</source>
        <extracomment>Before the download has measured its speed.</extracomment>
        <translation>Download: %1 di %2 MB, peer: %3, seed: %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloading: %1 of %2 MB</source>
        <extracomment>Before the download has measured its speed.</extracomment>
        <translation>Download: %1 di %2 MB</translation>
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
        <translation>Assistenza</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Terms of service</source>
        <translation>Termini di servizio</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Privacy Policy</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>The game is already running under your account. Please change the password if you didn’t run the game.</source>
        <translation>Il gioco è già in esecuzione con questo account. Se non lo ha avviato lei, cambi la password.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Redeem key</source>
        <translation>Riscatta codice</translation>
    </message>
</context>
<context>
    <name>GameInstallWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/GameInstallWindow.qml" line="+141"/>
        <source>You cannot install the game to the folder that already contains files. Please select another disk or clear the current folder.</source>
        <translation>Impossibile installare il gioco in una cartella che contiene già dei file. Selezionare un altro disco o svuotare la cartella corrente.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You do not have permission to install the game into the selected folder. Select another disk or run Zivivode as an administrator.</source>
        <translation>Non si dispone dell&apos;autorizzazione per installare il gioco nella cartella selezionata. Selezionare un altro disco o eseguire Zivivode come amministratore.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Something impossible happened</source>
        <translation>Si è verificato un errore imprevisto</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Installation path</source>
        <translation>Percorso di installazione</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Create a shortcut in the Start Menu</source>
        <translation>Crea un collegamento nel menu Start</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create a menu entry</source>
        <translation>Crea una voce di menu</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Required disk space</source>
        <translation>Spazio su disco necessario</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Getting data size...</source>
        <translation>Calcolo delle dimensioni dei dati…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data size unknown</source>
        <translation>Dimensioni dei dati sconosciute</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>(available %1)</source>
        <translation>(disponibili: %1)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Install</source>
        <translation>Installa</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Select installation path</source>
        <translation>Seleziona il percorso di installazione</translation>
    </message>
</context>
<context>
    <name>GameStartErrorWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorWindows/GameStartErrorWindow.qml" line="+13"/>
        <source>A connection error occurred. Please check your network devices and start the game again.</source>
        <translation>Si è verificato un errore di connessione. Controllare i dispositivi di rete e avviare di nuovo il gioco.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The executable file of the game is not defined. Please contact support.</source>
        <translation>Il file eseguibile del gioco non è definito. Contattare l&apos;assistenza.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The executable file of the game was not found. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>Il file eseguibile del gioco non è stato trovato. Verificare l&apos;integrità dei file del gioco in Steam o contattare l&apos;assistenza.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The defined executable file is invalid. Please contact support.</source>
        <translation>Il file eseguibile indicato non è valido. Contattare l&apos;assistenza.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An unexpected error occurred when starting the game. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>Si è verificato un errore imprevisto durante l&apos;avvio del gioco. Verificare l&apos;integrità dei file del gioco in Steam o contattare l&apos;assistenza.</translation>
    </message>
</context>
<context>
    <name>GameUpdateNotification</name>
    <message>
        <location filename="../../uiassets/qml/UI/GameUpdateNotification.qml" line="+40"/>
        <source>A new game version is available.</source>
        <translation>È disponibile una nuova versione del gioco.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update now</source>
        <translation>Aggiorna ora</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
</context>
<context>
    <name>GameUpdateWindow</name>
    <message>
        <location filename="../../uiassets/qml/UI/GameUpdateWindow.qml" line="+9"/>
        <location line="+8"/>
        <source>0 bytes</source>
        <translation>0 byte</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update game</source>
        <translation>Aggiorna gioco</translation>
    </message>
    <message>
        <location line="+60"/>
        <source> An update (%1) is available for this game.</source>
        <translation> È disponibile un aggiornamento (%1) per questo gioco.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update now</source>
        <translation>Aggiorna ora</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/GeneralSection.qml" line="+69"/>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Hide launcher in tray</source>
        <translation>Riduci il launcher nell&apos;area di notifica</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Use hardware acceleration</source>
        <translation>Usa l&apos;accelerazione hardware</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remember me</source>
        <translation>Ricordami</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Downloads</source>
        <translation>Download</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Use a P2P connection</source>
        <translation>Usa una connessione P2P</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Update game when launcher starts</source>
        <translation>Aggiorna il gioco all&apos;avvio del launcher</translation>
    </message>
</context>
<context>
    <name>HTMLGamePage</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HTMLGamePage.qml" line="+77"/>
        <source>Could not load the page content.</source>
        <translation>Impossibile caricare il contenuto della pagina.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
</context>
<context>
    <name>HTMLTab</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HTMLTab.qml" line="+69"/>
        <source>Could not load the page content.</source>
        <translation>Impossibile caricare il contenuto della pagina.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
</context>
<context>
    <name>HomeComponent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HomeComponent.qml" line="+90"/>
        <source>Could not load the page content.
Please try again later.</source>
        <translation>Impossibile caricare il contenuto della pagina.
Riprovare più tardi.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
</context>
<context>
    <name>InfoWindow</name>
    <message>
        <source>Info</source>
        <translation>Avviso</translation>
    </message>
</context>
<context>
    <name>JwtLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/JwtLoginWindow/JwtLoginWindow.qml" line="+62"/>
        <source>Authentication failed.
Details: %1.</source>
        <translation>Autenticazione non riuscita.
Dettagli: %1.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Close Zivivode</source>
        <translation>Chiudi Zivivode</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Loading game access details...</source>
        <translation>Caricamento degli accessi ai giochi…</translation>
    </message>
</context>
<context>
    <name>LicenseWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/LicenseWindow.qml" line="+28"/>
        <source>License agreement</source>
        <translation>Licenza</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>LoginContextMenu</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/LoginContextMenu.qml" line="+43"/>
        <source>Mail.ru ID #</source>
        <translation>ID Mail.ru #</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User ID #</source>
        <translation>ID utente #</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Away</source>
        <translation>Assente</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Log out</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/LoginWindow.qml" line="+37"/>
        <source>You need to solve the CAPTCHA to continue</source>
        <translation>Per continuare è necessario risolvere il CAPTCHA</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Incorrect email/username or password.</source>
        <translation>Indirizzo e-mail/nome utente o password non corretti.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Account not activated. Please confirm the email.</source>
        <translation>Account non attivato. Confermare l&apos;indirizzo e-mail.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signing in via username/password not allowed.</source>
        <translation>L&apos;accesso con nome utente e password non è consentito.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User banned.</source>
        <translation>Utente bannato.</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>Social authentication failed.</source>
        <translation>Autenticazione tramite social network non riuscita.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There was a problem with your request: &apos;%1&apos;. Please try again.</source>
        <translation>Si è verificato un problema con la richiesta: «%1». Riprovare.</translation>
    </message>
    <message>
        <location line="+154"/>
        <source>Please read and accept the Privacy Policy opened in your browser and sign in again.</source>
        <translation>Leggere e accettare l&apos;informativa sulla privacy aperta nel browser, quindi accedere di nuovo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the page does not open automatically, please copy and paste the link into the browser.</source>
        <translation>Se la pagina non si apre automaticamente, copiare il link e incollarlo nel browser.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Could not open your browser. Please copy the link and paste it into the browser to sign in.</source>
        <translation>Impossibile aprire il browser. Copiare il link e incollarlo nel browser per accedere.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Info</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The sign-in link still works until you start a new sign-in: if you copied it, paste it into your browser to sign in.</source>
        <translation>Il link di accesso resta valido finché non si avvia un nuovo accesso: se è stato copiato, incollarlo nel browser per accedere.</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Forgot your password?</source>
        <translation>Password dimenticata?</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Create an account</source>
        <translation>Crea un account</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Some games are not available for playing due to maintenance</source>
        <translation>Alcuni giochi non sono disponibili a causa di interventi di manutenzione</translation>
    </message>
</context>
<context>
    <name>MailruLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/MailruLoginWindow/MailruLoginWindow.qml" line="+13"/>
        <source>Authentication in progress</source>
        <translation>Autenticazione in corso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check your Mail.ru client</source>
        <translation>Controllare il client Mail.ru</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/MainWindow.qml" line="+391"/>
        <source>Please close the following applications and try to update the game once again:</source>
        <translation>Chiudere le seguenti applicazioni e riprovare ad aggiornare il gioco:</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>and %1 more</source>
        <translation>e altri %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>(the launcher&apos;s log names them)</source>
        <translation>(il registro del launcher li elenca)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The repair of the game did not complete:
%1
These files of the game are still missing or damaged:
%2
The game cannot be played until a repair completes. Please try again later; if the repair fails again, contact support and send them the launcher&apos;s log from:
%3</source>
        <translation>La riparazione del gioco non è stata completata:
%1
Questi file del gioco mancano ancora o sono danneggiati:
%2
Non è possibile giocare finché una riparazione non viene completata. Riprovare più tardi; se la riparazione non riesce di nuovo, contattare l&apos;assistenza e inviare il registro del launcher che si trova in:
%3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The update of the game did not complete:
%1
The launcher could not put back these files of the game:
%2
The game is now neither the build it had nor the new one and cannot be played. Click REPAIR: the repair restores the game&apos;s files.</source>
        <translation>L&apos;aggiornamento del gioco non è stato completato:
%1
Il launcher non è riuscito a ripristinare questi file del gioco:
%2
Ora il gioco non è né la versione che aveva né quella nuova e non è possibile giocare. Fare clic su «RIPARA»: la riparazione ripristina i file del gioco.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The repair of the game stopped before it ended:
%1
The launcher had begun to write the game&apos;s files, and no repair has completed since, so the game cannot be played until one does. REPAIR starts the repair again: please try again later; if the repair fails again, contact support and send them the launcher&apos;s log from:
%2</source>
        <translation>La riparazione del gioco si è interrotta prima di terminare:
%1
Il launcher aveva già iniziato a scrivere i file del gioco e da allora nessuna riparazione è stata completata, quindi non è possibile giocare finché non ne viene completata una. «RIPARA» avvia di nuovo la riparazione: riprovare più tardi; se la riparazione non riesce di nuovo, contattare l&apos;assistenza e inviare il registro del launcher che si trova in:
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update of the game stopped before it ended:
%1
It was writing the whole game and had begun to write its files, so the game is now neither the build it had nor the new one and cannot be played. Click REPAIR: the repair writes the game&apos;s files again.</source>
        <translation>L&apos;aggiornamento del gioco si è interrotto prima di terminare:
%1
Stava scrivendo l&apos;intero gioco e aveva già iniziato a scriverne i file, quindi ora il gioco non è né la versione che aveva né quella nuova e non è possibile giocare. Fare clic su «RIPARA»: la riparazione scrive di nuovo i file del gioco.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1
The launcher&apos;s record of what the update had changed could not be trusted, so nothing was put back. The game cannot be played until a repair completes. Click REPAIR: the repair restores the game&apos;s files.</source>
        <translation>%1
Il registro in cui il launcher annota ciò che l&apos;aggiornamento aveva modificato non era attendibile, quindi non è stato ripristinato nulla. Non è possibile giocare finché una riparazione non viene completata. Fare clic su «RIPARA»: la riparazione ripristina i file del gioco.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1
The launcher could not lock the game&apos;s folder, so nothing was put back. The game cannot be played until a repair completes, and a repair too needs a folder the launcher can lock: move the game to a folder on another disk, then click REPAIR.</source>
        <translation>%1
Il launcher non è riuscito a bloccare la cartella del gioco, quindi non è stato ripristinato nulla. Non è possibile giocare finché una riparazione non viene completata, e anche una riparazione richiede una cartella che il launcher possa bloccare: spostare il gioco in una cartella su un altro disco, quindi fare clic su «RIPARA».</translation>
    </message>
    <message>
        <location line="+218"/>
        <source>The update could not reach the server. Please check your internet connection and try again; the update will go on from what it has already downloaded.
The installed version of the game stays as it was and can still be played.</source>
        <translation>L&apos;aggiornamento non è riuscito a raggiungere il server. Controllare la connessione a Internet e riprovare: l&apos;aggiornamento riprenderà da ciò che ha già scaricato.
La versione installata del gioco resta invariata e si può ancora giocare.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update could not reach the server. Please check your internet connection and try again; the update will go on from what it has already downloaded.
The installed version of the game stays as it was.</source>
        <translation>L&apos;aggiornamento non è riuscito a raggiungere il server. Controllare la connessione a Internet e riprovare: l&apos;aggiornamento riprenderà da ciò che ha già scaricato.
La versione installata del gioco resta invariata.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not repair the game. Please check your internet connection and try again.</source>
        <translation>Impossibile riparare il gioco. Controllare la connessione a Internet e riprovare.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not update the game. Please check your internet connection and try again.</source>
        <translation>Impossibile aggiornare il gioco. Controllare la connessione a Internet e riprovare.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not install the game. Please check your internet connection and try again.</source>
        <translation>Impossibile installare il gioco. Controllare la connessione a Internet e riprovare.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The repair of the game did not complete: the launcher did not run an installer of the game:
%1
Another repair will not help. Please contact support and send them the launcher&apos;s log from:
%2</source>
        <translation>La riparazione del gioco non è stata completata: il launcher non ha eseguito un programma di installazione del gioco:
%1
Un&apos;altra riparazione non servirà. Contattare l&apos;assistenza e inviare il registro del launcher che si trova in:
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The repair of the game did not complete:
%1
Please try again later. If the repair fails again, contact support and send them the launcher&apos;s log from:
%2</source>
        <translation>La riparazione del gioco non è stata completata:
%1
Riprovare più tardi. Se la riparazione non riesce di nuovo, contattare l&apos;assistenza e inviare il registro del launcher che si trova in:
%2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The update of the game did not complete:
%1
The installed version of the game stays as it was and can still be played.</source>
        <translation>L&apos;aggiornamento del gioco non è stato completato:
%1
La versione installata del gioco resta invariata e si può ancora giocare.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update of the game did not complete:
%1
The installed version of the game stays as it was. UPDATE starts the update again.</source>
        <translation>L&apos;aggiornamento del gioco non è stato completato:
%1
La versione installata del gioco resta invariata. «AGGIORNA» avvia di nuovo l&apos;aggiornamento.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update of the game did not complete:
%1
The installed version of the game stays as it was.</source>
        <translation>L&apos;aggiornamento del gioco non è stato completato:
%1
La versione installata del gioco resta invariata.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Game installation failed with error
%1
Please, try again.</source>
        <translation>Installazione del gioco non riuscita con l&apos;errore:
%1
Riprovare.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>This web game cannot start: the built-in browser could not be started.</source>
        <translation>Impossibile avviare questo gioco web: non è stato possibile avviare il browser integrato.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Game starting failed with error: Invalid game URL. Please contact support.</source>
        <translation>Avvio del gioco non riuscito: URL del gioco non valido. Contattare l&apos;assistenza.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Some of the game&apos;s files could not be removed. They are still in:
%1
You can delete them yourself.</source>
        <translation>Non è stato possibile rimuovere alcuni file del gioco. Si trovano ancora in:
%1
È possibile eliminarli manualmente.</translation>
    </message>
    <message>
        <location line="+153"/>
        <source>Can’t close launcher while game is running</source>
        <translation>Impossibile chiudere il launcher mentre il gioco è in esecuzione</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Additional software is required to proceed with the game update. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will run the publisher&apos;s installer with administrator rights: your system may ask you for an administrator&apos;s password.</source>
        <translation>Per proseguire con l&apos;aggiornamento del gioco è necessario software aggiuntivo. Facendo clic su &lt;strong&gt;Continua&lt;/strong&gt; verrà eseguito il programma di installazione dell&apos;editore con i diritti di amministratore: il sistema potrebbe richiedere la password di un amministratore.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Additional software is required to proceed with the game repair. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will run the publisher&apos;s installer with administrator rights: your system may ask you for an administrator&apos;s password.</source>
        <translation>Per proseguire con la riparazione del gioco è necessario software aggiuntivo. Facendo clic su &lt;strong&gt;Continua&lt;/strong&gt; verrà eseguito il programma di installazione dell&apos;editore con i diritti di amministratore: il sistema potrebbe richiedere la password di un amministratore.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Additional software is required to proceed with game installation. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will run the publisher&apos;s installer with administrator rights: your system may ask you for an administrator&apos;s password.</source>
        <translation>Per proseguire con l&apos;installazione del gioco è necessario software aggiuntivo. Facendo clic su &lt;strong&gt;Continua&lt;/strong&gt; verrà eseguito il programma di installazione dell&apos;editore con i diritti di amministratore: il sistema potrebbe richiedere la password di un amministratore.</translation>
    </message>
    <message>
        <location line="-271"/>
        <source>The launcher did not run an installer of the game:
%1
The game keeps the build it had. Trying again will not help: choose Options, then Repair. The repair restores the game&apos;s files and runs the installers that have not run yet.</source>
        <translation>Il launcher non ha eseguito un programma di installazione del gioco:
%1
Il gioco mantiene la versione che aveva. Riprovare non servirà: scegliere «Opzioni», quindi «Ripara». La riparazione ripristina i file del gioco ed esegue i programmi di installazione non ancora eseguiti.</translation>
    </message>
    <message>
        <source>%1
It was repairing the game, or updating it with every file of the game, and no repair has completed since, so the game cannot be played until one does. Click REPAIR to carry on with the repair: it writes the game&apos;s files again.</source>
        <translation>%1
Stava riparando il gioco, o aggiornandolo con tutti i suoi file, e da allora nessuna riparazione è stata completata, quindi non è possibile giocare finché una riparazione non viene completata. Fare clic su «RIPARA» per proseguire con la riparazione: scrive di nuovo i file del gioco.</translation>
    </message>
    <message>
        <source>The repair of the game did not complete:
%1
The launcher changed nothing in the game.</source>
        <translation>La riparazione del gioco non è stata completata:
%1
Il launcher non ha modificato nulla nel gioco.</translation>
    </message>
    <message>
        <source>The game could not be installed:
%1</source>
        <translation>Impossibile installare il gioco:
%1</translation>
    </message>
    <message>
        <source>The launcher did not run an installer of the game:
%1
The game keeps the build it had. Trying again will not help: click REPAIR. The repair restores the game&apos;s files and runs the installers that have not run yet.</source>
        <translation>Il launcher non ha eseguito un programma di installazione del gioco:
%1
Il gioco mantiene la versione che aveva. Riprovare non servirà: fare clic su «RIPARA». La riparazione ripristina i file del gioco ed esegue i programmi di installazione non ancora eseguiti.</translation>
    </message>
</context>
<context>
    <name>MainWindowContent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/MainWindowContent.qml" line="+84"/>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Library</source>
        <translation>Libreria</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Game</source>
        <translation>Gioco</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>News</source>
        <translation>Notizie</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Store</source>
        <translation>Negozio</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>All news</source>
        <translation>Tutte le notizie</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Extracting</source>
        <translation>Estrazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repairing</source>
        <translation>Riparazione</translation>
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
        <translation>Sarà possibile giocare al termine della manutenzione.</translation>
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
        <translation>Impossibile caricare l&apos;articolo — riprovare più tardi.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot load the list of news articles — please try again later.</source>
        <translation>Impossibile caricare l&apos;elenco delle notizie — riprovare più tardi.</translation>
    </message>
</context>
<context>
    <name>NoBrowserMessage</name>
    <message>
        <location filename="../../uiassets/qml/UI/NoBrowserMessage.qml" line="+14"/>
        <source>This content cannot be shown: the built-in browser could not be started.
Games, installation, Play and settings work without it.</source>
        <translation>Impossibile mostrare questo contenuto: non è stato possibile avviare il browser integrato.
Giochi, installazione, Gioca e impostazioni funzionano anche senza.</translation>
    </message>
</context>
<context>
    <name>NotEnoughDiskSpaceWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorWindows/NotEnoughDiskSpaceWindow.qml" line="+40"/>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Discard</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>OneNewsScreen</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/NewsWindow/OneNewsScreen.qml" line="+104"/>
        <source>All news</source>
        <translation>Tutte le notizie</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>Cannot load the news article — please try again later.</source>
        <translation>Impossibile caricare l&apos;articolo — riprovare più tardi.</translation>
    </message>
</context>
<context>
    <name>OpenUrlExternallyWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/OpenUrlExternallyWindow.qml" line="+23"/>
        <source>Opening the website in your browser...</source>
        <translation>Apertura del sito web nel browser...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the page does not open automatically, please copy and paste the link into the browser.</source>
        <translation>Se la pagina non si apre automaticamente, copiare il link e incollarlo nel browser.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You will be redirected to the website in a few seconds. If it does not happen automatically, please copy and paste the link into the browser.</source>
        <translation>Tra pochi secondi verrà aperto il sito web. Se non si apre automaticamente, copiare il link e incollarlo nel browser.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Copy link</source>
        <translation>Copia link</translation>
    </message>
</context>
<context>
    <name>OptionsButton</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/OptionsButton.qml" line="+48"/>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Install</source>
        <translation>Installa</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Community</source>
        <translation>Community</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Support</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Repair</source>
        <translation>Ripara</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Uninstall</source>
        <translation>Disinstalla</translation>
    </message>
</context>
<context>
    <name>PlatformLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/PlatformLogin/PlatformLoginWindow.qml" line="+17"/>
        <source>Authorization in progress</source>
        <translation>Autorizzazione in corso</translation>
    </message>
    <message>
        <location line="+54"/>
        <location line="+198"/>
        <source>Authentication failed.</source>
        <translation>Autenticazione non riuscita.</translation>
    </message>
    <message>
        <location line="-198"/>
        <location line="+33"/>
        <source>Error: </source>
        <translation>Errore: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The email could not be sent.</source>
        <translation>Impossibile inviare l&apos;e-mail.</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter your email address</source>
        <translation>Inserire l&apos;indirizzo e-mail</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Email sent</source>
        <translation>E-mail inviata</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>We’ll send a confirmation email to this address</source>
        <translation>Invieremo un&apos;e-mail di conferma a questo indirizzo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please check your email and confirm the registration. 

After that, launch the game again.</source>
        <translation>Controllare la posta e confermare la registrazione. 

Quindi avviare di nuovo il gioco.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Invalid email address</source>
        <translation>Indirizzo e-mail non valido</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Email</source>
        <translation>Indirizzo e-mail</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading...</source>
        <translation>Caricamento…</translation>
    </message>
</context>
<context>
    <name>RedeemWindow</name>
    <message>
        <location filename="../../uiassets/qml/RedeemWindow/RedeemWindow.qml" line="+68"/>
        <source>You can&apos;t redeem an empty key</source>
        <translation>Impossibile riscattare un codice vuoto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key redemption failed. Check if the key is correct or contact support.</source>
        <translation>Riscatto del codice non riuscito. Verificare che il codice sia corretto o contattare l&apos;assistenza.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have already activated this game package</source>
        <translation>Questo pacchetto di gioco è già stato attivato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This key is invalid, please try another one</source>
        <translation>Codice non valido, provarne un altro</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Key Redemption</source>
        <translation>Riscatto codice</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Enter game key</source>
        <translation>Inserire il codice del gioco</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Thank you!</source>
        <translation>Grazie!</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>You now own the game. It is ready for installation.</source>
        <translation>Ora il gioco è suo ed è pronto per l&apos;installazione.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Loading...</source>
        <translation>Caricamento…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Redeem</source>
        <translation>Riscatta</translation>
    </message>
</context>
<context>
    <name>RegionsComboBox</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/RegionsComboBox.qml" line="+49"/>
        <source>Loading...</source>
        <translation>Caricamento…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Region</source>
        <translation>Regione</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Changing region will affect your in-game purchases, characters and game patches</source>
        <translation>Il cambio di regione influirà su acquisti nel gioco, personaggi e patch del gioco</translation>
    </message>
</context>
<context>
    <name>RequestRestartWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/RequestRestartWindow.qml" line="+14"/>
        <source>Restart required</source>
        <translation>Riavvio necessario</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Some changes will take effect after you restart launcher.</source>
        <translation>Alcune modifiche avranno effetto dopo il riavvio del launcher.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Restart now</source>
        <translation>Riavvia ora</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Restart later</source>
        <translation>Riavvia più tardi</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/SettingsWindow.qml" line="+67"/>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>General</source>
        <translation>Generali</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound</source>
        <translation>Audio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Reset to defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>SocialLinkingWindow</name>
    <message>
        <location filename="../../uiassets/qml/SocialLinkingWindow/SocialLinkingWindow.qml" line="+85"/>
        <source>Connect your social networks
and find friends to play with</source>
        <translation>Colleghi i suoi social network
e trovi amici con cui giocare</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Connect %1</source>
        <translation>Collega %1</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Don’t show this window again</source>
        <translation>Non mostrare più questa finestra</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
</context>
<context>
    <name>SocialList</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/SocialList.qml" line="+75"/>
        <location filename="../../uiassets/qml/SocialLinkingWindow/SocialList.qml" line="+68"/>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
</context>
<context>
    <name>StorePage</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/StoreWindow/StorePage.qml" line="+17"/>
        <source>Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Refresh</source>
        <translation>Ricarica</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Cannot load Steam overlay</source>
        <translation>Impossibile caricare l&apos;overlay di Steam</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot load store</source>
        <translation>Impossibile caricare il negozio</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Please wait — the store will now open without using Steam overlay</source>
        <translation>Attendere — il negozio verrà aperto senza l&apos;overlay di Steam</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Something went wrong...</source>
        <translation>Si è verificato un problema…</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Refresh page</source>
        <translation>Ricarica pagina</translation>
    </message>
</context>
<context>
    <name>StoreScreen</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/StoreWindow/StoreScreen.qml" line="+115"/>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
</context>
<context>
    <name>SystemTrayIcon</name>
    <message>
        <location filename="../../uiassets/qml/UI/SystemTrayIcon.qml" line="+36"/>
        <source>Notification</source>
        <translation>Notifica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can find Zivivode in your system tray now</source>
        <translation>Ora Zivivode si trova nell&apos;area di notifica</translation>
    </message>
</context>
<context>
    <name>UninstallWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/UninstallWindow.qml" line="+34"/>
        <source>Uninstall the game?</source>
        <translation>Disinstallare il gioco?</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Are you sure you want to uninstall %1? 

 Uninstalling the game will clear the content in the folder: 
 %2</source>
        <translation>Disinstallare %1? 

 La disinstallazione del gioco eliminerà il contenuto della cartella: 
 %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Uninstall</source>
        <translation>Disinstalla</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ZivivodeUpdateWindow</name>
    <message>
        <location filename="../../uiassets/qml/ZivivodeUpdateWindow/ZivivodeUpdateWindow.qml" line="+26"/>
        <source>Progress: %1% </source>
        <translation>Avanzamento: %1% </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Downloading launcher update</source>
        <translation>Download dell&apos;aggiornamento del launcher</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unpacking launcher update</source>
        <translation>Estrazione dell&apos;aggiornamento del launcher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checking for updates</source>
        <translation>Ricerca di aggiornamenti</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Update</source>
        <translation>Aggiornamento</translation>
    </message>
</context>
</TS>
