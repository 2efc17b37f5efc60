<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>DataSizeFormat</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 TB</translation>
    </message>
    <message>
        <source>%1 PB</source>
        <translation>%1 PB</translation>
    </message>
    <message>
        <source>%1 EB</source>
        <translation>%1 EB</translation>
    </message>
</context>
<context>
    <name>HttpApiRequester</name>
    <message>
        <source>Authorization required!</source>
        <translation>Autorizzazione necessaria!</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Another instance of Zivivode client already exist!</source>
        <translation>Un'altra istanza del client Zivivode è già in esecuzione!</translation>
    </message>
</context>
<context>
    <name>PathController</name>
    <message>
        <source>The folder %1 cannot be written to.</source>
        <translation>Impossibile scrivere nella cartella %1.</translation>
    </message>
    <message>
        <source>The folder %1 could not be given to you: %2</source>
        <translation>Impossibile assegnare all'utente la cartella %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to, and it could not be given to you: %2</source>
        <translation>Impossibile scrivere nella cartella %1 o assegnarla all'utente: %2</translation>
    </message>
    <message>
        <source>The folder %1 could not be made: %2</source>
        <translation>Impossibile creare la cartella %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
</context>
<context>
    <name>Vantel::Download</name>
    <message>
        <source>Unsupported address %1: only http and https are loaded</source>
        <translation>Indirizzo %1 non supportato: sono consentiti solo http e https</translation>
    </message>
    <message>
        <source>Can't open %1</source>
        <translation>Impossibile aprire %1</translation>
    </message>
    <message>
        <source>only part of the data could be written (is the disk full?)</source>
        <translation>è stato possibile scrivere solo una parte dei dati (il disco è pieno?)</translation>
    </message>
    <message>
        <source>Can't write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Can't rename %1 to %2: %3</source>
        <translation>Impossibile rinominare %1 in %2: %3</translation>
    </message>
</context>
<context>
    <name>Vantel::DownloadAction</name>
    <message>
        <source>Can't start download. %1</source>
        <translation>Impossibile avviare il download. %1</translation>
    </message>
    <message>
        <source>Can't start download. Destination dir is undefined</source>
        <translation>Impossibile avviare il download. La cartella di destinazione non è definita</translation>
    </message>
    <message>
        <source>Download of %1 failed: %2</source>
        <translation>Download di %1 non riuscito: %2</translation>
    </message>
    <message>
        <source>network error url = %1 code = %2</source>
        <translation>errore di rete, URL = %1, codice = %2</translation>
    </message>
</context>
<context>
    <name>Vantel::ExtractAction</name>
    <message>
        <source>Can't extract. %1</source>
        <translation>Impossibile estrarre. %1</translation>
    </message>
    <message>
        <source>Error, file %1 is not founded</source>
        <translation>Errore: file %1 non trovato</translation>
    </message>
    <message>
        <source>Unpacking error, details in logs.</source>
        <translation>Errore di estrazione, dettagli nel log.</translation>
    </message>
</context>
<context>
    <name>Vantel::Extractor</name>
    <message>
        <source>TAR BZ2 not supported </source>
        <translation>TAR BZ2 non supportato </translation>
    </message>
    <message>
        <source>BZ2 not supported </source>
        <translation>BZ2 non supportato </translation>
    </message>
</context>
<context>
    <name>Vantel::InstallAction</name>
    <message>
        <source>Refused to run %1: %2</source>
        <translation>Esecuzione di %1 rifiutata: %2</translation>
    </message>
    <message>
        <source>Failed to start %1</source>
        <translation>Impossibile avviare %1</translation>
    </message>
    <message>
        <source>The installer %1 ended with code %2</source>
        <translation>Il programma di installazione %1 è terminato con il codice %2</translation>
    </message>
<message>
        <source>it has changed since the launcher installed it</source>
        <translation>il file è stato modificato dopo che il launcher lo ha installato</translation>
    </message>
    <message>
        <source>it is no file the launcher installed for this game</source>
        <translation>il file non è stato installato dal launcher per questo gioco</translation>
    </message>
    </context>
<context>
    <name>Vantel::PatchAction</name>
    <message>
        <source>Error on apply patch step</source>
        <translation>Errore durante l'applicazione della patch</translation>
    </message>
</context>
<context>
    <name>Vantel::TorrentDownloadAction</name>
    <message>
        <source>Downloading failed alternative url is empty</source>
        <translation>Download non riuscito: nessun URL alternativo</translation>
    </message>
    <message>
        <source>Can't start download. %1</source>
        <translation>Impossibile avviare il download. %1</translation>
    </message>
    <message>
        <source>Failed upload %1 from %2. File is not exist</source>
        <translation>Impossibile scaricare %1 da %2. Il file non esiste</translation>
    </message>
    <message>
        <source>Download of %1 failed: %2</source>
        <translation>Download di %1 non riuscito: %2</translation>
    </message>
    <message>
        <source>network error url = %1 code = %2</source>
        <translation>errore di rete, URL = %1, codice = %2</translation>
    </message>
</context>
<context>
    <name>Vantel::Transactor</name>
    <message>
        <source>can't parse launch reply: %1</source>
        <translation>risposta di avvio non leggibile: %1</translation>
    </message>
    <message>
        <source>request error %1: %2</source>
        <translation>errore della richiesta %1: %2</translation>
    </message>
    <message>
        <source>no actions in response</source>
        <translation>nessuna azione nella risposta</translation>
    </message>
</context>
<context>
    <name>Vantel::VantelDownloader</name>
    <message>
        <source>Can't open server answer file %1</source>
        <translation>Impossibile aprire il file di risposta del server %1</translation>
    </message>
    <message>
        <source>Could not to create folder for game</source>
        <translation>Impossibile creare la cartella del gioco</translation>
    </message>
    <message>
        <source>Could not to create folder for temp files</source>
        <translation>Impossibile creare la cartella dei file temporanei</translation>
    </message>
    <message>
        <source>The update service's answer installs nothing into the game folder</source>
        <translation>La risposta del servizio di aggiornamento non installa nulla nella cartella del gioco</translation>
    </message>
</context>
<context>
    <name>Vantel::VerifyAction</name>
    <message>
        <source>Error on verify files step</source>
        <translation>Errore durante la verifica dei file</translation>
    </message>
</context>
<context>
    <name>Vantel::VersionAction</name>
    <message>
        <source>Can't write the version file %1</source>
        <translation>Impossibile scrivere il file di versione %1</translation>
    </message>
</context>
<context>
    <name>VantelSDK::AbstactOAuthSession</name>
    <message>
        <source>Token is invalid</source>
        <translation>Token non valido</translation>
    </message>
</context>
<context>
    <name>VantelSDK::AbstractSession</name>
    <message>
        <source>Session timeout. Please, login again.</source>
        <translation>Sessione scaduta. Effettuare di nuovo l'accesso.</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <source>Failed load Vantel Login settings</source>
        <translation>Impossibile caricare le impostazioni di Vantel Login</translation>
    </message>
</context>
<context>
    <name>VantelSDK::AuthManager</name>
    <message>
        <source>This computer cannot remember your account: its keyring is locked or not available.</source>
        <translation>Questo computer non può memorizzare l'account: il portachiavi è bloccato o non disponibile.</translation>
    </message>
    <message>
        <source>Could not sign in with the one-time password: OAuth 2.0 sign-in is not enabled for this launcher.</source>
        <translation>Impossibile accedere con la password monouso: l'accesso tramite OAuth 2.0 non è abilitato per questo launcher.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::Commerce</name>
    <message>
        <source>Error code: %1. Reason: %2</source>
        <translation>Codice errore: %1. Motivo: %2</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>Timeout dell'operazione</translation>
    </message>
    <message>
        <source>The signed-in user changed before the answer arrived.</source>
        <translation>L'utente connesso è cambiato prima dell'arrivo della risposta.</translation>
    </message>
    <message>
        <source>Failed receive store token.</source>
        <translation>Impossibile ottenere il token del negozio.</translation>
    </message>
    <message>
        <source>Failed receive store token. Error: %1</source>
        <translation>Impossibile ottenere il token del negozio. Errore: %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>Failed receive game token.</source>
        <translation>Impossibile ottenere il token del gioco.</translation>
    </message>
    <message>
        <source>Failed receive game token. Detailed: %1</source>
        <translation>Impossibile ottenere il token del gioco. Dettagli: %1</translation>
    </message>
    <message>
        <source>Unknow error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>Failed receive purchase token.</source>
        <translation>Impossibile ottenere il token di acquisto.</translation>
    </message>
    <message>
        <source>Failed receive purchase token. Error: %1</source>
        <translation>Impossibile ottenere il token di acquisto. Errore: %1</translation>
    </message>
    <message>
        <source>Failed receive purchase token. Detailed: %1</source>
        <translation>Impossibile ottenere il token di acquisto. Dettagli: %1</translation>
    </message>
    <message>
        <source>Failed receive virtual items list.</source>
        <translation>Impossibile ottenere l'elenco degli oggetti virtuali.</translation>
    </message>
    <message>
        <source>Failed receive virtual items list. Error: %1</source>
        <translation>Impossibile ottenere l'elenco degli oggetti virtuali. Errore: %1</translation>
    </message>
    <message>
        <source>Failed receive access information.</source>
        <translation>Impossibile ottenere le informazioni di accesso.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::ConfigManager</name>
    <message>
        <source>File config.json isn't exist. Zivivode will be closed.</source>
        <translation>Il file config.json non esiste. Zivivode verrà chiuso.</translation>
    </message>
    <message>
        <source>File config.json is corrupted. Zivivode will be closed.</source>
        <translation>Il file config.json è danneggiato. Zivivode verrà chiuso.</translation>
    </message>
    <message>
        <source>File local_theme.json isn't exist. Zivivode will be closed.</source>
        <translation>Il file local_theme.json non esiste. Zivivode verrà chiuso.</translation>
    </message>
    <message>
        <source>File local_theme.json is corrupted. Zivivode will be closed.</source>
        <translation>Il file local_theme.json è danneggiato. Zivivode verrà chiuso.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::DravoSession</name>
    <message>
        <source>Dravo launcher is not executed</source>
        <translation>Il launcher Dravo non è in esecuzione</translation>
    </message>
    <message>
        <source>Login failed. Can't get login information.</source>
        <translation>Accesso non riuscito. Impossibile ottenere i dati di accesso.</translation>
    </message>
    <message>
        <source>Token is invalid</source>
        <translation>Token non valido</translation>
    </message>
</context>
<context>
    <name>VantelSDK::JwtLoginSession</name>
    <message>
        <source>Token is invalid</source>
        <translation>Token non valido</translation>
    </message>
</context>
<context>
    <name>VantelSDK::KeyRedeemer</name>
    <message>
        <source>No packs in redeem info</source>
        <translation>Nessun pacchetto nei dati di riscatto</translation>
    </message>
    <message>
        <source>Passed key is empty!</source>
        <translation>Il codice fornito è vuoto!</translation>
    </message>
    <message>
        <source>Error: %1. Code: %2</source>
        <translation>Errore: %1. Codice: %2</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>Timeout dell'operazione</translation>
    </message>
    <message>
        <source>No error</source>
        <translation>Nessun errore</translation>
    </message>
    <message>
        <source>The signed-in user changed during the redemption</source>
        <translation>L'utente connesso è cambiato durante il riscatto</translation>
    </message>
</context>
<context>
    <name>VantelSDK::LoopbackRedirectWait</name>
    <message>
        <source>Network error</source>
        <translation>Errore di rete</translation>
    </message>
    <message>
        <source>Authorization timeout</source>
        <translation>Timeout dell'autorizzazione</translation>
    </message>
</context>
<context>
    <name>VantelSDK::MailRuSession</name>
    <message>
        <source>MailRu: Request failed</source>
        <translation>Mail.ru: richiesta non riuscita</translation>
    </message>
    <message>
        <source>Token is invalid</source>
        <translation>Token non valido</translation>
    </message>
</context>
<context>
    <name>VantelSDK::PlayfabLoginSession</name>
    <message>
        <source>Could not log in via the saved account.</source>
        <translation>Impossibile accedere con l'account salvato.</translation>
    </message>
    <message>
        <source> Please use your email and password or log in via a social network.</source>
        <translation> Utilizzare indirizzo e-mail e password o accedere tramite un social network.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::PlayfabSessionBase</name>
    <message>
        <source>PlayFab answered without a session ticket</source>
        <translation>PlayFab ha risposto senza un ticket di sessione</translation>
    </message>
    <message>
        <source>Token is invalid</source>
        <translation>Token non valido</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SocialNetworkOAuthSession</name>
    <message>
        <source>Social provider not chosen</source>
        <translation>Nessun social network selezionato</translation>
    </message>
    <message>
        <source>Login url is compromised</source>
        <translation>L'URL di accesso è compromesso</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SocialNetworkSession</name>
    <message>
        <source>Social provider not chosen</source>
        <translation>Nessun social network selezionato</translation>
    </message>
    <message>
        <source>Token is invalid</source>
        <translation>Token non valido</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SteamOAuthSession</name>
    <message>
        <source>Login url is compromised</source>
        <translation>L'URL di accesso è compromesso</translation>
    </message>
    <message>
        <source>JWT is invalid</source>
        <translation>JWT non valido</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SteamSession</name>
    <message>
        <source>Check Steam client started</source>
        <translation>Verificare che il client Steam sia avviato</translation>
    </message>
    <message>
        <source>Check steam client is running</source>
        <translation>Verificare che il client Steam sia in esecuzione</translation>
    </message>
    <message>
        <source>Login failed. Can't get login information.</source>
        <translation>Accesso non riuscito. Impossibile ottenere i dati di accesso.</translation>
    </message>
    <message>
        <source>Token is invalid</source>
        <translation>Token non valido</translation>
    </message>
</context>
<context>
    <name>VantelSDK::VantelLoginOAuthSession</name>
    <message>
        <source>Could not log in via the saved account.
 Please use your email and password or log in via a social network.</source>
        <translation>Impossibile accedere con l'account salvato.
 Utilizzare indirizzo e-mail e password o accedere tramite un social network.</translation>
    </message>
    <message>
        <source>Login or password is incorrect</source>
        <translation>Nome utente o password non corretti</translation>
    </message>
    <message>
        <source>Unexpected answer from the login service</source>
        <translation>Risposta imprevista dal servizio di accesso</translation>
    </message>
    <message>
        <source>Login url is compromised</source>
        <translation>L'URL di accesso è compromesso</translation>
    </message>
</context>
<context>
    <name>VantelSDK::VantelLoginSession</name>
    <message>
        <source>Could not log in via the saved account.
 Please use your email andpassword or log in via a social network.</source>
        <translation>Impossibile accedere con l'account salvato.
 Utilizzare indirizzo e-mail e password o accedere tramite un social network.</translation>
    </message>
    <message>
        <source>Unexpected answer from the login service</source>
        <translation>Risposta imprevista dal servizio di accesso</translation>
    </message>
    <message>
        <source>Login or password is incorrect</source>
        <translation>Nome utente o password non corretti</translation>
    </message>
</context>
<context>
    <name>ZivivodeManager</name>
    <message>
        <source>Could not connect to the server. Please check your internet connection and try again.</source>
        <translation>Impossibile connettersi al server. Controllare la connessione a Internet e riprovare.</translation>
    </message>
    <message>
        <source>Could not get your game access details. Please try again.</source>
        <translation>Impossibile ottenere gli accessi ai giochi. Riprovare.</translation>
    </message>
    <message>
        <source>Select a game first.</source>
        <translation>Selezionare prima un gioco.</translation>
    </message>
    <message>
        <source>Game installs and updates are turned off in this launcher.</source>
        <translation>Le installazioni e gli aggiornamenti dei giochi sono disattivati in questo launcher.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Not enough disk space.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Spazio su disco insufficiente.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 is available on %2 but %3 is required.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Spazio disponibile su %2: %1; spazio necessario: %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;/p&gt;&lt;p&gt;Clear some space and try again.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;/p&gt;&lt;p&gt;Liberare spazio e riprovare.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Could not find the executable game file.
Please repair it via Options &gt; Repair.</source>
        <translation>Impossibile trovare il file eseguibile del gioco.
Riparare il gioco tramite Opzioni &gt; Ripara.</translation>
    </message>
    <message>
        <source>Could not unlink this social account. Please try again.</source>
        <translation>Impossibile scollegare questo account social. Riprovare.</translation>
    </message>
</context>
<context>
    <name>ZivivodeUpdater</name>
    <message>
        <source>Could not load the update. Please check your connection or try to reinstall Zivivode from the installer.</source>
        <translation>Impossibile scaricare l'aggiornamento. Controllare la connessione o reinstallare Zivivode con il programma di installazione.</translation>
    </message>
    <message>
        <source>Cant extract archive with updates!</source>
        <translation>Impossibile estrarre l'archivio degli aggiornamenti!</translation>
    </message>
    <message>
        <source>Could not extract the archive with updates. 
Please try to disable your antivirus program or reinstall Zivivode from the installer.</source>
        <translation>Impossibile estrarre l'archivio degli aggiornamenti. 
Provare a disattivare l'antivirus o reinstallare Zivivode con il programma di installazione.</translation>
    </message>
    <message>
        <source>Could not start the update. Please try to reinstall Zivivode from the installer.</source>
        <translation>Impossibile avviare l'aggiornamento. Provare a reinstallare Zivivode con il programma di installazione.</translation>
    </message>
</context>
</TS>