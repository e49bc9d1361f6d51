/*
 * Reads a secret from an environment variable or, failing that, from an interactive terminal with
 * echo turned off. With neither a variable nor a terminal, it throws the caller's message.
 */
#include "GizliGirdi.h"

#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "foundation/Hata.h"

namespace qxcli {

std::string gizliMetinAl(const char* ortam, const char* istem, const std::string& yokMesaji) {
    if (const char* s = std::getenv(ortam)) return s;
    if (!::isatty(STDIN_FILENO)) throw qx::Hata(yokMesaji);
    std::fprintf(stderr, "%s: ", istem);
    std::fflush(stderr);
    termios eski{};
    const bool ayarli = ::tcgetattr(STDIN_FILENO, &eski) == 0;
    if (ayarli) {
        termios yeni = eski;
        yeni.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSANOW, &yeni);
    }
    std::string s;
    for (int c; (c = std::fgetc(stdin)) != EOF && c != '\n';) s += static_cast<char>(c);
    // The old terminal settings are restored before the newline is written, since the user's Enter
    // was not echoed.
    if (ayarli) ::tcsetattr(STDIN_FILENO, TCSANOW, &eski);
    std::fprintf(stderr, "\n");
    return s;
}

}  // namespace qxcli
