/*
 * Builds the shop's addresses, fetches the goods list over HTTP and puts payment pages in front of
 * the user. A goods request runs from goodsListQuery through a blocking libcurl POST to
 * ParseGoodsList, and its outcome comes back as a code with a text. A payment page runs from an
 * address builder to openOnThread, whose detached thread calls RunPaymentWindow on copies of the
 * settings and strings, so it never refers back to the ShopClient. The goods list and the first
 * page are signed here, each with its own key from the settings; the second page carries a
 * signature supplied by the caller.
 */
#include "shopclient.h"

#include "browser/cxwebbrowser.h"
#include "common/curlsupport.h"
#include "common/sdklog.h"
#include "common/textconv.h"
#include "download/md5.h"
#include "platform/processlauncher.h"

#include <curl/curl.h>
#include <json/json.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <cerrno>
#include <sys/stat.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace PelkoZivivodeSDK {

namespace {

constexpr const char *kArea = "shop";

// Write callback for libcurl, which may call it many times for one answer, so the data is
// appended. Returning any number other than the bytes offered would make libcurl abort the
// transfer.
size_t appendToString(char *data, size_t size, size_t count, void *target)
{
    static_cast<std::string *>(target)->append(data, size * count);
    return size * count;
}

std::string upper(std::string text)
{
    // The parameter is unsigned char because std::toupper is undefined for negative values, which
    // a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

// JsonCpp marks StyledWriter as deprecated, so the warning is silenced just around its use. Its
// layout ends up in the text ParseGoodsList returns: an empty list becomes "[]" and a line break.
std::string styledJson(const Json::Value &value)
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    Json::StyledWriter writer; // three-space indentation, ending with a line break
    return writer.write(value);
#pragma GCC diagnostic pop
}

} // namespace

ShopClient::ShopClient(SdkSettings settings)
    : m_settings(std::move(settings))
{
}

// Pairs are joined in the order given, with no separators and no sorting, so the caller's order is
// part of the signature. {gameId, 7}, {lang, en} and the key "k" hash the text "gameId7langenk".
std::string ShopClient::signature(const std::vector<std::pair<std::string, std::string>> &params, const std::string &key)
{
    std::string text;
    for (const auto &p : params)
        text += p.first + p.second;
    text += key;
    return upper(Md5::ofText(text));
}

std::string ShopClient::goodsListQuery(const PaymentParams &params, const std::string &language,
                                       const std::string &goodsType) const
{
    // The signed order differs from the order in the query below; reordering these pairs changes
    // the signature.
    const std::string sign = signature(
        {{"gameId", params.gameIdText}, {"lang", language}, {"sdkGoodsType", goodsType}, {"userId", params.userId}},
        m_settings.goodsKey);
    using CurlSupport::escape;
    return "gameId=" + escape(params.gameIdText) + "&userId=" + escape(params.userId) + "&sdkGoodsType="
        + escape(goodsType) + "&lang=" + escape(language) + "&sign=" + sign;
}

ShopClient::GoodsList ShopClient::FetchGoodsList(const PaymentParams &params, const std::string &language,
                                                 const std::string &goodsType) const
{
    GoodsList result;
    // Each return before the answer is parsed reports this -1.
    result.code = -1;
    if (!CurlSupport::globalInit()) {
        SdkLog::write(kArea, "libcurl cannot be initialised");
        return result;
    }
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) {
        SdkLog::write(kArea, "no HTTP request could be made");
        return result;
    }
    const std::string query = goodsListQuery(params, language, goodsType);
    const std::string url = m_settings.goodsBase() + "getGoodsListForSDK?" + query;
    std::string body; // this request's own answer
    // Starts out empty so that the log line can tell whether libcurl wrote a detailed message or
    // the generic text for the code is needed.
    char error[CURL_ERROR_SIZE] = {};
    CurlSupport::applyDefaults(curl.get(), m_settings.caFile);
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, m_settings.shopTimeoutSeconds);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &appendToString);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(curl.get(), CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(curl.get(), CURLOPT_POST, 1L);
    // The size has to be set before CURLOPT_COPYPOSTFIELDS, which uses it to decide how many bytes
    // to copy.
    curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDSIZE, long(query.size()));
    curl_easy_setopt(curl.get(), CURLOPT_COPYPOSTFIELDS, query.c_str());
    const CURLcode rc = curl_easy_perform(curl.get());
    if (rc != CURLE_OK) {
        SdkLog::write(kArea, std::string("curl_easy_perform() failed: ") + (*error ? error : curl_easy_strerror(rc)));
        return result;
    }
    result = ParseGoodsList(body);
    if (result.code != 0)
        SdkLog::write(kArea, "the goods list answer is not JSON (" + std::to_string(body.size()) + " bytes)");
    return result;
}

ShopClient::GoodsList ShopClient::ParseGoodsList(const std::string &body)
{
    GoodsList result;
    Json::CharReaderBuilder builder;
    // Strict mode turns down JSON with comments, so "{} // x" gives -4. It must be set before
    // newCharReader, which takes over the settings as they are at that moment.
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    if (!reader->parse(body.data(), body.data() + body.size(), &root, &errors) || !(root.isObject() || root.isArray())) {
        result.code = -4;
        return result;
    }
    result.code = 0;
    // An object lacking one of the three members, or an array root, still counts as JSON: code 0
    // with an empty text. The value of msgcode is not looked at.
    if (root.isObject() && root.isMember("msgcode") && root.isMember("msg") && root.isMember("list"))
        result.text = "{\"goodslist\":" + styledJson(root["list"]) + "}";
    return result;
}

std::string ShopClient::firstPageAddress(const PaymentParams &p, const std::string &shopLanguage) const
{
    // Just the exact text "zh_tw" is rewritten. The rewritten value is both signed and sent, so
    // the two agree.
    const std::string language = shopLanguage == "zh_tw" ? std::string("zh-TW") : shopLanguage;
    const std::string sign = signature({{"gameId", p.gameIdText},
                                        {"goodsId", p.goodsId},
                                        {"lang", language},
                                        {"requestSource", "sdk"},
                                        {"roleId", p.roleId},
                                        {"serverId", p.serverId},
                                        {"userId", p.userId},
                                        {"userName", p.userName}},
                                       m_settings.paymentKey);
    using CurlSupport::escape;
    return m_settings.paymentBase() + "sdk.html?gameId=" + escape(p.gameIdText) + "&goodsId=" + escape(p.goodsId)
        + "&amount=" + std::to_string(p.amount) + "&lang=" + escape(language) + "&userId=" + escape(p.userId)
        + "&userName=" + escape(p.userName) + "&nudSign=" + sign + "&requestSource=sdk" + "&serverId="
        + escape(p.serverId) + "&roleId=" + escape(p.roleId);
}

// Nothing is signed or rewritten here: the language and the signature go out as given, apart from
// the percent-encoding.
std::string ShopClient::secondPageAddress(const SecondPageParams &p) const
{
    using CurlSupport::escape;
    return m_settings.paymentBase() + "sdk.html?sign=" + escape(p.sign) + "&userID=" + escape(p.userId)
        + "&lang=" + escape(p.language) + "&gameID=" + escape(p.gameIdText) + "&currency=" + escape(p.currency)
        + "&orderID=" + escape(p.orderId) + "&goodsData=" + escape(p.goodsData);
}

void ShopClient::ShowPaymentPage(const PaymentParams &params, const std::string &language) const
{
    openOnThread(m_settings, firstPageAddress(params, language), "Content-Type: application/x-www-form-urlencoded\r\n");
}

void ShopClient::ShowPaymentPage2(const SecondPageParams &params) const
{
    openOnThread(m_settings, secondPageAddress(params), "Content-Type:application/x-www-form-urlencoded");
}

void ShopClient::openOnThread(const SdkSettings &settings, const std::string &address, const std::string &headers)
{
    try {
        // The lambda captures copies because the detached thread outlives this call and possibly
        // the caller's strings. std::thread throws when no thread can be started; that is logged
        // and the caller is not told.
        std::thread([settings, address, headers] { RunPaymentWindow(settings, address, headers); }).detach();
    } catch (const std::system_error &e) {
        SdkLog::write(kArea, std::string("no thread for the payment page: ") + e.what());
    }
}

// Blocks its thread. An empty address is the one case with a code other than 0; a browser that
// could not be started is logged and also gives 0.
int32_t ShopClient::RunPaymentWindow(const SdkSettings &settings, const std::string &address, const std::string &headers)
{
    if (address.empty())
        return 20001;
    CXWebBrowser browser(settings.browserProgramPath());
    if (browser.Attach("DRAVO", 120, 120, 881, 522)) {
        // The converted strings are temporaries, so these pointers are valid only until Navigate
        // returns.
        browser.Navigate(TextConv::toUtf16(address).c_str(), TextConv::toUtf16(headers).c_str());
        browser.waitClosed();
        return 0;
    }
    // No browser window program: the user's own browser shows the page.
    SdkLog::write(kArea, "no browser window program; the payment page opens in the user's browser");
    std::string error;
    const pid_t pid = ProcessLauncher::start({"xdg-open", address}, &error, true);
    if (pid < 0) {
        SdkLog::write(kArea, "Can't open DRAVO PAYMENT page! " + error);
        return 0;
    }
    int status = 0;
    // Collects the child so that it does not stay a zombie. A wait interrupted by a signal is
    // repeated; its exit status is not used.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return 0;
}

} // namespace PelkoZivivodeSDK
