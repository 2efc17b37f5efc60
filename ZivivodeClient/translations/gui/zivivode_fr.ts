<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>AboutSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/AboutSection.qml" line="+63"/>
        <source>Show license</source>
        <translation>Afficher la licence</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/AccountSection.qml" line="+121"/>
        <source>Username</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Hide email</source>
        <translation>Masquer l&apos;adresse e-mail</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Social accounts</source>
        <translation>Comptes de réseaux sociaux</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Name is missing</source>
        <translation>Nom non renseigné</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Disconnect</source>
        <translation>Dissocier</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Add social network</source>
        <translation>Ajouter un réseau social</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add another network</source>
        <translation>Ajouter un autre réseau</translation>
    </message>
</context>
<context>
    <name>AdvertisingBanner</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/AdBanners/AdvertisingBanner.qml" line="+332"/>
        <source>%1d %2h %3m </source>
        <translation>%1 j %2 h %3 min </translation>
    </message>
</context>
<context>
    <name>AskPermissionsWindow</name>
    <message>
        <location filename="../../uiassets/qml/AskPermissionsWindow/AskPermissionsWindow.qml" line="+14"/>
        <source>Allow</source>
        <translation>Autoriser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You need to allow Zivivode to make changes to your PC in order to operate correctly. Clicking &lt;strong&gt;Allow&lt;/strong&gt; will ask your system for administrator rights to prepare Zivivode&apos;s folder: you may be asked for an administrator&apos;s password. Clicking &lt;strong&gt;Discard&lt;/strong&gt; will close Zivivode.</source>
        <translation>Pour fonctionner correctement, Zivivode doit être autorisé à apporter des modifications à votre PC. Cliquez sur &lt;strong&gt;Autoriser&lt;/strong&gt; pour que Zivivode demande au système les droits d&apos;administrateur nécessaires à la préparation de son dossier&#xa0;: le mot de passe d&apos;un administrateur pourra vous être demandé. Cliquez sur &lt;strong&gt;Refuser&lt;/strong&gt; pour fermer Zivivode.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Info</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>BasePart</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/BasePart.qml" line="+31"/>
        <source>Sign in with %1</source>
        <translation>Se connecter avec %1</translation>
    </message>
    <message>
        <location line="+205"/>
        <source>Email</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Username</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Remember me</source>
        <translation>Rester connecté</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>LOADING</source>
        <translation>CHARGEMENT</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SIGN IN</source>
        <translation>SE CONNECTER</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Could not connect to the server. Please check your internet connection and try again.</source>
        <translation>Impossible de se connecter au serveur. Veuillez vérifier votre connexion Internet et réessayer.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <location line="-161"/>
        <source>Enter at least %1 characters</source>
        <extracomment>Under the password field; %1 is 6.</extracomment>
        <translation>Saisissez au moins %1 caractères</translation>
    </message>
</context>
<context>
    <name>DisconnectAccountWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/DisconnectAccountWindow.qml" line="+14"/>
        <source>Disconnect account</source>
        <translation>Dissocier le compte</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Are you sure you want to disconnect your %1 account from Zivivode?</source>
        <translation>Voulez-vous vraiment dissocier votre compte %1 de Zivivode&#xa0;?</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Disconnect</source>
        <translation>Dissocier</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DravoLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/DravoLoginWindow/DravoLoginWindow.qml" line="+12"/>
        <source>Check your Dravo client</source>
        <translation>Vérifiez votre client Dravo</translation>
    </message>
</context>
<context>
    <name>Dummy</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/Dummy.qml" line="+24"/>
        <source>There are no games yet. Please come back later.</source>
        <translation>Aucun jeu n&apos;est encore disponible. Revenez plus tard.</translation>
    </message>
</context>
<context>
    <name>ErrorReportWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorReportWindow/ErrorReportWindow.qml" line="+41"/>
        <source>Error report</source>
        <translation>Rapport d&apos;erreur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Sending error data</source>
        <translation>Envoi des données d&apos;erreur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A fatal error has occured. The application will be closed.</source>
        <translation>Une erreur fatale s&apos;est produite. L&apos;application va se fermer.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Report an issue</source>
        <translation>Signaler un problème</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ErrorWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/ErrorWindow.qml" line="+14"/>
        <source>Authorization error. Please log in once again.</source>
        <translation>Erreur d&apos;autorisation. Veuillez vous reconnecter.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Error</source>
        <translation>Erreur</translation>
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
        <translation>Erreur</translation>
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
        <translation>Chargement de vos accès aux jeux…</translation>
    </message>
</context>
<context>
    <name>GameComponent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/GameComponent.qml" line="+126"/>
        <source>Please close the following applications and try to repair the game once again:</source>
        <translation>Veuillez fermer les applications suivantes et réessayer de réparer le jeu&#xa0;:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please close the following applications and try to uninstall the game once again:</source>
        <translation>Veuillez fermer les applications suivantes et réessayer de désinstaller le jeu&#xa0;:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Game files are being removed right now. Please try to uninstall the game again in a moment.</source>
        <translation>Les fichiers du jeu sont en cours de suppression. Veuillez réessayer de désinstaller le jeu dans un instant.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing was removed: another disk is mounted inside the game&apos;s folder, at:
%1
The game stays installed. Unmount that disk, then choose Uninstall again.</source>
        <translation>Rien n&apos;a été supprimé&#xa0;: un autre disque est monté dans le dossier du jeu, à l&apos;emplacement&#xa0;:
%1
Le jeu reste installé. Démontez ce disque, puis choisissez de nouveau «&#xa0;Désinstaller&#xa0;».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing was removed: the launcher could not lock the game&apos;s folder, so another launcher could change it at the same time:
%1
The game stays installed.</source>
        <translation>Rien n&apos;a été supprimé&#xa0;: le lanceur n&apos;a pas pu verrouiller le dossier du jeu, si bien qu&apos;un autre lanceur aurait pu le modifier en même temps&#xa0;:
%1
Le jeu reste installé.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Another launcher is working on this game&apos;s files. Please try to uninstall the game again once it has finished.</source>
        <translation>Un autre lanceur travaille sur les fichiers de ce jeu. Veuillez réessayer de désinstaller le jeu une fois qu&apos;il aura terminé.</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>INSTALL</source>
        <translation>INSTALLER</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BUSY</source>
        <translation>PATIENTEZ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PLAY</source>
        <translation>JOUER</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IN GAME</source>
        <translation>EN JEU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UPDATE</source>
        <translation>METTRE À JOUR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>REPAIR</source>
        <translation>RÉPARER</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Buy</source>
        <translation>Acheter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Processing</source>
        <translation>Traitement en cours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UNDER MAINTENANCE</source>
        <translation>EN MAINTENANCE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PLAY IN STEAM</source>
        <translation>JOUER SUR STEAM</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Checking for updates...</source>
        <translation>Recherche de mises à jour…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applying patch: %1%</source>
        <translation>Application du correctif&#xa0;: %1&#xa0;%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applying patches, %1 of %2: %3%</source>
        <translation>Application des correctifs, %1 sur %2&#xa0;: %3&#xa0;%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uninstalling: %1%</source>
        <translation>Désinstallation&#xa0;: %1&#xa0;%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extracting: %1% %2 Mb remaining</source>
        <translation>Extraction&#xa0;: %1&#xa0;%, %2 Mo restants</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verifying files: %1%</source>
        <translation>Vérification des fichiers&#xa0;: %1&#xa0;%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installing additional software</source>
        <translation>Installation des logiciels supplémentaires</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting for your permission to install additional software</source>
        <translation>En attente de votre autorisation pour installer des logiciels supplémentaires</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repairing data: %1 MB remaining</source>
        <translation>Réparation des données&#xa0;: %1 Mo restants</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No data has arrived for a while. Trying again</source>
        <extracomment>A download gets no data; the launcher waits for them and asks again.</extracomment>
        <translation>Aucune donnée n&apos;est arrivée depuis un moment. Nouvelle tentative en cours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading: %1 of %2 MB at %3 %4, peers: %5, seeds: %6</source>
        <translation>Téléchargement&#xa0;: %1/%2 Mo à %3 %4, pairs&#xa0;: %5, sources&#xa0;: %6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading: %1 of %2 MB, at %3 %4</source>
        <translation>Téléchargement&#xa0;: %1/%2 Mo à %3 %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloading: %1 of %2 MB, peers: %3, seeds: %4</source>
        <extracomment>Before the download has measured its speed.</extracomment>
        <translation>Téléchargement : %1/%2 Mo, pairs : %3, sources : %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloading: %1 of %2 MB</source>
        <extracomment>Before the download has measured its speed.</extracomment>
        <translation>Téléchargement : %1/%2 Mo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kbit/s</source>
        <translation>kbit/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mbit/s</source>
        <translation>Mbit/s</translation>
    </message>
    <message>
        <location line="+206"/>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Terms of service</source>
        <translation>Conditions d&apos;utilisation</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Privacy Policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>The game is already running under your account. Please change the password if you didn’t run the game.</source>
        <translation>Le jeu est déjà en cours d&apos;exécution sur votre compte. Si vous ne l&apos;avez pas lancé, veuillez changer votre mot de passe.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Redeem key</source>
        <translation>Activer une clé</translation>
    </message>
</context>
<context>
    <name>GameInstallWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/GameInstallWindow.qml" line="+141"/>
        <source>You cannot install the game to the folder that already contains files. Please select another disk or clear the current folder.</source>
        <translation>Impossible d&apos;installer le jeu dans un dossier qui contient déjà des fichiers. Veuillez choisir un autre disque ou vider le dossier actuel.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You do not have permission to install the game into the selected folder. Select another disk or run Zivivode as an administrator.</source>
        <translation>Vous n&apos;avez pas l&apos;autorisation d&apos;installer le jeu dans le dossier sélectionné. Choisissez un autre disque ou exécutez Zivivode en tant qu&apos;administrateur.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Something impossible happened</source>
        <translation>Une erreur inattendue s&apos;est produite</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Installation path</source>
        <translation>Dossier d&apos;installation</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Create a shortcut in the Start Menu</source>
        <translation>Créer un raccourci dans le menu Démarrer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create a menu entry</source>
        <translation>Créer une entrée de menu</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Required disk space</source>
        <translation>Espace disque requis</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Getting data size...</source>
        <translation>Calcul de la taille des données…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data size unknown</source>
        <translation>Taille des données inconnue</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>(available %1)</source>
        <translation>(disponible&#xa0;: %1)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Select installation path</source>
        <translation>Choisir le dossier d&apos;installation</translation>
    </message>
</context>
<context>
    <name>GameStartErrorWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorWindows/GameStartErrorWindow.qml" line="+13"/>
        <source>A connection error occurred. Please check your network devices and start the game again.</source>
        <translation>Une erreur de connexion s&apos;est produite. Veuillez vérifier vos périphériques réseau et relancer le jeu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The executable file of the game is not defined. Please contact support.</source>
        <translation>Le fichier exécutable du jeu n&apos;est pas défini. Veuillez contacter l&apos;assistance.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The executable file of the game was not found. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>Le fichier exécutable du jeu est introuvable. Veuillez vérifier l&apos;intégrité des fichiers du jeu dans Steam ou contacter l&apos;assistance.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The defined executable file is invalid. Please contact support.</source>
        <translation>Le fichier exécutable défini n&apos;est pas valide. Veuillez contacter l&apos;assistance.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An unexpected error occurred when starting the game. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>Une erreur inattendue s&apos;est produite au lancement du jeu. Veuillez vérifier l&apos;intégrité des fichiers du jeu dans Steam ou contacter l&apos;assistance.</translation>
    </message>
</context>
<context>
    <name>GameUpdateNotification</name>
    <message>
        <location filename="../../uiassets/qml/UI/GameUpdateNotification.qml" line="+40"/>
        <source>A new game version is available.</source>
        <translation>Une nouvelle version du jeu est disponible.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update now</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
</context>
<context>
    <name>GameUpdateWindow</name>
    <message>
        <location filename="../../uiassets/qml/UI/GameUpdateWindow.qml" line="+9"/>
        <location line="+8"/>
        <source>0 bytes</source>
        <translation>0 octet</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update game</source>
        <translation>Mettre à jour le jeu</translation>
    </message>
    <message>
        <location line="+60"/>
        <source> An update (%1) is available for this game.</source>
        <translation> Une mise à jour (%1) est disponible pour ce jeu.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update now</source>
        <translation>Mettre à jour</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/GeneralSection.qml" line="+69"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Hide launcher in tray</source>
        <translation>Réduire le lanceur dans la zone de notification</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Use hardware acceleration</source>
        <translation>Utiliser l&apos;accélération matérielle</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remember me</source>
        <translation>Rester connecté</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Use a P2P connection</source>
        <translation>Utiliser une connexion P2P</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Update game when launcher starts</source>
        <translation>Mettre à jour le jeu au démarrage du lanceur</translation>
    </message>
</context>
<context>
    <name>HTMLGamePage</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HTMLGamePage.qml" line="+77"/>
        <source>Could not load the page content.</source>
        <translation>Impossible de charger le contenu de la page.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>HTMLTab</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HTMLTab.qml" line="+69"/>
        <source>Could not load the page content.</source>
        <translation>Impossible de charger le contenu de la page.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>HomeComponent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HomeComponent.qml" line="+90"/>
        <source>Could not load the page content.
Please try again later.</source>
        <translation>Impossible de charger le contenu de la page.
Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>InfoWindow</name>
    <message>
        <source>Info</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>JwtLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/JwtLoginWindow/JwtLoginWindow.qml" line="+62"/>
        <source>Authentication failed.
Details: %1.</source>
        <translation>Échec de l&apos;authentification.
Détails&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Close Zivivode</source>
        <translation>Fermer Zivivode</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Loading game access details...</source>
        <translation>Chargement de vos accès aux jeux…</translation>
    </message>
</context>
<context>
    <name>LicenseWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/LicenseWindow.qml" line="+28"/>
        <source>License agreement</source>
        <translation>Licence</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>LoginContextMenu</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/LoginContextMenu.qml" line="+43"/>
        <source>Mail.ru ID #</source>
        <translation>ID Mail.ru #</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User ID #</source>
        <translation>ID utilisateur #</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>Online</source>
        <translation>En ligne</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Away</source>
        <translation>Absent</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Log out</source>
        <translation>Se déconnecter</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/LoginWindow.qml" line="+37"/>
        <source>You need to solve the CAPTCHA to continue</source>
        <translation>Résolvez le CAPTCHA pour continuer</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Incorrect email/username or password.</source>
        <translation>Adresse e-mail/nom d&apos;utilisateur ou mot de passe incorrect.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Account not activated. Please confirm the email.</source>
        <translation>Compte non activé. Veuillez confirmer votre adresse e-mail.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signing in via username/password not allowed.</source>
        <translation>La connexion par nom d&apos;utilisateur et mot de passe n&apos;est pas autorisée.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User banned.</source>
        <translation>Utilisateur banni.</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>Social authentication failed.</source>
        <translation>Échec de l&apos;authentification via le réseau social.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There was a problem with your request: &apos;%1&apos;. Please try again.</source>
        <translation>Un problème est survenu lors de votre demande&#xa0;: «&#xa0;%1&#xa0;». Veuillez réessayer.</translation>
    </message>
    <message>
        <location line="+154"/>
        <source>Please read and accept the Privacy Policy opened in your browser and sign in again.</source>
        <translation>Veuillez lire et accepter la politique de confidentialité ouverte dans votre navigateur, puis vous reconnecter.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the page does not open automatically, please copy and paste the link into the browser.</source>
        <translation>Si la page ne s&apos;ouvre pas automatiquement, veuillez copier le lien et le coller dans votre navigateur.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Could not open your browser. Please copy the link and paste it into the browser to sign in.</source>
        <translation>Impossible d&apos;ouvrir votre navigateur. Veuillez copier le lien et le coller dans votre navigateur pour vous connecter.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Info</source>
        <translation>Information</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The sign-in link still works until you start a new sign-in: if you copied it, paste it into your browser to sign in.</source>
        <translation>Le lien de connexion reste valable jusqu&apos;à ce que vous lanciez une nouvelle connexion : si vous l&apos;avez copié, collez-le dans votre navigateur pour vous connecter.</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Forgot your password?</source>
        <translation>Mot de passe oublié&#xa0;?</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Create an account</source>
        <translation>Créer un compte</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Some games are not available for playing due to maintenance</source>
        <translation>Certains jeux sont indisponibles pour cause de maintenance</translation>
    </message>
</context>
<context>
    <name>MailruLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/MailruLoginWindow/MailruLoginWindow.qml" line="+13"/>
        <source>Authentication in progress</source>
        <translation>Authentification en cours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check your Mail.ru client</source>
        <translation>Vérifiez votre client Mail.ru</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/MainWindow.qml" line="+391"/>
        <source>Please close the following applications and try to update the game once again:</source>
        <translation>Veuillez fermer les applications suivantes et réessayer de mettre à jour le jeu&#xa0;:</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>(the launcher&apos;s log names them)</source>
        <translation>(le journal du lanceur les indique)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The repair of the game did not complete:
%1
These files of the game are still missing or damaged:
%2
The game cannot be played until a repair completes. Please try again later; if the repair fails again, contact support and send them the launcher&apos;s log from:
%3</source>
        <translation>La réparation du jeu n&apos;a pas abouti&#xa0;:
%1
Ces fichiers du jeu sont toujours manquants ou endommagés&#xa0;:
%2
Le jeu ne peut pas être lancé tant qu&apos;une réparation n&apos;a pas abouti. Veuillez réessayer plus tard&#xa0;; si la réparation échoue de nouveau, contactez l&apos;assistance et envoyez-lui le journal du lanceur qui se trouve dans&#xa0;:
%3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The update of the game did not complete:
%1
The launcher could not put back these files of the game:
%2
The game is now neither the build it had nor the new one and cannot be played. Click REPAIR: the repair restores the game&apos;s files.</source>
        <translation>La mise à jour du jeu n&apos;a pas abouti&#xa0;:
%1
Le lanceur n&apos;a pas pu remettre en place ces fichiers du jeu&#xa0;:
%2
Le jeu n&apos;est plus ni la version qu&apos;il avait ni la nouvelle et ne peut pas être lancé. Cliquez sur «&#xa0;RÉPARER&#xa0;»&#xa0;: la réparation restaure les fichiers du jeu.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The repair of the game stopped before it ended:
%1
The launcher had begun to write the game&apos;s files, and no repair has completed since, so the game cannot be played until one does. REPAIR starts the repair again: please try again later; if the repair fails again, contact support and send them the launcher&apos;s log from:
%2</source>
        <translation>La réparation du jeu s&apos;est arrêtée avant la fin&#xa0;:
%1
Le lanceur avait commencé à écrire les fichiers du jeu et aucune réparation n&apos;a abouti depuis&#xa0;; le jeu ne peut donc pas être lancé tant qu&apos;une réparation n&apos;aura pas abouti. «&#xa0;RÉPARER&#xa0;» relance la réparation&#xa0;: veuillez réessayer plus tard&#xa0;; si la réparation échoue de nouveau, contactez l&apos;assistance et envoyez-lui le journal du lanceur qui se trouve dans&#xa0;:
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update of the game stopped before it ended:
%1
It was writing the whole game and had begun to write its files, so the game is now neither the build it had nor the new one and cannot be played. Click REPAIR: the repair writes the game&apos;s files again.</source>
        <translation>La mise à jour du jeu s&apos;est arrêtée avant la fin&#xa0;:
%1
Elle réécrivait l&apos;intégralité du jeu et avait commencé à écrire ses fichiers&#xa0;; le jeu n&apos;est donc plus ni la version qu&apos;il avait ni la nouvelle et ne peut pas être lancé. Cliquez sur «&#xa0;RÉPARER&#xa0;»&#xa0;: la réparation réécrit les fichiers du jeu.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1
The launcher&apos;s record of what the update had changed could not be trusted, so nothing was put back. The game cannot be played until a repair completes. Click REPAIR: the repair restores the game&apos;s files.</source>
        <translation>%1
Le registre dans lequel le lanceur note ce que la mise à jour avait modifié n&apos;était pas fiable&#xa0;; rien n&apos;a donc été remis en place. Le jeu ne peut pas être lancé tant qu&apos;une réparation n&apos;a pas abouti. Cliquez sur «&#xa0;RÉPARER&#xa0;»&#xa0;: la réparation restaure les fichiers du jeu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1
The launcher could not lock the game&apos;s folder, so nothing was put back. The game cannot be played until a repair completes, and a repair too needs a folder the launcher can lock: move the game to a folder on another disk, then click REPAIR.</source>
        <translation>%1
Le lanceur n&apos;a pas pu verrouiller le dossier du jeu&#xa0;; rien n&apos;a donc été remis en place. Le jeu ne peut pas être lancé tant qu&apos;une réparation n&apos;a pas abouti, et une réparation a elle aussi besoin d&apos;un dossier que le lanceur peut verrouiller&#xa0;: déplacez le jeu dans un dossier situé sur un autre disque, puis cliquez sur «&#xa0;RÉPARER&#xa0;».</translation>
    </message>
    <message>
        <location line="+218"/>
        <source>The update could not reach the server. Please check your internet connection and try again; the update will go on from what it has already downloaded.
The installed version of the game stays as it was and can still be played.</source>
        <translation>La mise à jour n&apos;a pas pu joindre le serveur. Vérifiez votre connexion Internet et réessayez : la mise à jour reprendra à partir de ce qu&apos;elle a déjà téléchargé.
La version installée du jeu reste telle quelle et peut toujours être jouée.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update could not reach the server. Please check your internet connection and try again; the update will go on from what it has already downloaded.
The installed version of the game stays as it was.</source>
        <translation>La mise à jour n&apos;a pas pu joindre le serveur. Vérifiez votre connexion Internet et réessayez : la mise à jour reprendra à partir de ce qu&apos;elle a déjà téléchargé.
La version installée du jeu reste telle quelle.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not repair the game. Please check your internet connection and try again.</source>
        <translation>Impossible de réparer le jeu. Veuillez vérifier votre connexion Internet et réessayer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not update the game. Please check your internet connection and try again.</source>
        <translation>Impossible de mettre à jour le jeu. Veuillez vérifier votre connexion Internet et réessayer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not install the game. Please check your internet connection and try again.</source>
        <translation>Impossible d&apos;installer le jeu. Veuillez vérifier votre connexion Internet et réessayer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The repair of the game did not complete: the launcher did not run an installer of the game:
%1
Another repair will not help. Please contact support and send them the launcher&apos;s log from:
%2</source>
        <translation>La réparation du jeu n&apos;a pas abouti&#xa0;: le lanceur n&apos;a pas exécuté un programme d&apos;installation du jeu&#xa0;:
%1
Une nouvelle réparation ne servira à rien. Veuillez contacter l&apos;assistance et lui envoyer le journal du lanceur qui se trouve dans&#xa0;:
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The repair of the game did not complete:
%1
Please try again later. If the repair fails again, contact support and send them the launcher&apos;s log from:
%2</source>
        <translation>La réparation du jeu n&apos;a pas abouti&#xa0;:
%1
Veuillez réessayer plus tard. Si la réparation échoue de nouveau, contactez l&apos;assistance et envoyez-lui le journal du lanceur qui se trouve dans&#xa0;:
%2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The update of the game did not complete:
%1
The installed version of the game stays as it was and can still be played.</source>
        <translation>La mise à jour du jeu n&apos;a pas abouti&#xa0;:
%1
La version installée du jeu reste telle quelle et peut toujours être jouée.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update of the game did not complete:
%1
The installed version of the game stays as it was. UPDATE starts the update again.</source>
        <translation>La mise à jour du jeu n&apos;a pas abouti&#xa0;:
%1
La version installée du jeu reste telle quelle. «&#xa0;METTRE À JOUR&#xa0;» relance la mise à jour.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update of the game did not complete:
%1
The installed version of the game stays as it was.</source>
        <translation>La mise à jour du jeu n&apos;a pas abouti&#xa0;:
%1
La version installée du jeu reste telle quelle.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Game installation failed with error
%1
Please, try again.</source>
        <translation>L&apos;installation du jeu a échoué avec l&apos;erreur&#xa0;:
%1
Veuillez réessayer.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>This web game cannot start: the built-in browser could not be started.</source>
        <translation>Ce jeu web ne peut pas démarrer : le navigateur intégré n&apos;a pas pu être démarré.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Game starting failed with error: Invalid game URL. Please contact support.</source>
        <translation>Échec du lancement du jeu&#xa0;: URL du jeu non valide. Veuillez contacter l&apos;assistance.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Some of the game&apos;s files could not be removed. They are still in:
%1
You can delete them yourself.</source>
        <translation>Certains fichiers du jeu n&apos;ont pas pu être supprimés. Ils se trouvent toujours dans :
%1
Vous pouvez les supprimer vous-même.</translation>
    </message>
    <message>
        <location line="+153"/>
        <source>Can’t close launcher while game is running</source>
        <translation>Impossible de fermer le lanceur pendant que le jeu est en cours d&apos;exécution</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Additional software is required to proceed with the game update. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will run the publisher&apos;s installer with administrator rights: your system may ask you for an administrator&apos;s password.</source>
        <translation>Des logiciels supplémentaires sont nécessaires pour poursuivre la mise à jour du jeu. Cliquez sur &lt;strong&gt;Continuer&lt;/strong&gt; pour exécuter le programme d&apos;installation de l&apos;éditeur avec les droits d&apos;administrateur : votre système pourra vous demander le mot de passe d&apos;un administrateur.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Additional software is required to proceed with the game repair. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will run the publisher&apos;s installer with administrator rights: your system may ask you for an administrator&apos;s password.</source>
        <translation>Des logiciels supplémentaires sont nécessaires pour poursuivre la réparation du jeu. Cliquez sur &lt;strong&gt;Continuer&lt;/strong&gt; pour exécuter le programme d&apos;installation de l&apos;éditeur avec les droits d&apos;administrateur : votre système pourra vous demander le mot de passe d&apos;un administrateur.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Additional software is required to proceed with game installation. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will run the publisher&apos;s installer with administrator rights: your system may ask you for an administrator&apos;s password.</source>
        <translation>Des logiciels supplémentaires sont nécessaires pour poursuivre l&apos;installation du jeu. Cliquez sur &lt;strong&gt;Continuer&lt;/strong&gt; pour exécuter le programme d&apos;installation de l&apos;éditeur avec les droits d&apos;administrateur&#xa0;: votre système pourra vous demander le mot de passe d&apos;un administrateur.</translation>
    </message>
    <message>
        <location line="-271"/>
        <source>The launcher did not run an installer of the game:
%1
The game keeps the build it had. Trying again will not help: choose Options, then Repair. The repair restores the game&apos;s files and runs the installers that have not run yet.</source>
        <translation>Le lanceur n&apos;a pas exécuté un programme d&apos;installation du jeu&#xa0;:
%1
Le jeu garde la version qu&apos;il avait. Réessayer ne servira à rien&#xa0;: choisissez «&#xa0;Options&#xa0;», puis «&#xa0;Réparer&#xa0;». La réparation restaure les fichiers du jeu et exécute les programmes d&apos;installation qui n&apos;ont pas encore été exécutés.</translation>
    </message>
    <message>
        <source>%1
It was repairing the game, or updating it with every file of the game, and no repair has completed since, so the game cannot be played until one does. Click REPAIR to carry on with the repair: it writes the game&apos;s files again.</source>
        <translation>%1
Il réparait le jeu, ou le mettait à jour avec tous ses fichiers, et aucune réparation n&apos;a abouti depuis ; le jeu ne peut donc pas être lancé tant qu&apos;une réparation n&apos;a pas abouti. Cliquez sur « RÉPARER » pour poursuivre la réparation : elle réécrit les fichiers du jeu.</translation>
    </message>
    <message>
        <source>The repair of the game did not complete:
%1
The launcher changed nothing in the game.</source>
        <translation>La réparation du jeu n&apos;a pas abouti :
%1
Le lanceur n&apos;a rien modifié dans le jeu.</translation>
    </message>
    <message>
        <source>The game could not be installed:
%1</source>
        <translation>Le jeu n&apos;a pas pu être installé :
%1</translation>
    </message>
    <message>
        <source>The launcher did not run an installer of the game:
%1
The game keeps the build it had. Trying again will not help: click REPAIR. The repair restores the game&apos;s files and runs the installers that have not run yet.</source>
        <translation>Le lanceur n&apos;a pas exécuté un programme d&apos;installation du jeu :
%1
Le jeu garde la version qu&apos;il avait. Réessayer ne servira à rien : cliquez sur « RÉPARER ». La réparation restaure les fichiers du jeu et exécute les programmes d&apos;installation qui n&apos;ont pas encore été exécutés.</translation>
    </message>
</context>
<context>
    <name>MainWindowContent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/MainWindowContent.qml" line="+84"/>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Library</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Game</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>News</source>
        <translation>Actualités</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Store</source>
        <translation>Boutique</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>All news</source>
        <translation>Toutes les actualités</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Extracting</source>
        <translation>Extraction</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repairing</source>
        <translation>Réparation</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Downloading</source>
        <translation>Téléchargement</translation>
    </message>
</context>
<context>
    <name>MaintenanceWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/MaintenanceWindow.qml" line="+137"/>
        <source>You will be able to play the game after maintenance is finished.</source>
        <translation>Vous pourrez jouer une fois la maintenance terminée.</translation>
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
        <translation>Impossible de charger l&apos;article — veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot load the list of news articles — please try again later.</source>
        <translation>Impossible de charger la liste des actualités — veuillez réessayer plus tard.</translation>
    </message>
</context>
<context>
    <name>NoBrowserMessage</name>
    <message>
        <location filename="../../uiassets/qml/UI/NoBrowserMessage.qml" line="+14"/>
        <source>This content cannot be shown: the built-in browser could not be started.
Games, installation, Play and settings work without it.</source>
        <translation>Ce contenu ne peut pas être affiché : le navigateur intégré n&apos;a pas pu être démarré.
Les jeux, l&apos;installation, Jouer et les paramètres fonctionnent sans lui.</translation>
    </message>
</context>
<context>
    <name>NotEnoughDiskSpaceWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorWindows/NotEnoughDiskSpaceWindow.qml" line="+40"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Discard</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>OneNewsScreen</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/NewsWindow/OneNewsScreen.qml" line="+104"/>
        <source>All news</source>
        <translation>Toutes les actualités</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>Cannot load the news article — please try again later.</source>
        <translation>Impossible de charger l&apos;article — veuillez réessayer plus tard.</translation>
    </message>
</context>
<context>
    <name>OpenUrlExternallyWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/OpenUrlExternallyWindow.qml" line="+23"/>
        <source>Opening the website in your browser...</source>
        <translation>Ouverture du site web dans votre navigateur...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the page does not open automatically, please copy and paste the link into the browser.</source>
        <translation>Si la page ne s&apos;ouvre pas automatiquement, veuillez copier le lien et le coller dans votre navigateur.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You will be redirected to the website in a few seconds. If it does not happen automatically, please copy and paste the link into the browser.</source>
        <translation>Vous allez être redirigé vers le site web dans quelques secondes. Si ce n&apos;est pas le cas, veuillez copier le lien et le coller dans votre navigateur.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Copy link</source>
        <translation>Copier le lien</translation>
    </message>
</context>
<context>
    <name>OptionsButton</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/OptionsButton.qml" line="+48"/>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Community</source>
        <translation>Communauté</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Repair</source>
        <translation>Réparer</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Uninstall</source>
        <translation>Désinstaller</translation>
    </message>
</context>
<context>
    <name>PlatformLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/PlatformLogin/PlatformLoginWindow.qml" line="+17"/>
        <source>Authorization in progress</source>
        <translation>Autorisation en cours</translation>
    </message>
    <message>
        <location line="+54"/>
        <location line="+198"/>
        <source>Authentication failed.</source>
        <translation>Échec de l&apos;authentification.</translation>
    </message>
    <message>
        <location line="-198"/>
        <location line="+33"/>
        <source>Error: </source>
        <translation>Erreur&#xa0;: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The email could not be sent.</source>
        <translation>Impossible d&apos;envoyer l&apos;e-mail.</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter your email address</source>
        <translation>Saisissez votre adresse e-mail</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Email sent</source>
        <translation>E-mail envoyé</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>We’ll send a confirmation email to this address</source>
        <translation>Nous enverrons un e-mail de confirmation à cette adresse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please check your email and confirm the registration. 

After that, launch the game again.</source>
        <translation>Veuillez consulter votre messagerie et confirmer votre inscription. 

Relancez ensuite le jeu.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Invalid email address</source>
        <translation>Adresse e-mail non valide</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Email</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading...</source>
        <translation>Chargement…</translation>
    </message>
</context>
<context>
    <name>RedeemWindow</name>
    <message>
        <location filename="../../uiassets/qml/RedeemWindow/RedeemWindow.qml" line="+68"/>
        <source>You can&apos;t redeem an empty key</source>
        <translation>Impossible d&apos;activer une clé vide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key redemption failed. Check if the key is correct or contact support.</source>
        <translation>Échec de l&apos;activation de la clé. Vérifiez que la clé est correcte ou contactez l&apos;assistance.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have already activated this game package</source>
        <translation>Vous avez déjà activé ce pack de jeu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This key is invalid, please try another one</source>
        <translation>Clé non valide, veuillez en essayer une autre</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Key Redemption</source>
        <translation>Activation de clé</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Enter game key</source>
        <translation>Saisissez la clé du jeu</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Thank you!</source>
        <translation>Merci&#xa0;!</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>You now own the game. It is ready for installation.</source>
        <translation>Le jeu vous appartient désormais. Il est prêt à être installé.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Loading...</source>
        <translation>Chargement…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Redeem</source>
        <translation>Activer</translation>
    </message>
</context>
<context>
    <name>RegionsComboBox</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/RegionsComboBox.qml" line="+49"/>
        <source>Loading...</source>
        <translation>Chargement…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Region</source>
        <translation>Région</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Changing region will affect your in-game purchases, characters and game patches</source>
        <translation>Changer de région aura une incidence sur vos achats en jeu, vos personnages et les correctifs du jeu</translation>
    </message>
</context>
<context>
    <name>RequestRestartWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/RequestRestartWindow.qml" line="+14"/>
        <source>Restart required</source>
        <translation>Redémarrage requis</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Some changes will take effect after you restart launcher.</source>
        <translation>Certaines modifications prendront effet après le redémarrage du lanceur.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Restart now</source>
        <translation>Redémarrer maintenant</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Restart later</source>
        <translation>Redémarrer plus tard</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/SettingsWindow.qml" line="+67"/>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Reset to defaults</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SocialLinkingWindow</name>
    <message>
        <location filename="../../uiassets/qml/SocialLinkingWindow/SocialLinkingWindow.qml" line="+85"/>
        <source>Connect your social networks
and find friends to play with</source>
        <translation>Associez vos réseaux sociaux
et trouvez des amis avec qui jouer</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Connect %1</source>
        <translation>Associer %1</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Don’t show this window again</source>
        <translation>Ne plus afficher cette fenêtre</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
</context>
<context>
    <name>SocialList</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/SocialList.qml" line="+75"/>
        <location filename="../../uiassets/qml/SocialLinkingWindow/SocialList.qml" line="+68"/>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
</context>
<context>
    <name>StorePage</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/StoreWindow/StorePage.qml" line="+17"/>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Refresh</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Cannot load Steam overlay</source>
        <translation>Impossible de charger l&apos;interface Steam en jeu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot load store</source>
        <translation>Impossible de charger la boutique</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Please wait — the store will now open without using Steam overlay</source>
        <translation>Veuillez patienter — la boutique va s&apos;ouvrir sans l&apos;interface Steam en jeu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Something went wrong...</source>
        <translation>Un problème est survenu…</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Refresh page</source>
        <translation>Actualiser la page</translation>
    </message>
</context>
<context>
    <name>StoreScreen</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/StoreWindow/StoreScreen.qml" line="+115"/>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>SystemTrayIcon</name>
    <message>
        <location filename="../../uiassets/qml/UI/SystemTrayIcon.qml" line="+36"/>
        <source>Notification</source>
        <translation>Notification</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can find Zivivode in your system tray now</source>
        <translation>Zivivode se trouve désormais dans la zone de notification</translation>
    </message>
</context>
<context>
    <name>UninstallWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/UninstallWindow.qml" line="+34"/>
        <source>Uninstall the game?</source>
        <translation>Désinstaller le jeu&#xa0;?</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Are you sure you want to uninstall %1? 

 Uninstalling the game will clear the content in the folder: 
 %2</source>
        <translation>Voulez-vous vraiment désinstaller %1&#xa0;? 

 La désinstallation du jeu supprimera le contenu du dossier&#xa0;: 
 %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Uninstall</source>
        <translation>Désinstaller</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ZivivodeUpdateWindow</name>
    <message>
        <location filename="../../uiassets/qml/ZivivodeUpdateWindow/ZivivodeUpdateWindow.qml" line="+26"/>
        <source>Progress: %1% </source>
        <translation>Progression&#xa0;: %1&#xa0;% </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Downloading launcher update</source>
        <translation>Téléchargement de la mise à jour du lanceur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unpacking launcher update</source>
        <translation>Extraction de la mise à jour du lanceur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checking for updates</source>
        <translation>Recherche de mises à jour</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
</context>
</TS>
