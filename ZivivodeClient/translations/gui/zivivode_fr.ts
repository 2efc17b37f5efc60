<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>AboutSection</name>
    <message>
        <source>Show license</source>
        <translation>Afficher la licence</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <source>Username</source>
        <translation>Nom d'utilisateur</translation>
    </message>
    <message>
        <source>Hide email</source>
        <translation>Masquer l'adresse e-mail</translation>
    </message>
    <message>
        <source>Social accounts</source>
        <translation>Comptes de réseaux sociaux</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Name is missing</source>
        <translation>Nom non renseigné</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Dissocier</translation>
    </message>
    <message>
        <source>Add social network</source>
        <translation>Ajouter un réseau social</translation>
    </message>
    <message>
        <source>Add another network</source>
        <translation>Ajouter un autre réseau</translation>
    </message>
</context>
<context>
    <name>AdvertisingBanner</name>
    <message>
        <source>%1d %2h %3m </source>
        <translation>%1 j %2 h %3 min </translation>
    </message>
</context>
<context>
    <name>AskPermissionsWindow</name>
    <message>
        <source>Allow</source>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>You need to allow Zivivode to make changes to your PC in order to operate correctly. Clicking &lt;strong&gt;Allow&lt;/strong&gt; will redirect you to the User Account Control window to enable the changes. Clicking &lt;strong&gt;Discard&lt;/strong&gt; will close Zivivode.</source>
        <translation>Pour fonctionner correctement, Zivivode doit être autorisé à apporter des modifications à votre PC. Cliquez sur &lt;strong&gt;Autoriser&lt;/strong&gt; pour ouvrir la fenêtre Contrôle de compte d'utilisateur et valider les modifications. Cliquez sur &lt;strong&gt;Refuser&lt;/strong&gt; pour fermer Zivivode.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>BasePart</name>
    <message>
        <source>Sign in with %1</source>
        <translation>Se connecter avec %1</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d'utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Rester connecté</translation>
    </message>
    <message>
        <source>LOADING</source>
        <translation>CHARGEMENT</translation>
    </message>
    <message>
        <source>SIGN IN</source>
        <translation>SE CONNECTER</translation>
    </message>
<message>
        <source>Enter at least %1 characters</source>
        <extracomment>Under the password field; %1 is 6.</extracomment>
        <translation>Saisissez au moins %1 caractères</translation>
    </message>
    </context>
<context>
    <name>DisconnectAccountWindow</name>
    <message>
        <source>Disconnect account</source>
        <translation>Dissocier le compte</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect your %1 account from Zivivode?</source>
        <translation>Voulez-vous vraiment dissocier votre compte %1 de Zivivode ?</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Dissocier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DravoLoginWindow</name>
    <message>
        <source>Check your Dravo client</source>
        <translation>Vérifiez votre client Dravo</translation>
    </message>
</context>
<context>
    <name>Dummy</name>
    <message>
        <source>There are no games yet. Please come back later.</source>
        <translation>Aucun jeu n'est encore disponible. Revenez plus tard.</translation>
    </message>
</context>
<context>
    <name>ErrorReportWindow</name>
    <message>
        <source>Error report</source>
        <translation>Rapport d'erreur</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Sending error data</source>
        <translation>Envoi des données d'erreur</translation>
    </message>
    <message>
        <source>A fatal error has occured. The application will be closed.</source>
        <translation>Une erreur fatale s'est produite. L'application va se fermer.</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>Signaler un problème</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ErrorWindow</name>
    <message>
        <source>Authorization error. Please log in once again.</source>
        <translation>Erreur d'autorisation. Veuillez vous reconnecter.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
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
        <translation>Erreur</translation>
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
        <translation>Chargement de vos accès aux jeux…</translation>
    </message>
</context>
<context>
    <name>GameComponent</name>
    <message>
        <source>Please close the following applications and try to repair the game once again:</source>
        <translation>Veuillez fermer les applications suivantes et réessayer de réparer le jeu :</translation>
    </message>
    <message>
        <source>Please close the following applications and try to uninstall the game once again:</source>
        <translation>Veuillez fermer les applications suivantes et réessayer de désinstaller le jeu :</translation>
    </message>
    <message>
        <source>Game files are being removed right now. Please try to uninstall the game again in a moment.</source>
        <translation>Les fichiers du jeu sont en cours de suppression. Veuillez réessayer de désinstaller le jeu dans un instant.</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>INSTALLER</translation>
    </message>
    <message>
        <source>BUSY</source>
        <translation>PATIENTEZ</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>JOUER</translation>
    </message>
    <message>
        <source>IN GAME</source>
        <translation>EN JEU</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>METTRE À JOUR</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Acheter</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Traitement en cours</translation>
    </message>
    <message>
        <source>UNDER MAINTENANCE</source>
        <translation>EN MAINTENANCE</translation>
    </message>
    <message>
        <source>PLAY IN STEAM</source>
        <translation>JOUER SUR STEAM</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Recherche de mises à jour…</translation>
    </message>
    <message>
        <source>Applying patch: %1%</source>
        <translation>Application du correctif : %1 %</translation>
    </message>
    <message>
        <source>Applying patches, %1 of %2: %3%</source>
        <translation>Application des correctifs, %1 sur %2 : %3 %</translation>
    </message>
    <message>
        <source>Uninstalling: %1%</source>
        <translation>Désinstallation : %1 %</translation>
    </message>
    <message>
        <source>Extracting: %1% %2 Mb remaining</source>
        <translation>Extraction : %1 %, %2 Mo restants</translation>
    </message>
    <message>
        <source>Verifying files: %1%</source>
        <translation>Vérification des fichiers : %1 %</translation>
    </message>
    <message>
        <source>Repairing data: %1 MB remaining</source>
        <translation>Réparation des données : %1 Mo restants</translation>
    </message>
    <message>
        <source>Downloading: %1 of %2 MB at %3 %4, peers: %5, seeds: %6</source>
        <translation>Téléchargement : %1/%2 Mo à %3 %4, pairs : %5, sources : %6</translation>
    </message>
    <message>
        <source>Downloading: %1 of %2 MB, at %3 %4</source>
        <translation>Téléchargement : %1/%2 Mo à %3 %4</translation>
    </message>
    <message>
        <source>kbit/s</source>
        <translation>kbit/s</translation>
    </message>
    <message>
        <source>Mbit/s</source>
        <translation>Mbit/s</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>Terms of service</source>
        <translation>Conditions d'utilisation</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>The game is already running under your account. Please change the password if you didn’t run the game.</source>
        <translation>Le jeu est déjà en cours d'exécution sur votre compte. Si vous ne l'avez pas lancé, veuillez changer votre mot de passe.</translation>
    </message>
    <message>
        <source>Redeem key</source>
        <translation>Activer une clé</translation>
    </message>
</context>
<context>
    <name>GameInstallWindow</name>
    <message>
        <source>You cannot install the game to the folder that already contains files. Please select another disk or clear the current folder.</source>
        <translation>Impossible d'installer le jeu dans un dossier qui contient déjà des fichiers. Veuillez choisir un autre disque ou vider le dossier actuel.</translation>
    </message>
    <message>
        <source>You do not have permission to install the game into the selected folder. Select another disk or run Zivivode as an administrator.</source>
        <translation>Vous n'avez pas l'autorisation d'installer le jeu dans le dossier sélectionné. Choisissez un autre disque ou exécutez Zivivode en tant qu'administrateur.</translation>
    </message>
    <message>
        <source>Something impossible happened</source>
        <translation>Une erreur inattendue s'est produite</translation>
    </message>
    <message>
        <source>Installation path</source>
        <translation>Dossier d'installation</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Create a shortcut in the Start Menu</source>
        <translation>Créer un raccourci dans le menu Démarrer</translation>
    </message>
    <message>
        <source>Create a menu entry</source>
        <translation>Créer une entrée de menu</translation>
    </message>
    <message>
        <source>Required disk space</source>
        <translation>Espace disque requis</translation>
    </message>
    <message>
        <source>Getting data size...</source>
        <translation>Calcul de la taille des données…</translation>
    </message>
    <message>
        <source>Data size unknown</source>
        <translation>Taille des données inconnue</translation>
    </message>
    <message>
        <source>(available %1)</source>
        <translation>(disponible : %1)</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Select installation path</source>
        <translation>Choisir le dossier d'installation</translation>
    </message>
</context>
<context>
    <name>GameStartErrorWindow</name>
    <message>
        <source>A connection error occurred. Please check your network devices and start the game again.</source>
        <translation>Une erreur de connexion s'est produite. Veuillez vérifier vos périphériques réseau et relancer le jeu.</translation>
    </message>
    <message>
        <source>The executable file of the game is not defined. Please contact support.</source>
        <translation>Le fichier exécutable du jeu n'est pas défini. Veuillez contacter l'assistance.</translation>
    </message>
    <message>
        <source>The executable file of the game was not found. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>Le fichier exécutable du jeu est introuvable. Veuillez vérifier l'intégrité des fichiers du jeu dans Steam ou contacter l'assistance.</translation>
    </message>
    <message>
        <source>The defined executable file is invalid. Please contact support.</source>
        <translation>Le fichier exécutable défini n'est pas valide. Veuillez contacter l'assistance.</translation>
    </message>
    <message>
        <source>An unexpected error occurred when starting the game. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>Une erreur inattendue s'est produite au lancement du jeu. Veuillez vérifier l'intégrité des fichiers du jeu dans Steam ou contacter l'assistance.</translation>
    </message>
</context>
<context>
    <name>GameUpdateNotification</name>
    <message>
        <source>A new game version is available.</source>
        <translation>Une nouvelle version du jeu est disponible.</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
</context>
<context>
    <name>GameUpdateWindow</name>
    <message>
        <source>0 bytes</source>
        <translation>0 octet</translation>
    </message>
    <message>
        <source>Update game</source>
        <translation>Mettre à jour le jeu</translation>
    </message>
    <message>
        <source> An update (%1) is available for this game.</source>
        <translation> Une mise à jour (%1) est disponible pour ce jeu.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Mettre à jour</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Hide launcher in tray</source>
        <translation>Réduire le lanceur dans la zone de notification</translation>
    </message>
    <message>
        <source>Use hardware acceleration</source>
        <translation>Utiliser l'accélération matérielle</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Rester connecté</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <source>Use a P2P connection</source>
        <translation>Utiliser une connexion P2P</translation>
    </message>
    <message>
        <source>Update game when launcher starts</source>
        <translation>Mettre à jour le jeu au démarrage du lanceur</translation>
    </message>
</context>
<context>
    <name>HTMLGamePage</name>
    <message>
        <source>Could not load the page content.</source>
        <translation>Impossible de charger le contenu de la page.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>HTMLTab</name>
    <message>
        <source>Could not load the page content.</source>
        <translation>Impossible de charger le contenu de la page.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>HomeComponent</name>
    <message>
        <source>Could not load the page content.
Please try again later.</source>
        <translation>Impossible de charger le contenu de la page.
Veuillez réessayer plus tard.</translation>
    </message>
</context>
<context>
    <name>JwtLoginWindow</name>
    <message>
        <source>Authentication failed.
Details: %1.</source>
        <translation>Échec de l'authentification.
Détails : %1.</translation>
    </message>
    <message>
        <source>Close Zivivode</source>
        <translation>Fermer Zivivode</translation>
    </message>
    <message>
        <source>Loading game access details...</source>
        <translation>Chargement de vos accès aux jeux…</translation>
    </message>
</context>
<context>
    <name>LicenseWindow</name>
    <message>
        <source>License agreement</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>LoginContextMenu</name>
    <message>
        <source>Mail.ru ID #</source>
        <translation>ID Mail.ru #</translation>
    </message>
    <message>
        <source>User ID #</source>
        <translation>ID utilisateur #</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En ligne</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Absent</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Se déconnecter</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>You need to solve the CAPTCHA to continue</source>
        <translation>Résolvez le CAPTCHA pour continuer</translation>
    </message>
    <message>
        <source>Incorrect email/username or password.</source>
        <translation>Adresse e-mail/nom d'utilisateur ou mot de passe incorrect.</translation>
    </message>
    <message>
        <source>Account not activated. Please confirm the email.</source>
        <translation>Compte non activé. Veuillez confirmer votre adresse e-mail.</translation>
    </message>
    <message>
        <source>Signing in via username/password not allowed.</source>
        <translation>La connexion par nom d'utilisateur et mot de passe n'est pas autorisée.</translation>
    </message>
    <message>
        <source>User banned.</source>
        <translation>Utilisateur banni.</translation>
    </message>
    <message>
        <source>Social authentication failed.</source>
        <translation>Échec de l'authentification via le réseau social.</translation>
    </message>
    <message>
        <source>There was a problem with your request: '%1'. Please try again.</source>
        <translation>Un problème est survenu lors de votre demande : « %1 ». Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Please read and accept the Privacy Policy opened in your browser and sign in again.</source>
        <translation>Veuillez lire et accepter la politique de confidentialité ouverte dans votre navigateur, puis vous reconnecter.</translation>
    </message>
    <message>
        <source>If the page does not open automatically, please copy and paste the link into the browser.</source>
        <translation>Si la page ne s'ouvre pas automatiquement, veuillez copier le lien et le coller dans votre navigateur.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Could not open the link. Please try again and follow the instructions in the window that appears.</source>
        <translation>Impossible d'ouvrir le lien. Veuillez réessayer et suivre les instructions de la fenêtre qui s'affiche.</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Mot de passe oublié ?</translation>
    </message>
    <message>
        <source>Create an account</source>
        <translation>Créer un compte</translation>
    </message>
    <message>
        <source>Some games are not available for playing due to maintenance</source>
        <translation>Certains jeux sont indisponibles pour cause de maintenance</translation>
    </message>
</context>
<context>
    <name>MailruLoginWindow</name>
    <message>
        <source>Authentication in progress</source>
        <translation>Authentification en cours</translation>
    </message>
    <message>
        <source>Check your Mail.ru client</source>
        <translation>Vérifiez votre client Mail.ru</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Please close the following applications and try to update the game once again:</source>
        <translation>Veuillez fermer les applications suivantes et réessayer de mettre à jour le jeu :</translation>
    </message>
    <message>
        <source>Could not install the game. Please check your internet connection and try again.</source>
        <translation>Impossible d'installer le jeu. Veuillez vérifier votre connexion Internet et réessayer.</translation>
    </message>
    <message>
        <source>Game installation failed with error
%1
Please, try again.</source>
        <translation>L'installation du jeu a échoué avec l'erreur :
%1
Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Game starting failed with error: Invalid game URL. Please contact support.</source>
        <translation>Échec du lancement du jeu : URL du jeu non valide. Veuillez contacter l'assistance.</translation>
    </message>
    <message>
        <source>Can’t close launcher while game is running</source>
        <translation>Impossible de fermer le lanceur pendant que le jeu est en cours d'exécution</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Additional software is required to proceed with game installation. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will redirect you to the User Account Control window to enable additional software installation.</source>
        <translation>Des logiciels supplémentaires sont nécessaires pour poursuivre l'installation du jeu. Cliquez sur &lt;strong&gt;Continuer&lt;/strong&gt; pour ouvrir la fenêtre Contrôle de compte d'utilisateur et autoriser leur installation.</translation>
    </message>
</context>
<context>
    <name>MainWindowContent</name>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Actualités</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Boutique</translation>
    </message>
    <message>
        <source>All news</source>
        <translation>Toutes les actualités</translation>
    </message>
    <message>
        <source>Extracting</source>
        <translation>Extraction</translation>
    </message>
    <message>
        <source>Repairing</source>
        <translation>Réparation</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Téléchargement</translation>
    </message>
</context>
<context>
    <name>MaintenanceWindow</name>
    <message>
        <source>You will be able to play the game after maintenance is finished.</source>
        <translation>Vous pourrez jouer une fois la maintenance terminée.</translation>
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
        <translation>Impossible de charger l'article — veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Cannot load the list of news articles — please try again later.</source>
        <translation>Impossible de charger la liste des actualités — veuillez réessayer plus tard.</translation>
    </message>
</context>
<context>
    <name>NotEnoughDiskSpaceWindow</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>OneNewsScreen</name>
    <message>
        <source>All news</source>
        <translation>Toutes les actualités</translation>
    </message>
    <message>
        <source>Cannot load the news article — please try again later.</source>
        <translation>Impossible de charger l'article — veuillez réessayer plus tard.</translation>
    </message>
</context>
<context>
    <name>OpenUrlExternallyWindow</name>
    <message>
        <source>You will be redirected to the website in a few seconds. If it does not happen automatically, please copy and paste the link into the browser.</source>
        <translation>Vous allez être redirigé vers le site web dans quelques secondes. Si ce n'est pas le cas, veuillez copier le lien et le coller dans votre navigateur.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copier le lien</translation>
    </message>
</context>
<context>
    <name>OptionsButton</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Communauté</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Réparer</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Désinstaller</translation>
    </message>
</context>
<context>
    <name>PlatformLoginWindow</name>
    <message>
        <source>Authorization in progress</source>
        <translation>Autorisation en cours</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Échec de l'authentification.</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Erreur : </translation>
    </message>
    <message>
        <source>The email could not be sent.</source>
        <translation>Impossible d'envoyer l'e-mail.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Enter your email address</source>
        <translation>Saisissez votre adresse e-mail</translation>
    </message>
    <message>
        <source>Email sent</source>
        <translation>E-mail envoyé</translation>
    </message>
    <message>
        <source>We’ll send a confirmation email to this address</source>
        <translation>Nous enverrons un e-mail de confirmation à cette adresse</translation>
    </message>
    <message>
        <source>Please check your email and confirm the registration. 

After that, launch the game again.</source>
        <translation>Veuillez consulter votre messagerie et confirmer votre inscription. 

Relancez ensuite le jeu.</translation>
    </message>
    <message>
        <source>Invalid email address</source>
        <translation>Adresse e-mail non valide</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement…</translation>
    </message>
</context>
<context>
    <name>RedeemWindow</name>
    <message>
        <source>You can't redeem an empty key</source>
        <translation>Impossible d'activer une clé vide</translation>
    </message>
    <message>
        <source>Key redemption failed. Check if the key is correct or contact support.</source>
        <translation>Échec de l'activation de la clé. Vérifiez que la clé est correcte ou contactez l'assistance.</translation>
    </message>
    <message>
        <source>You have already activated this game package</source>
        <translation>Vous avez déjà activé ce pack de jeu</translation>
    </message>
    <message>
        <source>This key is invalid, please try another one</source>
        <translation>Clé non valide, veuillez en essayer une autre</translation>
    </message>
    <message>
        <source>Key Redemption</source>
        <translation>Activation de clé</translation>
    </message>
    <message>
        <source>Enter game key</source>
        <translation>Saisissez la clé du jeu</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Merci !</translation>
    </message>
    <message>
        <source>You now own the game. It is ready for installation.</source>
        <translation>Le jeu vous appartient désormais. Il est prêt à être installé.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement…</translation>
    </message>
    <message>
        <source>Redeem</source>
        <translation>Activer</translation>
    </message>
</context>
<context>
    <name>RegionsComboBox</name>
    <message>
        <source>Loading...</source>
        <translation>Chargement…</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Région</translation>
    </message>
    <message>
        <source>Changing region will affect your in-game purchases, characters and game patches</source>
        <translation>Changer de région aura une incidence sur vos achats en jeu, vos personnages et les correctifs du jeu</translation>
    </message>
</context>
<context>
    <name>RequestRestartWindow</name>
    <message>
        <source>Restart required</source>
        <translation>Redémarrage requis</translation>
    </message>
    <message>
        <source>Some changes will take effect after you restart launcher.</source>
        <translation>Certaines modifications prendront effet après le redémarrage du lanceur.</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Redémarrer maintenant</translation>
    </message>
    <message>
        <source>Restart later</source>
        <translation>Redémarrer plus tard</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SocialLinkingWindow</name>
    <message>
        <source>Connect your social networks
and find friends to play with</source>
        <translation>Associez vos réseaux sociaux
et trouvez des amis avec qui jouer</translation>
    </message>
    <message>
        <source>Connect %1</source>
        <translation>Associer %1</translation>
    </message>
    <message>
        <source>Don’t show this window again</source>
        <translation>Ne plus afficher cette fenêtre</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
</context>
<context>
    <name>SocialList</name>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
</context>
<context>
    <name>StorePage</name>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Cannot load Steam overlay</source>
        <translation>Impossible de charger l'interface Steam en jeu</translation>
    </message>
    <message>
        <source>Cannot load store</source>
        <translation>Impossible de charger la boutique</translation>
    </message>
    <message>
        <source>Please wait — the store will now open without using Steam overlay</source>
        <translation>Veuillez patienter — la boutique va s'ouvrir sans l'interface Steam en jeu</translation>
    </message>
    <message>
        <source>Something went wrong...</source>
        <translation>Un problème est survenu…</translation>
    </message>
    <message>
        <source>Refresh page</source>
        <translation>Actualiser la page</translation>
    </message>
</context>
<context>
    <name>StoreScreen</name>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>SystemTrayIcon</name>
    <message>
        <source>Notification</source>
        <translation>Notification</translation>
    </message>
    <message>
        <source>You can find Zivivode in your system tray now</source>
        <translation>Zivivode se trouve désormais dans la zone de notification</translation>
    </message>
</context>
<context>
    <name>UninstallWindow</name>
    <message>
        <source>Uninstall the game?</source>
        <translation>Désinstaller le jeu ?</translation>
    </message>
    <message>
        <source>Are you sure you want to uninstall %1? 

 Uninstalling the game will clear the content in the folder: 
 %2</source>
        <translation>Voulez-vous vraiment désinstaller %1 ? 

 La désinstallation du jeu supprimera le contenu du dossier : 
 %2</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Désinstaller</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ZivivodeUpdateWindow</name>
    <message>
        <source>Progress: %1% </source>
        <translation>Progression : %1 % </translation>
    </message>
    <message>
        <source>Downloading launcher update</source>
        <translation>Téléchargement de la mise à jour du lanceur</translation>
    </message>
    <message>
        <source>Unpacking launcher update</source>
        <translation>Extraction de la mise à jour du lanceur</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Recherche de mises à jour</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
</context>
</TS>