<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="bg_BG" sourcelanguage="en">
<context>
    <name>AboutSection</name>
    <message>
        <source>Show license</source>
        <translation>Показване на лиценза</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <source>Username</source>
        <translation>Потребителско име</translation>
    </message>
    <message>
        <source>Hide email</source>
        <translation>Скриване на имейла</translation>
    </message>
    <message>
        <source>Social accounts</source>
        <translation>Акаунти в социални мрежи</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Опресняване</translation>
    </message>
    <message>
        <source>Name is missing</source>
        <translation>Няма посочено име</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Разкачване</translation>
    </message>
    <message>
        <source>Add social network</source>
        <translation>Добавяне на социална мрежа</translation>
    </message>
    <message>
        <source>Add another network</source>
        <translation>Добавяне на още една мрежа</translation>
    </message>
</context>
<context>
    <name>AdvertisingBanner</name>
    <message>
        <source>%1d %2h %3m </source>
        <translation>%1 д %2 ч %3 мин </translation>
    </message>
</context>
<context>
    <name>AskPermissionsWindow</name>
    <message>
        <source>Allow</source>
        <translation>Разрешаване</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Отхвърляне</translation>
    </message>
    <message>
        <source>You need to allow Zivivode to make changes to your PC in order to operate correctly. Clicking &lt;strong&gt;Allow&lt;/strong&gt; will redirect you to the User Account Control window to enable the changes. Clicking &lt;strong&gt;Discard&lt;/strong&gt; will close Zivivode.</source>
        <translation>За да работи правилно, Zivivode се нуждае от разрешение да прави промени на компютъра ви. Щракнете върху &lt;strong&gt;Разрешаване&lt;/strong&gt;, за да преминете към прозореца за управление на потребителските акаунти и да разрешите промените. Ако щракнете върху &lt;strong&gt;Отхвърляне&lt;/strong&gt;, Zivivode ще бъде затворен.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Информация</translation>
    </message>
</context>
<context>
    <name>BasePart</name>
    <message>
        <source>Sign in with %1</source>
        <translation>Вход с %1</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Имейл</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Потребителско име</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Парола</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Запомни ме</translation>
    </message>
    <message>
        <source>LOADING</source>
        <translation>ЗАРЕЖДАНЕ</translation>
    </message>
    <message>
        <source>SIGN IN</source>
        <translation>ВХОД</translation>
    </message>
<message>
        <source>Enter at least %1 characters</source>
        <extracomment>Under the password field; %1 is 6.</extracomment>
        <translation>Въведете поне %1 знака</translation>
    </message>
    </context>
<context>
    <name>DisconnectAccountWindow</name>
    <message>
        <source>Disconnect account</source>
        <translation>Разкачване на акаунт</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect your %1 account from Zivivode?</source>
        <translation>Наистина ли искате да разкачите акаунта си в %1 от Zivivode?</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Разкачване</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
</context>
<context>
    <name>DravoLoginWindow</name>
    <message>
        <source>Check your Dravo client</source>
        <translation>Проверете клиента на Dravo</translation>
    </message>
</context>
<context>
    <name>Dummy</name>
    <message>
        <source>There are no games yet. Please come back later.</source>
        <translation>Все още няма игри. Заповядайте отново по-късно.</translation>
    </message>
</context>
<context>
    <name>ErrorReportWindow</name>
    <message>
        <source>Error report</source>
        <translation>Доклад за грешка</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Грешка</translation>
    </message>
    <message>
        <source>Sending error data</source>
        <translation>Изпращане на данни за грешката</translation>
    </message>
    <message>
        <source>A fatal error has occured. The application will be closed.</source>
        <translation>Възникна критична грешка. Приложението ще бъде затворено.</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>Съобщаване за проблем</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
</context>
<context>
    <name>ErrorWindow</name>
    <message>
        <source>Authorization error. Please log in once again.</source>
        <translation>Грешка при оторизацията. Моля, влезте отново.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Грешка</translation>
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
        <translation>Грешка</translation>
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
        <translation>Зареждане на данните за достъп до игрите...</translation>
    </message>
</context>
<context>
    <name>GameComponent</name>
    <message>
        <source>Please close the following applications and try to repair the game once again:</source>
        <translation>Затворете следните приложения и опитайте отново да поправите играта:</translation>
    </message>
    <message>
        <source>Please close the following applications and try to uninstall the game once again:</source>
        <translation>Затворете следните приложения и опитайте отново да деинсталирате играта:</translation>
    </message>
    <message>
        <source>Game files are being removed right now. Please try to uninstall the game again in a moment.</source>
        <translation>В момента файловете на играта се премахват. Опитайте да деинсталирате играта отново след малко.</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>ИНСТАЛИРАЙ</translation>
    </message>
    <message>
        <source>BUSY</source>
        <translation>ИЗЧАКАЙТЕ</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>ИГРАЙ</translation>
    </message>
    <message>
        <source>IN GAME</source>
        <translation>В ИГРАТА</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>АКТУАЛИЗИРАЙ</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Купи</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Обработва се</translation>
    </message>
    <message>
        <source>UNDER MAINTENANCE</source>
        <translation>ПРОФИЛАКТИКА</translation>
    </message>
    <message>
        <source>PLAY IN STEAM</source>
        <translation>ИГРАЙ В STEAM</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Проверка за актуализации...</translation>
    </message>
    <message>
        <source>Applying patch: %1%</source>
        <translation>Инсталиране на пач: %1%</translation>
    </message>
    <message>
        <source>Applying patches, %1 of %2: %3%</source>
        <translation>Инсталиране на пачове, %1 от %2: %3%</translation>
    </message>
    <message>
        <source>Uninstalling: %1%</source>
        <translation>Деинсталиране: %1%</translation>
    </message>
    <message>
        <source>Extracting: %1% %2 Mb remaining</source>
        <translation>Разархивиране: %1%, остават %2 МБ</translation>
    </message>
    <message>
        <source>Verifying files: %1%</source>
        <translation>Проверка на файловете: %1%</translation>
    </message>
    <message>
        <source>Repairing data: %1 MB remaining</source>
        <translation>Поправяне на данните: остават %1 МБ</translation>
    </message>
    <message>
        <source>Downloading: %1 of %2 MB at %3 %4, peers: %5, seeds: %6</source>
        <translation>Изтегляне: %1 от %2 МБ, %3 %4, пиъри: %5, сийдъри: %6</translation>
    </message>
    <message>
        <source>Downloading: %1 of %2 MB, at %3 %4</source>
        <translation>Изтегляне: %1 от %2 МБ, %3 %4</translation>
    </message>
    <message>
        <source>kbit/s</source>
        <translation>кбит/с</translation>
    </message>
    <message>
        <source>Mbit/s</source>
        <translation>Мбит/с</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Поддръжка</translation>
    </message>
    <message>
        <source>Terms of service</source>
        <translation>Условия за ползване</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Политика за поверителност</translation>
    </message>
    <message>
        <source>The game is already running under your account. Please change the password if you didn’t run the game.</source>
        <translation>Играта вече е стартирана с вашия акаунт. Ако не сте я стартирали вие, сменете паролата си.</translation>
    </message>
    <message>
        <source>Redeem key</source>
        <translation>Активиране на ключ</translation>
    </message>
</context>
<context>
    <name>GameInstallWindow</name>
    <message>
        <source>You cannot install the game to the folder that already contains files. Please select another disk or clear the current folder.</source>
        <translation>Играта не може да бъде инсталирана в папка, която вече съдържа файлове. Изберете друг диск или изпразнете текущата папка.</translation>
    </message>
    <message>
        <source>You do not have permission to install the game into the selected folder. Select another disk or run Zivivode as an administrator.</source>
        <translation>Нямате права да инсталирате играта в избраната папка. Изберете друг диск или стартирайте Zivivode като администратор.</translation>
    </message>
    <message>
        <source>Something impossible happened</source>
        <translation>Случи се нещо невъзможно</translation>
    </message>
    <message>
        <source>Installation path</source>
        <translation>Папка за инсталиране</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Преглед</translation>
    </message>
    <message>
        <source>Create a shortcut in the Start Menu</source>
        <translation>Създаване на пряк път в менюто „Старт“</translation>
    </message>
    <message>
        <source>Create a menu entry</source>
        <translation>Създаване на елемент в менюто</translation>
    </message>
    <message>
        <source>Required disk space</source>
        <translation>Необходимо място на диска</translation>
    </message>
    <message>
        <source>Getting data size...</source>
        <translation>Определяне на размера на данните...</translation>
    </message>
    <message>
        <source>Data size unknown</source>
        <translation>Размерът на данните е неизвестен</translation>
    </message>
    <message>
        <source>(available %1)</source>
        <translation>(свободни %1)</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Инсталиране</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Select installation path</source>
        <translation>Изберете папка за инсталиране</translation>
    </message>
</context>
<context>
    <name>GameStartErrorWindow</name>
    <message>
        <source>A connection error occurred. Please check your network devices and start the game again.</source>
        <translation>Възникна грешка при връзката. Проверете мрежовите си устройства и стартирайте играта отново.</translation>
    </message>
    <message>
        <source>The executable file of the game is not defined. Please contact support.</source>
        <translation>Изпълнимият файл на играта не е зададен. Свържете се с поддръжката.</translation>
    </message>
    <message>
        <source>The executable file of the game was not found. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>Изпълнимият файл на играта не е намерен. Проверете целостта на файловете на играта в Steam или се свържете с поддръжката.</translation>
    </message>
    <message>
        <source>The defined executable file is invalid. Please contact support.</source>
        <translation>Зададеният изпълним файл е невалиден. Свържете се с поддръжката.</translation>
    </message>
    <message>
        <source>An unexpected error occurred when starting the game. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>При стартирането на играта възникна неочаквана грешка. Проверете целостта на файловете на играта в Steam или се свържете с поддръжката.</translation>
    </message>
</context>
<context>
    <name>GameUpdateNotification</name>
    <message>
        <source>A new game version is available.</source>
        <translation>Налична е нова версия на играта.</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Актуализиране сега</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>По-късно</translation>
    </message>
</context>
<context>
    <name>GameUpdateWindow</name>
    <message>
        <source>0 bytes</source>
        <translation>0 байта</translation>
    </message>
    <message>
        <source>Update game</source>
        <translation>Актуализиране на играта</translation>
    </message>
    <message>
        <source> An update (%1) is available for this game.</source>
        <translation> За тази игра е налична актуализация (%1).</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Актуализиране сега</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>Language</source>
        <translation>Език</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Hide launcher in tray</source>
        <translation>Скриване на лаунчера в областта за уведомяване</translation>
    </message>
    <message>
        <source>Use hardware acceleration</source>
        <translation>Хардуерно ускорение</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Акаунт</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Запомни ме</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Изтегляния</translation>
    </message>
    <message>
        <source>Use a P2P connection</source>
        <translation>Използване на P2P връзка</translation>
    </message>
    <message>
        <source>Update game when launcher starts</source>
        <translation>Актуализиране на играта при стартиране на лаунчера</translation>
    </message>
</context>
<context>
    <name>HTMLGamePage</name>
    <message>
        <source>Could not load the page content.</source>
        <translation>Съдържанието на страницата не можа да се зареди.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторен опит</translation>
    </message>
</context>
<context>
    <name>HTMLTab</name>
    <message>
        <source>Could not load the page content.</source>
        <translation>Съдържанието на страницата не можа да се зареди.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторен опит</translation>
    </message>
</context>
<context>
    <name>HomeComponent</name>
    <message>
        <source>Could not load the page content.
Please try again later.</source>
        <translation>Съдържанието на страницата не можа да се зареди.
Опитайте отново по-късно.</translation>
    </message>
</context>
<context>
    <name>JwtLoginWindow</name>
    <message>
        <source>Authentication failed.
Details: %1.</source>
        <translation>Неуспешно удостоверяване.
Подробности: %1.</translation>
    </message>
    <message>
        <source>Close Zivivode</source>
        <translation>Затваряне на Zivivode</translation>
    </message>
    <message>
        <source>Loading game access details...</source>
        <translation>Зареждане на данните за достъп до игрите...</translation>
    </message>
</context>
<context>
    <name>LicenseWindow</name>
    <message>
        <source>License agreement</source>
        <translation>Лиценз</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затваряне</translation>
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
        <translation>ID на потребителя #</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>На линия</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Отсъства</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Изход</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>You need to solve the CAPTCHA to continue</source>
        <translation>За да продължите, решете CAPTCHA</translation>
    </message>
    <message>
        <source>Incorrect email/username or password.</source>
        <translation>Грешен имейл, потребителско име или парола.</translation>
    </message>
    <message>
        <source>Account not activated. Please confirm the email.</source>
        <translation>Акаунтът не е активиран. Потвърдете имейл адреса си.</translation>
    </message>
    <message>
        <source>Signing in via username/password not allowed.</source>
        <translation>Влизането с потребителско име и парола не е разрешено.</translation>
    </message>
    <message>
        <source>User banned.</source>
        <translation>Потребителят е блокиран.</translation>
    </message>
    <message>
        <source>Social authentication failed.</source>
        <translation>Неуспешен вход чрез социална мрежа.</translation>
    </message>
    <message>
        <source>There was a problem with your request: '%1'. Please try again.</source>
        <translation>Възникна проблем със заявката ви: „%1“. Опитайте отново.</translation>
    </message>
    <message>
        <source>Please read and accept the Privacy Policy opened in your browser and sign in again.</source>
        <translation>Прочетете и приемете политиката за поверителност, отворена в браузъра, и влезте отново.</translation>
    </message>
    <message>
        <source>If the page does not open automatically, please copy and paste the link into the browser.</source>
        <translation>Ако страницата не се отвори автоматично, копирайте връзката и я поставете в браузъра.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Could not open the link. Please try again and follow the instructions in the window that appears.</source>
        <translation>Връзката не можа да се отвори. Опитайте отново и следвайте указанията в прозореца, който ще се появи.</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Забравена парола?</translation>
    </message>
    <message>
        <source>Create an account</source>
        <translation>Създаване на акаунт</translation>
    </message>
    <message>
        <source>Some games are not available for playing due to maintenance</source>
        <translation>Някои игри са недостъпни поради профилактика</translation>
    </message>
</context>
<context>
    <name>MailruLoginWindow</name>
    <message>
        <source>Authentication in progress</source>
        <translation>Извършва се удостоверяване</translation>
    </message>
    <message>
        <source>Check your Mail.ru client</source>
        <translation>Проверете клиента на Mail.ru</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Please close the following applications and try to update the game once again:</source>
        <translation>Затворете следните приложения и опитайте отново да актуализирате играта:</translation>
    </message>
    <message>
        <source>Could not install the game. Please check your internet connection and try again.</source>
        <translation>Играта не можа да се инсталира. Проверете интернет връзката си и опитайте отново.</translation>
    </message>
    <message>
        <source>Game installation failed with error
%1
Please, try again.</source>
        <translation>При инсталирането на играта възникна грешка:
%1
Опитайте отново.</translation>
    </message>
    <message>
        <source>Game starting failed with error: Invalid game URL. Please contact support.</source>
        <translation>Играта не можа да се стартира: невалиден адрес на играта. Свържете се с поддръжката.</translation>
    </message>
    <message>
        <source>Can’t close launcher while game is running</source>
        <translation>Лаунчерът не може да бъде затворен, докато играта работи</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продължаване</translation>
    </message>
    <message>
        <source>Additional software is required to proceed with game installation. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will redirect you to the User Account Control window to enable additional software installation.</source>
        <translation>За инсталирането на играта е необходим допълнителен софтуер. Щракнете върху &lt;strong&gt;Продължаване&lt;/strong&gt;, за да преминете към прозореца за управление на потребителските акаунти и да разрешите инсталирането му.</translation>
    </message>
</context>
<context>
    <name>MainWindowContent</name>
    <message>
        <source>Home</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Библиотека</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Игра</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Новини</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Магазин</translation>
    </message>
    <message>
        <source>All news</source>
        <translation>Всички новини</translation>
    </message>
    <message>
        <source>Extracting</source>
        <translation>Разархивиране</translation>
    </message>
    <message>
        <source>Repairing</source>
        <translation>Поправяне</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Изтегляне</translation>
    </message>
</context>
<context>
    <name>MaintenanceWindow</name>
    <message>
        <source>You will be able to play the game after maintenance is finished.</source>
        <translation>Ще можете да играете след края на профилактиката.</translation>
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
        <translation>Новината не може да се зареди — опитайте отново по-късно.</translation>
    </message>
    <message>
        <source>Cannot load the list of news articles — please try again later.</source>
        <translation>Списъкът с новини не може да се зареди — опитайте отново по-късно.</translation>
    </message>
</context>
<context>
    <name>NotEnoughDiskSpaceWindow</name>
    <message>
        <source>Error</source>
        <translation>Грешка</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторен опит</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Отказ</translation>
    </message>
</context>
<context>
    <name>OneNewsScreen</name>
    <message>
        <source>All news</source>
        <translation>Всички новини</translation>
    </message>
    <message>
        <source>Cannot load the news article — please try again later.</source>
        <translation>Новината не може да се зареди — опитайте отново по-късно.</translation>
    </message>
</context>
<context>
    <name>OpenUrlExternallyWindow</name>
    <message>
        <source>You will be redirected to the website in a few seconds. If it does not happen automatically, please copy and paste the link into the browser.</source>
        <translation>След няколко секунди ще бъдете пренасочени към уебсайта. Ако това не стане автоматично, копирайте връзката и я поставете в браузъра.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Грешка</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Копиране на връзката</translation>
    </message>
</context>
<context>
    <name>OptionsButton</name>
    <message>
        <source>Options</source>
        <translation>Опции</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Инсталиране</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Общност</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Поддръжка</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Поправяне</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Актуализиране</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Деинсталиране</translation>
    </message>
</context>
<context>
    <name>PlatformLoginWindow</name>
    <message>
        <source>Authorization in progress</source>
        <translation>Извършва се оторизация</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Неуспешно удостоверяване.</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Грешка: </translation>
    </message>
    <message>
        <source>The email could not be sent.</source>
        <translation>Имейлът не можа да бъде изпратен.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Грешка</translation>
    </message>
    <message>
        <source>Enter your email address</source>
        <translation>Въведете имейл адреса си</translation>
    </message>
    <message>
        <source>Email sent</source>
        <translation>Имейлът е изпратен</translation>
    </message>
    <message>
        <source>We’ll send a confirmation email to this address</source>
        <translation>Ще изпратим имейл за потвърждение на този адрес</translation>
    </message>
    <message>
        <source>Please check your email and confirm the registration. 

After that, launch the game again.</source>
        <translation>Проверете имейла си и потвърдете регистрацията. 

След това стартирайте играта отново.</translation>
    </message>
    <message>
        <source>Invalid email address</source>
        <translation>Невалиден имейл адрес</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Имейл</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторен опит</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Изпращане</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Зареждане...</translation>
    </message>
</context>
<context>
    <name>RedeemWindow</name>
    <message>
        <source>You can't redeem an empty key</source>
        <translation>Не можете да активирате празен ключ</translation>
    </message>
    <message>
        <source>Key redemption failed. Check if the key is correct or contact support.</source>
        <translation>Ключът не можа да бъде активиран. Проверете дали е въведен правилно, или се свържете с поддръжката.</translation>
    </message>
    <message>
        <source>You have already activated this game package</source>
        <translation>Вече сте активирали този пакет на играта</translation>
    </message>
    <message>
        <source>This key is invalid, please try another one</source>
        <translation>Ключът е невалиден, опитайте с друг</translation>
    </message>
    <message>
        <source>Key Redemption</source>
        <translation>Активиране на ключ</translation>
    </message>
    <message>
        <source>Enter game key</source>
        <translation>Въведете ключ за играта</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Благодарим ви!</translation>
    </message>
    <message>
        <source>You now own the game. It is ready for installation.</source>
        <translation>Играта вече е ваша. Готова е за инсталиране.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Зареждане...</translation>
    </message>
    <message>
        <source>Redeem</source>
        <translation>Активиране</translation>
    </message>
</context>
<context>
    <name>RegionsComboBox</name>
    <message>
        <source>Loading...</source>
        <translation>Зареждане...</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Регион</translation>
    </message>
    <message>
        <source>Changing region will affect your in-game purchases, characters and game patches</source>
        <translation>Смяната на региона ще засегне покупките ви в играта, героите и пачовете на играта</translation>
    </message>
</context>
<context>
    <name>RequestRestartWindow</name>
    <message>
        <source>Restart required</source>
        <translation>Необходимо е рестартиране</translation>
    </message>
    <message>
        <source>Some changes will take effect after you restart launcher.</source>
        <translation>Някои промени ще влязат в сила след рестартиране на лаунчера.</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Рестартиране</translation>
    </message>
    <message>
        <source>Restart later</source>
        <translation>По-късно</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общи</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Акаунт</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Относно</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Нулиране на настройките</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
</context>
<context>
    <name>SocialLinkingWindow</name>
    <message>
        <source>Connect your social networks
and find friends to play with</source>
        <translation>Свържете социалните си мрежи
и намерете приятели за игра</translation>
    </message>
    <message>
        <source>Connect %1</source>
        <translation>Свързване с %1</translation>
    </message>
    <message>
        <source>Don’t show this window again</source>
        <translation>Да не се показва повече</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропускане</translation>
    </message>
</context>
<context>
    <name>SocialList</name>
    <message>
        <source>Search</source>
        <translation>Търсене</translation>
    </message>
</context>
<context>
    <name>StorePage</name>
    <message>
        <source>Forward</source>
        <translation>Напред</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Опресняване</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Cannot load Steam overlay</source>
        <translation>Наслагването на Steam не може да се зареди</translation>
    </message>
    <message>
        <source>Cannot load store</source>
        <translation>Магазинът не може да се зареди</translation>
    </message>
    <message>
        <source>Please wait — the store will now open without using Steam overlay</source>
        <translation>Изчакайте — магазинът ще се отвори без наслагването на Steam</translation>
    </message>
    <message>
        <source>Something went wrong...</source>
        <translation>Нещо се обърка...</translation>
    </message>
    <message>
        <source>Refresh page</source>
        <translation>Опресняване на страницата</translation>
    </message>
</context>
<context>
    <name>StoreScreen</name>
    <message>
        <source>Next</source>
        <translation>Напред</translation>
    </message>
</context>
<context>
    <name>SystemTrayIcon</name>
    <message>
        <source>Notification</source>
        <translation>Известие</translation>
    </message>
    <message>
        <source>You can find Zivivode in your system tray now</source>
        <translation>Zivivode вече се намира в областта за уведомяване</translation>
    </message>
</context>
<context>
    <name>UninstallWindow</name>
    <message>
        <source>Uninstall the game?</source>
        <translation>Да се деинсталира ли играта?</translation>
    </message>
    <message>
        <source>Are you sure you want to uninstall %1? 

 Uninstalling the game will clear the content in the folder: 
 %2</source>
        <translation>Наистина ли искате да деинсталирате %1? 

 Деинсталирането на играта ще изтрие съдържанието на папката: 
 %2</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Деинсталиране</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
</context>
<context>
    <name>ZivivodeUpdateWindow</name>
    <message>
        <source>Progress: %1% </source>
        <translation>Напредък: %1% </translation>
    </message>
    <message>
        <source>Downloading launcher update</source>
        <translation>Изтегляне на актуализация на лаунчера</translation>
    </message>
    <message>
        <source>Unpacking launcher update</source>
        <translation>Разархивиране на актуализацията на лаунчера</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Проверка за актуализации</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Актуализация</translation>
    </message>
</context>
</TS>