<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="vi_VN" sourcelanguage="en">
<context>
    <name>AboutSection</name>
    <message>
        <source>Show license</source>
        <translation>Xem giấy phép</translation>
    </message>
</context>
<context>
    <name>AccountSection</name>
    <message>
        <source>Username</source>
        <translation>Tên người dùng</translation>
    </message>
    <message>
        <source>Hide email</source>
        <translation>Ẩn email</translation>
    </message>
    <message>
        <source>Social accounts</source>
        <translation>Tài khoản mạng xã hội</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Làm mới</translation>
    </message>
    <message>
        <source>Name is missing</source>
        <translation>Chưa có tên</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Ngắt kết nối</translation>
    </message>
    <message>
        <source>Add social network</source>
        <translation>Thêm mạng xã hội</translation>
    </message>
    <message>
        <source>Add another network</source>
        <translation>Thêm mạng xã hội khác</translation>
    </message>
</context>
<context>
    <name>AdvertisingBanner</name>
    <message>
        <source>%1d %2h %3m </source>
        <translation>%1 ngày %2 giờ %3 phút </translation>
    </message>
</context>
<context>
    <name>AskPermissionsWindow</name>
    <message>
        <source>Allow</source>
        <translation>Cho phép</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Từ chối</translation>
    </message>
    <message>
        <source>You need to allow Zivivode to make changes to your PC in order to operate correctly. Clicking &lt;strong&gt;Allow&lt;/strong&gt; will redirect you to the User Account Control window to enable the changes. Clicking &lt;strong&gt;Discard&lt;/strong&gt; will close Zivivode.</source>
        <translation>Để hoạt động bình thường, Zivivode cần được bạn cho phép thực hiện thay đổi trên máy tính. Nhấp &lt;strong&gt;Cho phép&lt;/strong&gt; để chuyển đến cửa sổ Kiểm soát Tài khoản Người dùng và chấp thuận các thay đổi. Nếu nhấp &lt;strong&gt;Từ chối&lt;/strong&gt;, Zivivode sẽ đóng.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Thông tin</translation>
    </message>
</context>
<context>
    <name>BasePart</name>
    <message>
        <source>Sign in with %1</source>
        <translation>Đăng nhập bằng %1</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Tên người dùng</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Ghi nhớ đăng nhập</translation>
    </message>
    <message>
        <source>LOADING</source>
        <translation>ĐANG TẢI</translation>
    </message>
    <message>
        <source>SIGN IN</source>
        <translation>ĐĂNG NHẬP</translation>
    </message>
<message>
        <source>Enter at least %1 characters</source>
        <extracomment>Under the password field; %1 is 6.</extracomment>
        <translation>Nhập ít nhất %1 ký tự</translation>
    </message>
    </context>
<context>
    <name>DisconnectAccountWindow</name>
    <message>
        <source>Disconnect account</source>
        <translation>Ngắt kết nối tài khoản</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect your %1 account from Zivivode?</source>
        <translation>Bạn có chắc muốn ngắt kết nối tài khoản %1 khỏi Zivivode không?</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Ngắt kết nối</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>DravoLoginWindow</name>
    <message>
        <source>Check your Dravo client</source>
        <translation>Hãy kiểm tra ứng dụng Dravo</translation>
    </message>
</context>
<context>
    <name>Dummy</name>
    <message>
        <source>There are no games yet. Please come back later.</source>
        <translation>Hiện chưa có trò chơi nào. Vui lòng quay lại sau.</translation>
    </message>
</context>
<context>
    <name>ErrorReportWindow</name>
    <message>
        <source>Error report</source>
        <translation>Báo cáo lỗi</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>Sending error data</source>
        <translation>Đang gửi dữ liệu lỗi</translation>
    </message>
    <message>
        <source>A fatal error has occured. The application will be closed.</source>
        <translation>Đã xảy ra lỗi nghiêm trọng. Ứng dụng sẽ đóng.</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>Báo cáo sự cố</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>ErrorWindow</name>
    <message>
        <source>Authorization error. Please log in once again.</source>
        <translation>Lỗi ủy quyền. Vui lòng đăng nhập lại.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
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
        <translation>Lỗi</translation>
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
        <translation>Đang tải thông tin quyền truy cập trò chơi...</translation>
    </message>
</context>
<context>
    <name>GameComponent</name>
    <message>
        <source>Please close the following applications and try to repair the game once again:</source>
        <translation>Vui lòng đóng các ứng dụng sau và thử sửa chữa trò chơi lại:</translation>
    </message>
    <message>
        <source>Please close the following applications and try to uninstall the game once again:</source>
        <translation>Vui lòng đóng các ứng dụng sau và thử gỡ cài đặt trò chơi lại:</translation>
    </message>
    <message>
        <source>Game files are being removed right now. Please try to uninstall the game again in a moment.</source>
        <translation>Các tệp trò chơi đang được xóa. Vui lòng thử gỡ cài đặt trò chơi lại sau giây lát.</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>CÀI ĐẶT</translation>
    </message>
    <message>
        <source>BUSY</source>
        <translation>VUI LÒNG CHỜ</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>CHƠI</translation>
    </message>
    <message>
        <source>IN GAME</source>
        <translation>ĐANG CHƠI</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>CẬP NHẬT</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Mua</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Đang xử lý</translation>
    </message>
    <message>
        <source>UNDER MAINTENANCE</source>
        <translation>ĐANG BẢO TRÌ</translation>
    </message>
    <message>
        <source>PLAY IN STEAM</source>
        <translation>CHƠI TRÊN STEAM</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Đang kiểm tra bản cập nhật...</translation>
    </message>
    <message>
        <source>Applying patch: %1%</source>
        <translation>Đang áp dụng bản vá: %1%</translation>
    </message>
    <message>
        <source>Applying patches, %1 of %2: %3%</source>
        <translation>Đang áp dụng bản vá %1/%2: %3%</translation>
    </message>
    <message>
        <source>Uninstalling: %1%</source>
        <translation>Đang gỡ cài đặt: %1%</translation>
    </message>
    <message>
        <source>Extracting: %1% %2 Mb remaining</source>
        <translation>Đang giải nén: %1%, còn %2 MB</translation>
    </message>
    <message>
        <source>Verifying files: %1%</source>
        <translation>Đang kiểm tra tệp: %1%</translation>
    </message>
    <message>
        <source>Repairing data: %1 MB remaining</source>
        <translation>Đang sửa chữa dữ liệu: còn %1 MB</translation>
    </message>
    <message>
        <source>Downloading: %1 of %2 MB at %3 %4, peers: %5, seeds: %6</source>
        <translation>Đang tải xuống: %1/%2 MB, %3 %4, peer: %5, seed: %6</translation>
    </message>
    <message>
        <source>Downloading: %1 of %2 MB, at %3 %4</source>
        <translation>Đang tải xuống: %1/%2 MB, %3 %4</translation>
    </message>
    <message>
        <source>kbit/s</source>
        <translation>kbps</translation>
    </message>
    <message>
        <source>Mbit/s</source>
        <translation>Mbps</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Hỗ trợ</translation>
    </message>
    <message>
        <source>Terms of service</source>
        <translation>Điều khoản dịch vụ</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Chính sách quyền riêng tư</translation>
    </message>
    <message>
        <source>The game is already running under your account. Please change the password if you didn’t run the game.</source>
        <translation>Trò chơi đang chạy trên tài khoản của bạn. Nếu không phải bạn khởi chạy, hãy đổi mật khẩu.</translation>
    </message>
    <message>
        <source>Redeem key</source>
        <translation>Kích hoạt mã</translation>
    </message>
</context>
<context>
    <name>GameInstallWindow</name>
    <message>
        <source>You cannot install the game to the folder that already contains files. Please select another disk or clear the current folder.</source>
        <translation>Không thể cài đặt trò chơi vào thư mục đã có tệp. Vui lòng chọn ổ đĩa khác hoặc dọn trống thư mục hiện tại.</translation>
    </message>
    <message>
        <source>You do not have permission to install the game into the selected folder. Select another disk or run Zivivode as an administrator.</source>
        <translation>Bạn không có quyền cài đặt trò chơi vào thư mục đã chọn. Hãy chọn ổ đĩa khác hoặc chạy Zivivode với quyền quản trị viên.</translation>
    </message>
    <message>
        <source>Something impossible happened</source>
        <translation>Đã xảy ra điều không thể</translation>
    </message>
    <message>
        <source>Installation path</source>
        <translation>Thư mục cài đặt</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Duyệt</translation>
    </message>
    <message>
        <source>Create a shortcut in the Start Menu</source>
        <translation>Tạo lối tắt trong menu Start</translation>
    </message>
    <message>
        <source>Create a menu entry</source>
        <translation>Tạo mục trong menu</translation>
    </message>
    <message>
        <source>Required disk space</source>
        <translation>Dung lượng đĩa cần thiết</translation>
    </message>
    <message>
        <source>Getting data size...</source>
        <translation>Đang xác định dung lượng dữ liệu...</translation>
    </message>
    <message>
        <source>Data size unknown</source>
        <translation>Không rõ dung lượng dữ liệu</translation>
    </message>
    <message>
        <source>(available %1)</source>
        <translation>(còn trống %1)</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Select installation path</source>
        <translation>Chọn thư mục cài đặt</translation>
    </message>
</context>
<context>
    <name>GameStartErrorWindow</name>
    <message>
        <source>A connection error occurred. Please check your network devices and start the game again.</source>
        <translation>Đã xảy ra lỗi kết nối. Vui lòng kiểm tra thiết bị mạng và khởi động lại trò chơi.</translation>
    </message>
    <message>
        <source>The executable file of the game is not defined. Please contact support.</source>
        <translation>Chưa xác định tệp thực thi của trò chơi. Vui lòng liên hệ bộ phận hỗ trợ.</translation>
    </message>
    <message>
        <source>The executable file of the game was not found. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>Không tìm thấy tệp thực thi của trò chơi. Vui lòng xác minh tính toàn vẹn của tệp trò chơi trong Steam hoặc liên hệ bộ phận hỗ trợ.</translation>
    </message>
    <message>
        <source>The defined executable file is invalid. Please contact support.</source>
        <translation>Tệp thực thi được chỉ định không hợp lệ. Vui lòng liên hệ bộ phận hỗ trợ.</translation>
    </message>
    <message>
        <source>An unexpected error occurred when starting the game. Please verify integrity of the game files in Steam or contact support.</source>
        <translation>Đã xảy ra lỗi không mong muốn khi khởi động trò chơi. Vui lòng xác minh tính toàn vẹn của tệp trò chơi trong Steam hoặc liên hệ bộ phận hỗ trợ.</translation>
    </message>
</context>
<context>
    <name>GameUpdateNotification</name>
    <message>
        <source>A new game version is available.</source>
        <translation>Đã có phiên bản mới của trò chơi.</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Cập nhật ngay</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Để sau</translation>
    </message>
</context>
<context>
    <name>GameUpdateWindow</name>
    <message>
        <source>0 bytes</source>
        <translation>0 byte</translation>
    </message>
    <message>
        <source>Update game</source>
        <translation>Cập nhật trò chơi</translation>
    </message>
    <message>
        <source> An update (%1) is available for this game.</source>
        <translation> Đã có bản cập nhật (%1) cho trò chơi này.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Cập nhật ngay</translation>
    </message>
</context>
<context>
    <name>GeneralSection</name>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Hệ thống</translation>
    </message>
    <message>
        <source>Hide launcher in tray</source>
        <translation>Ẩn trình khởi chạy xuống khay hệ thống</translation>
    </message>
    <message>
        <source>Use hardware acceleration</source>
        <translation>Dùng tăng tốc phần cứng</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Tài khoản</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Ghi nhớ đăng nhập</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Tải xuống</translation>
    </message>
    <message>
        <source>Use a P2P connection</source>
        <translation>Dùng kết nối P2P</translation>
    </message>
    <message>
        <source>Update game when launcher starts</source>
        <translation>Cập nhật trò chơi khi mở trình khởi chạy</translation>
    </message>
</context>
<context>
    <name>HTMLGamePage</name>
    <message>
        <source>Could not load the page content.</source>
        <translation>Không thể tải nội dung trang.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Thử lại</translation>
    </message>
</context>
<context>
    <name>HTMLTab</name>
    <message>
        <source>Could not load the page content.</source>
        <translation>Không thể tải nội dung trang.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Thử lại</translation>
    </message>
</context>
<context>
    <name>HomeComponent</name>
    <message>
        <source>Could not load the page content.
Please try again later.</source>
        <translation>Không thể tải nội dung trang.
Vui lòng thử lại sau.</translation>
    </message>
</context>
<context>
    <name>JwtLoginWindow</name>
    <message>
        <source>Authentication failed.
Details: %1.</source>
        <translation>Xác thực không thành công.
Chi tiết: %1.</translation>
    </message>
    <message>
        <source>Close Zivivode</source>
        <translation>Đóng Zivivode</translation>
    </message>
    <message>
        <source>Loading game access details...</source>
        <translation>Đang tải thông tin quyền truy cập trò chơi...</translation>
    </message>
</context>
<context>
    <name>LicenseWindow</name>
    <message>
        <source>License agreement</source>
        <translation>Giấy phép</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
</context>
<context>
    <name>LoginContextMenu</name>
    <message>
        <source>Mail.ru ID #</source>
        <translation>Mail.ru ID #</translation>
    </message>
    <message>
        <source>User ID #</source>
        <translation>ID người dùng #</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Trực tuyến</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Vắng mặt</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Đăng xuất</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>You need to solve the CAPTCHA to continue</source>
        <translation>Bạn cần hoàn thành CAPTCHA để tiếp tục</translation>
    </message>
    <message>
        <source>Incorrect email/username or password.</source>
        <translation>Email/tên người dùng hoặc mật khẩu không đúng.</translation>
    </message>
    <message>
        <source>Account not activated. Please confirm the email.</source>
        <translation>Tài khoản chưa được kích hoạt. Vui lòng xác nhận email.</translation>
    </message>
    <message>
        <source>Signing in via username/password not allowed.</source>
        <translation>Không cho phép đăng nhập bằng tên người dùng và mật khẩu.</translation>
    </message>
    <message>
        <source>User banned.</source>
        <translation>Người dùng đã bị cấm.</translation>
    </message>
    <message>
        <source>Social authentication failed.</source>
        <translation>Đăng nhập qua mạng xã hội không thành công.</translation>
    </message>
    <message>
        <source>There was a problem with your request: '%1'. Please try again.</source>
        <translation>Đã xảy ra sự cố với yêu cầu của bạn: “%1”. Vui lòng thử lại.</translation>
    </message>
    <message>
        <source>Please read and accept the Privacy Policy opened in your browser and sign in again.</source>
        <translation>Vui lòng đọc và chấp nhận Chính sách quyền riêng tư đã mở trong trình duyệt, sau đó đăng nhập lại.</translation>
    </message>
    <message>
        <source>If the page does not open automatically, please copy and paste the link into the browser.</source>
        <translation>Nếu trang không tự động mở, vui lòng sao chép liên kết và dán vào trình duyệt.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Thông tin</translation>
    </message>
    <message>
        <source>Could not open the link. Please try again and follow the instructions in the window that appears.</source>
        <translation>Không thể mở liên kết. Vui lòng thử lại và làm theo hướng dẫn trong cửa sổ hiện ra.</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Quên mật khẩu?</translation>
    </message>
    <message>
        <source>Create an account</source>
        <translation>Tạo tài khoản</translation>
    </message>
    <message>
        <source>Some games are not available for playing due to maintenance</source>
        <translation>Một số trò chơi tạm thời không thể chơi do đang bảo trì</translation>
    </message>
</context>
<context>
    <name>MailruLoginWindow</name>
    <message>
        <source>Authentication in progress</source>
        <translation>Đang xác thực</translation>
    </message>
    <message>
        <source>Check your Mail.ru client</source>
        <translation>Hãy kiểm tra ứng dụng Mail.ru</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Please close the following applications and try to update the game once again:</source>
        <translation>Vui lòng đóng các ứng dụng sau và thử cập nhật trò chơi lại:</translation>
    </message>
    <message>
        <source>Could not install the game. Please check your internet connection and try again.</source>
        <translation>Không thể cài đặt trò chơi. Vui lòng kiểm tra kết nối internet và thử lại.</translation>
    </message>
    <message>
        <source>Game installation failed with error
%1
Please, try again.</source>
        <translation>Cài đặt trò chơi không thành công do lỗi:
%1
Vui lòng thử lại.</translation>
    </message>
    <message>
        <source>Game starting failed with error: Invalid game URL. Please contact support.</source>
        <translation>Không thể khởi động trò chơi: URL trò chơi không hợp lệ. Vui lòng liên hệ bộ phận hỗ trợ.</translation>
    </message>
    <message>
        <source>Can’t close launcher while game is running</source>
        <translation>Không thể đóng trình khởi chạy khi trò chơi đang chạy</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tiếp tục</translation>
    </message>
    <message>
        <source>Additional software is required to proceed with game installation. Clicking &lt;strong&gt;Continue&lt;/strong&gt; will redirect you to the User Account Control window to enable additional software installation.</source>
        <translation>Cần cài thêm phần mềm bổ sung để tiếp tục cài đặt trò chơi. Nhấp &lt;strong&gt;Tiếp tục&lt;/strong&gt; để chuyển đến cửa sổ Kiểm soát Tài khoản Người dùng và cho phép cài đặt phần mềm bổ sung.</translation>
    </message>
</context>
<context>
    <name>MainWindowContent</name>
    <message>
        <source>Home</source>
        <translation>Trang chủ</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Thư viện</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Trò chơi</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Tin tức</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Cửa hàng</translation>
    </message>
    <message>
        <source>All news</source>
        <translation>Tất cả tin tức</translation>
    </message>
    <message>
        <source>Extracting</source>
        <translation>Đang giải nén</translation>
    </message>
    <message>
        <source>Repairing</source>
        <translation>Đang sửa chữa</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Đang tải xuống</translation>
    </message>
</context>
<context>
    <name>MaintenanceWindow</name>
    <message>
        <source>You will be able to play the game after maintenance is finished.</source>
        <translation>Bạn có thể chơi sau khi quá trình bảo trì kết thúc.</translation>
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
        <translation>Không thể tải bài viết — vui lòng thử lại sau.</translation>
    </message>
    <message>
        <source>Cannot load the list of news articles — please try again later.</source>
        <translation>Không thể tải danh sách tin tức — vui lòng thử lại sau.</translation>
    </message>
</context>
<context>
    <name>NotEnoughDiskSpaceWindow</name>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>OneNewsScreen</name>
    <message>
        <source>All news</source>
        <translation>Tất cả tin tức</translation>
    </message>
    <message>
        <source>Cannot load the news article — please try again later.</source>
        <translation>Không thể tải bài viết — vui lòng thử lại sau.</translation>
    </message>
</context>
<context>
    <name>OpenUrlExternallyWindow</name>
    <message>
        <source>You will be redirected to the website in a few seconds. If it does not happen automatically, please copy and paste the link into the browser.</source>
        <translation>Bạn sẽ được chuyển đến trang web sau vài giây. Nếu việc này không tự động diễn ra, vui lòng sao chép liên kết và dán vào trình duyệt.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Sao chép liên kết</translation>
    </message>
</context>
<context>
    <name>OptionsButton</name>
    <message>
        <source>Options</source>
        <translation>Tùy chọn</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Cộng đồng</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Hỗ trợ</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Sửa chữa</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Cập nhật</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Gỡ cài đặt</translation>
    </message>
</context>
<context>
    <name>PlatformLoginWindow</name>
    <message>
        <source>Authorization in progress</source>
        <translation>Đang ủy quyền</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Xác thực không thành công.</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Lỗi: </translation>
    </message>
    <message>
        <source>The email could not be sent.</source>
        <translation>Không thể gửi email.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>Enter your email address</source>
        <translation>Nhập địa chỉ email của bạn</translation>
    </message>
    <message>
        <source>Email sent</source>
        <translation>Đã gửi email</translation>
    </message>
    <message>
        <source>We’ll send a confirmation email to this address</source>
        <translation>Chúng tôi sẽ gửi email xác nhận đến địa chỉ này</translation>
    </message>
    <message>
        <source>Please check your email and confirm the registration. 

After that, launch the game again.</source>
        <translation>Vui lòng kiểm tra email và xác nhận đăng ký. 

Sau đó, hãy khởi động lại trò chơi.</translation>
    </message>
    <message>
        <source>Invalid email address</source>
        <translation>Địa chỉ email không hợp lệ</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gửi</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Đang tải...</translation>
    </message>
</context>
<context>
    <name>RedeemWindow</name>
    <message>
        <source>You can't redeem an empty key</source>
        <translation>Không thể kích hoạt mã trống</translation>
    </message>
    <message>
        <source>Key redemption failed. Check if the key is correct or contact support.</source>
        <translation>Kích hoạt mã không thành công. Hãy kiểm tra lại mã hoặc liên hệ bộ phận hỗ trợ.</translation>
    </message>
    <message>
        <source>You have already activated this game package</source>
        <translation>Bạn đã kích hoạt gói trò chơi này rồi</translation>
    </message>
    <message>
        <source>This key is invalid, please try another one</source>
        <translation>Mã này không hợp lệ, vui lòng thử mã khác</translation>
    </message>
    <message>
        <source>Key Redemption</source>
        <translation>Kích hoạt mã</translation>
    </message>
    <message>
        <source>Enter game key</source>
        <translation>Nhập mã trò chơi</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Cảm ơn bạn!</translation>
    </message>
    <message>
        <source>You now own the game. It is ready for installation.</source>
        <translation>Bạn đã sở hữu trò chơi này. Trò chơi đã sẵn sàng để cài đặt.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Đang tải...</translation>
    </message>
    <message>
        <source>Redeem</source>
        <translation>Kích hoạt</translation>
    </message>
</context>
<context>
    <name>RegionsComboBox</name>
    <message>
        <source>Loading...</source>
        <translation>Đang tải...</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Khu vực</translation>
    </message>
    <message>
        <source>Changing region will affect your in-game purchases, characters and game patches</source>
        <translation>Việc đổi khu vực sẽ ảnh hưởng đến các giao dịch mua trong trò chơi, nhân vật và bản vá trò chơi của bạn</translation>
    </message>
</context>
<context>
    <name>RequestRestartWindow</name>
    <message>
        <source>Restart required</source>
        <translation>Cần khởi động lại</translation>
    </message>
    <message>
        <source>Some changes will take effect after you restart launcher.</source>
        <translation>Một số thay đổi sẽ có hiệu lực sau khi bạn khởi động lại trình khởi chạy.</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Khởi động lại</translation>
    </message>
    <message>
        <source>Restart later</source>
        <translation>Để sau</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Âm thanh</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Trò chuyện</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Tài khoản</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Khôi phục mặc định</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Xong</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>SocialLinkingWindow</name>
    <message>
        <source>Connect your social networks
and find friends to play with</source>
        <translation>Kết nối mạng xã hội của bạn
và tìm bạn bè cùng chơi</translation>
    </message>
    <message>
        <source>Connect %1</source>
        <translation>Kết nối %1</translation>
    </message>
    <message>
        <source>Don’t show this window again</source>
        <translation>Không hiển thị lại cửa sổ này</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Bỏ qua</translation>
    </message>
</context>
<context>
    <name>SocialList</name>
    <message>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
</context>
<context>
    <name>StorePage</name>
    <message>
        <source>Forward</source>
        <translation>Tiến</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Làm mới</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>Cannot load Steam overlay</source>
        <translation>Không thể tải lớp phủ Steam</translation>
    </message>
    <message>
        <source>Cannot load store</source>
        <translation>Không thể tải cửa hàng</translation>
    </message>
    <message>
        <source>Please wait — the store will now open without using Steam overlay</source>
        <translation>Vui lòng chờ — cửa hàng sẽ mở mà không dùng lớp phủ Steam</translation>
    </message>
    <message>
        <source>Something went wrong...</source>
        <translation>Đã xảy ra sự cố...</translation>
    </message>
    <message>
        <source>Refresh page</source>
        <translation>Làm mới trang</translation>
    </message>
</context>
<context>
    <name>StoreScreen</name>
    <message>
        <source>Next</source>
        <translation>Tiếp</translation>
    </message>
</context>
<context>
    <name>SystemTrayIcon</name>
    <message>
        <source>Notification</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <source>You can find Zivivode in your system tray now</source>
        <translation>Zivivode hiện đã nằm trong khay hệ thống</translation>
    </message>
</context>
<context>
    <name>UninstallWindow</name>
    <message>
        <source>Uninstall the game?</source>
        <translation>Gỡ cài đặt trò chơi?</translation>
    </message>
    <message>
        <source>Are you sure you want to uninstall %1? 

 Uninstalling the game will clear the content in the folder: 
 %2</source>
        <translation>Bạn có chắc muốn gỡ cài đặt %1 không? 

 Việc gỡ cài đặt sẽ xóa nội dung trong thư mục: 
 %2</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Gỡ cài đặt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>ZivivodeUpdateWindow</name>
    <message>
        <source>Progress: %1% </source>
        <translation>Tiến độ: %1% </translation>
    </message>
    <message>
        <source>Downloading launcher update</source>
        <translation>Đang tải xuống bản cập nhật trình khởi chạy</translation>
    </message>
    <message>
        <source>Unpacking launcher update</source>
        <translation>Đang giải nén bản cập nhật trình khởi chạy</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Đang kiểm tra bản cập nhật</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Cập nhật</translation>
    </message>
</context>
</TS>