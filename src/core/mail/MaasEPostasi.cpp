/*
 * Builds and sends the monthly pay e-mails. maasEPostalariniGonder checks its inputs, prepares one
 * Hesapla engine for the month and the payroll options, then walks the filtered personnel rows
 * computing each salary. For a positive net with an address it renders the page with
 * maasEPostaSayfasi and hands the message to the chosen EPostaGondericisi. The SMTP and .eml
 * senders are interchangeable closures; the helpers format cells, rows, the child count, the
 * masked identity number and the closing summary.
 */
#include "mail/MaasEPostasi.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "engine/GuncelHukuk.h"
#include "engine/Hesapla.h"
#include "foundation/Hata.h"
#include "foundation/MetinIslemleri.h"
#include "foundation/SayiBicim.h"
#include "foundation/TamYazma.h"
#include "foundation/Utf8.h"
#include "payroll/MaasGosterimi.h"
#include "records/IstisnaKaydi.h"
#include "store/Depo.h"
#include "store/Imlec.h"

namespace qx {

namespace {

constexpr const char* kParaBicimi = "###,###,###,##0.00";

// Escapes &, <, > and ", so personnel text cannot break the page's markup or attribute values.
// Every other byte, UTF-8 included, is copied unchanged.
std::string html(std::string_view s) {
    std::string r;
    for (char c : s) {
        switch (c) {
            case '&': r += "&amp;"; break;
            case '<': r += "&lt;"; break;
            case '>': r += "&gt;"; break;
            case '"': r += "&quot;"; break;
            default: r += c;
        }
    }
    return r;
}

std::string tutar(double x) { return TutarYaz(kParaBicimi, "-", x); }

// A cell: an empty one holds one non-breaking space.
std::string hucre(int genislik, const char* zemin, bool sagaYasli, bool kalin, const std::string& icerik,
                  const char* renk = nullptr) {
    std::string h = "<td width=\"" + std::to_string(genislik) + "\" height=\"19\"";
    if (zemin) h += std::string(" bgcolor=\"") + zemin + "\"";
    if (sagaYasli) h += " align=\"right\"";
    h += "><font face=\"Arial\" size=\"2\"";
    if (renk) h += std::string(" color=\"") + renk + "\"";
    h += ">";
    // An empty cell gets &nbsp; so it keeps its height and background. icerik goes in unescaped,
    // so callers escape values first.
    const std::string ic = icerik.empty() ? "&nbsp;" : icerik;
    h += kalin ? "<b>" + ic + "</b>" : ic;
    return h + "</font></td>\n";
}

// One table row of two label-value pairs. Only the right pair can have a bold label and a text
// colour.
struct Satir4 {
    std::string solEtiket, solDeger, sagEtiket, sagDeger;
    bool sagEtiketKalin = false;
    const char* sagRenk = nullptr;
};

std::string satir(const Satir4& s) {
    // The widths 198 + 252 + 213 + 237 add up to 900, the table's width. Each pair has its own
    // background, and both values are bold.
    return "<tr>\n" + hucre(198, "#99FF66", true, false, s.solEtiket) +
           hucre(252, "#99FF66", false, true, s.solDeger) +
           hucre(213, "#FFFF99", true, s.sagEtiketKalin, s.sagEtiket, s.sagRenk) +
           hucre(237, "#FFFF99", false, true, s.sagDeger, s.sagRenk) + "</tr>\n";
}

}  // namespace

std::optional<std::string> hesaptanSunucu(std::string_view hesap) {
    // Example: "ali@ornek" gives "mail.ornek". With more than one "@", everything after the first
    // one is kept before the cut to 30.
    const auto k = hesap.find('@');
    if (k == std::string_view::npos) return std::nullopt;
    return "mail." + karakterKes(hesap.substr(k + 1), 30);
}

std::string maasEPostaKonusu(int ay) { return AyAdi(ay) + " Ayı Maaş Bilgileriniz..."; }

std::string ePostaCocukMetni(int64_t n) {
    if (n == 1) return "1";
    if (n >= 2 && n <= 4) return "2";
    // 0, negative counts, and 5 or more all give "-".
    return "-";
}

std::string kimlikNoMaskele(std::string_view tc) {
    const std::u32string k = utf8Coz(tc);
    std::u32string r;
    // Works on decoded code points, so a multi-byte character counts once. An 11-character number
    // shows 7 stars and its last four; four or fewer characters stay whole.
    for (std::size_t i = 0; i < k.size(); ++i) r += i + 4 < k.size() ? U'*' : k[i];
    return utf8Yaz(r);
}

double ePostaNetAylik(const MaasSonucu& s, int yil) {
    // Before 2008 BuAyIade is added to NetMaas; from 2008 NetMaas alone is mailed.
    return yil < 2008 ? s.NetMaas + s.BuAyIade : s.NetMaas;
}

std::string maasEPostaSayfasi(const Satir& per, const MaasSonucu& s, int ay, int yil) {
    // m escapes each personnel field. The labels are fixed HTML containing &nbsp; and go in
    // unescaped.
    auto m = [&per](const char* alan) { return html(per.metin(alan)); };
    const std::string ayBuyuk = html(HarfDuzenle(AyAdi(ay), "B"));
    std::string h;
    h += "<html>\n<head>\n";
    h += "<meta http-equiv=\"Content-Language\" content=\"tr\">\n";
    // The message is sent as UTF-8, so the page says so too.
    h += "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\n";
    h += "<title>" + ayBuyuk + "&nbsp; Ayı Maaş Bordrosu Bilgileriniz</title>\n";
    h += "</head>\n<body>\n";
    h += "<p align=\"center\"><b><font face=\"Arial\" size=\"2\">" + ayBuyuk +
         " Ayı Maaş Bordrosu Bilgileriniz</font></b></p>\n";
    h += "<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\" style=\"border-collapse: collapse\" "
         "width=\"900\" height=\"521\">\n";
    h += "<tr>\n<td colspan=\"4\" height=\"51\" bgcolor=\"#FFFF00\" align=\"center\"><b><font "
         "face=\"Arial\" size=\"2\">Maaşınızın Hesaplanmasında Kullanılan Bilgileriniz<br>\n(  Olası  "
         "Bilgi Hatalarını En Kısa Zamanda Kurumunuza Bildiriniz. )</font></b></td>\n</tr>\n";

    const std::string cocuk = ePostaCocukMetni(per.tamsayi("CocukSay"));
    // Any value beginning with "Var" reads as "Alıyor"; every other value, empty included, reads
    // as "Almıyor".
    auto var = [&per](const char* alan) {
        return per.metin(alan).rfind("Var", 0) == 0 ? std::string("Alıyor") : std::string("Almıyor");
    };
    h += satir({"&nbsp;T.C. Kimlik Numaranız :", html(kimlikNoMaskele(per.metin("TcKimNo"))),
                "&nbsp;Kıdeminiz :", m("Kidemi") + " Yıl"});
    h += satir({"&nbsp;Ad ve Soyadınız :", m("Adi") + " " + m("SoyAdi"),
                "&nbsp;Derece-Kademe&nbsp; Ekgöstergeniz :",
                m("MaDerece") + "-" + m("MaKademe") + "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;" + m("MaEkGosterge")});
    h += satir({"&nbsp;Göreviniz :", m("Gorevi"), "&nbsp;Yan Ödeme Göstergesiniz :", m("YanOdTaz")});
    h += satir({"&nbsp;Medeni Haliniz :", m("MedeniHali"), "&nbsp;Özel Hizmet Tazminatı %niz:",
                "%" + m("OzHizTaz")});
    h += satir({"&nbsp;Çocuk Sayınız&nbsp; :", cocuk, "&nbsp;Eğitim Tazminatı %niz :", "%" + m("EgHizTaz")});
    h += satir({"&nbsp;Eş Yardımı Alıp-Almadığınız :", var("AileYarVar"),
                "&nbsp;Denge Tazminatı Tutarınız :", m("KiraTaz")});
    h += satir({"&nbsp;Çocuk Yardımı Alıp-Almadığınız :", var("CocukYarVar"),
                "&nbsp;Özel Sigortanız ( Bu ay düşülen ) :", tutar(s.OzelSigorta)});
    // The left half of this row is one warning cell spanning the two left columns (450 = 198 +
    // 252), so the row is built by hand instead of through satir.
    h += "<tr>\n<td colspan=\"2\" width=\"450\" height=\"19\" align=\"center\"><font face=\"Arial\" "
         "color=\"#FF0000\" style=\"font-size: 8pt\">ÖNEMLİ:&nbsp;&nbsp; 6 Yaşını dolduran "
         "çocuklarınızı Kurumunuza Bildiriniz.</font></td>\n" +
         hucre(213, "#FFFF99", true, false, "&nbsp;İcra Tutarınız :") +
         hucre(237, "#FFFF99", false, true, tutar(s.Icra)) + "</tr>\n";
    h += satir({"&nbsp;Üye Olduğunuz Sendika : ", m("SendikaAdi"), "&nbsp;Askerlik Borcu Ödemeniz :",
                tutar(s.AskerBorcu)});
    h += satir({"", "", "&nbsp;Nafaka Ödemeniz :", tutar(s.Nafaka)});
    h += satir({"", "", "&nbsp;İlksan Kesintiniz&nbsp; :", tutar(s.Ilksan)});
    // Dates as the clerk and the person read them, not as the table keeps them.
    h += satir({"&nbsp;Kıdem Terfi Tarihiniz :", per.tarih("KidTerTar").noktali(), "", ""});
    h += satir({"&nbsp;Kademe Terfi Tarihiniz :", per.tarih("TerfiTar").noktali(), "", ""});
    h += satir({"", "", "&nbsp;HakEdiş Toplamınız :", tutar(s.HakEdisTop)});
    h += satir({"", "", "&nbsp;Kesinti&nbsp;&nbsp; Toplamınız :", tutar(s.KesintiTop)});
    Satir4 aylik{"", "", "&nbsp;Aylık Maaşınız :", tutar(s.NetMaas)};
    aylik.sagEtiketKalin = true;
    h += satir(aylik);
    h += satir({"", "", "", ""});
    h += satir({"", "", "&nbsp;İlaç Katılım Payı Tutarınız :", tutar(s.IlacKesTop)});
    Satir4 net{"", "", "&nbsp;Bu Ayki Net Aylık Maaşınız :", tutar(ePostaNetAylik(s, yil))};
    net.sagEtiketKalin = true;
    net.sagRenk = "#800000";
    h += satir(net);

    h += "<tr>\n<td colspan=\"4\" height=\"19\">&nbsp;</td>\n</tr>\n";
    h += "<tr>\n<td colspan=\"4\" height=\"28\"><p align=\"center\"><b><font face=\"Arial\" "
         "style=\"font-size: 8pt\">";
    // The note about undeducted drug shares appears only when IlacKesTop is exactly 0. The row
    // itself is always written, empty otherwise.
    if (s.IlacKesTop == 0) {
        h += "&nbsp;Varsa Eczanelerden Almış olduğunuz <font color=\"#800000\">İlaç katılım</font>\n"
             "  Tutarlarınız Maaşınızdan <font color=\"#800000\">düşülmemiştir</font>. <br>\n"
             "  Bu Nedenle Banka Hesabınızdaki Tutar ile Yukarıdaki tutar arasında\n"
             "  Farklılıklar olabilir.";
    }
    h += "</font></b></p></td>\n</tr>\n";
    h += "</table>\n</body>\n</html>\n";
    return h;
}

std::string ePostaIlerlemeMetni(int i, int n) {
    return std::to_string(i) + ".   E-Posta Gitti.   " + std::to_string(n - i) + "   Adet Kaldı.";
}

std::string MaasEPostaOzeti::sonMesaj() const {
    // Cancellation wins over all else. Persons skipped for a missing address or a zero net do not
    // stop the all-well message; only failures bring the counts.
    if (durduruldu) return kEPostaIptal;
    if (basarisiz == 0) return kEPostaTamam;
    return "E-Posta gönderme işlemi bitti, ancak " + std::to_string(basarisiz) +
           " kişinin e-postası gönderilemedi.\n\nGönderilen: " + std::to_string(gonderilen) +
           "\nAdresi olmadığı için atlanan: " + std::to_string(adresYok) +
           "\nNet maaşı olmadığı için atlanan: " + std::to_string(netSifir) +
           "\nGönderilemeyen: " + std::to_string(basarisiz) +
           "\n\nİnternet bağlantınızı ve hesap bilgilerinizi kontrol edip gönderilemeyenler için "
           "tekrar deneyiniz.";
}

MaasEPostaOzeti maasEPostalariniGonder(Depo& veri, const Parametreler& p,
                                       const MaasEPostaSecenekleri& s) {
    // All three checks run before any computing, so a missing table, a bad sender or no sender
    // aborts the run with nothing sent.
    if (!veri.varMi(s.perTablo))
        throw Hata("\"" + s.perTablo + "\" personel tablosu bulunamadı: " + veri.klasor().string());
    if (!ePostaAdresiGecerliMi(s.kimden))
        throw Hata("Gönderen e-posta adresi geçersiz: \"" + s.kimden + "\".");
    if (!s.gonder) throw Hata("E-postaları gönderecek bir yol seçilmedi.");

    // The engine is set up once, first for the month and then with the payroll screen's options,
    // and reused for every person.
    Hesapla motor(p);
    gosterimMotoruHazirla(motor, s.ay, s.yil);
    BordroSecenekleriniUygula(motor, s.bordro);
    Imlec per(veri, s.perTablo, s.filtre, "SiraNo, PerKodu");
    // As the payroll does: the salary takes only the minimum-wage exemption the month's
    // other payments left, or the mailed net would not be the net paid.
    const auto digerIstisnalar = AsgUcretIstisnasiVar(s.yil)
                                     ? AyinDigerIstisnalari(veri, s.yil, s.ay, IstisnaOdemesi::Maas)
                                     : std::unordered_map<int64_t, IstisnaTutari>{};

    // The persons first, so the gauge knows its maximum.
    std::vector<std::size_t> siralar;
    // Example: a filter giving 10 rows, with yalnizKisiler holding two of their PerKodu values,
    // yields 2 indices, and kisiSayisi becomes 2.
    for (std::size_t i = 0; i < per.kayitSayisi(); ++i) {
        per.git(i);
        if (s.yalnizKisiler.empty() ||
            std::find(s.yalnizKisiler.begin(), s.yalnizKisiler.end(), per.tamsayi("PerKodu")) !=
                s.yalnizKisiler.end())
            siralar.push_back(i);
    }

    MaasEPostaOzeti o;
    o.kisiSayisi = static_cast<int>(siralar.size());
    const std::string konu = maasEPostaKonusu(s.ay);
    int i = 0;
    for (std::size_t sira : siralar) {
        ++i;
        per.git(sira);
        EPostaKisiSonucu k;
        k.perKodu = per.tamsayi("PerKodu");
        k.adSoyad = per.metin("Adi") + " " + per.metin("SoyAdi");
        k.adres = per.metin("EMailAdresi");
        // Viewing computes only: the values the engine would write back are not applied.
        const auto diger = digerIstisnalar.find(k.perKodu);
        // The salary is computed before the stop check, so persons after a stop are still
        // computed, just not sent.
        motor.MaasHesapla(per, diger == digerIstisnalar.end() ? IstisnaTutari{} : diger->second);
        // durdurulduMu is asked only until it first returns true. After that, every remaining
        // person is marked Durduruldu without asking again.
        if (!o.durduruldu && s.durdurulduMu && s.durdurulduMu()) o.durduruldu = true;
        if (o.durduruldu) {
            k.durum = EPostaDurumu::Durduruldu;
        } else if (motor.Sonuc.NetMaas <= 0) {
            k.durum = EPostaDurumu::NetSifir;
            ++o.netSifir;
        } else if (k.adres.empty()) {
            k.durum = EPostaDurumu::AdresYok;
            ++o.adresYok;
        } else {
            // Page building, ePostaMetni and delivery all sit inside the try. Any std::exception
            // becomes a Basarisiz entry carrying its text, and the run goes on.
            try {
                EPosta e;
                e.kimden = s.kimden;
                e.kime = k.adres;
                e.konu = konu;
                e.govde = maasEPostaSayfasi(per, motor.Sonuc, s.ay, s.yil);
                s.gonder(e, ePostaMetni(e));
                k.durum = EPostaDurumu::Gonderildi;
                ++o.gonderilen;
            } catch (const std::exception& x) {
                k.durum = EPostaDurumu::Basarisiz;
                k.hata = x.what();
                ++o.basarisiz;
            }
        }
        o.kisiler.push_back(k);
        // ilerleme is called for skipped and stopped persons too, so its i reaches kisiSayisi at
        // the end.
        if (s.ilerleme) s.ilerleme(i, o.kisiSayisi, k);
    }
    return o;
}

EPostaGondericisi smtpGondericisi(SmtpAyarlari a) {
    // The settings are moved into the closure. The SMTP envelope uses the message's own sender and
    // recipient.
    return [a = std::move(a)](const EPosta& e, const std::string& metin) {
        smtpGonder(a, e.kimden, e.kime, metin);
    };
}

EPostaGondericisi emlGondericisi(std::filesystem::path klasor) {
    if (!std::filesystem::is_directory(klasor))
        throw Hata("E-postaların yazılacağı klasör yok: \"" + klasor.string() + "\".");
    // The counter lives in a shared_ptr, so every copy of the returned std::function numbers into
    // one sequence: 001, 002, and so on, then 1000 once three digits are used up.
    auto sayac = std::make_shared<int>(0);
    return [klasor = std::move(klasor), sayac](const EPosta& e, const std::string& metin) {
        char no[16];
        std::snprintf(no, sizeof no, "%03d", ++*sayac);
        // The address passed ePostaAdresiGecerliMi: no "/" can lead out of the folder.
        std::string ad = e.kime;
        for (char& c : ad)
            if (c == '/' || c == '\\') c = '_';
        dosyaTamYaz(klasor / (std::string(no) + "-" + ad + ".eml"), metin);
    };
}

}  // namespace qx
