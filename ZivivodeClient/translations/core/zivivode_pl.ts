<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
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
        <translation>Wymagana autoryzacja!</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Another instance of Zivivode client already exist!</source>
        <translation>Inna instancja klienta Zivivode jest już uruchomiona!</translation>
    </message>
</context>
<context>
    <name>PathController</name>
    <message>
        <source>The folder %1 cannot be written to.</source>
        <translation>Brak uprawnień do zapisu w folderze %1.</translation>
    </message>
    <message>
        <source>The folder %1 could not be given to you: %2</source>
        <translation>Nie udało się przejąć na własność folderu %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to, and it could not be given to you: %2</source>
        <translation>Brak uprawnień do zapisu w folderze %1, a przejęcie go na własność nie powiodło się: %2</translation>
    </message>
    <message>
        <source>The folder %1 could not be made: %2</source>
        <translation>Nie udało się utworzyć folderu %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Nie udało się utworzyć folderu %1.</translation>
    </message>
</context>
<context>
    <name>Vantel::Download</name>
    <message>
        <source>Unsupported address %1: only http and https are loaded</source>
        <translation>Nieobsługiwany adres %1: pobierane są tylko adresy http i https</translation>
    </message>
    <message>
        <source>Can't open %1</source>
        <translation>Nie można otworzyć %1</translation>
    </message>
    <message>
        <source>only part of the data could be written (is the disk full?)</source>
        <translation>udało się zapisać tylko część danych (czy dysk jest pełny?)</translation>
    </message>
    <message>
        <source>Can't write %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>Can't rename %1 to %2: %3</source>
        <translation>Nie można zmienić nazwy %1 na %2: %3</translation>
    </message>
</context>
<context>
    <name>Vantel::DownloadAction</name>
    <message>
        <source>Can't start download. %1</source>
        <translation>Nie można rozpocząć pobierania. %1</translation>
    </message>
    <message>
        <source>Can't start download. Destination dir is undefined</source>
        <translation>Nie można rozpocząć pobierania. Nie określono folderu docelowego</translation>
    </message>
    <message>
        <source>Download of %1 failed: %2</source>
        <translation>Pobieranie %1 nie powiodło się: %2</translation>
    </message>
    <message>
        <source>network error url = %1 code = %2</source>
        <translation>błąd sieci, URL = %1, kod = %2</translation>
    </message>
</context>
<context>
    <name>Vantel::ExtractAction</name>
    <message>
        <source>Can't extract. %1</source>
        <translation>Nie można wypakować. %1</translation>
    </message>
    <message>
        <source>Error, file %1 is not founded</source>
        <translation>Błąd: nie znaleziono pliku %1</translation>
    </message>
    <message>
        <source>Unpacking error, details in logs.</source>
        <translation>Błąd wypakowywania, szczegóły w dzienniku.</translation>
    </message>
</context>
<context>
    <name>Vantel::Extractor</name>
    <message>
        <source>TAR BZ2 not supported </source>
        <translation>TAR BZ2 nie jest obsługiwany </translation>
    </message>
    <message>
        <source>BZ2 not supported </source>
        <translation>BZ2 nie jest obsługiwany </translation>
    </message>
</context>
<context>
    <name>Vantel::InstallAction</name>
    <message>
        <source>Refused to run %1: %2</source>
        <translation>Odmówiono uruchomienia %1: %2</translation>
    </message>
    <message>
        <source>Failed to start %1</source>
        <translation>Nie udało się uruchomić %1</translation>
    </message>
    <message>
        <source>The installer %1 ended with code %2</source>
        <translation>Instalator %1 zakończył działanie z kodem %2</translation>
    </message>
<message>
        <source>it has changed since the launcher installed it</source>
        <translation>plik został zmieniony po zainstalowaniu go przez launcher</translation>
    </message>
    <message>
        <source>it is no file the launcher installed for this game</source>
        <translation>launcher nie zainstalował tego pliku dla tej gry</translation>
    </message>
    </context>
<context>
    <name>Vantel::PatchAction</name>
    <message>
        <source>Error on apply patch step</source>
        <translation>Błąd podczas instalowania łatki</translation>
    </message>
</context>
<context>
    <name>Vantel::TorrentDownloadAction</name>
    <message>
        <source>Downloading failed alternative url is empty</source>
        <translation>Pobieranie nie powiodło się: brak adresu zapasowego</translation>
    </message>
    <message>
        <source>Can't start download. %1</source>
        <translation>Nie można rozpocząć pobierania. %1</translation>
    </message>
    <message>
        <source>Failed upload %1 from %2. File is not exist</source>
        <translation>Nie udało się pobrać %1 z %2. Plik nie istnieje</translation>
    </message>
    <message>
        <source>Download of %1 failed: %2</source>
        <translation>Pobieranie %1 nie powiodło się: %2</translation>
    </message>
    <message>
        <source>network error url = %1 code = %2</source>
        <translation>błąd sieci, URL = %1, kod = %2</translation>
    </message>
</context>
<context>
    <name>Vantel::Transactor</name>
    <message>
        <source>can't parse launch reply: %1</source>
        <translation>nie można przetworzyć odpowiedzi serwera: %1</translation>
    </message>
    <message>
        <source>request error %1: %2</source>
        <translation>błąd żądania %1: %2</translation>
    </message>
    <message>
        <source>no actions in response</source>
        <translation>brak działań w odpowiedzi</translation>
    </message>
</context>
<context>
    <name>Vantel::VantelDownloader</name>
    <message>
        <source>Can't open server answer file %1</source>
        <translation>Nie można otworzyć pliku odpowiedzi serwera %1</translation>
    </message>
    <message>
        <source>Could not to create folder for game</source>
        <translation>Nie udało się utworzyć folderu gry</translation>
    </message>
    <message>
        <source>Could not to create folder for temp files</source>
        <translation>Nie udało się utworzyć folderu plików tymczasowych</translation>
    </message>
    <message>
        <source>The update service's answer installs nothing into the game folder</source>
        <translation>Odpowiedź usługi aktualizacji nie instaluje niczego w folderze gry</translation>
    </message>
</context>
<context>
    <name>Vantel::VerifyAction</name>
    <message>
        <source>Error on verify files step</source>
        <translation>Błąd podczas weryfikacji plików</translation>
    </message>
</context>
<context>
    <name>Vantel::VersionAction</name>
    <message>
        <source>Can't write the version file %1</source>
        <translation>Nie można zapisać pliku wersji %1</translation>
    </message>
</context>
<context>
    <name>VantelSDK::AbstactOAuthSession</name>
    <message>
        <source>Token is invalid</source>
        <translation>Nieprawidłowy token</translation>
    </message>
</context>
<context>
    <name>VantelSDK::AbstractSession</name>
    <message>
        <source>Session timeout. Please, login again.</source>
        <translation>Sesja wygasła. Zaloguj się ponownie.</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>Wylogowano</translation>
    </message>
    <message>
        <source>Failed load Vantel Login settings</source>
        <translation>Nie udało się wczytać ustawień Vantel Login</translation>
    </message>
</context>
<context>
    <name>VantelSDK::AuthManager</name>
    <message>
        <source>This computer cannot remember your account: its keyring is locked or not available.</source>
        <translation>Ten komputer nie może zapamiętać Twojego konta: baza kluczy jest zablokowana lub niedostępna.</translation>
    </message>
    <message>
        <source>Could not sign in with the one-time password: OAuth 2.0 sign-in is not enabled for this launcher.</source>
        <translation>Nie udało się zalogować hasłem jednorazowym: logowanie przez OAuth 2.0 nie jest włączone dla tego launchera.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::Commerce</name>
    <message>
        <source>Error code: %1. Reason: %2</source>
        <translation>Kod błędu: %1. Przyczyna: %2</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>Upłynął limit czasu operacji</translation>
    </message>
    <message>
        <source>The signed-in user changed before the answer arrived.</source>
        <translation>Zalogowany użytkownik zmienił się przed otrzymaniem odpowiedzi.</translation>
    </message>
    <message>
        <source>Failed receive store token.</source>
        <translation>Nie udało się uzyskać tokenu sklepu.</translation>
    </message>
    <message>
        <source>Failed receive store token. Error: %1</source>
        <translation>Nie udało się uzyskać tokenu sklepu. Błąd: %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>Failed receive game token.</source>
        <translation>Nie udało się uzyskać tokenu gry.</translation>
    </message>
    <message>
        <source>Failed receive game token. Detailed: %1</source>
        <translation>Nie udało się uzyskać tokenu gry. Szczegóły: %1</translation>
    </message>
    <message>
        <source>Unknow error</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>Failed receive purchase token.</source>
        <translation>Nie udało się uzyskać tokenu zakupu.</translation>
    </message>
    <message>
        <source>Failed receive purchase token. Error: %1</source>
        <translation>Nie udało się uzyskać tokenu zakupu. Błąd: %1</translation>
    </message>
    <message>
        <source>Failed receive purchase token. Detailed: %1</source>
        <translation>Nie udało się uzyskać tokenu zakupu. Szczegóły: %1</translation>
    </message>
    <message>
        <source>Failed receive virtual items list.</source>
        <translation>Nie udało się pobrać listy przedmiotów wirtualnych.</translation>
    </message>
    <message>
        <source>Failed receive virtual items list. Error: %1</source>
        <translation>Nie udało się pobrać listy przedmiotów wirtualnych. Błąd: %1</translation>
    </message>
    <message>
        <source>Failed receive access information.</source>
        <translation>Nie udało się pobrać informacji o dostępie.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::ConfigManager</name>
    <message>
        <source>File config.json isn't exist. Zivivode will be closed.</source>
        <translation>Plik config.json nie istnieje. Zivivode zostanie zamknięty.</translation>
    </message>
    <message>
        <source>File config.json is corrupted. Zivivode will be closed.</source>
        <translation>Plik config.json jest uszkodzony. Zivivode zostanie zamknięty.</translation>
    </message>
    <message>
        <source>File local_theme.json isn't exist. Zivivode will be closed.</source>
        <translation>Plik local_theme.json nie istnieje. Zivivode zostanie zamknięty.</translation>
    </message>
    <message>
        <source>File local_theme.json is corrupted. Zivivode will be closed.</source>
        <translation>Plik local_theme.json jest uszkodzony. Zivivode zostanie zamknięty.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::DravoSession</name>
    <message>
        <source>Dravo launcher is not executed</source>
        <translation>Launcher Dravo nie jest uruchomiony</translation>
    </message>
    <message>
        <source>Login failed. Can't get login information.</source>
        <translation>Logowanie nie powiodło się. Nie można uzyskać danych logowania.</translation>
    </message>
    <message>
        <source>Token is invalid</source>
        <translation>Nieprawidłowy token</translation>
    </message>
</context>
<context>
    <name>VantelSDK::JwtLoginSession</name>
    <message>
        <source>Token is invalid</source>
        <translation>Nieprawidłowy token</translation>
    </message>
</context>
<context>
    <name>VantelSDK::KeyRedeemer</name>
    <message>
        <source>No packs in redeem info</source>
        <translation>Brak pakietów w danych aktywacji</translation>
    </message>
    <message>
        <source>Passed key is empty!</source>
        <translation>Nie podano klucza!</translation>
    </message>
    <message>
        <source>Error: %1. Code: %2</source>
        <translation>Błąd: %1. Kod: %2</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>Upłynął limit czasu operacji</translation>
    </message>
    <message>
        <source>No error</source>
        <translation>Brak błędu</translation>
    </message>
    <message>
        <source>The signed-in user changed during the redemption</source>
        <translation>Zalogowany użytkownik zmienił się podczas aktywacji</translation>
    </message>
</context>
<context>
    <name>VantelSDK::LoopbackRedirectWait</name>
    <message>
        <source>Network error</source>
        <translation>Błąd sieci</translation>
    </message>
    <message>
        <source>Authorization timeout</source>
        <translation>Upłynął limit czasu autoryzacji</translation>
    </message>
</context>
<context>
    <name>VantelSDK::MailRuSession</name>
    <message>
        <source>MailRu: Request failed</source>
        <translation>Mail.ru: żądanie nie powiodło się</translation>
    </message>
    <message>
        <source>Token is invalid</source>
        <translation>Nieprawidłowy token</translation>
    </message>
</context>
<context>
    <name>VantelSDK::PlayfabLoginSession</name>
    <message>
        <source>Could not log in via the saved account.</source>
        <translation>Nie udało się zalogować na zapisane konto.</translation>
    </message>
    <message>
        <source> Please use your email and password or log in via a social network.</source>
        <translation> Użyj adresu e-mail i hasła lub zaloguj się przez serwis społecznościowy.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::PlayfabSessionBase</name>
    <message>
        <source>PlayFab answered without a session ticket</source>
        <translation>PlayFab odpowiedział bez biletu sesji</translation>
    </message>
    <message>
        <source>Token is invalid</source>
        <translation>Nieprawidłowy token</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SocialNetworkOAuthSession</name>
    <message>
        <source>Social provider not chosen</source>
        <translation>Nie wybrano serwisu społecznościowego</translation>
    </message>
    <message>
        <source>Login url is compromised</source>
        <translation>Adres logowania jest niezaufany</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SocialNetworkSession</name>
    <message>
        <source>Social provider not chosen</source>
        <translation>Nie wybrano serwisu społecznościowego</translation>
    </message>
    <message>
        <source>Token is invalid</source>
        <translation>Nieprawidłowy token</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SteamOAuthSession</name>
    <message>
        <source>Login url is compromised</source>
        <translation>Adres logowania jest niezaufany</translation>
    </message>
    <message>
        <source>JWT is invalid</source>
        <translation>Nieprawidłowy JWT</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SteamSession</name>
    <message>
        <source>Check Steam client started</source>
        <translation>Sprawdź, czy klient Steam jest uruchomiony</translation>
    </message>
    <message>
        <source>Check steam client is running</source>
        <translation>Sprawdź, czy klient Steam jest uruchomiony</translation>
    </message>
    <message>
        <source>Login failed. Can't get login information.</source>
        <translation>Logowanie nie powiodło się. Nie można uzyskać danych logowania.</translation>
    </message>
    <message>
        <source>Token is invalid</source>
        <translation>Nieprawidłowy token</translation>
    </message>
</context>
<context>
    <name>VantelSDK::VantelLoginOAuthSession</name>
    <message>
        <source>Could not log in via the saved account.
 Please use your email and password or log in via a social network.</source>
        <translation>Nie udało się zalogować na zapisane konto.
 Użyj adresu e-mail i hasła lub zaloguj się przez serwis społecznościowy.</translation>
    </message>
    <message>
        <source>Login or password is incorrect</source>
        <translation>Nieprawidłowy login lub hasło</translation>
    </message>
    <message>
        <source>Unexpected answer from the login service</source>
        <translation>Nieoczekiwana odpowiedź usługi logowania</translation>
    </message>
    <message>
        <source>Login url is compromised</source>
        <translation>Adres logowania jest niezaufany</translation>
    </message>
</context>
<context>
    <name>VantelSDK::VantelLoginSession</name>
    <message>
        <source>Could not log in via the saved account.
 Please use your email andpassword or log in via a social network.</source>
        <translation>Nie udało się zalogować na zapisane konto.
 Użyj adresu e-mail i hasła lub zaloguj się przez serwis społecznościowy.</translation>
    </message>
    <message>
        <source>Unexpected answer from the login service</source>
        <translation>Nieoczekiwana odpowiedź usługi logowania</translation>
    </message>
    <message>
        <source>Login or password is incorrect</source>
        <translation>Nieprawidłowy login lub hasło</translation>
    </message>
</context>
<context>
    <name>ZivivodeManager</name>
    <message>
        <source>Could not connect to the server. Please check your internet connection and try again.</source>
        <translation>Nie udało się połączyć z serwerem. Sprawdź połączenie z internetem i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Could not get your game access details. Please try again.</source>
        <translation>Nie udało się pobrać informacji o dostępie do gier. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Select a game first.</source>
        <translation>Najpierw wybierz grę.</translation>
    </message>
    <message>
        <source>Game installs and updates are turned off in this launcher.</source>
        <translation>Instalowanie i aktualizowanie gier jest wyłączone w tym launcherze.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Not enough disk space.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Za mało miejsca na dysku.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 is available on %2 but %3 is required.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Dostępne miejsce na %2: %1, wymagane: %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;/p&gt;&lt;p&gt;Clear some space and try again.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;/p&gt;&lt;p&gt;Zwolnij trochę miejsca i spróbuj ponownie.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Could not find the executable game file.
Please repair it via Options &gt; Repair.</source>
        <translation>Nie znaleziono pliku wykonywalnego gry.
Napraw grę, wybierając Opcje &gt; Napraw.</translation>
    </message>
    <message>
        <source>Could not unlink this social account. Please try again.</source>
        <translation>Nie udało się odłączyć tego konta społecznościowego. Spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>ZivivodeUpdater</name>
    <message>
        <source>Could not load the update. Please check your connection or try to reinstall Zivivode from the installer.</source>
        <translation>Nie udało się pobrać aktualizacji. Sprawdź połączenie lub zainstaluj ponownie Zivivode za pomocą instalatora.</translation>
    </message>
    <message>
        <source>Cant extract archive with updates!</source>
        <translation>Nie można wypakować archiwum z aktualizacjami!</translation>
    </message>
    <message>
        <source>Could not extract the archive with updates. 
Please try to disable your antivirus program or reinstall Zivivode from the installer.</source>
        <translation>Nie udało się wypakować archiwum z aktualizacjami. 
Spróbuj wyłączyć program antywirusowy lub zainstaluj ponownie Zivivode za pomocą instalatora.</translation>
    </message>
    <message>
        <source>Could not start the update. Please try to reinstall Zivivode from the installer.</source>
        <translation>Nie udało się uruchomić aktualizacji. Spróbuj zainstalować ponownie Zivivode za pomocą instalatora.</translation>
    </message>
</context>
</TS>