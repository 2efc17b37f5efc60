<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en">
<context>
    <name>DataSizeFormat</name>
    <message>
        <location filename="../../ZivivodeApp2/language/datasizeformat.cpp" line="+16"/>
        <source>%1 bytes</source>
        <translation>%1바이트</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 kB</source>
        <translation>%1KB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 MB</source>
        <translation>%1MB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 GB</source>
        <translation>%1GB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 TB</source>
        <translation>%1TB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 PB</source>
        <translation>%1PB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 EB</source>
        <translation>%1EB</translation>
    </message>
</context>
<context>
    <name>DiskFull</name>
    <message>
        <source>The disk mounted at %1 is full: the file %2 could not be written. The download needs %3 of free space on that disk. Free some space on that disk.</source>
        <translation>%1에 마운트된 디스크가 가득 찼습니다. %2 파일을 쓸 수 없었습니다. 다운로드하려면 해당 디스크에 %3의 여유 공간이 필요합니다. 해당 디스크의 공간을 확보하세요.</translation>
    </message>
    <message>
        <source>The disk mounted at %1 is full: the file %2 could not be written. The unpack needs %3 of free space on that disk. Free some space on that disk.</source>
        <translation>%1에 마운트된 디스크가 가득 찼습니다. %2 파일을 쓸 수 없었습니다. 압축을 풀려면 해당 디스크에 %3의 여유 공간이 필요합니다. 해당 디스크의 공간을 확보하세요.</translation>
    </message>
    <message>
        <source>The disk mounted at %1 is full: the file %2 could not be written. The update needs %3 of free space on that disk. Free some space on that disk.</source>
        <translation>%1에 마운트된 디스크가 가득 찼습니다. %2 파일을 쓸 수 없었습니다. 업데이트하려면 해당 디스크에 %3의 여유 공간이 필요합니다. 해당 디스크의 공간을 확보하세요.</translation>
    </message>
</context>
<context>
    <name>HttpApiRequester</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelCore/network/httpapirequester.cpp" line="+153"/>
        <source>Authorization required!</source>
        <translation>인증이 필요합니다!</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <location filename="../../ZivivodeApp2/app/zivivodemain.cpp" line="+363"/>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Another instance of Zivivode client already exist!</source>
        <translation>다른 Zivivode 클라이언트 인스턴스가 이미 실행 중입니다!</translation>
    </message>
</context>
<context>
    <name>PathController</name>
    <message>
        <source>The folder is %1.</source>
        <translation>해당 폴더는 %1입니다.</translation>
    </message>
    <message>
        <location filename="../../ZivivodeApp2/paths/pathcontroller.cpp" line="+123"/>
        <location line="+23"/>
        <source>The folder %1 cannot be written to.</source>
        <translation>%1 폴더에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <location line="-19"/>
        <location line="+15"/>
        <source>The folder %1 could not be given to you: %2</source>
        <translation>%1 폴더의 소유권을 가져올 수 없습니다: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The folder %1 cannot be written to, and it could not be given to you: %2</source>
        <translation>%1 폴더에 쓸 수 없으며 소유권도 가져올 수 없습니다: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The folder %1 could not be made: %2</source>
        <translation>%1 폴더를 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The folder %1 could not be made.</source>
        <translation>%1 폴더를 만들 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>Vantel::Download</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/download/download.cpp" line="+320"/>
        <source>Unsupported address %1: only http and https are loaded</source>
        <translation>지원하지 않는 주소입니다(%1). http와 https 주소만 불러올 수 있습니다</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+10"/>
        <location line="+9"/>
        <source>Can&apos;t open %1</source>
        <translation>%1을(를) 열 수 없습니다</translation>
    </message>
    <message>
        <location line="+371"/>
        <source>only part of the data could be written (is the disk full?)</source>
        <translation>데이터의 일부만 기록했습니다(디스크가 가득 찼는지 확인하세요)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Can&apos;t write %1: %2</source>
        <translation>%1에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>%1 was replaced during the download</source>
        <translation>다운로드 중에 %1이(가) 교체되었습니다</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t rename %1 to %2: %3</source>
        <translation>%1의 이름을 %2(으)로 바꿀 수 없습니다: %3</translation>
    </message>
</context>
<context>
    <name>Vantel::DownloadAction</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/actions/downloadaction.cpp" line="+55"/>
        <source>Can&apos;t start download. %1</source>
        <translation>다운로드를 시작할 수 없습니다. %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Can&apos;t start download. Destination dir is undefined</source>
        <translation>다운로드를 시작할 수 없습니다. 저장할 폴더가 지정되지 않았습니다</translation>
    </message>
    <message>
        <location line="+141"/>
        <source>Download of %1 failed: %2</source>
        <translation>%1 다운로드에 실패했습니다: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>network error url = %1 code = %2</source>
        <translation>네트워크 오류: URL = %1, 코드 = %2</translation>
    </message>
</context>
<context>
    <name>Vantel::ExtractAction</name>
    <message>
        <source>There was not enough memory to unpack %1. Close other programs, then try again.</source>
        <translation>%1의 압축을 풀 메모리가 부족했습니다. 다른 프로그램을 닫은 후 다시 시도하세요.</translation>
    </message>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/actions/extractaction.cpp" line="+80"/>
        <source>Can&apos;t extract. %1</source>
        <translation>압축을 해제할 수 없습니다. %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Error, file %1 is not founded</source>
        <translation>오류: %1 파일을 찾을 수 없습니다</translation>
    </message>
    <message>
        <location line="+49"/>
        <location line="+133"/>
        <source>Unpacking error, details in logs.</source>
        <translation>압축 해제 오류입니다. 자세한 내용은 로그를 확인하세요.</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>The archive %1 holds %2, inside the folder %3 that the launcher keeps for itself: nothing of it was unpacked. This build of the game cannot be installed as it is, so trying again will not help: please contact support.</source>
        <translation>%1 압축 파일에 든 %2의 위치가 런처 전용 폴더인 %3 안이므로 아무것도 압축 해제하지 않았습니다. 이 게임 빌드는 현재 상태로는 설치할 수 없으므로 다시 시도해도 해결되지 않습니다. 고객 지원에 문의하세요.</translation>
    </message>
    <message>
        <source>The archive %1 cannot be unpacked safely (%2): nothing of it was unpacked. This build of the game cannot be installed as it is, so trying again will not help: please contact support.</source>
        <translation>%1 압축 파일을 안전하게 압축 해제할 수 없으므로(%2) 아무것도 압축 해제하지 않았습니다. 이 게임 빌드는 현재 상태로는 설치할 수 없으므로 다시 시도해도 해결되지 않습니다. 고객 지원에 문의하세요.</translation>
    </message>
    <message>
        <source>%1 is a link to %2. The launcher writes no file of the game through a link, so nothing of %3 was unpacked. Move the folder %2 back to %1 in the link&apos;s place, then try again.</source>
        <translation>%1은(는) %2에 대한 링크입니다. 런처는 링크를 통해 게임 파일을 쓰지 않으므로 %3에서 아무것도 압축 해제하지 않았습니다. %2 폴더를 링크 대신 %1(으)로 다시 옮긴 다음 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The disk mounted at %1 is full: the file %2 could not be written. Free some space on that disk.</source>
        <translation>%1에 마운트된 디스크가 가득 찼습니다. %2 파일을 쓸 수 없었습니다. 해당 디스크의 공간을 확보하세요.</translation>
    </message>
    <message>
        <source>The file %1 is not the one the launcher downloaded: it was replaced after its download, so nothing of it was unpacked. Try again.</source>
        <translation>%1 파일은 런처가 다운로드한 파일이 아닙니다. 다운로드 후에 교체되었으므로 아무것도 압축 해제하지 않았습니다. 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>Vantel::Extractor</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/extractors/extractor.cpp" line="+48"/>
        <source>TAR BZ2 not supported </source>
        <translation>TAR BZ2는 지원되지 않습니다 </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>BZ2 not supported </source>
        <translation>BZ2는 지원되지 않습니다 </translation>
    </message>
</context>
<context>
    <name>Vantel::InstallAction</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/actions/installaction.cpp" line="+83"/>
        <location line="+17"/>
        <source>Refused to run %1: %2.</source>
        <translation>%1 실행을 거부했습니다: %2.</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>it is not inside the game folders</source>
        <translation>파일이 게임 폴더 안에 있지 않습니다</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>there is no such file</source>
        <translation>해당 파일이 없습니다</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Failed to start %1</source>
        <translation>%1을(를) 시작하지 못했습니다</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The installer %1 ended with code %2</source>
        <translation>설치 프로그램 %1이(가) 종료되었습니다(코드: %2)</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>it has changed since the launcher installed it</source>
        <translation>런처가 설치한 후 파일이 변경되었습니다</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Refused to run an install step that names no program.</source>
        <translation>프로그램이 지정되지 않은 설치 단계의 실행을 거부했습니다.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>it is no file the launcher installed for this game</source>
        <translation>런처가 이 게임용으로 설치한 파일이 아닙니다</translation>
    </message>
    <message>
        <source>a link stands in the place of its folder</source>
        <translation>폴더 자리에 링크가 있습니다</translation>
    </message>
    <message>
        <source>the installer could not be copied for the administrator&apos;s run (%1)</source>
        <translation>관리자 권한으로 실행하기 위해 설치 프로그램을 복사할 수 없었습니다(%1)</translation>
    </message>
    <message>
        <source>its copy for the administrator&apos;s run is not the installer the launcher checked</source>
        <translation>관리자 권한으로 실행할 복사본이 런처가 확인한 설치 프로그램이 아닙니다</translation>
    </message>
</context>
<context>
    <name>Vantel::PatchAction</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/actions/patchaction.cpp" line="+105"/>
        <source>Error on apply patch step</source>
        <translation>패치 적용 단계에서 오류가 발생했습니다</translation>
    </message>
</context>
<context>
    <name>Vantel::TorrentDownloadAction</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/actions/torrentdownloadaction.cpp" line="+262"/>
        <source>Downloading failed alternative url is empty</source>
        <translation>다운로드 실패: 대체 URL이 없습니다</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Can&apos;t start download. %1</source>
        <translation>다운로드를 시작할 수 없습니다. %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Failed upload %1 from %2. File is not exist</source>
        <translation>%2에서 %1을(를) 가져오지 못했습니다. 파일이 없습니다</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Download of %1 failed: %2</source>
        <translation>%1 다운로드에 실패했습니다: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>network error url = %1 code = %2</source>
        <translation>네트워크 오류: URL = %1, 코드 = %2</translation>
    </message>
</context>
<context>
    <name>Vantel::Transactor</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/transactor/transactor.cpp" line="+156"/>
        <source>can&apos;t parse launch reply: %1</source>
        <translation>실행 응답을 해석할 수 없습니다: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>request error %1: %2</source>
        <translation>요청 오류 %1: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>no actions in response</source>
        <translation>응답에 작업이 없습니다</translation>
    </message>
    <message>
        <location line="+301"/>
        <source>Another launcher is updating this game. Try again once it has finished.</source>
        <translation>다른 런처가 이 게임을 업데이트하고 있습니다. 완료된 후 다시 시도해 주세요.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The launcher could not lock the game folder %1, nor keep a lock of its own for it, so it changed nothing there (%2). Make sure the launcher can write to its runtime folder, then try again.</source>
        <translation>런처가 %1 게임 폴더를 잠글 수 없었고 자체 잠금을 유지할 수도 없어 그곳에서 아무것도 변경하지 않았습니다(%2). 런처가 런타임 폴더에 쓸 수 있는지 확인한 다음 다시 시도하세요.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The game folder holds a file %1 of its own where the launcher keeps what an update changes, so the launcher cannot install, update or repair the game while it is there; it left the file as it is. If you put that file there, move it out of the game folder, then try again. If it came with the game, trying again will not help: please contact support.</source>
        <translation>게임 폴더에 게임 자체의 %1 파일이 있는데, 이 위치는 런처가 업데이트의 변경 내용을 보관하는 곳이므로 이 파일이 있는 동안 런처는 게임을 설치, 업데이트 또는 복구할 수 없습니다. 런처는 이 파일을 그대로 두었습니다. 이 파일을 직접 넣었다면 게임 폴더 밖으로 옮긴 다음 다시 시도하세요. 게임과 함께 제공된 파일이라면 다시 시도해도 해결되지 않습니다. 고객 지원에 문의하세요.</translation>
    </message>
    <message>
        <location line="+296"/>
        <source>The game&apos;s installers could not be confirmed: the launcher cannot verify its record of which installers of the game have run, and the update service did not name them.</source>
        <translation>게임 설치 프로그램을 확인할 수 없습니다. 런처가 어떤 설치 프로그램이 실행되었는지에 대한 기록을 검증할 수 없으며, 업데이트 서비스도 이를 알려 주지 않았습니다.</translation>
    </message>
    <message>
        <source>a link to %1 stands in its place</source>
        <translation>그 자리에 %1에 대한 링크가 있음</translation>
    </message>
    <message>
        <source>another folder stands in its place</source>
        <translation>그 자리에 다른 폴더가 있음</translation>
    </message>
    <message>
        <source>nothing stands in its place</source>
        <translation>그 자리에 아무것도 없음</translation>
    </message>
    <message>
        <source>The game folder %1 was moved or replaced while the launcher was changing it: %2. The launcher stopped and wrote nothing there. Put the game&apos;s folder back at %1, then try again.</source>
        <translation>런처가 변경하는 동안 게임 폴더 %1이(가) 이동되거나 교체되었습니다(%2). 런처는 작업을 중지했으며 그곳에 아무것도 쓰지 않았습니다. 게임 폴더를 %1(으)로 다시 옮긴 다음 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The folder %1 of the game was moved or replaced while the launcher was changing the game: %2. The launcher wrote nothing through it. Put the game&apos;s folder back at %1, then try again.</source>
        <translation>런처가 게임을 변경하는 동안 게임의 폴더 %1이(가) 이동되거나 교체되었습니다(%2). 런처는 이 폴더를 통해 아무것도 쓰지 않았습니다. 게임의 폴더를 %1(으)로 다시 옮긴 다음 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>Vantel::VantelDownloader</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/facade/vanteldownloader.cpp" line="+156"/>
        <source>Can&apos;t open server answer file %1</source>
        <translation>서버 응답 파일 %1을(를) 열 수 없습니다</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>The files of an update of the game that did not end could not be put back.</source>
        <translation>완료되지 않은 게임 업데이트의 파일을 되돌릴 수 없었습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An update of the game did not end, and the launcher&apos;s record of what it changed could not be trusted: nothing was put back.</source>
        <translation>게임 업데이트가 완료되지 않았으며, 변경 내용에 대한 런처의 기록을 신뢰할 수 없어 아무것도 되돌리지 않았습니다.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Could not to create folder for game</source>
        <translation>게임 폴더를 만들 수 없습니다</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not to create folder for temp files</source>
        <translation>임시 파일 폴더를 만들 수 없습니다</translation>
    </message>
    <message>
        <location line="+367"/>
        <source>The update service&apos;s answer installs nothing into the game folder</source>
        <translation>업데이트 서비스의 응답이 게임 폴더에 아무것도 설치하지 않습니다</translation>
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
        <translation>파일 검사 단계에서 오류가 발생했습니다</translation>
    </message>
</context>
<context>
    <name>Vantel::VersionAction</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/actions/versionaction.cpp" line="+87"/>
        <source>Can&apos;t write the version file %1</source>
        <translation>버전 파일 %1에 쓸 수 없습니다</translation>
    </message>
</context>
<context>
    <name>VantelSDK::AbstactOAuthSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/abstactoauthsession.cpp" line="+172"/>
        <source>Token is invalid</source>
        <translation>토큰이 올바르지 않습니다</translation>
    </message>
</context>
<context>
    <name>VantelSDK::AbstractSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/abstractsession.cpp" line="+63"/>
        <source>Session timeout. Please, login again.</source>
        <translation>세션이 만료되었습니다. 다시 로그인해 주세요.</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+42"/>
        <source>Signed out</source>
        <translation>로그아웃됨</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Failed load Vantel Login settings</source>
        <translation>Vantel Login 설정을 불러오지 못했습니다</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Could not connect to the server. Please check your internet connection and try again.</source>
        <translation>서버에 연결할 수 없습니다. 인터넷 연결을 확인한 후 다시 시도해 주세요.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The sign-in service is not available right now. Please try again later.</source>
        <translation>지금은 로그인 서비스를 사용할 수 없습니다. 잠시 후 다시 시도해 주세요.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::AuthManager</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/manager/authmanager.cpp" line="+51"/>
        <source>This computer cannot remember your account: its keyring is locked or not available.</source>
        <translation>이 컴퓨터에서 계정을 기억할 수 없습니다. 키링이 잠겨 있거나 사용할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+454"/>
        <source>Could not sign in with the one-time password: OAuth 2.0 sign-in is not enabled for this launcher.</source>
        <translation>일회용 비밀번호로 로그인할 수 없습니다. 이 런처에서는 OAuth 2.0 로그인이 활성화되어 있지 않습니다.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::Commerce</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelCommerce/commerce/commerce.cpp" line="+209"/>
        <location line="+18"/>
        <source>Error code: %1. Reason: %2</source>
        <translation>오류 코드: %1. 원인: %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Operation timed out</source>
        <translation>작업 시간이 초과되었습니다</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The signed-in user changed before the answer arrived.</source>
        <translation>응답을 받기 전에 로그인한 사용자가 변경되었습니다.</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>Failed receive store token.</source>
        <translation>상점 토큰을 받지 못했습니다.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Failed receive store token. Error: %1</source>
        <translation>상점 토큰을 받지 못했습니다. 오류: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown error</source>
        <translation>알 수 없는 오류</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Failed receive game token.</source>
        <translation>게임 토큰을 받지 못했습니다.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Failed receive game token. Detailed: %1</source>
        <translation>게임 토큰을 받지 못했습니다. 세부 정보: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknow error</source>
        <translation>알 수 없는 오류</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+18"/>
        <source>Failed receive purchase token.</source>
        <translation>구매 토큰을 받지 못했습니다.</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Failed receive purchase token. Error: %1</source>
        <translation>구매 토큰을 받지 못했습니다. 오류: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Failed receive purchase token. Detailed: %1</source>
        <translation>구매 토큰을 받지 못했습니다. 세부 정보: %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+15"/>
        <source>Failed receive virtual items list.</source>
        <translation>가상 아이템 목록을 받지 못했습니다.</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Failed receive virtual items list. Error: %1</source>
        <translation>가상 아이템 목록을 받지 못했습니다. 오류: %1</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Failed receive access information.</source>
        <translation>이용 정보를 받지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::ConfigManager</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelCore/config/configmanager.cpp" line="+120"/>
        <source>File config.json isn&apos;t exist. Zivivode will be closed.</source>
        <translation>config.json 파일이 없습니다. Zivivode를 종료합니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>File config.json is corrupted. Zivivode will be closed.</source>
        <translation>config.json 파일이 손상되었습니다. Zivivode를 종료합니다.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>File local_theme.json isn&apos;t exist. Zivivode will be closed.</source>
        <translation>local_theme.json 파일이 없습니다. Zivivode를 종료합니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File local_theme.json is corrupted. Zivivode will be closed.</source>
        <translation>local_theme.json 파일이 손상되었습니다. Zivivode를 종료합니다.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::DravoSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/dravosession.cpp" line="+153"/>
        <source>Dravo launcher is not executed</source>
        <translation>Dravo 런처가 실행되지 않았습니다</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Login failed. Can&apos;t get login information.</source>
        <translation>로그인에 실패했습니다. 로그인 정보를 가져올 수 없습니다.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Token is invalid</source>
        <translation>토큰이 올바르지 않습니다</translation>
    </message>
</context>
<context>
    <name>VantelSDK::JwtLoginSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/jwtloginsession.cpp" line="+29"/>
        <source>Token is invalid</source>
        <translation>토큰이 올바르지 않습니다</translation>
    </message>
</context>
<context>
    <name>VantelSDK::KeyRedeemer</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelCommerce/redeem/keyredeemer.cpp" line="+65"/>
        <source>No packs in redeem info</source>
        <translation>등록 정보에 패키지가 없습니다</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Passed key is empty!</source>
        <translation>키가 입력되지 않았습니다!</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+21"/>
        <location line="+13"/>
        <source>Error: %1. Code: %2</source>
        <translation>오류: %1. 코드: %2</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>Operation timed out</source>
        <translation>작업 시간이 초과되었습니다</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No error</source>
        <translation>오류 없음</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The signed-in user changed during the redemption</source>
        <translation>등록 중에 로그인한 사용자가 변경되었습니다</translation>
    </message>
</context>
<context>
    <name>VantelSDK::LoopbackRedirectWait</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/loopbackredirectwait.cpp" line="+83"/>
        <source>Network error</source>
        <translation>네트워크 오류</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Authorization timeout</source>
        <translation>인증 시간이 초과되었습니다</translation>
    </message>
</context>
<context>
    <name>VantelSDK::MailRuSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/mailrusession.cpp" line="+72"/>
        <source>Token is invalid</source>
        <translation>토큰이 올바르지 않습니다</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Mail.ru did not confirm your account. Please start the game again from your Mail.ru client.</source>
        <translation>Mail.ru에서 계정을 확인하지 못했습니다. Mail.ru 클라이언트에서 게임을 다시 실행해 주세요.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::PlayfabLoginSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/playfabloginsession.cpp" line="+68"/>
        <source>Could not log in via the saved account.</source>
        <translation>저장된 계정으로 로그인할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Please use your email and password or log in via a social network.</source>
        <translation> 이메일과 비밀번호를 사용하거나 소셜 네트워크로 로그인하세요.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The e-mail address or password is incorrect.</source>
        <translation>이메일 주소 또는 비밀번호가 올바르지 않습니다.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::PlayfabSessionBase</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/playfabsessionbase.cpp" line="+68"/>
        <source>This account is banned. Please contact support.</source>
        <translation>이 계정은 이용이 정지되었습니다. 고객 지원팀에 문의하세요.</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Token is invalid</source>
        <translation>토큰이 올바르지 않습니다</translation>
    </message>
    <message>
        <location line="-73"/>
        <source>The sign-in through PlayFab was not accepted. Please sign in again.</source>
        <translation>PlayFab을 통한 로그인이 수락되지 않았습니다. 다시 로그인해 주세요.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SocialNetworkOAuthSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/socialnetworkoauthsession.cpp" line="+62"/>
        <source>Social provider not chosen</source>
        <translation>소셜 네트워크가 선택되지 않았습니다</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Login url is compromised</source>
        <translation>로그인 URL이 변조되었습니다</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SocialNetworkSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/socialnetworksession.cpp" line="+49"/>
        <source>Social provider not chosen</source>
        <translation>소셜 네트워크가 선택되지 않았습니다</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Token is invalid</source>
        <translation>토큰이 올바르지 않습니다</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SteamOAuthSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/steamoauthsession.cpp" line="+68"/>
        <source>Login url is compromised</source>
        <translation>로그인 URL이 변조되었습니다</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>JWT is invalid</source>
        <translation>JWT가 올바르지 않습니다</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SteamPlayfabSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/steamplayfabsession.cpp" line="+54"/>
        <source>Steam did not confirm your account. Please make sure that Steam is running and signed in, then try again.</source>
        <translation>Steam에서 계정을 확인하지 못했습니다. Steam이 실행 중이고 로그인되어 있는지 확인한 후 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SteamSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/platform/steamticketrequest.cpp" line="+21"/>
        <source>Check Steam client started</source>
        <translation>Steam 클라이언트가 시작되었는지 확인하세요</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Check steam client is running</source>
        <translation>Steam 클라이언트가 실행 중인지 확인하세요</translation>
    </message>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/steamsession.cpp" line="+65"/>
        <source>Login failed. Can&apos;t get login information.</source>
        <translation>로그인에 실패했습니다. 로그인 정보를 가져올 수 없습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Token is invalid</source>
        <translation>토큰이 올바르지 않습니다</translation>
    </message>
</context>
<context>
    <name>VantelSDK::VantelLoginOAuthSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/vantelloginoauthsession.cpp" line="+87"/>
        <source>Could not log in via the saved account.
 Please use your email and password or log in via a social network.</source>
        <translation>저장된 계정으로 로그인할 수 없습니다.
이메일과 비밀번호를 사용하거나 소셜 네트워크로 로그인하세요.</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+14"/>
        <source>Login or password is incorrect</source>
        <translation>아이디 또는 비밀번호가 올바르지 않습니다</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+43"/>
        <source>Unexpected answer from the login service</source>
        <translation>로그인 서비스에서 예기치 않은 응답을 받았습니다</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Login url is compromised</source>
        <translation>로그인 URL이 변조되었습니다</translation>
    </message>
</context>
<context>
    <name>VantelSDK::VantelLoginSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/vantelloginsession.cpp" line="+105"/>
        <source>Could not log in via the saved account.
 Please use your email andpassword or log in via a social network.</source>
        <translation>저장된 계정으로 로그인할 수 없습니다.
이메일과 비밀번호를 사용하거나 소셜 네트워크로 로그인하세요.</translation>
    </message>
    <message>
        <location line="+52"/>
        <location line="+62"/>
        <source>Unexpected answer from the login service</source>
        <translation>로그인 서비스에서 예기치 않은 응답을 받았습니다</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Login or password is incorrect</source>
        <translation>아이디 또는 비밀번호가 올바르지 않습니다</translation>
    </message>
</context>
<context>
    <name>ZivivodeManager</name>
    <message>
        <location filename="../../ZivivodeApp2/hub/zivivodemanager.cpp" line="+519"/>
        <source>Could not connect to the server. Please check your internet connection and try again.</source>
        <translation>서버에 연결할 수 없습니다. 인터넷 연결을 확인한 후 다시 시도해 주세요.</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>Could not get your game access details. Please try again.</source>
        <translation>게임 이용 정보를 가져올 수 없습니다. 다시 시도해 주세요.</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Select a game first.</source>
        <translation>먼저 게임을 선택하세요.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Game installs and updates are turned off in this launcher.</source>
        <translation>이 런처에서는 게임 설치와 업데이트가 꺼져 있습니다.</translation>
    </message>
    <message>
        <location line="+217"/>
        <location line="+5"/>
        <source>The repair was stopped.</source>
        <translation>복구가 중지되었습니다.</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+5"/>
        <source>The update was stopped.</source>
        <translation>업데이트가 중지되었습니다.</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>The launcher ended before the update did.</source>
        <translation>업데이트가 끝나기 전에 런처가 종료되었습니다.</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>&lt;p&gt;Not enough disk space.&lt;/p&gt;</source>
        <translation>&lt;p&gt;디스크 공간이 부족합니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;%1 is available on %2 but %3 is required.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%2의 여유 공간은 %1, 필요한 공간은 %3입니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;p&gt;&lt;/p&gt;&lt;p&gt;Clear some space and try again.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;/p&gt;&lt;p&gt;공간을 확보한 후 다시 시도해 주세요.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+274"/>
        <source>Could not find the executable game file.
Please repair it via Options &gt; Repair.</source>
        <translation>게임 실행 파일을 찾을 수 없습니다.
[옵션] &gt; [복구]에서 게임을 복구하세요.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Some of the game&apos;s files could not be put back, so the game cannot be played.
Click REPAIR to restore the game&apos;s files.</source>
        <translation>게임 파일 일부를 되돌리지 못해 게임을 플레이할 수 없습니다.
게임 파일을 복원하려면 &quot;복구&quot;를 클릭하세요.</translation>
    </message>
    <message>
        <location line="+387"/>
        <source>Could not unlink this social account. Please try again.</source>
        <translation>이 소셜 계정의 연결을 해제할 수 없습니다. 다시 시도해 주세요.</translation>
    </message>
    <message>
        <source>The launcher ended while it was writing the game&apos;s files.</source>
        <translation>런처가 게임 파일을 쓰는 도중에 종료되었습니다.</translation>
    </message>
    <message>
        <source>The file system of the game folder %1 does not let the launcher lock the folder. The launcher keeps its other copies on this computer out of the folder while it changes the game, but not a launcher on another computer that uses the same folder. Do not install, update, repair or uninstall the game from another computer while this one does.</source>
        <translation>게임 폴더 %1의 파일 시스템에서는 런처가 폴더를 잠글 수 없습니다. 런처는 게임을 변경하는 동안 이 컴퓨터의 다른 런처가 폴더를 사용하지 못하게 하지만, 같은 폴더를 사용하는 다른 컴퓨터의 런처는 막지 못합니다. 이 컴퓨터에서 작업하는 동안 다른 컴퓨터에서 게임을 설치, 업데이트, 복구 또는 제거하지 마세요.</translation>
    </message>
    <message>
        <source>The file system of the game folder %1 does not let the launcher lock the folder. The launcher keeps only this user&apos;s other launchers out of the folder while it changes the game, not the launchers of other users of this computer nor a launcher on another computer that uses the same folder. Do not install, update, repair or uninstall the game from another user account or another computer while this one does.</source>
        <translation>게임 폴더 %1의 파일 시스템에서는 런처가 폴더를 잠글 수 없습니다. 런처는 게임을 변경하는 동안 이 사용자의 다른 런처만 폴더를 사용하지 못하게 하며, 이 컴퓨터의 다른 사용자의 런처나 같은 폴더를 사용하는 다른 컴퓨터의 런처는 막지 못합니다. 이 컴퓨터에서 작업하는 동안 다른 사용자 계정이나 다른 컴퓨터에서 게임을 설치, 업데이트, 복구 또는 제거하지 마세요.</translation>
    </message>
</context>
<context>
    <name>ZivivodeUpdater</name>
    <message>
        <location filename="../../ZivivodeApp2/update/zivivodeupdater.cpp" line="+335"/>
        <source>Could not load the update. Please check your connection or try to reinstall Zivivode from the installer.</source>
        <translation>업데이트를 불러올 수 없습니다. 연결을 확인하거나 설치 프로그램으로 Zivivode를 다시 설치해 보세요.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Cant extract archive with updates!</source>
        <translation>업데이트 압축 파일을 해제할 수 없습니다!</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Could not extract the archive with updates. 
Please try to disable your antivirus program or reinstall Zivivode from the installer.</source>
        <translation>업데이트 압축 파일을 해제할 수 없습니다.
바이러스 백신 프로그램을 끄거나 설치 프로그램으로 Zivivode를 다시 설치해 보세요.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Could not start the update. Please try to reinstall Zivivode from the installer.</source>
        <translation>업데이트를 시작할 수 없습니다. 설치 프로그램으로 Zivivode를 다시 설치해 보세요.</translation>
    </message>
</context>
</TS>
