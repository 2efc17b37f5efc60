<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>AboutSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/AboutSection.qml" line="+63"/>
        <source>Show license</source>
        <translation>ライセンスを表示</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/AccountSection.qml" line="+121"/>
        <source>Username</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Hide email</source>
        <translation>メールアドレスを隠す</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Social accounts</source>
        <translation>ソーシャルアカウント</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Name is missing</source>
        <translation>名前が未設定です</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Disconnect</source>
        <translation>連携解除</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Add social network</source>
        <translation>SNSを追加</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add another network</source>
        <translation>別のSNSを追加</translation>
    </message>
</context>
<context>
    <name>AdvertisingBanner</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/AdBanners/AdvertisingBanner.qml" line="+332"/>
        <source>%1d %2h %3m </source>
        <translation>%1日 %2時間 %3分 </translation>
    </message>
</context>
<context>
    <name>AskPermissionsWindow</name>
    <message>
        <location filename="../../uiassets/qml/AskPermissionsWindow/AskPermissionsWindow.qml" line="+14"/>
        <source>Allow</source>
        <translation>許可</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard</source>
        <translation>拒否</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You need to allow Zivivode to make changes to your PC in order to operate correctly. Clicking &lt;strong&gt;Allow&lt;/strong&gt; will ask your system for administrator rights to prepare Zivivode&apos;s folder: you may be asked for an administrator&apos;s password. Clicking &lt;strong&gt;Discard&lt;/strong&gt; will close Zivivode.</source>
        <translation>Zivivode を正しく動作させるには、PC への変更を許可する必要があります。&lt;strong&gt;許可&lt;/strong&gt;をクリックすると、Zivivode のフォルダーを準備するためにシステムに管理者権限を要求します。その際、管理者のパスワードの入力を求められる場合があります。&lt;strong&gt;拒否&lt;/strong&gt;をクリックすると Zivivode が終了します。</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Info</source>
        <translation>お知らせ</translation>
    </message>
</context>
<context>
    <name>BasePart</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/BasePart.qml" line="+31"/>
        <source>Sign in with %1</source>
        <translation>%1でサインイン</translation>
    </message>
    <message>
        <location line="+205"/>
        <source>Email</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Username</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Remember me</source>
        <translation>ログイン状態を保持</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>LOADING</source>
        <translation>読み込み中</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SIGN IN</source>
        <translation>サインイン</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Could not connect to the server. Please check your internet connection and try again.</source>
        <translation>サーバーに接続できませんでした。インターネット接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <location line="-161"/>
        <source>Enter at least %1 characters</source>
        <extracomment>Under the password field; %1 is 6.</extracomment>
        <translation>%1文字以上入力してください</translation>
    </message>
</context>
<context>
    <name>DisconnectAccountWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/DisconnectAccountWindow.qml" line="+14"/>
        <source>Disconnect account</source>
        <translation>アカウントの連携解除</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Are you sure you want to disconnect your %1 account from Zivivode?</source>
        <translation>%1 アカウントと Zivivode の連携を解除しますか？</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Disconnect</source>
        <translation>連携解除</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>DravoLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/DravoLoginWindow/DravoLoginWindow.qml" line="+12"/>
        <source>Check your Dravo client</source>
        <translation>Dravo クライアントを確認してください</translation>
    </message>
</context>
<context>
    <name>Dummy</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/Dummy.qml" line="+24"/>
        <source>There are no games yet. Please come back later.</source>
        <translation>まだゲームがありません。後でもう一度ご確認ください。</translation>
    </message>
</context>
<context>
    <name>ErrorReportWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorReportWindow/ErrorReportWindow.qml" line="+41"/>
        <source>Error report</source>
        <translation>エラーレポート</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Sending error data</source>
        <translation>エラー情報を送信中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A fatal error has occured. The application will be closed.</source>
        <translation>致命的なエラーが発生しました。アプリケーションを終了します。</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Report an issue</source>
        <translation>問題を報告</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ErrorWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/ErrorWindow.qml" line="+14"/>
        <source>Authorization error. Please log in once again.</source>
        <translation>認証エラーです。もう一度ログインしてください。</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>FileErrorWindow</name>
    <message>
        <location filename="../../uiassets/qml/FileErrorWindow/FileErrorWindow.qml" line="+28"/>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GameAccessItem</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/GameAccessItem.qml" line="+27"/>
        <source>Loading game access details...</source>
        <translation>ゲームのアクセス情報を読み込み中...</translation>
    </message>
</context>
<context>
    <name>GameComponent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/GameComponent.qml" line="+126"/>
        <source>Please close the following applications and try to repair the game once again:</source>
        <translation>次のアプリケーションを終了してから、もう一度ゲームの修復をお試しください:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please close the following applications and try to uninstall the game once again:</source>
        <translation>次のアプリケーションを終了してから、もう一度ゲームのアンインストールをお試しください:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Game files are being removed right now. Please try to uninstall the game again in a moment.</source>
        <translation>ゲームファイルを削除しています。しばらくしてからもう一度アンインストールしてください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing was removed: another disk is mounted inside the game&apos;s folder, at:
%1
The game stays installed. Unmount that disk, then choose Uninstall again.</source>
        <translation>何も削除されませんでした。ゲームのフォルダー内の次の場所に別のディスクがマウントされています:
%1
ゲームはインストールされたままです。そのディスクをアンマウントしてから、もう一度「アンインストール」を選んでください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing was removed: the launcher could not lock the game&apos;s folder, so another launcher could change it at the same time:
%1
The game stays installed.</source>
        <translation>何も削除されませんでした。ランチャーがゲームのフォルダーをロックできず、別のランチャーが同時に変更できる状態でした:
%1
ゲームはインストールされたままです。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Another launcher is working on this game&apos;s files. Please try to uninstall the game again once it has finished.</source>
        <translation>別のランチャーがこのゲームのファイルを処理しています。完了してから、もう一度ゲームのアンインストールをお試しください。</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>INSTALL</source>
        <translation>インストール</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BUSY</source>
        <translation>処理中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PLAY</source>
        <translation>プレイ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IN GAME</source>
        <translation>プレイ中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UPDATE</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>REPAIR</source>
        <translation>修復</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Buy</source>
        <translation>購入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Processing</source>
        <translation>処理中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UNDER MAINTENANCE</source>
        <translation>メンテナンス中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PLAY IN STEAM</source>
        <translation>STEAMでプレイ</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Checking for updates...</source>
        <translation>アップデートを確認中...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applying patch: %1%</source>
        <translation>パッチを適用中: %1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applying patches, %1 of %2: %3%</source>
        <translation>パッチを適用中 (%1/%2): %3%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uninstalling: %1%</source>
        <translation>アンインストール中: %1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extracting: %1% %2 Mb remaining</source>
        <translation>展開中: %1%（残り %2 MB）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verifying files: %1%</source>
        <translation>ファイルを検証中: %1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installing additional software</source>
        <translation>追加のソフトウェアをインストール中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting for your permission to install additional software</source>
        <translation>追加のソフトウェアのインストール許可を待っています</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repairing data: %1 MB remaining</source>
        <translation>データを修復中（残り %1 MB）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No data has arrived for a while. Trying again</source>
        <extracomment>A download gets no data; the launcher waits for them and asks again.</extracomment>
        <translation>しばらくデータが届いていません。再試行しています</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading: %1 of %2 MB at %3 %4, peers: %5, seeds: %6</source>
        <translation>ダウンロード中: %1 / %2 MB（%3 %4、ピア: %5、シード: %6）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading: %1 of %2 MB, at %3 %4</source>
        <translation>ダウンロード中: %1 / %2 MB（%3 %4）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloading: %1 of %2 MB, peers: %3, seeds: %4</source>
        <extracomment>Before the download has measured its speed.</extracomment>
        <translation>ダウンロード中: %1 / %2 MB（ピア: %3、シード: %4）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloading: %1 of %2 MB</source>
        <extracomment>Before the download has measured its speed.</extracomment>
        <translation>ダウンロード中: %1 / %2 MB</translation>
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
        <translation>サポート</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Terms of service</source>
        <translation>利用規約</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Privacy Policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>The game is already running under your account. Please change the password if you didn’t run the game.</source>
        <translation>このアカウントでゲームがすでに起動しています。心当たりがない場合はパスワードを変更してください。</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Redeem key</source>
        <translation>キーを引き換える</translation>
    </message>
</context>
<context>
    <name>GameInstallWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/GameInstallWindow.qml" line="+141"/>
        <source>You cannot install the game to the folder that already contains files. Please select another disk or clear the current folder.</source>
        <translation>ファイルが入っているフォルダーにはゲームをインストールできません。別のディスクを選択するか、フォルダーを空にしてください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You do not have permission to install the game into the selected folder. Select another disk or run Zivivode as an administrator.</source>
        <translation>選択したフォルダーにゲームをインストールする権限がありません。別のディスクを選択するか、管理者として Zivivode を実行してください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Something impossible happened</source>
        <translation>ありえないことが起きました</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Installation path</source>
        <translation>インストール先</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Create a shortcut in the Start Menu</source>
        <translation>スタートメニューにショートカットを作成</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create a menu entry</source>
        <translation>メニュー項目を作成</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Required disk space</source>
        <translation>必要なディスク容量</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Getting data size...</source>
        <translation>データサイズを取得中...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data size unknown</source>
        <translation>データサイズ不明</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>(available %1)</source>
        <translation>（空き容量 %1）</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Install</source>
        <translation>インストール</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Select installation path</source>
        <translation>インストール先を選択</translation>
    </message>
</context>
<context>
    <name>GameStartErrorWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorWindows/GameStartErrorWindow.qml" line="+13"/>
        <source>A connection error occurred. Please check your network devices and start the game again.</source>
        <translation>接続エラーが発生しました。ネットワーク機器を確認し、ゲームをもう一度起動してください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The executable file of the game is not defined. Please contact support.</source>
        <translation>ゲームの実行ファイルが指定されていません。サポートにお問い合わせください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The executable file of the game was not found. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>ゲームの実行ファイルが見つかりません。Steam でゲームファイルの整合性を確認するか、サポートにお問い合わせください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The defined executable file is invalid. Please contact support.</source>
        <translation>指定された実行ファイルが無効です。サポートにお問い合わせください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An unexpected error occurred when starting the game. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>ゲームの起動中に予期しないエラーが発生しました。Steam でゲームファイルの整合性を確認するか、サポートにお問い合わせください。</translation>
    </message>
</context>
<context>
    <name>GameUpdateNotification</name>
    <message>
        <location filename="../../uiassets/qml/UI/GameUpdateNotification.qml" line="+40"/>
        <source>A new game version is available.</source>
        <translation>ゲームの新しいバージョンがあります。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update now</source>
        <translation>今すぐアップデート</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Later</source>
        <translation>後で</translation>
    </message>
</context>
<context>
    <name>GameUpdateWindow</name>
    <message>
        <location filename="../../uiassets/qml/UI/GameUpdateWindow.qml" line="+9"/>
        <location line="+8"/>
        <source>0 bytes</source>
        <translation>0 バイト</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update game</source>
        <translation>ゲームのアップデート</translation>
    </message>
    <message>
        <location line="+60"/>
        <source> An update (%1) is available for this game.</source>
        <translation> このゲームのアップデート（%1）があります。</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update now</source>
        <translation>今すぐアップデート</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/GeneralSection.qml" line="+69"/>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Hide launcher in tray</source>
        <translation>ランチャーをトレイに格納</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Use hardware acceleration</source>
        <translation>ハードウェアアクセラレーションを使用</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remember me</source>
        <translation>ログイン状態を保持</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Downloads</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Use a P2P connection</source>
        <translation>P2P 接続を使用</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Update game when launcher starts</source>
        <translation>ランチャー起動時にゲームをアップデート</translation>
    </message>
</context>
<context>
    <name>HTMLGamePage</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HTMLGamePage.qml" line="+77"/>
        <source>Could not load the page content.</source>
        <translation>ページを読み込めませんでした。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
</context>
<context>
    <name>HTMLTab</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HTMLTab.qml" line="+69"/>
        <source>Could not load the page content.</source>
        <translation>ページを読み込めませんでした。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
</context>
<context>
    <name>HomeComponent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HomeComponent.qml" line="+90"/>
        <source>Could not load the page content.
Please try again later.</source>
        <translation>ページを読み込めませんでした。
しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
</context>
<context>
    <name>InfoWindow</name>
    <message>
        <source>Info</source>
        <translation>お知らせ</translation>
    </message>
</context>
<context>
    <name>JwtLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/JwtLoginWindow/JwtLoginWindow.qml" line="+62"/>
        <source>Authentication failed.
Details: %1.</source>
        <translation>認証に失敗しました。
詳細: %1。</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Close Zivivode</source>
        <translation>Zivivode を閉じる</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Loading game access details...</source>
        <translation>ゲームのアクセス情報を読み込み中...</translation>
    </message>
</context>
<context>
    <name>LicenseWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/LicenseWindow.qml" line="+28"/>
        <source>License agreement</source>
        <translation>ライセンス</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Close</source>
        <translation>閉じる</translation>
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
        <translation>ユーザーID #</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>Online</source>
        <translation>オンライン</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Away</source>
        <translation>退席中</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Log out</source>
        <translation>ログアウト</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/LoginWindow.qml" line="+37"/>
        <source>You need to solve the CAPTCHA to continue</source>
        <translation>続行するには CAPTCHA を解いてください</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Incorrect email/username or password.</source>
        <translation>メールアドレス/ユーザー名またはパスワードが正しくありません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Account not activated. Please confirm the email.</source>
        <translation>アカウントが有効化されていません。メールアドレスを確認してください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signing in via username/password not allowed.</source>
        <translation>ユーザー名とパスワードによるサインインは許可されていません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User banned.</source>
        <translation>このユーザーは利用停止されています。</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>Social authentication failed.</source>
        <translation>SNS での認証に失敗しました。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There was a problem with your request: &apos;%1&apos;. Please try again.</source>
        <translation>リクエストで問題が発生しました:「%1」。もう一度お試しください。</translation>
    </message>
    <message>
        <location line="+154"/>
        <source>Please read and accept the Privacy Policy opened in your browser and sign in again.</source>
        <translation>ブラウザーで開いたプライバシーポリシーを読んで同意し、もう一度サインインしてください。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the page does not open automatically, please copy and paste the link into the browser.</source>
        <translation>ページが自動で開かない場合は、リンクをコピーしてブラウザーに貼り付けてください。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Could not open your browser. Please copy the link and paste it into the browser to sign in.</source>
        <translation>ブラウザーを開けませんでした。リンクをコピーしてブラウザーに貼り付け、サインインしてください。</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Info</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The sign-in link still works until you start a new sign-in: if you copied it, paste it into your browser to sign in.</source>
        <translation>新しいサインインを始めるまで、サインイン用のリンクは有効です。コピーした場合は、ブラウザーに貼り付けてサインインしてください。</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Forgot your password?</source>
        <translation>パスワードをお忘れですか？</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Create an account</source>
        <translation>アカウントを作成</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Some games are not available for playing due to maintenance</source>
        <translation>メンテナンスのため、一部のゲームはプレイできません</translation>
    </message>
</context>
<context>
    <name>MailruLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/MailruLoginWindow/MailruLoginWindow.qml" line="+13"/>
        <source>Authentication in progress</source>
        <translation>認証中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check your Mail.ru client</source>
        <translation>Mail.ru クライアントを確認してください</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/MainWindow.qml" line="+391"/>
        <source>Please close the following applications and try to update the game once again:</source>
        <translation>次のアプリケーションを終了してから、もう一度ゲームのアップデートをお試しください:</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>and %1 more</source>
        <translation>ほか %1 件</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>(the launcher&apos;s log names them)</source>
        <translation>（ランチャーのログにファイル名が記録されています）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The repair of the game did not complete:
%1
These files of the game are still missing or damaged:
%2
The game cannot be played until a repair completes. Please try again later; if the repair fails again, contact support and send them the launcher&apos;s log from:
%3</source>
        <translation>ゲームの修復が完了しませんでした:
%1
次のゲームのファイルがまだ見つからないか、破損しています:
%2
修復が完了するまでゲームはプレイできません。しばらくしてからもう一度お試しください。修復が再び失敗する場合は、サポートに連絡し、次の場所にあるランチャーのログを送ってください:
%3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The update of the game did not complete:
%1
The launcher could not put back these files of the game:
%2
The game is now neither the build it had nor the new one and cannot be played. Click REPAIR: the repair restores the game&apos;s files.</source>
        <translation>ゲームのアップデートが完了しませんでした:
%1
ランチャーは次のゲームのファイルを元に戻せませんでした:
%2
ゲームは以前のバージョンでも新しいバージョンでもない状態になり、プレイできません。「修復」をクリックしてください。修復するとゲームのファイルが復元されます。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The repair of the game stopped before it ended:
%1
The launcher had begun to write the game&apos;s files, and no repair has completed since, so the game cannot be played until one does. REPAIR starts the repair again: please try again later; if the repair fails again, contact support and send them the launcher&apos;s log from:
%2</source>
        <translation>ゲームの修復が途中で停止しました:
%1
ランチャーがゲームのファイルの書き込みを始めてから修復が一度も完了していないため、修復が完了するまでゲームはプレイできません。「修復」をクリックすると修復をやり直せます。しばらくしてからもう一度お試しください。修復が再び失敗する場合は、サポートに連絡し、次の場所にあるランチャーのログを送ってください:
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update of the game stopped before it ended:
%1
It was writing the whole game and had begun to write its files, so the game is now neither the build it had nor the new one and cannot be played. Click REPAIR: the repair writes the game&apos;s files again.</source>
        <translation>ゲームのアップデートが途中で停止しました:
%1
ゲーム全体を書き込む途中で、ファイルの書き込みが始まっていたため、ゲームは以前のバージョンでも新しいバージョンでもない状態になり、プレイできません。「修復」をクリックしてください。修復するとゲームのファイルが書き込み直されます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1
The launcher&apos;s record of what the update had changed could not be trusted, so nothing was put back. The game cannot be played until a repair completes. Click REPAIR: the repair restores the game&apos;s files.</source>
        <translation>%1
アップデートで変更された内容についてのランチャーの記録が信頼できなかったため、何も元に戻していません。修復が完了するまでゲームはプレイできません。「修復」をクリックしてください。修復するとゲームのファイルが復元されます。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1
The launcher could not lock the game&apos;s folder, so nothing was put back. The game cannot be played until a repair completes, and a repair too needs a folder the launcher can lock: move the game to a folder on another disk, then click REPAIR.</source>
        <translation>%1
ランチャーがゲームのフォルダーをロックできなかったため、何も元に戻していません。修復が完了するまでゲームはプレイできません。修復にもランチャーがロックできるフォルダーが必要です。ゲームを別のディスク上のフォルダーに移動してから、「修復」をクリックしてください。</translation>
    </message>
    <message>
        <location line="+218"/>
        <source>The update could not reach the server. Please check your internet connection and try again; the update will go on from what it has already downloaded.
The installed version of the game stays as it was and can still be played.</source>
        <translation>アップデートがサーバーに接続できませんでした。インターネット接続を確認してもう一度お試しください。アップデートはダウンロード済みの部分から再開されます。
インストール済みのゲームのバージョンはそのままで、引き続きプレイできます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update could not reach the server. Please check your internet connection and try again; the update will go on from what it has already downloaded.
The installed version of the game stays as it was.</source>
        <translation>アップデートがサーバーに接続できませんでした。インターネット接続を確認してもう一度お試しください。アップデートはダウンロード済みの部分から再開されます。
インストール済みのゲームのバージョンはそのままです。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not repair the game. Please check your internet connection and try again.</source>
        <translation>ゲームを修復できませんでした。インターネット接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not update the game. Please check your internet connection and try again.</source>
        <translation>ゲームをアップデートできませんでした。インターネット接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not install the game. Please check your internet connection and try again.</source>
        <translation>ゲームをインストールできませんでした。インターネット接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The repair of the game did not complete: the launcher did not run an installer of the game:
%1
Another repair will not help. Please contact support and send them the launcher&apos;s log from:
%2</source>
        <translation>ゲームの修復が完了しませんでした。ランチャーはゲームのインストーラーの 1 つを実行しませんでした:
%1
もう一度修復しても解決しません。サポートに連絡し、次の場所にあるランチャーのログを送ってください:
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The repair of the game did not complete:
%1
Please try again later. If the repair fails again, contact support and send them the launcher&apos;s log from:
%2</source>
        <translation>ゲームの修復が完了しませんでした:
%1
しばらくしてからもう一度お試しください。修復が再び失敗する場合は、サポートに連絡し、次の場所にあるランチャーのログを送ってください:
%2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The update of the game did not complete:
%1
The installed version of the game stays as it was and can still be played.</source>
        <translation>ゲームのアップデートが完了しませんでした:
%1
インストール済みのゲームのバージョンはそのままで、引き続きプレイできます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update of the game did not complete:
%1
The installed version of the game stays as it was. UPDATE starts the update again.</source>
        <translation>ゲームのアップデートが完了しませんでした:
%1
インストール済みのゲームのバージョンはそのままです。「アップデート」をクリックするとアップデートをやり直せます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update of the game did not complete:
%1
The installed version of the game stays as it was.</source>
        <translation>ゲームのアップデートが完了しませんでした:
%1
インストール済みのゲームのバージョンはそのままです。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Game installation failed with error
%1
Please, try again.</source>
        <translation>ゲームのインストール中にエラーが発生しました:
%1
もう一度お試しください。</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>This web game cannot start: the built-in browser could not be started.</source>
        <translation>このウェブゲームを開始できません: 内蔵ブラウザーを起動できませんでした。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Game starting failed with error: Invalid game URL. Please contact support.</source>
        <translation>ゲームを起動できませんでした: ゲームの URL が無効です。サポートにお問い合わせください。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Some of the game&apos;s files could not be removed. They are still in:
%1
You can delete them yourself.</source>
        <translation>ゲームの一部のファイルを削除できませんでした。次の場所に残っています:
%1
ご自身で削除できます。</translation>
    </message>
    <message>
        <location line="+153"/>
        <source>Can’t close launcher while game is running</source>
        <translation>ゲームの実行中はランチャーを閉じられません</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Additional software is required to proceed with the game update. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will run the publisher&apos;s installer with administrator rights: your system may ask you for an administrator&apos;s password.</source>
        <translation>ゲームのアップデートを続けるには追加のソフトウェアが必要です。&lt;strong&gt;続行&lt;/strong&gt;をクリックすると、パブリッシャーのインストーラーが管理者権限で実行されます。その際、システムから管理者のパスワードの入力を求められる場合があります。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Additional software is required to proceed with the game repair. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will run the publisher&apos;s installer with administrator rights: your system may ask you for an administrator&apos;s password.</source>
        <translation>ゲームの修復を続けるには追加のソフトウェアが必要です。&lt;strong&gt;続行&lt;/strong&gt;をクリックすると、パブリッシャーのインストーラーが管理者権限で実行されます。その際、システムから管理者のパスワードの入力を求められる場合があります。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Additional software is required to proceed with game installation. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will run the publisher&apos;s installer with administrator rights: your system may ask you for an administrator&apos;s password.</source>
        <translation>ゲームのインストールを続けるには追加のソフトウェアが必要です。&lt;strong&gt;続行&lt;/strong&gt;をクリックすると、パブリッシャーのインストーラーが管理者権限で実行されます。その際、システムから管理者のパスワードの入力を求められる場合があります。</translation>
    </message>
    <message>
        <location line="-271"/>
        <source>The launcher did not run an installer of the game:
%1
The game keeps the build it had. Trying again will not help: choose Options, then Repair. The repair restores the game&apos;s files and runs the installers that have not run yet.</source>
        <translation>ランチャーはゲームのインストーラーの 1 つを実行しませんでした:
%1
ゲームは以前のバージョンのままです。再試行しても解決しません。「オプション」から「修復」を選んでください。修復するとゲームのファイルが復元され、まだ実行されていないインストーラーが実行されます。</translation>
    </message>
    <message>
        <source>%1
It was repairing the game, or updating it with every file of the game, and no repair has completed since, so the game cannot be played until one does. Click REPAIR to carry on with the repair: it writes the game&apos;s files again.</source>
        <translation>%1
ゲームの修復、またはゲームの全ファイルによるアップデートの途中で、その後修復が完了していないため、修復が完了するまでゲームはプレイできません。「修復」をクリックして修復を続けてください。修復するとゲームのファイルが書き込み直されます。</translation>
    </message>
    <message>
        <source>The repair of the game did not complete:
%1
The launcher changed nothing in the game.</source>
        <translation>ゲームの修復が完了しませんでした:
%1
ランチャーはゲームを何も変更していません。</translation>
    </message>
    <message>
        <source>The game could not be installed:
%1</source>
        <translation>ゲームをインストールできませんでした:
%1</translation>
    </message>
    <message>
        <source>The launcher did not run an installer of the game:
%1
The game keeps the build it had. Trying again will not help: click REPAIR. The repair restores the game&apos;s files and runs the installers that have not run yet.</source>
        <translation>ランチャーはゲームのインストーラーの 1 つを実行しませんでした:
%1
ゲームは以前のバージョンのままです。再試行しても解決しません。「修復」をクリックしてください。修復するとゲームのファイルが復元され、まだ実行されていないインストーラーが実行されます。</translation>
    </message>
</context>
<context>
    <name>MainWindowContent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/MainWindowContent.qml" line="+84"/>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Library</source>
        <translation>ライブラリ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Game</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>News</source>
        <translation>ニュース</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Store</source>
        <translation>ストア</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>All news</source>
        <translation>すべてのニュース</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Extracting</source>
        <translation>展開中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repairing</source>
        <translation>修復中</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Downloading</source>
        <translation>ダウンロード中</translation>
    </message>
</context>
<context>
    <name>MaintenanceWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/MaintenanceWindow.qml" line="+137"/>
        <source>You will be able to play the game after maintenance is finished.</source>
        <translation>メンテナンス終了後にプレイできるようになります。</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>NewsScreen</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/NewsWindow/NewsScreen.qml" line="+31"/>
        <source>Cannot load the news article — please try again later.</source>
        <translation>ニュース記事を読み込めません。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot load the list of news articles — please try again later.</source>
        <translation>ニュース一覧を読み込めません。しばらくしてからもう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>NoBrowserMessage</name>
    <message>
        <location filename="../../uiassets/qml/UI/NoBrowserMessage.qml" line="+14"/>
        <source>This content cannot be shown: the built-in browser could not be started.
Games, installation, Play and settings work without it.</source>
        <translation>このコンテンツを表示できません: 内蔵ブラウザーを起動できませんでした。
ゲーム、インストール、プレイ、設定はブラウザーなしで使用できます。</translation>
    </message>
</context>
<context>
    <name>NotEnoughDiskSpaceWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorWindows/NotEnoughDiskSpaceWindow.qml" line="+40"/>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Discard</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>OneNewsScreen</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/NewsWindow/OneNewsScreen.qml" line="+104"/>
        <source>All news</source>
        <translation>すべてのニュース</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>Cannot load the news article — please try again later.</source>
        <translation>ニュース記事を読み込めません。しばらくしてからもう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>OpenUrlExternallyWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/OpenUrlExternallyWindow.qml" line="+23"/>
        <source>Opening the website in your browser...</source>
        <translation>ブラウザーでウェブサイトを開いています...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the page does not open automatically, please copy and paste the link into the browser.</source>
        <translation>ページが自動で開かない場合は、リンクをコピーしてブラウザーに貼り付けてください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You will be redirected to the website in a few seconds. If it does not happen automatically, please copy and paste the link into the browser.</source>
        <translation>数秒後にウェブサイトへ移動します。自動で移動しない場合は、リンクをコピーしてブラウザーに貼り付けてください。</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Copy link</source>
        <translation>リンクをコピー</translation>
    </message>
</context>
<context>
    <name>OptionsButton</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/OptionsButton.qml" line="+48"/>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Install</source>
        <translation>インストール</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Community</source>
        <translation>コミュニティ</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Support</source>
        <translation>サポート</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Repair</source>
        <translation>修復</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Uninstall</source>
        <translation>アンインストール</translation>
    </message>
</context>
<context>
    <name>PlatformLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/PlatformLogin/PlatformLoginWindow.qml" line="+17"/>
        <source>Authorization in progress</source>
        <translation>認証中</translation>
    </message>
    <message>
        <location line="+54"/>
        <location line="+198"/>
        <source>Authentication failed.</source>
        <translation>認証に失敗しました。</translation>
    </message>
    <message>
        <location line="-198"/>
        <location line="+33"/>
        <source>Error: </source>
        <translation>エラー: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The email could not be sent.</source>
        <translation>メールを送信できませんでした。</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter your email address</source>
        <translation>メールアドレスを入力してください</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Email sent</source>
        <translation>メールを送信しました</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>We’ll send a confirmation email to this address</source>
        <translation>このアドレスに確認メールを送信します</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please check your email and confirm the registration. 

After that, launch the game again.</source>
        <translation>メールを確認して、登録を完了してください。

その後、もう一度ゲームを起動してください。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Invalid email address</source>
        <translation>メールアドレスが無効です</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Email</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
</context>
<context>
    <name>RedeemWindow</name>
    <message>
        <location filename="../../uiassets/qml/RedeemWindow/RedeemWindow.qml" line="+68"/>
        <source>You can&apos;t redeem an empty key</source>
        <translation>キーが入力されていません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key redemption failed. Check if the key is correct or contact support.</source>
        <translation>キーを引き換えられませんでした。キーが正しいか確認するか、サポートにお問い合わせください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have already activated this game package</source>
        <translation>このゲームパッケージはすでに有効化されています</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This key is invalid, please try another one</source>
        <translation>このキーは無効です。別のキーをお試しください</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Key Redemption</source>
        <translation>キーの引き換え</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Enter game key</source>
        <translation>ゲームキーを入力</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Thank you!</source>
        <translation>ありがとうございます！</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>You now own the game. It is ready for installation.</source>
        <translation>ゲームを入手しました。インストールできます。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Redeem</source>
        <translation>引き換える</translation>
    </message>
</context>
<context>
    <name>RegionsComboBox</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/RegionsComboBox.qml" line="+49"/>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Region</source>
        <translation>リージョン</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Changing region will affect your in-game purchases, characters and game patches</source>
        <translation>リージョンを変更すると、ゲーム内購入、キャラクター、ゲームのパッチに影響します</translation>
    </message>
</context>
<context>
    <name>RequestRestartWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/RequestRestartWindow.qml" line="+14"/>
        <source>Restart required</source>
        <translation>再起動が必要です</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Some changes will take effect after you restart launcher.</source>
        <translation>一部の変更はランチャーの再起動後に反映されます。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Restart now</source>
        <translation>今すぐ再起動</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Restart later</source>
        <translation>後で再起動</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>サウンド</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chat</source>
        <translation>チャット</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Reset to defaults</source>
        <translation>初期設定に戻す</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>SocialLinkingWindow</name>
    <message>
        <location filename="../../uiassets/qml/SocialLinkingWindow/SocialLinkingWindow.qml" line="+85"/>
        <source>Connect your social networks
and find friends to play with</source>
        <translation>SNS を連携して
一緒に遊ぶフレンドを見つけよう</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Connect %1</source>
        <translation>%1と連携</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Don’t show this window again</source>
        <translation>今後このウィンドウを表示しない</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
</context>
<context>
    <name>SocialList</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/SocialList.qml" line="+75"/>
        <location filename="../../uiassets/qml/SocialLinkingWindow/SocialList.qml" line="+68"/>
        <source>Search</source>
        <translation>検索</translation>
    </message>
</context>
<context>
    <name>StorePage</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/StoreWindow/StorePage.qml" line="+17"/>
        <source>Forward</source>
        <translation>進む</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Refresh</source>
        <translation>再読み込み</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Cannot load Steam overlay</source>
        <translation>Steam オーバーレイを読み込めません</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot load store</source>
        <translation>ストアを読み込めません</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Please wait — the store will now open without using Steam overlay</source>
        <translation>お待ちください。Steam オーバーレイを使わずにストアを開きます</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Something went wrong...</source>
        <translation>問題が発生しました...</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Refresh page</source>
        <translation>ページを再読み込み</translation>
    </message>
</context>
<context>
    <name>StoreScreen</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/StoreWindow/StoreScreen.qml" line="+115"/>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
</context>
<context>
    <name>SystemTrayIcon</name>
    <message>
        <location filename="../../uiassets/qml/UI/SystemTrayIcon.qml" line="+36"/>
        <source>Notification</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can find Zivivode in your system tray now</source>
        <translation>Zivivode はシステムトレイに格納されました</translation>
    </message>
</context>
<context>
    <name>UninstallWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/UninstallWindow.qml" line="+34"/>
        <source>Uninstall the game?</source>
        <translation>ゲームをアンインストールしますか？</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Are you sure you want to uninstall %1? 

 Uninstalling the game will clear the content in the folder: 
 %2</source>
        <translation>%1 をアンインストールしますか？ 

 アンインストールすると、次のフォルダーの内容が削除されます: 
 %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Uninstall</source>
        <translation>アンインストール</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ZivivodeUpdateWindow</name>
    <message>
        <location filename="../../uiassets/qml/ZivivodeUpdateWindow/ZivivodeUpdateWindow.qml" line="+26"/>
        <source>Progress: %1% </source>
        <translation>進行状況: %1% </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Downloading launcher update</source>
        <translation>ランチャーのアップデートをダウンロード中</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unpacking launcher update</source>
        <translation>ランチャーのアップデートを展開中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checking for updates</source>
        <translation>アップデートを確認中</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
</context>
</TS>
