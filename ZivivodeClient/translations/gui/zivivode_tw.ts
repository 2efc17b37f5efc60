<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>AboutSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/AboutSection.qml" line="+63"/>
        <source>Show license</source>
        <translation>檢視授權條款</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/AccountSection.qml" line="+121"/>
        <source>Username</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Hide email</source>
        <translation>隱藏電子郵件</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Social accounts</source>
        <translation>社群帳號</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Name is missing</source>
        <translation>未設定名稱</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Disconnect</source>
        <translation>解除綁定</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Add social network</source>
        <translation>新增社群網站</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add another network</source>
        <translation>新增其他社群網站</translation>
    </message>
</context>
<context>
    <name>AdvertisingBanner</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/AdBanners/AdvertisingBanner.qml" line="+332"/>
        <source>%1d %2h %3m </source>
        <translation>%1天 %2小時 %3分 </translation>
    </message>
</context>
<context>
    <name>AskPermissionsWindow</name>
    <message>
        <location filename="../../uiassets/qml/AskPermissionsWindow/AskPermissionsWindow.qml" line="+14"/>
        <source>Allow</source>
        <translation>允許</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard</source>
        <translation>拒絕</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You need to allow Zivivode to make changes to your PC in order to operate correctly. Clicking &lt;strong&gt;Allow&lt;/strong&gt; will ask your system for administrator rights to prepare Zivivode&apos;s folder: you may be asked for an administrator&apos;s password. Clicking &lt;strong&gt;Discard&lt;/strong&gt; will close Zivivode.</source>
        <translation>為了讓 Zivivode 正常運作，您必須允許它變更您的電腦。按一下&lt;strong&gt;允許&lt;/strong&gt;會向系統要求系統管理員權限，以準備 Zivivode 的資料夾：系統可能會要求您輸入系統管理員密碼。按一下&lt;strong&gt;拒絕&lt;/strong&gt;會關閉 Zivivode。</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Info</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>BasePart</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/BasePart.qml" line="+31"/>
        <source>Sign in with %1</source>
        <translation>使用 %1 登入</translation>
    </message>
    <message>
        <location line="+205"/>
        <source>Email</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Username</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Remember me</source>
        <translation>記住我</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>LOADING</source>
        <translation>載入中</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SIGN IN</source>
        <translation>登入</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Could not connect to the server. Please check your internet connection and try again.</source>
        <translation>無法連線到伺服器。請檢查網際網路連線，然後再試一次。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Try again</source>
        <translation>重試</translation>
    </message>
    <message>
        <location line="-161"/>
        <source>Enter at least %1 characters</source>
        <extracomment>Under the password field; %1 is 6.</extracomment>
        <translation>請輸入至少 %1 個字元</translation>
    </message>
</context>
<context>
    <name>DisconnectAccountWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/DisconnectAccountWindow.qml" line="+14"/>
        <source>Disconnect account</source>
        <translation>解除帳號綁定</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Are you sure you want to disconnect your %1 account from Zivivode?</source>
        <translation>確定要解除 %1 帳號與 Zivivode 的綁定嗎？</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Disconnect</source>
        <translation>解除綁定</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DravoLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/DravoLoginWindow/DravoLoginWindow.qml" line="+12"/>
        <source>Check your Dravo client</source>
        <translation>請查看 Dravo 用戶端</translation>
    </message>
</context>
<context>
    <name>Dummy</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/Dummy.qml" line="+24"/>
        <source>There are no games yet. Please come back later.</source>
        <translation>目前還沒有遊戲，請稍後再回來看看。</translation>
    </message>
</context>
<context>
    <name>ErrorReportWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorReportWindow/ErrorReportWindow.qml" line="+41"/>
        <source>Error report</source>
        <translation>錯誤報告</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Sending error data</source>
        <translation>正在傳送錯誤資料</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A fatal error has occured. The application will be closed.</source>
        <translation>發生嚴重錯誤，應用程式即將關閉。</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Report an issue</source>
        <translation>回報問題</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ErrorWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/ErrorWindow.qml" line="+14"/>
        <source>Authorization error. Please log in once again.</source>
        <translation>授權錯誤，請重新登入。</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>FileErrorWindow</name>
    <message>
        <location filename="../../uiassets/qml/FileErrorWindow/FileErrorWindow.qml" line="+28"/>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>GameAccessItem</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/GameAccessItem.qml" line="+27"/>
        <source>Loading game access details...</source>
        <translation>正在載入遊戲存取資訊...</translation>
    </message>
</context>
<context>
    <name>GameComponent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/GameComponent.qml" line="+126"/>
        <source>Please close the following applications and try to repair the game once again:</source>
        <translation>請關閉下列應用程式，然後再次嘗試修復遊戲：</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please close the following applications and try to uninstall the game once again:</source>
        <translation>請關閉下列應用程式，然後再次嘗試解除安裝遊戲：</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Game files are being removed right now. Please try to uninstall the game again in a moment.</source>
        <translation>正在移除遊戲檔案，請稍後再試一次解除安裝遊戲。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing was removed: another disk is mounted inside the game&apos;s folder, at:
%1
The game stays installed. Unmount that disk, then choose Uninstall again.</source>
        <translation>未移除任何內容：遊戲資料夾內的以下位置掛載了另一個磁碟：
%1
遊戲仍維持安裝狀態。請取消掛載該磁碟，然後再次選擇「解除安裝」。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing was removed: the launcher could not lock the game&apos;s folder, so another launcher could change it at the same time:
%1
The game stays installed.</source>
        <translation>未移除任何內容：啟動器無法鎖定遊戲資料夾，因此另一個啟動器可能會同時變更它：
%1
遊戲仍維持安裝狀態。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Another launcher is working on this game&apos;s files. Please try to uninstall the game again once it has finished.</source>
        <translation>另一個啟動器正在處理此遊戲的檔案。請在其完成後再次嘗試解除安裝遊戲。</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>INSTALL</source>
        <translation>安裝</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BUSY</source>
        <translation>請稍候</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PLAY</source>
        <translation>開始遊戲</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IN GAME</source>
        <translation>遊戲中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UPDATE</source>
        <translation>更新</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>REPAIR</source>
        <translation>修復</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Buy</source>
        <translation>購買</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Processing</source>
        <translation>處理中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UNDER MAINTENANCE</source>
        <translation>維護中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PLAY IN STEAM</source>
        <translation>在 STEAM 中遊玩</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Checking for updates...</source>
        <translation>正在檢查更新...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applying patch: %1%</source>
        <translation>正在套用修補程式：%1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applying patches, %1 of %2: %3%</source>
        <translation>正在套用修補程式（%1/%2）：%3%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uninstalling: %1%</source>
        <translation>正在解除安裝：%1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extracting: %1% %2 Mb remaining</source>
        <translation>正在解壓縮：%1%，剩餘 %2 MB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verifying files: %1%</source>
        <translation>正在驗證檔案：%1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installing additional software</source>
        <translation>正在安裝其他軟體</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting for your permission to install additional software</source>
        <translation>正在等待您允許安裝其他軟體</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repairing data: %1 MB remaining</source>
        <translation>正在修復資料：剩餘 %1 MB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No data has arrived for a while. Trying again</source>
        <extracomment>A download gets no data; the launcher waits for them and asks again.</extracomment>
        <translation>已有一段時間未收到資料。正在重試</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading: %1 of %2 MB at %3 %4, peers: %5, seeds: %6</source>
        <translation>正在下載：%1/%2 MB，速度 %3 %4，使用者：%5，種子：%6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading: %1 of %2 MB, at %3 %4</source>
        <translation>正在下載：%1/%2 MB，速度 %3 %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloading: %1 of %2 MB, peers: %3, seeds: %4</source>
        <extracomment>Before the download has measured its speed.</extracomment>
        <translation>正在下載：%1/%2 MB，使用者：%3，種子：%4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloading: %1 of %2 MB</source>
        <extracomment>Before the download has measured its speed.</extracomment>
        <translation>正在下載：%1/%2 MB</translation>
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
        <translation>客服</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Terms of service</source>
        <translation>服務條款</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Privacy Policy</source>
        <translation>隱私權政策</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>The game is already running under your account. Please change the password if you didn’t run the game.</source>
        <translation>遊戲已在您的帳號下執行。如果不是您本人啟動的，請變更密碼。</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Redeem key</source>
        <translation>兌換序號</translation>
    </message>
</context>
<context>
    <name>GameInstallWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/GameInstallWindow.qml" line="+141"/>
        <source>You cannot install the game to the folder that already contains files. Please select another disk or clear the current folder.</source>
        <translation>無法將遊戲安裝到已有檔案的資料夾。請選擇其他磁碟，或清空目前的資料夾。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You do not have permission to install the game into the selected folder. Select another disk or run Zivivode as an administrator.</source>
        <translation>您沒有權限將遊戲安裝到所選的資料夾。請選擇其他磁碟，或以系統管理員身分執行 Zivivode。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Something impossible happened</source>
        <translation>發生了意外狀況</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Installation path</source>
        <translation>安裝路徑</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Create a shortcut in the Start Menu</source>
        <translation>在「開始」功能表中建立捷徑</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create a menu entry</source>
        <translation>建立選單項目</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Required disk space</source>
        <translation>所需磁碟空間</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Getting data size...</source>
        <translation>正在取得資料大小...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data size unknown</source>
        <translation>資料大小不明</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>(available %1)</source>
        <translation>（可用 %1）</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Install</source>
        <translation>安裝</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Select installation path</source>
        <translation>選擇安裝路徑</translation>
    </message>
</context>
<context>
    <name>GameStartErrorWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorWindows/GameStartErrorWindow.qml" line="+13"/>
        <source>A connection error occurred. Please check your network devices and start the game again.</source>
        <translation>發生連線錯誤。請檢查您的網路裝置，然後重新啟動遊戲。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The executable file of the game is not defined. Please contact support.</source>
        <translation>未指定遊戲的執行檔。請聯絡客服。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The executable file of the game was not found. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>找不到遊戲的執行檔。請在 Steam 中驗證遊戲檔案的完整性，或聯絡客服。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The defined executable file is invalid. Please contact support.</source>
        <translation>指定的執行檔無效。請聯絡客服。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An unexpected error occurred when starting the game. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>啟動遊戲時發生未預期的錯誤。請在 Steam 中驗證遊戲檔案的完整性，或聯絡客服。</translation>
    </message>
</context>
<context>
    <name>GameUpdateNotification</name>
    <message>
        <location filename="../../uiassets/qml/UI/GameUpdateNotification.qml" line="+40"/>
        <source>A new game version is available.</source>
        <translation>遊戲有新版本可供更新。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update now</source>
        <translation>立即更新</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Later</source>
        <translation>稍後</translation>
    </message>
</context>
<context>
    <name>GameUpdateWindow</name>
    <message>
        <location filename="../../uiassets/qml/UI/GameUpdateWindow.qml" line="+9"/>
        <location line="+8"/>
        <source>0 bytes</source>
        <translation>0 位元組</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update game</source>
        <translation>更新遊戲</translation>
    </message>
    <message>
        <location line="+60"/>
        <source> An update (%1) is available for this game.</source>
        <translation> 此遊戲有可用的更新（%1）。</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update now</source>
        <translation>立即更新</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/GeneralSection.qml" line="+69"/>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>System</source>
        <translation>系統</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Hide launcher in tray</source>
        <translation>將啟動器隱藏至系統匣</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Use hardware acceleration</source>
        <translation>使用硬體加速</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Account</source>
        <translation>帳號</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remember me</source>
        <translation>記住我</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Downloads</source>
        <translation>下載</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Use a P2P connection</source>
        <translation>使用 P2P 連線</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Update game when launcher starts</source>
        <translation>啟動器啟動時更新遊戲</translation>
    </message>
</context>
<context>
    <name>HTMLGamePage</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HTMLGamePage.qml" line="+77"/>
        <source>Could not load the page content.</source>
        <translation>無法載入頁面內容。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Try again</source>
        <translation>重試</translation>
    </message>
</context>
<context>
    <name>HTMLTab</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HTMLTab.qml" line="+69"/>
        <source>Could not load the page content.</source>
        <translation>無法載入頁面內容。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Try again</source>
        <translation>重試</translation>
    </message>
</context>
<context>
    <name>HomeComponent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HomeComponent.qml" line="+90"/>
        <source>Could not load the page content.
Please try again later.</source>
        <translation>無法載入頁面內容。
請稍後再試。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Try again</source>
        <translation>重試</translation>
    </message>
</context>
<context>
    <name>InfoWindow</name>
    <message>
        <source>Info</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>JwtLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/JwtLoginWindow/JwtLoginWindow.qml" line="+62"/>
        <source>Authentication failed.
Details: %1.</source>
        <translation>驗證失敗。
詳細資訊：%1。</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Close Zivivode</source>
        <translation>關閉 Zivivode</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Loading game access details...</source>
        <translation>正在載入遊戲存取資訊...</translation>
    </message>
</context>
<context>
    <name>LicenseWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/LicenseWindow.qml" line="+28"/>
        <source>License agreement</source>
        <translation>授權條款</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Close</source>
        <translation>關閉</translation>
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
        <translation>使用者 ID #</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Menu</source>
        <translation>選單</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>Online</source>
        <translation>線上</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Away</source>
        <translation>離開</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Log out</source>
        <translation>登出</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/LoginWindow.qml" line="+37"/>
        <source>You need to solve the CAPTCHA to continue</source>
        <translation>請完成 CAPTCHA 驗證以繼續</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Incorrect email/username or password.</source>
        <translation>電子郵件/使用者名稱或密碼錯誤。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Account not activated. Please confirm the email.</source>
        <translation>帳號尚未啟用，請先驗證電子郵件。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signing in via username/password not allowed.</source>
        <translation>不允許使用使用者名稱和密碼登入。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User banned.</source>
        <translation>此使用者已遭停權。</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>Social authentication failed.</source>
        <translation>社群帳號驗證失敗。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There was a problem with your request: &apos;%1&apos;. Please try again.</source>
        <translation>您的要求發生問題：「%1」。請再試一次。</translation>
    </message>
    <message>
        <location line="+154"/>
        <source>Please read and accept the Privacy Policy opened in your browser and sign in again.</source>
        <translation>請閱讀並同意在瀏覽器中開啟的隱私權政策，然後重新登入。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the page does not open automatically, please copy and paste the link into the browser.</source>
        <translation>如果頁面沒有自動開啟，請將連結複製並貼到瀏覽器中。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Could not open your browser. Please copy the link and paste it into the browser to sign in.</source>
        <translation>無法開啟瀏覽器。請複製連結並貼到瀏覽器中以登入。</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Info</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The sign-in link still works until you start a new sign-in: if you copied it, paste it into your browser to sign in.</source>
        <translation>在您開始新的登入之前，登入連結仍然有效：如果已複製該連結，請將其貼到瀏覽器中以登入。</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Forgot your password?</source>
        <translation>忘記密碼？</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Create an account</source>
        <translation>建立帳號</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Some games are not available for playing due to maintenance</source>
        <translation>部分遊戲正在維護，暫時無法遊玩</translation>
    </message>
</context>
<context>
    <name>MailruLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/MailruLoginWindow/MailruLoginWindow.qml" line="+13"/>
        <source>Authentication in progress</source>
        <translation>正在驗證</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check your Mail.ru client</source>
        <translation>請查看 Mail.ru 用戶端</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/MainWindow.qml" line="+391"/>
        <source>Please close the following applications and try to update the game once again:</source>
        <translation>請關閉下列應用程式，然後再次嘗試更新遊戲：</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>and %1 more</source>
        <translation>以及另外 %1 個</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>(the launcher&apos;s log names them)</source>
        <translation>（啟動器日誌中列出了這些檔案）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The repair of the game did not complete:
%1
These files of the game are still missing or damaged:
%2
The game cannot be played until a repair completes. Please try again later; if the repair fails again, contact support and send them the launcher&apos;s log from:
%3</source>
        <translation>遊戲修復未完成：
%1
以下遊戲檔案仍然缺少或已損毀：
%2
修復完成前無法進行遊戲。請稍後再試；如果修復再次失敗，請聯絡客服並傳送以下位置的啟動器日誌：
%3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The update of the game did not complete:
%1
The launcher could not put back these files of the game:
%2
The game is now neither the build it had nor the new one and cannot be played. Click REPAIR: the repair restores the game&apos;s files.</source>
        <translation>遊戲更新未完成：
%1
啟動器未能還原以下遊戲檔案：
%2
遊戲現在既不是原有版本也不是新版本，無法進行遊戲。請點擊「修復」：修復會還原遊戲檔案。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The repair of the game stopped before it ended:
%1
The launcher had begun to write the game&apos;s files, and no repair has completed since, so the game cannot be played until one does. REPAIR starts the repair again: please try again later; if the repair fails again, contact support and send them the launcher&apos;s log from:
%2</source>
        <translation>遊戲修復在完成前中止：
%1
啟動器已開始寫入遊戲檔案，且此後沒有任何修復完成，因此在修復完成前無法進行遊戲。點擊「修復」可重新開始修復：請稍後再試；如果修復再次失敗，請聯絡客服並傳送以下位置的啟動器日誌：
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update of the game stopped before it ended:
%1
It was writing the whole game and had begun to write its files, so the game is now neither the build it had nor the new one and cannot be played. Click REPAIR: the repair writes the game&apos;s files again.</source>
        <translation>遊戲更新在完成前中止：
%1
更新正在寫入完整遊戲，且已開始寫入遊戲檔案，因此遊戲現在既不是原有版本也不是新版本，無法進行遊戲。請點擊「修復」：修復會重新寫入遊戲檔案。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1
The launcher&apos;s record of what the update had changed could not be trusted, so nothing was put back. The game cannot be played until a repair completes. Click REPAIR: the repair restores the game&apos;s files.</source>
        <translation>%1
啟動器關於更新所做變更的紀錄不可信，因此未還原任何內容。修復完成前無法進行遊戲。請點擊「修復」：修復會還原遊戲檔案。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1
The launcher could not lock the game&apos;s folder, so nothing was put back. The game cannot be played until a repair completes, and a repair too needs a folder the launcher can lock: move the game to a folder on another disk, then click REPAIR.</source>
        <translation>%1
啟動器無法鎖定遊戲資料夾，因此未還原任何內容。修復完成前無法進行遊戲，而且修復同樣需要一個啟動器能夠鎖定的資料夾：請將遊戲移至另一個磁碟上的資料夾，然後點擊「修復」。</translation>
    </message>
    <message>
        <location line="+218"/>
        <source>The update could not reach the server. Please check your internet connection and try again; the update will go on from what it has already downloaded.
The installed version of the game stays as it was and can still be played.</source>
        <translation>更新無法連線到伺服器。請檢查網路連線後再試一次；更新將從已下載的部分繼續。
已安裝的遊戲版本維持不變，仍可正常遊玩。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update could not reach the server. Please check your internet connection and try again; the update will go on from what it has already downloaded.
The installed version of the game stays as it was.</source>
        <translation>更新無法連線到伺服器。請檢查網路連線後再試一次；更新將從已下載的部分繼續。
已安裝的遊戲版本維持不變。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not repair the game. Please check your internet connection and try again.</source>
        <translation>無法修復遊戲。請檢查網際網路連線，然後再試一次。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not update the game. Please check your internet connection and try again.</source>
        <translation>無法更新遊戲。請檢查網際網路連線，然後再試一次。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not install the game. Please check your internet connection and try again.</source>
        <translation>無法安裝遊戲。請檢查網際網路連線，然後再試一次。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The repair of the game did not complete: the launcher did not run an installer of the game:
%1
Another repair will not help. Please contact support and send them the launcher&apos;s log from:
%2</source>
        <translation>遊戲修復未完成：啟動器未執行遊戲的一個安裝程式：
%1
再次修復無濟於事。請聯絡客服並傳送以下位置的啟動器日誌：
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The repair of the game did not complete:
%1
Please try again later. If the repair fails again, contact support and send them the launcher&apos;s log from:
%2</source>
        <translation>遊戲修復未完成：
%1
請稍後再試。如果修復再次失敗，請聯絡客服並傳送以下位置的啟動器日誌：
%2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The update of the game did not complete:
%1
The installed version of the game stays as it was and can still be played.</source>
        <translation>遊戲更新未完成：
%1
已安裝的遊戲版本維持不變，仍可正常遊玩。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update of the game did not complete:
%1
The installed version of the game stays as it was. UPDATE starts the update again.</source>
        <translation>遊戲更新未完成：
%1
已安裝的遊戲版本維持不變。點擊「更新」可重新開始更新。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update of the game did not complete:
%1
The installed version of the game stays as it was.</source>
        <translation>遊戲更新未完成：
%1
已安裝的遊戲版本維持不變。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Game installation failed with error
%1
Please, try again.</source>
        <translation>遊戲安裝失敗，錯誤：
%1
請再試一次。</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>This web game cannot start: the built-in browser could not be started.</source>
        <translation>無法啟動此網頁遊戲：內建瀏覽器無法啟動。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Game starting failed with error: Invalid game URL. Please contact support.</source>
        <translation>遊戲啟動失敗：遊戲 URL 無效。請聯絡客服。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Some of the game&apos;s files could not be removed. They are still in:
%1
You can delete them yourself.</source>
        <translation>部分遊戲檔案無法移除。它們仍位於：
%1
您可以自行刪除。</translation>
    </message>
    <message>
        <location line="+153"/>
        <source>Can’t close launcher while game is running</source>
        <translation>遊戲執行期間無法關閉啟動器</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Additional software is required to proceed with the game update. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will run the publisher&apos;s installer with administrator rights: your system may ask you for an administrator&apos;s password.</source>
        <translation>需要安裝其他軟體才能繼續更新遊戲。按一下&lt;strong&gt;繼續&lt;/strong&gt;會以系統管理員權限執行發行商的安裝程式：系統可能會要求您輸入系統管理員密碼。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Additional software is required to proceed with the game repair. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will run the publisher&apos;s installer with administrator rights: your system may ask you for an administrator&apos;s password.</source>
        <translation>需要安裝其他軟體才能繼續修復遊戲。按一下&lt;strong&gt;繼續&lt;/strong&gt;會以系統管理員權限執行發行商的安裝程式：系統可能會要求您輸入系統管理員密碼。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Additional software is required to proceed with game installation. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will run the publisher&apos;s installer with administrator rights: your system may ask you for an administrator&apos;s password.</source>
        <translation>需要安裝其他軟體才能繼續安裝遊戲。按一下&lt;strong&gt;繼續&lt;/strong&gt;會以系統管理員權限執行發行商的安裝程式：系統可能會要求您輸入系統管理員密碼。</translation>
    </message>
    <message>
        <location line="-271"/>
        <source>The launcher did not run an installer of the game:
%1
The game keeps the build it had. Trying again will not help: choose Options, then Repair. The repair restores the game&apos;s files and runs the installers that have not run yet.</source>
        <translation>啟動器未執行遊戲的一個安裝程式：
%1
遊戲保留原有版本。重試無濟於事：請選擇「選項」，再選擇「修復」。修復會還原遊戲檔案，並執行尚未執行的安裝程式。</translation>
    </message>
    <message>
        <source>%1
It was repairing the game, or updating it with every file of the game, and no repair has completed since, so the game cannot be played until one does. Click REPAIR to carry on with the repair: it writes the game&apos;s files again.</source>
        <translation>%1
當時正在修復遊戲，或以完整遊戲檔案更新遊戲，此後沒有完成任何修復，因此在修復完成之前無法進行遊戲。請點擊「修復」繼續修復：修復會重新寫入遊戲檔案。</translation>
    </message>
    <message>
        <source>The repair of the game did not complete:
%1
The launcher changed nothing in the game.</source>
        <translation>遊戲修復未完成：
%1
啟動器未對遊戲做任何變更。</translation>
    </message>
    <message>
        <source>The game could not be installed:
%1</source>
        <translation>無法安裝遊戲：
%1</translation>
    </message>
    <message>
        <source>The launcher did not run an installer of the game:
%1
The game keeps the build it had. Trying again will not help: click REPAIR. The repair restores the game&apos;s files and runs the installers that have not run yet.</source>
        <translation>啟動器未執行遊戲的一個安裝程式：
%1
遊戲保留原有版本。重試無濟於事：請點擊「修復」。修復會還原遊戲檔案，並執行尚未執行的安裝程式。</translation>
    </message>
</context>
<context>
    <name>MainWindowContent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/MainWindowContent.qml" line="+84"/>
        <source>Home</source>
        <translation>首頁</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Library</source>
        <translation>遊戲庫</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Game</source>
        <translation>遊戲</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>News</source>
        <translation>最新消息</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Store</source>
        <translation>商店</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>All news</source>
        <translation>所有消息</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Extracting</source>
        <translation>正在解壓縮</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repairing</source>
        <translation>正在修復</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Downloading</source>
        <translation>正在下載</translation>
    </message>
</context>
<context>
    <name>MaintenanceWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/MaintenanceWindow.qml" line="+137"/>
        <source>You will be able to play the game after maintenance is finished.</source>
        <translation>維護結束後即可進行遊戲。</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>NewsScreen</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/NewsWindow/NewsScreen.qml" line="+31"/>
        <source>Cannot load the news article — please try again later.</source>
        <translation>無法載入這則消息，請稍後再試。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot load the list of news articles — please try again later.</source>
        <translation>無法載入消息列表，請稍後再試。</translation>
    </message>
</context>
<context>
    <name>NoBrowserMessage</name>
    <message>
        <location filename="../../uiassets/qml/UI/NoBrowserMessage.qml" line="+14"/>
        <source>This content cannot be shown: the built-in browser could not be started.
Games, installation, Play and settings work without it.</source>
        <translation>無法顯示此內容：內建瀏覽器無法啟動。
遊戲、安裝、開始遊戲和設定不需要它也能使用。</translation>
    </message>
</context>
<context>
    <name>NotEnoughDiskSpaceWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorWindows/NotEnoughDiskSpaceWindow.qml" line="+40"/>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Try again</source>
        <translation>重試</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Discard</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>OneNewsScreen</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/NewsWindow/OneNewsScreen.qml" line="+104"/>
        <source>All news</source>
        <translation>所有消息</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>Cannot load the news article — please try again later.</source>
        <translation>無法載入這則消息，請稍後再試。</translation>
    </message>
</context>
<context>
    <name>OpenUrlExternallyWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/OpenUrlExternallyWindow.qml" line="+23"/>
        <source>Opening the website in your browser...</source>
        <translation>正在瀏覽器中開啟網站...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the page does not open automatically, please copy and paste the link into the browser.</source>
        <translation>如果頁面沒有自動開啟，請將連結複製並貼到瀏覽器中。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You will be redirected to the website in a few seconds. If it does not happen automatically, please copy and paste the link into the browser.</source>
        <translation>幾秒後將前往網站。如果沒有自動前往，請將連結複製並貼到瀏覽器中。</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Copy link</source>
        <translation>複製連結</translation>
    </message>
</context>
<context>
    <name>OptionsButton</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/OptionsButton.qml" line="+48"/>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Install</source>
        <translation>安裝</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Community</source>
        <translation>社群</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Support</source>
        <translation>客服</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Repair</source>
        <translation>修復</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Uninstall</source>
        <translation>解除安裝</translation>
    </message>
</context>
<context>
    <name>PlatformLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/PlatformLogin/PlatformLoginWindow.qml" line="+17"/>
        <source>Authorization in progress</source>
        <translation>正在授權</translation>
    </message>
    <message>
        <location line="+54"/>
        <location line="+198"/>
        <source>Authentication failed.</source>
        <translation>驗證失敗。</translation>
    </message>
    <message>
        <location line="-198"/>
        <location line="+33"/>
        <source>Error: </source>
        <translation>錯誤： </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The email could not be sent.</source>
        <translation>無法傳送電子郵件。</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter your email address</source>
        <translation>請輸入電子郵件地址</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Email sent</source>
        <translation>已傳送電子郵件</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>We’ll send a confirmation email to this address</source>
        <translation>我們會將確認信寄到這個地址</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please check your email and confirm the registration. 

After that, launch the game again.</source>
        <translation>請查看電子郵件並確認註冊。

之後請重新啟動遊戲。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Invalid email address</source>
        <translation>電子郵件地址無效</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Email</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Try again</source>
        <translation>重試</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send</source>
        <translation>傳送</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading...</source>
        <translation>正在載入...</translation>
    </message>
</context>
<context>
    <name>RedeemWindow</name>
    <message>
        <location filename="../../uiassets/qml/RedeemWindow/RedeemWindow.qml" line="+68"/>
        <source>You can&apos;t redeem an empty key</source>
        <translation>請輸入序號</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key redemption failed. Check if the key is correct or contact support.</source>
        <translation>序號兌換失敗。請確認序號是否正確，或聯絡客服。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have already activated this game package</source>
        <translation>您已啟用過此遊戲套件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This key is invalid, please try another one</source>
        <translation>此序號無效，請嘗試其他序號</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Key Redemption</source>
        <translation>兌換序號</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Enter game key</source>
        <translation>輸入遊戲序號</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Thank you!</source>
        <translation>謝謝！</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>You now own the game. It is ready for installation.</source>
        <translation>您已擁有此遊戲，現在可以安裝了。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Loading...</source>
        <translation>正在載入...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Redeem</source>
        <translation>兌換</translation>
    </message>
</context>
<context>
    <name>RegionsComboBox</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/RegionsComboBox.qml" line="+49"/>
        <source>Loading...</source>
        <translation>正在載入...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Region</source>
        <translation>地區</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Changing region will affect your in-game purchases, characters and game patches</source>
        <translation>變更地區將影響您的遊戲內購買、角色及遊戲修補程式</translation>
    </message>
</context>
<context>
    <name>RequestRestartWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/RequestRestartWindow.qml" line="+14"/>
        <source>Restart required</source>
        <translation>需要重新啟動</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Some changes will take effect after you restart launcher.</source>
        <translation>部分變更將在啟動器重新啟動後生效。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Restart now</source>
        <translation>立即重新啟動</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Restart later</source>
        <translation>稍後重新啟動</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/SettingsWindow.qml" line="+67"/>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound</source>
        <translation>音效</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Account</source>
        <translation>帳號</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Reset to defaults</source>
        <translation>還原預設值</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>SocialLinkingWindow</name>
    <message>
        <location filename="../../uiassets/qml/SocialLinkingWindow/SocialLinkingWindow.qml" line="+85"/>
        <source>Connect your social networks
and find friends to play with</source>
        <translation>綁定社群帳號
尋找一起玩的好友</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Connect %1</source>
        <translation>綁定 %1</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Don’t show this window again</source>
        <translation>不再顯示此視窗</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Skip</source>
        <translation>略過</translation>
    </message>
</context>
<context>
    <name>SocialList</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/SocialList.qml" line="+75"/>
        <location filename="../../uiassets/qml/SocialLinkingWindow/SocialList.qml" line="+68"/>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
</context>
<context>
    <name>StorePage</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/StoreWindow/StorePage.qml" line="+17"/>
        <source>Forward</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Back</source>
        <translation>上一頁</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Cannot load Steam overlay</source>
        <translation>無法載入 Steam 介面</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot load store</source>
        <translation>無法載入商店</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Please wait — the store will now open without using Steam overlay</source>
        <translation>請稍候，商店將不透過 Steam 介面開啟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Something went wrong...</source>
        <translation>發生錯誤...</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Refresh page</source>
        <translation>重新整理頁面</translation>
    </message>
</context>
<context>
    <name>StoreScreen</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/StoreWindow/StoreScreen.qml" line="+115"/>
        <source>Next</source>
        <translation>下一頁</translation>
    </message>
</context>
<context>
    <name>SystemTrayIcon</name>
    <message>
        <location filename="../../uiassets/qml/UI/SystemTrayIcon.qml" line="+36"/>
        <source>Notification</source>
        <translation>通知</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can find Zivivode in your system tray now</source>
        <translation>Zivivode 已隱藏至系統匣</translation>
    </message>
</context>
<context>
    <name>UninstallWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/UninstallWindow.qml" line="+34"/>
        <source>Uninstall the game?</source>
        <translation>要解除安裝遊戲嗎？</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Are you sure you want to uninstall %1? 

 Uninstalling the game will clear the content in the folder: 
 %2</source>
        <translation>確定要解除安裝 %1 嗎？

解除安裝遊戲會清除下列資料夾中的內容：
%2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Uninstall</source>
        <translation>解除安裝</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ZivivodeUpdateWindow</name>
    <message>
        <location filename="../../uiassets/qml/ZivivodeUpdateWindow/ZivivodeUpdateWindow.qml" line="+26"/>
        <source>Progress: %1% </source>
        <translation>進度：%1% </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Downloading launcher update</source>
        <translation>正在下載啟動器更新</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unpacking launcher update</source>
        <translation>正在解壓縮啟動器更新</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checking for updates</source>
        <translation>正在檢查更新</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Update</source>
        <translation>更新</translation>
    </message>
</context>
</TS>
