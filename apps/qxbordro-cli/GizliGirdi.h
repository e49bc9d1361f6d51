#pragma once
// A secret for a command (a mail account's password): from its environment variable, or
// typed on the terminal without echo. Never from the command line, where other users of
// the machine could read it.
#include <string>

namespace qxcli {

// `ortam` the variable, `istem` the prompt, `yokMesaji` the error without either.
std::string gizliMetinAl(const char* ortam, const char* istem, const std::string& yokMesaji);

}  // namespace qxcli
