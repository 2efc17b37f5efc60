<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>AboutSection</name>
    <message>
        <source>Show license</source>
        <translation>Mostra licenza</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Hide email</source>
        <translation>Nascondi indirizzo e-mail</translation>
    </message>
    <message>
        <source>Social accounts</source>
        <translation>Account social</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Name is missing</source>
        <translation>Nome mancante</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Scollega</translation>
    </message>
    <message>
        <source>Add social network</source>
        <translation>Aggiungi social network</translation>
    </message>
    <message>
        <source>Add another network</source>
        <translation>Aggiungi un altro social</translation>
    </message>
</context>
<context>
    <name>AdvertisingBanner</name>
    <message>
        <source>%1d %2h %3m </source>
        <translation>%1 g %2 h %3 min </translation>
    </message>
</context>
<context>
    <name>AskPermissionsWindow</name>
    <message>
        <source>Allow</source>
        <translation>Consenti</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <source>You need to allow Zivivode to make changes to your PC in order to operate correctly. Clicking &lt;strong&gt;Allow&lt;/strong&gt; will redirect you to the User Account Control window to enable the changes. Clicking &lt;strong&gt;Discard&lt;/strong&gt; will close Zivivode.</source>
        <translation>Per funzionare correttamente, Zivivode deve essere autorizzato ad apportare modifiche al PC. Facendo clic su &lt;strong&gt;Consenti&lt;/strong&gt; verrà aperta la finestra Controllo dell'account utente per autorizzare le modifiche. Facendo clic su &lt;strong&gt;Rifiuta&lt;/strong&gt; Zivivode verrà chiuso.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Avviso</translation>
    </message>
</context>
<context>
    <name>BasePart</name>
    <message>
        <source>Sign in with %1</source>
        <translation>Accedi con %1</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Indirizzo e-mail</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Ricordami</translation>
    </message>
    <message>
        <source>LOADING</source>
        <translation>CARICAMENTO</translation>
    </message>
    <message>
        <source>SIGN IN</source>
        <translation>ACCEDI</translation>
    </message>
<message>
        <source>Enter at least %1 characters</source>
        <extracomment>Under the password field; %1 is 6.</extracomment>
        <translation>Inserire almeno %1 caratteri</translation>
    </message>
    </context>
<context>
    <name>DisconnectAccountWindow</name>
    <message>
        <source>Disconnect account</source>
        <translation>Scollega account</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect your %1 account from Zivivode?</source>
        <translation>Scollegare l'account %1 da Zivivode?</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Scollega</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DravoLoginWindow</name>
    <message>
        <source>Check your Dravo client</source>
        <translation>Controllare il client Dravo</translation>
    </message>
</context>
<context>
    <name>Dummy</name>
    <message>
        <source>There are no games yet. Please come back later.</source>
        <translation>Non ci sono ancora giochi disponibili. Torni più tardi.</translation>
    </message>
</context>
<context>
    <name>ErrorReportWindow</name>
    <message>
        <source>Error report</source>
        <translation>Segnalazione errore</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Sending error data</source>
        <translation>Invio dei dati dell'errore</translation>
    </message>
    <message>
        <source>A fatal error has occured. The application will be closed.</source>
        <translation>Si è verificato un errore irreversibile. L'applicazione verrà chiusa.</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>Segnala un problema</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ErrorWindow</name>
    <message>
        <source>Authorization error. Please log in once again.</source>
        <translation>Errore di autorizzazione. Effettuare di nuovo l'accesso.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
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
        <translation>Errore</translation>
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
        <translation>Caricamento degli accessi ai giochi…</translation>
    </message>
</context>
<context>
    <name>GameComponent</name>
    <message>
        <source>Please close the following applications and try to repair the game once again:</source>
        <translation>Chiudere le seguenti applicazioni e riprovare a riparare il gioco:</translation>
    </message>
    <message>
        <source>Please close the following applications and try to uninstall the game once again:</source>
        <translation>Chiudere le seguenti applicazioni e riprovare a disinstallare il gioco:</translation>
    </message>
    <message>
        <source>Game files are being removed right now. Please try to uninstall the game again in a moment.</source>
        <translation>I file del gioco sono in fase di rimozione. Riprovare a disinstallare il gioco tra qualche istante.</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>INSTALLA</translation>
    </message>
    <message>
        <source>BUSY</source>
        <translation>ATTENDERE</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>GIOCA</translation>
    </message>
    <message>
        <source>IN GAME</source>
        <translation>IN GIOCO</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>AGGIORNA</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Acquista</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>In elaborazione</translation>
    </message>
    <message>
        <source>UNDER MAINTENANCE</source>
        <translation>IN MANUTENZIONE</translation>
    </message>
    <message>
        <source>PLAY IN STEAM</source>
        <translation>GIOCA SU STEAM</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Ricerca di aggiornamenti…</translation>
    </message>
    <message>
        <source>Applying patch: %1%</source>
        <translation>Applicazione della patch: %1%</translation>
    </message>
    <message>
        <source>Applying patches, %1 of %2: %3%</source>
        <translation>Applicazione delle patch, %1 di %2: %3%</translation>
    </message>
    <message>
        <source>Uninstalling: %1%</source>
        <translation>Disinstallazione: %1%</translation>
    </message>
    <message>
        <source>Extracting: %1% %2 Mb remaining</source>
        <translation>Estrazione: %1%, %2 MB rimanenti</translation>
    </message>
    <message>
        <source>Verifying files: %1%</source>
        <translation>Verifica dei file: %1%</translation>
    </message>
    <message>
        <source>Repairing data: %1 MB remaining</source>
        <translation>Riparazione dei dati: %1 MB rimanenti</translation>
    </message>
    <message>
        <source>Downloading: %1 of %2 MB at %3 %4, peers: %5, seeds: %6</source>
        <translation>Download: %1 di %2 MB a %3 %4, peer: %5, seed: %6</translation>
    </message>
    <message>
        <source>Downloading: %1 of %2 MB, at %3 %4</source>
        <translation>Download: %1 di %2 MB a %3 %4</translation>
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
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>Terms of service</source>
        <translation>Termini di servizio</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message>
        <source>The game is already running under your account. Please change the password if you didn’t run the game.</source>
        <translation>Il gioco è già in esecuzione con questo account. Se non lo ha avviato lei, cambi la password.</translation>
    </message>
    <message>
        <source>Redeem key</source>
        <translation>Riscatta codice</translation>
    </message>
</context>
<context>
    <name>GameInstallWindow</name>
    <message>
        <source>You cannot install the game to the folder that already contains files. Please select another disk or clear the current folder.</source>
        <translation>Impossibile installare il gioco in una cartella che contiene già dei file. Selezionare un altro disco o svuotare la cartella corrente.</translation>
    </message>
    <message>
        <source>You do not have permission to install the game into the selected folder. Select another disk or run Zivivode as an administrator.</source>
        <translation>Non si dispone dell'autorizzazione per installare il gioco nella cartella selezionata. Selezionare un altro disco o eseguire Zivivode come amministratore.</translation>
    </message>
    <message>
        <source>Something impossible happened</source>
        <translation>Si è verificato un errore imprevisto</translation>
    </message>
    <message>
        <source>Installation path</source>
        <translation>Percorso di installazione</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Create a shortcut in the Start Menu</source>
        <translation>Crea un collegamento nel menu Start</translation>
    </message>
    <message>
        <source>Create a menu entry</source>
        <translation>Crea una voce di menu</translation>
    </message>
    <message>
        <source>Required disk space</source>
        <translation>Spazio su disco necessario</translation>
    </message>
    <message>
        <source>Getting data size...</source>
        <translation>Calcolo delle dimensioni dei dati…</translation>
    </message>
    <message>
        <source>Data size unknown</source>
        <translation>Dimensioni dei dati sconosciute</translation>
    </message>
    <message>
        <source>(available %1)</source>
        <translation>(disponibili: %1)</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Select installation path</source>
        <translation>Seleziona il percorso di installazione</translation>
    </message>
</context>
<context>
    <name>GameStartErrorWindow</name>
    <message>
        <source>A connection error occurred. Please check your network devices and start the game again.</source>
        <translation>Si è verificato un errore di connessione. Controllare i dispositivi di rete e avviare di nuovo il gioco.</translation>
    </message>
    <message>
        <source>The executable file of the game is not defined. Please contact support.</source>
        <translation>Il file eseguibile del gioco non è definito. Contattare l'assistenza.</translation>
    </message>
    <message>
        <source>The executable file of the game was not found. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>Il file eseguibile del gioco non è stato trovato. Verificare l'integrità dei file del gioco in Steam o contattare l'assistenza.</translation>
    </message>
    <message>
        <source>The defined executable file is invalid. Please contact support.</source>
        <translation>Il file eseguibile indicato non è valido. Contattare l'assistenza.</translation>
    </message>
    <message>
        <source>An unexpected error occurred when starting the game. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>Si è verificato un errore imprevisto durante l'avvio del gioco. Verificare l'integrità dei file del gioco in Steam o contattare l'assistenza.</translation>
    </message>
</context>
<context>
    <name>GameUpdateNotification</name>
    <message>
        <source>A new game version is available.</source>
        <translation>È disponibile una nuova versione del gioco.</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Aggiorna ora</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
</context>
<context>
    <name>GameUpdateWindow</name>
    <message>
        <source>0 bytes</source>
        <translation>0 byte</translation>
    </message>
    <message>
        <source>Update game</source>
        <translation>Aggiorna gioco</translation>
    </message>
    <message>
        <source> An update (%1) is available for this game.</source>
        <translation> È disponibile un aggiornamento (%1) per questo gioco.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Aggiorna ora</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Hide launcher in tray</source>
        <translation>Riduci il launcher nell'area di notifica</translation>
    </message>
    <message>
        <source>Use hardware acceleration</source>
        <translation>Usa l'accelerazione hardware</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Ricordami</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Use a P2P connection</source>
        <translation>Usa una connessione P2P</translation>
    </message>
    <message>
        <source>Update game when launcher starts</source>
        <translation>Aggiorna il gioco all'avvio del launcher</translation>
    </message>
</context>
<context>
    <name>HTMLGamePage</name>
    <message>
        <source>Could not load the page content.</source>
        <translation>Impossibile caricare il contenuto della pagina.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
</context>
<context>
    <name>HTMLTab</name>
    <message>
        <source>Could not load the page content.</source>
        <translation>Impossibile caricare il contenuto della pagina.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
</context>
<context>
    <name>HomeComponent</name>
    <message>
        <source>Could not load the page content.
Please try again later.</source>
        <translation>Impossibile caricare il contenuto della pagina.
Riprovare più tardi.</translation>
    </message>
</context>
<context>
    <name>JwtLoginWindow</name>
    <message>
        <source>Authentication failed.
Details: %1.</source>
        <translation>Autenticazione non riuscita.
Dettagli: %1.</translation>
    </message>
    <message>
        <source>Close Zivivode</source>
        <translation>Chiudi Zivivode</translation>
    </message>
    <message>
        <source>Loading game access details...</source>
        <translation>Caricamento degli accessi ai giochi…</translation>
    </message>
</context>
<context>
    <name>LicenseWindow</name>
    <message>
        <source>License agreement</source>
        <translation>Licenza</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>LoginContextMenu</name>
    <message>
        <source>Mail.ru ID #</source>
        <translation>ID Mail.ru #</translation>
    </message>
    <message>
        <source>User ID #</source>
        <translation>ID utente #</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Assente</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>You need to solve the CAPTCHA to continue</source>
        <translation>Per continuare è necessario risolvere il CAPTCHA</translation>
    </message>
    <message>
        <source>Incorrect email/username or password.</source>
        <translation>Indirizzo e-mail/nome utente o password non corretti.</translation>
    </message>
    <message>
        <source>Account not activated. Please confirm the email.</source>
        <translation>Account non attivato. Confermare l'indirizzo e-mail.</translation>
    </message>
    <message>
        <source>Signing in via username/password not allowed.</source>
        <translation>L'accesso con nome utente e password non è consentito.</translation>
    </message>
    <message>
        <source>User banned.</source>
        <translation>Utente bannato.</translation>
    </message>
    <message>
        <source>Social authentication failed.</source>
        <translation>Autenticazione tramite social network non riuscita.</translation>
    </message>
    <message>
        <source>There was a problem with your request: '%1'. Please try again.</source>
        <translation>Si è verificato un problema con la richiesta: «%1». Riprovare.</translation>
    </message>
    <message>
        <source>Please read and accept the Privacy Policy opened in your browser and sign in again.</source>
        <translation>Leggere e accettare l'informativa sulla privacy aperta nel browser, quindi accedere di nuovo.</translation>
    </message>
    <message>
        <source>If the page does not open automatically, please copy and paste the link into the browser.</source>
        <translation>Se la pagina non si apre automaticamente, copiare il link e incollarlo nel browser.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Could not open the link. Please try again and follow the instructions in the window that appears.</source>
        <translation>Impossibile aprire il link. Riprovare e seguire le istruzioni nella finestra visualizzata.</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Password dimenticata?</translation>
    </message>
    <message>
        <source>Create an account</source>
        <translation>Crea un account</translation>
    </message>
    <message>
        <source>Some games are not available for playing due to maintenance</source>
        <translation>Alcuni giochi non sono disponibili a causa di interventi di manutenzione</translation>
    </message>
</context>
<context>
    <name>MailruLoginWindow</name>
    <message>
        <source>Authentication in progress</source>
        <translation>Autenticazione in corso</translation>
    </message>
    <message>
        <source>Check your Mail.ru client</source>
        <translation>Controllare il client Mail.ru</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Please close the following applications and try to update the game once again:</source>
        <translation>Chiudere le seguenti applicazioni e riprovare ad aggiornare il gioco:</translation>
    </message>
    <message>
        <source>Could not install the game. Please check your internet connection and try again.</source>
        <translation>Impossibile installare il gioco. Controllare la connessione a Internet e riprovare.</translation>
    </message>
    <message>
        <source>Game installation failed with error
%1
Please, try again.</source>
        <translation>Installazione del gioco non riuscita con l'errore:
%1
Riprovare.</translation>
    </message>
    <message>
        <source>Game starting failed with error: Invalid game URL. Please contact support.</source>
        <translation>Avvio del gioco non riuscito: URL del gioco non valido. Contattare l'assistenza.</translation>
    </message>
    <message>
        <source>Can’t close launcher while game is running</source>
        <translation>Impossibile chiudere il launcher mentre il gioco è in esecuzione</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Additional software is required to proceed with game installation. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will redirect you to the User Account Control window to enable additional software installation.</source>
        <translation>Per proseguire con l'installazione del gioco è necessario software aggiuntivo. Facendo clic su &lt;strong&gt;Continua&lt;/strong&gt; verrà aperta la finestra Controllo dell'account utente per consentirne l'installazione.</translation>
    </message>
</context>
<context>
    <name>MainWindowContent</name>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Libreria</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Gioco</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Notizie</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Negozio</translation>
    </message>
    <message>
        <source>All news</source>
        <translation>Tutte le notizie</translation>
    </message>
    <message>
        <source>Extracting</source>
        <translation>Estrazione</translation>
    </message>
    <message>
        <source>Repairing</source>
        <translation>Riparazione</translation>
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
        <translation>Sarà possibile giocare al termine della manutenzione.</translation>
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
        <translation>Impossibile caricare l'articolo — riprovare più tardi.</translation>
    </message>
    <message>
        <source>Cannot load the list of news articles — please try again later.</source>
        <translation>Impossibile caricare l'elenco delle notizie — riprovare più tardi.</translation>
    </message>
</context>
<context>
    <name>NotEnoughDiskSpaceWindow</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>OneNewsScreen</name>
    <message>
        <source>All news</source>
        <translation>Tutte le notizie</translation>
    </message>
    <message>
        <source>Cannot load the news article — please try again later.</source>
        <translation>Impossibile caricare l'articolo — riprovare più tardi.</translation>
    </message>
</context>
<context>
    <name>OpenUrlExternallyWindow</name>
    <message>
        <source>You will be redirected to the website in a few seconds. If it does not happen automatically, please copy and paste the link into the browser.</source>
        <translation>Tra pochi secondi verrà aperto il sito web. Se non si apre automaticamente, copiare il link e incollarlo nel browser.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copia link</translation>
    </message>
</context>
<context>
    <name>OptionsButton</name>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installa</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Community</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Ripara</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Disinstalla</translation>
    </message>
</context>
<context>
    <name>PlatformLoginWindow</name>
    <message>
        <source>Authorization in progress</source>
        <translation>Autorizzazione in corso</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Autenticazione non riuscita.</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Errore: </translation>
    </message>
    <message>
        <source>The email could not be sent.</source>
        <translation>Impossibile inviare l'e-mail.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Enter your email address</source>
        <translation>Inserire l'indirizzo e-mail</translation>
    </message>
    <message>
        <source>Email sent</source>
        <translation>E-mail inviata</translation>
    </message>
    <message>
        <source>We’ll send a confirmation email to this address</source>
        <translation>Invieremo un'e-mail di conferma a questo indirizzo</translation>
    </message>
    <message>
        <source>Please check your email and confirm the registration. 

After that, launch the game again.</source>
        <translation>Controllare la posta e confermare la registrazione. 

Quindi avviare di nuovo il gioco.</translation>
    </message>
    <message>
        <source>Invalid email address</source>
        <translation>Indirizzo e-mail non valido</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Indirizzo e-mail</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Caricamento…</translation>
    </message>
</context>
<context>
    <name>RedeemWindow</name>
    <message>
        <source>You can't redeem an empty key</source>
        <translation>Impossibile riscattare un codice vuoto</translation>
    </message>
    <message>
        <source>Key redemption failed. Check if the key is correct or contact support.</source>
        <translation>Riscatto del codice non riuscito. Verificare che il codice sia corretto o contattare l'assistenza.</translation>
    </message>
    <message>
        <source>You have already activated this game package</source>
        <translation>Questo pacchetto di gioco è già stato attivato</translation>
    </message>
    <message>
        <source>This key is invalid, please try another one</source>
        <translation>Codice non valido, provarne un altro</translation>
    </message>
    <message>
        <source>Key Redemption</source>
        <translation>Riscatto codice</translation>
    </message>
    <message>
        <source>Enter game key</source>
        <translation>Inserire il codice del gioco</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Grazie!</translation>
    </message>
    <message>
        <source>You now own the game. It is ready for installation.</source>
        <translation>Ora il gioco è suo ed è pronto per l'installazione.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Caricamento…</translation>
    </message>
    <message>
        <source>Redeem</source>
        <translation>Riscatta</translation>
    </message>
</context>
<context>
    <name>RegionsComboBox</name>
    <message>
        <source>Loading...</source>
        <translation>Caricamento…</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Regione</translation>
    </message>
    <message>
        <source>Changing region will affect your in-game purchases, characters and game patches</source>
        <translation>Il cambio di regione influirà su acquisti nel gioco, personaggi e patch del gioco</translation>
    </message>
</context>
<context>
    <name>RequestRestartWindow</name>
    <message>
        <source>Restart required</source>
        <translation>Riavvio necessario</translation>
    </message>
    <message>
        <source>Some changes will take effect after you restart launcher.</source>
        <translation>Alcune modifiche avranno effetto dopo il riavvio del launcher.</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Riavvia ora</translation>
    </message>
    <message>
        <source>Restart later</source>
        <translation>Riavvia più tardi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generali</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>SocialLinkingWindow</name>
    <message>
        <source>Connect your social networks
and find friends to play with</source>
        <translation>Colleghi i suoi social network
e trovi amici con cui giocare</translation>
    </message>
    <message>
        <source>Connect %1</source>
        <translation>Collega %1</translation>
    </message>
    <message>
        <source>Don’t show this window again</source>
        <translation>Non mostrare più questa finestra</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
</context>
<context>
    <name>SocialList</name>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
</context>
<context>
    <name>StorePage</name>
    <message>
        <source>Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Ricarica</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Cannot load Steam overlay</source>
        <translation>Impossibile caricare l'overlay di Steam</translation>
    </message>
    <message>
        <source>Cannot load store</source>
        <translation>Impossibile caricare il negozio</translation>
    </message>
    <message>
        <source>Please wait — the store will now open without using Steam overlay</source>
        <translation>Attendere — il negozio verrà aperto senza l'overlay di Steam</translation>
    </message>
    <message>
        <source>Something went wrong...</source>
        <translation>Si è verificato un problema…</translation>
    </message>
    <message>
        <source>Refresh page</source>
        <translation>Ricarica pagina</translation>
    </message>
</context>
<context>
    <name>StoreScreen</name>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
</context>
<context>
    <name>SystemTrayIcon</name>
    <message>
        <source>Notification</source>
        <translation>Notifica</translation>
    </message>
    <message>
        <source>You can find Zivivode in your system tray now</source>
        <translation>Ora Zivivode si trova nell'area di notifica</translation>
    </message>
</context>
<context>
    <name>UninstallWindow</name>
    <message>
        <source>Uninstall the game?</source>
        <translation>Disinstallare il gioco?</translation>
    </message>
    <message>
        <source>Are you sure you want to uninstall %1? 

 Uninstalling the game will clear the content in the folder: 
 %2</source>
        <translation>Disinstallare %1? 

 La disinstallazione del gioco eliminerà il contenuto della cartella: 
 %2</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Disinstalla</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ZivivodeUpdateWindow</name>
    <message>
        <source>Progress: %1% </source>
        <translation>Avanzamento: %1% </translation>
    </message>
    <message>
        <source>Downloading launcher update</source>
        <translation>Download dell'aggiornamento del launcher</translation>
    </message>
    <message>
        <source>Unpacking launcher update</source>
        <translation>Estrazione dell'aggiornamento del launcher</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Ricerca di aggiornamenti</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiornamento</translation>
    </message>
</context>
</TS>