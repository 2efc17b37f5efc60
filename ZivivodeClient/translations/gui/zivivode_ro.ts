<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ro_RO" sourcelanguage="en">
<context>
    <name>AboutSection</name>
    <message>
        <source>Show license</source>
        <translation>Afișați licența</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <source>Username</source>
        <translation>Nume de utilizator</translation>
    </message>
    <message>
        <source>Hide email</source>
        <translation>Ascundeți adresa de e-mail</translation>
    </message>
    <message>
        <source>Social accounts</source>
        <translation>Conturi de rețele sociale</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Reîmprospătați</translation>
    </message>
    <message>
        <source>Name is missing</source>
        <translation>Lipsește numele</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Deconectați</translation>
    </message>
    <message>
        <source>Add social network</source>
        <translation>Adăugați o rețea socială</translation>
    </message>
    <message>
        <source>Add another network</source>
        <translation>Adăugați altă rețea</translation>
    </message>
</context>
<context>
    <name>AdvertisingBanner</name>
    <message>
        <source>%1d %2h %3m </source>
        <translation>%1 z %2 h %3 min </translation>
    </message>
</context>
<context>
    <name>AskPermissionsWindow</name>
    <message>
        <source>Allow</source>
        <translation>Permiteți</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Refuzați</translation>
    </message>
    <message>
        <source>You need to allow Zivivode to make changes to your PC in order to operate correctly. Clicking &lt;strong&gt;Allow&lt;/strong&gt; will redirect you to the User Account Control window to enable the changes. Clicking &lt;strong&gt;Discard&lt;/strong&gt; will close Zivivode.</source>
        <translation>Pentru a funcționa corect, Zivivode are nevoie de permisiunea dvs. de a face modificări pe computer. Dacă faceți clic pe &lt;strong&gt;Permiteți&lt;/strong&gt;, se va deschide fereastra Control cont utilizator, unde puteți autoriza modificările. Dacă faceți clic pe &lt;strong&gt;Refuzați&lt;/strong&gt;, Zivivode se va închide.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informații</translation>
    </message>
</context>
<context>
    <name>BasePart</name>
    <message>
        <source>Sign in with %1</source>
        <translation>Conectați-vă cu %1</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Adresă de e-mail</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nume de utilizator</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parolă</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Rămâneți conectat</translation>
    </message>
    <message>
        <source>LOADING</source>
        <translation>SE ÎNCARCĂ</translation>
    </message>
    <message>
        <source>SIGN IN</source>
        <translation>CONECTAȚI-VĂ</translation>
    </message>
<message>
        <source>Enter at least %1 characters</source>
        <extracomment>Under the password field; %1 is 6.</extracomment>
        <translation>Introduceți cel puțin %1 caractere</translation>
    </message>
    </context>
<context>
    <name>DisconnectAccountWindow</name>
    <message>
        <source>Disconnect account</source>
        <translation>Deconectați contul</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect your %1 account from Zivivode?</source>
        <translation>Sigur doriți să deconectați contul %1 de la Zivivode?</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Deconectați</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulați</translation>
    </message>
</context>
<context>
    <name>DravoLoginWindow</name>
    <message>
        <source>Check your Dravo client</source>
        <translation>Verificați clientul Dravo</translation>
    </message>
</context>
<context>
    <name>Dummy</name>
    <message>
        <source>There are no games yet. Please come back later.</source>
        <translation>Încă nu există jocuri. Reveniți mai târziu.</translation>
    </message>
</context>
<context>
    <name>ErrorReportWindow</name>
    <message>
        <source>Error report</source>
        <translation>Raport de eroare</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Sending error data</source>
        <translation>Se trimit datele erorii</translation>
    </message>
    <message>
        <source>A fatal error has occured. The application will be closed.</source>
        <translation>A apărut o eroare fatală. Aplicația se va închide.</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>Raportați o problemă</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulați</translation>
    </message>
</context>
<context>
    <name>ErrorWindow</name>
    <message>
        <source>Authorization error. Please log in once again.</source>
        <translation>Eroare de autorizare. Conectați-vă din nou.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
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
        <translation>Eroare</translation>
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
        <translation>Se încarcă accesul la jocuri…</translation>
    </message>
</context>
<context>
    <name>GameComponent</name>
    <message>
        <source>Please close the following applications and try to repair the game once again:</source>
        <translation>Închideți următoarele aplicații și încercați din nou să reparați jocul:</translation>
    </message>
    <message>
        <source>Please close the following applications and try to uninstall the game once again:</source>
        <translation>Închideți următoarele aplicații și încercați din nou să dezinstalați jocul:</translation>
    </message>
    <message>
        <source>Game files are being removed right now. Please try to uninstall the game again in a moment.</source>
        <translation>Fișierele jocului sunt eliminate chiar acum. Încercați din nou să dezinstalați jocul peste câteva momente.</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>INSTALAȚI</translation>
    </message>
    <message>
        <source>BUSY</source>
        <translation>AȘTEPTAȚI</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>JUCAȚI</translation>
    </message>
    <message>
        <source>IN GAME</source>
        <translation>ÎN JOC</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>ACTUALIZAȚI</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Cumpărați</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Se procesează</translation>
    </message>
    <message>
        <source>UNDER MAINTENANCE</source>
        <translation>ÎN MENTENANȚĂ</translation>
    </message>
    <message>
        <source>PLAY IN STEAM</source>
        <translation>JUCAȚI ÎN STEAM</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Se caută actualizări…</translation>
    </message>
    <message>
        <source>Applying patch: %1%</source>
        <translation>Se aplică patch-ul: %1%</translation>
    </message>
    <message>
        <source>Applying patches, %1 of %2: %3%</source>
        <translation>Se aplică patch-urile, %1 din %2: %3%</translation>
    </message>
    <message>
        <source>Uninstalling: %1%</source>
        <translation>Se dezinstalează: %1%</translation>
    </message>
    <message>
        <source>Extracting: %1% %2 Mb remaining</source>
        <translation>Se extrage: %1%, mai sunt %2 MB</translation>
    </message>
    <message>
        <source>Verifying files: %1%</source>
        <translation>Se verifică fișierele: %1%</translation>
    </message>
    <message>
        <source>Repairing data: %1 MB remaining</source>
        <translation>Se repară datele: mai sunt %1 MB</translation>
    </message>
    <message>
        <source>Downloading: %1 of %2 MB at %3 %4, peers: %5, seeds: %6</source>
        <translation>Se descarcă: %1 din %2 MB cu %3 %4, parteneri: %5, surse: %6</translation>
    </message>
    <message>
        <source>Downloading: %1 of %2 MB, at %3 %4</source>
        <translation>Se descarcă: %1 din %2 MB cu %3 %4</translation>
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
        <translation>Asistență</translation>
    </message>
    <message>
        <source>Terms of service</source>
        <translation>Condiții de utilizare</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Politica de confidențialitate</translation>
    </message>
    <message>
        <source>The game is already running under your account. Please change the password if you didn’t run the game.</source>
        <translation>Jocul rulează deja pe contul dvs. Dacă nu l-ați pornit, schimbați parola.</translation>
    </message>
    <message>
        <source>Redeem key</source>
        <translation>Activați o cheie</translation>
    </message>
</context>
<context>
    <name>GameInstallWindow</name>
    <message>
        <source>You cannot install the game to the folder that already contains files. Please select another disk or clear the current folder.</source>
        <translation>Jocul nu poate fi instalat într-un folder care conține deja fișiere. Selectați alt disc sau goliți folderul curent.</translation>
    </message>
    <message>
        <source>You do not have permission to install the game into the selected folder. Select another disk or run Zivivode as an administrator.</source>
        <translation>Nu aveți permisiunea de a instala jocul în folderul selectat. Selectați alt disc sau rulați Zivivode ca administrator.</translation>
    </message>
    <message>
        <source>Something impossible happened</source>
        <translation>A apărut o eroare neașteptată</translation>
    </message>
    <message>
        <source>Installation path</source>
        <translation>Folder de instalare</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Răsfoiți</translation>
    </message>
    <message>
        <source>Create a shortcut in the Start Menu</source>
        <translation>Creați o comandă rapidă în meniul Start</translation>
    </message>
    <message>
        <source>Create a menu entry</source>
        <translation>Creați o intrare în meniu</translation>
    </message>
    <message>
        <source>Required disk space</source>
        <translation>Spațiu necesar pe disc</translation>
    </message>
    <message>
        <source>Getting data size...</source>
        <translation>Se calculează dimensiunea datelor…</translation>
    </message>
    <message>
        <source>Data size unknown</source>
        <translation>Dimensiunea datelor este necunoscută</translation>
    </message>
    <message>
        <source>(available %1)</source>
        <translation>(disponibil: %1)</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalați</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulați</translation>
    </message>
    <message>
        <source>Select installation path</source>
        <translation>Selectați folderul de instalare</translation>
    </message>
</context>
<context>
    <name>GameStartErrorWindow</name>
    <message>
        <source>A connection error occurred. Please check your network devices and start the game again.</source>
        <translation>A apărut o eroare de conexiune. Verificați dispozitivele de rețea și porniți din nou jocul.</translation>
    </message>
    <message>
        <source>The executable file of the game is not defined. Please contact support.</source>
        <translation>Fișierul executabil al jocului nu este definit. Contactați asistența.</translation>
    </message>
    <message>
        <source>The executable file of the game was not found. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>Fișierul executabil al jocului nu a fost găsit. Verificați integritatea fișierelor jocului în Steam sau contactați asistența.</translation>
    </message>
    <message>
        <source>The defined executable file is invalid. Please contact support.</source>
        <translation>Fișierul executabil definit nu este valid. Contactați asistența.</translation>
    </message>
    <message>
        <source>An unexpected error occurred when starting the game. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>A apărut o eroare neașteptată la pornirea jocului. Verificați integritatea fișierelor jocului în Steam sau contactați asistența.</translation>
    </message>
</context>
<context>
    <name>GameUpdateNotification</name>
    <message>
        <source>A new game version is available.</source>
        <translation>Este disponibilă o versiune nouă a jocului.</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Actualizați acum</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mai târziu</translation>
    </message>
</context>
<context>
    <name>GameUpdateWindow</name>
    <message>
        <source>0 bytes</source>
        <translation>0 octeți</translation>
    </message>
    <message>
        <source>Update game</source>
        <translation>Actualizați jocul</translation>
    </message>
    <message>
        <source> An update (%1) is available for this game.</source>
        <translation> Este disponibilă o actualizare (%1) pentru acest joc.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulați</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Actualizați acum</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>Language</source>
        <translation>Limbă</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Hide launcher in tray</source>
        <translation>Ascundeți launcherul în zona de notificare</translation>
    </message>
    <message>
        <source>Use hardware acceleration</source>
        <translation>Utilizați accelerarea hardware</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cont</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Rămâneți conectat</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Descărcări</translation>
    </message>
    <message>
        <source>Use a P2P connection</source>
        <translation>Utilizați o conexiune P2P</translation>
    </message>
    <message>
        <source>Update game when launcher starts</source>
        <translation>Actualizați jocul la pornirea launcherului</translation>
    </message>
</context>
<context>
    <name>HTMLGamePage</name>
    <message>
        <source>Could not load the page content.</source>
        <translation>Conținutul paginii nu a putut fi încărcat.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Încercați din nou</translation>
    </message>
</context>
<context>
    <name>HTMLTab</name>
    <message>
        <source>Could not load the page content.</source>
        <translation>Conținutul paginii nu a putut fi încărcat.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Încercați din nou</translation>
    </message>
</context>
<context>
    <name>HomeComponent</name>
    <message>
        <source>Could not load the page content.
Please try again later.</source>
        <translation>Conținutul paginii nu a putut fi încărcat.
Încercați din nou mai târziu.</translation>
    </message>
</context>
<context>
    <name>JwtLoginWindow</name>
    <message>
        <source>Authentication failed.
Details: %1.</source>
        <translation>Autentificarea nu a reușit.
Detalii: %1.</translation>
    </message>
    <message>
        <source>Close Zivivode</source>
        <translation>Închideți Zivivode</translation>
    </message>
    <message>
        <source>Loading game access details...</source>
        <translation>Se încarcă accesul la jocuri…</translation>
    </message>
</context>
<context>
    <name>LicenseWindow</name>
    <message>
        <source>License agreement</source>
        <translation>Licență</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închideți</translation>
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
        <translation>ID utilizator #</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Meniu</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Absent</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Deconectați-vă</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>You need to solve the CAPTCHA to continue</source>
        <translation>Rezolvați testul CAPTCHA pentru a continua</translation>
    </message>
    <message>
        <source>Incorrect email/username or password.</source>
        <translation>Adresa de e-mail/numele de utilizator sau parola sunt incorecte.</translation>
    </message>
    <message>
        <source>Account not activated. Please confirm the email.</source>
        <translation>Contul nu este activat. Confirmați adresa de e-mail.</translation>
    </message>
    <message>
        <source>Signing in via username/password not allowed.</source>
        <translation>Conectarea cu nume de utilizator și parolă nu este permisă.</translation>
    </message>
    <message>
        <source>User banned.</source>
        <translation>Utilizator blocat.</translation>
    </message>
    <message>
        <source>Social authentication failed.</source>
        <translation>Autentificarea prin rețeaua socială nu a reușit.</translation>
    </message>
    <message>
        <source>There was a problem with your request: '%1'. Please try again.</source>
        <translation>A apărut o problemă la solicitarea dvs.: „%1”. Încercați din nou.</translation>
    </message>
    <message>
        <source>Please read and accept the Privacy Policy opened in your browser and sign in again.</source>
        <translation>Citiți și acceptați Politica de confidențialitate deschisă în browser, apoi conectați-vă din nou.</translation>
    </message>
    <message>
        <source>If the page does not open automatically, please copy and paste the link into the browser.</source>
        <translation>Dacă pagina nu se deschide automat, copiați linkul și lipiți-l în browser.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informații</translation>
    </message>
    <message>
        <source>Could not open the link. Please try again and follow the instructions in the window that appears.</source>
        <translation>Linkul nu a putut fi deschis. Încercați din nou și urmați instrucțiunile din fereastra afișată.</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Ați uitat parola?</translation>
    </message>
    <message>
        <source>Create an account</source>
        <translation>Creați un cont</translation>
    </message>
    <message>
        <source>Some games are not available for playing due to maintenance</source>
        <translation>Unele jocuri nu sunt disponibile din cauza lucrărilor de mentenanță</translation>
    </message>
</context>
<context>
    <name>MailruLoginWindow</name>
    <message>
        <source>Authentication in progress</source>
        <translation>Autentificare în curs</translation>
    </message>
    <message>
        <source>Check your Mail.ru client</source>
        <translation>Verificați clientul Mail.ru</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Please close the following applications and try to update the game once again:</source>
        <translation>Închideți următoarele aplicații și încercați din nou să actualizați jocul:</translation>
    </message>
    <message>
        <source>Could not install the game. Please check your internet connection and try again.</source>
        <translation>Jocul nu a putut fi instalat. Verificați conexiunea la internet și încercați din nou.</translation>
    </message>
    <message>
        <source>Game installation failed with error
%1
Please, try again.</source>
        <translation>Instalarea jocului a eșuat cu eroarea:
%1
Încercați din nou.</translation>
    </message>
    <message>
        <source>Game starting failed with error: Invalid game URL. Please contact support.</source>
        <translation>Pornirea jocului a eșuat: URL-ul jocului nu este valid. Contactați asistența.</translation>
    </message>
    <message>
        <source>Can’t close launcher while game is running</source>
        <translation>Launcherul nu poate fi închis cât timp jocul rulează</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuați</translation>
    </message>
    <message>
        <source>Additional software is required to proceed with game installation. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will redirect you to the User Account Control window to enable additional software installation.</source>
        <translation>Pentru a continua instalarea jocului este necesar software suplimentar. Dacă faceți clic pe &lt;strong&gt;Continuați&lt;/strong&gt;, se va deschide fereastra Control cont utilizator, unde puteți permite instalarea software-ului suplimentar.</translation>
    </message>
</context>
<context>
    <name>MainWindowContent</name>
    <message>
        <source>Home</source>
        <translation>Acasă</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliotecă</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Joc</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Știri</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Magazin</translation>
    </message>
    <message>
        <source>All news</source>
        <translation>Toate știrile</translation>
    </message>
    <message>
        <source>Extracting</source>
        <translation>Extragere</translation>
    </message>
    <message>
        <source>Repairing</source>
        <translation>Reparare</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Descărcare</translation>
    </message>
</context>
<context>
    <name>MaintenanceWindow</name>
    <message>
        <source>You will be able to play the game after maintenance is finished.</source>
        <translation>Veți putea juca după încheierea lucrărilor de mentenanță.</translation>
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
        <translation>Articolul nu poate fi încărcat — încercați din nou mai târziu.</translation>
    </message>
    <message>
        <source>Cannot load the list of news articles — please try again later.</source>
        <translation>Lista de știri nu poate fi încărcată — încercați din nou mai târziu.</translation>
    </message>
</context>
<context>
    <name>NotEnoughDiskSpaceWindow</name>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Încercați din nou</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Anulați</translation>
    </message>
</context>
<context>
    <name>OneNewsScreen</name>
    <message>
        <source>All news</source>
        <translation>Toate știrile</translation>
    </message>
    <message>
        <source>Cannot load the news article — please try again later.</source>
        <translation>Articolul nu poate fi încărcat — încercați din nou mai târziu.</translation>
    </message>
</context>
<context>
    <name>OpenUrlExternallyWindow</name>
    <message>
        <source>You will be redirected to the website in a few seconds. If it does not happen automatically, please copy and paste the link into the browser.</source>
        <translation>Site-ul se va deschide în câteva secunde. Dacă acest lucru nu se întâmplă automat, copiați linkul și lipiți-l în browser.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copiați linkul</translation>
    </message>
</context>
<context>
    <name>OptionsButton</name>
    <message>
        <source>Options</source>
        <translation>Opțiuni</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalați</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Comunitate</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Asistență</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparați</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizați</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Dezinstalați</translation>
    </message>
</context>
<context>
    <name>PlatformLoginWindow</name>
    <message>
        <source>Authorization in progress</source>
        <translation>Autorizare în curs</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Autentificarea nu a reușit.</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Eroare: </translation>
    </message>
    <message>
        <source>The email could not be sent.</source>
        <translation>E-mailul nu a putut fi trimis.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Enter your email address</source>
        <translation>Introduceți adresa de e-mail</translation>
    </message>
    <message>
        <source>Email sent</source>
        <translation>E-mail trimis</translation>
    </message>
    <message>
        <source>We’ll send a confirmation email to this address</source>
        <translation>Vom trimite un e-mail de confirmare la această adresă</translation>
    </message>
    <message>
        <source>Please check your email and confirm the registration. 

After that, launch the game again.</source>
        <translation>Verificați-vă e-mailul și confirmați înregistrarea. 

Apoi porniți din nou jocul.</translation>
    </message>
    <message>
        <source>Invalid email address</source>
        <translation>Adresă de e-mail nevalidă</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Adresă de e-mail</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Încercați din nou</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Trimiteți</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Se încarcă…</translation>
    </message>
</context>
<context>
    <name>RedeemWindow</name>
    <message>
        <source>You can't redeem an empty key</source>
        <translation>Nu puteți activa o cheie goală</translation>
    </message>
    <message>
        <source>Key redemption failed. Check if the key is correct or contact support.</source>
        <translation>Activarea cheii nu a reușit. Verificați dacă cheia este corectă sau contactați asistența.</translation>
    </message>
    <message>
        <source>You have already activated this game package</source>
        <translation>Ați activat deja acest pachet de joc</translation>
    </message>
    <message>
        <source>This key is invalid, please try another one</source>
        <translation>Această cheie nu este validă. Încercați alta.</translation>
    </message>
    <message>
        <source>Key Redemption</source>
        <translation>Activare cheie</translation>
    </message>
    <message>
        <source>Enter game key</source>
        <translation>Introduceți cheia jocului</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Vă mulțumim!</translation>
    </message>
    <message>
        <source>You now own the game. It is ready for installation.</source>
        <translation>Acum dețineți jocul. Este gata de instalare.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulați</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Se încarcă…</translation>
    </message>
    <message>
        <source>Redeem</source>
        <translation>Activați</translation>
    </message>
</context>
<context>
    <name>RegionsComboBox</name>
    <message>
        <source>Loading...</source>
        <translation>Se încarcă…</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Regiune</translation>
    </message>
    <message>
        <source>Changing region will affect your in-game purchases, characters and game patches</source>
        <translation>Schimbarea regiunii va afecta achizițiile din joc, personajele și patch-urile jocului</translation>
    </message>
</context>
<context>
    <name>RequestRestartWindow</name>
    <message>
        <source>Restart required</source>
        <translation>Este necesară repornirea</translation>
    </message>
    <message>
        <source>Some changes will take effect after you restart launcher.</source>
        <translation>Unele modificări vor intra în vigoare după repornirea launcherului.</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Reporniți acum</translation>
    </message>
    <message>
        <source>Restart later</source>
        <translation>Reporniți mai târziu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulați</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sunet</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cont</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Despre</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Restabiliți valorile implicite</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gata</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulați</translation>
    </message>
</context>
<context>
    <name>SocialLinkingWindow</name>
    <message>
        <source>Connect your social networks
and find friends to play with</source>
        <translation>Conectați-vă rețelele sociale
și găsiți prieteni cu care să jucați</translation>
    </message>
    <message>
        <source>Connect %1</source>
        <translation>Conectați %1</translation>
    </message>
    <message>
        <source>Don’t show this window again</source>
        <translation>Nu mai afișați această fereastră</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omiteți</translation>
    </message>
</context>
<context>
    <name>SocialList</name>
    <message>
        <source>Search</source>
        <translation>Căutați</translation>
    </message>
</context>
<context>
    <name>StorePage</name>
    <message>
        <source>Forward</source>
        <translation>Înainte</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Reîncărcați</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>Cannot load Steam overlay</source>
        <translation>Interfața Steam în joc nu poate fi încărcată</translation>
    </message>
    <message>
        <source>Cannot load store</source>
        <translation>Magazinul nu poate fi încărcat</translation>
    </message>
    <message>
        <source>Please wait — the store will now open without using Steam overlay</source>
        <translation>Așteptați — magazinul se va deschide acum fără interfața Steam în joc</translation>
    </message>
    <message>
        <source>Something went wrong...</source>
        <translation>A apărut o problemă…</translation>
    </message>
    <message>
        <source>Refresh page</source>
        <translation>Reîncărcați pagina</translation>
    </message>
</context>
<context>
    <name>StoreScreen</name>
    <message>
        <source>Next</source>
        <translation>Înainte</translation>
    </message>
</context>
<context>
    <name>SystemTrayIcon</name>
    <message>
        <source>Notification</source>
        <translation>Notificare</translation>
    </message>
    <message>
        <source>You can find Zivivode in your system tray now</source>
        <translation>Zivivode se află acum în zona de notificare</translation>
    </message>
</context>
<context>
    <name>UninstallWindow</name>
    <message>
        <source>Uninstall the game?</source>
        <translation>Dezinstalați jocul?</translation>
    </message>
    <message>
        <source>Are you sure you want to uninstall %1? 

 Uninstalling the game will clear the content in the folder: 
 %2</source>
        <translation>Sigur doriți să dezinstalați %1? 

 Dezinstalarea jocului va șterge conținutul folderului: 
 %2</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Dezinstalați</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulați</translation>
    </message>
</context>
<context>
    <name>ZivivodeUpdateWindow</name>
    <message>
        <source>Progress: %1% </source>
        <translation>Progres: %1% </translation>
    </message>
    <message>
        <source>Downloading launcher update</source>
        <translation>Se descarcă actualizarea launcherului</translation>
    </message>
    <message>
        <source>Unpacking launcher update</source>
        <translation>Se extrage actualizarea launcherului</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Se caută actualizări</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizare</translation>
    </message>
</context>
</TS>