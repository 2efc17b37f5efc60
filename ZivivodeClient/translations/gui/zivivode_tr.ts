<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en">
<context>
    <name>AboutSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/AboutSection.qml" line="+56"/>
        <source>Show license</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/AccountSection.qml" line="+121"/>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Hide email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Social accounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Name is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Add social network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add another network</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdvertisingBanner</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/AdBanners/AdvertisingBanner.qml" line="+323"/>
        <source>%1d %2h %3m </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AskPermissionsWindow</name>
    <message>
        <location filename="../../uiassets/qml/AskPermissionsWindow/AskPermissionsWindow.qml" line="+14"/>
        <source>Allow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You need to allow Zivivode to make changes to your PC in order to operate correctly. Clicking &lt;strong&gt;Allow&lt;/strong&gt; will redirect you to the User Account Control window to enable the changes. Clicking &lt;strong&gt;Discard&lt;/strong&gt; will close Zivivode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BasePart</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/BasePart.qml" line="+24"/>
        <source>Sign in with %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+178"/>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Remember me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>LOADING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SIGN IN</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisconnectAccountWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/DisconnectAccountWindow.qml" line="+14"/>
        <source>Disconnect account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Are you sure you want to disconnect your %1 account from Zivivode?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DravoLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/DravoLoginWindow/DravoLoginWindow.qml" line="+12"/>
        <source>Check your Dravo client</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dummy</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/Dummy.qml" line="+24"/>
        <source>There are no games yet. Please come back later.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorReportWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorReportWindow/ErrorReportWindow.qml" line="+41"/>
        <source>Error report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Sending error data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A fatal error has occured. The application will be closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Report an issue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/ErrorWindow.qml" line="+12"/>
        <source>Authorization error. Please log in once again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+111"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileErrorWindow</name>
    <message>
        <location filename="../../uiassets/qml/FileErrorWindow/FileErrorWindow.qml" line="+28"/>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+83"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameAccessItem</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/GameAccessItem.qml" line="+27"/>
        <source>Loading game access details...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameComponent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/GameComponent.qml" line="+118"/>
        <source>Please close the following applications and try to repair the game once again:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please close the following applications and try to uninstall the game once again:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+99"/>
        <source>INSTALL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BUSY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PLAY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IN GAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UPDATE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Buy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UNDER MAINTENANCE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PLAY IN STEAM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Checking for updates...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applying patch: %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applying patches, %1 of %2: %3%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uninstalling: %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extracting: %1% %2 Mb remaining</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verifying files: %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repairing data: %1 MB remaining</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading: %1 of %2 MB at %3 %4, peers: %5, seeds: %6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading: %1 of %2 MB, at %3 %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kbit/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mbit/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+142"/>
        <source>Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Terms of service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Privacy Policy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+67"/>
        <source>The game is already running under your account. Please change the password if you didn’t run the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Redeem key</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameInstallWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/GameInstallWindow.qml" line="+131"/>
        <source>You cannot install the game to the folder that already contains files. Please select another disk or clear the current folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You do not have permission to install the game into the selected folder. Select another disk or run Zivivode as an administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Something impossible happened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Installation path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Create a shortcut in the Start Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Required disk space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Getting data size...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data size unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>(available %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Select installation path</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameStartErrorWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorWindows/GameStartErrorWindow.qml" line="+13"/>
        <source>A connection error occurred. Please check your network devices and start the game again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The executable file of the game is not defined. Please contact support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The executable file of the game was not found. Please verify integrity of the game files in Steam or contact support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The defined executable file is invalid. Please contact support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An unexpected error occurred when starting the game. Please verify integrity of the game files in Steam or contact support.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameUpdateNotification</name>
    <message>
        <location filename="../../uiassets/qml/UI/GameUpdateNotification.qml" line="+49"/>
        <source>A new game version is available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameUpdateWindow</name>
    <message>
        <location filename="../../uiassets/qml/UI/GameUpdateWindow.qml" line="+9"/>
        <location line="+8"/>
        <source>0 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+60"/>
        <source> An update (%1) is available for this game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/GeneralSection.qml" line="+65"/>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Hide launcher in tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Use hardware acceleration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remember me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Use a P2P connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Update game when launcher starts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HTMLGamePage</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HTMLGamePage.qml" line="+68"/>
        <source>Could not load the page content.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HTMLTab</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HTMLTab.qml" line="+57"/>
        <source>Could not load the page content.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HomeComponent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HomeComponent.qml" line="+75"/>
        <source>Could not load the page content.
Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JwtLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/JwtLoginWindow/JwtLoginWindow.qml" line="+62"/>
        <source>Authentication failed.
Details: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Close Zivivode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Loading game access details...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LicenseWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/LicenseWindow.qml" line="+26"/>
        <source>License agreement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginContextMenu</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/LoginContextMenu.qml" line="+43"/>
        <source>Mail.ru ID #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User ID #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Log out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/LoginWindow.qml" line="+34"/>
        <source>You need to solve the CAPTCHA to continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Incorrect email/username or password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Account not activated. Please confirm the email.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signing in via username/password not allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User banned.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Social authentication failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There was a problem with your request: &apos;%1&apos;. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Please read and accept the Privacy Policy opened in your browser and sign in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the page does not open automatically, please copy and paste the link into the browser.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Could not open the link. Please try again and follow the instructions in the window that appears.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+120"/>
        <source>Forgot your password?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Create an account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Some games are not available for playing due to maintenance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MailruLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/MailruLoginWindow/MailruLoginWindow.qml" line="+13"/>
        <source>Authentication in progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check your Mail.ru client</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/MainWindow.qml" line="+353"/>
        <source>Please close the following applications and try to update the game once again:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+178"/>
        <source>Could not install the game. Please check your internet connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Game installation failed with error
%1
Please, try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Game starting failed with error: Invalid game URL. Please contact support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+149"/>
        <source>Can’t close launcher while game is running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Additional software is required to proceed with game installation. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will redirect you to the User Account Control window to enable additional software installation.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindowContent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/MainWindowContent.qml" line="+72"/>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>News</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Store</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+76"/>
        <source>All news</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Extracting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repairing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Downloading</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MaintenanceWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/MaintenanceWindow.qml" line="+137"/>
        <source>You will be able to play the game after maintenance is finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewsScreen</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/NewsWindow/NewsScreen.qml" line="+31"/>
        <source>Cannot load the news article — please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot load the list of news articles — please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotEnoughDiskSpaceWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorWindows/NotEnoughDiskSpaceWindow.qml" line="+40"/>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OneNewsScreen</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/NewsWindow/OneNewsScreen.qml" line="+109"/>
        <source>All news</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+153"/>
        <source>Cannot load the news article — please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpenUrlExternallyWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/OpenUrlExternallyWindow.qml" line="+18"/>
        <source>You will be redirected to the website in a few seconds. If it does not happen automatically, please copy and paste the link into the browser.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Copy link</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsButton</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/OptionsButton.qml" line="+44"/>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Community</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Repair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Uninstall</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlatformLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/PlatformLogin/PlatformLoginWindow.qml" line="+17"/>
        <source>Authorization in progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+54"/>
        <location line="+196"/>
        <source>Authentication failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-196"/>
        <location line="+33"/>
        <source>Error: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The email could not be sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+141"/>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter your email address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Email sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>We’ll send a confirmation email to this address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please check your email and confirm the registration. 

After that, launch the game again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Invalid email address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RedeemWindow</name>
    <message>
        <location filename="../../uiassets/qml/RedeemWindow/RedeemWindow.qml" line="+68"/>
        <source>You can&apos;t redeem an empty key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key redemption failed. Check if the key is correct or contact support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have already activated this game package</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This key is invalid, please try another one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Key Redemption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Enter game key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Thank you!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>You now own the game. It is ready for installation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Redeem</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegionsComboBox</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/RegionsComboBox.qml" line="+49"/>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Changing region will affect your in-game purchases, characters and game patches</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RequestRestartWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/RequestRestartWindow.qml" line="+14"/>
        <source>Restart required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Some changes will take effect after you restart launcher.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Restart now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Restart later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/SettingsWindow.qml" line="+67"/>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+63"/>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Reset to defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SocialLinkingWindow</name>
    <message>
        <location filename="../../uiassets/qml/SocialLinkingWindow/SocialLinkingWindow.qml" line="+85"/>
        <source>Connect your social networks
and find friends to play with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Connect %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Don’t show this window again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SocialList</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/SocialList.qml" line="+85"/>
        <location filename="../../uiassets/qml/SocialLinkingWindow/SocialList.qml" line="+68"/>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StorePage</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/StoreWindow/StorePage.qml" line="+17"/>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Cannot load Steam overlay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot load store</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Please wait — the store will now open without using Steam overlay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Something went wrong...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Refresh page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreScreen</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/StoreWindow/StoreScreen.qml" line="+115"/>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemTrayIcon</name>
    <message>
        <location filename="../../uiassets/qml/UI/SystemTrayIcon.qml" line="+31"/>
        <source>Notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can find Zivivode in your system tray now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UninstallWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/UninstallWindow.qml" line="+33"/>
        <source>Uninstall the game?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Are you sure you want to uninstall %1? 

 Uninstalling the game will clear the content in the folder: 
 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Uninstall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZivivodeUpdateWindow</name>
    <message>
        <location filename="../../uiassets/qml/ZivivodeUpdateWindow/ZivivodeUpdateWindow.qml" line="+22"/>
        <source>Progress: %1% </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Downloading launcher update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unpacking launcher update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checking for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
