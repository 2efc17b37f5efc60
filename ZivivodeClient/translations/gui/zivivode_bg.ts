<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG" sourcelanguage="en">
<context>
    <name>AboutSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/AboutSection.qml" line="+63"/>
        <source>Show license</source>
        <translation>Показване на лиценза</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/AccountSection.qml" line="+121"/>
        <source>Username</source>
        <translation>Потребителско име</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Hide email</source>
        <translation>Скриване на имейла</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Social accounts</source>
        <translation>Акаунти в социални мрежи</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Refresh</source>
        <translation>Опресняване</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Name is missing</source>
        <translation>Няма посочено име</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Disconnect</source>
        <translation>Разкачване</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Add social network</source>
        <translation>Добавяне на социална мрежа</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add another network</source>
        <translation>Добавяне на още една мрежа</translation>
    </message>
</context>
<context>
    <name>AdvertisingBanner</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/AdBanners/AdvertisingBanner.qml" line="+332"/>
        <source>%1d %2h %3m </source>
        <translation>%1 д %2 ч %3 мин </translation>
    </message>
</context>
<context>
    <name>AskPermissionsWindow</name>
    <message>
        <location filename="../../uiassets/qml/AskPermissionsWindow/AskPermissionsWindow.qml" line="+14"/>
        <source>Allow</source>
        <translation>Разрешаване</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard</source>
        <translation>Отхвърляне</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You need to allow Zivivode to make changes to your PC in order to operate correctly. Clicking &lt;strong&gt;Allow&lt;/strong&gt; will ask your system for administrator rights to prepare Zivivode&apos;s folder: you may be asked for an administrator&apos;s password. Clicking &lt;strong&gt;Discard&lt;/strong&gt; will close Zivivode.</source>
        <translation>За да работи правилно, Zivivode се нуждае от разрешение да прави промени на компютъра ви. Щракнете върху &lt;strong&gt;Разрешаване&lt;/strong&gt;, за да бъдат поискани от системата администраторски права за подготовката на папката на Zivivode: възможно е да ви бъде поискана паролата на администратор. Ако щракнете върху &lt;strong&gt;Отхвърляне&lt;/strong&gt;, Zivivode ще бъде затворен.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Info</source>
        <translation>Информация</translation>
    </message>
</context>
<context>
    <name>BasePart</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/BasePart.qml" line="+31"/>
        <source>Sign in with %1</source>
        <translation>Вход с %1</translation>
    </message>
    <message>
        <location line="+205"/>
        <source>Email</source>
        <translation>Имейл</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Username</source>
        <translation>Потребителско име</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Password</source>
        <translation>Парола</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Remember me</source>
        <translation>Запомни ме</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>LOADING</source>
        <translation>ЗАРЕЖДАНЕ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SIGN IN</source>
        <translation>ВХОД</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Could not connect to the server. Please check your internet connection and try again.</source>
        <translation>Неуспешно свързване със сървъра. Проверете интернет връзката си и опитайте отново.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Try again</source>
        <translation>Повторен опит</translation>
    </message>
    <message>
        <location line="-161"/>
        <source>Enter at least %1 characters</source>
        <extracomment>Under the password field; %1 is 6.</extracomment>
        <translation>Въведете поне %1 знака</translation>
    </message>
</context>
<context>
    <name>DisconnectAccountWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/DisconnectAccountWindow.qml" line="+14"/>
        <source>Disconnect account</source>
        <translation>Разкачване на акаунт</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Are you sure you want to disconnect your %1 account from Zivivode?</source>
        <translation>Наистина ли искате да разкачите акаунта си в %1 от Zivivode?</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Disconnect</source>
        <translation>Разкачване</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
</context>
<context>
    <name>DravoLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/DravoLoginWindow/DravoLoginWindow.qml" line="+12"/>
        <source>Check your Dravo client</source>
        <translation>Проверете клиента на Dravo</translation>
    </message>
</context>
<context>
    <name>Dummy</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/Dummy.qml" line="+24"/>
        <source>There are no games yet. Please come back later.</source>
        <translation>Все още няма игри. Заповядайте отново по-късно.</translation>
    </message>
</context>
<context>
    <name>ErrorReportWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorReportWindow/ErrorReportWindow.qml" line="+41"/>
        <source>Error report</source>
        <translation>Доклад за грешка</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error</source>
        <translation>Грешка</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Sending error data</source>
        <translation>Изпращане на данни за грешката</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A fatal error has occured. The application will be closed.</source>
        <translation>Възникна критична грешка. Приложението ще бъде затворено.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Report an issue</source>
        <translation>Съобщаване за проблем</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
</context>
<context>
    <name>ErrorWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/ErrorWindow.qml" line="+14"/>
        <source>Authorization error. Please log in once again.</source>
        <translation>Грешка при оторизацията. Моля, влезте отново.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Error</source>
        <translation>Грешка</translation>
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
        <translation>Грешка</translation>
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
        <translation>Зареждане на данните за достъп до игрите...</translation>
    </message>
</context>
<context>
    <name>GameComponent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/GameComponent.qml" line="+126"/>
        <source>Please close the following applications and try to repair the game once again:</source>
        <translation>Затворете следните приложения и опитайте отново да поправите играта:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please close the following applications and try to uninstall the game once again:</source>
        <translation>Затворете следните приложения и опитайте отново да деинсталирате играта:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Game files are being removed right now. Please try to uninstall the game again in a moment.</source>
        <translation>В момента файловете на играта се премахват. Опитайте да деинсталирате играта отново след малко.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing was removed: another disk is mounted inside the game&apos;s folder, at:
%1
The game stays installed. Unmount that disk, then choose Uninstall again.</source>
        <translation>Нищо не беше премахнато: в папката на играта е монтиран друг диск, в:
%1
Играта остава инсталирана. Демонтирайте този диск, след което изберете отново „Деинсталиране“.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing was removed: the launcher could not lock the game&apos;s folder, so another launcher could change it at the same time:
%1
The game stays installed.</source>
        <translation>Нищо не беше премахнато: лаунчерът не можа да заключи папката на играта, така че друг лаунчер можеше да я промени по същото време:
%1
Играта остава инсталирана.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Another launcher is working on this game&apos;s files. Please try to uninstall the game again once it has finished.</source>
        <translation>Друг лаунчер работи с файловете на тази игра. Опитайте да деинсталирате играта отново, след като приключи.</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>INSTALL</source>
        <translation>ИНСТАЛИРАЙ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BUSY</source>
        <translation>ИЗЧАКАЙТЕ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PLAY</source>
        <translation>ИГРАЙ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IN GAME</source>
        <translation>В ИГРАТА</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UPDATE</source>
        <translation>АКТУАЛИЗИРАЙ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>REPAIR</source>
        <translation>ПОПРАВИ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Buy</source>
        <translation>Купи</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Processing</source>
        <translation>Обработва се</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UNDER MAINTENANCE</source>
        <translation>ПРОФИЛАКТИКА</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PLAY IN STEAM</source>
        <translation>ИГРАЙ В STEAM</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Checking for updates...</source>
        <translation>Проверка за актуализации...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applying patch: %1%</source>
        <translation>Инсталиране на пач: %1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applying patches, %1 of %2: %3%</source>
        <translation>Инсталиране на пачове, %1 от %2: %3%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uninstalling: %1%</source>
        <translation>Деинсталиране: %1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extracting: %1% %2 Mb remaining</source>
        <translation>Разархивиране: %1%, остават %2 МБ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verifying files: %1%</source>
        <translation>Проверка на файловете: %1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installing additional software</source>
        <translation>Инсталиране на допълнителен софтуер</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting for your permission to install additional software</source>
        <translation>Изчакване на разрешението ви за инсталиране на допълнителен софтуер</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repairing data: %1 MB remaining</source>
        <translation>Поправяне на данните: остават %1 МБ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No data has arrived for a while. Trying again</source>
        <extracomment>A download gets no data; the launcher waits for them and asks again.</extracomment>
        <translation>Известно време не са пристигнали данни. Нов опит</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading: %1 of %2 MB at %3 %4, peers: %5, seeds: %6</source>
        <translation>Изтегляне: %1 от %2 МБ, %3 %4, пиъри: %5, сийдъри: %6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading: %1 of %2 MB, at %3 %4</source>
        <translation>Изтегляне: %1 от %2 МБ, %3 %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloading: %1 of %2 MB, peers: %3, seeds: %4</source>
        <extracomment>Before the download has measured its speed.</extracomment>
        <translation>Изтегляне: %1 от %2 МБ, пиъри: %3, сийдъри: %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloading: %1 of %2 MB</source>
        <extracomment>Before the download has measured its speed.</extracomment>
        <translation>Изтегляне: %1 от %2 МБ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kbit/s</source>
        <translation>кбит/с</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mbit/s</source>
        <translation>Мбит/с</translation>
    </message>
    <message>
        <location line="+206"/>
        <source>Support</source>
        <translation>Поддръжка</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Terms of service</source>
        <translation>Условия за ползване</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Privacy Policy</source>
        <translation>Политика за поверителност</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>The game is already running under your account. Please change the password if you didn’t run the game.</source>
        <translation>Играта вече е стартирана с вашия акаунт. Ако не сте я стартирали вие, сменете паролата си.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Redeem key</source>
        <translation>Активиране на ключ</translation>
    </message>
</context>
<context>
    <name>GameInstallWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/GameInstallWindow.qml" line="+141"/>
        <source>You cannot install the game to the folder that already contains files. Please select another disk or clear the current folder.</source>
        <translation>Играта не може да бъде инсталирана в папка, която вече съдържа файлове. Изберете друг диск или изпразнете текущата папка.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You do not have permission to install the game into the selected folder. Select another disk or run Zivivode as an administrator.</source>
        <translation>Нямате права да инсталирате играта в избраната папка. Изберете друг диск или стартирайте Zivivode като администратор.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Something impossible happened</source>
        <translation>Случи се нещо невъзможно</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Installation path</source>
        <translation>Папка за инсталиране</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Browse</source>
        <translation>Преглед</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Create a shortcut in the Start Menu</source>
        <translation>Създаване на пряк път в менюто „Старт“</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create a menu entry</source>
        <translation>Създаване на елемент в менюто</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Required disk space</source>
        <translation>Необходимо място на диска</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Getting data size...</source>
        <translation>Определяне на размера на данните...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data size unknown</source>
        <translation>Размерът на данните е неизвестен</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>(available %1)</source>
        <translation>(свободни %1)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Install</source>
        <translation>Инсталиране</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Select installation path</source>
        <translation>Изберете папка за инсталиране</translation>
    </message>
</context>
<context>
    <name>GameStartErrorWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorWindows/GameStartErrorWindow.qml" line="+13"/>
        <source>A connection error occurred. Please check your network devices and start the game again.</source>
        <translation>Възникна грешка при връзката. Проверете мрежовите си устройства и стартирайте играта отново.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The executable file of the game is not defined. Please contact support.</source>
        <translation>Изпълнимият файл на играта не е зададен. Свържете се с поддръжката.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The executable file of the game was not found. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>Изпълнимият файл на играта не е намерен. Проверете целостта на файловете на играта в Steam или се свържете с поддръжката.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The defined executable file is invalid. Please contact support.</source>
        <translation>Зададеният изпълним файл е невалиден. Свържете се с поддръжката.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An unexpected error occurred when starting the game. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>При стартирането на играта възникна неочаквана грешка. Проверете целостта на файловете на играта в Steam или се свържете с поддръжката.</translation>
    </message>
</context>
<context>
    <name>GameUpdateNotification</name>
    <message>
        <location filename="../../uiassets/qml/UI/GameUpdateNotification.qml" line="+40"/>
        <source>A new game version is available.</source>
        <translation>Налична е нова версия на играта.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update now</source>
        <translation>Актуализиране сега</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Later</source>
        <translation>По-късно</translation>
    </message>
</context>
<context>
    <name>GameUpdateWindow</name>
    <message>
        <location filename="../../uiassets/qml/UI/GameUpdateWindow.qml" line="+9"/>
        <location line="+8"/>
        <source>0 bytes</source>
        <translation>0 байта</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update game</source>
        <translation>Актуализиране на играта</translation>
    </message>
    <message>
        <location line="+60"/>
        <source> An update (%1) is available for this game.</source>
        <translation> За тази игра е налична актуализация (%1).</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update now</source>
        <translation>Актуализиране сега</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/GeneralSection.qml" line="+69"/>
        <source>Language</source>
        <translation>Език</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Hide launcher in tray</source>
        <translation>Скриване на лаунчера в областта за уведомяване</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Use hardware acceleration</source>
        <translation>Хардуерно ускорение</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Account</source>
        <translation>Акаунт</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remember me</source>
        <translation>Запомни ме</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Downloads</source>
        <translation>Изтегляния</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Use a P2P connection</source>
        <translation>Използване на P2P връзка</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Update game when launcher starts</source>
        <translation>Актуализиране на играта при стартиране на лаунчера</translation>
    </message>
</context>
<context>
    <name>HTMLGamePage</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HTMLGamePage.qml" line="+77"/>
        <source>Could not load the page content.</source>
        <translation>Съдържанието на страницата не можа да се зареди.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Try again</source>
        <translation>Повторен опит</translation>
    </message>
</context>
<context>
    <name>HTMLTab</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HTMLTab.qml" line="+69"/>
        <source>Could not load the page content.</source>
        <translation>Съдържанието на страницата не можа да се зареди.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Try again</source>
        <translation>Повторен опит</translation>
    </message>
</context>
<context>
    <name>HomeComponent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HomeComponent.qml" line="+90"/>
        <source>Could not load the page content.
Please try again later.</source>
        <translation>Съдържанието на страницата не можа да се зареди.
Опитайте отново по-късно.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Try again</source>
        <translation>Повторен опит</translation>
    </message>
</context>
<context>
    <name>InfoWindow</name>
    <message>
        <source>Info</source>
        <translation>Информация</translation>
    </message>
</context>
<context>
    <name>JwtLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/JwtLoginWindow/JwtLoginWindow.qml" line="+62"/>
        <source>Authentication failed.
Details: %1.</source>
        <translation>Неуспешно удостоверяване.
Подробности: %1.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Close Zivivode</source>
        <translation>Затваряне на Zivivode</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Loading game access details...</source>
        <translation>Зареждане на данните за достъп до игрите...</translation>
    </message>
</context>
<context>
    <name>LicenseWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/LicenseWindow.qml" line="+28"/>
        <source>License agreement</source>
        <translation>Лиценз</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Close</source>
        <translation>Затваряне</translation>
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
        <translation>ID на потребителя #</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>Online</source>
        <translation>На линия</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Away</source>
        <translation>Отсъства</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Log out</source>
        <translation>Изход</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/LoginWindow.qml" line="+37"/>
        <source>You need to solve the CAPTCHA to continue</source>
        <translation>За да продължите, решете CAPTCHA</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Incorrect email/username or password.</source>
        <translation>Грешен имейл, потребителско име или парола.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Account not activated. Please confirm the email.</source>
        <translation>Акаунтът не е активиран. Потвърдете имейл адреса си.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signing in via username/password not allowed.</source>
        <translation>Влизането с потребителско име и парола не е разрешено.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User banned.</source>
        <translation>Потребителят е блокиран.</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>Social authentication failed.</source>
        <translation>Неуспешен вход чрез социална мрежа.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There was a problem with your request: &apos;%1&apos;. Please try again.</source>
        <translation>Възникна проблем със заявката ви: „%1“. Опитайте отново.</translation>
    </message>
    <message>
        <location line="+154"/>
        <source>Please read and accept the Privacy Policy opened in your browser and sign in again.</source>
        <translation>Прочетете и приемете политиката за поверителност, отворена в браузъра, и влезте отново.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the page does not open automatically, please copy and paste the link into the browser.</source>
        <translation>Ако страницата не се отвори автоматично, копирайте връзката и я поставете в браузъра.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Could not open your browser. Please copy the link and paste it into the browser to sign in.</source>
        <translation>Браузърът ви не можа да се отвори. Копирайте връзката и я поставете в браузъра, за да влезете.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Info</source>
        <translation>Информация</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The sign-in link still works until you start a new sign-in: if you copied it, paste it into your browser to sign in.</source>
        <translation>Връзката за вход остава валидна, докато не започнете нов вход: ако сте я копирали, поставете я в браузъра си, за да влезете.</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Forgot your password?</source>
        <translation>Забравена парола?</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Create an account</source>
        <translation>Създаване на акаунт</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Some games are not available for playing due to maintenance</source>
        <translation>Някои игри са недостъпни поради профилактика</translation>
    </message>
</context>
<context>
    <name>MailruLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/MailruLoginWindow/MailruLoginWindow.qml" line="+13"/>
        <source>Authentication in progress</source>
        <translation>Извършва се удостоверяване</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check your Mail.ru client</source>
        <translation>Проверете клиента на Mail.ru</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/MainWindow.qml" line="+391"/>
        <source>Please close the following applications and try to update the game once again:</source>
        <translation>Затворете следните приложения и опитайте отново да актуализирате играта:</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>and %1 more</source>
        <translation>и още %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>(the launcher&apos;s log names them)</source>
        <translation>(дневникът на лаунчера ги изброява)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The repair of the game did not complete:
%1
These files of the game are still missing or damaged:
%2
The game cannot be played until a repair completes. Please try again later; if the repair fails again, contact support and send them the launcher&apos;s log from:
%3</source>
        <translation>Поправянето на играта не завърши:
%1
Тези файлове на играта все още липсват или са повредени:
%2
Играта не може да се играе, докато поправянето не завърши. Опитайте отново по-късно; ако поправянето пак не успее, свържете се с поддръжката и изпратете дневника на лаунчера от:
%3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The update of the game did not complete:
%1
The launcher could not put back these files of the game:
%2
The game is now neither the build it had nor the new one and cannot be played. Click REPAIR: the repair restores the game&apos;s files.</source>
        <translation>Актуализацията на играта не завърши:
%1
Лаунчерът не можа да върне тези файлове на играта:
%2
Играта вече не е нито версията, която имаше, нито новата и не може да се играе. Щракнете върху „ПОПРАВИ“: поправянето възстановява файловете на играта.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The repair of the game stopped before it ended:
%1
The launcher had begun to write the game&apos;s files, and no repair has completed since, so the game cannot be played until one does. REPAIR starts the repair again: please try again later; if the repair fails again, contact support and send them the launcher&apos;s log from:
%2</source>
        <translation>Поправянето на играта спря, преди да завърши:
%1
Лаунчерът вече беше започнал да записва файловете на играта и оттогава не е завършило нито едно поправяне, затова играта не може да се играе, докато някое поправяне не завърши. „ПОПРАВИ“ стартира поправянето отново: опитайте отново по-късно; ако поправянето пак не успее, свържете се с поддръжката и изпратете дневника на лаунчера от:
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update of the game stopped before it ended:
%1
It was writing the whole game and had begun to write its files, so the game is now neither the build it had nor the new one and cannot be played. Click REPAIR: the repair writes the game&apos;s files again.</source>
        <translation>Актуализацията на играта спря, преди да завърши:
%1
Тя записваше цялата игра и вече беше започнала да записва файловете ѝ, затова играта вече не е нито версията, която имаше, нито новата и не може да се играе. Щракнете върху „ПОПРАВИ“: поправянето записва отново файловете на играта.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1
The launcher&apos;s record of what the update had changed could not be trusted, so nothing was put back. The game cannot be played until a repair completes. Click REPAIR: the repair restores the game&apos;s files.</source>
        <translation>%1
На записа на лаунчера за това какво е променила актуализацията не можеше да се има доверие, затова нищо не беше върнато. Играта не може да се играе, докато поправянето не завърши. Щракнете върху „ПОПРАВИ“: поправянето възстановява файловете на играта.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1
The launcher could not lock the game&apos;s folder, so nothing was put back. The game cannot be played until a repair completes, and a repair too needs a folder the launcher can lock: move the game to a folder on another disk, then click REPAIR.</source>
        <translation>%1
Лаунчерът не можа да заключи папката на играта, затова нищо не беше върнато. Играта не може да се играе, докато поправянето не завърши, а и поправянето се нуждае от папка, която лаунчерът може да заключи: преместете играта в папка на друг диск, след което щракнете върху „ПОПРАВИ“.</translation>
    </message>
    <message>
        <location line="+218"/>
        <source>The update could not reach the server. Please check your internet connection and try again; the update will go on from what it has already downloaded.
The installed version of the game stays as it was and can still be played.</source>
        <translation>Актуализацията не успя да се свърже със сървъра. Проверете връзката си с интернет и опитайте отново; актуализацията ще продължи от вече изтегленото.
Инсталираната версия на играта остава същата и може да се играе.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update could not reach the server. Please check your internet connection and try again; the update will go on from what it has already downloaded.
The installed version of the game stays as it was.</source>
        <translation>Актуализацията не успя да се свърже със сървъра. Проверете връзката си с интернет и опитайте отново; актуализацията ще продължи от вече изтегленото.
Инсталираната версия на играта остава същата.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not repair the game. Please check your internet connection and try again.</source>
        <translation>Играта не можа да се поправи. Проверете интернет връзката си и опитайте отново.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not update the game. Please check your internet connection and try again.</source>
        <translation>Играта не можа да се актуализира. Проверете интернет връзката си и опитайте отново.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not install the game. Please check your internet connection and try again.</source>
        <translation>Играта не можа да се инсталира. Проверете интернет връзката си и опитайте отново.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The repair of the game did not complete: the launcher did not run an installer of the game:
%1
Another repair will not help. Please contact support and send them the launcher&apos;s log from:
%2</source>
        <translation>Поправянето на играта не завърши: лаунчерът не стартира една от инсталационните програми на играта:
%1
Ново поправяне няма да помогне. Свържете се с поддръжката и изпратете дневника на лаунчера от:
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The repair of the game did not complete:
%1
Please try again later. If the repair fails again, contact support and send them the launcher&apos;s log from:
%2</source>
        <translation>Поправянето на играта не завърши:
%1
Опитайте отново по-късно. Ако поправянето пак не успее, свържете се с поддръжката и изпратете дневника на лаунчера от:
%2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The update of the game did not complete:
%1
The installed version of the game stays as it was and can still be played.</source>
        <translation>Актуализацията на играта не завърши:
%1
Инсталираната версия на играта остава същата и може да се играе.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update of the game did not complete:
%1
The installed version of the game stays as it was. UPDATE starts the update again.</source>
        <translation>Актуализацията на играта не завърши:
%1
Инсталираната версия на играта остава същата. „АКТУАЛИЗИРАЙ“ стартира актуализацията отново.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update of the game did not complete:
%1
The installed version of the game stays as it was.</source>
        <translation>Актуализацията на играта не завърши:
%1
Инсталираната версия на играта остава същата.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Game installation failed with error
%1
Please, try again.</source>
        <translation>При инсталирането на играта възникна грешка:
%1
Опитайте отново.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>This web game cannot start: the built-in browser could not be started.</source>
        <translation>Тази уеб игра не може да стартира: вграденият браузър не можа да бъде стартиран.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Game starting failed with error: Invalid game URL. Please contact support.</source>
        <translation>Играта не можа да се стартира: невалиден адрес на играта. Свържете се с поддръжката.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Some of the game&apos;s files could not be removed. They are still in:
%1
You can delete them yourself.</source>
        <translation>Някои от файловете на играта не можаха да бъдат премахнати. Те все още се намират в:
%1
Можете да ги изтриете сами.</translation>
    </message>
    <message>
        <location line="+153"/>
        <source>Can’t close launcher while game is running</source>
        <translation>Лаунчерът не може да бъде затворен, докато играта работи</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Continue</source>
        <translation>Продължаване</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Additional software is required to proceed with the game update. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will run the publisher&apos;s installer with administrator rights: your system may ask you for an administrator&apos;s password.</source>
        <translation>За актуализирането на играта е необходим допълнителен софтуер. Щракнете върху &lt;strong&gt;Продължаване&lt;/strong&gt;, за да стартирате инсталатора на издателя с администраторски права: системата може да ви поиска паролата на администратор.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Additional software is required to proceed with the game repair. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will run the publisher&apos;s installer with administrator rights: your system may ask you for an administrator&apos;s password.</source>
        <translation>За поправянето на играта е необходим допълнителен софтуер. Щракнете върху &lt;strong&gt;Продължаване&lt;/strong&gt;, за да стартирате инсталатора на издателя с администраторски права: системата може да ви поиска паролата на администратор.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Additional software is required to proceed with game installation. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will run the publisher&apos;s installer with administrator rights: your system may ask you for an administrator&apos;s password.</source>
        <translation>За инсталирането на играта е необходим допълнителен софтуер. Щракнете върху &lt;strong&gt;Продължаване&lt;/strong&gt;, за да стартирате инсталатора на издателя с администраторски права: системата може да ви поиска паролата на администратор.</translation>
    </message>
    <message>
        <location line="-271"/>
        <source>The launcher did not run an installer of the game:
%1
The game keeps the build it had. Trying again will not help: choose Options, then Repair. The repair restores the game&apos;s files and runs the installers that have not run yet.</source>
        <translation>Лаунчерът не стартира една от инсталационните програми на играта:
%1
Играта запазва версията, която имаше. Нов опит няма да помогне: изберете „Опции“, след това „Поправяне“. Поправянето възстановява файловете на играта и стартира инсталационните програми, които още не са изпълнени.</translation>
    </message>
    <message>
        <source>%1
It was repairing the game, or updating it with every file of the game, and no repair has completed since, so the game cannot be played until one does. Click REPAIR to carry on with the repair: it writes the game&apos;s files again.</source>
        <translation>%1
Той поправяше играта или я актуализираше с всички файлове на играта и оттогава нито едно поправяне не е завършило, затова играта не може да се играе, докато някое не завърши. Щракнете върху „ПОПРАВИ“, за да продължите поправянето: то записва отново файловете на играта.</translation>
    </message>
    <message>
        <source>The repair of the game did not complete:
%1
The launcher changed nothing in the game.</source>
        <translation>Поправянето на играта не завърши:
%1
Лаунчерът не е променил нищо в играта.</translation>
    </message>
    <message>
        <source>The game could not be installed:
%1</source>
        <translation>Играта не можа да бъде инсталирана:
%1</translation>
    </message>
    <message>
        <source>The launcher did not run an installer of the game:
%1
The game keeps the build it had. Trying again will not help: click REPAIR. The repair restores the game&apos;s files and runs the installers that have not run yet.</source>
        <translation>Лаунчерът не стартира една от инсталационните програми на играта:
%1
Играта запазва версията, която имаше. Нов опит няма да помогне: щракнете върху „ПОПРАВИ“. Поправянето възстановява файловете на играта и стартира инсталационните програми, които още не са изпълнени.</translation>
    </message>
</context>
<context>
    <name>MainWindowContent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/MainWindowContent.qml" line="+84"/>
        <source>Home</source>
        <translation>Начало</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Library</source>
        <translation>Библиотека</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Game</source>
        <translation>Игра</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>News</source>
        <translation>Новини</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Store</source>
        <translation>Магазин</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>All news</source>
        <translation>Всички новини</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Extracting</source>
        <translation>Разархивиране</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repairing</source>
        <translation>Поправяне</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Downloading</source>
        <translation>Изтегляне</translation>
    </message>
</context>
<context>
    <name>MaintenanceWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/MaintenanceWindow.qml" line="+137"/>
        <source>You will be able to play the game after maintenance is finished.</source>
        <translation>Ще можете да играете след края на профилактиката.</translation>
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
        <translation>Новината не може да се зареди — опитайте отново по-късно.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot load the list of news articles — please try again later.</source>
        <translation>Списъкът с новини не може да се зареди — опитайте отново по-късно.</translation>
    </message>
</context>
<context>
    <name>NoBrowserMessage</name>
    <message>
        <location filename="../../uiassets/qml/UI/NoBrowserMessage.qml" line="+14"/>
        <source>This content cannot be shown: the built-in browser could not be started.
Games, installation, Play and settings work without it.</source>
        <translation>Това съдържание не може да бъде показано: вграденият браузър не можа да бъде стартиран.
Игрите, инсталирането, играта и настройките работят и без него.</translation>
    </message>
</context>
<context>
    <name>NotEnoughDiskSpaceWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorWindows/NotEnoughDiskSpaceWindow.qml" line="+40"/>
        <source>Error</source>
        <translation>Грешка</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Try again</source>
        <translation>Повторен опит</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Discard</source>
        <translation>Отказ</translation>
    </message>
</context>
<context>
    <name>OneNewsScreen</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/NewsWindow/OneNewsScreen.qml" line="+104"/>
        <source>All news</source>
        <translation>Всички новини</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>Cannot load the news article — please try again later.</source>
        <translation>Новината не може да се зареди — опитайте отново по-късно.</translation>
    </message>
</context>
<context>
    <name>OpenUrlExternallyWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/OpenUrlExternallyWindow.qml" line="+23"/>
        <source>Opening the website in your browser...</source>
        <translation>Уебсайтът се отваря в браузъра ви...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the page does not open automatically, please copy and paste the link into the browser.</source>
        <translation>Ако страницата не се отвори автоматично, копирайте връзката и я поставете в браузъра.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You will be redirected to the website in a few seconds. If it does not happen automatically, please copy and paste the link into the browser.</source>
        <translation>След няколко секунди ще бъдете пренасочени към уебсайта. Ако това не стане автоматично, копирайте връзката и я поставете в браузъра.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Error</source>
        <translation>Грешка</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Copy link</source>
        <translation>Копиране на връзката</translation>
    </message>
</context>
<context>
    <name>OptionsButton</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/OptionsButton.qml" line="+48"/>
        <source>Options</source>
        <translation>Опции</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Install</source>
        <translation>Инсталиране</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Community</source>
        <translation>Общност</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Support</source>
        <translation>Поддръжка</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Repair</source>
        <translation>Поправяне</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Update</source>
        <translation>Актуализиране</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Uninstall</source>
        <translation>Деинсталиране</translation>
    </message>
</context>
<context>
    <name>PlatformLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/PlatformLogin/PlatformLoginWindow.qml" line="+17"/>
        <source>Authorization in progress</source>
        <translation>Извършва се оторизация</translation>
    </message>
    <message>
        <location line="+54"/>
        <location line="+198"/>
        <source>Authentication failed.</source>
        <translation>Неуспешно удостоверяване.</translation>
    </message>
    <message>
        <location line="-198"/>
        <location line="+33"/>
        <source>Error: </source>
        <translation>Грешка: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The email could not be sent.</source>
        <translation>Имейлът не можа да бъде изпратен.</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>Error</source>
        <translation>Грешка</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter your email address</source>
        <translation>Въведете имейл адреса си</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Email sent</source>
        <translation>Имейлът е изпратен</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>We’ll send a confirmation email to this address</source>
        <translation>Ще изпратим имейл за потвърждение на този адрес</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please check your email and confirm the registration. 

After that, launch the game again.</source>
        <translation>Проверете имейла си и потвърдете регистрацията. 

След това стартирайте играта отново.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Invalid email address</source>
        <translation>Невалиден имейл адрес</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Email</source>
        <translation>Имейл</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Try again</source>
        <translation>Повторен опит</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send</source>
        <translation>Изпращане</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading...</source>
        <translation>Зареждане...</translation>
    </message>
</context>
<context>
    <name>RedeemWindow</name>
    <message>
        <location filename="../../uiassets/qml/RedeemWindow/RedeemWindow.qml" line="+68"/>
        <source>You can&apos;t redeem an empty key</source>
        <translation>Не можете да активирате празен ключ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key redemption failed. Check if the key is correct or contact support.</source>
        <translation>Ключът не можа да бъде активиран. Проверете дали е въведен правилно, или се свържете с поддръжката.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have already activated this game package</source>
        <translation>Вече сте активирали този пакет на играта</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This key is invalid, please try another one</source>
        <translation>Ключът е невалиден, опитайте с друг</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Key Redemption</source>
        <translation>Активиране на ключ</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Enter game key</source>
        <translation>Въведете ключ за играта</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Thank you!</source>
        <translation>Благодарим ви!</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>You now own the game. It is ready for installation.</source>
        <translation>Играта вече е ваша. Готова е за инсталиране.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Loading...</source>
        <translation>Зареждане...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Redeem</source>
        <translation>Активиране</translation>
    </message>
</context>
<context>
    <name>RegionsComboBox</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/RegionsComboBox.qml" line="+49"/>
        <source>Loading...</source>
        <translation>Зареждане...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Region</source>
        <translation>Регион</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Changing region will affect your in-game purchases, characters and game patches</source>
        <translation>Смяната на региона ще засегне покупките ви в играта, героите и пачовете на играта</translation>
    </message>
</context>
<context>
    <name>RequestRestartWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/RequestRestartWindow.qml" line="+14"/>
        <source>Restart required</source>
        <translation>Необходимо е рестартиране</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Some changes will take effect after you restart launcher.</source>
        <translation>Някои промени ще влязат в сила след рестартиране на лаунчера.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Restart now</source>
        <translation>Рестартиране</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Restart later</source>
        <translation>По-късно</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/SettingsWindow.qml" line="+67"/>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>General</source>
        <translation>Общи</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Account</source>
        <translation>Акаунт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>Относно</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Reset to defaults</source>
        <translation>Нулиране на настройките</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
</context>
<context>
    <name>SocialLinkingWindow</name>
    <message>
        <location filename="../../uiassets/qml/SocialLinkingWindow/SocialLinkingWindow.qml" line="+85"/>
        <source>Connect your social networks
and find friends to play with</source>
        <translation>Свържете социалните си мрежи
и намерете приятели за игра</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Connect %1</source>
        <translation>Свързване с %1</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Don’t show this window again</source>
        <translation>Да не се показва повече</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Skip</source>
        <translation>Пропускане</translation>
    </message>
</context>
<context>
    <name>SocialList</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/SocialList.qml" line="+75"/>
        <location filename="../../uiassets/qml/SocialLinkingWindow/SocialList.qml" line="+68"/>
        <source>Search</source>
        <translation>Търсене</translation>
    </message>
</context>
<context>
    <name>StorePage</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/StoreWindow/StorePage.qml" line="+17"/>
        <source>Forward</source>
        <translation>Напред</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Refresh</source>
        <translation>Опресняване</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Cannot load Steam overlay</source>
        <translation>Наслагването на Steam не може да се зареди</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot load store</source>
        <translation>Магазинът не може да се зареди</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Please wait — the store will now open without using Steam overlay</source>
        <translation>Изчакайте — магазинът ще се отвори без наслагването на Steam</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Something went wrong...</source>
        <translation>Нещо се обърка...</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Refresh page</source>
        <translation>Опресняване на страницата</translation>
    </message>
</context>
<context>
    <name>StoreScreen</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/StoreWindow/StoreScreen.qml" line="+115"/>
        <source>Next</source>
        <translation>Напред</translation>
    </message>
</context>
<context>
    <name>SystemTrayIcon</name>
    <message>
        <location filename="../../uiassets/qml/UI/SystemTrayIcon.qml" line="+36"/>
        <source>Notification</source>
        <translation>Известие</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can find Zivivode in your system tray now</source>
        <translation>Zivivode вече се намира в областта за уведомяване</translation>
    </message>
</context>
<context>
    <name>UninstallWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/UninstallWindow.qml" line="+34"/>
        <source>Uninstall the game?</source>
        <translation>Да се деинсталира ли играта?</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Are you sure you want to uninstall %1? 

 Uninstalling the game will clear the content in the folder: 
 %2</source>
        <translation>Наистина ли искате да деинсталирате %1? 

 Деинсталирането на играта ще изтрие съдържанието на папката: 
 %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Uninstall</source>
        <translation>Деинсталиране</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
</context>
<context>
    <name>ZivivodeUpdateWindow</name>
    <message>
        <location filename="../../uiassets/qml/ZivivodeUpdateWindow/ZivivodeUpdateWindow.qml" line="+26"/>
        <source>Progress: %1% </source>
        <translation>Напредък: %1% </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Downloading launcher update</source>
        <translation>Изтегляне на актуализация на лаунчера</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unpacking launcher update</source>
        <translation>Разархивиране на актуализацията на лаунчера</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checking for updates</source>
        <translation>Проверка за актуализации</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Update</source>
        <translation>Актуализация</translation>
    </message>
</context>
</TS>
