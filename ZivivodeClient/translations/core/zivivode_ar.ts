<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>DataSizeFormat</name>
    <message>
        <location filename="../../ZivivodeApp2/language/datasizeformat.cpp" line="+16"/>
        <source>%1 bytes</source>
        <translation>%1 بايت</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 kB</source>
        <translation>%1 كيلوبايت</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 MB</source>
        <translation>%1 ميغابايت</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 GB</source>
        <translation>%1 غيغابايت</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 TB</source>
        <translation>%1 تيرابايت</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 PB</source>
        <translation>%1 بيتابايت</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 EB</source>
        <translation>%1 إكسابايت</translation>
    </message>
</context>
<context>
    <name>DiskFull</name>
    <message>
        <source>The disk mounted at %1 is full: the file %2 could not be written. The download needs %3 of free space on that disk. Free some space on that disk.</source>
        <translation>القرص المركّب على %1 ممتلئ: تعذّرت كتابة الملف %2. يحتاج التنزيل إلى %3 من المساحة الحرة على ذلك القرص. حرّر بعض المساحة على ذلك القرص.</translation>
    </message>
    <message>
        <source>The disk mounted at %1 is full: the file %2 could not be written. The unpack needs %3 of free space on that disk. Free some space on that disk.</source>
        <translation>القرص المركّب على %1 ممتلئ: تعذّرت كتابة الملف %2. يحتاج فك الضغط إلى %3 من المساحة الحرة على ذلك القرص. حرّر بعض المساحة على ذلك القرص.</translation>
    </message>
    <message>
        <source>The disk mounted at %1 is full: the file %2 could not be written. The update needs %3 of free space on that disk. Free some space on that disk.</source>
        <translation>القرص المركّب على %1 ممتلئ: تعذّرت كتابة الملف %2. يحتاج التحديث إلى %3 من المساحة الحرة على ذلك القرص. حرّر بعض المساحة على ذلك القرص.</translation>
    </message>
</context>
<context>
    <name>HttpApiRequester</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelCore/network/httpapirequester.cpp" line="+153"/>
        <source>Authorization required!</source>
        <translation>يلزم التفويض!</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <location filename="../../ZivivodeApp2/app/zivivodemain.cpp" line="+363"/>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Another instance of Zivivode client already exist!</source>
        <translation>هناك نسخة أخرى من عميل Zivivode قيد التشغيل بالفعل!</translation>
    </message>
</context>
<context>
    <name>PathController</name>
    <message>
        <source>The folder is %1.</source>
        <translation>المجلد هو %1.</translation>
    </message>
    <message>
        <location filename="../../ZivivodeApp2/paths/pathcontroller.cpp" line="+123"/>
        <location line="+23"/>
        <source>The folder %1 cannot be written to.</source>
        <translation>لا يمكن الكتابة في المجلد %1.</translation>
    </message>
    <message>
        <location line="-19"/>
        <location line="+15"/>
        <source>The folder %1 could not be given to you: %2</source>
        <translation>تعذّر نقل ملكية المجلد %1 إليك: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The folder %1 cannot be written to, and it could not be given to you: %2</source>
        <translation>لا يمكن الكتابة في المجلد %1، وتعذّر نقل ملكيته إليك: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The folder %1 could not be made: %2</source>
        <translation>تعذّر إنشاء المجلد %1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The folder %1 could not be made.</source>
        <translation>تعذّر إنشاء المجلد %1.</translation>
    </message>
</context>
<context>
    <name>Vantel::Download</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/download/download.cpp" line="+320"/>
        <source>Unsupported address %1: only http and https are loaded</source>
        <translation>عنوان غير مدعوم %1: يمكن التحميل عبر http وhttps فقط</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+10"/>
        <location line="+9"/>
        <source>Can&apos;t open %1</source>
        <translation>تعذّر فتح %1</translation>
    </message>
    <message>
        <location line="+371"/>
        <source>only part of the data could be written (is the disk full?)</source>
        <translation>لم يُكتب سوى جزء من البيانات (هل القرص ممتلئ؟)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Can&apos;t write %1: %2</source>
        <translation>تعذّرت كتابة %1: %2</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>%1 was replaced during the download</source>
        <translation>استُبدل %1 أثناء التنزيل</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t rename %1 to %2: %3</source>
        <translation>تعذّرت إعادة تسمية %1 إلى %2: %3</translation>
    </message>
</context>
<context>
    <name>Vantel::DownloadAction</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/actions/downloadaction.cpp" line="+55"/>
        <source>Can&apos;t start download. %1</source>
        <translation>تعذّر بدء التنزيل. %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Can&apos;t start download. Destination dir is undefined</source>
        <translation>تعذّر بدء التنزيل. لم يُحدَّد مجلد الوجهة</translation>
    </message>
    <message>
        <location line="+141"/>
        <source>Download of %1 failed: %2</source>
        <translation>فشل تنزيل %1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>network error url = %1 code = %2</source>
        <translation>خطأ في الشبكة، العنوان = %1، الرمز = %2</translation>
    </message>
</context>
<context>
    <name>Vantel::ExtractAction</name>
    <message>
        <source>There was not enough memory to unpack %1. Close other programs, then try again.</source>
        <translation>لم تتوفر ذاكرة كافية لفك ضغط %1. أغلق البرامج الأخرى، ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/actions/extractaction.cpp" line="+80"/>
        <source>Can&apos;t extract. %1</source>
        <translation>تعذّر فك الضغط. %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Error, file %1 is not founded</source>
        <translation>خطأ: لم يُعثر على الملف %1</translation>
    </message>
    <message>
        <location line="+49"/>
        <location line="+133"/>
        <source>Unpacking error, details in logs.</source>
        <translation>خطأ في فك الضغط، التفاصيل في السجل.</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>The archive %1 holds %2, inside the folder %3 that the launcher keeps for itself: nothing of it was unpacked. This build of the game cannot be installed as it is, so trying again will not help: please contact support.</source>
        <translation>يحتوي الأرشيف %1 على %2 داخل المجلد %3 الذي يحتفظ به المشغّل لنفسه: لم يُفك ضغط أي شيء منه. لا يمكن تثبيت هذا الإصدار من اللعبة كما هو، لذا لن تفيد إعادة المحاولة: يُرجى التواصل مع الدعم.</translation>
    </message>
    <message>
        <source>The archive %1 cannot be unpacked safely (%2): nothing of it was unpacked. This build of the game cannot be installed as it is, so trying again will not help: please contact support.</source>
        <translation>لا يمكن فك ضغط الأرشيف %1 بأمان (%2): لم يُفك ضغط أي شيء منه. لا يمكن تثبيت هذا الإصدار من اللعبة كما هو، لذا لن تفيد إعادة المحاولة: يُرجى التواصل مع الدعم.</translation>
    </message>
    <message>
        <source>%1 is a link to %2. The launcher writes no file of the game through a link, so nothing of %3 was unpacked. Move the folder %2 back to %1 in the link&apos;s place, then try again.</source>
        <translation>%1 رابط إلى %2. لا يكتب المشغّل أي ملف من ملفات اللعبة عبر رابط، لذا لم يُفك ضغط أي شيء من %3. انقل المجلد %2 إلى %1 مكان الرابط، ثم أعد المحاولة.</translation>
    </message>
    <message>
        <source>The disk mounted at %1 is full: the file %2 could not be written. Free some space on that disk.</source>
        <translation>القرص المركّب على %1 ممتلئ: تعذّرت كتابة الملف %2. حرّر بعض المساحة على ذلك القرص.</translation>
    </message>
    <message>
        <source>The file %1 is not the one the launcher downloaded: it was replaced after its download, so nothing of it was unpacked. Try again.</source>
        <translation>الملف %1 ليس الملف الذي نزّله المشغّل: فقد استُبدل بعد تنزيله، لذا لم يُفك ضغط أي شيء منه. أعد المحاولة.</translation>
    </message>
</context>
<context>
    <name>Vantel::Extractor</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/extractors/extractor.cpp" line="+48"/>
        <source>TAR BZ2 not supported </source>
        <translation>تنسيق TAR BZ2 غير مدعوم </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>BZ2 not supported </source>
        <translation>تنسيق BZ2 غير مدعوم </translation>
    </message>
</context>
<context>
    <name>Vantel::InstallAction</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/actions/installaction.cpp" line="+83"/>
        <location line="+17"/>
        <source>Refused to run %1: %2.</source>
        <translation>رُفض تشغيل %1: %2.</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>it is not inside the game folders</source>
        <translation>الملف ليس داخل مجلدات اللعبة</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>there is no such file</source>
        <translation>الملف غير موجود</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Failed to start %1</source>
        <translation>تعذّر تشغيل %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The installer %1 ended with code %2</source>
        <translation>انتهى برنامج التثبيت %1 بالرمز %2</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>it has changed since the launcher installed it</source>
        <translation>تغيّر الملف منذ أن ثبّته المشغّل</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Refused to run an install step that names no program.</source>
        <translation>رُفض تشغيل خطوة تثبيت لا تحدد أي برنامج.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>it is no file the launcher installed for this game</source>
        <translation>لم يثبّت المشغّل هذا الملف لهذه اللعبة</translation>
    </message>
    <message>
        <source>a link stands in the place of its folder</source>
        <translation>يوجد رابط مكان مجلده</translation>
    </message>
    <message>
        <source>the installer could not be copied for the administrator&apos;s run (%1)</source>
        <translation>تعذّر نسخ برنامج التثبيت لتشغيله بصلاحيات المسؤول (%1)</translation>
    </message>
    <message>
        <source>its copy for the administrator&apos;s run is not the installer the launcher checked</source>
        <translation>نسخته المُعدّة للتشغيل بصلاحيات المسؤول ليست برنامج التثبيت الذي تحقّق منه المشغّل</translation>
    </message>
</context>
<context>
    <name>Vantel::PatchAction</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/actions/patchaction.cpp" line="+105"/>
        <source>Error on apply patch step</source>
        <translation>خطأ في أثناء تطبيق التصحيح</translation>
    </message>
</context>
<context>
    <name>Vantel::TorrentDownloadAction</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/actions/torrentdownloadaction.cpp" line="+262"/>
        <source>Downloading failed alternative url is empty</source>
        <translation>فشل التنزيل: لا يوجد عنوان بديل</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Can&apos;t start download. %1</source>
        <translation>تعذّر بدء التنزيل. %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Failed upload %1 from %2. File is not exist</source>
        <translation>تعذّر جلب %1 من %2. الملف غير موجود</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Download of %1 failed: %2</source>
        <translation>فشل تنزيل %1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>network error url = %1 code = %2</source>
        <translation>خطأ في الشبكة، العنوان = %1، الرمز = %2</translation>
    </message>
</context>
<context>
    <name>Vantel::Transactor</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/transactor/transactor.cpp" line="+156"/>
        <source>can&apos;t parse launch reply: %1</source>
        <translation>تعذّرت قراءة رد الخادم: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>request error %1: %2</source>
        <translation>خطأ في الطلب %1: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>no actions in response</source>
        <translation>لا توجد إجراءات في الرد</translation>
    </message>
    <message>
        <location line="+301"/>
        <source>Another launcher is updating this game. Try again once it has finished.</source>
        <translation>يقوم مشغّل آخر بتحديث هذه اللعبة. حاول مرة أخرى بعد انتهائه.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The launcher could not lock the game folder %1, nor keep a lock of its own for it, so it changed nothing there (%2). Make sure the launcher can write to its runtime folder, then try again.</source>
        <translation>تعذّر على المشغّل قفل مجلد اللعبة %1 أو الاحتفاظ بقفل خاص به لهذا المجلد، لذا لم يغيّر فيه شيئًا (%2). تأكّد من أن المشغّل يستطيع الكتابة في مجلد وقت التشغيل الخاص به، ثم أعد المحاولة.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The game folder holds a file %1 of its own where the launcher keeps what an update changes, so the launcher cannot install, update or repair the game while it is there; it left the file as it is. If you put that file there, move it out of the game folder, then try again. If it came with the game, trying again will not help: please contact support.</source>
        <translation>يحتوي مجلد اللعبة على ملف خاص باللعبة هو %1، في الموضع الذي يحفظ فيه المشغّل ما يغيّره التحديث، لذا لا يمكن للمشغّل تثبيت اللعبة أو تحديثها أو إصلاحها ما دام الملف موجودًا هناك؛ وقد ترك الملف كما هو. إذا كنت قد وضعت هذا الملف هناك، فانقله خارج مجلد اللعبة، ثم أعد المحاولة. وإذا كان قد جاء مع اللعبة، فلن تفيد إعادة المحاولة: يُرجى التواصل مع الدعم.</translation>
    </message>
    <message>
        <location line="+296"/>
        <source>The game&apos;s installers could not be confirmed: the launcher cannot verify its record of which installers of the game have run, and the update service did not name them.</source>
        <translation>تعذّر تأكيد برامج تثبيت اللعبة: لا يستطيع المشغّل التحقق من سجله لبرامج التثبيت التي جرى تشغيلها، ولم تحددها خدمة التحديث.</translation>
    </message>
    <message>
        <source>a link to %1 stands in its place</source>
        <translation>يوجد مكانه رابط إلى %1</translation>
    </message>
    <message>
        <source>another folder stands in its place</source>
        <translation>يوجد مكانه مجلد آخر</translation>
    </message>
    <message>
        <source>nothing stands in its place</source>
        <translation>لا يوجد شيء مكانه</translation>
    </message>
    <message>
        <source>The game folder %1 was moved or replaced while the launcher was changing it: %2. The launcher stopped and wrote nothing there. Put the game&apos;s folder back at %1, then try again.</source>
        <translation>نُقل مجلد اللعبة %1 أو استُبدل بينما كان المشغّل يغيّره: %2. توقّف المشغّل ولم يكتب شيئًا هناك. أعد مجلد اللعبة إلى %1، ثم أعد المحاولة.</translation>
    </message>
    <message>
        <source>The folder %1 of the game was moved or replaced while the launcher was changing the game: %2. The launcher wrote nothing through it. Put the game&apos;s folder back at %1, then try again.</source>
        <translation>نُقل المجلد %1 التابع للعبة أو استُبدل بينما كان المشغّل يغيّر اللعبة: %2. لم يكتب المشغّل شيئًا عبره. أعد مجلد اللعبة إلى %1، ثم أعد المحاولة.</translation>
    </message>
</context>
<context>
    <name>Vantel::VantelDownloader</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/facade/vanteldownloader.cpp" line="+156"/>
        <source>Can&apos;t open server answer file %1</source>
        <translation>تعذّر فتح ملف رد الخادم %1</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>The files of an update of the game that did not end could not be put back.</source>
        <translation>تعذّرت إعادة ملفات تحديث اللعبة الذي لم يكتمل.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An update of the game did not end, and the launcher&apos;s record of what it changed could not be trusted: nothing was put back.</source>
        <translation>لم يكتمل تحديث للعبة، وتعذّر الوثوق بسجل المشغّل لما غيّره: لم تتم إعادة أي شيء.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Could not to create folder for game</source>
        <translation>تعذّر إنشاء مجلد اللعبة</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not to create folder for temp files</source>
        <translation>تعذّر إنشاء مجلد الملفات المؤقتة</translation>
    </message>
    <message>
        <location line="+367"/>
        <source>The update service&apos;s answer installs nothing into the game folder</source>
        <translation>استجابة خدمة التحديث لا تثبّت أي شيء في مجلد اللعبة</translation>
    </message>
</context>
<context>
    <name>Vantel::VerifyAction</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/actions/verifyaction.cpp" line="+46"/>
        <location line="+16"/>
        <location line="+5"/>
        <location line="+14"/>
        <location line="+5"/>
        <source>Error on verify files step</source>
        <translation>خطأ في أثناء التحقق من الملفات</translation>
    </message>
</context>
<context>
    <name>Vantel::VersionAction</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/actions/versionaction.cpp" line="+87"/>
        <source>Can&apos;t write the version file %1</source>
        <translation>تعذّرت كتابة ملف الإصدار %1</translation>
    </message>
</context>
<context>
    <name>VantelSDK::AbstactOAuthSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/abstactoauthsession.cpp" line="+172"/>
        <source>Token is invalid</source>
        <translation>الرمز المميز غير صالح</translation>
    </message>
</context>
<context>
    <name>VantelSDK::AbstractSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/abstractsession.cpp" line="+63"/>
        <source>Session timeout. Please, login again.</source>
        <translation>انتهت مهلة الجلسة. يُرجى تسجيل الدخول مرة أخرى.</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+42"/>
        <source>Signed out</source>
        <translation>تم تسجيل الخروج</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Failed load Vantel Login settings</source>
        <translation>تعذّر تحميل إعدادات Vantel Login</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Could not connect to the server. Please check your internet connection and try again.</source>
        <translation>تعذّر الاتصال بالخادم. يُرجى التحقق من اتصالك بالإنترنت والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The sign-in service is not available right now. Please try again later.</source>
        <translation>خدمة تسجيل الدخول غير متاحة حاليًا. يُرجى المحاولة مرة أخرى لاحقًا.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::AuthManager</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/manager/authmanager.cpp" line="+51"/>
        <source>This computer cannot remember your account: its keyring is locked or not available.</source>
        <translation>لا يستطيع هذا الحاسوب تذكّر حسابك: حلقة المفاتيح مقفلة أو غير متاحة.</translation>
    </message>
    <message>
        <location line="+454"/>
        <source>Could not sign in with the one-time password: OAuth 2.0 sign-in is not enabled for this launcher.</source>
        <translation>تعذّر تسجيل الدخول بكلمة المرور لمرة واحدة: تسجيل الدخول عبر OAuth 2.0 غير مفعّل لهذا المشغّل.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::Commerce</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelCommerce/commerce/commerce.cpp" line="+209"/>
        <location line="+18"/>
        <source>Error code: %1. Reason: %2</source>
        <translation>رمز الخطأ: %1. السبب: %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Operation timed out</source>
        <translation>انتهت مهلة العملية</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The signed-in user changed before the answer arrived.</source>
        <translation>تغيّر المستخدم المسجّل قبل وصول الرد.</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>Failed receive store token.</source>
        <translation>تعذّر الحصول على رمز المتجر.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Failed receive store token. Error: %1</source>
        <translation>تعذّر الحصول على رمز المتجر. الخطأ: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown error</source>
        <translation>خطأ غير معروف</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Failed receive game token.</source>
        <translation>تعذّر الحصول على رمز اللعبة.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Failed receive game token. Detailed: %1</source>
        <translation>تعذّر الحصول على رمز اللعبة. التفاصيل: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknow error</source>
        <translation>خطأ غير معروف</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+18"/>
        <source>Failed receive purchase token.</source>
        <translation>تعذّر الحصول على رمز الشراء.</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Failed receive purchase token. Error: %1</source>
        <translation>تعذّر الحصول على رمز الشراء. الخطأ: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Failed receive purchase token. Detailed: %1</source>
        <translation>تعذّر الحصول على رمز الشراء. التفاصيل: %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+15"/>
        <source>Failed receive virtual items list.</source>
        <translation>تعذّر الحصول على قائمة العناصر الافتراضية.</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Failed receive virtual items list. Error: %1</source>
        <translation>تعذّر الحصول على قائمة العناصر الافتراضية. الخطأ: %1</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Failed receive access information.</source>
        <translation>تعذّر الحصول على معلومات الوصول.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::ConfigManager</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelCore/config/configmanager.cpp" line="+120"/>
        <source>File config.json isn&apos;t exist. Zivivode will be closed.</source>
        <translation>الملف config.json غير موجود. سيُغلق Zivivode.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>File config.json is corrupted. Zivivode will be closed.</source>
        <translation>الملف config.json تالف. سيُغلق Zivivode.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>File local_theme.json isn&apos;t exist. Zivivode will be closed.</source>
        <translation>الملف local_theme.json غير موجود. سيُغلق Zivivode.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File local_theme.json is corrupted. Zivivode will be closed.</source>
        <translation>الملف local_theme.json تالف. سيُغلق Zivivode.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::DravoSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/dravosession.cpp" line="+153"/>
        <source>Dravo launcher is not executed</source>
        <translation>مشغّل Dravo غير مُشغَّل</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Login failed. Can&apos;t get login information.</source>
        <translation>فشل تسجيل الدخول. تعذّر الحصول على بيانات الدخول.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Token is invalid</source>
        <translation>الرمز المميز غير صالح</translation>
    </message>
</context>
<context>
    <name>VantelSDK::JwtLoginSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/jwtloginsession.cpp" line="+29"/>
        <source>Token is invalid</source>
        <translation>الرمز المميز غير صالح</translation>
    </message>
</context>
<context>
    <name>VantelSDK::KeyRedeemer</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelCommerce/redeem/keyredeemer.cpp" line="+65"/>
        <source>No packs in redeem info</source>
        <translation>لا توجد حزم في بيانات التفعيل</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Passed key is empty!</source>
        <translation>المفتاح المُدخل فارغ!</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+21"/>
        <location line="+13"/>
        <source>Error: %1. Code: %2</source>
        <translation>خطأ: %1. الرمز: %2</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>Operation timed out</source>
        <translation>انتهت مهلة العملية</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No error</source>
        <translation>لا يوجد خطأ</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The signed-in user changed during the redemption</source>
        <translation>تغيّر المستخدم المسجّل أثناء التفعيل</translation>
    </message>
</context>
<context>
    <name>VantelSDK::LoopbackRedirectWait</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/loopbackredirectwait.cpp" line="+83"/>
        <source>Network error</source>
        <translation>خطأ في الشبكة</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Authorization timeout</source>
        <translation>انتهت مهلة التفويض</translation>
    </message>
</context>
<context>
    <name>VantelSDK::MailRuSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/mailrusession.cpp" line="+72"/>
        <source>Token is invalid</source>
        <translation>الرمز المميز غير صالح</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Mail.ru did not confirm your account. Please start the game again from your Mail.ru client.</source>
        <translation>لم يؤكّد Mail.ru حسابك. يُرجى تشغيل اللعبة مرة أخرى من عميل Mail.ru.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::PlayfabLoginSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/playfabloginsession.cpp" line="+68"/>
        <source>Could not log in via the saved account.</source>
        <translation>تعذّر تسجيل الدخول بالحساب المحفوظ.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Please use your email and password or log in via a social network.</source>
        <translation> يُرجى استخدام بريدك الإلكتروني وكلمة المرور أو تسجيل الدخول عبر شبكة اجتماعية.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The e-mail address or password is incorrect.</source>
        <translation>عنوان البريد الإلكتروني أو كلمة المرور غير صحيحة.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::PlayfabSessionBase</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/playfabsessionbase.cpp" line="+68"/>
        <source>This account is banned. Please contact support.</source>
        <translation>هذا الحساب محظور. يرجى التواصل مع الدعم.</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Token is invalid</source>
        <translation>الرمز المميز غير صالح</translation>
    </message>
    <message>
        <location line="-73"/>
        <source>The sign-in through PlayFab was not accepted. Please sign in again.</source>
        <translation>لم يُقبل تسجيل الدخول عبر PlayFab. يُرجى تسجيل الدخول مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SocialNetworkOAuthSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/socialnetworkoauthsession.cpp" line="+62"/>
        <source>Social provider not chosen</source>
        <translation>لم تُختر شبكة اجتماعية</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Login url is compromised</source>
        <translation>عنوان تسجيل الدخول مُخترَق</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SocialNetworkSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/socialnetworksession.cpp" line="+49"/>
        <source>Social provider not chosen</source>
        <translation>لم تُختر شبكة اجتماعية</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Token is invalid</source>
        <translation>الرمز المميز غير صالح</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SteamOAuthSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/steamoauthsession.cpp" line="+68"/>
        <source>Login url is compromised</source>
        <translation>عنوان تسجيل الدخول مُخترَق</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>JWT is invalid</source>
        <translation>رمز JWT غير صالح</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SteamPlayfabSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/steamplayfabsession.cpp" line="+54"/>
        <source>Steam did not confirm your account. Please make sure that Steam is running and signed in, then try again.</source>
        <translation>لم يؤكد Steam حسابك. يرجى التأكد من أن Steam قيد التشغيل وأنك مسجّل الدخول فيه، ثم حاول مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SteamSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/platform/steamticketrequest.cpp" line="+21"/>
        <source>Check Steam client started</source>
        <translation>تحقّق من أن برنامج Steam قيد التشغيل</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Check steam client is running</source>
        <translation>تحقّق من أن برنامج Steam يعمل</translation>
    </message>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/steamsession.cpp" line="+65"/>
        <source>Login failed. Can&apos;t get login information.</source>
        <translation>فشل تسجيل الدخول. تعذّر الحصول على بيانات الدخول.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Token is invalid</source>
        <translation>الرمز المميز غير صالح</translation>
    </message>
</context>
<context>
    <name>VantelSDK::VantelLoginOAuthSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/vantelloginoauthsession.cpp" line="+87"/>
        <source>Could not log in via the saved account.
 Please use your email and password or log in via a social network.</source>
        <translation>تعذّر تسجيل الدخول بالحساب المحفوظ.
 يُرجى استخدام بريدك الإلكتروني وكلمة المرور أو تسجيل الدخول عبر شبكة اجتماعية.</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+14"/>
        <source>Login or password is incorrect</source>
        <translation>اسم الدخول أو كلمة المرور غير صحيحة</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+43"/>
        <source>Unexpected answer from the login service</source>
        <translation>رد غير متوقع من خدمة تسجيل الدخول</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Login url is compromised</source>
        <translation>عنوان تسجيل الدخول مُخترَق</translation>
    </message>
</context>
<context>
    <name>VantelSDK::VantelLoginSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/vantelloginsession.cpp" line="+105"/>
        <source>Could not log in via the saved account.
 Please use your email andpassword or log in via a social network.</source>
        <translation>تعذّر تسجيل الدخول بالحساب المحفوظ.
 يُرجى استخدام بريدك الإلكتروني وكلمة المرور أو تسجيل الدخول عبر شبكة اجتماعية.</translation>
    </message>
    <message>
        <location line="+52"/>
        <location line="+62"/>
        <source>Unexpected answer from the login service</source>
        <translation>رد غير متوقع من خدمة تسجيل الدخول</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Login or password is incorrect</source>
        <translation>اسم الدخول أو كلمة المرور غير صحيحة</translation>
    </message>
</context>
<context>
    <name>ZivivodeManager</name>
    <message>
        <location filename="../../ZivivodeApp2/hub/zivivodemanager.cpp" line="+519"/>
        <source>Could not connect to the server. Please check your internet connection and try again.</source>
        <translation>تعذّر الاتصال بالخادم. يُرجى التحقق من اتصالك بالإنترنت والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>Could not get your game access details. Please try again.</source>
        <translation>تعذّر الحصول على بيانات وصولك إلى الألعاب. يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Select a game first.</source>
        <translation>اختر لعبة أولًا.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Game installs and updates are turned off in this launcher.</source>
        <translation>تثبيت الألعاب وتحديثها متوقفان في هذا المشغّل.</translation>
    </message>
    <message>
        <location line="+217"/>
        <location line="+5"/>
        <source>The repair was stopped.</source>
        <translation>تم إيقاف الإصلاح.</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+5"/>
        <source>The update was stopped.</source>
        <translation>تم إيقاف التحديث.</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>The launcher ended before the update did.</source>
        <translation>أُغلق المشغّل قبل أن ينتهي التحديث.</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>&lt;p&gt;Not enough disk space.&lt;/p&gt;</source>
        <translation>&lt;p&gt;المساحة على القرص غير كافية.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;%1 is available on %2 but %3 is required.&lt;/p&gt;</source>
        <translation>&lt;p&gt;المساحة المتاحة على %2 هي %1، لكن المطلوب %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;p&gt;&lt;/p&gt;&lt;p&gt;Clear some space and try again.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;/p&gt;&lt;p&gt;أفرغ بعض المساحة وحاول مرة أخرى.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+274"/>
        <source>Could not find the executable game file.
Please repair it via Options &gt; Repair.</source>
        <translation>تعذّر العثور على الملف التنفيذي للعبة.
يُرجى إصلاحها من الخيارات &gt; إصلاح.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Some of the game&apos;s files could not be put back, so the game cannot be played.
Click REPAIR to restore the game&apos;s files.</source>
        <translation>تعذّرت إعادة بعض ملفات اللعبة، لذلك لا يمكن تشغيل اللعبة.
انقر «إصلاح» لاستعادة ملفات اللعبة.</translation>
    </message>
    <message>
        <location line="+387"/>
        <source>Could not unlink this social account. Please try again.</source>
        <translation>تعذّر فصل حساب الشبكة الاجتماعية هذا. يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>The launcher ended while it was writing the game&apos;s files.</source>
        <translation>أُغلق المشغّل بينما كان يكتب ملفات اللعبة.</translation>
    </message>
    <message>
        <source>The file system of the game folder %1 does not let the launcher lock the folder. The launcher keeps its other copies on this computer out of the folder while it changes the game, but not a launcher on another computer that uses the same folder. Do not install, update, repair or uninstall the game from another computer while this one does.</source>
        <translation>لا يسمح نظام ملفات مجلد اللعبة %1 للمشغّل بقفل المجلد. يُبعد المشغّل نسخه الأخرى على هذا الحاسوب عن المجلد بينما يغيّر اللعبة، لكنه لا يُبعد مشغّلًا على حاسوب آخر يستخدم المجلد نفسه. لا تثبّت اللعبة أو تحدّثها أو تصلحها أو تُزل تثبيتها من حاسوب آخر بينما يفعل هذا الحاسوب ذلك.</translation>
    </message>
    <message>
        <source>The file system of the game folder %1 does not let the launcher lock the folder. The launcher keeps only this user&apos;s other launchers out of the folder while it changes the game, not the launchers of other users of this computer nor a launcher on another computer that uses the same folder. Do not install, update, repair or uninstall the game from another user account or another computer while this one does.</source>
        <translation>لا يسمح نظام ملفات مجلد اللعبة %1 للمشغّل بقفل المجلد. يُبعد المشغّل عن المجلد مشغّلات هذا المستخدم الأخرى فقط بينما يغيّر اللعبة، لا مشغّلات المستخدمين الآخرين على هذا الحاسوب ولا مشغّلًا على حاسوب آخر يستخدم المجلد نفسه. لا تثبّت اللعبة أو تحدّثها أو تصلحها أو تُزل تثبيتها من حساب مستخدم آخر أو من حاسوب آخر بينما يفعل هذا الحاسوب ذلك.</translation>
    </message>
</context>
<context>
    <name>ZivivodeUpdater</name>
    <message>
        <location filename="../../ZivivodeApp2/update/zivivodeupdater.cpp" line="+335"/>
        <source>Could not load the update. Please check your connection or try to reinstall Zivivode from the installer.</source>
        <translation>تعذّر تحميل التحديث. يُرجى التحقق من اتصالك أو إعادة تثبيت Zivivode باستخدام برنامج التثبيت.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Cant extract archive with updates!</source>
        <translation>تعذّر فك ضغط أرشيف التحديثات!</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Could not extract the archive with updates. 
Please try to disable your antivirus program or reinstall Zivivode from the installer.</source>
        <translation>تعذّر فك ضغط أرشيف التحديثات. 
يُرجى تعطيل برنامج مكافحة الفيروسات أو إعادة تثبيت Zivivode باستخدام برنامج التثبيت.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Could not start the update. Please try to reinstall Zivivode from the installer.</source>
        <translation>تعذّر بدء التحديث. يُرجى إعادة تثبيت Zivivode باستخدام برنامج التثبيت.</translation>
    </message>
</context>
</TS>
