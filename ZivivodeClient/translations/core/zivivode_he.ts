<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="he_IL" sourcelanguage="en">
<context>
    <name>DataSizeFormat</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 בתים</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>⁦%1 KB⁩</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>⁦%1 MB⁩</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>⁦%1 GB⁩</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>⁦%1 TB⁩</translation>
    </message>
    <message>
        <source>%1 PB</source>
        <translation>⁦%1 PB⁩</translation>
    </message>
    <message>
        <source>%1 EB</source>
        <translation>⁦%1 EB⁩</translation>
    </message>
</context>
<context>
    <name>HttpApiRequester</name>
    <message>
        <source>Authorization required!</source>
        <translation>נדרשת הרשאה!</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <source>Another instance of Zivivode client already exist!</source>
        <translation>מופע אחר של לקוח Zivivode כבר פועל!</translation>
    </message>
</context>
<context>
    <name>PathController</name>
    <message>
        <source>The folder %1 cannot be written to.</source>
        <translation>לא ניתן לכתוב לתיקייה %1.</translation>
    </message>
    <message>
        <source>The folder %1 could not be given to you: %2</source>
        <translation>לא ניתן להעביר אליך את הבעלות על התיקייה %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to, and it could not be given to you: %2</source>
        <translation>לא ניתן לכתוב לתיקייה %1, וגם לא ניתן להעביר אליך את הבעלות עליה: %2</translation>
    </message>
    <message>
        <source>The folder %1 could not be made: %2</source>
        <translation>לא ניתן ליצור את התיקייה %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>לא ניתן ליצור את התיקייה %1.</translation>
    </message>
</context>
<context>
    <name>Vantel::Download</name>
    <message>
        <source>Unsupported address %1: only http and https are loaded</source>
        <translation>כתובת לא נתמכת %1: נטענות רק כתובות http ו-https</translation>
    </message>
    <message>
        <source>Can't open %1</source>
        <translation>לא ניתן לפתוח את %1</translation>
    </message>
    <message>
        <source>only part of the data could be written (is the disk full?)</source>
        <translation>רק חלק מהנתונים נכתבו (האם הדיסק מלא?)</translation>
    </message>
    <message>
        <source>Can't write %1: %2</source>
        <translation>לא ניתן לכתוב את %1: %2</translation>
    </message>
    <message>
        <source>Can't rename %1 to %2: %3</source>
        <translation>לא ניתן לשנות את השם של %1 ל-%2: %3</translation>
    </message>
</context>
<context>
    <name>Vantel::DownloadAction</name>
    <message>
        <source>Can't start download. %1</source>
        <translation>לא ניתן להתחיל את ההורדה. %1</translation>
    </message>
    <message>
        <source>Can't start download. Destination dir is undefined</source>
        <translation>לא ניתן להתחיל את ההורדה. תיקיית היעד לא הוגדרה</translation>
    </message>
    <message>
        <source>Download of %1 failed: %2</source>
        <translation>ההורדה של %1 נכשלה: %2</translation>
    </message>
    <message>
        <source>network error url = %1 code = %2</source>
        <translation>שגיאת רשת: URL = %1, קוד = %2</translation>
    </message>
</context>
<context>
    <name>Vantel::ExtractAction</name>
    <message>
        <source>Can't extract. %1</source>
        <translation>לא ניתן לחלץ. %1</translation>
    </message>
    <message>
        <source>Error, file %1 is not founded</source>
        <translation>שגיאה: הקובץ %1 לא נמצא</translation>
    </message>
    <message>
        <source>Unpacking error, details in logs.</source>
        <translation>שגיאת חילוץ, הפרטים ביומן.</translation>
    </message>
</context>
<context>
    <name>Vantel::Extractor</name>
    <message>
        <source>TAR BZ2 not supported </source>
        <translation>TAR BZ2 אינו נתמך </translation>
    </message>
    <message>
        <source>BZ2 not supported </source>
        <translation>BZ2 אינו נתמך </translation>
    </message>
</context>
<context>
    <name>Vantel::InstallAction</name>
    <message>
        <source>Refused to run %1: %2</source>
        <translation>ההפעלה של %1 נדחתה: %2</translation>
    </message>
    <message>
        <source>Failed to start %1</source>
        <translation>לא ניתן להפעיל את %1</translation>
    </message>
    <message>
        <source>The installer %1 ended with code %2</source>
        <translation>תוכנית ההתקנה %1 הסתיימה עם הקוד %2</translation>
    </message>
<message>
        <source>it has changed since the launcher installed it</source>
        <translation>הקובץ השתנה מאז שהמשגר התקין אותו</translation>
    </message>
    <message>
        <source>it is no file the launcher installed for this game</source>
        <translation>הקובץ לא הותקן על ידי המשגר עבור משחק זה</translation>
    </message>
    </context>
<context>
    <name>Vantel::PatchAction</name>
    <message>
        <source>Error on apply patch step</source>
        <translation>שגיאה בשלב החלת הטלאי</translation>
    </message>
</context>
<context>
    <name>Vantel::TorrentDownloadAction</name>
    <message>
        <source>Downloading failed alternative url is empty</source>
        <translation>ההורדה נכשלה, אין כתובת URL חלופית</translation>
    </message>
    <message>
        <source>Can't start download. %1</source>
        <translation>לא ניתן להתחיל את ההורדה. %1</translation>
    </message>
    <message>
        <source>Failed upload %1 from %2. File is not exist</source>
        <translation>לא ניתן לקבל את %1 מ-%2. הקובץ אינו קיים</translation>
    </message>
    <message>
        <source>Download of %1 failed: %2</source>
        <translation>ההורדה של %1 נכשלה: %2</translation>
    </message>
    <message>
        <source>network error url = %1 code = %2</source>
        <translation>שגיאת רשת: URL = %1, קוד = %2</translation>
    </message>
</context>
<context>
    <name>Vantel::Transactor</name>
    <message>
        <source>can't parse launch reply: %1</source>
        <translation>לא ניתן לנתח את תשובת ההפעלה: %1</translation>
    </message>
    <message>
        <source>request error %1: %2</source>
        <translation>שגיאת בקשה %1: %2</translation>
    </message>
    <message>
        <source>no actions in response</source>
        <translation>אין פעולות בתשובה</translation>
    </message>
</context>
<context>
    <name>Vantel::VantelDownloader</name>
    <message>
        <source>Can't open server answer file %1</source>
        <translation>לא ניתן לפתוח את קובץ תשובת השרת %1</translation>
    </message>
    <message>
        <source>Could not to create folder for game</source>
        <translation>לא ניתן ליצור תיקייה למשחק</translation>
    </message>
    <message>
        <source>Could not to create folder for temp files</source>
        <translation>לא ניתן ליצור תיקייה לקבצים זמניים</translation>
    </message>
    <message>
        <source>The update service's answer installs nothing into the game folder</source>
        <translation>תשובת שירות העדכונים אינה מתקינה דבר בתיקיית המשחק</translation>
    </message>
</context>
<context>
    <name>Vantel::VerifyAction</name>
    <message>
        <source>Error on verify files step</source>
        <translation>שגיאה בשלב אימות הקבצים</translation>
    </message>
</context>
<context>
    <name>Vantel::VersionAction</name>
    <message>
        <source>Can't write the version file %1</source>
        <translation>לא ניתן לכתוב את קובץ הגרסה %1</translation>
    </message>
</context>
<context>
    <name>VantelSDK::AbstactOAuthSession</name>
    <message>
        <source>Token is invalid</source>
        <translation>האסימון אינו תקין</translation>
    </message>
</context>
<context>
    <name>VantelSDK::AbstractSession</name>
    <message>
        <source>Session timeout. Please, login again.</source>
        <translation>תוקף ההפעלה פג. יש להיכנס שוב.</translation>
    </message>
    <message>
        <source>Signed out</source>
        <translation>בוצעה יציאה מהחשבון</translation>
    </message>
    <message>
        <source>Failed load Vantel Login settings</source>
        <translation>לא ניתן לטעון את הגדרות Vantel Login</translation>
    </message>
</context>
<context>
    <name>VantelSDK::AuthManager</name>
    <message>
        <source>This computer cannot remember your account: its keyring is locked or not available.</source>
        <translation>מחשב זה אינו יכול לזכור את החשבון: צרור המפתחות נעול או אינו זמין.</translation>
    </message>
    <message>
        <source>Could not sign in with the one-time password: OAuth 2.0 sign-in is not enabled for this launcher.</source>
        <translation>לא ניתן להיכנס עם הסיסמה החד-פעמית: כניסה באמצעות OAuth 2.0 אינה מופעלת במשגר זה.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::Commerce</name>
    <message>
        <source>Error code: %1. Reason: %2</source>
        <translation>קוד שגיאה: %1. סיבה: %2</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>הזמן שהוקצב לפעולה תם</translation>
    </message>
    <message>
        <source>The signed-in user changed before the answer arrived.</source>
        <translation>המשתמש המחובר השתנה לפני שהתקבלה תשובה.</translation>
    </message>
    <message>
        <source>Failed receive store token.</source>
        <translation>לא ניתן לקבל את אסימון החנות.</translation>
    </message>
    <message>
        <source>Failed receive store token. Error: %1</source>
        <translation>לא ניתן לקבל את אסימון החנות. שגיאה: %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>שגיאה לא ידועה</translation>
    </message>
    <message>
        <source>Failed receive game token.</source>
        <translation>לא ניתן לקבל את אסימון המשחק.</translation>
    </message>
    <message>
        <source>Failed receive game token. Detailed: %1</source>
        <translation>לא ניתן לקבל את אסימון המשחק. פרטים: %1</translation>
    </message>
    <message>
        <source>Unknow error</source>
        <translation>שגיאה לא ידועה</translation>
    </message>
    <message>
        <source>Failed receive purchase token.</source>
        <translation>לא ניתן לקבל את אסימון הרכישה.</translation>
    </message>
    <message>
        <source>Failed receive purchase token. Error: %1</source>
        <translation>לא ניתן לקבל את אסימון הרכישה. שגיאה: %1</translation>
    </message>
    <message>
        <source>Failed receive purchase token. Detailed: %1</source>
        <translation>לא ניתן לקבל את אסימון הרכישה. פרטים: %1</translation>
    </message>
    <message>
        <source>Failed receive virtual items list.</source>
        <translation>לא ניתן לקבל את רשימת הפריטים הווירטואליים.</translation>
    </message>
    <message>
        <source>Failed receive virtual items list. Error: %1</source>
        <translation>לא ניתן לקבל את רשימת הפריטים הווירטואליים. שגיאה: %1</translation>
    </message>
    <message>
        <source>Failed receive access information.</source>
        <translation>לא ניתן לקבל את פרטי הגישה.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::ConfigManager</name>
    <message>
        <source>File config.json isn't exist. Zivivode will be closed.</source>
        <translation>הקובץ config.json אינו קיים. Zivivode ייסגר.</translation>
    </message>
    <message>
        <source>File config.json is corrupted. Zivivode will be closed.</source>
        <translation>הקובץ config.json פגום. Zivivode ייסגר.</translation>
    </message>
    <message>
        <source>File local_theme.json isn't exist. Zivivode will be closed.</source>
        <translation>הקובץ local_theme.json אינו קיים. Zivivode ייסגר.</translation>
    </message>
    <message>
        <source>File local_theme.json is corrupted. Zivivode will be closed.</source>
        <translation>הקובץ local_theme.json פגום. Zivivode ייסגר.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::DravoSession</name>
    <message>
        <source>Dravo launcher is not executed</source>
        <translation>המשגר של Dravo אינו פועל</translation>
    </message>
    <message>
        <source>Login failed. Can't get login information.</source>
        <translation>הכניסה נכשלה. לא ניתן לקבל את פרטי הכניסה.</translation>
    </message>
    <message>
        <source>Token is invalid</source>
        <translation>האסימון אינו תקין</translation>
    </message>
</context>
<context>
    <name>VantelSDK::JwtLoginSession</name>
    <message>
        <source>Token is invalid</source>
        <translation>האסימון אינו תקין</translation>
    </message>
</context>
<context>
    <name>VantelSDK::KeyRedeemer</name>
    <message>
        <source>No packs in redeem info</source>
        <translation>אין חבילות בפרטי המימוש</translation>
    </message>
    <message>
        <source>Passed key is empty!</source>
        <translation>המפתח ריק!</translation>
    </message>
    <message>
        <source>Error: %1. Code: %2</source>
        <translation>שגיאה: %1. קוד: %2</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>הזמן שהוקצב לפעולה תם</translation>
    </message>
    <message>
        <source>No error</source>
        <translation>אין שגיאה</translation>
    </message>
    <message>
        <source>The signed-in user changed during the redemption</source>
        <translation>המשתמש המחובר השתנה במהלך המימוש</translation>
    </message>
</context>
<context>
    <name>VantelSDK::LoopbackRedirectWait</name>
    <message>
        <source>Network error</source>
        <translation>שגיאת רשת</translation>
    </message>
    <message>
        <source>Authorization timeout</source>
        <translation>הזמן שהוקצב להרשאה תם</translation>
    </message>
</context>
<context>
    <name>VantelSDK::MailRuSession</name>
    <message>
        <source>MailRu: Request failed</source>
        <translation>Mail.ru: הבקשה נכשלה</translation>
    </message>
    <message>
        <source>Token is invalid</source>
        <translation>האסימון אינו תקין</translation>
    </message>
</context>
<context>
    <name>VantelSDK::PlayfabLoginSession</name>
    <message>
        <source>Could not log in via the saved account.</source>
        <translation>לא ניתן להיכנס באמצעות החשבון השמור.</translation>
    </message>
    <message>
        <source> Please use your email and password or log in via a social network.</source>
        <translation> יש להשתמש בכתובת הדוא"ל ובסיסמה או להיכנס דרך רשת חברתית.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::PlayfabSessionBase</name>
    <message>
        <source>PlayFab answered without a session ticket</source>
        <translation>PlayFab השיב ללא כרטיס הפעלה</translation>
    </message>
    <message>
        <source>Token is invalid</source>
        <translation>האסימון אינו תקין</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SocialNetworkOAuthSession</name>
    <message>
        <source>Social provider not chosen</source>
        <translation>לא נבחרה רשת חברתית</translation>
    </message>
    <message>
        <source>Login url is compromised</source>
        <translation>כתובת ה-URL של הכניסה אינה מהימנה</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SocialNetworkSession</name>
    <message>
        <source>Social provider not chosen</source>
        <translation>לא נבחרה רשת חברתית</translation>
    </message>
    <message>
        <source>Token is invalid</source>
        <translation>האסימון אינו תקין</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SteamOAuthSession</name>
    <message>
        <source>Login url is compromised</source>
        <translation>כתובת ה-URL של הכניסה אינה מהימנה</translation>
    </message>
    <message>
        <source>JWT is invalid</source>
        <translation>ה-JWT אינו תקין</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SteamSession</name>
    <message>
        <source>Check Steam client started</source>
        <translation>יש לוודא שתוכנת Steam הופעלה</translation>
    </message>
    <message>
        <source>Check steam client is running</source>
        <translation>יש לוודא שתוכנת Steam פועלת</translation>
    </message>
    <message>
        <source>Login failed. Can't get login information.</source>
        <translation>הכניסה נכשלה. לא ניתן לקבל את פרטי הכניסה.</translation>
    </message>
    <message>
        <source>Token is invalid</source>
        <translation>האסימון אינו תקין</translation>
    </message>
</context>
<context>
    <name>VantelSDK::VantelLoginOAuthSession</name>
    <message>
        <source>Could not log in via the saved account.
 Please use your email and password or log in via a social network.</source>
        <translation>לא ניתן להיכנס באמצעות החשבון השמור.
יש להשתמש בכתובת הדוא"ל ובסיסמה או להיכנס דרך רשת חברתית.</translation>
    </message>
    <message>
        <source>Login or password is incorrect</source>
        <translation>שם המשתמש או הסיסמה שגויים</translation>
    </message>
    <message>
        <source>Unexpected answer from the login service</source>
        <translation>התקבלה תשובה לא צפויה משירות הכניסה</translation>
    </message>
    <message>
        <source>Login url is compromised</source>
        <translation>כתובת ה-URL של הכניסה אינה מהימנה</translation>
    </message>
</context>
<context>
    <name>VantelSDK::VantelLoginSession</name>
    <message>
        <source>Could not log in via the saved account.
 Please use your email andpassword or log in via a social network.</source>
        <translation>לא ניתן להיכנס באמצעות החשבון השמור.
יש להשתמש בכתובת הדוא"ל ובסיסמה או להיכנס דרך רשת חברתית.</translation>
    </message>
    <message>
        <source>Unexpected answer from the login service</source>
        <translation>התקבלה תשובה לא צפויה משירות הכניסה</translation>
    </message>
    <message>
        <source>Login or password is incorrect</source>
        <translation>שם המשתמש או הסיסמה שגויים</translation>
    </message>
</context>
<context>
    <name>ZivivodeManager</name>
    <message>
        <source>Could not connect to the server. Please check your internet connection and try again.</source>
        <translation>לא ניתן להתחבר לשרת. יש לבדוק את החיבור לאינטרנט ולנסות שוב.</translation>
    </message>
    <message>
        <source>Could not get your game access details. Please try again.</source>
        <translation>לא ניתן לקבל את פרטי הגישה למשחק. יש לנסות שוב.</translation>
    </message>
    <message>
        <source>Select a game first.</source>
        <translation>יש לבחור משחק תחילה.</translation>
    </message>
    <message>
        <source>Game installs and updates are turned off in this launcher.</source>
        <translation>התקנה ועדכון של משחקים כבויים במשגר זה.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Not enough disk space.&lt;/p&gt;</source>
        <translation>&lt;p&gt;אין מספיק שטח בדיסק.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 is available on %2 but %3 is required.&lt;/p&gt;</source>
        <translation>&lt;p&gt;ב-%2 פנויים %1, אך נדרשים %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;/p&gt;&lt;p&gt;Clear some space and try again.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;/p&gt;&lt;p&gt;יש לפנות מקום ולנסות שוב.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Could not find the executable game file.
Please repair it via Options &gt; Repair.</source>
        <translation>קובץ ההפעלה של המשחק לא נמצא.
יש לתקן את המשחק דרך "אפשרויות" &gt; "תיקון".</translation>
    </message>
    <message>
        <source>Could not unlink this social account. Please try again.</source>
        <translation>לא ניתן לנתק את החשבון החברתי הזה. יש לנסות שוב.</translation>
    </message>
</context>
<context>
    <name>ZivivodeUpdater</name>
    <message>
        <source>Could not load the update. Please check your connection or try to reinstall Zivivode from the installer.</source>
        <translation>לא ניתן לטעון את העדכון. יש לבדוק את החיבור או להתקין מחדש את Zivivode מתוכנית ההתקנה.</translation>
    </message>
    <message>
        <source>Cant extract archive with updates!</source>
        <translation>לא ניתן לחלץ את ארכיון העדכונים!</translation>
    </message>
    <message>
        <source>Could not extract the archive with updates. 
Please try to disable your antivirus program or reinstall Zivivode from the installer.</source>
        <translation>לא ניתן לחלץ את ארכיון העדכונים.
יש לנסות להשבית את תוכנת האנטי-וירוס או להתקין מחדש את Zivivode מתוכנית ההתקנה.</translation>
    </message>
    <message>
        <source>Could not start the update. Please try to reinstall Zivivode from the installer.</source>
        <translation>לא ניתן להתחיל את העדכון. יש לנסות להתקין מחדש את Zivivode מתוכנית ההתקנה.</translation>
    </message>
</context>
</TS>