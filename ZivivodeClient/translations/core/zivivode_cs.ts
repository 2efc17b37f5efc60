<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="en">
<context>
    <name>DataSizeFormat</name>
    <message>
        <location filename="../../ZivivodeApp2/language/datasizeformat.cpp" line="+16"/>
        <source>%1 bytes</source>
        <translation>%1 B</translation>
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
        <translation>Disk připojený v %1 je plný: soubor %2 se nepodařilo zapsat. Stahování potřebuje na tomto disku %3 volného místa. Uvolněte na tomto disku nějaké místo.</translation>
    </message>
    <message>
        <source>The disk mounted at %1 is full: the file %2 could not be written. The unpack needs %3 of free space on that disk. Free some space on that disk.</source>
        <translation>Disk připojený v %1 je plný: soubor %2 se nepodařilo zapsat. Rozbalení potřebuje na tomto disku %3 volného místa. Uvolněte na tomto disku nějaké místo.</translation>
    </message>
    <message>
        <source>The disk mounted at %1 is full: the file %2 could not be written. The update needs %3 of free space on that disk. Free some space on that disk.</source>
        <translation>Disk připojený v %1 je plný: soubor %2 se nepodařilo zapsat. Aktualizace potřebuje na tomto disku %3 volného místa. Uvolněte na tomto disku nějaké místo.</translation>
    </message>
</context>
<context>
    <name>HttpApiRequester</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelCore/network/httpapirequester.cpp" line="+153"/>
        <source>Authorization required!</source>
        <translation>Je vyžadována autorizace!</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <location filename="../../ZivivodeApp2/app/zivivodemain.cpp" line="+363"/>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Another instance of Zivivode client already exist!</source>
        <translation>Jiná instance klienta Zivivode už běží!</translation>
    </message>
</context>
<context>
    <name>PathController</name>
    <message>
        <source>The folder is %1.</source>
        <translation>Jde o složku %1.</translation>
    </message>
    <message>
        <location filename="../../ZivivodeApp2/paths/pathcontroller.cpp" line="+123"/>
        <location line="+23"/>
        <source>The folder %1 cannot be written to.</source>
        <translation>Do složky %1 nelze zapisovat.</translation>
    </message>
    <message>
        <location line="-19"/>
        <location line="+15"/>
        <source>The folder %1 could not be given to you: %2</source>
        <translation>Vlastnictví složky %1 se nepodařilo převést na vás: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The folder %1 cannot be written to, and it could not be given to you: %2</source>
        <translation>Do složky %1 nelze zapisovat a její vlastnictví se nepodařilo převést na vás: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The folder %1 could not be made: %2</source>
        <translation>Složku %1 se nepodařilo vytvořit: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The folder %1 could not be made.</source>
        <translation>Složku %1 se nepodařilo vytvořit.</translation>
    </message>
</context>
<context>
    <name>Vantel::Download</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/download/download.cpp" line="+320"/>
        <source>Unsupported address %1: only http and https are loaded</source>
        <translation>Nepodporovaná adresa %1: stahovat lze jen přes http a https</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+10"/>
        <location line="+9"/>
        <source>Can&apos;t open %1</source>
        <translation>Nelze otevřít %1</translation>
    </message>
    <message>
        <location line="+371"/>
        <source>only part of the data could be written (is the disk full?)</source>
        <translation>podařilo se zapsat jen část dat (není disk plný?)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Can&apos;t write %1: %2</source>
        <translation>Nelze zapsat %1: %2</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>%1 was replaced during the download</source>
        <translation>%1 byl během stahování nahrazen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t rename %1 to %2: %3</source>
        <translation>Nelze přejmenovat %1 na %2: %3</translation>
    </message>
</context>
<context>
    <name>Vantel::DownloadAction</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/actions/downloadaction.cpp" line="+55"/>
        <source>Can&apos;t start download. %1</source>
        <translation>Stahování nelze zahájit. %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Can&apos;t start download. Destination dir is undefined</source>
        <translation>Stahování nelze zahájit. Cílová složka není určena</translation>
    </message>
    <message>
        <location line="+141"/>
        <source>Download of %1 failed: %2</source>
        <translation>Stažení %1 se nezdařilo: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>network error url = %1 code = %2</source>
        <translation>chyba sítě, URL = %1, kód = %2</translation>
    </message>
</context>
<context>
    <name>Vantel::ExtractAction</name>
    <message>
        <source>There was not enough memory to unpack %1. Close other programs, then try again.</source>
        <translation>Na rozbalení %1 nebylo dost paměti. Zavřete ostatní programy a zkuste to znovu.</translation>
    </message>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/actions/extractaction.cpp" line="+80"/>
        <source>Can&apos;t extract. %1</source>
        <translation>Nelze rozbalit. %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Error, file %1 is not founded</source>
        <translation>Chyba: soubor %1 nebyl nalezen</translation>
    </message>
    <message>
        <location line="+49"/>
        <location line="+133"/>
        <source>Unpacking error, details in logs.</source>
        <translation>Chyba při rozbalování, podrobnosti najdete v protokolu.</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>The archive %1 holds %2, inside the folder %3 that the launcher keeps for itself: nothing of it was unpacked. This build of the game cannot be installed as it is, so trying again will not help: please contact support.</source>
        <translation>Archiv %1 obsahuje %2 ve složce %3, kterou si launcher vyhrazuje pro sebe: nic z něj nebylo rozbaleno. Tuto verzi hry nelze nainstalovat tak, jak je, takže další pokus nepomůže: obraťte se prosím na podporu.</translation>
    </message>
    <message>
        <source>The archive %1 cannot be unpacked safely (%2): nothing of it was unpacked. This build of the game cannot be installed as it is, so trying again will not help: please contact support.</source>
        <translation>Archiv %1 nelze bezpečně rozbalit (%2): nic z něj nebylo rozbaleno. Tuto verzi hry nelze nainstalovat tak, jak je, takže další pokus nepomůže: obraťte se prosím na podporu.</translation>
    </message>
    <message>
        <source>%1 is a link to %2. The launcher writes no file of the game through a link, so nothing of %3 was unpacked. Move the folder %2 back to %1 in the link&apos;s place, then try again.</source>
        <translation>%1 je odkaz na %2. Launcher nezapisuje soubory hry přes odkaz, takže z %3 nebylo nic rozbaleno. Přesuňte složku %2 zpět do %1 na místo odkazu a zkuste to znovu.</translation>
    </message>
    <message>
        <source>The disk mounted at %1 is full: the file %2 could not be written. Free some space on that disk.</source>
        <translation>Disk připojený v %1 je plný: soubor %2 se nepodařilo zapsat. Uvolněte na tomto disku nějaké místo.</translation>
    </message>
    <message>
        <source>The file %1 is not the one the launcher downloaded: it was replaced after its download, so nothing of it was unpacked. Try again.</source>
        <translation>Soubor %1 není ten, který launcher stáhl: po stažení byl nahrazen, takže z něj nebylo nic rozbaleno. Zkuste to znovu.</translation>
    </message>
</context>
<context>
    <name>Vantel::Extractor</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/extractors/extractor.cpp" line="+48"/>
        <source>TAR BZ2 not supported </source>
        <translation>TAR BZ2 není podporován </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>BZ2 not supported </source>
        <translation>BZ2 není podporován </translation>
    </message>
</context>
<context>
    <name>Vantel::InstallAction</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/actions/installaction.cpp" line="+83"/>
        <location line="+17"/>
        <source>Refused to run %1: %2.</source>
        <translation>Spuštění %1 bylo odmítnuto: %2.</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>it is not inside the game folders</source>
        <translation>soubor není ve složkách hry</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>there is no such file</source>
        <translation>takový soubor neexistuje</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Failed to start %1</source>
        <translation>Nepodařilo se spustit %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The installer %1 ended with code %2</source>
        <translation>Instalační program %1 skončil s kódem %2</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>it has changed since the launcher installed it</source>
        <translation>soubor byl změněn poté, co jej launcher nainstaloval</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Refused to run an install step that names no program.</source>
        <translation>Spuštění instalačního kroku, který neuvádí žádný program, bylo odmítnuto.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>it is no file the launcher installed for this game</source>
        <translation>tento soubor launcher pro tuto hru nenainstaloval</translation>
    </message>
    <message>
        <source>a link stands in the place of its folder</source>
        <translation>na místě jeho složky je odkaz</translation>
    </message>
    <message>
        <source>the installer could not be copied for the administrator&apos;s run (%1)</source>
        <translation>instalační program se nepodařilo zkopírovat pro spuštění s oprávněními správce (%1)</translation>
    </message>
    <message>
        <source>its copy for the administrator&apos;s run is not the installer the launcher checked</source>
        <translation>jeho kopie pro spuštění s oprávněními správce není instalační program, který launcher zkontroloval</translation>
    </message>
</context>
<context>
    <name>Vantel::PatchAction</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/actions/patchaction.cpp" line="+105"/>
        <source>Error on apply patch step</source>
        <translation>Chyba při instalaci patche</translation>
    </message>
</context>
<context>
    <name>Vantel::TorrentDownloadAction</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/actions/torrentdownloadaction.cpp" line="+262"/>
        <source>Downloading failed alternative url is empty</source>
        <translation>Stahování se nezdařilo: záložní adresa není k dispozici</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Can&apos;t start download. %1</source>
        <translation>Stahování nelze zahájit. %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Failed upload %1 from %2. File is not exist</source>
        <translation>Nepodařilo se stáhnout %1 z %2. Soubor neexistuje</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Download of %1 failed: %2</source>
        <translation>Stažení %1 se nezdařilo: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>network error url = %1 code = %2</source>
        <translation>chyba sítě, URL = %1, kód = %2</translation>
    </message>
</context>
<context>
    <name>Vantel::Transactor</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/transactor/transactor.cpp" line="+156"/>
        <source>can&apos;t parse launch reply: %1</source>
        <translation>nelze zpracovat odpověď serveru: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>request error %1: %2</source>
        <translation>chyba požadavku %1: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>no actions in response</source>
        <translation>odpověď neobsahuje žádné akce</translation>
    </message>
    <message>
        <location line="+301"/>
        <source>Another launcher is updating this game. Try again once it has finished.</source>
        <translation>Tuto hru právě aktualizuje jiný launcher. Zkuste to znovu, až skončí.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The launcher could not lock the game folder %1, nor keep a lock of its own for it, so it changed nothing there (%2). Make sure the launcher can write to its runtime folder, then try again.</source>
        <translation>Launcher nedokázal uzamknout složku hry %1 ani pro ni udržet vlastní zámek, a proto v ní nic nezměnil (%2). Ujistěte se, že launcher může zapisovat do své běhové složky, a zkuste to znovu.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The game folder holds a file %1 of its own where the launcher keeps what an update changes, so the launcher cannot install, update or repair the game while it is there; it left the file as it is. If you put that file there, move it out of the game folder, then try again. If it came with the game, trying again will not help: please contact support.</source>
        <translation>Složka hry obsahuje vlastní soubor %1 právě tam, kde launcher uchovává, co aktualizace mění, takže launcher nemůže hru nainstalovat, aktualizovat ani opravit, dokud tam tento soubor je; soubor ponechal beze změny. Pokud jste tento soubor umístili tam vy, přesuňte ho mimo složku hry a zkuste to znovu. Pokud přišel se hrou, další pokus nepomůže: obraťte se prosím na podporu.</translation>
    </message>
    <message>
        <location line="+296"/>
        <source>The game&apos;s installers could not be confirmed: the launcher cannot verify its record of which installers of the game have run, and the update service did not name them.</source>
        <translation>Instalační programy hry se nepodařilo potvrdit: launcher nemůže ověřit svůj záznam o tom, které instalační programy hry už proběhly, a aktualizační služba je neuvedla.</translation>
    </message>
    <message>
        <source>a link to %1 stands in its place</source>
        <translation>na jejím místě je odkaz na %1</translation>
    </message>
    <message>
        <source>another folder stands in its place</source>
        <translation>na jejím místě je jiná složka</translation>
    </message>
    <message>
        <source>nothing stands in its place</source>
        <translation>na jejím místě nic není</translation>
    </message>
    <message>
        <source>The game folder %1 was moved or replaced while the launcher was changing it: %2. The launcher stopped and wrote nothing there. Put the game&apos;s folder back at %1, then try again.</source>
        <translation>Složka hry %1 byla přesunuta nebo nahrazena, zatímco ji launcher měnil: %2. Launcher se zastavil a nic do ní nezapsal. Vraťte složku hry zpět do %1 a zkuste to znovu.</translation>
    </message>
    <message>
        <source>The folder %1 of the game was moved or replaced while the launcher was changing the game: %2. The launcher wrote nothing through it. Put the game&apos;s folder back at %1, then try again.</source>
        <translation>Složka hry %1 byla přesunuta nebo nahrazena, zatímco launcher měnil hru: %2. Launcher přes ni nic nezapsal. Vraťte složku hry zpět do %1 a zkuste to znovu.</translation>
    </message>
</context>
<context>
    <name>Vantel::VantelDownloader</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/facade/vanteldownloader.cpp" line="+156"/>
        <source>Can&apos;t open server answer file %1</source>
        <translation>Nelze otevřít soubor s odpovědí serveru %1</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>The files of an update of the game that did not end could not be put back.</source>
        <translation>Soubory nedokončené aktualizace hry se nepodařilo vrátit zpět.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An update of the game did not end, and the launcher&apos;s record of what it changed could not be trusted: nothing was put back.</source>
        <translation>Aktualizace hry nebyla dokončena a záznamu launcheru o tom, co změnila, nebylo možné důvěřovat: nic nebylo vráceno.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Could not to create folder for game</source>
        <translation>Nepodařilo se vytvořit složku pro hru</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not to create folder for temp files</source>
        <translation>Nepodařilo se vytvořit složku pro dočasné soubory</translation>
    </message>
    <message>
        <location line="+367"/>
        <source>The update service&apos;s answer installs nothing into the game folder</source>
        <translation>Odpověď aktualizační služby do složky hry nic neinstaluje</translation>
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
        <translation>Chyba při ověřování souborů</translation>
    </message>
</context>
<context>
    <name>Vantel::VersionAction</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/actions/versionaction.cpp" line="+87"/>
        <source>Can&apos;t write the version file %1</source>
        <translation>Nelze zapsat soubor verze %1</translation>
    </message>
</context>
<context>
    <name>VantelSDK::AbstactOAuthSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/abstactoauthsession.cpp" line="+172"/>
        <source>Token is invalid</source>
        <translation>Neplatný token</translation>
    </message>
</context>
<context>
    <name>VantelSDK::AbstractSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/abstractsession.cpp" line="+63"/>
        <source>Session timeout. Please, login again.</source>
        <translation>Platnost relace vypršela. Přihlaste se prosím znovu.</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+42"/>
        <source>Signed out</source>
        <translation>Odhlášeno</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Failed load Vantel Login settings</source>
        <translation>Nepodařilo se načíst nastavení Vantel Login</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Could not connect to the server. Please check your internet connection and try again.</source>
        <translation>Nepodařilo se připojit k serveru. Zkontrolujte připojení k internetu a zkuste to znovu.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The sign-in service is not available right now. Please try again later.</source>
        <translation>Přihlašovací služba je momentálně nedostupná. Zkuste to prosím později.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::AuthManager</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/manager/authmanager.cpp" line="+51"/>
        <source>This computer cannot remember your account: its keyring is locked or not available.</source>
        <translation>Tento počítač si nemůže zapamatovat váš účet: klíčenka je zamčená nebo není dostupná.</translation>
    </message>
    <message>
        <location line="+454"/>
        <source>Could not sign in with the one-time password: OAuth 2.0 sign-in is not enabled for this launcher.</source>
        <translation>Přihlášení jednorázovým heslem se nezdařilo: přihlašování přes OAuth 2.0 není pro tento launcher povoleno.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::Commerce</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelCommerce/commerce/commerce.cpp" line="+209"/>
        <location line="+18"/>
        <source>Error code: %1. Reason: %2</source>
        <translation>Kód chyby: %1. Důvod: %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Operation timed out</source>
        <translation>Časový limit operace vypršel</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The signed-in user changed before the answer arrived.</source>
        <translation>Přihlášený uživatel se změnil dřív, než přišla odpověď.</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>Failed receive store token.</source>
        <translation>Nepodařilo se získat token obchodu.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Failed receive store token. Error: %1</source>
        <translation>Nepodařilo se získat token obchodu. Chyba: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown error</source>
        <translation>Neznámá chyba</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Failed receive game token.</source>
        <translation>Nepodařilo se získat herní token.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Failed receive game token. Detailed: %1</source>
        <translation>Nepodařilo se získat herní token. Podrobnosti: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknow error</source>
        <translation>Neznámá chyba</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+18"/>
        <source>Failed receive purchase token.</source>
        <translation>Nepodařilo se získat token nákupu.</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Failed receive purchase token. Error: %1</source>
        <translation>Nepodařilo se získat token nákupu. Chyba: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Failed receive purchase token. Detailed: %1</source>
        <translation>Nepodařilo se získat token nákupu. Podrobnosti: %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+15"/>
        <source>Failed receive virtual items list.</source>
        <translation>Nepodařilo se získat seznam virtuálních předmětů.</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Failed receive virtual items list. Error: %1</source>
        <translation>Nepodařilo se získat seznam virtuálních předmětů. Chyba: %1</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Failed receive access information.</source>
        <translation>Nepodařilo se získat informace o přístupu.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::ConfigManager</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelCore/config/configmanager.cpp" line="+120"/>
        <source>File config.json isn&apos;t exist. Zivivode will be closed.</source>
        <translation>Soubor config.json neexistuje. Zivivode bude ukončen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>File config.json is corrupted. Zivivode will be closed.</source>
        <translation>Soubor config.json je poškozený. Zivivode bude ukončen.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>File local_theme.json isn&apos;t exist. Zivivode will be closed.</source>
        <translation>Soubor local_theme.json neexistuje. Zivivode bude ukončen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File local_theme.json is corrupted. Zivivode will be closed.</source>
        <translation>Soubor local_theme.json je poškozený. Zivivode bude ukončen.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::DravoSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/dravosession.cpp" line="+153"/>
        <source>Dravo launcher is not executed</source>
        <translation>Launcher Dravo není spuštěn</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Login failed. Can&apos;t get login information.</source>
        <translation>Přihlášení se nezdařilo. Nelze získat přihlašovací údaje.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Token is invalid</source>
        <translation>Neplatný token</translation>
    </message>
</context>
<context>
    <name>VantelSDK::JwtLoginSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/jwtloginsession.cpp" line="+29"/>
        <source>Token is invalid</source>
        <translation>Neplatný token</translation>
    </message>
</context>
<context>
    <name>VantelSDK::KeyRedeemer</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelCommerce/redeem/keyredeemer.cpp" line="+65"/>
        <source>No packs in redeem info</source>
        <translation>Údaje o aktivaci neobsahují žádné balíčky</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Passed key is empty!</source>
        <translation>Klíč nebyl zadán!</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+21"/>
        <location line="+13"/>
        <source>Error: %1. Code: %2</source>
        <translation>Chyba: %1. Kód: %2</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>Operation timed out</source>
        <translation>Časový limit operace vypršel</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No error</source>
        <translation>Žádná chyba</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The signed-in user changed during the redemption</source>
        <translation>Přihlášený uživatel se během aktivace změnil</translation>
    </message>
</context>
<context>
    <name>VantelSDK::LoopbackRedirectWait</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/loopbackredirectwait.cpp" line="+83"/>
        <source>Network error</source>
        <translation>Chyba sítě</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Authorization timeout</source>
        <translation>Časový limit autorizace vypršel</translation>
    </message>
</context>
<context>
    <name>VantelSDK::MailRuSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/mailrusession.cpp" line="+72"/>
        <source>Token is invalid</source>
        <translation>Neplatný token</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Mail.ru did not confirm your account. Please start the game again from your Mail.ru client.</source>
        <translation>Mail.ru váš účet nepotvrdil. Spusťte prosím hru znovu ze svého klienta Mail.ru.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::PlayfabLoginSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/playfabloginsession.cpp" line="+68"/>
        <source>Could not log in via the saved account.</source>
        <translation>Přihlášení uloženým účtem se nezdařilo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Please use your email and password or log in via a social network.</source>
        <translation> Použijte e-mail a heslo nebo se přihlaste přes sociální síť.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The e-mail address or password is incorrect.</source>
        <translation>E-mailová adresa nebo heslo nejsou správné.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::PlayfabSessionBase</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/playfabsessionbase.cpp" line="+68"/>
        <source>This account is banned. Please contact support.</source>
        <translation>Tento účet je zablokován. Obraťte se prosím na podporu.</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Token is invalid</source>
        <translation>Neplatný token</translation>
    </message>
    <message>
        <location line="-73"/>
        <source>The sign-in through PlayFab was not accepted. Please sign in again.</source>
        <translation>Přihlášení přes PlayFab nebylo přijato. Přihlaste se prosím znovu.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SocialNetworkOAuthSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/socialnetworkoauthsession.cpp" line="+62"/>
        <source>Social provider not chosen</source>
        <translation>Není vybrána sociální síť</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Login url is compromised</source>
        <translation>Přihlašovací adresa je kompromitována</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SocialNetworkSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/socialnetworksession.cpp" line="+49"/>
        <source>Social provider not chosen</source>
        <translation>Není vybrána sociální síť</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Token is invalid</source>
        <translation>Neplatný token</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SteamOAuthSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/steamoauthsession.cpp" line="+68"/>
        <source>Login url is compromised</source>
        <translation>Přihlašovací adresa je kompromitována</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>JWT is invalid</source>
        <translation>Neplatný JWT</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SteamPlayfabSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/steamplayfabsession.cpp" line="+54"/>
        <source>Steam did not confirm your account. Please make sure that Steam is running and signed in, then try again.</source>
        <translation>Steam nepotvrdil váš účet. Ujistěte se, že je Steam spuštěný a že jste v něm přihlášeni, a zkuste to znovu.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SteamSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/platform/steamticketrequest.cpp" line="+21"/>
        <source>Check Steam client started</source>
        <translation>Zkontrolujte, zda je spuštěn klient Steam</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Check steam client is running</source>
        <translation>Zkontrolujte, zda je spuštěn klient Steam</translation>
    </message>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/steamsession.cpp" line="+65"/>
        <source>Login failed. Can&apos;t get login information.</source>
        <translation>Přihlášení se nezdařilo. Nelze získat přihlašovací údaje.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Token is invalid</source>
        <translation>Neplatný token</translation>
    </message>
</context>
<context>
    <name>VantelSDK::VantelLoginOAuthSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/vantelloginoauthsession.cpp" line="+87"/>
        <source>Could not log in via the saved account.
 Please use your email and password or log in via a social network.</source>
        <translation>Přihlášení uloženým účtem se nezdařilo.
 Použijte e-mail a heslo nebo se přihlaste přes sociální síť.</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+14"/>
        <source>Login or password is incorrect</source>
        <translation>Nesprávné přihlašovací jméno nebo heslo</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+43"/>
        <source>Unexpected answer from the login service</source>
        <translation>Neočekávaná odpověď přihlašovací služby</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Login url is compromised</source>
        <translation>Přihlašovací adresa je kompromitována</translation>
    </message>
</context>
<context>
    <name>VantelSDK::VantelLoginSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/vantelloginsession.cpp" line="+105"/>
        <source>Could not log in via the saved account.
 Please use your email andpassword or log in via a social network.</source>
        <translation>Přihlášení uloženým účtem se nezdařilo.
 Použijte e-mail a heslo nebo se přihlaste přes sociální síť.</translation>
    </message>
    <message>
        <location line="+52"/>
        <location line="+62"/>
        <source>Unexpected answer from the login service</source>
        <translation>Neočekávaná odpověď přihlašovací služby</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Login or password is incorrect</source>
        <translation>Nesprávné přihlašovací jméno nebo heslo</translation>
    </message>
</context>
<context>
    <name>ZivivodeManager</name>
    <message>
        <location filename="../../ZivivodeApp2/hub/zivivodemanager.cpp" line="+519"/>
        <source>Could not connect to the server. Please check your internet connection and try again.</source>
        <translation>Nepodařilo se připojit k serveru. Zkontrolujte připojení k internetu a zkuste to znovu.</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>Could not get your game access details. Please try again.</source>
        <translation>Nepodařilo se získat údaje o přístupu ke hrám. Zkuste to prosím znovu.</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Select a game first.</source>
        <translation>Nejprve vyberte hru.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Game installs and updates are turned off in this launcher.</source>
        <translation>Instalace a aktualizace her jsou v tomto launcheru vypnuté.</translation>
    </message>
    <message>
        <location line="+217"/>
        <location line="+5"/>
        <source>The repair was stopped.</source>
        <translation>Oprava byla zastavena.</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+5"/>
        <source>The update was stopped.</source>
        <translation>Aktualizace byla zastavena.</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>The launcher ended before the update did.</source>
        <translation>Spouštěč se ukončil dříve, než aktualizace skončila.</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>&lt;p&gt;Not enough disk space.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Na disku není dost místa.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;%1 is available on %2 but %3 is required.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Na %2 je k dispozici %1, ale je potřeba %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;p&gt;&lt;/p&gt;&lt;p&gt;Clear some space and try again.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;/p&gt;&lt;p&gt;Uvolněte místo a zkuste to znovu.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+274"/>
        <source>Could not find the executable game file.
Please repair it via Options &gt; Repair.</source>
        <translation>Spustitelný soubor hry nebyl nalezen.
Opravte hru pomocí Možnosti &gt; Opravit.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Some of the game&apos;s files could not be put back, so the game cannot be played.
Click REPAIR to restore the game&apos;s files.</source>
        <translation>Některé soubory hry se nepodařilo vrátit, proto ji nelze hrát.
Klikněte na „OPRAVIT“ a obnovte soubory hry.</translation>
    </message>
    <message>
        <location line="+387"/>
        <source>Could not unlink this social account. Please try again.</source>
        <translation>Tento účet sociální sítě se nepodařilo odpojit. Zkuste to prosím znovu.</translation>
    </message>
    <message>
        <source>The launcher ended while it was writing the game&apos;s files.</source>
        <translation>Launcher se ukončil během zapisování souborů hry.</translation>
    </message>
    <message>
        <source>The file system of the game folder %1 does not let the launcher lock the folder. The launcher keeps its other copies on this computer out of the folder while it changes the game, but not a launcher on another computer that uses the same folder. Do not install, update, repair or uninstall the game from another computer while this one does.</source>
        <translation>Souborový systém složky hry %1 nedovoluje launcheru složku uzamknout. Launcher při změnách hry nepustí do složky své další kopie na tomto počítači, ale ne launcher na jiném počítači, který používá stejnou složku. Neinstalujte, neaktualizujte, neopravujte ani neodinstalovávejte hru z jiného počítače, dokud to dělá tento.</translation>
    </message>
    <message>
        <source>The file system of the game folder %1 does not let the launcher lock the folder. The launcher keeps only this user&apos;s other launchers out of the folder while it changes the game, not the launchers of other users of this computer nor a launcher on another computer that uses the same folder. Do not install, update, repair or uninstall the game from another user account or another computer while this one does.</source>
        <translation>Souborový systém složky hry %1 nedovoluje launcheru složku uzamknout. Launcher při změnách hry nepustí do složky jen další launchery tohoto uživatele, ne launchery jiných uživatelů tohoto počítače ani launcher na jiném počítači, který používá stejnou složku. Neinstalujte, neaktualizujte, neopravujte ani neodinstalovávejte hru z jiného uživatelského účtu nebo z jiného počítače, dokud to dělá tento.</translation>
    </message>
</context>
<context>
    <name>ZivivodeUpdater</name>
    <message>
        <location filename="../../ZivivodeApp2/update/zivivodeupdater.cpp" line="+335"/>
        <source>Could not load the update. Please check your connection or try to reinstall Zivivode from the installer.</source>
        <translation>Aktualizaci se nepodařilo stáhnout. Zkontrolujte připojení nebo Zivivode přeinstalujte pomocí instalačního programu.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Cant extract archive with updates!</source>
        <translation>Archiv s aktualizacemi nelze rozbalit!</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Could not extract the archive with updates. 
Please try to disable your antivirus program or reinstall Zivivode from the installer.</source>
        <translation>Archiv s aktualizacemi se nepodařilo rozbalit. 
Zkuste vypnout antivirový program nebo Zivivode přeinstalujte pomocí instalačního programu.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Could not start the update. Please try to reinstall Zivivode from the installer.</source>
        <translation>Aktualizaci se nepodařilo spustit. Zkuste Zivivode přeinstalovat pomocí instalačního programu.</translation>
    </message>
</context>
</TS>
