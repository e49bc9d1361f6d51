/*
 * Stores and checks the program password in the first row of SabitBil.DB with libsodium. oku reads
 * ProgKulSifresi, plus the hash column when the schema has it, and hashliMi decides which form is
 * stored. yaz writes the marker and the hash to the row with the lowest rowid in one transaction.
 * SifreyiGuvenliSakla and SifreBelirle add the hash column through AlanEkle before writing.
 * SifreDogruMu verifies against the hash when there is one and otherwise compares the stored text.
 */
#include "shell/Sifre.h"

#include <sodium.h>

#include "foundation/Hata.h"
#include "shell/Yukseltme.h"
#include "store/Depo.h"

namespace qx {

namespace {

void sodyumHazirla() {
    // sodium_init returns 1 when already initialised, so calling it before every libsodium use is
    // harmless. Only a negative result is a failure.
    if (sodium_init() < 0) throw Hata("Şifreleme kitaplığı başlatılamadı.");
}

struct SifreSatiri {
    bool var = false;
    std::string sifre, ozet;
};

// A missing table or an empty table leaves var false. The hash column is looked up in the schema
// first, so tables that predate it still read.
SifreSatiri oku(Depo& bordro) {
    SifreSatiri s;
    if (!bordro.varMi("SabitBil.DB")) return s;
    const bool ozetVar = bordro.sema("SabitBil.DB").alan(kSifreOzetiAlani) != nullptr;
    const auto r = bordro.sorgu(std::string("SELECT ProgKulSifresi") +
                                (ozetVar ? std::string(", ") + kSifreOzetiAlani : "") +
                                " FROM \"SabitBil.DB\" ORDER BY rowid LIMIT 1");
    if (r.bosMu()) return s;
    s.var = true;
    s.sifre = r.satirlar[0][0].metin();
    if (ozetVar) s.ozet = r.satirlar[0][1].metin();
    return s;
}

void yaz(Depo& bordro, const std::string& isaret, const std::string& ozet) {
    Depo::Islem islem(bordro, {"SabitBil.DB"});
    const int n = bordro.calistir(
        std::string("UPDATE \"SabitBil.DB\" SET ProgKulSifresi = :Isaret, ") + kSifreOzetiAlani +
            " = :Ozet WHERE rowid = (SELECT min(rowid) FROM \"SabitBil.DB\")",
        {{"Isaret", Deger(isaret)}, {"Ozet", ozet.empty() ? Deger() : Deger(ozet)}});
    // No rows updated means SabitBil.DB has no row; this throws before onayla.
    if (n == 0) throw Hata("Şifre saklanamadı: sabit bilgiler tablosunda (SabitBil.DB) kayıt yok.");
    islem.onayla();
}

// The marker counts only together with a hash; the marker text alone is an old clear-text
// password that happens to read the same, and is converted like any other.
bool hashliMi(const SifreSatiri& s) { return s.sifre == kSifreIsareti && !s.ozet.empty(); }

bool esitMi(std::string_view a, std::string_view b) {
    // sodium_memcmp needs equal lengths. Comparing lengths first reveals only the length, and the
    // bytes are compared in constant time.
    if (a.size() != b.size()) return false;
    return sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

std::string sifreOzeti(std::string_view sifre) {
    sodyumHazirla();
    char out[crypto_pwhash_STRBYTES];
    // The output string is null-terminated and carries the salt and the cost parameters, so
    // verification needs nothing else. A failure is reported as lack of memory.
    if (crypto_pwhash_str(out, sifre.data(), sifre.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw Hata("Şifre saklanamadı: bellek yetersiz.");
    return out;
}

bool sifreOzetiUyarMi(const std::string& ozet, std::string_view sifre) {
    sodyumHazirla();
    // An empty hash never matches, whatever was typed.
    if (ozet.empty()) return false;
    return crypto_pwhash_str_verify(ozet.c_str(), sifre.data(), sifre.size()) == 0;
}

bool SifreyiGuvenliSakla(Depo& bordro) {
    if (!bordro.varMi("SabitBil.DB")) return false;
    AlanEkle(bordro,
             std::string("ALTER TABLE \"SabitBil.DB\"  ADD ") + kSifreOzetiAlani + " CHAR(128)");
    const SifreSatiri s = oku(bordro);
    // Returns false when there is nothing to convert: no row, no password, or already hashed.
    if (!s.var || s.sifre.empty() || hashliMi(s)) return false;
    yaz(bordro, kSifreIsareti, sifreOzeti(s.sifre));
    return true;
}

void SifreBelirle(Depo& bordro, std::string_view yeniSifre) {
    if (!bordro.varMi("SabitBil.DB"))
        throw Hata("Sabit bilgiler tablosu (SabitBil.DB) bulunamadı.");
    AlanEkle(bordro,
             std::string("ALTER TABLE \"SabitBil.DB\"  ADD ") + kSifreOzetiAlani + " CHAR(128)");
    if (yeniSifre.empty())
        yaz(bordro, "", "");
    else
        yaz(bordro, kSifreIsareti, sifreOzeti(yeniSifre));
}

bool SifreDogruMu(Depo& bordro, std::string_view girilen) {
    const SifreSatiri s = oku(bordro);
    // Without a table or row, s.sifre is empty, so only an empty entry is accepted.
    if (hashliMi(s)) return sifreOzetiUyarMi(s.ozet, girilen);
    // Not converted yet (the table could not be written): the old comparison.
    return esitMi(s.sifre, girilen);
}

}  // namespace qx
