<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH" sourcelanguage="en">
<context>
    <name>DataSizeFormat</name>
    <message>
        <location filename="../../ZivivodeApp2/language/datasizeformat.cpp" line="+16"/>
        <source>%1 bytes</source>
        <translation>%1 ไบต์</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 kB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 TB</source>
        <translation>%1 TB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 PB</source>
        <translation>%1 PB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 EB</source>
        <translation>%1 EB</translation>
    </message>
</context>
<context>
    <name>DiskFull</name>
    <message>
        <source>The disk mounted at %1 is full: the file %2 could not be written. The download needs %3 of free space on that disk. Free some space on that disk.</source>
        <translation>ดิสก์ที่เมานต์ไว้ที่ %1 เต็มแล้ว: ไม่สามารถเขียนไฟล์ %2 ได้ การดาวน์โหลดต้องใช้พื้นที่ว่าง %3 บนดิสก์นั้น โปรดเพิ่มพื้นที่ว่างในดิสก์นั้น</translation>
    </message>
    <message>
        <source>The disk mounted at %1 is full: the file %2 could not be written. The unpack needs %3 of free space on that disk. Free some space on that disk.</source>
        <translation>ดิสก์ที่เมานต์ไว้ที่ %1 เต็มแล้ว: ไม่สามารถเขียนไฟล์ %2 ได้ การแตกไฟล์ต้องใช้พื้นที่ว่าง %3 บนดิสก์นั้น โปรดเพิ่มพื้นที่ว่างในดิสก์นั้น</translation>
    </message>
    <message>
        <source>The disk mounted at %1 is full: the file %2 could not be written. The update needs %3 of free space on that disk. Free some space on that disk.</source>
        <translation>ดิสก์ที่เมานต์ไว้ที่ %1 เต็มแล้ว: ไม่สามารถเขียนไฟล์ %2 ได้ การอัปเดตต้องใช้พื้นที่ว่าง %3 บนดิสก์นั้น โปรดเพิ่มพื้นที่ว่างในดิสก์นั้น</translation>
    </message>
</context>
<context>
    <name>HttpApiRequester</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelCore/network/httpapirequester.cpp" line="+153"/>
        <source>Authorization required!</source>
        <translation>ต้องได้รับการอนุญาต!</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <location filename="../../ZivivodeApp2/app/zivivodemain.cpp" line="+363"/>
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Another instance of Zivivode client already exist!</source>
        <translation>มีไคลเอนต์ Zivivode อีกอินสแตนซ์หนึ่งทำงานอยู่แล้ว!</translation>
    </message>
</context>
<context>
    <name>PathController</name>
    <message>
        <source>The folder is %1.</source>
        <translation>โฟลเดอร์คือ %1</translation>
    </message>
    <message>
        <location filename="../../ZivivodeApp2/paths/pathcontroller.cpp" line="+123"/>
        <location line="+23"/>
        <source>The folder %1 cannot be written to.</source>
        <translation>ไม่สามารถเขียนลงในโฟลเดอร์ %1 ได้</translation>
    </message>
    <message>
        <location line="-19"/>
        <location line="+15"/>
        <source>The folder %1 could not be given to you: %2</source>
        <translation>ไม่สามารถโอนความเป็นเจ้าของโฟลเดอร์ %1 ให้คุณได้: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The folder %1 cannot be written to, and it could not be given to you: %2</source>
        <translation>ไม่สามารถเขียนลงในโฟลเดอร์ %1 และไม่สามารถโอนความเป็นเจ้าของให้คุณได้: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The folder %1 could not be made: %2</source>
        <translation>ไม่สามารถสร้างโฟลเดอร์ %1 ได้: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The folder %1 could not be made.</source>
        <translation>ไม่สามารถสร้างโฟลเดอร์ %1 ได้</translation>
    </message>
</context>
<context>
    <name>Vantel::Download</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/download/download.cpp" line="+320"/>
        <source>Unsupported address %1: only http and https are loaded</source>
        <translation>ไม่รองรับที่อยู่ %1: โหลดได้เฉพาะ http และ https</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+10"/>
        <location line="+9"/>
        <source>Can&apos;t open %1</source>
        <translation>ไม่สามารถเปิด %1 ได้</translation>
    </message>
    <message>
        <location line="+371"/>
        <source>only part of the data could be written (is the disk full?)</source>
        <translation>เขียนข้อมูลได้เพียงบางส่วน (ดิสก์เต็มหรือไม่)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Can&apos;t write %1: %2</source>
        <translation>ไม่สามารถเขียน %1 ได้: %2</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>%1 was replaced during the download</source>
        <translation>%1 ถูกแทนที่ระหว่างการดาวน์โหลด</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t rename %1 to %2: %3</source>
        <translation>ไม่สามารถเปลี่ยนชื่อ %1 เป็น %2 ได้: %3</translation>
    </message>
</context>
<context>
    <name>Vantel::DownloadAction</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/actions/downloadaction.cpp" line="+55"/>
        <source>Can&apos;t start download. %1</source>
        <translation>ไม่สามารถเริ่มดาวน์โหลดได้ %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Can&apos;t start download. Destination dir is undefined</source>
        <translation>ไม่สามารถเริ่มดาวน์โหลดได้ ไม่ได้กำหนดโฟลเดอร์ปลายทาง</translation>
    </message>
    <message>
        <location line="+141"/>
        <source>Download of %1 failed: %2</source>
        <translation>ดาวน์โหลด %1 ไม่สำเร็จ: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>network error url = %1 code = %2</source>
        <translation>ข้อผิดพลาดของเครือข่าย: URL = %1 รหัส = %2</translation>
    </message>
</context>
<context>
    <name>Vantel::ExtractAction</name>
    <message>
        <source>There was not enough memory to unpack %1. Close other programs, then try again.</source>
        <translation>หน่วยความจำไม่เพียงพอสำหรับแตกไฟล์ %1 โปรดปิดโปรแกรมอื่น แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/actions/extractaction.cpp" line="+80"/>
        <source>Can&apos;t extract. %1</source>
        <translation>ไม่สามารถแตกไฟล์ได้ %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Error, file %1 is not founded</source>
        <translation>ข้อผิดพลาด: ไม่พบไฟล์ %1</translation>
    </message>
    <message>
        <location line="+49"/>
        <location line="+133"/>
        <source>Unpacking error, details in logs.</source>
        <translation>เกิดข้อผิดพลาดในการแตกไฟล์ ดูรายละเอียดในไฟล์บันทึก</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>The archive %1 holds %2, inside the folder %3 that the launcher keeps for itself: nothing of it was unpacked. This build of the game cannot be installed as it is, so trying again will not help: please contact support.</source>
        <translation>ไฟล์บีบอัด %1 มี %2 อยู่ภายในโฟลเดอร์ %3 ที่ลันเชอร์สงวนไว้ใช้เอง: ไม่ได้แตกไฟล์ใดออกจากไฟล์บีบอัดนี้ บิลด์นี้ของเกมไม่สามารถติดตั้งได้ตามสภาพที่เป็นอยู่ การลองอีกครั้งจึงไม่ช่วย: โปรดติดต่อฝ่ายสนับสนุน</translation>
    </message>
    <message>
        <source>The archive %1 cannot be unpacked safely (%2): nothing of it was unpacked. This build of the game cannot be installed as it is, so trying again will not help: please contact support.</source>
        <translation>ไม่สามารถแตกไฟล์บีบอัด %1 ได้อย่างปลอดภัย (%2): ไม่ได้แตกไฟล์ใดออกจากไฟล์บีบอัดนี้ บิลด์นี้ของเกมไม่สามารถติดตั้งได้ตามสภาพที่เป็นอยู่ การลองอีกครั้งจึงไม่ช่วย: โปรดติดต่อฝ่ายสนับสนุน</translation>
    </message>
    <message>
        <source>%1 is a link to %2. The launcher writes no file of the game through a link, so nothing of %3 was unpacked. Move the folder %2 back to %1 in the link&apos;s place, then try again.</source>
        <translation>%1 เป็นลิงก์ไปยัง %2 ลันเชอร์จะไม่เขียนไฟล์ใดของเกมผ่านลิงก์ จึงไม่ได้แตกไฟล์ใดออกจาก %3 ย้ายโฟลเดอร์ %2 กลับไปไว้ที่ %1 แทนลิงก์ แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>The disk mounted at %1 is full: the file %2 could not be written. Free some space on that disk.</source>
        <translation>ดิสก์ที่เมานต์ไว้ที่ %1 เต็มแล้ว: ไม่สามารถเขียนไฟล์ %2 ได้ โปรดเพิ่มพื้นที่ว่างในดิสก์นั้น</translation>
    </message>
    <message>
        <source>The file %1 is not the one the launcher downloaded: it was replaced after its download, so nothing of it was unpacked. Try again.</source>
        <translation>ไฟล์ %1 ไม่ใช่ไฟล์ที่ลันเชอร์ดาวน์โหลดไว้: ไฟล์ถูกแทนที่หลังจากดาวน์โหลด จึงไม่ได้แตกไฟล์ใดออกจากไฟล์นี้ โปรดลองอีกครั้ง</translation>
    </message>
</context>
<context>
    <name>Vantel::Extractor</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/extractors/extractor.cpp" line="+48"/>
        <source>TAR BZ2 not supported </source>
        <translation>ไม่รองรับ TAR BZ2 </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>BZ2 not supported </source>
        <translation>ไม่รองรับ BZ2 </translation>
    </message>
</context>
<context>
    <name>Vantel::InstallAction</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/actions/installaction.cpp" line="+83"/>
        <location line="+17"/>
        <source>Refused to run %1: %2.</source>
        <translation>ปฏิเสธการเรียกใช้ %1: %2</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>it is not inside the game folders</source>
        <translation>ไฟล์ไม่ได้อยู่ในโฟลเดอร์ของเกม</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>there is no such file</source>
        <translation>ไม่มีไฟล์นี้</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Failed to start %1</source>
        <translation>ไม่สามารถเริ่ม %1 ได้</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The installer %1 ended with code %2</source>
        <translation>โปรแกรมติดตั้ง %1 สิ้นสุดการทำงานด้วยรหัส %2</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>it has changed since the launcher installed it</source>
        <translation>ไฟล์ถูกเปลี่ยนแปลงหลังจากที่ลันเชอร์ติดตั้งไว้</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Refused to run an install step that names no program.</source>
        <translation>ปฏิเสธการเรียกใช้ขั้นตอนการติดตั้งที่ไม่ได้ระบุโปรแกรม</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>it is no file the launcher installed for this game</source>
        <translation>ไฟล์นี้ไม่ได้ติดตั้งโดยลันเชอร์สำหรับเกมนี้</translation>
    </message>
    <message>
        <source>a link stands in the place of its folder</source>
        <translation>ในตำแหน่งของโฟลเดอร์มีลิงก์อยู่แทน</translation>
    </message>
    <message>
        <source>the installer could not be copied for the administrator&apos;s run (%1)</source>
        <translation>ไม่สามารถคัดลอกโปรแกรมติดตั้งเพื่อเรียกใช้ด้วยสิทธิ์ผู้ดูแลระบบได้ (%1)</translation>
    </message>
    <message>
        <source>its copy for the administrator&apos;s run is not the installer the launcher checked</source>
        <translation>สำเนาสำหรับเรียกใช้ด้วยสิทธิ์ผู้ดูแลระบบไม่ใช่โปรแกรมติดตั้งที่ลันเชอร์ตรวจสอบแล้ว</translation>
    </message>
</context>
<context>
    <name>Vantel::PatchAction</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/actions/patchaction.cpp" line="+105"/>
        <source>Error on apply patch step</source>
        <translation>เกิดข้อผิดพลาดในขั้นตอนการติดตั้งแพตช์</translation>
    </message>
</context>
<context>
    <name>Vantel::TorrentDownloadAction</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/actions/torrentdownloadaction.cpp" line="+262"/>
        <source>Downloading failed alternative url is empty</source>
        <translation>ดาวน์โหลดไม่สำเร็จ ไม่มี URL สำรอง</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Can&apos;t start download. %1</source>
        <translation>ไม่สามารถเริ่มดาวน์โหลดได้ %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Failed upload %1 from %2. File is not exist</source>
        <translation>ไม่สามารถรับ %1 จาก %2 ได้ ไม่มีไฟล์นี้อยู่</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Download of %1 failed: %2</source>
        <translation>ดาวน์โหลด %1 ไม่สำเร็จ: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>network error url = %1 code = %2</source>
        <translation>ข้อผิดพลาดของเครือข่าย: URL = %1 รหัส = %2</translation>
    </message>
</context>
<context>
    <name>Vantel::Transactor</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/transactor/transactor.cpp" line="+156"/>
        <source>can&apos;t parse launch reply: %1</source>
        <translation>ไม่สามารถอ่านการตอบกลับสำหรับการเปิดเกมได้: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>request error %1: %2</source>
        <translation>ข้อผิดพลาดของคำขอ %1: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>no actions in response</source>
        <translation>ไม่มีการดำเนินการในการตอบกลับ</translation>
    </message>
    <message>
        <location line="+301"/>
        <source>Another launcher is updating this game. Try again once it has finished.</source>
        <translation>ลันเชอร์อีกตัวหนึ่งกำลังอัปเดตเกมนี้ โปรดลองอีกครั้งเมื่อดำเนินการเสร็จแล้ว</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The launcher could not lock the game folder %1, nor keep a lock of its own for it, so it changed nothing there (%2). Make sure the launcher can write to its runtime folder, then try again.</source>
        <translation>ลันเชอร์ไม่สามารถล็อกโฟลเดอร์เกม %1 ได้ และไม่สามารถเก็บล็อกของตนเองสำหรับโฟลเดอร์นั้นได้ จึงไม่ได้เปลี่ยนแปลงสิ่งใดในโฟลเดอร์นั้น (%2) โปรดตรวจสอบว่าลันเชอร์สามารถเขียนลงในโฟลเดอร์รันไทม์ของตนได้ แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The game folder holds a file %1 of its own where the launcher keeps what an update changes, so the launcher cannot install, update or repair the game while it is there; it left the file as it is. If you put that file there, move it out of the game folder, then try again. If it came with the game, trying again will not help: please contact support.</source>
        <translation>โฟลเดอร์เกมมีไฟล์ของเกมเอง %1 อยู่ในตำแหน่งที่ลันเชอร์ใช้เก็บสิ่งที่การอัปเดตเปลี่ยนแปลง ลันเชอร์จึงไม่สามารถติดตั้ง อัปเดต หรือซ่อมแซมเกมได้ตราบที่ไฟล์นี้ยังอยู่ และไม่ได้แตะต้องไฟล์นี้ หากคุณเป็นผู้วางไฟล์นี้ไว้ ให้ย้ายออกจากโฟลเดอร์เกม แล้วลองอีกครั้ง หากไฟล์นี้มาพร้อมกับเกม การลองอีกครั้งจะไม่ช่วย: โปรดติดต่อฝ่ายสนับสนุน</translation>
    </message>
    <message>
        <location line="+296"/>
        <source>The game&apos;s installers could not be confirmed: the launcher cannot verify its record of which installers of the game have run, and the update service did not name them.</source>
        <translation>ไม่สามารถยืนยันตัวติดตั้งของเกมได้: ลันเชอร์ไม่สามารถตรวจสอบบันทึกว่าตัวติดตั้งใดของเกมได้ทำงานไปแล้ว และบริการอัปเดตไม่ได้ระบุไว้</translation>
    </message>
    <message>
        <source>a link to %1 stands in its place</source>
        <translation>ในตำแหน่งเดิมมีลิงก์ไปยัง %1 อยู่แทน</translation>
    </message>
    <message>
        <source>another folder stands in its place</source>
        <translation>ในตำแหน่งเดิมมีโฟลเดอร์อื่นอยู่แทน</translation>
    </message>
    <message>
        <source>nothing stands in its place</source>
        <translation>ในตำแหน่งเดิมไม่มีสิ่งใดอยู่</translation>
    </message>
    <message>
        <source>The game folder %1 was moved or replaced while the launcher was changing it: %2. The launcher stopped and wrote nothing there. Put the game&apos;s folder back at %1, then try again.</source>
        <translation>โฟลเดอร์เกม %1 ถูกย้ายหรือถูกแทนที่ขณะที่ลันเชอร์กำลังเปลี่ยนแปลงโฟลเดอร์นั้น: %2 ลันเชอร์หยุดทำงานและไม่ได้เขียนสิ่งใดลงในโฟลเดอร์นั้น โปรดนำโฟลเดอร์ของเกมกลับไปไว้ที่ %1 แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>The folder %1 of the game was moved or replaced while the launcher was changing the game: %2. The launcher wrote nothing through it. Put the game&apos;s folder back at %1, then try again.</source>
        <translation>โฟลเดอร์ %1 ของเกมถูกย้ายหรือถูกแทนที่ขณะที่ลันเชอร์กำลังเปลี่ยนแปลงเกม: %2 ลันเชอร์ไม่ได้เขียนสิ่งใดผ่านโฟลเดอร์นั้น โปรดนำโฟลเดอร์ของเกมกลับไปไว้ที่ %1 แล้วลองอีกครั้ง</translation>
    </message>
</context>
<context>
    <name>Vantel::VantelDownloader</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/facade/vanteldownloader.cpp" line="+156"/>
        <source>Can&apos;t open server answer file %1</source>
        <translation>ไม่สามารถเปิดไฟล์การตอบกลับของเซิร์ฟเวอร์ %1 ได้</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>The files of an update of the game that did not end could not be put back.</source>
        <translation>ไม่สามารถคืนไฟล์ของการอัปเดตเกมที่ไม่เสร็จสมบูรณ์ได้</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An update of the game did not end, and the launcher&apos;s record of what it changed could not be trusted: nothing was put back.</source>
        <translation>การอัปเดตเกมไม่เสร็จสิ้น และข้อมูลที่ลันเชอร์บันทึกไว้ว่าการอัปเดตเปลี่ยนแปลงอะไรไปบ้างเชื่อถือไม่ได้: ไม่ได้นำสิ่งใดกลับคืน</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Could not to create folder for game</source>
        <translation>ไม่สามารถสร้างโฟลเดอร์สำหรับเกมได้</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not to create folder for temp files</source>
        <translation>ไม่สามารถสร้างโฟลเดอร์สำหรับไฟล์ชั่วคราวได้</translation>
    </message>
    <message>
        <location line="+367"/>
        <source>The update service&apos;s answer installs nothing into the game folder</source>
        <translation>การตอบกลับของบริการอัปเดตไม่ได้ติดตั้งสิ่งใดลงในโฟลเดอร์เกม</translation>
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
        <translation>เกิดข้อผิดพลาดในขั้นตอนการตรวจสอบไฟล์</translation>
    </message>
</context>
<context>
    <name>Vantel::VersionAction</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/actions/versionaction.cpp" line="+87"/>
        <source>Can&apos;t write the version file %1</source>
        <translation>ไม่สามารถเขียนไฟล์เวอร์ชัน %1 ได้</translation>
    </message>
</context>
<context>
    <name>VantelSDK::AbstactOAuthSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/abstactoauthsession.cpp" line="+172"/>
        <source>Token is invalid</source>
        <translation>โทเค็นไม่ถูกต้อง</translation>
    </message>
</context>
<context>
    <name>VantelSDK::AbstractSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/abstractsession.cpp" line="+63"/>
        <source>Session timeout. Please, login again.</source>
        <translation>เซสชันหมดเวลา โปรดเข้าสู่ระบบอีกครั้ง</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+42"/>
        <source>Signed out</source>
        <translation>ออกจากระบบแล้ว</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Failed load Vantel Login settings</source>
        <translation>ไม่สามารถโหลดการตั้งค่า Vantel Login ได้</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Could not connect to the server. Please check your internet connection and try again.</source>
        <translation>ไม่สามารถเชื่อมต่อกับเซิร์ฟเวอร์ได้ โปรดตรวจสอบการเชื่อมต่ออินเทอร์เน็ตแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The sign-in service is not available right now. Please try again later.</source>
        <translation>บริการเข้าสู่ระบบไม่พร้อมใช้งานในขณะนี้ โปรดลองอีกครั้งในภายหลัง</translation>
    </message>
</context>
<context>
    <name>VantelSDK::AuthManager</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/manager/authmanager.cpp" line="+51"/>
        <source>This computer cannot remember your account: its keyring is locked or not available.</source>
        <translation>คอมพิวเตอร์นี้จำบัญชีของคุณไม่ได้ เนื่องจากพวงกุญแจถูกล็อกหรือใช้งานไม่ได้</translation>
    </message>
    <message>
        <location line="+454"/>
        <source>Could not sign in with the one-time password: OAuth 2.0 sign-in is not enabled for this launcher.</source>
        <translation>ไม่สามารถเข้าสู่ระบบด้วยรหัสผ่านแบบใช้ครั้งเดียวได้: ลันเชอร์นี้ไม่ได้เปิดใช้การเข้าสู่ระบบแบบ OAuth 2.0</translation>
    </message>
</context>
<context>
    <name>VantelSDK::Commerce</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelCommerce/commerce/commerce.cpp" line="+209"/>
        <location line="+18"/>
        <source>Error code: %1. Reason: %2</source>
        <translation>รหัสข้อผิดพลาด: %1 สาเหตุ: %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Operation timed out</source>
        <translation>การดำเนินการหมดเวลา</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The signed-in user changed before the answer arrived.</source>
        <translation>ผู้ใช้ที่เข้าสู่ระบบเปลี่ยนไปก่อนได้รับการตอบกลับ</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>Failed receive store token.</source>
        <translation>ไม่สามารถรับโทเค็นร้านค้าได้</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Failed receive store token. Error: %1</source>
        <translation>ไม่สามารถรับโทเค็นร้านค้าได้ ข้อผิดพลาด: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown error</source>
        <translation>ข้อผิดพลาดที่ไม่รู้จัก</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Failed receive game token.</source>
        <translation>ไม่สามารถรับโทเค็นเกมได้</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Failed receive game token. Detailed: %1</source>
        <translation>ไม่สามารถรับโทเค็นเกมได้ รายละเอียด: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknow error</source>
        <translation>ข้อผิดพลาดที่ไม่รู้จัก</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+18"/>
        <source>Failed receive purchase token.</source>
        <translation>ไม่สามารถรับโทเค็นการซื้อได้</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Failed receive purchase token. Error: %1</source>
        <translation>ไม่สามารถรับโทเค็นการซื้อได้ ข้อผิดพลาด: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Failed receive purchase token. Detailed: %1</source>
        <translation>ไม่สามารถรับโทเค็นการซื้อได้ รายละเอียด: %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+15"/>
        <source>Failed receive virtual items list.</source>
        <translation>ไม่สามารถรับรายการไอเทมเสมือนได้</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Failed receive virtual items list. Error: %1</source>
        <translation>ไม่สามารถรับรายการไอเทมเสมือนได้ ข้อผิดพลาด: %1</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Failed receive access information.</source>
        <translation>ไม่สามารถรับข้อมูลการเข้าถึงได้</translation>
    </message>
</context>
<context>
    <name>VantelSDK::ConfigManager</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelCore/config/configmanager.cpp" line="+120"/>
        <source>File config.json isn&apos;t exist. Zivivode will be closed.</source>
        <translation>ไม่พบไฟล์ config.json Zivivode จะปิดลง</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>File config.json is corrupted. Zivivode will be closed.</source>
        <translation>ไฟล์ config.json เสียหาย Zivivode จะปิดลง</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>File local_theme.json isn&apos;t exist. Zivivode will be closed.</source>
        <translation>ไม่พบไฟล์ local_theme.json Zivivode จะปิดลง</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File local_theme.json is corrupted. Zivivode will be closed.</source>
        <translation>ไฟล์ local_theme.json เสียหาย Zivivode จะปิดลง</translation>
    </message>
</context>
<context>
    <name>VantelSDK::DravoSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/dravosession.cpp" line="+153"/>
        <source>Dravo launcher is not executed</source>
        <translation>ลันเชอร์ Dravo ไม่ได้ทำงานอยู่</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Login failed. Can&apos;t get login information.</source>
        <translation>เข้าสู่ระบบไม่สำเร็จ ไม่สามารถรับข้อมูลการเข้าสู่ระบบได้</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Token is invalid</source>
        <translation>โทเค็นไม่ถูกต้อง</translation>
    </message>
</context>
<context>
    <name>VantelSDK::JwtLoginSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/jwtloginsession.cpp" line="+29"/>
        <source>Token is invalid</source>
        <translation>โทเค็นไม่ถูกต้อง</translation>
    </message>
</context>
<context>
    <name>VantelSDK::KeyRedeemer</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelCommerce/redeem/keyredeemer.cpp" line="+65"/>
        <source>No packs in redeem info</source>
        <translation>ไม่มีแพ็กเกจในข้อมูลการแลก</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Passed key is empty!</source>
        <translation>ไม่ได้ป้อนคีย์!</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+21"/>
        <location line="+13"/>
        <source>Error: %1. Code: %2</source>
        <translation>ข้อผิดพลาด: %1 รหัส: %2</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>Operation timed out</source>
        <translation>การดำเนินการหมดเวลา</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No error</source>
        <translation>ไม่มีข้อผิดพลาด</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The signed-in user changed during the redemption</source>
        <translation>ผู้ใช้ที่เข้าสู่ระบบเปลี่ยนไประหว่างการแลก</translation>
    </message>
</context>
<context>
    <name>VantelSDK::LoopbackRedirectWait</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/loopbackredirectwait.cpp" line="+83"/>
        <source>Network error</source>
        <translation>ข้อผิดพลาดของเครือข่าย</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Authorization timeout</source>
        <translation>การให้สิทธิ์หมดเวลา</translation>
    </message>
</context>
<context>
    <name>VantelSDK::MailRuSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/mailrusession.cpp" line="+72"/>
        <source>Token is invalid</source>
        <translation>โทเค็นไม่ถูกต้อง</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Mail.ru did not confirm your account. Please start the game again from your Mail.ru client.</source>
        <translation>Mail.ru ไม่ได้ยืนยันบัญชีของคุณ โปรดเริ่มเกมอีกครั้งจากไคลเอนต์ Mail.ru ของคุณ</translation>
    </message>
</context>
<context>
    <name>VantelSDK::PlayfabLoginSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/playfabloginsession.cpp" line="+68"/>
        <source>Could not log in via the saved account.</source>
        <translation>ไม่สามารถเข้าสู่ระบบด้วยบัญชีที่บันทึกไว้ได้</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Please use your email and password or log in via a social network.</source>
        <translation> โปรดใช้อีเมลและรหัสผ่าน หรือเข้าสู่ระบบผ่านโซเชียลเน็ตเวิร์ก</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The e-mail address or password is incorrect.</source>
        <translation>ที่อยู่อีเมลหรือรหัสผ่านไม่ถูกต้อง</translation>
    </message>
</context>
<context>
    <name>VantelSDK::PlayfabSessionBase</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/playfabsessionbase.cpp" line="+68"/>
        <source>This account is banned. Please contact support.</source>
        <translation>บัญชีนี้ถูกระงับ โปรดติดต่อฝ่ายสนับสนุน</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Token is invalid</source>
        <translation>โทเค็นไม่ถูกต้อง</translation>
    </message>
    <message>
        <location line="-73"/>
        <source>The sign-in through PlayFab was not accepted. Please sign in again.</source>
        <translation>การเข้าสู่ระบบผ่าน PlayFab ไม่ได้รับการยอมรับ โปรดเข้าสู่ระบบอีกครั้ง</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SocialNetworkOAuthSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/socialnetworkoauthsession.cpp" line="+62"/>
        <source>Social provider not chosen</source>
        <translation>ไม่ได้เลือกโซเชียลเน็ตเวิร์ก</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Login url is compromised</source>
        <translation>URL สำหรับเข้าสู่ระบบไม่ปลอดภัย</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SocialNetworkSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/socialnetworksession.cpp" line="+49"/>
        <source>Social provider not chosen</source>
        <translation>ไม่ได้เลือกโซเชียลเน็ตเวิร์ก</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Token is invalid</source>
        <translation>โทเค็นไม่ถูกต้อง</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SteamOAuthSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/steamoauthsession.cpp" line="+68"/>
        <source>Login url is compromised</source>
        <translation>URL สำหรับเข้าสู่ระบบไม่ปลอดภัย</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>JWT is invalid</source>
        <translation>JWT ไม่ถูกต้อง</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SteamPlayfabSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/steamplayfabsession.cpp" line="+54"/>
        <source>Steam did not confirm your account. Please make sure that Steam is running and signed in, then try again.</source>
        <translation>Steam ไม่ได้ยืนยันบัญชีของคุณ โปรดตรวจสอบว่า Steam กำลังทำงานและลงชื่อเข้าใช้แล้ว จากนั้นลองอีกครั้ง</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SteamSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/platform/steamticketrequest.cpp" line="+21"/>
        <source>Check Steam client started</source>
        <translation>โปรดตรวจสอบว่าได้เปิดไคลเอ็นต์ Steam แล้ว</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Check steam client is running</source>
        <translation>โปรดตรวจสอบว่าไคลเอ็นต์ Steam กำลังทำงานอยู่</translation>
    </message>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/steamsession.cpp" line="+65"/>
        <source>Login failed. Can&apos;t get login information.</source>
        <translation>เข้าสู่ระบบไม่สำเร็จ ไม่สามารถรับข้อมูลการเข้าสู่ระบบได้</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Token is invalid</source>
        <translation>โทเค็นไม่ถูกต้อง</translation>
    </message>
</context>
<context>
    <name>VantelSDK::VantelLoginOAuthSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/vantelloginoauthsession.cpp" line="+87"/>
        <source>Could not log in via the saved account.
 Please use your email and password or log in via a social network.</source>
        <translation>ไม่สามารถเข้าสู่ระบบด้วยบัญชีที่บันทึกไว้ได้
โปรดใช้อีเมลและรหัสผ่าน หรือเข้าสู่ระบบผ่านโซเชียลเน็ตเวิร์ก</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+14"/>
        <source>Login or password is incorrect</source>
        <translation>ชื่อผู้ใช้หรือรหัสผ่านไม่ถูกต้อง</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+43"/>
        <source>Unexpected answer from the login service</source>
        <translation>ได้รับการตอบกลับที่ไม่คาดคิดจากบริการเข้าสู่ระบบ</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Login url is compromised</source>
        <translation>URL สำหรับเข้าสู่ระบบไม่ปลอดภัย</translation>
    </message>
</context>
<context>
    <name>VantelSDK::VantelLoginSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/vantelloginsession.cpp" line="+105"/>
        <source>Could not log in via the saved account.
 Please use your email andpassword or log in via a social network.</source>
        <translation>ไม่สามารถเข้าสู่ระบบด้วยบัญชีที่บันทึกไว้ได้
โปรดใช้อีเมลและรหัสผ่าน หรือเข้าสู่ระบบผ่านโซเชียลเน็ตเวิร์ก</translation>
    </message>
    <message>
        <location line="+52"/>
        <location line="+62"/>
        <source>Unexpected answer from the login service</source>
        <translation>ได้รับการตอบกลับที่ไม่คาดคิดจากบริการเข้าสู่ระบบ</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Login or password is incorrect</source>
        <translation>ชื่อผู้ใช้หรือรหัสผ่านไม่ถูกต้อง</translation>
    </message>
</context>
<context>
    <name>ZivivodeManager</name>
    <message>
        <location filename="../../ZivivodeApp2/hub/zivivodemanager.cpp" line="+519"/>
        <source>Could not connect to the server. Please check your internet connection and try again.</source>
        <translation>ไม่สามารถเชื่อมต่อกับเซิร์ฟเวอร์ได้ โปรดตรวจสอบการเชื่อมต่ออินเทอร์เน็ตแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>Could not get your game access details. Please try again.</source>
        <translation>ไม่สามารถรับข้อมูลการเข้าถึงเกมของคุณได้ โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Select a game first.</source>
        <translation>โปรดเลือกเกมก่อน</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Game installs and updates are turned off in this launcher.</source>
        <translation>ลันเชอร์นี้ปิดการติดตั้งและอัปเดตเกมไว้</translation>
    </message>
    <message>
        <location line="+217"/>
        <location line="+5"/>
        <source>The repair was stopped.</source>
        <translation>หยุดการซ่อมแซมแล้ว</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+5"/>
        <source>The update was stopped.</source>
        <translation>หยุดการอัปเดตแล้ว</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>The launcher ended before the update did.</source>
        <translation>ตัวเปิดเกมปิดลงก่อนที่การอัปเดตจะเสร็จ</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>&lt;p&gt;Not enough disk space.&lt;/p&gt;</source>
        <translation>&lt;p&gt;พื้นที่ดิสก์ไม่เพียงพอ&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;%1 is available on %2 but %3 is required.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%2 มีพื้นที่ว่าง %1 แต่ต้องใช้ %3&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;p&gt;&lt;/p&gt;&lt;p&gt;Clear some space and try again.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;/p&gt;&lt;p&gt;โปรดเพิ่มพื้นที่ว่างแล้วลองอีกครั้ง&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+274"/>
        <source>Could not find the executable game file.
Please repair it via Options &gt; Repair.</source>
        <translation>ไม่พบไฟล์ปฏิบัติการของเกม
โปรดซ่อมแซมผ่าน ตัวเลือก &gt; ซ่อมแซม</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Some of the game&apos;s files could not be put back, so the game cannot be played.
Click REPAIR to restore the game&apos;s files.</source>
        <translation>ไม่สามารถนำไฟล์บางไฟล์ของเกมกลับคืนได้ จึงเล่นเกมไม่ได้
คลิก &quot;ซ่อมแซม&quot; เพื่อกู้คืนไฟล์ของเกม</translation>
    </message>
    <message>
        <location line="+387"/>
        <source>Could not unlink this social account. Please try again.</source>
        <translation>ไม่สามารถยกเลิกการเชื่อมต่อบัญชีโซเชียลนี้ได้ โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <source>The launcher ended while it was writing the game&apos;s files.</source>
        <translation>ลันเชอร์ปิดลงขณะกำลังเขียนไฟล์ของเกม</translation>
    </message>
    <message>
        <source>The file system of the game folder %1 does not let the launcher lock the folder. The launcher keeps its other copies on this computer out of the folder while it changes the game, but not a launcher on another computer that uses the same folder. Do not install, update, repair or uninstall the game from another computer while this one does.</source>
        <translation>ระบบไฟล์ของโฟลเดอร์เกม %1 ไม่อนุญาตให้ลันเชอร์ล็อกโฟลเดอร์ ลันเชอร์กันสำเนาอื่นของตนบนคอมพิวเตอร์เครื่องนี้ออกจากโฟลเดอร์ขณะที่เปลี่ยนแปลงเกม แต่กันลันเชอร์บนคอมพิวเตอร์เครื่องอื่นที่ใช้โฟลเดอร์เดียวกันไม่ได้ อย่าติดตั้ง อัปเดต ซ่อมแซม หรือถอนการติดตั้งเกมจากคอมพิวเตอร์เครื่องอื่นขณะที่เครื่องนี้กำลังทำอยู่</translation>
    </message>
    <message>
        <source>The file system of the game folder %1 does not let the launcher lock the folder. The launcher keeps only this user&apos;s other launchers out of the folder while it changes the game, not the launchers of other users of this computer nor a launcher on another computer that uses the same folder. Do not install, update, repair or uninstall the game from another user account or another computer while this one does.</source>
        <translation>ระบบไฟล์ของโฟลเดอร์เกม %1 ไม่อนุญาตให้ลันเชอร์ล็อกโฟลเดอร์ ขณะที่เปลี่ยนแปลงเกม ลันเชอร์กันเฉพาะลันเชอร์อื่นของผู้ใช้นี้ออกจากโฟลเดอร์ แต่กันลันเชอร์ของผู้ใช้อื่นบนคอมพิวเตอร์เครื่องนี้และลันเชอร์บนคอมพิวเตอร์เครื่องอื่นที่ใช้โฟลเดอร์เดียวกันไม่ได้ อย่าติดตั้ง อัปเดต ซ่อมแซม หรือถอนการติดตั้งเกมจากบัญชีผู้ใช้อื่นหรือจากคอมพิวเตอร์เครื่องอื่นขณะที่เครื่องนี้กำลังทำอยู่</translation>
    </message>
</context>
<context>
    <name>ZivivodeUpdater</name>
    <message>
        <location filename="../../ZivivodeApp2/update/zivivodeupdater.cpp" line="+335"/>
        <source>Could not load the update. Please check your connection or try to reinstall Zivivode from the installer.</source>
        <translation>ไม่สามารถโหลดอัปเดตได้ โปรดตรวจสอบการเชื่อมต่อ หรือลองติดตั้ง Zivivode ใหม่จากโปรแกรมติดตั้ง</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Cant extract archive with updates!</source>
        <translation>ไม่สามารถแตกไฟล์อัปเดตได้!</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Could not extract the archive with updates. 
Please try to disable your antivirus program or reinstall Zivivode from the installer.</source>
        <translation>ไม่สามารถแตกไฟล์อัปเดตได้
โปรดลองปิดโปรแกรมป้องกันไวรัส หรือติดตั้ง Zivivode ใหม่จากโปรแกรมติดตั้ง</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Could not start the update. Please try to reinstall Zivivode from the installer.</source>
        <translation>ไม่สามารถเริ่มการอัปเดตได้ โปรดลองติดตั้ง Zivivode ใหม่จากโปรแกรมติดตั้ง</translation>
    </message>
</context>
</TS>
