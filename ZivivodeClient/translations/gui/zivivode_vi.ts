<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN" sourcelanguage="en">
<context>
    <name>AboutSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/AboutSection.qml" line="+63"/>
        <source>Show license</source>
        <translation>Xem giấy phép</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/AccountSection.qml" line="+121"/>
        <source>Username</source>
        <translation>Tên người dùng</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Hide email</source>
        <translation>Ẩn email</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Social accounts</source>
        <translation>Tài khoản mạng xã hội</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Refresh</source>
        <translation>Làm mới</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Name is missing</source>
        <translation>Chưa có tên</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Disconnect</source>
        <translation>Ngắt kết nối</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Add social network</source>
        <translation>Thêm mạng xã hội</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add another network</source>
        <translation>Thêm mạng xã hội khác</translation>
    </message>
</context>
<context>
    <name>AdvertisingBanner</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/AdBanners/AdvertisingBanner.qml" line="+332"/>
        <source>%1d %2h %3m </source>
        <translation>%1 ngày %2 giờ %3 phút </translation>
    </message>
</context>
<context>
    <name>AskPermissionsWindow</name>
    <message>
        <location filename="../../uiassets/qml/AskPermissionsWindow/AskPermissionsWindow.qml" line="+14"/>
        <source>Allow</source>
        <translation>Cho phép</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard</source>
        <translation>Từ chối</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You need to allow Zivivode to make changes to your PC in order to operate correctly. Clicking &lt;strong&gt;Allow&lt;/strong&gt; will ask your system for administrator rights to prepare Zivivode&apos;s folder: you may be asked for an administrator&apos;s password. Clicking &lt;strong&gt;Discard&lt;/strong&gt; will close Zivivode.</source>
        <translation>Để hoạt động bình thường, Zivivode cần được bạn cho phép thực hiện thay đổi trên máy tính. Nhấp &lt;strong&gt;Cho phép&lt;/strong&gt; để yêu cầu hệ thống cấp quyền quản trị viên nhằm chuẩn bị thư mục của Zivivode: bạn có thể được yêu cầu nhập mật khẩu quản trị viên. Nếu nhấp &lt;strong&gt;Từ chối&lt;/strong&gt;, Zivivode sẽ đóng.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Info</source>
        <translation>Thông tin</translation>
    </message>
</context>
<context>
    <name>BasePart</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/BasePart.qml" line="+31"/>
        <source>Sign in with %1</source>
        <translation>Đăng nhập bằng %1</translation>
    </message>
    <message>
        <location line="+205"/>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Username</source>
        <translation>Tên người dùng</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Remember me</source>
        <translation>Ghi nhớ đăng nhập</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>LOADING</source>
        <translation>ĐANG TẢI</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SIGN IN</source>
        <translation>ĐĂNG NHẬP</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Could not connect to the server. Please check your internet connection and try again.</source>
        <translation>Không thể kết nối với máy chủ. Vui lòng kiểm tra kết nối internet và thử lại.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Try again</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <location line="-161"/>
        <source>Enter at least %1 characters</source>
        <extracomment>Under the password field; %1 is 6.</extracomment>
        <translation>Nhập ít nhất %1 ký tự</translation>
    </message>
</context>
<context>
    <name>DisconnectAccountWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/DisconnectAccountWindow.qml" line="+14"/>
        <source>Disconnect account</source>
        <translation>Ngắt kết nối tài khoản</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Are you sure you want to disconnect your %1 account from Zivivode?</source>
        <translation>Bạn có chắc muốn ngắt kết nối tài khoản %1 khỏi Zivivode không?</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Disconnect</source>
        <translation>Ngắt kết nối</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>DravoLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/DravoLoginWindow/DravoLoginWindow.qml" line="+12"/>
        <source>Check your Dravo client</source>
        <translation>Hãy kiểm tra ứng dụng Dravo</translation>
    </message>
</context>
<context>
    <name>Dummy</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/Dummy.qml" line="+24"/>
        <source>There are no games yet. Please come back later.</source>
        <translation>Hiện chưa có trò chơi nào. Vui lòng quay lại sau.</translation>
    </message>
</context>
<context>
    <name>ErrorReportWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorReportWindow/ErrorReportWindow.qml" line="+41"/>
        <source>Error report</source>
        <translation>Báo cáo lỗi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Sending error data</source>
        <translation>Đang gửi dữ liệu lỗi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A fatal error has occured. The application will be closed.</source>
        <translation>Đã xảy ra lỗi nghiêm trọng. Ứng dụng sẽ đóng.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Report an issue</source>
        <translation>Báo cáo sự cố</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>ErrorWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/ErrorWindow.qml" line="+14"/>
        <source>Authorization error. Please log in once again.</source>
        <translation>Lỗi ủy quyền. Vui lòng đăng nhập lại.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Error</source>
        <translation>Lỗi</translation>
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
        <translation>Lỗi</translation>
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
        <translation>Đang tải thông tin quyền truy cập trò chơi...</translation>
    </message>
</context>
<context>
    <name>GameComponent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/GameComponent.qml" line="+126"/>
        <source>Please close the following applications and try to repair the game once again:</source>
        <translation>Vui lòng đóng các ứng dụng sau và thử sửa chữa trò chơi lại:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please close the following applications and try to uninstall the game once again:</source>
        <translation>Vui lòng đóng các ứng dụng sau và thử gỡ cài đặt trò chơi lại:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Game files are being removed right now. Please try to uninstall the game again in a moment.</source>
        <translation>Các tệp trò chơi đang được xóa. Vui lòng thử gỡ cài đặt trò chơi lại sau giây lát.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing was removed: another disk is mounted inside the game&apos;s folder, at:
%1
The game stays installed. Unmount that disk, then choose Uninstall again.</source>
        <translation>Không có gì bị xóa: một ổ đĩa khác đang được gắn kết bên trong thư mục của trò chơi, tại:
%1
Trò chơi vẫn được cài đặt. Hãy bỏ gắn kết ổ đĩa đó, rồi chọn &quot;Gỡ cài đặt&quot; lại.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing was removed: the launcher could not lock the game&apos;s folder, so another launcher could change it at the same time:
%1
The game stays installed.</source>
        <translation>Không có gì bị xóa: trình khởi chạy không thể khóa thư mục của trò chơi, nên một trình khởi chạy khác có thể thay đổi nó cùng lúc:
%1
Trò chơi vẫn được cài đặt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Another launcher is working on this game&apos;s files. Please try to uninstall the game again once it has finished.</source>
        <translation>Một trình khởi chạy khác đang xử lý các tệp của trò chơi này. Hãy thử gỡ cài đặt trò chơi lại khi nó hoàn tất.</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>INSTALL</source>
        <translation>CÀI ĐẶT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BUSY</source>
        <translation>VUI LÒNG CHỜ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PLAY</source>
        <translation>CHƠI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IN GAME</source>
        <translation>ĐANG CHƠI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UPDATE</source>
        <translation>CẬP NHẬT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>REPAIR</source>
        <translation>SỬA CHỮA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Buy</source>
        <translation>Mua</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Processing</source>
        <translation>Đang xử lý</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UNDER MAINTENANCE</source>
        <translation>ĐANG BẢO TRÌ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PLAY IN STEAM</source>
        <translation>CHƠI TRÊN STEAM</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Checking for updates...</source>
        <translation>Đang kiểm tra bản cập nhật...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applying patch: %1%</source>
        <translation>Đang áp dụng bản vá: %1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applying patches, %1 of %2: %3%</source>
        <translation>Đang áp dụng bản vá %1/%2: %3%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uninstalling: %1%</source>
        <translation>Đang gỡ cài đặt: %1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extracting: %1% %2 Mb remaining</source>
        <translation>Đang giải nén: %1%, còn %2 MB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verifying files: %1%</source>
        <translation>Đang kiểm tra tệp: %1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installing additional software</source>
        <translation>Đang cài đặt phần mềm bổ sung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting for your permission to install additional software</source>
        <translation>Đang chờ bạn cho phép cài đặt phần mềm bổ sung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repairing data: %1 MB remaining</source>
        <translation>Đang sửa chữa dữ liệu: còn %1 MB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No data has arrived for a while. Trying again</source>
        <extracomment>A download gets no data; the launcher waits for them and asks again.</extracomment>
        <translation>Đã một lúc không nhận được dữ liệu. Đang thử lại</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading: %1 of %2 MB at %3 %4, peers: %5, seeds: %6</source>
        <translation>Đang tải xuống: %1/%2 MB, %3 %4, peer: %5, seed: %6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading: %1 of %2 MB, at %3 %4</source>
        <translation>Đang tải xuống: %1/%2 MB, %3 %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloading: %1 of %2 MB, peers: %3, seeds: %4</source>
        <extracomment>Before the download has measured its speed.</extracomment>
        <translation>Đang tải xuống: %1/%2 MB, peer: %3, seed: %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloading: %1 of %2 MB</source>
        <extracomment>Before the download has measured its speed.</extracomment>
        <translation>Đang tải xuống: %1/%2 MB</translation>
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
        <translation>Hỗ trợ</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Terms of service</source>
        <translation>Điều khoản dịch vụ</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Privacy Policy</source>
        <translation>Chính sách quyền riêng tư</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>The game is already running under your account. Please change the password if you didn’t run the game.</source>
        <translation>Trò chơi đang chạy trên tài khoản của bạn. Nếu không phải bạn khởi chạy, hãy đổi mật khẩu.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Redeem key</source>
        <translation>Kích hoạt mã</translation>
    </message>
</context>
<context>
    <name>GameInstallWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/GameInstallWindow.qml" line="+141"/>
        <source>You cannot install the game to the folder that already contains files. Please select another disk or clear the current folder.</source>
        <translation>Không thể cài đặt trò chơi vào thư mục đã có tệp. Vui lòng chọn ổ đĩa khác hoặc dọn trống thư mục hiện tại.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You do not have permission to install the game into the selected folder. Select another disk or run Zivivode as an administrator.</source>
        <translation>Bạn không có quyền cài đặt trò chơi vào thư mục đã chọn. Hãy chọn ổ đĩa khác hoặc chạy Zivivode với quyền quản trị viên.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Something impossible happened</source>
        <translation>Đã xảy ra điều không thể</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Installation path</source>
        <translation>Thư mục cài đặt</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Browse</source>
        <translation>Duyệt</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Create a shortcut in the Start Menu</source>
        <translation>Tạo lối tắt trong menu Start</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create a menu entry</source>
        <translation>Tạo mục trong menu</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Required disk space</source>
        <translation>Dung lượng đĩa cần thiết</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Getting data size...</source>
        <translation>Đang xác định dung lượng dữ liệu...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data size unknown</source>
        <translation>Không rõ dung lượng dữ liệu</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>(available %1)</source>
        <translation>(còn trống %1)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Install</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Select installation path</source>
        <translation>Chọn thư mục cài đặt</translation>
    </message>
</context>
<context>
    <name>GameStartErrorWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorWindows/GameStartErrorWindow.qml" line="+13"/>
        <source>A connection error occurred. Please check your network devices and start the game again.</source>
        <translation>Đã xảy ra lỗi kết nối. Vui lòng kiểm tra thiết bị mạng và khởi động lại trò chơi.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The executable file of the game is not defined. Please contact support.</source>
        <translation>Chưa xác định tệp thực thi của trò chơi. Vui lòng liên hệ bộ phận hỗ trợ.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The executable file of the game was not found. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>Không tìm thấy tệp thực thi của trò chơi. Vui lòng xác minh tính toàn vẹn của tệp trò chơi trong Steam hoặc liên hệ bộ phận hỗ trợ.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The defined executable file is invalid. Please contact support.</source>
        <translation>Tệp thực thi được chỉ định không hợp lệ. Vui lòng liên hệ bộ phận hỗ trợ.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An unexpected error occurred when starting the game. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>Đã xảy ra lỗi không mong muốn khi khởi động trò chơi. Vui lòng xác minh tính toàn vẹn của tệp trò chơi trong Steam hoặc liên hệ bộ phận hỗ trợ.</translation>
    </message>
</context>
<context>
    <name>GameUpdateNotification</name>
    <message>
        <location filename="../../uiassets/qml/UI/GameUpdateNotification.qml" line="+40"/>
        <source>A new game version is available.</source>
        <translation>Đã có phiên bản mới của trò chơi.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update now</source>
        <translation>Cập nhật ngay</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Later</source>
        <translation>Để sau</translation>
    </message>
</context>
<context>
    <name>GameUpdateWindow</name>
    <message>
        <location filename="../../uiassets/qml/UI/GameUpdateWindow.qml" line="+9"/>
        <location line="+8"/>
        <source>0 bytes</source>
        <translation>0 byte</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update game</source>
        <translation>Cập nhật trò chơi</translation>
    </message>
    <message>
        <location line="+60"/>
        <source> An update (%1) is available for this game.</source>
        <translation> Đã có bản cập nhật (%1) cho trò chơi này.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update now</source>
        <translation>Cập nhật ngay</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/GeneralSection.qml" line="+69"/>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>System</source>
        <translation>Hệ thống</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Hide launcher in tray</source>
        <translation>Ẩn trình khởi chạy xuống khay hệ thống</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Use hardware acceleration</source>
        <translation>Dùng tăng tốc phần cứng</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Account</source>
        <translation>Tài khoản</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remember me</source>
        <translation>Ghi nhớ đăng nhập</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Downloads</source>
        <translation>Tải xuống</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Use a P2P connection</source>
        <translation>Dùng kết nối P2P</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Update game when launcher starts</source>
        <translation>Cập nhật trò chơi khi mở trình khởi chạy</translation>
    </message>
</context>
<context>
    <name>HTMLGamePage</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HTMLGamePage.qml" line="+77"/>
        <source>Could not load the page content.</source>
        <translation>Không thể tải nội dung trang.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Try again</source>
        <translation>Thử lại</translation>
    </message>
</context>
<context>
    <name>HTMLTab</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HTMLTab.qml" line="+69"/>
        <source>Could not load the page content.</source>
        <translation>Không thể tải nội dung trang.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Try again</source>
        <translation>Thử lại</translation>
    </message>
</context>
<context>
    <name>HomeComponent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/HomeComponent.qml" line="+90"/>
        <source>Could not load the page content.
Please try again later.</source>
        <translation>Không thể tải nội dung trang.
Vui lòng thử lại sau.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Try again</source>
        <translation>Thử lại</translation>
    </message>
</context>
<context>
    <name>InfoWindow</name>
    <message>
        <source>Info</source>
        <translation>Thông tin</translation>
    </message>
</context>
<context>
    <name>JwtLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/JwtLoginWindow/JwtLoginWindow.qml" line="+62"/>
        <source>Authentication failed.
Details: %1.</source>
        <translation>Xác thực không thành công.
Chi tiết: %1.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Close Zivivode</source>
        <translation>Đóng Zivivode</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Loading game access details...</source>
        <translation>Đang tải thông tin quyền truy cập trò chơi...</translation>
    </message>
</context>
<context>
    <name>LicenseWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/Sections/LicenseWindow.qml" line="+28"/>
        <source>License agreement</source>
        <translation>Giấy phép</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Close</source>
        <translation>Đóng</translation>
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
        <translation>ID người dùng #</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>Online</source>
        <translation>Trực tuyến</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Away</source>
        <translation>Vắng mặt</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Log out</source>
        <translation>Đăng xuất</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/LoginWindow.qml" line="+37"/>
        <source>You need to solve the CAPTCHA to continue</source>
        <translation>Bạn cần hoàn thành CAPTCHA để tiếp tục</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Incorrect email/username or password.</source>
        <translation>Email/tên người dùng hoặc mật khẩu không đúng.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Account not activated. Please confirm the email.</source>
        <translation>Tài khoản chưa được kích hoạt. Vui lòng xác nhận email.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Signing in via username/password not allowed.</source>
        <translation>Không cho phép đăng nhập bằng tên người dùng và mật khẩu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User banned.</source>
        <translation>Người dùng đã bị cấm.</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>Social authentication failed.</source>
        <translation>Đăng nhập qua mạng xã hội không thành công.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There was a problem with your request: &apos;%1&apos;. Please try again.</source>
        <translation>Đã xảy ra sự cố với yêu cầu của bạn: “%1”. Vui lòng thử lại.</translation>
    </message>
    <message>
        <location line="+154"/>
        <source>Please read and accept the Privacy Policy opened in your browser and sign in again.</source>
        <translation>Vui lòng đọc và chấp nhận Chính sách quyền riêng tư đã mở trong trình duyệt, sau đó đăng nhập lại.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the page does not open automatically, please copy and paste the link into the browser.</source>
        <translation>Nếu trang không tự động mở, vui lòng sao chép liên kết và dán vào trình duyệt.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Could not open your browser. Please copy the link and paste it into the browser to sign in.</source>
        <translation>Không thể mở trình duyệt. Vui lòng sao chép liên kết và dán vào trình duyệt để đăng nhập.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Info</source>
        <translation>Thông tin</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The sign-in link still works until you start a new sign-in: if you copied it, paste it into your browser to sign in.</source>
        <translation>Liên kết đăng nhập vẫn dùng được cho đến khi bạn bắt đầu một lần đăng nhập mới: nếu đã sao chép, hãy dán liên kết vào trình duyệt để đăng nhập.</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Forgot your password?</source>
        <translation>Quên mật khẩu?</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Create an account</source>
        <translation>Tạo tài khoản</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Some games are not available for playing due to maintenance</source>
        <translation>Một số trò chơi tạm thời không thể chơi do đang bảo trì</translation>
    </message>
</context>
<context>
    <name>MailruLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/MailruLoginWindow/MailruLoginWindow.qml" line="+13"/>
        <source>Authentication in progress</source>
        <translation>Đang xác thực</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check your Mail.ru client</source>
        <translation>Hãy kiểm tra ứng dụng Mail.ru</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/MainWindow.qml" line="+391"/>
        <source>Please close the following applications and try to update the game once again:</source>
        <translation>Vui lòng đóng các ứng dụng sau và thử cập nhật trò chơi lại:</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>and %1 more</source>
        <translation>và %1 tệp khác</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>(the launcher&apos;s log names them)</source>
        <translation>(nhật ký của trình khởi chạy có ghi tên các tệp)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The repair of the game did not complete:
%1
These files of the game are still missing or damaged:
%2
The game cannot be played until a repair completes. Please try again later; if the repair fails again, contact support and send them the launcher&apos;s log from:
%3</source>
        <translation>Việc sửa chữa trò chơi chưa hoàn tất:
%1
Các tệp này của trò chơi vẫn bị thiếu hoặc bị hỏng:
%2
Không thể chơi trò chơi cho đến khi sửa chữa hoàn tất. Vui lòng thử lại sau; nếu sửa chữa lại thất bại, hãy liên hệ bộ phận hỗ trợ và gửi nhật ký của trình khởi chạy từ:
%3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The update of the game did not complete:
%1
The launcher could not put back these files of the game:
%2
The game is now neither the build it had nor the new one and cannot be played. Click REPAIR: the repair restores the game&apos;s files.</source>
        <translation>Việc cập nhật trò chơi chưa hoàn tất:
%1
Trình khởi chạy không thể khôi phục các tệp này của trò chơi:
%2
Giờ trò chơi không còn là phiên bản trước đó cũng không phải phiên bản mới và không thể chơi. Nhấp &quot;SỬA CHỮA&quot;: việc sửa chữa sẽ khôi phục các tệp của trò chơi.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The repair of the game stopped before it ended:
%1
The launcher had begun to write the game&apos;s files, and no repair has completed since, so the game cannot be played until one does. REPAIR starts the repair again: please try again later; if the repair fails again, contact support and send them the launcher&apos;s log from:
%2</source>
        <translation>Việc sửa chữa trò chơi đã dừng trước khi kết thúc:
%1
Trình khởi chạy đã bắt đầu ghi các tệp của trò chơi và từ đó đến nay chưa có lần sửa chữa nào hoàn tất, nên không thể chơi trò chơi cho đến khi có một lần sửa chữa hoàn tất. Nhấp &quot;SỬA CHỮA&quot; để bắt đầu lại việc sửa chữa: vui lòng thử lại sau; nếu sửa chữa lại thất bại, hãy liên hệ bộ phận hỗ trợ và gửi nhật ký của trình khởi chạy từ:
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update of the game stopped before it ended:
%1
It was writing the whole game and had begun to write its files, so the game is now neither the build it had nor the new one and cannot be played. Click REPAIR: the repair writes the game&apos;s files again.</source>
        <translation>Việc cập nhật trò chơi đã dừng trước khi kết thúc:
%1
Bản cập nhật đang ghi toàn bộ trò chơi và đã bắt đầu ghi các tệp của nó, nên giờ trò chơi không còn là phiên bản trước đó cũng không phải phiên bản mới và không thể chơi. Nhấp &quot;SỬA CHỮA&quot;: việc sửa chữa sẽ ghi lại các tệp của trò chơi.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1
The launcher&apos;s record of what the update had changed could not be trusted, so nothing was put back. The game cannot be played until a repair completes. Click REPAIR: the repair restores the game&apos;s files.</source>
        <translation>%1
Không thể tin cậy bản ghi của trình khởi chạy về những gì bản cập nhật đã thay đổi, nên không có gì được khôi phục. Không thể chơi trò chơi cho đến khi sửa chữa hoàn tất. Nhấp &quot;SỬA CHỮA&quot;: việc sửa chữa sẽ khôi phục các tệp của trò chơi.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1
The launcher could not lock the game&apos;s folder, so nothing was put back. The game cannot be played until a repair completes, and a repair too needs a folder the launcher can lock: move the game to a folder on another disk, then click REPAIR.</source>
        <translation>%1
Trình khởi chạy không thể khóa thư mục của trò chơi, nên không có gì được khôi phục. Không thể chơi trò chơi cho đến khi sửa chữa hoàn tất, và việc sửa chữa cũng cần một thư mục mà trình khởi chạy có thể khóa: hãy chuyển trò chơi sang một thư mục trên ổ đĩa khác, rồi nhấp &quot;SỬA CHỮA&quot;.</translation>
    </message>
    <message>
        <location line="+218"/>
        <source>The update could not reach the server. Please check your internet connection and try again; the update will go on from what it has already downloaded.
The installed version of the game stays as it was and can still be played.</source>
        <translation>Bản cập nhật không thể kết nối tới máy chủ. Vui lòng kiểm tra kết nối Internet và thử lại; bản cập nhật sẽ tiếp tục từ phần đã tải xuống.
Phiên bản trò chơi đã cài đặt vẫn giữ nguyên và vẫn có thể chơi được.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update could not reach the server. Please check your internet connection and try again; the update will go on from what it has already downloaded.
The installed version of the game stays as it was.</source>
        <translation>Bản cập nhật không thể kết nối tới máy chủ. Vui lòng kiểm tra kết nối Internet và thử lại; bản cập nhật sẽ tiếp tục từ phần đã tải xuống.
Phiên bản trò chơi đã cài đặt vẫn giữ nguyên.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not repair the game. Please check your internet connection and try again.</source>
        <translation>Không thể sửa chữa trò chơi. Vui lòng kiểm tra kết nối internet và thử lại.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not update the game. Please check your internet connection and try again.</source>
        <translation>Không thể cập nhật trò chơi. Vui lòng kiểm tra kết nối internet và thử lại.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not install the game. Please check your internet connection and try again.</source>
        <translation>Không thể cài đặt trò chơi. Vui lòng kiểm tra kết nối internet và thử lại.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The repair of the game did not complete: the launcher did not run an installer of the game:
%1
Another repair will not help. Please contact support and send them the launcher&apos;s log from:
%2</source>
        <translation>Việc sửa chữa trò chơi chưa hoàn tất: trình khởi chạy đã không chạy một trình cài đặt của trò chơi:
%1
Sửa chữa lại sẽ không giúp được. Vui lòng liên hệ bộ phận hỗ trợ và gửi nhật ký của trình khởi chạy từ:
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The repair of the game did not complete:
%1
Please try again later. If the repair fails again, contact support and send them the launcher&apos;s log from:
%2</source>
        <translation>Việc sửa chữa trò chơi chưa hoàn tất:
%1
Vui lòng thử lại sau. Nếu sửa chữa lại thất bại, hãy liên hệ bộ phận hỗ trợ và gửi nhật ký của trình khởi chạy từ:
%2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The update of the game did not complete:
%1
The installed version of the game stays as it was and can still be played.</source>
        <translation>Việc cập nhật trò chơi chưa hoàn tất:
%1
Phiên bản trò chơi đã cài đặt vẫn giữ nguyên và vẫn có thể chơi được.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update of the game did not complete:
%1
The installed version of the game stays as it was. UPDATE starts the update again.</source>
        <translation>Việc cập nhật trò chơi chưa hoàn tất:
%1
Phiên bản trò chơi đã cài đặt vẫn giữ nguyên. Nhấp &quot;CẬP NHẬT&quot; để bắt đầu lại việc cập nhật.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update of the game did not complete:
%1
The installed version of the game stays as it was.</source>
        <translation>Việc cập nhật trò chơi chưa hoàn tất:
%1
Phiên bản trò chơi đã cài đặt vẫn giữ nguyên.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Game installation failed with error
%1
Please, try again.</source>
        <translation>Cài đặt trò chơi không thành công do lỗi:
%1
Vui lòng thử lại.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>This web game cannot start: the built-in browser could not be started.</source>
        <translation>Không thể khởi động trò chơi web này: không thể khởi động trình duyệt tích hợp.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Game starting failed with error: Invalid game URL. Please contact support.</source>
        <translation>Không thể khởi động trò chơi: URL trò chơi không hợp lệ. Vui lòng liên hệ bộ phận hỗ trợ.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Some of the game&apos;s files could not be removed. They are still in:
%1
You can delete them yourself.</source>
        <translation>Không thể xóa một số tệp của trò chơi. Chúng vẫn còn ở:
%1
Bạn có thể tự xóa chúng.</translation>
    </message>
    <message>
        <location line="+153"/>
        <source>Can’t close launcher while game is running</source>
        <translation>Không thể đóng trình khởi chạy khi trò chơi đang chạy</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Continue</source>
        <translation>Tiếp tục</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Additional software is required to proceed with the game update. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will run the publisher&apos;s installer with administrator rights: your system may ask you for an administrator&apos;s password.</source>
        <translation>Cần cài thêm phần mềm bổ sung để tiếp tục cập nhật trò chơi. Nhấp &lt;strong&gt;Tiếp tục&lt;/strong&gt; để chạy trình cài đặt của nhà phát hành với quyền quản trị viên: hệ thống có thể yêu cầu bạn nhập mật khẩu quản trị viên.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Additional software is required to proceed with the game repair. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will run the publisher&apos;s installer with administrator rights: your system may ask you for an administrator&apos;s password.</source>
        <translation>Cần cài thêm phần mềm bổ sung để tiếp tục sửa chữa trò chơi. Nhấp &lt;strong&gt;Tiếp tục&lt;/strong&gt; để chạy trình cài đặt của nhà phát hành với quyền quản trị viên: hệ thống có thể yêu cầu bạn nhập mật khẩu quản trị viên.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Additional software is required to proceed with game installation. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will run the publisher&apos;s installer with administrator rights: your system may ask you for an administrator&apos;s password.</source>
        <translation>Cần cài thêm phần mềm bổ sung để tiếp tục cài đặt trò chơi. Nhấp &lt;strong&gt;Tiếp tục&lt;/strong&gt; để chạy trình cài đặt của nhà phát hành với quyền quản trị viên: hệ thống có thể yêu cầu bạn nhập mật khẩu quản trị viên.</translation>
    </message>
    <message>
        <location line="-271"/>
        <source>The launcher did not run an installer of the game:
%1
The game keeps the build it had. Trying again will not help: choose Options, then Repair. The repair restores the game&apos;s files and runs the installers that have not run yet.</source>
        <translation>Trình khởi chạy đã không chạy một trình cài đặt của trò chơi:
%1
Trò chơi vẫn giữ phiên bản trước đó. Thử lại sẽ không giúp được: hãy chọn &quot;Tùy chọn&quot;, rồi chọn &quot;Sửa chữa&quot;. Việc sửa chữa sẽ khôi phục các tệp của trò chơi và chạy các trình cài đặt chưa chạy.</translation>
    </message>
    <message>
        <source>%1
It was repairing the game, or updating it with every file of the game, and no repair has completed since, so the game cannot be played until one does. Click REPAIR to carry on with the repair: it writes the game&apos;s files again.</source>
        <translation>%1
Trình khởi chạy đang sửa chữa trò chơi, hoặc cập nhật trò chơi với toàn bộ tệp, và từ đó chưa có lần sửa chữa nào hoàn tất, nên không thể chơi cho đến khi một lần sửa chữa hoàn tất. Nhấp &quot;SỬA CHỮA&quot; để tiếp tục sửa chữa: việc sửa chữa sẽ ghi lại các tệp của trò chơi.</translation>
    </message>
    <message>
        <source>The repair of the game did not complete:
%1
The launcher changed nothing in the game.</source>
        <translation>Việc sửa chữa trò chơi chưa hoàn tất:
%1
Trình khởi chạy không thay đổi gì trong trò chơi.</translation>
    </message>
    <message>
        <source>The game could not be installed:
%1</source>
        <translation>Không thể cài đặt trò chơi:
%1</translation>
    </message>
    <message>
        <source>The launcher did not run an installer of the game:
%1
The game keeps the build it had. Trying again will not help: click REPAIR. The repair restores the game&apos;s files and runs the installers that have not run yet.</source>
        <translation>Trình khởi chạy đã không chạy một trình cài đặt của trò chơi:
%1
Trò chơi vẫn giữ phiên bản trước đó. Thử lại sẽ không giúp được: hãy nhấp &quot;SỬA CHỮA&quot;. Việc sửa chữa sẽ khôi phục các tệp của trò chơi và chạy các trình cài đặt chưa chạy.</translation>
    </message>
</context>
<context>
    <name>MainWindowContent</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/MainWindowContent.qml" line="+84"/>
        <source>Home</source>
        <translation>Trang chủ</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Library</source>
        <translation>Thư viện</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Game</source>
        <translation>Trò chơi</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>News</source>
        <translation>Tin tức</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Store</source>
        <translation>Cửa hàng</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>All news</source>
        <translation>Tất cả tin tức</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Extracting</source>
        <translation>Đang giải nén</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repairing</source>
        <translation>Đang sửa chữa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Downloading</source>
        <translation>Đang tải xuống</translation>
    </message>
</context>
<context>
    <name>MaintenanceWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/MaintenanceWindow.qml" line="+137"/>
        <source>You will be able to play the game after maintenance is finished.</source>
        <translation>Bạn có thể chơi sau khi quá trình bảo trì kết thúc.</translation>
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
        <translation>Không thể tải bài viết — vui lòng thử lại sau.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot load the list of news articles — please try again later.</source>
        <translation>Không thể tải danh sách tin tức — vui lòng thử lại sau.</translation>
    </message>
</context>
<context>
    <name>NoBrowserMessage</name>
    <message>
        <location filename="../../uiassets/qml/UI/NoBrowserMessage.qml" line="+14"/>
        <source>This content cannot be shown: the built-in browser could not be started.
Games, installation, Play and settings work without it.</source>
        <translation>Không thể hiển thị nội dung này: không thể khởi động trình duyệt tích hợp.
Trò chơi, cài đặt trò chơi, Chơi và phần cài đặt vẫn hoạt động mà không cần nó.</translation>
    </message>
</context>
<context>
    <name>NotEnoughDiskSpaceWindow</name>
    <message>
        <location filename="../../uiassets/qml/ErrorWindows/NotEnoughDiskSpaceWindow.qml" line="+40"/>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Try again</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Discard</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>OneNewsScreen</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/NewsWindow/OneNewsScreen.qml" line="+104"/>
        <source>All news</source>
        <translation>Tất cả tin tức</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>Cannot load the news article — please try again later.</source>
        <translation>Không thể tải bài viết — vui lòng thử lại sau.</translation>
    </message>
</context>
<context>
    <name>OpenUrlExternallyWindow</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/OpenUrlExternallyWindow.qml" line="+23"/>
        <source>Opening the website in your browser...</source>
        <translation>Đang mở trang web trong trình duyệt của bạn...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the page does not open automatically, please copy and paste the link into the browser.</source>
        <translation>Nếu trang không tự động mở, vui lòng sao chép liên kết và dán vào trình duyệt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You will be redirected to the website in a few seconds. If it does not happen automatically, please copy and paste the link into the browser.</source>
        <translation>Bạn sẽ được chuyển đến trang web sau vài giây. Nếu việc này không tự động diễn ra, vui lòng sao chép liên kết và dán vào trình duyệt.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Copy link</source>
        <translation>Sao chép liên kết</translation>
    </message>
</context>
<context>
    <name>OptionsButton</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/OptionsButton.qml" line="+48"/>
        <source>Options</source>
        <translation>Tùy chọn</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Install</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Community</source>
        <translation>Cộng đồng</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Support</source>
        <translation>Hỗ trợ</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Repair</source>
        <translation>Sửa chữa</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Update</source>
        <translation>Cập nhật</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Uninstall</source>
        <translation>Gỡ cài đặt</translation>
    </message>
</context>
<context>
    <name>PlatformLoginWindow</name>
    <message>
        <location filename="../../uiassets/qml/PlatformLogin/PlatformLoginWindow.qml" line="+17"/>
        <source>Authorization in progress</source>
        <translation>Đang ủy quyền</translation>
    </message>
    <message>
        <location line="+54"/>
        <location line="+198"/>
        <source>Authentication failed.</source>
        <translation>Xác thực không thành công.</translation>
    </message>
    <message>
        <location line="-198"/>
        <location line="+33"/>
        <source>Error: </source>
        <translation>Lỗi: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The email could not be sent.</source>
        <translation>Không thể gửi email.</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter your email address</source>
        <translation>Nhập địa chỉ email của bạn</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Email sent</source>
        <translation>Đã gửi email</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>We’ll send a confirmation email to this address</source>
        <translation>Chúng tôi sẽ gửi email xác nhận đến địa chỉ này</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please check your email and confirm the registration. 

After that, launch the game again.</source>
        <translation>Vui lòng kiểm tra email và xác nhận đăng ký. 

Sau đó, hãy khởi động lại trò chơi.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Invalid email address</source>
        <translation>Địa chỉ email không hợp lệ</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Try again</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send</source>
        <translation>Gửi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading...</source>
        <translation>Đang tải...</translation>
    </message>
</context>
<context>
    <name>RedeemWindow</name>
    <message>
        <location filename="../../uiassets/qml/RedeemWindow/RedeemWindow.qml" line="+68"/>
        <source>You can&apos;t redeem an empty key</source>
        <translation>Không thể kích hoạt mã trống</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key redemption failed. Check if the key is correct or contact support.</source>
        <translation>Kích hoạt mã không thành công. Hãy kiểm tra lại mã hoặc liên hệ bộ phận hỗ trợ.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have already activated this game package</source>
        <translation>Bạn đã kích hoạt gói trò chơi này rồi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This key is invalid, please try another one</source>
        <translation>Mã này không hợp lệ, vui lòng thử mã khác</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Key Redemption</source>
        <translation>Kích hoạt mã</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Enter game key</source>
        <translation>Nhập mã trò chơi</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Thank you!</source>
        <translation>Cảm ơn bạn!</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>You now own the game. It is ready for installation.</source>
        <translation>Bạn đã sở hữu trò chơi này. Trò chơi đã sẵn sàng để cài đặt.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Loading...</source>
        <translation>Đang tải...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Redeem</source>
        <translation>Kích hoạt</translation>
    </message>
</context>
<context>
    <name>RegionsComboBox</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/RegionsComboBox.qml" line="+49"/>
        <source>Loading...</source>
        <translation>Đang tải...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Region</source>
        <translation>Khu vực</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Changing region will affect your in-game purchases, characters and game patches</source>
        <translation>Việc đổi khu vực sẽ ảnh hưởng đến các giao dịch mua trong trò chơi, nhân vật và bản vá trò chơi của bạn</translation>
    </message>
</context>
<context>
    <name>RequestRestartWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/RequestRestartWindow.qml" line="+14"/>
        <source>Restart required</source>
        <translation>Cần khởi động lại</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Some changes will take effect after you restart launcher.</source>
        <translation>Một số thay đổi sẽ có hiệu lực sau khi bạn khởi động lại trình khởi chạy.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Restart now</source>
        <translation>Khởi động lại</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Restart later</source>
        <translation>Để sau</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <location filename="../../uiassets/qml/SettingsWindow/SettingsWindow.qml" line="+67"/>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound</source>
        <translation>Âm thanh</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chat</source>
        <translation>Trò chuyện</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Account</source>
        <translation>Tài khoản</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Reset to defaults</source>
        <translation>Khôi phục mặc định</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Done</source>
        <translation>Xong</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>SocialLinkingWindow</name>
    <message>
        <location filename="../../uiassets/qml/SocialLinkingWindow/SocialLinkingWindow.qml" line="+85"/>
        <source>Connect your social networks
and find friends to play with</source>
        <translation>Kết nối mạng xã hội của bạn
và tìm bạn bè cùng chơi</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Connect %1</source>
        <translation>Kết nối %1</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Don’t show this window again</source>
        <translation>Không hiển thị lại cửa sổ này</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Skip</source>
        <translation>Bỏ qua</translation>
    </message>
</context>
<context>
    <name>SocialList</name>
    <message>
        <location filename="../../uiassets/qml/LoginWindow/SocialList.qml" line="+75"/>
        <location filename="../../uiassets/qml/SocialLinkingWindow/SocialList.qml" line="+68"/>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
</context>
<context>
    <name>StorePage</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/StoreWindow/StorePage.qml" line="+17"/>
        <source>Forward</source>
        <translation>Tiến</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Refresh</source>
        <translation>Làm mới</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Cannot load Steam overlay</source>
        <translation>Không thể tải lớp phủ Steam</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot load store</source>
        <translation>Không thể tải cửa hàng</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Please wait — the store will now open without using Steam overlay</source>
        <translation>Vui lòng chờ — cửa hàng sẽ mở mà không dùng lớp phủ Steam</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Something went wrong...</source>
        <translation>Đã xảy ra sự cố...</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Refresh page</source>
        <translation>Làm mới trang</translation>
    </message>
</context>
<context>
    <name>StoreScreen</name>
    <message>
        <location filename="../../uiassets/qml/MainWindow/StoreWindow/StoreScreen.qml" line="+115"/>
        <source>Next</source>
        <translation>Tiếp</translation>
    </message>
</context>
<context>
    <name>SystemTrayIcon</name>
    <message>
        <location filename="../../uiassets/qml/UI/SystemTrayIcon.qml" line="+36"/>
        <source>Notification</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can find Zivivode in your system tray now</source>
        <translation>Zivivode hiện đã nằm trong khay hệ thống</translation>
    </message>
</context>
<context>
    <name>UninstallWindow</name>
    <message>
        <location filename="../../uiassets/qml/GameInstallWindow/UninstallWindow.qml" line="+34"/>
        <source>Uninstall the game?</source>
        <translation>Gỡ cài đặt trò chơi?</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Are you sure you want to uninstall %1? 

 Uninstalling the game will clear the content in the folder: 
 %2</source>
        <translation>Bạn có chắc muốn gỡ cài đặt %1 không? 

 Việc gỡ cài đặt sẽ xóa nội dung trong thư mục: 
 %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Uninstall</source>
        <translation>Gỡ cài đặt</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>ZivivodeUpdateWindow</name>
    <message>
        <location filename="../../uiassets/qml/ZivivodeUpdateWindow/ZivivodeUpdateWindow.qml" line="+26"/>
        <source>Progress: %1% </source>
        <translation>Tiến độ: %1% </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Downloading launcher update</source>
        <translation>Đang tải xuống bản cập nhật trình khởi chạy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unpacking launcher update</source>
        <translation>Đang giải nén bản cập nhật trình khởi chạy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checking for updates</source>
        <translation>Đang kiểm tra bản cập nhật</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Update</source>
        <translation>Cập nhật</translation>
    </message>
</context>
</TS>
