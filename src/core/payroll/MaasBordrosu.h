#pragma once
// The monthly payroll: one run over the selected personnel rows of an open period computes
// every person (and the promotion differences under them), lays out the landscape payroll
// document, saves each person's results into the personnel row and the yearly deduction
// history, and fills the payment-order lines from the totals. Saving and the lines are one
// transaction with the run: an error half way leaves every table as it was.
//
//   qx::Hesapla motor(p);
//   motor.AylikVarsayilanlar();
//   qx::BordroModuAyarla(motor, qx::BordroModu::Aylik);
//   auto s = qx::MaasBordrosuHazirla(veri, p, 12, 2026, motor, {});
//   qx::rapor::pdfYaz(s.belge, "bordro.pdf");   // the Qt renderer, outside the core
#include <array>
#include <functional>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Hesapla.h"
#include "report/model/Belge.h"

namespace qx {

class Depo;

enum class BordroModu {
    Aylik,     // "Maaş Bordrosu"
    Fark14,    // "14 Günlük Fark Bordrosu"
    OzelFark,  // "Özel  Fark Bordrosu"
};

// What the mode buttons set in the engine.
void BordroModuAyarla(Hesapla& motor, BordroModu mod);
// The payroll's caption for the mode: "Aylık  Maaş  Bordrosu", "Fark  Bordrosu", ...
const char* bordroModuBasligi(BordroModu mod);

// The personnel selection: persons paid this month, optionally only those marked "J".
std::string maasBordrosuFiltresi(bool seciliPersonel);

struct MaasBordrosuSecenekleri {
    bool seciliPersonel = false;  // "Seçilen   Personel"
    // The check boxes of the payroll screen, copied into the engine before the run.
    bool terfiIlksanKesme = true;      // "Terfilerden  İlksan  Kesme "
    bool artisDamgaKesme = false;      // "Terfilerde %100 Artıştan Damga Kesilmesin"
    bool hesaplariKaydet = true;       // "Hesapları Kaydet "
    bool birlestir = true;             // "Aylık Maaş ve Terfi Bordrosunu Birleştir  "
    bool sendikaVergidenDus = true;    // "Sendika Kesintisini Vergiden Düş "
    bool ekOdemedenSendikaKes = true;  // "Denge Tazminatından Sendika Kes"
    bool sendikaOdemesiDahil = false;  // "Sendika Aidatı Ödensin"
    // Started with "Yazdır" / "Otomatik Yazdır": the results are saved even when
    // hesaplariKaydet is off.
    bool yazdir = false;
    // Fill the payment-order lines after the run.
    bool odemeEmriDoldur = true;
    double iadeListesiToplami = 0;  // the refund list's total, for line 127
    // Called with the finished document before the results are saved (the requested PDF
    // and text are written here); when it throws nothing is saved.
    std::function<void(const rapor::Belge&)> kaydetmedenOnce;
    int kopya = 1, olcek = 100;     // the main screen's copy count and scale
};

// Copies the screen's check boxes into the engine's settings.
void BordroSecenekleriniUygula(Hesapla& motor, const MaasBordrosuSecenekleri& s);

struct MaasBordrosuSonucu {
    rapor::Belge belge;
    BordroToplamlari toplamlar;  // the report's grand totals
    long kisiSayisi = 0;         // persons printed
    long satirSayisi = 0;        // persons plus printed promotion rows
    long kaydedilenKisi = 0;     // persons whose results were saved
    int odemeEmriSatiri = 0;     // payment-order lines written
    bool kaydedildi = false;
};

// Runs the payroll of month `ay` of `yil` over the institution folder's store `veri` (its
// personnel table "Per" + year + ".DB", "TerfiBrd.DB", "Kesinti.DB", "NakitBil.DB"). The
// engine's mode flags are the caller's (BordroModuAyarla); its settings, month and year are
// set here. Throws Hata on a missing table or a failed write; nothing is then saved.
MaasBordrosuSonucu MaasBordrosuHazirla(Depo& veri, const Parametreler& p, int ay, int yil,
                                       Hesapla& motor, const MaasBordrosuSecenekleri& s = {});

// Every person's promotion rows of "TerfiBrd.DB" by PerKodu, in table order (the personnel
// columns YargiTaz1 and IlksanVar are left for the caller). A missing table gives none.
std::unordered_map<int64_t, std::vector<TerfiGirdisi>> terfiSatirlari(Depo& veri);

}  // namespace qx
