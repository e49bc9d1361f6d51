#pragma once
// The one error type of the core: its text is the clerk's Turkish message, shown as it is.
#include <stdexcept>
#include <string>

namespace qx {

class Hata : public std::runtime_error {
public:
    explicit Hata(const std::string& mesaj) : std::runtime_error(mesaj) {}
};

}  // namespace qx
