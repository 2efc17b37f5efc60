<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN" sourcelanguage="en">
<context>
    <name>DataSizeFormat</name>
    <message>
        <location filename="../../ZivivodeApp2/language/datasizeformat.cpp" line="+16"/>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 kB</source>
        <translation>%1 KB</translation>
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
        <translation>Ổ đĩa được gắn tại %1 đã đầy: không thể ghi tệp %2. Việc tải xuống cần %3 dung lượng trống trên ổ đĩa đó. Hãy giải phóng bớt dung lượng trên ổ đĩa đó.</translation>
    </message>
    <message>
        <source>The disk mounted at %1 is full: the file %2 could not be written. The unpack needs %3 of free space on that disk. Free some space on that disk.</source>
        <translation>Ổ đĩa được gắn tại %1 đã đầy: không thể ghi tệp %2. Việc giải nén cần %3 dung lượng trống trên ổ đĩa đó. Hãy giải phóng bớt dung lượng trên ổ đĩa đó.</translation>
    </message>
    <message>
        <source>The disk mounted at %1 is full: the file %2 could not be written. The update needs %3 of free space on that disk. Free some space on that disk.</source>
        <translation>Ổ đĩa được gắn tại %1 đã đầy: không thể ghi tệp %2. Việc cập nhật cần %3 dung lượng trống trên ổ đĩa đó. Hãy giải phóng bớt dung lượng trên ổ đĩa đó.</translation>
    </message>
</context>
<context>
    <name>HttpApiRequester</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelCore/network/httpapirequester.cpp" line="+153"/>
        <source>Authorization required!</source>
        <translation>Cần ủy quyền!</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <location filename="../../ZivivodeApp2/app/zivivodemain.cpp" line="+363"/>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Another instance of Zivivode client already exist!</source>
        <translation>Một phiên bản khác của ứng dụng khách Zivivode đang chạy!</translation>
    </message>
</context>
<context>
    <name>PathController</name>
    <message>
        <source>The folder is %1.</source>
        <translation>Thư mục là %1.</translation>
    </message>
    <message>
        <location filename="../../ZivivodeApp2/paths/pathcontroller.cpp" line="+123"/>
        <location line="+23"/>
        <source>The folder %1 cannot be written to.</source>
        <translation>Không thể ghi vào thư mục %1.</translation>
    </message>
    <message>
        <location line="-19"/>
        <location line="+15"/>
        <source>The folder %1 could not be given to you: %2</source>
        <translation>Không thể chuyển quyền sở hữu thư mục %1 cho bạn: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The folder %1 cannot be written to, and it could not be given to you: %2</source>
        <translation>Không thể ghi vào thư mục %1 và không thể chuyển quyền sở hữu thư mục cho bạn: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The folder %1 could not be made: %2</source>
        <translation>Không thể tạo thư mục %1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The folder %1 could not be made.</source>
        <translation>Không thể tạo thư mục %1.</translation>
    </message>
</context>
<context>
    <name>Vantel::Download</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/download/download.cpp" line="+320"/>
        <source>Unsupported address %1: only http and https are loaded</source>
        <translation>Địa chỉ %1 không được hỗ trợ: chỉ tải xuống qua http và https</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+10"/>
        <location line="+9"/>
        <source>Can&apos;t open %1</source>
        <translation>Không thể mở %1</translation>
    </message>
    <message>
        <location line="+371"/>
        <source>only part of the data could be written (is the disk full?)</source>
        <translation>chỉ ghi được một phần dữ liệu (ổ đĩa đã đầy?)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Can&apos;t write %1: %2</source>
        <translation>Không thể ghi %1: %2</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>%1 was replaced during the download</source>
        <translation>%1 đã bị thay thế trong khi tải xuống</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t rename %1 to %2: %3</source>
        <translation>Không thể đổi tên %1 thành %2: %3</translation>
    </message>
</context>
<context>
    <name>Vantel::DownloadAction</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/actions/downloadaction.cpp" line="+55"/>
        <source>Can&apos;t start download. %1</source>
        <translation>Không thể bắt đầu tải xuống. %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Can&apos;t start download. Destination dir is undefined</source>
        <translation>Không thể bắt đầu tải xuống. Chưa xác định thư mục đích</translation>
    </message>
    <message>
        <location line="+141"/>
        <source>Download of %1 failed: %2</source>
        <translation>Tải xuống %1 không thành công: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>network error url = %1 code = %2</source>
        <translation>lỗi mạng, URL = %1, mã = %2</translation>
    </message>
</context>
<context>
    <name>Vantel::ExtractAction</name>
    <message>
        <source>There was not enough memory to unpack %1. Close other programs, then try again.</source>
        <translation>Không đủ bộ nhớ để giải nén %1. Hãy đóng các chương trình khác rồi thử lại.</translation>
    </message>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/actions/extractaction.cpp" line="+80"/>
        <source>Can&apos;t extract. %1</source>
        <translation>Không thể giải nén. %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Error, file %1 is not founded</source>
        <translation>Lỗi: không tìm thấy tệp %1</translation>
    </message>
    <message>
        <location line="+49"/>
        <location line="+133"/>
        <source>Unpacking error, details in logs.</source>
        <translation>Lỗi giải nén, xem chi tiết trong nhật ký.</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>The archive %1 holds %2, inside the folder %3 that the launcher keeps for itself: nothing of it was unpacked. This build of the game cannot be installed as it is, so trying again will not help: please contact support.</source>
        <translation>Tệp lưu trữ %1 chứa %2 bên trong thư mục %3 mà trình khởi chạy dành riêng cho mình: không có gì trong đó được giải nén. Bản dựng này của trò chơi không thể cài đặt như hiện tại, nên thử lại sẽ không giúp được: vui lòng liên hệ bộ phận hỗ trợ.</translation>
    </message>
    <message>
        <source>The archive %1 cannot be unpacked safely (%2): nothing of it was unpacked. This build of the game cannot be installed as it is, so trying again will not help: please contact support.</source>
        <translation>Không thể giải nén tệp lưu trữ %1 một cách an toàn (%2): không có gì trong đó được giải nén. Bản dựng này của trò chơi không thể cài đặt như hiện tại, nên thử lại sẽ không giúp được: vui lòng liên hệ bộ phận hỗ trợ.</translation>
    </message>
    <message>
        <source>%1 is a link to %2. The launcher writes no file of the game through a link, so nothing of %3 was unpacked. Move the folder %2 back to %1 in the link&apos;s place, then try again.</source>
        <translation>%1 là một liên kết tới %2. Trình khởi chạy không ghi bất kỳ tệp nào của trò chơi qua liên kết, nên không có gì trong %3 được giải nén. Hãy di chuyển thư mục %2 trở lại %1 vào chỗ của liên kết, rồi thử lại.</translation>
    </message>
    <message>
        <source>The disk mounted at %1 is full: the file %2 could not be written. Free some space on that disk.</source>
        <translation>Ổ đĩa được gắn tại %1 đã đầy: không thể ghi tệp %2. Hãy giải phóng bớt dung lượng trên ổ đĩa đó.</translation>
    </message>
    <message>
        <source>The file %1 is not the one the launcher downloaded: it was replaced after its download, so nothing of it was unpacked. Try again.</source>
        <translation>Tệp %1 không phải là tệp mà trình khởi chạy đã tải xuống: tệp đã bị thay thế sau khi tải xuống, nên không có gì trong tệp được giải nén. Hãy thử lại.</translation>
    </message>
</context>
<context>
    <name>Vantel::Extractor</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/extractors/extractor.cpp" line="+48"/>
        <source>TAR BZ2 not supported </source>
        <translation>Không hỗ trợ TAR BZ2 </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>BZ2 not supported </source>
        <translation>Không hỗ trợ BZ2 </translation>
    </message>
</context>
<context>
    <name>Vantel::InstallAction</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/actions/installaction.cpp" line="+83"/>
        <location line="+17"/>
        <source>Refused to run %1: %2.</source>
        <translation>Đã từ chối chạy %1: %2.</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>it is not inside the game folders</source>
        <translation>tệp không nằm trong các thư mục của trò chơi</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>there is no such file</source>
        <translation>tệp này không tồn tại</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Failed to start %1</source>
        <translation>Không thể khởi động %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The installer %1 ended with code %2</source>
        <translation>Trình cài đặt %1 đã kết thúc với mã %2</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>it has changed since the launcher installed it</source>
        <translation>tệp đã bị thay đổi kể từ khi trình khởi chạy cài đặt nó</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Refused to run an install step that names no program.</source>
        <translation>Đã từ chối chạy một bước cài đặt không chỉ định chương trình.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>it is no file the launcher installed for this game</source>
        <translation>tệp này không do trình khởi chạy cài đặt cho trò chơi này</translation>
    </message>
    <message>
        <source>a link stands in the place of its folder</source>
        <translation>ở vị trí thư mục của nó hiện là một liên kết</translation>
    </message>
    <message>
        <source>the installer could not be copied for the administrator&apos;s run (%1)</source>
        <translation>không thể sao chép trình cài đặt để chạy với quyền quản trị viên (%1)</translation>
    </message>
    <message>
        <source>its copy for the administrator&apos;s run is not the installer the launcher checked</source>
        <translation>bản sao để chạy với quyền quản trị viên không phải là trình cài đặt mà trình khởi chạy đã kiểm tra</translation>
    </message>
</context>
<context>
    <name>Vantel::PatchAction</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/actions/patchaction.cpp" line="+105"/>
        <source>Error on apply patch step</source>
        <translation>Lỗi khi áp dụng bản vá</translation>
    </message>
</context>
<context>
    <name>Vantel::TorrentDownloadAction</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/actions/torrentdownloadaction.cpp" line="+262"/>
        <source>Downloading failed alternative url is empty</source>
        <translation>Tải xuống không thành công: không có địa chỉ dự phòng</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Can&apos;t start download. %1</source>
        <translation>Không thể bắt đầu tải xuống. %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Failed upload %1 from %2. File is not exist</source>
        <translation>Không thể tải %1 từ %2. Tệp không tồn tại</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Download of %1 failed: %2</source>
        <translation>Tải xuống %1 không thành công: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>network error url = %1 code = %2</source>
        <translation>lỗi mạng, URL = %1, mã = %2</translation>
    </message>
</context>
<context>
    <name>Vantel::Transactor</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/transactor/transactor.cpp" line="+156"/>
        <source>can&apos;t parse launch reply: %1</source>
        <translation>không thể phân tích phản hồi của máy chủ: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>request error %1: %2</source>
        <translation>lỗi yêu cầu %1: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>no actions in response</source>
        <translation>phản hồi không có thao tác nào</translation>
    </message>
    <message>
        <location line="+301"/>
        <source>Another launcher is updating this game. Try again once it has finished.</source>
        <translation>Một trình khởi chạy khác đang cập nhật trò chơi này. Hãy thử lại khi nó hoàn tất.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The launcher could not lock the game folder %1, nor keep a lock of its own for it, so it changed nothing there (%2). Make sure the launcher can write to its runtime folder, then try again.</source>
        <translation>Trình khởi chạy không thể khóa thư mục trò chơi %1, cũng không thể giữ một khóa riêng cho thư mục đó, nên không thay đổi gì ở đó (%2). Hãy đảm bảo trình khởi chạy có thể ghi vào thư mục thời gian chạy của nó, rồi thử lại.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The game folder holds a file %1 of its own where the launcher keeps what an update changes, so the launcher cannot install, update or repair the game while it is there; it left the file as it is. If you put that file there, move it out of the game folder, then try again. If it came with the game, trying again will not help: please contact support.</source>
        <translation>Thư mục trò chơi có một tệp riêng của trò chơi là %1, ngay tại chỗ trình khởi chạy lưu những gì bản cập nhật thay đổi, nên trình khởi chạy không thể cài đặt, cập nhật hay sửa chữa trò chơi khi tệp vẫn còn ở đó; tệp được giữ nguyên. Nếu bạn đã đặt tệp đó vào đây, hãy di chuyển nó ra khỏi thư mục trò chơi, rồi thử lại. Nếu tệp đi kèm trò chơi, thử lại sẽ không giúp được: vui lòng liên hệ bộ phận hỗ trợ.</translation>
    </message>
    <message>
        <location line="+296"/>
        <source>The game&apos;s installers could not be confirmed: the launcher cannot verify its record of which installers of the game have run, and the update service did not name them.</source>
        <translation>Không thể xác nhận các trình cài đặt của trò chơi: trình khởi chạy không thể xác minh bản ghi về các trình cài đặt của trò chơi đã chạy, và dịch vụ cập nhật không nêu chúng.</translation>
    </message>
    <message>
        <source>a link to %1 stands in its place</source>
        <translation>ở vị trí của nó hiện là một liên kết tới %1</translation>
    </message>
    <message>
        <source>another folder stands in its place</source>
        <translation>ở vị trí của nó hiện là một thư mục khác</translation>
    </message>
    <message>
        <source>nothing stands in its place</source>
        <translation>ở vị trí của nó hiện không có gì</translation>
    </message>
    <message>
        <source>The game folder %1 was moved or replaced while the launcher was changing it: %2. The launcher stopped and wrote nothing there. Put the game&apos;s folder back at %1, then try again.</source>
        <translation>Thư mục trò chơi %1 đã bị di chuyển hoặc thay thế trong khi trình khởi chạy đang thay đổi nó: %2. Trình khởi chạy đã dừng lại và không ghi gì vào đó. Hãy đặt thư mục của trò chơi trở lại %1, rồi thử lại.</translation>
    </message>
    <message>
        <source>The folder %1 of the game was moved or replaced while the launcher was changing the game: %2. The launcher wrote nothing through it. Put the game&apos;s folder back at %1, then try again.</source>
        <translation>Thư mục %1 của trò chơi đã bị di chuyển hoặc thay thế trong khi trình khởi chạy đang thay đổi trò chơi: %2. Trình khởi chạy không ghi gì qua thư mục đó. Hãy đặt thư mục của trò chơi trở lại %1, rồi thử lại.</translation>
    </message>
</context>
<context>
    <name>Vantel::VantelDownloader</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/facade/vanteldownloader.cpp" line="+156"/>
        <source>Can&apos;t open server answer file %1</source>
        <translation>Không thể mở tệp phản hồi của máy chủ %1</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>The files of an update of the game that did not end could not be put back.</source>
        <translation>Không thể khôi phục các tệp của bản cập nhật trò chơi chưa hoàn tất.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An update of the game did not end, and the launcher&apos;s record of what it changed could not be trusted: nothing was put back.</source>
        <translation>Một bản cập nhật trò chơi chưa kết thúc, và không thể tin cậy bản ghi của trình khởi chạy về những gì nó đã thay đổi: không có gì được khôi phục.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Could not to create folder for game</source>
        <translation>Không thể tạo thư mục cho trò chơi</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not to create folder for temp files</source>
        <translation>Không thể tạo thư mục cho tệp tạm</translation>
    </message>
    <message>
        <location line="+367"/>
        <source>The update service&apos;s answer installs nothing into the game folder</source>
        <translation>Phản hồi của dịch vụ cập nhật không cài đặt gì vào thư mục trò chơi</translation>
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
        <translation>Lỗi khi kiểm tra tệp</translation>
    </message>
</context>
<context>
    <name>Vantel::VersionAction</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelDownloader/actions/versionaction.cpp" line="+87"/>
        <source>Can&apos;t write the version file %1</source>
        <translation>Không thể ghi tệp phiên bản %1</translation>
    </message>
</context>
<context>
    <name>VantelSDK::AbstactOAuthSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/abstactoauthsession.cpp" line="+172"/>
        <source>Token is invalid</source>
        <translation>Token không hợp lệ</translation>
    </message>
</context>
<context>
    <name>VantelSDK::AbstractSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/abstractsession.cpp" line="+63"/>
        <source>Session timeout. Please, login again.</source>
        <translation>Phiên đã hết hạn. Vui lòng đăng nhập lại.</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+42"/>
        <source>Signed out</source>
        <translation>Đã đăng xuất</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Failed load Vantel Login settings</source>
        <translation>Không thể tải cài đặt Vantel Login</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Could not connect to the server. Please check your internet connection and try again.</source>
        <translation>Không thể kết nối với máy chủ. Vui lòng kiểm tra kết nối internet và thử lại.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The sign-in service is not available right now. Please try again later.</source>
        <translation>Dịch vụ đăng nhập hiện không khả dụng. Vui lòng thử lại sau.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::AuthManager</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/manager/authmanager.cpp" line="+51"/>
        <source>This computer cannot remember your account: its keyring is locked or not available.</source>
        <translation>Máy tính này không thể ghi nhớ tài khoản của bạn: chùm chìa khóa đang bị khóa hoặc không khả dụng.</translation>
    </message>
    <message>
        <location line="+454"/>
        <source>Could not sign in with the one-time password: OAuth 2.0 sign-in is not enabled for this launcher.</source>
        <translation>Không thể đăng nhập bằng mật khẩu dùng một lần: trình khởi chạy này chưa bật đăng nhập OAuth 2.0.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::Commerce</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelCommerce/commerce/commerce.cpp" line="+209"/>
        <location line="+18"/>
        <source>Error code: %1. Reason: %2</source>
        <translation>Mã lỗi: %1. Lý do: %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Operation timed out</source>
        <translation>Thao tác đã hết thời gian chờ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The signed-in user changed before the answer arrived.</source>
        <translation>Người dùng đăng nhập đã thay đổi trước khi nhận được phản hồi.</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>Failed receive store token.</source>
        <translation>Không thể nhận token cửa hàng.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Failed receive store token. Error: %1</source>
        <translation>Không thể nhận token cửa hàng. Lỗi: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown error</source>
        <translation>Lỗi không xác định</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Failed receive game token.</source>
        <translation>Không thể nhận token trò chơi.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Failed receive game token. Detailed: %1</source>
        <translation>Không thể nhận token trò chơi. Chi tiết: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknow error</source>
        <translation>Lỗi không xác định</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+18"/>
        <source>Failed receive purchase token.</source>
        <translation>Không thể nhận token mua hàng.</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Failed receive purchase token. Error: %1</source>
        <translation>Không thể nhận token mua hàng. Lỗi: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Failed receive purchase token. Detailed: %1</source>
        <translation>Không thể nhận token mua hàng. Chi tiết: %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+15"/>
        <source>Failed receive virtual items list.</source>
        <translation>Không thể nhận danh sách vật phẩm ảo.</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Failed receive virtual items list. Error: %1</source>
        <translation>Không thể nhận danh sách vật phẩm ảo. Lỗi: %1</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Failed receive access information.</source>
        <translation>Không thể nhận thông tin quyền truy cập.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::ConfigManager</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelCore/config/configmanager.cpp" line="+120"/>
        <source>File config.json isn&apos;t exist. Zivivode will be closed.</source>
        <translation>Tệp config.json không tồn tại. Zivivode sẽ đóng.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>File config.json is corrupted. Zivivode will be closed.</source>
        <translation>Tệp config.json bị hỏng. Zivivode sẽ đóng.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>File local_theme.json isn&apos;t exist. Zivivode will be closed.</source>
        <translation>Tệp local_theme.json không tồn tại. Zivivode sẽ đóng.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File local_theme.json is corrupted. Zivivode will be closed.</source>
        <translation>Tệp local_theme.json bị hỏng. Zivivode sẽ đóng.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::DravoSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/dravosession.cpp" line="+153"/>
        <source>Dravo launcher is not executed</source>
        <translation>Trình khởi chạy Dravo chưa chạy</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Login failed. Can&apos;t get login information.</source>
        <translation>Đăng nhập không thành công. Không thể lấy thông tin đăng nhập.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Token is invalid</source>
        <translation>Token không hợp lệ</translation>
    </message>
</context>
<context>
    <name>VantelSDK::JwtLoginSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/jwtloginsession.cpp" line="+29"/>
        <source>Token is invalid</source>
        <translation>Token không hợp lệ</translation>
    </message>
</context>
<context>
    <name>VantelSDK::KeyRedeemer</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelCommerce/redeem/keyredeemer.cpp" line="+65"/>
        <source>No packs in redeem info</source>
        <translation>Thông tin kích hoạt không có gói nào</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Passed key is empty!</source>
        <translation>Chưa nhập mã!</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+21"/>
        <location line="+13"/>
        <source>Error: %1. Code: %2</source>
        <translation>Lỗi: %1. Mã: %2</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>Operation timed out</source>
        <translation>Thao tác đã hết thời gian chờ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No error</source>
        <translation>Không có lỗi</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The signed-in user changed during the redemption</source>
        <translation>Người dùng đăng nhập đã thay đổi trong khi kích hoạt</translation>
    </message>
</context>
<context>
    <name>VantelSDK::LoopbackRedirectWait</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/loopbackredirectwait.cpp" line="+83"/>
        <source>Network error</source>
        <translation>Lỗi mạng</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Authorization timeout</source>
        <translation>Hết thời gian ủy quyền</translation>
    </message>
</context>
<context>
    <name>VantelSDK::MailRuSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/mailrusession.cpp" line="+72"/>
        <source>Token is invalid</source>
        <translation>Token không hợp lệ</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Mail.ru did not confirm your account. Please start the game again from your Mail.ru client.</source>
        <translation>Mail.ru không xác nhận tài khoản của bạn. Vui lòng khởi động lại trò chơi từ ứng dụng Mail.ru của bạn.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::PlayfabLoginSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/playfabloginsession.cpp" line="+68"/>
        <source>Could not log in via the saved account.</source>
        <translation>Không thể đăng nhập bằng tài khoản đã lưu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Please use your email and password or log in via a social network.</source>
        <translation> Vui lòng đăng nhập bằng email và mật khẩu hoặc qua mạng xã hội.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The e-mail address or password is incorrect.</source>
        <translation>Địa chỉ email hoặc mật khẩu không đúng.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::PlayfabSessionBase</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/playfabsessionbase.cpp" line="+68"/>
        <source>This account is banned. Please contact support.</source>
        <translation>Tài khoản này đã bị cấm. Vui lòng liên hệ bộ phận hỗ trợ.</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Token is invalid</source>
        <translation>Token không hợp lệ</translation>
    </message>
    <message>
        <location line="-73"/>
        <source>The sign-in through PlayFab was not accepted. Please sign in again.</source>
        <translation>Đăng nhập qua PlayFab không được chấp nhận. Vui lòng đăng nhập lại.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SocialNetworkOAuthSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/socialnetworkoauthsession.cpp" line="+62"/>
        <source>Social provider not chosen</source>
        <translation>Chưa chọn mạng xã hội</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Login url is compromised</source>
        <translation>URL đăng nhập không an toàn</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SocialNetworkSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/socialnetworksession.cpp" line="+49"/>
        <source>Social provider not chosen</source>
        <translation>Chưa chọn mạng xã hội</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Token is invalid</source>
        <translation>Token không hợp lệ</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SteamOAuthSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/steamoauthsession.cpp" line="+68"/>
        <source>Login url is compromised</source>
        <translation>URL đăng nhập không an toàn</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>JWT is invalid</source>
        <translation>JWT không hợp lệ</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SteamPlayfabSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/steamplayfabsession.cpp" line="+54"/>
        <source>Steam did not confirm your account. Please make sure that Steam is running and signed in, then try again.</source>
        <translation>Steam chưa xác nhận tài khoản của bạn. Vui lòng đảm bảo Steam đang chạy và đã đăng nhập, rồi thử lại.</translation>
    </message>
</context>
<context>
    <name>VantelSDK::SteamSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/platform/steamticketrequest.cpp" line="+21"/>
        <source>Check Steam client started</source>
        <translation>Hãy kiểm tra xem ứng dụng Steam đã chạy chưa</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Check steam client is running</source>
        <translation>Hãy kiểm tra xem ứng dụng Steam đã chạy chưa</translation>
    </message>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/steamsession.cpp" line="+65"/>
        <source>Login failed. Can&apos;t get login information.</source>
        <translation>Đăng nhập không thành công. Không thể lấy thông tin đăng nhập.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Token is invalid</source>
        <translation>Token không hợp lệ</translation>
    </message>
</context>
<context>
    <name>VantelSDK::VantelLoginOAuthSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/vantelloginoauthsession.cpp" line="+87"/>
        <source>Could not log in via the saved account.
 Please use your email and password or log in via a social network.</source>
        <translation>Không thể đăng nhập bằng tài khoản đã lưu.
 Vui lòng đăng nhập bằng email và mật khẩu hoặc qua mạng xã hội.</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+14"/>
        <source>Login or password is incorrect</source>
        <translation>Tên đăng nhập hoặc mật khẩu không đúng</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+43"/>
        <source>Unexpected answer from the login service</source>
        <translation>Phản hồi không mong đợi từ dịch vụ đăng nhập</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Login url is compromised</source>
        <translation>URL đăng nhập không an toàn</translation>
    </message>
</context>
<context>
    <name>VantelSDK::VantelLoginSession</name>
    <message>
        <location filename="../../../ZivivodeSDK/VantelAuth/session/vantelloginsession.cpp" line="+105"/>
        <source>Could not log in via the saved account.
 Please use your email andpassword or log in via a social network.</source>
        <translation>Không thể đăng nhập bằng tài khoản đã lưu.
 Vui lòng đăng nhập bằng email và mật khẩu hoặc qua mạng xã hội.</translation>
    </message>
    <message>
        <location line="+52"/>
        <location line="+62"/>
        <source>Unexpected answer from the login service</source>
        <translation>Phản hồi không mong đợi từ dịch vụ đăng nhập</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Login or password is incorrect</source>
        <translation>Tên đăng nhập hoặc mật khẩu không đúng</translation>
    </message>
</context>
<context>
    <name>ZivivodeManager</name>
    <message>
        <location filename="../../ZivivodeApp2/hub/zivivodemanager.cpp" line="+519"/>
        <source>Could not connect to the server. Please check your internet connection and try again.</source>
        <translation>Không thể kết nối với máy chủ. Vui lòng kiểm tra kết nối internet và thử lại.</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>Could not get your game access details. Please try again.</source>
        <translation>Không thể lấy thông tin quyền truy cập trò chơi của bạn. Vui lòng thử lại.</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Select a game first.</source>
        <translation>Hãy chọn một trò chơi trước.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Game installs and updates are turned off in this launcher.</source>
        <translation>Cài đặt và cập nhật trò chơi đã bị tắt trong trình khởi chạy này.</translation>
    </message>
    <message>
        <location line="+217"/>
        <location line="+5"/>
        <source>The repair was stopped.</source>
        <translation>Đã dừng sửa chữa.</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+5"/>
        <source>The update was stopped.</source>
        <translation>Đã dừng cập nhật.</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>The launcher ended before the update did.</source>
        <translation>Trình khởi chạy đã đóng trước khi bản cập nhật hoàn tất.</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>&lt;p&gt;Not enough disk space.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Không đủ dung lượng đĩa.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;%1 is available on %2 but %3 is required.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%2 còn trống %1 nhưng cần %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;p&gt;&lt;/p&gt;&lt;p&gt;Clear some space and try again.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;/p&gt;&lt;p&gt;Hãy giải phóng dung lượng và thử lại.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+274"/>
        <source>Could not find the executable game file.
Please repair it via Options &gt; Repair.</source>
        <translation>Không tìm thấy tệp thực thi của trò chơi.
Vui lòng sửa chữa trò chơi qua Tùy chọn &gt; Sửa chữa.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Some of the game&apos;s files could not be put back, so the game cannot be played.
Click REPAIR to restore the game&apos;s files.</source>
        <translation>Không thể khôi phục một số tệp của trò chơi, vì vậy không thể chơi trò chơi.
Nhấp &quot;SỬA CHỮA&quot; để khôi phục các tệp của trò chơi.</translation>
    </message>
    <message>
        <location line="+387"/>
        <source>Could not unlink this social account. Please try again.</source>
        <translation>Không thể hủy liên kết tài khoản mạng xã hội này. Vui lòng thử lại.</translation>
    </message>
    <message>
        <source>The launcher ended while it was writing the game&apos;s files.</source>
        <translation>Trình khởi chạy đã đóng khi đang ghi các tệp của trò chơi.</translation>
    </message>
    <message>
        <source>The file system of the game folder %1 does not let the launcher lock the folder. The launcher keeps its other copies on this computer out of the folder while it changes the game, but not a launcher on another computer that uses the same folder. Do not install, update, repair or uninstall the game from another computer while this one does.</source>
        <translation>Hệ thống tệp của thư mục trò chơi %1 không cho phép trình khởi chạy khóa thư mục. Trình khởi chạy ngăn các bản khác của nó trên máy tính này dùng thư mục trong khi thay đổi trò chơi, nhưng không ngăn được trình khởi chạy trên một máy tính khác dùng cùng thư mục. Đừng cài đặt, cập nhật, sửa chữa hay gỡ cài đặt trò chơi từ máy tính khác trong khi máy này đang làm việc đó.</translation>
    </message>
    <message>
        <source>The file system of the game folder %1 does not let the launcher lock the folder. The launcher keeps only this user&apos;s other launchers out of the folder while it changes the game, not the launchers of other users of this computer nor a launcher on another computer that uses the same folder. Do not install, update, repair or uninstall the game from another user account or another computer while this one does.</source>
        <translation>Hệ thống tệp của thư mục trò chơi %1 không cho phép trình khởi chạy khóa thư mục. Trong khi thay đổi trò chơi, trình khởi chạy chỉ ngăn các trình khởi chạy khác của người dùng này dùng thư mục, không ngăn được trình khởi chạy của những người dùng khác trên máy tính này hay trình khởi chạy trên một máy tính khác dùng cùng thư mục. Đừng cài đặt, cập nhật, sửa chữa hay gỡ cài đặt trò chơi từ tài khoản người dùng khác hoặc từ máy tính khác trong khi máy này đang làm việc đó.</translation>
    </message>
</context>
<context>
    <name>ZivivodeUpdater</name>
    <message>
        <location filename="../../ZivivodeApp2/update/zivivodeupdater.cpp" line="+335"/>
        <source>Could not load the update. Please check your connection or try to reinstall Zivivode from the installer.</source>
        <translation>Không thể tải bản cập nhật. Vui lòng kiểm tra kết nối hoặc cài đặt lại Zivivode bằng trình cài đặt.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Cant extract archive with updates!</source>
        <translation>Không thể giải nén tệp lưu trữ chứa bản cập nhật!</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Could not extract the archive with updates. 
Please try to disable your antivirus program or reinstall Zivivode from the installer.</source>
        <translation>Không thể giải nén tệp lưu trữ chứa bản cập nhật. 
Vui lòng thử tắt chương trình diệt virus hoặc cài đặt lại Zivivode bằng trình cài đặt.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Could not start the update. Please try to reinstall Zivivode from the installer.</source>
        <translation>Không thể bắt đầu cập nhật. Vui lòng thử cài đặt lại Zivivode bằng trình cài đặt.</translation>
    </message>
</context>
</TS>
