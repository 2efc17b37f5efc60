/*
 * Produces the settings by laying the values of a JSON file over the defaults in the struct.
 * load() picks the file and reads it, then fromJson() parses it and copies each key that has the
 * expected type. Every failure ends in the built-in values, so callers get a usable object and
 * learn of trouble only through the log or the ok flag.
 */
#include "sdksettings.h"

#include "fileutil.h"
#include "sdklog.h"

#include <json/json.h>

#include <cstdlib>
#include <memory>

namespace PelkoZivivodeSDK {

std::string SdkSettings::browserProgramPath() const
{
    if (!browserProgram.empty())
        return browserProgram;
    return FileUtil::moduleDir() + "/pelko-browser-window";
}

SdkSettings SdkSettings::fromJson(const std::string &json, bool *ok)
{
    SdkSettings s;
    Json::CharReaderBuilder builder;
    Json::Value root;
    std::string errors;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    // Valid JSON such as an array also counts as a failure here, because the look-ups by key below
    // need an object.
    const bool parsed = reader->parse(json.data(), json.data() + json.size(), &root, &errors) && root.isObject();
    if (ok)
        *ok = parsed;
    if (!parsed)
        return s;
    // A key that is absent or not a string leaves the default in place, while an empty string does
    // replace it.
    auto text = [&](const char *key, std::string &target) {
        if (root[key].isString())
            target = root[key].asString();
    };
    text("shop_origin", s.shopOrigin);
    text("goods_key", s.goodsKey);
    text("payment_key", s.paymentKey);
    text("package_base", s.packageBase);
    text("browser_program", s.browserProgram);
    text("ca_file", s.caFile);
    // Zero, negative and fractional values such as 1.5 keep the default of 20.
    if (root["shop_timeout_seconds"].isIntegral() && root["shop_timeout_seconds"].asInt64() > 0)
        s.shopTimeoutSeconds = long(root["shop_timeout_seconds"].asInt64());
    // goodsBase() and paymentBase() add their own slash, so an origin ending in "//" loses both
    // here.
    while (!s.shopOrigin.empty() && s.shopOrigin.back() == '/')
        s.shopOrigin.pop_back();
    return s;
}

SdkSettings SdkSettings::load()
{
    const char *override = std::getenv("PELKO_SDK_SETTINGS");
    const std::string path = override && *override ? std::string(override)
                                                   : FileUtil::moduleDir() + "/PelkoZivivodeSDK.json";
    std::string data;
    bool missing = false;
    if (!FileUtil::readFile(path, data, &missing)) {
        // A missing file is a normal set-up and stays silent; only one that exists but cannot be
        // read is logged.
        if (!missing)
            SdkLog::write("settings", "cannot read " + path + "; built-in values apply");
        return SdkSettings();
    }
    bool ok = false;
    SdkSettings s = fromJson(data, &ok);
    if (!ok)
        SdkLog::write("settings", path + " is not a JSON object; built-in values apply");
    return s;
}

} // namespace PelkoZivivodeSDK
