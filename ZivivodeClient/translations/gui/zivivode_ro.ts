<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="en">
<context>
    <name>AboutSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/AboutSection.qml" line="+63"/>
        <source>Show license</source>
        <translation>Afișați licența</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/AccountSection.qml" line="+121"/>
        <source>Username</source>
        <translation>Nume de utilizator</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Hide email</source>
        <translation>Ascundeți adresa de e-mail</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Social accounts</source>
        <translation>Conturi de rețele sociale</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Refresh</source>
        <translation>Reîmprospătați</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Name is missing</source>
        <translation>Lipsește numele</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Disconnect</source>
        <translation>Deconectați</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Add social network</source>
        <translation>Adăugați o rețea socială</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add another network</source>
        <translation>Adăugați altă rețea</translation>
    </message>
</context>
<context>
    <name>AdvertisingBanner</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/AdBanners/AdvertisingBanner.qml" line="+332"/>
        <source>%1d %2h %3m </source>
        <translation>%1 z %2 h %3 min </translation>
    </message>
</context>
<context>
    <name>AskPermissionsWindow</name>
    <message>
        <location filename="../../uiassets/qml/AskPermissionsWindow/AskPermissionsWindow.qml" line="+14"/>
        <source>Allow</source>
        <translation>Permiteți</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard</source>
        <translation>Refuzați</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You need to allow Zivivode to make changes to your PC in order to operate correctly. Clicking &lt;strong&gt;Allow&lt;/strong&gt; will ask your system for administrator rights to prepare Zivivode&apos;s folder: you may be asked for an administrator&apos;s password. Clicking &lt;strong&gt;Discard&lt;/strong&gt; will close Zivivode.</source>
        <translation>Pentru a funcționa corect, Zivivode are nevoie de permisiunea dvs. de a face modificări pe computer. Dacă faceți clic pe &lt;strong&gt;Permiteți&lt;/strong&gt;, sistemului i se vor cere drepturi de administrator pentru a pregăti folderul Zivivode: este posibil să vi se ceară parola unui administrator. Dacă faceți clic pe &lt;strong&gt;Refuzați&lt;/strong&gt;, Zivivode se va închide.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Info</source>
        <translation>Informații</translation>
    </message>
</context>
<context>
    <name>BasePart</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/BasePart.qml" line="+31"/>
        <source>Sign in with %1</source>
        <translation>Conectați-vă cu %1</translation>
    </message>
    <message>
        <location line="+205"/>
        <source>Email</source>
        <translation>Adresă de e-mail</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Username</source>
        <translation>Nume de utilizator</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Password</source>
        <translation>Parolă</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Remember me</source>
        <translation>Rămâneți conectat</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>LOADING</source>
        <translation>SE ÎNCARCĂ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SIGN IN</source>
        <translation>CONECTAȚI-VĂ</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Could not connect to the server. Please check your internet connection and try again.</source>
        <translation>Nu se poate stabili conexiunea cu serverul. Verificați conexiunea la internet și încercați din nou.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Try again</source>
        <translation>Încercați din nou</translation>
    </message>
    <message>
        <location line="-161"/>
        <source>Enter at least %1 characters</source>
        <extracomment>Under the password field; %1 is 6.</extracomment>
        <translation>Introduceți cel puțin %1 caractere</translation>
    </message>
</context>
<context>
    <name>DisconnectAccountWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/DisconnectAccountWindow.qml" line="+14"/>
        <source>Disconnect account</source>
        <translation>Deconectați contul</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Are you sure you want to disconnect your %1 account from Zivivode?</source>
        <translation>Sigur doriți să deconectați contul %1 de la Zivivode?</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Disconnect</source>
        <translation>Deconectați</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cancel</source>
        <translation>Anulați</translation>
    </message>
</context>
<context>
    <name>DravoLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/DravoLoginWindow/DravoLoginWindow.qml" line="+12"/>
        <source>Check your Dravo client</source>
        <translation>Verificați clientul Dravo</translation>
    </message>
</context>
<context>
    <name>Dummy</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/Dummy.qml" line="+24"/>
        <source>There are no games yet. Please come back later.</source>
        <translation>Încă nu există jocuri. Reveniți mai târziu.</translation>
    </message>
</context>
<context>
    <name>ErrorReportWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorReportWindow/ErrorReportWindow.qml" line="+41"/>
        <source>Error report</source>
        <translation>Raport de eroare</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Sending error data</source>
        <translation>Se trimit datele erorii</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A fatal error has occured. The application will be closed.</source>
        <translation>A apărut o eroare fatală. Aplicația se va închide.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Report an issue</source>
        <translation>Raportați o problemă</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Anulați</translation>
    </message>
</context>
<context>
    <name>ErrorWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/ErrorWindow.qml" line="+14"/>
        <source>Authorization error. Please log in once again.</source>
        <translation>Eroare de autorizare. Conectați-vă din nou.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Error</source>
        <translation>Eroare</translation>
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
        <translation>Eroare</translation>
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
        <translation>Se încarcă accesul la jocuri…</translation>
    </message>
</context>
<context>
    <name>GameComponent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/GameComponent.qml" line="+126"/>
        <source>Please close the following applications and try to repair the game once again:</source>
        <translation>Închideți următoarele aplicații și încercați din nou să reparați jocul:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please close the following applications and try to uninstall the game once again:</source>
        <translation>Închideți următoarele aplicații și încercați din nou să dezinstalați jocul:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Game files are being removed right now. Please try to uninstall the game again in a moment.</source>
        <translation>Fișierele jocului sunt eliminate chiar acum. Încercați din nou să dezinstalați jocul peste câteva momente.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing was removed: another disk is mounted inside the game&apos;s folder, at:
%1
The game stays installed. Unmount that disk, then choose Uninstall again.</source>
        <translation>Nu s-a eliminat nimic: în folderul jocului este montat un alt disc, la:
%1
Jocul rămâne instalat. Demontați acel disc, apoi alegeți din nou „Dezinstalați”.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing was removed: the launcher could not lock the game&apos;s folder, so another launcher could change it at the same time:
%1
The game stays installed.</source>
        <translation>Nu s-a eliminat nimic: launcherul nu a putut bloca folderul jocului, așa că un alt launcher l-ar fi putut modifica în același timp:
%1
Jocul rămâne instalat.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Another launcher is working on this game&apos;s files. Please try to uninstall the game again once it has finished.</source>
        <translation>Un alt launcher lucrează cu fișierele acestui joc. Încercați din nou să dezinstalați jocul după ce termină.</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>INSTALL</source>
        <translation>INSTALAȚI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BUSY</source>
        <translation>AȘTEPTAȚI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PLAY</source>
        <translation>JUCAȚI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IN GAME</source>
        <translation>ÎN JOC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UPDATE</source>
        <translation>ACTUALIZAȚI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>REPAIR</source>
        <translation>REPARAȚI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Buy</source>
        <translation>Cumpărați</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Processing</source>
        <translation>Se procesează</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UNDER MAINTENANCE</source>
        <translation>ÎN MENTENANȚĂ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PLAY IN STEAM</source>
        <translation>JUCAȚI ÎN STEAM</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Checking for updates...</source>
        <translation>Se caută actualizări…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applying patch: %1%</source>
        <translation>Se aplică patch-ul: %1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applying patches, %1 of %2: %3%</source>
        <translation>Se aplică patch-urile, %1 din %2: %3%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uninstalling: %1%</source>
        <translation>Se dezinstalează: %1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extracting: %1% %2 Mb remaining</source>
        <translation>Se extrage: %1%, mai sunt %2 MB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verifying files: %1%</source>
        <translation>Se verifică fișierele: %1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installing additional software</source>
        <translation>Se instalează software-ul suplimentar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting for your permission to install additional software</source>
        <translation>Se așteaptă permisiunea dvs. pentru instalarea software-ului suplimentar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repairing data: %1 MB remaining</source>
        <translation>Se repară datele: mai sunt %1 MB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No data has arrived for a while. Trying again</source>
        <extracomment>A download gets no data; the launcher waits for them and asks again.</extracomment>
        <translation>De ceva timp nu au mai sosit date. Se încearcă din nou</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading: %1 of %2 MB at %3 %4, peers: %5, seeds: %6</source>
        <translation>Se descarcă: %1 din %2 MB cu %3 %4, parteneri: %5, surse: %6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading: %1 of %2 MB, at %3 %4</source>
        <translation>Se descarcă: %1 din %2 MB cu %3 %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloading: %1 of %2 MB, peers: %3, seeds: %4</source>
        <extracomment>Before the download has measured its speed.</extracomment>
        <translation>Se descarcă: %1 din %2 MB, parteneri: %3, surse: %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloading: %1 of %2 MB</source>
        <extracomment>Before the download has measured its speed.</extracomment>
        <translation>Se descarcă: %1 din %2 MB</translation>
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
        <translation>Asistență</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Terms of service</source>
        <translation>Condiții de utilizare</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Privacy Policy</source>
        <translation>Politica de confidențialitate</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>The game is already running under your account. Please change the password if you didn’t run the game.</source>
        <translation>Jocul rulează deja pe contul dvs. Dacă nu l-ați pornit, schimbați parola.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Redeem key</source>
        <translation>Activați o cheie</translation>
    </message>
</context>
<context>
    <name>GameInstallWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/GameInstallWindow.qml" line="+141"/>
        <source>You cannot install the game to the folder that already contains files. Please select another disk or clear the current folder.</source>
        <translation>Jocul nu poate fi instalat într-un folder care conține deja fișiere. Selectați alt disc sau goliți folderul curent.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You do not have permission to install the game into the selected folder. Select another disk or run Zivivode as an administrator.</source>
        <translation>Nu aveți permisiunea de a instala jocul în folderul selectat. Selectați alt disc sau rulați Zivivode ca administrator.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Something impossible happened</source>
        <translation>A apărut o eroare neașteptată</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Installation path</source>
        <translation>Folder de instalare</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Browse</source>
        <translation>Răsfoiți</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Create a shortcut in the Start Menu</source>
        <translation>Creați o comandă rapidă în meniul Start</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create a menu entry</source>
        <translation>Creați o intrare în meniu</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Required disk space</source>
        <translation>Spațiu necesar pe disc</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Getting data size...</source>
        <translation>Se calculează dimensiunea datelor…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data size unknown</source>
        <translation>Dimensiunea datelor este necunoscută</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>(available %1)</source>
        <translation>(disponibil: %1)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Install</source>
        <translation>Instalați</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Anulați</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Select installation path</source>
        <translation>Selectați folderul de instalare</translation>
    </message>
</context>
<context>
    <name>GameStartErrorWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorWindows/GameStartErrorWindow.qml" line="+13"/>
        <source>A connection error occurred. Please check your network devices and start the game again.</source>
        <translation>A apărut o eroare de conexiune. Verificați dispozitivele de rețea și porniți din nou jocul.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The executable file of the game is not defined. Please contact support.</source>
        <translation>Fișierul executabil al jocului nu este definit. Contactați asistența.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The executable file of the game was not found. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>Fișierul executabil al jocului nu a fost găsit. Verificați integritatea fișierelor jocului în Steam sau contactați asistența.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The defined executable file is invalid. Please contact support.</source>
        <translation>Fișierul executabil definit nu este valid. Contactați asistența.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An unexpected error occurred when starting the game. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>A apărut o eroare neașteptată la pornirea jocului. Verificați integritatea fișierelor jocului în Steam sau contactați asistența.</translation>
    </message>
</context>
<context>
    <name>GameUpdateNotification</name>
    <message>
        <location filename="../../uiassets/qml/UI/GameUpdateNotification.qml" line="+40"/>
        <source>A new game version is available.</source>
        <translation>Este disponibilă o versiune nouă a jocului.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update now</source>
        <translation>Actualizați acum</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Later</source>
        <translation>Mai târziu</translation>
    </message>
</context>
<context>
    <name>GameUpdateWindow</name>
    <message>
        <location filename="../../uiassets/qml/UI/GameUpdateWindow.qml" line="+9"/>
        <location line="+8"/>
        <source>0 bytes</source>
        <translation>0 octeți</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update game</source>
        <translation>Actualizați jocul</translation>
    </message>
    <message>
        <location line="+60"/>
        <source> An update (%1) is available for this game.</source>
        <translation> Este disponibilă o actualizare (%1) pentru acest joc.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Cancel</source>
        <translation>Anulați</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update now</source>
        <translation>Actualizați acum</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/GeneralSection.qml" line="+69"/>
        <source>Language</source>
        <translation>Limbă</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Hide launcher in tray</source>
        <translation>Ascundeți launcherul în zona de notificare</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Use hardware acceleration</source>
        <translation>Utilizați accelerarea hardware</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Account</source>
        <translation>Cont</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remember me</source>
        <translation>Rămâneți conectat</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Downloads</source>
        <translation>Descărcări</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Use a P2P connection</source>
        <translation>Utilizați o conexiune P2P</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Update game when launcher starts</source>
        <translation>Actualizați jocul la pornirea launcherului</translation>
    </message>
</context>
<context>
    <name>HTMLGamePage</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HTMLGamePage.qml" line="+77"/>
        <source>Could not load the page content.</source>
        <translation>Conținutul paginii nu a putut fi încărcat.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Try again</source>
        <translation>Încercați din nou</translation>
    </message>
</context>
<context>
    <name>HTMLTab</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HTMLTab.qml" line="+69"/>
        <source>Could not load the page content.</source>
        <translation>Conținutul paginii nu a putut fi încărcat.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Try again</source>
        <translation>Încercați din nou</translation>
    </message>
</context>
<context>
    <name>HomeComponent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HomeComponent.qml" line="+90"/>
        <source>Could not load the page content.
Please try again later.</source>
        <translation>Conținutul paginii nu a putut fi încărcat.
Încercați din nou mai târziu.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Try again</source>
        <translation>Încercați din nou</translation>
    </message>
</context>
<context>
    <name>InfoWindow</name>
    <message>
        <source>Info</source>
        <translation>Informații</translation>
    </message>
</context>
<context>
    <name>JwtLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/JwtLoginWindow/JwtLoginWindow.qml" line="+62"/>
        <source>Authentication failed.
Details: %1.</source>
        <translation>Autentificarea nu a reușit.
Detalii: %1.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Close Zivivode</source>
        <translation>Închideți Zivivode</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Loading game access details...</source>
        <translation>Se încarcă accesul la jocuri…</translation>
    </message>
</context>
<context>
    <name>LicenseWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/LicenseWindow.qml" line="+28"/>
        <source>License agreement</source>
        <translation>Licență</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Close</source>
        <translation>Închideți</translation>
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
        <translation>ID utilizator #</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Menu</source>
        <translation>Meniu</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Away</source>
        <translation>Absent</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Log out</source>
        <translation>Deconectați-vă</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/LoginWindow.qml" line="+37"/>
        <source>You need to solve the CAPTCHA to continue</source>
        <translation>Rezolvați testul CAPTCHA pentru a continua</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Incorrect email/username or password.</source>
        <translation>Adresa de e-mail/numele de utilizator sau parola sunt incorecte.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Account not activated. Please confirm the email.</source>
        <translation>Contul nu este activat. Confirmați adresa de e-mail.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signing in via username/password not allowed.</source>
        <translation>Conectarea cu nume de utilizator și parolă nu este permisă.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User banned.</source>
        <translation>Utilizator blocat.</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>Social authentication failed.</source>
        <translation>Autentificarea prin rețeaua socială nu a reușit.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There was a problem with your request: &apos;%1&apos;. Please try again.</source>
        <translation>A apărut o problemă la solicitarea dvs.: „%1”. Încercați din nou.</translation>
    </message>
    <message>
        <location line="+154"/>
        <source>Please read and accept the Privacy Policy opened in your browser and sign in again.</source>
        <translation>Citiți și acceptați Politica de confidențialitate deschisă în browser, apoi conectați-vă din nou.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the page does not open automatically, please copy and paste the link into the browser.</source>
        <translation>Dacă pagina nu se deschide automat, copiați linkul și lipiți-l în browser.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Could not open your browser. Please copy the link and paste it into the browser to sign in.</source>
        <translation>Browserul nu a putut fi deschis. Copiați linkul și lipiți-l în browser pentru a vă conecta.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Info</source>
        <translation>Informații</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The sign-in link still works until you start a new sign-in: if you copied it, paste it into your browser to sign in.</source>
        <translation>Linkul de conectare rămâne valabil până când începeți o nouă conectare: dacă l-ați copiat, lipiți-l în browser pentru a vă conecta.</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Forgot your password?</source>
        <translation>Ați uitat parola?</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Create an account</source>
        <translation>Creați un cont</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Some games are not available for playing due to maintenance</source>
        <translation>Unele jocuri nu sunt disponibile din cauza lucrărilor de mentenanță</translation>
    </message>
</context>
<context>
    <name>MailruLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/MailruLoginWindow/MailruLoginWindow.qml" line="+13"/>
        <source>Authentication in progress</source>
        <translation>Autentificare în curs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check your Mail.ru client</source>
        <translation>Verificați clientul Mail.ru</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/MainWindow.qml" line="+391"/>
        <source>Please close the following applications and try to update the game once again:</source>
        <translation>Închideți următoarele aplicații și încercați din nou să actualizați jocul:</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>and %1 more</source>
        <translation>și încă %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>(the launcher&apos;s log names them)</source>
        <translation>(jurnalul launcherului le enumeră)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The repair of the game did not complete:
%1
These files of the game are still missing or damaged:
%2
The game cannot be played until a repair completes. Please try again later; if the repair fails again, contact support and send them the launcher&apos;s log from:
%3</source>
        <translation>Repararea jocului nu s-a încheiat:
%1
Aceste fișiere ale jocului încă lipsesc sau sunt deteriorate:
%2
Jocul nu poate fi jucat până nu se încheie o reparare. Încercați din nou mai târziu; dacă repararea eșuează din nou, contactați asistența și trimiteți-le jurnalul launcherului din:
%3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The update of the game did not complete:
%1
The launcher could not put back these files of the game:
%2
The game is now neither the build it had nor the new one and cannot be played. Click REPAIR: the repair restores the game&apos;s files.</source>
        <translation>Actualizarea jocului nu s-a încheiat:
%1
Launcherul nu a putut readuce aceste fișiere ale jocului:
%2
Jocul nu mai este nici versiunea pe care o avea, nici cea nouă și nu poate fi jucat. Faceți clic pe „REPARAȚI”: repararea restabilește fișierele jocului.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The repair of the game stopped before it ended:
%1
The launcher had begun to write the game&apos;s files, and no repair has completed since, so the game cannot be played until one does. REPAIR starts the repair again: please try again later; if the repair fails again, contact support and send them the launcher&apos;s log from:
%2</source>
        <translation>Repararea jocului s-a oprit înainte de a se încheia:
%1
Launcherul începuse deja să scrie fișierele jocului și de atunci nicio reparare nu s-a încheiat, așa că jocul nu poate fi jucat până nu se încheie o reparare. „REPARAȚI” pornește din nou repararea: încercați din nou mai târziu; dacă repararea eșuează din nou, contactați asistența și trimiteți-le jurnalul launcherului din:
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update of the game stopped before it ended:
%1
It was writing the whole game and had begun to write its files, so the game is now neither the build it had nor the new one and cannot be played. Click REPAIR: the repair writes the game&apos;s files again.</source>
        <translation>Actualizarea jocului s-a oprit înainte de a se încheia:
%1
Scria întregul joc și începuse deja să-i scrie fișierele, așa că jocul nu mai este nici versiunea pe care o avea, nici cea nouă și nu poate fi jucat. Faceți clic pe „REPARAȚI”: repararea scrie din nou fișierele jocului.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1
The launcher&apos;s record of what the update had changed could not be trusted, so nothing was put back. The game cannot be played until a repair completes. Click REPAIR: the repair restores the game&apos;s files.</source>
        <translation>%1
Evidența launcherului despre ce schimbase actualizarea nu era de încredere, așa că nu s-a pus nimic la loc. Jocul nu poate fi jucat până nu se încheie o reparare. Faceți clic pe „REPARAȚI”: repararea restabilește fișierele jocului.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1
The launcher could not lock the game&apos;s folder, so nothing was put back. The game cannot be played until a repair completes, and a repair too needs a folder the launcher can lock: move the game to a folder on another disk, then click REPAIR.</source>
        <translation>%1
Launcherul nu a putut bloca folderul jocului, așa că nu s-a pus nimic la loc. Jocul nu poate fi jucat până nu se încheie o reparare, iar și o reparare are nevoie de un folder pe care launcherul să-l poată bloca: mutați jocul într-un folder de pe alt disc, apoi faceți clic pe „REPARAȚI”.</translation>
    </message>
    <message>
        <location line="+218"/>
        <source>The update could not reach the server. Please check your internet connection and try again; the update will go on from what it has already downloaded.
The installed version of the game stays as it was and can still be played.</source>
        <translation>Actualizarea nu a putut contacta serverul. Verificați conexiunea la internet și încercați din nou; actualizarea va continua de la ce a descărcat deja.
Versiunea instalată a jocului rămâne neschimbată și poate fi jucată în continuare.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update could not reach the server. Please check your internet connection and try again; the update will go on from what it has already downloaded.
The installed version of the game stays as it was.</source>
        <translation>Actualizarea nu a putut contacta serverul. Verificați conexiunea la internet și încercați din nou; actualizarea va continua de la ce a descărcat deja.
Versiunea instalată a jocului rămâne neschimbată.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not repair the game. Please check your internet connection and try again.</source>
        <translation>Jocul nu a putut fi reparat. Verificați conexiunea la internet și încercați din nou.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not update the game. Please check your internet connection and try again.</source>
        <translation>Jocul nu a putut fi actualizat. Verificați conexiunea la internet și încercați din nou.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not install the game. Please check your internet connection and try again.</source>
        <translation>Jocul nu a putut fi instalat. Verificați conexiunea la internet și încercați din nou.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The repair of the game did not complete: the launcher did not run an installer of the game:
%1
Another repair will not help. Please contact support and send them the launcher&apos;s log from:
%2</source>
        <translation>Repararea jocului nu s-a încheiat: launcherul nu a rulat unul dintre programele de instalare ale jocului:
%1
O nouă reparare nu va ajuta. Contactați asistența și trimiteți-le jurnalul launcherului din:
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The repair of the game did not complete:
%1
Please try again later. If the repair fails again, contact support and send them the launcher&apos;s log from:
%2</source>
        <translation>Repararea jocului nu s-a încheiat:
%1
Încercați din nou mai târziu. Dacă repararea eșuează din nou, contactați asistența și trimiteți-le jurnalul launcherului din:
%2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The update of the game did not complete:
%1
The installed version of the game stays as it was and can still be played.</source>
        <translation>Actualizarea jocului nu s-a încheiat:
%1
Versiunea instalată a jocului rămâne neschimbată și poate fi jucată în continuare.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update of the game did not complete:
%1
The installed version of the game stays as it was. UPDATE starts the update again.</source>
        <translation>Actualizarea jocului nu s-a încheiat:
%1
Versiunea instalată a jocului rămâne neschimbată. „ACTUALIZAȚI” pornește din nou actualizarea.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update of the game did not complete:
%1
The installed version of the game stays as it was.</source>
        <translation>Actualizarea jocului nu s-a încheiat:
%1
Versiunea instalată a jocului rămâne neschimbată.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Game installation failed with error
%1
Please, try again.</source>
        <translation>Instalarea jocului a eșuat cu eroarea:
%1
Încercați din nou.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>This web game cannot start: the built-in browser could not be started.</source>
        <translation>Acest joc web nu poate porni: browserul integrat nu a putut fi pornit.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Game starting failed with error: Invalid game URL. Please contact support.</source>
        <translation>Pornirea jocului a eșuat: URL-ul jocului nu este valid. Contactați asistența.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Some of the game&apos;s files could not be removed. They are still in:
%1
You can delete them yourself.</source>
        <translation>Unele fișiere ale jocului nu au putut fi eliminate. Se află încă în:
%1
Le puteți șterge singur.</translation>
    </message>
    <message>
        <location line="+153"/>
        <source>Can’t close launcher while game is running</source>
        <translation>Launcherul nu poate fi închis cât timp jocul rulează</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Continue</source>
        <translation>Continuați</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Additional software is required to proceed with the game update. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will run the publisher&apos;s installer with administrator rights: your system may ask you for an administrator&apos;s password.</source>
        <translation>Pentru a continua actualizarea jocului este necesar software suplimentar. Dacă faceți clic pe &lt;strong&gt;Continuați&lt;/strong&gt;, programul de instalare al editorului va rula cu drepturi de administrator: este posibil ca sistemul să vă ceară parola unui administrator.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Additional software is required to proceed with the game repair. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will run the publisher&apos;s installer with administrator rights: your system may ask you for an administrator&apos;s password.</source>
        <translation>Pentru a continua repararea jocului este necesar software suplimentar. Dacă faceți clic pe &lt;strong&gt;Continuați&lt;/strong&gt;, programul de instalare al editorului va rula cu drepturi de administrator: este posibil ca sistemul să vă ceară parola unui administrator.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Additional software is required to proceed with game installation. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will run the publisher&apos;s installer with administrator rights: your system may ask you for an administrator&apos;s password.</source>
        <translation>Pentru a continua instalarea jocului este necesar software suplimentar. Dacă faceți clic pe &lt;strong&gt;Continuați&lt;/strong&gt;, programul de instalare al editorului va rula cu drepturi de administrator: este posibil ca sistemul să vă ceară parola unui administrator.</translation>
    </message>
    <message>
        <location line="-271"/>
        <source>The launcher did not run an installer of the game:
%1
The game keeps the build it had. Trying again will not help: choose Options, then Repair. The repair restores the game&apos;s files and runs the installers that have not run yet.</source>
        <translation>Launcherul nu a rulat unul dintre programele de instalare ale jocului:
%1
Jocul își păstrează versiunea pe care o avea. O nouă încercare nu va ajuta: alegeți „Opțiuni”, apoi „Reparați”. Repararea restabilește fișierele jocului și rulează programele de instalare care nu au rulat încă.</translation>
    </message>
    <message>
        <source>%1
It was repairing the game, or updating it with every file of the game, and no repair has completed since, so the game cannot be played until one does. Click REPAIR to carry on with the repair: it writes the game&apos;s files again.</source>
        <translation>%1
Repara jocul sau îl actualiza cu toate fișierele jocului și de atunci nicio reparare nu s-a încheiat, așa că jocul nu poate fi jucat până nu se încheie una. Faceți clic pe „REPARAȚI” pentru a continua repararea: aceasta scrie din nou fișierele jocului.</translation>
    </message>
    <message>
        <source>The repair of the game did not complete:
%1
The launcher changed nothing in the game.</source>
        <translation>Repararea jocului nu s-a încheiat:
%1
Launcherul nu a schimbat nimic în joc.</translation>
    </message>
    <message>
        <source>The game could not be installed:
%1</source>
        <translation>Jocul nu a putut fi instalat:
%1</translation>
    </message>
    <message>
        <source>The launcher did not run an installer of the game:
%1
The game keeps the build it had. Trying again will not help: click REPAIR. The repair restores the game&apos;s files and runs the installers that have not run yet.</source>
        <translation>Launcherul nu a rulat unul dintre programele de instalare ale jocului:
%1
Jocul își păstrează versiunea pe care o avea. O nouă încercare nu va ajuta: faceți clic pe „REPARAȚI”. Repararea restabilește fișierele jocului și rulează programele de instalare care nu au rulat încă.</translation>
    </message>
</context>
<context>
    <name>MainWindowContent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/MainWindowContent.qml" line="+84"/>
        <source>Home</source>
        <translation>Acasă</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Library</source>
        <translation>Bibliotecă</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Game</source>
        <translation>Joc</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>News</source>
        <translation>Știri</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Store</source>
        <translation>Magazin</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>All news</source>
        <translation>Toate știrile</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Extracting</source>
        <translation>Extragere</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repairing</source>
        <translation>Reparare</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Downloading</source>
        <translation>Descărcare</translation>
    </message>
</context>
<context>
    <name>MaintenanceWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/MaintenanceWindow.qml" line="+137"/>
        <source>You will be able to play the game after maintenance is finished.</source>
        <translation>Veți putea juca după încheierea lucrărilor de mentenanță.</translation>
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
        <translation>Articolul nu poate fi încărcat — încercați din nou mai târziu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot load the list of news articles — please try again later.</source>
        <translation>Lista de știri nu poate fi încărcată — încercați din nou mai târziu.</translation>
    </message>
</context>
<context>
    <name>NoBrowserMessage</name>
    <message>
        <location filename="../../uiassets/qml/UI/NoBrowserMessage.qml" line="+14"/>
        <source>This content cannot be shown: the built-in browser could not be started.
Games, installation, Play and settings work without it.</source>
        <translation>Acest conținut nu poate fi afișat: browserul integrat nu a putut fi pornit.
Jocurile, instalarea, jocul și setările funcționează și fără el.</translation>
    </message>
</context>
<context>
    <name>NotEnoughDiskSpaceWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorWindows/NotEnoughDiskSpaceWindow.qml" line="+40"/>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Try again</source>
        <translation>Încercați din nou</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Discard</source>
        <translation>Anulați</translation>
    </message>
</context>
<context>
    <name>OneNewsScreen</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/NewsWindow/OneNewsScreen.qml" line="+104"/>
        <source>All news</source>
        <translation>Toate știrile</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>Cannot load the news article — please try again later.</source>
        <translation>Articolul nu poate fi încărcat — încercați din nou mai târziu.</translation>
    </message>
</context>
<context>
    <name>OpenUrlExternallyWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/OpenUrlExternallyWindow.qml" line="+23"/>
        <source>Opening the website in your browser...</source>
        <translation>Se deschide site-ul în browser...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the page does not open automatically, please copy and paste the link into the browser.</source>
        <translation>Dacă pagina nu se deschide automat, copiați linkul și lipiți-l în browser.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You will be redirected to the website in a few seconds. If it does not happen automatically, please copy and paste the link into the browser.</source>
        <translation>Site-ul se va deschide în câteva secunde. Dacă acest lucru nu se întâmplă automat, copiați linkul și lipiți-l în browser.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Copy link</source>
        <translation>Copiați linkul</translation>
    </message>
</context>
<context>
    <name>OptionsButton</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/OptionsButton.qml" line="+48"/>
        <source>Options</source>
        <translation>Opțiuni</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Install</source>
        <translation>Instalați</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Community</source>
        <translation>Comunitate</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Support</source>
        <translation>Asistență</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Repair</source>
        <translation>Reparați</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Update</source>
        <translation>Actualizați</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Uninstall</source>
        <translation>Dezinstalați</translation>
    </message>
</context>
<context>
    <name>PlatformLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/PlatformLogin/PlatformLoginWindow.qml" line="+17"/>
        <source>Authorization in progress</source>
        <translation>Autorizare în curs</translation>
    </message>
    <message>
        <location line="+54"/>
        <location line="+198"/>
        <source>Authentication failed.</source>
        <translation>Autentificarea nu a reușit.</translation>
    </message>
    <message>
        <location line="-198"/>
        <location line="+33"/>
        <source>Error: </source>
        <translation>Eroare: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The email could not be sent.</source>
        <translation>E-mailul nu a putut fi trimis.</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter your email address</source>
        <translation>Introduceți adresa de e-mail</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Email sent</source>
        <translation>E-mail trimis</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>We’ll send a confirmation email to this address</source>
        <translation>Vom trimite un e-mail de confirmare la această adresă</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please check your email and confirm the registration. 

After that, launch the game again.</source>
        <translation>Verificați-vă e-mailul și confirmați înregistrarea. 

Apoi porniți din nou jocul.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Invalid email address</source>
        <translation>Adresă de e-mail nevalidă</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Email</source>
        <translation>Adresă de e-mail</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Try again</source>
        <translation>Încercați din nou</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send</source>
        <translation>Trimiteți</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading...</source>
        <translation>Se încarcă…</translation>
    </message>
</context>
<context>
    <name>RedeemWindow</name>
    <message>
        <location filename="../../uiassets/qml/RedeemWindow/RedeemWindow.qml" line="+68"/>
        <source>You can&apos;t redeem an empty key</source>
        <translation>Nu puteți activa o cheie goală</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key redemption failed. Check if the key is correct or contact support.</source>
        <translation>Activarea cheii nu a reușit. Verificați dacă cheia este corectă sau contactați asistența.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have already activated this game package</source>
        <translation>Ați activat deja acest pachet de joc</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This key is invalid, please try another one</source>
        <translation>Această cheie nu este validă. Încercați alta.</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Key Redemption</source>
        <translation>Activare cheie</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Enter game key</source>
        <translation>Introduceți cheia jocului</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Thank you!</source>
        <translation>Vă mulțumim!</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>You now own the game. It is ready for installation.</source>
        <translation>Acum dețineți jocul. Este gata de instalare.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cancel</source>
        <translation>Anulați</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Loading...</source>
        <translation>Se încarcă…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Redeem</source>
        <translation>Activați</translation>
    </message>
</context>
<context>
    <name>RegionsComboBox</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/RegionsComboBox.qml" line="+49"/>
        <source>Loading...</source>
        <translation>Se încarcă…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Region</source>
        <translation>Regiune</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Changing region will affect your in-game purchases, characters and game patches</source>
        <translation>Schimbarea regiunii va afecta achizițiile din joc, personajele și patch-urile jocului</translation>
    </message>
</context>
<context>
    <name>RequestRestartWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/RequestRestartWindow.qml" line="+14"/>
        <source>Restart required</source>
        <translation>Este necesară repornirea</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Some changes will take effect after you restart launcher.</source>
        <translation>Unele modificări vor intra în vigoare după repornirea launcherului.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Restart now</source>
        <translation>Reporniți acum</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Restart later</source>
        <translation>Reporniți mai târziu</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cancel</source>
        <translation>Anulați</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/SettingsWindow.qml" line="+67"/>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound</source>
        <translation>Sunet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Account</source>
        <translation>Cont</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>Despre</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Reset to defaults</source>
        <translation>Restabiliți valorile implicite</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Done</source>
        <translation>Gata</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Anulați</translation>
    </message>
</context>
<context>
    <name>SocialLinkingWindow</name>
    <message>
        <location filename="../../uiassets/qml/SocialLinkingWindow/SocialLinkingWindow.qml" line="+85"/>
        <source>Connect your social networks
and find friends to play with</source>
        <translation>Conectați-vă rețelele sociale
și găsiți prieteni cu care să jucați</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Connect %1</source>
        <translation>Conectați %1</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Don’t show this window again</source>
        <translation>Nu mai afișați această fereastră</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Skip</source>
        <translation>Omiteți</translation>
    </message>
</context>
<context>
    <name>SocialList</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/SocialList.qml" line="+75"/>
        <location filename="../../uiassets/qml/SocialLinkingWindow/SocialList.qml" line="+68"/>
        <source>Search</source>
        <translation>Căutați</translation>
    </message>
</context>
<context>
    <name>StorePage</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/StoreWindow/StorePage.qml" line="+17"/>
        <source>Forward</source>
        <translation>Înainte</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Refresh</source>
        <translation>Reîncărcați</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Back</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Cannot load Steam overlay</source>
        <translation>Interfața Steam în joc nu poate fi încărcată</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot load store</source>
        <translation>Magazinul nu poate fi încărcat</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Please wait — the store will now open without using Steam overlay</source>
        <translation>Așteptați — magazinul se va deschide acum fără interfața Steam în joc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Something went wrong...</source>
        <translation>A apărut o problemă…</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Refresh page</source>
        <translation>Reîncărcați pagina</translation>
    </message>
</context>
<context>
    <name>StoreScreen</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/StoreWindow/StoreScreen.qml" line="+115"/>
        <source>Next</source>
        <translation>Înainte</translation>
    </message>
</context>
<context>
    <name>SystemTrayIcon</name>
    <message>
        <location filename="../../uiassets/qml/UI/SystemTrayIcon.qml" line="+36"/>
        <source>Notification</source>
        <translation>Notificare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can find Zivivode in your system tray now</source>
        <translation>Zivivode se află acum în zona de notificare</translation>
    </message>
</context>
<context>
    <name>UninstallWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/UninstallWindow.qml" line="+34"/>
        <source>Uninstall the game?</source>
        <translation>Dezinstalați jocul?</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Are you sure you want to uninstall %1? 

 Uninstalling the game will clear the content in the folder: 
 %2</source>
        <translation>Sigur doriți să dezinstalați %1? 

 Dezinstalarea jocului va șterge conținutul folderului: 
 %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Uninstall</source>
        <translation>Dezinstalați</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>Anulați</translation>
    </message>
</context>
<context>
    <name>ZivivodeUpdateWindow</name>
    <message>
        <location filename="../../uiassets/qml/ZivivodeUpdateWindow/ZivivodeUpdateWindow.qml" line="+26"/>
        <source>Progress: %1% </source>
        <translation>Progres: %1% </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Downloading launcher update</source>
        <translation>Se descarcă actualizarea launcherului</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unpacking launcher update</source>
        <translation>Se extrage actualizarea launcherului</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checking for updates</source>
        <translation>Se caută actualizări</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Update</source>
        <translation>Actualizare</translation>
    </message>
</context>
</TS>
