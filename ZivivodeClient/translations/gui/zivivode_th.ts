<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH" sourcelanguage="en">
<context>
    <name>AboutSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/AboutSection.qml" line="+63"/>
        <source>Show license</source>
        <translation>แสดงสัญญาอนุญาต</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/AccountSection.qml" line="+121"/>
        <source>Username</source>
        <translation>ชื่อผู้ใช้</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Hide email</source>
        <translation>ซ่อนอีเมล</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Social accounts</source>
        <translation>บัญชีโซเชียล</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Refresh</source>
        <translation>รีเฟรช</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Name is missing</source>
        <translation>ไม่ได้ระบุชื่อ</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Disconnect</source>
        <translation>ยกเลิกการเชื่อมต่อ</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Add social network</source>
        <translation>เพิ่มโซเชียลเน็ตเวิร์ก</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add another network</source>
        <translation>เพิ่มเครือข่ายอื่น</translation>
    </message>
</context>
<context>
    <name>AdvertisingBanner</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/AdBanners/AdvertisingBanner.qml" line="+332"/>
        <source>%1d %2h %3m </source>
        <translation>%1 วัน %2 ชม. %3 นาที </translation>
    </message>
</context>
<context>
    <name>AskPermissionsWindow</name>
    <message>
        <location filename="../../uiassets/qml/AskPermissionsWindow/AskPermissionsWindow.qml" line="+14"/>
        <source>Allow</source>
        <translation>อนุญาต</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard</source>
        <translation>ปฏิเสธ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You need to allow Zivivode to make changes to your PC in order to operate correctly. Clicking &lt;strong&gt;Allow&lt;/strong&gt; will ask your system for administrator rights to prepare Zivivode&apos;s folder: you may be asked for an administrator&apos;s password. Clicking &lt;strong&gt;Discard&lt;/strong&gt; will close Zivivode.</source>
        <translation>Zivivode ต้องได้รับอนุญาตให้ทำการเปลี่ยนแปลงกับพีซีของคุณเพื่อให้ทำงานได้อย่างถูกต้อง การคลิก &lt;strong&gt;อนุญาต&lt;/strong&gt; จะขอสิทธิ์ผู้ดูแลระบบจากระบบเพื่อเตรียมโฟลเดอร์ของ Zivivode: ระบบอาจขอรหัสผ่านของผู้ดูแลระบบ การคลิก &lt;strong&gt;ปฏิเสธ&lt;/strong&gt; จะปิด Zivivode</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Info</source>
        <translation>ข้อมูล</translation>
    </message>
</context>
<context>
    <name>BasePart</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/BasePart.qml" line="+31"/>
        <source>Sign in with %1</source>
        <translation>เข้าสู่ระบบด้วย %1</translation>
    </message>
    <message>
        <location line="+205"/>
        <source>Email</source>
        <translation>อีเมล</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Username</source>
        <translation>ชื่อผู้ใช้</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Password</source>
        <translation>รหัสผ่าน</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Remember me</source>
        <translation>จดจำฉันไว้</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>LOADING</source>
        <translation>กำลังโหลด</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SIGN IN</source>
        <translation>เข้าสู่ระบบ</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Could not connect to the server. Please check your internet connection and try again.</source>
        <translation>ไม่สามารถเชื่อมต่อกับเซิร์ฟเวอร์ได้ โปรดตรวจสอบการเชื่อมต่ออินเทอร์เน็ตแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Try again</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
    <message>
        <location line="-161"/>
        <source>Enter at least %1 characters</source>
        <extracomment>Under the password field; %1 is 6.</extracomment>
        <translation>ป้อนอย่างน้อย %1 ตัวอักษร</translation>
    </message>
</context>
<context>
    <name>DisconnectAccountWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/DisconnectAccountWindow.qml" line="+14"/>
        <source>Disconnect account</source>
        <translation>ยกเลิกการเชื่อมต่อบัญชี</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Are you sure you want to disconnect your %1 account from Zivivode?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการยกเลิกการเชื่อมต่อบัญชี %1 ของคุณกับ Zivivode</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Disconnect</source>
        <translation>ยกเลิกการเชื่อมต่อ</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>DravoLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/DravoLoginWindow/DravoLoginWindow.qml" line="+12"/>
        <source>Check your Dravo client</source>
        <translation>โปรดตรวจสอบไคลเอ็นต์ Dravo ของคุณ</translation>
    </message>
</context>
<context>
    <name>Dummy</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/Dummy.qml" line="+24"/>
        <source>There are no games yet. Please come back later.</source>
        <translation>ยังไม่มีเกม โปรดกลับมาใหม่ภายหลัง</translation>
    </message>
</context>
<context>
    <name>ErrorReportWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorReportWindow/ErrorReportWindow.qml" line="+41"/>
        <source>Error report</source>
        <translation>รายงานข้อผิดพลาด</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Sending error data</source>
        <translation>กำลังส่งข้อมูลข้อผิดพลาด</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A fatal error has occured. The application will be closed.</source>
        <translation>เกิดข้อผิดพลาดร้ายแรง แอปพลิเคชันจะปิดลง</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Report an issue</source>
        <translation>รายงานปัญหา</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>ErrorWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/ErrorWindow.qml" line="+14"/>
        <source>Authorization error. Please log in once again.</source>
        <translation>เกิดข้อผิดพลาดในการให้สิทธิ์ โปรดเข้าสู่ระบบอีกครั้ง</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>FileErrorWindow</name>
    <message>
        <location filename="../../uiassets/qml/FileErrorWindow/FileErrorWindow.qml" line="+28"/>
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>GameAccessItem</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/GameAccessItem.qml" line="+27"/>
        <source>Loading game access details...</source>
        <translation>กำลังโหลดข้อมูลการเข้าถึงเกม...</translation>
    </message>
</context>
<context>
    <name>GameComponent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/GameComponent.qml" line="+126"/>
        <source>Please close the following applications and try to repair the game once again:</source>
        <translation>โปรดปิดแอปพลิเคชันต่อไปนี้ แล้วลองซ่อมแซมเกมอีกครั้ง:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please close the following applications and try to uninstall the game once again:</source>
        <translation>โปรดปิดแอปพลิเคชันต่อไปนี้ แล้วลองถอนการติดตั้งเกมอีกครั้ง:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Game files are being removed right now. Please try to uninstall the game again in a moment.</source>
        <translation>กำลังลบไฟล์เกมอยู่ โปรดลองถอนการติดตั้งเกมอีกครั้งในอีกสักครู่</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing was removed: another disk is mounted inside the game&apos;s folder, at:
%1
The game stays installed. Unmount that disk, then choose Uninstall again.</source>
        <translation>ไม่ได้ลบสิ่งใด: มีดิสก์อื่นเมานต์อยู่ภายในโฟลเดอร์ของเกม ที่:
%1
เกมยังคงติดตั้งอยู่ โปรดยกเลิกการเมานต์ดิสก์นั้น แล้วเลือก &quot;ถอนการติดตั้ง&quot; อีกครั้ง</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing was removed: the launcher could not lock the game&apos;s folder, so another launcher could change it at the same time:
%1
The game stays installed.</source>
        <translation>ไม่ได้ลบสิ่งใด: ลันเชอร์ไม่สามารถล็อกโฟลเดอร์ของเกมได้ ลันเชอร์อื่นจึงอาจเปลี่ยนแปลงโฟลเดอร์นี้ในเวลาเดียวกันได้:
%1
เกมยังคงติดตั้งอยู่</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Another launcher is working on this game&apos;s files. Please try to uninstall the game again once it has finished.</source>
        <translation>ลันเชอร์อีกตัวหนึ่งกำลังทำงานกับไฟล์ของเกมนี้ โปรดลองถอนการติดตั้งเกมอีกครั้งเมื่อดำเนินการเสร็จแล้ว</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>INSTALL</source>
        <translation>ติดตั้ง</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BUSY</source>
        <translation>โปรดรอ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PLAY</source>
        <translation>เล่น</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IN GAME</source>
        <translation>กำลังเล่น</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UPDATE</source>
        <translation>อัปเดต</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>REPAIR</source>
        <translation>ซ่อมแซม</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Buy</source>
        <translation>ซื้อ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Processing</source>
        <translation>กำลังดำเนินการ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UNDER MAINTENANCE</source>
        <translation>ปิดปรับปรุง</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PLAY IN STEAM</source>
        <translation>เล่นใน STEAM</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Checking for updates...</source>
        <translation>กำลังตรวจหาอัปเดต...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applying patch: %1%</source>
        <translation>กำลังติดตั้งแพตช์: %1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applying patches, %1 of %2: %3%</source>
        <translation>กำลังติดตั้งแพตช์ %1 จาก %2: %3%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uninstalling: %1%</source>
        <translation>กำลังถอนการติดตั้ง: %1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extracting: %1% %2 Mb remaining</source>
        <translation>กำลังแตกไฟล์: %1% เหลืออีก %2 MB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verifying files: %1%</source>
        <translation>กำลังตรวจสอบไฟล์: %1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installing additional software</source>
        <translation>กำลังติดตั้งซอฟต์แวร์เพิ่มเติม</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting for your permission to install additional software</source>
        <translation>กำลังรอการอนุญาตจากคุณเพื่อติดตั้งซอฟต์แวร์เพิ่มเติม</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repairing data: %1 MB remaining</source>
        <translation>กำลังซ่อมแซมข้อมูล: เหลืออีก %1 MB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No data has arrived for a while. Trying again</source>
        <extracomment>A download gets no data; the launcher waits for them and asks again.</extracomment>
        <translation>ไม่ได้รับข้อมูลมาระยะหนึ่งแล้ว กำลังลองอีกครั้ง</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading: %1 of %2 MB at %3 %4, peers: %5, seeds: %6</source>
        <translation>กำลังดาวน์โหลด: %1 จาก %2 MB ความเร็ว %3 %4 เพียร์: %5 ซีด: %6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading: %1 of %2 MB, at %3 %4</source>
        <translation>กำลังดาวน์โหลด: %1 จาก %2 MB ความเร็ว %3 %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloading: %1 of %2 MB, peers: %3, seeds: %4</source>
        <extracomment>Before the download has measured its speed.</extracomment>
        <translation>กำลังดาวน์โหลด: %1 จาก %2 MB เพียร์: %3 ซีด: %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloading: %1 of %2 MB</source>
        <extracomment>Before the download has measured its speed.</extracomment>
        <translation>กำลังดาวน์โหลด: %1 จาก %2 MB</translation>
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
        <translation>ฝ่ายสนับสนุน</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Terms of service</source>
        <translation>ข้อกำหนดในการให้บริการ</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Privacy Policy</source>
        <translation>นโยบายความเป็นส่วนตัว</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>The game is already running under your account. Please change the password if you didn’t run the game.</source>
        <translation>เกมกำลังทำงานอยู่ภายใต้บัญชีของคุณ หากคุณไม่ได้เปิดเกมเอง โปรดเปลี่ยนรหัสผ่าน</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Redeem key</source>
        <translation>แลกคีย์</translation>
    </message>
</context>
<context>
    <name>GameInstallWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/GameInstallWindow.qml" line="+141"/>
        <source>You cannot install the game to the folder that already contains files. Please select another disk or clear the current folder.</source>
        <translation>ไม่สามารถติดตั้งเกมลงในโฟลเดอร์ที่มีไฟล์อยู่แล้ว โปรดเลือกดิสก์อื่นหรือล้างโฟลเดอร์ปัจจุบัน</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You do not have permission to install the game into the selected folder. Select another disk or run Zivivode as an administrator.</source>
        <translation>คุณไม่มีสิทธิ์ติดตั้งเกมลงในโฟลเดอร์ที่เลือก โปรดเลือกดิสก์อื่นหรือเรียกใช้ Zivivode ในฐานะผู้ดูแลระบบ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Something impossible happened</source>
        <translation>เกิดเหตุการณ์ที่ไม่คาดคิด</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Installation path</source>
        <translation>ตำแหน่งที่ติดตั้ง</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Browse</source>
        <translation>เรียกดู</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Create a shortcut in the Start Menu</source>
        <translation>สร้างทางลัดในเมนูเริ่ม</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create a menu entry</source>
        <translation>สร้างรายการในเมนู</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Required disk space</source>
        <translation>พื้นที่ดิสก์ที่ต้องใช้</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Getting data size...</source>
        <translation>กำลังคำนวณขนาดข้อมูล...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data size unknown</source>
        <translation>ไม่ทราบขนาดข้อมูล</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>(available %1)</source>
        <translation>(ว่าง %1)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Install</source>
        <translation>ติดตั้ง</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Select installation path</source>
        <translation>เลือกตำแหน่งที่ติดตั้ง</translation>
    </message>
</context>
<context>
    <name>GameStartErrorWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorWindows/GameStartErrorWindow.qml" line="+13"/>
        <source>A connection error occurred. Please check your network devices and start the game again.</source>
        <translation>เกิดข้อผิดพลาดในการเชื่อมต่อ โปรดตรวจสอบอุปกรณ์เครือข่ายของคุณแล้วเริ่มเกมอีกครั้ง</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The executable file of the game is not defined. Please contact support.</source>
        <translation>ไม่ได้กำหนดไฟล์ปฏิบัติการของเกม โปรดติดต่อฝ่ายสนับสนุน</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The executable file of the game was not found. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>ไม่พบไฟล์ปฏิบัติการของเกม โปรดตรวจสอบความสมบูรณ์ของไฟล์เกมใน Steam หรือติดต่อฝ่ายสนับสนุน</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The defined executable file is invalid. Please contact support.</source>
        <translation>ไฟล์ปฏิบัติการที่กำหนดไม่ถูกต้อง โปรดติดต่อฝ่ายสนับสนุน</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An unexpected error occurred when starting the game. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>เกิดข้อผิดพลาดที่ไม่คาดคิดขณะเริ่มเกม โปรดตรวจสอบความสมบูรณ์ของไฟล์เกมใน Steam หรือติดต่อฝ่ายสนับสนุน</translation>
    </message>
</context>
<context>
    <name>GameUpdateNotification</name>
    <message>
        <location filename="../../uiassets/qml/UI/GameUpdateNotification.qml" line="+40"/>
        <source>A new game version is available.</source>
        <translation>มีเกมเวอร์ชันใหม่แล้ว</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update now</source>
        <translation>อัปเดตเลย</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Later</source>
        <translation>ภายหลัง</translation>
    </message>
</context>
<context>
    <name>GameUpdateWindow</name>
    <message>
        <location filename="../../uiassets/qml/UI/GameUpdateWindow.qml" line="+9"/>
        <location line="+8"/>
        <source>0 bytes</source>
        <translation>0 ไบต์</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update game</source>
        <translation>อัปเดตเกม</translation>
    </message>
    <message>
        <location line="+60"/>
        <source> An update (%1) is available for this game.</source>
        <translation> มีอัปเดต (%1) สำหรับเกมนี้</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update now</source>
        <translation>อัปเดตเลย</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/GeneralSection.qml" line="+69"/>
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>System</source>
        <translation>ระบบ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Hide launcher in tray</source>
        <translation>ซ่อนลันเชอร์ไว้ในถาดระบบ</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Use hardware acceleration</source>
        <translation>ใช้การเร่งความเร็วด้วยฮาร์ดแวร์</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Account</source>
        <translation>บัญชี</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remember me</source>
        <translation>จดจำฉันไว้</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Downloads</source>
        <translation>การดาวน์โหลด</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Use a P2P connection</source>
        <translation>ใช้การเชื่อมต่อแบบ P2P</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Update game when launcher starts</source>
        <translation>อัปเดตเกมเมื่อเปิดลันเชอร์</translation>
    </message>
</context>
<context>
    <name>HTMLGamePage</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HTMLGamePage.qml" line="+77"/>
        <source>Could not load the page content.</source>
        <translation>ไม่สามารถโหลดเนื้อหาของหน้าได้</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Try again</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
</context>
<context>
    <name>HTMLTab</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HTMLTab.qml" line="+69"/>
        <source>Could not load the page content.</source>
        <translation>ไม่สามารถโหลดเนื้อหาของหน้าได้</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Try again</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
</context>
<context>
    <name>HomeComponent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HomeComponent.qml" line="+90"/>
        <source>Could not load the page content.
Please try again later.</source>
        <translation>ไม่สามารถโหลดเนื้อหาของหน้าได้
โปรดลองอีกครั้งในภายหลัง</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Try again</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
</context>
<context>
    <name>InfoWindow</name>
    <message>
        <source>Info</source>
        <translation>ข้อมูล</translation>
    </message>
</context>
<context>
    <name>JwtLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/JwtLoginWindow/JwtLoginWindow.qml" line="+62"/>
        <source>Authentication failed.
Details: %1.</source>
        <translation>การยืนยันตัวตนล้มเหลว
รายละเอียด: %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Close Zivivode</source>
        <translation>ปิด Zivivode</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Loading game access details...</source>
        <translation>กำลังโหลดข้อมูลการเข้าถึงเกม...</translation>
    </message>
</context>
<context>
    <name>LicenseWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/LicenseWindow.qml" line="+28"/>
        <source>License agreement</source>
        <translation>สัญญาอนุญาต</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Close</source>
        <translation>ปิด</translation>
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
        <translation>ID ผู้ใช้ #</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Menu</source>
        <translation>เมนู</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>Online</source>
        <translation>ออนไลน์</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Away</source>
        <translation>ไม่อยู่</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Log out</source>
        <translation>ออกจากระบบ</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/LoginWindow.qml" line="+37"/>
        <source>You need to solve the CAPTCHA to continue</source>
        <translation>โปรดยืนยัน CAPTCHA เพื่อดำเนินการต่อ</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Incorrect email/username or password.</source>
        <translation>อีเมล/ชื่อผู้ใช้หรือรหัสผ่านไม่ถูกต้อง</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Account not activated. Please confirm the email.</source>
        <translation>บัญชียังไม่ได้เปิดใช้งาน โปรดยืนยันอีเมล</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signing in via username/password not allowed.</source>
        <translation>ไม่อนุญาตให้เข้าสู่ระบบด้วยชื่อผู้ใช้และรหัสผ่าน</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User banned.</source>
        <translation>ผู้ใช้ถูกระงับการใช้งาน</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>Social authentication failed.</source>
        <translation>การยืนยันตัวตนผ่านโซเชียลล้มเหลว</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There was a problem with your request: &apos;%1&apos;. Please try again.</source>
        <translation>เกิดปัญหากับคำขอของคุณ: “%1” โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <location line="+154"/>
        <source>Please read and accept the Privacy Policy opened in your browser and sign in again.</source>
        <translation>โปรดอ่านและยอมรับนโยบายความเป็นส่วนตัวที่เปิดในเบราว์เซอร์ของคุณ แล้วเข้าสู่ระบบอีกครั้ง</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the page does not open automatically, please copy and paste the link into the browser.</source>
        <translation>หากหน้าเว็บไม่เปิดขึ้นโดยอัตโนมัติ โปรดคัดลอกลิงก์แล้ววางในเบราว์เซอร์</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Could not open your browser. Please copy the link and paste it into the browser to sign in.</source>
        <translation>ไม่สามารถเปิดเบราว์เซอร์ได้ โปรดคัดลอกลิงก์แล้ววางในเบราว์เซอร์เพื่อลงชื่อเข้าใช้</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Info</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The sign-in link still works until you start a new sign-in: if you copied it, paste it into your browser to sign in.</source>
        <translation>ลิงก์ลงชื่อเข้าใช้ยังใช้ได้จนกว่าคุณจะเริ่มลงชื่อเข้าใช้ใหม่: หากคุณคัดลอกไว้แล้ว โปรดวางในเบราว์เซอร์เพื่อลงชื่อเข้าใช้</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Forgot your password?</source>
        <translation>ลืมรหัสผ่านใช่ไหม</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Create an account</source>
        <translation>สร้างบัญชี</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Some games are not available for playing due to maintenance</source>
        <translation>บางเกมยังเล่นไม่ได้เนื่องจากปิดปรับปรุง</translation>
    </message>
</context>
<context>
    <name>MailruLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/MailruLoginWindow/MailruLoginWindow.qml" line="+13"/>
        <source>Authentication in progress</source>
        <translation>กำลังยืนยันตัวตน</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check your Mail.ru client</source>
        <translation>โปรดตรวจสอบไคลเอ็นต์ Mail.ru ของคุณ</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/MainWindow.qml" line="+391"/>
        <source>Please close the following applications and try to update the game once again:</source>
        <translation>โปรดปิดแอปพลิเคชันต่อไปนี้ แล้วลองอัปเดตเกมอีกครั้ง:</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>and %1 more</source>
        <translation>และอีก %1 ไฟล์</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>(the launcher&apos;s log names them)</source>
        <translation>(ดูรายชื่อไฟล์ได้ในบันทึกของลันเชอร์)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The repair of the game did not complete:
%1
These files of the game are still missing or damaged:
%2
The game cannot be played until a repair completes. Please try again later; if the repair fails again, contact support and send them the launcher&apos;s log from:
%3</source>
        <translation>การซ่อมแซมเกมไม่เสร็จสมบูรณ์:
%1
ไฟล์ของเกมเหล่านี้ยังคงหายไปหรือเสียหาย:
%2
จะเล่นเกมไม่ได้จนกว่าการซ่อมแซมจะเสร็จสมบูรณ์ โปรดลองอีกครั้งในภายหลัง หากการซ่อมแซมล้มเหลวอีก โปรดติดต่อฝ่ายสนับสนุนและส่งบันทึกของลันเชอร์จาก:
%3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The update of the game did not complete:
%1
The launcher could not put back these files of the game:
%2
The game is now neither the build it had nor the new one and cannot be played. Click REPAIR: the repair restores the game&apos;s files.</source>
        <translation>การอัปเดตเกมไม่เสร็จสมบูรณ์:
%1
ลันเชอร์ไม่สามารถนำไฟล์ของเกมเหล่านี้กลับคืนได้:
%2
ตอนนี้เกมไม่ใช่ทั้งเวอร์ชันเดิมและเวอร์ชันใหม่ จึงเล่นไม่ได้ คลิก &quot;ซ่อมแซม&quot;: การซ่อมแซมจะกู้คืนไฟล์ของเกม</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The repair of the game stopped before it ended:
%1
The launcher had begun to write the game&apos;s files, and no repair has completed since, so the game cannot be played until one does. REPAIR starts the repair again: please try again later; if the repair fails again, contact support and send them the launcher&apos;s log from:
%2</source>
        <translation>การซ่อมแซมเกมหยุดลงก่อนเสร็จสิ้น:
%1
ลันเชอร์ได้เริ่มเขียนไฟล์ของเกมไปแล้ว และนับจากนั้นยังไม่มีการซ่อมแซมใดเสร็จสมบูรณ์ จึงเล่นเกมไม่ได้จนกว่าการซ่อมแซมจะเสร็จสมบูรณ์ การคลิก &quot;ซ่อมแซม&quot; จะเริ่มการซ่อมแซมใหม่: โปรดลองอีกครั้งในภายหลัง หากการซ่อมแซมล้มเหลวอีก โปรดติดต่อฝ่ายสนับสนุนและส่งบันทึกของลันเชอร์จาก:
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update of the game stopped before it ended:
%1
It was writing the whole game and had begun to write its files, so the game is now neither the build it had nor the new one and cannot be played. Click REPAIR: the repair writes the game&apos;s files again.</source>
        <translation>การอัปเดตเกมหยุดลงก่อนเสร็จสิ้น:
%1
การอัปเดตกำลังเขียนเกมทั้งหมดและได้เริ่มเขียนไฟล์ของเกมไปแล้ว ตอนนี้เกมจึงไม่ใช่ทั้งเวอร์ชันเดิมและเวอร์ชันใหม่ และเล่นไม่ได้ คลิก &quot;ซ่อมแซม&quot;: การซ่อมแซมจะเขียนไฟล์ของเกมใหม่อีกครั้ง</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1
The launcher&apos;s record of what the update had changed could not be trusted, so nothing was put back. The game cannot be played until a repair completes. Click REPAIR: the repair restores the game&apos;s files.</source>
        <translation>%1
ข้อมูลที่ลันเชอร์บันทึกไว้ว่าการอัปเดตเปลี่ยนแปลงอะไรไปบ้างเชื่อถือไม่ได้ จึงไม่ได้นำสิ่งใดกลับคืน จะเล่นเกมไม่ได้จนกว่าการซ่อมแซมจะเสร็จสมบูรณ์ คลิก &quot;ซ่อมแซม&quot;: การซ่อมแซมจะกู้คืนไฟล์ของเกม</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1
The launcher could not lock the game&apos;s folder, so nothing was put back. The game cannot be played until a repair completes, and a repair too needs a folder the launcher can lock: move the game to a folder on another disk, then click REPAIR.</source>
        <translation>%1
ลันเชอร์ไม่สามารถล็อกโฟลเดอร์ของเกมได้ จึงไม่ได้นำสิ่งใดกลับคืน จะเล่นเกมไม่ได้จนกว่าการซ่อมแซมจะเสร็จสมบูรณ์ และการซ่อมแซมก็ต้องใช้โฟลเดอร์ที่ลันเชอร์ล็อกได้เช่นกัน: ย้ายเกมไปยังโฟลเดอร์ในดิสก์อื่น แล้วคลิก &quot;ซ่อมแซม&quot;</translation>
    </message>
    <message>
        <location line="+218"/>
        <source>The update could not reach the server. Please check your internet connection and try again; the update will go on from what it has already downloaded.
The installed version of the game stays as it was and can still be played.</source>
        <translation>การอัปเดตไม่สามารถเชื่อมต่อกับเซิร์ฟเวอร์ได้ โปรดตรวจสอบการเชื่อมต่ออินเทอร์เน็ตแล้วลองอีกครั้ง การอัปเดตจะดำเนินต่อจากส่วนที่ดาวน์โหลดไว้แล้ว
เวอร์ชันของเกมที่ติดตั้งไว้ยังคงเหมือนเดิมและยังเล่นได้ตามปกติ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update could not reach the server. Please check your internet connection and try again; the update will go on from what it has already downloaded.
The installed version of the game stays as it was.</source>
        <translation>การอัปเดตไม่สามารถเชื่อมต่อกับเซิร์ฟเวอร์ได้ โปรดตรวจสอบการเชื่อมต่ออินเทอร์เน็ตแล้วลองอีกครั้ง การอัปเดตจะดำเนินต่อจากส่วนที่ดาวน์โหลดไว้แล้ว
เวอร์ชันของเกมที่ติดตั้งไว้ยังคงเหมือนเดิม</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not repair the game. Please check your internet connection and try again.</source>
        <translation>ไม่สามารถซ่อมแซมเกมได้ โปรดตรวจสอบการเชื่อมต่ออินเทอร์เน็ตแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not update the game. Please check your internet connection and try again.</source>
        <translation>ไม่สามารถอัปเดตเกมได้ โปรดตรวจสอบการเชื่อมต่ออินเทอร์เน็ตแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not install the game. Please check your internet connection and try again.</source>
        <translation>ไม่สามารถติดตั้งเกมได้ โปรดตรวจสอบการเชื่อมต่ออินเทอร์เน็ตแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The repair of the game did not complete: the launcher did not run an installer of the game:
%1
Another repair will not help. Please contact support and send them the launcher&apos;s log from:
%2</source>
        <translation>การซ่อมแซมเกมไม่เสร็จสมบูรณ์: ลันเชอร์ไม่ได้เรียกใช้ตัวติดตั้งหนึ่งของเกม:
%1
การซ่อมแซมอีกครั้งจะไม่ช่วย โปรดติดต่อฝ่ายสนับสนุนและส่งบันทึกของลันเชอร์จาก:
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The repair of the game did not complete:
%1
Please try again later. If the repair fails again, contact support and send them the launcher&apos;s log from:
%2</source>
        <translation>การซ่อมแซมเกมไม่เสร็จสมบูรณ์:
%1
โปรดลองอีกครั้งในภายหลัง หากการซ่อมแซมล้มเหลวอีก โปรดติดต่อฝ่ายสนับสนุนและส่งบันทึกของลันเชอร์จาก:
%2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The update of the game did not complete:
%1
The installed version of the game stays as it was and can still be played.</source>
        <translation>การอัปเดตเกมไม่เสร็จสมบูรณ์:
%1
เวอร์ชันของเกมที่ติดตั้งไว้ยังคงเหมือนเดิมและยังเล่นได้ตามปกติ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update of the game did not complete:
%1
The installed version of the game stays as it was. UPDATE starts the update again.</source>
        <translation>การอัปเดตเกมไม่เสร็จสมบูรณ์:
%1
เวอร์ชันของเกมที่ติดตั้งไว้ยังคงเหมือนเดิม การคลิก &quot;อัปเดต&quot; จะเริ่มการอัปเดตใหม่</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update of the game did not complete:
%1
The installed version of the game stays as it was.</source>
        <translation>การอัปเดตเกมไม่เสร็จสมบูรณ์:
%1
เวอร์ชันของเกมที่ติดตั้งไว้ยังคงเหมือนเดิม</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Game installation failed with error
%1
Please, try again.</source>
        <translation>การติดตั้งเกมล้มเหลวเนื่องจากข้อผิดพลาด
%1
โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>This web game cannot start: the built-in browser could not be started.</source>
        <translation>ไม่สามารถเริ่มเกมบนเว็บนี้ได้: ไม่สามารถเริ่มเบราว์เซอร์ในตัวได้</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Game starting failed with error: Invalid game URL. Please contact support.</source>
        <translation>เริ่มเกมไม่สำเร็จ: URL ของเกมไม่ถูกต้อง โปรดติดต่อฝ่ายสนับสนุน</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Some of the game&apos;s files could not be removed. They are still in:
%1
You can delete them yourself.</source>
        <translation>ไม่สามารถลบไฟล์บางส่วนของเกมได้ ไฟล์เหล่านั้นยังอยู่ที่:
%1
คุณสามารถลบไฟล์เหล่านั้นได้เอง</translation>
    </message>
    <message>
        <location line="+153"/>
        <source>Can’t close launcher while game is running</source>
        <translation>ไม่สามารถปิดลันเชอร์ขณะที่เกมกำลังทำงาน</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Continue</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Additional software is required to proceed with the game update. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will run the publisher&apos;s installer with administrator rights: your system may ask you for an administrator&apos;s password.</source>
        <translation>ต้องใช้ซอฟต์แวร์เพิ่มเติมเพื่ออัปเดตเกมต่อ การคลิก &lt;strong&gt;ดำเนินการต่อ&lt;/strong&gt; จะเรียกใช้โปรแกรมติดตั้งของผู้จัดจำหน่ายด้วยสิทธิ์ผู้ดูแลระบบ: ระบบอาจขอรหัสผ่านของผู้ดูแลระบบ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Additional software is required to proceed with the game repair. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will run the publisher&apos;s installer with administrator rights: your system may ask you for an administrator&apos;s password.</source>
        <translation>ต้องใช้ซอฟต์แวร์เพิ่มเติมเพื่อซ่อมแซมเกมต่อ การคลิก &lt;strong&gt;ดำเนินการต่อ&lt;/strong&gt; จะเรียกใช้โปรแกรมติดตั้งของผู้จัดจำหน่ายด้วยสิทธิ์ผู้ดูแลระบบ: ระบบอาจขอรหัสผ่านของผู้ดูแลระบบ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Additional software is required to proceed with game installation. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will run the publisher&apos;s installer with administrator rights: your system may ask you for an administrator&apos;s password.</source>
        <translation>ต้องใช้ซอฟต์แวร์เพิ่มเติมเพื่อติดตั้งเกมต่อ การคลิก &lt;strong&gt;ดำเนินการต่อ&lt;/strong&gt; จะเรียกใช้โปรแกรมติดตั้งของผู้จัดจำหน่ายด้วยสิทธิ์ผู้ดูแลระบบ: ระบบอาจขอรหัสผ่านของผู้ดูแลระบบ</translation>
    </message>
    <message>
        <location line="-271"/>
        <source>The launcher did not run an installer of the game:
%1
The game keeps the build it had. Trying again will not help: choose Options, then Repair. The repair restores the game&apos;s files and runs the installers that have not run yet.</source>
        <translation>ลันเชอร์ไม่ได้เรียกใช้ตัวติดตั้งหนึ่งของเกม:
%1
เกมยังคงเป็นเวอร์ชันเดิม การลองอีกครั้งจะไม่ช่วย: เลือก &quot;ตัวเลือก&quot; แล้วเลือก &quot;ซ่อมแซม&quot; การซ่อมแซมจะกู้คืนไฟล์ของเกมและเรียกใช้ตัวติดตั้งที่ยังไม่ได้ทำงาน</translation>
    </message>
    <message>
        <source>%1
It was repairing the game, or updating it with every file of the game, and no repair has completed since, so the game cannot be played until one does. Click REPAIR to carry on with the repair: it writes the game&apos;s files again.</source>
        <translation>%1
ลันเชอร์กำลังซ่อมแซมเกม หรืออัปเดตเกมด้วยไฟล์ทั้งหมดของเกม และยังไม่มีการซ่อมแซมใดเสร็จสิ้นตั้งแต่นั้น จึงเล่นเกมไม่ได้จนกว่าการซ่อมแซมจะเสร็จสิ้น คลิก &quot;ซ่อมแซม&quot; เพื่อซ่อมแซมต่อ: การซ่อมแซมจะเขียนไฟล์ของเกมใหม่อีกครั้ง</translation>
    </message>
    <message>
        <source>The repair of the game did not complete:
%1
The launcher changed nothing in the game.</source>
        <translation>การซ่อมแซมเกมไม่เสร็จสมบูรณ์:
%1
ลันเชอร์ไม่ได้เปลี่ยนแปลงสิ่งใดในเกม</translation>
    </message>
    <message>
        <source>The game could not be installed:
%1</source>
        <translation>ไม่สามารถติดตั้งเกมได้:
%1</translation>
    </message>
    <message>
        <source>The launcher did not run an installer of the game:
%1
The game keeps the build it had. Trying again will not help: click REPAIR. The repair restores the game&apos;s files and runs the installers that have not run yet.</source>
        <translation>ลันเชอร์ไม่ได้เรียกใช้ตัวติดตั้งหนึ่งของเกม:
%1
เกมยังคงเป็นเวอร์ชันเดิม การลองอีกครั้งจะไม่ช่วย: คลิก &quot;ซ่อมแซม&quot; การซ่อมแซมจะกู้คืนไฟล์ของเกมและเรียกใช้ตัวติดตั้งที่ยังไม่ได้ทำงาน</translation>
    </message>
</context>
<context>
    <name>MainWindowContent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/MainWindowContent.qml" line="+84"/>
        <source>Home</source>
        <translation>หน้าแรก</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Library</source>
        <translation>คลังเกม</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Game</source>
        <translation>เกม</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>News</source>
        <translation>ข่าวสาร</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Store</source>
        <translation>ร้านค้า</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>All news</source>
        <translation>ข่าวสารทั้งหมด</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Extracting</source>
        <translation>กำลังแตกไฟล์</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repairing</source>
        <translation>กำลังซ่อมแซม</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Downloading</source>
        <translation>กำลังดาวน์โหลด</translation>
    </message>
</context>
<context>
    <name>MaintenanceWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/MaintenanceWindow.qml" line="+137"/>
        <source>You will be able to play the game after maintenance is finished.</source>
        <translation>คุณจะเล่นเกมได้หลังจากปิดปรับปรุงเสร็จสิ้น</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>NewsScreen</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/NewsWindow/NewsScreen.qml" line="+31"/>
        <source>Cannot load the news article — please try again later.</source>
        <translation>ไม่สามารถโหลดบทความข่าวได้ โปรดลองอีกครั้งในภายหลัง</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot load the list of news articles — please try again later.</source>
        <translation>ไม่สามารถโหลดรายการข่าวได้ โปรดลองอีกครั้งในภายหลัง</translation>
    </message>
</context>
<context>
    <name>NoBrowserMessage</name>
    <message>
        <location filename="../../uiassets/qml/UI/NoBrowserMessage.qml" line="+14"/>
        <source>This content cannot be shown: the built-in browser could not be started.
Games, installation, Play and settings work without it.</source>
        <translation>ไม่สามารถแสดงเนื้อหานี้ได้: ไม่สามารถเริ่มเบราว์เซอร์ในตัวได้
เกม การติดตั้ง การเล่น และการตั้งค่ายังใช้งานได้โดยไม่ต้องใช้เบราว์เซอร์</translation>
    </message>
</context>
<context>
    <name>NotEnoughDiskSpaceWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorWindows/NotEnoughDiskSpaceWindow.qml" line="+40"/>
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Try again</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Discard</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>OneNewsScreen</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/NewsWindow/OneNewsScreen.qml" line="+104"/>
        <source>All news</source>
        <translation>ข่าวสารทั้งหมด</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>Cannot load the news article — please try again later.</source>
        <translation>ไม่สามารถโหลดบทความข่าวได้ โปรดลองอีกครั้งในภายหลัง</translation>
    </message>
</context>
<context>
    <name>OpenUrlExternallyWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/OpenUrlExternallyWindow.qml" line="+23"/>
        <source>Opening the website in your browser...</source>
        <translation>กำลังเปิดเว็บไซต์ในเบราว์เซอร์ของคุณ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the page does not open automatically, please copy and paste the link into the browser.</source>
        <translation>หากหน้าเว็บไม่เปิดขึ้นโดยอัตโนมัติ โปรดคัดลอกลิงก์แล้ววางในเบราว์เซอร์</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You will be redirected to the website in a few seconds. If it does not happen automatically, please copy and paste the link into the browser.</source>
        <translation>ระบบจะนำคุณไปยังเว็บไซต์ในอีกไม่กี่วินาที หากไม่เปลี่ยนหน้าโดยอัตโนมัติ โปรดคัดลอกลิงก์แล้ววางในเบราว์เซอร์</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Copy link</source>
        <translation>คัดลอกลิงก์</translation>
    </message>
</context>
<context>
    <name>OptionsButton</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/OptionsButton.qml" line="+48"/>
        <source>Options</source>
        <translation>ตัวเลือก</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Install</source>
        <translation>ติดตั้ง</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Community</source>
        <translation>ชุมชน</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Support</source>
        <translation>ฝ่ายสนับสนุน</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Repair</source>
        <translation>ซ่อมแซม</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Update</source>
        <translation>อัปเดต</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Uninstall</source>
        <translation>ถอนการติดตั้ง</translation>
    </message>
</context>
<context>
    <name>PlatformLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/PlatformLogin/PlatformLoginWindow.qml" line="+17"/>
        <source>Authorization in progress</source>
        <translation>กำลังให้สิทธิ์</translation>
    </message>
    <message>
        <location line="+54"/>
        <location line="+198"/>
        <source>Authentication failed.</source>
        <translation>การยืนยันตัวตนล้มเหลว</translation>
    </message>
    <message>
        <location line="-198"/>
        <location line="+33"/>
        <source>Error: </source>
        <translation>ข้อผิดพลาด: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The email could not be sent.</source>
        <translation>ไม่สามารถส่งอีเมลได้</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter your email address</source>
        <translation>ป้อนที่อยู่อีเมลของคุณ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Email sent</source>
        <translation>ส่งอีเมลแล้ว</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>We’ll send a confirmation email to this address</source>
        <translation>เราจะส่งอีเมลยืนยันไปยังที่อยู่นี้</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please check your email and confirm the registration. 

After that, launch the game again.</source>
        <translation>โปรดตรวจสอบอีเมลของคุณและยืนยันการลงทะเบียน

จากนั้นเปิดเกมอีกครั้ง</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Invalid email address</source>
        <translation>ที่อยู่อีเมลไม่ถูกต้อง</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Email</source>
        <translation>อีเมล</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Try again</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send</source>
        <translation>ส่ง</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading...</source>
        <translation>กำลังโหลด...</translation>
    </message>
</context>
<context>
    <name>RedeemWindow</name>
    <message>
        <location filename="../../uiassets/qml/RedeemWindow/RedeemWindow.qml" line="+68"/>
        <source>You can&apos;t redeem an empty key</source>
        <translation>โปรดป้อนคีย์</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key redemption failed. Check if the key is correct or contact support.</source>
        <translation>แลกคีย์ไม่สำเร็จ โปรดตรวจสอบว่าคีย์ถูกต้อง หรือติดต่อฝ่ายสนับสนุน</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have already activated this game package</source>
        <translation>คุณเปิดใช้งานแพ็กเกจเกมนี้ไปแล้ว</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This key is invalid, please try another one</source>
        <translation>คีย์นี้ไม่ถูกต้อง โปรดลองคีย์อื่น</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Key Redemption</source>
        <translation>แลกคีย์</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Enter game key</source>
        <translation>ป้อนคีย์เกม</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Thank you!</source>
        <translation>ขอบคุณ!</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>You now own the game. It is ready for installation.</source>
        <translation>ตอนนี้คุณเป็นเจ้าของเกมแล้ว และพร้อมติดตั้งได้ทันที</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Loading...</source>
        <translation>กำลังโหลด...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Redeem</source>
        <translation>แลก</translation>
    </message>
</context>
<context>
    <name>RegionsComboBox</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/RegionsComboBox.qml" line="+49"/>
        <source>Loading...</source>
        <translation>กำลังโหลด...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Region</source>
        <translation>ภูมิภาค</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Changing region will affect your in-game purchases, characters and game patches</source>
        <translation>การเปลี่ยนภูมิภาคจะส่งผลต่อการซื้อในเกม ตัวละคร และแพตช์ของเกม</translation>
    </message>
</context>
<context>
    <name>RequestRestartWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/RequestRestartWindow.qml" line="+14"/>
        <source>Restart required</source>
        <translation>ต้องรีสตาร์ท</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Some changes will take effect after you restart launcher.</source>
        <translation>การเปลี่ยนแปลงบางอย่างจะมีผลหลังจากรีสตาร์ทลันเชอร์</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Restart now</source>
        <translation>รีสตาร์ทเลย</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Restart later</source>
        <translation>รีสตาร์ทภายหลัง</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/SettingsWindow.qml" line="+67"/>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>General</source>
        <translation>ทั่วไป</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound</source>
        <translation>เสียง</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chat</source>
        <translation>แชท</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Account</source>
        <translation>บัญชี</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>เกี่ยวกับ</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Reset to defaults</source>
        <translation>คืนค่าเริ่มต้น</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Done</source>
        <translation>เสร็จสิ้น</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>SocialLinkingWindow</name>
    <message>
        <location filename="../../uiassets/qml/SocialLinkingWindow/SocialLinkingWindow.qml" line="+85"/>
        <source>Connect your social networks
and find friends to play with</source>
        <translation>เชื่อมต่อโซเชียลเน็ตเวิร์กของคุณ
แล้วหาเพื่อนมาเล่นด้วยกัน</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Connect %1</source>
        <translation>เชื่อมต่อ %1</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Don’t show this window again</source>
        <translation>ไม่ต้องแสดงหน้าต่างนี้อีก</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Skip</source>
        <translation>ข้าม</translation>
    </message>
</context>
<context>
    <name>SocialList</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/SocialList.qml" line="+75"/>
        <location filename="../../uiassets/qml/SocialLinkingWindow/SocialList.qml" line="+68"/>
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
</context>
<context>
    <name>StorePage</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/StoreWindow/StorePage.qml" line="+17"/>
        <source>Forward</source>
        <translation>ไปข้างหน้า</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Refresh</source>
        <translation>รีเฟรช</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Back</source>
        <translation>ย้อนกลับ</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Cannot load Steam overlay</source>
        <translation>ไม่สามารถโหลดโอเวอร์เลย์ของ Steam ได้</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot load store</source>
        <translation>ไม่สามารถโหลดร้านค้าได้</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Please wait — the store will now open without using Steam overlay</source>
        <translation>โปรดรอสักครู่ ร้านค้าจะเปิดขึ้นโดยไม่ใช้โอเวอร์เลย์ของ Steam</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Something went wrong...</source>
        <translation>เกิดข้อผิดพลาดบางอย่าง...</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Refresh page</source>
        <translation>รีเฟรชหน้า</translation>
    </message>
</context>
<context>
    <name>StoreScreen</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/StoreWindow/StoreScreen.qml" line="+115"/>
        <source>Next</source>
        <translation>ไปข้างหน้า</translation>
    </message>
</context>
<context>
    <name>SystemTrayIcon</name>
    <message>
        <location filename="../../uiassets/qml/UI/SystemTrayIcon.qml" line="+36"/>
        <source>Notification</source>
        <translation>การแจ้งเตือน</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can find Zivivode in your system tray now</source>
        <translation>ตอนนี้ Zivivode อยู่ในถาดระบบของคุณแล้ว</translation>
    </message>
</context>
<context>
    <name>UninstallWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/UninstallWindow.qml" line="+34"/>
        <source>Uninstall the game?</source>
        <translation>ถอนการติดตั้งเกมหรือไม่</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Are you sure you want to uninstall %1? 

 Uninstalling the game will clear the content in the folder: 
 %2</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการถอนการติดตั้ง %1

การถอนการติดตั้งเกมจะล้างเนื้อหาในโฟลเดอร์:
%2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Uninstall</source>
        <translation>ถอนการติดตั้ง</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>ZivivodeUpdateWindow</name>
    <message>
        <location filename="../../uiassets/qml/ZivivodeUpdateWindow/ZivivodeUpdateWindow.qml" line="+26"/>
        <source>Progress: %1% </source>
        <translation>ความคืบหน้า: %1% </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Downloading launcher update</source>
        <translation>กำลังดาวน์โหลดอัปเดตลันเชอร์</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unpacking launcher update</source>
        <translation>กำลังแตกไฟล์อัปเดตลันเชอร์</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checking for updates</source>
        <translation>กำลังตรวจหาอัปเดต</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Update</source>
        <translation>อัปเดต</translation>
    </message>
</context>
</TS>
