<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en">
<context>
    <name>AboutSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/AboutSection.qml" line="+63"/>
        <source>Show license</source>
        <translation>라이선스 보기</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/AccountSection.qml" line="+121"/>
        <source>Username</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Hide email</source>
        <translation>이메일 숨기기</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Social accounts</source>
        <translation>소셜 계정</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Name is missing</source>
        <translation>이름 없음</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Disconnect</source>
        <translation>연결 해제</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Add social network</source>
        <translation>소셜 네트워크 추가</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add another network</source>
        <translation>다른 네트워크 추가</translation>
    </message>
</context>
<context>
    <name>AdvertisingBanner</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/AdBanners/AdvertisingBanner.qml" line="+332"/>
        <source>%1d %2h %3m </source>
        <translation>%1일 %2시간 %3분 </translation>
    </message>
</context>
<context>
    <name>AskPermissionsWindow</name>
    <message>
        <location filename="../../uiassets/qml/AskPermissionsWindow/AskPermissionsWindow.qml" line="+14"/>
        <source>Allow</source>
        <translation>허용</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard</source>
        <translation>거부</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You need to allow Zivivode to make changes to your PC in order to operate correctly. Clicking &lt;strong&gt;Allow&lt;/strong&gt; will ask your system for administrator rights to prepare Zivivode&apos;s folder: you may be asked for an administrator&apos;s password. Clicking &lt;strong&gt;Discard&lt;/strong&gt; will close Zivivode.</source>
        <translation>Zivivode가 정상적으로 작동하려면 PC를 변경할 수 있도록 허용해야 합니다. &lt;strong&gt;허용&lt;/strong&gt;을 클릭하면 Zivivode 폴더를 준비하기 위해 시스템에 관리자 권한을 요청하며, 이때 관리자 암호를 입력하라는 메시지가 표시될 수 있습니다. &lt;strong&gt;거부&lt;/strong&gt;를 클릭하면 Zivivode가 종료됩니다.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Info</source>
        <translation>알림</translation>
    </message>
</context>
<context>
    <name>BasePart</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/BasePart.qml" line="+31"/>
        <source>Sign in with %1</source>
        <translation>%1 계정으로 로그인</translation>
    </message>
    <message>
        <location line="+205"/>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Username</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Remember me</source>
        <translation>로그인 상태 유지</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>LOADING</source>
        <translation>로딩 중</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SIGN IN</source>
        <translation>로그인</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Could not connect to the server. Please check your internet connection and try again.</source>
        <translation>서버에 연결할 수 없습니다. 인터넷 연결을 확인한 후 다시 시도해 주세요.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <location line="-161"/>
        <source>Enter at least %1 characters</source>
        <extracomment>Under the password field; %1 is 6.</extracomment>
        <translation>%1자 이상 입력하세요</translation>
    </message>
</context>
<context>
    <name>DisconnectAccountWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/DisconnectAccountWindow.qml" line="+14"/>
        <source>Disconnect account</source>
        <translation>계정 연결 해제</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Are you sure you want to disconnect your %1 account from Zivivode?</source>
        <translation>Zivivode에서 %1 계정의 연결을 해제하시겠습니까?</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Disconnect</source>
        <translation>연결 해제</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DravoLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/DravoLoginWindow/DravoLoginWindow.qml" line="+12"/>
        <source>Check your Dravo client</source>
        <translation>Dravo 클라이언트를 확인하세요</translation>
    </message>
</context>
<context>
    <name>Dummy</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/Dummy.qml" line="+24"/>
        <source>There are no games yet. Please come back later.</source>
        <translation>아직 게임이 없습니다. 나중에 다시 확인해 주세요.</translation>
    </message>
</context>
<context>
    <name>ErrorReportWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorReportWindow/ErrorReportWindow.qml" line="+41"/>
        <source>Error report</source>
        <translation>오류 보고서</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Sending error data</source>
        <translation>오류 데이터 전송 중</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A fatal error has occured. The application will be closed.</source>
        <translation>치명적인 오류가 발생했습니다. 애플리케이션을 종료합니다.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Report an issue</source>
        <translation>문제 신고</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ErrorWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/ErrorWindow.qml" line="+14"/>
        <source>Authorization error. Please log in once again.</source>
        <translation>인증 오류가 발생했습니다. 다시 로그인해 주세요.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>FileErrorWindow</name>
    <message>
        <location filename="../../uiassets/qml/FileErrorWindow/FileErrorWindow.qml" line="+28"/>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>GameAccessItem</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/GameAccessItem.qml" line="+27"/>
        <source>Loading game access details...</source>
        <translation>게임 이용 정보를 불러오는 중...</translation>
    </message>
</context>
<context>
    <name>GameComponent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/GameComponent.qml" line="+126"/>
        <source>Please close the following applications and try to repair the game once again:</source>
        <translation>다음 애플리케이션을 종료한 후 게임 복구를 다시 시도해 주세요:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please close the following applications and try to uninstall the game once again:</source>
        <translation>다음 애플리케이션을 종료한 후 게임 제거를 다시 시도해 주세요:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Game files are being removed right now. Please try to uninstall the game again in a moment.</source>
        <translation>지금 게임 파일을 삭제하는 중입니다. 잠시 후 게임 제거를 다시 시도하세요.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing was removed: another disk is mounted inside the game&apos;s folder, at:
%1
The game stays installed. Unmount that disk, then choose Uninstall again.</source>
        <translation>아무것도 제거되지 않았습니다. 게임 폴더 안의 다음 위치에 다른 디스크가 마운트되어 있습니다:
%1
게임은 설치된 상태로 유지됩니다. 해당 디스크를 마운트 해제한 후 &quot;제거&quot;를 다시 선택하세요.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing was removed: the launcher could not lock the game&apos;s folder, so another launcher could change it at the same time:
%1
The game stays installed.</source>
        <translation>아무것도 제거되지 않았습니다. 런처가 게임 폴더를 잠글 수 없어 다른 런처가 동시에 변경할 수 있는 상태였습니다:
%1
게임은 설치된 상태로 유지됩니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Another launcher is working on this game&apos;s files. Please try to uninstall the game again once it has finished.</source>
        <translation>다른 런처가 이 게임의 파일을 처리하고 있습니다. 완료된 후 게임 제거를 다시 시도해 주세요.</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>INSTALL</source>
        <translation>설치</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BUSY</source>
        <translation>처리 중</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PLAY</source>
        <translation>플레이</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IN GAME</source>
        <translation>게임 중</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UPDATE</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>REPAIR</source>
        <translation>복구</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Buy</source>
        <translation>구매</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Processing</source>
        <translation>처리 중</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UNDER MAINTENANCE</source>
        <translation>점검 중</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PLAY IN STEAM</source>
        <translation>STEAM에서 플레이</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Checking for updates...</source>
        <translation>업데이트 확인 중...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applying patch: %1%</source>
        <translation>패치 적용 중: %1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applying patches, %1 of %2: %3%</source>
        <translation>패치 적용 중(%1/%2): %3%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uninstalling: %1%</source>
        <translation>제거 중: %1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extracting: %1% %2 Mb remaining</source>
        <translation>압축 해제 중: %1%, %2MB 남음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verifying files: %1%</source>
        <translation>파일 검사 중: %1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installing additional software</source>
        <translation>추가 소프트웨어 설치 중</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting for your permission to install additional software</source>
        <translation>추가 소프트웨어 설치 허용을 기다리는 중</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repairing data: %1 MB remaining</source>
        <translation>데이터 복구 중: %1MB 남음</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No data has arrived for a while. Trying again</source>
        <extracomment>A download gets no data; the launcher waits for them and asks again.</extracomment>
        <translation>한동안 데이터가 수신되지 않았습니다. 다시 시도하는 중</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading: %1 of %2 MB at %3 %4, peers: %5, seeds: %6</source>
        <translation>다운로드 중: %1/%2MB(%3 %4), 피어: %5, 시드: %6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading: %1 of %2 MB, at %3 %4</source>
        <translation>다운로드 중: %1/%2MB(%3 %4)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloading: %1 of %2 MB, peers: %3, seeds: %4</source>
        <extracomment>Before the download has measured its speed.</extracomment>
        <translation>다운로드 중: %1/%2MB, 피어: %3, 시드: %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloading: %1 of %2 MB</source>
        <extracomment>Before the download has measured its speed.</extracomment>
        <translation>다운로드 중: %1/%2MB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kbit/s</source>
        <translation>kbps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mbit/s</source>
        <translation>Mbps</translation>
    </message>
    <message>
        <location line="+206"/>
        <source>Support</source>
        <translation>고객 지원</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Terms of service</source>
        <translation>이용약관</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Privacy Policy</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>The game is already running under your account. Please change the password if you didn’t run the game.</source>
        <translation>이 계정으로 게임이 이미 실행 중입니다. 직접 실행하지 않았다면 비밀번호를 변경하세요.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Redeem key</source>
        <translation>키 등록</translation>
    </message>
</context>
<context>
    <name>GameInstallWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/GameInstallWindow.qml" line="+141"/>
        <source>You cannot install the game to the folder that already contains files. Please select another disk or clear the current folder.</source>
        <translation>이미 파일이 있는 폴더에는 게임을 설치할 수 없습니다. 다른 디스크를 선택하거나 현재 폴더를 비우세요.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You do not have permission to install the game into the selected folder. Select another disk or run Zivivode as an administrator.</source>
        <translation>선택한 폴더에 게임을 설치할 권한이 없습니다. 다른 디스크를 선택하거나 Zivivode를 관리자 권한으로 실행하세요.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Something impossible happened</source>
        <translation>예기치 않은 문제가 발생했습니다</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Installation path</source>
        <translation>설치 경로</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Browse</source>
        <translation>찾아보기</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Create a shortcut in the Start Menu</source>
        <translation>시작 메뉴에 바로 가기 만들기</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create a menu entry</source>
        <translation>메뉴 항목 만들기</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Required disk space</source>
        <translation>필요한 디스크 공간</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Getting data size...</source>
        <translation>데이터 크기 확인 중...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data size unknown</source>
        <translation>데이터 크기 알 수 없음</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>(available %1)</source>
        <translation>(사용 가능: %1)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Install</source>
        <translation>설치</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Select installation path</source>
        <translation>설치 경로 선택</translation>
    </message>
</context>
<context>
    <name>GameStartErrorWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorWindows/GameStartErrorWindow.qml" line="+13"/>
        <source>A connection error occurred. Please check your network devices and start the game again.</source>
        <translation>연결 오류가 발생했습니다. 네트워크 장치를 확인한 후 게임을 다시 시작하세요.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The executable file of the game is not defined. Please contact support.</source>
        <translation>게임 실행 파일이 지정되지 않았습니다. 고객 지원에 문의하세요.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The executable file of the game was not found. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>게임 실행 파일을 찾을 수 없습니다. Steam에서 게임 파일 무결성을 확인하거나 고객 지원에 문의하세요.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The defined executable file is invalid. Please contact support.</source>
        <translation>지정된 실행 파일이 올바르지 않습니다. 고객 지원에 문의하세요.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An unexpected error occurred when starting the game. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>게임을 시작하는 중 예기치 않은 오류가 발생했습니다. Steam에서 게임 파일 무결성을 확인하거나 고객 지원에 문의하세요.</translation>
    </message>
</context>
<context>
    <name>GameUpdateNotification</name>
    <message>
        <location filename="../../uiassets/qml/UI/GameUpdateNotification.qml" line="+40"/>
        <source>A new game version is available.</source>
        <translation>새 게임 버전을 사용할 수 있습니다.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update now</source>
        <translation>지금 업데이트</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Later</source>
        <translation>나중에</translation>
    </message>
</context>
<context>
    <name>GameUpdateWindow</name>
    <message>
        <location filename="../../uiassets/qml/UI/GameUpdateWindow.qml" line="+9"/>
        <location line="+8"/>
        <source>0 bytes</source>
        <translation>0바이트</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update game</source>
        <translation>게임 업데이트</translation>
    </message>
    <message>
        <location line="+60"/>
        <source> An update (%1) is available for this game.</source>
        <translation> 이 게임의 업데이트(%1)를 사용할 수 있습니다.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update now</source>
        <translation>지금 업데이트</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/GeneralSection.qml" line="+69"/>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Hide launcher in tray</source>
        <translation>런처를 트레이로 숨기기</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Use hardware acceleration</source>
        <translation>하드웨어 가속 사용</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remember me</source>
        <translation>로그인 상태 유지</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Downloads</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Use a P2P connection</source>
        <translation>P2P 연결 사용</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Update game when launcher starts</source>
        <translation>런처 시작 시 게임 업데이트</translation>
    </message>
</context>
<context>
    <name>HTMLGamePage</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HTMLGamePage.qml" line="+77"/>
        <source>Could not load the page content.</source>
        <translation>페이지 내용을 불러올 수 없습니다.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
</context>
<context>
    <name>HTMLTab</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HTMLTab.qml" line="+69"/>
        <source>Could not load the page content.</source>
        <translation>페이지 내용을 불러올 수 없습니다.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
</context>
<context>
    <name>HomeComponent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HomeComponent.qml" line="+90"/>
        <source>Could not load the page content.
Please try again later.</source>
        <translation>페이지 내용을 불러올 수 없습니다.
나중에 다시 시도해 주세요.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
</context>
<context>
    <name>InfoWindow</name>
    <message>
        <source>Info</source>
        <translation>알림</translation>
    </message>
</context>
<context>
    <name>JwtLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/JwtLoginWindow/JwtLoginWindow.qml" line="+62"/>
        <source>Authentication failed.
Details: %1.</source>
        <translation>인증에 실패했습니다.
세부 정보: %1.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Close Zivivode</source>
        <translation>Zivivode 닫기</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Loading game access details...</source>
        <translation>게임 이용 정보를 불러오는 중...</translation>
    </message>
</context>
<context>
    <name>LicenseWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/LicenseWindow.qml" line="+28"/>
        <source>License agreement</source>
        <translation>라이선스</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>LoginContextMenu</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/LoginContextMenu.qml" line="+43"/>
        <source>Mail.ru ID #</source>
        <translation>Mail.ru ID #</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User ID #</source>
        <translation>사용자 ID #</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Menu</source>
        <translation>메뉴</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>Online</source>
        <translation>온라인</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Away</source>
        <translation>자리 비움</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Log out</source>
        <translation>로그아웃</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/LoginWindow.qml" line="+37"/>
        <source>You need to solve the CAPTCHA to continue</source>
        <translation>계속하려면 CAPTCHA를 완료하세요</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Incorrect email/username or password.</source>
        <translation>이메일/사용자 이름 또는 비밀번호가 올바르지 않습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Account not activated. Please confirm the email.</source>
        <translation>계정이 활성화되지 않았습니다. 이메일 인증을 완료하세요.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signing in via username/password not allowed.</source>
        <translation>사용자 이름과 비밀번호로는 로그인할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User banned.</source>
        <translation>이용이 정지된 사용자입니다.</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>Social authentication failed.</source>
        <translation>소셜 인증에 실패했습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There was a problem with your request: &apos;%1&apos;. Please try again.</source>
        <translation>요청을 처리하는 중 문제가 발생했습니다: ‘%1’. 다시 시도해 주세요.</translation>
    </message>
    <message>
        <location line="+154"/>
        <source>Please read and accept the Privacy Policy opened in your browser and sign in again.</source>
        <translation>브라우저에 열린 개인정보 처리방침을 읽고 동의한 후 다시 로그인해 주세요.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the page does not open automatically, please copy and paste the link into the browser.</source>
        <translation>페이지가 자동으로 열리지 않으면 링크를 복사하여 브라우저에 붙여 넣으세요.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Could not open your browser. Please copy the link and paste it into the browser to sign in.</source>
        <translation>브라우저를 열 수 없습니다. 링크를 복사하여 브라우저에 붙여 넣고 로그인하세요.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Info</source>
        <translation>알림</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The sign-in link still works until you start a new sign-in: if you copied it, paste it into your browser to sign in.</source>
        <translation>새 로그인을 시작하기 전까지 로그인 링크는 계속 유효합니다. 링크를 복사했다면 브라우저에 붙여 넣어 로그인하세요.</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Forgot your password?</source>
        <translation>비밀번호를 잊으셨나요?</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Create an account</source>
        <translation>계정 만들기</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Some games are not available for playing due to maintenance</source>
        <translation>점검으로 인해 일부 게임을 플레이할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>MailruLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/MailruLoginWindow/MailruLoginWindow.qml" line="+13"/>
        <source>Authentication in progress</source>
        <translation>인증 중</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check your Mail.ru client</source>
        <translation>Mail.ru 클라이언트를 확인하세요</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/MainWindow.qml" line="+391"/>
        <source>Please close the following applications and try to update the game once again:</source>
        <translation>다음 애플리케이션을 종료한 후 게임 업데이트를 다시 시도해 주세요:</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>and %1 more</source>
        <translation>외 %1개</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>(the launcher&apos;s log names them)</source>
        <translation>(런처 로그에 파일 목록이 있습니다)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The repair of the game did not complete:
%1
These files of the game are still missing or damaged:
%2
The game cannot be played until a repair completes. Please try again later; if the repair fails again, contact support and send them the launcher&apos;s log from:
%3</source>
        <translation>게임 복구가 완료되지 않았습니다.
%1
다음 게임 파일이 여전히 없거나 손상되었습니다.
%2
복구가 완료될 때까지 게임을 플레이할 수 없습니다. 나중에 다시 시도하세요. 복구가 다시 실패하면 고객 지원에 문의하고 다음 위치의 런처 로그를 보내 주세요.
%3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The update of the game did not complete:
%1
The launcher could not put back these files of the game:
%2
The game is now neither the build it had nor the new one and cannot be played. Click REPAIR: the repair restores the game&apos;s files.</source>
        <translation>게임 업데이트가 완료되지 않았습니다.
%1
런처가 다음 게임 파일을 되돌리지 못했습니다.
%2
이제 게임은 이전 버전도 새 버전도 아니므로 플레이할 수 없습니다. &quot;복구&quot;를 클릭하세요. 복구하면 게임 파일이 복원됩니다.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The repair of the game stopped before it ended:
%1
The launcher had begun to write the game&apos;s files, and no repair has completed since, so the game cannot be played until one does. REPAIR starts the repair again: please try again later; if the repair fails again, contact support and send them the launcher&apos;s log from:
%2</source>
        <translation>게임 복구가 끝나기 전에 중단되었습니다.
%1
런처가 게임 파일을 쓰기 시작한 후 완료된 복구가 없으므로 복구가 완료될 때까지 게임을 플레이할 수 없습니다. &quot;복구&quot;를 클릭하면 복구가 다시 시작됩니다. 나중에 다시 시도하세요. 복구가 다시 실패하면 고객 지원에 문의하고 다음 위치의 런처 로그를 보내 주세요.
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update of the game stopped before it ended:
%1
It was writing the whole game and had begun to write its files, so the game is now neither the build it had nor the new one and cannot be played. Click REPAIR: the repair writes the game&apos;s files again.</source>
        <translation>게임 업데이트가 끝나기 전에 중단되었습니다.
%1
게임 전체를 쓰는 중이었고 파일을 쓰기 시작한 상태이므로, 이제 게임은 이전 버전도 새 버전도 아니어서 플레이할 수 없습니다. &quot;복구&quot;를 클릭하세요. 복구하면 게임 파일을 다시 씁니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1
The launcher&apos;s record of what the update had changed could not be trusted, so nothing was put back. The game cannot be played until a repair completes. Click REPAIR: the repair restores the game&apos;s files.</source>
        <translation>%1
업데이트가 변경한 내용에 대한 런처의 기록을 신뢰할 수 없어 아무것도 되돌리지 않았습니다. 복구가 완료될 때까지 게임을 플레이할 수 없습니다. &quot;복구&quot;를 클릭하세요. 복구하면 게임 파일이 복원됩니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1
The launcher could not lock the game&apos;s folder, so nothing was put back. The game cannot be played until a repair completes, and a repair too needs a folder the launcher can lock: move the game to a folder on another disk, then click REPAIR.</source>
        <translation>%1
런처가 게임 폴더를 잠글 수 없어 아무것도 되돌리지 않았습니다. 복구가 완료될 때까지 게임을 플레이할 수 없으며, 복구에도 런처가 잠글 수 있는 폴더가 필요합니다. 게임을 다른 디스크의 폴더로 옮긴 후 &quot;복구&quot;를 클릭하세요.</translation>
    </message>
    <message>
        <location line="+218"/>
        <source>The update could not reach the server. Please check your internet connection and try again; the update will go on from what it has already downloaded.
The installed version of the game stays as it was and can still be played.</source>
        <translation>업데이트가 서버에 연결하지 못했습니다. 인터넷 연결을 확인한 후 다시 시도해 주세요. 업데이트는 이미 다운로드한 부분부터 이어서 진행됩니다.
설치된 게임 버전은 그대로이며 계속 플레이할 수 있습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update could not reach the server. Please check your internet connection and try again; the update will go on from what it has already downloaded.
The installed version of the game stays as it was.</source>
        <translation>업데이트가 서버에 연결하지 못했습니다. 인터넷 연결을 확인한 후 다시 시도해 주세요. 업데이트는 이미 다운로드한 부분부터 이어서 진행됩니다.
설치된 게임 버전은 그대로 유지됩니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not repair the game. Please check your internet connection and try again.</source>
        <translation>게임을 복구할 수 없습니다. 인터넷 연결을 확인한 후 다시 시도해 주세요.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not update the game. Please check your internet connection and try again.</source>
        <translation>게임을 업데이트할 수 없습니다. 인터넷 연결을 확인한 후 다시 시도해 주세요.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not install the game. Please check your internet connection and try again.</source>
        <translation>게임을 설치할 수 없습니다. 인터넷 연결을 확인한 후 다시 시도해 주세요.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The repair of the game did not complete: the launcher did not run an installer of the game:
%1
Another repair will not help. Please contact support and send them the launcher&apos;s log from:
%2</source>
        <translation>게임 복구가 완료되지 않았습니다. 런처가 게임의 설치 프로그램 하나를 실행하지 않았습니다.
%1
다시 복구해도 해결되지 않습니다. 고객 지원에 문의하고 다음 위치의 런처 로그를 보내 주세요.
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The repair of the game did not complete:
%1
Please try again later. If the repair fails again, contact support and send them the launcher&apos;s log from:
%2</source>
        <translation>게임 복구가 완료되지 않았습니다.
%1
나중에 다시 시도하세요. 복구가 다시 실패하면 고객 지원에 문의하고 다음 위치의 런처 로그를 보내 주세요.
%2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The update of the game did not complete:
%1
The installed version of the game stays as it was and can still be played.</source>
        <translation>게임 업데이트가 완료되지 않았습니다.
%1
설치된 게임 버전은 그대로이며 계속 플레이할 수 있습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update of the game did not complete:
%1
The installed version of the game stays as it was. UPDATE starts the update again.</source>
        <translation>게임 업데이트가 완료되지 않았습니다.
%1
설치된 게임 버전은 그대로 유지됩니다. &quot;업데이트&quot;를 클릭하면 업데이트가 다시 시작됩니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update of the game did not complete:
%1
The installed version of the game stays as it was.</source>
        <translation>게임 업데이트가 완료되지 않았습니다.
%1
설치된 게임 버전은 그대로 유지됩니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Game installation failed with error
%1
Please, try again.</source>
        <translation>게임 설치 중 오류가 발생했습니다.
%1
다시 시도해 주세요.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>This web game cannot start: the built-in browser could not be started.</source>
        <translation>이 웹 게임을 시작할 수 없습니다. 내장 브라우저를 시작하지 못했습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Game starting failed with error: Invalid game URL. Please contact support.</source>
        <translation>게임을 시작하지 못했습니다. 게임 URL이 올바르지 않습니다. 고객 지원에 문의하세요.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Some of the game&apos;s files could not be removed. They are still in:
%1
You can delete them yourself.</source>
        <translation>게임 파일 일부를 제거하지 못했습니다. 다음 위치에 남아 있습니다:
%1
직접 삭제할 수 있습니다.</translation>
    </message>
    <message>
        <location line="+153"/>
        <source>Can’t close launcher while game is running</source>
        <translation>게임 실행 중에는 런처를 닫을 수 없습니다</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Additional software is required to proceed with the game update. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will run the publisher&apos;s installer with administrator rights: your system may ask you for an administrator&apos;s password.</source>
        <translation>게임 업데이트를 계속하려면 추가 소프트웨어가 필요합니다. &lt;strong&gt;계속&lt;/strong&gt;을 클릭하면 배급사의 설치 프로그램이 관리자 권한으로 실행되며, 시스템에서 관리자 암호를 요청할 수 있습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Additional software is required to proceed with the game repair. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will run the publisher&apos;s installer with administrator rights: your system may ask you for an administrator&apos;s password.</source>
        <translation>게임 복구를 계속하려면 추가 소프트웨어가 필요합니다. &lt;strong&gt;계속&lt;/strong&gt;을 클릭하면 배급사의 설치 프로그램이 관리자 권한으로 실행되며, 시스템에서 관리자 암호를 요청할 수 있습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Additional software is required to proceed with game installation. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will run the publisher&apos;s installer with administrator rights: your system may ask you for an administrator&apos;s password.</source>
        <translation>게임 설치를 계속하려면 추가 소프트웨어가 필요합니다. &lt;strong&gt;계속&lt;/strong&gt;을 클릭하면 배급사의 설치 프로그램이 관리자 권한으로 실행되며, 시스템에서 관리자 암호를 요청할 수 있습니다.</translation>
    </message>
    <message>
        <location line="-271"/>
        <source>The launcher did not run an installer of the game:
%1
The game keeps the build it had. Trying again will not help: choose Options, then Repair. The repair restores the game&apos;s files and runs the installers that have not run yet.</source>
        <translation>런처가 게임의 설치 프로그램 하나를 실행하지 않았습니다.
%1
게임은 이전 버전을 유지합니다. 다시 시도해도 해결되지 않습니다. &quot;옵션&quot;에서 &quot;복구&quot;를 선택하세요. 복구하면 게임 파일이 복원되고 아직 실행되지 않은 설치 프로그램이 실행됩니다.</translation>
    </message>
    <message>
        <source>%1
It was repairing the game, or updating it with every file of the game, and no repair has completed since, so the game cannot be played until one does. Click REPAIR to carry on with the repair: it writes the game&apos;s files again.</source>
        <translation>%1
게임을 복구하거나 게임의 모든 파일로 업데이트하는 중이었고 그 이후 완료된 복구가 없으므로, 복구가 완료될 때까지 게임을 플레이할 수 없습니다. 복구를 계속하려면 &quot;복구&quot;를 클릭하세요. 복구하면 게임 파일을 다시 씁니다.</translation>
    </message>
    <message>
        <source>The repair of the game did not complete:
%1
The launcher changed nothing in the game.</source>
        <translation>게임 복구가 완료되지 않았습니다.
%1
런처는 게임에서 아무것도 변경하지 않았습니다.</translation>
    </message>
    <message>
        <source>The game could not be installed:
%1</source>
        <translation>게임을 설치할 수 없습니다.
%1</translation>
    </message>
    <message>
        <source>The launcher did not run an installer of the game:
%1
The game keeps the build it had. Trying again will not help: click REPAIR. The repair restores the game&apos;s files and runs the installers that have not run yet.</source>
        <translation>런처가 게임의 설치 프로그램 하나를 실행하지 않았습니다.
%1
게임은 이전 버전을 유지합니다. 다시 시도해도 해결되지 않습니다. &quot;복구&quot;를 클릭하세요. 복구하면 게임 파일이 복원되고 아직 실행되지 않은 설치 프로그램이 실행됩니다.</translation>
    </message>
</context>
<context>
    <name>MainWindowContent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/MainWindowContent.qml" line="+84"/>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Library</source>
        <translation>라이브러리</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Game</source>
        <translation>게임</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>News</source>
        <translation>뉴스</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Store</source>
        <translation>상점</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>All news</source>
        <translation>모든 뉴스</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Extracting</source>
        <translation>압축 해제 중</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repairing</source>
        <translation>복구 중</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Downloading</source>
        <translation>다운로드 중</translation>
    </message>
</context>
<context>
    <name>MaintenanceWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/MaintenanceWindow.qml" line="+137"/>
        <source>You will be able to play the game after maintenance is finished.</source>
        <translation>점검이 끝나면 게임을 플레이할 수 있습니다.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>NewsScreen</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/NewsWindow/NewsScreen.qml" line="+31"/>
        <source>Cannot load the news article — please try again later.</source>
        <translation>뉴스 기사를 불러올 수 없습니다. 나중에 다시 시도해 주세요.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot load the list of news articles — please try again later.</source>
        <translation>뉴스 목록을 불러올 수 없습니다. 나중에 다시 시도해 주세요.</translation>
    </message>
</context>
<context>
    <name>NoBrowserMessage</name>
    <message>
        <location filename="../../uiassets/qml/UI/NoBrowserMessage.qml" line="+14"/>
        <source>This content cannot be shown: the built-in browser could not be started.
Games, installation, Play and settings work without it.</source>
        <translation>이 콘텐츠를 표시할 수 없습니다. 내장 브라우저를 시작하지 못했습니다.
게임, 설치, 플레이 및 설정은 브라우저 없이도 작동합니다.</translation>
    </message>
</context>
<context>
    <name>NotEnoughDiskSpaceWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorWindows/NotEnoughDiskSpaceWindow.qml" line="+40"/>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Discard</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>OneNewsScreen</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/NewsWindow/OneNewsScreen.qml" line="+104"/>
        <source>All news</source>
        <translation>모든 뉴스</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>Cannot load the news article — please try again later.</source>
        <translation>뉴스 기사를 불러올 수 없습니다. 나중에 다시 시도해 주세요.</translation>
    </message>
</context>
<context>
    <name>OpenUrlExternallyWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/OpenUrlExternallyWindow.qml" line="+23"/>
        <source>Opening the website in your browser...</source>
        <translation>브라우저에서 웹사이트를 여는 중...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the page does not open automatically, please copy and paste the link into the browser.</source>
        <translation>페이지가 자동으로 열리지 않으면 링크를 복사하여 브라우저에 붙여 넣으세요.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You will be redirected to the website in a few seconds. If it does not happen automatically, please copy and paste the link into the browser.</source>
        <translation>잠시 후 웹사이트로 이동합니다. 자동으로 이동하지 않으면 링크를 복사하여 브라우저에 붙여 넣으세요.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Copy link</source>
        <translation>링크 복사</translation>
    </message>
</context>
<context>
    <name>OptionsButton</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/OptionsButton.qml" line="+48"/>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Install</source>
        <translation>설치</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Community</source>
        <translation>커뮤니티</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Support</source>
        <translation>고객 지원</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Repair</source>
        <translation>복구</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Uninstall</source>
        <translation>제거</translation>
    </message>
</context>
<context>
    <name>PlatformLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/PlatformLogin/PlatformLoginWindow.qml" line="+17"/>
        <source>Authorization in progress</source>
        <translation>권한 확인 중</translation>
    </message>
    <message>
        <location line="+54"/>
        <location line="+198"/>
        <source>Authentication failed.</source>
        <translation>인증에 실패했습니다.</translation>
    </message>
    <message>
        <location line="-198"/>
        <location line="+33"/>
        <source>Error: </source>
        <translation>오류: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The email could not be sent.</source>
        <translation>이메일을 보낼 수 없습니다.</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter your email address</source>
        <translation>이메일 주소를 입력하세요</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Email sent</source>
        <translation>이메일을 보냈습니다</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>We’ll send a confirmation email to this address</source>
        <translation>이 주소로 확인 이메일을 보내 드립니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please check your email and confirm the registration. 

After that, launch the game again.</source>
        <translation>이메일을 확인하고 가입을 완료하세요.

그런 다음 게임을 다시 실행하세요.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Invalid email address</source>
        <translation>올바르지 않은 이메일 주소입니다</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading...</source>
        <translation>불러오는 중...</translation>
    </message>
</context>
<context>
    <name>RedeemWindow</name>
    <message>
        <location filename="../../uiassets/qml/RedeemWindow/RedeemWindow.qml" line="+68"/>
        <source>You can&apos;t redeem an empty key</source>
        <translation>키를 입력하세요</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key redemption failed. Check if the key is correct or contact support.</source>
        <translation>키를 등록하지 못했습니다. 키가 올바른지 확인하거나 고객 지원에 문의하세요.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have already activated this game package</source>
        <translation>이미 등록한 게임 패키지입니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This key is invalid, please try another one</source>
        <translation>올바르지 않은 키입니다. 다른 키를 입력해 보세요</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Key Redemption</source>
        <translation>키 등록</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Enter game key</source>
        <translation>게임 키 입력</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Thank you!</source>
        <translation>감사합니다!</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>You now own the game. It is ready for installation.</source>
        <translation>이제 게임을 보유하게 되었습니다. 지금 설치할 수 있습니다.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Loading...</source>
        <translation>불러오는 중...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Redeem</source>
        <translation>등록</translation>
    </message>
</context>
<context>
    <name>RegionsComboBox</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/RegionsComboBox.qml" line="+49"/>
        <source>Loading...</source>
        <translation>불러오는 중...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Region</source>
        <translation>지역</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Changing region will affect your in-game purchases, characters and game patches</source>
        <translation>지역을 변경하면 게임 내 구매, 캐릭터, 게임 패치에 영향을 줍니다</translation>
    </message>
</context>
<context>
    <name>RequestRestartWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/RequestRestartWindow.qml" line="+14"/>
        <source>Restart required</source>
        <translation>다시 시작 필요</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Some changes will take effect after you restart launcher.</source>
        <translation>일부 변경 사항은 런처를 다시 시작한 후에 적용됩니다.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Restart now</source>
        <translation>지금 다시 시작</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Restart later</source>
        <translation>나중에 다시 시작</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/SettingsWindow.qml" line="+67"/>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound</source>
        <translation>사운드</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chat</source>
        <translation>채팅</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Reset to defaults</source>
        <translation>기본값으로 재설정</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>SocialLinkingWindow</name>
    <message>
        <location filename="../../uiassets/qml/SocialLinkingWindow/SocialLinkingWindow.qml" line="+85"/>
        <source>Connect your social networks
and find friends to play with</source>
        <translation>소셜 네트워크를 연결하고
함께 플레이할 친구를 찾아보세요</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Connect %1</source>
        <translation>%1 연결</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Don’t show this window again</source>
        <translation>이 창을 다시 표시하지 않음</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
</context>
<context>
    <name>SocialList</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/SocialList.qml" line="+75"/>
        <location filename="../../uiassets/qml/SocialLinkingWindow/SocialList.qml" line="+68"/>
        <source>Search</source>
        <translation>검색</translation>
    </message>
</context>
<context>
    <name>StorePage</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/StoreWindow/StorePage.qml" line="+17"/>
        <source>Forward</source>
        <translation>앞으로</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Cannot load Steam overlay</source>
        <translation>Steam 오버레이를 불러올 수 없습니다</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot load store</source>
        <translation>상점을 불러올 수 없습니다</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Please wait — the store will now open without using Steam overlay</source>
        <translation>잠시 기다려 주세요. Steam 오버레이 없이 상점을 엽니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Something went wrong...</source>
        <translation>문제가 발생했습니다...</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Refresh page</source>
        <translation>페이지 새로 고침</translation>
    </message>
</context>
<context>
    <name>StoreScreen</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/StoreWindow/StoreScreen.qml" line="+115"/>
        <source>Next</source>
        <translation>앞으로</translation>
    </message>
</context>
<context>
    <name>SystemTrayIcon</name>
    <message>
        <location filename="../../uiassets/qml/UI/SystemTrayIcon.qml" line="+36"/>
        <source>Notification</source>
        <translation>알림</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can find Zivivode in your system tray now</source>
        <translation>이제 시스템 트레이에서 Zivivode를 찾을 수 있습니다</translation>
    </message>
</context>
<context>
    <name>UninstallWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/UninstallWindow.qml" line="+34"/>
        <source>Uninstall the game?</source>
        <translation>게임을 제거하시겠습니까?</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Are you sure you want to uninstall %1? 

 Uninstalling the game will clear the content in the folder: 
 %2</source>
        <translation>%1을(를) 제거하시겠습니까?

게임을 제거하면 다음 폴더의 내용이 삭제됩니다:
%2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Uninstall</source>
        <translation>제거</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ZivivodeUpdateWindow</name>
    <message>
        <location filename="../../uiassets/qml/ZivivodeUpdateWindow/ZivivodeUpdateWindow.qml" line="+26"/>
        <source>Progress: %1% </source>
        <translation>진행률: %1% </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Downloading launcher update</source>
        <translation>런처 업데이트 다운로드 중</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unpacking launcher update</source>
        <translation>런처 업데이트 압축 해제 중</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checking for updates</source>
        <translation>업데이트 확인 중</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
</context>
</TS>
