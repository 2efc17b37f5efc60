<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="en">
<context>
    <name>AboutSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/AboutSection.qml" line="+63"/>
        <source>Show license</source>
        <translation>Zobrazit licenci</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/AccountSection.qml" line="+121"/>
        <source>Username</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Hide email</source>
        <translation>Skrývat e-mail</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Social accounts</source>
        <translation>Účty sociálních sítí</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Refresh</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Name is missing</source>
        <translation>Jméno není uvedeno</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Disconnect</source>
        <translation>Odpojit</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Add social network</source>
        <translation>Přidat sociální síť</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add another network</source>
        <translation>Přidat další síť</translation>
    </message>
</context>
<context>
    <name>AdvertisingBanner</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/AdBanners/AdvertisingBanner.qml" line="+332"/>
        <source>%1d %2h %3m </source>
        <translation>%1 d %2 h %3 min </translation>
    </message>
</context>
<context>
    <name>AskPermissionsWindow</name>
    <message>
        <location filename="../../uiassets/qml/AskPermissionsWindow/AskPermissionsWindow.qml" line="+14"/>
        <source>Allow</source>
        <translation>Povolit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard</source>
        <translation>Odmítnout</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You need to allow Zivivode to make changes to your PC in order to operate correctly. Clicking &lt;strong&gt;Allow&lt;/strong&gt; will ask your system for administrator rights to prepare Zivivode&apos;s folder: you may be asked for an administrator&apos;s password. Clicking &lt;strong&gt;Discard&lt;/strong&gt; will close Zivivode.</source>
        <translation>Aby Zivivode fungoval správně, musíte mu povolit provádět změny v počítači. Kliknutím na &lt;strong&gt;Povolit&lt;/strong&gt; požádá Zivivode systém o oprávnění správce, aby mohl připravit svou složku: může být vyžadováno heslo správce. Kliknutím na &lt;strong&gt;Odmítnout&lt;/strong&gt; se Zivivode ukončí.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Info</source>
        <translation>Informace</translation>
    </message>
</context>
<context>
    <name>BasePart</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/BasePart.qml" line="+31"/>
        <source>Sign in with %1</source>
        <translation>Přihlásit se přes %1</translation>
    </message>
    <message>
        <location line="+205"/>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Username</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Remember me</source>
        <translation>Zapamatovat si mě</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>LOADING</source>
        <translation>NAČÍTÁNÍ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SIGN IN</source>
        <translation>PŘIHLÁSIT SE</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Could not connect to the server. Please check your internet connection and try again.</source>
        <translation>Nepodařilo se připojit k serveru. Zkontrolujte připojení k internetu a zkuste to znovu.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Try again</source>
        <translation>Zkusit znovu</translation>
    </message>
    <message>
        <location line="-161"/>
        <source>Enter at least %1 characters</source>
        <extracomment>Under the password field; %1 is 6.</extracomment>
        <translation>Zadejte alespoň %1 znaků</translation>
    </message>
</context>
<context>
    <name>DisconnectAccountWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/DisconnectAccountWindow.qml" line="+14"/>
        <source>Disconnect account</source>
        <translation>Odpojit účet</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Are you sure you want to disconnect your %1 account from Zivivode?</source>
        <translation>Opravdu chcete odpojit účet %1 od Zivivode?</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Disconnect</source>
        <translation>Odpojit</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>DravoLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/DravoLoginWindow/DravoLoginWindow.qml" line="+12"/>
        <source>Check your Dravo client</source>
        <translation>Zkontrolujte klienta Dravo</translation>
    </message>
</context>
<context>
    <name>Dummy</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/Dummy.qml" line="+24"/>
        <source>There are no games yet. Please come back later.</source>
        <translation>Zatím tu nejsou žádné hry. Vraťte se prosím později.</translation>
    </message>
</context>
<context>
    <name>ErrorReportWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorReportWindow/ErrorReportWindow.qml" line="+41"/>
        <source>Error report</source>
        <translation>Hlášení o chybě</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Sending error data</source>
        <translation>Odesílání údajů o chybě</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A fatal error has occured. The application will be closed.</source>
        <translation>Došlo k závažné chybě. Aplikace bude ukončena.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Report an issue</source>
        <translation>Nahlásit problém</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>ErrorWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/ErrorWindow.qml" line="+14"/>
        <source>Authorization error. Please log in once again.</source>
        <translation>Chyba autorizace. Přihlaste se prosím znovu.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Error</source>
        <translation>Chyba</translation>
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
        <translation>Chyba</translation>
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
        <translation>Načítání údajů o přístupu ke hrám...</translation>
    </message>
</context>
<context>
    <name>GameComponent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/GameComponent.qml" line="+126"/>
        <source>Please close the following applications and try to repair the game once again:</source>
        <translation>Zavřete následující aplikace a zkuste hru znovu opravit:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please close the following applications and try to uninstall the game once again:</source>
        <translation>Zavřete následující aplikace a zkuste hru znovu odinstalovat:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Game files are being removed right now. Please try to uninstall the game again in a moment.</source>
        <translation>Soubory hry se právě odstraňují. Zkuste prosím hru odinstalovat znovu za chvíli.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing was removed: another disk is mounted inside the game&apos;s folder, at:
%1
The game stays installed. Unmount that disk, then choose Uninstall again.</source>
        <translation>Nic nebylo odstraněno: ve složce hry je připojen jiný disk, v umístění:
%1
Hra zůstává nainstalovaná. Odpojte tento disk a potom znovu zvolte „Odinstalovat“.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing was removed: the launcher could not lock the game&apos;s folder, so another launcher could change it at the same time:
%1
The game stays installed.</source>
        <translation>Nic nebylo odstraněno: launcher nedokázal uzamknout složku hry, takže by ji jiný launcher mohl současně měnit:
%1
Hra zůstává nainstalovaná.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Another launcher is working on this game&apos;s files. Please try to uninstall the game again once it has finished.</source>
        <translation>Se soubory této hry právě pracuje jiný launcher. Zkuste hru odinstalovat znovu, až skončí.</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>INSTALL</source>
        <translation>NAINSTALOVAT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BUSY</source>
        <translation>ČEKEJTE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PLAY</source>
        <translation>HRÁT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IN GAME</source>
        <translation>VE HŘE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UPDATE</source>
        <translation>AKTUALIZOVAT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>REPAIR</source>
        <translation>OPRAVIT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Buy</source>
        <translation>Koupit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Processing</source>
        <translation>Zpracování</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UNDER MAINTENANCE</source>
        <translation>PROBÍHÁ ÚDRŽBA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PLAY IN STEAM</source>
        <translation>HRÁT VE STEAMU</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Checking for updates...</source>
        <translation>Hledání aktualizací...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applying patch: %1%</source>
        <translation>Instalace patche: %1 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applying patches, %1 of %2: %3%</source>
        <translation>Instalace patchů, %1 z %2: %3 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uninstalling: %1%</source>
        <translation>Odinstalace: %1 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extracting: %1% %2 Mb remaining</source>
        <translation>Rozbalování: %1 %, zbývá %2 MB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verifying files: %1%</source>
        <translation>Ověřování souborů: %1 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installing additional software</source>
        <translation>Instaluje se další software</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting for your permission to install additional software</source>
        <translation>Čeká se na vaše svolení k instalaci dalšího softwaru</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repairing data: %1 MB remaining</source>
        <translation>Oprava dat: zbývá %1 MB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No data has arrived for a while. Trying again</source>
        <extracomment>A download gets no data; the launcher waits for them and asks again.</extracomment>
        <translation>Už nějakou dobu nepřišla žádná data. Zkouší se to znovu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading: %1 of %2 MB at %3 %4, peers: %5, seeds: %6</source>
        <translation>Stahování: %1 z %2 MB, %3 %4, peery: %5, seedy: %6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading: %1 of %2 MB, at %3 %4</source>
        <translation>Stahování: %1 z %2 MB, %3 %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloading: %1 of %2 MB, peers: %3, seeds: %4</source>
        <extracomment>Before the download has measured its speed.</extracomment>
        <translation>Stahování: %1 z %2 MB, peery: %3, seedy: %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloading: %1 of %2 MB</source>
        <extracomment>Before the download has measured its speed.</extracomment>
        <translation>Stahování: %1 z %2 MB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kbit/s</source>
        <translation>kb/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mbit/s</source>
        <translation>Mb/s</translation>
    </message>
    <message>
        <location line="+206"/>
        <source>Support</source>
        <translation>Podpora</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Terms of service</source>
        <translation>Podmínky užívání</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Privacy Policy</source>
        <translation>Zásady ochrany osobních údajů</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>The game is already running under your account. Please change the password if you didn’t run the game.</source>
        <translation>Hra už na vašem účtu běží. Pokud jste ji nespustili vy, změňte si heslo.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Redeem key</source>
        <translation>Aktivovat klíč</translation>
    </message>
</context>
<context>
    <name>GameInstallWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/GameInstallWindow.qml" line="+141"/>
        <source>You cannot install the game to the folder that already contains files. Please select another disk or clear the current folder.</source>
        <translation>Hru nelze nainstalovat do složky, která už obsahuje soubory. Vyberte jiný disk nebo tuto složku vyprázdněte.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You do not have permission to install the game into the selected folder. Select another disk or run Zivivode as an administrator.</source>
        <translation>Nemáte oprávnění instalovat hru do vybrané složky. Vyberte jiný disk nebo spusťte Zivivode jako správce.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Something impossible happened</source>
        <translation>Stalo se něco nemožného</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Installation path</source>
        <translation>Instalační složka</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Browse</source>
        <translation>Procházet</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Create a shortcut in the Start Menu</source>
        <translation>Vytvořit zástupce v nabídce Start</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create a menu entry</source>
        <translation>Vytvořit položku v nabídce</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Required disk space</source>
        <translation>Potřebné místo na disku</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Getting data size...</source>
        <translation>Zjišťování velikosti dat...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data size unknown</source>
        <translation>Velikost dat není známa</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>(available %1)</source>
        <translation>(k dispozici %1)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Install</source>
        <translation>Nainstalovat</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Select installation path</source>
        <translation>Vyberte instalační složku</translation>
    </message>
</context>
<context>
    <name>GameStartErrorWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorWindows/GameStartErrorWindow.qml" line="+13"/>
        <source>A connection error occurred. Please check your network devices and start the game again.</source>
        <translation>Došlo k chybě připojení. Zkontrolujte síťová zařízení a spusťte hru znovu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The executable file of the game is not defined. Please contact support.</source>
        <translation>Spustitelný soubor hry není určen. Obraťte se na podporu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The executable file of the game was not found. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>Spustitelný soubor hry nebyl nalezen. Ověřte integritu herních souborů ve Steamu nebo se obraťte na podporu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The defined executable file is invalid. Please contact support.</source>
        <translation>Zadaný spustitelný soubor je neplatný. Obraťte se na podporu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An unexpected error occurred when starting the game. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>Při spouštění hry došlo k neočekávané chybě. Ověřte integritu herních souborů ve Steamu nebo se obraťte na podporu.</translation>
    </message>
</context>
<context>
    <name>GameUpdateNotification</name>
    <message>
        <location filename="../../uiassets/qml/UI/GameUpdateNotification.qml" line="+40"/>
        <source>A new game version is available.</source>
        <translation>Je k dispozici nová verze hry.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update now</source>
        <translation>Aktualizovat nyní</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Later</source>
        <translation>Později</translation>
    </message>
</context>
<context>
    <name>GameUpdateWindow</name>
    <message>
        <location filename="../../uiassets/qml/UI/GameUpdateWindow.qml" line="+9"/>
        <location line="+8"/>
        <source>0 bytes</source>
        <translation>0 bajtů</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update game</source>
        <translation>Aktualizace hry</translation>
    </message>
    <message>
        <location line="+60"/>
        <source> An update (%1) is available for this game.</source>
        <translation> Pro tuto hru je k dispozici aktualizace (%1).</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update now</source>
        <translation>Aktualizovat nyní</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/GeneralSection.qml" line="+69"/>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>System</source>
        <translation>Systém</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Hide launcher in tray</source>
        <translation>Skrývat launcher do oznamovací oblasti</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Use hardware acceleration</source>
        <translation>Používat hardwarovou akceleraci</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Account</source>
        <translation>Účet</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remember me</source>
        <translation>Zapamatovat si mě</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Downloads</source>
        <translation>Stahování</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Use a P2P connection</source>
        <translation>Používat připojení P2P</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Update game when launcher starts</source>
        <translation>Aktualizovat hru při spuštění launcheru</translation>
    </message>
</context>
<context>
    <name>HTMLGamePage</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HTMLGamePage.qml" line="+77"/>
        <source>Could not load the page content.</source>
        <translation>Obsah stránky se nepodařilo načíst.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Try again</source>
        <translation>Zkusit znovu</translation>
    </message>
</context>
<context>
    <name>HTMLTab</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HTMLTab.qml" line="+69"/>
        <source>Could not load the page content.</source>
        <translation>Obsah stránky se nepodařilo načíst.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Try again</source>
        <translation>Zkusit znovu</translation>
    </message>
</context>
<context>
    <name>HomeComponent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HomeComponent.qml" line="+90"/>
        <source>Could not load the page content.
Please try again later.</source>
        <translation>Obsah stránky se nepodařilo načíst.
Zkuste to prosím později.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Try again</source>
        <translation>Zkusit znovu</translation>
    </message>
</context>
<context>
    <name>InfoWindow</name>
    <message>
        <source>Info</source>
        <translation>Informace</translation>
    </message>
</context>
<context>
    <name>JwtLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/JwtLoginWindow/JwtLoginWindow.qml" line="+62"/>
        <source>Authentication failed.
Details: %1.</source>
        <translation>Ověření se nezdařilo.
Podrobnosti: %1.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Close Zivivode</source>
        <translation>Zavřít Zivivode</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Loading game access details...</source>
        <translation>Načítání údajů o přístupu ke hrám...</translation>
    </message>
</context>
<context>
    <name>LicenseWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/LicenseWindow.qml" line="+28"/>
        <source>License agreement</source>
        <translation>Licence</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>LoginContextMenu</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/LoginContextMenu.qml" line="+43"/>
        <source>Mail.ru ID #</source>
        <translation>Mail.ru ID #</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User ID #</source>
        <translation>ID uživatele #</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Menu</source>
        <translation>Nabídka</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Away</source>
        <translation>Pryč</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Log out</source>
        <translation>Odhlásit se</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/LoginWindow.qml" line="+37"/>
        <source>You need to solve the CAPTCHA to continue</source>
        <translation>Chcete-li pokračovat, vyřešte CAPTCHA</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Incorrect email/username or password.</source>
        <translation>Nesprávný e-mail, uživatelské jméno nebo heslo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Account not activated. Please confirm the email.</source>
        <translation>Účet není aktivován. Potvrďte prosím e-mailovou adresu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signing in via username/password not allowed.</source>
        <translation>Přihlášení uživatelským jménem a heslem není povoleno.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User banned.</source>
        <translation>Uživatel je zablokován.</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>Social authentication failed.</source>
        <translation>Přihlášení přes sociální síť se nezdařilo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There was a problem with your request: &apos;%1&apos;. Please try again.</source>
        <translation>Při zpracování požadavku došlo k problému: „%1“. Zkuste to prosím znovu.</translation>
    </message>
    <message>
        <location line="+154"/>
        <source>Please read and accept the Privacy Policy opened in your browser and sign in again.</source>
        <translation>Přečtěte si a přijměte zásady ochrany osobních údajů otevřené v prohlížeči a znovu se přihlaste.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the page does not open automatically, please copy and paste the link into the browser.</source>
        <translation>Pokud se stránka neotevře automaticky, zkopírujte odkaz a vložte ho do prohlížeče.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Could not open your browser. Please copy the link and paste it into the browser to sign in.</source>
        <translation>Prohlížeč se nepodařilo otevřít. Zkopírujte odkaz a vložte ho do prohlížeče, abyste se přihlásili.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Info</source>
        <translation>Informace</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The sign-in link still works until you start a new sign-in: if you copied it, paste it into your browser to sign in.</source>
        <translation>Odkaz pro přihlášení platí, dokud nezahájíte nové přihlášení: pokud jste si ho zkopírovali, vložte ho do prohlížeče a přihlaste se.</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Forgot your password?</source>
        <translation>Zapomněli jste heslo?</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Create an account</source>
        <translation>Vytvořit účet</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Some games are not available for playing due to maintenance</source>
        <translation>Některé hry nejsou kvůli údržbě dostupné</translation>
    </message>
</context>
<context>
    <name>MailruLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/MailruLoginWindow/MailruLoginWindow.qml" line="+13"/>
        <source>Authentication in progress</source>
        <translation>Probíhá ověřování</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check your Mail.ru client</source>
        <translation>Zkontrolujte klienta Mail.ru</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/MainWindow.qml" line="+391"/>
        <source>Please close the following applications and try to update the game once again:</source>
        <translation>Zavřete následující aplikace a zkuste hru znovu aktualizovat:</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>and %1 more</source>
        <translation>a %1 dalších</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>(the launcher&apos;s log names them)</source>
        <translation>(uvádí je protokol launcheru)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The repair of the game did not complete:
%1
These files of the game are still missing or damaged:
%2
The game cannot be played until a repair completes. Please try again later; if the repair fails again, contact support and send them the launcher&apos;s log from:
%3</source>
        <translation>Oprava hry nebyla dokončena:
%1
Tyto soubory hry stále chybí nebo jsou poškozené:
%2
Hru nelze hrát, dokud nebude oprava dokončena. Zkuste to prosím později; pokud oprava znovu selže, obraťte se na podporu a pošlete jí protokol launcheru ze složky:
%3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The update of the game did not complete:
%1
The launcher could not put back these files of the game:
%2
The game is now neither the build it had nor the new one and cannot be played. Click REPAIR: the repair restores the game&apos;s files.</source>
        <translation>Aktualizace hry nebyla dokončena:
%1
Launcher nedokázal vrátit tyto soubory hry:
%2
Hra teď není ani verzí, kterou měla, ani novou a nelze ji hrát. Klikněte na „OPRAVIT“: oprava obnoví soubory hry.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The repair of the game stopped before it ended:
%1
The launcher had begun to write the game&apos;s files, and no repair has completed since, so the game cannot be played until one does. REPAIR starts the repair again: please try again later; if the repair fails again, contact support and send them the launcher&apos;s log from:
%2</source>
        <translation>Oprava hry se zastavila před dokončením:
%1
Launcher už začal zapisovat soubory hry a od té doby nebyla dokončena žádná oprava, takže hru nelze hrát, dokud nebude oprava dokončena. „OPRAVIT“ spustí opravu znovu: zkuste to prosím později; pokud oprava znovu selže, obraťte se na podporu a pošlete jí protokol launcheru ze složky:
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update of the game stopped before it ended:
%1
It was writing the whole game and had begun to write its files, so the game is now neither the build it had nor the new one and cannot be played. Click REPAIR: the repair writes the game&apos;s files again.</source>
        <translation>Aktualizace hry se zastavila před dokončením:
%1
Zapisovala celou hru a už začala zapisovat její soubory, takže hra teď není ani verzí, kterou měla, ani novou a nelze ji hrát. Klikněte na „OPRAVIT“: oprava znovu zapíše soubory hry.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1
The launcher&apos;s record of what the update had changed could not be trusted, so nothing was put back. The game cannot be played until a repair completes. Click REPAIR: the repair restores the game&apos;s files.</source>
        <translation>%1
Záznamu launcheru o tom, co aktualizace změnila, nebylo možné důvěřovat, takže nic nebylo vráceno. Hru nelze hrát, dokud nebude oprava dokončena. Klikněte na „OPRAVIT“: oprava obnoví soubory hry.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1
The launcher could not lock the game&apos;s folder, so nothing was put back. The game cannot be played until a repair completes, and a repair too needs a folder the launcher can lock: move the game to a folder on another disk, then click REPAIR.</source>
        <translation>%1
Launcher nedokázal uzamknout složku hry, takže nic nebylo vráceno. Hru nelze hrát, dokud nebude oprava dokončena, a i oprava potřebuje složku, kterou launcher dokáže uzamknout: přesuňte hru do složky na jiném disku a potom klikněte na „OPRAVIT“.</translation>
    </message>
    <message>
        <location line="+218"/>
        <source>The update could not reach the server. Please check your internet connection and try again; the update will go on from what it has already downloaded.
The installed version of the game stays as it was and can still be played.</source>
        <translation>Aktualizace se nemohla spojit se serverem. Zkontrolujte připojení k internetu a zkuste to znovu; aktualizace bude pokračovat od toho, co už stáhla.
Nainstalovaná verze hry zůstává beze změny a dál se dá hrát.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update could not reach the server. Please check your internet connection and try again; the update will go on from what it has already downloaded.
The installed version of the game stays as it was.</source>
        <translation>Aktualizace se nemohla spojit se serverem. Zkontrolujte připojení k internetu a zkuste to znovu; aktualizace bude pokračovat od toho, co už stáhla.
Nainstalovaná verze hry zůstává beze změny.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not repair the game. Please check your internet connection and try again.</source>
        <translation>Hru se nepodařilo opravit. Zkontrolujte připojení k internetu a zkuste to znovu.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not update the game. Please check your internet connection and try again.</source>
        <translation>Hru se nepodařilo aktualizovat. Zkontrolujte připojení k internetu a zkuste to znovu.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not install the game. Please check your internet connection and try again.</source>
        <translation>Hru se nepodařilo nainstalovat. Zkontrolujte připojení k internetu a zkuste to znovu.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The repair of the game did not complete: the launcher did not run an installer of the game:
%1
Another repair will not help. Please contact support and send them the launcher&apos;s log from:
%2</source>
        <translation>Oprava hry nebyla dokončena: launcher nespustil jeden z instalačních programů hry:
%1
Další oprava nepomůže. Obraťte se prosím na podporu a pošlete jí protokol launcheru ze složky:
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The repair of the game did not complete:
%1
Please try again later. If the repair fails again, contact support and send them the launcher&apos;s log from:
%2</source>
        <translation>Oprava hry nebyla dokončena:
%1
Zkuste to prosím později. Pokud oprava znovu selže, obraťte se na podporu a pošlete jí protokol launcheru ze složky:
%2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The update of the game did not complete:
%1
The installed version of the game stays as it was and can still be played.</source>
        <translation>Aktualizace hry nebyla dokončena:
%1
Nainstalovaná verze hry zůstává beze změny a dál se dá hrát.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update of the game did not complete:
%1
The installed version of the game stays as it was. UPDATE starts the update again.</source>
        <translation>Aktualizace hry nebyla dokončena:
%1
Nainstalovaná verze hry zůstává beze změny. „AKTUALIZOVAT“ spustí aktualizaci znovu.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update of the game did not complete:
%1
The installed version of the game stays as it was.</source>
        <translation>Aktualizace hry nebyla dokončena:
%1
Nainstalovaná verze hry zůstává beze změny.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Game installation failed with error
%1
Please, try again.</source>
        <translation>Při instalaci hry došlo k chybě:
%1
Zkuste to prosím znovu.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>This web game cannot start: the built-in browser could not be started.</source>
        <translation>Tuto webovou hru nelze spustit: vestavěný prohlížeč se nepodařilo spustit.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Game starting failed with error: Invalid game URL. Please contact support.</source>
        <translation>Hru se nepodařilo spustit: neplatná adresa URL hry. Obraťte se na podporu.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Some of the game&apos;s files could not be removed. They are still in:
%1
You can delete them yourself.</source>
        <translation>Některé soubory hry se nepodařilo odstranit. Stále jsou v:
%1
Můžete je smazat sami.</translation>
    </message>
    <message>
        <location line="+153"/>
        <source>Can’t close launcher while game is running</source>
        <translation>Launcher nelze zavřít, dokud běží hra</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Continue</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Additional software is required to proceed with the game update. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will run the publisher&apos;s installer with administrator rights: your system may ask you for an administrator&apos;s password.</source>
        <translation>Aktualizace hry vyžaduje další software. Kliknutím na &lt;strong&gt;Pokračovat&lt;/strong&gt; se spustí instalační program vydavatele s oprávněními správce: systém vás může požádat o heslo správce.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Additional software is required to proceed with the game repair. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will run the publisher&apos;s installer with administrator rights: your system may ask you for an administrator&apos;s password.</source>
        <translation>Oprava hry vyžaduje další software. Kliknutím na &lt;strong&gt;Pokračovat&lt;/strong&gt; se spustí instalační program vydavatele s oprávněními správce: systém vás může požádat o heslo správce.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Additional software is required to proceed with game installation. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will run the publisher&apos;s installer with administrator rights: your system may ask you for an administrator&apos;s password.</source>
        <translation>Instalace hry vyžaduje další software. Kliknutím na &lt;strong&gt;Pokračovat&lt;/strong&gt; se spustí instalační program vydavatele s oprávněními správce: systém vás může požádat o heslo správce.</translation>
    </message>
    <message>
        <location line="-271"/>
        <source>The launcher did not run an installer of the game:
%1
The game keeps the build it had. Trying again will not help: choose Options, then Repair. The repair restores the game&apos;s files and runs the installers that have not run yet.</source>
        <translation>Launcher nespustil jeden z instalačních programů hry:
%1
Hra si ponechává verzi, kterou měla. Další pokus nepomůže: zvolte „Možnosti“ a potom „Opravit“. Oprava obnoví soubory hry a spustí instalační programy, které ještě neproběhly.</translation>
    </message>
    <message>
        <source>%1
It was repairing the game, or updating it with every file of the game, and no repair has completed since, so the game cannot be played until one does. Click REPAIR to carry on with the repair: it writes the game&apos;s files again.</source>
        <translation>%1
Opravoval hru nebo ji aktualizoval všemi soubory hry a od té doby nebyla dokončena žádná oprava, takže hru nelze hrát, dokud se nějaká oprava nedokončí. Klikněte na „OPRAVIT“ a pokračujte v opravě: oprava znovu zapíše soubory hry.</translation>
    </message>
    <message>
        <source>The repair of the game did not complete:
%1
The launcher changed nothing in the game.</source>
        <translation>Oprava hry nebyla dokončena:
%1
Launcher ve hře nic nezměnil.</translation>
    </message>
    <message>
        <source>The game could not be installed:
%1</source>
        <translation>Hru se nepodařilo nainstalovat:
%1</translation>
    </message>
    <message>
        <source>The launcher did not run an installer of the game:
%1
The game keeps the build it had. Trying again will not help: click REPAIR. The repair restores the game&apos;s files and runs the installers that have not run yet.</source>
        <translation>Launcher nespustil jeden z instalačních programů hry:
%1
Hra si ponechává verzi, kterou měla. Další pokus nepomůže: klikněte na „OPRAVIT“. Oprava obnoví soubory hry a spustí instalační programy, které ještě neproběhly.</translation>
    </message>
</context>
<context>
    <name>MainWindowContent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/MainWindowContent.qml" line="+84"/>
        <source>Home</source>
        <translation>Domů</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Library</source>
        <translation>Knihovna</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Game</source>
        <translation>Hra</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>News</source>
        <translation>Novinky</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Store</source>
        <translation>Obchod</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>All news</source>
        <translation>Všechny novinky</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Extracting</source>
        <translation>Rozbalování</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repairing</source>
        <translation>Oprava</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Downloading</source>
        <translation>Stahování</translation>
    </message>
</context>
<context>
    <name>MaintenanceWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/MaintenanceWindow.qml" line="+137"/>
        <source>You will be able to play the game after maintenance is finished.</source>
        <translation>Hrát budete moci po dokončení údržby.</translation>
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
        <translation>Článek nelze načíst — zkuste to prosím později.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot load the list of news articles — please try again later.</source>
        <translation>Seznam článků nelze načíst — zkuste to prosím později.</translation>
    </message>
</context>
<context>
    <name>NoBrowserMessage</name>
    <message>
        <location filename="../../uiassets/qml/UI/NoBrowserMessage.qml" line="+14"/>
        <source>This content cannot be shown: the built-in browser could not be started.
Games, installation, Play and settings work without it.</source>
        <translation>Tento obsah nelze zobrazit: vestavěný prohlížeč se nepodařilo spustit.
Hry, instalace, hraní a nastavení fungují i bez něj.</translation>
    </message>
</context>
<context>
    <name>NotEnoughDiskSpaceWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorWindows/NotEnoughDiskSpaceWindow.qml" line="+40"/>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Try again</source>
        <translation>Zkusit znovu</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Discard</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>OneNewsScreen</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/NewsWindow/OneNewsScreen.qml" line="+104"/>
        <source>All news</source>
        <translation>Všechny novinky</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>Cannot load the news article — please try again later.</source>
        <translation>Článek nelze načíst — zkuste to prosím později.</translation>
    </message>
</context>
<context>
    <name>OpenUrlExternallyWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/OpenUrlExternallyWindow.qml" line="+23"/>
        <source>Opening the website in your browser...</source>
        <translation>Otevírání webu v prohlížeči...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the page does not open automatically, please copy and paste the link into the browser.</source>
        <translation>Pokud se stránka neotevře automaticky, zkopírujte odkaz a vložte ho do prohlížeče.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You will be redirected to the website in a few seconds. If it does not happen automatically, please copy and paste the link into the browser.</source>
        <translation>Za několik sekund budete přesměrováni na web. Pokud se tak nestane automaticky, zkopírujte odkaz a vložte ho do prohlížeče.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Copy link</source>
        <translation>Kopírovat odkaz</translation>
    </message>
</context>
<context>
    <name>OptionsButton</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/OptionsButton.qml" line="+48"/>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Install</source>
        <translation>Nainstalovat</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Community</source>
        <translation>Komunita</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Support</source>
        <translation>Podpora</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Repair</source>
        <translation>Opravit</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Update</source>
        <translation>Aktualizovat</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Uninstall</source>
        <translation>Odinstalovat</translation>
    </message>
</context>
<context>
    <name>PlatformLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/PlatformLogin/PlatformLoginWindow.qml" line="+17"/>
        <source>Authorization in progress</source>
        <translation>Probíhá autorizace</translation>
    </message>
    <message>
        <location line="+54"/>
        <location line="+198"/>
        <source>Authentication failed.</source>
        <translation>Ověření se nezdařilo.</translation>
    </message>
    <message>
        <location line="-198"/>
        <location line="+33"/>
        <source>Error: </source>
        <translation>Chyba: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The email could not be sent.</source>
        <translation>E-mail se nepodařilo odeslat.</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter your email address</source>
        <translation>Zadejte e-mailovou adresu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Email sent</source>
        <translation>E-mail odeslán</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>We’ll send a confirmation email to this address</source>
        <translation>Na tuto adresu vám pošleme potvrzovací e-mail</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please check your email and confirm the registration. 

After that, launch the game again.</source>
        <translation>Zkontrolujte prosím e-mail a potvrďte registraci. 

Poté hru spusťte znovu.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Invalid email address</source>
        <translation>Neplatná e-mailová adresa</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Try again</source>
        <translation>Zkusit znovu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send</source>
        <translation>Odeslat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading...</source>
        <translation>Načítání...</translation>
    </message>
</context>
<context>
    <name>RedeemWindow</name>
    <message>
        <location filename="../../uiassets/qml/RedeemWindow/RedeemWindow.qml" line="+68"/>
        <source>You can&apos;t redeem an empty key</source>
        <translation>Prázdný klíč nelze aktivovat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key redemption failed. Check if the key is correct or contact support.</source>
        <translation>Klíč se nepodařilo aktivovat. Zkontrolujte, zda je správný, nebo se obraťte na podporu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have already activated this game package</source>
        <translation>Tento herní balíček už máte aktivovaný</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This key is invalid, please try another one</source>
        <translation>Tento klíč je neplatný, zkuste prosím jiný</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Key Redemption</source>
        <translation>Aktivace klíče</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Enter game key</source>
        <translation>Zadejte herní klíč</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Thank you!</source>
        <translation>Děkujeme!</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>You now own the game. It is ready for installation.</source>
        <translation>Hra je nyní vaše a je připravena k instalaci.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Loading...</source>
        <translation>Načítání...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Redeem</source>
        <translation>Aktivovat</translation>
    </message>
</context>
<context>
    <name>RegionsComboBox</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/RegionsComboBox.qml" line="+49"/>
        <source>Loading...</source>
        <translation>Načítání...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Changing region will affect your in-game purchases, characters and game patches</source>
        <translation>Změna regionu ovlivní vaše nákupy ve hře, postavy a herní patche</translation>
    </message>
</context>
<context>
    <name>RequestRestartWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/RequestRestartWindow.qml" line="+14"/>
        <source>Restart required</source>
        <translation>Je nutný restart</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Some changes will take effect after you restart launcher.</source>
        <translation>Některé změny se projeví až po restartu launcheru.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Restart now</source>
        <translation>Restartovat</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Restart later</source>
        <translation>Později</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/SettingsWindow.qml" line="+67"/>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound</source>
        <translation>Zvuk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Account</source>
        <translation>Účet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Reset to defaults</source>
        <translation>Obnovit výchozí</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Done</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>SocialLinkingWindow</name>
    <message>
        <location filename="../../uiassets/qml/SocialLinkingWindow/SocialLinkingWindow.qml" line="+85"/>
        <source>Connect your social networks
and find friends to play with</source>
        <translation>Propojte své sociální sítě
a najděte přátele ke hraní</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Connect %1</source>
        <translation>Propojit %1</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Don’t show this window again</source>
        <translation>Toto okno již nezobrazovat</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Skip</source>
        <translation>Přeskočit</translation>
    </message>
</context>
<context>
    <name>SocialList</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/SocialList.qml" line="+75"/>
        <location filename="../../uiassets/qml/SocialLinkingWindow/SocialList.qml" line="+68"/>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
</context>
<context>
    <name>StorePage</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/StoreWindow/StorePage.qml" line="+17"/>
        <source>Forward</source>
        <translation>Vpřed</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Refresh</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Cannot load Steam overlay</source>
        <translation>Nelze načíst překryvnou vrstvu Steamu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot load store</source>
        <translation>Obchod nelze načíst</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Please wait — the store will now open without using Steam overlay</source>
        <translation>Počkejte prosím — obchod se nyní otevře bez překryvné vrstvy Steamu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Something went wrong...</source>
        <translation>Něco se pokazilo...</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Refresh page</source>
        <translation>Obnovit stránku</translation>
    </message>
</context>
<context>
    <name>StoreScreen</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/StoreWindow/StoreScreen.qml" line="+115"/>
        <source>Next</source>
        <translation>Další</translation>
    </message>
</context>
<context>
    <name>SystemTrayIcon</name>
    <message>
        <location filename="../../uiassets/qml/UI/SystemTrayIcon.qml" line="+36"/>
        <source>Notification</source>
        <translation>Oznámení</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can find Zivivode in your system tray now</source>
        <translation>Zivivode teď najdete v oznamovací oblasti</translation>
    </message>
</context>
<context>
    <name>UninstallWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/UninstallWindow.qml" line="+34"/>
        <source>Uninstall the game?</source>
        <translation>Odinstalovat hru?</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Are you sure you want to uninstall %1? 

 Uninstalling the game will clear the content in the folder: 
 %2</source>
        <translation>Opravdu chcete odinstalovat %1? 

 Odinstalováním hry se vymaže obsah složky: 
 %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Uninstall</source>
        <translation>Odinstalovat</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>ZivivodeUpdateWindow</name>
    <message>
        <location filename="../../uiassets/qml/ZivivodeUpdateWindow/ZivivodeUpdateWindow.qml" line="+26"/>
        <source>Progress: %1% </source>
        <translation>Průběh: %1 % </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Downloading launcher update</source>
        <translation>Stahování aktualizace launcheru</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unpacking launcher update</source>
        <translation>Rozbalování aktualizace launcheru</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checking for updates</source>
        <translation>Hledání aktualizací</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Update</source>
        <translation>Aktualizace</translation>
    </message>
</context>
</TS>
