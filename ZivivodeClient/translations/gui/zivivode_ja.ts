<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>AboutSection</name>
    <message>
        <source>Show license</source>
        <translation>ライセンスを表示</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <source>Username</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Hide email</source>
        <translation>メールアドレスを隠す</translation>
    </message>
    <message>
        <source>Social accounts</source>
        <translation>ソーシャルアカウント</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Name is missing</source>
        <translation>名前が未設定です</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>連携解除</translation>
    </message>
    <message>
        <source>Add social network</source>
        <translation>SNSを追加</translation>
    </message>
    <message>
        <source>Add another network</source>
        <translation>別のSNSを追加</translation>
    </message>
</context>
<context>
    <name>AdvertisingBanner</name>
    <message>
        <source>%1d %2h %3m </source>
        <translation>%1日 %2時間 %3分 </translation>
    </message>
</context>
<context>
    <name>AskPermissionsWindow</name>
    <message>
        <source>Allow</source>
        <translation>許可</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>拒否</translation>
    </message>
    <message>
        <source>You need to allow Zivivode to make changes to your PC in order to operate correctly. Clicking &lt;strong&gt;Allow&lt;/strong&gt; will redirect you to the User Account Control window to enable the changes. Clicking &lt;strong&gt;Discard&lt;/strong&gt; will close Zivivode.</source>
        <translation>Zivivode を正しく動作させるには、PC への変更を許可する必要があります。&lt;strong&gt;許可&lt;/strong&gt;をクリックすると、ユーザー アカウント制御のウィンドウが開き、変更を許可できます。&lt;strong&gt;拒否&lt;/strong&gt;をクリックすると Zivivode が終了します。</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>お知らせ</translation>
    </message>
</context>
<context>
    <name>BasePart</name>
    <message>
        <source>Sign in with %1</source>
        <translation>%1でサインイン</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>ログイン状態を保持</translation>
    </message>
    <message>
        <source>LOADING</source>
        <translation>読み込み中</translation>
    </message>
    <message>
        <source>SIGN IN</source>
        <translation>サインイン</translation>
    </message>
<message>
        <source>Enter at least %1 characters</source>
        <extracomment>Under the password field; %1 is 6.</extracomment>
        <translation>%1文字以上入力してください</translation>
    </message>
    </context>
<context>
    <name>DisconnectAccountWindow</name>
    <message>
        <source>Disconnect account</source>
        <translation>アカウントの連携解除</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect your %1 account from Zivivode?</source>
        <translation>%1 アカウントと Zivivode の連携を解除しますか？</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>連携解除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>DravoLoginWindow</name>
    <message>
        <source>Check your Dravo client</source>
        <translation>Dravo クライアントを確認してください</translation>
    </message>
</context>
<context>
    <name>Dummy</name>
    <message>
        <source>There are no games yet. Please come back later.</source>
        <translation>まだゲームがありません。後でもう一度ご確認ください。</translation>
    </message>
</context>
<context>
    <name>ErrorReportWindow</name>
    <message>
        <source>Error report</source>
        <translation>エラーレポート</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Sending error data</source>
        <translation>エラー情報を送信中</translation>
    </message>
    <message>
        <source>A fatal error has occured. The application will be closed.</source>
        <translation>致命的なエラーが発生しました。アプリケーションを終了します。</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>問題を報告</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ErrorWindow</name>
    <message>
        <source>Authorization error. Please log in once again.</source>
        <translation>認証エラーです。もう一度ログインしてください。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>FileErrorWindow</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GameAccessItem</name>
    <message>
        <source>Loading game access details...</source>
        <translation>ゲームのアクセス情報を読み込み中...</translation>
    </message>
</context>
<context>
    <name>GameComponent</name>
    <message>
        <source>Please close the following applications and try to repair the game once again:</source>
        <translation>次のアプリケーションを終了してから、もう一度ゲームの修復をお試しください:</translation>
    </message>
    <message>
        <source>Please close the following applications and try to uninstall the game once again:</source>
        <translation>次のアプリケーションを終了してから、もう一度ゲームのアンインストールをお試しください:</translation>
    </message>
    <message>
        <source>Game files are being removed right now. Please try to uninstall the game again in a moment.</source>
        <translation>ゲームファイルを削除しています。しばらくしてからもう一度アンインストールしてください。</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>インストール</translation>
    </message>
    <message>
        <source>BUSY</source>
        <translation>処理中</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>プレイ</translation>
    </message>
    <message>
        <source>IN GAME</source>
        <translation>プレイ中</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>購入</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>処理中</translation>
    </message>
    <message>
        <source>UNDER MAINTENANCE</source>
        <translation>メンテナンス中</translation>
    </message>
    <message>
        <source>PLAY IN STEAM</source>
        <translation>STEAMでプレイ</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>アップデートを確認中...</translation>
    </message>
    <message>
        <source>Applying patch: %1%</source>
        <translation>パッチを適用中: %1%</translation>
    </message>
    <message>
        <source>Applying patches, %1 of %2: %3%</source>
        <translation>パッチを適用中 (%1/%2): %3%</translation>
    </message>
    <message>
        <source>Uninstalling: %1%</source>
        <translation>アンインストール中: %1%</translation>
    </message>
    <message>
        <source>Extracting: %1% %2 Mb remaining</source>
        <translation>展開中: %1%（残り %2 MB）</translation>
    </message>
    <message>
        <source>Verifying files: %1%</source>
        <translation>ファイルを検証中: %1%</translation>
    </message>
    <message>
        <source>Repairing data: %1 MB remaining</source>
        <translation>データを修復中（残り %1 MB）</translation>
    </message>
    <message>
        <source>Downloading: %1 of %2 MB at %3 %4, peers: %5, seeds: %6</source>
        <translation>ダウンロード中: %1 / %2 MB（%3 %4、ピア: %5、シード: %6）</translation>
    </message>
    <message>
        <source>Downloading: %1 of %2 MB, at %3 %4</source>
        <translation>ダウンロード中: %1 / %2 MB（%3 %4）</translation>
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
        <translation>サポート</translation>
    </message>
    <message>
        <source>Terms of service</source>
        <translation>利用規約</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message>
        <source>The game is already running under your account. Please change the password if you didn’t run the game.</source>
        <translation>このアカウントでゲームがすでに起動しています。心当たりがない場合はパスワードを変更してください。</translation>
    </message>
    <message>
        <source>Redeem key</source>
        <translation>キーを引き換える</translation>
    </message>
</context>
<context>
    <name>GameInstallWindow</name>
    <message>
        <source>You cannot install the game to the folder that already contains files. Please select another disk or clear the current folder.</source>
        <translation>ファイルが入っているフォルダーにはゲームをインストールできません。別のディスクを選択するか、フォルダーを空にしてください。</translation>
    </message>
    <message>
        <source>You do not have permission to install the game into the selected folder. Select another disk or run Zivivode as an administrator.</source>
        <translation>選択したフォルダーにゲームをインストールする権限がありません。別のディスクを選択するか、管理者として Zivivode を実行してください。</translation>
    </message>
    <message>
        <source>Something impossible happened</source>
        <translation>ありえないことが起きました</translation>
    </message>
    <message>
        <source>Installation path</source>
        <translation>インストール先</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Create a shortcut in the Start Menu</source>
        <translation>スタートメニューにショートカットを作成</translation>
    </message>
    <message>
        <source>Create a menu entry</source>
        <translation>メニュー項目を作成</translation>
    </message>
    <message>
        <source>Required disk space</source>
        <translation>必要なディスク容量</translation>
    </message>
    <message>
        <source>Getting data size...</source>
        <translation>データサイズを取得中...</translation>
    </message>
    <message>
        <source>Data size unknown</source>
        <translation>データサイズ不明</translation>
    </message>
    <message>
        <source>(available %1)</source>
        <translation>（空き容量 %1）</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>インストール</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Select installation path</source>
        <translation>インストール先を選択</translation>
    </message>
</context>
<context>
    <name>GameStartErrorWindow</name>
    <message>
        <source>A connection error occurred. Please check your network devices and start the game again.</source>
        <translation>接続エラーが発生しました。ネットワーク機器を確認し、ゲームをもう一度起動してください。</translation>
    </message>
    <message>
        <source>The executable file of the game is not defined. Please contact support.</source>
        <translation>ゲームの実行ファイルが指定されていません。サポートにお問い合わせください。</translation>
    </message>
    <message>
        <source>The executable file of the game was not found. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>ゲームの実行ファイルが見つかりません。Steam でゲームファイルの整合性を確認するか、サポートにお問い合わせください。</translation>
    </message>
    <message>
        <source>The defined executable file is invalid. Please contact support.</source>
        <translation>指定された実行ファイルが無効です。サポートにお問い合わせください。</translation>
    </message>
    <message>
        <source>An unexpected error occurred when starting the game. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>ゲームの起動中に予期しないエラーが発生しました。Steam でゲームファイルの整合性を確認するか、サポートにお問い合わせください。</translation>
    </message>
</context>
<context>
    <name>GameUpdateNotification</name>
    <message>
        <source>A new game version is available.</source>
        <translation>ゲームの新しいバージョンがあります。</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>今すぐアップデート</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>後で</translation>
    </message>
</context>
<context>
    <name>GameUpdateWindow</name>
    <message>
        <source>0 bytes</source>
        <translation>0 バイト</translation>
    </message>
    <message>
        <source>Update game</source>
        <translation>ゲームのアップデート</translation>
    </message>
    <message>
        <source> An update (%1) is available for this game.</source>
        <translation> このゲームのアップデート（%1）があります。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>今すぐアップデート</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Hide launcher in tray</source>
        <translation>ランチャーをトレイに格納</translation>
    </message>
    <message>
        <source>Use hardware acceleration</source>
        <translation>ハードウェアアクセラレーションを使用</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>ログイン状態を保持</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Use a P2P connection</source>
        <translation>P2P 接続を使用</translation>
    </message>
    <message>
        <source>Update game when launcher starts</source>
        <translation>ランチャー起動時にゲームをアップデート</translation>
    </message>
</context>
<context>
    <name>HTMLGamePage</name>
    <message>
        <source>Could not load the page content.</source>
        <translation>ページを読み込めませんでした。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
</context>
<context>
    <name>HTMLTab</name>
    <message>
        <source>Could not load the page content.</source>
        <translation>ページを読み込めませんでした。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
</context>
<context>
    <name>HomeComponent</name>
    <message>
        <source>Could not load the page content.
Please try again later.</source>
        <translation>ページを読み込めませんでした。
しばらくしてからもう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>JwtLoginWindow</name>
    <message>
        <source>Authentication failed.
Details: %1.</source>
        <translation>認証に失敗しました。
詳細: %1。</translation>
    </message>
    <message>
        <source>Close Zivivode</source>
        <translation>Zivivode を閉じる</translation>
    </message>
    <message>
        <source>Loading game access details...</source>
        <translation>ゲームのアクセス情報を読み込み中...</translation>
    </message>
</context>
<context>
    <name>LicenseWindow</name>
    <message>
        <source>License agreement</source>
        <translation>ライセンス</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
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
        <translation>ユーザーID #</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>オンライン</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>退席中</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>ログアウト</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>You need to solve the CAPTCHA to continue</source>
        <translation>続行するには CAPTCHA を解いてください</translation>
    </message>
    <message>
        <source>Incorrect email/username or password.</source>
        <translation>メールアドレス/ユーザー名またはパスワードが正しくありません。</translation>
    </message>
    <message>
        <source>Account not activated. Please confirm the email.</source>
        <translation>アカウントが有効化されていません。メールアドレスを確認してください。</translation>
    </message>
    <message>
        <source>Signing in via username/password not allowed.</source>
        <translation>ユーザー名とパスワードによるサインインは許可されていません。</translation>
    </message>
    <message>
        <source>User banned.</source>
        <translation>このユーザーは利用停止されています。</translation>
    </message>
    <message>
        <source>Social authentication failed.</source>
        <translation>SNS での認証に失敗しました。</translation>
    </message>
    <message>
        <source>There was a problem with your request: '%1'. Please try again.</source>
        <translation>リクエストで問題が発生しました:「%1」。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Please read and accept the Privacy Policy opened in your browser and sign in again.</source>
        <translation>ブラウザーで開いたプライバシーポリシーを読んで同意し、もう一度サインインしてください。</translation>
    </message>
    <message>
        <source>If the page does not open automatically, please copy and paste the link into the browser.</source>
        <translation>ページが自動で開かない場合は、リンクをコピーしてブラウザーに貼り付けてください。</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Could not open the link. Please try again and follow the instructions in the window that appears.</source>
        <translation>リンクを開けませんでした。もう一度お試しのうえ、表示されるウィンドウの指示に従ってください。</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>パスワードをお忘れですか？</translation>
    </message>
    <message>
        <source>Create an account</source>
        <translation>アカウントを作成</translation>
    </message>
    <message>
        <source>Some games are not available for playing due to maintenance</source>
        <translation>メンテナンスのため、一部のゲームはプレイできません</translation>
    </message>
</context>
<context>
    <name>MailruLoginWindow</name>
    <message>
        <source>Authentication in progress</source>
        <translation>認証中</translation>
    </message>
    <message>
        <source>Check your Mail.ru client</source>
        <translation>Mail.ru クライアントを確認してください</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Please close the following applications and try to update the game once again:</source>
        <translation>次のアプリケーションを終了してから、もう一度ゲームのアップデートをお試しください:</translation>
    </message>
    <message>
        <source>Could not install the game. Please check your internet connection and try again.</source>
        <translation>ゲームをインストールできませんでした。インターネット接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Game installation failed with error
%1
Please, try again.</source>
        <translation>ゲームのインストール中にエラーが発生しました:
%1
もう一度お試しください。</translation>
    </message>
    <message>
        <source>Game starting failed with error: Invalid game URL. Please contact support.</source>
        <translation>ゲームを起動できませんでした: ゲームの URL が無効です。サポートにお問い合わせください。</translation>
    </message>
    <message>
        <source>Can’t close launcher while game is running</source>
        <translation>ゲームの実行中はランチャーを閉じられません</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Additional software is required to proceed with game installation. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will redirect you to the User Account Control window to enable additional software installation.</source>
        <translation>ゲームのインストールを続けるには追加のソフトウェアが必要です。&lt;strong&gt;続行&lt;/strong&gt;をクリックすると、ユーザー アカウント制御のウィンドウが開き、追加ソフトウェアのインストールを許可できます。</translation>
    </message>
</context>
<context>
    <name>MainWindowContent</name>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>ライブラリ</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>News</source>
        <translation>ニュース</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>ストア</translation>
    </message>
    <message>
        <source>All news</source>
        <translation>すべてのニュース</translation>
    </message>
    <message>
        <source>Extracting</source>
        <translation>展開中</translation>
    </message>
    <message>
        <source>Repairing</source>
        <translation>修復中</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>ダウンロード中</translation>
    </message>
</context>
<context>
    <name>MaintenanceWindow</name>
    <message>
        <source>You will be able to play the game after maintenance is finished.</source>
        <translation>メンテナンス終了後にプレイできるようになります。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>NewsScreen</name>
    <message>
        <source>Cannot load the news article — please try again later.</source>
        <translation>ニュース記事を読み込めません。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Cannot load the list of news articles — please try again later.</source>
        <translation>ニュース一覧を読み込めません。しばらくしてからもう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>NotEnoughDiskSpaceWindow</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>OneNewsScreen</name>
    <message>
        <source>All news</source>
        <translation>すべてのニュース</translation>
    </message>
    <message>
        <source>Cannot load the news article — please try again later.</source>
        <translation>ニュース記事を読み込めません。しばらくしてからもう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>OpenUrlExternallyWindow</name>
    <message>
        <source>You will be redirected to the website in a few seconds. If it does not happen automatically, please copy and paste the link into the browser.</source>
        <translation>数秒後にウェブサイトへ移動します。自動で移動しない場合は、リンクをコピーしてブラウザーに貼り付けてください。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>リンクをコピー</translation>
    </message>
</context>
<context>
    <name>OptionsButton</name>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>インストール</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>コミュニティ</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>サポート</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>修復</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>アンインストール</translation>
    </message>
</context>
<context>
    <name>PlatformLoginWindow</name>
    <message>
        <source>Authorization in progress</source>
        <translation>認証中</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>認証に失敗しました。</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>エラー: </translation>
    </message>
    <message>
        <source>The email could not be sent.</source>
        <translation>メールを送信できませんでした。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Enter your email address</source>
        <translation>メールアドレスを入力してください</translation>
    </message>
    <message>
        <source>Email sent</source>
        <translation>メールを送信しました</translation>
    </message>
    <message>
        <source>We’ll send a confirmation email to this address</source>
        <translation>このアドレスに確認メールを送信します</translation>
    </message>
    <message>
        <source>Please check your email and confirm the registration. 

After that, launch the game again.</source>
        <translation>メールを確認して、登録を完了してください。

その後、もう一度ゲームを起動してください。</translation>
    </message>
    <message>
        <source>Invalid email address</source>
        <translation>メールアドレスが無効です</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
</context>
<context>
    <name>RedeemWindow</name>
    <message>
        <source>You can't redeem an empty key</source>
        <translation>キーが入力されていません</translation>
    </message>
    <message>
        <source>Key redemption failed. Check if the key is correct or contact support.</source>
        <translation>キーを引き換えられませんでした。キーが正しいか確認するか、サポートにお問い合わせください。</translation>
    </message>
    <message>
        <source>You have already activated this game package</source>
        <translation>このゲームパッケージはすでに有効化されています</translation>
    </message>
    <message>
        <source>This key is invalid, please try another one</source>
        <translation>このキーは無効です。別のキーをお試しください</translation>
    </message>
    <message>
        <source>Key Redemption</source>
        <translation>キーの引き換え</translation>
    </message>
    <message>
        <source>Enter game key</source>
        <translation>ゲームキーを入力</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>ありがとうございます！</translation>
    </message>
    <message>
        <source>You now own the game. It is ready for installation.</source>
        <translation>ゲームを入手しました。インストールできます。</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>Redeem</source>
        <translation>引き換える</translation>
    </message>
</context>
<context>
    <name>RegionsComboBox</name>
    <message>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>リージョン</translation>
    </message>
    <message>
        <source>Changing region will affect your in-game purchases, characters and game patches</source>
        <translation>リージョンを変更すると、ゲーム内購入、キャラクター、ゲームのパッチに影響します</translation>
    </message>
</context>
<context>
    <name>RequestRestartWindow</name>
    <message>
        <source>Restart required</source>
        <translation>再起動が必要です</translation>
    </message>
    <message>
        <source>Some changes will take effect after you restart launcher.</source>
        <translation>一部の変更はランチャーの再起動後に反映されます。</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>今すぐ再起動</translation>
    </message>
    <message>
        <source>Restart later</source>
        <translation>後で再起動</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>チャット</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>初期設定に戻す</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>SocialLinkingWindow</name>
    <message>
        <source>Connect your social networks
and find friends to play with</source>
        <translation>SNS を連携して
一緒に遊ぶフレンドを見つけよう</translation>
    </message>
    <message>
        <source>Connect %1</source>
        <translation>%1と連携</translation>
    </message>
    <message>
        <source>Don’t show this window again</source>
        <translation>今後このウィンドウを表示しない</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
</context>
<context>
    <name>SocialList</name>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
</context>
<context>
    <name>StorePage</name>
    <message>
        <source>Forward</source>
        <translation>進む</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>再読み込み</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Cannot load Steam overlay</source>
        <translation>Steam オーバーレイを読み込めません</translation>
    </message>
    <message>
        <source>Cannot load store</source>
        <translation>ストアを読み込めません</translation>
    </message>
    <message>
        <source>Please wait — the store will now open without using Steam overlay</source>
        <translation>お待ちください。Steam オーバーレイを使わずにストアを開きます</translation>
    </message>
    <message>
        <source>Something went wrong...</source>
        <translation>問題が発生しました...</translation>
    </message>
    <message>
        <source>Refresh page</source>
        <translation>ページを再読み込み</translation>
    </message>
</context>
<context>
    <name>StoreScreen</name>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
</context>
<context>
    <name>SystemTrayIcon</name>
    <message>
        <source>Notification</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>You can find Zivivode in your system tray now</source>
        <translation>Zivivode はシステムトレイに格納されました</translation>
    </message>
</context>
<context>
    <name>UninstallWindow</name>
    <message>
        <source>Uninstall the game?</source>
        <translation>ゲームをアンインストールしますか？</translation>
    </message>
    <message>
        <source>Are you sure you want to uninstall %1? 

 Uninstalling the game will clear the content in the folder: 
 %2</source>
        <translation>%1 をアンインストールしますか？ 

 アンインストールすると、次のフォルダーの内容が削除されます: 
 %2</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>アンインストール</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ZivivodeUpdateWindow</name>
    <message>
        <source>Progress: %1% </source>
        <translation>進行状況: %1% </translation>
    </message>
    <message>
        <source>Downloading launcher update</source>
        <translation>ランチャーのアップデートをダウンロード中</translation>
    </message>
    <message>
        <source>Unpacking launcher update</source>
        <translation>ランチャーのアップデートを展開中</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>アップデートを確認中</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
</context>
</TS>