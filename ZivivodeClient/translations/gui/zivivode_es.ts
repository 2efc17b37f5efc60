<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>AboutSection</name>
    <message>
        <source>Show license</source>
        <translation>Mostrar licencia</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <source>Username</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Hide email</source>
        <translation>Ocultar correo electrónico</translation>
    </message>
    <message>
        <source>Social accounts</source>
        <translation>Cuentas de redes sociales</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Name is missing</source>
        <translation>Falta el nombre</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desvincular</translation>
    </message>
    <message>
        <source>Add social network</source>
        <translation>Añadir red social</translation>
    </message>
    <message>
        <source>Add another network</source>
        <translation>Añadir otra red</translation>
    </message>
</context>
<context>
    <name>AdvertisingBanner</name>
    <message>
        <source>%1d %2h %3m </source>
        <translation>%1 d %2 h %3 min </translation>
    </message>
</context>
<context>
    <name>AskPermissionsWindow</name>
    <message>
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>You need to allow Zivivode to make changes to your PC in order to operate correctly. Clicking &lt;strong&gt;Allow&lt;/strong&gt; will redirect you to the User Account Control window to enable the changes. Clicking &lt;strong&gt;Discard&lt;/strong&gt; will close Zivivode.</source>
        <translation>Para funcionar correctamente, Zivivode necesita su permiso para realizar cambios en el equipo. Haga clic en &lt;strong&gt;Permitir&lt;/strong&gt; para abrir la ventana Control de cuentas de usuario y autorizar los cambios. Haga clic en &lt;strong&gt;Rechazar&lt;/strong&gt; para cerrar Zivivode.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>BasePart</name>
    <message>
        <source>Sign in with %1</source>
        <translation>Iniciar sesión con %1</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Recordarme</translation>
    </message>
    <message>
        <source>LOADING</source>
        <translation>CARGANDO</translation>
    </message>
    <message>
        <source>SIGN IN</source>
        <translation>INICIAR SESIÓN</translation>
    </message>
<message>
        <source>Enter at least %1 characters</source>
        <extracomment>Under the password field; %1 is 6.</extracomment>
        <translation>Introduzca al menos %1 caracteres</translation>
    </message>
    </context>
<context>
    <name>DisconnectAccountWindow</name>
    <message>
        <source>Disconnect account</source>
        <translation>Desvincular cuenta</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect your %1 account from Zivivode?</source>
        <translation>¿Seguro que desea desvincular su cuenta de %1 de Zivivode?</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desvincular</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DravoLoginWindow</name>
    <message>
        <source>Check your Dravo client</source>
        <translation>Compruebe su cliente de Dravo</translation>
    </message>
</context>
<context>
    <name>Dummy</name>
    <message>
        <source>There are no games yet. Please come back later.</source>
        <translation>Aún no hay juegos disponibles. Vuelva más tarde.</translation>
    </message>
</context>
<context>
    <name>ErrorReportWindow</name>
    <message>
        <source>Error report</source>
        <translation>Informe de error</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Sending error data</source>
        <translation>Enviando los datos del error</translation>
    </message>
    <message>
        <source>A fatal error has occured. The application will be closed.</source>
        <translation>Se ha producido un error grave. La aplicación se cerrará.</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>Informar de un problema</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ErrorWindow</name>
    <message>
        <source>Authorization error. Please log in once again.</source>
        <translation>Error de autorización. Vuelva a iniciar sesión.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>FileErrorWindow</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>GameAccessItem</name>
    <message>
        <source>Loading game access details...</source>
        <translation>Cargando los accesos a los juegos…</translation>
    </message>
</context>
<context>
    <name>GameComponent</name>
    <message>
        <source>Please close the following applications and try to repair the game once again:</source>
        <translation>Cierre las siguientes aplicaciones e intente reparar el juego de nuevo:</translation>
    </message>
    <message>
        <source>Please close the following applications and try to uninstall the game once again:</source>
        <translation>Cierre las siguientes aplicaciones e intente desinstalar el juego de nuevo:</translation>
    </message>
    <message>
        <source>Game files are being removed right now. Please try to uninstall the game again in a moment.</source>
        <translation>Se están eliminando los archivos del juego. Vuelva a intentar desinstalar el juego dentro de un momento.</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>INSTALAR</translation>
    </message>
    <message>
        <source>BUSY</source>
        <translation>ESPERE</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>JUGAR</translation>
    </message>
    <message>
        <source>IN GAME</source>
        <translation>EN JUEGO</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>ACTUALIZAR</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Comprar</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Procesando</translation>
    </message>
    <message>
        <source>UNDER MAINTENANCE</source>
        <translation>EN MANTENIMIENTO</translation>
    </message>
    <message>
        <source>PLAY IN STEAM</source>
        <translation>JUGAR EN STEAM</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Buscando actualizaciones…</translation>
    </message>
    <message>
        <source>Applying patch: %1%</source>
        <translation>Aplicando parche: %1 %</translation>
    </message>
    <message>
        <source>Applying patches, %1 of %2: %3%</source>
        <translation>Aplicando parches, %1 de %2: %3 %</translation>
    </message>
    <message>
        <source>Uninstalling: %1%</source>
        <translation>Desinstalando: %1 %</translation>
    </message>
    <message>
        <source>Extracting: %1% %2 Mb remaining</source>
        <translation>Extrayendo: %1 %, quedan %2 MB</translation>
    </message>
    <message>
        <source>Verifying files: %1%</source>
        <translation>Verificando archivos: %1 %</translation>
    </message>
    <message>
        <source>Repairing data: %1 MB remaining</source>
        <translation>Reparando datos: quedan %1 MB</translation>
    </message>
    <message>
        <source>Downloading: %1 of %2 MB at %3 %4, peers: %5, seeds: %6</source>
        <translation>Descargando: %1 de %2 MB a %3 %4, pares: %5, semillas: %6</translation>
    </message>
    <message>
        <source>Downloading: %1 of %2 MB, at %3 %4</source>
        <translation>Descargando: %1 de %2 MB a %3 %4</translation>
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
        <translation>Soporte</translation>
    </message>
    <message>
        <source>Terms of service</source>
        <translation>Condiciones del servicio</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>The game is already running under your account. Please change the password if you didn’t run the game.</source>
        <translation>El juego ya se está ejecutando con su cuenta. Si no lo ha iniciado usted, cambie la contraseña.</translation>
    </message>
    <message>
        <source>Redeem key</source>
        <translation>Canjear clave</translation>
    </message>
</context>
<context>
    <name>GameInstallWindow</name>
    <message>
        <source>You cannot install the game to the folder that already contains files. Please select another disk or clear the current folder.</source>
        <translation>No se puede instalar el juego en una carpeta que ya contiene archivos. Seleccione otro disco o vacíe la carpeta actual.</translation>
    </message>
    <message>
        <source>You do not have permission to install the game into the selected folder. Select another disk or run Zivivode as an administrator.</source>
        <translation>No tiene permiso para instalar el juego en la carpeta seleccionada. Seleccione otro disco o ejecute Zivivode como administrador.</translation>
    </message>
    <message>
        <source>Something impossible happened</source>
        <translation>Se ha producido un error inesperado</translation>
    </message>
    <message>
        <source>Installation path</source>
        <translation>Ruta de instalación</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Create a shortcut in the Start Menu</source>
        <translation>Crear un acceso directo en el menú Inicio</translation>
    </message>
    <message>
        <source>Create a menu entry</source>
        <translation>Crear una entrada de menú</translation>
    </message>
    <message>
        <source>Required disk space</source>
        <translation>Espacio en disco necesario</translation>
    </message>
    <message>
        <source>Getting data size...</source>
        <translation>Calculando el tamaño de los datos…</translation>
    </message>
    <message>
        <source>Data size unknown</source>
        <translation>Tamaño de los datos desconocido</translation>
    </message>
    <message>
        <source>(available %1)</source>
        <translation>(disponible: %1)</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Select installation path</source>
        <translation>Seleccionar ruta de instalación</translation>
    </message>
</context>
<context>
    <name>GameStartErrorWindow</name>
    <message>
        <source>A connection error occurred. Please check your network devices and start the game again.</source>
        <translation>Se ha producido un error de conexión. Compruebe sus dispositivos de red y vuelva a iniciar el juego.</translation>
    </message>
    <message>
        <source>The executable file of the game is not defined. Please contact support.</source>
        <translation>El archivo ejecutable del juego no está definido. Póngase en contacto con el soporte técnico.</translation>
    </message>
    <message>
        <source>The executable file of the game was not found. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>No se ha encontrado el archivo ejecutable del juego. Verifique la integridad de los archivos del juego en Steam o póngase en contacto con el soporte técnico.</translation>
    </message>
    <message>
        <source>The defined executable file is invalid. Please contact support.</source>
        <translation>El archivo ejecutable definido no es válido. Póngase en contacto con el soporte técnico.</translation>
    </message>
    <message>
        <source>An unexpected error occurred when starting the game. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>Se ha producido un error inesperado al iniciar el juego. Verifique la integridad de los archivos del juego en Steam o póngase en contacto con el soporte técnico.</translation>
    </message>
</context>
<context>
    <name>GameUpdateNotification</name>
    <message>
        <source>A new game version is available.</source>
        <translation>Hay una nueva versión del juego disponible.</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
</context>
<context>
    <name>GameUpdateWindow</name>
    <message>
        <source>0 bytes</source>
        <translation>0 bytes</translation>
    </message>
    <message>
        <source>Update game</source>
        <translation>Actualizar juego</translation>
    </message>
    <message>
        <source> An update (%1) is available for this game.</source>
        <translation> Hay una actualización (%1) disponible para este juego.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Actualizar ahora</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Hide launcher in tray</source>
        <translation>Minimizar el launcher al área de notificación</translation>
    </message>
    <message>
        <source>Use hardware acceleration</source>
        <translation>Usar aceleración por hardware</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Recordarme</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Descargas</translation>
    </message>
    <message>
        <source>Use a P2P connection</source>
        <translation>Usar una conexión P2P</translation>
    </message>
    <message>
        <source>Update game when launcher starts</source>
        <translation>Actualizar el juego al iniciar el launcher</translation>
    </message>
</context>
<context>
    <name>HTMLGamePage</name>
    <message>
        <source>Could not load the page content.</source>
        <translation>No se ha podido cargar el contenido de la página.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>HTMLTab</name>
    <message>
        <source>Could not load the page content.</source>
        <translation>No se ha podido cargar el contenido de la página.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>HomeComponent</name>
    <message>
        <source>Could not load the page content.
Please try again later.</source>
        <translation>No se ha podido cargar el contenido de la página.
Inténtelo de nuevo más tarde.</translation>
    </message>
</context>
<context>
    <name>JwtLoginWindow</name>
    <message>
        <source>Authentication failed.
Details: %1.</source>
        <translation>Error de autenticación.
Detalles: %1.</translation>
    </message>
    <message>
        <source>Close Zivivode</source>
        <translation>Cerrar Zivivode</translation>
    </message>
    <message>
        <source>Loading game access details...</source>
        <translation>Cargando los accesos a los juegos…</translation>
    </message>
</context>
<context>
    <name>LicenseWindow</name>
    <message>
        <source>License agreement</source>
        <translation>Licencia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>LoginContextMenu</name>
    <message>
        <source>Mail.ru ID #</source>
        <translation>ID de Mail.ru #</translation>
    </message>
    <message>
        <source>User ID #</source>
        <translation>ID de usuario #</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En línea</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Ausente</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Cerrar sesión</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>You need to solve the CAPTCHA to continue</source>
        <translation>Resuelva el CAPTCHA para continuar</translation>
    </message>
    <message>
        <source>Incorrect email/username or password.</source>
        <translation>Correo electrónico/nombre de usuario o contraseña incorrectos.</translation>
    </message>
    <message>
        <source>Account not activated. Please confirm the email.</source>
        <translation>Cuenta no activada. Confirme su correo electrónico.</translation>
    </message>
    <message>
        <source>Signing in via username/password not allowed.</source>
        <translation>No se permite iniciar sesión con nombre de usuario y contraseña.</translation>
    </message>
    <message>
        <source>User banned.</source>
        <translation>Usuario bloqueado.</translation>
    </message>
    <message>
        <source>Social authentication failed.</source>
        <translation>Error de autenticación mediante red social.</translation>
    </message>
    <message>
        <source>There was a problem with your request: '%1'. Please try again.</source>
        <translation>Se ha producido un problema con su solicitud: «%1». Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Please read and accept the Privacy Policy opened in your browser and sign in again.</source>
        <translation>Lea y acepte la Política de privacidad abierta en su navegador y vuelva a iniciar sesión.</translation>
    </message>
    <message>
        <source>If the page does not open automatically, please copy and paste the link into the browser.</source>
        <translation>Si la página no se abre automáticamente, copie el enlace y péguelo en el navegador.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Could not open the link. Please try again and follow the instructions in the window that appears.</source>
        <translation>No se ha podido abrir el enlace. Inténtelo de nuevo y siga las instrucciones de la ventana que aparece.</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>¿Ha olvidado su contraseña?</translation>
    </message>
    <message>
        <source>Create an account</source>
        <translation>Crear una cuenta</translation>
    </message>
    <message>
        <source>Some games are not available for playing due to maintenance</source>
        <translation>Algunos juegos no están disponibles por mantenimiento</translation>
    </message>
</context>
<context>
    <name>MailruLoginWindow</name>
    <message>
        <source>Authentication in progress</source>
        <translation>Autenticación en curso</translation>
    </message>
    <message>
        <source>Check your Mail.ru client</source>
        <translation>Compruebe su cliente de Mail.ru</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Please close the following applications and try to update the game once again:</source>
        <translation>Cierre las siguientes aplicaciones e intente actualizar el juego de nuevo:</translation>
    </message>
    <message>
        <source>Could not install the game. Please check your internet connection and try again.</source>
        <translation>No se ha podido instalar el juego. Compruebe su conexión a Internet e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Game installation failed with error
%1
Please, try again.</source>
        <translation>La instalación del juego ha fallado con el error:
%1
Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Game starting failed with error: Invalid game URL. Please contact support.</source>
        <translation>No se ha podido iniciar el juego: la URL del juego no es válida. Póngase en contacto con el soporte técnico.</translation>
    </message>
    <message>
        <source>Can’t close launcher while game is running</source>
        <translation>No se puede cerrar el launcher mientras el juego se está ejecutando</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Additional software is required to proceed with game installation. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will redirect you to the User Account Control window to enable additional software installation.</source>
        <translation>Se necesita software adicional para continuar con la instalación del juego. Haga clic en &lt;strong&gt;Continuar&lt;/strong&gt; para abrir la ventana Control de cuentas de usuario y permitir la instalación del software adicional.</translation>
    </message>
</context>
<context>
    <name>MainWindowContent</name>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Noticias</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Tienda</translation>
    </message>
    <message>
        <source>All news</source>
        <translation>Todas las noticias</translation>
    </message>
    <message>
        <source>Extracting</source>
        <translation>Extrayendo</translation>
    </message>
    <message>
        <source>Repairing</source>
        <translation>Reparando</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Descargando</translation>
    </message>
</context>
<context>
    <name>MaintenanceWindow</name>
    <message>
        <source>You will be able to play the game after maintenance is finished.</source>
        <translation>Podrá jugar cuando finalice el mantenimiento.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>NewsScreen</name>
    <message>
        <source>Cannot load the news article — please try again later.</source>
        <translation>No se puede cargar la noticia. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Cannot load the list of news articles — please try again later.</source>
        <translation>No se puede cargar la lista de noticias. Inténtelo de nuevo más tarde.</translation>
    </message>
</context>
<context>
    <name>NotEnoughDiskSpaceWindow</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>OneNewsScreen</name>
    <message>
        <source>All news</source>
        <translation>Todas las noticias</translation>
    </message>
    <message>
        <source>Cannot load the news article — please try again later.</source>
        <translation>No se puede cargar la noticia. Inténtelo de nuevo más tarde.</translation>
    </message>
</context>
<context>
    <name>OpenUrlExternallyWindow</name>
    <message>
        <source>You will be redirected to the website in a few seconds. If it does not happen automatically, please copy and paste the link into the browser.</source>
        <translation>Se abrirá el sitio web en unos segundos. Si no ocurre automáticamente, copie el enlace y péguelo en el navegador.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copiar enlace</translation>
    </message>
</context>
<context>
    <name>OptionsButton</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Comunidad</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Desinstalar</translation>
    </message>
</context>
<context>
    <name>PlatformLoginWindow</name>
    <message>
        <source>Authorization in progress</source>
        <translation>Autorización en curso</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Error de autenticación.</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <source>The email could not be sent.</source>
        <translation>No se ha podido enviar el correo electrónico.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Enter your email address</source>
        <translation>Introduzca su dirección de correo electrónico</translation>
    </message>
    <message>
        <source>Email sent</source>
        <translation>Correo electrónico enviado</translation>
    </message>
    <message>
        <source>We’ll send a confirmation email to this address</source>
        <translation>Enviaremos un correo electrónico de confirmación a esta dirección</translation>
    </message>
    <message>
        <source>Please check your email and confirm the registration. 

After that, launch the game again.</source>
        <translation>Revise su correo electrónico y confirme el registro. 

Después, vuelva a iniciar el juego.</translation>
    </message>
    <message>
        <source>Invalid email address</source>
        <translation>Dirección de correo electrónico no válida</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando…</translation>
    </message>
</context>
<context>
    <name>RedeemWindow</name>
    <message>
        <source>You can't redeem an empty key</source>
        <translation>No se puede canjear una clave vacía</translation>
    </message>
    <message>
        <source>Key redemption failed. Check if the key is correct or contact support.</source>
        <translation>No se ha podido canjear la clave. Compruebe que la clave es correcta o póngase en contacto con el soporte técnico.</translation>
    </message>
    <message>
        <source>You have already activated this game package</source>
        <translation>Ya ha activado este paquete de juego</translation>
    </message>
    <message>
        <source>This key is invalid, please try another one</source>
        <translation>Esta clave no es válida. Pruebe con otra.</translation>
    </message>
    <message>
        <source>Key Redemption</source>
        <translation>Canjear clave</translation>
    </message>
    <message>
        <source>Enter game key</source>
        <translation>Introduzca la clave del juego</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>¡Gracias!</translation>
    </message>
    <message>
        <source>You now own the game. It is ready for installation.</source>
        <translation>El juego ya es suyo y está listo para instalarse.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>Redeem</source>
        <translation>Canjear</translation>
    </message>
</context>
<context>
    <name>RegionsComboBox</name>
    <message>
        <source>Loading...</source>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Región</translation>
    </message>
    <message>
        <source>Changing region will affect your in-game purchases, characters and game patches</source>
        <translation>Cambiar de región afectará a sus compras en el juego, sus personajes y los parches del juego</translation>
    </message>
</context>
<context>
    <name>RequestRestartWindow</name>
    <message>
        <source>Restart required</source>
        <translation>Es necesario reiniciar</translation>
    </message>
    <message>
        <source>Some changes will take effect after you restart launcher.</source>
        <translation>Algunos cambios se aplicarán después de reiniciar el launcher.</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <source>Restart later</source>
        <translation>Reiniciar más tarde</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SocialLinkingWindow</name>
    <message>
        <source>Connect your social networks
and find friends to play with</source>
        <translation>Vincule sus redes sociales
y encuentre amigos con los que jugar</translation>
    </message>
    <message>
        <source>Connect %1</source>
        <translation>Vincular %1</translation>
    </message>
    <message>
        <source>Don’t show this window again</source>
        <translation>No volver a mostrar esta ventana</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
</context>
<context>
    <name>SocialList</name>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>StorePage</name>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Cannot load Steam overlay</source>
        <translation>No se puede cargar la interfaz de Steam en el juego</translation>
    </message>
    <message>
        <source>Cannot load store</source>
        <translation>No se puede cargar la tienda</translation>
    </message>
    <message>
        <source>Please wait — the store will now open without using Steam overlay</source>
        <translation>Espere: la tienda se abrirá ahora sin la interfaz de Steam en el juego</translation>
    </message>
    <message>
        <source>Something went wrong...</source>
        <translation>Algo ha salido mal…</translation>
    </message>
    <message>
        <source>Refresh page</source>
        <translation>Recargar página</translation>
    </message>
</context>
<context>
    <name>StoreScreen</name>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>SystemTrayIcon</name>
    <message>
        <source>Notification</source>
        <translation>Notificación</translation>
    </message>
    <message>
        <source>You can find Zivivode in your system tray now</source>
        <translation>Ahora Zivivode se encuentra en el área de notificación</translation>
    </message>
</context>
<context>
    <name>UninstallWindow</name>
    <message>
        <source>Uninstall the game?</source>
        <translation>¿Desinstalar el juego?</translation>
    </message>
    <message>
        <source>Are you sure you want to uninstall %1? 

 Uninstalling the game will clear the content in the folder: 
 %2</source>
        <translation>¿Seguro que desea desinstalar %1? 

 Al desinstalar el juego se borrará el contenido de la carpeta: 
 %2</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Desinstalar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ZivivodeUpdateWindow</name>
    <message>
        <source>Progress: %1% </source>
        <translation>Progreso: %1 % </translation>
    </message>
    <message>
        <source>Downloading launcher update</source>
        <translation>Descargando la actualización del launcher</translation>
    </message>
    <message>
        <source>Unpacking launcher update</source>
        <translation>Extrayendo la actualización del launcher</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Buscando actualizaciones</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualización</translation>
    </message>
</context>
</TS>