<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>AboutSection</name>
    <message>
        <source>Show license</source>
        <translation>عرض الترخيص</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <source>Username</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>Hide email</source>
        <translation>إخفاء البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Social accounts</source>
        <translation>حسابات التواصل الاجتماعي</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Name is missing</source>
        <translation>لم يُحدَّد اسم</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>فصل</translation>
    </message>
    <message>
        <source>Add social network</source>
        <translation>إضافة شبكة اجتماعية</translation>
    </message>
    <message>
        <source>Add another network</source>
        <translation>إضافة شبكة أخرى</translation>
    </message>
</context>
<context>
    <name>AdvertisingBanner</name>
    <message>
        <source>%1d %2h %3m </source>
        <translation>%1 ي %2 س %3 د </translation>
    </message>
</context>
<context>
    <name>AskPermissionsWindow</name>
    <message>
        <source>Allow</source>
        <translation>سماح</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>رفض</translation>
    </message>
    <message>
        <source>You need to allow Zivivode to make changes to your PC in order to operate correctly. Clicking &lt;strong&gt;Allow&lt;/strong&gt; will redirect you to the User Account Control window to enable the changes. Clicking &lt;strong&gt;Discard&lt;/strong&gt; will close Zivivode.</source>
        <translation>ليعمل Zivivode بشكل صحيح، يجب أن تسمح له بإجراء تغييرات على جهازك. سيؤدي النقر على &lt;strong&gt;سماح&lt;/strong&gt; إلى فتح نافذة التحكم في حساب المستخدم للموافقة على التغييرات. وسيؤدي النقر على &lt;strong&gt;رفض&lt;/strong&gt; إلى إغلاق Zivivode.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>معلومات</translation>
    </message>
</context>
<context>
    <name>BasePart</name>
    <message>
        <source>Sign in with %1</source>
        <translation>تسجيل الدخول عبر %1</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>تذكرني</translation>
    </message>
    <message>
        <source>LOADING</source>
        <translation>جارٍ التحميل</translation>
    </message>
    <message>
        <source>SIGN IN</source>
        <translation>تسجيل الدخول</translation>
    </message>
<message>
        <source>Enter at least %1 characters</source>
        <extracomment>Under the password field; %1 is 6.</extracomment>
        <translation>أدخل %1 أحرف على الأقل</translation>
    </message>
    </context>
<context>
    <name>DisconnectAccountWindow</name>
    <message>
        <source>Disconnect account</source>
        <translation>فصل الحساب</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect your %1 account from Zivivode?</source>
        <translation>هل تريد بالتأكيد فصل حساب %1 عن Zivivode؟</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>فصل</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>DravoLoginWindow</name>
    <message>
        <source>Check your Dravo client</source>
        <translation>تحقّق من برنامج Dravo</translation>
    </message>
</context>
<context>
    <name>Dummy</name>
    <message>
        <source>There are no games yet. Please come back later.</source>
        <translation>لا توجد ألعاب بعد. يُرجى العودة لاحقًا.</translation>
    </message>
</context>
<context>
    <name>ErrorReportWindow</name>
    <message>
        <source>Error report</source>
        <translation>تقرير الخطأ</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Sending error data</source>
        <translation>جارٍ إرسال بيانات الخطأ</translation>
    </message>
    <message>
        <source>A fatal error has occured. The application will be closed.</source>
        <translation>حدث خطأ فادح. سيُغلق التطبيق.</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>الإبلاغ عن مشكلة</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>ErrorWindow</name>
    <message>
        <source>Authorization error. Please log in once again.</source>
        <translation>خطأ في التفويض. يُرجى تسجيل الدخول مرة أخرى.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>FileErrorWindow</name>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>GameAccessItem</name>
    <message>
        <source>Loading game access details...</source>
        <translation>جارٍ تحميل بيانات الوصول إلى الألعاب...</translation>
    </message>
</context>
<context>
    <name>GameComponent</name>
    <message>
        <source>Please close the following applications and try to repair the game once again:</source>
        <translation>يُرجى إغلاق التطبيقات التالية ثم محاولة إصلاح اللعبة مرة أخرى:</translation>
    </message>
    <message>
        <source>Please close the following applications and try to uninstall the game once again:</source>
        <translation>يُرجى إغلاق التطبيقات التالية ثم محاولة إلغاء تثبيت اللعبة مرة أخرى:</translation>
    </message>
    <message>
        <source>Game files are being removed right now. Please try to uninstall the game again in a moment.</source>
        <translation>تجري الآن إزالة ملفات اللعبة. يُرجى محاولة إلغاء تثبيت اللعبة مرة أخرى بعد قليل.</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>تثبيت</translation>
    </message>
    <message>
        <source>BUSY</source>
        <translation>يُرجى الانتظار</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>العب</translation>
    </message>
    <message>
        <source>IN GAME</source>
        <translation>داخل اللعبة</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>شراء</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>جارٍ المعالجة</translation>
    </message>
    <message>
        <source>UNDER MAINTENANCE</source>
        <translation>قيد الصيانة</translation>
    </message>
    <message>
        <source>PLAY IN STEAM</source>
        <translation>العب في STEAM</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>جارٍ البحث عن تحديثات...</translation>
    </message>
    <message>
        <source>Applying patch: %1%</source>
        <translation>جارٍ تطبيق التصحيح: %1%</translation>
    </message>
    <message>
        <source>Applying patches, %1 of %2: %3%</source>
        <translation>جارٍ تطبيق التصحيحات، %1 من %2: %3%</translation>
    </message>
    <message>
        <source>Uninstalling: %1%</source>
        <translation>جارٍ إلغاء التثبيت: %1%</translation>
    </message>
    <message>
        <source>Extracting: %1% %2 Mb remaining</source>
        <translation>جارٍ فك الضغط: %1%، المتبقي %2 ميغابايت</translation>
    </message>
    <message>
        <source>Verifying files: %1%</source>
        <translation>جارٍ التحقق من الملفات: %1%</translation>
    </message>
    <message>
        <source>Repairing data: %1 MB remaining</source>
        <translation>جارٍ إصلاح البيانات: المتبقي %1 ميغابايت</translation>
    </message>
    <message>
        <source>Downloading: %1 of %2 MB at %3 %4, peers: %5, seeds: %6</source>
        <translation>جارٍ التنزيل: %1 من %2 ميغابايت بسرعة %3 %4، النظراء: %5، المصادر: %6</translation>
    </message>
    <message>
        <source>Downloading: %1 of %2 MB, at %3 %4</source>
        <translation>جارٍ التنزيل: %1 من %2 ميغابايت بسرعة %3 %4</translation>
    </message>
    <message>
        <source>kbit/s</source>
        <translation>كيلوبت/ث</translation>
    </message>
    <message>
        <source>Mbit/s</source>
        <translation>ميغابت/ث</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>الدعم</translation>
    </message>
    <message>
        <source>Terms of service</source>
        <translation>شروط الخدمة</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>سياسة الخصوصية</translation>
    </message>
    <message>
        <source>The game is already running under your account. Please change the password if you didn’t run the game.</source>
        <translation>اللعبة قيد التشغيل بالفعل باستخدام حسابك. إذا لم تكن أنت من شغّلها، فيُرجى تغيير كلمة المرور.</translation>
    </message>
    <message>
        <source>Redeem key</source>
        <translation>تفعيل مفتاح</translation>
    </message>
</context>
<context>
    <name>GameInstallWindow</name>
    <message>
        <source>You cannot install the game to the folder that already contains files. Please select another disk or clear the current folder.</source>
        <translation>لا يمكن تثبيت اللعبة في مجلد يحتوي على ملفات. يُرجى اختيار قرص آخر أو إفراغ المجلد الحالي.</translation>
    </message>
    <message>
        <source>You do not have permission to install the game into the selected folder. Select another disk or run Zivivode as an administrator.</source>
        <translation>ليست لديك صلاحية تثبيت اللعبة في المجلد المحدد. اختر قرصًا آخر أو شغّل Zivivode بصلاحيات المسؤول.</translation>
    </message>
    <message>
        <source>Something impossible happened</source>
        <translation>حدث أمر مستحيل</translation>
    </message>
    <message>
        <source>Installation path</source>
        <translation>مسار التثبيت</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>استعراض</translation>
    </message>
    <message>
        <source>Create a shortcut in the Start Menu</source>
        <translation>إنشاء اختصار في قائمة ابدأ</translation>
    </message>
    <message>
        <source>Create a menu entry</source>
        <translation>إنشاء عنصر في قائمة التطبيقات</translation>
    </message>
    <message>
        <source>Required disk space</source>
        <translation>المساحة المطلوبة على القرص</translation>
    </message>
    <message>
        <source>Getting data size...</source>
        <translation>جارٍ حساب حجم البيانات...</translation>
    </message>
    <message>
        <source>Data size unknown</source>
        <translation>حجم البيانات غير معروف</translation>
    </message>
    <message>
        <source>(available %1)</source>
        <translation>(المتاح %1)</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>تثبيت</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Select installation path</source>
        <translation>اختر مسار التثبيت</translation>
    </message>
</context>
<context>
    <name>GameStartErrorWindow</name>
    <message>
        <source>A connection error occurred. Please check your network devices and start the game again.</source>
        <translation>حدث خطأ في الاتصال. يُرجى التحقق من أجهزة الشبكة وتشغيل اللعبة مرة أخرى.</translation>
    </message>
    <message>
        <source>The executable file of the game is not defined. Please contact support.</source>
        <translation>لم يُحدَّد الملف التنفيذي للعبة. يُرجى التواصل مع الدعم.</translation>
    </message>
    <message>
        <source>The executable file of the game was not found. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>لم يُعثر على الملف التنفيذي للعبة. يُرجى التحقق من سلامة ملفات اللعبة في Steam أو التواصل مع الدعم.</translation>
    </message>
    <message>
        <source>The defined executable file is invalid. Please contact support.</source>
        <translation>الملف التنفيذي المحدد غير صالح. يُرجى التواصل مع الدعم.</translation>
    </message>
    <message>
        <source>An unexpected error occurred when starting the game. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>حدث خطأ غير متوقع أثناء تشغيل اللعبة. يُرجى التحقق من سلامة ملفات اللعبة في Steam أو التواصل مع الدعم.</translation>
    </message>
</context>
<context>
    <name>GameUpdateNotification</name>
    <message>
        <source>A new game version is available.</source>
        <translation>يتوفر إصدار جديد من اللعبة.</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>التحديث الآن</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>لاحقًا</translation>
    </message>
</context>
<context>
    <name>GameUpdateWindow</name>
    <message>
        <source>0 bytes</source>
        <translation>0 بايت</translation>
    </message>
    <message>
        <source>Update game</source>
        <translation>تحديث اللعبة</translation>
    </message>
    <message>
        <source> An update (%1) is available for this game.</source>
        <translation> يتوفر تحديث (%1) لهذه اللعبة.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>التحديث الآن</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>System</source>
        <translation>النظام</translation>
    </message>
    <message>
        <source>Hide launcher in tray</source>
        <translation>إخفاء المشغّل في علبة النظام</translation>
    </message>
    <message>
        <source>Use hardware acceleration</source>
        <translation>استخدام تسريع العتاد</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>الحساب</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>تذكرني</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>التنزيلات</translation>
    </message>
    <message>
        <source>Use a P2P connection</source>
        <translation>استخدام اتصال P2P</translation>
    </message>
    <message>
        <source>Update game when launcher starts</source>
        <translation>تحديث اللعبة عند تشغيل المشغّل</translation>
    </message>
</context>
<context>
    <name>HTMLGamePage</name>
    <message>
        <source>Could not load the page content.</source>
        <translation>تعذّر تحميل محتوى الصفحة.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>إعادة المحاولة</translation>
    </message>
</context>
<context>
    <name>HTMLTab</name>
    <message>
        <source>Could not load the page content.</source>
        <translation>تعذّر تحميل محتوى الصفحة.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>إعادة المحاولة</translation>
    </message>
</context>
<context>
    <name>HomeComponent</name>
    <message>
        <source>Could not load the page content.
Please try again later.</source>
        <translation>تعذّر تحميل محتوى الصفحة.
يُرجى المحاولة لاحقًا.</translation>
    </message>
</context>
<context>
    <name>JwtLoginWindow</name>
    <message>
        <source>Authentication failed.
Details: %1.</source>
        <translation>فشلت المصادقة.
التفاصيل: %1.</translation>
    </message>
    <message>
        <source>Close Zivivode</source>
        <translation>إغلاق Zivivode</translation>
    </message>
    <message>
        <source>Loading game access details...</source>
        <translation>جارٍ تحميل بيانات الوصول إلى الألعاب...</translation>
    </message>
</context>
<context>
    <name>LicenseWindow</name>
    <message>
        <source>License agreement</source>
        <translation>الترخيص</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>LoginContextMenu</name>
    <message>
        <source>Mail.ru ID #</source>
        <translation>معرّف Mail.ru #</translation>
    </message>
    <message>
        <source>User ID #</source>
        <translation>معرّف المستخدم #</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>القائمة</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>متصل</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>غير متواجد</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>تسجيل الخروج</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>You need to solve the CAPTCHA to continue</source>
        <translation>للمتابعة، يجب حل اختبار CAPTCHA</translation>
    </message>
    <message>
        <source>Incorrect email/username or password.</source>
        <translation>البريد الإلكتروني/اسم المستخدم أو كلمة المرور غير صحيحة.</translation>
    </message>
    <message>
        <source>Account not activated. Please confirm the email.</source>
        <translation>الحساب غير مفعّل. يُرجى تأكيد البريد الإلكتروني.</translation>
    </message>
    <message>
        <source>Signing in via username/password not allowed.</source>
        <translation>تسجيل الدخول باسم المستخدم وكلمة المرور غير مسموح.</translation>
    </message>
    <message>
        <source>User banned.</source>
        <translation>المستخدم محظور.</translation>
    </message>
    <message>
        <source>Social authentication failed.</source>
        <translation>فشلت المصادقة عبر الشبكة الاجتماعية.</translation>
    </message>
    <message>
        <source>There was a problem with your request: '%1'. Please try again.</source>
        <translation>حدثت مشكلة في طلبك: «%1». يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Please read and accept the Privacy Policy opened in your browser and sign in again.</source>
        <translation>يُرجى قراءة سياسة الخصوصية المفتوحة في متصفحك والموافقة عليها، ثم تسجيل الدخول مرة أخرى.</translation>
    </message>
    <message>
        <source>If the page does not open automatically, please copy and paste the link into the browser.</source>
        <translation>إذا لم تُفتح الصفحة تلقائيًا، فيُرجى نسخ الرابط ولصقه في المتصفح.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Could not open the link. Please try again and follow the instructions in the window that appears.</source>
        <translation>تعذّر فتح الرابط. يُرجى المحاولة مرة أخرى واتباع التعليمات في النافذة التي ستظهر.</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>هل نسيت كلمة المرور؟</translation>
    </message>
    <message>
        <source>Create an account</source>
        <translation>إنشاء حساب</translation>
    </message>
    <message>
        <source>Some games are not available for playing due to maintenance</source>
        <translation>بعض الألعاب غير متاحة للعب بسبب الصيانة</translation>
    </message>
</context>
<context>
    <name>MailruLoginWindow</name>
    <message>
        <source>Authentication in progress</source>
        <translation>جارٍ التحقق من الهوية</translation>
    </message>
    <message>
        <source>Check your Mail.ru client</source>
        <translation>تحقّق من برنامج Mail.ru</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Please close the following applications and try to update the game once again:</source>
        <translation>يُرجى إغلاق التطبيقات التالية ثم محاولة تحديث اللعبة مرة أخرى:</translation>
    </message>
    <message>
        <source>Could not install the game. Please check your internet connection and try again.</source>
        <translation>تعذّر تثبيت اللعبة. يُرجى التحقق من اتصالك بالإنترنت والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Game installation failed with error
%1
Please, try again.</source>
        <translation>فشل تثبيت اللعبة بسبب خطأ:
%1
يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Game starting failed with error: Invalid game URL. Please contact support.</source>
        <translation>فشل تشغيل اللعبة: عنوان URL للعبة غير صالح. يُرجى التواصل مع الدعم.</translation>
    </message>
    <message>
        <source>Can’t close launcher while game is running</source>
        <translation>لا يمكن إغلاق المشغّل أثناء تشغيل اللعبة</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Additional software is required to proceed with game installation. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will redirect you to the User Account Control window to enable additional software installation.</source>
        <translation>يتطلب تثبيت اللعبة برامج إضافية. سيؤدي النقر على &lt;strong&gt;متابعة&lt;/strong&gt; إلى فتح نافذة التحكم في حساب المستخدم للسماح بتثبيت البرامج الإضافية.</translation>
    </message>
</context>
<context>
    <name>MainWindowContent</name>
    <message>
        <source>Home</source>
        <translation>الرئيسية</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>المكتبة</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>اللعبة</translation>
    </message>
    <message>
        <source>News</source>
        <translation>الأخبار</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>المتجر</translation>
    </message>
    <message>
        <source>All news</source>
        <translation>كل الأخبار</translation>
    </message>
    <message>
        <source>Extracting</source>
        <translation>فك الضغط</translation>
    </message>
    <message>
        <source>Repairing</source>
        <translation>الإصلاح</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>التنزيل</translation>
    </message>
</context>
<context>
    <name>MaintenanceWindow</name>
    <message>
        <source>You will be able to play the game after maintenance is finished.</source>
        <translation>ستتمكن من اللعب بعد انتهاء الصيانة.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>NewsScreen</name>
    <message>
        <source>Cannot load the news article — please try again later.</source>
        <translation>تعذّر تحميل الخبر — يُرجى المحاولة لاحقًا.</translation>
    </message>
    <message>
        <source>Cannot load the list of news articles — please try again later.</source>
        <translation>تعذّر تحميل قائمة الأخبار — يُرجى المحاولة لاحقًا.</translation>
    </message>
</context>
<context>
    <name>NotEnoughDiskSpaceWindow</name>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>OneNewsScreen</name>
    <message>
        <source>All news</source>
        <translation>كل الأخبار</translation>
    </message>
    <message>
        <source>Cannot load the news article — please try again later.</source>
        <translation>تعذّر تحميل الخبر — يُرجى المحاولة لاحقًا.</translation>
    </message>
</context>
<context>
    <name>OpenUrlExternallyWindow</name>
    <message>
        <source>You will be redirected to the website in a few seconds. If it does not happen automatically, please copy and paste the link into the browser.</source>
        <translation>ستنتقل إلى الموقع خلال ثوانٍ. إذا لم يحدث ذلك تلقائيًا، فيُرجى نسخ الرابط ولصقه في المتصفح.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>نسخ الرابط</translation>
    </message>
</context>
<context>
    <name>OptionsButton</name>
    <message>
        <source>Options</source>
        <translation>الخيارات</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>تثبيت</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>المجتمع</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>الدعم</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>إصلاح</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>إلغاء التثبيت</translation>
    </message>
</context>
<context>
    <name>PlatformLoginWindow</name>
    <message>
        <source>Authorization in progress</source>
        <translation>جارٍ التفويض</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>فشلت المصادقة.</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>خطأ: </translation>
    </message>
    <message>
        <source>The email could not be sent.</source>
        <translation>تعذّر إرسال البريد الإلكتروني.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Enter your email address</source>
        <translation>أدخل عنوان بريدك الإلكتروني</translation>
    </message>
    <message>
        <source>Email sent</source>
        <translation>تم إرسال البريد</translation>
    </message>
    <message>
        <source>We’ll send a confirmation email to this address</source>
        <translation>سنرسل رسالة تأكيد إلى هذا العنوان</translation>
    </message>
    <message>
        <source>Please check your email and confirm the registration. 

After that, launch the game again.</source>
        <translation>يُرجى التحقق من بريدك الإلكتروني وتأكيد التسجيل. 

ثم شغّل اللعبة مرة أخرى.</translation>
    </message>
    <message>
        <source>Invalid email address</source>
        <translation>عنوان البريد الإلكتروني غير صالح</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>جارٍ التحميل...</translation>
    </message>
</context>
<context>
    <name>RedeemWindow</name>
    <message>
        <source>You can't redeem an empty key</source>
        <translation>لا يمكن تفعيل مفتاح فارغ</translation>
    </message>
    <message>
        <source>Key redemption failed. Check if the key is correct or contact support.</source>
        <translation>فشل تفعيل المفتاح. تحقّق من صحة المفتاح أو تواصل مع الدعم.</translation>
    </message>
    <message>
        <source>You have already activated this game package</source>
        <translation>لقد فعّلت حزمة اللعبة هذه من قبل</translation>
    </message>
    <message>
        <source>This key is invalid, please try another one</source>
        <translation>هذا المفتاح غير صالح، يُرجى تجربة مفتاح آخر</translation>
    </message>
    <message>
        <source>Key Redemption</source>
        <translation>تفعيل المفتاح</translation>
    </message>
    <message>
        <source>Enter game key</source>
        <translation>أدخل مفتاح اللعبة</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>شكرًا لك!</translation>
    </message>
    <message>
        <source>You now own the game. It is ready for installation.</source>
        <translation>أصبحت تملك اللعبة الآن، وهي جاهزة للتثبيت.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>جارٍ التحميل...</translation>
    </message>
    <message>
        <source>Redeem</source>
        <translation>تفعيل</translation>
    </message>
</context>
<context>
    <name>RegionsComboBox</name>
    <message>
        <source>Loading...</source>
        <translation>جارٍ التحميل...</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>المنطقة</translation>
    </message>
    <message>
        <source>Changing region will affect your in-game purchases, characters and game patches</source>
        <translation>سيؤثر تغيير المنطقة في مشترياتك داخل اللعبة وشخصياتك وتصحيحات اللعبة</translation>
    </message>
</context>
<context>
    <name>RequestRestartWindow</name>
    <message>
        <source>Restart required</source>
        <translation>يلزم إعادة التشغيل</translation>
    </message>
    <message>
        <source>Some changes will take effect after you restart launcher.</source>
        <translation>ستُطبَّق بعض التغييرات بعد إعادة تشغيل المشغّل.</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>إعادة التشغيل الآن</translation>
    </message>
    <message>
        <source>Restart later</source>
        <translation>لاحقًا</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>الدردشة</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>الحساب</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>استعادة الإعدادات الافتراضية</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>SocialLinkingWindow</name>
    <message>
        <source>Connect your social networks
and find friends to play with</source>
        <translation>اربط شبكاتك الاجتماعية
وابحث عن أصدقاء للعب معهم</translation>
    </message>
    <message>
        <source>Connect %1</source>
        <translation>ربط %1</translation>
    </message>
    <message>
        <source>Don’t show this window again</source>
        <translation>عدم إظهار هذه النافذة مرة أخرى</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>تخطٍّ</translation>
    </message>
</context>
<context>
    <name>SocialList</name>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
</context>
<context>
    <name>StorePage</name>
    <message>
        <source>Forward</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>إعادة التحميل</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Cannot load Steam overlay</source>
        <translation>تعذّر تحميل واجهة Steam المضمّنة</translation>
    </message>
    <message>
        <source>Cannot load store</source>
        <translation>تعذّر تحميل المتجر</translation>
    </message>
    <message>
        <source>Please wait — the store will now open without using Steam overlay</source>
        <translation>يُرجى الانتظار — سيُفتح المتجر الآن دون واجهة Steam المضمّنة</translation>
    </message>
    <message>
        <source>Something went wrong...</source>
        <translation>حدث خطأ ما...</translation>
    </message>
    <message>
        <source>Refresh page</source>
        <translation>إعادة تحميل الصفحة</translation>
    </message>
</context>
<context>
    <name>StoreScreen</name>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
</context>
<context>
    <name>SystemTrayIcon</name>
    <message>
        <source>Notification</source>
        <translation>إشعار</translation>
    </message>
    <message>
        <source>You can find Zivivode in your system tray now</source>
        <translation>يمكنك الآن العثور على Zivivode في علبة النظام</translation>
    </message>
</context>
<context>
    <name>UninstallWindow</name>
    <message>
        <source>Uninstall the game?</source>
        <translation>إلغاء تثبيت اللعبة؟</translation>
    </message>
    <message>
        <source>Are you sure you want to uninstall %1? 

 Uninstalling the game will clear the content in the folder: 
 %2</source>
        <translation>هل تريد بالتأكيد إلغاء تثبيت %1؟ 

 سيؤدي إلغاء التثبيت إلى حذف محتوى المجلد: 
 %2</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>إلغاء التثبيت</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>ZivivodeUpdateWindow</name>
    <message>
        <source>Progress: %1% </source>
        <translation>التقدم: %1% </translation>
    </message>
    <message>
        <source>Downloading launcher update</source>
        <translation>جارٍ تنزيل تحديث المشغّل</translation>
    </message>
    <message>
        <source>Unpacking launcher update</source>
        <translation>جارٍ فك ضغط تحديث المشغّل</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>جارٍ البحث عن تحديثات</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>التحديث</translation>
    </message>
</context>
</TS>