<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="he_IL" sourcelanguage="en">
<context>
    <name>AboutSection</name>
    <message>
        <source>Show license</source>
        <translation>הצגת הרישיון</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <source>Username</source>
        <translation>שם משתמש</translation>
    </message>
    <message>
        <source>Hide email</source>
        <translation>הסתרת כתובת הדוא"ל</translation>
    </message>
    <message>
        <source>Social accounts</source>
        <translation>חשבונות ברשתות חברתיות</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>רענון</translation>
    </message>
    <message>
        <source>Name is missing</source>
        <translation>לא הוגדר שם</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>ניתוק</translation>
    </message>
    <message>
        <source>Add social network</source>
        <translation>הוספת רשת חברתית</translation>
    </message>
    <message>
        <source>Add another network</source>
        <translation>הוספת רשת נוספת</translation>
    </message>
</context>
<context>
    <name>AdvertisingBanner</name>
    <message>
        <source>%1d %2h %3m </source>
        <translation>%1 י׳ %2 ש׳ %3 ד׳ </translation>
    </message>
</context>
<context>
    <name>AskPermissionsWindow</name>
    <message>
        <source>Allow</source>
        <translation>מתן הרשאה</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>סירוב</translation>
    </message>
    <message>
        <source>You need to allow Zivivode to make changes to your PC in order to operate correctly. Clicking &lt;strong&gt;Allow&lt;/strong&gt; will redirect you to the User Account Control window to enable the changes. Clicking &lt;strong&gt;Discard&lt;/strong&gt; will close Zivivode.</source>
        <translation>כדי ש-Zivivode יפעל כראוי, יש לאפשר לו לבצע שינויים במחשב. לחיצה על &lt;strong&gt;מתן הרשאה&lt;/strong&gt; תפתח את חלון "בקרת חשבון משתמש" לאישור השינויים. לחיצה על &lt;strong&gt;סירוב&lt;/strong&gt; תסגור את Zivivode.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>הודעה</translation>
    </message>
</context>
<context>
    <name>BasePart</name>
    <message>
        <source>Sign in with %1</source>
        <translation>כניסה באמצעות %1</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>דוא"ל</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>שם משתמש</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>סיסמה</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>זכור אותי</translation>
    </message>
    <message>
        <source>LOADING</source>
        <translation>בטעינה</translation>
    </message>
    <message>
        <source>SIGN IN</source>
        <translation>כניסה</translation>
    </message>
<message>
        <source>Enter at least %1 characters</source>
        <extracomment>Under the password field; %1 is 6.</extracomment>
        <translation>יש להזין לפחות %1 תווים</translation>
    </message>
    </context>
<context>
    <name>DisconnectAccountWindow</name>
    <message>
        <source>Disconnect account</source>
        <translation>ניתוק חשבון</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect your %1 account from Zivivode?</source>
        <translation>לנתק את חשבון ה-%1 שלך מ-Zivivode?</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>ניתוק</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>DravoLoginWindow</name>
    <message>
        <source>Check your Dravo client</source>
        <translation>יש לבדוק את תוכנת Dravo</translation>
    </message>
</context>
<context>
    <name>Dummy</name>
    <message>
        <source>There are no games yet. Please come back later.</source>
        <translation>עדיין אין משחקים. כדאי לחזור מאוחר יותר.</translation>
    </message>
</context>
<context>
    <name>ErrorReportWindow</name>
    <message>
        <source>Error report</source>
        <translation>דוח שגיאה</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <source>Sending error data</source>
        <translation>נתוני השגיאה נשלחים</translation>
    </message>
    <message>
        <source>A fatal error has occured. The application will be closed.</source>
        <translation>אירעה שגיאה חמורה. היישום ייסגר.</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>דיווח על בעיה</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>ErrorWindow</name>
    <message>
        <source>Authorization error. Please log in once again.</source>
        <translation>שגיאת הרשאה. יש להיכנס שוב.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
</context>
<context>
    <name>FileErrorWindow</name>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
</context>
<context>
    <name>GameAccessItem</name>
    <message>
        <source>Loading game access details...</source>
        <translation>פרטי הגישה למשחק נטענים...</translation>
    </message>
</context>
<context>
    <name>GameComponent</name>
    <message>
        <source>Please close the following applications and try to repair the game once again:</source>
        <translation>יש לסגור את היישומים הבאים ולנסות שוב לתקן את המשחק:</translation>
    </message>
    <message>
        <source>Please close the following applications and try to uninstall the game once again:</source>
        <translation>יש לסגור את היישומים הבאים ולנסות שוב להסיר את המשחק:</translation>
    </message>
    <message>
        <source>Game files are being removed right now. Please try to uninstall the game again in a moment.</source>
        <translation>קובצי המשחק נמחקים כעת. יש לנסות להסיר את המשחק שוב בעוד רגע.</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>התקנה</translation>
    </message>
    <message>
        <source>BUSY</source>
        <translation>נא להמתין</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>שחקו</translation>
    </message>
    <message>
        <source>IN GAME</source>
        <translation>במשחק</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>עדכון</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>רכישה</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>בעיבוד</translation>
    </message>
    <message>
        <source>UNDER MAINTENANCE</source>
        <translation>בתחזוקה</translation>
    </message>
    <message>
        <source>PLAY IN STEAM</source>
        <translation>שחקו ב-STEAM</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>מתבצעת בדיקת עדכונים...</translation>
    </message>
    <message>
        <source>Applying patch: %1%</source>
        <translation>החלת טלאי: %1%</translation>
    </message>
    <message>
        <source>Applying patches, %1 of %2: %3%</source>
        <translation>החלת טלאים, %1 מתוך %2: %3%</translation>
    </message>
    <message>
        <source>Uninstalling: %1%</source>
        <translation>הסרת ההתקנה: %1%</translation>
    </message>
    <message>
        <source>Extracting: %1% %2 Mb remaining</source>
        <translation>חילוץ: %1%, נותרו ⁦%2 MB⁩</translation>
    </message>
    <message>
        <source>Verifying files: %1%</source>
        <translation>אימות קבצים: %1%</translation>
    </message>
    <message>
        <source>Repairing data: %1 MB remaining</source>
        <translation>תיקון נתונים: נותרו ⁦%1 MB⁩</translation>
    </message>
    <message>
        <source>Downloading: %1 of %2 MB at %3 %4, peers: %5, seeds: %6</source>
        <translation>הורדה: %1 מתוך ⁦%2 MB⁩ במהירות ⁦%3 %4⁩, עמיתים: %5, זורעים: %6</translation>
    </message>
    <message>
        <source>Downloading: %1 of %2 MB, at %3 %4</source>
        <translation>הורדה: %1 מתוך ⁦%2 MB⁩, במהירות ⁦%3 %4⁩</translation>
    </message>
    <message>
        <source>kbit/s</source>
        <translation>kbps</translation>
    </message>
    <message>
        <source>Mbit/s</source>
        <translation>Mbps</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>תמיכה</translation>
    </message>
    <message>
        <source>Terms of service</source>
        <translation>תנאי השימוש</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>מדיניות הפרטיות</translation>
    </message>
    <message>
        <source>The game is already running under your account. Please change the password if you didn’t run the game.</source>
        <translation>המשחק כבר פועל בחשבון שלך. אם לא הפעלת אותו, מומלץ לשנות את הסיסמה.</translation>
    </message>
    <message>
        <source>Redeem key</source>
        <translation>מימוש מפתח</translation>
    </message>
</context>
<context>
    <name>GameInstallWindow</name>
    <message>
        <source>You cannot install the game to the folder that already contains files. Please select another disk or clear the current folder.</source>
        <translation>לא ניתן להתקין את המשחק בתיקייה שכבר מכילה קבצים. יש לבחור כונן אחר או לרוקן את התיקייה הנוכחית.</translation>
    </message>
    <message>
        <source>You do not have permission to install the game into the selected folder. Select another disk or run Zivivode as an administrator.</source>
        <translation>אין לך הרשאה להתקין את המשחק בתיקייה שנבחרה. יש לבחור כונן אחר או להפעיל את Zivivode כמנהל מערכת.</translation>
    </message>
    <message>
        <source>Something impossible happened</source>
        <translation>קרה משהו בלתי צפוי</translation>
    </message>
    <message>
        <source>Installation path</source>
        <translation>נתיב ההתקנה</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>עיון</translation>
    </message>
    <message>
        <source>Create a shortcut in the Start Menu</source>
        <translation>יצירת קיצור דרך בתפריט "התחל"</translation>
    </message>
    <message>
        <source>Create a menu entry</source>
        <translation>יצירת פריט בתפריט</translation>
    </message>
    <message>
        <source>Required disk space</source>
        <translation>שטח דיסק נדרש</translation>
    </message>
    <message>
        <source>Getting data size...</source>
        <translation>גודל הנתונים מחושב...</translation>
    </message>
    <message>
        <source>Data size unknown</source>
        <translation>גודל הנתונים לא ידוע</translation>
    </message>
    <message>
        <source>(available %1)</source>
        <translation>(פנויים %1)</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>התקנה</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Select installation path</source>
        <translation>בחירת נתיב התקנה</translation>
    </message>
</context>
<context>
    <name>GameStartErrorWindow</name>
    <message>
        <source>A connection error occurred. Please check your network devices and start the game again.</source>
        <translation>אירעה שגיאת חיבור. יש לבדוק את התקני הרשת ולהפעיל את המשחק שוב.</translation>
    </message>
    <message>
        <source>The executable file of the game is not defined. Please contact support.</source>
        <translation>קובץ ההפעלה של המשחק לא הוגדר. יש לפנות לתמיכה.</translation>
    </message>
    <message>
        <source>The executable file of the game was not found. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>קובץ ההפעלה של המשחק לא נמצא. יש לאמת את תקינות קובצי המשחק ב-Steam או לפנות לתמיכה.</translation>
    </message>
    <message>
        <source>The defined executable file is invalid. Please contact support.</source>
        <translation>קובץ ההפעלה שהוגדר אינו תקין. יש לפנות לתמיכה.</translation>
    </message>
    <message>
        <source>An unexpected error occurred when starting the game. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>אירעה שגיאה בלתי צפויה בהפעלת המשחק. יש לאמת את תקינות קובצי המשחק ב-Steam או לפנות לתמיכה.</translation>
    </message>
</context>
<context>
    <name>GameUpdateNotification</name>
    <message>
        <source>A new game version is available.</source>
        <translation>גרסה חדשה של המשחק זמינה.</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>עדכון עכשיו</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>אחר כך</translation>
    </message>
</context>
<context>
    <name>GameUpdateWindow</name>
    <message>
        <source>0 bytes</source>
        <translation>0 בתים</translation>
    </message>
    <message>
        <source>Update game</source>
        <translation>עדכון המשחק</translation>
    </message>
    <message>
        <source> An update (%1) is available for this game.</source>
        <translation> עדכון (%1) זמין למשחק זה.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>עדכון עכשיו</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>Language</source>
        <translation>שפה</translation>
    </message>
    <message>
        <source>System</source>
        <translation>מערכת</translation>
    </message>
    <message>
        <source>Hide launcher in tray</source>
        <translation>הסתרת המשגר במגש המערכת</translation>
    </message>
    <message>
        <source>Use hardware acceleration</source>
        <translation>שימוש בהאצת חומרה</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>חשבון</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>זכור אותי</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>הורדות</translation>
    </message>
    <message>
        <source>Use a P2P connection</source>
        <translation>שימוש בחיבור P2P</translation>
    </message>
    <message>
        <source>Update game when launcher starts</source>
        <translation>עדכון המשחק בעת הפעלת המשגר</translation>
    </message>
</context>
<context>
    <name>HTMLGamePage</name>
    <message>
        <source>Could not load the page content.</source>
        <translation>לא ניתן לטעון את תוכן הדף.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>ניסיון חוזר</translation>
    </message>
</context>
<context>
    <name>HTMLTab</name>
    <message>
        <source>Could not load the page content.</source>
        <translation>לא ניתן לטעון את תוכן הדף.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>ניסיון חוזר</translation>
    </message>
</context>
<context>
    <name>HomeComponent</name>
    <message>
        <source>Could not load the page content.
Please try again later.</source>
        <translation>לא ניתן לטעון את תוכן הדף.
יש לנסות שוב מאוחר יותר.</translation>
    </message>
</context>
<context>
    <name>JwtLoginWindow</name>
    <message>
        <source>Authentication failed.
Details: %1.</source>
        <translation>האימות נכשל.
פרטים: %1.</translation>
    </message>
    <message>
        <source>Close Zivivode</source>
        <translation>סגירת Zivivode</translation>
    </message>
    <message>
        <source>Loading game access details...</source>
        <translation>פרטי הגישה למשחק נטענים...</translation>
    </message>
</context>
<context>
    <name>LicenseWindow</name>
    <message>
        <source>License agreement</source>
        <translation>רישיון</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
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
        <translation>מזהה משתמש #</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>תפריט</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>מקוון</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>לא נמצא</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>הגדרות</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>התנתקות</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>You need to solve the CAPTCHA to continue</source>
        <translation>כדי להמשיך יש לפתור את ה-CAPTCHA</translation>
    </message>
    <message>
        <source>Incorrect email/username or password.</source>
        <translation>כתובת הדוא"ל/שם המשתמש או הסיסמה שגויים.</translation>
    </message>
    <message>
        <source>Account not activated. Please confirm the email.</source>
        <translation>החשבון לא הופעל. יש לאשר את כתובת הדוא"ל.</translation>
    </message>
    <message>
        <source>Signing in via username/password not allowed.</source>
        <translation>לא ניתן להיכנס באמצעות שם משתמש וסיסמה.</translation>
    </message>
    <message>
        <source>User banned.</source>
        <translation>המשתמש חסום.</translation>
    </message>
    <message>
        <source>Social authentication failed.</source>
        <translation>האימות דרך הרשת החברתית נכשל.</translation>
    </message>
    <message>
        <source>There was a problem with your request: '%1'. Please try again.</source>
        <translation>אירעה בעיה בבקשה: "%1". יש לנסות שוב.</translation>
    </message>
    <message>
        <source>Please read and accept the Privacy Policy opened in your browser and sign in again.</source>
        <translation>יש לקרוא ולאשר את מדיניות הפרטיות שנפתחה בדפדפן ולהיכנס שוב.</translation>
    </message>
    <message>
        <source>If the page does not open automatically, please copy and paste the link into the browser.</source>
        <translation>אם הדף לא נפתח אוטומטית, יש להעתיק את הקישור ולהדביק אותו בדפדפן.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>הודעה</translation>
    </message>
    <message>
        <source>Could not open the link. Please try again and follow the instructions in the window that appears.</source>
        <translation>לא ניתן לפתוח את הקישור. יש לנסות שוב ולפעול לפי ההוראות בחלון שייפתח.</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>שכחת את הסיסמה?</translation>
    </message>
    <message>
        <source>Create an account</source>
        <translation>יצירת חשבון</translation>
    </message>
    <message>
        <source>Some games are not available for playing due to maintenance</source>
        <translation>חלק מהמשחקים אינם זמינים בשל תחזוקה</translation>
    </message>
</context>
<context>
    <name>MailruLoginWindow</name>
    <message>
        <source>Authentication in progress</source>
        <translation>מתבצע אימות</translation>
    </message>
    <message>
        <source>Check your Mail.ru client</source>
        <translation>יש לבדוק את תוכנת Mail.ru</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Please close the following applications and try to update the game once again:</source>
        <translation>יש לסגור את היישומים הבאים ולנסות שוב לעדכן את המשחק:</translation>
    </message>
    <message>
        <source>Could not install the game. Please check your internet connection and try again.</source>
        <translation>לא ניתן להתקין את המשחק. יש לבדוק את החיבור לאינטרנט ולנסות שוב.</translation>
    </message>
    <message>
        <source>Game installation failed with error
%1
Please, try again.</source>
        <translation>התקנת המשחק נכשלה עם השגיאה
%1
יש לנסות שוב.</translation>
    </message>
    <message>
        <source>Game starting failed with error: Invalid game URL. Please contact support.</source>
        <translation>הפעלת המשחק נכשלה: כתובת ה-URL של המשחק אינה תקינה. יש לפנות לתמיכה.</translation>
    </message>
    <message>
        <source>Can’t close launcher while game is running</source>
        <translation>לא ניתן לסגור את המשגר בזמן שהמשחק פועל</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>המשך</translation>
    </message>
    <message>
        <source>Additional software is required to proceed with game installation. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will redirect you to the User Account Control window to enable additional software installation.</source>
        <translation>להמשך התקנת המשחק נדרשת תוכנה נוספת. לחיצה על &lt;strong&gt;המשך&lt;/strong&gt; תפתח את חלון "בקרת חשבון משתמש" לאישור התקנת התוכנה הנוספת.</translation>
    </message>
</context>
<context>
    <name>MainWindowContent</name>
    <message>
        <source>Home</source>
        <translation>בית</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>ספרייה</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>משחק</translation>
    </message>
    <message>
        <source>News</source>
        <translation>חדשות</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>חנות</translation>
    </message>
    <message>
        <source>All news</source>
        <translation>כל החדשות</translation>
    </message>
    <message>
        <source>Extracting</source>
        <translation>חילוץ</translation>
    </message>
    <message>
        <source>Repairing</source>
        <translation>תיקון</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>הורדה</translation>
    </message>
</context>
<context>
    <name>MaintenanceWindow</name>
    <message>
        <source>You will be able to play the game after maintenance is finished.</source>
        <translation>אפשר יהיה לשחק במשחק בתום התחזוקה.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
</context>
<context>
    <name>NewsScreen</name>
    <message>
        <source>Cannot load the news article — please try again later.</source>
        <translation>לא ניתן לטעון את הכתבה — יש לנסות שוב מאוחר יותר.</translation>
    </message>
    <message>
        <source>Cannot load the list of news articles — please try again later.</source>
        <translation>לא ניתן לטעון את רשימת הכתבות — יש לנסות שוב מאוחר יותר.</translation>
    </message>
</context>
<context>
    <name>NotEnoughDiskSpaceWindow</name>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>ניסיון חוזר</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>OneNewsScreen</name>
    <message>
        <source>All news</source>
        <translation>כל החדשות</translation>
    </message>
    <message>
        <source>Cannot load the news article — please try again later.</source>
        <translation>לא ניתן לטעון את הכתבה — יש לנסות שוב מאוחר יותר.</translation>
    </message>
</context>
<context>
    <name>OpenUrlExternallyWindow</name>
    <message>
        <source>You will be redirected to the website in a few seconds. If it does not happen automatically, please copy and paste the link into the browser.</source>
        <translation>בעוד כמה שניות ייפתח האתר. אם זה לא קורה אוטומטית, יש להעתיק את הקישור ולהדביק אותו בדפדפן.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>העתקת קישור</translation>
    </message>
</context>
<context>
    <name>OptionsButton</name>
    <message>
        <source>Options</source>
        <translation>אפשרויות</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>התקנה</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>קהילה</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>תמיכה</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>תיקון</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>עדכון</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>הסרת התקנה</translation>
    </message>
</context>
<context>
    <name>PlatformLoginWindow</name>
    <message>
        <source>Authorization in progress</source>
        <translation>מתבצעת הרשאה</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>האימות נכשל.</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>שגיאה: </translation>
    </message>
    <message>
        <source>The email could not be sent.</source>
        <translation>לא ניתן לשלוח את הודעת הדוא"ל.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <source>Enter your email address</source>
        <translation>יש להזין כתובת דוא"ל</translation>
    </message>
    <message>
        <source>Email sent</source>
        <translation>הודעת הדוא"ל נשלחה</translation>
    </message>
    <message>
        <source>We’ll send a confirmation email to this address</source>
        <translation>נשלח הודעת אישור לכתובת זו</translation>
    </message>
    <message>
        <source>Please check your email and confirm the registration. 

After that, launch the game again.</source>
        <translation>יש לבדוק את תיבת הדוא"ל ולאשר את ההרשמה.

לאחר מכן יש להפעיל את המשחק שוב.</translation>
    </message>
    <message>
        <source>Invalid email address</source>
        <translation>כתובת דוא"ל לא תקינה</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>דוא"ל</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>ניסיון חוזר</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>שליחה</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>בטעינה...</translation>
    </message>
</context>
<context>
    <name>RedeemWindow</name>
    <message>
        <source>You can't redeem an empty key</source>
        <translation>לא ניתן לממש מפתח ריק</translation>
    </message>
    <message>
        <source>Key redemption failed. Check if the key is correct or contact support.</source>
        <translation>מימוש המפתח נכשל. יש לבדוק שהמפתח נכון או לפנות לתמיכה.</translation>
    </message>
    <message>
        <source>You have already activated this game package</source>
        <translation>חבילת המשחק הזו כבר הופעלה בחשבון שלך</translation>
    </message>
    <message>
        <source>This key is invalid, please try another one</source>
        <translation>המפתח אינו תקין, יש לנסות מפתח אחר</translation>
    </message>
    <message>
        <source>Key Redemption</source>
        <translation>מימוש מפתח</translation>
    </message>
    <message>
        <source>Enter game key</source>
        <translation>הזנת מפתח משחק</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>תודה!</translation>
    </message>
    <message>
        <source>You now own the game. It is ready for installation.</source>
        <translation>המשחק שייך לך עכשיו ומוכן להתקנה.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>בטעינה...</translation>
    </message>
    <message>
        <source>Redeem</source>
        <translation>מימוש</translation>
    </message>
</context>
<context>
    <name>RegionsComboBox</name>
    <message>
        <source>Loading...</source>
        <translation>בטעינה...</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>אזור</translation>
    </message>
    <message>
        <source>Changing region will affect your in-game purchases, characters and game patches</source>
        <translation>שינוי האזור ישפיע על הרכישות במשחק, על הדמויות ועל הטלאים של המשחק</translation>
    </message>
</context>
<context>
    <name>RequestRestartWindow</name>
    <message>
        <source>Restart required</source>
        <translation>נדרשת הפעלה מחדש</translation>
    </message>
    <message>
        <source>Some changes will take effect after you restart launcher.</source>
        <translation>חלק מהשינויים ייכנסו לתוקף לאחר הפעלה מחדש של המשגר.</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>הפעלה מחדש עכשיו</translation>
    </message>
    <message>
        <source>Restart later</source>
        <translation>הפעלה מחדש מאוחר יותר</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>הגדרות</translation>
    </message>
    <message>
        <source>General</source>
        <translation>כללי</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>שמע</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>צ׳אט</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>חשבון</translation>
    </message>
    <message>
        <source>About</source>
        <translation>אודות</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>איפוס לברירות המחדל</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>סיום</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>SocialLinkingWindow</name>
    <message>
        <source>Connect your social networks
and find friends to play with</source>
        <translation>חברו את הרשתות החברתיות שלכם
ומצאו חברים לשחק איתם</translation>
    </message>
    <message>
        <source>Connect %1</source>
        <translation>חיבור %1</translation>
    </message>
    <message>
        <source>Don’t show this window again</source>
        <translation>לא להציג חלון זה שוב</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>דילוג</translation>
    </message>
</context>
<context>
    <name>SocialList</name>
    <message>
        <source>Search</source>
        <translation>חיפוש</translation>
    </message>
</context>
<context>
    <name>StorePage</name>
    <message>
        <source>Forward</source>
        <translation>קדימה</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>רענון</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>אחורה</translation>
    </message>
    <message>
        <source>Cannot load Steam overlay</source>
        <translation>לא ניתן לטעון את שכבת-העל של Steam</translation>
    </message>
    <message>
        <source>Cannot load store</source>
        <translation>לא ניתן לטעון את החנות</translation>
    </message>
    <message>
        <source>Please wait — the store will now open without using Steam overlay</source>
        <translation>נא להמתין — החנות תיפתח עכשיו ללא שכבת-העל של Steam</translation>
    </message>
    <message>
        <source>Something went wrong...</source>
        <translation>משהו השתבש...</translation>
    </message>
    <message>
        <source>Refresh page</source>
        <translation>רענון הדף</translation>
    </message>
</context>
<context>
    <name>StoreScreen</name>
    <message>
        <source>Next</source>
        <translation>קדימה</translation>
    </message>
</context>
<context>
    <name>SystemTrayIcon</name>
    <message>
        <source>Notification</source>
        <translation>הודעה</translation>
    </message>
    <message>
        <source>You can find Zivivode in your system tray now</source>
        <translation>Zivivode נמצא עכשיו במגש המערכת</translation>
    </message>
</context>
<context>
    <name>UninstallWindow</name>
    <message>
        <source>Uninstall the game?</source>
        <translation>להסיר את המשחק?</translation>
    </message>
    <message>
        <source>Are you sure you want to uninstall %1? 

 Uninstalling the game will clear the content in the folder: 
 %2</source>
        <translation>להסיר את ההתקנה של %1?

הסרת ההתקנה תמחק את התוכן של התיקייה:
%2</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>הסרת התקנה</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>ZivivodeUpdateWindow</name>
    <message>
        <source>Progress: %1% </source>
        <translation>התקדמות: %1% </translation>
    </message>
    <message>
        <source>Downloading launcher update</source>
        <translation>הורדת עדכון המשגר</translation>
    </message>
    <message>
        <source>Unpacking launcher update</source>
        <translation>חילוץ עדכון המשגר</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>בדיקת עדכונים</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>עדכון</translation>
    </message>
</context>
</TS>