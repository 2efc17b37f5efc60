<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>AboutSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/AboutSection.qml" line="+63"/>
        <source>Show license</source>
        <translation>Показать лицензию</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/AccountSection.qml" line="+121"/>
        <source>Username</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Hide email</source>
        <translation>Скрывать адрес эл. почты</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Social accounts</source>
        <translation>Аккаунты соцсетей</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Name is missing</source>
        <translation>Имя не указано</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Add social network</source>
        <translation>Добавить соцсеть</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add another network</source>
        <translation>Добавить ещё одну соцсеть</translation>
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
        <translation>Разрешить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You need to allow Zivivode to make changes to your PC in order to operate correctly. Clicking &lt;strong&gt;Allow&lt;/strong&gt; will ask your system for administrator rights to prepare Zivivode&apos;s folder: you may be asked for an administrator&apos;s password. Clicking &lt;strong&gt;Discard&lt;/strong&gt; will close Zivivode.</source>
        <translation>Для правильной работы Zivivode нужно разрешить ему вносить изменения на вашем компьютере. Нажмите &lt;strong&gt;Разрешить&lt;/strong&gt;, и Zivivode запросит у системы права администратора, чтобы подготовить свою папку: возможно, потребуется ввести пароль администратора. Если нажать &lt;strong&gt;Отклонить&lt;/strong&gt;, Zivivode будет закрыт.</translation>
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
        <translation>Войти через %1</translation>
    </message>
    <message>
        <location line="+205"/>
        <source>Email</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Username</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Remember me</source>
        <translation>Запомнить меня</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>LOADING</source>
        <translation>ЗАГРУЗКА</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SIGN IN</source>
        <translation>ВОЙТИ</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Could not connect to the server. Please check your internet connection and try again.</source>
        <translation>Не удалось подключиться к серверу. Проверьте подключение к интернету и попробуйте ещё раз.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <location line="-161"/>
        <source>Enter at least %1 characters</source>
        <extracomment>Under the password field; %1 is 6.</extracomment>
        <translation>Введите не менее %1 символов</translation>
    </message>
</context>
<context>
    <name>DisconnectAccountWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/DisconnectAccountWindow.qml" line="+14"/>
        <source>Disconnect account</source>
        <translation>Отключение аккаунта</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Are you sure you want to disconnect your %1 account from Zivivode?</source>
        <translation>Вы действительно хотите отключить аккаунт %1 от Zivivode?</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>DravoLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/DravoLoginWindow/DravoLoginWindow.qml" line="+12"/>
        <source>Check your Dravo client</source>
        <translation>Проверьте клиент Dravo</translation>
    </message>
</context>
<context>
    <name>Dummy</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/Dummy.qml" line="+24"/>
        <source>There are no games yet. Please come back later.</source>
        <translation>Игр пока нет. Загляните позже.</translation>
    </message>
</context>
<context>
    <name>ErrorReportWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorReportWindow/ErrorReportWindow.qml" line="+41"/>
        <source>Error report</source>
        <translation>Отчёт об ошибке</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Sending error data</source>
        <translation>Отправка данных об ошибке</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A fatal error has occured. The application will be closed.</source>
        <translation>Произошла критическая ошибка. Приложение будет закрыто.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Report an issue</source>
        <translation>Сообщить о проблеме</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ErrorWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/ErrorWindow.qml" line="+14"/>
        <source>Authorization error. Please log in once again.</source>
        <translation>Ошибка авторизации. Пожалуйста, войдите ещё раз.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>FileErrorWindow</name>
    <message>
        <location filename="../../uiassets/qml/FileErrorWindow/FileErrorWindow.qml" line="+28"/>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>GameAccessItem</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/GameAccessItem.qml" line="+27"/>
        <source>Loading game access details...</source>
        <translation>Загрузка данных о доступе к играм...</translation>
    </message>
</context>
<context>
    <name>GameComponent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/GameComponent.qml" line="+126"/>
        <source>Please close the following applications and try to repair the game once again:</source>
        <translation>Закройте следующие приложения и попробуйте восстановить игру ещё раз:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please close the following applications and try to uninstall the game once again:</source>
        <translation>Закройте следующие приложения и попробуйте удалить игру ещё раз:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Game files are being removed right now. Please try to uninstall the game again in a moment.</source>
        <translation>Сейчас удаляются файлы игры. Попробуйте удалить игру ещё раз чуть позже.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing was removed: another disk is mounted inside the game&apos;s folder, at:
%1
The game stays installed. Unmount that disk, then choose Uninstall again.</source>
        <translation>Ничего не удалено: внутри папки игры смонтирован другой диск, по пути:
%1
Игра остаётся установленной. Отмонтируйте этот диск, затем снова выберите «Удалить».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing was removed: the launcher could not lock the game&apos;s folder, so another launcher could change it at the same time:
%1
The game stays installed.</source>
        <translation>Ничего не удалено: лаунчер не смог заблокировать папку игры, поэтому другой лаунчер мог бы одновременно её изменить:
%1
Игра остаётся установленной.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Another launcher is working on this game&apos;s files. Please try to uninstall the game again once it has finished.</source>
        <translation>Другой лаунчер работает с файлами этой игры. Попробуйте удалить игру ещё раз, когда он закончит.</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>INSTALL</source>
        <translation>УСТАНОВИТЬ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BUSY</source>
        <translation>ПОДОЖДИТЕ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PLAY</source>
        <translation>ИГРАТЬ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IN GAME</source>
        <translation>В ИГРЕ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UPDATE</source>
        <translation>ОБНОВИТЬ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>REPAIR</source>
        <translation>ВОССТАНОВИТЬ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Buy</source>
        <translation>Купить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Processing</source>
        <translation>Обработка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UNDER MAINTENANCE</source>
        <translation>ТЕХ. РАБОТЫ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PLAY IN STEAM</source>
        <translation>ИГРАТЬ В STEAM</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Checking for updates...</source>
        <translation>Проверка обновлений...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applying patch: %1%</source>
        <translation>Установка патча: %1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applying patches, %1 of %2: %3%</source>
        <translation>Установка патчей, %1 из %2: %3%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uninstalling: %1%</source>
        <translation>Удаление: %1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extracting: %1% %2 Mb remaining</source>
        <translation>Распаковка: %1%, осталось %2 МБ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verifying files: %1%</source>
        <translation>Проверка файлов: %1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installing additional software</source>
        <translation>Установка дополнительного ПО</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting for your permission to install additional software</source>
        <translation>Ожидание вашего разрешения на установку дополнительного ПО</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repairing data: %1 MB remaining</source>
        <translation>Восстановление данных: осталось %1 МБ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No data has arrived for a while. Trying again</source>
        <extracomment>A download gets no data; the launcher waits for them and asks again.</extracomment>
        <translation>Данные давно не поступают. Повторная попытка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading: %1 of %2 MB at %3 %4, peers: %5, seeds: %6</source>
        <translation>Загрузка: %1 из %2 МБ, %3 %4, пиры: %5, сиды: %6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading: %1 of %2 MB, at %3 %4</source>
        <translation>Загрузка: %1 из %2 МБ, %3 %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloading: %1 of %2 MB, peers: %3, seeds: %4</source>
        <extracomment>Before the download has measured its speed.</extracomment>
        <translation>Загрузка: %1 из %2 МБ, пиры: %3, сиды: %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloading: %1 of %2 MB</source>
        <extracomment>Before the download has measured its speed.</extracomment>
        <translation>Загрузка: %1 из %2 МБ</translation>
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
        <translation>Поддержка</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Terms of service</source>
        <translation>Условия использования</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Privacy Policy</source>
        <translation>Политика конфиденциальности</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>The game is already running under your account. Please change the password if you didn’t run the game.</source>
        <translation>Игра уже запущена под вашей учётной записью. Если вы её не запускали, смените пароль.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Redeem key</source>
        <translation>Активировать ключ</translation>
    </message>
</context>
<context>
    <name>GameInstallWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/GameInstallWindow.qml" line="+141"/>
        <source>You cannot install the game to the folder that already contains files. Please select another disk or clear the current folder.</source>
        <translation>Нельзя установить игру в папку, в которой уже есть файлы. Выберите другой диск или очистите эту папку.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You do not have permission to install the game into the selected folder. Select another disk or run Zivivode as an administrator.</source>
        <translation>У вас нет прав на установку игры в выбранную папку. Выберите другой диск или запустите Zivivode от имени администратора.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Something impossible happened</source>
        <translation>Произошло что-то невероятное</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Installation path</source>
        <translation>Папка установки</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Create a shortcut in the Start Menu</source>
        <translation>Создать ярлык в меню «Пуск»</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create a menu entry</source>
        <translation>Создать пункт меню</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Required disk space</source>
        <translation>Требуется места на диске</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Getting data size...</source>
        <translation>Определение размера данных...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data size unknown</source>
        <translation>Размер данных неизвестен</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>(available %1)</source>
        <translation>(доступно %1)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Install</source>
        <translation>Установить</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Select installation path</source>
        <translation>Выберите папку установки</translation>
    </message>
</context>
<context>
    <name>GameStartErrorWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorWindows/GameStartErrorWindow.qml" line="+13"/>
        <source>A connection error occurred. Please check your network devices and start the game again.</source>
        <translation>Ошибка соединения. Проверьте сетевое подключение и запустите игру снова.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The executable file of the game is not defined. Please contact support.</source>
        <translation>Исполняемый файл игры не задан. Обратитесь в службу поддержки.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The executable file of the game was not found. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>Исполняемый файл игры не найден. Проверьте целостность файлов игры в Steam или обратитесь в службу поддержки.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The defined executable file is invalid. Please contact support.</source>
        <translation>Указанный исполняемый файл недействителен. Обратитесь в службу поддержки.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An unexpected error occurred when starting the game. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>При запуске игры произошла непредвиденная ошибка. Проверьте целостность файлов игры в Steam или обратитесь в службу поддержки.</translation>
    </message>
</context>
<context>
    <name>GameUpdateNotification</name>
    <message>
        <location filename="../../uiassets/qml/UI/GameUpdateNotification.qml" line="+40"/>
        <source>A new game version is available.</source>
        <translation>Доступна новая версия игры.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update now</source>
        <translation>Обновить сейчас</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Later</source>
        <translation>Позже</translation>
    </message>
</context>
<context>
    <name>GameUpdateWindow</name>
    <message>
        <location filename="../../uiassets/qml/UI/GameUpdateWindow.qml" line="+9"/>
        <location line="+8"/>
        <source>0 bytes</source>
        <translation>0 байт</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update game</source>
        <translation>Обновление игры</translation>
    </message>
    <message>
        <location line="+60"/>
        <source> An update (%1) is available for this game.</source>
        <translation> Для этой игры доступно обновление (%1).</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update now</source>
        <translation>Обновить сейчас</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/GeneralSection.qml" line="+69"/>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Hide launcher in tray</source>
        <translation>Сворачивать лаунчер в трей</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Use hardware acceleration</source>
        <translation>Аппаратное ускорение</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Account</source>
        <translation>Аккаунт</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remember me</source>
        <translation>Запомнить меня</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Downloads</source>
        <translation>Загрузки</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Use a P2P connection</source>
        <translation>Использовать P2P-соединение</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Update game when launcher starts</source>
        <translation>Обновлять игру при запуске лаунчера</translation>
    </message>
</context>
<context>
    <name>HTMLGamePage</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HTMLGamePage.qml" line="+77"/>
        <source>Could not load the page content.</source>
        <translation>Не удалось загрузить содержимое страницы.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
</context>
<context>
    <name>HTMLTab</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HTMLTab.qml" line="+69"/>
        <source>Could not load the page content.</source>
        <translation>Не удалось загрузить содержимое страницы.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
</context>
<context>
    <name>HomeComponent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HomeComponent.qml" line="+90"/>
        <source>Could not load the page content.
Please try again later.</source>
        <translation>Не удалось загрузить содержимое страницы.
Попробуйте позже.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Try again</source>
        <translation>Повторить</translation>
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
        <translation>Ошибка аутентификации.
Подробности: %1.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Close Zivivode</source>
        <translation>Закрыть Zivivode</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Loading game access details...</source>
        <translation>Загрузка данных о доступе к играм...</translation>
    </message>
</context>
<context>
    <name>LicenseWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/LicenseWindow.qml" line="+28"/>
        <source>License agreement</source>
        <translation>Лицензия</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Close</source>
        <translation>Закрыть</translation>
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
        <translation>ID пользователя #</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>Online</source>
        <translation>В сети</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Away</source>
        <translation>Нет на месте</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Log out</source>
        <translation>Выйти</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/LoginWindow.qml" line="+37"/>
        <source>You need to solve the CAPTCHA to continue</source>
        <translation>Чтобы продолжить, пройдите проверку CAPTCHA</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Incorrect email/username or password.</source>
        <translation>Неверный адрес эл. почты, имя пользователя или пароль.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Account not activated. Please confirm the email.</source>
        <translation>Аккаунт не активирован. Подтвердите адрес эл. почты.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signing in via username/password not allowed.</source>
        <translation>Вход по имени пользователя и паролю запрещён.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User banned.</source>
        <translation>Пользователь заблокирован.</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>Social authentication failed.</source>
        <translation>Не удалось войти через соцсеть.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There was a problem with your request: &apos;%1&apos;. Please try again.</source>
        <translation>При обработке запроса возникла проблема: «%1». Попробуйте ещё раз.</translation>
    </message>
    <message>
        <location line="+154"/>
        <source>Please read and accept the Privacy Policy opened in your browser and sign in again.</source>
        <translation>Прочитайте и примите политику конфиденциальности, открытую в браузере, и войдите снова.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the page does not open automatically, please copy and paste the link into the browser.</source>
        <translation>Если страница не откроется автоматически, скопируйте ссылку и вставьте её в браузер.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Could not open your browser. Please copy the link and paste it into the browser to sign in.</source>
        <translation>Не удалось открыть браузер. Скопируйте ссылку и вставьте её в браузер, чтобы войти.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Info</source>
        <translation>Информация</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The sign-in link still works until you start a new sign-in: if you copied it, paste it into your browser to sign in.</source>
        <translation>Ссылка для входа действует, пока вы не начнёте новый вход: если вы её скопировали, вставьте её в браузер, чтобы войти.</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Forgot your password?</source>
        <translation>Забыли пароль?</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Create an account</source>
        <translation>Создать аккаунт</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Some games are not available for playing due to maintenance</source>
        <translation>Некоторые игры недоступны из-за технических работ</translation>
    </message>
</context>
<context>
    <name>MailruLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/MailruLoginWindow/MailruLoginWindow.qml" line="+13"/>
        <source>Authentication in progress</source>
        <translation>Выполняется аутентификация</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check your Mail.ru client</source>
        <translation>Проверьте клиент Mail.ru</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/MainWindow.qml" line="+391"/>
        <source>Please close the following applications and try to update the game once again:</source>
        <translation>Закройте следующие приложения и попробуйте обновить игру ещё раз:</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>and %1 more</source>
        <translation>и ещё %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>(the launcher&apos;s log names them)</source>
        <translation>(их перечисляет журнал лаунчера)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The repair of the game did not complete:
%1
These files of the game are still missing or damaged:
%2
The game cannot be played until a repair completes. Please try again later; if the repair fails again, contact support and send them the launcher&apos;s log from:
%3</source>
        <translation>Восстановление игры не завершилось:
%1
Эти файлы игры по-прежнему отсутствуют или повреждены:
%2
Играть нельзя, пока восстановление не завершится. Повторите попытку позже; если восстановление снова не удастся, обратитесь в поддержку и отправьте журнал лаунчера из папки:
%3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The update of the game did not complete:
%1
The launcher could not put back these files of the game:
%2
The game is now neither the build it had nor the new one and cannot be played. Click REPAIR: the repair restores the game&apos;s files.</source>
        <translation>Обновление игры не завершилось:
%1
Лаунчер не смог вернуть эти файлы игры:
%2
Теперь у игры ни прежняя, ни новая версия, и играть в неё нельзя. Нажмите «ВОССТАНОВИТЬ»: восстановление вернёт файлы игры.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The repair of the game stopped before it ended:
%1
The launcher had begun to write the game&apos;s files, and no repair has completed since, so the game cannot be played until one does. REPAIR starts the repair again: please try again later; if the repair fails again, contact support and send them the launcher&apos;s log from:
%2</source>
        <translation>Восстановление игры остановилось до завершения:
%1
Лаунчер уже начал записывать файлы игры, и с тех пор ни одно восстановление не завершилось, поэтому играть нельзя, пока восстановление не будет завершено. Кнопка «ВОССТАНОВИТЬ» запустит восстановление заново: повторите попытку позже; если восстановление снова не удастся, обратитесь в поддержку и отправьте журнал лаунчера из папки:
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update of the game stopped before it ended:
%1
It was writing the whole game and had begun to write its files, so the game is now neither the build it had nor the new one and cannot be played. Click REPAIR: the repair writes the game&apos;s files again.</source>
        <translation>Обновление игры остановилось до завершения:
%1
Оно записывало игру целиком и уже начало записывать её файлы, поэтому теперь у игры ни прежняя, ни новая версия, и играть в неё нельзя. Нажмите «ВОССТАНОВИТЬ»: восстановление заново запишет файлы игры.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1
The launcher&apos;s record of what the update had changed could not be trusted, so nothing was put back. The game cannot be played until a repair completes. Click REPAIR: the repair restores the game&apos;s files.</source>
        <translation>%1
Записи лаунчера о том, что изменило обновление, нельзя было доверять, поэтому ничего не было возвращено. Играть нельзя, пока восстановление не завершится. Нажмите «ВОССТАНОВИТЬ»: восстановление вернёт файлы игры.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1
The launcher could not lock the game&apos;s folder, so nothing was put back. The game cannot be played until a repair completes, and a repair too needs a folder the launcher can lock: move the game to a folder on another disk, then click REPAIR.</source>
        <translation>%1
Лаунчер не смог заблокировать папку игры, поэтому ничего не было возвращено. Играть нельзя, пока восстановление не завершится, а восстановлению тоже нужна папка, которую лаунчер может заблокировать: переместите игру в папку на другом диске, затем нажмите «ВОССТАНОВИТЬ».</translation>
    </message>
    <message>
        <location line="+218"/>
        <source>The update could not reach the server. Please check your internet connection and try again; the update will go on from what it has already downloaded.
The installed version of the game stays as it was and can still be played.</source>
        <translation>Обновлению не удалось связаться с сервером. Проверьте подключение к интернету и попробуйте ещё раз: обновление продолжится с того, что уже загружено.
Установленная версия игры осталась прежней, в неё можно играть.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update could not reach the server. Please check your internet connection and try again; the update will go on from what it has already downloaded.
The installed version of the game stays as it was.</source>
        <translation>Обновлению не удалось связаться с сервером. Проверьте подключение к интернету и попробуйте ещё раз: обновление продолжится с того, что уже загружено.
Установленная версия игры осталась прежней.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not repair the game. Please check your internet connection and try again.</source>
        <translation>Не удалось восстановить игру. Проверьте подключение к интернету и попробуйте ещё раз.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not update the game. Please check your internet connection and try again.</source>
        <translation>Не удалось обновить игру. Проверьте подключение к интернету и попробуйте ещё раз.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not install the game. Please check your internet connection and try again.</source>
        <translation>Не удалось установить игру. Проверьте подключение к интернету и попробуйте ещё раз.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The repair of the game did not complete: the launcher did not run an installer of the game:
%1
Another repair will not help. Please contact support and send them the launcher&apos;s log from:
%2</source>
        <translation>Восстановление игры не завершилось: лаунчер не запустил одну из программ установки игры:
%1
Повторное восстановление не поможет. Обратитесь в поддержку и отправьте журнал лаунчера из папки:
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The repair of the game did not complete:
%1
Please try again later. If the repair fails again, contact support and send them the launcher&apos;s log from:
%2</source>
        <translation>Восстановление игры не завершилось:
%1
Повторите попытку позже. Если восстановление снова не удастся, обратитесь в поддержку и отправьте журнал лаунчера из папки:
%2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The update of the game did not complete:
%1
The installed version of the game stays as it was and can still be played.</source>
        <translation>Обновление игры не завершилось:
%1
Установленная версия игры осталась прежней, в неё можно играть.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update of the game did not complete:
%1
The installed version of the game stays as it was. UPDATE starts the update again.</source>
        <translation>Обновление игры не завершилось:
%1
Установленная версия игры осталась прежней. Кнопка «ОБНОВИТЬ» запустит обновление заново.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update of the game did not complete:
%1
The installed version of the game stays as it was.</source>
        <translation>Обновление игры не завершилось:
%1
Установленная версия игры осталась прежней.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Game installation failed with error
%1
Please, try again.</source>
        <translation>При установке игры произошла ошибка:
%1
Попробуйте ещё раз.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>This web game cannot start: the built-in browser could not be started.</source>
        <translation>Не удаётся запустить эту веб-игру: встроенный браузер не запустился.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Game starting failed with error: Invalid game URL. Please contact support.</source>
        <translation>Не удалось запустить игру: неверный адрес игры. Обратитесь в службу поддержки.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Some of the game&apos;s files could not be removed. They are still in:
%1
You can delete them yourself.</source>
        <translation>Некоторые файлы игры не удалось удалить. Они по-прежнему находятся в:
%1
Вы можете удалить их самостоятельно.</translation>
    </message>
    <message>
        <location line="+153"/>
        <source>Can’t close launcher while game is running</source>
        <translation>Нельзя закрыть лаунчер, пока запущена игра</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Additional software is required to proceed with the game update. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will run the publisher&apos;s installer with administrator rights: your system may ask you for an administrator&apos;s password.</source>
        <translation>Для обновления игры требуется дополнительное ПО. Нажмите &lt;strong&gt;Продолжить&lt;/strong&gt;, чтобы запустить установщик издателя с правами администратора: система может запросить пароль администратора.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Additional software is required to proceed with the game repair. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will run the publisher&apos;s installer with administrator rights: your system may ask you for an administrator&apos;s password.</source>
        <translation>Для восстановления игры требуется дополнительное ПО. Нажмите &lt;strong&gt;Продолжить&lt;/strong&gt;, чтобы запустить установщик издателя с правами администратора: система может запросить пароль администратора.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Additional software is required to proceed with game installation. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will run the publisher&apos;s installer with administrator rights: your system may ask you for an administrator&apos;s password.</source>
        <translation>Для установки игры требуется дополнительное ПО. Нажмите &lt;strong&gt;Продолжить&lt;/strong&gt;, чтобы запустить установщик издателя с правами администратора: система может запросить пароль администратора.</translation>
    </message>
    <message>
        <location line="-271"/>
        <source>The launcher did not run an installer of the game:
%1
The game keeps the build it had. Trying again will not help: choose Options, then Repair. The repair restores the game&apos;s files and runs the installers that have not run yet.</source>
        <translation>Лаунчер не запустил одну из программ установки игры:
%1
У игры остаётся прежняя версия. Повторная попытка не поможет: выберите «Параметры», затем «Восстановить». Восстановление вернёт файлы игры и запустит программы установки, которые ещё не запускались.</translation>
    </message>
    <message>
        <source>%1
It was repairing the game, or updating it with every file of the game, and no repair has completed since, so the game cannot be played until one does. Click REPAIR to carry on with the repair: it writes the game&apos;s files again.</source>
        <translation>%1
Он восстанавливал игру или обновлял её всеми файлами игры, и с тех пор ни одно восстановление не завершилось, поэтому играть нельзя, пока восстановление не завершится. Нажмите «ВОССТАНОВИТЬ», чтобы продолжить восстановление: оно заново запишет файлы игры.</translation>
    </message>
    <message>
        <source>The repair of the game did not complete:
%1
The launcher changed nothing in the game.</source>
        <translation>Восстановление игры не завершено:
%1
Лаунчер ничего не изменил в игре.</translation>
    </message>
    <message>
        <source>The game could not be installed:
%1</source>
        <translation>Не удалось установить игру:
%1</translation>
    </message>
    <message>
        <source>The launcher did not run an installer of the game:
%1
The game keeps the build it had. Trying again will not help: click REPAIR. The repair restores the game&apos;s files and runs the installers that have not run yet.</source>
        <translation>Лаунчер не запустил одну из программ установки игры:
%1
У игры остаётся прежняя версия. Повторная попытка не поможет: нажмите «ВОССТАНОВИТЬ». Восстановление вернёт файлы игры и запустит программы установки, которые ещё не запускались.</translation>
    </message>
</context>
<context>
    <name>MainWindowContent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/MainWindowContent.qml" line="+84"/>
        <source>Home</source>
        <translation>Главная</translation>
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
        <translation>Новости</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Store</source>
        <translation>Магазин</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>All news</source>
        <translation>Все новости</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Extracting</source>
        <translation>Распаковка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repairing</source>
        <translation>Восстановление</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Downloading</source>
        <translation>Загрузка</translation>
    </message>
</context>
<context>
    <name>MaintenanceWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/MaintenanceWindow.qml" line="+137"/>
        <source>You will be able to play the game after maintenance is finished.</source>
        <translation>Вы сможете играть после окончания технических работ.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>NewsScreen</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/NewsWindow/NewsScreen.qml" line="+31"/>
        <source>Cannot load the news article — please try again later.</source>
        <translation>Не удаётся загрузить новость — попробуйте позже.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot load the list of news articles — please try again later.</source>
        <translation>Не удаётся загрузить список новостей — попробуйте позже.</translation>
    </message>
</context>
<context>
    <name>NoBrowserMessage</name>
    <message>
        <location filename="../../uiassets/qml/UI/NoBrowserMessage.qml" line="+14"/>
        <source>This content cannot be shown: the built-in browser could not be started.
Games, installation, Play and settings work without it.</source>
        <translation>Не удалось показать это содержимое: встроенный браузер не запустился.
Игры, установка, запуск игры и настройки работают и без него.</translation>
    </message>
</context>
<context>
    <name>NotEnoughDiskSpaceWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorWindows/NotEnoughDiskSpaceWindow.qml" line="+40"/>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Discard</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>OneNewsScreen</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/NewsWindow/OneNewsScreen.qml" line="+104"/>
        <source>All news</source>
        <translation>Все новости</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>Cannot load the news article — please try again later.</source>
        <translation>Не удаётся загрузить новость — попробуйте позже.</translation>
    </message>
</context>
<context>
    <name>OpenUrlExternallyWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/OpenUrlExternallyWindow.qml" line="+23"/>
        <source>Opening the website in your browser...</source>
        <translation>Открываем сайт в браузере...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the page does not open automatically, please copy and paste the link into the browser.</source>
        <translation>Если страница не откроется автоматически, скопируйте ссылку и вставьте её в браузер.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You will be redirected to the website in a few seconds. If it does not happen automatically, please copy and paste the link into the browser.</source>
        <translation>Через несколько секунд вы будете перенаправлены на сайт. Если этого не произойдёт, скопируйте ссылку и вставьте её в браузер.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Copy link</source>
        <translation>Копировать ссылку</translation>
    </message>
</context>
<context>
    <name>OptionsButton</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/OptionsButton.qml" line="+48"/>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Install</source>
        <translation>Установить</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Community</source>
        <translation>Сообщество</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Support</source>
        <translation>Поддержка</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Repair</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Uninstall</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>PlatformLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/PlatformLogin/PlatformLoginWindow.qml" line="+17"/>
        <source>Authorization in progress</source>
        <translation>Выполняется авторизация</translation>
    </message>
    <message>
        <location line="+54"/>
        <location line="+198"/>
        <source>Authentication failed.</source>
        <translation>Ошибка аутентификации.</translation>
    </message>
    <message>
        <location line="-198"/>
        <location line="+33"/>
        <source>Error: </source>
        <translation>Ошибка: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The email could not be sent.</source>
        <translation>Не удалось отправить письмо.</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter your email address</source>
        <translation>Введите адрес эл. почты</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Email sent</source>
        <translation>Письмо отправлено</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>We’ll send a confirmation email to this address</source>
        <translation>Мы отправим на этот адрес письмо для подтверждения</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please check your email and confirm the registration. 

After that, launch the game again.</source>
        <translation>Проверьте почту и подтвердите регистрацию. 

Затем запустите игру снова.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Invalid email address</source>
        <translation>Неверный адрес эл. почты</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Email</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
</context>
<context>
    <name>RedeemWindow</name>
    <message>
        <location filename="../../uiassets/qml/RedeemWindow/RedeemWindow.qml" line="+68"/>
        <source>You can&apos;t redeem an empty key</source>
        <translation>Нельзя активировать пустой ключ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key redemption failed. Check if the key is correct or contact support.</source>
        <translation>Не удалось активировать ключ. Проверьте, правильно ли он введён, или обратитесь в службу поддержки.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have already activated this game package</source>
        <translation>Вы уже активировали этот игровой пакет</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This key is invalid, please try another one</source>
        <translation>Ключ недействителен, попробуйте другой</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Key Redemption</source>
        <translation>Активация ключа</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Enter game key</source>
        <translation>Введите ключ игры</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Thank you!</source>
        <translation>Спасибо!</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>You now own the game. It is ready for installation.</source>
        <translation>Теперь игра ваша. Её можно установить.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Redeem</source>
        <translation>Активировать</translation>
    </message>
</context>
<context>
    <name>RegionsComboBox</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/RegionsComboBox.qml" line="+49"/>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Region</source>
        <translation>Регион</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Changing region will affect your in-game purchases, characters and game patches</source>
        <translation>Смена региона повлияет на внутриигровые покупки, персонажей и патчи игры</translation>
    </message>
</context>
<context>
    <name>RequestRestartWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/RequestRestartWindow.qml" line="+14"/>
        <source>Restart required</source>
        <translation>Требуется перезапуск</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Some changes will take effect after you restart launcher.</source>
        <translation>Некоторые изменения вступят в силу после перезапуска лаунчера.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Restart now</source>
        <translation>Перезапустить</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Restart later</source>
        <translation>Позже</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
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
        <translation>Общие</translation>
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
        <translation>Аккаунт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Reset to defaults</source>
        <translation>Сбросить настройки</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>SocialLinkingWindow</name>
    <message>
        <location filename="../../uiassets/qml/SocialLinkingWindow/SocialLinkingWindow.qml" line="+85"/>
        <source>Connect your social networks
and find friends to play with</source>
        <translation>Подключите соцсети
и найдите друзей для игры</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Connect %1</source>
        <translation>Подключить %1</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Don’t show this window again</source>
        <translation>Больше не показывать</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
</context>
<context>
    <name>SocialList</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/SocialList.qml" line="+75"/>
        <location filename="../../uiassets/qml/SocialLinkingWindow/SocialList.qml" line="+68"/>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
</context>
<context>
    <name>StorePage</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/StoreWindow/StorePage.qml" line="+17"/>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Cannot load Steam overlay</source>
        <translation>Не удаётся загрузить оверлей Steam</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot load store</source>
        <translation>Не удаётся загрузить магазин</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Please wait — the store will now open without using Steam overlay</source>
        <translation>Подождите — магазин откроется без оверлея Steam</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Something went wrong...</source>
        <translation>Что-то пошло не так...</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Refresh page</source>
        <translation>Обновить страницу</translation>
    </message>
</context>
<context>
    <name>StoreScreen</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/StoreWindow/StoreScreen.qml" line="+115"/>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
</context>
<context>
    <name>SystemTrayIcon</name>
    <message>
        <location filename="../../uiassets/qml/UI/SystemTrayIcon.qml" line="+36"/>
        <source>Notification</source>
        <translation>Уведомление</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can find Zivivode in your system tray now</source>
        <translation>Теперь Zivivode находится в области уведомлений</translation>
    </message>
</context>
<context>
    <name>UninstallWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/UninstallWindow.qml" line="+34"/>
        <source>Uninstall the game?</source>
        <translation>Удалить игру?</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Are you sure you want to uninstall %1? 

 Uninstalling the game will clear the content in the folder: 
 %2</source>
        <translation>Вы действительно хотите удалить %1? 

 Содержимое этой папки будет удалено: 
 %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Uninstall</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ZivivodeUpdateWindow</name>
    <message>
        <location filename="../../uiassets/qml/ZivivodeUpdateWindow/ZivivodeUpdateWindow.qml" line="+26"/>
        <source>Progress: %1% </source>
        <translation>Выполнено: %1% </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Downloading launcher update</source>
        <translation>Загрузка обновления лаунчера</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unpacking launcher update</source>
        <translation>Распаковка обновления лаунчера</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checking for updates</source>
        <translation>Проверка обновлений</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Update</source>
        <translation>Обновление</translation>
    </message>
</context>
</TS>
