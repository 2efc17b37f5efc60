<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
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
        <translation>O disco montado em %1 está cheio: não foi possível escrever o ficheiro %2. A transferência precisa de %3 de espaço livre nesse disco. Liberte algum espaço nesse disco.</translation>
    </message>
    <message>
        <source>The disk mounted at %1 is full: the file %2 could not be written. The unpack needs %3 of free space on that disk. Free some space on that disk.</source>
        <translation>O disco montado em %1 está cheio: não foi possível escrever o ficheiro %2. A descompactação precisa de %3 de espaço livre nesse disco. Liberte algum espaço nesse disco.</translation>
    </message>
    <message>
        <source>The disk mounted at %1 is full: the file %2 could not be written. The update needs %3 of free space on that disk. Free some space on that disk.</source>
        <translation>O disco montado em %1 está cheio: não foi possível escrever o ficheiro %2. A atualização precisa de %3 de espaço livre nesse disco. Liberte algum espaço nesse disco.</translation>
    </message>
</context>
<context>
    <name>HttpApiRequester</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelCore/network/httpapirequester.cpp" line="+153"/>
        <source>Authorization required!</source>
        <translation>Autorização necessária!</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <location filename="../../ZivivodeApp2/app/zivivodemain.cpp" line="+363"/>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Another instance of Zivivode client already exist!</source>
        <translation>Já está em execução outra instância do cliente Zivivode!</translation>
    </message>
</context>
<context>
    <name>PathController</name>
    <message>
        <source>The folder is %1.</source>
        <translation>A pasta é %1.</translation>
    </message>
    <message>
        <location filename="../../ZivivodeApp2/paths/pathcontroller.cpp" line="+123"/>
        <location line="+23"/>
        <source>The folder %1 cannot be written to.</source>
        <translation>Não é possível escrever na pasta %1.</translation>
    </message>
    <message>
        <location line="-19"/>
        <location line="+15"/>
        <source>The folder %1 could not be given to you: %2</source>
        <translation>Não foi possível atribuir-lhe a pasta %1: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The folder %1 cannot be written to, and it could not be given to you: %2</source>
        <translation>Não é possível escrever na pasta %1, e não foi possível atribuí-la a si: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The folder %1 could not be made: %2</source>
        <translation>Não foi possível criar a pasta %1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The folder %1 could not be made.</source>
        <translation>Não foi possível criar a pasta %1.</translation>
    </message>
</context>
<context>
    <name>Vantel::Download</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/download/download.cpp" line="+320"/>
        <source>Unsupported address %1: only http and https are loaded</source>
        <translation>Endereço %1 não suportado: só são carregados endereços http e https</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+10"/>
        <location line="+9"/>
        <source>Can&apos;t open %1</source>
        <translation>Não é possível abrir %1</translation>
    </message>
    <message>
        <location line="+371"/>
        <source>only part of the data could be written (is the disk full?)</source>
        <translation>só foi possível escrever parte dos dados (o disco está cheio?)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Can&apos;t write %1: %2</source>
        <translation>Não é possível escrever %1: %2</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>%1 was replaced during the download</source>
        <translation>%1 foi substituído durante a transferência</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t rename %1 to %2: %3</source>
        <translation>Não é possível mudar o nome de %1 para %2: %3</translation>
    </message>
</context>
<context>
    <name>Vantel::DownloadAction</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/actions/downloadaction.cpp" line="+55"/>
        <source>Can&apos;t start download. %1</source>
        <translation>Não é possível iniciar a transferência. %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Can&apos;t start download. Destination dir is undefined</source>
        <translation>Não é possível iniciar a transferência. A pasta de destino não está definida</translation>
    </message>
    <message>
        <location line="+141"/>
        <source>Download of %1 failed: %2</source>
        <translation>A transferência de %1 falhou: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>network error url = %1 code = %2</source>
        <translation>erro de rede, URL = %1, código = %2</translation>
    </message>
</context>
<context>
    <name>Vantel::ExtractAction</name>
    <message>
        <source>There was not enough memory to unpack %1. Close other programs, then try again.</source>
        <translation>Não havia memória suficiente para descompactar %1. Feche outros programas e tente novamente.</translation>
    </message>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/actions/extractaction.cpp" line="+80"/>
        <source>Can&apos;t extract. %1</source>
        <translation>Não é possível extrair. %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Error, file %1 is not founded</source>
        <translation>Erro: ficheiro %1 não encontrado</translation>
    </message>
    <message>
        <location line="+49"/>
        <location line="+133"/>
        <source>Unpacking error, details in logs.</source>
        <translation>Erro ao extrair, detalhes nos registos.</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>The archive %1 holds %2, inside the folder %3 that the launcher keeps for itself: nothing of it was unpacked. This build of the game cannot be installed as it is, so trying again will not help: please contact support.</source>
        <translation>O arquivo %1 contém %2 dentro da pasta %3, que o launcher reserva para si: nada dele foi extraído. Esta versão do jogo não pode ser instalada tal como está, pelo que tentar novamente não vai resolver: contacte o suporte.</translation>
    </message>
    <message>
        <source>The archive %1 cannot be unpacked safely (%2): nothing of it was unpacked. This build of the game cannot be installed as it is, so trying again will not help: please contact support.</source>
        <translation>O arquivo %1 não pode ser extraído em segurança (%2): nada dele foi extraído. Esta versão do jogo não pode ser instalada tal como está, pelo que tentar novamente não vai resolver: contacte o suporte.</translation>
    </message>
    <message>
        <source>%1 is a link to %2. The launcher writes no file of the game through a link, so nothing of %3 was unpacked. Move the folder %2 back to %1 in the link&apos;s place, then try again.</source>
        <translation>%1 é uma ligação para %2. O launcher não escreve nenhum ficheiro do jogo através de uma ligação, pelo que nada de %3 foi extraído. Mova a pasta %2 de volta para %1, no lugar da ligação, e tente novamente.</translation>
    </message>
    <message>
        <source>The disk mounted at %1 is full: the file %2 could not be written. Free some space on that disk.</source>
        <translation>O disco montado em %1 está cheio: não foi possível escrever o ficheiro %2. Liberte algum espaço nesse disco.</translation>
    </message>
    <message>
        <source>The file %1 is not the one the launcher downloaded: it was replaced after its download, so nothing of it was unpacked. Try again.</source>
        <translation>O ficheiro %1 não é o que o launcher transferiu: foi substituído depois da transferência, pelo que nada dele foi extraído. Tente novamente.</translation>
    </message>
</context>
<context>
    <name>Vantel::Extractor</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/extractors/extractor.cpp" line="+48"/>
        <source>TAR BZ2 not supported </source>
        <translation>TAR BZ2 não suportado </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>BZ2 not supported </source>
        <translation>BZ2 não suportado </translation>
    </message>
</context>
<context>
    <name>Vantel::InstallAction</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/actions/installaction.cpp" line="+83"/>
        <location line="+17"/>
        <source>Refused to run %1: %2.</source>
        <translation>Execução de %1 recusada: %2.</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>it is not inside the game folders</source>
        <translation>o ficheiro não está nas pastas do jogo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>there is no such file</source>
        <translation>o ficheiro não existe</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Failed to start %1</source>
        <translation>Não foi possível iniciar %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The installer %1 ended with code %2</source>
        <translation>O instalador %1 terminou com o código %2</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>it has changed since the launcher installed it</source>
        <translation>o ficheiro foi alterado depois de o launcher o ter instalado</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Refused to run an install step that names no program.</source>
        <translation>Execução recusada de um passo de instalação que não indica nenhum programa.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>it is no file the launcher installed for this game</source>
        <translation>o ficheiro não foi instalado pelo launcher para este jogo</translation>
    </message>
    <message>
        <source>a link stands in the place of its folder</source>
        <translation>no lugar da sua pasta está uma ligação</translation>
    </message>
    <message>
        <source>the installer could not be copied for the administrator&apos;s run (%1)</source>
        <translation>não foi possível copiar o instalador para a execução com direitos de administrador (%1)</translation>
    </message>
    <message>
        <source>its copy for the administrator&apos;s run is not the installer the launcher checked</source>
        <translation>a sua cópia para a execução com direitos de administrador não é o instalador que o launcher verificou</translation>
    </message>
</context>
<context>
    <name>Vantel::PatchAction</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/actions/patchaction.cpp" line="+105"/>
        <source>Error on apply patch step</source>
        <translation>Erro ao aplicar o patch</translation>
    </message>
</context>
<context>
    <name>Vantel::TorrentDownloadAction</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/actions/torrentdownloadaction.cpp" line="+262"/>
        <source>Downloading failed alternative url is empty</source>
        <translation>A transferência falhou: não há URL alternativo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Can&apos;t start download. %1</source>
        <translation>Não é possível iniciar a transferência. %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Failed upload %1 from %2. File is not exist</source>
        <translation>Não foi possível transferir %1 de %2. O ficheiro não existe</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Download of %1 failed: %2</source>
        <translation>A transferência de %1 falhou: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>network error url = %1 code = %2</source>
        <translation>erro de rede, URL = %1, código = %2</translation>
    </message>
</context>
<context>
    <name>Vantel::Transactor</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/transactor/transactor.cpp" line="+156"/>
        <source>can&apos;t parse launch reply: %1</source>
        <translation>resposta de arranque ilegível: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>request error %1: %2</source>
        <translation>erro no pedido %1: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>no actions in response</source>
        <translation>nenhuma ação na resposta</translation>
    </message>
    <message>
        <location line="+301"/>
        <source>Another launcher is updating this game. Try again once it has finished.</source>
        <translation>Outro launcher está a atualizar este jogo. Tente novamente quando terminar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The launcher could not lock the game folder %1, nor keep a lock of its own for it, so it changed nothing there (%2). Make sure the launcher can write to its runtime folder, then try again.</source>
        <translation>O launcher não conseguiu bloquear a pasta do jogo %1 nem manter um bloqueio próprio para ela, pelo que não alterou nada nela (%2). Certifique-se de que o launcher consegue escrever na sua pasta de execução e tente novamente.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The game folder holds a file %1 of its own where the launcher keeps what an update changes, so the launcher cannot install, update or repair the game while it is there; it left the file as it is. If you put that file there, move it out of the game folder, then try again. If it came with the game, trying again will not help: please contact support.</source>
        <translation>A pasta do jogo contém um ficheiro próprio %1, precisamente onde o launcher guarda o que uma atualização altera, pelo que o launcher não pode instalar, atualizar nem reparar o jogo enquanto o ficheiro lá estiver; deixou o ficheiro como está. Se foi o utilizador a colocar esse ficheiro lá, mova-o para fora da pasta do jogo e tente novamente. Se veio com o jogo, tentar novamente não vai resolver: contacte o suporte.</translation>
    </message>
    <message>
        <location line="+296"/>
        <source>The game&apos;s installers could not be confirmed: the launcher cannot verify its record of which installers of the game have run, and the update service did not name them.</source>
        <translation>Não foi possível confirmar os instaladores do jogo: o launcher não consegue verificar o seu registo dos instaladores do jogo já executados e o serviço de atualizações não os indicou.</translation>
    </message>
    <message>
        <source>a link to %1 stands in its place</source>
        <translation>no seu lugar está uma ligação para %1</translation>
    </message>
    <message>
        <source>another folder stands in its place</source>
        <translation>no seu lugar está outra pasta</translation>
    </message>
    <message>
        <source>nothing stands in its place</source>
        <translation>no seu lugar não está nada</translation>
    </message>
    <message>
        <source>The game folder %1 was moved or replaced while the launcher was changing it: %2. The launcher stopped and wrote nothing there. Put the game&apos;s folder back at %1, then try again.</source>
        <translation>A pasta do jogo %1 foi movida ou substituída enquanto o launcher a alterava: %2. O launcher parou e não escreveu nada nela. Coloque a pasta do jogo de volta em %1 e tente novamente.</translation>
    </message>
    <message>
        <source>The folder %1 of the game was moved or replaced while the launcher was changing the game: %2. The launcher wrote nothing through it. Put the game&apos;s folder back at %1, then try again.</source>
        <translation>A pasta %1 do jogo foi movida ou substituída enquanto o launcher alterava o jogo: %2. O launcher não escreveu nada através dela. Coloque a pasta do jogo de volta em %1 e tente novamente.</translation>
    </message>
</context>
<context>
    <name>Vantel::VantelDownloader</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/facade/vanteldownloader.cpp" line="+156"/>
        <source>Can&apos;t open server answer file %1</source>
        <translation>Não é possível abrir o ficheiro de resposta do servidor %1</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>The files of an update of the game that did not end could not be put back.</source>
        <translation>Não foi possível repor os ficheiros de uma atualização do jogo que não terminou.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An update of the game did not end, and the launcher&apos;s record of what it changed could not be trusted: nothing was put back.</source>
        <translation>Uma atualização do jogo não terminou e o registo do launcher sobre o que ela tinha alterado não era fiável: nada foi reposto.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Could not to create folder for game</source>
        <translation>Não foi possível criar a pasta do jogo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not to create folder for temp files</source>
        <translation>Não foi possível criar a pasta dos ficheiros temporários</translation>
    </message>
    <message>
        <location line="+367"/>
        <source>The update service&apos;s answer installs nothing into the game folder</source>
        <translation>A resposta do serviço de atualização não instala nada na pasta do jogo</translation>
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
        <translation>Erro ao verificar os ficheiros</translation>
    </message>
</context>
<context>
    <name>Vantel::VersionAction</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/actions/versionaction.cpp" line="+87"/>
        <source>Can&apos;t write the version file %1</source>
        <translation>Não é possível escrever o ficheiro de versão %1</translation>
    </message>
</context>
<context>
    <name>VantelSDK::AbstactOAuthSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/abstactoauthsession.cpp" line="+172"/>
        <source>Token is invalid</source>
        <translation>Token inválido</translation>
    </message>
</context>
<context>
    <name>VantelSDK::AbstractSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/abstractsession.cpp" line="+63"/>
        <source>Session timeout. Please, login again.</source>
        <translation>A sessão expirou. Inicie sessão novamente.</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+42"/>
        <source>Signed out</source>
        <translation>Sessão terminada</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Failed load Vantel Login settings</source>
        <translation>Não foi possível carregar as definições do Vantel Login</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Could not connect to the server. Please check your internet connection and try again.</source>
        <translation>Não foi possível ligar ao servidor. Verifique a sua ligação à Internet e tente novamente.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The sign-in service is not available right now. Please try again later.</source>
        <translation>O serviço de início de sessão não está disponível de momento. Tente novamente mais tarde.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::AuthManager</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/manager/authmanager.cpp" line="+51"/>
        <source>This computer cannot remember your account: its keyring is locked or not available.</source>
        <translation>Este computador não consegue memorizar a sua conta: o porta-chaves está bloqueado ou indisponível.</translation>
    </message>
    <message>
        <location line="+454"/>
        <source>Could not sign in with the one-time password: OAuth 2.0 sign-in is not enabled for this launcher.</source>
        <translation>Não foi possível iniciar sessão com a palavra-passe de utilização única: o início de sessão OAuth 2.0 não está ativado para este launcher.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::Commerce</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelCommerce/commerce/commerce.cpp" line="+209"/>
        <location line="+18"/>
        <source>Error code: %1. Reason: %2</source>
        <translation>Código de erro: %1. Motivo: %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Operation timed out</source>
        <translation>A operação excedeu o tempo limite</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The signed-in user changed before the answer arrived.</source>
        <translation>O utilizador com sessão iniciada mudou antes de chegar a resposta.</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>Failed receive store token.</source>
        <translation>Não foi possível obter o token da loja.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Failed receive store token. Error: %1</source>
        <translation>Não foi possível obter o token da loja. Erro: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Failed receive game token.</source>
        <translation>Não foi possível obter o token do jogo.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Failed receive game token. Detailed: %1</source>
        <translation>Não foi possível obter o token do jogo. Detalhes: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknow error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+18"/>
        <source>Failed receive purchase token.</source>
        <translation>Não foi possível obter o token de compra.</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Failed receive purchase token. Error: %1</source>
        <translation>Não foi possível obter o token de compra. Erro: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Failed receive purchase token. Detailed: %1</source>
        <translation>Não foi possível obter o token de compra. Detalhes: %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+15"/>
        <source>Failed receive virtual items list.</source>
        <translation>Não foi possível obter a lista de itens virtuais.</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Failed receive virtual items list. Error: %1</source>
        <translation>Não foi possível obter a lista de itens virtuais. Erro: %1</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Failed receive access information.</source>
        <translation>Não foi possível obter as informações de acesso.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::ConfigManager</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelCore/config/configmanager.cpp" line="+120"/>
        <source>File config.json isn&apos;t exist. Zivivode will be closed.</source>
        <translation>O ficheiro config.json não existe. O Zivivode será fechado.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>File config.json is corrupted. Zivivode will be closed.</source>
        <translation>O ficheiro config.json está danificado. O Zivivode será fechado.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>File local_theme.json isn&apos;t exist. Zivivode will be closed.</source>
        <translation>O ficheiro local_theme.json não existe. O Zivivode será fechado.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File local_theme.json is corrupted. Zivivode will be closed.</source>
        <translation>O ficheiro local_theme.json está danificado. O Zivivode será fechado.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::DravoSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/dravosession.cpp" line="+153"/>
        <source>Dravo launcher is not executed</source>
        <translation>O launcher Dravo não está em execução</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Login failed. Can&apos;t get login information.</source>
        <translation>Falha ao iniciar sessão. Não foi possível obter os dados de início de sessão.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Token is invalid</source>
        <translation>Token inválido</translation>
    </message>
</context>
<context>
    <name>VantelSDK::JwtLoginSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/jwtloginsession.cpp" line="+29"/>
        <source>Token is invalid</source>
        <translation>Token inválido</translation>
    </message>
</context>
<context>
    <name>VantelSDK::KeyRedeemer</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelCommerce/redeem/keyredeemer.cpp" line="+65"/>
        <source>No packs in redeem info</source>
        <translation>Não há pacotes nos dados de ativação</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Passed key is empty!</source>
        <translation>A chave indicada está vazia!</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+21"/>
        <location line="+13"/>
        <source>Error: %1. Code: %2</source>
        <translation>Erro: %1. Código: %2</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>Operation timed out</source>
        <translation>A operação excedeu o tempo limite</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No error</source>
        <translation>Sem erros</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The signed-in user changed during the redemption</source>
        <translation>O utilizador com sessão iniciada mudou durante a ativação</translation>
    </message>
</context>
<context>
    <name>VantelSDK::LoopbackRedirectWait</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/loopbackredirectwait.cpp" line="+83"/>
        <source>Network error</source>
        <translation>Erro de rede</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Authorization timeout</source>
        <translation>A autorização excedeu o tempo limite</translation>
    </message>
</context>
<context>
    <name>VantelSDK::MailRuSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/mailrusession.cpp" line="+72"/>
        <source>Token is invalid</source>
        <translation>Token inválido</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Mail.ru did not confirm your account. Please start the game again from your Mail.ru client.</source>
        <translation>O Mail.ru não confirmou a sua conta. Inicie novamente o jogo a partir do seu cliente Mail.ru.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::PlayfabLoginSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/playfabloginsession.cpp" line="+68"/>
        <source>Could not log in via the saved account.</source>
        <translation>Não foi possível iniciar sessão com a conta guardada.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Please use your email and password or log in via a social network.</source>
        <translation> Utilize o seu e-mail e palavra-passe ou inicie sessão através de uma rede social.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The e-mail address or password is incorrect.</source>
        <translation>O endereço de e-mail ou a palavra-passe está incorreto.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::PlayfabSessionBase</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/playfabsessionbase.cpp" line="+68"/>
        <source>This account is banned. Please contact support.</source>
        <translation>Esta conta está banida. Contacte o suporte.</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Token is invalid</source>
        <translation>Token inválido</translation>
    </message>
    <message>
        <location line="-73"/>
        <source>The sign-in through PlayFab was not accepted. Please sign in again.</source>
        <translation>O início de sessão através do PlayFab não foi aceite. Inicie sessão novamente.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SocialNetworkOAuthSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/socialnetworkoauthsession.cpp" line="+62"/>
        <source>Social provider not chosen</source>
        <translation>Nenhuma rede social escolhida</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Login url is compromised</source>
        <translation>O URL de início de sessão está comprometido</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SocialNetworkSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/socialnetworksession.cpp" line="+49"/>
        <source>Social provider not chosen</source>
        <translation>Nenhuma rede social escolhida</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Token is invalid</source>
        <translation>Token inválido</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SteamOAuthSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/steamoauthsession.cpp" line="+68"/>
        <source>Login url is compromised</source>
        <translation>O URL de início de sessão está comprometido</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>JWT is invalid</source>
        <translation>JWT inválido</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SteamPlayfabSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/steamplayfabsession.cpp" line="+54"/>
        <source>Steam did not confirm your account. Please make sure that Steam is running and signed in, then try again.</source>
        <translation>O Steam não confirmou a sua conta. Certifique-se de que o Steam está em execução e com sessão iniciada e tente novamente.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SteamSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/platform/steamticketrequest.cpp" line="+21"/>
        <source>Check Steam client started</source>
        <translation>Verifique se o cliente Steam foi iniciado</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Check steam client is running</source>
        <translation>Verifique se o cliente Steam está em execução</translation>
    </message>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/steamsession.cpp" line="+65"/>
        <source>Login failed. Can&apos;t get login information.</source>
        <translation>Falha ao iniciar sessão. Não foi possível obter os dados de início de sessão.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Token is invalid</source>
        <translation>Token inválido</translation>
    </message>
</context>
<context>
    <name>VantelSDK::VantelLoginOAuthSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/vantelloginoauthsession.cpp" line="+87"/>
        <source>Could not log in via the saved account.
 Please use your email and password or log in via a social network.</source>
        <translation>Não foi possível iniciar sessão com a conta guardada.
 Utilize o seu e-mail e palavra-passe ou inicie sessão através de uma rede social.</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+14"/>
        <source>Login or password is incorrect</source>
        <translation>Nome de utilizador ou palavra-passe incorretos</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+43"/>
        <source>Unexpected answer from the login service</source>
        <translation>Resposta inesperada do serviço de início de sessão</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Login url is compromised</source>
        <translation>O URL de início de sessão está comprometido</translation>
    </message>
</context>
<context>
    <name>VantelSDK::VantelLoginSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/vantelloginsession.cpp" line="+105"/>
        <source>Could not log in via the saved account.
 Please use your email andpassword or log in via a social network.</source>
        <translation>Não foi possível iniciar sessão com a conta guardada.
 Utilize o seu e-mail e palavra-passe ou inicie sessão através de uma rede social.</translation>
    </message>
    <message>
        <location line="+52"/>
        <location line="+62"/>
        <source>Unexpected answer from the login service</source>
        <translation>Resposta inesperada do serviço de início de sessão</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Login or password is incorrect</source>
        <translation>Nome de utilizador ou palavra-passe incorretos</translation>
    </message>
</context>
<context>
    <name>ZivivodeManager</name>
    <message>
        <location filename="../../ZivivodeApp2/hub/zivivodemanager.cpp" line="+519"/>
        <source>Could not connect to the server. Please check your internet connection and try again.</source>
        <translation>Não foi possível ligar ao servidor. Verifique a sua ligação à Internet e tente novamente.</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>Could not get your game access details. Please try again.</source>
        <translation>Não foi possível obter os seus acessos aos jogos. Tente novamente.</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Select a game first.</source>
        <translation>Selecione primeiro um jogo.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Game installs and updates are turned off in this launcher.</source>
        <translation>As instalações e atualizações de jogos estão desativadas neste launcher.</translation>
    </message>
    <message>
        <location line="+217"/>
        <location line="+5"/>
        <source>The repair was stopped.</source>
        <translation>O reparo foi interrompido.</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+5"/>
        <source>The update was stopped.</source>
        <translation>A atualização foi interrompida.</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>The launcher ended before the update did.</source>
        <translation>O launcher terminou antes de a atualização terminar.</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>&lt;p&gt;Not enough disk space.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Espaço em disco insuficiente.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;%1 is available on %2 but %3 is required.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Espaço disponível em %2: %1; espaço necessário: %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;p&gt;&lt;/p&gt;&lt;p&gt;Clear some space and try again.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;/p&gt;&lt;p&gt;Liberte espaço e tente novamente.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+274"/>
        <source>Could not find the executable game file.
Please repair it via Options &gt; Repair.</source>
        <translation>Não foi possível encontrar o ficheiro executável do jogo.
Repare o jogo em Opções &gt; Reparar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Some of the game&apos;s files could not be put back, so the game cannot be played.
Click REPAIR to restore the game&apos;s files.</source>
        <translation>Não foi possível restaurar alguns arquivos do jogo, por isso não é possível jogar.
Clique em &quot;REPARAR&quot; para restaurar os arquivos do jogo.</translation>
    </message>
    <message>
        <location line="+387"/>
        <source>Could not unlink this social account. Please try again.</source>
        <translation>Não foi possível desassociar esta conta de rede social. Tente novamente.</translation>
    </message>
    <message>
        <source>The launcher ended while it was writing the game&apos;s files.</source>
        <translation>O launcher terminou enquanto escrevia os ficheiros do jogo.</translation>
    </message>
    <message>
        <source>The file system of the game folder %1 does not let the launcher lock the folder. The launcher keeps its other copies on this computer out of the folder while it changes the game, but not a launcher on another computer that uses the same folder. Do not install, update, repair or uninstall the game from another computer while this one does.</source>
        <translation>O sistema de ficheiros da pasta do jogo %1 não permite que o launcher bloqueie a pasta. O launcher mantém as suas outras cópias neste computador fora da pasta enquanto altera o jogo, mas não um launcher noutro computador que use a mesma pasta. Não instale, atualize, repare nem desinstale o jogo a partir de outro computador enquanto este o faz.</translation>
    </message>
    <message>
        <source>The file system of the game folder %1 does not let the launcher lock the folder. The launcher keeps only this user&apos;s other launchers out of the folder while it changes the game, not the launchers of other users of this computer nor a launcher on another computer that uses the same folder. Do not install, update, repair or uninstall the game from another user account or another computer while this one does.</source>
        <translation>O sistema de ficheiros da pasta do jogo %1 não permite que o launcher bloqueie a pasta. Enquanto altera o jogo, o launcher mantém fora da pasta apenas os outros launchers deste utilizador, não os de outros utilizadores deste computador nem um launcher noutro computador que use a mesma pasta. Não instale, atualize, repare nem desinstale o jogo a partir de outra conta de utilizador ou de outro computador enquanto este o faz.</translation>
    </message>
</context>
<context>
    <name>ZivivodeUpdater</name>
    <message>
        <location filename="../../ZivivodeApp2/update/zivivodeupdater.cpp" line="+335"/>
        <source>Could not load the update. Please check your connection or try to reinstall Zivivode from the installer.</source>
        <translation>Não foi possível transferir a atualização. Verifique a sua ligação ou reinstale o Zivivode com o instalador.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Cant extract archive with updates!</source>
        <translation>Não é possível extrair o arquivo de atualizações!</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Could not extract the archive with updates. 
Please try to disable your antivirus program or reinstall Zivivode from the installer.</source>
        <translation>Não foi possível extrair o arquivo de atualizações. 
Desative o antivírus ou reinstale o Zivivode com o instalador.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Could not start the update. Please try to reinstall Zivivode from the installer.</source>
        <translation>Não foi possível iniciar a atualização. Reinstale o Zivivode com o instalador.</translation>
    </message>
</context>
</TS>
