<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="cs_CZ" sourcelanguage="en">
<context>
    <name>DataSizeFormat</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 B</translation>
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
        <translation>Je vyžadována autorizace!</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Another instance of Zivivode client already exist!</source>
        <translation>Jiná instance klienta Zivivode už běží!</translation>
    </message>
</context>
<context>
    <name>PathController</name>
    <message>
        <source>The folder %1 cannot be written to.</source>
        <translation>Do složky %1 nelze zapisovat.</translation>
    </message>
    <message>
        <source>The folder %1 could not be given to you: %2</source>
        <translation>Vlastnictví složky %1 se nepodařilo převést na vás: %2</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to, and it could not be given to you: %2</source>
        <translation>Do složky %1 nelze zapisovat a její vlastnictví se nepodařilo převést na vás: %2</translation>
    </message>
    <message>
        <source>The folder %1 could not be made: %2</source>
        <translation>Složku %1 se nepodařilo vytvořit: %2</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Složku %1 se nepodařilo vytvořit.</translation>
    </message>
</context>
<context>
    <name>Vantel::Download</name>
    <message>
        <source>Unsupported address %1: only http and https are loaded</source>
        <translation>Nepodporovaná adresa %1: stahovat lze jen přes http a https</translation>
    </message>
    <message>
        <source>Can't open %1</source>
        <translation>Nelze otevřít %1</translation>
    </message>
    <message>
        <source>only part of the data could be written (is the disk full?)</source>
        <translation>podařilo se zapsat jen část dat (není disk plný?)</translation>
    </message>
    <message>
        <source>Can't write %1: %2</source>
        <translation>Nelze zapsat %1: %2</translation>
    </message>
    <message>
        <source>Can't rename %1 to %2: %3</source>
        <translation>Nelze přejmenovat %1 na %2: %3</translation>
    </message>
</context>
<context>
    <name>Vantel::DownloadAction</name>
    <message>
        <source>Can't start download. %1</source>
        <translation>Stahování nelze zahájit. %1</translation>
    </message>
    <message>
        <source>Can't start download. Destination dir is undefined</source>
        <translation>Stahování nelze zahájit. Cílová složka není určena</translation>
    </message>
    <message>
        <source>Download of %1 failed: %2</source>
        <translation>Stažení %1 se nezdařilo: %2</translation>
    </message>
    <message>
        <source>network error url = %1 code = %2</source>
        <translation>chyba sítě, URL = %1, kód = %2</translation>
    </message>
</context>
<context>
    <name>Vantel::ExtractAction</name>
    <message>
        <source>Can't extract. %1</source>
        <translation>Nelze rozbalit. %1</translation>
    </message>
    <message>
        <source>Error, file %1 is not founded</source>
        <translation>Chyba: soubor %1 nebyl nalezen</translation>
    </message>
    <message>
        <source>Unpacking error, details in logs.</source>
        <translation>Chyba při rozbalování, podrobnosti najdete v protokolu.</translation>
    </message>
</context>
<context>
    <name>Vantel::Extractor</name>
    <message>
        <source>TAR BZ2 not supported </source>
        <translation>TAR BZ2 není podporován </translation>
    </message>
    <message>
        <source>BZ2 not supported </source>
        <translation>BZ2 není podporován </translation>
    </message>
</context>
<context>
    <name>Vantel::InstallAction</name>
    <message>
        <source>Refused to run %1: %2</source>
        <translation>Spuštění %1 bylo odmítnuto: %2</translation>
    </message>
    <message>
        <source>Failed to start %1</source>
        <translation>Nepodařilo se spustit %1</translation>
    </message>
    <message>
        <source>The installer %1 ended with code %2</source>
        <translation>Instalační program %1 skončil s kódem %2</translation>
    </message>
<message>
        <source>it has changed since the launcher installed it</source>
        <translation>soubor byl změněn poté, co jej launcher nainstaloval</translation>
    </message>
    <message>
        <source>it is no file the launcher installed for this game</source>
        <translation>tento soubor launcher pro tuto hru nenainstaloval</translation>
    </message>
    </context>
<context>
    <name>Vantel::PatchAction</name>
    <message>
        <source>Error on apply patch step</source>
        <translation>Chyba při instalaci patche</translation>
    </message>
</context>
<context>
    <name>Vantel::TorrentDownloadAction</name>
    <message>
        <source>Downloading failed alternative url is empty</source>
        <translation>Stahování se nezdařilo: záložní adresa není k dispozici</translation>
    </message>
    <message>
        <source>Can't start download. %1</source>
        <translation>Stahování nelze zahájit. %1</translation>
    </message>
    <message>
        <source>Failed upload %1 from %2. File is not exist</source>
        <translation>Nepodařilo se stáhnout %1 z %2. Soubor neexistuje</translation>
    </message>
    <message>
        <source>Download of %1 failed: %2</source>
        <translation>Stažení %1 se nezdařilo: %2</translation>
    </message>
    <message>
        <source>network error url = %1 code = %2</source>
        <translation>chyba sítě, URL = %1, kód = %2</translation>
    </message>
</context>
<context>
    <name>Vantel::Transactor</name>
    <message>
        <source>can't parse launch reply: %1</source>
        <translation>nelze zpracovat odpověď serveru: %1</translation>
    </message>
    <message>
        <source>request error %1: %2</source>
        <translation>chyba požadavku %1: %2</translation>
    </message>
    <message>
        <source>no actions in response</source>
        <translation>odpověď neobsahuje žádné akce</translation>
    </message>
</context>
<context>
    <name>Vantel::VantelDownloader</name>
    <message>
        <source>Can't open server answer file %1</source>
        <translation>Nelze otevřít soubor s odpovědí serveru %1</translation>
    </message>
    <message>
        <source>Could not to create folder for game</source>
        <translation>Nepodařilo se vytvořit složku pro hru</translation>
    </message>
    <message>
        <source>Could not to create folder for temp files</source>
        <translation>Nepodařilo se vytvořit složku pro dočasné soubory</translation>
    </message>
    <message>
        <source>The update service's answer installs nothing into the game folder</source>
        <translation>Odpověď aktualizační služby do složky hry nic neinstaluje</translation>
    </message>
</context>
<context>
    <name>Vantel::VerifyAction</name>
    <message>
        <source>Error on verify files step</source>
        <translation>Chyba při ověřování souborů</translation>
    </message>
</context>
<context>
    <name>Vantel::VersionAction</name>
    <message>
        <source>Can't write the version file %1</source>
        <translation>Nelze zapsat soubor verze %1</translation>
    </message>
</context>
<context>
    <name>VantelSDK::AbstactOAuthSession</name>
    <message>
        <source>Token is invalid</source>
        <translation>Neplatný token</translation>
    </message>
</context>
<context>
    <name>VantelSDK::AbstractSession</name>
    <message>
        <source>Session timeout. Please, login again.</source>
        <translation>Platnost relace vypršela. Přihlaste se prosím znovu.</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>Odhlášeno</translation>
    </message>
    <message>
        <source>Failed load Vantel Login settings</source>
        <translation>Nepodařilo se načíst nastavení Vantel Login</translation>
    </message>
</context>
<context>
    <name>VantelSDK::AuthManager</name>
    <message>
        <source>This computer cannot remember your account: its keyring is locked or not available.</source>
        <translation>Tento počítač si nemůže zapamatovat váš účet: klíčenka je zamčená nebo není dostupná.</translation>
    </message>
    <message>
        <source>Could not sign in with the one-time password: OAuth 2.0 sign-in is not enabled for this launcher.</source>
        <translation>Přihlášení jednorázovým heslem se nezdařilo: přihlašování přes OAuth 2.0 není pro tento launcher povoleno.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::Commerce</name>
    <message>
        <source>Error code: %1. Reason: %2</source>
        <translation>Kód chyby: %1. Důvod: %2</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>Časový limit operace vypršel</translation>
    </message>
    <message>
        <source>The signed-in user changed before the answer arrived.</source>
        <translation>Přihlášený uživatel se změnil dřív, než přišla odpověď.</translation>
    </message>
    <message>
        <source>Failed receive store token.</source>
        <translation>Nepodařilo se získat token obchodu.</translation>
    </message>
    <message>
        <source>Failed receive store token. Error: %1</source>
        <translation>Nepodařilo se získat token obchodu. Chyba: %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Neznámá chyba</translation>
    </message>
    <message>
        <source>Failed receive game token.</source>
        <translation>Nepodařilo se získat herní token.</translation>
    </message>
    <message>
        <source>Failed receive game token. Detailed: %1</source>
        <translation>Nepodařilo se získat herní token. Podrobnosti: %1</translation>
    </message>
    <message>
        <source>Unknow error</source>
        <translation>Neznámá chyba</translation>
    </message>
    <message>
        <source>Failed receive purchase token.</source>
        <translation>Nepodařilo se získat token nákupu.</translation>
    </message>
    <message>
        <source>Failed receive purchase token. Error: %1</source>
        <translation>Nepodařilo se získat token nákupu. Chyba: %1</translation>
    </message>
    <message>
        <source>Failed receive purchase token. Detailed: %1</source>
        <translation>Nepodařilo se získat token nákupu. Podrobnosti: %1</translation>
    </message>
    <message>
        <source>Failed receive virtual items list.</source>
        <translation>Nepodařilo se získat seznam virtuálních předmětů.</translation>
    </message>
    <message>
        <source>Failed receive virtual items list. Error: %1</source>
        <translation>Nepodařilo se získat seznam virtuálních předmětů. Chyba: %1</translation>
    </message>
    <message>
        <source>Failed receive access information.</source>
        <translation>Nepodařilo se získat informace o přístupu.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::ConfigManager</name>
    <message>
        <source>File config.json isn't exist. Zivivode will be closed.</source>
        <translation>Soubor config.json neexistuje. Zivivode bude ukončen.</translation>
    </message>
    <message>
        <source>File config.json is corrupted. Zivivode will be closed.</source>
        <translation>Soubor config.json je poškozený. Zivivode bude ukončen.</translation>
    </message>
    <message>
        <source>File local_theme.json isn't exist. Zivivode will be closed.</source>
        <translation>Soubor local_theme.json neexistuje. Zivivode bude ukončen.</translation>
    </message>
    <message>
        <source>File local_theme.json is corrupted. Zivivode will be closed.</source>
        <translation>Soubor local_theme.json je poškozený. Zivivode bude ukončen.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::DravoSession</name>
    <message>
        <source>Dravo launcher is not executed</source>
        <translation>Launcher Dravo není spuštěn</translation>
    </message>
    <message>
        <source>Login failed. Can't get login information.</source>
        <translation>Přihlášení se nezdařilo. Nelze získat přihlašovací údaje.</translation>
    </message>
    <message>
        <source>Token is invalid</source>
        <translation>Neplatný token</translation>
    </message>
</context>
<context>
    <name>VantelSDK::JwtLoginSession</name>
    <message>
        <source>Token is invalid</source>
        <translation>Neplatný token</translation>
    </message>
</context>
<context>
    <name>VantelSDK::KeyRedeemer</name>
    <message>
        <source>No packs in redeem info</source>
        <translation>Údaje o aktivaci neobsahují žádné balíčky</translation>
    </message>
    <message>
        <source>Passed key is empty!</source>
        <translation>Klíč nebyl zadán!</translation>
    </message>
    <message>
        <source>Error: %1. Code: %2</source>
        <translation>Chyba: %1. Kód: %2</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>Časový limit operace vypršel</translation>
    </message>
    <message>
        <source>No error</source>
        <translation>Žádná chyba</translation>
    </message>
    <message>
        <source>The signed-in user changed during the redemption</source>
        <translation>Přihlášený uživatel se během aktivace změnil</translation>
    </message>
</context>
<context>
    <name>VantelSDK::LoopbackRedirectWait</name>
    <message>
        <source>Network error</source>
        <translation>Chyba sítě</translation>
    </message>
    <message>
        <source>Authorization timeout</source>
        <translation>Časový limit autorizace vypršel</translation>
    </message>
</context>
<context>
    <name>VantelSDK::MailRuSession</name>
    <message>
        <source>MailRu: Request failed</source>
        <translation>Mail.ru: požadavek se nezdařil</translation>
    </message>
    <message>
        <source>Token is invalid</source>
        <translation>Neplatný token</translation>
    </message>
</context>
<context>
    <name>VantelSDK::PlayfabLoginSession</name>
    <message>
        <source>Could not log in via the saved account.</source>
        <translation>Přihlášení uloženým účtem se nezdařilo.</translation>
    </message>
    <message>
        <source> Please use your email and password or log in via a social network.</source>
        <translation> Použijte e-mail a heslo nebo se přihlaste přes sociální síť.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::PlayfabSessionBase</name>
    <message>
        <source>PlayFab answered without a session ticket</source>
        <translation>PlayFab odpověděl bez lístku relace</translation>
    </message>
    <message>
        <source>Token is invalid</source>
        <translation>Neplatný token</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SocialNetworkOAuthSession</name>
    <message>
        <source>Social provider not chosen</source>
        <translation>Není vybrána sociální síť</translation>
    </message>
    <message>
        <source>Login url is compromised</source>
        <translation>Přihlašovací adresa je kompromitována</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SocialNetworkSession</name>
    <message>
        <source>Social provider not chosen</source>
        <translation>Není vybrána sociální síť</translation>
    </message>
    <message>
        <source>Token is invalid</source>
        <translation>Neplatný token</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SteamOAuthSession</name>
    <message>
        <source>Login url is compromised</source>
        <translation>Přihlašovací adresa je kompromitována</translation>
    </message>
    <message>
        <source>JWT is invalid</source>
        <translation>Neplatný JWT</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SteamSession</name>
    <message>
        <source>Check Steam client started</source>
        <translation>Zkontrolujte, zda je spuštěn klient Steam</translation>
    </message>
    <message>
        <source>Check steam client is running</source>
        <translation>Zkontrolujte, zda je spuštěn klient Steam</translation>
    </message>
    <message>
        <source>Login failed. Can't get login information.</source>
        <translation>Přihlášení se nezdařilo. Nelze získat přihlašovací údaje.</translation>
    </message>
    <message>
        <source>Token is invalid</source>
        <translation>Neplatný token</translation>
    </message>
</context>
<context>
    <name>VantelSDK::VantelLoginOAuthSession</name>
    <message>
        <source>Could not log in via the saved account.
 Please use your email and password or log in via a social network.</source>
        <translation>Přihlášení uloženým účtem se nezdařilo.
 Použijte e-mail a heslo nebo se přihlaste přes sociální síť.</translation>
    </message>
    <message>
        <source>Login or password is incorrect</source>
        <translation>Nesprávné přihlašovací jméno nebo heslo</translation>
    </message>
    <message>
        <source>Unexpected answer from the login service</source>
        <translation>Neočekávaná odpověď přihlašovací služby</translation>
    </message>
    <message>
        <source>Login url is compromised</source>
        <translation>Přihlašovací adresa je kompromitována</translation>
    </message>
</context>
<context>
    <name>VantelSDK::VantelLoginSession</name>
    <message>
        <source>Could not log in via the saved account.
 Please use your email andpassword or log in via a social network.</source>
        <translation>Přihlášení uloženým účtem se nezdařilo.
 Použijte e-mail a heslo nebo se přihlaste přes sociální síť.</translation>
    </message>
    <message>
        <source>Unexpected answer from the login service</source>
        <translation>Neočekávaná odpověď přihlašovací služby</translation>
    </message>
    <message>
        <source>Login or password is incorrect</source>
        <translation>Nesprávné přihlašovací jméno nebo heslo</translation>
    </message>
</context>
<context>
    <name>ZivivodeManager</name>
    <message>
        <source>Could not connect to the server. Please check your internet connection and try again.</source>
        <translation>Nepodařilo se připojit k serveru. Zkontrolujte připojení k internetu a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Could not get your game access details. Please try again.</source>
        <translation>Nepodařilo se získat údaje o přístupu ke hrám. Zkuste to prosím znovu.</translation>
    </message>
    <message>
        <source>Select a game first.</source>
        <translation>Nejprve vyberte hru.</translation>
    </message>
    <message>
        <source>Game installs and updates are turned off in this launcher.</source>
        <translation>Instalace a aktualizace her jsou v tomto launcheru vypnuté.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Not enough disk space.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Na disku není dost místa.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 is available on %2 but %3 is required.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Na %2 je k dispozici %1, ale je potřeba %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;/p&gt;&lt;p&gt;Clear some space and try again.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;/p&gt;&lt;p&gt;Uvolněte místo a zkuste to znovu.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Could not find the executable game file.
Please repair it via Options &gt; Repair.</source>
        <translation>Spustitelný soubor hry nebyl nalezen.
Opravte hru pomocí Možnosti &gt; Opravit.</translation>
    </message>
    <message>
        <source>Could not unlink this social account. Please try again.</source>
        <translation>Tento účet sociální sítě se nepodařilo odpojit. Zkuste to prosím znovu.</translation>
    </message>
</context>
<context>
    <name>ZivivodeUpdater</name>
    <message>
        <source>Could not load the update. Please check your connection or try to reinstall Zivivode from the installer.</source>
        <translation>Aktualizaci se nepodařilo stáhnout. Zkontrolujte připojení nebo Zivivode přeinstalujte pomocí instalačního programu.</translation>
    </message>
    <message>
        <source>Cant extract archive with updates!</source>
        <translation>Archiv s aktualizacemi nelze rozbalit!</translation>
    </message>
    <message>
        <source>Could not extract the archive with updates. 
Please try to disable your antivirus program or reinstall Zivivode from the installer.</source>
        <translation>Archiv s aktualizacemi se nepodařilo rozbalit. 
Zkuste vypnout antivirový program nebo Zivivode přeinstalujte pomocí instalačního programu.</translation>
    </message>
    <message>
        <source>Could not start the update. Please try to reinstall Zivivode from the installer.</source>
        <translation>Aktualizaci se nepodařilo spustit. Zkuste Zivivode přeinstalovat pomocí instalačního programu.</translation>
    </message>
</context>
</TS>