<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AboutSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/AboutSection.qml" line="+63"/>
        <source>Show license</source>
        <translation>查看许可证</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/AccountSection.qml" line="+121"/>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Hide email</source>
        <translation>隐藏邮箱</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Social accounts</source>
        <translation>社交账号</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Name is missing</source>
        <translation>未设置名称</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Disconnect</source>
        <translation>解除绑定</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Add social network</source>
        <translation>添加社交平台</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add another network</source>
        <translation>添加其他社交平台</translation>
    </message>
</context>
<context>
    <name>AdvertisingBanner</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/AdBanners/AdvertisingBanner.qml" line="+332"/>
        <source>%1d %2h %3m </source>
        <translation>%1天 %2小时 %3分 </translation>
    </message>
</context>
<context>
    <name>AskPermissionsWindow</name>
    <message>
        <location filename="../../uiassets/qml/AskPermissionsWindow/AskPermissionsWindow.qml" line="+14"/>
        <source>Allow</source>
        <translation>允许</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard</source>
        <translation>拒绝</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You need to allow Zivivode to make changes to your PC in order to operate correctly. Clicking &lt;strong&gt;Allow&lt;/strong&gt; will ask your system for administrator rights to prepare Zivivode&apos;s folder: you may be asked for an administrator&apos;s password. Clicking &lt;strong&gt;Discard&lt;/strong&gt; will close Zivivode.</source>
        <translation>为确保 Zivivode 正常运行，需要允许其对您的电脑进行更改。点击&lt;strong&gt;允许&lt;/strong&gt;将向系统请求管理员权限，以准备 Zivivode 的文件夹：系统可能会要求您输入管理员密码。点击&lt;strong&gt;拒绝&lt;/strong&gt;将关闭 Zivivode。</translation>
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
        <translation>使用 %1 登录</translation>
    </message>
    <message>
        <location line="+205"/>
        <source>Email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Remember me</source>
        <translation>记住我</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>LOADING</source>
        <translation>加载中</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SIGN IN</source>
        <translation>登录</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Could not connect to the server. Please check your internet connection and try again.</source>
        <translation>无法连接到服务器。请检查网络连接，然后重试。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message>
        <location line="-161"/>
        <source>Enter at least %1 characters</source>
        <extracomment>Under the password field; %1 is 6.</extracomment>
        <translation>请输入至少 %1 个字符</translation>
    </message>
</context>
<context>
    <name>DisconnectAccountWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/DisconnectAccountWindow.qml" line="+14"/>
        <source>Disconnect account</source>
        <translation>解除账号绑定</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Are you sure you want to disconnect your %1 account from Zivivode?</source>
        <translation>确定要解除 %1 账号与 Zivivode 的绑定吗？</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Disconnect</source>
        <translation>解除绑定</translation>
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
        <translation>请查看 Dravo 客户端</translation>
    </message>
</context>
<context>
    <name>Dummy</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/Dummy.qml" line="+24"/>
        <source>There are no games yet. Please come back later.</source>
        <translation>暂无游戏，请稍后再来。</translation>
    </message>
</context>
<context>
    <name>ErrorReportWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorReportWindow/ErrorReportWindow.qml" line="+41"/>
        <source>Error report</source>
        <translation>错误报告</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Sending error data</source>
        <translation>正在发送错误数据</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A fatal error has occured. The application will be closed.</source>
        <translation>发生严重错误，应用程序即将关闭。</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Report an issue</source>
        <translation>报告问题</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>授权错误，请重新登录。</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>FileErrorWindow</name>
    <message>
        <location filename="../../uiassets/qml/FileErrorWindow/FileErrorWindow.qml" line="+28"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>GameAccessItem</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/GameAccessItem.qml" line="+27"/>
        <source>Loading game access details...</source>
        <translation>正在加载游戏访问信息...</translation>
    </message>
</context>
<context>
    <name>GameComponent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/GameComponent.qml" line="+126"/>
        <source>Please close the following applications and try to repair the game once again:</source>
        <translation>请关闭以下应用程序，然后再次尝试修复游戏：</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please close the following applications and try to uninstall the game once again:</source>
        <translation>请关闭以下应用程序，然后再次尝试卸载游戏：</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Game files are being removed right now. Please try to uninstall the game again in a moment.</source>
        <translation>正在删除游戏文件，请稍后再尝试卸载游戏。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing was removed: another disk is mounted inside the game&apos;s folder, at:
%1
The game stays installed. Unmount that disk, then choose Uninstall again.</source>
        <translation>未删除任何内容：游戏文件夹内的以下位置挂载了另一个磁盘：
%1
游戏仍保持安装状态。请取消挂载该磁盘，然后再次选择“卸载”。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing was removed: the launcher could not lock the game&apos;s folder, so another launcher could change it at the same time:
%1
The game stays installed.</source>
        <translation>未删除任何内容：启动器无法锁定游戏文件夹，因此另一个启动器可能会同时更改它：
%1
游戏仍保持安装状态。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Another launcher is working on this game&apos;s files. Please try to uninstall the game again once it has finished.</source>
        <translation>另一个启动器正在处理此游戏的文件。请在其完成后再次尝试卸载游戏。</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>INSTALL</source>
        <translation>安装</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BUSY</source>
        <translation>请稍候</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PLAY</source>
        <translation>开始游戏</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IN GAME</source>
        <translation>游戏中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UPDATE</source>
        <translation>更新</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>REPAIR</source>
        <translation>修复</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Buy</source>
        <translation>购买</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Processing</source>
        <translation>处理中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UNDER MAINTENANCE</source>
        <translation>维护中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PLAY IN STEAM</source>
        <translation>在 STEAM 中游玩</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Checking for updates...</source>
        <translation>正在检查更新...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applying patch: %1%</source>
        <translation>正在应用补丁：%1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applying patches, %1 of %2: %3%</source>
        <translation>正在应用补丁（%1/%2）：%3%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uninstalling: %1%</source>
        <translation>正在卸载：%1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extracting: %1% %2 Mb remaining</source>
        <translation>正在解压：%1%，剩余 %2 MB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verifying files: %1%</source>
        <translation>正在校验文件：%1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installing additional software</source>
        <translation>正在安装额外的软件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting for your permission to install additional software</source>
        <translation>正在等待您允许安装额外的软件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repairing data: %1 MB remaining</source>
        <translation>正在修复数据：剩余 %1 MB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No data has arrived for a while. Trying again</source>
        <extracomment>A download gets no data; the launcher waits for them and asks again.</extracomment>
        <translation>已有一段时间未收到数据。正在重试</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading: %1 of %2 MB at %3 %4, peers: %5, seeds: %6</source>
        <translation>正在下载：%1/%2 MB，速度 %3 %4，用户：%5，种子：%6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading: %1 of %2 MB, at %3 %4</source>
        <translation>正在下载：%1/%2 MB，速度 %3 %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloading: %1 of %2 MB, peers: %3, seeds: %4</source>
        <extracomment>Before the download has measured its speed.</extracomment>
        <translation>正在下载：%1/%2 MB，用户：%3，种子：%4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloading: %1 of %2 MB</source>
        <extracomment>Before the download has measured its speed.</extracomment>
        <translation>正在下载：%1/%2 MB</translation>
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
        <translation>服务条款</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>The game is already running under your account. Please change the password if you didn’t run the game.</source>
        <translation>游戏已在您的账号下运行。如果不是您本人启动的，请修改密码。</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Redeem key</source>
        <translation>兑换激活码</translation>
    </message>
</context>
<context>
    <name>GameInstallWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/GameInstallWindow.qml" line="+141"/>
        <source>You cannot install the game to the folder that already contains files. Please select another disk or clear the current folder.</source>
        <translation>无法将游戏安装到已有文件的文件夹中。请选择其他磁盘，或清空当前文件夹。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You do not have permission to install the game into the selected folder. Select another disk or run Zivivode as an administrator.</source>
        <translation>您没有将游戏安装到所选文件夹的权限。请选择其他磁盘，或以管理员身份运行 Zivivode。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Something impossible happened</source>
        <translation>出现了意外情况</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Installation path</source>
        <translation>安装路径</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Create a shortcut in the Start Menu</source>
        <translation>在“开始”菜单中创建快捷方式</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create a menu entry</source>
        <translation>创建菜单项</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Required disk space</source>
        <translation>所需磁盘空间</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Getting data size...</source>
        <translation>正在获取数据大小...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data size unknown</source>
        <translation>数据大小未知</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>(available %1)</source>
        <translation>（可用 %1）</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Install</source>
        <translation>安装</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Select installation path</source>
        <translation>选择安装路径</translation>
    </message>
</context>
<context>
    <name>GameStartErrorWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorWindows/GameStartErrorWindow.qml" line="+13"/>
        <source>A connection error occurred. Please check your network devices and start the game again.</source>
        <translation>发生连接错误。请检查网络设备，然后重新启动游戏。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The executable file of the game is not defined. Please contact support.</source>
        <translation>未指定游戏的可执行文件。请联系客服。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The executable file of the game was not found. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>找不到游戏的可执行文件。请在 Steam 中验证游戏文件的完整性，或联系客服。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The defined executable file is invalid. Please contact support.</source>
        <translation>指定的可执行文件无效。请联系客服。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An unexpected error occurred when starting the game. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>启动游戏时发生意外错误。请在 Steam 中验证游戏文件的完整性，或联系客服。</translation>
    </message>
</context>
<context>
    <name>GameUpdateNotification</name>
    <message>
        <location filename="../../uiassets/qml/UI/GameUpdateNotification.qml" line="+40"/>
        <source>A new game version is available.</source>
        <translation>游戏有新版本可用。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update now</source>
        <translation>立即更新</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
</context>
<context>
    <name>GameUpdateWindow</name>
    <message>
        <location filename="../../uiassets/qml/UI/GameUpdateWindow.qml" line="+9"/>
        <location line="+8"/>
        <source>0 bytes</source>
        <translation>0 字节</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update game</source>
        <translation>更新游戏</translation>
    </message>
    <message>
        <location line="+60"/>
        <source> An update (%1) is available for this game.</source>
        <translation> 此游戏有可用更新（%1）。</translation>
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
        <translation>语言</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Hide launcher in tray</source>
        <translation>将启动器隐藏到系统托盘</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Use hardware acceleration</source>
        <translation>使用硬件加速</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Account</source>
        <translation>账号</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remember me</source>
        <translation>记住我</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Use a P2P connection</source>
        <translation>使用 P2P 连接</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Update game when launcher starts</source>
        <translation>启动器启动时更新游戏</translation>
    </message>
</context>
<context>
    <name>HTMLGamePage</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HTMLGamePage.qml" line="+77"/>
        <source>Could not load the page content.</source>
        <translation>无法加载页面内容。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>HTMLTab</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HTMLTab.qml" line="+69"/>
        <source>Could not load the page content.</source>
        <translation>无法加载页面内容。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>HomeComponent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HomeComponent.qml" line="+90"/>
        <source>Could not load the page content.
Please try again later.</source>
        <translation>无法加载页面内容。
请稍后重试。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Try again</source>
        <translation>重试</translation>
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
        <translation>身份验证失败。
详细信息：%1。</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Close Zivivode</source>
        <translation>关闭 Zivivode</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Loading game access details...</source>
        <translation>正在加载游戏访问信息...</translation>
    </message>
</context>
<context>
    <name>LicenseWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/LicenseWindow.qml" line="+28"/>
        <source>License agreement</source>
        <translation>许可证</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Close</source>
        <translation>关闭</translation>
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
        <translation>用户 ID #</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Away</source>
        <translation>离开</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Log out</source>
        <translation>退出登录</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/LoginWindow.qml" line="+37"/>
        <source>You need to solve the CAPTCHA to continue</source>
        <translation>请完成 CAPTCHA 验证以继续</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Incorrect email/username or password.</source>
        <translation>邮箱/用户名或密码错误。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Account not activated. Please confirm the email.</source>
        <translation>账号尚未激活，请先验证邮箱。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signing in via username/password not allowed.</source>
        <translation>不允许使用用户名和密码登录。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User banned.</source>
        <translation>该用户已被封禁。</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>Social authentication failed.</source>
        <translation>社交账号验证失败。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There was a problem with your request: &apos;%1&apos;. Please try again.</source>
        <translation>您的请求出现问题：“%1”。请重试。</translation>
    </message>
    <message>
        <location line="+154"/>
        <source>Please read and accept the Privacy Policy opened in your browser and sign in again.</source>
        <translation>请阅读并同意在浏览器中打开的隐私政策，然后重新登录。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the page does not open automatically, please copy and paste the link into the browser.</source>
        <translation>如果页面没有自动打开，请将链接复制并粘贴到浏览器中。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Could not open your browser. Please copy the link and paste it into the browser to sign in.</source>
        <translation>无法打开浏览器。请复制链接并粘贴到浏览器中以登录。</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Info</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The sign-in link still works until you start a new sign-in: if you copied it, paste it into your browser to sign in.</source>
        <translation>在您开始新的登录之前，登录链接仍然有效：如果已复制该链接，请将其粘贴到浏览器中以登录。</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Forgot your password?</source>
        <translation>忘记密码？</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Create an account</source>
        <translation>注册账号</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Some games are not available for playing due to maintenance</source>
        <translation>部分游戏正在维护，暂时无法游玩</translation>
    </message>
</context>
<context>
    <name>MailruLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/MailruLoginWindow/MailruLoginWindow.qml" line="+13"/>
        <source>Authentication in progress</source>
        <translation>正在验证身份</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check your Mail.ru client</source>
        <translation>请查看 Mail.ru 客户端</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/MainWindow.qml" line="+391"/>
        <source>Please close the following applications and try to update the game once again:</source>
        <translation>请关闭以下应用程序，然后再次尝试更新游戏：</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>and %1 more</source>
        <translation>以及另外 %1 个</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>(the launcher&apos;s log names them)</source>
        <translation>（启动器日志中列出了这些文件）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The repair of the game did not complete:
%1
These files of the game are still missing or damaged:
%2
The game cannot be played until a repair completes. Please try again later; if the repair fails again, contact support and send them the launcher&apos;s log from:
%3</source>
        <translation>游戏修复未完成：
%1
以下游戏文件仍然缺失或已损坏：
%2
修复完成前无法进行游戏。请稍后重试；如果修复再次失败，请联系客服并发送以下位置的启动器日志：
%3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The update of the game did not complete:
%1
The launcher could not put back these files of the game:
%2
The game is now neither the build it had nor the new one and cannot be played. Click REPAIR: the repair restores the game&apos;s files.</source>
        <translation>游戏更新未完成：
%1
启动器未能还原以下游戏文件：
%2
游戏现在既不是原有版本也不是新版本，无法进行游戏。请点击“修复”：修复会还原游戏文件。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The repair of the game stopped before it ended:
%1
The launcher had begun to write the game&apos;s files, and no repair has completed since, so the game cannot be played until one does. REPAIR starts the repair again: please try again later; if the repair fails again, contact support and send them the launcher&apos;s log from:
%2</source>
        <translation>游戏修复在完成前中止：
%1
启动器已开始写入游戏文件，且此后没有任何修复完成，因此在修复完成前无法进行游戏。点击“修复”可重新开始修复：请稍后重试；如果修复再次失败，请联系客服并发送以下位置的启动器日志：
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update of the game stopped before it ended:
%1
It was writing the whole game and had begun to write its files, so the game is now neither the build it had nor the new one and cannot be played. Click REPAIR: the repair writes the game&apos;s files again.</source>
        <translation>游戏更新在完成前中止：
%1
更新正在写入完整游戏，且已开始写入游戏文件，因此游戏现在既不是原有版本也不是新版本，无法进行游戏。请点击“修复”：修复会重新写入游戏文件。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1
The launcher&apos;s record of what the update had changed could not be trusted, so nothing was put back. The game cannot be played until a repair completes. Click REPAIR: the repair restores the game&apos;s files.</source>
        <translation>%1
启动器关于更新所做更改的记录不可信，因此未还原任何内容。修复完成前无法进行游戏。请点击“修复”：修复会还原游戏文件。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1
The launcher could not lock the game&apos;s folder, so nothing was put back. The game cannot be played until a repair completes, and a repair too needs a folder the launcher can lock: move the game to a folder on another disk, then click REPAIR.</source>
        <translation>%1
启动器无法锁定游戏文件夹，因此未还原任何内容。修复完成前无法进行游戏，而且修复同样需要一个启动器能够锁定的文件夹：请将游戏移动到另一个磁盘上的文件夹，然后点击“修复”。</translation>
    </message>
    <message>
        <location line="+218"/>
        <source>The update could not reach the server. Please check your internet connection and try again; the update will go on from what it has already downloaded.
The installed version of the game stays as it was and can still be played.</source>
        <translation>更新无法连接到服务器。请检查网络连接后重试；更新将从已下载的部分继续。
已安装的游戏版本保持不变，仍可正常游玩。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update could not reach the server. Please check your internet connection and try again; the update will go on from what it has already downloaded.
The installed version of the game stays as it was.</source>
        <translation>更新无法连接到服务器。请检查网络连接后重试；更新将从已下载的部分继续。
已安装的游戏版本保持不变。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not repair the game. Please check your internet connection and try again.</source>
        <translation>无法修复游戏。请检查网络连接，然后重试。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not update the game. Please check your internet connection and try again.</source>
        <translation>无法更新游戏。请检查网络连接，然后重试。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not install the game. Please check your internet connection and try again.</source>
        <translation>无法安装游戏。请检查网络连接，然后重试。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The repair of the game did not complete: the launcher did not run an installer of the game:
%1
Another repair will not help. Please contact support and send them the launcher&apos;s log from:
%2</source>
        <translation>游戏修复未完成：启动器未运行游戏的一个安装程序：
%1
再次修复无济于事。请联系客服并发送以下位置的启动器日志：
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The repair of the game did not complete:
%1
Please try again later. If the repair fails again, contact support and send them the launcher&apos;s log from:
%2</source>
        <translation>游戏修复未完成：
%1
请稍后重试。如果修复再次失败，请联系客服并发送以下位置的启动器日志：
%2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The update of the game did not complete:
%1
The installed version of the game stays as it was and can still be played.</source>
        <translation>游戏更新未完成：
%1
已安装的游戏版本保持不变，仍可正常游玩。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update of the game did not complete:
%1
The installed version of the game stays as it was. UPDATE starts the update again.</source>
        <translation>游戏更新未完成：
%1
已安装的游戏版本保持不变。点击“更新”可重新开始更新。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update of the game did not complete:
%1
The installed version of the game stays as it was.</source>
        <translation>游戏更新未完成：
%1
已安装的游戏版本保持不变。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Game installation failed with error
%1
Please, try again.</source>
        <translation>游戏安装失败，错误：
%1
请重试。</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>This web game cannot start: the built-in browser could not be started.</source>
        <translation>此网页游戏无法启动：内置浏览器无法启动。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Game starting failed with error: Invalid game URL. Please contact support.</source>
        <translation>游戏启动失败：游戏 URL 无效。请联系客服。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Some of the game&apos;s files could not be removed. They are still in:
%1
You can delete them yourself.</source>
        <translation>部分游戏文件无法删除。它们仍位于：
%1
您可以自行删除它们。</translation>
    </message>
    <message>
        <location line="+153"/>
        <source>Can’t close launcher while game is running</source>
        <translation>游戏运行时无法关闭启动器</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Additional software is required to proceed with the game update. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will run the publisher&apos;s installer with administrator rights: your system may ask you for an administrator&apos;s password.</source>
        <translation>继续更新游戏需要额外的软件。点击&lt;strong&gt;继续&lt;/strong&gt;将以管理员权限运行发行商的安装程序：系统可能会要求您输入管理员密码。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Additional software is required to proceed with the game repair. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will run the publisher&apos;s installer with administrator rights: your system may ask you for an administrator&apos;s password.</source>
        <translation>继续修复游戏需要额外的软件。点击&lt;strong&gt;继续&lt;/strong&gt;将以管理员权限运行发行商的安装程序：系统可能会要求您输入管理员密码。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Additional software is required to proceed with game installation. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will run the publisher&apos;s installer with administrator rights: your system may ask you for an administrator&apos;s password.</source>
        <translation>继续安装游戏需要额外的软件。点击&lt;strong&gt;继续&lt;/strong&gt;将以管理员权限运行发行商的安装程序：系统可能会要求您输入管理员密码。</translation>
    </message>
    <message>
        <location line="-271"/>
        <source>The launcher did not run an installer of the game:
%1
The game keeps the build it had. Trying again will not help: choose Options, then Repair. The repair restores the game&apos;s files and runs the installers that have not run yet.</source>
        <translation>启动器未运行游戏的一个安装程序：
%1
游戏保留原有版本。重试无济于事：请选择“选项”，然后选择“修复”。修复会还原游戏文件，并运行尚未运行的安装程序。</translation>
    </message>
    <message>
        <source>%1
It was repairing the game, or updating it with every file of the game, and no repair has completed since, so the game cannot be played until one does. Click REPAIR to carry on with the repair: it writes the game&apos;s files again.</source>
        <translation>%1
当时正在修复游戏，或以完整游戏文件更新游戏，此后没有完成任何修复，因此在修复完成之前无法进行游戏。请点击“修复”继续修复：修复会重新写入游戏文件。</translation>
    </message>
    <message>
        <source>The repair of the game did not complete:
%1
The launcher changed nothing in the game.</source>
        <translation>游戏修复未完成：
%1
启动器未对游戏做任何更改。</translation>
    </message>
    <message>
        <source>The game could not be installed:
%1</source>
        <translation>无法安装游戏：
%1</translation>
    </message>
    <message>
        <source>The launcher did not run an installer of the game:
%1
The game keeps the build it had. Trying again will not help: click REPAIR. The repair restores the game&apos;s files and runs the installers that have not run yet.</source>
        <translation>启动器未运行游戏的一个安装程序：
%1
游戏保留原有版本。重试无济于事：请点击“修复”。修复会还原游戏文件，并运行尚未运行的安装程序。</translation>
    </message>
</context>
<context>
    <name>MainWindowContent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/MainWindowContent.qml" line="+84"/>
        <source>Home</source>
        <translation>首页</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Library</source>
        <translation>游戏库</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Game</source>
        <translation>游戏</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>News</source>
        <translation>新闻</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Store</source>
        <translation>商店</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>All news</source>
        <translation>全部新闻</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Extracting</source>
        <translation>正在解压</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repairing</source>
        <translation>正在修复</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Downloading</source>
        <translation>正在下载</translation>
    </message>
</context>
<context>
    <name>MaintenanceWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/MaintenanceWindow.qml" line="+137"/>
        <source>You will be able to play the game after maintenance is finished.</source>
        <translation>维护结束后即可进入游戏。</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>NewsScreen</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/NewsWindow/NewsScreen.qml" line="+31"/>
        <source>Cannot load the news article — please try again later.</source>
        <translation>无法加载新闻文章，请稍后重试。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot load the list of news articles — please try again later.</source>
        <translation>无法加载新闻列表，请稍后重试。</translation>
    </message>
</context>
<context>
    <name>NoBrowserMessage</name>
    <message>
        <location filename="../../uiassets/qml/UI/NoBrowserMessage.qml" line="+14"/>
        <source>This content cannot be shown: the built-in browser could not be started.
Games, installation, Play and settings work without it.</source>
        <translation>无法显示此内容：内置浏览器无法启动。
游戏、安装、开始游戏和设置无需它即可使用。</translation>
    </message>
</context>
<context>
    <name>NotEnoughDiskSpaceWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorWindows/NotEnoughDiskSpaceWindow.qml" line="+40"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Try again</source>
        <translation>重试</translation>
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
        <translation>全部新闻</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>Cannot load the news article — please try again later.</source>
        <translation>无法加载新闻文章，请稍后重试。</translation>
    </message>
</context>
<context>
    <name>OpenUrlExternallyWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/OpenUrlExternallyWindow.qml" line="+23"/>
        <source>Opening the website in your browser...</source>
        <translation>正在浏览器中打开网站...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the page does not open automatically, please copy and paste the link into the browser.</source>
        <translation>如果页面没有自动打开，请将链接复制并粘贴到浏览器中。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You will be redirected to the website in a few seconds. If it does not happen automatically, please copy and paste the link into the browser.</source>
        <translation>几秒钟后将跳转到网站。如果没有自动跳转，请将链接复制并粘贴到浏览器中。</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Copy link</source>
        <translation>复制链接</translation>
    </message>
</context>
<context>
    <name>OptionsButton</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/OptionsButton.qml" line="+48"/>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Install</source>
        <translation>安装</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Community</source>
        <translation>社区</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Support</source>
        <translation>客服</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Repair</source>
        <translation>修复</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Uninstall</source>
        <translation>卸载</translation>
    </message>
</context>
<context>
    <name>PlatformLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/PlatformLogin/PlatformLoginWindow.qml" line="+17"/>
        <source>Authorization in progress</source>
        <translation>正在授权</translation>
    </message>
    <message>
        <location line="+54"/>
        <location line="+198"/>
        <source>Authentication failed.</source>
        <translation>身份验证失败。</translation>
    </message>
    <message>
        <location line="-198"/>
        <location line="+33"/>
        <source>Error: </source>
        <translation>错误： </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The email could not be sent.</source>
        <translation>邮件发送失败。</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter your email address</source>
        <translation>请输入邮箱地址</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Email sent</source>
        <translation>邮件已发送</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>We’ll send a confirmation email to this address</source>
        <translation>我们将向此地址发送确认邮件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please check your email and confirm the registration. 

After that, launch the game again.</source>
        <translation>请查收邮件并确认注册。

然后重新启动游戏。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Invalid email address</source>
        <translation>邮箱地址无效</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading...</source>
        <translation>正在加载...</translation>
    </message>
</context>
<context>
    <name>RedeemWindow</name>
    <message>
        <location filename="../../uiassets/qml/RedeemWindow/RedeemWindow.qml" line="+68"/>
        <source>You can&apos;t redeem an empty key</source>
        <translation>请输入激活码</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key redemption failed. Check if the key is correct or contact support.</source>
        <translation>激活码兑换失败。请检查激活码是否正确，或联系客服。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have already activated this game package</source>
        <translation>您已激活过此游戏包</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This key is invalid, please try another one</source>
        <translation>此激活码无效，请尝试其他激活码</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Key Redemption</source>
        <translation>兑换激活码</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Enter game key</source>
        <translation>输入游戏激活码</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Thank you!</source>
        <translation>谢谢！</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>You now own the game. It is ready for installation.</source>
        <translation>您已拥有此游戏，现在可以安装了。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Loading...</source>
        <translation>正在加载...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Redeem</source>
        <translation>兑换</translation>
    </message>
</context>
<context>
    <name>RegionsComboBox</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/RegionsComboBox.qml" line="+49"/>
        <source>Loading...</source>
        <translation>正在加载...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Region</source>
        <translation>区域</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Changing region will affect your in-game purchases, characters and game patches</source>
        <translation>更改区域将影响您的游戏内购买、角色和游戏补丁</translation>
    </message>
</context>
<context>
    <name>RequestRestartWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/RequestRestartWindow.qml" line="+14"/>
        <source>Restart required</source>
        <translation>需要重启</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Some changes will take effect after you restart launcher.</source>
        <translation>部分更改将在重启启动器后生效。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Restart now</source>
        <translation>立即重启</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Restart later</source>
        <translation>稍后重启</translation>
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
        <translation>设置</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Account</source>
        <translation>账号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Reset to defaults</source>
        <translation>恢复默认设置</translation>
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
        <translation>绑定社交账号
寻找一起玩的好友</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Connect %1</source>
        <translation>绑定 %1</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Don’t show this window again</source>
        <translation>不再显示此窗口</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
</context>
<context>
    <name>SocialList</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/SocialList.qml" line="+75"/>
        <location filename="../../uiassets/qml/SocialLinkingWindow/SocialList.qml" line="+68"/>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
</context>
<context>
    <name>StorePage</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/StoreWindow/StorePage.qml" line="+17"/>
        <source>Forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Back</source>
        <translation>后退</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Cannot load Steam overlay</source>
        <translation>无法加载 Steam 界面</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot load store</source>
        <translation>无法加载商店</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Please wait — the store will now open without using Steam overlay</source>
        <translation>请稍候，商店将不通过 Steam 界面打开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Something went wrong...</source>
        <translation>出了点问题...</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Refresh page</source>
        <translation>刷新页面</translation>
    </message>
</context>
<context>
    <name>StoreScreen</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/StoreWindow/StoreScreen.qml" line="+115"/>
        <source>Next</source>
        <translation>前进</translation>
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
        <translation>Zivivode 已隐藏到系统托盘</translation>
    </message>
</context>
<context>
    <name>UninstallWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/UninstallWindow.qml" line="+34"/>
        <source>Uninstall the game?</source>
        <translation>要卸载游戏吗？</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Are you sure you want to uninstall %1? 

 Uninstalling the game will clear the content in the folder: 
 %2</source>
        <translation>确定要卸载 %1 吗？

卸载游戏将清除以下文件夹中的内容：
%2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Uninstall</source>
        <translation>卸载</translation>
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
        <translation>进度：%1% </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Downloading launcher update</source>
        <translation>正在下载启动器更新</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unpacking launcher update</source>
        <translation>正在解压启动器更新</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checking for updates</source>
        <translation>正在检查更新</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Update</source>
        <translation>更新</translation>
    </message>
</context>
</TS>
