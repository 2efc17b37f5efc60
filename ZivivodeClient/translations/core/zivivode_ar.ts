<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>DataSizeFormat</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 بايت</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 كيلوبايت</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 ميغابايت</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 غيغابايت</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 تيرابايت</translation>
    </message>
    <message>
        <source>%1 PB</source>
        <translation>%1 بيتابايت</translation>
    </message>
    <message>
        <source>%1 EB</source>
        <translation>%1 إكسابايت</translation>
    </message>
</context>
<context>
    <name>HttpApiRequester</name>
    <message>
        <source>Authorization required!</source>
        <translation>يلزم التفويض!</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Another instance of Zivivode client already exist!</source>
        <translation>هناك نسخة أخرى من عميل Zivivode قيد التشغيل بالفعل!</translation>
    </message>
</context>
<context>
    <name>PathController</name>
    <message>
        <source>The folder %1 cannot be written to.</source>
        <translation>لا يمكن الكتابة في المجلد %1.</translation>
    </message>
    <message>
        <source>The folder %1 could not be given to you: %2</source>
        <translation>تعذّر نقل ملكية المجلد %1 إليك: %2</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to, and it could not be given to you: %2</source>
        <translation>لا يمكن الكتابة في المجلد %1، وتعذّر نقل ملكيته إليك: %2</translation>
    </message>
    <message>
        <source>The folder %1 could not be made: %2</source>
        <translation>تعذّر إنشاء المجلد %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>تعذّر إنشاء المجلد %1.</translation>
    </message>
</context>
<context>
    <name>Vantel::Download</name>
    <message>
        <source>Unsupported address %1: only http and https are loaded</source>
        <translation>عنوان غير مدعوم %1: يمكن التحميل عبر http وhttps فقط</translation>
    </message>
    <message>
        <source>Can't open %1</source>
        <translation>تعذّر فتح %1</translation>
    </message>
    <message>
        <source>only part of the data could be written (is the disk full?)</source>
        <translation>لم يُكتب سوى جزء من البيانات (هل القرص ممتلئ؟)</translation>
    </message>
    <message>
        <source>Can't write %1: %2</source>
        <translation>تعذّرت كتابة %1: %2</translation>
    </message>
    <message>
        <source>Can't rename %1 to %2: %3</source>
        <translation>تعذّرت إعادة تسمية %1 إلى %2: %3</translation>
    </message>
</context>
<context>
    <name>Vantel::DownloadAction</name>
    <message>
        <source>Can't start download. %1</source>
        <translation>تعذّر بدء التنزيل. %1</translation>
    </message>
    <message>
        <source>Can't start download. Destination dir is undefined</source>
        <translation>تعذّر بدء التنزيل. لم يُحدَّد مجلد الوجهة</translation>
    </message>
    <message>
        <source>Download of %1 failed: %2</source>
        <translation>فشل تنزيل %1: %2</translation>
    </message>
    <message>
        <source>network error url = %1 code = %2</source>
        <translation>خطأ في الشبكة، العنوان = %1، الرمز = %2</translation>
    </message>
</context>
<context>
    <name>Vantel::ExtractAction</name>
    <message>
        <source>Can't extract. %1</source>
        <translation>تعذّر فك الضغط. %1</translation>
    </message>
    <message>
        <source>Error, file %1 is not founded</source>
        <translation>خطأ: لم يُعثر على الملف %1</translation>
    </message>
    <message>
        <source>Unpacking error, details in logs.</source>
        <translation>خطأ في فك الضغط، التفاصيل في السجل.</translation>
    </message>
</context>
<context>
    <name>Vantel::Extractor</name>
    <message>
        <source>TAR BZ2 not supported </source>
        <translation>تنسيق TAR BZ2 غير مدعوم </translation>
    </message>
    <message>
        <source>BZ2 not supported </source>
        <translation>تنسيق BZ2 غير مدعوم </translation>
    </message>
</context>
<context>
    <name>Vantel::InstallAction</name>
    <message>
        <source>Refused to run %1: %2</source>
        <translation>رُفض تشغيل %1: %2</translation>
    </message>
    <message>
        <source>Failed to start %1</source>
        <translation>تعذّر تشغيل %1</translation>
    </message>
    <message>
        <source>The installer %1 ended with code %2</source>
        <translation>انتهى برنامج التثبيت %1 بالرمز %2</translation>
    </message>
<message>
        <source>it has changed since the launcher installed it</source>
        <translation>تغيّر الملف منذ أن ثبّته المشغّل</translation>
    </message>
    <message>
        <source>it is no file the launcher installed for this game</source>
        <translation>لم يثبّت المشغّل هذا الملف لهذه اللعبة</translation>
    </message>
    </context>
<context>
    <name>Vantel::PatchAction</name>
    <message>
        <source>Error on apply patch step</source>
        <translation>خطأ في أثناء تطبيق التصحيح</translation>
    </message>
</context>
<context>
    <name>Vantel::TorrentDownloadAction</name>
    <message>
        <source>Downloading failed alternative url is empty</source>
        <translation>فشل التنزيل: لا يوجد عنوان بديل</translation>
    </message>
    <message>
        <source>Can't start download. %1</source>
        <translation>تعذّر بدء التنزيل. %1</translation>
    </message>
    <message>
        <source>Failed upload %1 from %2. File is not exist</source>
        <translation>تعذّر جلب %1 من %2. الملف غير موجود</translation>
    </message>
    <message>
        <source>Download of %1 failed: %2</source>
        <translation>فشل تنزيل %1: %2</translation>
    </message>
    <message>
        <source>network error url = %1 code = %2</source>
        <translation>خطأ في الشبكة، العنوان = %1، الرمز = %2</translation>
    </message>
</context>
<context>
    <name>Vantel::Transactor</name>
    <message>
        <source>can't parse launch reply: %1</source>
        <translation>تعذّرت قراءة رد الخادم: %1</translation>
    </message>
    <message>
        <source>request error %1: %2</source>
        <translation>خطأ في الطلب %1: %2</translation>
    </message>
    <message>
        <source>no actions in response</source>
        <translation>لا توجد إجراءات في الرد</translation>
    </message>
</context>
<context>
    <name>Vantel::VantelDownloader</name>
    <message>
        <source>Can't open server answer file %1</source>
        <translation>تعذّر فتح ملف رد الخادم %1</translation>
    </message>
    <message>
        <source>Could not to create folder for game</source>
        <translation>تعذّر إنشاء مجلد اللعبة</translation>
    </message>
    <message>
        <source>Could not to create folder for temp files</source>
        <translation>تعذّر إنشاء مجلد الملفات المؤقتة</translation>
    </message>
    <message>
        <source>The update service's answer installs nothing into the game folder</source>
        <translation>استجابة خدمة التحديث لا تثبّت أي شيء في مجلد اللعبة</translation>
    </message>
</context>
<context>
    <name>Vantel::VerifyAction</name>
    <message>
        <source>Error on verify files step</source>
        <translation>خطأ في أثناء التحقق من الملفات</translation>
    </message>
</context>
<context>
    <name>Vantel::VersionAction</name>
    <message>
        <source>Can't write the version file %1</source>
        <translation>تعذّرت كتابة ملف الإصدار %1</translation>
    </message>
</context>
<context>
    <name>VantelSDK::AbstactOAuthSession</name>
    <message>
        <source>Token is invalid</source>
        <translation>الرمز المميز غير صالح</translation>
    </message>
</context>
<context>
    <name>VantelSDK::AbstractSession</name>
    <message>
        <source>Session timeout. Please, login again.</source>
        <translation>انتهت مهلة الجلسة. يُرجى تسجيل الدخول مرة أخرى.</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>تم تسجيل الخروج</translation>
    </message>
    <message>
        <source>Failed load Vantel Login settings</source>
        <translation>تعذّر تحميل إعدادات Vantel Login</translation>
    </message>
</context>
<context>
    <name>VantelSDK::AuthManager</name>
    <message>
        <source>This computer cannot remember your account: its keyring is locked or not available.</source>
        <translation>لا يستطيع هذا الحاسوب تذكّر حسابك: حلقة المفاتيح مقفلة أو غير متاحة.</translation>
    </message>
    <message>
        <source>Could not sign in with the one-time password: OAuth 2.0 sign-in is not enabled for this launcher.</source>
        <translation>تعذّر تسجيل الدخول بكلمة المرور لمرة واحدة: تسجيل الدخول عبر OAuth 2.0 غير مفعّل لهذا المشغّل.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::Commerce</name>
    <message>
        <source>Error code: %1. Reason: %2</source>
        <translation>رمز الخطأ: %1. السبب: %2</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>انتهت مهلة العملية</translation>
    </message>
    <message>
        <source>The signed-in user changed before the answer arrived.</source>
        <translation>تغيّر المستخدم المسجّل قبل وصول الرد.</translation>
    </message>
    <message>
        <source>Failed receive store token.</source>
        <translation>تعذّر الحصول على رمز المتجر.</translation>
    </message>
    <message>
        <source>Failed receive store token. Error: %1</source>
        <translation>تعذّر الحصول على رمز المتجر. الخطأ: %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>خطأ غير معروف</translation>
    </message>
    <message>
        <source>Failed receive game token.</source>
        <translation>تعذّر الحصول على رمز اللعبة.</translation>
    </message>
    <message>
        <source>Failed receive game token. Detailed: %1</source>
        <translation>تعذّر الحصول على رمز اللعبة. التفاصيل: %1</translation>
    </message>
    <message>
        <source>Unknow error</source>
        <translation>خطأ غير معروف</translation>
    </message>
    <message>
        <source>Failed receive purchase token.</source>
        <translation>تعذّر الحصول على رمز الشراء.</translation>
    </message>
    <message>
        <source>Failed receive purchase token. Error: %1</source>
        <translation>تعذّر الحصول على رمز الشراء. الخطأ: %1</translation>
    </message>
    <message>
        <source>Failed receive purchase token. Detailed: %1</source>
        <translation>تعذّر الحصول على رمز الشراء. التفاصيل: %1</translation>
    </message>
    <message>
        <source>Failed receive virtual items list.</source>
        <translation>تعذّر الحصول على قائمة العناصر الافتراضية.</translation>
    </message>
    <message>
        <source>Failed receive virtual items list. Error: %1</source>
        <translation>تعذّر الحصول على قائمة العناصر الافتراضية. الخطأ: %1</translation>
    </message>
    <message>
        <source>Failed receive access information.</source>
        <translation>تعذّر الحصول على معلومات الوصول.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::ConfigManager</name>
    <message>
        <source>File config.json isn't exist. Zivivode will be closed.</source>
        <translation>الملف config.json غير موجود. سيُغلق Zivivode.</translation>
    </message>
    <message>
        <source>File config.json is corrupted. Zivivode will be closed.</source>
        <translation>الملف config.json تالف. سيُغلق Zivivode.</translation>
    </message>
    <message>
        <source>File local_theme.json isn't exist. Zivivode will be closed.</source>
        <translation>الملف local_theme.json غير موجود. سيُغلق Zivivode.</translation>
    </message>
    <message>
        <source>File local_theme.json is corrupted. Zivivode will be closed.</source>
        <translation>الملف local_theme.json تالف. سيُغلق Zivivode.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::DravoSession</name>
    <message>
        <source>Dravo launcher is not executed</source>
        <translation>مشغّل Dravo غير مُشغَّل</translation>
    </message>
    <message>
        <source>Login failed. Can't get login information.</source>
        <translation>فشل تسجيل الدخول. تعذّر الحصول على بيانات الدخول.</translation>
    </message>
    <message>
        <source>Token is invalid</source>
        <translation>الرمز المميز غير صالح</translation>
    </message>
</context>
<context>
    <name>VantelSDK::JwtLoginSession</name>
    <message>
        <source>Token is invalid</source>
        <translation>الرمز المميز غير صالح</translation>
    </message>
</context>
<context>
    <name>VantelSDK::KeyRedeemer</name>
    <message>
        <source>No packs in redeem info</source>
        <translation>لا توجد حزم في بيانات التفعيل</translation>
    </message>
    <message>
        <source>Passed key is empty!</source>
        <translation>المفتاح المُدخل فارغ!</translation>
    </message>
    <message>
        <source>Error: %1. Code: %2</source>
        <translation>خطأ: %1. الرمز: %2</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>انتهت مهلة العملية</translation>
    </message>
    <message>
        <source>No error</source>
        <translation>لا يوجد خطأ</translation>
    </message>
    <message>
        <source>The signed-in user changed during the redemption</source>
        <translation>تغيّر المستخدم المسجّل أثناء التفعيل</translation>
    </message>
</context>
<context>
    <name>VantelSDK::LoopbackRedirectWait</name>
    <message>
        <source>Network error</source>
        <translation>خطأ في الشبكة</translation>
    </message>
    <message>
        <source>Authorization timeout</source>
        <translation>انتهت مهلة التفويض</translation>
    </message>
</context>
<context>
    <name>VantelSDK::MailRuSession</name>
    <message>
        <source>MailRu: Request failed</source>
        <translation>Mail.ru: فشل الطلب</translation>
    </message>
    <message>
        <source>Token is invalid</source>
        <translation>الرمز المميز غير صالح</translation>
    </message>
</context>
<context>
    <name>VantelSDK::PlayfabLoginSession</name>
    <message>
        <source>Could not log in via the saved account.</source>
        <translation>تعذّر تسجيل الدخول بالحساب المحفوظ.</translation>
    </message>
    <message>
        <source> Please use your email and password or log in via a social network.</source>
        <translation> يُرجى استخدام بريدك الإلكتروني وكلمة المرور أو تسجيل الدخول عبر شبكة اجتماعية.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::PlayfabSessionBase</name>
    <message>
        <source>PlayFab answered without a session ticket</source>
        <translation>ردّ PlayFab دون تذكرة جلسة</translation>
    </message>
    <message>
        <source>Token is invalid</source>
        <translation>الرمز المميز غير صالح</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SocialNetworkOAuthSession</name>
    <message>
        <source>Social provider not chosen</source>
        <translation>لم تُختر شبكة اجتماعية</translation>
    </message>
    <message>
        <source>Login url is compromised</source>
        <translation>عنوان تسجيل الدخول مُخترَق</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SocialNetworkSession</name>
    <message>
        <source>Social provider not chosen</source>
        <translation>لم تُختر شبكة اجتماعية</translation>
    </message>
    <message>
        <source>Token is invalid</source>
        <translation>الرمز المميز غير صالح</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SteamOAuthSession</name>
    <message>
        <source>Login url is compromised</source>
        <translation>عنوان تسجيل الدخول مُخترَق</translation>
    </message>
    <message>
        <source>JWT is invalid</source>
        <translation>رمز JWT غير صالح</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SteamSession</name>
    <message>
        <source>Check Steam client started</source>
        <translation>تحقّق من أن برنامج Steam قيد التشغيل</translation>
    </message>
    <message>
        <source>Check steam client is running</source>
        <translation>تحقّق من أن برنامج Steam يعمل</translation>
    </message>
    <message>
        <source>Login failed. Can't get login information.</source>
        <translation>فشل تسجيل الدخول. تعذّر الحصول على بيانات الدخول.</translation>
    </message>
    <message>
        <source>Token is invalid</source>
        <translation>الرمز المميز غير صالح</translation>
    </message>
</context>
<context>
    <name>VantelSDK::VantelLoginOAuthSession</name>
    <message>
        <source>Could not log in via the saved account.
 Please use your email and password or log in via a social network.</source>
        <translation>تعذّر تسجيل الدخول بالحساب المحفوظ.
 يُرجى استخدام بريدك الإلكتروني وكلمة المرور أو تسجيل الدخول عبر شبكة اجتماعية.</translation>
    </message>
    <message>
        <source>Login or password is incorrect</source>
        <translation>اسم الدخول أو كلمة المرور غير صحيحة</translation>
    </message>
    <message>
        <source>Unexpected answer from the login service</source>
        <translation>رد غير متوقع من خدمة تسجيل الدخول</translation>
    </message>
    <message>
        <source>Login url is compromised</source>
        <translation>عنوان تسجيل الدخول مُخترَق</translation>
    </message>
</context>
<context>
    <name>VantelSDK::VantelLoginSession</name>
    <message>
        <source>Could not log in via the saved account.
 Please use your email andpassword or log in via a social network.</source>
        <translation>تعذّر تسجيل الدخول بالحساب المحفوظ.
 يُرجى استخدام بريدك الإلكتروني وكلمة المرور أو تسجيل الدخول عبر شبكة اجتماعية.</translation>
    </message>
    <message>
        <source>Unexpected answer from the login service</source>
        <translation>رد غير متوقع من خدمة تسجيل الدخول</translation>
    </message>
    <message>
        <source>Login or password is incorrect</source>
        <translation>اسم الدخول أو كلمة المرور غير صحيحة</translation>
    </message>
</context>
<context>
    <name>ZivivodeManager</name>
    <message>
        <source>Could not connect to the server. Please check your internet connection and try again.</source>
        <translation>تعذّر الاتصال بالخادم. يُرجى التحقق من اتصالك بالإنترنت والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Could not get your game access details. Please try again.</source>
        <translation>تعذّر الحصول على بيانات وصولك إلى الألعاب. يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Select a game first.</source>
        <translation>اختر لعبة أولًا.</translation>
    </message>
    <message>
        <source>Game installs and updates are turned off in this launcher.</source>
        <translation>تثبيت الألعاب وتحديثها متوقفان في هذا المشغّل.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Not enough disk space.&lt;/p&gt;</source>
        <translation>&lt;p&gt;المساحة على القرص غير كافية.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 is available on %2 but %3 is required.&lt;/p&gt;</source>
        <translation>&lt;p&gt;المساحة المتاحة على %2 هي %1، لكن المطلوب %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;/p&gt;&lt;p&gt;Clear some space and try again.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;/p&gt;&lt;p&gt;أفرغ بعض المساحة وحاول مرة أخرى.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Could not find the executable game file.
Please repair it via Options &gt; Repair.</source>
        <translation>تعذّر العثور على الملف التنفيذي للعبة.
يُرجى إصلاحها من الخيارات &gt; إصلاح.</translation>
    </message>
    <message>
        <source>Could not unlink this social account. Please try again.</source>
        <translation>تعذّر فصل حساب الشبكة الاجتماعية هذا. يُرجى المحاولة مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>ZivivodeUpdater</name>
    <message>
        <source>Could not load the update. Please check your connection or try to reinstall Zivivode from the installer.</source>
        <translation>تعذّر تحميل التحديث. يُرجى التحقق من اتصالك أو إعادة تثبيت Zivivode باستخدام برنامج التثبيت.</translation>
    </message>
    <message>
        <source>Cant extract archive with updates!</source>
        <translation>تعذّر فك ضغط أرشيف التحديثات!</translation>
    </message>
    <message>
        <source>Could not extract the archive with updates. 
Please try to disable your antivirus program or reinstall Zivivode from the installer.</source>
        <translation>تعذّر فك ضغط أرشيف التحديثات. 
يُرجى تعطيل برنامج مكافحة الفيروسات أو إعادة تثبيت Zivivode باستخدام برنامج التثبيت.</translation>
    </message>
    <message>
        <source>Could not start the update. Please try to reinstall Zivivode from the installer.</source>
        <translation>تعذّر بدء التحديث. يُرجى إعادة تثبيت Zivivode باستخدام برنامج التثبيت.</translation>
    </message>
</context>
</TS>