#pragma once
// Text bound for a bank file leaves the program in the Windows Turkish code page. Inside the
// program text is UTF-8; the conversion happens here, at the edge, and a character the code
// page cannot hold is reported, never replaced or dropped.
#include <iconv.h>

#include <optional>
#include <string>
#include <string_view>

namespace qx {

class Cp1254Cevirici {
  public:
    Cp1254Cevirici();
    ~Cp1254Cevirici();
    Cp1254Cevirici(const Cp1254Cevirici&) = delete;
    Cp1254Cevirici& operator=(const Cp1254Cevirici&) = delete;

    // The cp1254 bytes of a UTF-8 text; nullopt when some character cannot be converted,
    // and then *sorunlu holds that character (UTF-8) for the message.
    std::optional<std::string> cevir(std::string_view utf8, std::string* sorunlu = nullptr);

  private:
    iconv_t cd_;
};

}  // namespace qx
