<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>DataSizeFormat</name>
    <message>
        <location filename="../../ZivivodeApp2/language/datasizeformat.cpp" line="+16"/>
        <source>%1 bytes</source>
        <translation>%1 位元組</translation>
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
        <translation>掛載於 %1 的磁碟已滿：無法寫入檔案 %2。下載需要該磁碟上有 %3 的可用空間。請釋放該磁碟上的一些空間。</translation>
    </message>
    <message>
        <source>The disk mounted at %1 is full: the file %2 could not be written. The unpack needs %3 of free space on that disk. Free some space on that disk.</source>
        <translation>掛載於 %1 的磁碟已滿：無法寫入檔案 %2。解壓縮需要該磁碟上有 %3 的可用空間。請釋放該磁碟上的一些空間。</translation>
    </message>
    <message>
        <source>The disk mounted at %1 is full: the file %2 could not be written. The update needs %3 of free space on that disk. Free some space on that disk.</source>
        <translation>掛載於 %1 的磁碟已滿：無法寫入檔案 %2。更新需要該磁碟上有 %3 的可用空間。請釋放該磁碟上的一些空間。</translation>
    </message>
</context>
<context>
    <name>HttpApiRequester</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelCore/network/httpapirequester.cpp" line="+153"/>
        <source>Authorization required!</source>
        <translation>需要授權！</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <location filename="../../ZivivodeApp2/app/zivivodemain.cpp" line="+363"/>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Another instance of Zivivode client already exist!</source>
        <translation>另一個 Zivivode 用戶端執行個體已在執行中！</translation>
    </message>
</context>
<context>
    <name>PathController</name>
    <message>
        <source>The folder is %1.</source>
        <translation>該資料夾為 %1。</translation>
    </message>
    <message>
        <location filename="../../ZivivodeApp2/paths/pathcontroller.cpp" line="+123"/>
        <location line="+23"/>
        <source>The folder %1 cannot be written to.</source>
        <translation>無法寫入資料夾 %1。</translation>
    </message>
    <message>
        <location line="-19"/>
        <location line="+15"/>
        <source>The folder %1 could not be given to you: %2</source>
        <translation>無法將資料夾 %1 的擁有權轉移給您：%2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The folder %1 cannot be written to, and it could not be given to you: %2</source>
        <translation>無法寫入資料夾 %1，也無法將其擁有權轉移給您：%2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The folder %1 could not be made: %2</source>
        <translation>無法建立資料夾 %1：%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The folder %1 could not be made.</source>
        <translation>無法建立資料夾 %1。</translation>
    </message>
</context>
<context>
    <name>Vantel::Download</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/download/download.cpp" line="+320"/>
        <source>Unsupported address %1: only http and https are loaded</source>
        <translation>不支援的位址 %1：僅支援載入 http 和 https</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+10"/>
        <location line="+9"/>
        <source>Can&apos;t open %1</source>
        <translation>無法開啟 %1</translation>
    </message>
    <message>
        <location line="+371"/>
        <source>only part of the data could be written (is the disk full?)</source>
        <translation>只寫入了部分資料（磁碟是否已滿？）</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Can&apos;t write %1: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>%1 was replaced during the download</source>
        <translation>%1 在下載過程中遭到取代</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t rename %1 to %2: %3</source>
        <translation>無法將 %1 重新命名為 %2：%3</translation>
    </message>
</context>
<context>
    <name>Vantel::DownloadAction</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/actions/downloadaction.cpp" line="+55"/>
        <source>Can&apos;t start download. %1</source>
        <translation>無法開始下載。%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Can&apos;t start download. Destination dir is undefined</source>
        <translation>無法開始下載。未指定目的地資料夾</translation>
    </message>
    <message>
        <location line="+141"/>
        <source>Download of %1 failed: %2</source>
        <translation>%1 下載失敗：%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>network error url = %1 code = %2</source>
        <translation>網路錯誤：URL = %1，代碼 = %2</translation>
    </message>
</context>
<context>
    <name>Vantel::ExtractAction</name>
    <message>
        <source>There was not enough memory to unpack %1. Close other programs, then try again.</source>
        <translation>記憶體不足，無法解壓縮 %1。請關閉其他程式，然後再試一次。</translation>
    </message>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/actions/extractaction.cpp" line="+80"/>
        <source>Can&apos;t extract. %1</source>
        <translation>無法解壓縮。%1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Error, file %1 is not founded</source>
        <translation>錯誤：找不到檔案 %1</translation>
    </message>
    <message>
        <location line="+49"/>
        <location line="+133"/>
        <source>Unpacking error, details in logs.</source>
        <translation>解壓縮時發生錯誤，詳細資訊請查看記錄檔。</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>The archive %1 holds %2, inside the folder %3 that the launcher keeps for itself: nothing of it was unpacked. This build of the game cannot be installed as it is, so trying again will not help: please contact support.</source>
        <translation>封存檔 %1 中的 %2 位於啟動器自用的資料夾 %3 內：未解壓縮其中任何內容。此版本的遊戲無法依原樣安裝，因此重試無濟於事：請聯絡客服支援。</translation>
    </message>
    <message>
        <source>The archive %1 cannot be unpacked safely (%2): nothing of it was unpacked. This build of the game cannot be installed as it is, so trying again will not help: please contact support.</source>
        <translation>無法安全解壓縮封存檔 %1（%2）：未解壓縮其中任何內容。此版本的遊戲無法依原樣安裝，因此重試無濟於事：請聯絡客服支援。</translation>
    </message>
    <message>
        <source>%1 is a link to %2. The launcher writes no file of the game through a link, so nothing of %3 was unpacked. Move the folder %2 back to %1 in the link&apos;s place, then try again.</source>
        <translation>%1 是指向 %2 的連結。啟動器不會透過連結寫入任何遊戲檔案，因此未解壓縮 %3 中的任何內容。請將資料夾 %2 移回 %1，取代該連結，然後再試一次。</translation>
    </message>
    <message>
        <source>The disk mounted at %1 is full: the file %2 could not be written. Free some space on that disk.</source>
        <translation>掛載於 %1 的磁碟已滿：無法寫入檔案 %2。請釋放該磁碟上的一些空間。</translation>
    </message>
    <message>
        <source>The file %1 is not the one the launcher downloaded: it was replaced after its download, so nothing of it was unpacked. Try again.</source>
        <translation>檔案 %1 不是啟動器下載的那個檔案：它在下載後被取代，因此未解壓縮其中的任何內容。請再試一次。</translation>
    </message>
</context>
<context>
    <name>Vantel::Extractor</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/extractors/extractor.cpp" line="+48"/>
        <source>TAR BZ2 not supported </source>
        <translation>不支援 TAR BZ2 </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>BZ2 not supported </source>
        <translation>不支援 BZ2 </translation>
    </message>
</context>
<context>
    <name>Vantel::InstallAction</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/actions/installaction.cpp" line="+83"/>
        <location line="+17"/>
        <source>Refused to run %1: %2.</source>
        <translation>已拒絕執行 %1：%2。</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>it is not inside the game folders</source>
        <translation>此檔案不在遊戲資料夾中</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>there is no such file</source>
        <translation>此檔案不存在</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Failed to start %1</source>
        <translation>無法啟動 %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The installer %1 ended with code %2</source>
        <translation>安裝程式 %1 已結束，代碼為 %2</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>it has changed since the launcher installed it</source>
        <translation>此檔案在啟動器安裝後已被變更</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Refused to run an install step that names no program.</source>
        <translation>已拒絕執行未指定程式的安裝步驟。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>it is no file the launcher installed for this game</source>
        <translation>此檔案不是啟動器為此遊戲安裝的</translation>
    </message>
    <message>
        <source>a link stands in the place of its folder</source>
        <translation>其所在資料夾的位置上現在是一個連結</translation>
    </message>
    <message>
        <source>the installer could not be copied for the administrator&apos;s run (%1)</source>
        <translation>無法複製安裝程式以便以系統管理員權限執行（%1）</translation>
    </message>
    <message>
        <source>its copy for the administrator&apos;s run is not the installer the launcher checked</source>
        <translation>用於以系統管理員權限執行的複本不是啟動器檢查過的安裝程式</translation>
    </message>
</context>
<context>
    <name>Vantel::PatchAction</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/actions/patchaction.cpp" line="+105"/>
        <source>Error on apply patch step</source>
        <translation>套用修補程式時發生錯誤</translation>
    </message>
</context>
<context>
    <name>Vantel::TorrentDownloadAction</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/actions/torrentdownloadaction.cpp" line="+262"/>
        <source>Downloading failed alternative url is empty</source>
        <translation>下載失敗：備用 URL 為空</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Can&apos;t start download. %1</source>
        <translation>無法開始下載。%1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Failed upload %1 from %2. File is not exist</source>
        <translation>無法從 %2 取得 %1。檔案不存在</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Download of %1 failed: %2</source>
        <translation>%1 下載失敗：%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>network error url = %1 code = %2</source>
        <translation>網路錯誤：URL = %1，代碼 = %2</translation>
    </message>
</context>
<context>
    <name>Vantel::Transactor</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/transactor/transactor.cpp" line="+156"/>
        <source>can&apos;t parse launch reply: %1</source>
        <translation>無法解析伺服器的啟動回應：%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>request error %1: %2</source>
        <translation>要求錯誤 %1：%2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>no actions in response</source>
        <translation>回應中沒有任何動作</translation>
    </message>
    <message>
        <location line="+301"/>
        <source>Another launcher is updating this game. Try again once it has finished.</source>
        <translation>另一個啟動器正在更新此遊戲。請在其完成後再試一次。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The launcher could not lock the game folder %1, nor keep a lock of its own for it, so it changed nothing there (%2). Make sure the launcher can write to its runtime folder, then try again.</source>
        <translation>啟動器無法鎖定遊戲資料夾 %1，也無法為其保留自己的鎖定，因此未在其中做任何變更（%2）。請確認啟動器可以寫入其執行階段資料夾，然後再試一次。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The game folder holds a file %1 of its own where the launcher keeps what an update changes, so the launcher cannot install, update or repair the game while it is there; it left the file as it is. If you put that file there, move it out of the game folder, then try again. If it came with the game, trying again will not help: please contact support.</source>
        <translation>遊戲資料夾中有一個遊戲本身的檔案 %1，而啟動器正是在此位置保存更新所做的變更，因此只要該檔案存在，啟動器就無法安裝、更新或修復遊戲；啟動器未更動該檔案。如果該檔案是您放在那裡的，請將其移出遊戲資料夾，然後再試一次。如果它隨遊戲而來，重試無濟於事：請聯絡客服支援。</translation>
    </message>
    <message>
        <location line="+296"/>
        <source>The game&apos;s installers could not be confirmed: the launcher cannot verify its record of which installers of the game have run, and the update service did not name them.</source>
        <translation>無法確認遊戲的安裝程式：啟動器無法驗證其關於已執行哪些遊戲安裝程式的紀錄，且更新服務未列出它們。</translation>
    </message>
    <message>
        <source>a link to %1 stands in its place</source>
        <translation>其位置上現在是指向 %1 的連結</translation>
    </message>
    <message>
        <source>another folder stands in its place</source>
        <translation>其位置上現在是另一個資料夾</translation>
    </message>
    <message>
        <source>nothing stands in its place</source>
        <translation>其位置上現在什麼也沒有</translation>
    </message>
    <message>
        <source>The game folder %1 was moved or replaced while the launcher was changing it: %2. The launcher stopped and wrote nothing there. Put the game&apos;s folder back at %1, then try again.</source>
        <translation>遊戲資料夾 %1 在啟動器變更它時被移動或取代：%2。啟動器已停止，未在其中寫入任何內容。請將遊戲資料夾放回 %1，然後再試一次。</translation>
    </message>
    <message>
        <source>The folder %1 of the game was moved or replaced while the launcher was changing the game: %2. The launcher wrote nothing through it. Put the game&apos;s folder back at %1, then try again.</source>
        <translation>遊戲的資料夾 %1 在啟動器變更遊戲時被移動或取代：%2。啟動器未透過它寫入任何內容。請將遊戲的資料夾放回 %1，然後再試一次。</translation>
    </message>
</context>
<context>
    <name>Vantel::VantelDownloader</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/facade/vanteldownloader.cpp" line="+156"/>
        <source>Can&apos;t open server answer file %1</source>
        <translation>無法開啟伺服器回應檔案 %1</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>The files of an update of the game that did not end could not be put back.</source>
        <translation>無法還原遊戲中未完成更新的檔案。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An update of the game did not end, and the launcher&apos;s record of what it changed could not be trusted: nothing was put back.</source>
        <translation>遊戲的一次更新未完成，且啟動器關於其所做變更的紀錄不可信：未還原任何內容。</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Could not to create folder for game</source>
        <translation>無法建立遊戲資料夾</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not to create folder for temp files</source>
        <translation>無法建立暫存檔資料夾</translation>
    </message>
    <message>
        <location line="+367"/>
        <source>The update service&apos;s answer installs nothing into the game folder</source>
        <translation>更新服務的回應未在遊戲資料夾中安裝任何內容</translation>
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
        <translation>驗證檔案時發生錯誤</translation>
    </message>
</context>
<context>
    <name>Vantel::VersionAction</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/actions/versionaction.cpp" line="+87"/>
        <source>Can&apos;t write the version file %1</source>
        <translation>無法寫入版本檔案 %1</translation>
    </message>
</context>
<context>
    <name>VantelSDK::AbstactOAuthSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/abstactoauthsession.cpp" line="+172"/>
        <source>Token is invalid</source>
        <translation>權杖無效</translation>
    </message>
</context>
<context>
    <name>VantelSDK::AbstractSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/abstractsession.cpp" line="+63"/>
        <source>Session timeout. Please, login again.</source>
        <translation>工作階段已逾時，請重新登入。</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+42"/>
        <source>Signed out</source>
        <translation>已登出</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Failed load Vantel Login settings</source>
        <translation>無法載入 Vantel Login 設定</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Could not connect to the server. Please check your internet connection and try again.</source>
        <translation>無法連線到伺服器。請檢查網際網路連線，然後再試一次。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The sign-in service is not available right now. Please try again later.</source>
        <translation>登入服務目前無法使用。請稍後再試一次。</translation>
    </message>
</context>
<context>
    <name>VantelSDK::AuthManager</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/manager/authmanager.cpp" line="+51"/>
        <source>This computer cannot remember your account: its keyring is locked or not available.</source>
        <translation>這台電腦無法記住你的帳號：金鑰圈已鎖定或無法使用。</translation>
    </message>
    <message>
        <location line="+454"/>
        <source>Could not sign in with the one-time password: OAuth 2.0 sign-in is not enabled for this launcher.</source>
        <translation>無法使用一次性密碼登入：此啟動器未啟用 OAuth 2.0 登入。</translation>
    </message>
</context>
<context>
    <name>VantelSDK::Commerce</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelCommerce/commerce/commerce.cpp" line="+209"/>
        <location line="+18"/>
        <source>Error code: %1. Reason: %2</source>
        <translation>錯誤代碼：%1。原因：%2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Operation timed out</source>
        <translation>操作逾時</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The signed-in user changed before the answer arrived.</source>
        <translation>在收到回應之前，已登入的使用者有所變更。</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>Failed receive store token.</source>
        <translation>無法取得商店權杖。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Failed receive store token. Error: %1</source>
        <translation>無法取得商店權杖。錯誤：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown error</source>
        <translation>未知的錯誤</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Failed receive game token.</source>
        <translation>無法取得遊戲權杖。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Failed receive game token. Detailed: %1</source>
        <translation>無法取得遊戲權杖。詳細資訊：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknow error</source>
        <translation>未知的錯誤</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+18"/>
        <source>Failed receive purchase token.</source>
        <translation>無法取得購買權杖。</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Failed receive purchase token. Error: %1</source>
        <translation>無法取得購買權杖。錯誤：%1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Failed receive purchase token. Detailed: %1</source>
        <translation>無法取得購買權杖。詳細資訊：%1</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+15"/>
        <source>Failed receive virtual items list.</source>
        <translation>無法取得虛擬物品清單。</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Failed receive virtual items list. Error: %1</source>
        <translation>無法取得虛擬物品清單。錯誤：%1</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Failed receive access information.</source>
        <translation>無法取得存取資訊。</translation>
    </message>
</context>
<context>
    <name>VantelSDK::ConfigManager</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelCore/config/configmanager.cpp" line="+120"/>
        <source>File config.json isn&apos;t exist. Zivivode will be closed.</source>
        <translation>找不到檔案 config.json。Zivivode 即將關閉。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>File config.json is corrupted. Zivivode will be closed.</source>
        <translation>檔案 config.json 已損毀。Zivivode 即將關閉。</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>File local_theme.json isn&apos;t exist. Zivivode will be closed.</source>
        <translation>找不到檔案 local_theme.json。Zivivode 即將關閉。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File local_theme.json is corrupted. Zivivode will be closed.</source>
        <translation>檔案 local_theme.json 已損毀。Zivivode 即將關閉。</translation>
    </message>
</context>
<context>
    <name>VantelSDK::DravoSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/dravosession.cpp" line="+153"/>
        <source>Dravo launcher is not executed</source>
        <translation>Dravo 啟動器未執行</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Login failed. Can&apos;t get login information.</source>
        <translation>登入失敗。無法取得登入資訊。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Token is invalid</source>
        <translation>權杖無效</translation>
    </message>
</context>
<context>
    <name>VantelSDK::JwtLoginSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/jwtloginsession.cpp" line="+29"/>
        <source>Token is invalid</source>
        <translation>權杖無效</translation>
    </message>
</context>
<context>
    <name>VantelSDK::KeyRedeemer</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelCommerce/redeem/keyredeemer.cpp" line="+65"/>
        <source>No packs in redeem info</source>
        <translation>兌換資訊中沒有遊戲套件</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Passed key is empty!</source>
        <translation>序號為空！</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+21"/>
        <location line="+13"/>
        <source>Error: %1. Code: %2</source>
        <translation>錯誤：%1。代碼：%2</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>Operation timed out</source>
        <translation>操作逾時</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No error</source>
        <translation>沒有錯誤</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The signed-in user changed during the redemption</source>
        <translation>兌換期間已登入的使用者有所變更</translation>
    </message>
</context>
<context>
    <name>VantelSDK::LoopbackRedirectWait</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/loopbackredirectwait.cpp" line="+83"/>
        <source>Network error</source>
        <translation>網路錯誤</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Authorization timeout</source>
        <translation>授權逾時</translation>
    </message>
</context>
<context>
    <name>VantelSDK::MailRuSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/mailrusession.cpp" line="+72"/>
        <source>Token is invalid</source>
        <translation>權杖無效</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Mail.ru did not confirm your account. Please start the game again from your Mail.ru client.</source>
        <translation>Mail.ru 未能確認您的帳號。請從您的 Mail.ru 用戶端重新啟動遊戲。</translation>
    </message>
</context>
<context>
    <name>VantelSDK::PlayfabLoginSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/playfabloginsession.cpp" line="+68"/>
        <source>Could not log in via the saved account.</source>
        <translation>無法使用已儲存的帳號登入。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Please use your email and password or log in via a social network.</source>
        <translation> 請使用電子郵件和密碼登入，或透過社群帳號登入。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The e-mail address or password is incorrect.</source>
        <translation>電子郵件地址或密碼不正確。</translation>
    </message>
</context>
<context>
    <name>VantelSDK::PlayfabSessionBase</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/playfabsessionbase.cpp" line="+68"/>
        <source>This account is banned. Please contact support.</source>
        <translation>此帳戶已被封鎖。請聯絡客服。</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Token is invalid</source>
        <translation>權杖無效</translation>
    </message>
    <message>
        <location line="-73"/>
        <source>The sign-in through PlayFab was not accepted. Please sign in again.</source>
        <translation>透過 PlayFab 登入未被接受。請重新登入。</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SocialNetworkOAuthSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/socialnetworkoauthsession.cpp" line="+62"/>
        <source>Social provider not chosen</source>
        <translation>未選擇社群網站</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Login url is compromised</source>
        <translation>登入 URL 已遭竄改</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SocialNetworkSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/socialnetworksession.cpp" line="+49"/>
        <source>Social provider not chosen</source>
        <translation>未選擇社群網站</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Token is invalid</source>
        <translation>權杖無效</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SteamOAuthSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/steamoauthsession.cpp" line="+68"/>
        <source>Login url is compromised</source>
        <translation>登入 URL 已遭竄改</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>JWT is invalid</source>
        <translation>JWT 無效</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SteamPlayfabSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/steamplayfabsession.cpp" line="+54"/>
        <source>Steam did not confirm your account. Please make sure that Steam is running and signed in, then try again.</source>
        <translation>Steam 未確認您的帳戶。請確認 Steam 正在執行且已登入，然後再試一次。</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SteamSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/platform/steamticketrequest.cpp" line="+21"/>
        <source>Check Steam client started</source>
        <translation>請確認 Steam 用戶端已啟動</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Check steam client is running</source>
        <translation>請確認 Steam 用戶端正在執行</translation>
    </message>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/steamsession.cpp" line="+65"/>
        <source>Login failed. Can&apos;t get login information.</source>
        <translation>登入失敗。無法取得登入資訊。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Token is invalid</source>
        <translation>權杖無效</translation>
    </message>
</context>
<context>
    <name>VantelSDK::VantelLoginOAuthSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/vantelloginoauthsession.cpp" line="+87"/>
        <source>Could not log in via the saved account.
 Please use your email and password or log in via a social network.</source>
        <translation>無法使用已儲存的帳號登入。
請使用電子郵件和密碼登入，或透過社群帳號登入。</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+14"/>
        <source>Login or password is incorrect</source>
        <translation>帳號或密碼錯誤</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+43"/>
        <source>Unexpected answer from the login service</source>
        <translation>登入服務傳回了未預期的回應</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Login url is compromised</source>
        <translation>登入 URL 已遭竄改</translation>
    </message>
</context>
<context>
    <name>VantelSDK::VantelLoginSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/vantelloginsession.cpp" line="+105"/>
        <source>Could not log in via the saved account.
 Please use your email andpassword or log in via a social network.</source>
        <translation>無法使用已儲存的帳號登入。
請使用電子郵件和密碼登入，或透過社群帳號登入。</translation>
    </message>
    <message>
        <location line="+52"/>
        <location line="+62"/>
        <source>Unexpected answer from the login service</source>
        <translation>登入服務傳回了未預期的回應</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Login or password is incorrect</source>
        <translation>帳號或密碼錯誤</translation>
    </message>
</context>
<context>
    <name>ZivivodeManager</name>
    <message>
        <location filename="../../ZivivodeApp2/hub/zivivodemanager.cpp" line="+519"/>
        <source>Could not connect to the server. Please check your internet connection and try again.</source>
        <translation>無法連線到伺服器。請檢查網際網路連線，然後再試一次。</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>Could not get your game access details. Please try again.</source>
        <translation>無法取得遊戲存取資訊。請再試一次。</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Select a game first.</source>
        <translation>請先選擇遊戲。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Game installs and updates are turned off in this launcher.</source>
        <translation>此啟動器已關閉遊戲安裝與更新。</translation>
    </message>
    <message>
        <location line="+217"/>
        <location line="+5"/>
        <source>The repair was stopped.</source>
        <translation>修復已停止。</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+5"/>
        <source>The update was stopped.</source>
        <translation>更新已停止。</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>The launcher ended before the update did.</source>
        <translation>啟動器在更新完成之前就已關閉。</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>&lt;p&gt;Not enough disk space.&lt;/p&gt;</source>
        <translation>&lt;p&gt;磁碟空間不足。&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;%1 is available on %2 but %3 is required.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%2 的可用空間為 %1，但需要 %3。&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;p&gt;&lt;/p&gt;&lt;p&gt;Clear some space and try again.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;/p&gt;&lt;p&gt;請清出一些空間，然後再試一次。&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+274"/>
        <source>Could not find the executable game file.
Please repair it via Options &gt; Repair.</source>
        <translation>找不到遊戲的執行檔。
請透過「選項 &gt; 修復」修復遊戲。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Some of the game&apos;s files could not be put back, so the game cannot be played.
Click REPAIR to restore the game&apos;s files.</source>
        <translation>遊戲的部分檔案未能還原，因此無法進行遊戲。
請點擊「修復」以還原遊戲檔案。</translation>
    </message>
    <message>
        <location line="+387"/>
        <source>Could not unlink this social account. Please try again.</source>
        <translation>無法解除此社群帳號的綁定。請再試一次。</translation>
    </message>
    <message>
        <source>The launcher ended while it was writing the game&apos;s files.</source>
        <translation>啟動器在寫入遊戲檔案時關閉了。</translation>
    </message>
    <message>
        <source>The file system of the game folder %1 does not let the launcher lock the folder. The launcher keeps its other copies on this computer out of the folder while it changes the game, but not a launcher on another computer that uses the same folder. Do not install, update, repair or uninstall the game from another computer while this one does.</source>
        <translation>遊戲資料夾 %1 所在的檔案系統不允許啟動器鎖定該資料夾。啟動器在變更遊戲時會阻止這台電腦上的其他啟動器副本使用該資料夾，但無法阻止另一台使用同一資料夾的電腦上的啟動器。在這台電腦進行安裝、更新、修復或解除安裝時，請勿在另一台電腦上對該遊戲執行這些操作。</translation>
    </message>
    <message>
        <source>The file system of the game folder %1 does not let the launcher lock the folder. The launcher keeps only this user&apos;s other launchers out of the folder while it changes the game, not the launchers of other users of this computer nor a launcher on another computer that uses the same folder. Do not install, update, repair or uninstall the game from another user account or another computer while this one does.</source>
        <translation>遊戲資料夾 %1 所在的檔案系統不允許啟動器鎖定該資料夾。啟動器在變更遊戲時只會阻止此使用者的其他啟動器使用該資料夾，無法阻止這台電腦上其他使用者的啟動器，也無法阻止另一台使用同一資料夾的電腦上的啟動器。在這台電腦進行安裝、更新、修復或解除安裝時，請勿從其他使用者帳戶或另一台電腦對該遊戲執行這些操作。</translation>
    </message>
</context>
<context>
    <name>ZivivodeUpdater</name>
    <message>
        <location filename="../../ZivivodeApp2/update/zivivodeupdater.cpp" line="+335"/>
        <source>Could not load the update. Please check your connection or try to reinstall Zivivode from the installer.</source>
        <translation>無法載入更新。請檢查網路連線，或使用安裝程式重新安裝 Zivivode。</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Cant extract archive with updates!</source>
        <translation>無法解壓縮更新封存檔！</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Could not extract the archive with updates. 
Please try to disable your antivirus program or reinstall Zivivode from the installer.</source>
        <translation>無法解壓縮更新封存檔。
請嘗試停用防毒軟體，或使用安裝程式重新安裝 Zivivode。</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Could not start the update. Please try to reinstall Zivivode from the installer.</source>
        <translation>無法開始更新。請嘗試使用安裝程式重新安裝 Zivivode。</translation>
    </message>
</context>
</TS>
