<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>AboutSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/AboutSection.qml" line="+63"/>
        <source>Show license</source>
        <translation>Pokaż licencję</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/AccountSection.qml" line="+121"/>
        <source>Username</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Hide email</source>
        <translation>Ukrywaj adres e-mail</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Social accounts</source>
        <translation>Konta społecznościowe</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Name is missing</source>
        <translation>Brak nazwy</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Disconnect</source>
        <translation>Odłącz</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Add social network</source>
        <translation>Dodaj serwis społecznościowy</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add another network</source>
        <translation>Dodaj kolejny serwis</translation>
    </message>
</context>
<context>
    <name>AdvertisingBanner</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/AdBanners/AdvertisingBanner.qml" line="+332"/>
        <source>%1d %2h %3m </source>
        <translation>%1 d %2 godz. %3 min </translation>
    </message>
</context>
<context>
    <name>AskPermissionsWindow</name>
    <message>
        <location filename="../../uiassets/qml/AskPermissionsWindow/AskPermissionsWindow.qml" line="+14"/>
        <source>Allow</source>
        <translation>Zezwól</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You need to allow Zivivode to make changes to your PC in order to operate correctly. Clicking &lt;strong&gt;Allow&lt;/strong&gt; will ask your system for administrator rights to prepare Zivivode&apos;s folder: you may be asked for an administrator&apos;s password. Clicking &lt;strong&gt;Discard&lt;/strong&gt; will close Zivivode.</source>
        <translation>Do prawidłowego działania Zivivode potrzebuje zgody na wprowadzanie zmian na tym komputerze. Kliknięcie przycisku &lt;strong&gt;Zezwól&lt;/strong&gt; spowoduje poproszenie systemu o uprawnienia administratora w celu przygotowania folderu Zivivode: może być wymagane podanie hasła administratora. Kliknięcie przycisku &lt;strong&gt;Odrzuć&lt;/strong&gt; zamknie Zivivode.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Info</source>
        <translation>Informacja</translation>
    </message>
</context>
<context>
    <name>BasePart</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/BasePart.qml" line="+31"/>
        <source>Sign in with %1</source>
        <translation>Zaloguj się przez %1</translation>
    </message>
    <message>
        <location line="+205"/>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Username</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Remember me</source>
        <translation>Zapamiętaj mnie</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>LOADING</source>
        <translation>WCZYTYWANIE</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SIGN IN</source>
        <translation>ZALOGUJ SIĘ</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Could not connect to the server. Please check your internet connection and try again.</source>
        <translation>Nie udało się połączyć z serwerem. Sprawdź połączenie z internetem i spróbuj ponownie.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <location line="-161"/>
        <source>Enter at least %1 characters</source>
        <extracomment>Under the password field; %1 is 6.</extracomment>
        <translation>Wprowadź co najmniej %1 znaków</translation>
    </message>
</context>
<context>
    <name>DisconnectAccountWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/DisconnectAccountWindow.qml" line="+14"/>
        <source>Disconnect account</source>
        <translation>Odłącz konto</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Are you sure you want to disconnect your %1 account from Zivivode?</source>
        <translation>Czy na pewno odłączyć konto %1 od Zivivode?</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Disconnect</source>
        <translation>Odłącz</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>DravoLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/DravoLoginWindow/DravoLoginWindow.qml" line="+12"/>
        <source>Check your Dravo client</source>
        <translation>Sprawdź klienta Dravo</translation>
    </message>
</context>
<context>
    <name>Dummy</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/Dummy.qml" line="+24"/>
        <source>There are no games yet. Please come back later.</source>
        <translation>Na razie nie ma tu żadnych gier. Zajrzyj później.</translation>
    </message>
</context>
<context>
    <name>ErrorReportWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorReportWindow/ErrorReportWindow.qml" line="+41"/>
        <source>Error report</source>
        <translation>Raport o błędzie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Sending error data</source>
        <translation>Wysyłanie danych o błędzie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A fatal error has occured. The application will be closed.</source>
        <translation>Wystąpił błąd krytyczny. Aplikacja zostanie zamknięta.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Report an issue</source>
        <translation>Zgłoś problem</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>ErrorWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/ErrorWindow.qml" line="+14"/>
        <source>Authorization error. Please log in once again.</source>
        <translation>Błąd autoryzacji. Zaloguj się ponownie.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Error</source>
        <translation>Błąd</translation>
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
        <translation>Błąd</translation>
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
        <translation>Wczytywanie informacji o dostępie do gier...</translation>
    </message>
</context>
<context>
    <name>GameComponent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/GameComponent.qml" line="+126"/>
        <source>Please close the following applications and try to repair the game once again:</source>
        <translation>Zamknij następujące aplikacje i spróbuj ponownie naprawić grę:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please close the following applications and try to uninstall the game once again:</source>
        <translation>Zamknij następujące aplikacje i spróbuj ponownie odinstalować grę:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Game files are being removed right now. Please try to uninstall the game again in a moment.</source>
        <translation>Pliki gry są właśnie usuwane. Spróbuj odinstalować grę ponownie za chwilę.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing was removed: another disk is mounted inside the game&apos;s folder, at:
%1
The game stays installed. Unmount that disk, then choose Uninstall again.</source>
        <translation>Nic nie zostało usunięte: w folderze gry jest zamontowany inny dysk, w:
%1
Gra pozostaje zainstalowana. Odmontuj ten dysk, a następnie ponownie wybierz „Odinstaluj”.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing was removed: the launcher could not lock the game&apos;s folder, so another launcher could change it at the same time:
%1
The game stays installed.</source>
        <translation>Nic nie zostało usunięte: launcher nie mógł zablokować folderu gry, więc inny launcher mógłby go jednocześnie zmienić:
%1
Gra pozostaje zainstalowana.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Another launcher is working on this game&apos;s files. Please try to uninstall the game again once it has finished.</source>
        <translation>Inny launcher pracuje na plikach tej gry. Spróbuj ponownie odinstalować grę, gdy skończy.</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>INSTALL</source>
        <translation>ZAINSTALUJ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BUSY</source>
        <translation>PROSZĘ CZEKAĆ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PLAY</source>
        <translation>GRAJ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IN GAME</source>
        <translation>W GRZE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UPDATE</source>
        <translation>AKTUALIZUJ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>REPAIR</source>
        <translation>NAPRAW</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Buy</source>
        <translation>Kup</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Processing</source>
        <translation>Przetwarzanie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UNDER MAINTENANCE</source>
        <translation>PRZERWA TECHNICZNA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PLAY IN STEAM</source>
        <translation>GRAJ W STEAM</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Checking for updates...</source>
        <translation>Sprawdzanie aktualizacji...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applying patch: %1%</source>
        <translation>Instalowanie łatki: %1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applying patches, %1 of %2: %3%</source>
        <translation>Instalowanie łatek, %1 z %2: %3%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uninstalling: %1%</source>
        <translation>Odinstalowywanie: %1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extracting: %1% %2 Mb remaining</source>
        <translation>Wypakowywanie: %1%, pozostało %2 MB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verifying files: %1%</source>
        <translation>Weryfikacja plików: %1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installing additional software</source>
        <translation>Instalowanie dodatkowego oprogramowania</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting for your permission to install additional software</source>
        <translation>Oczekiwanie na zgodę na instalację dodatkowego oprogramowania</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repairing data: %1 MB remaining</source>
        <translation>Naprawianie danych: pozostało %1 MB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No data has arrived for a while. Trying again</source>
        <extracomment>A download gets no data; the launcher waits for them and asks again.</extracomment>
        <translation>Od pewnego czasu nie dotarły żadne dane. Ponawianie próby</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading: %1 of %2 MB at %3 %4, peers: %5, seeds: %6</source>
        <translation>Pobieranie: %1 z %2 MB, %3 %4, peery: %5, seedy: %6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading: %1 of %2 MB, at %3 %4</source>
        <translation>Pobieranie: %1 z %2 MB, %3 %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloading: %1 of %2 MB, peers: %3, seeds: %4</source>
        <extracomment>Before the download has measured its speed.</extracomment>
        <translation>Pobieranie: %1 z %2 MB, peery: %3, seedy: %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloading: %1 of %2 MB</source>
        <extracomment>Before the download has measured its speed.</extracomment>
        <translation>Pobieranie: %1 z %2 MB</translation>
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
        <translation>Pomoc techniczna</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Terms of service</source>
        <translation>Regulamin</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Privacy Policy</source>
        <translation>Polityka prywatności</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>The game is already running under your account. Please change the password if you didn’t run the game.</source>
        <translation>Gra jest już uruchomiona na tym koncie. Jeśli nie została uruchomiona przez Ciebie, zmień hasło.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Redeem key</source>
        <translation>Aktywuj klucz</translation>
    </message>
</context>
<context>
    <name>GameInstallWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/GameInstallWindow.qml" line="+141"/>
        <source>You cannot install the game to the folder that already contains files. Please select another disk or clear the current folder.</source>
        <translation>Nie można zainstalować gry w folderze, który zawiera już pliki. Wybierz inny dysk lub opróżnij ten folder.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You do not have permission to install the game into the selected folder. Select another disk or run Zivivode as an administrator.</source>
        <translation>Brak uprawnień do instalacji gry w wybranym folderze. Wybierz inny dysk lub uruchom Zivivode jako administrator.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Something impossible happened</source>
        <translation>Stało się coś niemożliwego</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Installation path</source>
        <translation>Ścieżka instalacji</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Create a shortcut in the Start Menu</source>
        <translation>Utwórz skrót w menu Start</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create a menu entry</source>
        <translation>Utwórz pozycję w menu</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Required disk space</source>
        <translation>Wymagane miejsce na dysku</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Getting data size...</source>
        <translation>Ustalanie rozmiaru danych...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data size unknown</source>
        <translation>Nieznany rozmiar danych</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>(available %1)</source>
        <translation>(dostępne: %1)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Install</source>
        <translation>Zainstaluj</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Select installation path</source>
        <translation>Wybierz ścieżkę instalacji</translation>
    </message>
</context>
<context>
    <name>GameStartErrorWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorWindows/GameStartErrorWindow.qml" line="+13"/>
        <source>A connection error occurred. Please check your network devices and start the game again.</source>
        <translation>Wystąpił błąd połączenia. Sprawdź urządzenia sieciowe i ponownie uruchom grę.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The executable file of the game is not defined. Please contact support.</source>
        <translation>Nie określono pliku wykonywalnego gry. Skontaktuj się z pomocą techniczną.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The executable file of the game was not found. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>Nie znaleziono pliku wykonywalnego gry. Zweryfikuj spójność plików gry w Steam lub skontaktuj się z pomocą techniczną.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The defined executable file is invalid. Please contact support.</source>
        <translation>Wskazany plik wykonywalny jest nieprawidłowy. Skontaktuj się z pomocą techniczną.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An unexpected error occurred when starting the game. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>Podczas uruchamiania gry wystąpił nieoczekiwany błąd. Zweryfikuj spójność plików gry w Steam lub skontaktuj się z pomocą techniczną.</translation>
    </message>
</context>
<context>
    <name>GameUpdateNotification</name>
    <message>
        <location filename="../../uiassets/qml/UI/GameUpdateNotification.qml" line="+40"/>
        <source>A new game version is available.</source>
        <translation>Dostępna jest nowa wersja gry.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update now</source>
        <translation>Aktualizuj teraz</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Later</source>
        <translation>Później</translation>
    </message>
</context>
<context>
    <name>GameUpdateWindow</name>
    <message>
        <location filename="../../uiassets/qml/UI/GameUpdateWindow.qml" line="+9"/>
        <location line="+8"/>
        <source>0 bytes</source>
        <translation>0 bajtów</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update game</source>
        <translation>Aktualizacja gry</translation>
    </message>
    <message>
        <location line="+60"/>
        <source> An update (%1) is available for this game.</source>
        <translation> Dostępna jest aktualizacja tej gry (%1).</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update now</source>
        <translation>Aktualizuj teraz</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/GeneralSection.qml" line="+69"/>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Hide launcher in tray</source>
        <translation>Ukrywaj launcher w zasobniku systemowym</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Use hardware acceleration</source>
        <translation>Używaj akceleracji sprzętowej</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remember me</source>
        <translation>Zapamiętaj mnie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Downloads</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Use a P2P connection</source>
        <translation>Używaj połączenia P2P</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Update game when launcher starts</source>
        <translation>Aktualizuj grę przy uruchomieniu launchera</translation>
    </message>
</context>
<context>
    <name>HTMLGamePage</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HTMLGamePage.qml" line="+77"/>
        <source>Could not load the page content.</source>
        <translation>Nie udało się wczytać zawartości strony.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
</context>
<context>
    <name>HTMLTab</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HTMLTab.qml" line="+69"/>
        <source>Could not load the page content.</source>
        <translation>Nie udało się wczytać zawartości strony.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
</context>
<context>
    <name>HomeComponent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HomeComponent.qml" line="+90"/>
        <source>Could not load the page content.
Please try again later.</source>
        <translation>Nie udało się wczytać zawartości strony.
Spróbuj ponownie później.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
</context>
<context>
    <name>InfoWindow</name>
    <message>
        <source>Info</source>
        <translation>Informacja</translation>
    </message>
</context>
<context>
    <name>JwtLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/JwtLoginWindow/JwtLoginWindow.qml" line="+62"/>
        <source>Authentication failed.
Details: %1.</source>
        <translation>Uwierzytelnianie nie powiodło się.
Szczegóły: %1.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Close Zivivode</source>
        <translation>Zamknij Zivivode</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Loading game access details...</source>
        <translation>Wczytywanie informacji o dostępie do gier...</translation>
    </message>
</context>
<context>
    <name>LicenseWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/LicenseWindow.qml" line="+28"/>
        <source>License agreement</source>
        <translation>Licencja</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Close</source>
        <translation>Zamknij</translation>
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
        <translation>ID użytkownika #</translation>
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
        <translation>Zaraz wracam</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Log out</source>
        <translation>Wyloguj się</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/LoginWindow.qml" line="+37"/>
        <source>You need to solve the CAPTCHA to continue</source>
        <translation>Aby kontynuować, rozwiąż test CAPTCHA</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Incorrect email/username or password.</source>
        <translation>Nieprawidłowy adres e-mail, nazwa użytkownika lub hasło.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Account not activated. Please confirm the email.</source>
        <translation>Konto nie zostało aktywowane. Potwierdź adres e-mail.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signing in via username/password not allowed.</source>
        <translation>Logowanie za pomocą nazwy użytkownika i hasła jest niedozwolone.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User banned.</source>
        <translation>Użytkownik zablokowany.</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>Social authentication failed.</source>
        <translation>Logowanie przez serwis społecznościowy nie powiodło się.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There was a problem with your request: &apos;%1&apos;. Please try again.</source>
        <translation>Wystąpił problem z żądaniem: „%1”. Spróbuj ponownie.</translation>
    </message>
    <message>
        <location line="+154"/>
        <source>Please read and accept the Privacy Policy opened in your browser and sign in again.</source>
        <translation>Przeczytaj i zaakceptuj politykę prywatności otwartą w przeglądarce, a następnie zaloguj się ponownie.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the page does not open automatically, please copy and paste the link into the browser.</source>
        <translation>Jeśli strona nie otworzy się automatycznie, skopiuj link i wklej go w przeglądarce.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Could not open your browser. Please copy the link and paste it into the browser to sign in.</source>
        <translation>Nie udało się otworzyć przeglądarki. Skopiuj link i wklej go w przeglądarce, aby się zalogować.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Info</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The sign-in link still works until you start a new sign-in: if you copied it, paste it into your browser to sign in.</source>
        <translation>Link logowania działa, dopóki nie rozpoczniesz nowego logowania: jeśli link został skopiowany, wklej go w przeglądarce, aby się zalogować.</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Forgot your password?</source>
        <translation>Nie pamiętasz hasła?</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Create an account</source>
        <translation>Załóż konto</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Some games are not available for playing due to maintenance</source>
        <translation>Niektóre gry są niedostępne z powodu przerwy technicznej</translation>
    </message>
</context>
<context>
    <name>MailruLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/MailruLoginWindow/MailruLoginWindow.qml" line="+13"/>
        <source>Authentication in progress</source>
        <translation>Trwa uwierzytelnianie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check your Mail.ru client</source>
        <translation>Sprawdź klienta Mail.ru</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/MainWindow.qml" line="+391"/>
        <source>Please close the following applications and try to update the game once again:</source>
        <translation>Zamknij następujące aplikacje i spróbuj ponownie zaktualizować grę:</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>and %1 more</source>
        <translation>i %1 więcej</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>(the launcher&apos;s log names them)</source>
        <translation>(wymienia je dziennik launchera)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The repair of the game did not complete:
%1
These files of the game are still missing or damaged:
%2
The game cannot be played until a repair completes. Please try again later; if the repair fails again, contact support and send them the launcher&apos;s log from:
%3</source>
        <translation>Naprawa gry nie została ukończona:
%1
Tych plików gry nadal brakuje lub są uszkodzone:
%2
Nie można grać, dopóki naprawa nie zostanie ukończona. Spróbuj ponownie później; jeśli naprawa znów się nie powiedzie, skontaktuj się z pomocą techniczną i wyślij dziennik launchera z folderu:
%3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The update of the game did not complete:
%1
The launcher could not put back these files of the game:
%2
The game is now neither the build it had nor the new one and cannot be played. Click REPAIR: the repair restores the game&apos;s files.</source>
        <translation>Aktualizacja gry nie została ukończona:
%1
Launcher nie mógł przywrócić tych plików gry:
%2
Gra nie jest teraz ani wersją, którą miała, ani nową i nie można w nią grać. Kliknij „NAPRAW”: naprawa przywraca pliki gry.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The repair of the game stopped before it ended:
%1
The launcher had begun to write the game&apos;s files, and no repair has completed since, so the game cannot be played until one does. REPAIR starts the repair again: please try again later; if the repair fails again, contact support and send them the launcher&apos;s log from:
%2</source>
        <translation>Naprawa gry zatrzymała się przed ukończeniem:
%1
Launcher zaczął już zapisywać pliki gry i od tego czasu żadna naprawa nie została ukończona, więc nie można grać, dopóki naprawa nie zostanie ukończona. „NAPRAW” uruchamia naprawę ponownie: spróbuj ponownie później; jeśli naprawa znów się nie powiedzie, skontaktuj się z pomocą techniczną i wyślij dziennik launchera z folderu:
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update of the game stopped before it ended:
%1
It was writing the whole game and had begun to write its files, so the game is now neither the build it had nor the new one and cannot be played. Click REPAIR: the repair writes the game&apos;s files again.</source>
        <translation>Aktualizacja gry zatrzymała się przed ukończeniem:
%1
Zapisywała całą grę i zaczęła już zapisywać jej pliki, więc gra nie jest teraz ani wersją, którą miała, ani nową i nie można w nią grać. Kliknij „NAPRAW”: naprawa ponownie zapisuje pliki gry.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1
The launcher&apos;s record of what the update had changed could not be trusted, so nothing was put back. The game cannot be played until a repair completes. Click REPAIR: the repair restores the game&apos;s files.</source>
        <translation>%1
Zapisowi launchera o tym, co zmieniła aktualizacja, nie można było ufać, więc niczego nie przywrócono. Nie można grać, dopóki naprawa nie zostanie ukończona. Kliknij „NAPRAW”: naprawa przywraca pliki gry.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1
The launcher could not lock the game&apos;s folder, so nothing was put back. The game cannot be played until a repair completes, and a repair too needs a folder the launcher can lock: move the game to a folder on another disk, then click REPAIR.</source>
        <translation>%1
Launcher nie mógł zablokować folderu gry, więc niczego nie przywrócono. Nie można grać, dopóki naprawa nie zostanie ukończona, a naprawa także wymaga folderu, który launcher może zablokować: przenieś grę do folderu na innym dysku, a następnie kliknij „NAPRAW”.</translation>
    </message>
    <message>
        <location line="+218"/>
        <source>The update could not reach the server. Please check your internet connection and try again; the update will go on from what it has already downloaded.
The installed version of the game stays as it was and can still be played.</source>
        <translation>Aktualizacja nie mogła połączyć się z serwerem. Sprawdź połączenie z internetem i spróbuj ponownie; aktualizacja będzie kontynuowana od tego, co już zostało pobrane.
Zainstalowana wersja gry pozostaje bez zmian i nadal można w nią grać.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update could not reach the server. Please check your internet connection and try again; the update will go on from what it has already downloaded.
The installed version of the game stays as it was.</source>
        <translation>Aktualizacja nie mogła połączyć się z serwerem. Sprawdź połączenie z internetem i spróbuj ponownie; aktualizacja będzie kontynuowana od tego, co już zostało pobrane.
Zainstalowana wersja gry pozostaje bez zmian.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not repair the game. Please check your internet connection and try again.</source>
        <translation>Nie udało się naprawić gry. Sprawdź połączenie z internetem i spróbuj ponownie.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not update the game. Please check your internet connection and try again.</source>
        <translation>Nie udało się zaktualizować gry. Sprawdź połączenie z internetem i spróbuj ponownie.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not install the game. Please check your internet connection and try again.</source>
        <translation>Nie udało się zainstalować gry. Sprawdź połączenie z internetem i spróbuj ponownie.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The repair of the game did not complete: the launcher did not run an installer of the game:
%1
Another repair will not help. Please contact support and send them the launcher&apos;s log from:
%2</source>
        <translation>Naprawa gry nie została ukończona: launcher nie uruchomił jednego z instalatorów gry:
%1
Kolejna naprawa nie pomoże. Skontaktuj się z pomocą techniczną i wyślij dziennik launchera z folderu:
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The repair of the game did not complete:
%1
Please try again later. If the repair fails again, contact support and send them the launcher&apos;s log from:
%2</source>
        <translation>Naprawa gry nie została ukończona:
%1
Spróbuj ponownie później. Jeśli naprawa znów się nie powiedzie, skontaktuj się z pomocą techniczną i wyślij dziennik launchera z folderu:
%2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The update of the game did not complete:
%1
The installed version of the game stays as it was and can still be played.</source>
        <translation>Aktualizacja gry nie została ukończona:
%1
Zainstalowana wersja gry pozostaje bez zmian i nadal można w nią grać.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update of the game did not complete:
%1
The installed version of the game stays as it was. UPDATE starts the update again.</source>
        <translation>Aktualizacja gry nie została ukończona:
%1
Zainstalowana wersja gry pozostaje bez zmian. „AKTUALIZUJ” uruchamia aktualizację ponownie.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update of the game did not complete:
%1
The installed version of the game stays as it was.</source>
        <translation>Aktualizacja gry nie została ukończona:
%1
Zainstalowana wersja gry pozostaje bez zmian.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Game installation failed with error
%1
Please, try again.</source>
        <translation>Podczas instalacji gry wystąpił błąd:
%1
Spróbuj ponownie.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>This web game cannot start: the built-in browser could not be started.</source>
        <translation>Nie można uruchomić tej gry przeglądarkowej: nie udało się uruchomić wbudowanej przeglądarki.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Game starting failed with error: Invalid game URL. Please contact support.</source>
        <translation>Nie udało się uruchomić gry: nieprawidłowy adres URL gry. Skontaktuj się z pomocą techniczną.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Some of the game&apos;s files could not be removed. They are still in:
%1
You can delete them yourself.</source>
        <translation>Nie udało się usunąć niektórych plików gry. Nadal znajdują się w:
%1
Możesz usunąć je samodzielnie.</translation>
    </message>
    <message>
        <location line="+153"/>
        <source>Can’t close launcher while game is running</source>
        <translation>Nie można zamknąć launchera, gdy gra jest uruchomiona</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Additional software is required to proceed with the game update. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will run the publisher&apos;s installer with administrator rights: your system may ask you for an administrator&apos;s password.</source>
        <translation>Do aktualizacji gry wymagane jest dodatkowe oprogramowanie. Kliknięcie przycisku &lt;strong&gt;Kontynuuj&lt;/strong&gt; uruchomi instalator wydawcy z uprawnieniami administratora: system może poprosić o hasło administratora.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Additional software is required to proceed with the game repair. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will run the publisher&apos;s installer with administrator rights: your system may ask you for an administrator&apos;s password.</source>
        <translation>Do naprawy gry wymagane jest dodatkowe oprogramowanie. Kliknięcie przycisku &lt;strong&gt;Kontynuuj&lt;/strong&gt; uruchomi instalator wydawcy z uprawnieniami administratora: system może poprosić o hasło administratora.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Additional software is required to proceed with game installation. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will run the publisher&apos;s installer with administrator rights: your system may ask you for an administrator&apos;s password.</source>
        <translation>Do instalacji gry wymagane jest dodatkowe oprogramowanie. Kliknięcie przycisku &lt;strong&gt;Kontynuuj&lt;/strong&gt; uruchomi instalator wydawcy z uprawnieniami administratora: system może poprosić o hasło administratora.</translation>
    </message>
    <message>
        <location line="-271"/>
        <source>The launcher did not run an installer of the game:
%1
The game keeps the build it had. Trying again will not help: choose Options, then Repair. The repair restores the game&apos;s files and runs the installers that have not run yet.</source>
        <translation>Launcher nie uruchomił jednego z instalatorów gry:
%1
Gra zachowuje wersję, którą miała. Ponowna próba nie pomoże: wybierz „Opcje”, a następnie „Napraw”. Naprawa przywraca pliki gry i uruchamia instalatory, które jeszcze nie zostały uruchomione.</translation>
    </message>
    <message>
        <source>%1
It was repairing the game, or updating it with every file of the game, and no repair has completed since, so the game cannot be played until one does. Click REPAIR to carry on with the repair: it writes the game&apos;s files again.</source>
        <translation>%1
Naprawiał grę lub aktualizował ją wszystkimi plikami gry i od tego czasu żadna naprawa nie została ukończona, więc nie można grać, dopóki naprawa nie zostanie ukończona. Kliknij „NAPRAW”, aby kontynuować naprawę: ponownie zapisuje ona pliki gry.</translation>
    </message>
    <message>
        <source>The repair of the game did not complete:
%1
The launcher changed nothing in the game.</source>
        <translation>Naprawa gry nie została ukończona:
%1
Launcher niczego w grze nie zmienił.</translation>
    </message>
    <message>
        <source>The game could not be installed:
%1</source>
        <translation>Nie udało się zainstalować gry:
%1</translation>
    </message>
    <message>
        <source>The launcher did not run an installer of the game:
%1
The game keeps the build it had. Trying again will not help: click REPAIR. The repair restores the game&apos;s files and runs the installers that have not run yet.</source>
        <translation>Launcher nie uruchomił jednego z instalatorów gry:
%1
Gra zachowuje wersję, którą miała. Ponowna próba nie pomoże: kliknij „NAPRAW”. Naprawa przywraca pliki gry i uruchamia instalatory, które jeszcze nie zostały uruchomione.</translation>
    </message>
</context>
<context>
    <name>MainWindowContent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/MainWindowContent.qml" line="+84"/>
        <source>Home</source>
        <translation>Strona główna</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Library</source>
        <translation>Biblioteka</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Game</source>
        <translation>Gra</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>News</source>
        <translation>Aktualności</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Store</source>
        <translation>Sklep</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>All news</source>
        <translation>Wszystkie aktualności</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Extracting</source>
        <translation>Wypakowywanie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repairing</source>
        <translation>Naprawianie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Downloading</source>
        <translation>Pobieranie</translation>
    </message>
</context>
<context>
    <name>MaintenanceWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/MaintenanceWindow.qml" line="+137"/>
        <source>You will be able to play the game after maintenance is finished.</source>
        <translation>Gra będzie dostępna po zakończeniu przerwy technicznej.</translation>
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
        <translation>Nie można wczytać artykułu — spróbuj ponownie później.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot load the list of news articles — please try again later.</source>
        <translation>Nie można wczytać listy artykułów — spróbuj ponownie później.</translation>
    </message>
</context>
<context>
    <name>NoBrowserMessage</name>
    <message>
        <location filename="../../uiassets/qml/UI/NoBrowserMessage.qml" line="+14"/>
        <source>This content cannot be shown: the built-in browser could not be started.
Games, installation, Play and settings work without it.</source>
        <translation>Nie można wyświetlić tej zawartości: nie udało się uruchomić wbudowanej przeglądarki.
Gry, instalacja, granie i ustawienia działają bez niej.</translation>
    </message>
</context>
<context>
    <name>NotEnoughDiskSpaceWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorWindows/NotEnoughDiskSpaceWindow.qml" line="+40"/>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Discard</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>OneNewsScreen</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/NewsWindow/OneNewsScreen.qml" line="+104"/>
        <source>All news</source>
        <translation>Wszystkie aktualności</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>Cannot load the news article — please try again later.</source>
        <translation>Nie można wczytać artykułu — spróbuj ponownie później.</translation>
    </message>
</context>
<context>
    <name>OpenUrlExternallyWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/OpenUrlExternallyWindow.qml" line="+23"/>
        <source>Opening the website in your browser...</source>
        <translation>Otwieranie strony internetowej w przeglądarce...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the page does not open automatically, please copy and paste the link into the browser.</source>
        <translation>Jeśli strona nie otworzy się automatycznie, skopiuj link i wklej go w przeglądarce.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You will be redirected to the website in a few seconds. If it does not happen automatically, please copy and paste the link into the browser.</source>
        <translation>Za kilka sekund nastąpi przekierowanie do strony internetowej. Jeśli tak się nie stanie, skopiuj link i wklej go w przeglądarce.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Copy link</source>
        <translation>Kopiuj link</translation>
    </message>
</context>
<context>
    <name>OptionsButton</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/OptionsButton.qml" line="+48"/>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Install</source>
        <translation>Zainstaluj</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Community</source>
        <translation>Społeczność</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Support</source>
        <translation>Pomoc techniczna</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Repair</source>
        <translation>Napraw</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Uninstall</source>
        <translation>Odinstaluj</translation>
    </message>
</context>
<context>
    <name>PlatformLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/PlatformLogin/PlatformLoginWindow.qml" line="+17"/>
        <source>Authorization in progress</source>
        <translation>Trwa autoryzacja</translation>
    </message>
    <message>
        <location line="+54"/>
        <location line="+198"/>
        <source>Authentication failed.</source>
        <translation>Uwierzytelnianie nie powiodło się.</translation>
    </message>
    <message>
        <location line="-198"/>
        <location line="+33"/>
        <source>Error: </source>
        <translation>Błąd: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The email could not be sent.</source>
        <translation>Nie udało się wysłać wiadomości e-mail.</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter your email address</source>
        <translation>Podaj adres e-mail</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Email sent</source>
        <translation>Wiadomość wysłana</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>We’ll send a confirmation email to this address</source>
        <translation>Wyślemy na ten adres wiadomość z potwierdzeniem</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please check your email and confirm the registration. 

After that, launch the game again.</source>
        <translation>Sprawdź skrzynkę e-mail i potwierdź rejestrację. 

Następnie ponownie uruchom grę.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Invalid email address</source>
        <translation>Nieprawidłowy adres e-mail</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading...</source>
        <translation>Wczytywanie...</translation>
    </message>
</context>
<context>
    <name>RedeemWindow</name>
    <message>
        <location filename="../../uiassets/qml/RedeemWindow/RedeemWindow.qml" line="+68"/>
        <source>You can&apos;t redeem an empty key</source>
        <translation>Nie można aktywować pustego klucza</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key redemption failed. Check if the key is correct or contact support.</source>
        <translation>Nie udało się aktywować klucza. Sprawdź, czy klucz jest poprawny, lub skontaktuj się z pomocą techniczną.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have already activated this game package</source>
        <translation>Ten pakiet gry został już aktywowany na tym koncie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This key is invalid, please try another one</source>
        <translation>Ten klucz jest nieprawidłowy. Spróbuj użyć innego.</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Key Redemption</source>
        <translation>Aktywacja klucza</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Enter game key</source>
        <translation>Wpisz klucz gry</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Thank you!</source>
        <translation>Dziękujemy!</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>You now own the game. It is ready for installation.</source>
        <translation>Gra należy teraz do Ciebie i jest gotowa do instalacji.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Loading...</source>
        <translation>Wczytywanie...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Redeem</source>
        <translation>Aktywuj</translation>
    </message>
</context>
<context>
    <name>RegionsComboBox</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/RegionsComboBox.qml" line="+49"/>
        <source>Loading...</source>
        <translation>Wczytywanie...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Changing region will affect your in-game purchases, characters and game patches</source>
        <translation>Zmiana regionu wpłynie na zakupy w grze, postacie i łatki gry</translation>
    </message>
</context>
<context>
    <name>RequestRestartWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/RequestRestartWindow.qml" line="+14"/>
        <source>Restart required</source>
        <translation>Wymagane ponowne uruchomienie</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Some changes will take effect after you restart launcher.</source>
        <translation>Niektóre zmiany zostaną zastosowane po ponownym uruchomieniu launchera.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Restart now</source>
        <translation>Uruchom ponownie</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Restart later</source>
        <translation>Później</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/SettingsWindow.qml" line="+67"/>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chat</source>
        <translation>Czat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Reset to defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>SocialLinkingWindow</name>
    <message>
        <location filename="../../uiassets/qml/SocialLinkingWindow/SocialLinkingWindow.qml" line="+85"/>
        <source>Connect your social networks
and find friends to play with</source>
        <translation>Połącz serwisy społecznościowe
i znajdź znajomych do wspólnej gry</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Connect %1</source>
        <translation>Połącz konto %1</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Don’t show this window again</source>
        <translation>Nie pokazuj ponownie tego okna</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
</context>
<context>
    <name>SocialList</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/SocialList.qml" line="+75"/>
        <location filename="../../uiassets/qml/SocialLinkingWindow/SocialList.qml" line="+68"/>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
</context>
<context>
    <name>StorePage</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/StoreWindow/StorePage.qml" line="+17"/>
        <source>Forward</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Cannot load Steam overlay</source>
        <translation>Nie można wczytać nakładki Steam</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot load store</source>
        <translation>Nie można wczytać sklepu</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Please wait — the store will now open without using Steam overlay</source>
        <translation>Proszę czekać — sklep zostanie otwarty bez nakładki Steam</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Something went wrong...</source>
        <translation>Coś poszło nie tak...</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Refresh page</source>
        <translation>Odśwież stronę</translation>
    </message>
</context>
<context>
    <name>StoreScreen</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/StoreWindow/StoreScreen.qml" line="+115"/>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
</context>
<context>
    <name>SystemTrayIcon</name>
    <message>
        <location filename="../../uiassets/qml/UI/SystemTrayIcon.qml" line="+36"/>
        <source>Notification</source>
        <translation>Powiadomienie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can find Zivivode in your system tray now</source>
        <translation>Zivivode znajduje się teraz w zasobniku systemowym</translation>
    </message>
</context>
<context>
    <name>UninstallWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/UninstallWindow.qml" line="+34"/>
        <source>Uninstall the game?</source>
        <translation>Odinstalować grę?</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Are you sure you want to uninstall %1? 

 Uninstalling the game will clear the content in the folder: 
 %2</source>
        <translation>Czy na pewno odinstalować grę %1? 

 Odinstalowanie gry usunie zawartość folderu: 
 %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Uninstall</source>
        <translation>Odinstaluj</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>ZivivodeUpdateWindow</name>
    <message>
        <location filename="../../uiassets/qml/ZivivodeUpdateWindow/ZivivodeUpdateWindow.qml" line="+26"/>
        <source>Progress: %1% </source>
        <translation>Postęp: %1% </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Downloading launcher update</source>
        <translation>Pobieranie aktualizacji launchera</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unpacking launcher update</source>
        <translation>Wypakowywanie aktualizacji launchera</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checking for updates</source>
        <translation>Sprawdzanie aktualizacji</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Update</source>
        <translation>Aktualizacja</translation>
    </message>
</context>
</TS>
