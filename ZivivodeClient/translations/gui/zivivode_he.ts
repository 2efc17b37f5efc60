<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL" sourcelanguage="en">
<context>
    <name>AboutSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/AboutSection.qml" line="+63"/>
        <source>Show license</source>
        <translation>הצגת הרישיון</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/AccountSection.qml" line="+121"/>
        <source>Username</source>
        <translation>שם משתמש</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Hide email</source>
        <translation>הסתרת כתובת הדוא&quot;ל</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Social accounts</source>
        <translation>חשבונות ברשתות חברתיות</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Refresh</source>
        <translation>רענון</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Name is missing</source>
        <translation>לא הוגדר שם</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Disconnect</source>
        <translation>ניתוק</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Add social network</source>
        <translation>הוספת רשת חברתית</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add another network</source>
        <translation>הוספת רשת נוספת</translation>
    </message>
</context>
<context>
    <name>AdvertisingBanner</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/AdBanners/AdvertisingBanner.qml" line="+332"/>
        <source>%1d %2h %3m </source>
        <translation>%1 י׳ %2 ש׳ %3 ד׳ </translation>
    </message>
</context>
<context>
    <name>AskPermissionsWindow</name>
    <message>
        <location filename="../../uiassets/qml/AskPermissionsWindow/AskPermissionsWindow.qml" line="+14"/>
        <source>Allow</source>
        <translation>מתן הרשאה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard</source>
        <translation>סירוב</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You need to allow Zivivode to make changes to your PC in order to operate correctly. Clicking &lt;strong&gt;Allow&lt;/strong&gt; will ask your system for administrator rights to prepare Zivivode&apos;s folder: you may be asked for an administrator&apos;s password. Clicking &lt;strong&gt;Discard&lt;/strong&gt; will close Zivivode.</source>
        <translation>כדי ש-Zivivode יפעל כראוי, יש לאפשר לו לבצע שינויים במחשב. לחיצה על &lt;strong&gt;מתן הרשאה&lt;/strong&gt; תבקש מהמערכת הרשאות מנהל מערכת כדי להכין את התיקייה של Zivivode: ייתכן שתידרש סיסמה של מנהל מערכת. לחיצה על &lt;strong&gt;סירוב&lt;/strong&gt; תסגור את Zivivode.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Info</source>
        <translation>הודעה</translation>
    </message>
</context>
<context>
    <name>BasePart</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/BasePart.qml" line="+31"/>
        <source>Sign in with %1</source>
        <translation>כניסה באמצעות %1</translation>
    </message>
    <message>
        <location line="+205"/>
        <source>Email</source>
        <translation>דוא&quot;ל</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Username</source>
        <translation>שם משתמש</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Password</source>
        <translation>סיסמה</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Remember me</source>
        <translation>זכור אותי</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>LOADING</source>
        <translation>בטעינה</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SIGN IN</source>
        <translation>כניסה</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Could not connect to the server. Please check your internet connection and try again.</source>
        <translation>לא ניתן להתחבר לשרת. יש לבדוק את החיבור לאינטרנט ולנסות שוב.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Try again</source>
        <translation>ניסיון חוזר</translation>
    </message>
    <message>
        <location line="-161"/>
        <source>Enter at least %1 characters</source>
        <extracomment>Under the password field; %1 is 6.</extracomment>
        <translation>יש להזין לפחות %1 תווים</translation>
    </message>
</context>
<context>
    <name>DisconnectAccountWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/DisconnectAccountWindow.qml" line="+14"/>
        <source>Disconnect account</source>
        <translation>ניתוק חשבון</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Are you sure you want to disconnect your %1 account from Zivivode?</source>
        <translation>לנתק את חשבון ה-%1 שלך מ-Zivivode?</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Disconnect</source>
        <translation>ניתוק</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>DravoLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/DravoLoginWindow/DravoLoginWindow.qml" line="+12"/>
        <source>Check your Dravo client</source>
        <translation>יש לבדוק את תוכנת Dravo</translation>
    </message>
</context>
<context>
    <name>Dummy</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/Dummy.qml" line="+24"/>
        <source>There are no games yet. Please come back later.</source>
        <translation>עדיין אין משחקים. כדאי לחזור מאוחר יותר.</translation>
    </message>
</context>
<context>
    <name>ErrorReportWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorReportWindow/ErrorReportWindow.qml" line="+41"/>
        <source>Error report</source>
        <translation>דוח שגיאה</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Sending error data</source>
        <translation>נתוני השגיאה נשלחים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A fatal error has occured. The application will be closed.</source>
        <translation>אירעה שגיאה חמורה. היישום ייסגר.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Report an issue</source>
        <translation>דיווח על בעיה</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>ErrorWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/ErrorWindow.qml" line="+14"/>
        <source>Authorization error. Please log in once again.</source>
        <translation>שגיאת הרשאה. יש להיכנס שוב.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
</context>
<context>
    <name>FileErrorWindow</name>
    <message>
        <location filename="../../uiassets/qml/FileErrorWindow/FileErrorWindow.qml" line="+28"/>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
</context>
<context>
    <name>GameAccessItem</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/GameAccessItem.qml" line="+27"/>
        <source>Loading game access details...</source>
        <translation>פרטי הגישה למשחק נטענים...</translation>
    </message>
</context>
<context>
    <name>GameComponent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/GameComponent.qml" line="+126"/>
        <source>Please close the following applications and try to repair the game once again:</source>
        <translation>יש לסגור את היישומים הבאים ולנסות שוב לתקן את המשחק:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please close the following applications and try to uninstall the game once again:</source>
        <translation>יש לסגור את היישומים הבאים ולנסות שוב להסיר את המשחק:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Game files are being removed right now. Please try to uninstall the game again in a moment.</source>
        <translation>קובצי המשחק נמחקים כעת. יש לנסות להסיר את המשחק שוב בעוד רגע.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing was removed: another disk is mounted inside the game&apos;s folder, at:
%1
The game stays installed. Unmount that disk, then choose Uninstall again.</source>
        <translation>לא הוסר דבר: כונן אחר מעוגן בתוך תיקיית המשחק, במיקום:
%1
המשחק נשאר מותקן. יש לבטל את עיגון הכונן הזה ואז לבחור שוב &quot;הסרת התקנה&quot;.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing was removed: the launcher could not lock the game&apos;s folder, so another launcher could change it at the same time:
%1
The game stays installed.</source>
        <translation>לא הוסר דבר: המשגר לא הצליח לנעול את תיקיית המשחק, כך שמשגר אחר היה יכול לשנות אותה באותו זמן:
%1
המשחק נשאר מותקן.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Another launcher is working on this game&apos;s files. Please try to uninstall the game again once it has finished.</source>
        <translation>משגר אחר עובד על קובצי המשחק הזה. יש לנסות להסיר את התקנת המשחק שוב לאחר שיסיים.</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>INSTALL</source>
        <translation>התקנה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BUSY</source>
        <translation>נא להמתין</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PLAY</source>
        <translation>שחקו</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IN GAME</source>
        <translation>במשחק</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UPDATE</source>
        <translation>עדכון</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>REPAIR</source>
        <translation>תיקון</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Buy</source>
        <translation>רכישה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Processing</source>
        <translation>בעיבוד</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UNDER MAINTENANCE</source>
        <translation>בתחזוקה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PLAY IN STEAM</source>
        <translation>שחקו ב-STEAM</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Checking for updates...</source>
        <translation>מתבצעת בדיקת עדכונים...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applying patch: %1%</source>
        <translation>החלת טלאי: %1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applying patches, %1 of %2: %3%</source>
        <translation>החלת טלאים, %1 מתוך %2: %3%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uninstalling: %1%</source>
        <translation>הסרת ההתקנה: %1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extracting: %1% %2 Mb remaining</source>
        <translation>חילוץ: %1%, נותרו ⁦%2 MB⁩</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verifying files: %1%</source>
        <translation>אימות קבצים: %1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installing additional software</source>
        <translation>התקנת תוכנה נוספת</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting for your permission to install additional software</source>
        <translation>בהמתנה לאישור להתקנת תוכנה נוספת</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repairing data: %1 MB remaining</source>
        <translation>תיקון נתונים: נותרו ⁦%1 MB⁩</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No data has arrived for a while. Trying again</source>
        <extracomment>A download gets no data; the launcher waits for them and asks again.</extracomment>
        <translation>כבר זמן מה לא התקבלו נתונים. מנסה שוב</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading: %1 of %2 MB at %3 %4, peers: %5, seeds: %6</source>
        <translation>הורדה: %1 מתוך ⁦%2 MB⁩ במהירות ⁦%3 %4⁩, עמיתים: %5, זורעים: %6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading: %1 of %2 MB, at %3 %4</source>
        <translation>הורדה: %1 מתוך ⁦%2 MB⁩, במהירות ⁦%3 %4⁩</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloading: %1 of %2 MB, peers: %3, seeds: %4</source>
        <extracomment>Before the download has measured its speed.</extracomment>
        <translation>הורדה: %1 מתוך ⁦%2 MB⁩, עמיתים: %3, זורעים: %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloading: %1 of %2 MB</source>
        <extracomment>Before the download has measured its speed.</extracomment>
        <translation>הורדה: %1 מתוך ⁦%2 MB⁩</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kbit/s</source>
        <translation>kbps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mbit/s</source>
        <translation>Mbps</translation>
    </message>
    <message>
        <location line="+206"/>
        <source>Support</source>
        <translation>תמיכה</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Terms of service</source>
        <translation>תנאי השימוש</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Privacy Policy</source>
        <translation>מדיניות הפרטיות</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>The game is already running under your account. Please change the password if you didn’t run the game.</source>
        <translation>המשחק כבר פועל בחשבון שלך. אם לא הפעלת אותו, מומלץ לשנות את הסיסמה.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Redeem key</source>
        <translation>מימוש מפתח</translation>
    </message>
</context>
<context>
    <name>GameInstallWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/GameInstallWindow.qml" line="+141"/>
        <source>You cannot install the game to the folder that already contains files. Please select another disk or clear the current folder.</source>
        <translation>לא ניתן להתקין את המשחק בתיקייה שכבר מכילה קבצים. יש לבחור כונן אחר או לרוקן את התיקייה הנוכחית.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You do not have permission to install the game into the selected folder. Select another disk or run Zivivode as an administrator.</source>
        <translation>אין לך הרשאה להתקין את המשחק בתיקייה שנבחרה. יש לבחור כונן אחר או להפעיל את Zivivode כמנהל מערכת.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Something impossible happened</source>
        <translation>קרה משהו בלתי צפוי</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Installation path</source>
        <translation>נתיב ההתקנה</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Browse</source>
        <translation>עיון</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Create a shortcut in the Start Menu</source>
        <translation>יצירת קיצור דרך בתפריט &quot;התחל&quot;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create a menu entry</source>
        <translation>יצירת פריט בתפריט</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Required disk space</source>
        <translation>שטח דיסק נדרש</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Getting data size...</source>
        <translation>גודל הנתונים מחושב...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data size unknown</source>
        <translation>גודל הנתונים לא ידוע</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>(available %1)</source>
        <translation>(פנויים %1)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Install</source>
        <translation>התקנה</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Select installation path</source>
        <translation>בחירת נתיב התקנה</translation>
    </message>
</context>
<context>
    <name>GameStartErrorWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorWindows/GameStartErrorWindow.qml" line="+13"/>
        <source>A connection error occurred. Please check your network devices and start the game again.</source>
        <translation>אירעה שגיאת חיבור. יש לבדוק את התקני הרשת ולהפעיל את המשחק שוב.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The executable file of the game is not defined. Please contact support.</source>
        <translation>קובץ ההפעלה של המשחק לא הוגדר. יש לפנות לתמיכה.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The executable file of the game was not found. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>קובץ ההפעלה של המשחק לא נמצא. יש לאמת את תקינות קובצי המשחק ב-Steam או לפנות לתמיכה.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The defined executable file is invalid. Please contact support.</source>
        <translation>קובץ ההפעלה שהוגדר אינו תקין. יש לפנות לתמיכה.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An unexpected error occurred when starting the game. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>אירעה שגיאה בלתי צפויה בהפעלת המשחק. יש לאמת את תקינות קובצי המשחק ב-Steam או לפנות לתמיכה.</translation>
    </message>
</context>
<context>
    <name>GameUpdateNotification</name>
    <message>
        <location filename="../../uiassets/qml/UI/GameUpdateNotification.qml" line="+40"/>
        <source>A new game version is available.</source>
        <translation>גרסה חדשה של המשחק זמינה.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update now</source>
        <translation>עדכון עכשיו</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Later</source>
        <translation>אחר כך</translation>
    </message>
</context>
<context>
    <name>GameUpdateWindow</name>
    <message>
        <location filename="../../uiassets/qml/UI/GameUpdateWindow.qml" line="+9"/>
        <location line="+8"/>
        <source>0 bytes</source>
        <translation>0 בתים</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update game</source>
        <translation>עדכון המשחק</translation>
    </message>
    <message>
        <location line="+60"/>
        <source> An update (%1) is available for this game.</source>
        <translation> עדכון (%1) זמין למשחק זה.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update now</source>
        <translation>עדכון עכשיו</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/GeneralSection.qml" line="+69"/>
        <source>Language</source>
        <translation>שפה</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>System</source>
        <translation>מערכת</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Hide launcher in tray</source>
        <translation>הסתרת המשגר במגש המערכת</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Use hardware acceleration</source>
        <translation>שימוש בהאצת חומרה</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Account</source>
        <translation>חשבון</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remember me</source>
        <translation>זכור אותי</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Downloads</source>
        <translation>הורדות</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Use a P2P connection</source>
        <translation>שימוש בחיבור P2P</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Update game when launcher starts</source>
        <translation>עדכון המשחק בעת הפעלת המשגר</translation>
    </message>
</context>
<context>
    <name>HTMLGamePage</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HTMLGamePage.qml" line="+77"/>
        <source>Could not load the page content.</source>
        <translation>לא ניתן לטעון את תוכן הדף.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Try again</source>
        <translation>ניסיון חוזר</translation>
    </message>
</context>
<context>
    <name>HTMLTab</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HTMLTab.qml" line="+69"/>
        <source>Could not load the page content.</source>
        <translation>לא ניתן לטעון את תוכן הדף.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Try again</source>
        <translation>ניסיון חוזר</translation>
    </message>
</context>
<context>
    <name>HomeComponent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HomeComponent.qml" line="+90"/>
        <source>Could not load the page content.
Please try again later.</source>
        <translation>לא ניתן לטעון את תוכן הדף.
יש לנסות שוב מאוחר יותר.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Try again</source>
        <translation>ניסיון חוזר</translation>
    </message>
</context>
<context>
    <name>InfoWindow</name>
    <message>
        <source>Info</source>
        <translation>הודעה</translation>
    </message>
</context>
<context>
    <name>JwtLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/JwtLoginWindow/JwtLoginWindow.qml" line="+62"/>
        <source>Authentication failed.
Details: %1.</source>
        <translation>האימות נכשל.
פרטים: %1.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Close Zivivode</source>
        <translation>סגירת Zivivode</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Loading game access details...</source>
        <translation>פרטי הגישה למשחק נטענים...</translation>
    </message>
</context>
<context>
    <name>LicenseWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/LicenseWindow.qml" line="+28"/>
        <source>License agreement</source>
        <translation>רישיון</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Close</source>
        <translation>סגירה</translation>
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
        <translation>מזהה משתמש #</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Menu</source>
        <translation>תפריט</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>Online</source>
        <translation>מקוון</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Away</source>
        <translation>לא נמצא</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Settings</source>
        <translation>הגדרות</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Log out</source>
        <translation>התנתקות</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/LoginWindow.qml" line="+37"/>
        <source>You need to solve the CAPTCHA to continue</source>
        <translation>כדי להמשיך יש לפתור את ה-CAPTCHA</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Incorrect email/username or password.</source>
        <translation>כתובת הדוא&quot;ל/שם המשתמש או הסיסמה שגויים.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Account not activated. Please confirm the email.</source>
        <translation>החשבון לא הופעל. יש לאשר את כתובת הדוא&quot;ל.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signing in via username/password not allowed.</source>
        <translation>לא ניתן להיכנס באמצעות שם משתמש וסיסמה.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User banned.</source>
        <translation>המשתמש חסום.</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>Social authentication failed.</source>
        <translation>האימות דרך הרשת החברתית נכשל.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There was a problem with your request: &apos;%1&apos;. Please try again.</source>
        <translation>אירעה בעיה בבקשה: &quot;%1&quot;. יש לנסות שוב.</translation>
    </message>
    <message>
        <location line="+154"/>
        <source>Please read and accept the Privacy Policy opened in your browser and sign in again.</source>
        <translation>יש לקרוא ולאשר את מדיניות הפרטיות שנפתחה בדפדפן ולהיכנס שוב.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the page does not open automatically, please copy and paste the link into the browser.</source>
        <translation>אם הדף לא נפתח אוטומטית, יש להעתיק את הקישור ולהדביק אותו בדפדפן.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Could not open your browser. Please copy the link and paste it into the browser to sign in.</source>
        <translation>לא ניתן לפתוח את הדפדפן. יש להעתיק את הקישור ולהדביק אותו בדפדפן כדי להתחבר.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Info</source>
        <translation>הודעה</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The sign-in link still works until you start a new sign-in: if you copied it, paste it into your browser to sign in.</source>
        <translation>קישור ההתחברות ממשיך לפעול עד שמתחילים התחברות חדשה: אם העתקת אותו, יש להדביק אותו בדפדפן כדי להתחבר.</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Forgot your password?</source>
        <translation>שכחת את הסיסמה?</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Create an account</source>
        <translation>יצירת חשבון</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Some games are not available for playing due to maintenance</source>
        <translation>חלק מהמשחקים אינם זמינים בשל תחזוקה</translation>
    </message>
</context>
<context>
    <name>MailruLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/MailruLoginWindow/MailruLoginWindow.qml" line="+13"/>
        <source>Authentication in progress</source>
        <translation>מתבצע אימות</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check your Mail.ru client</source>
        <translation>יש לבדוק את תוכנת Mail.ru</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/MainWindow.qml" line="+391"/>
        <source>Please close the following applications and try to update the game once again:</source>
        <translation>יש לסגור את היישומים הבאים ולנסות שוב לעדכן את המשחק:</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>and %1 more</source>
        <translation>ועוד %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>(the launcher&apos;s log names them)</source>
        <translation>(יומן המשגר מפרט אותם)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The repair of the game did not complete:
%1
These files of the game are still missing or damaged:
%2
The game cannot be played until a repair completes. Please try again later; if the repair fails again, contact support and send them the launcher&apos;s log from:
%3</source>
        <translation>תיקון המשחק לא הושלם:
%1
קובצי המשחק האלה עדיין חסרים או פגומים:
%2
אי אפשר לשחק במשחק עד שתיקון יושלם. יש לנסות שוב מאוחר יותר; אם התיקון ייכשל שוב, יש לפנות לתמיכה ולשלוח להם את יומן המשגר מהמיקום:
%3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The update of the game did not complete:
%1
The launcher could not put back these files of the game:
%2
The game is now neither the build it had nor the new one and cannot be played. Click REPAIR: the repair restores the game&apos;s files.</source>
        <translation>עדכון המשחק לא הושלם:
%1
המשגר לא הצליח להחזיר את קובצי המשחק האלה:
%2
המשחק כבר אינו בגרסה שהייתה לו וגם לא בגרסה החדשה, ואי אפשר לשחק בו. יש ללחוץ על &quot;תיקון&quot;: התיקון משחזר את קובצי המשחק.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The repair of the game stopped before it ended:
%1
The launcher had begun to write the game&apos;s files, and no repair has completed since, so the game cannot be played until one does. REPAIR starts the repair again: please try again later; if the repair fails again, contact support and send them the launcher&apos;s log from:
%2</source>
        <translation>תיקון המשחק נעצר לפני שהסתיים:
%1
המשגר כבר התחיל לכתוב את קובצי המשחק, ומאז לא הושלם אף תיקון, ולכן אי אפשר לשחק במשחק עד שתיקון יושלם. לחיצה על &quot;תיקון&quot; מפעילה את התיקון מחדש: יש לנסות שוב מאוחר יותר; אם התיקון ייכשל שוב, יש לפנות לתמיכה ולשלוח להם את יומן המשגר מהמיקום:
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update of the game stopped before it ended:
%1
It was writing the whole game and had begun to write its files, so the game is now neither the build it had nor the new one and cannot be played. Click REPAIR: the repair writes the game&apos;s files again.</source>
        <translation>עדכון המשחק נעצר לפני שהסתיים:
%1
הוא כתב את המשחק כולו וכבר התחיל לכתוב את קובציו, ולכן המשחק כבר אינו בגרסה שהייתה לו וגם לא בגרסה החדשה, ואי אפשר לשחק בו. יש ללחוץ על &quot;תיקון&quot;: התיקון כותב מחדש את קובצי המשחק.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1
The launcher&apos;s record of what the update had changed could not be trusted, so nothing was put back. The game cannot be played until a repair completes. Click REPAIR: the repair restores the game&apos;s files.</source>
        <translation>%1
לא ניתן היה לסמוך על הרישום של המשגר לגבי מה שהעדכון שינה, ולכן שום דבר לא הוחזר. אי אפשר לשחק במשחק עד שתיקון יושלם. יש ללחוץ על &quot;תיקון&quot;: התיקון משחזר את קובצי המשחק.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1
The launcher could not lock the game&apos;s folder, so nothing was put back. The game cannot be played until a repair completes, and a repair too needs a folder the launcher can lock: move the game to a folder on another disk, then click REPAIR.</source>
        <translation>%1
המשגר לא הצליח לנעול את תיקיית המשחק, ולכן שום דבר לא הוחזר. אי אפשר לשחק במשחק עד שתיקון יושלם, וגם תיקון צריך תיקייה שהמשגר יכול לנעול: יש להעביר את המשחק לתיקייה בכונן אחר ואז ללחוץ על &quot;תיקון&quot;.</translation>
    </message>
    <message>
        <location line="+218"/>
        <source>The update could not reach the server. Please check your internet connection and try again; the update will go on from what it has already downloaded.
The installed version of the game stays as it was and can still be played.</source>
        <translation>העדכון לא הצליח להגיע לשרת. יש לבדוק את החיבור לאינטרנט ולנסות שוב; העדכון ימשיך ממה שכבר הורד.
הגרסה המותקנת של המשחק נשארת כפי שהייתה ועדיין אפשר לשחק בה.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update could not reach the server. Please check your internet connection and try again; the update will go on from what it has already downloaded.
The installed version of the game stays as it was.</source>
        <translation>העדכון לא הצליח להגיע לשרת. יש לבדוק את החיבור לאינטרנט ולנסות שוב; העדכון ימשיך ממה שכבר הורד.
הגרסה המותקנת של המשחק נשארת כפי שהייתה.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not repair the game. Please check your internet connection and try again.</source>
        <translation>לא ניתן לתקן את המשחק. יש לבדוק את החיבור לאינטרנט ולנסות שוב.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not update the game. Please check your internet connection and try again.</source>
        <translation>לא ניתן לעדכן את המשחק. יש לבדוק את החיבור לאינטרנט ולנסות שוב.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not install the game. Please check your internet connection and try again.</source>
        <translation>לא ניתן להתקין את המשחק. יש לבדוק את החיבור לאינטרנט ולנסות שוב.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The repair of the game did not complete: the launcher did not run an installer of the game:
%1
Another repair will not help. Please contact support and send them the launcher&apos;s log from:
%2</source>
        <translation>תיקון המשחק לא הושלם: המשגר לא הריץ את אחת מתוכניות ההתקנה של המשחק:
%1
תיקון נוסף לא יעזור. יש לפנות לתמיכה ולשלוח להם את יומן המשגר מהמיקום:
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The repair of the game did not complete:
%1
Please try again later. If the repair fails again, contact support and send them the launcher&apos;s log from:
%2</source>
        <translation>תיקון המשחק לא הושלם:
%1
יש לנסות שוב מאוחר יותר. אם התיקון ייכשל שוב, יש לפנות לתמיכה ולשלוח להם את יומן המשגר מהמיקום:
%2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The update of the game did not complete:
%1
The installed version of the game stays as it was and can still be played.</source>
        <translation>עדכון המשחק לא הושלם:
%1
הגרסה המותקנת של המשחק נשארת כפי שהייתה ועדיין אפשר לשחק בה.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update of the game did not complete:
%1
The installed version of the game stays as it was. UPDATE starts the update again.</source>
        <translation>עדכון המשחק לא הושלם:
%1
הגרסה המותקנת של המשחק נשארת כפי שהייתה. לחיצה על &quot;עדכון&quot; מפעילה את העדכון מחדש.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update of the game did not complete:
%1
The installed version of the game stays as it was.</source>
        <translation>עדכון המשחק לא הושלם:
%1
הגרסה המותקנת של המשחק נשארת כפי שהייתה.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Game installation failed with error
%1
Please, try again.</source>
        <translation>התקנת המשחק נכשלה עם השגיאה
%1
יש לנסות שוב.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>This web game cannot start: the built-in browser could not be started.</source>
        <translation>לא ניתן להפעיל את משחק הרשת הזה: לא ניתן היה להפעיל את הדפדפן המובנה.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Game starting failed with error: Invalid game URL. Please contact support.</source>
        <translation>הפעלת המשחק נכשלה: כתובת ה-URL של המשחק אינה תקינה. יש לפנות לתמיכה.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Some of the game&apos;s files could not be removed. They are still in:
%1
You can delete them yourself.</source>
        <translation>לא ניתן היה להסיר חלק מקובצי המשחק. הם עדיין נמצאים ב:
%1
אפשר למחוק אותם ידנית.</translation>
    </message>
    <message>
        <location line="+153"/>
        <source>Can’t close launcher while game is running</source>
        <translation>לא ניתן לסגור את המשגר בזמן שהמשחק פועל</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Continue</source>
        <translation>המשך</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Additional software is required to proceed with the game update. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will run the publisher&apos;s installer with administrator rights: your system may ask you for an administrator&apos;s password.</source>
        <translation>להמשך עדכון המשחק נדרשת תוכנה נוספת. לחיצה על &lt;strong&gt;המשך&lt;/strong&gt; תפעיל את תוכנית ההתקנה של המפרסם עם הרשאות מנהל מערכת: ייתכן שהמערכת תבקש סיסמה של מנהל מערכת.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Additional software is required to proceed with the game repair. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will run the publisher&apos;s installer with administrator rights: your system may ask you for an administrator&apos;s password.</source>
        <translation>להמשך תיקון המשחק נדרשת תוכנה נוספת. לחיצה על &lt;strong&gt;המשך&lt;/strong&gt; תפעיל את תוכנית ההתקנה של המפרסם עם הרשאות מנהל מערכת: ייתכן שהמערכת תבקש סיסמה של מנהל מערכת.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Additional software is required to proceed with game installation. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will run the publisher&apos;s installer with administrator rights: your system may ask you for an administrator&apos;s password.</source>
        <translation>להמשך התקנת המשחק נדרשת תוכנה נוספת. לחיצה על &lt;strong&gt;המשך&lt;/strong&gt; תפעיל את תוכנית ההתקנה של המפרסם עם הרשאות מנהל מערכת: ייתכן שהמערכת תבקש סיסמה של מנהל מערכת.</translation>
    </message>
    <message>
        <location line="-271"/>
        <source>The launcher did not run an installer of the game:
%1
The game keeps the build it had. Trying again will not help: choose Options, then Repair. The repair restores the game&apos;s files and runs the installers that have not run yet.</source>
        <translation>המשגר לא הריץ את אחת מתוכניות ההתקנה של המשחק:
%1
המשחק נשאר בגרסה שהייתה לו. ניסיון נוסף לא יעזור: יש לבחור &quot;אפשרויות&quot; ואז &quot;תיקון&quot;. התיקון משחזר את קובצי המשחק ומריץ את תוכניות ההתקנה שעוד לא רצו.</translation>
    </message>
    <message>
        <source>%1
It was repairing the game, or updating it with every file of the game, and no repair has completed since, so the game cannot be played until one does. Click REPAIR to carry on with the repair: it writes the game&apos;s files again.</source>
        <translation>%1
הוא תיקן את המשחק, או עדכן אותו בכל קובצי המשחק, ומאז לא הושלם אף תיקון, ולכן אי אפשר לשחק במשחק עד שתיקון יושלם. יש ללחוץ על &quot;תיקון&quot; כדי להמשיך בתיקון: התיקון כותב מחדש את קובצי המשחק.</translation>
    </message>
    <message>
        <source>The repair of the game did not complete:
%1
The launcher changed nothing in the game.</source>
        <translation>תיקון המשחק לא הושלם:
%1
המשגר לא שינה דבר במשחק.</translation>
    </message>
    <message>
        <source>The game could not be installed:
%1</source>
        <translation>לא ניתן היה להתקין את המשחק:
%1</translation>
    </message>
    <message>
        <source>The launcher did not run an installer of the game:
%1
The game keeps the build it had. Trying again will not help: click REPAIR. The repair restores the game&apos;s files and runs the installers that have not run yet.</source>
        <translation>המשגר לא הריץ את אחת מתוכניות ההתקנה של המשחק:
%1
המשחק נשאר בגרסה שהייתה לו. ניסיון נוסף לא יעזור: יש ללחוץ על &quot;תיקון&quot;. התיקון משחזר את קובצי המשחק ומריץ את תוכניות ההתקנה שעוד לא רצו.</translation>
    </message>
</context>
<context>
    <name>MainWindowContent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/MainWindowContent.qml" line="+84"/>
        <source>Home</source>
        <translation>בית</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Library</source>
        <translation>ספרייה</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Game</source>
        <translation>משחק</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>News</source>
        <translation>חדשות</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Store</source>
        <translation>חנות</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>All news</source>
        <translation>כל החדשות</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Extracting</source>
        <translation>חילוץ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repairing</source>
        <translation>תיקון</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Downloading</source>
        <translation>הורדה</translation>
    </message>
</context>
<context>
    <name>MaintenanceWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/MaintenanceWindow.qml" line="+137"/>
        <source>You will be able to play the game after maintenance is finished.</source>
        <translation>אפשר יהיה לשחק במשחק בתום התחזוקה.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
</context>
<context>
    <name>NewsScreen</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/NewsWindow/NewsScreen.qml" line="+31"/>
        <source>Cannot load the news article — please try again later.</source>
        <translation>לא ניתן לטעון את הכתבה — יש לנסות שוב מאוחר יותר.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot load the list of news articles — please try again later.</source>
        <translation>לא ניתן לטעון את רשימת הכתבות — יש לנסות שוב מאוחר יותר.</translation>
    </message>
</context>
<context>
    <name>NoBrowserMessage</name>
    <message>
        <location filename="../../uiassets/qml/UI/NoBrowserMessage.qml" line="+14"/>
        <source>This content cannot be shown: the built-in browser could not be started.
Games, installation, Play and settings work without it.</source>
        <translation>לא ניתן להציג תוכן זה: לא ניתן היה להפעיל את הדפדפן המובנה.
משחקים, התקנה, משחק והגדרות פועלים גם בלעדיו.</translation>
    </message>
</context>
<context>
    <name>NotEnoughDiskSpaceWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorWindows/NotEnoughDiskSpaceWindow.qml" line="+40"/>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Try again</source>
        <translation>ניסיון חוזר</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Discard</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>OneNewsScreen</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/NewsWindow/OneNewsScreen.qml" line="+104"/>
        <source>All news</source>
        <translation>כל החדשות</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>Cannot load the news article — please try again later.</source>
        <translation>לא ניתן לטעון את הכתבה — יש לנסות שוב מאוחר יותר.</translation>
    </message>
</context>
<context>
    <name>OpenUrlExternallyWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/OpenUrlExternallyWindow.qml" line="+23"/>
        <source>Opening the website in your browser...</source>
        <translation>האתר נפתח בדפדפן שלך...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the page does not open automatically, please copy and paste the link into the browser.</source>
        <translation>אם הדף לא נפתח אוטומטית, יש להעתיק את הקישור ולהדביק אותו בדפדפן.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You will be redirected to the website in a few seconds. If it does not happen automatically, please copy and paste the link into the browser.</source>
        <translation>בעוד כמה שניות ייפתח האתר. אם זה לא קורה אוטומטית, יש להעתיק את הקישור ולהדביק אותו בדפדפן.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Copy link</source>
        <translation>העתקת קישור</translation>
    </message>
</context>
<context>
    <name>OptionsButton</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/OptionsButton.qml" line="+48"/>
        <source>Options</source>
        <translation>אפשרויות</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Install</source>
        <translation>התקנה</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Community</source>
        <translation>קהילה</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Support</source>
        <translation>תמיכה</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Repair</source>
        <translation>תיקון</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Update</source>
        <translation>עדכון</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Uninstall</source>
        <translation>הסרת התקנה</translation>
    </message>
</context>
<context>
    <name>PlatformLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/PlatformLogin/PlatformLoginWindow.qml" line="+17"/>
        <source>Authorization in progress</source>
        <translation>מתבצעת הרשאה</translation>
    </message>
    <message>
        <location line="+54"/>
        <location line="+198"/>
        <source>Authentication failed.</source>
        <translation>האימות נכשל.</translation>
    </message>
    <message>
        <location line="-198"/>
        <location line="+33"/>
        <source>Error: </source>
        <translation>שגיאה: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The email could not be sent.</source>
        <translation>לא ניתן לשלוח את הודעת הדוא&quot;ל.</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter your email address</source>
        <translation>יש להזין כתובת דוא&quot;ל</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Email sent</source>
        <translation>הודעת הדוא&quot;ל נשלחה</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>We’ll send a confirmation email to this address</source>
        <translation>נשלח הודעת אישור לכתובת זו</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please check your email and confirm the registration. 

After that, launch the game again.</source>
        <translation>יש לבדוק את תיבת הדוא&quot;ל ולאשר את ההרשמה.

לאחר מכן יש להפעיל את המשחק שוב.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Invalid email address</source>
        <translation>כתובת דוא&quot;ל לא תקינה</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Email</source>
        <translation>דוא&quot;ל</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Try again</source>
        <translation>ניסיון חוזר</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send</source>
        <translation>שליחה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading...</source>
        <translation>בטעינה...</translation>
    </message>
</context>
<context>
    <name>RedeemWindow</name>
    <message>
        <location filename="../../uiassets/qml/RedeemWindow/RedeemWindow.qml" line="+68"/>
        <source>You can&apos;t redeem an empty key</source>
        <translation>לא ניתן לממש מפתח ריק</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key redemption failed. Check if the key is correct or contact support.</source>
        <translation>מימוש המפתח נכשל. יש לבדוק שהמפתח נכון או לפנות לתמיכה.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have already activated this game package</source>
        <translation>חבילת המשחק הזו כבר הופעלה בחשבון שלך</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This key is invalid, please try another one</source>
        <translation>המפתח אינו תקין, יש לנסות מפתח אחר</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Key Redemption</source>
        <translation>מימוש מפתח</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Enter game key</source>
        <translation>הזנת מפתח משחק</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Thank you!</source>
        <translation>תודה!</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>You now own the game. It is ready for installation.</source>
        <translation>המשחק שייך לך עכשיו ומוכן להתקנה.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Loading...</source>
        <translation>בטעינה...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Redeem</source>
        <translation>מימוש</translation>
    </message>
</context>
<context>
    <name>RegionsComboBox</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/RegionsComboBox.qml" line="+49"/>
        <source>Loading...</source>
        <translation>בטעינה...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Region</source>
        <translation>אזור</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Changing region will affect your in-game purchases, characters and game patches</source>
        <translation>שינוי האזור ישפיע על הרכישות במשחק, על הדמויות ועל הטלאים של המשחק</translation>
    </message>
</context>
<context>
    <name>RequestRestartWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/RequestRestartWindow.qml" line="+14"/>
        <source>Restart required</source>
        <translation>נדרשת הפעלה מחדש</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Some changes will take effect after you restart launcher.</source>
        <translation>חלק מהשינויים ייכנסו לתוקף לאחר הפעלה מחדש של המשגר.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Restart now</source>
        <translation>הפעלה מחדש עכשיו</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Restart later</source>
        <translation>הפעלה מחדש מאוחר יותר</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/SettingsWindow.qml" line="+67"/>
        <source>Settings</source>
        <translation>הגדרות</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>General</source>
        <translation>כללי</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound</source>
        <translation>שמע</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chat</source>
        <translation>צ׳אט</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Account</source>
        <translation>חשבון</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>אודות</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Reset to defaults</source>
        <translation>איפוס לברירות המחדל</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Done</source>
        <translation>סיום</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>SocialLinkingWindow</name>
    <message>
        <location filename="../../uiassets/qml/SocialLinkingWindow/SocialLinkingWindow.qml" line="+85"/>
        <source>Connect your social networks
and find friends to play with</source>
        <translation>חברו את הרשתות החברתיות שלכם
ומצאו חברים לשחק איתם</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Connect %1</source>
        <translation>חיבור %1</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Don’t show this window again</source>
        <translation>לא להציג חלון זה שוב</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Skip</source>
        <translation>דילוג</translation>
    </message>
</context>
<context>
    <name>SocialList</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/SocialList.qml" line="+75"/>
        <location filename="../../uiassets/qml/SocialLinkingWindow/SocialList.qml" line="+68"/>
        <source>Search</source>
        <translation>חיפוש</translation>
    </message>
</context>
<context>
    <name>StorePage</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/StoreWindow/StorePage.qml" line="+17"/>
        <source>Forward</source>
        <translation>קדימה</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Refresh</source>
        <translation>רענון</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Back</source>
        <translation>אחורה</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Cannot load Steam overlay</source>
        <translation>לא ניתן לטעון את שכבת-העל של Steam</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot load store</source>
        <translation>לא ניתן לטעון את החנות</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Please wait — the store will now open without using Steam overlay</source>
        <translation>נא להמתין — החנות תיפתח עכשיו ללא שכבת-העל של Steam</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Something went wrong...</source>
        <translation>משהו השתבש...</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Refresh page</source>
        <translation>רענון הדף</translation>
    </message>
</context>
<context>
    <name>StoreScreen</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/StoreWindow/StoreScreen.qml" line="+115"/>
        <source>Next</source>
        <translation>קדימה</translation>
    </message>
</context>
<context>
    <name>SystemTrayIcon</name>
    <message>
        <location filename="../../uiassets/qml/UI/SystemTrayIcon.qml" line="+36"/>
        <source>Notification</source>
        <translation>הודעה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can find Zivivode in your system tray now</source>
        <translation>Zivivode נמצא עכשיו במגש המערכת</translation>
    </message>
</context>
<context>
    <name>UninstallWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/UninstallWindow.qml" line="+34"/>
        <source>Uninstall the game?</source>
        <translation>להסיר את המשחק?</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Are you sure you want to uninstall %1? 

 Uninstalling the game will clear the content in the folder: 
 %2</source>
        <translation>להסיר את ההתקנה של %1?

הסרת ההתקנה תמחק את התוכן של התיקייה:
%2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Uninstall</source>
        <translation>הסרת התקנה</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>ZivivodeUpdateWindow</name>
    <message>
        <location filename="../../uiassets/qml/ZivivodeUpdateWindow/ZivivodeUpdateWindow.qml" line="+26"/>
        <source>Progress: %1% </source>
        <translation>התקדמות: %1% </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Downloading launcher update</source>
        <translation>הורדת עדכון המשגר</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unpacking launcher update</source>
        <translation>חילוץ עדכון המשגר</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checking for updates</source>
        <translation>בדיקת עדכונים</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Update</source>
        <translation>עדכון</translation>
    </message>
</context>
</TS>
