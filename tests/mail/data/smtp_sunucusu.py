#!/usr/bin/python3
"""A real SMTP server on 127.0.0.1 for the mail tests (Debian's python3-aiosmtpd).

  smtp_sunucusu.py KLASOR [--tls] [--sure SANIYE]

Writes into KLASOR: "port" (the port it listens on, written last), every received message
as NNN.eml (its bytes as received), and "komutlar.txt" (one line per command the client
reached: EHLO, STARTTLS, AUTH, MAIL, RCPT, DATA). With --tls it makes a throw-away
certificate for 127.0.0.1 (cert.pem, key.pem), offers STARTTLS and requires it before
AUTH and MAIL; without it no STARTTLS is offered but AUTH is, so a client that would send
its password in the clear shows up in the log. Login: kurum@example.org / gizli-parola.
Stops by itself after --sure seconds (default 120), or on SIGTERM.
"""
import os
import signal
import socket
import ssl
import subprocess
import sys
import threading

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult

KULLANICI = b"kurum@example.org"
SIFRE = b"gizli-parola"


def main():
    klasor = sys.argv[1]
    tls = "--tls" in sys.argv
    sure = 120
    if "--sure" in sys.argv:
        sure = int(sys.argv[sys.argv.index("--sure") + 1])
    kilit = threading.Lock()
    sayac = [0]

    def kaydet(satir):
        with kilit:
            with open(os.path.join(klasor, "komutlar.txt"), "a", encoding="utf-8") as f:
                f.write(satir + "\n")

    class Isleyici:
        async def handle_EHLO(self, server, session, envelope, hostname, responses):
            kaydet("EHLO tls=%d" % (1 if session.ssl else 0))
            session.host_name = hostname
            return responses

        def handle_STARTTLS(self, server, session, envelope):
            kaydet("STARTTLS")
            return True

        async def handle_MAIL(self, server, session, envelope, address, mail_options):
            kaydet("MAIL " + address)
            envelope.mail_from = address
            return "250 OK"

        async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
            kaydet("RCPT " + address)
            envelope.rcpt_tos.append(address)
            return "250 OK"

        async def handle_DATA(self, server, session, envelope):
            with kilit:
                sayac[0] += 1
                ad = os.path.join(klasor, "%03d.eml" % sayac[0])
            with open(ad, "wb") as f:
                f.write(envelope.original_content)
            kaydet("DATA %s tls=%d" % (",".join(envelope.rcpt_tos), 1 if session.ssl else 0))
            return "250 Message accepted"

    def dogrula(server, session, envelope, mechanism, auth_data):
        kaydet("AUTH %s tls=%d" % (mechanism, 1 if session.ssl else 0))
        ok = auth_data.login == KULLANICI and auth_data.password == SIFRE
        return AuthResult(success=ok, handled=False)

    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    port = s.getsockname()[1]
    s.close()

    ayar = dict(hostname="127.0.0.1", port=port, authenticator=dogrula)
    if tls:
        sertifika = os.path.join(klasor, "cert.pem")
        anahtar = os.path.join(klasor, "key.pem")
        subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1",
                        "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1,DNS:localhost",
                        "-keyout", anahtar, "-out", sertifika],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        baglam = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        baglam.load_cert_chain(sertifika, anahtar)
        ayar.update(tls_context=baglam, require_starttls=True, auth_require_tls=True)
    else:
        ayar.update(auth_require_tls=False)
    denetci = Controller(Isleyici(), **ayar)
    denetci.start()
    with open(os.path.join(klasor, "port.tmp"), "w") as f:
        f.write(str(port))
    os.rename(os.path.join(klasor, "port.tmp"), os.path.join(klasor, "port"))

    bitti = threading.Event()
    signal.signal(signal.SIGTERM, lambda *a: bitti.set())
    bitti.wait(sure)
    denetci.stop()


if __name__ == "__main__":
    main()
