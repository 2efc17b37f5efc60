<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en">
<context>
    <name>AboutSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/AboutSection.qml" line="+63"/>
        <source>Show license</source>
        <translation>Lisansı göster</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/AccountSection.qml" line="+121"/>
        <source>Username</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Hide email</source>
        <translation>E-posta adresini gizle</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Social accounts</source>
        <translation>Sosyal hesaplar</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Name is missing</source>
        <translation>Ad belirtilmemiş</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Disconnect</source>
        <translation>Bağlantıyı kes</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Add social network</source>
        <translation>Sosyal ağ ekle</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add another network</source>
        <translation>Başka bir ağ ekle</translation>
    </message>
</context>
<context>
    <name>AdvertisingBanner</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/AdBanners/AdvertisingBanner.qml" line="+332"/>
        <source>%1d %2h %3m </source>
        <translation>%1 g %2 sa %3 dk </translation>
    </message>
</context>
<context>
    <name>AskPermissionsWindow</name>
    <message>
        <location filename="../../uiassets/qml/AskPermissionsWindow/AskPermissionsWindow.qml" line="+14"/>
        <source>Allow</source>
        <translation>İzin ver</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard</source>
        <translation>Reddet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You need to allow Zivivode to make changes to your PC in order to operate correctly. Clicking &lt;strong&gt;Allow&lt;/strong&gt; will ask your system for administrator rights to prepare Zivivode&apos;s folder: you may be asked for an administrator&apos;s password. Clicking &lt;strong&gt;Discard&lt;/strong&gt; will close Zivivode.</source>
        <translation>Zivivode&apos;un düzgün çalışabilmesi için bilgisayarınızda değişiklik yapmasına izin vermeniz gerekir. &lt;strong&gt;İzin ver&lt;/strong&gt; düğmesine tıkladığınızda, Zivivode klasörünü hazırlamak için sistemden yönetici hakları istenir: bir yöneticinin parolasını girmeniz istenebilir. &lt;strong&gt;Reddet&lt;/strong&gt; düğmesine tıklarsanız Zivivode kapatılır.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Info</source>
        <translation>Bilgi</translation>
    </message>
</context>
<context>
    <name>BasePart</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/BasePart.qml" line="+31"/>
        <source>Sign in with %1</source>
        <translation>%1 ile giriş yap</translation>
    </message>
    <message>
        <location line="+205"/>
        <source>Email</source>
        <translation>E-posta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Username</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Password</source>
        <translation>Şifre</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Remember me</source>
        <translation>Beni hatırla</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>LOADING</source>
        <translation>YÜKLENİYOR</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SIGN IN</source>
        <translation>GİRİŞ YAP</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Could not connect to the server. Please check your internet connection and try again.</source>
        <translation>Sunucuya bağlanılamadı. Lütfen internet bağlantınızı kontrol edip tekrar deneyin.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Try again</source>
        <translation>Tekrar dene</translation>
    </message>
    <message>
        <location line="-161"/>
        <source>Enter at least %1 characters</source>
        <extracomment>Under the password field; %1 is 6.</extracomment>
        <translation>En az %1 karakter girin</translation>
    </message>
</context>
<context>
    <name>DisconnectAccountWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/DisconnectAccountWindow.qml" line="+14"/>
        <source>Disconnect account</source>
        <translation>Hesap bağlantısını kes</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Are you sure you want to disconnect your %1 account from Zivivode?</source>
        <translation>%1 hesabınızın Zivivode ile bağlantısını kesmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Disconnect</source>
        <translation>Bağlantıyı kes</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>DravoLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/DravoLoginWindow/DravoLoginWindow.qml" line="+12"/>
        <source>Check your Dravo client</source>
        <translation>Dravo istemcinizi kontrol edin</translation>
    </message>
</context>
<context>
    <name>Dummy</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/Dummy.qml" line="+24"/>
        <source>There are no games yet. Please come back later.</source>
        <translation>Henüz oyun yok. Lütfen daha sonra tekrar uğrayın.</translation>
    </message>
</context>
<context>
    <name>ErrorReportWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorReportWindow/ErrorReportWindow.qml" line="+41"/>
        <source>Error report</source>
        <translation>Hata raporu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Sending error data</source>
        <translation>Hata verileri gönderiliyor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A fatal error has occured. The application will be closed.</source>
        <translation>Kritik bir hata oluştu. Uygulama kapatılacak.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Report an issue</source>
        <translation>Sorun bildir</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>ErrorWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/ErrorWindow.qml" line="+14"/>
        <source>Authorization error. Please log in once again.</source>
        <translation>Yetkilendirme hatası. Lütfen tekrar giriş yapın.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>FileErrorWindow</name>
    <message>
        <location filename="../../uiassets/qml/FileErrorWindow/FileErrorWindow.qml" line="+28"/>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>GameAccessItem</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/GameAccessItem.qml" line="+27"/>
        <source>Loading game access details...</source>
        <translation>Oyun erişim bilgileri yükleniyor...</translation>
    </message>
</context>
<context>
    <name>GameComponent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/GameComponent.qml" line="+126"/>
        <source>Please close the following applications and try to repair the game once again:</source>
        <translation>Lütfen aşağıdaki uygulamaları kapatıp oyunu yeniden onarmayı deneyin:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please close the following applications and try to uninstall the game once again:</source>
        <translation>Lütfen aşağıdaki uygulamaları kapatıp oyunu yeniden kaldırmayı deneyin:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Game files are being removed right now. Please try to uninstall the game again in a moment.</source>
        <translation>Oyun dosyaları şu anda kaldırılıyor. Lütfen biraz sonra oyunu yeniden kaldırmayı deneyin.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing was removed: another disk is mounted inside the game&apos;s folder, at:
%1
The game stays installed. Unmount that disk, then choose Uninstall again.</source>
        <translation>Hiçbir şey kaldırılmadı: oyunun klasörünün içine başka bir disk bağlanmış, konumu:
%1
Oyun yüklü kalır. O diskin bağlantısını kaldırın, ardından yeniden &quot;Kaldır&quot;ı seçin.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing was removed: the launcher could not lock the game&apos;s folder, so another launcher could change it at the same time:
%1
The game stays installed.</source>
        <translation>Hiçbir şey kaldırılmadı: başlatıcı oyunun klasörünü kilitleyemedi, bu nedenle başka bir başlatıcı onu aynı anda değiştirebilirdi:
%1
Oyun yüklü kalır.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Another launcher is working on this game&apos;s files. Please try to uninstall the game again once it has finished.</source>
        <translation>Başka bir başlatıcı bu oyunun dosyaları üzerinde çalışıyor. İşlemi bittiğinde oyunu kaldırmayı tekrar deneyin.</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>INSTALL</source>
        <translation>YÜKLE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BUSY</source>
        <translation>LÜTFEN BEKLEYİN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PLAY</source>
        <translation>OYNA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IN GAME</source>
        <translation>OYUNDA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UPDATE</source>
        <translation>GÜNCELLE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>REPAIR</source>
        <translation>ONAR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Buy</source>
        <translation>Satın al</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Processing</source>
        <translation>İşleniyor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UNDER MAINTENANCE</source>
        <translation>BAKIMDA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PLAY IN STEAM</source>
        <translation>STEAM&apos;DE OYNA</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Checking for updates...</source>
        <translation>Güncellemeler denetleniyor...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applying patch: %1%</source>
        <translation>Yama uygulanıyor: %%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applying patches, %1 of %2: %3%</source>
        <translation>Yamalar uygulanıyor, %1/%2: %%3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uninstalling: %1%</source>
        <translation>Kaldırılıyor: %%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extracting: %1% %2 Mb remaining</source>
        <translation>Ayıklanıyor: yüzde %1, kalan %2 MB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verifying files: %1%</source>
        <translation>Dosyalar doğrulanıyor: %%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installing additional software</source>
        <translation>Ek yazılım yükleniyor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting for your permission to install additional software</source>
        <translation>Ek yazılımın yüklenmesi için izninizi bekliyor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repairing data: %1 MB remaining</source>
        <translation>Veriler onarılıyor: kalan %1 MB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No data has arrived for a while. Trying again</source>
        <extracomment>A download gets no data; the launcher waits for them and asks again.</extracomment>
        <translation>Bir süredir veri gelmedi. Yeniden deneniyor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading: %1 of %2 MB at %3 %4, peers: %5, seeds: %6</source>
        <translation>İndiriliyor: %1/%2 MB, %3 %4, eşler: %5, kaynaklar: %6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading: %1 of %2 MB, at %3 %4</source>
        <translation>İndiriliyor: %1/%2 MB, %3 %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloading: %1 of %2 MB, peers: %3, seeds: %4</source>
        <extracomment>Before the download has measured its speed.</extracomment>
        <translation>İndiriliyor: %1/%2 MB, eşler: %3, kaynaklar: %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloading: %1 of %2 MB</source>
        <extracomment>Before the download has measured its speed.</extracomment>
        <translation>İndiriliyor: %1/%2 MB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kbit/s</source>
        <translation>kbit/sn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mbit/s</source>
        <translation>Mbit/sn</translation>
    </message>
    <message>
        <location line="+206"/>
        <source>Support</source>
        <translation>Destek</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Terms of service</source>
        <translation>Hizmet şartları</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Privacy Policy</source>
        <translation>Gizlilik politikası</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>The game is already running under your account. Please change the password if you didn’t run the game.</source>
        <translation>Oyun hesabınızda zaten çalışıyor. Oyunu siz başlatmadıysanız lütfen şifrenizi değiştirin.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Redeem key</source>
        <translation>Kod etkinleştir</translation>
    </message>
</context>
<context>
    <name>GameInstallWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/GameInstallWindow.qml" line="+141"/>
        <source>You cannot install the game to the folder that already contains files. Please select another disk or clear the current folder.</source>
        <translation>Oyun, içinde dosya bulunan bir klasöre yüklenemez. Lütfen başka bir disk seçin veya mevcut klasörü boşaltın.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You do not have permission to install the game into the selected folder. Select another disk or run Zivivode as an administrator.</source>
        <translation>Oyunu seçilen klasöre yükleme izniniz yok. Başka bir disk seçin veya Zivivode&apos;u yönetici olarak çalıştırın.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Something impossible happened</source>
        <translation>İmkânsız bir şey oldu</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Installation path</source>
        <translation>Yükleme konumu</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Browse</source>
        <translation>Gözat</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Create a shortcut in the Start Menu</source>
        <translation>Başlat menüsünde kısayol oluştur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create a menu entry</source>
        <translation>Menü girdisi oluştur</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Required disk space</source>
        <translation>Gereken disk alanı</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Getting data size...</source>
        <translation>Veri boyutu hesaplanıyor...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data size unknown</source>
        <translation>Veri boyutu bilinmiyor</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>(available %1)</source>
        <translation>(kullanılabilir: %1)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Install</source>
        <translation>Yükle</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Select installation path</source>
        <translation>Yükleme konumunu seçin</translation>
    </message>
</context>
<context>
    <name>GameStartErrorWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorWindows/GameStartErrorWindow.qml" line="+13"/>
        <source>A connection error occurred. Please check your network devices and start the game again.</source>
        <translation>Bağlantı hatası oluştu. Lütfen ağ cihazlarınızı kontrol edip oyunu yeniden başlatın.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The executable file of the game is not defined. Please contact support.</source>
        <translation>Oyunun yürütülebilir dosyası tanımlanmamış. Lütfen destek ekibiyle iletişime geçin.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The executable file of the game was not found. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>Oyunun yürütülebilir dosyası bulunamadı. Lütfen Steam&apos;de oyun dosyalarının bütünlüğünü doğrulayın veya destek ekibiyle iletişime geçin.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The defined executable file is invalid. Please contact support.</source>
        <translation>Tanımlanan yürütülebilir dosya geçersiz. Lütfen destek ekibiyle iletişime geçin.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An unexpected error occurred when starting the game. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>Oyun başlatılırken beklenmeyen bir hata oluştu. Lütfen Steam&apos;de oyun dosyalarının bütünlüğünü doğrulayın veya destek ekibiyle iletişime geçin.</translation>
    </message>
</context>
<context>
    <name>GameUpdateNotification</name>
    <message>
        <location filename="../../uiassets/qml/UI/GameUpdateNotification.qml" line="+40"/>
        <source>A new game version is available.</source>
        <translation>Oyunun yeni bir sürümü mevcut.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update now</source>
        <translation>Şimdi güncelle</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Later</source>
        <translation>Daha sonra</translation>
    </message>
</context>
<context>
    <name>GameUpdateWindow</name>
    <message>
        <location filename="../../uiassets/qml/UI/GameUpdateWindow.qml" line="+9"/>
        <location line="+8"/>
        <source>0 bytes</source>
        <translation>0 bayt</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update game</source>
        <translation>Oyun güncellemesi</translation>
    </message>
    <message>
        <location line="+60"/>
        <source> An update (%1) is available for this game.</source>
        <translation> Bu oyun için bir güncelleme (%1) mevcut.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update now</source>
        <translation>Şimdi güncelle</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/GeneralSection.qml" line="+69"/>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Hide launcher in tray</source>
        <translation>Başlatıcıyı sistem tepsisinde gizle</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Use hardware acceleration</source>
        <translation>Donanım hızlandırmayı kullan</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Account</source>
        <translation>Hesap</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remember me</source>
        <translation>Beni hatırla</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Downloads</source>
        <translation>İndirmeler</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Use a P2P connection</source>
        <translation>P2P bağlantısı kullan</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Update game when launcher starts</source>
        <translation>Başlatıcı açıldığında oyunu güncelle</translation>
    </message>
</context>
<context>
    <name>HTMLGamePage</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HTMLGamePage.qml" line="+77"/>
        <source>Could not load the page content.</source>
        <translation>Sayfa içeriği yüklenemedi.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Try again</source>
        <translation>Tekrar dene</translation>
    </message>
</context>
<context>
    <name>HTMLTab</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HTMLTab.qml" line="+69"/>
        <source>Could not load the page content.</source>
        <translation>Sayfa içeriği yüklenemedi.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Try again</source>
        <translation>Tekrar dene</translation>
    </message>
</context>
<context>
    <name>HomeComponent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HomeComponent.qml" line="+90"/>
        <source>Could not load the page content.
Please try again later.</source>
        <translation>Sayfa içeriği yüklenemedi.
Lütfen daha sonra tekrar deneyin.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Try again</source>
        <translation>Tekrar dene</translation>
    </message>
</context>
<context>
    <name>InfoWindow</name>
    <message>
        <source>Info</source>
        <translation>Bilgi</translation>
    </message>
</context>
<context>
    <name>JwtLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/JwtLoginWindow/JwtLoginWindow.qml" line="+62"/>
        <source>Authentication failed.
Details: %1.</source>
        <translation>Kimlik doğrulama başarısız oldu.
Ayrıntılar: %1.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Close Zivivode</source>
        <translation>Zivivode&apos;u kapat</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Loading game access details...</source>
        <translation>Oyun erişim bilgileri yükleniyor...</translation>
    </message>
</context>
<context>
    <name>LicenseWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/LicenseWindow.qml" line="+28"/>
        <source>License agreement</source>
        <translation>Lisans</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Close</source>
        <translation>Kapat</translation>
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
        <translation>Kullanıcı kimliği #</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>Online</source>
        <translation>Çevrimiçi</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Away</source>
        <translation>Uzakta</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Log out</source>
        <translation>Çıkış yap</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/LoginWindow.qml" line="+37"/>
        <source>You need to solve the CAPTCHA to continue</source>
        <translation>Devam etmek için CAPTCHA doğrulamasını tamamlayın</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Incorrect email/username or password.</source>
        <translation>E-posta/kullanıcı adı veya şifre yanlış.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Account not activated. Please confirm the email.</source>
        <translation>Hesap etkinleştirilmemiş. Lütfen e-posta adresinizi onaylayın.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signing in via username/password not allowed.</source>
        <translation>Kullanıcı adı ve şifreyle giriş yapılmasına izin verilmiyor.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User banned.</source>
        <translation>Kullanıcı yasaklandı.</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>Social authentication failed.</source>
        <translation>Sosyal ağ ile giriş başarısız oldu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There was a problem with your request: &apos;%1&apos;. Please try again.</source>
        <translation>İsteğinizle ilgili bir sorun oluştu: “%1”. Lütfen tekrar deneyin.</translation>
    </message>
    <message>
        <location line="+154"/>
        <source>Please read and accept the Privacy Policy opened in your browser and sign in again.</source>
        <translation>Lütfen tarayıcınızda açılan gizlilik politikasını okuyup kabul edin ve tekrar giriş yapın.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the page does not open automatically, please copy and paste the link into the browser.</source>
        <translation>Sayfa otomatik olarak açılmazsa lütfen bağlantıyı kopyalayıp tarayıcınıza yapıştırın.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Could not open your browser. Please copy the link and paste it into the browser to sign in.</source>
        <translation>Tarayıcınız açılamadı. Oturum açmak için lütfen bağlantıyı kopyalayıp tarayıcıya yapıştırın.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Info</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The sign-in link still works until you start a new sign-in: if you copied it, paste it into your browser to sign in.</source>
        <translation>Oturum açma bağlantısı, yeni bir oturum açma başlatana kadar geçerli kalır: Kopyaladıysanız, oturum açmak için tarayıcınıza yapıştırın.</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Forgot your password?</source>
        <translation>Şifrenizi mi unuttunuz?</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Create an account</source>
        <translation>Hesap oluştur</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Some games are not available for playing due to maintenance</source>
        <translation>Bazı oyunlar bakım nedeniyle oynanamıyor</translation>
    </message>
</context>
<context>
    <name>MailruLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/MailruLoginWindow/MailruLoginWindow.qml" line="+13"/>
        <source>Authentication in progress</source>
        <translation>Kimlik doğrulanıyor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check your Mail.ru client</source>
        <translation>Mail.ru istemcinizi kontrol edin</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/MainWindow.qml" line="+391"/>
        <source>Please close the following applications and try to update the game once again:</source>
        <translation>Lütfen aşağıdaki uygulamaları kapatıp oyunu yeniden güncellemeyi deneyin:</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>and %1 more</source>
        <translation>ve %1 tane daha</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>(the launcher&apos;s log names them)</source>
        <translation>(başlatıcının günlüğü bunları listeler)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The repair of the game did not complete:
%1
These files of the game are still missing or damaged:
%2
The game cannot be played until a repair completes. Please try again later; if the repair fails again, contact support and send them the launcher&apos;s log from:
%3</source>
        <translation>Oyunun onarımı tamamlanmadı:
%1
Oyunun şu dosyaları hâlâ eksik veya hasarlı:
%2
Bir onarım tamamlanana kadar oyun oynanamaz. Lütfen daha sonra yeniden deneyin; onarım yine başarısız olursa destekle iletişime geçin ve başlatıcının şu konumdaki günlüğünü gönderin:
%3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The update of the game did not complete:
%1
The launcher could not put back these files of the game:
%2
The game is now neither the build it had nor the new one and cannot be played. Click REPAIR: the repair restores the game&apos;s files.</source>
        <translation>Oyunun güncellemesi tamamlanmadı:
%1
Başlatıcı oyunun şu dosyalarını geri yükleyemedi:
%2
Oyun artık ne önceki sürümü ne de yeni sürümü ve oynanamaz. &quot;ONAR&quot;a tıklayın: onarım oyunun dosyalarını geri yükler.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The repair of the game stopped before it ended:
%1
The launcher had begun to write the game&apos;s files, and no repair has completed since, so the game cannot be played until one does. REPAIR starts the repair again: please try again later; if the repair fails again, contact support and send them the launcher&apos;s log from:
%2</source>
        <translation>Oyunun onarımı bitmeden durdu:
%1
Başlatıcı oyunun dosyalarını yazmaya başlamıştı ve o zamandan beri hiçbir onarım tamamlanmadı, bu nedenle bir onarım tamamlanana kadar oyun oynanamaz. &quot;ONAR&quot;a tıklamak onarımı yeniden başlatır: lütfen daha sonra yeniden deneyin; onarım yine başarısız olursa destekle iletişime geçin ve başlatıcının şu konumdaki günlüğünü gönderin:
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update of the game stopped before it ended:
%1
It was writing the whole game and had begun to write its files, so the game is now neither the build it had nor the new one and cannot be played. Click REPAIR: the repair writes the game&apos;s files again.</source>
        <translation>Oyunun güncellemesi bitmeden durdu:
%1
Oyunun tamamını yazıyordu ve dosyalarını yazmaya başlamıştı, bu nedenle oyun artık ne önceki sürümü ne de yeni sürümü ve oynanamaz. &quot;ONAR&quot;a tıklayın: onarım oyunun dosyalarını yeniden yazar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1
The launcher&apos;s record of what the update had changed could not be trusted, so nothing was put back. The game cannot be played until a repair completes. Click REPAIR: the repair restores the game&apos;s files.</source>
        <translation>%1
Başlatıcının güncellemenin neleri değiştirdiğine dair kaydına güvenilemedi, bu nedenle hiçbir şey geri yüklenmedi. Bir onarım tamamlanana kadar oyun oynanamaz. &quot;ONAR&quot;a tıklayın: onarım oyunun dosyalarını geri yükler.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1
The launcher could not lock the game&apos;s folder, so nothing was put back. The game cannot be played until a repair completes, and a repair too needs a folder the launcher can lock: move the game to a folder on another disk, then click REPAIR.</source>
        <translation>%1
Başlatıcı oyunun klasörünü kilitleyemedi, bu nedenle hiçbir şey geri yüklenmedi. Bir onarım tamamlanana kadar oyun oynanamaz ve onarım da başlatıcının kilitleyebileceği bir klasör gerektirir: oyunu başka bir diskteki bir klasöre taşıyın, ardından &quot;ONAR&quot;a tıklayın.</translation>
    </message>
    <message>
        <location line="+218"/>
        <source>The update could not reach the server. Please check your internet connection and try again; the update will go on from what it has already downloaded.
The installed version of the game stays as it was and can still be played.</source>
        <translation>Güncelleme sunucuya ulaşamadı. Lütfen internet bağlantınızı kontrol edip tekrar deneyin; güncelleme, zaten indirdiği kısımdan devam edecek.
Oyunun yüklü sürümü olduğu gibi kalır ve oynanmaya devam edilebilir.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update could not reach the server. Please check your internet connection and try again; the update will go on from what it has already downloaded.
The installed version of the game stays as it was.</source>
        <translation>Güncelleme sunucuya ulaşamadı. Lütfen internet bağlantınızı kontrol edip tekrar deneyin; güncelleme, zaten indirdiği kısımdan devam edecek.
Oyunun yüklü sürümü olduğu gibi kalır.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not repair the game. Please check your internet connection and try again.</source>
        <translation>Oyun onarılamadı. Lütfen internet bağlantınızı kontrol edip tekrar deneyin.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not update the game. Please check your internet connection and try again.</source>
        <translation>Oyun güncellenemedi. Lütfen internet bağlantınızı kontrol edip tekrar deneyin.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not install the game. Please check your internet connection and try again.</source>
        <translation>Oyun yüklenemedi. Lütfen internet bağlantınızı kontrol edip tekrar deneyin.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The repair of the game did not complete: the launcher did not run an installer of the game:
%1
Another repair will not help. Please contact support and send them the launcher&apos;s log from:
%2</source>
        <translation>Oyunun onarımı tamamlanmadı: başlatıcı oyunun yükleyicilerinden birini çalıştırmadı:
%1
Yeni bir onarım işe yaramaz. Lütfen destekle iletişime geçin ve başlatıcının şu konumdaki günlüğünü gönderin:
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The repair of the game did not complete:
%1
Please try again later. If the repair fails again, contact support and send them the launcher&apos;s log from:
%2</source>
        <translation>Oyunun onarımı tamamlanmadı:
%1
Lütfen daha sonra yeniden deneyin. Onarım yine başarısız olursa destekle iletişime geçin ve başlatıcının şu konumdaki günlüğünü gönderin:
%2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The update of the game did not complete:
%1
The installed version of the game stays as it was and can still be played.</source>
        <translation>Oyunun güncellemesi tamamlanmadı:
%1
Oyunun yüklü sürümü olduğu gibi kalır ve oynanmaya devam edilebilir.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update of the game did not complete:
%1
The installed version of the game stays as it was. UPDATE starts the update again.</source>
        <translation>Oyunun güncellemesi tamamlanmadı:
%1
Oyunun yüklü sürümü olduğu gibi kalır. &quot;GÜNCELLE&quot;ye tıklamak güncellemeyi yeniden başlatır.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update of the game did not complete:
%1
The installed version of the game stays as it was.</source>
        <translation>Oyunun güncellemesi tamamlanmadı:
%1
Oyunun yüklü sürümü olduğu gibi kalır.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Game installation failed with error
%1
Please, try again.</source>
        <translation>Oyun yüklenirken bir hata oluştu:
%1
Lütfen tekrar deneyin.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>This web game cannot start: the built-in browser could not be started.</source>
        <translation>Bu web oyunu başlatılamıyor: yerleşik tarayıcı başlatılamadı.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Game starting failed with error: Invalid game URL. Please contact support.</source>
        <translation>Oyun başlatılamadı: Geçersiz oyun URL&apos;si. Lütfen destek ekibiyle iletişime geçin.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Some of the game&apos;s files could not be removed. They are still in:
%1
You can delete them yourself.</source>
        <translation>Oyunun bazı dosyaları kaldırılamadı. Hâlâ şu konumdalar:
%1
Bunları kendiniz silebilirsiniz.</translation>
    </message>
    <message>
        <location line="+153"/>
        <source>Can’t close launcher while game is running</source>
        <translation>Oyun çalışırken başlatıcı kapatılamaz</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Additional software is required to proceed with the game update. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will run the publisher&apos;s installer with administrator rights: your system may ask you for an administrator&apos;s password.</source>
        <translation>Oyunun güncellenebilmesi için ek yazılım gerekiyor. &lt;strong&gt;Devam&lt;/strong&gt; düğmesine tıkladığınızda, yayıncının yükleyicisi yönetici haklarıyla çalıştırılır: sisteminiz bir yöneticinin parolasını isteyebilir.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Additional software is required to proceed with the game repair. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will run the publisher&apos;s installer with administrator rights: your system may ask you for an administrator&apos;s password.</source>
        <translation>Oyunun onarılabilmesi için ek yazılım gerekiyor. &lt;strong&gt;Devam&lt;/strong&gt; düğmesine tıkladığınızda, yayıncının yükleyicisi yönetici haklarıyla çalıştırılır: sisteminiz bir yöneticinin parolasını isteyebilir.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Additional software is required to proceed with game installation. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will run the publisher&apos;s installer with administrator rights: your system may ask you for an administrator&apos;s password.</source>
        <translation>Oyunun yüklenebilmesi için ek yazılım gerekiyor. &lt;strong&gt;Devam&lt;/strong&gt; düğmesine tıkladığınızda, yayıncının yükleyicisi yönetici haklarıyla çalıştırılır: sisteminiz bir yöneticinin parolasını isteyebilir.</translation>
    </message>
    <message>
        <location line="-271"/>
        <source>The launcher did not run an installer of the game:
%1
The game keeps the build it had. Trying again will not help: choose Options, then Repair. The repair restores the game&apos;s files and runs the installers that have not run yet.</source>
        <translation>Başlatıcı oyunun yükleyicilerinden birini çalıştırmadı:
%1
Oyun önceki sürümünde kalır. Yeniden denemek işe yaramaz: &quot;Seçenekler&quot;i, ardından &quot;Onar&quot;ı seçin. Onarım, oyunun dosyalarını geri yükler ve henüz çalışmamış yükleyicileri çalıştırır.</translation>
    </message>
    <message>
        <source>%1
It was repairing the game, or updating it with every file of the game, and no repair has completed since, so the game cannot be played until one does. Click REPAIR to carry on with the repair: it writes the game&apos;s files again.</source>
        <translation>%1
Oyunu onarıyor ya da oyunun tüm dosyalarıyla güncelliyordu ve o zamandan beri hiçbir onarım tamamlanmadı, bu nedenle bir onarım tamamlanana kadar oyun oynanamaz. Onarıma devam etmek için &quot;ONAR&quot;a tıklayın: onarım oyunun dosyalarını yeniden yazar.</translation>
    </message>
    <message>
        <source>The repair of the game did not complete:
%1
The launcher changed nothing in the game.</source>
        <translation>Oyunun onarımı tamamlanmadı:
%1
Başlatıcı oyunda hiçbir şeyi değiştirmedi.</translation>
    </message>
    <message>
        <source>The game could not be installed:
%1</source>
        <translation>Oyun yüklenemedi:
%1</translation>
    </message>
    <message>
        <source>The launcher did not run an installer of the game:
%1
The game keeps the build it had. Trying again will not help: click REPAIR. The repair restores the game&apos;s files and runs the installers that have not run yet.</source>
        <translation>Başlatıcı oyunun yükleyicilerinden birini çalıştırmadı:
%1
Oyun önceki sürümünde kalır. Yeniden denemek işe yaramaz: &quot;ONAR&quot;a tıklayın. Onarım, oyunun dosyalarını geri yükler ve henüz çalışmamış yükleyicileri çalıştırır.</translation>
    </message>
</context>
<context>
    <name>MainWindowContent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/MainWindowContent.qml" line="+84"/>
        <source>Home</source>
        <translation>Ana sayfa</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Library</source>
        <translation>Kütüphane</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Game</source>
        <translation>Oyun</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>News</source>
        <translation>Haberler</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Store</source>
        <translation>Mağaza</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>All news</source>
        <translation>Tüm haberler</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Extracting</source>
        <translation>Ayıklanıyor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repairing</source>
        <translation>Onarılıyor</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Downloading</source>
        <translation>İndiriliyor</translation>
    </message>
</context>
<context>
    <name>MaintenanceWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/MaintenanceWindow.qml" line="+137"/>
        <source>You will be able to play the game after maintenance is finished.</source>
        <translation>Bakım tamamlandıktan sonra oyunu oynayabileceksiniz.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>NewsScreen</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/NewsWindow/NewsScreen.qml" line="+31"/>
        <source>Cannot load the news article — please try again later.</source>
        <translation>Haber yüklenemiyor — lütfen daha sonra tekrar deneyin.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot load the list of news articles — please try again later.</source>
        <translation>Haber listesi yüklenemiyor — lütfen daha sonra tekrar deneyin.</translation>
    </message>
</context>
<context>
    <name>NoBrowserMessage</name>
    <message>
        <location filename="../../uiassets/qml/UI/NoBrowserMessage.qml" line="+14"/>
        <source>This content cannot be shown: the built-in browser could not be started.
Games, installation, Play and settings work without it.</source>
        <translation>Bu içerik gösterilemiyor: yerleşik tarayıcı başlatılamadı.
Oyunlar, yükleme, oynama ve ayarlar onsuz da çalışır.</translation>
    </message>
</context>
<context>
    <name>NotEnoughDiskSpaceWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorWindows/NotEnoughDiskSpaceWindow.qml" line="+40"/>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Try again</source>
        <translation>Tekrar dene</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Discard</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>OneNewsScreen</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/NewsWindow/OneNewsScreen.qml" line="+104"/>
        <source>All news</source>
        <translation>Tüm haberler</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>Cannot load the news article — please try again later.</source>
        <translation>Haber yüklenemiyor — lütfen daha sonra tekrar deneyin.</translation>
    </message>
</context>
<context>
    <name>OpenUrlExternallyWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/OpenUrlExternallyWindow.qml" line="+23"/>
        <source>Opening the website in your browser...</source>
        <translation>Web sitesi tarayıcınızda açılıyor...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the page does not open automatically, please copy and paste the link into the browser.</source>
        <translation>Sayfa otomatik olarak açılmazsa lütfen bağlantıyı kopyalayıp tarayıcınıza yapıştırın.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You will be redirected to the website in a few seconds. If it does not happen automatically, please copy and paste the link into the browser.</source>
        <translation>Birkaç saniye içinde web sitesine yönlendirileceksiniz. Bu otomatik olarak gerçekleşmezse lütfen bağlantıyı kopyalayıp tarayıcınıza yapıştırın.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Copy link</source>
        <translation>Bağlantıyı kopyala</translation>
    </message>
</context>
<context>
    <name>OptionsButton</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/OptionsButton.qml" line="+48"/>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Install</source>
        <translation>Yükle</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Community</source>
        <translation>Topluluk</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Support</source>
        <translation>Destek</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Repair</source>
        <translation>Onar</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Uninstall</source>
        <translation>Kaldır</translation>
    </message>
</context>
<context>
    <name>PlatformLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/PlatformLogin/PlatformLoginWindow.qml" line="+17"/>
        <source>Authorization in progress</source>
        <translation>Yetkilendiriliyor</translation>
    </message>
    <message>
        <location line="+54"/>
        <location line="+198"/>
        <source>Authentication failed.</source>
        <translation>Kimlik doğrulama başarısız oldu.</translation>
    </message>
    <message>
        <location line="-198"/>
        <location line="+33"/>
        <source>Error: </source>
        <translation>Hata: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The email could not be sent.</source>
        <translation>E-posta gönderilemedi.</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter your email address</source>
        <translation>E-posta adresinizi girin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Email sent</source>
        <translation>E-posta gönderildi</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>We’ll send a confirmation email to this address</source>
        <translation>Bu adrese bir onay e-postası göndereceğiz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please check your email and confirm the registration. 

After that, launch the game again.</source>
        <translation>Lütfen e-postanızı kontrol edip kaydınızı onaylayın. 

Ardından oyunu yeniden başlatın.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Invalid email address</source>
        <translation>Geçersiz e-posta adresi</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Email</source>
        <translation>E-posta</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Try again</source>
        <translation>Tekrar dene</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading...</source>
        <translation>Yükleniyor...</translation>
    </message>
</context>
<context>
    <name>RedeemWindow</name>
    <message>
        <location filename="../../uiassets/qml/RedeemWindow/RedeemWindow.qml" line="+68"/>
        <source>You can&apos;t redeem an empty key</source>
        <translation>Boş bir kod etkinleştirilemez</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key redemption failed. Check if the key is correct or contact support.</source>
        <translation>Kod etkinleştirilemedi. Kodun doğru olduğunu kontrol edin veya destek ekibiyle iletişime geçin.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have already activated this game package</source>
        <translation>Bu oyun paketini zaten etkinleştirdiniz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This key is invalid, please try another one</source>
        <translation>Bu kod geçersiz, lütfen başka bir kod deneyin</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Key Redemption</source>
        <translation>Kod etkinleştirme</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Enter game key</source>
        <translation>Oyun kodunu girin</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Thank you!</source>
        <translation>Teşekkürler!</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>You now own the game. It is ready for installation.</source>
        <translation>Oyun artık sizin. Yüklemeye hazır.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Loading...</source>
        <translation>Yükleniyor...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Redeem</source>
        <translation>Etkinleştir</translation>
    </message>
</context>
<context>
    <name>RegionsComboBox</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/RegionsComboBox.qml" line="+49"/>
        <source>Loading...</source>
        <translation>Yükleniyor...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Region</source>
        <translation>Bölge</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Changing region will affect your in-game purchases, characters and game patches</source>
        <translation>Bölgeyi değiştirmek oyun içi satın alımlarınızı, karakterlerinizi ve oyun yamalarını etkiler</translation>
    </message>
</context>
<context>
    <name>RequestRestartWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/RequestRestartWindow.qml" line="+14"/>
        <source>Restart required</source>
        <translation>Yeniden başlatma gerekiyor</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Some changes will take effect after you restart launcher.</source>
        <translation>Bazı değişiklikler başlatıcı yeniden başlatıldıktan sonra geçerli olacak.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Restart now</source>
        <translation>Yeniden başlat</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Restart later</source>
        <translation>Daha sonra</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/SettingsWindow.qml" line="+67"/>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound</source>
        <translation>Ses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chat</source>
        <translation>Sohbet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Account</source>
        <translation>Hesap</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Reset to defaults</source>
        <translation>Varsayılanlara sıfırla</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Done</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>SocialLinkingWindow</name>
    <message>
        <location filename="../../uiassets/qml/SocialLinkingWindow/SocialLinkingWindow.qml" line="+85"/>
        <source>Connect your social networks
and find friends to play with</source>
        <translation>Sosyal ağlarınızı bağlayın
ve birlikte oynayacak arkadaşlar bulun</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Connect %1</source>
        <translation>%1 hesabını bağla</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Don’t show this window again</source>
        <translation>Bu pencereyi bir daha gösterme</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Skip</source>
        <translation>Atla</translation>
    </message>
</context>
<context>
    <name>SocialList</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/SocialList.qml" line="+75"/>
        <location filename="../../uiassets/qml/SocialLinkingWindow/SocialList.qml" line="+68"/>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
</context>
<context>
    <name>StorePage</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/StoreWindow/StorePage.qml" line="+17"/>
        <source>Forward</source>
        <translation>İleri</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Cannot load Steam overlay</source>
        <translation>Steam arayüzü yüklenemiyor</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot load store</source>
        <translation>Mağaza yüklenemiyor</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Please wait — the store will now open without using Steam overlay</source>
        <translation>Lütfen bekleyin — mağaza Steam arayüzü kullanılmadan açılacak</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Something went wrong...</source>
        <translation>Bir şeyler ters gitti...</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Refresh page</source>
        <translation>Sayfayı yenile</translation>
    </message>
</context>
<context>
    <name>StoreScreen</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/StoreWindow/StoreScreen.qml" line="+115"/>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
</context>
<context>
    <name>SystemTrayIcon</name>
    <message>
        <location filename="../../uiassets/qml/UI/SystemTrayIcon.qml" line="+36"/>
        <source>Notification</source>
        <translation>Bildirim</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can find Zivivode in your system tray now</source>
        <translation>Zivivode artık sistem tepsisinde</translation>
    </message>
</context>
<context>
    <name>UninstallWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/UninstallWindow.qml" line="+34"/>
        <source>Uninstall the game?</source>
        <translation>Oyun kaldırılsın mı?</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Are you sure you want to uninstall %1? 

 Uninstalling the game will clear the content in the folder: 
 %2</source>
        <translation>%1 oyununu kaldırmak istediğinizden emin misiniz? 

 Oyunu kaldırmak şu klasörün içeriğini silecek: 
 %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Uninstall</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>ZivivodeUpdateWindow</name>
    <message>
        <location filename="../../uiassets/qml/ZivivodeUpdateWindow/ZivivodeUpdateWindow.qml" line="+26"/>
        <source>Progress: %1% </source>
        <translation>İlerleme: %%1 </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Downloading launcher update</source>
        <translation>Başlatıcı güncellemesi indiriliyor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unpacking launcher update</source>
        <translation>Başlatıcı güncellemesi ayıklanıyor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checking for updates</source>
        <translation>Güncellemeler denetleniyor</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Update</source>
        <translation>Güncelleme</translation>
    </message>
</context>
</TS>
