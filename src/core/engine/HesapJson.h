/*
 * Reads one JSON input document, runs the engine on it and builds the JSON answer. hesapla refuses
 * unknown top-level keys, reads the parameters, sets the period, mode, flags and settings, and
 * lays the dated law rows over the parameters. It then computes either one row, optionally
 * followed by its promotions, or a list of rows. Every reader checks the type of its value and
 * throws Hata with a dotted path such as "satirlar[2].CalGun", so the message points at the exact
 * field. Unknown names are refused at every level rather than ignored.
 */
#pragma once
// The engine driven by one JSON document: the row(s), the parameters, the period, the mode,
// the include flags and the settings in; the results and the columns written back out.
// Header-only so that the engine library itself needs no JSON: the command line and the
// scenario tests include it (both link nlohmann-json).
//
// Input:  {"satir": {column: value}, or "satirlar": [row, ...],
//          "parametreler": {name: value, ..., "GostergeTablosu": [[9 numbers] x 15]},
//          "donem": {"ay": M, "yil": Y}, "kip": {...}, "dahil": {...}, "ayarlar": {...},
//          "terfiler": [promotion row, ...]   (with "satir" only),
//          "kullanilanIstisna": {"GelirVergisi": x, "DamgaVergisi": y}}
//         The dated figures of current law may be given under "parametreler" as
//         "BrutAsgUcret" (the month's gross minimum wage) and "IlaveOdemeGos"; the project's
//         dated rows supply what is not given. "kullanilanIstisna" is the minimum-wage
//         exemption that the person's other payments of the month already used.
// Output: {"sonuc": {...}, "satir": {...}, "motor": {...}
//          [, "terfiler": [{...}], "terfiToplamlari": {...}]},
//          or {"sonuclar": [...]} for "satirlar".
#include <nlohmann/json.hpp>
#include <string>

#include "engine/Hesapla.h"
#include "engine/ParametreAdlari.h"
#include "engine/GirdiDenetimi.h"
#include "foundation/HaritaSatir.h"
#include "foundation/Hata.h"
#include "settings/DonemliDegerler.h"

namespace qx::hesapjson {

using json = nlohmann::ordered_json;

// Names a JSON value's kind for error messages; anything not matched earlier counts as an object.
inline std::string turAdi(const json& j) {
    if (j.is_number()) return "sayı";
    if (j.is_string()) return "metin";
    if (j.is_boolean()) return "mantıksal değer";
    if (j.is_null()) return "boş değer";
    if (j.is_array()) return "dizi";
    return "nesne";
}

[[noreturn]] inline void turHatasi(const std::string& yol, const char* beklenen, const json& j) {
    throw Hata("\"" + yol + "\" alanı " + beklenen + " olmalı (" + turAdi(j) + " verilmiş).");
}

inline const json& nesne(const json& j, const std::string& yol) {
    if (!j.is_object()) turHatasi(yol, "bir nesne", j);
    return j;
}

inline double sayi(const json& j, const std::string& yol) {
    if (!j.is_number()) turHatasi(yol, "bir sayı", j);
    return j.get<double>();
}

// A float such as 3.0 is refused, since it is not an integer in JSON. A signed value is checked on
// both sides: -3000000000 is below INT32_MIN and throws.
inline int tamsayi(const json& j, const std::string& yol) {
    if (!j.is_number_integer()) turHatasi(yol, "bir tamsayı", j);
    // A value the field cannot hold is refused, never wrapped (4294967297 is not 1).
    const bool sigar = j.is_number_unsigned()
                           ? j.get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX)
                           : j.get<int64_t>() >= INT32_MIN && j.get<int64_t>() <= INT32_MAX;
    if (!sigar) throw Hata("\"" + yol + "\" alanındaki " + j.dump() + " bir tamsayı alanına sığmıyor.");
    return j.get<int>();
}

inline bool mantiksal(const json& j, const std::string& yol) {
    if (!j.is_boolean()) turHatasi(yol, "true ya da false", j);
    return j.get<bool>();
}

inline std::string metin(const json& j, const std::string& yol) {
    if (!j.is_string()) turHatasi(yol, "bir metin", j);
    return j.get<std::string>();
}

// A personnel row. The columns the engine reads are checked against their kind; other
// columns may hold any single value.
inline HaritaSatir satirOku(const json& j, const std::string& yol) {
    // Each value is checked for shape first, then its column name. A null is stored as an empty
    // Deger, an engine column must match its kind, and any other table column is stored as it
    // comes. The whole row is range-checked at the end.
    nesne(j, yol);
    HaritaSatir s;
    for (const auto& [ad, v] : j.items()) {
        const std::string y = yol + "." + ad;
        // A nested value is refused before its name is checked, so an array under an unknown
        // column reports the type error.
        if (v.is_array() || v.is_object()) turHatasi(y, "tek bir değer", v);
        if (!personelSutunuMu(ad)) throw Hata("Bilinmeyen sütun: \"" + y + "\"");
        if (v.is_null()) {
            s.yaz(ad, Deger());
            continue;
        }
        if (auto tur = motorAlanTuru(ad)) {
            switch (*tur) {
                case AlanTuru::Sayi:
                    s.yaz(ad, Deger(sayi(v, y)));
                    continue;
                case AlanTuru::Metin:
                    s.yaz(ad, Deger(metin(v, y)));
                    continue;
                case AlanTuru::Tarih: {
                    // An empty string is accepted and stored as an empty date; any other text must
                    // parse as an ISO date.
                    const std::string t = metin(v, y);
                    if (!t.empty() && !Tarih::isoCoz(t))
                        throw Hata("\"" + y + "\" alanı YYYY-AA-GG biçiminde bir tarih olmalı: \"" +
                                   t + "\"");
                    s.yaz(ad, Deger(t));
                    continue;
                }
                case AlanTuru::Mantiksal:
                    s.yaz(ad, Deger(mantiksal(v, y)));
                    continue;
            }
        }
        // Table columns the engine does not type keep their JSON kind: whole numbers as int64,
        // others as double, bool or text.
        if (v.is_boolean())
            s.yaz(ad, Deger(v.get<bool>()));
        else if (v.is_number_integer())
            s.yaz(ad, Deger(v.get<int64_t>()));
        else if (v.is_number())
            s.yaz(ad, Deger(v.get<double>()));
        else
            s.yaz(ad, Deger(v.get<std::string>()));
    }
    // Runs on the finished row, so the message names the first checked column out of range, in the
    // order of the checked columns.
    if (auto h = girdiHatasi(s)) throw Hata("\"" + yol + "\": " + *h + ".");
    return s;
}

inline Parametreler parametreOku(const json& j, const std::string& yol = "parametreler") {
    nesne(j, yol);
    Parametreler p;
    for (const auto& [ad, v] : j.items()) {
        const std::string y = yol + "." + ad;
        if (ad == "GostergeTablosu") {
            // Exactly 15 rows of 9 numbers. A 14-row table fails on the whole array; an 8-number
            // row fails with a path such as "parametreler.GostergeTablosu[3]".
            if (!v.is_array() || v.size() != 15) turHatasi(y, "15 satırlık bir dizi", v);
            for (std::size_t d = 0; d < 15; ++d) {
                const json& r = v[d];
                const std::string yr = y + "[" + std::to_string(d) + "]";
                if (!r.is_array() || r.size() != 9) turHatasi(yr, "9 sayılık bir dizi", r);
                for (std::size_t k = 0; k < 9; ++k)
                    p.GostergeTablosu[d][k] = sayi(r[k], yr + "[" + std::to_string(k) + "]");
            }
            continue;
        }
        if (ad == "BrutAsgUcret" || ad == "IlaveOdemeGos") {
            // Only the kind is checked here; the value is stored later by donemliDegerleriKoy,
            // because its dated row needs the period that motorAyarla reads afterwards.
            sayi(v, y);  // applied with the period, by donemliDegerleriKoy
            continue;
        }
        const auto tur = parametreTuru(ad);
        if (!tur) throw Hata("Bilinmeyen parametre: \"" + y + "\"");
        switch (*tur) {
            case ParametreTuru::Sayi:
            // Fixed-point parameters are read as plain numbers, like Sayi.
            case ParametreTuru::SabitNokta:
                ParametreAta(p, ad, Deger(sayi(v, y)));
                break;
            case ParametreTuru::Tamsayi:
                ParametreAta(p, ad, Deger(tamsayi(v, y)));
                break;
            case ParametreTuru::Metin:
                ParametreAta(p, ad, Deger(metin(v, y)));
                break;
            case ParametreTuru::Mantiksal:
                ParametreAta(p, ad, Deger(mantiksal(v, y)));
                break;
        }
    }
    return p;
}

// The dated rows of current law for the input: the project's own, with the figures given under
// "parametreler" in force from the input's month (from January when the project has no row
// of that year up to the month, so that the whole year so far takes the given figure).
inline void donemliDegerleriKoy(Parametreler& p, const json& pj, int yil, int ay) {
    // If a row is in force, the new row copies it and starts at the input's month, so earlier
    // months keep the project's figure. If none is found, a blank row starts in January, so the
    // whole year up to the input takes the given figure. erase_if drops a project row of the same
    // year and month, so the given figure replaces it instead of standing beside it.
    p.Mevzuat = ProjeMevzuatSatirlari();
    const bool brut = pj.contains("BrutAsgUcret"), ilave = pj.contains("IlaveOdemeGos");
    if (!brut && !ilave) return;
    const MevzuatSatiri* yururlukte = MevzuatSatiriBul(p.Mevzuat, yil, ay);
    MevzuatSatiri s = yururlukte ? *yururlukte : MevzuatSatiri{};
    s.Yil = yil;
    s.Ay = yururlukte ? ay : 1;
    s.Kaynak = "girdi";
    // parametreOku has already checked these as numbers, so get<double> cannot meet another kind
    // here.
    if (brut) s.BrutAsgUcret = pj["BrutAsgUcret"].get<double>();
    if (ilave) s.IlaveOdemeGos = pj["IlaveOdemeGos"].get<double>();
    std::erase_if(p.Mevzuat, [&](const MevzuatSatiri& m) { return m.Yil == yil && m.Ay == s.Ay; });
    p.Mevzuat.push_back(s);
}

// Only the two exemption fields are known; a missing one stays 0.
inline IstisnaTutari istisnaOku(const json& j, const std::string& yol) {
    IstisnaTutari t;
    for (const auto& [ad, v] : nesne(j, yol).items()) {
        if (ad == "GelirVergisi")
            t.GelirVergisi = sayi(v, yol + "." + ad);
        else if (ad == "DamgaVergisi")
            t.DamgaVergisi = sayi(v, yol + "." + ad);
        else
            throw Hata("Bilinmeyen alan: \"" + yol + "." + ad + "\"");
    }
    return t;
}

// Period, mode, include flags and settings; missing ones keep the monthly defaults.
inline void motorAyarla(Hesapla& h, const json& g) {
    // Defaults are reset first, so flags and settings from an earlier call on the same engine do
    // not carry over.
    h.AylikVarsayilanlar();
    h.Ayarlar = HesapAyarlari{};
    if (!g.contains("donem")) throw Hata("\"donem\" alanı gerekli: {\"ay\": M, \"yil\": Y}");
    const json& donem = nesne(g["donem"], "donem");
    if (!donem.contains("ay") || !donem.contains("yil"))
        throw Hata("\"donem\" alanında \"ay\" ve \"yil\" gerekli.");
    h.Ay = tamsayi(donem["ay"], "donem.ay");
    h.Yil = tamsayi(donem["yil"], "donem.yil");
    // The month must be 1 to 12; the year is only required to fit an int.
    if (h.Ay < 1 || h.Ay > 12) throw Hata("\"donem.ay\" 1 ile 12 arasında olmalı.");
    for (const auto& [ad, v] : donem.items())
        if (ad != "ay" && ad != "yil") throw Hata("Bilinmeyen alan: \"donem." + ad + "\"");
    if (g.contains("kip")) {
        for (const auto& [ad, v] : nesne(g["kip"], "kip").items()) {
            const std::string y = "kip." + ad;
            if (ad == "AylikBordro")
                h.Kip.AylikBordro = mantiksal(v, y);
            else if (ad == "FarkBordrosu")
                h.Kip.FarkBordrosu = mantiksal(v, y);
            else if (ad == "OzelFarkBordrosu")
                h.Kip.OzelFarkBordrosu = mantiksal(v, y);
            else
                throw Hata("Bilinmeyen alan: \"" + y + "\"");
        }
    }
    if (g.contains("dahil")) {
        for (const auto& [ad, v] : nesne(g["dahil"], "dahil").items()) {
            bool bulundu = false;
            // Matches the name against the 44 flags of kDahilBayraklari and writes the matching
            // field through its member pointer.
            for (const auto& b : kDahilBayraklari)
                if (b.ad == ad) {
                    h.Dahil.*b.uye = mantiksal(v, "dahil." + ad);
                    bulundu = true;
                }
            if (!bulundu) throw Hata("Bilinmeyen alan: \"dahil." + ad + "\"");
        }
    }
    if (g.contains("ayarlar")) {
        auto& a = h.Ayarlar;
        for (const auto& [ad, v] : nesne(g["ayarlar"], "ayarlar").items()) {
            const std::string y = "ayarlar." + ad;
            if (ad == "SendikaOdemesiDahil")
                a.SendikaOdemesiDahil = mantiksal(v, y);
            else if (ad == "EkOdemedenSendikaKes")
                a.EkOdemedenSendikaKes = mantiksal(v, y);
            else if (ad == "SendikaVergidenDus")
                a.SendikaVergidenDus = mantiksal(v, y);
            else if (ad == "FarkNetYuzdesi")
                a.FarkNetYuzdesi = sayi(v, y);
            else if (ad == "ArtisDamgaKesme")
                a.ArtisDamgaKesme = mantiksal(v, y);
            else if (ad == "TerfiIlksanKesme")
                a.TerfiIlksanKesme = mantiksal(v, y);
            else if (ad == "FarkaEsGunSay")
                a.FarkaEsGunSay = sayi(v, y);
            else
                throw Hata("Bilinmeyen alan: \"" + y + "\"");
        }
    }
}

// Missing promotion fields keep TerfiGirdisi's defaults; unknown ones throw.
inline TerfiGirdisi terfiOku(const json& j, const std::string& yol) {
    nesne(j, yol);
    TerfiGirdisi t;
    for (const auto& [ad, v] : j.items()) {
        const std::string y = yol + "." + ad;
        if (ad == "Ay")
            t.Ay = tamsayi(v, y);
        else if (ad == "TerfiTuru")
            t.TerfiTuru = metin(v, y);
        else if (ad == "YeniDer")
            t.YeniDer = tamsayi(v, y);
        else if (ad == "YeniKad")
            t.YeniKad = tamsayi(v, y);
        else if (ad == "EskiDer")
            t.EskiDer = tamsayi(v, y);
        else if (ad == "EskiKad")
            t.EskiKad = tamsayi(v, y);
        else if (ad == "YEmDer")
            t.YEmDer = tamsayi(v, y);
        else if (ad == "YEmKad")
            t.YEmKad = tamsayi(v, y);
        else if (ad == "EEmDer")
            t.EEmDer = tamsayi(v, y);
        else if (ad == "EEmKad")
            t.EEmKad = tamsayi(v, y);
        else if (ad == "YeniEkGos")
            t.YeniEkGos = sayi(v, y);
        else if (ad == "EskiEkGos")
            t.EskiEkGos = sayi(v, y);
        else if (ad == "YeniKidem")
            t.YeniKidem = tamsayi(v, y);
        else if (ad == "EskiKidem")
            t.EskiKidem = tamsayi(v, y);
        else if (ad == "YanOdeFarki")
            t.YanOdeFarki = sayi(v, y);
        else if (ad == "TazminFarki")
            t.TazminFarki = sayi(v, y);
        else if (ad == "YargiTaz1")
            t.YargiTaz1 = sayi(v, y);
        else if (ad == "IlksanVar")
            t.IlksanVar = metin(v, y);
        else
            throw Hata("Bilinmeyen alan: \"" + y + "\"");
    }
    return t;
}

inline json sonucJson(const MaasSonucu& s) {
    json j = json::object();
    // One key per entry of kMaasSonucuAlanlari, in that order, since ordered_json keeps insertion
    // order.
    for (const auto& a : kMaasSonucuAlanlari) j[std::string(a.ad)] = s.*a.uye;
    return j;
}

inline json yazilanlarJson(const GeriYazilanlar& y) {
    json j = json::object();
    for (const auto& [ad, v] : y.liste()) j[std::string(ad)] = v;
    return j;
}

inline json motorJson(const Hesapla& h) {
    json j = {{"GunOrani", h.GunOrani()},
              {"PrimGunOrani", h.PrimGunOrani()},
              {"Ekim2008Sonrasi", h.Ekim2008Sonrasi()}};
    // Documents before 2022 get no exemption keys. From 2022, a month without a gross minimum wage
    // throws here as in the calculation.
    if (AsgUcretIstisnasiVar(h.Yil)) {
        // The dated figures the calculation used, and the month's whole exemptions.
        const IstisnaTutari ay = AyinAsgUcretIstisnasi(h.parametreler(), h.Yil, h.Ay);
        j["BrutAsgUcret"] = BrutAsgUcretAyi(h.parametreler(), h.Yil, h.Ay);
        j["IlaveOdemeGos"] = IlaveOdemeGostergesi(h.parametreler(), h.Yil, h.Ay);
        j["AyinGelirVergisiIstisnasi"] = ay.GelirVergisi;
        j["AyinDamgaVergisiIstisnasi"] = ay.DamgaVergisi;
    }
    return j;
}

// The whole calculation of one input document.
inline json hesapla(const json& girdi) {
    nesne(girdi, "girdi");
    // "beklenen" and "aciklama" are accepted but never read, so documents can carry expected
    // results and notes.
    for (const auto& [ad, v] : girdi.items())
        if (ad != "satir" && ad != "satirlar" && ad != "parametreler" && ad != "donem" &&
            ad != "kip" && ad != "dahil" && ad != "ayarlar" && ad != "terfiler" &&
            ad != "beklenen" && ad != "aciklama" && ad != "kullanilanIstisna")
            throw Hata("Bilinmeyen alan: \"" + ad + "\"");
    if (!girdi.contains("parametreler")) throw Hata("\"parametreler\" alanı gerekli.");
    Parametreler p = parametreOku(girdi["parametreler"]);
    Hesapla h(p);
    motorAyarla(h, girdi);
    // Comes after motorAyarla because it needs the period read there.
    donemliDegerleriKoy(p, girdi["parametreler"], h.Yil, h.Ay);
    // Absent means the person's other payments used no exemption.
    const IstisnaTutari diger = girdi.contains("kullanilanIstisna")
                                    ? istisnaOku(girdi["kullanilanIstisna"], "kullanilanIstisna")
                                    : IstisnaTutari{};
    const bool tek = girdi.contains("satir");
    // Exactly one of the two: giving both, or neither, throws.
    if (tek == girdi.contains("satirlar"))
        throw Hata("Girdide \"satir\" ya da \"satirlar\" alanlarından yalnız biri olmalı.");
    auto birSatir = [&](const json& j, const std::string& yol) {
        const HaritaSatir s = satirOku(j, yol);
        // The written-back columns, h.Sonuc and the engine figures are turned into JSON at once,
        // before anything else runs on h.
        const GeriYazilanlar& y = h.MaasHesapla(s, diger);
        return json{
            {"sonuc", sonucJson(h.Sonuc)}, {"satir", yazilanlarJson(y)}, {"motor", motorJson(h)}};
    };
    if (tek) {
        // The monthly result is captured before the promotions, since each promotion leaves its
        // own result in h.Sonuc.
        json cikti = birSatir(girdi["satir"], "satir");
        if (girdi.contains("terfiler")) {
            const json& tj = girdi["terfiler"];
            if (!tj.is_array()) turHatasi("terfiler", "bir dizi", tj);
            // The row is read again because the first read lived only inside birSatir.
            const HaritaSatir s = satirOku(girdi["satir"], "satir");
            json liste = json::array();
            // Totals are cleared once, then each promotion's result is serialized and added to
            // them in input order.
            h.TerfiToplamSifirla();
            for (std::size_t i = 0; i < tj.size(); ++i) {
                h.TerfiFarkiHesapla(terfiOku(tj[i], "terfiler[" + std::to_string(i) + "]"), s);
                h.TerfiToplamEkle();
                liste.push_back(sonucJson(h.Sonuc));
            }
            cikti["terfiler"] = liste;
            const TerfiToplamlari& t = h.TerfiToplam;
            cikti["terfiToplamlari"] = {{"GostergeAylik", t.GostergeAylik},
                                        {"EkGostergeAylik", t.EkGostergeAylik},
                                        {"EkOdeme", t.EkOdeme},
                                        {"KidemAylik", t.KidemAylik},
                                        {"EmKesDevlet", t.EmKesDevlet},
                                        {"EmKesKendi", t.EmKesKendi},
                                        {"Artis", t.Artis},
                                        {"SagPrDev", t.SagPrDev},
                                        {"OzelHizTaz", t.OzelHizTaz},
                                        {"YanOdeme", t.YanOdeme},
                                        {"YargiTaz1", t.YargiTaz1},
                                        {"HakEdisTop", t.HakEdisTop},
                                        {"BuAyMatrah", t.BuAyMatrah},
                                        {"GelirVergisi", t.GelirVergisi},
                                        {"DamgaVer", t.DamgaVer},
                                        {"Ilksan", t.Ilksan},
                                        {"Kefalet", t.Kefalet},
                                        {"KesintiTop", t.KesintiTop},
                                        {"GelirVergisiIstisnasi", t.GelirVergisiIstisnasi},
                                        {"DamgaVergisiIstisnasi", t.DamgaVergisiIstisnasi}};
        }
        return cikti;
    }
    // Promotions are only accepted with a single row.
    if (girdi.contains("terfiler"))
        throw Hata("\"terfiler\" yalnız tek satırlık (\"satir\") girdide verilebilir.");
    const json& satirlar = girdi["satirlar"];
    if (!satirlar.is_array()) turHatasi("satirlar", "bir dizi", satirlar);
    json liste = json::array();
    // Results keep the input's order; the first row that fails throws, and no results are returned
    // for the document.
    for (std::size_t i = 0; i < satirlar.size(); ++i)
        liste.push_back(birSatir(satirlar[i], "satirlar[" + std::to_string(i) + "]"));
    return json{{"sonuclar", liste}};
}

}  // namespace qx::hesapjson
