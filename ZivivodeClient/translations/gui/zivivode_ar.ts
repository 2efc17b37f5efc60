<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>AboutSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/AboutSection.qml" line="+63"/>
        <source>Show license</source>
        <translation>عرض الترخيص</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/AccountSection.qml" line="+121"/>
        <source>Username</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Hide email</source>
        <translation>إخفاء البريد الإلكتروني</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Social accounts</source>
        <translation>حسابات التواصل الاجتماعي</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Name is missing</source>
        <translation>لم يُحدَّد اسم</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Disconnect</source>
        <translation>فصل</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Add social network</source>
        <translation>إضافة شبكة اجتماعية</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add another network</source>
        <translation>إضافة شبكة أخرى</translation>
    </message>
</context>
<context>
    <name>AdvertisingBanner</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/AdBanners/AdvertisingBanner.qml" line="+332"/>
        <source>%1d %2h %3m </source>
        <translation>%1 ي %2 س %3 د </translation>
    </message>
</context>
<context>
    <name>AskPermissionsWindow</name>
    <message>
        <location filename="../../uiassets/qml/AskPermissionsWindow/AskPermissionsWindow.qml" line="+14"/>
        <source>Allow</source>
        <translation>سماح</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard</source>
        <translation>رفض</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You need to allow Zivivode to make changes to your PC in order to operate correctly. Clicking &lt;strong&gt;Allow&lt;/strong&gt; will ask your system for administrator rights to prepare Zivivode&apos;s folder: you may be asked for an administrator&apos;s password. Clicking &lt;strong&gt;Discard&lt;/strong&gt; will close Zivivode.</source>
        <translation>ليعمل Zivivode بشكل صحيح، يجب أن تسمح له بإجراء تغييرات على جهازك. سيؤدي النقر على &lt;strong&gt;سماح&lt;/strong&gt; إلى طلب صلاحيات المسؤول من النظام لتجهيز مجلد Zivivode، وقد تُطلب منك كلمة مرور المسؤول. وسيؤدي النقر على &lt;strong&gt;رفض&lt;/strong&gt; إلى إغلاق Zivivode.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Info</source>
        <translation>معلومات</translation>
    </message>
</context>
<context>
    <name>BasePart</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/BasePart.qml" line="+31"/>
        <source>Sign in with %1</source>
        <translation>تسجيل الدخول عبر %1</translation>
    </message>
    <message>
        <location line="+205"/>
        <source>Email</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Username</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Remember me</source>
        <translation>تذكرني</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>LOADING</source>
        <translation>جارٍ التحميل</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SIGN IN</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Could not connect to the server. Please check your internet connection and try again.</source>
        <translation>تعذّر الاتصال بالخادم. يُرجى التحقق من اتصالك بالإنترنت والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Try again</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <location line="-161"/>
        <source>Enter at least %1 characters</source>
        <extracomment>Under the password field; %1 is 6.</extracomment>
        <translation>أدخل %1 أحرف على الأقل</translation>
    </message>
</context>
<context>
    <name>DisconnectAccountWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/DisconnectAccountWindow.qml" line="+14"/>
        <source>Disconnect account</source>
        <translation>فصل الحساب</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Are you sure you want to disconnect your %1 account from Zivivode?</source>
        <translation>هل تريد بالتأكيد فصل حساب %1 عن Zivivode؟</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Disconnect</source>
        <translation>فصل</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>DravoLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/DravoLoginWindow/DravoLoginWindow.qml" line="+12"/>
        <source>Check your Dravo client</source>
        <translation>تحقّق من برنامج Dravo</translation>
    </message>
</context>
<context>
    <name>Dummy</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/Dummy.qml" line="+24"/>
        <source>There are no games yet. Please come back later.</source>
        <translation>لا توجد ألعاب بعد. يُرجى العودة لاحقًا.</translation>
    </message>
</context>
<context>
    <name>ErrorReportWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorReportWindow/ErrorReportWindow.qml" line="+41"/>
        <source>Error report</source>
        <translation>تقرير الخطأ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Sending error data</source>
        <translation>جارٍ إرسال بيانات الخطأ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A fatal error has occured. The application will be closed.</source>
        <translation>حدث خطأ فادح. سيُغلق التطبيق.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Report an issue</source>
        <translation>الإبلاغ عن مشكلة</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>ErrorWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/ErrorWindow.qml" line="+14"/>
        <source>Authorization error. Please log in once again.</source>
        <translation>خطأ في التفويض. يُرجى تسجيل الدخول مرة أخرى.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>FileErrorWindow</name>
    <message>
        <location filename="../../uiassets/qml/FileErrorWindow/FileErrorWindow.qml" line="+28"/>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>GameAccessItem</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/GameAccessItem.qml" line="+27"/>
        <source>Loading game access details...</source>
        <translation>جارٍ تحميل بيانات الوصول إلى الألعاب...</translation>
    </message>
</context>
<context>
    <name>GameComponent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/GameComponent.qml" line="+126"/>
        <source>Please close the following applications and try to repair the game once again:</source>
        <translation>يُرجى إغلاق التطبيقات التالية ثم محاولة إصلاح اللعبة مرة أخرى:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please close the following applications and try to uninstall the game once again:</source>
        <translation>يُرجى إغلاق التطبيقات التالية ثم محاولة إلغاء تثبيت اللعبة مرة أخرى:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Game files are being removed right now. Please try to uninstall the game again in a moment.</source>
        <translation>تجري الآن إزالة ملفات اللعبة. يُرجى محاولة إلغاء تثبيت اللعبة مرة أخرى بعد قليل.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing was removed: another disk is mounted inside the game&apos;s folder, at:
%1
The game stays installed. Unmount that disk, then choose Uninstall again.</source>
        <translation>لم تتم إزالة أي شيء: هناك قرص آخر مُركَّب داخل مجلد اللعبة، في:
%1
تبقى اللعبة مثبّتة. ألغِ تركيب ذلك القرص، ثم اختر «إلغاء التثبيت» مرة أخرى.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing was removed: the launcher could not lock the game&apos;s folder, so another launcher could change it at the same time:
%1
The game stays installed.</source>
        <translation>لم تتم إزالة أي شيء: تعذّر على المشغّل قفل مجلد اللعبة، وكان بإمكان مشغّل آخر تغييره في الوقت نفسه:
%1
تبقى اللعبة مثبّتة.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Another launcher is working on this game&apos;s files. Please try to uninstall the game again once it has finished.</source>
        <translation>يعمل مشغّل آخر على ملفات هذه اللعبة. يُرجى محاولة إلغاء تثبيت اللعبة مرة أخرى بعد انتهائه.</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>INSTALL</source>
        <translation>تثبيت</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BUSY</source>
        <translation>يُرجى الانتظار</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PLAY</source>
        <translation>العب</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IN GAME</source>
        <translation>داخل اللعبة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UPDATE</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>REPAIR</source>
        <translation>إصلاح</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Buy</source>
        <translation>شراء</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Processing</source>
        <translation>جارٍ المعالجة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UNDER MAINTENANCE</source>
        <translation>قيد الصيانة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PLAY IN STEAM</source>
        <translation>العب في STEAM</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Checking for updates...</source>
        <translation>جارٍ البحث عن تحديثات...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applying patch: %1%</source>
        <translation>جارٍ تطبيق التصحيح: %1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applying patches, %1 of %2: %3%</source>
        <translation>جارٍ تطبيق التصحيحات، %1 من %2: %3%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uninstalling: %1%</source>
        <translation>جارٍ إلغاء التثبيت: %1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extracting: %1% %2 Mb remaining</source>
        <translation>جارٍ فك الضغط: %1%، المتبقي %2 ميغابايت</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verifying files: %1%</source>
        <translation>جارٍ التحقق من الملفات: %1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installing additional software</source>
        <translation>جارٍ تثبيت البرامج الإضافية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting for your permission to install additional software</source>
        <translation>في انتظار إذنك لتثبيت البرامج الإضافية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repairing data: %1 MB remaining</source>
        <translation>جارٍ إصلاح البيانات: المتبقي %1 ميغابايت</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No data has arrived for a while. Trying again</source>
        <extracomment>A download gets no data; the launcher waits for them and asks again.</extracomment>
        <translation>لم تصل أي بيانات منذ مدة. جارٍ إعادة المحاولة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading: %1 of %2 MB at %3 %4, peers: %5, seeds: %6</source>
        <translation>جارٍ التنزيل: %1 من %2 ميغابايت بسرعة %3 %4، النظراء: %5، المصادر: %6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading: %1 of %2 MB, at %3 %4</source>
        <translation>جارٍ التنزيل: %1 من %2 ميغابايت بسرعة %3 %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloading: %1 of %2 MB, peers: %3, seeds: %4</source>
        <extracomment>Before the download has measured its speed.</extracomment>
        <translation>جارٍ التنزيل: %1 من %2 ميغابايت، النظراء: %3، المصادر: %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloading: %1 of %2 MB</source>
        <extracomment>Before the download has measured its speed.</extracomment>
        <translation>جارٍ التنزيل: %1 من %2 ميغابايت</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kbit/s</source>
        <translation>كيلوبت/ث</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mbit/s</source>
        <translation>ميغابت/ث</translation>
    </message>
    <message>
        <location line="+206"/>
        <source>Support</source>
        <translation>الدعم</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Terms of service</source>
        <translation>شروط الخدمة</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Privacy Policy</source>
        <translation>سياسة الخصوصية</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>The game is already running under your account. Please change the password if you didn’t run the game.</source>
        <translation>اللعبة قيد التشغيل بالفعل باستخدام حسابك. إذا لم تكن أنت من شغّلها، فيُرجى تغيير كلمة المرور.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Redeem key</source>
        <translation>تفعيل مفتاح</translation>
    </message>
</context>
<context>
    <name>GameInstallWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/GameInstallWindow.qml" line="+141"/>
        <source>You cannot install the game to the folder that already contains files. Please select another disk or clear the current folder.</source>
        <translation>لا يمكن تثبيت اللعبة في مجلد يحتوي على ملفات. يُرجى اختيار قرص آخر أو إفراغ المجلد الحالي.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You do not have permission to install the game into the selected folder. Select another disk or run Zivivode as an administrator.</source>
        <translation>ليست لديك صلاحية تثبيت اللعبة في المجلد المحدد. اختر قرصًا آخر أو شغّل Zivivode بصلاحيات المسؤول.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Something impossible happened</source>
        <translation>حدث أمر مستحيل</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Installation path</source>
        <translation>مسار التثبيت</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Browse</source>
        <translation>استعراض</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Create a shortcut in the Start Menu</source>
        <translation>إنشاء اختصار في قائمة ابدأ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create a menu entry</source>
        <translation>إنشاء عنصر في قائمة التطبيقات</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Required disk space</source>
        <translation>المساحة المطلوبة على القرص</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Getting data size...</source>
        <translation>جارٍ حساب حجم البيانات...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data size unknown</source>
        <translation>حجم البيانات غير معروف</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>(available %1)</source>
        <translation>(المتاح %1)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Install</source>
        <translation>تثبيت</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Select installation path</source>
        <translation>اختر مسار التثبيت</translation>
    </message>
</context>
<context>
    <name>GameStartErrorWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorWindows/GameStartErrorWindow.qml" line="+13"/>
        <source>A connection error occurred. Please check your network devices and start the game again.</source>
        <translation>حدث خطأ في الاتصال. يُرجى التحقق من أجهزة الشبكة وتشغيل اللعبة مرة أخرى.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The executable file of the game is not defined. Please contact support.</source>
        <translation>لم يُحدَّد الملف التنفيذي للعبة. يُرجى التواصل مع الدعم.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The executable file of the game was not found. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>لم يُعثر على الملف التنفيذي للعبة. يُرجى التحقق من سلامة ملفات اللعبة في Steam أو التواصل مع الدعم.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The defined executable file is invalid. Please contact support.</source>
        <translation>الملف التنفيذي المحدد غير صالح. يُرجى التواصل مع الدعم.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An unexpected error occurred when starting the game. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>حدث خطأ غير متوقع أثناء تشغيل اللعبة. يُرجى التحقق من سلامة ملفات اللعبة في Steam أو التواصل مع الدعم.</translation>
    </message>
</context>
<context>
    <name>GameUpdateNotification</name>
    <message>
        <location filename="../../uiassets/qml/UI/GameUpdateNotification.qml" line="+40"/>
        <source>A new game version is available.</source>
        <translation>يتوفر إصدار جديد من اللعبة.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update now</source>
        <translation>التحديث الآن</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Later</source>
        <translation>لاحقًا</translation>
    </message>
</context>
<context>
    <name>GameUpdateWindow</name>
    <message>
        <location filename="../../uiassets/qml/UI/GameUpdateWindow.qml" line="+9"/>
        <location line="+8"/>
        <source>0 bytes</source>
        <translation>٠ بايت</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update game</source>
        <translation>تحديث اللعبة</translation>
    </message>
    <message>
        <location line="+60"/>
        <source> An update (%1) is available for this game.</source>
        <translation> يتوفر تحديث (%1) لهذه اللعبة.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update now</source>
        <translation>التحديث الآن</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/GeneralSection.qml" line="+69"/>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>System</source>
        <translation>النظام</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Hide launcher in tray</source>
        <translation>إخفاء المشغّل في علبة النظام</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Use hardware acceleration</source>
        <translation>استخدام تسريع العتاد</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Account</source>
        <translation>الحساب</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remember me</source>
        <translation>تذكرني</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Downloads</source>
        <translation>التنزيلات</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Use a P2P connection</source>
        <translation>استخدام اتصال P2P</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Update game when launcher starts</source>
        <translation>تحديث اللعبة عند تشغيل المشغّل</translation>
    </message>
</context>
<context>
    <name>HTMLGamePage</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HTMLGamePage.qml" line="+77"/>
        <source>Could not load the page content.</source>
        <translation>تعذّر تحميل محتوى الصفحة.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Try again</source>
        <translation>إعادة المحاولة</translation>
    </message>
</context>
<context>
    <name>HTMLTab</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HTMLTab.qml" line="+69"/>
        <source>Could not load the page content.</source>
        <translation>تعذّر تحميل محتوى الصفحة.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Try again</source>
        <translation>إعادة المحاولة</translation>
    </message>
</context>
<context>
    <name>HomeComponent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HomeComponent.qml" line="+90"/>
        <source>Could not load the page content.
Please try again later.</source>
        <translation>تعذّر تحميل محتوى الصفحة.
يُرجى المحاولة لاحقًا.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Try again</source>
        <translation>إعادة المحاولة</translation>
    </message>
</context>
<context>
    <name>InfoWindow</name>
    <message>
        <source>Info</source>
        <translation>معلومات</translation>
    </message>
</context>
<context>
    <name>JwtLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/JwtLoginWindow/JwtLoginWindow.qml" line="+62"/>
        <source>Authentication failed.
Details: %1.</source>
        <translation>فشلت المصادقة.
التفاصيل: %1.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Close Zivivode</source>
        <translation>إغلاق Zivivode</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Loading game access details...</source>
        <translation>جارٍ تحميل بيانات الوصول إلى الألعاب...</translation>
    </message>
</context>
<context>
    <name>LicenseWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/LicenseWindow.qml" line="+28"/>
        <source>License agreement</source>
        <translation>الترخيص</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>LoginContextMenu</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/LoginContextMenu.qml" line="+43"/>
        <source>Mail.ru ID #</source>
        <translation>معرّف Mail.ru #</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User ID #</source>
        <translation>معرّف المستخدم #</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Menu</source>
        <translation>القائمة</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>Online</source>
        <translation>متصل</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Away</source>
        <translation>غير متواجد</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Log out</source>
        <translation>تسجيل الخروج</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/LoginWindow.qml" line="+37"/>
        <source>You need to solve the CAPTCHA to continue</source>
        <translation>للمتابعة، يجب حل اختبار CAPTCHA</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Incorrect email/username or password.</source>
        <translation>البريد الإلكتروني/اسم المستخدم أو كلمة المرور غير صحيحة.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Account not activated. Please confirm the email.</source>
        <translation>الحساب غير مفعّل. يُرجى تأكيد البريد الإلكتروني.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signing in via username/password not allowed.</source>
        <translation>تسجيل الدخول باسم المستخدم وكلمة المرور غير مسموح.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User banned.</source>
        <translation>المستخدم محظور.</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>Social authentication failed.</source>
        <translation>فشلت المصادقة عبر الشبكة الاجتماعية.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There was a problem with your request: &apos;%1&apos;. Please try again.</source>
        <translation>حدثت مشكلة في طلبك: «%1». يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <location line="+154"/>
        <source>Please read and accept the Privacy Policy opened in your browser and sign in again.</source>
        <translation>يُرجى قراءة سياسة الخصوصية المفتوحة في متصفحك والموافقة عليها، ثم تسجيل الدخول مرة أخرى.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the page does not open automatically, please copy and paste the link into the browser.</source>
        <translation>إذا لم تُفتح الصفحة تلقائيًا، فيُرجى نسخ الرابط ولصقه في المتصفح.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Could not open your browser. Please copy the link and paste it into the browser to sign in.</source>
        <translation>تعذّر فتح متصفحك. يُرجى نسخ الرابط ولصقه في المتصفح لتسجيل الدخول.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Info</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The sign-in link still works until you start a new sign-in: if you copied it, paste it into your browser to sign in.</source>
        <translation>يظل رابط تسجيل الدخول صالحًا حتى تبدأ تسجيل دخول جديدًا: إذا كنت قد نسخته، فالصقه في متصفحك لتسجيل الدخول.</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Forgot your password?</source>
        <translation>هل نسيت كلمة المرور؟</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Create an account</source>
        <translation>إنشاء حساب</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Some games are not available for playing due to maintenance</source>
        <translation>بعض الألعاب غير متاحة للعب بسبب الصيانة</translation>
    </message>
</context>
<context>
    <name>MailruLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/MailruLoginWindow/MailruLoginWindow.qml" line="+13"/>
        <source>Authentication in progress</source>
        <translation>جارٍ التحقق من الهوية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check your Mail.ru client</source>
        <translation>تحقّق من برنامج Mail.ru</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/MainWindow.qml" line="+391"/>
        <source>Please close the following applications and try to update the game once again:</source>
        <translation>يُرجى إغلاق التطبيقات التالية ثم محاولة تحديث اللعبة مرة أخرى:</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>and %1 more</source>
        <translation>و%1 أخرى</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>(the launcher&apos;s log names them)</source>
        <translation>(يذكرها سجل المشغّل)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The repair of the game did not complete:
%1
These files of the game are still missing or damaged:
%2
The game cannot be played until a repair completes. Please try again later; if the repair fails again, contact support and send them the launcher&apos;s log from:
%3</source>
        <translation>لم يكتمل إصلاح اللعبة:
%1
لا تزال ملفات اللعبة هذه مفقودة أو تالفة:
%2
لا يمكن تشغيل اللعبة حتى يكتمل الإصلاح. يُرجى المحاولة لاحقًا؛ وإذا فشل الإصلاح مرة أخرى، فتواصل مع الدعم وأرسل إليهم سجل المشغّل من:
%3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The update of the game did not complete:
%1
The launcher could not put back these files of the game:
%2
The game is now neither the build it had nor the new one and cannot be played. Click REPAIR: the repair restores the game&apos;s files.</source>
        <translation>لم يكتمل تحديث اللعبة:
%1
تعذّر على المشغّل إعادة ملفات اللعبة هذه:
%2
لم تعد اللعبة بالإصدار الذي كان لديها ولا بالإصدار الجديد، ولا يمكن تشغيلها. انقر «إصلاح»: يستعيد الإصلاح ملفات اللعبة.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The repair of the game stopped before it ended:
%1
The launcher had begun to write the game&apos;s files, and no repair has completed since, so the game cannot be played until one does. REPAIR starts the repair again: please try again later; if the repair fails again, contact support and send them the launcher&apos;s log from:
%2</source>
        <translation>توقف إصلاح اللعبة قبل أن ينتهي:
%1
كان المشغّل قد بدأ كتابة ملفات اللعبة، ولم يكتمل أي إصلاح منذ ذلك الحين، لذا لا يمكن تشغيل اللعبة حتى يكتمل إصلاح. يؤدي النقر على «إصلاح» إلى بدء الإصلاح من جديد: يُرجى المحاولة لاحقًا؛ وإذا فشل الإصلاح مرة أخرى، فتواصل مع الدعم وأرسل إليهم سجل المشغّل من:
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update of the game stopped before it ended:
%1
It was writing the whole game and had begun to write its files, so the game is now neither the build it had nor the new one and cannot be played. Click REPAIR: the repair writes the game&apos;s files again.</source>
        <translation>توقف تحديث اللعبة قبل أن ينتهي:
%1
كان يكتب اللعبة كاملةً وقد بدأ كتابة ملفاتها، لذا لم تعد اللعبة بالإصدار الذي كان لديها ولا بالإصدار الجديد، ولا يمكن تشغيلها. انقر «إصلاح»: يعيد الإصلاح كتابة ملفات اللعبة.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1
The launcher&apos;s record of what the update had changed could not be trusted, so nothing was put back. The game cannot be played until a repair completes. Click REPAIR: the repair restores the game&apos;s files.</source>
        <translation>%1
تعذّر الوثوق بسجل المشغّل لما غيّره التحديث، لذا لم تتم إعادة أي شيء. لا يمكن تشغيل اللعبة حتى يكتمل الإصلاح. انقر «إصلاح»: يستعيد الإصلاح ملفات اللعبة.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1
The launcher could not lock the game&apos;s folder, so nothing was put back. The game cannot be played until a repair completes, and a repair too needs a folder the launcher can lock: move the game to a folder on another disk, then click REPAIR.</source>
        <translation>%1
تعذّر على المشغّل قفل مجلد اللعبة، لذا لم تتم إعادة أي شيء. لا يمكن تشغيل اللعبة حتى يكتمل الإصلاح، والإصلاح أيضًا يحتاج إلى مجلد يستطيع المشغّل قفله: انقل اللعبة إلى مجلد على قرص آخر، ثم انقر «إصلاح».</translation>
    </message>
    <message>
        <location line="+218"/>
        <source>The update could not reach the server. Please check your internet connection and try again; the update will go on from what it has already downloaded.
The installed version of the game stays as it was and can still be played.</source>
        <translation>تعذّر على التحديث الوصول إلى الخادم. يُرجى التحقق من اتصالك بالإنترنت والمحاولة مرة أخرى؛ سيكمل التحديث مما تم تنزيله بالفعل.
يبقى الإصدار المثبّت من اللعبة كما هو ويمكن اللعب به.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update could not reach the server. Please check your internet connection and try again; the update will go on from what it has already downloaded.
The installed version of the game stays as it was.</source>
        <translation>تعذّر على التحديث الوصول إلى الخادم. يُرجى التحقق من اتصالك بالإنترنت والمحاولة مرة أخرى؛ سيكمل التحديث مما تم تنزيله بالفعل.
يبقى الإصدار المثبّت من اللعبة كما هو.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not repair the game. Please check your internet connection and try again.</source>
        <translation>تعذّر إصلاح اللعبة. يُرجى التحقق من اتصالك بالإنترنت والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not update the game. Please check your internet connection and try again.</source>
        <translation>تعذّر تحديث اللعبة. يُرجى التحقق من اتصالك بالإنترنت والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not install the game. Please check your internet connection and try again.</source>
        <translation>تعذّر تثبيت اللعبة. يُرجى التحقق من اتصالك بالإنترنت والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The repair of the game did not complete: the launcher did not run an installer of the game:
%1
Another repair will not help. Please contact support and send them the launcher&apos;s log from:
%2</source>
        <translation>لم يكتمل إصلاح اللعبة: لم يشغّل المشغّل أحد برامج تثبيت اللعبة:
%1
لن يفيد إصلاح آخر. يُرجى التواصل مع الدعم وإرسال سجل المشغّل إليهم من:
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The repair of the game did not complete:
%1
Please try again later. If the repair fails again, contact support and send them the launcher&apos;s log from:
%2</source>
        <translation>لم يكتمل إصلاح اللعبة:
%1
يُرجى المحاولة لاحقًا. وإذا فشل الإصلاح مرة أخرى، فتواصل مع الدعم وأرسل إليهم سجل المشغّل من:
%2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The update of the game did not complete:
%1
The installed version of the game stays as it was and can still be played.</source>
        <translation>لم يكتمل تحديث اللعبة:
%1
يبقى الإصدار المثبّت من اللعبة كما هو ويمكن اللعب به.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update of the game did not complete:
%1
The installed version of the game stays as it was. UPDATE starts the update again.</source>
        <translation>لم يكتمل تحديث اللعبة:
%1
يبقى الإصدار المثبّت من اللعبة كما هو. يؤدي النقر على «تحديث» إلى بدء التحديث من جديد.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update of the game did not complete:
%1
The installed version of the game stays as it was.</source>
        <translation>لم يكتمل تحديث اللعبة:
%1
يبقى الإصدار المثبّت من اللعبة كما هو.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Game installation failed with error
%1
Please, try again.</source>
        <translation>فشل تثبيت اللعبة بسبب خطأ:
%1
يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>This web game cannot start: the built-in browser could not be started.</source>
        <translation>لا يمكن تشغيل لعبة الويب هذه: تعذّر تشغيل المتصفح المدمج.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Game starting failed with error: Invalid game URL. Please contact support.</source>
        <translation>فشل تشغيل اللعبة: عنوان URL للعبة غير صالح. يُرجى التواصل مع الدعم.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Some of the game&apos;s files could not be removed. They are still in:
%1
You can delete them yourself.</source>
        <translation>تعذّرت إزالة بعض ملفات اللعبة. لا تزال موجودة في:
%1
يمكنك حذفها بنفسك.</translation>
    </message>
    <message>
        <location line="+153"/>
        <source>Can’t close launcher while game is running</source>
        <translation>لا يمكن إغلاق المشغّل أثناء تشغيل اللعبة</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Additional software is required to proceed with the game update. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will run the publisher&apos;s installer with administrator rights: your system may ask you for an administrator&apos;s password.</source>
        <translation>يتطلب تحديث اللعبة برامج إضافية. سيؤدي النقر على &lt;strong&gt;متابعة&lt;/strong&gt; إلى تشغيل برنامج التثبيت الخاص بالناشر بصلاحيات المسؤول، وقد يطلب منك النظام كلمة مرور المسؤول.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Additional software is required to proceed with the game repair. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will run the publisher&apos;s installer with administrator rights: your system may ask you for an administrator&apos;s password.</source>
        <translation>يتطلب إصلاح اللعبة برامج إضافية. سيؤدي النقر على &lt;strong&gt;متابعة&lt;/strong&gt; إلى تشغيل برنامج التثبيت الخاص بالناشر بصلاحيات المسؤول، وقد يطلب منك النظام كلمة مرور المسؤول.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Additional software is required to proceed with game installation. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will run the publisher&apos;s installer with administrator rights: your system may ask you for an administrator&apos;s password.</source>
        <translation>يتطلب تثبيت اللعبة برامج إضافية. سيؤدي النقر على &lt;strong&gt;متابعة&lt;/strong&gt; إلى تشغيل برنامج التثبيت الخاص بالناشر بصلاحيات المسؤول، وقد يطلب منك النظام كلمة مرور المسؤول.</translation>
    </message>
    <message>
        <location line="-271"/>
        <source>The launcher did not run an installer of the game:
%1
The game keeps the build it had. Trying again will not help: choose Options, then Repair. The repair restores the game&apos;s files and runs the installers that have not run yet.</source>
        <translation>لم يشغّل المشغّل أحد برامج تثبيت اللعبة:
%1
تحتفظ اللعبة بالإصدار الذي كان لديها. لن تفيد إعادة المحاولة: اختر «الخيارات» ثم «إصلاح». يستعيد الإصلاح ملفات اللعبة ويشغّل برامج التثبيت التي لم تعمل بعد.</translation>
    </message>
    <message>
        <source>%1
It was repairing the game, or updating it with every file of the game, and no repair has completed since, so the game cannot be played until one does. Click REPAIR to carry on with the repair: it writes the game&apos;s files again.</source>
        <translation>%1
كان يصلح اللعبة أو يحدّثها بكل ملفاتها، ولم يكتمل أي إصلاح منذ ذلك الحين، لذا لا يمكن تشغيل اللعبة حتى يكتمل إصلاح. انقر «إصلاح» لمتابعة الإصلاح: يعيد الإصلاح كتابة ملفات اللعبة.</translation>
    </message>
    <message>
        <source>The repair of the game did not complete:
%1
The launcher changed nothing in the game.</source>
        <translation>لم يكتمل إصلاح اللعبة:
%1
لم يغيّر المشغّل شيئًا في اللعبة.</translation>
    </message>
    <message>
        <source>The game could not be installed:
%1</source>
        <translation>تعذّر تثبيت اللعبة:
%1</translation>
    </message>
    <message>
        <source>The launcher did not run an installer of the game:
%1
The game keeps the build it had. Trying again will not help: click REPAIR. The repair restores the game&apos;s files and runs the installers that have not run yet.</source>
        <translation>لم يشغّل المشغّل أحد برامج تثبيت اللعبة:
%1
تحتفظ اللعبة بالإصدار الذي كان لديها. لن تفيد إعادة المحاولة: انقر «إصلاح». يستعيد الإصلاح ملفات اللعبة ويشغّل برامج التثبيت التي لم تعمل بعد.</translation>
    </message>
</context>
<context>
    <name>MainWindowContent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/MainWindowContent.qml" line="+84"/>
        <source>Home</source>
        <translation>الرئيسية</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Library</source>
        <translation>المكتبة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Game</source>
        <translation>اللعبة</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>News</source>
        <translation>الأخبار</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Store</source>
        <translation>المتجر</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>All news</source>
        <translation>كل الأخبار</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Extracting</source>
        <translation>فك الضغط</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repairing</source>
        <translation>الإصلاح</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Downloading</source>
        <translation>التنزيل</translation>
    </message>
</context>
<context>
    <name>MaintenanceWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/MaintenanceWindow.qml" line="+137"/>
        <source>You will be able to play the game after maintenance is finished.</source>
        <translation>ستتمكن من اللعب بعد انتهاء الصيانة.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>NewsScreen</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/NewsWindow/NewsScreen.qml" line="+31"/>
        <source>Cannot load the news article — please try again later.</source>
        <translation>تعذّر تحميل الخبر — يُرجى المحاولة لاحقًا.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot load the list of news articles — please try again later.</source>
        <translation>تعذّر تحميل قائمة الأخبار — يُرجى المحاولة لاحقًا.</translation>
    </message>
</context>
<context>
    <name>NoBrowserMessage</name>
    <message>
        <location filename="../../uiassets/qml/UI/NoBrowserMessage.qml" line="+14"/>
        <source>This content cannot be shown: the built-in browser could not be started.
Games, installation, Play and settings work without it.</source>
        <translation>لا يمكن عرض هذا المحتوى: تعذّر تشغيل المتصفح المدمج.
تعمل الألعاب والتثبيت واللعب والإعدادات بدونه.</translation>
    </message>
</context>
<context>
    <name>NotEnoughDiskSpaceWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorWindows/NotEnoughDiskSpaceWindow.qml" line="+40"/>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Try again</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Discard</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>OneNewsScreen</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/NewsWindow/OneNewsScreen.qml" line="+104"/>
        <source>All news</source>
        <translation>كل الأخبار</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>Cannot load the news article — please try again later.</source>
        <translation>تعذّر تحميل الخبر — يُرجى المحاولة لاحقًا.</translation>
    </message>
</context>
<context>
    <name>OpenUrlExternallyWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/OpenUrlExternallyWindow.qml" line="+23"/>
        <source>Opening the website in your browser...</source>
        <translation>جارٍ فتح الموقع في متصفحك...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the page does not open automatically, please copy and paste the link into the browser.</source>
        <translation>إذا لم تُفتح الصفحة تلقائيًا، فيُرجى نسخ الرابط ولصقه في المتصفح.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You will be redirected to the website in a few seconds. If it does not happen automatically, please copy and paste the link into the browser.</source>
        <translation>ستنتقل إلى الموقع خلال ثوانٍ. إذا لم يحدث ذلك تلقائيًا، فيُرجى نسخ الرابط ولصقه في المتصفح.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Copy link</source>
        <translation>نسخ الرابط</translation>
    </message>
</context>
<context>
    <name>OptionsButton</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/OptionsButton.qml" line="+48"/>
        <source>Options</source>
        <translation>الخيارات</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Install</source>
        <translation>تثبيت</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Community</source>
        <translation>المجتمع</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Support</source>
        <translation>الدعم</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Repair</source>
        <translation>إصلاح</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Uninstall</source>
        <translation>إلغاء التثبيت</translation>
    </message>
</context>
<context>
    <name>PlatformLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/PlatformLogin/PlatformLoginWindow.qml" line="+17"/>
        <source>Authorization in progress</source>
        <translation>جارٍ التفويض</translation>
    </message>
    <message>
        <location line="+54"/>
        <location line="+198"/>
        <source>Authentication failed.</source>
        <translation>فشلت المصادقة.</translation>
    </message>
    <message>
        <location line="-198"/>
        <location line="+33"/>
        <source>Error: </source>
        <translation>خطأ: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The email could not be sent.</source>
        <translation>تعذّر إرسال البريد الإلكتروني.</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter your email address</source>
        <translation>أدخل عنوان بريدك الإلكتروني</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Email sent</source>
        <translation>تم إرسال البريد</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>We’ll send a confirmation email to this address</source>
        <translation>سنرسل رسالة تأكيد إلى هذا العنوان</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please check your email and confirm the registration. 

After that, launch the game again.</source>
        <translation>يُرجى التحقق من بريدك الإلكتروني وتأكيد التسجيل. 

ثم شغّل اللعبة مرة أخرى.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Invalid email address</source>
        <translation>عنوان البريد الإلكتروني غير صالح</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Email</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Try again</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading...</source>
        <translation>جارٍ التحميل...</translation>
    </message>
</context>
<context>
    <name>RedeemWindow</name>
    <message>
        <location filename="../../uiassets/qml/RedeemWindow/RedeemWindow.qml" line="+68"/>
        <source>You can&apos;t redeem an empty key</source>
        <translation>لا يمكن تفعيل مفتاح فارغ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key redemption failed. Check if the key is correct or contact support.</source>
        <translation>فشل تفعيل المفتاح. تحقّق من صحة المفتاح أو تواصل مع الدعم.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have already activated this game package</source>
        <translation>لقد فعّلت حزمة اللعبة هذه من قبل</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This key is invalid, please try another one</source>
        <translation>هذا المفتاح غير صالح، يُرجى تجربة مفتاح آخر</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Key Redemption</source>
        <translation>تفعيل المفتاح</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Enter game key</source>
        <translation>أدخل مفتاح اللعبة</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Thank you!</source>
        <translation>شكرًا لك!</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>You now own the game. It is ready for installation.</source>
        <translation>أصبحت تملك اللعبة الآن، وهي جاهزة للتثبيت.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Loading...</source>
        <translation>جارٍ التحميل...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Redeem</source>
        <translation>تفعيل</translation>
    </message>
</context>
<context>
    <name>RegionsComboBox</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/RegionsComboBox.qml" line="+49"/>
        <source>Loading...</source>
        <translation>جارٍ التحميل...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Region</source>
        <translation>المنطقة</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Changing region will affect your in-game purchases, characters and game patches</source>
        <translation>سيؤثر تغيير المنطقة في مشترياتك داخل اللعبة وشخصياتك وتصحيحات اللعبة</translation>
    </message>
</context>
<context>
    <name>RequestRestartWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/RequestRestartWindow.qml" line="+14"/>
        <source>Restart required</source>
        <translation>يلزم إعادة التشغيل</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Some changes will take effect after you restart launcher.</source>
        <translation>ستُطبَّق بعض التغييرات بعد إعادة تشغيل المشغّل.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Restart now</source>
        <translation>إعادة التشغيل الآن</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Restart later</source>
        <translation>لاحقًا</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/SettingsWindow.qml" line="+67"/>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chat</source>
        <translation>الدردشة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Account</source>
        <translation>الحساب</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Reset to defaults</source>
        <translation>استعادة الإعدادات الافتراضية</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>SocialLinkingWindow</name>
    <message>
        <location filename="../../uiassets/qml/SocialLinkingWindow/SocialLinkingWindow.qml" line="+85"/>
        <source>Connect your social networks
and find friends to play with</source>
        <translation>اربط شبكاتك الاجتماعية
وابحث عن أصدقاء للعب معهم</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Connect %1</source>
        <translation>ربط %1</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Don’t show this window again</source>
        <translation>عدم إظهار هذه النافذة مرة أخرى</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Skip</source>
        <translation>تخطٍّ</translation>
    </message>
</context>
<context>
    <name>SocialList</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/SocialList.qml" line="+75"/>
        <location filename="../../uiassets/qml/SocialLinkingWindow/SocialList.qml" line="+68"/>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
</context>
<context>
    <name>StorePage</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/StoreWindow/StorePage.qml" line="+17"/>
        <source>Forward</source>
        <translation>التالي</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Refresh</source>
        <translation>إعادة التحميل</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Cannot load Steam overlay</source>
        <translation>تعذّر تحميل واجهة Steam المضمّنة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot load store</source>
        <translation>تعذّر تحميل المتجر</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Please wait — the store will now open without using Steam overlay</source>
        <translation>يُرجى الانتظار — سيُفتح المتجر الآن دون واجهة Steam المضمّنة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Something went wrong...</source>
        <translation>حدث خطأ ما...</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Refresh page</source>
        <translation>إعادة تحميل الصفحة</translation>
    </message>
</context>
<context>
    <name>StoreScreen</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/StoreWindow/StoreScreen.qml" line="+115"/>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
</context>
<context>
    <name>SystemTrayIcon</name>
    <message>
        <location filename="../../uiassets/qml/UI/SystemTrayIcon.qml" line="+36"/>
        <source>Notification</source>
        <translation>إشعار</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can find Zivivode in your system tray now</source>
        <translation>يمكنك الآن العثور على Zivivode في علبة النظام</translation>
    </message>
</context>
<context>
    <name>UninstallWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/UninstallWindow.qml" line="+34"/>
        <source>Uninstall the game?</source>
        <translation>إلغاء تثبيت اللعبة؟</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Are you sure you want to uninstall %1? 

 Uninstalling the game will clear the content in the folder: 
 %2</source>
        <translation>هل تريد بالتأكيد إلغاء تثبيت %1؟ 

 سيؤدي إلغاء التثبيت إلى حذف محتوى المجلد: 
 %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Uninstall</source>
        <translation>إلغاء التثبيت</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>ZivivodeUpdateWindow</name>
    <message>
        <location filename="../../uiassets/qml/ZivivodeUpdateWindow/ZivivodeUpdateWindow.qml" line="+26"/>
        <source>Progress: %1% </source>
        <translation>التقدم: %1% </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Downloading launcher update</source>
        <translation>جارٍ تنزيل تحديث المشغّل</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unpacking launcher update</source>
        <translation>جارٍ فك ضغط تحديث المشغّل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checking for updates</source>
        <translation>جارٍ البحث عن تحديثات</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Update</source>
        <translation>التحديث</translation>
    </message>
</context>
</TS>
