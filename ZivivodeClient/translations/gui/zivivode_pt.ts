<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name>AboutSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/AboutSection.qml" line="+63"/>
        <source>Show license</source>
        <translation>Mostrar licença</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/AccountSection.qml" line="+121"/>
        <source>Username</source>
        <translation>Nome de utilizador</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Hide email</source>
        <translation>Ocultar e-mail</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Social accounts</source>
        <translation>Contas de redes sociais</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Name is missing</source>
        <translation>Nome em falta</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Disconnect</source>
        <translation>Desassociar</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Add social network</source>
        <translation>Adicionar rede social</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add another network</source>
        <translation>Adicionar outra rede</translation>
    </message>
</context>
<context>
    <name>AdvertisingBanner</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/AdBanners/AdvertisingBanner.qml" line="+332"/>
        <source>%1d %2h %3m </source>
        <translation>%1 d %2 h %3 min </translation>
    </message>
</context>
<context>
    <name>AskPermissionsWindow</name>
    <message>
        <location filename="../../uiassets/qml/AskPermissionsWindow/AskPermissionsWindow.qml" line="+14"/>
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard</source>
        <translation>Recusar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You need to allow Zivivode to make changes to your PC in order to operate correctly. Clicking &lt;strong&gt;Allow&lt;/strong&gt; will ask your system for administrator rights to prepare Zivivode&apos;s folder: you may be asked for an administrator&apos;s password. Clicking &lt;strong&gt;Discard&lt;/strong&gt; will close Zivivode.</source>
        <translation>Para funcionar corretamente, o Zivivode precisa da sua autorização para efetuar alterações no computador. Clique em &lt;strong&gt;Permitir&lt;/strong&gt; para pedir ao sistema direitos de administrador para preparar a pasta do Zivivode: poderá ser-lhe pedida a palavra-passe de um administrador. Clique em &lt;strong&gt;Recusar&lt;/strong&gt; para fechar o Zivivode.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Info</source>
        <translation>Informação</translation>
    </message>
</context>
<context>
    <name>BasePart</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/BasePart.qml" line="+31"/>
        <source>Sign in with %1</source>
        <translation>Iniciar sessão com %1</translation>
    </message>
    <message>
        <location line="+205"/>
        <source>Email</source>
        <translation>Endereço de e-mail</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Username</source>
        <translation>Nome de utilizador</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Remember me</source>
        <translation>Manter sessão iniciada</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>LOADING</source>
        <translation>A CARREGAR</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SIGN IN</source>
        <translation>INICIAR SESSÃO</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Could not connect to the server. Please check your internet connection and try again.</source>
        <translation>Não foi possível ligar ao servidor. Verifique a sua ligação à Internet e tente novamente.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <location line="-161"/>
        <source>Enter at least %1 characters</source>
        <extracomment>Under the password field; %1 is 6.</extracomment>
        <translation>Introduza pelo menos %1 caracteres</translation>
    </message>
</context>
<context>
    <name>DisconnectAccountWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/DisconnectAccountWindow.qml" line="+14"/>
        <source>Disconnect account</source>
        <translation>Desassociar conta</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Are you sure you want to disconnect your %1 account from Zivivode?</source>
        <translation>Tem a certeza de que pretende desassociar a sua conta %1 do Zivivode?</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Disconnect</source>
        <translation>Desassociar</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DravoLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/DravoLoginWindow/DravoLoginWindow.qml" line="+12"/>
        <source>Check your Dravo client</source>
        <translation>Verifique o seu cliente Dravo</translation>
    </message>
</context>
<context>
    <name>Dummy</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/Dummy.qml" line="+24"/>
        <source>There are no games yet. Please come back later.</source>
        <translation>Ainda não há jogos disponíveis. Volte mais tarde.</translation>
    </message>
</context>
<context>
    <name>ErrorReportWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorReportWindow/ErrorReportWindow.qml" line="+41"/>
        <source>Error report</source>
        <translation>Relatório de erro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Sending error data</source>
        <translation>A enviar os dados do erro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A fatal error has occured. The application will be closed.</source>
        <translation>Ocorreu um erro fatal. A aplicação será fechada.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Report an issue</source>
        <translation>Comunicar um problema</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ErrorWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/ErrorWindow.qml" line="+14"/>
        <source>Authorization error. Please log in once again.</source>
        <translation>Erro de autorização. Inicie sessão novamente.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Error</source>
        <translation>Erro</translation>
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
        <translation>Erro</translation>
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
        <translation>A carregar os acessos aos jogos…</translation>
    </message>
</context>
<context>
    <name>GameComponent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/GameComponent.qml" line="+126"/>
        <source>Please close the following applications and try to repair the game once again:</source>
        <translation>Feche as seguintes aplicações e tente reparar o jogo novamente:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please close the following applications and try to uninstall the game once again:</source>
        <translation>Feche as seguintes aplicações e tente desinstalar o jogo novamente:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Game files are being removed right now. Please try to uninstall the game again in a moment.</source>
        <translation>Os ficheiros do jogo estão a ser removidos neste momento. Tente desinstalar o jogo novamente daqui a pouco.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing was removed: another disk is mounted inside the game&apos;s folder, at:
%1
The game stays installed. Unmount that disk, then choose Uninstall again.</source>
        <translation>Nada foi removido: outro disco está montado dentro da pasta do jogo, em:
%1
O jogo continua instalado. Desmonte esse disco e depois escolha &quot;Desinstalar&quot; novamente.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing was removed: the launcher could not lock the game&apos;s folder, so another launcher could change it at the same time:
%1
The game stays installed.</source>
        <translation>Nada foi removido: o launcher não conseguiu bloquear a pasta do jogo, pelo que outro launcher poderia alterá-la ao mesmo tempo:
%1
O jogo continua instalado.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Another launcher is working on this game&apos;s files. Please try to uninstall the game again once it has finished.</source>
        <translation>Outro launcher está a trabalhar nos ficheiros deste jogo. Tente desinstalar o jogo novamente quando terminar.</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>INSTALL</source>
        <translation>INSTALAR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BUSY</source>
        <translation>AGUARDE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PLAY</source>
        <translation>JOGAR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IN GAME</source>
        <translation>EM JOGO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UPDATE</source>
        <translation>ATUALIZAR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>REPAIR</source>
        <translation>REPARAR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Buy</source>
        <translation>Comprar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Processing</source>
        <translation>A processar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UNDER MAINTENANCE</source>
        <translation>EM MANUTENÇÃO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PLAY IN STEAM</source>
        <translation>JOGAR NO STEAM</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Checking for updates...</source>
        <translation>A procurar atualizações…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applying patch: %1%</source>
        <translation>A aplicar o patch: %1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applying patches, %1 of %2: %3%</source>
        <translation>A aplicar os patches, %1 de %2: %3%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uninstalling: %1%</source>
        <translation>A desinstalar: %1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extracting: %1% %2 Mb remaining</source>
        <translation>A extrair: %1%, faltam %2 MB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verifying files: %1%</source>
        <translation>A verificar os ficheiros: %1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installing additional software</source>
        <translation>A instalar software adicional</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting for your permission to install additional software</source>
        <translation>A aguardar a sua autorização para instalar software adicional</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repairing data: %1 MB remaining</source>
        <translation>A reparar os dados: faltam %1 MB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No data has arrived for a while. Trying again</source>
        <extracomment>A download gets no data; the launcher waits for them and asks again.</extracomment>
        <translation>Há algum tempo que não chegam dados. A tentar novamente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading: %1 of %2 MB at %3 %4, peers: %5, seeds: %6</source>
        <translation>A transferir: %1 de %2 MB a %3 %4, pares: %5, sementes: %6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading: %1 of %2 MB, at %3 %4</source>
        <translation>A transferir: %1 de %2 MB a %3 %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloading: %1 of %2 MB, peers: %3, seeds: %4</source>
        <extracomment>Before the download has measured its speed.</extracomment>
        <translation>A transferir: %1 de %2 MB, pares: %3, sementes: %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloading: %1 of %2 MB</source>
        <extracomment>Before the download has measured its speed.</extracomment>
        <translation>A transferir: %1 de %2 MB</translation>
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
        <translation>Suporte</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Terms of service</source>
        <translation>Termos de serviço</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Privacy Policy</source>
        <translation>Política de privacidade</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>The game is already running under your account. Please change the password if you didn’t run the game.</source>
        <translation>O jogo já está em execução na sua conta. Se não iniciou o jogo, altere a palavra-passe.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Redeem key</source>
        <translation>Ativar chave</translation>
    </message>
</context>
<context>
    <name>GameInstallWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/GameInstallWindow.qml" line="+141"/>
        <source>You cannot install the game to the folder that already contains files. Please select another disk or clear the current folder.</source>
        <translation>Não é possível instalar o jogo numa pasta que já contém ficheiros. Selecione outro disco ou esvazie a pasta atual.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You do not have permission to install the game into the selected folder. Select another disk or run Zivivode as an administrator.</source>
        <translation>Não tem permissão para instalar o jogo na pasta selecionada. Selecione outro disco ou execute o Zivivode como administrador.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Something impossible happened</source>
        <translation>Ocorreu um erro inesperado</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Installation path</source>
        <translation>Pasta de instalação</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Create a shortcut in the Start Menu</source>
        <translation>Criar um atalho no menu Iniciar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create a menu entry</source>
        <translation>Criar uma entrada no menu</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Required disk space</source>
        <translation>Espaço em disco necessário</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Getting data size...</source>
        <translation>A calcular o tamanho dos dados…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data size unknown</source>
        <translation>Tamanho dos dados desconhecido</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>(available %1)</source>
        <translation>(disponível: %1)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Select installation path</source>
        <translation>Selecionar a pasta de instalação</translation>
    </message>
</context>
<context>
    <name>GameStartErrorWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorWindows/GameStartErrorWindow.qml" line="+13"/>
        <source>A connection error occurred. Please check your network devices and start the game again.</source>
        <translation>Ocorreu um erro de ligação. Verifique os seus dispositivos de rede e inicie o jogo novamente.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The executable file of the game is not defined. Please contact support.</source>
        <translation>O ficheiro executável do jogo não está definido. Contacte o suporte.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The executable file of the game was not found. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>O ficheiro executável do jogo não foi encontrado. Verifique a integridade dos ficheiros do jogo no Steam ou contacte o suporte.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The defined executable file is invalid. Please contact support.</source>
        <translation>O ficheiro executável definido é inválido. Contacte o suporte.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An unexpected error occurred when starting the game. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>Ocorreu um erro inesperado ao iniciar o jogo. Verifique a integridade dos ficheiros do jogo no Steam ou contacte o suporte.</translation>
    </message>
</context>
<context>
    <name>GameUpdateNotification</name>
    <message>
        <location filename="../../uiassets/qml/UI/GameUpdateNotification.qml" line="+40"/>
        <source>A new game version is available.</source>
        <translation>Está disponível uma nova versão do jogo.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update now</source>
        <translation>Atualizar agora</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
</context>
<context>
    <name>GameUpdateWindow</name>
    <message>
        <location filename="../../uiassets/qml/UI/GameUpdateWindow.qml" line="+9"/>
        <location line="+8"/>
        <source>0 bytes</source>
        <translation>0 bytes</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update game</source>
        <translation>Atualizar jogo</translation>
    </message>
    <message>
        <location line="+60"/>
        <source> An update (%1) is available for this game.</source>
        <translation> Está disponível uma atualização (%1) para este jogo.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update now</source>
        <translation>Atualizar agora</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/GeneralSection.qml" line="+69"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Hide launcher in tray</source>
        <translation>Minimizar o launcher para a área de notificação</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Use hardware acceleration</source>
        <translation>Utilizar aceleração de hardware</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remember me</source>
        <translation>Manter sessão iniciada</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Downloads</source>
        <translation>Transferências</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Use a P2P connection</source>
        <translation>Utilizar uma ligação P2P</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Update game when launcher starts</source>
        <translation>Atualizar o jogo ao iniciar o launcher</translation>
    </message>
</context>
<context>
    <name>HTMLGamePage</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HTMLGamePage.qml" line="+77"/>
        <source>Could not load the page content.</source>
        <translation>Não foi possível carregar o conteúdo da página.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
</context>
<context>
    <name>HTMLTab</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HTMLTab.qml" line="+69"/>
        <source>Could not load the page content.</source>
        <translation>Não foi possível carregar o conteúdo da página.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
</context>
<context>
    <name>HomeComponent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HomeComponent.qml" line="+90"/>
        <source>Could not load the page content.
Please try again later.</source>
        <translation>Não foi possível carregar o conteúdo da página.
Tente novamente mais tarde.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
</context>
<context>
    <name>InfoWindow</name>
    <message>
        <source>Info</source>
        <translation>Informação</translation>
    </message>
</context>
<context>
    <name>JwtLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/JwtLoginWindow/JwtLoginWindow.qml" line="+62"/>
        <source>Authentication failed.
Details: %1.</source>
        <translation>Falha na autenticação.
Detalhes: %1.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Close Zivivode</source>
        <translation>Fechar o Zivivode</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Loading game access details...</source>
        <translation>A carregar os acessos aos jogos…</translation>
    </message>
</context>
<context>
    <name>LicenseWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/LicenseWindow.qml" line="+28"/>
        <source>License agreement</source>
        <translation>Licença</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>ID de utilizador #</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Away</source>
        <translation>Ausente</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Log out</source>
        <translation>Terminar sessão</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/LoginWindow.qml" line="+37"/>
        <source>You need to solve the CAPTCHA to continue</source>
        <translation>Resolva o CAPTCHA para continuar</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Incorrect email/username or password.</source>
        <translation>E-mail/nome de utilizador ou palavra-passe incorretos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Account not activated. Please confirm the email.</source>
        <translation>Conta não ativada. Confirme o seu endereço de e-mail.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signing in via username/password not allowed.</source>
        <translation>Não é permitido iniciar sessão com nome de utilizador e palavra-passe.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User banned.</source>
        <translation>Utilizador banido.</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>Social authentication failed.</source>
        <translation>Falha na autenticação através da rede social.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There was a problem with your request: &apos;%1&apos;. Please try again.</source>
        <translation>Ocorreu um problema com o seu pedido: «%1». Tente novamente.</translation>
    </message>
    <message>
        <location line="+154"/>
        <source>Please read and accept the Privacy Policy opened in your browser and sign in again.</source>
        <translation>Leia e aceite a Política de privacidade aberta no seu navegador e inicie sessão novamente.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the page does not open automatically, please copy and paste the link into the browser.</source>
        <translation>Se a página não abrir automaticamente, copie a ligação e cole-a no navegador.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Could not open your browser. Please copy the link and paste it into the browser to sign in.</source>
        <translation>Não foi possível abrir o navegador. Copie a ligação e cole-a no navegador para iniciar sessão.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Info</source>
        <translation>Informação</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The sign-in link still works until you start a new sign-in: if you copied it, paste it into your browser to sign in.</source>
        <translation>A ligação de início de sessão continua válida até iniciar um novo início de sessão: se a copiou, cole-a no navegador para iniciar sessão.</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Forgot your password?</source>
        <translation>Esqueceu-se da palavra-passe?</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Create an account</source>
        <translation>Criar uma conta</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Some games are not available for playing due to maintenance</source>
        <translation>Alguns jogos não estão disponíveis devido a manutenção</translation>
    </message>
</context>
<context>
    <name>MailruLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/MailruLoginWindow/MailruLoginWindow.qml" line="+13"/>
        <source>Authentication in progress</source>
        <translation>Autenticação em curso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check your Mail.ru client</source>
        <translation>Verifique o seu cliente Mail.ru</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/MainWindow.qml" line="+391"/>
        <source>Please close the following applications and try to update the game once again:</source>
        <translation>Feche as seguintes aplicações e tente atualizar o jogo novamente:</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>and %1 more</source>
        <translation>e mais %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>(the launcher&apos;s log names them)</source>
        <translation>(o log do launcher os indica)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The repair of the game did not complete:
%1
These files of the game are still missing or damaged:
%2
The game cannot be played until a repair completes. Please try again later; if the repair fails again, contact support and send them the launcher&apos;s log from:
%3</source>
        <translation>O reparo do jogo não foi concluído:
%1
Estes arquivos do jogo continuam ausentes ou danificados:
%2
Não é possível jogar até que um reparo seja concluído. Tente novamente mais tarde; se o reparo falhar de novo, entre em contato com o suporte e envie o log do launcher que está em:
%3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The update of the game did not complete:
%1
The launcher could not put back these files of the game:
%2
The game is now neither the build it had nor the new one and cannot be played. Click REPAIR: the repair restores the game&apos;s files.</source>
        <translation>A atualização do jogo não foi concluída:
%1
O launcher não conseguiu restaurar estes arquivos do jogo:
%2
Agora o jogo não é nem a versão que tinha nem a nova, e não é possível jogar. Clique em &quot;REPARAR&quot;: o reparo restaura os arquivos do jogo.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The repair of the game stopped before it ended:
%1
The launcher had begun to write the game&apos;s files, and no repair has completed since, so the game cannot be played until one does. REPAIR starts the repair again: please try again later; if the repair fails again, contact support and send them the launcher&apos;s log from:
%2</source>
        <translation>O reparo do jogo parou antes de terminar:
%1
O launcher tinha começado a escrever os ficheiros do jogo e, desde então, nenhum reparo foi concluído, pelo que não é possível jogar até que um reparo seja concluído. &quot;REPARAR&quot; inicia o reparo novamente: tente novamente mais tarde; se o reparo falhar de novo, contacte o suporte e envie o log do launcher que está em:
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update of the game stopped before it ended:
%1
It was writing the whole game and had begun to write its files, so the game is now neither the build it had nor the new one and cannot be played. Click REPAIR: the repair writes the game&apos;s files again.</source>
        <translation>A atualização do jogo parou antes de terminar:
%1
Estava a escrever o jogo completo e tinha começado a escrever os seus ficheiros, pelo que agora o jogo não é nem a versão que tinha nem a nova, e não é possível jogar. Clique em &quot;REPARAR&quot;: o reparo volta a escrever os ficheiros do jogo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1
The launcher&apos;s record of what the update had changed could not be trusted, so nothing was put back. The game cannot be played until a repair completes. Click REPAIR: the repair restores the game&apos;s files.</source>
        <translation>%1
O registo do launcher sobre o que a atualização tinha alterado não era fiável, pelo que nada foi reposto. Não é possível jogar até que um reparo seja concluído. Clique em &quot;REPARAR&quot;: o reparo restaura os ficheiros do jogo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1
The launcher could not lock the game&apos;s folder, so nothing was put back. The game cannot be played until a repair completes, and a repair too needs a folder the launcher can lock: move the game to a folder on another disk, then click REPAIR.</source>
        <translation>%1
O launcher não conseguiu bloquear a pasta do jogo, pelo que nada foi reposto. Não é possível jogar até que um reparo seja concluído, e também um reparo precisa de uma pasta que o launcher consiga bloquear: mova o jogo para uma pasta noutro disco e depois clique em &quot;REPARAR&quot;.</translation>
    </message>
    <message>
        <location line="+218"/>
        <source>The update could not reach the server. Please check your internet connection and try again; the update will go on from what it has already downloaded.
The installed version of the game stays as it was and can still be played.</source>
        <translation>A atualização não conseguiu contactar o servidor. Verifique a sua ligação à Internet e tente novamente; a atualização continuará a partir do que já foi transferido.
A versão instalada do jogo mantém-se e pode continuar a ser jogada.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update could not reach the server. Please check your internet connection and try again; the update will go on from what it has already downloaded.
The installed version of the game stays as it was.</source>
        <translation>A atualização não conseguiu contactar o servidor. Verifique a sua ligação à Internet e tente novamente; a atualização continuará a partir do que já foi transferido.
A versão instalada do jogo mantém-se.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not repair the game. Please check your internet connection and try again.</source>
        <translation>Não foi possível reparar o jogo. Verifique a sua ligação à Internet e tente novamente.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not update the game. Please check your internet connection and try again.</source>
        <translation>Não foi possível atualizar o jogo. Verifique a sua ligação à Internet e tente novamente.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not install the game. Please check your internet connection and try again.</source>
        <translation>Não foi possível instalar o jogo. Verifique a sua ligação à Internet e tente novamente.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The repair of the game did not complete: the launcher did not run an installer of the game:
%1
Another repair will not help. Please contact support and send them the launcher&apos;s log from:
%2</source>
        <translation>O reparo do jogo não foi concluído: o launcher não executou um instalador do jogo:
%1
Outro reparo não vai resolver. Entre em contato com o suporte e envie o log do launcher que está em:
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The repair of the game did not complete:
%1
Please try again later. If the repair fails again, contact support and send them the launcher&apos;s log from:
%2</source>
        <translation>O reparo do jogo não foi concluído:
%1
Tente novamente mais tarde. Se o reparo falhar de novo, entre em contato com o suporte e envie o log do launcher que está em:
%2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The update of the game did not complete:
%1
The installed version of the game stays as it was and can still be played.</source>
        <translation>A atualização do jogo não foi concluída:
%1
A versão instalada do jogo mantém-se e pode continuar a ser jogada.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update of the game did not complete:
%1
The installed version of the game stays as it was. UPDATE starts the update again.</source>
        <translation>A atualização do jogo não foi concluída:
%1
A versão instalada do jogo mantém-se. &quot;ATUALIZAR&quot; inicia a atualização novamente.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update of the game did not complete:
%1
The installed version of the game stays as it was.</source>
        <translation>A atualização do jogo não foi concluída:
%1
A versão instalada do jogo mantém-se.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Game installation failed with error
%1
Please, try again.</source>
        <translation>A instalação do jogo falhou com o erro:
%1
Tente novamente.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>This web game cannot start: the built-in browser could not be started.</source>
        <translation>Não é possível iniciar este jogo web: não foi possível iniciar o navegador integrado.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Game starting failed with error: Invalid game URL. Please contact support.</source>
        <translation>Não foi possível iniciar o jogo: URL do jogo inválido. Contacte o suporte.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Some of the game&apos;s files could not be removed. They are still in:
%1
You can delete them yourself.</source>
        <translation>Não foi possível remover alguns ficheiros do jogo. Continuam em:
%1
Pode eliminá-los manualmente.</translation>
    </message>
    <message>
        <location line="+153"/>
        <source>Can’t close launcher while game is running</source>
        <translation>Não é possível fechar o launcher enquanto o jogo está em execução</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Additional software is required to proceed with the game update. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will run the publisher&apos;s installer with administrator rights: your system may ask you for an administrator&apos;s password.</source>
        <translation>É necessário software adicional para prosseguir com a atualização do jogo. Clique em &lt;strong&gt;Continuar&lt;/strong&gt; para executar o instalador da editora com direitos de administrador: o sistema poderá pedir-lhe a palavra-passe de um administrador.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Additional software is required to proceed with the game repair. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will run the publisher&apos;s installer with administrator rights: your system may ask you for an administrator&apos;s password.</source>
        <translation>É necessário software adicional para prosseguir com o reparo do jogo. Clique em &lt;strong&gt;Continuar&lt;/strong&gt; para executar o instalador da editora com direitos de administrador: o sistema poderá pedir-lhe a palavra-passe de um administrador.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Additional software is required to proceed with game installation. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will run the publisher&apos;s installer with administrator rights: your system may ask you for an administrator&apos;s password.</source>
        <translation>É necessário software adicional para prosseguir com a instalação do jogo. Clique em &lt;strong&gt;Continuar&lt;/strong&gt; para executar o instalador da editora com direitos de administrador: o sistema poderá pedir-lhe a palavra-passe de um administrador.</translation>
    </message>
    <message>
        <location line="-271"/>
        <source>The launcher did not run an installer of the game:
%1
The game keeps the build it had. Trying again will not help: choose Options, then Repair. The repair restores the game&apos;s files and runs the installers that have not run yet.</source>
        <translation>O launcher não executou um instalador do jogo:
%1
O jogo mantém a versão que tinha. Tentar novamente não vai resolver: escolha &quot;Opções&quot; e depois &quot;Reparar&quot;. O reparo restaura os arquivos do jogo e executa os instaladores que ainda não foram executados.</translation>
    </message>
    <message>
        <source>%1
It was repairing the game, or updating it with every file of the game, and no repair has completed since, so the game cannot be played until one does. Click REPAIR to carry on with the repair: it writes the game&apos;s files again.</source>
        <translation>%1
Estava a reparar o jogo, ou a atualizá-lo com todos os ficheiros do jogo, e nenhum reparo foi concluído desde então, pelo que não é possível jogar até que um seja concluído. Clique em &quot;REPARAR&quot; para continuar o reparo: volta a escrever os ficheiros do jogo.</translation>
    </message>
    <message>
        <source>The repair of the game did not complete:
%1
The launcher changed nothing in the game.</source>
        <translation>O reparo do jogo não foi concluído:
%1
O launcher não alterou nada no jogo.</translation>
    </message>
    <message>
        <source>The game could not be installed:
%1</source>
        <translation>Não foi possível instalar o jogo:
%1</translation>
    </message>
    <message>
        <source>The launcher did not run an installer of the game:
%1
The game keeps the build it had. Trying again will not help: click REPAIR. The repair restores the game&apos;s files and runs the installers that have not run yet.</source>
        <translation>O launcher não executou um instalador do jogo:
%1
O jogo mantém a versão que tinha. Tentar novamente não vai resolver: clique em &quot;REPARAR&quot;. O reparo restaura os arquivos do jogo e executa os instaladores que ainda não foram executados.</translation>
    </message>
</context>
<context>
    <name>MainWindowContent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/MainWindowContent.qml" line="+84"/>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Game</source>
        <translation>Jogo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>News</source>
        <translation>Notícias</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Store</source>
        <translation>Loja</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>All news</source>
        <translation>Todas as notícias</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Extracting</source>
        <translation>A extrair</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repairing</source>
        <translation>A reparar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Downloading</source>
        <translation>A transferir</translation>
    </message>
</context>
<context>
    <name>MaintenanceWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/MaintenanceWindow.qml" line="+137"/>
        <source>You will be able to play the game after maintenance is finished.</source>
        <translation>Poderá jogar assim que a manutenção terminar.</translation>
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
        <translation>Não é possível carregar o artigo — tente novamente mais tarde.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot load the list of news articles — please try again later.</source>
        <translation>Não é possível carregar a lista de notícias — tente novamente mais tarde.</translation>
    </message>
</context>
<context>
    <name>NoBrowserMessage</name>
    <message>
        <location filename="../../uiassets/qml/UI/NoBrowserMessage.qml" line="+14"/>
        <source>This content cannot be shown: the built-in browser could not be started.
Games, installation, Play and settings work without it.</source>
        <translation>Não é possível mostrar este conteúdo: não foi possível iniciar o navegador integrado.
Os jogos, a instalação, Jogar e as definições funcionam sem ele.</translation>
    </message>
</context>
<context>
    <name>NotEnoughDiskSpaceWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorWindows/NotEnoughDiskSpaceWindow.qml" line="+40"/>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Discard</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>OneNewsScreen</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/NewsWindow/OneNewsScreen.qml" line="+104"/>
        <source>All news</source>
        <translation>Todas as notícias</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>Cannot load the news article — please try again later.</source>
        <translation>Não é possível carregar o artigo — tente novamente mais tarde.</translation>
    </message>
</context>
<context>
    <name>OpenUrlExternallyWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/OpenUrlExternallyWindow.qml" line="+23"/>
        <source>Opening the website in your browser...</source>
        <translation>A abrir o site no seu navegador...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the page does not open automatically, please copy and paste the link into the browser.</source>
        <translation>Se a página não abrir automaticamente, copie a ligação e cole-a no navegador.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You will be redirected to the website in a few seconds. If it does not happen automatically, please copy and paste the link into the browser.</source>
        <translation>O site será aberto dentro de alguns segundos. Se isso não acontecer automaticamente, copie a ligação e cole-a no navegador.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Copy link</source>
        <translation>Copiar ligação</translation>
    </message>
</context>
<context>
    <name>OptionsButton</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/OptionsButton.qml" line="+48"/>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Community</source>
        <translation>Comunidade</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Support</source>
        <translation>Suporte</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Repair</source>
        <translation>Reparar</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Uninstall</source>
        <translation>Desinstalar</translation>
    </message>
</context>
<context>
    <name>PlatformLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/PlatformLogin/PlatformLoginWindow.qml" line="+17"/>
        <source>Authorization in progress</source>
        <translation>Autorização em curso</translation>
    </message>
    <message>
        <location line="+54"/>
        <location line="+198"/>
        <source>Authentication failed.</source>
        <translation>Falha na autenticação.</translation>
    </message>
    <message>
        <location line="-198"/>
        <location line="+33"/>
        <source>Error: </source>
        <translation>Erro: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The email could not be sent.</source>
        <translation>Não foi possível enviar o e-mail.</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter your email address</source>
        <translation>Introduza o seu endereço de e-mail</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Email sent</source>
        <translation>E-mail enviado</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>We’ll send a confirmation email to this address</source>
        <translation>Enviaremos um e-mail de confirmação para este endereço</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please check your email and confirm the registration. 

After that, launch the game again.</source>
        <translation>Consulte o seu e-mail e confirme o registo. 

Depois, inicie o jogo novamente.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Invalid email address</source>
        <translation>Endereço de e-mail inválido</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Email</source>
        <translation>Endereço de e-mail</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading...</source>
        <translation>A carregar…</translation>
    </message>
</context>
<context>
    <name>RedeemWindow</name>
    <message>
        <location filename="../../uiassets/qml/RedeemWindow/RedeemWindow.qml" line="+68"/>
        <source>You can&apos;t redeem an empty key</source>
        <translation>Não é possível ativar uma chave vazia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key redemption failed. Check if the key is correct or contact support.</source>
        <translation>Não foi possível ativar a chave. Verifique se a chave está correta ou contacte o suporte.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have already activated this game package</source>
        <translation>Já ativou este pacote de jogo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This key is invalid, please try another one</source>
        <translation>Esta chave é inválida. Experimente outra.</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Key Redemption</source>
        <translation>Ativação de chave</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Enter game key</source>
        <translation>Introduza a chave do jogo</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Thank you!</source>
        <translation>Obrigado!</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>You now own the game. It is ready for installation.</source>
        <translation>O jogo já é seu e está pronto para ser instalado.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Loading...</source>
        <translation>A carregar…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Redeem</source>
        <translation>Ativar</translation>
    </message>
</context>
<context>
    <name>RegionsComboBox</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/RegionsComboBox.qml" line="+49"/>
        <source>Loading...</source>
        <translation>A carregar…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Region</source>
        <translation>Região</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Changing region will affect your in-game purchases, characters and game patches</source>
        <translation>Alterar a região afetará as suas compras no jogo, as personagens e os patches do jogo</translation>
    </message>
</context>
<context>
    <name>RequestRestartWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/RequestRestartWindow.qml" line="+14"/>
        <source>Restart required</source>
        <translation>É necessário reiniciar</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Some changes will take effect after you restart launcher.</source>
        <translation>Algumas alterações terão efeito depois de reiniciar o launcher.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Restart now</source>
        <translation>Reiniciar agora</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Restart later</source>
        <translation>Reiniciar mais tarde</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/SettingsWindow.qml" line="+67"/>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Reset to defaults</source>
        <translation>Repor predefinições</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SocialLinkingWindow</name>
    <message>
        <location filename="../../uiassets/qml/SocialLinkingWindow/SocialLinkingWindow.qml" line="+85"/>
        <source>Connect your social networks
and find friends to play with</source>
        <translation>Associe as suas redes sociais
e encontre amigos para jogar</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Connect %1</source>
        <translation>Associar %1</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Don’t show this window again</source>
        <translation>Não voltar a mostrar esta janela</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Skip</source>
        <translation>Ignorar</translation>
    </message>
</context>
<context>
    <name>SocialList</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/SocialList.qml" line="+75"/>
        <location filename="../../uiassets/qml/SocialLinkingWindow/SocialList.qml" line="+68"/>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
</context>
<context>
    <name>StorePage</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/StoreWindow/StorePage.qml" line="+17"/>
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Refresh</source>
        <translation>Recarregar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Cannot load Steam overlay</source>
        <translation>Não é possível carregar a interface do Steam no jogo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot load store</source>
        <translation>Não é possível carregar a loja</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Please wait — the store will now open without using Steam overlay</source>
        <translation>Aguarde — a loja vai abrir sem a interface do Steam no jogo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Something went wrong...</source>
        <translation>Ocorreu um problema…</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Refresh page</source>
        <translation>Recarregar página</translation>
    </message>
</context>
<context>
    <name>StoreScreen</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/StoreWindow/StoreScreen.qml" line="+115"/>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
</context>
<context>
    <name>SystemTrayIcon</name>
    <message>
        <location filename="../../uiassets/qml/UI/SystemTrayIcon.qml" line="+36"/>
        <source>Notification</source>
        <translation>Notificação</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can find Zivivode in your system tray now</source>
        <translation>O Zivivode encontra-se agora na área de notificação</translation>
    </message>
</context>
<context>
    <name>UninstallWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/UninstallWindow.qml" line="+34"/>
        <source>Uninstall the game?</source>
        <translation>Desinstalar o jogo?</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Are you sure you want to uninstall %1? 

 Uninstalling the game will clear the content in the folder: 
 %2</source>
        <translation>Tem a certeza de que pretende desinstalar %1? 

 A desinstalação do jogo apagará o conteúdo da pasta: 
 %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Uninstall</source>
        <translation>Desinstalar</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ZivivodeUpdateWindow</name>
    <message>
        <location filename="../../uiassets/qml/ZivivodeUpdateWindow/ZivivodeUpdateWindow.qml" line="+26"/>
        <source>Progress: %1% </source>
        <translation>Progresso: %1% </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Downloading launcher update</source>
        <translation>A transferir a atualização do launcher</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unpacking launcher update</source>
        <translation>A extrair a atualização do launcher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checking for updates</source>
        <translation>A procurar atualizações</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Update</source>
        <translation>Atualização</translation>
    </message>
</context>
</TS>
