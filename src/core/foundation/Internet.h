#pragma once
// The internet reachability test the update check and the performance exchange ask first.
#include <optional>
#include <string>
#include <string_view>

namespace qx {

// Asked when no address is given: QXBORDRO_BAKANLIK_ADRESI from the environment, or the
// ministry of education's web site.
inline constexpr const char* kVarsayilanBakanlikAdresi = "http://www.meb.gov.tr";
std::string BakanlikAdresi();

// True when the address answers with HTTP status 200 or 302; false for any other status and
// when no connection can be made. An address without a scheme gets "http://" in front; one
// with a scheme ("https://...") keeps it. No cache, the system's proxy settings, a short
// timeout (connection 5 s, whole request 10 s).
bool InternetVarMi(std::optional<std::string_view> adres = std::nullopt);
// The address InternetVarMi asks: the default when empty, "http://" put in front when it
// carries no scheme.
std::string InternetAdresi(std::optional<std::string_view> adres = std::nullopt);

}  // namespace qx
