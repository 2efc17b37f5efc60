<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>DataSizeFormat</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Б</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 ГБ</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 ТБ</translation>
    </message>
    <message>
        <source>%1 PB</source>
        <translation>%1 ПБ</translation>
    </message>
    <message>
        <source>%1 EB</source>
        <translation>%1 ЭБ</translation>
    </message>
</context>
<context>
    <name>HttpApiRequester</name>
    <message>
        <source>Authorization required!</source>
        <translation>Требуется авторизация!</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Another instance of Zivivode client already exist!</source>
        <translation>Другой экземпляр клиента Zivivode уже запущен!</translation>
    </message>
</context>
<context>
    <name>PathController</name>
    <message>
        <source>The folder %1 cannot be written to.</source>
        <translation>Нет доступа на запись в папку %1.</translation>
    </message>
    <message>
        <source>The folder %1 could not be given to you: %2</source>
        <translation>Не удалось передать вам права на папку %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to, and it could not be given to you: %2</source>
        <translation>Нет доступа на запись в папку %1, и передать вам права на неё не удалось: %2</translation>
    </message>
    <message>
        <source>The folder %1 could not be made: %2</source>
        <translation>Не удалось создать папку %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Не удалось создать папку %1.</translation>
    </message>
</context>
<context>
    <name>Vantel::Download</name>
    <message>
        <source>Unsupported address %1: only http and https are loaded</source>
        <translation>Неподдерживаемый адрес %1: загрузка возможна только по http и https</translation>
    </message>
    <message>
        <source>Can't open %1</source>
        <translation>Не удаётся открыть %1</translation>
    </message>
    <message>
        <source>only part of the data could be written (is the disk full?)</source>
        <translation>удалось записать только часть данных (диск заполнен?)</translation>
    </message>
    <message>
        <source>Can't write %1: %2</source>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>Can't rename %1 to %2: %3</source>
        <translation>Не удаётся переименовать %1 в %2: %3</translation>
    </message>
</context>
<context>
    <name>Vantel::DownloadAction</name>
    <message>
        <source>Can't start download. %1</source>
        <translation>Не удаётся начать загрузку. %1</translation>
    </message>
    <message>
        <source>Can't start download. Destination dir is undefined</source>
        <translation>Не удаётся начать загрузку. Не задана папка назначения</translation>
    </message>
    <message>
        <source>Download of %1 failed: %2</source>
        <translation>Ошибка загрузки %1: %2</translation>
    </message>
    <message>
        <source>network error url = %1 code = %2</source>
        <translation>сетевая ошибка, URL = %1, код = %2</translation>
    </message>
</context>
<context>
    <name>Vantel::ExtractAction</name>
    <message>
        <source>Can't extract. %1</source>
        <translation>Не удаётся распаковать. %1</translation>
    </message>
    <message>
        <source>Error, file %1 is not founded</source>
        <translation>Ошибка: файл %1 не найден</translation>
    </message>
    <message>
        <source>Unpacking error, details in logs.</source>
        <translation>Ошибка распаковки, подробности в журнале.</translation>
    </message>
</context>
<context>
    <name>Vantel::Extractor</name>
    <message>
        <source>TAR BZ2 not supported </source>
        <translation>TAR BZ2 не поддерживается </translation>
    </message>
    <message>
        <source>BZ2 not supported </source>
        <translation>BZ2 не поддерживается </translation>
    </message>
</context>
<context>
    <name>Vantel::InstallAction</name>
    <message>
        <source>Refused to run %1: %2</source>
        <translation>Запуск %1 отклонён: %2</translation>
    </message>
    <message>
        <source>Failed to start %1</source>
        <translation>Не удалось запустить %1</translation>
    </message>
    <message>
        <source>The installer %1 ended with code %2</source>
        <translation>Установщик %1 завершился с кодом %2</translation>
    </message>
<message>
        <source>it has changed since the launcher installed it</source>
        <translation>файл изменён после того, как лаунчер его установил</translation>
    </message>
    <message>
        <source>it is no file the launcher installed for this game</source>
        <translation>этот файл не был установлен лаунчером для этой игры</translation>
    </message>
    </context>
<context>
    <name>Vantel::PatchAction</name>
    <message>
        <source>Error on apply patch step</source>
        <translation>Ошибка при установке патча</translation>
    </message>
</context>
<context>
    <name>Vantel::TorrentDownloadAction</name>
    <message>
        <source>Downloading failed alternative url is empty</source>
        <translation>Ошибка загрузки: нет запасного адреса</translation>
    </message>
    <message>
        <source>Can't start download. %1</source>
        <translation>Не удаётся начать загрузку. %1</translation>
    </message>
    <message>
        <source>Failed upload %1 from %2. File is not exist</source>
        <translation>Не удалось загрузить %1 с %2. Файл не существует</translation>
    </message>
    <message>
        <source>Download of %1 failed: %2</source>
        <translation>Ошибка загрузки %1: %2</translation>
    </message>
    <message>
        <source>network error url = %1 code = %2</source>
        <translation>сетевая ошибка, URL = %1, код = %2</translation>
    </message>
</context>
<context>
    <name>Vantel::Transactor</name>
    <message>
        <source>can't parse launch reply: %1</source>
        <translation>не удаётся разобрать ответ сервера: %1</translation>
    </message>
    <message>
        <source>request error %1: %2</source>
        <translation>ошибка запроса %1: %2</translation>
    </message>
    <message>
        <source>no actions in response</source>
        <translation>в ответе нет действий</translation>
    </message>
</context>
<context>
    <name>Vantel::VantelDownloader</name>
    <message>
        <source>Can't open server answer file %1</source>
        <translation>Не удаётся открыть файл ответа сервера %1</translation>
    </message>
    <message>
        <source>Could not to create folder for game</source>
        <translation>Не удалось создать папку для игры</translation>
    </message>
    <message>
        <source>Could not to create folder for temp files</source>
        <translation>Не удалось создать папку для временных файлов</translation>
    </message>
    <message>
        <source>The update service's answer installs nothing into the game folder</source>
        <translation>Ответ службы обновлений ничего не устанавливает в папку игры</translation>
    </message>
</context>
<context>
    <name>Vantel::VerifyAction</name>
    <message>
        <source>Error on verify files step</source>
        <translation>Ошибка при проверке файлов</translation>
    </message>
</context>
<context>
    <name>Vantel::VersionAction</name>
    <message>
        <source>Can't write the version file %1</source>
        <translation>Не удаётся записать файл версии %1</translation>
    </message>
</context>
<context>
    <name>VantelSDK::AbstactOAuthSession</name>
    <message>
        <source>Token is invalid</source>
        <translation>Недействительный токен</translation>
    </message>
</context>
<context>
    <name>VantelSDK::AbstractSession</name>
    <message>
        <source>Session timeout. Please, login again.</source>
        <translation>Время сеанса истекло. Пожалуйста, войдите снова.</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>Вы вышли из аккаунта</translation>
    </message>
    <message>
        <source>Failed load Vantel Login settings</source>
        <translation>Не удалось загрузить настройки Vantel Login</translation>
    </message>
</context>
<context>
    <name>VantelSDK::AuthManager</name>
    <message>
        <source>This computer cannot remember your account: its keyring is locked or not available.</source>
        <translation>Этот компьютер не может запомнить ваш аккаунт: связка ключей заблокирована или недоступна.</translation>
    </message>
    <message>
        <source>Could not sign in with the one-time password: OAuth 2.0 sign-in is not enabled for this launcher.</source>
        <translation>Не удалось войти по одноразовому паролю: вход через OAuth 2.0 для этого лаунчера не включён.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::Commerce</name>
    <message>
        <source>Error code: %1. Reason: %2</source>
        <translation>Код ошибки: %1. Причина: %2</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>Время ожидания истекло</translation>
    </message>
    <message>
        <source>The signed-in user changed before the answer arrived.</source>
        <translation>Пользователь сменился до получения ответа.</translation>
    </message>
    <message>
        <source>Failed receive store token.</source>
        <translation>Не удалось получить токен магазина.</translation>
    </message>
    <message>
        <source>Failed receive store token. Error: %1</source>
        <translation>Не удалось получить токен магазина. Ошибка: %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>Failed receive game token.</source>
        <translation>Не удалось получить игровой токен.</translation>
    </message>
    <message>
        <source>Failed receive game token. Detailed: %1</source>
        <translation>Не удалось получить игровой токен. Подробности: %1</translation>
    </message>
    <message>
        <source>Unknow error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>Failed receive purchase token.</source>
        <translation>Не удалось получить токен покупки.</translation>
    </message>
    <message>
        <source>Failed receive purchase token. Error: %1</source>
        <translation>Не удалось получить токен покупки. Ошибка: %1</translation>
    </message>
    <message>
        <source>Failed receive purchase token. Detailed: %1</source>
        <translation>Не удалось получить токен покупки. Подробности: %1</translation>
    </message>
    <message>
        <source>Failed receive virtual items list.</source>
        <translation>Не удалось получить список виртуальных предметов.</translation>
    </message>
    <message>
        <source>Failed receive virtual items list. Error: %1</source>
        <translation>Не удалось получить список виртуальных предметов. Ошибка: %1</translation>
    </message>
    <message>
        <source>Failed receive access information.</source>
        <translation>Не удалось получить сведения о доступе.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::ConfigManager</name>
    <message>
        <source>File config.json isn't exist. Zivivode will be closed.</source>
        <translation>Файл config.json не найден. Zivivode будет закрыт.</translation>
    </message>
    <message>
        <source>File config.json is corrupted. Zivivode will be closed.</source>
        <translation>Файл config.json повреждён. Zivivode будет закрыт.</translation>
    </message>
    <message>
        <source>File local_theme.json isn't exist. Zivivode will be closed.</source>
        <translation>Файл local_theme.json не найден. Zivivode будет закрыт.</translation>
    </message>
    <message>
        <source>File local_theme.json is corrupted. Zivivode will be closed.</source>
        <translation>Файл local_theme.json повреждён. Zivivode будет закрыт.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::DravoSession</name>
    <message>
        <source>Dravo launcher is not executed</source>
        <translation>Лаунчер Dravo не запущен</translation>
    </message>
    <message>
        <source>Login failed. Can't get login information.</source>
        <translation>Не удалось войти. Не удаётся получить данные для входа.</translation>
    </message>
    <message>
        <source>Token is invalid</source>
        <translation>Недействительный токен</translation>
    </message>
</context>
<context>
    <name>VantelSDK::JwtLoginSession</name>
    <message>
        <source>Token is invalid</source>
        <translation>Недействительный токен</translation>
    </message>
</context>
<context>
    <name>VantelSDK::KeyRedeemer</name>
    <message>
        <source>No packs in redeem info</source>
        <translation>В данных активации нет пакетов</translation>
    </message>
    <message>
        <source>Passed key is empty!</source>
        <translation>Ключ не указан!</translation>
    </message>
    <message>
        <source>Error: %1. Code: %2</source>
        <translation>Ошибка: %1. Код: %2</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>Время ожидания истекло</translation>
    </message>
    <message>
        <source>No error</source>
        <translation>Нет ошибки</translation>
    </message>
    <message>
        <source>The signed-in user changed during the redemption</source>
        <translation>Пользователь сменился во время активации</translation>
    </message>
</context>
<context>
    <name>VantelSDK::LoopbackRedirectWait</name>
    <message>
        <source>Network error</source>
        <translation>Сетевая ошибка</translation>
    </message>
    <message>
        <source>Authorization timeout</source>
        <translation>Время авторизации истекло</translation>
    </message>
</context>
<context>
    <name>VantelSDK::MailRuSession</name>
    <message>
        <source>MailRu: Request failed</source>
        <translation>Mail.ru: ошибка запроса</translation>
    </message>
    <message>
        <source>Token is invalid</source>
        <translation>Недействительный токен</translation>
    </message>
</context>
<context>
    <name>VantelSDK::PlayfabLoginSession</name>
    <message>
        <source>Could not log in via the saved account.</source>
        <translation>Не удалось войти через сохранённый аккаунт.</translation>
    </message>
    <message>
        <source> Please use your email and password or log in via a social network.</source>
        <translation> Войдите с помощью адреса эл. почты и пароля или через соцсеть.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::PlayfabSessionBase</name>
    <message>
        <source>PlayFab answered without a session ticket</source>
        <translation>PlayFab ответил без билета сеанса</translation>
    </message>
    <message>
        <source>Token is invalid</source>
        <translation>Недействительный токен</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SocialNetworkOAuthSession</name>
    <message>
        <source>Social provider not chosen</source>
        <translation>Соцсеть не выбрана</translation>
    </message>
    <message>
        <source>Login url is compromised</source>
        <translation>Адрес входа скомпрометирован</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SocialNetworkSession</name>
    <message>
        <source>Social provider not chosen</source>
        <translation>Соцсеть не выбрана</translation>
    </message>
    <message>
        <source>Token is invalid</source>
        <translation>Недействительный токен</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SteamOAuthSession</name>
    <message>
        <source>Login url is compromised</source>
        <translation>Адрес входа скомпрометирован</translation>
    </message>
    <message>
        <source>JWT is invalid</source>
        <translation>Недействительный JWT</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SteamSession</name>
    <message>
        <source>Check Steam client started</source>
        <translation>Проверьте, запущен ли клиент Steam</translation>
    </message>
    <message>
        <source>Check steam client is running</source>
        <translation>Проверьте, запущен ли клиент Steam</translation>
    </message>
    <message>
        <source>Login failed. Can't get login information.</source>
        <translation>Не удалось войти. Не удаётся получить данные для входа.</translation>
    </message>
    <message>
        <source>Token is invalid</source>
        <translation>Недействительный токен</translation>
    </message>
</context>
<context>
    <name>VantelSDK::VantelLoginOAuthSession</name>
    <message>
        <source>Could not log in via the saved account.
 Please use your email and password or log in via a social network.</source>
        <translation>Не удалось войти через сохранённый аккаунт.
 Войдите с помощью адреса эл. почты и пароля или через соцсеть.</translation>
    </message>
    <message>
        <source>Login or password is incorrect</source>
        <translation>Неверный логин или пароль</translation>
    </message>
    <message>
        <source>Unexpected answer from the login service</source>
        <translation>Неожиданный ответ сервиса входа</translation>
    </message>
    <message>
        <source>Login url is compromised</source>
        <translation>Адрес входа скомпрометирован</translation>
    </message>
</context>
<context>
    <name>VantelSDK::VantelLoginSession</name>
    <message>
        <source>Could not log in via the saved account.
 Please use your email andpassword or log in via a social network.</source>
        <translation>Не удалось войти через сохранённый аккаунт.
 Войдите с помощью адреса эл. почты и пароля или через соцсеть.</translation>
    </message>
    <message>
        <source>Unexpected answer from the login service</source>
        <translation>Неожиданный ответ сервиса входа</translation>
    </message>
    <message>
        <source>Login or password is incorrect</source>
        <translation>Неверный логин или пароль</translation>
    </message>
</context>
<context>
    <name>ZivivodeManager</name>
    <message>
        <source>Could not connect to the server. Please check your internet connection and try again.</source>
        <translation>Не удалось подключиться к серверу. Проверьте подключение к интернету и попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Could not get your game access details. Please try again.</source>
        <translation>Не удалось получить данные о доступе к играм. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Select a game first.</source>
        <translation>Сначала выберите игру.</translation>
    </message>
    <message>
        <source>Game installs and updates are turned off in this launcher.</source>
        <translation>Установка и обновление игр в этом лаунчере отключены.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Not enough disk space.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Недостаточно места на диске.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 is available on %2 but %3 is required.&lt;/p&gt;</source>
        <translation>&lt;p&gt;На диске %2 свободно %1, а требуется %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;/p&gt;&lt;p&gt;Clear some space and try again.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;/p&gt;&lt;p&gt;Освободите место и попробуйте ещё раз.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Could not find the executable game file.
Please repair it via Options &gt; Repair.</source>
        <translation>Не найден исполняемый файл игры.
Восстановите игру через «Параметры &gt; Восстановить».</translation>
    </message>
    <message>
        <source>Could not unlink this social account. Please try again.</source>
        <translation>Не удалось отвязать аккаунт соцсети. Попробуйте ещё раз.</translation>
    </message>
</context>
<context>
    <name>ZivivodeUpdater</name>
    <message>
        <source>Could not load the update. Please check your connection or try to reinstall Zivivode from the installer.</source>
        <translation>Не удалось загрузить обновление. Проверьте подключение или переустановите Zivivode с помощью установщика.</translation>
    </message>
    <message>
        <source>Cant extract archive with updates!</source>
        <translation>Не удаётся распаковать архив с обновлениями!</translation>
    </message>
    <message>
        <source>Could not extract the archive with updates. 
Please try to disable your antivirus program or reinstall Zivivode from the installer.</source>
        <translation>Не удалось распаковать архив с обновлениями. 
Отключите антивирус или переустановите Zivivode с помощью установщика.</translation>
    </message>
    <message>
        <source>Could not start the update. Please try to reinstall Zivivode from the installer.</source>
        <translation>Не удалось запустить обновление. Переустановите Zivivode с помощью установщика.</translation>
    </message>
</context>
</TS>