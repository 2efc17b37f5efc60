<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="cs_CZ" sourcelanguage="en">
<context>
    <name>AboutSection</name>
    <message>
        <source>Show license</source>
        <translation>Zobrazit licenci</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <source>Username</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Hide email</source>
        <translation>Skrývat e-mail</translation>
    </message>
    <message>
        <source>Social accounts</source>
        <translation>Účty sociálních sítí</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Name is missing</source>
        <translation>Jméno není uvedeno</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Odpojit</translation>
    </message>
    <message>
        <source>Add social network</source>
        <translation>Přidat sociální síť</translation>
    </message>
    <message>
        <source>Add another network</source>
        <translation>Přidat další síť</translation>
    </message>
</context>
<context>
    <name>AdvertisingBanner</name>
    <message>
        <source>%1d %2h %3m </source>
        <translation>%1 d %2 h %3 min </translation>
    </message>
</context>
<context>
    <name>AskPermissionsWindow</name>
    <message>
        <source>Allow</source>
        <translation>Povolit</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Odmítnout</translation>
    </message>
    <message>
        <source>You need to allow Zivivode to make changes to your PC in order to operate correctly. Clicking &lt;strong&gt;Allow&lt;/strong&gt; will redirect you to the User Account Control window to enable the changes. Clicking &lt;strong&gt;Discard&lt;/strong&gt; will close Zivivode.</source>
        <translation>Aby Zivivode fungoval správně, musíte mu povolit provádět změny v počítači. Kliknutím na &lt;strong&gt;Povolit&lt;/strong&gt; přejdete do okna Řízení uživatelských účtů, kde změny potvrdíte. Kliknutím na &lt;strong&gt;Odmítnout&lt;/strong&gt; se Zivivode ukončí.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informace</translation>
    </message>
</context>
<context>
    <name>BasePart</name>
    <message>
        <source>Sign in with %1</source>
        <translation>Přihlásit se přes %1</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Zapamatovat si mě</translation>
    </message>
    <message>
        <source>LOADING</source>
        <translation>NAČÍTÁNÍ</translation>
    </message>
    <message>
        <source>SIGN IN</source>
        <translation>PŘIHLÁSIT SE</translation>
    </message>
<message>
        <source>Enter at least %1 characters</source>
        <extracomment>Under the password field; %1 is 6.</extracomment>
        <translation>Zadejte alespoň %1 znaků</translation>
    </message>
    </context>
<context>
    <name>DisconnectAccountWindow</name>
    <message>
        <source>Disconnect account</source>
        <translation>Odpojit účet</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect your %1 account from Zivivode?</source>
        <translation>Opravdu chcete odpojit účet %1 od Zivivode?</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Odpojit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>DravoLoginWindow</name>
    <message>
        <source>Check your Dravo client</source>
        <translation>Zkontrolujte klienta Dravo</translation>
    </message>
</context>
<context>
    <name>Dummy</name>
    <message>
        <source>There are no games yet. Please come back later.</source>
        <translation>Zatím tu nejsou žádné hry. Vraťte se prosím později.</translation>
    </message>
</context>
<context>
    <name>ErrorReportWindow</name>
    <message>
        <source>Error report</source>
        <translation>Hlášení o chybě</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Sending error data</source>
        <translation>Odesílání údajů o chybě</translation>
    </message>
    <message>
        <source>A fatal error has occured. The application will be closed.</source>
        <translation>Došlo k závažné chybě. Aplikace bude ukončena.</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>Nahlásit problém</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>ErrorWindow</name>
    <message>
        <source>Authorization error. Please log in once again.</source>
        <translation>Chyba autorizace. Přihlaste se prosím znovu.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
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
        <translation>Chyba</translation>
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
        <translation>Načítání údajů o přístupu ke hrám...</translation>
    </message>
</context>
<context>
    <name>GameComponent</name>
    <message>
        <source>Please close the following applications and try to repair the game once again:</source>
        <translation>Zavřete následující aplikace a zkuste hru znovu opravit:</translation>
    </message>
    <message>
        <source>Please close the following applications and try to uninstall the game once again:</source>
        <translation>Zavřete následující aplikace a zkuste hru znovu odinstalovat:</translation>
    </message>
    <message>
        <source>Game files are being removed right now. Please try to uninstall the game again in a moment.</source>
        <translation>Soubory hry se právě odstraňují. Zkuste prosím hru odinstalovat znovu za chvíli.</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>NAINSTALOVAT</translation>
    </message>
    <message>
        <source>BUSY</source>
        <translation>ČEKEJTE</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>HRÁT</translation>
    </message>
    <message>
        <source>IN GAME</source>
        <translation>VE HŘE</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>AKTUALIZOVAT</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Koupit</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Zpracování</translation>
    </message>
    <message>
        <source>UNDER MAINTENANCE</source>
        <translation>PROBÍHÁ ÚDRŽBA</translation>
    </message>
    <message>
        <source>PLAY IN STEAM</source>
        <translation>HRÁT VE STEAMU</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Hledání aktualizací...</translation>
    </message>
    <message>
        <source>Applying patch: %1%</source>
        <translation>Instalace patche: %1 %</translation>
    </message>
    <message>
        <source>Applying patches, %1 of %2: %3%</source>
        <translation>Instalace patchů, %1 z %2: %3 %</translation>
    </message>
    <message>
        <source>Uninstalling: %1%</source>
        <translation>Odinstalace: %1 %</translation>
    </message>
    <message>
        <source>Extracting: %1% %2 Mb remaining</source>
        <translation>Rozbalování: %1 %, zbývá %2 MB</translation>
    </message>
    <message>
        <source>Verifying files: %1%</source>
        <translation>Ověřování souborů: %1 %</translation>
    </message>
    <message>
        <source>Repairing data: %1 MB remaining</source>
        <translation>Oprava dat: zbývá %1 MB</translation>
    </message>
    <message>
        <source>Downloading: %1 of %2 MB at %3 %4, peers: %5, seeds: %6</source>
        <translation>Stahování: %1 z %2 MB, %3 %4, peery: %5, seedy: %6</translation>
    </message>
    <message>
        <source>Downloading: %1 of %2 MB, at %3 %4</source>
        <translation>Stahování: %1 z %2 MB, %3 %4</translation>
    </message>
    <message>
        <source>kbit/s</source>
        <translation>kb/s</translation>
    </message>
    <message>
        <source>Mbit/s</source>
        <translation>Mb/s</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Podpora</translation>
    </message>
    <message>
        <source>Terms of service</source>
        <translation>Podmínky užívání</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Zásady ochrany osobních údajů</translation>
    </message>
    <message>
        <source>The game is already running under your account. Please change the password if you didn’t run the game.</source>
        <translation>Hra už na vašem účtu běží. Pokud jste ji nespustili vy, změňte si heslo.</translation>
    </message>
    <message>
        <source>Redeem key</source>
        <translation>Aktivovat klíč</translation>
    </message>
</context>
<context>
    <name>GameInstallWindow</name>
    <message>
        <source>You cannot install the game to the folder that already contains files. Please select another disk or clear the current folder.</source>
        <translation>Hru nelze nainstalovat do složky, která už obsahuje soubory. Vyberte jiný disk nebo tuto složku vyprázdněte.</translation>
    </message>
    <message>
        <source>You do not have permission to install the game into the selected folder. Select another disk or run Zivivode as an administrator.</source>
        <translation>Nemáte oprávnění instalovat hru do vybrané složky. Vyberte jiný disk nebo spusťte Zivivode jako správce.</translation>
    </message>
    <message>
        <source>Something impossible happened</source>
        <translation>Stalo se něco nemožného</translation>
    </message>
    <message>
        <source>Installation path</source>
        <translation>Instalační složka</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procházet</translation>
    </message>
    <message>
        <source>Create a shortcut in the Start Menu</source>
        <translation>Vytvořit zástupce v nabídce Start</translation>
    </message>
    <message>
        <source>Create a menu entry</source>
        <translation>Vytvořit položku v nabídce</translation>
    </message>
    <message>
        <source>Required disk space</source>
        <translation>Potřebné místo na disku</translation>
    </message>
    <message>
        <source>Getting data size...</source>
        <translation>Zjišťování velikosti dat...</translation>
    </message>
    <message>
        <source>Data size unknown</source>
        <translation>Velikost dat není známa</translation>
    </message>
    <message>
        <source>(available %1)</source>
        <translation>(k dispozici %1)</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Nainstalovat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Select installation path</source>
        <translation>Vyberte instalační složku</translation>
    </message>
</context>
<context>
    <name>GameStartErrorWindow</name>
    <message>
        <source>A connection error occurred. Please check your network devices and start the game again.</source>
        <translation>Došlo k chybě připojení. Zkontrolujte síťová zařízení a spusťte hru znovu.</translation>
    </message>
    <message>
        <source>The executable file of the game is not defined. Please contact support.</source>
        <translation>Spustitelný soubor hry není určen. Obraťte se na podporu.</translation>
    </message>
    <message>
        <source>The executable file of the game was not found. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>Spustitelný soubor hry nebyl nalezen. Ověřte integritu herních souborů ve Steamu nebo se obraťte na podporu.</translation>
    </message>
    <message>
        <source>The defined executable file is invalid. Please contact support.</source>
        <translation>Zadaný spustitelný soubor je neplatný. Obraťte se na podporu.</translation>
    </message>
    <message>
        <source>An unexpected error occurred when starting the game. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>Při spouštění hry došlo k neočekávané chybě. Ověřte integritu herních souborů ve Steamu nebo se obraťte na podporu.</translation>
    </message>
</context>
<context>
    <name>GameUpdateNotification</name>
    <message>
        <source>A new game version is available.</source>
        <translation>Je k dispozici nová verze hry.</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Aktualizovat nyní</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Později</translation>
    </message>
</context>
<context>
    <name>GameUpdateWindow</name>
    <message>
        <source>0 bytes</source>
        <translation>0 bajtů</translation>
    </message>
    <message>
        <source>Update game</source>
        <translation>Aktualizace hry</translation>
    </message>
    <message>
        <source> An update (%1) is available for this game.</source>
        <translation> Pro tuto hru je k dispozici aktualizace (%1).</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Aktualizovat nyní</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systém</translation>
    </message>
    <message>
        <source>Hide launcher in tray</source>
        <translation>Skrývat launcher do oznamovací oblasti</translation>
    </message>
    <message>
        <source>Use hardware acceleration</source>
        <translation>Používat hardwarovou akceleraci</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Účet</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Zapamatovat si mě</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Stahování</translation>
    </message>
    <message>
        <source>Use a P2P connection</source>
        <translation>Používat připojení P2P</translation>
    </message>
    <message>
        <source>Update game when launcher starts</source>
        <translation>Aktualizovat hru při spuštění launcheru</translation>
    </message>
</context>
<context>
    <name>HTMLGamePage</name>
    <message>
        <source>Could not load the page content.</source>
        <translation>Obsah stránky se nepodařilo načíst.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Zkusit znovu</translation>
    </message>
</context>
<context>
    <name>HTMLTab</name>
    <message>
        <source>Could not load the page content.</source>
        <translation>Obsah stránky se nepodařilo načíst.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Zkusit znovu</translation>
    </message>
</context>
<context>
    <name>HomeComponent</name>
    <message>
        <source>Could not load the page content.
Please try again later.</source>
        <translation>Obsah stránky se nepodařilo načíst.
Zkuste to prosím později.</translation>
    </message>
</context>
<context>
    <name>JwtLoginWindow</name>
    <message>
        <source>Authentication failed.
Details: %1.</source>
        <translation>Ověření se nezdařilo.
Podrobnosti: %1.</translation>
    </message>
    <message>
        <source>Close Zivivode</source>
        <translation>Zavřít Zivivode</translation>
    </message>
    <message>
        <source>Loading game access details...</source>
        <translation>Načítání údajů o přístupu ke hrám...</translation>
    </message>
</context>
<context>
    <name>LicenseWindow</name>
    <message>
        <source>License agreement</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>LoginContextMenu</name>
    <message>
        <source>Mail.ru ID #</source>
        <translation>Mail.ru ID #</translation>
    </message>
    <message>
        <source>User ID #</source>
        <translation>ID uživatele #</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Nabídka</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Pryč</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Odhlásit se</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>You need to solve the CAPTCHA to continue</source>
        <translation>Chcete-li pokračovat, vyřešte CAPTCHA</translation>
    </message>
    <message>
        <source>Incorrect email/username or password.</source>
        <translation>Nesprávný e-mail, uživatelské jméno nebo heslo.</translation>
    </message>
    <message>
        <source>Account not activated. Please confirm the email.</source>
        <translation>Účet není aktivován. Potvrďte prosím e-mailovou adresu.</translation>
    </message>
    <message>
        <source>Signing in via username/password not allowed.</source>
        <translation>Přihlášení uživatelským jménem a heslem není povoleno.</translation>
    </message>
    <message>
        <source>User banned.</source>
        <translation>Uživatel je zablokován.</translation>
    </message>
    <message>
        <source>Social authentication failed.</source>
        <translation>Přihlášení přes sociální síť se nezdařilo.</translation>
    </message>
    <message>
        <source>There was a problem with your request: '%1'. Please try again.</source>
        <translation>Při zpracování požadavku došlo k problému: „%1“. Zkuste to prosím znovu.</translation>
    </message>
    <message>
        <source>Please read and accept the Privacy Policy opened in your browser and sign in again.</source>
        <translation>Přečtěte si a přijměte zásady ochrany osobních údajů otevřené v prohlížeči a znovu se přihlaste.</translation>
    </message>
    <message>
        <source>If the page does not open automatically, please copy and paste the link into the browser.</source>
        <translation>Pokud se stránka neotevře automaticky, zkopírujte odkaz a vložte ho do prohlížeče.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Could not open the link. Please try again and follow the instructions in the window that appears.</source>
        <translation>Odkaz se nepodařilo otevřít. Zkuste to znovu a postupujte podle pokynů v okně, které se zobrazí.</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Zapomněli jste heslo?</translation>
    </message>
    <message>
        <source>Create an account</source>
        <translation>Vytvořit účet</translation>
    </message>
    <message>
        <source>Some games are not available for playing due to maintenance</source>
        <translation>Některé hry nejsou kvůli údržbě dostupné</translation>
    </message>
</context>
<context>
    <name>MailruLoginWindow</name>
    <message>
        <source>Authentication in progress</source>
        <translation>Probíhá ověřování</translation>
    </message>
    <message>
        <source>Check your Mail.ru client</source>
        <translation>Zkontrolujte klienta Mail.ru</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Please close the following applications and try to update the game once again:</source>
        <translation>Zavřete následující aplikace a zkuste hru znovu aktualizovat:</translation>
    </message>
    <message>
        <source>Could not install the game. Please check your internet connection and try again.</source>
        <translation>Hru se nepodařilo nainstalovat. Zkontrolujte připojení k internetu a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Game installation failed with error
%1
Please, try again.</source>
        <translation>Při instalaci hry došlo k chybě:
%1
Zkuste to prosím znovu.</translation>
    </message>
    <message>
        <source>Game starting failed with error: Invalid game URL. Please contact support.</source>
        <translation>Hru se nepodařilo spustit: neplatná adresa URL hry. Obraťte se na podporu.</translation>
    </message>
    <message>
        <source>Can’t close launcher while game is running</source>
        <translation>Launcher nelze zavřít, dokud běží hra</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>Additional software is required to proceed with game installation. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will redirect you to the User Account Control window to enable additional software installation.</source>
        <translation>Instalace hry vyžaduje další software. Kliknutím na &lt;strong&gt;Pokračovat&lt;/strong&gt; přejdete do okna Řízení uživatelských účtů, kde jeho instalaci povolíte.</translation>
    </message>
</context>
<context>
    <name>MainWindowContent</name>
    <message>
        <source>Home</source>
        <translation>Domů</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Knihovna</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Hra</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Novinky</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Obchod</translation>
    </message>
    <message>
        <source>All news</source>
        <translation>Všechny novinky</translation>
    </message>
    <message>
        <source>Extracting</source>
        <translation>Rozbalování</translation>
    </message>
    <message>
        <source>Repairing</source>
        <translation>Oprava</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Stahování</translation>
    </message>
</context>
<context>
    <name>MaintenanceWindow</name>
    <message>
        <source>You will be able to play the game after maintenance is finished.</source>
        <translation>Hrát budete moci po dokončení údržby.</translation>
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
        <translation>Článek nelze načíst — zkuste to prosím později.</translation>
    </message>
    <message>
        <source>Cannot load the list of news articles — please try again later.</source>
        <translation>Seznam článků nelze načíst — zkuste to prosím později.</translation>
    </message>
</context>
<context>
    <name>NotEnoughDiskSpaceWindow</name>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Zkusit znovu</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>OneNewsScreen</name>
    <message>
        <source>All news</source>
        <translation>Všechny novinky</translation>
    </message>
    <message>
        <source>Cannot load the news article — please try again later.</source>
        <translation>Článek nelze načíst — zkuste to prosím později.</translation>
    </message>
</context>
<context>
    <name>OpenUrlExternallyWindow</name>
    <message>
        <source>You will be redirected to the website in a few seconds. If it does not happen automatically, please copy and paste the link into the browser.</source>
        <translation>Za několik sekund budete přesměrováni na web. Pokud se tak nestane automaticky, zkopírujte odkaz a vložte ho do prohlížeče.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Kopírovat odkaz</translation>
    </message>
</context>
<context>
    <name>OptionsButton</name>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Nainstalovat</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Komunita</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Podpora</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Opravit</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizovat</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Odinstalovat</translation>
    </message>
</context>
<context>
    <name>PlatformLoginWindow</name>
    <message>
        <source>Authorization in progress</source>
        <translation>Probíhá autorizace</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Ověření se nezdařilo.</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Chyba: </translation>
    </message>
    <message>
        <source>The email could not be sent.</source>
        <translation>E-mail se nepodařilo odeslat.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Enter your email address</source>
        <translation>Zadejte e-mailovou adresu</translation>
    </message>
    <message>
        <source>Email sent</source>
        <translation>E-mail odeslán</translation>
    </message>
    <message>
        <source>We’ll send a confirmation email to this address</source>
        <translation>Na tuto adresu vám pošleme potvrzovací e-mail</translation>
    </message>
    <message>
        <source>Please check your email and confirm the registration. 

After that, launch the game again.</source>
        <translation>Zkontrolujte prosím e-mail a potvrďte registraci. 

Poté hru spusťte znovu.</translation>
    </message>
    <message>
        <source>Invalid email address</source>
        <translation>Neplatná e-mailová adresa</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Zkusit znovu</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Načítání...</translation>
    </message>
</context>
<context>
    <name>RedeemWindow</name>
    <message>
        <source>You can't redeem an empty key</source>
        <translation>Prázdný klíč nelze aktivovat</translation>
    </message>
    <message>
        <source>Key redemption failed. Check if the key is correct or contact support.</source>
        <translation>Klíč se nepodařilo aktivovat. Zkontrolujte, zda je správný, nebo se obraťte na podporu.</translation>
    </message>
    <message>
        <source>You have already activated this game package</source>
        <translation>Tento herní balíček už máte aktivovaný</translation>
    </message>
    <message>
        <source>This key is invalid, please try another one</source>
        <translation>Tento klíč je neplatný, zkuste prosím jiný</translation>
    </message>
    <message>
        <source>Key Redemption</source>
        <translation>Aktivace klíče</translation>
    </message>
    <message>
        <source>Enter game key</source>
        <translation>Zadejte herní klíč</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Děkujeme!</translation>
    </message>
    <message>
        <source>You now own the game. It is ready for installation.</source>
        <translation>Hra je nyní vaše a je připravena k instalaci.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Načítání...</translation>
    </message>
    <message>
        <source>Redeem</source>
        <translation>Aktivovat</translation>
    </message>
</context>
<context>
    <name>RegionsComboBox</name>
    <message>
        <source>Loading...</source>
        <translation>Načítání...</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Changing region will affect your in-game purchases, characters and game patches</source>
        <translation>Změna regionu ovlivní vaše nákupy ve hře, postavy a herní patche</translation>
    </message>
</context>
<context>
    <name>RequestRestartWindow</name>
    <message>
        <source>Restart required</source>
        <translation>Je nutný restart</translation>
    </message>
    <message>
        <source>Some changes will take effect after you restart launcher.</source>
        <translation>Některé změny se projeví až po restartu launcheru.</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Restartovat</translation>
    </message>
    <message>
        <source>Restart later</source>
        <translation>Později</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Účet</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Obnovit výchozí</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>SocialLinkingWindow</name>
    <message>
        <source>Connect your social networks
and find friends to play with</source>
        <translation>Propojte své sociální sítě
a najděte přátele ke hraní</translation>
    </message>
    <message>
        <source>Connect %1</source>
        <translation>Propojit %1</translation>
    </message>
    <message>
        <source>Don’t show this window again</source>
        <translation>Toto okno již nezobrazovat</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Přeskočit</translation>
    </message>
</context>
<context>
    <name>SocialList</name>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
</context>
<context>
    <name>StorePage</name>
    <message>
        <source>Forward</source>
        <translation>Vpřed</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Cannot load Steam overlay</source>
        <translation>Nelze načíst překryvnou vrstvu Steamu</translation>
    </message>
    <message>
        <source>Cannot load store</source>
        <translation>Obchod nelze načíst</translation>
    </message>
    <message>
        <source>Please wait — the store will now open without using Steam overlay</source>
        <translation>Počkejte prosím — obchod se nyní otevře bez překryvné vrstvy Steamu</translation>
    </message>
    <message>
        <source>Something went wrong...</source>
        <translation>Něco se pokazilo...</translation>
    </message>
    <message>
        <source>Refresh page</source>
        <translation>Obnovit stránku</translation>
    </message>
</context>
<context>
    <name>StoreScreen</name>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
</context>
<context>
    <name>SystemTrayIcon</name>
    <message>
        <source>Notification</source>
        <translation>Oznámení</translation>
    </message>
    <message>
        <source>You can find Zivivode in your system tray now</source>
        <translation>Zivivode teď najdete v oznamovací oblasti</translation>
    </message>
</context>
<context>
    <name>UninstallWindow</name>
    <message>
        <source>Uninstall the game?</source>
        <translation>Odinstalovat hru?</translation>
    </message>
    <message>
        <source>Are you sure you want to uninstall %1? 

 Uninstalling the game will clear the content in the folder: 
 %2</source>
        <translation>Opravdu chcete odinstalovat %1? 

 Odinstalováním hry se vymaže obsah složky: 
 %2</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Odinstalovat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>ZivivodeUpdateWindow</name>
    <message>
        <source>Progress: %1% </source>
        <translation>Průběh: %1 % </translation>
    </message>
    <message>
        <source>Downloading launcher update</source>
        <translation>Stahování aktualizace launcheru</translation>
    </message>
    <message>
        <source>Unpacking launcher update</source>
        <translation>Rozbalování aktualizace launcheru</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Hledání aktualizací</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizace</translation>
    </message>
</context>
</TS>