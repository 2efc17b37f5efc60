<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>DataSizeFormat</name>
    <message>
        <location filename="../../ZivivodeApp2/language/datasizeformat.cpp" line="+16"/>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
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
        <translation>El disco montado en %1 está lleno: no se pudo escribir el archivo %2. La descarga necesita %3 de espacio libre en ese disco. Libere algo de espacio en ese disco.</translation>
    </message>
    <message>
        <source>The disk mounted at %1 is full: the file %2 could not be written. The unpack needs %3 of free space on that disk. Free some space on that disk.</source>
        <translation>El disco montado en %1 está lleno: no se pudo escribir el archivo %2. La descompresión necesita %3 de espacio libre en ese disco. Libere algo de espacio en ese disco.</translation>
    </message>
    <message>
        <source>The disk mounted at %1 is full: the file %2 could not be written. The update needs %3 of free space on that disk. Free some space on that disk.</source>
        <translation>El disco montado en %1 está lleno: no se pudo escribir el archivo %2. La actualización necesita %3 de espacio libre en ese disco. Libere algo de espacio en ese disco.</translation>
    </message>
</context>
<context>
    <name>HttpApiRequester</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelCore/network/httpapirequester.cpp" line="+153"/>
        <source>Authorization required!</source>
        <translation>¡Se requiere autorización!</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <location filename="../../ZivivodeApp2/app/zivivodemain.cpp" line="+363"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Another instance of Zivivode client already exist!</source>
        <translation>¡Ya se está ejecutando otra instancia del cliente de Zivivode!</translation>
    </message>
</context>
<context>
    <name>PathController</name>
    <message>
        <source>The folder is %1.</source>
        <translation>La carpeta es %1.</translation>
    </message>
    <message>
        <location filename="../../ZivivodeApp2/paths/pathcontroller.cpp" line="+123"/>
        <location line="+23"/>
        <source>The folder %1 cannot be written to.</source>
        <translation>No se puede escribir en la carpeta %1.</translation>
    </message>
    <message>
        <location line="-19"/>
        <location line="+15"/>
        <source>The folder %1 could not be given to you: %2</source>
        <translation>No se le ha podido asignar la carpeta %1: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The folder %1 cannot be written to, and it could not be given to you: %2</source>
        <translation>No se puede escribir en la carpeta %1 y no se le ha podido asignar: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The folder %1 could not be made: %2</source>
        <translation>No se ha podido crear la carpeta %1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The folder %1 could not be made.</source>
        <translation>No se ha podido crear la carpeta %1.</translation>
    </message>
</context>
<context>
    <name>Vantel::Download</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/download/download.cpp" line="+320"/>
        <source>Unsupported address %1: only http and https are loaded</source>
        <translation>Dirección no admitida %1: solo se cargan direcciones http y https</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+10"/>
        <location line="+9"/>
        <source>Can&apos;t open %1</source>
        <translation>No se puede abrir %1</translation>
    </message>
    <message>
        <location line="+371"/>
        <source>only part of the data could be written (is the disk full?)</source>
        <translation>solo se ha podido escribir una parte de los datos (¿está lleno el disco?)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Can&apos;t write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>%1 was replaced during the download</source>
        <translation>%1 se ha sustituido durante la descarga</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t rename %1 to %2: %3</source>
        <translation>No se puede cambiar el nombre de %1 a %2: %3</translation>
    </message>
</context>
<context>
    <name>Vantel::DownloadAction</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/actions/downloadaction.cpp" line="+55"/>
        <source>Can&apos;t start download. %1</source>
        <translation>No se puede iniciar la descarga. %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Can&apos;t start download. Destination dir is undefined</source>
        <translation>No se puede iniciar la descarga. La carpeta de destino no está definida</translation>
    </message>
    <message>
        <location line="+141"/>
        <source>Download of %1 failed: %2</source>
        <translation>Error al descargar %1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>network error url = %1 code = %2</source>
        <translation>error de red, URL = %1, código = %2</translation>
    </message>
</context>
<context>
    <name>Vantel::ExtractAction</name>
    <message>
        <source>There was not enough memory to unpack %1. Close other programs, then try again.</source>
        <translation>No había memoria suficiente para descomprimir %1. Cierre otros programas y vuelva a intentarlo.</translation>
    </message>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/actions/extractaction.cpp" line="+80"/>
        <source>Can&apos;t extract. %1</source>
        <translation>No se puede extraer. %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Error, file %1 is not founded</source>
        <translation>Error: no se encuentra el archivo %1</translation>
    </message>
    <message>
        <location line="+49"/>
        <location line="+133"/>
        <source>Unpacking error, details in logs.</source>
        <translation>Error al extraer; consulte los detalles en los registros.</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>The archive %1 holds %2, inside the folder %3 that the launcher keeps for itself: nothing of it was unpacked. This build of the game cannot be installed as it is, so trying again will not help: please contact support.</source>
        <translation>El archivo comprimido %1 contiene %2 dentro de la carpeta %3, que el launcher reserva para sí mismo: no se ha extraído nada de él. Esta versión del juego no se puede instalar tal como está, así que volver a intentarlo no servirá: póngase en contacto con el soporte.</translation>
    </message>
    <message>
        <source>The archive %1 cannot be unpacked safely (%2): nothing of it was unpacked. This build of the game cannot be installed as it is, so trying again will not help: please contact support.</source>
        <translation>El archivo comprimido %1 no se puede extraer de forma segura (%2): no se ha extraído nada de él. Esta versión del juego no se puede instalar tal como está, así que volver a intentarlo no servirá: póngase en contacto con el soporte.</translation>
    </message>
    <message>
        <source>%1 is a link to %2. The launcher writes no file of the game through a link, so nothing of %3 was unpacked. Move the folder %2 back to %1 in the link&apos;s place, then try again.</source>
        <translation>%1 es un enlace a %2. El launcher no escribe ningún archivo del juego a través de un enlace, por lo que no se ha extraído nada de %3. Vuelva a mover la carpeta %2 a %1, en lugar del enlace, e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The disk mounted at %1 is full: the file %2 could not be written. Free some space on that disk.</source>
        <translation>El disco montado en %1 está lleno: no se pudo escribir el archivo %2. Libere algo de espacio en ese disco.</translation>
    </message>
    <message>
        <source>The file %1 is not the one the launcher downloaded: it was replaced after its download, so nothing of it was unpacked. Try again.</source>
        <translation>El archivo %1 no es el que descargó el launcher: se sustituyó después de su descarga, por lo que no se ha extraído nada de él. Inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>Vantel::Extractor</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/extractors/extractor.cpp" line="+48"/>
        <source>TAR BZ2 not supported </source>
        <translation>TAR BZ2 no admitido </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>BZ2 not supported </source>
        <translation>BZ2 no admitido </translation>
    </message>
</context>
<context>
    <name>Vantel::InstallAction</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/actions/installaction.cpp" line="+83"/>
        <location line="+17"/>
        <source>Refused to run %1: %2.</source>
        <translation>Se ha denegado la ejecución de %1: %2.</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>it is not inside the game folders</source>
        <translation>el archivo no está en las carpetas del juego</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>there is no such file</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Failed to start %1</source>
        <translation>No se ha podido iniciar %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The installer %1 ended with code %2</source>
        <translation>El instalador %1 ha terminado con el código %2</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>it has changed since the launcher installed it</source>
        <translation>el archivo ha cambiado desde que el launcher lo instaló</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Refused to run an install step that names no program.</source>
        <translation>Se ha denegado la ejecución de un paso de instalación que no indica ningún programa.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>it is no file the launcher installed for this game</source>
        <translation>el launcher no instaló este archivo para este juego</translation>
    </message>
    <message>
        <source>a link stands in the place of its folder</source>
        <translation>en el lugar de su carpeta hay un enlace</translation>
    </message>
    <message>
        <source>the installer could not be copied for the administrator&apos;s run (%1)</source>
        <translation>no se pudo copiar el instalador para ejecutarlo con permisos de administrador (%1)</translation>
    </message>
    <message>
        <source>its copy for the administrator&apos;s run is not the installer the launcher checked</source>
        <translation>su copia para ejecutarlo con permisos de administrador no es el instalador que comprobó el launcher</translation>
    </message>
</context>
<context>
    <name>Vantel::PatchAction</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/actions/patchaction.cpp" line="+105"/>
        <source>Error on apply patch step</source>
        <translation>Error al aplicar el parche</translation>
    </message>
</context>
<context>
    <name>Vantel::TorrentDownloadAction</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/actions/torrentdownloadaction.cpp" line="+262"/>
        <source>Downloading failed alternative url is empty</source>
        <translation>Error en la descarga: no hay ninguna URL alternativa</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Can&apos;t start download. %1</source>
        <translation>No se puede iniciar la descarga. %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Failed upload %1 from %2. File is not exist</source>
        <translation>No se ha podido descargar %1 desde %2. El archivo no existe</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Download of %1 failed: %2</source>
        <translation>Error al descargar %1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>network error url = %1 code = %2</source>
        <translation>error de red, URL = %1, código = %2</translation>
    </message>
</context>
<context>
    <name>Vantel::Transactor</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/transactor/transactor.cpp" line="+156"/>
        <source>can&apos;t parse launch reply: %1</source>
        <translation>no se puede leer la respuesta de inicio: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>request error %1: %2</source>
        <translation>error de solicitud %1: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>no actions in response</source>
        <translation>no hay acciones en la respuesta</translation>
    </message>
    <message>
        <location line="+301"/>
        <source>Another launcher is updating this game. Try again once it has finished.</source>
        <translation>Otro launcher está actualizando este juego. Vuelva a intentarlo cuando haya terminado.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The launcher could not lock the game folder %1, nor keep a lock of its own for it, so it changed nothing there (%2). Make sure the launcher can write to its runtime folder, then try again.</source>
        <translation>El launcher no pudo bloquear la carpeta del juego %1 ni mantener un bloqueo propio para ella, por lo que no cambió nada en ella (%2). Asegúrese de que el launcher puede escribir en su carpeta de ejecución e inténtelo de nuevo.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The game folder holds a file %1 of its own where the launcher keeps what an update changes, so the launcher cannot install, update or repair the game while it is there; it left the file as it is. If you put that file there, move it out of the game folder, then try again. If it came with the game, trying again will not help: please contact support.</source>
        <translation>La carpeta del juego contiene un archivo propio %1, justo donde el launcher guarda lo que cambia una actualización, por lo que el launcher no puede instalar, actualizar ni reparar el juego mientras siga ahí; ha dejado el archivo tal como está. Si usted puso ese archivo ahí, muévalo fuera de la carpeta del juego e inténtelo de nuevo. Si vino con el juego, volver a intentarlo no servirá: póngase en contacto con el soporte.</translation>
    </message>
    <message>
        <location line="+296"/>
        <source>The game&apos;s installers could not be confirmed: the launcher cannot verify its record of which installers of the game have run, and the update service did not name them.</source>
        <translation>No se han podido confirmar los instaladores del juego: el launcher no puede verificar su registro de qué instaladores del juego se han ejecutado y el servicio de actualizaciones no los ha indicado.</translation>
    </message>
    <message>
        <source>a link to %1 stands in its place</source>
        <translation>en su lugar hay un enlace a %1</translation>
    </message>
    <message>
        <source>another folder stands in its place</source>
        <translation>en su lugar hay otra carpeta</translation>
    </message>
    <message>
        <source>nothing stands in its place</source>
        <translation>en su lugar no hay nada</translation>
    </message>
    <message>
        <source>The game folder %1 was moved or replaced while the launcher was changing it: %2. The launcher stopped and wrote nothing there. Put the game&apos;s folder back at %1, then try again.</source>
        <translation>La carpeta del juego %1 se movió o se sustituyó mientras el launcher la estaba modificando: %2. El launcher se detuvo y no escribió nada en ella. Vuelva a colocar la carpeta del juego en %1 e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The folder %1 of the game was moved or replaced while the launcher was changing the game: %2. The launcher wrote nothing through it. Put the game&apos;s folder back at %1, then try again.</source>
        <translation>La carpeta %1 del juego se movió o se sustituyó mientras el launcher modificaba el juego: %2. El launcher no escribió nada a través de ella. Vuelva a colocar la carpeta del juego en %1 e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>Vantel::VantelDownloader</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/facade/vanteldownloader.cpp" line="+156"/>
        <source>Can&apos;t open server answer file %1</source>
        <translation>No se puede abrir el archivo de respuesta del servidor %1</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>The files of an update of the game that did not end could not be put back.</source>
        <translation>No se pudieron restaurar los archivos de una actualización del juego que no terminó.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An update of the game did not end, and the launcher&apos;s record of what it changed could not be trusted: nothing was put back.</source>
        <translation>Una actualización del juego no terminó y no se podía confiar en el registro en el que el launcher anota lo que había cambiado: no se restauró nada.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Could not to create folder for game</source>
        <translation>No se ha podido crear la carpeta del juego</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not to create folder for temp files</source>
        <translation>No se ha podido crear la carpeta de archivos temporales</translation>
    </message>
    <message>
        <location line="+367"/>
        <source>The update service&apos;s answer installs nothing into the game folder</source>
        <translation>La respuesta del servicio de actualización no instala nada en la carpeta del juego</translation>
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
        <translation>Error al verificar los archivos</translation>
    </message>
</context>
<context>
    <name>Vantel::VersionAction</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/actions/versionaction.cpp" line="+87"/>
        <source>Can&apos;t write the version file %1</source>
        <translation>No se puede escribir el archivo de versión %1</translation>
    </message>
</context>
<context>
    <name>VantelSDK::AbstactOAuthSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/abstactoauthsession.cpp" line="+172"/>
        <source>Token is invalid</source>
        <translation>Token no válido</translation>
    </message>
</context>
<context>
    <name>VantelSDK::AbstractSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/abstractsession.cpp" line="+63"/>
        <source>Session timeout. Please, login again.</source>
        <translation>La sesión ha caducado. Vuelva a iniciar sesión.</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+42"/>
        <source>Signed out</source>
        <translation>Sesión cerrada</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Failed load Vantel Login settings</source>
        <translation>No se ha podido cargar la configuración de Vantel Login</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Could not connect to the server. Please check your internet connection and try again.</source>
        <translation>No se ha podido conectar con el servidor. Compruebe su conexión a Internet e inténtelo de nuevo.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The sign-in service is not available right now. Please try again later.</source>
        <translation>El servicio de inicio de sesión no está disponible en este momento. Inténtelo de nuevo más tarde.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::AuthManager</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/manager/authmanager.cpp" line="+51"/>
        <source>This computer cannot remember your account: its keyring is locked or not available.</source>
        <translation>Este equipo no puede recordar su cuenta: el anillo de claves está bloqueado o no está disponible.</translation>
    </message>
    <message>
        <location line="+454"/>
        <source>Could not sign in with the one-time password: OAuth 2.0 sign-in is not enabled for this launcher.</source>
        <translation>No se ha podido iniciar sesión con la contraseña de un solo uso: el inicio de sesión con OAuth 2.0 no está habilitado para este launcher.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::Commerce</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelCommerce/commerce/commerce.cpp" line="+209"/>
        <location line="+18"/>
        <source>Error code: %1. Reason: %2</source>
        <translation>Código de error: %1. Motivo: %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Operation timed out</source>
        <translation>Se ha agotado el tiempo de espera de la operación</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The signed-in user changed before the answer arrived.</source>
        <translation>El usuario con la sesión iniciada ha cambiado antes de recibir la respuesta.</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>Failed receive store token.</source>
        <translation>No se ha podido obtener el token de la tienda.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Failed receive store token. Error: %1</source>
        <translation>No se ha podido obtener el token de la tienda. Error: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Failed receive game token.</source>
        <translation>No se ha podido obtener el token del juego.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Failed receive game token. Detailed: %1</source>
        <translation>No se ha podido obtener el token del juego. Detalles: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknow error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+18"/>
        <source>Failed receive purchase token.</source>
        <translation>No se ha podido obtener el token de compra.</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Failed receive purchase token. Error: %1</source>
        <translation>No se ha podido obtener el token de compra. Error: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Failed receive purchase token. Detailed: %1</source>
        <translation>No se ha podido obtener el token de compra. Detalles: %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+15"/>
        <source>Failed receive virtual items list.</source>
        <translation>No se ha podido obtener la lista de objetos virtuales.</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Failed receive virtual items list. Error: %1</source>
        <translation>No se ha podido obtener la lista de objetos virtuales. Error: %1</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Failed receive access information.</source>
        <translation>No se ha podido obtener la información de acceso.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::ConfigManager</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelCore/config/configmanager.cpp" line="+120"/>
        <source>File config.json isn&apos;t exist. Zivivode will be closed.</source>
        <translation>El archivo config.json no existe. Zivivode se cerrará.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>File config.json is corrupted. Zivivode will be closed.</source>
        <translation>El archivo config.json está dañado. Zivivode se cerrará.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>File local_theme.json isn&apos;t exist. Zivivode will be closed.</source>
        <translation>El archivo local_theme.json no existe. Zivivode se cerrará.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File local_theme.json is corrupted. Zivivode will be closed.</source>
        <translation>El archivo local_theme.json está dañado. Zivivode se cerrará.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::DravoSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/dravosession.cpp" line="+153"/>
        <source>Dravo launcher is not executed</source>
        <translation>El launcher de Dravo no se está ejecutando</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Login failed. Can&apos;t get login information.</source>
        <translation>Error al iniciar sesión. No se han podido obtener los datos de inicio de sesión.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Token is invalid</source>
        <translation>Token no válido</translation>
    </message>
</context>
<context>
    <name>VantelSDK::JwtLoginSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/jwtloginsession.cpp" line="+29"/>
        <source>Token is invalid</source>
        <translation>Token no válido</translation>
    </message>
</context>
<context>
    <name>VantelSDK::KeyRedeemer</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelCommerce/redeem/keyredeemer.cpp" line="+65"/>
        <source>No packs in redeem info</source>
        <translation>No hay paquetes en los datos de canje</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Passed key is empty!</source>
        <translation>¡La clave indicada está vacía!</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+21"/>
        <location line="+13"/>
        <source>Error: %1. Code: %2</source>
        <translation>Error: %1. Código: %2</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>Operation timed out</source>
        <translation>Se ha agotado el tiempo de espera de la operación</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No error</source>
        <translation>Sin errores</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The signed-in user changed during the redemption</source>
        <translation>El usuario con la sesión iniciada ha cambiado durante el canje</translation>
    </message>
</context>
<context>
    <name>VantelSDK::LoopbackRedirectWait</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/loopbackredirectwait.cpp" line="+83"/>
        <source>Network error</source>
        <translation>Error de red</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Authorization timeout</source>
        <translation>Se ha agotado el tiempo de espera de la autorización</translation>
    </message>
</context>
<context>
    <name>VantelSDK::MailRuSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/mailrusession.cpp" line="+72"/>
        <source>Token is invalid</source>
        <translation>Token no válido</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Mail.ru did not confirm your account. Please start the game again from your Mail.ru client.</source>
        <translation>Mail.ru no ha confirmado su cuenta. Vuelva a iniciar el juego desde su cliente de Mail.ru.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::PlayfabLoginSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/playfabloginsession.cpp" line="+68"/>
        <source>Could not log in via the saved account.</source>
        <translation>No se ha podido iniciar sesión con la cuenta guardada.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Please use your email and password or log in via a social network.</source>
        <translation> Use su correo electrónico y contraseña o inicie sesión mediante una red social.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The e-mail address or password is incorrect.</source>
        <translation>La dirección de correo electrónico o la contraseña no son correctas.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::PlayfabSessionBase</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/playfabsessionbase.cpp" line="+68"/>
        <source>This account is banned. Please contact support.</source>
        <translation>Esta cuenta está bloqueada. Póngase en contacto con el soporte.</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Token is invalid</source>
        <translation>Token no válido</translation>
    </message>
    <message>
        <location line="-73"/>
        <source>The sign-in through PlayFab was not accepted. Please sign in again.</source>
        <translation>No se ha aceptado el inicio de sesión con PlayFab. Vuelva a iniciar sesión.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SocialNetworkOAuthSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/socialnetworkoauthsession.cpp" line="+62"/>
        <source>Social provider not chosen</source>
        <translation>No se ha elegido ninguna red social</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Login url is compromised</source>
        <translation>La URL de inicio de sesión está comprometida</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SocialNetworkSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/socialnetworksession.cpp" line="+49"/>
        <source>Social provider not chosen</source>
        <translation>No se ha elegido ninguna red social</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Token is invalid</source>
        <translation>Token no válido</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SteamOAuthSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/steamoauthsession.cpp" line="+68"/>
        <source>Login url is compromised</source>
        <translation>La URL de inicio de sesión está comprometida</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>JWT is invalid</source>
        <translation>JWT no válido</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SteamPlayfabSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/steamplayfabsession.cpp" line="+54"/>
        <source>Steam did not confirm your account. Please make sure that Steam is running and signed in, then try again.</source>
        <translation>Steam no ha confirmado su cuenta. Asegúrese de que Steam se está ejecutando y de que ha iniciado sesión, y vuelva a intentarlo.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SteamSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/platform/steamticketrequest.cpp" line="+21"/>
        <source>Check Steam client started</source>
        <translation>Compruebe que el cliente de Steam se ha iniciado</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Check steam client is running</source>
        <translation>Compruebe que el cliente de Steam se está ejecutando</translation>
    </message>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/steamsession.cpp" line="+65"/>
        <source>Login failed. Can&apos;t get login information.</source>
        <translation>Error al iniciar sesión. No se han podido obtener los datos de inicio de sesión.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Token is invalid</source>
        <translation>Token no válido</translation>
    </message>
</context>
<context>
    <name>VantelSDK::VantelLoginOAuthSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/vantelloginoauthsession.cpp" line="+87"/>
        <source>Could not log in via the saved account.
 Please use your email and password or log in via a social network.</source>
        <translation>No se ha podido iniciar sesión con la cuenta guardada.
 Use su correo electrónico y contraseña o inicie sesión mediante una red social.</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+14"/>
        <source>Login or password is incorrect</source>
        <translation>Usuario o contraseña incorrectos</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+43"/>
        <source>Unexpected answer from the login service</source>
        <translation>Respuesta inesperada del servicio de inicio de sesión</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Login url is compromised</source>
        <translation>La URL de inicio de sesión está comprometida</translation>
    </message>
</context>
<context>
    <name>VantelSDK::VantelLoginSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/vantelloginsession.cpp" line="+105"/>
        <source>Could not log in via the saved account.
 Please use your email andpassword or log in via a social network.</source>
        <translation>No se ha podido iniciar sesión con la cuenta guardada.
 Use su correo electrónico y contraseña o inicie sesión mediante una red social.</translation>
    </message>
    <message>
        <location line="+52"/>
        <location line="+62"/>
        <source>Unexpected answer from the login service</source>
        <translation>Respuesta inesperada del servicio de inicio de sesión</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Login or password is incorrect</source>
        <translation>Usuario o contraseña incorrectos</translation>
    </message>
</context>
<context>
    <name>ZivivodeManager</name>
    <message>
        <location filename="../../ZivivodeApp2/hub/zivivodemanager.cpp" line="+519"/>
        <source>Could not connect to the server. Please check your internet connection and try again.</source>
        <translation>No se ha podido conectar con el servidor. Compruebe su conexión a Internet e inténtelo de nuevo.</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>Could not get your game access details. Please try again.</source>
        <translation>No se han podido obtener sus accesos a los juegos. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Select a game first.</source>
        <translation>Seleccione primero un juego.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Game installs and updates are turned off in this launcher.</source>
        <translation>Las instalaciones y actualizaciones de juegos están desactivadas en este launcher.</translation>
    </message>
    <message>
        <location line="+217"/>
        <location line="+5"/>
        <source>The repair was stopped.</source>
        <translation>La reparación se detuvo.</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+5"/>
        <source>The update was stopped.</source>
        <translation>La actualización se detuvo.</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>The launcher ended before the update did.</source>
        <translation>El lanzador se cerró antes de que terminara la actualización.</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>&lt;p&gt;Not enough disk space.&lt;/p&gt;</source>
        <translation>&lt;p&gt;No hay suficiente espacio en disco.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;%1 is available on %2 but %3 is required.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Espacio disponible en %2: %1; espacio necesario: %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;p&gt;&lt;/p&gt;&lt;p&gt;Clear some space and try again.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;/p&gt;&lt;p&gt;Libere espacio e inténtelo de nuevo.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+274"/>
        <source>Could not find the executable game file.
Please repair it via Options &gt; Repair.</source>
        <translation>No se ha encontrado el archivo ejecutable del juego.
Repare el juego en Opciones &gt; Reparar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Some of the game&apos;s files could not be put back, so the game cannot be played.
Click REPAIR to restore the game&apos;s files.</source>
        <translation>No se pudieron restaurar algunos archivos del juego, por lo que no se puede jugar.
Haga clic en «REPARAR» para restaurar los archivos del juego.</translation>
    </message>
    <message>
        <location line="+387"/>
        <source>Could not unlink this social account. Please try again.</source>
        <translation>No se ha podido desvincular esta cuenta de red social. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The launcher ended while it was writing the game&apos;s files.</source>
        <translation>El launcher se cerró mientras escribía los archivos del juego.</translation>
    </message>
    <message>
        <source>The file system of the game folder %1 does not let the launcher lock the folder. The launcher keeps its other copies on this computer out of the folder while it changes the game, but not a launcher on another computer that uses the same folder. Do not install, update, repair or uninstall the game from another computer while this one does.</source>
        <translation>El sistema de archivos de la carpeta del juego %1 no permite que el launcher bloquee la carpeta. El launcher impide que sus otras copias en este equipo usen la carpeta mientras cambia el juego, pero no a un launcher de otro equipo que use la misma carpeta. No instales, actualices, repares ni desinstales el juego desde otro equipo mientras este lo hace.</translation>
    </message>
    <message>
        <source>The file system of the game folder %1 does not let the launcher lock the folder. The launcher keeps only this user&apos;s other launchers out of the folder while it changes the game, not the launchers of other users of this computer nor a launcher on another computer that uses the same folder. Do not install, update, repair or uninstall the game from another user account or another computer while this one does.</source>
        <translation>El sistema de archivos de la carpeta del juego %1 no permite que el launcher bloquee la carpeta. Mientras cambia el juego, el launcher solo impide que los otros launchers de este usuario usen la carpeta, no los de otros usuarios de este equipo ni un launcher de otro equipo que use la misma carpeta. No instales, actualices, repares ni desinstales el juego desde otra cuenta de usuario ni desde otro equipo mientras este lo hace.</translation>
    </message>
</context>
<context>
    <name>ZivivodeUpdater</name>
    <message>
        <location filename="../../ZivivodeApp2/update/zivivodeupdater.cpp" line="+335"/>
        <source>Could not load the update. Please check your connection or try to reinstall Zivivode from the installer.</source>
        <translation>No se ha podido descargar la actualización. Compruebe su conexión o reinstale Zivivode con el instalador.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Cant extract archive with updates!</source>
        <translation>¡No se puede extraer el archivo de actualizaciones!</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Could not extract the archive with updates. 
Please try to disable your antivirus program or reinstall Zivivode from the installer.</source>
        <translation>No se ha podido extraer el archivo de actualizaciones. 
Desactive su antivirus o reinstale Zivivode con el instalador.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Could not start the update. Please try to reinstall Zivivode from the installer.</source>
        <translation>No se ha podido iniciar la actualización. Reinstale Zivivode con el instalador.</translation>
    </message>
</context>
</TS>
