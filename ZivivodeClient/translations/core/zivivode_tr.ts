<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="tr_TR" sourcelanguage="en">
<context>
    <name>DataSizeFormat</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bayt</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 KB</translation>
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
        <translation>Yetkilendirme gerekli!</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Another instance of Zivivode client already exist!</source>
        <translation>Zivivode istemcisinin başka bir örneği zaten çalışıyor!</translation>
    </message>
</context>
<context>
    <name>PathController</name>
    <message>
        <source>The folder %1 cannot be written to.</source>
        <translation>%1 klasörüne yazılamıyor.</translation>
    </message>
    <message>
        <source>The folder %1 could not be given to you: %2</source>
        <translation>%1 klasörünün sahipliği size verilemedi: %2</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to, and it could not be given to you: %2</source>
        <translation>%1 klasörüne yazılamıyor ve klasörün sahipliği size verilemedi: %2</translation>
    </message>
    <message>
        <source>The folder %1 could not be made: %2</source>
        <translation>%1 klasörü oluşturulamadı: %2</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>%1 klasörü oluşturulamadı.</translation>
    </message>
</context>
<context>
    <name>Vantel::Download</name>
    <message>
        <source>Unsupported address %1: only http and https are loaded</source>
        <translation>Desteklenmeyen adres %1: yalnızca http ve https adreslerinden indirilebilir</translation>
    </message>
    <message>
        <source>Can't open %1</source>
        <translation>%1 açılamıyor</translation>
    </message>
    <message>
        <source>only part of the data could be written (is the disk full?)</source>
        <translation>verilerin yalnızca bir kısmı yazılabildi (disk dolu olabilir mi?)</translation>
    </message>
    <message>
        <source>Can't write %1: %2</source>
        <translation>%1 yazılamıyor: %2</translation>
    </message>
    <message>
        <source>Can't rename %1 to %2: %3</source>
        <translation>%1, %2 olarak yeniden adlandırılamıyor: %3</translation>
    </message>
</context>
<context>
    <name>Vantel::DownloadAction</name>
    <message>
        <source>Can't start download. %1</source>
        <translation>İndirme başlatılamıyor. %1</translation>
    </message>
    <message>
        <source>Can't start download. Destination dir is undefined</source>
        <translation>İndirme başlatılamıyor. Hedef klasör tanımlanmamış</translation>
    </message>
    <message>
        <source>Download of %1 failed: %2</source>
        <translation>%1 indirilemedi: %2</translation>
    </message>
    <message>
        <source>network error url = %1 code = %2</source>
        <translation>ağ hatası, URL = %1, kod = %2</translation>
    </message>
</context>
<context>
    <name>Vantel::ExtractAction</name>
    <message>
        <source>Can't extract. %1</source>
        <translation>Ayıklanamıyor. %1</translation>
    </message>
    <message>
        <source>Error, file %1 is not founded</source>
        <translation>Hata: %1 dosyası bulunamadı</translation>
    </message>
    <message>
        <source>Unpacking error, details in logs.</source>
        <translation>Ayıklama hatası, ayrıntılar günlükte.</translation>
    </message>
</context>
<context>
    <name>Vantel::Extractor</name>
    <message>
        <source>TAR BZ2 not supported </source>
        <translation>TAR BZ2 desteklenmiyor </translation>
    </message>
    <message>
        <source>BZ2 not supported </source>
        <translation>BZ2 desteklenmiyor </translation>
    </message>
</context>
<context>
    <name>Vantel::InstallAction</name>
    <message>
        <source>Refused to run %1: %2</source>
        <translation>%1 öğesinin çalıştırılması reddedildi: %2</translation>
    </message>
    <message>
        <source>Failed to start %1</source>
        <translation>%1 başlatılamadı</translation>
    </message>
    <message>
        <source>The installer %1 ended with code %2</source>
        <translation>%1 yükleyicisi %2 koduyla sonlandı</translation>
    </message>
<message>
        <source>it has changed since the launcher installed it</source>
        <translation>dosya, başlatıcı tarafından yüklendikten sonra değiştirilmiş</translation>
    </message>
    <message>
        <source>it is no file the launcher installed for this game</source>
        <translation>bu dosya, başlatıcı tarafından bu oyun için yüklenmemiş</translation>
    </message>
    </context>
<context>
    <name>Vantel::PatchAction</name>
    <message>
        <source>Error on apply patch step</source>
        <translation>Yama uygulanırken hata oluştu</translation>
    </message>
</context>
<context>
    <name>Vantel::TorrentDownloadAction</name>
    <message>
        <source>Downloading failed alternative url is empty</source>
        <translation>İndirme başarısız oldu: alternatif adres yok</translation>
    </message>
    <message>
        <source>Can't start download. %1</source>
        <translation>İndirme başlatılamıyor. %1</translation>
    </message>
    <message>
        <source>Failed upload %1 from %2. File is not exist</source>
        <translation>%1, %2 adresinden indirilemedi. Dosya mevcut değil</translation>
    </message>
    <message>
        <source>Download of %1 failed: %2</source>
        <translation>%1 indirilemedi: %2</translation>
    </message>
    <message>
        <source>network error url = %1 code = %2</source>
        <translation>ağ hatası, URL = %1, kod = %2</translation>
    </message>
</context>
<context>
    <name>Vantel::Transactor</name>
    <message>
        <source>can't parse launch reply: %1</source>
        <translation>sunucu yanıtı ayrıştırılamıyor: %1</translation>
    </message>
    <message>
        <source>request error %1: %2</source>
        <translation>istek hatası %1: %2</translation>
    </message>
    <message>
        <source>no actions in response</source>
        <translation>yanıtta işlem yok</translation>
    </message>
</context>
<context>
    <name>Vantel::VantelDownloader</name>
    <message>
        <source>Can't open server answer file %1</source>
        <translation>Sunucu yanıt dosyası açılamıyor: %1</translation>
    </message>
    <message>
        <source>Could not to create folder for game</source>
        <translation>Oyun klasörü oluşturulamadı</translation>
    </message>
    <message>
        <source>Could not to create folder for temp files</source>
        <translation>Geçici dosyalar için klasör oluşturulamadı</translation>
    </message>
    <message>
        <source>The update service's answer installs nothing into the game folder</source>
        <translation>Güncelleme hizmetinin yanıtı oyun klasörüne hiçbir şey yüklemiyor</translation>
    </message>
</context>
<context>
    <name>Vantel::VerifyAction</name>
    <message>
        <source>Error on verify files step</source>
        <translation>Dosyalar doğrulanırken hata oluştu</translation>
    </message>
</context>
<context>
    <name>Vantel::VersionAction</name>
    <message>
        <source>Can't write the version file %1</source>
        <translation>Sürüm dosyası yazılamıyor: %1</translation>
    </message>
</context>
<context>
    <name>VantelSDK::AbstactOAuthSession</name>
    <message>
        <source>Token is invalid</source>
        <translation>Geçersiz belirteç</translation>
    </message>
</context>
<context>
    <name>VantelSDK::AbstractSession</name>
    <message>
        <source>Session timeout. Please, login again.</source>
        <translation>Oturum zaman aşımına uğradı. Lütfen tekrar giriş yapın.</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>Oturum kapatıldı</translation>
    </message>
    <message>
        <source>Failed load Vantel Login settings</source>
        <translation>Vantel Login ayarları yüklenemedi</translation>
    </message>
</context>
<context>
    <name>VantelSDK::AuthManager</name>
    <message>
        <source>This computer cannot remember your account: its keyring is locked or not available.</source>
        <translation>Bu bilgisayar hesabınızı hatırlayamıyor: anahtarlık kilitli veya kullanılamıyor.</translation>
    </message>
    <message>
        <source>Could not sign in with the one-time password: OAuth 2.0 sign-in is not enabled for this launcher.</source>
        <translation>Tek kullanımlık şifreyle giriş yapılamadı: bu başlatıcı için OAuth 2.0 ile giriş etkin değil.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::Commerce</name>
    <message>
        <source>Error code: %1. Reason: %2</source>
        <translation>Hata kodu: %1. Neden: %2</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>İşlem zaman aşımına uğradı</translation>
    </message>
    <message>
        <source>The signed-in user changed before the answer arrived.</source>
        <translation>Yanıt gelmeden önce oturum açmış kullanıcı değişti.</translation>
    </message>
    <message>
        <source>Failed receive store token.</source>
        <translation>Mağaza belirteci alınamadı.</translation>
    </message>
    <message>
        <source>Failed receive store token. Error: %1</source>
        <translation>Mağaza belirteci alınamadı. Hata: %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Bilinmeyen hata</translation>
    </message>
    <message>
        <source>Failed receive game token.</source>
        <translation>Oyun belirteci alınamadı.</translation>
    </message>
    <message>
        <source>Failed receive game token. Detailed: %1</source>
        <translation>Oyun belirteci alınamadı. Ayrıntılar: %1</translation>
    </message>
    <message>
        <source>Unknow error</source>
        <translation>Bilinmeyen hata</translation>
    </message>
    <message>
        <source>Failed receive purchase token.</source>
        <translation>Satın alma belirteci alınamadı.</translation>
    </message>
    <message>
        <source>Failed receive purchase token. Error: %1</source>
        <translation>Satın alma belirteci alınamadı. Hata: %1</translation>
    </message>
    <message>
        <source>Failed receive purchase token. Detailed: %1</source>
        <translation>Satın alma belirteci alınamadı. Ayrıntılar: %1</translation>
    </message>
    <message>
        <source>Failed receive virtual items list.</source>
        <translation>Sanal öğe listesi alınamadı.</translation>
    </message>
    <message>
        <source>Failed receive virtual items list. Error: %1</source>
        <translation>Sanal öğe listesi alınamadı. Hata: %1</translation>
    </message>
    <message>
        <source>Failed receive access information.</source>
        <translation>Erişim bilgileri alınamadı.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::ConfigManager</name>
    <message>
        <source>File config.json isn't exist. Zivivode will be closed.</source>
        <translation>config.json dosyası mevcut değil. Zivivode kapatılacak.</translation>
    </message>
    <message>
        <source>File config.json is corrupted. Zivivode will be closed.</source>
        <translation>config.json dosyası bozuk. Zivivode kapatılacak.</translation>
    </message>
    <message>
        <source>File local_theme.json isn't exist. Zivivode will be closed.</source>
        <translation>local_theme.json dosyası mevcut değil. Zivivode kapatılacak.</translation>
    </message>
    <message>
        <source>File local_theme.json is corrupted. Zivivode will be closed.</source>
        <translation>local_theme.json dosyası bozuk. Zivivode kapatılacak.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::DravoSession</name>
    <message>
        <source>Dravo launcher is not executed</source>
        <translation>Dravo başlatıcısı çalışmıyor</translation>
    </message>
    <message>
        <source>Login failed. Can't get login information.</source>
        <translation>Giriş başarısız oldu. Giriş bilgileri alınamıyor.</translation>
    </message>
    <message>
        <source>Token is invalid</source>
        <translation>Geçersiz belirteç</translation>
    </message>
</context>
<context>
    <name>VantelSDK::JwtLoginSession</name>
    <message>
        <source>Token is invalid</source>
        <translation>Geçersiz belirteç</translation>
    </message>
</context>
<context>
    <name>VantelSDK::KeyRedeemer</name>
    <message>
        <source>No packs in redeem info</source>
        <translation>Etkinleştirme bilgilerinde paket yok</translation>
    </message>
    <message>
        <source>Passed key is empty!</source>
        <translation>Kod girilmedi!</translation>
    </message>
    <message>
        <source>Error: %1. Code: %2</source>
        <translation>Hata: %1. Kod: %2</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>İşlem zaman aşımına uğradı</translation>
    </message>
    <message>
        <source>No error</source>
        <translation>Hata yok</translation>
    </message>
    <message>
        <source>The signed-in user changed during the redemption</source>
        <translation>Etkinleştirme sırasında oturum açmış kullanıcı değişti</translation>
    </message>
</context>
<context>
    <name>VantelSDK::LoopbackRedirectWait</name>
    <message>
        <source>Network error</source>
        <translation>Ağ hatası</translation>
    </message>
    <message>
        <source>Authorization timeout</source>
        <translation>Yetkilendirme zaman aşımına uğradı</translation>
    </message>
</context>
<context>
    <name>VantelSDK::MailRuSession</name>
    <message>
        <source>MailRu: Request failed</source>
        <translation>Mail.ru: İstek başarısız oldu</translation>
    </message>
    <message>
        <source>Token is invalid</source>
        <translation>Geçersiz belirteç</translation>
    </message>
</context>
<context>
    <name>VantelSDK::PlayfabLoginSession</name>
    <message>
        <source>Could not log in via the saved account.</source>
        <translation>Kayıtlı hesapla giriş yapılamadı.</translation>
    </message>
    <message>
        <source> Please use your email and password or log in via a social network.</source>
        <translation> Lütfen e-posta adresiniz ve şifrenizle ya da bir sosyal ağ üzerinden giriş yapın.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::PlayfabSessionBase</name>
    <message>
        <source>PlayFab answered without a session ticket</source>
        <translation>PlayFab oturum bileti olmadan yanıt verdi</translation>
    </message>
    <message>
        <source>Token is invalid</source>
        <translation>Geçersiz belirteç</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SocialNetworkOAuthSession</name>
    <message>
        <source>Social provider not chosen</source>
        <translation>Sosyal ağ seçilmedi</translation>
    </message>
    <message>
        <source>Login url is compromised</source>
        <translation>Giriş adresi güvenilir değil</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SocialNetworkSession</name>
    <message>
        <source>Social provider not chosen</source>
        <translation>Sosyal ağ seçilmedi</translation>
    </message>
    <message>
        <source>Token is invalid</source>
        <translation>Geçersiz belirteç</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SteamOAuthSession</name>
    <message>
        <source>Login url is compromised</source>
        <translation>Giriş adresi güvenilir değil</translation>
    </message>
    <message>
        <source>JWT is invalid</source>
        <translation>Geçersiz JWT</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SteamSession</name>
    <message>
        <source>Check Steam client started</source>
        <translation>Steam istemcisinin çalıştığını kontrol edin</translation>
    </message>
    <message>
        <source>Check steam client is running</source>
        <translation>Steam istemcisinin çalıştığını kontrol edin</translation>
    </message>
    <message>
        <source>Login failed. Can't get login information.</source>
        <translation>Giriş başarısız oldu. Giriş bilgileri alınamıyor.</translation>
    </message>
    <message>
        <source>Token is invalid</source>
        <translation>Geçersiz belirteç</translation>
    </message>
</context>
<context>
    <name>VantelSDK::VantelLoginOAuthSession</name>
    <message>
        <source>Could not log in via the saved account.
 Please use your email and password or log in via a social network.</source>
        <translation>Kayıtlı hesapla giriş yapılamadı.
 Lütfen e-posta adresiniz ve şifrenizle ya da bir sosyal ağ üzerinden giriş yapın.</translation>
    </message>
    <message>
        <source>Login or password is incorrect</source>
        <translation>Kullanıcı adı veya şifre yanlış</translation>
    </message>
    <message>
        <source>Unexpected answer from the login service</source>
        <translation>Giriş hizmetinden beklenmeyen yanıt</translation>
    </message>
    <message>
        <source>Login url is compromised</source>
        <translation>Giriş adresi güvenilir değil</translation>
    </message>
</context>
<context>
    <name>VantelSDK::VantelLoginSession</name>
    <message>
        <source>Could not log in via the saved account.
 Please use your email andpassword or log in via a social network.</source>
        <translation>Kayıtlı hesapla giriş yapılamadı.
 Lütfen e-posta adresiniz ve şifrenizle ya da bir sosyal ağ üzerinden giriş yapın.</translation>
    </message>
    <message>
        <source>Unexpected answer from the login service</source>
        <translation>Giriş hizmetinden beklenmeyen yanıt</translation>
    </message>
    <message>
        <source>Login or password is incorrect</source>
        <translation>Kullanıcı adı veya şifre yanlış</translation>
    </message>
</context>
<context>
    <name>ZivivodeManager</name>
    <message>
        <source>Could not connect to the server. Please check your internet connection and try again.</source>
        <translation>Sunucuya bağlanılamadı. Lütfen internet bağlantınızı kontrol edip tekrar deneyin.</translation>
    </message>
    <message>
        <source>Could not get your game access details. Please try again.</source>
        <translation>Oyun erişim bilgileriniz alınamadı. Lütfen tekrar deneyin.</translation>
    </message>
    <message>
        <source>Select a game first.</source>
        <translation>Önce bir oyun seçin.</translation>
    </message>
    <message>
        <source>Game installs and updates are turned off in this launcher.</source>
        <translation>Bu başlatıcıda oyun yükleme ve güncelleme kapalı.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Not enough disk space.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Yeterli disk alanı yok.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 is available on %2 but %3 is required.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%2 üzerinde %1 boş alan var, ancak %3 gerekiyor.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;/p&gt;&lt;p&gt;Clear some space and try again.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;/p&gt;&lt;p&gt;Biraz yer açıp tekrar deneyin.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Could not find the executable game file.
Please repair it via Options &gt; Repair.</source>
        <translation>Oyunun yürütülebilir dosyası bulunamadı.
Lütfen oyunu Seçenekler &gt; Onar ile onarın.</translation>
    </message>
    <message>
        <source>Could not unlink this social account. Please try again.</source>
        <translation>Bu sosyal hesabın bağlantısı kesilemedi. Lütfen tekrar deneyin.</translation>
    </message>
</context>
<context>
    <name>ZivivodeUpdater</name>
    <message>
        <source>Could not load the update. Please check your connection or try to reinstall Zivivode from the installer.</source>
        <translation>Güncelleme indirilemedi. Lütfen bağlantınızı kontrol edin veya Zivivode'u yükleyiciyle yeniden yükleyin.</translation>
    </message>
    <message>
        <source>Cant extract archive with updates!</source>
        <translation>Güncelleme arşivi ayıklanamıyor!</translation>
    </message>
    <message>
        <source>Could not extract the archive with updates. 
Please try to disable your antivirus program or reinstall Zivivode from the installer.</source>
        <translation>Güncelleme arşivi ayıklanamadı. 
Lütfen virüsten koruma programınızı devre dışı bırakmayı deneyin veya Zivivode'u yükleyiciyle yeniden yükleyin.</translation>
    </message>
    <message>
        <source>Could not start the update. Please try to reinstall Zivivode from the installer.</source>
        <translation>Güncelleme başlatılamadı. Lütfen Zivivode'u yükleyiciyle yeniden yüklemeyi deneyin.</translation>
    </message>
</context>
</TS>