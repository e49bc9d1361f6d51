/*
 * Reads and writes the institution row's five bank fields through one table. Each entry pairs a
 * column name, a caption and a member pointer, so reading and writing walk the same columns in the
 * same order. Both functions open the row with kurumSatiriniAc. Writing calls duzenle before the
 * fields and kaydet after them.
 */
#include "bankfiles/BankaBilgisi.h"

#include "foundation/Hata.h"
#include "records/KurumSatiri.h"
#include "store/Depo.h"
#include "store/Imlec.h"

namespace qx {

namespace {

// One bank field: its column name in the row, the caption used in the refusal message, and the
// BankaBilgisi member it maps to.
struct Alan {
    const char* ad;
    const char* baslik;
    std::string BankaBilgisi::*uye;
};

const Alan kAlanlar[] = {
    {"BankaAdi", "Banka  Adı", &BankaBilgisi::BankaAdi},
    {"FirmaKodu", "Firma  Kodu", &BankaBilgisi::FirmaKodu},
    {"SubeKodu", "Şube  Kodu", &BankaBilgisi::SubeKodu},
    {"BorcluHesab", "Borçlu Hesap", &BankaBilgisi::BorcluHesab},
    {"BorDiskAcik", "Açıklama", &BankaBilgisi::BorDiskAcik},
};

// Trims only spaces and tabs at both ends, so "  12\t" becomes "12"; other control bytes stay.
std::string kirpilmis(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    return s.substr(i);
}

}  // namespace

BankaBilgisi bankaBilgisiOku(Depo& bordro, const std::string& klasorAdi) {
    const auto c = kurumSatiriniAc(bordro, klasorAdi);
    BankaBilgisi b;
    // The member pointer picks the field, so one loop fills all five from the columns named in
    // kAlanlar.
    for (const auto& a : kAlanlar) b.*a.uye = kirpilmis(c->metin(a.ad));
    return b;
}

void bankaBilgisiYaz(Depo& bordro, const std::string& klasorAdi, const BankaBilgisi& b) {
    const auto c = kurumSatiriniAc(bordro, klasorAdi);
    c->duzenle();
    for (const auto& a : kAlanlar) {
        try {
            // Every field is trimmed again before it is checked and written, even if the caller
            // already trimmed it.
            c->yazDenetle(a.ad, kirpilmis(b.*a.uye));
        } catch (const Hata&) {
            // On the first refused field, iptal runs and the Hata is rethrown, so kaydet below is
            // never reached for this call.
            c->iptal();
            // The size comes from the row's schema; if the column is not found there, the message
            // says 0 characters.
            const auto* sutun = c->sema().alan(a.ad);
            throw Hata(std::string("\"") + a.baslik + "\" en çok " +
                       std::to_string(sutun ? sutun->boyut : 0) + " karakter olabilir.");
        }
    }
    c->kaydet();
}

}  // namespace qx
