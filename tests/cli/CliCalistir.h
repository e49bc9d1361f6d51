#pragma once
// The short names some command tests use for running the built qxbordro-cli.
#include <string>

#include "cli/Calistir.h"

namespace cli_testi {

using Sonuc = qxtest::Cikti;

inline Sonuc cli(const std::string& argumanlar) { return qxtest::calistir(argumanlar); }

}  // namespace cli_testi
