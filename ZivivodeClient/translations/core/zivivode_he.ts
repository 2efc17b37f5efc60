<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL" sourcelanguage="en">
<context>
    <name>DataSizeFormat</name>
    <message>
        <location filename="../../ZivivodeApp2/language/datasizeformat.cpp" line="+16"/>
        <source>%1 bytes</source>
        <translation>%1 בתים</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 kB</source>
        <translation>⁦%1 KB⁩</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 MB</source>
        <translation>⁦%1 MB⁩</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 GB</source>
        <translation>⁦%1 GB⁩</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 TB</source>
        <translation>⁦%1 TB⁩</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 PB</source>
        <translation>⁦%1 PB⁩</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 EB</source>
        <translation>⁦%1 EB⁩</translation>
    </message>
</context>
<context>
    <name>DiskFull</name>
    <message>
        <source>The disk mounted at %1 is full: the file %2 could not be written. The download needs %3 of free space on that disk. Free some space on that disk.</source>
        <translation>הדיסק שמעוגן ב-%1 מלא: לא ניתן היה לכתוב את הקובץ %2. להורדה נדרשים %3 של מקום פנוי בדיסק הזה. יש לפנות מעט מקום בדיסק הזה.</translation>
    </message>
    <message>
        <source>The disk mounted at %1 is full: the file %2 could not be written. The unpack needs %3 of free space on that disk. Free some space on that disk.</source>
        <translation>הדיסק שמעוגן ב-%1 מלא: לא ניתן היה לכתוב את הקובץ %2. לחילוץ נדרשים %3 של מקום פנוי בדיסק הזה. יש לפנות מעט מקום בדיסק הזה.</translation>
    </message>
    <message>
        <source>The disk mounted at %1 is full: the file %2 could not be written. The update needs %3 of free space on that disk. Free some space on that disk.</source>
        <translation>הדיסק שמעוגן ב-%1 מלא: לא ניתן היה לכתוב את הקובץ %2. לעדכון נדרשים %3 של מקום פנוי בדיסק הזה. יש לפנות מעט מקום בדיסק הזה.</translation>
    </message>
</context>
<context>
    <name>HttpApiRequester</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelCore/network/httpapirequester.cpp" line="+153"/>
        <source>Authorization required!</source>
        <translation>נדרשת הרשאה!</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <location filename="../../ZivivodeApp2/app/zivivodemain.cpp" line="+363"/>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Another instance of Zivivode client already exist!</source>
        <translation>מופע אחר של לקוח Zivivode כבר פועל!</translation>
    </message>
</context>
<context>
    <name>PathController</name>
    <message>
        <source>The folder is %1.</source>
        <translation>התיקייה היא %1.</translation>
    </message>
    <message>
        <location filename="../../ZivivodeApp2/paths/pathcontroller.cpp" line="+123"/>
        <location line="+23"/>
        <source>The folder %1 cannot be written to.</source>
        <translation>לא ניתן לכתוב לתיקייה %1.</translation>
    </message>
    <message>
        <location line="-19"/>
        <location line="+15"/>
        <source>The folder %1 could not be given to you: %2</source>
        <translation>לא ניתן להעביר אליך את הבעלות על התיקייה %1: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The folder %1 cannot be written to, and it could not be given to you: %2</source>
        <translation>לא ניתן לכתוב לתיקייה %1, וגם לא ניתן להעביר אליך את הבעלות עליה: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The folder %1 could not be made: %2</source>
        <translation>לא ניתן ליצור את התיקייה %1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The folder %1 could not be made.</source>
        <translation>לא ניתן ליצור את התיקייה %1.</translation>
    </message>
</context>
<context>
    <name>Vantel::Download</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/download/download.cpp" line="+320"/>
        <source>Unsupported address %1: only http and https are loaded</source>
        <translation>כתובת לא נתמכת %1: נטענות רק כתובות http ו-https</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+10"/>
        <location line="+9"/>
        <source>Can&apos;t open %1</source>
        <translation>לא ניתן לפתוח את %1</translation>
    </message>
    <message>
        <location line="+371"/>
        <source>only part of the data could be written (is the disk full?)</source>
        <translation>רק חלק מהנתונים נכתבו (האם הדיסק מלא?)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Can&apos;t write %1: %2</source>
        <translation>לא ניתן לכתוב את %1: %2</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>%1 was replaced during the download</source>
        <translation>%1 הוחלף במהלך ההורדה</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t rename %1 to %2: %3</source>
        <translation>לא ניתן לשנות את השם של %1 ל-%2: %3</translation>
    </message>
</context>
<context>
    <name>Vantel::DownloadAction</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/actions/downloadaction.cpp" line="+55"/>
        <source>Can&apos;t start download. %1</source>
        <translation>לא ניתן להתחיל את ההורדה. %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Can&apos;t start download. Destination dir is undefined</source>
        <translation>לא ניתן להתחיל את ההורדה. תיקיית היעד לא הוגדרה</translation>
    </message>
    <message>
        <location line="+141"/>
        <source>Download of %1 failed: %2</source>
        <translation>ההורדה של %1 נכשלה: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>network error url = %1 code = %2</source>
        <translation>שגיאת רשת: URL = %1, קוד = %2</translation>
    </message>
</context>
<context>
    <name>Vantel::ExtractAction</name>
    <message>
        <source>There was not enough memory to unpack %1. Close other programs, then try again.</source>
        <translation>לא היה מספיק זיכרון כדי לחלץ את %1. יש לסגור תוכניות אחרות ולנסות שוב.</translation>
    </message>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/actions/extractaction.cpp" line="+80"/>
        <source>Can&apos;t extract. %1</source>
        <translation>לא ניתן לחלץ. %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Error, file %1 is not founded</source>
        <translation>שגיאה: הקובץ %1 לא נמצא</translation>
    </message>
    <message>
        <location line="+49"/>
        <location line="+133"/>
        <source>Unpacking error, details in logs.</source>
        <translation>שגיאת חילוץ, הפרטים ביומן.</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>The archive %1 holds %2, inside the folder %3 that the launcher keeps for itself: nothing of it was unpacked. This build of the game cannot be installed as it is, so trying again will not help: please contact support.</source>
        <translation>הארכיון %1 מכיל את %2 בתוך התיקייה %3 שהמשגר שומר לעצמו: דבר ממנו לא חולץ. לא ניתן להתקין את גרסת המשחק הזו כפי שהיא, ולכן ניסיון נוסף לא יעזור: יש לפנות לתמיכה.</translation>
    </message>
    <message>
        <source>The archive %1 cannot be unpacked safely (%2): nothing of it was unpacked. This build of the game cannot be installed as it is, so trying again will not help: please contact support.</source>
        <translation>לא ניתן לחלץ את הארכיון %1 בבטחה (%2): דבר ממנו לא חולץ. לא ניתן להתקין את גרסת המשחק הזו כפי שהיא, ולכן ניסיון נוסף לא יעזור: יש לפנות לתמיכה.</translation>
    </message>
    <message>
        <source>%1 is a link to %2. The launcher writes no file of the game through a link, so nothing of %3 was unpacked. Move the folder %2 back to %1 in the link&apos;s place, then try again.</source>
        <translation>%1 הוא קישור אל %2. המשגר אינו כותב אף קובץ של המשחק דרך קישור, ולכן דבר מתוך %3 לא חולץ. יש להעביר את התיקייה %2 בחזרה אל %1 במקום הקישור, ואז לנסות שוב.</translation>
    </message>
    <message>
        <source>The disk mounted at %1 is full: the file %2 could not be written. Free some space on that disk.</source>
        <translation>הדיסק שמעוגן ב-%1 מלא: לא ניתן היה לכתוב את הקובץ %2. יש לפנות מעט מקום בדיסק הזה.</translation>
    </message>
    <message>
        <source>The file %1 is not the one the launcher downloaded: it was replaced after its download, so nothing of it was unpacked. Try again.</source>
        <translation>הקובץ %1 אינו הקובץ שהמשגר הוריד: הוא הוחלף לאחר ההורדה, ולכן דבר ממנו לא חולץ. יש לנסות שוב.</translation>
    </message>
</context>
<context>
    <name>Vantel::Extractor</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/extractors/extractor.cpp" line="+48"/>
        <source>TAR BZ2 not supported </source>
        <translation>TAR BZ2 אינו נתמך </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>BZ2 not supported </source>
        <translation>BZ2 אינו נתמך </translation>
    </message>
</context>
<context>
    <name>Vantel::InstallAction</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/actions/installaction.cpp" line="+83"/>
        <location line="+17"/>
        <source>Refused to run %1: %2.</source>
        <translation>ההפעלה של %1 נדחתה: %2.</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>it is not inside the game folders</source>
        <translation>הקובץ אינו נמצא בתיקיות המשחק</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>there is no such file</source>
        <translation>הקובץ אינו קיים</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Failed to start %1</source>
        <translation>לא ניתן להפעיל את %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The installer %1 ended with code %2</source>
        <translation>תוכנית ההתקנה %1 הסתיימה עם הקוד %2</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>it has changed since the launcher installed it</source>
        <translation>הקובץ השתנה מאז שהמשגר התקין אותו</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Refused to run an install step that names no program.</source>
        <translation>הפעלת שלב התקנה שאינו מציין תוכנית נדחתה.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>it is no file the launcher installed for this game</source>
        <translation>הקובץ לא הותקן על ידי המשגר עבור משחק זה</translation>
    </message>
    <message>
        <source>a link stands in the place of its folder</source>
        <translation>במקום התיקייה שלו נמצא קישור</translation>
    </message>
    <message>
        <source>the installer could not be copied for the administrator&apos;s run (%1)</source>
        <translation>לא ניתן היה להעתיק את תוכנית ההתקנה להפעלה עם הרשאות מנהל מערכת (%1)</translation>
    </message>
    <message>
        <source>its copy for the administrator&apos;s run is not the installer the launcher checked</source>
        <translation>העותק שלה להפעלה עם הרשאות מנהל מערכת אינו תוכנית ההתקנה שהמשגר בדק</translation>
    </message>
</context>
<context>
    <name>Vantel::PatchAction</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/actions/patchaction.cpp" line="+105"/>
        <source>Error on apply patch step</source>
        <translation>שגיאה בשלב החלת הטלאי</translation>
    </message>
</context>
<context>
    <name>Vantel::TorrentDownloadAction</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/actions/torrentdownloadaction.cpp" line="+262"/>
        <source>Downloading failed alternative url is empty</source>
        <translation>ההורדה נכשלה, אין כתובת URL חלופית</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Can&apos;t start download. %1</source>
        <translation>לא ניתן להתחיל את ההורדה. %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Failed upload %1 from %2. File is not exist</source>
        <translation>לא ניתן לקבל את %1 מ-%2. הקובץ אינו קיים</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Download of %1 failed: %2</source>
        <translation>ההורדה של %1 נכשלה: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>network error url = %1 code = %2</source>
        <translation>שגיאת רשת: URL = %1, קוד = %2</translation>
    </message>
</context>
<context>
    <name>Vantel::Transactor</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/transactor/transactor.cpp" line="+156"/>
        <source>can&apos;t parse launch reply: %1</source>
        <translation>לא ניתן לנתח את תשובת ההפעלה: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>request error %1: %2</source>
        <translation>שגיאת בקשה %1: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>no actions in response</source>
        <translation>אין פעולות בתשובה</translation>
    </message>
    <message>
        <location line="+301"/>
        <source>Another launcher is updating this game. Try again once it has finished.</source>
        <translation>משגר אחר מעדכן את המשחק הזה. יש לנסות שוב לאחר שיסיים.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The launcher could not lock the game folder %1, nor keep a lock of its own for it, so it changed nothing there (%2). Make sure the launcher can write to its runtime folder, then try again.</source>
        <translation>המשגר לא הצליח לנעול את תיקיית המשחק %1 וגם לא להחזיק עבורה נעילה משלו, ולכן לא שינה בה דבר (%2). יש לוודא שהמשגר יכול לכתוב לתיקיית זמן הריצה שלו, ואז לנסות שוב.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The game folder holds a file %1 of its own where the launcher keeps what an update changes, so the launcher cannot install, update or repair the game while it is there; it left the file as it is. If you put that file there, move it out of the game folder, then try again. If it came with the game, trying again will not help: please contact support.</source>
        <translation>תיקיית המשחק מכילה קובץ משלה, %1, בדיוק במקום שבו המשגר שומר את מה שעדכון משנה, ולכן המשגר אינו יכול להתקין, לעדכן או לתקן את המשחק כל עוד הקובץ נמצא שם; הוא השאיר את הקובץ כפי שהוא. אם הנחת את הקובץ שם בעצמך, יש להעביר אותו אל מחוץ לתיקיית המשחק ואז לנסות שוב. אם הוא הגיע עם המשחק, ניסיון נוסף לא יעזור: יש לפנות לתמיכה.</translation>
    </message>
    <message>
        <location line="+296"/>
        <source>The game&apos;s installers could not be confirmed: the launcher cannot verify its record of which installers of the game have run, and the update service did not name them.</source>
        <translation>לא ניתן היה לאשר את תוכניות ההתקנה של המשחק: המשגר אינו יכול לאמת את הרישום שלו לגבי תוכניות ההתקנה שכבר רצו, ושירות העדכונים לא ציין אותן.</translation>
    </message>
    <message>
        <source>a link to %1 stands in its place</source>
        <translation>במקומה נמצא קישור אל %1</translation>
    </message>
    <message>
        <source>another folder stands in its place</source>
        <translation>במקומה נמצאת תיקייה אחרת</translation>
    </message>
    <message>
        <source>nothing stands in its place</source>
        <translation>במקומה אין דבר</translation>
    </message>
    <message>
        <source>The game folder %1 was moved or replaced while the launcher was changing it: %2. The launcher stopped and wrote nothing there. Put the game&apos;s folder back at %1, then try again.</source>
        <translation>תיקיית המשחק %1 הועברה או הוחלפה בזמן שהמשגר שינה אותה: %2. המשגר עצר ולא כתב שם דבר. יש להחזיר את תיקיית המשחק אל %1, ואז לנסות שוב.</translation>
    </message>
    <message>
        <source>The folder %1 of the game was moved or replaced while the launcher was changing the game: %2. The launcher wrote nothing through it. Put the game&apos;s folder back at %1, then try again.</source>
        <translation>התיקייה %1 של המשחק הועברה או הוחלפה בזמן שהמשגר שינה את המשחק: %2. המשגר לא כתב דבר דרכה. יש להחזיר את תיקיית המשחק אל %1, ואז לנסות שוב.</translation>
    </message>
</context>
<context>
    <name>Vantel::VantelDownloader</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/facade/vanteldownloader.cpp" line="+156"/>
        <source>Can&apos;t open server answer file %1</source>
        <translation>לא ניתן לפתוח את קובץ תשובת השרת %1</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>The files of an update of the game that did not end could not be put back.</source>
        <translation>לא ניתן היה להחזיר את הקבצים של עדכון המשחק שלא הסתיים.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An update of the game did not end, and the launcher&apos;s record of what it changed could not be trusted: nothing was put back.</source>
        <translation>עדכון של המשחק לא הסתיים, ולא ניתן היה לסמוך על הרישום של המשגר לגבי מה שהוא שינה: שום דבר לא הוחזר.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Could not to create folder for game</source>
        <translation>לא ניתן ליצור תיקייה למשחק</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not to create folder for temp files</source>
        <translation>לא ניתן ליצור תיקייה לקבצים זמניים</translation>
    </message>
    <message>
        <location line="+367"/>
        <source>The update service&apos;s answer installs nothing into the game folder</source>
        <translation>תשובת שירות העדכונים אינה מתקינה דבר בתיקיית המשחק</translation>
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
        <translation>שגיאה בשלב אימות הקבצים</translation>
    </message>
</context>
<context>
    <name>Vantel::VersionAction</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/actions/versionaction.cpp" line="+87"/>
        <source>Can&apos;t write the version file %1</source>
        <translation>לא ניתן לכתוב את קובץ הגרסה %1</translation>
    </message>
</context>
<context>
    <name>VantelSDK::AbstactOAuthSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/abstactoauthsession.cpp" line="+172"/>
        <source>Token is invalid</source>
        <translation>האסימון אינו תקין</translation>
    </message>
</context>
<context>
    <name>VantelSDK::AbstractSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/abstractsession.cpp" line="+63"/>
        <source>Session timeout. Please, login again.</source>
        <translation>תוקף ההפעלה פג. יש להיכנס שוב.</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+42"/>
        <source>Signed out</source>
        <translation>בוצעה יציאה מהחשבון</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Failed load Vantel Login settings</source>
        <translation>לא ניתן לטעון את הגדרות Vantel Login</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Could not connect to the server. Please check your internet connection and try again.</source>
        <translation>לא ניתן להתחבר לשרת. יש לבדוק את החיבור לאינטרנט ולנסות שוב.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The sign-in service is not available right now. Please try again later.</source>
        <translation>שירות הכניסה אינו זמין כרגע. יש לנסות שוב מאוחר יותר.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::AuthManager</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/manager/authmanager.cpp" line="+51"/>
        <source>This computer cannot remember your account: its keyring is locked or not available.</source>
        <translation>מחשב זה אינו יכול לזכור את החשבון: צרור המפתחות נעול או אינו זמין.</translation>
    </message>
    <message>
        <location line="+454"/>
        <source>Could not sign in with the one-time password: OAuth 2.0 sign-in is not enabled for this launcher.</source>
        <translation>לא ניתן להיכנס עם הסיסמה החד-פעמית: כניסה באמצעות OAuth 2.0 אינה מופעלת במשגר זה.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::Commerce</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelCommerce/commerce/commerce.cpp" line="+209"/>
        <location line="+18"/>
        <source>Error code: %1. Reason: %2</source>
        <translation>קוד שגיאה: %1. סיבה: %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Operation timed out</source>
        <translation>הזמן שהוקצב לפעולה תם</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The signed-in user changed before the answer arrived.</source>
        <translation>המשתמש המחובר השתנה לפני שהתקבלה תשובה.</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>Failed receive store token.</source>
        <translation>לא ניתן לקבל את אסימון החנות.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Failed receive store token. Error: %1</source>
        <translation>לא ניתן לקבל את אסימון החנות. שגיאה: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown error</source>
        <translation>שגיאה לא ידועה</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Failed receive game token.</source>
        <translation>לא ניתן לקבל את אסימון המשחק.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Failed receive game token. Detailed: %1</source>
        <translation>לא ניתן לקבל את אסימון המשחק. פרטים: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknow error</source>
        <translation>שגיאה לא ידועה</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+18"/>
        <source>Failed receive purchase token.</source>
        <translation>לא ניתן לקבל את אסימון הרכישה.</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Failed receive purchase token. Error: %1</source>
        <translation>לא ניתן לקבל את אסימון הרכישה. שגיאה: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Failed receive purchase token. Detailed: %1</source>
        <translation>לא ניתן לקבל את אסימון הרכישה. פרטים: %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+15"/>
        <source>Failed receive virtual items list.</source>
        <translation>לא ניתן לקבל את רשימת הפריטים הווירטואליים.</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Failed receive virtual items list. Error: %1</source>
        <translation>לא ניתן לקבל את רשימת הפריטים הווירטואליים. שגיאה: %1</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Failed receive access information.</source>
        <translation>לא ניתן לקבל את פרטי הגישה.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::ConfigManager</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelCore/config/configmanager.cpp" line="+120"/>
        <source>File config.json isn&apos;t exist. Zivivode will be closed.</source>
        <translation>הקובץ config.json אינו קיים. Zivivode ייסגר.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>File config.json is corrupted. Zivivode will be closed.</source>
        <translation>הקובץ config.json פגום. Zivivode ייסגר.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>File local_theme.json isn&apos;t exist. Zivivode will be closed.</source>
        <translation>הקובץ local_theme.json אינו קיים. Zivivode ייסגר.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File local_theme.json is corrupted. Zivivode will be closed.</source>
        <translation>הקובץ local_theme.json פגום. Zivivode ייסגר.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::DravoSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/dravosession.cpp" line="+153"/>
        <source>Dravo launcher is not executed</source>
        <translation>המשגר של Dravo אינו פועל</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Login failed. Can&apos;t get login information.</source>
        <translation>הכניסה נכשלה. לא ניתן לקבל את פרטי הכניסה.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Token is invalid</source>
        <translation>האסימון אינו תקין</translation>
    </message>
</context>
<context>
    <name>VantelSDK::JwtLoginSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/jwtloginsession.cpp" line="+29"/>
        <source>Token is invalid</source>
        <translation>האסימון אינו תקין</translation>
    </message>
</context>
<context>
    <name>VantelSDK::KeyRedeemer</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelCommerce/redeem/keyredeemer.cpp" line="+65"/>
        <source>No packs in redeem info</source>
        <translation>אין חבילות בפרטי המימוש</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Passed key is empty!</source>
        <translation>המפתח ריק!</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+21"/>
        <location line="+13"/>
        <source>Error: %1. Code: %2</source>
        <translation>שגיאה: %1. קוד: %2</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>Operation timed out</source>
        <translation>הזמן שהוקצב לפעולה תם</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No error</source>
        <translation>אין שגיאה</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The signed-in user changed during the redemption</source>
        <translation>המשתמש המחובר השתנה במהלך המימוש</translation>
    </message>
</context>
<context>
    <name>VantelSDK::LoopbackRedirectWait</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/loopbackredirectwait.cpp" line="+83"/>
        <source>Network error</source>
        <translation>שגיאת רשת</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Authorization timeout</source>
        <translation>הזמן שהוקצב להרשאה תם</translation>
    </message>
</context>
<context>
    <name>VantelSDK::MailRuSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/mailrusession.cpp" line="+72"/>
        <source>Token is invalid</source>
        <translation>האסימון אינו תקין</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Mail.ru did not confirm your account. Please start the game again from your Mail.ru client.</source>
        <translation>Mail.ru לא אישר את החשבון שלך. יש להפעיל את המשחק שוב מלקוח Mail.ru.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::PlayfabLoginSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/playfabloginsession.cpp" line="+68"/>
        <source>Could not log in via the saved account.</source>
        <translation>לא ניתן להיכנס באמצעות החשבון השמור.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Please use your email and password or log in via a social network.</source>
        <translation> יש להשתמש בכתובת הדוא&quot;ל ובסיסמה או להיכנס דרך רשת חברתית.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The e-mail address or password is incorrect.</source>
        <translation>כתובת הדוא&quot;ל או הסיסמה שגויות.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::PlayfabSessionBase</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/playfabsessionbase.cpp" line="+68"/>
        <source>This account is banned. Please contact support.</source>
        <translation>חשבון זה חסום. יש לפנות לתמיכה.</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Token is invalid</source>
        <translation>האסימון אינו תקין</translation>
    </message>
    <message>
        <location line="-73"/>
        <source>The sign-in through PlayFab was not accepted. Please sign in again.</source>
        <translation>הכניסה דרך PlayFab לא התקבלה. יש להיכנס שוב.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SocialNetworkOAuthSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/socialnetworkoauthsession.cpp" line="+62"/>
        <source>Social provider not chosen</source>
        <translation>לא נבחרה רשת חברתית</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Login url is compromised</source>
        <translation>כתובת ה-URL של הכניסה אינה מהימנה</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SocialNetworkSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/socialnetworksession.cpp" line="+49"/>
        <source>Social provider not chosen</source>
        <translation>לא נבחרה רשת חברתית</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Token is invalid</source>
        <translation>האסימון אינו תקין</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SteamOAuthSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/steamoauthsession.cpp" line="+68"/>
        <source>Login url is compromised</source>
        <translation>כתובת ה-URL של הכניסה אינה מהימנה</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>JWT is invalid</source>
        <translation>ה-JWT אינו תקין</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SteamPlayfabSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/steamplayfabsession.cpp" line="+54"/>
        <source>Steam did not confirm your account. Please make sure that Steam is running and signed in, then try again.</source>
        <translation>Steam לא אישר את החשבון שלך. יש לוודא ש-Steam פועל ושהתחברת אליו, ולנסות שוב.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SteamSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/platform/steamticketrequest.cpp" line="+21"/>
        <source>Check Steam client started</source>
        <translation>יש לוודא שתוכנת Steam הופעלה</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Check steam client is running</source>
        <translation>יש לוודא שתוכנת Steam פועלת</translation>
    </message>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/steamsession.cpp" line="+65"/>
        <source>Login failed. Can&apos;t get login information.</source>
        <translation>הכניסה נכשלה. לא ניתן לקבל את פרטי הכניסה.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Token is invalid</source>
        <translation>האסימון אינו תקין</translation>
    </message>
</context>
<context>
    <name>VantelSDK::VantelLoginOAuthSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/vantelloginoauthsession.cpp" line="+87"/>
        <source>Could not log in via the saved account.
 Please use your email and password or log in via a social network.</source>
        <translation>לא ניתן להיכנס באמצעות החשבון השמור.
יש להשתמש בכתובת הדוא&quot;ל ובסיסמה או להיכנס דרך רשת חברתית.</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+14"/>
        <source>Login or password is incorrect</source>
        <translation>שם המשתמש או הסיסמה שגויים</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+43"/>
        <source>Unexpected answer from the login service</source>
        <translation>התקבלה תשובה לא צפויה משירות הכניסה</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Login url is compromised</source>
        <translation>כתובת ה-URL של הכניסה אינה מהימנה</translation>
    </message>
</context>
<context>
    <name>VantelSDK::VantelLoginSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/vantelloginsession.cpp" line="+105"/>
        <source>Could not log in via the saved account.
 Please use your email andpassword or log in via a social network.</source>
        <translation>לא ניתן להיכנס באמצעות החשבון השמור.
יש להשתמש בכתובת הדוא&quot;ל ובסיסמה או להיכנס דרך רשת חברתית.</translation>
    </message>
    <message>
        <location line="+52"/>
        <location line="+62"/>
        <source>Unexpected answer from the login service</source>
        <translation>התקבלה תשובה לא צפויה משירות הכניסה</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Login or password is incorrect</source>
        <translation>שם המשתמש או הסיסמה שגויים</translation>
    </message>
</context>
<context>
    <name>ZivivodeManager</name>
    <message>
        <location filename="../../ZivivodeApp2/hub/zivivodemanager.cpp" line="+519"/>
        <source>Could not connect to the server. Please check your internet connection and try again.</source>
        <translation>לא ניתן להתחבר לשרת. יש לבדוק את החיבור לאינטרנט ולנסות שוב.</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>Could not get your game access details. Please try again.</source>
        <translation>לא ניתן לקבל את פרטי הגישה למשחק. יש לנסות שוב.</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Select a game first.</source>
        <translation>יש לבחור משחק תחילה.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Game installs and updates are turned off in this launcher.</source>
        <translation>התקנה ועדכון של משחקים כבויים במשגר זה.</translation>
    </message>
    <message>
        <location line="+217"/>
        <location line="+5"/>
        <source>The repair was stopped.</source>
        <translation>התיקון נעצר.</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+5"/>
        <source>The update was stopped.</source>
        <translation>העדכון נעצר.</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>The launcher ended before the update did.</source>
        <translation>המשגר נסגר לפני שהעדכון הסתיים.</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>&lt;p&gt;Not enough disk space.&lt;/p&gt;</source>
        <translation>&lt;p&gt;אין מספיק שטח בדיסק.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;%1 is available on %2 but %3 is required.&lt;/p&gt;</source>
        <translation>&lt;p&gt;ב-%2 פנויים %1, אך נדרשים %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;p&gt;&lt;/p&gt;&lt;p&gt;Clear some space and try again.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;/p&gt;&lt;p&gt;יש לפנות מקום ולנסות שוב.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+274"/>
        <source>Could not find the executable game file.
Please repair it via Options &gt; Repair.</source>
        <translation>קובץ ההפעלה של המשחק לא נמצא.
יש לתקן את המשחק דרך &quot;אפשרויות&quot; &gt; &quot;תיקון&quot;.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Some of the game&apos;s files could not be put back, so the game cannot be played.
Click REPAIR to restore the game&apos;s files.</source>
        <translation>לא ניתן היה להחזיר חלק מקובצי המשחק, ולכן אי אפשר לשחק בו.
יש ללחוץ על &quot;תיקון&quot; כדי לשחזר את קובצי המשחק.</translation>
    </message>
    <message>
        <location line="+387"/>
        <source>Could not unlink this social account. Please try again.</source>
        <translation>לא ניתן לנתק את החשבון החברתי הזה. יש לנסות שוב.</translation>
    </message>
    <message>
        <source>The launcher ended while it was writing the game&apos;s files.</source>
        <translation>המשגר נסגר בזמן שכתב את קובצי המשחק.</translation>
    </message>
    <message>
        <source>The file system of the game folder %1 does not let the launcher lock the folder. The launcher keeps its other copies on this computer out of the folder while it changes the game, but not a launcher on another computer that uses the same folder. Do not install, update, repair or uninstall the game from another computer while this one does.</source>
        <translation>מערכת הקבצים של תיקיית המשחק %1 אינה מאפשרת למשגר לנעול את התיקייה. המשגר מרחיק את העותקים האחרים שלו במחשב הזה מהתיקייה בזמן שהוא משנה את המשחק, אבל לא משגר במחשב אחר שמשתמש באותה תיקייה. אל תתקינו, תעדכנו, תתקנו או תסירו את המשחק ממחשב אחר בזמן שהמחשב הזה עושה זאת.</translation>
    </message>
    <message>
        <source>The file system of the game folder %1 does not let the launcher lock the folder. The launcher keeps only this user&apos;s other launchers out of the folder while it changes the game, not the launchers of other users of this computer nor a launcher on another computer that uses the same folder. Do not install, update, repair or uninstall the game from another user account or another computer while this one does.</source>
        <translation>מערכת הקבצים של תיקיית המשחק %1 אינה מאפשרת למשגר לנעול את התיקייה. בזמן שהמשגר משנה את המשחק הוא מרחיק מהתיקייה רק את המשגרים האחרים של המשתמש הזה, לא את המשגרים של משתמשים אחרים במחשב הזה ולא משגר במחשב אחר שמשתמש באותה תיקייה. אל תתקינו, תעדכנו, תתקנו או תסירו את המשחק מחשבון משתמש אחר או ממחשב אחר בזמן שהמחשב הזה עושה זאת.</translation>
    </message>
</context>
<context>
    <name>ZivivodeUpdater</name>
    <message>
        <location filename="../../ZivivodeApp2/update/zivivodeupdater.cpp" line="+335"/>
        <source>Could not load the update. Please check your connection or try to reinstall Zivivode from the installer.</source>
        <translation>לא ניתן לטעון את העדכון. יש לבדוק את החיבור או להתקין מחדש את Zivivode מתוכנית ההתקנה.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Cant extract archive with updates!</source>
        <translation>לא ניתן לחלץ את ארכיון העדכונים!</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Could not extract the archive with updates. 
Please try to disable your antivirus program or reinstall Zivivode from the installer.</source>
        <translation>לא ניתן לחלץ את ארכיון העדכונים.
יש לנסות להשבית את תוכנת האנטי-וירוס או להתקין מחדש את Zivivode מתוכנית ההתקנה.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Could not start the update. Please try to reinstall Zivivode from the installer.</source>
        <translation>לא ניתן להתחיל את העדכון. יש לנסות להתקין מחדש את Zivivode מתוכנית ההתקנה.</translation>
    </message>
</context>
</TS>
