/*
 * Turns the tables a document carries into CSV text or an Excel workbook via libxlsxwriter. csvYaz
 * and xlsxYaz both call bosDenetle before opening the file, so a document without tables leaves no
 * file behind. csvAlani and csvSayi format single CSV fields, and sayfaAdi hands out sheet names,
 * recording them in a set shared by one workbook so each name is used once.
 */
#include "report/model/DisariAktar.h"

#include <xlsxwriter.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>

#include "foundation/Hata.h"

namespace qx::rapor {

namespace {

// Quotes only fields that hold a semicolon, a quote or a line break, and doubles each inner quote:
// Ali "Can" becomes "Ali ""Can""". A comma needs no quoting because the separator is a semicolon.
std::string csvAlani(const std::string& s) {
    if (s.find_first_of(";\"\n\r") == std::string::npos) return s;
    std::string o = "\"";
    for (char c : s) {
        if (c == '"') o += '"';
        o += c;
    }
    return o + '"';
}

// snprintf writes a dot, then every dot becomes a comma. For example, 1234.5 in a money column
// gives 1234.50 and then 1234,50, with no grouping. Whole-number columns are rounded to no
// decimals.
std::string csvSayi(double d, SutunTuru tur) {
    char b[64];
    if (tur == SutunTuru::Tamsayi)
        std::snprintf(b, sizeof b, "%.0f", d);
    else
        std::snprintf(b, sizeof b, "%.2f", d == 0 ? 0.0 : d);  // no "-0,00"
    std::string s = b;
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

void bosDenetle(const Belge& b, const std::filesystem::path& dosya) {
    if (b.tablolar.empty())
        throw Hata("\"" + b.baski.belgeAdi + "\" bir liste değil; " + dosya.filename().string() +
                   " dosyasına tablo olarak kaydedilemez.");
}

// Sheet names: at most 31 characters, none of []:*?/\ and unique in the workbook.
std::string sayfaAdi(const Tablo& t, std::size_t sira, std::set<std::string>& kullanilan) {
    std::string ad = t.altBaslik.empty() ? t.baslik : t.altBaslik;
    std::string temiz;
    for (char c : ad)
        if (std::string_view("[]:*?/\\'").find(c) == std::string_view::npos) temiz += c;
    // Cut at 28 bytes without splitting a UTF-8 letter, leaving room for a number.
    std::size_t n = std::min<std::size_t>(temiz.size(), 28);
    // Backing up over UTF-8 continuation bytes moves the cut to the start of the letter: if a
    // two-byte letter starts at byte 27, n drops from 28 to 27.
    while (n > 0 && n < temiz.size() && (static_cast<unsigned char>(temiz[n]) & 0xC0) == 0x80)
        --n;
    temiz = temiz.substr(0, n);
    while (!temiz.empty() && temiz.back() == ' ') temiz.pop_back();
    if (temiz.empty()) temiz = "Liste";
    std::string aday = temiz;
    // Duplicates get a space and a counter starting at 2, so two tables titled Banka become Banka
    // and Banka 2. The 28-byte cut leaves room for this suffix.
    for (std::size_t i = 2; kullanilan.count(aday); ++i) aday = temiz + " " + std::to_string(i);
    (void)sira;
    kullanilan.insert(aday);
    return aday;
}

}  // namespace

// The byte-order mark goes once at the start. Before every table but the first, one more line
// break is added; after the previous row's own line end, this gives the empty separator line.
// Cells are read by column index, so each row needs as many cells as there are columns. A document
// without tables yields only the mark.
std::string csvMetni(const Belge& belge) {
    std::string o = "\xEF\xBB\xBF";
    bool ilk = true;
    for (const Tablo& t : belge.tablolar) {
        if (!ilk) o += "\r\n";
        ilk = false;
        for (std::size_t i = 0; i < t.sutunlar.size(); ++i)
            o += (i ? ";" : "") + csvAlani(t.sutunlar[i].baslik);
        o += "\r\n";
        for (const auto& satir : t.satirlar) {
            for (std::size_t i = 0; i < t.sutunlar.size(); ++i) {
                if (i) o += ';';
                o += t.sutunlar[i].tur == SutunTuru::Metin ? csvAlani(satir[i].metin)
                                                           : csvSayi(satir[i].sayi, t.sutunlar[i].tur);
            }
            o += "\r\n";
        }
    }
    return o;
}

void csvYaz(const Belge& belge, const std::filesystem::path& dosya) {
    bosDenetle(belge, dosya);
    const std::string metin = csvMetni(belge);
    // Binary mode keeps the CRLF line ends as written. If opening fails, the write is skipped and
    // the state check below throws.
    std::ofstream f(dosya, std::ios::binary | std::ios::trunc);
    if (f) f.write(metin.data(), static_cast<std::streamsize>(metin.size()));
    if (!f) throw Hata("CSV dosyası yazılamadı: " + dosya.string());
}

void xlsxYaz(const Belge& belge, const std::filesystem::path& dosya) {
    bosDenetle(belge, dosya);
    const std::string ad = dosya.string();
    lxw_workbook* wb = workbook_new(ad.c_str());
    if (!wb) throw Hata("Excel dosyası açılamadı: " + ad);

    lxw_format* kalin = workbook_add_format(wb);
    format_set_bold(kalin);
    lxw_format* buyuk = workbook_add_format(wb);
    format_set_bold(buyuk);
    format_set_font_size(buyuk, 13);
    lxw_format* baslik = workbook_add_format(wb);
    format_set_bold(baslik);
    format_set_bg_color(baslik, 0xE1E1E1);
    format_set_border(baslik, LXW_BORDER_THIN);
    format_set_text_wrap(baslik);
    format_set_align(baslik, LXW_ALIGN_CENTER);
    lxw_format* para = workbook_add_format(wb);
    format_set_num_format(para, "#,##0.00");
    lxw_format* paraToplam = workbook_add_format(wb);
    format_set_num_format(paraToplam, "#,##0.00");
    format_set_bold(paraToplam);
    format_set_top(paraToplam, LXW_BORDER_THIN);
    lxw_format* tamsayi = workbook_add_format(wb);
    format_set_num_format(tamsayi, "0");
    lxw_format* metin = workbook_add_format(wb);
    format_set_num_format(metin, "@");  // IBANs and identity numbers stay text

    std::set<std::string> adlar;
    std::size_t sira = 0;
    for (const Tablo& t : belge.tablolar) {
        lxw_worksheet* ws = workbook_add_worksheet(wb, sayfaAdi(t, ++sira, adlar).c_str());
        if (!ws) break;  // reported by workbook_close
        worksheet_write_string(ws, 0, 0, t.baslik.c_str(), buyuk);
        std::string ust = t.altBaslik;
        if (!t.donem.empty()) ust += (ust.empty() ? "" : "   ") + t.donem;
        worksheet_write_string(ws, 1, 0, ust.c_str(), kalin);
        // Rows are zero-based: 0 is the title, 1 the subtitle and period, 2 is left empty, 3 holds
        // the headers, and data starts at row 4.
        const lxw_row_t basRow = 3, ilkRow = 4;
        for (std::size_t c = 0; c < t.sutunlar.size(); ++c) {
            const auto col = static_cast<lxw_col_t>(c);
            const TabloSutunu& s = t.sutunlar[c];
            worksheet_write_string(ws, basRow, col, s.baslik.c_str(), baslik);
            worksheet_set_column(ws, col, col, s.tur == SutunTuru::Metin ? 22 : 15, nullptr);
        }
        lxw_row_t r = ilkRow;
        for (const auto& satir : t.satirlar) {
            for (std::size_t c = 0; c < t.sutunlar.size(); ++c) {
                const auto col = static_cast<lxw_col_t>(c);
                switch (t.sutunlar[c].tur) {
                    case SutunTuru::Metin:
                        worksheet_write_string(ws, r, col, satir[c].metin.c_str(), metin);
                        break;
                    case SutunTuru::Para:
                        worksheet_write_number(ws, r, col, satir[c].sayi, para);
                        break;
                    case SutunTuru::Tamsayi:
                        worksheet_write_number(ws, r, col, satir[c].sayi, tamsayi);
                        break;
                }
            }
            ++r;
        }
        if (t.toplamVar()) {
            worksheet_write_string(ws, r, 0, "T  O  P  L  A  M", kalin);
            for (std::size_t c = 0; c < t.sutunlar.size(); ++c) {
                if (!t.sutunlar[c].toplanir) continue;
                const auto col = static_cast<lxw_col_t>(c);
                char bas[16], son[16];
                lxw_rowcol_to_cell(bas, ilkRow, col);
                // A1 notation counts rows from 1, so three data rows in column C give SUM(C5:C7),
                // written on row 7. With no rows the formula is just =0.
                lxw_rowcol_to_cell(son, r > ilkRow ? r - 1 : ilkRow, col);
                const std::string formul = t.satirlar.empty()
                                               ? std::string("=0")
                                               : "=SUM(" + std::string(bas) + ":" + son + ")";
                // t.toplam(c) is stored as the cached result, so viewers that do not recalculate
                // still show the sum.
                worksheet_write_formula_num(ws, r, col, formul.c_str(), paraToplam, t.toplam(c));
            }
        }
    }
    // This error code is the single check for everything written to the workbook.
    const lxw_error e = workbook_close(wb);
    if (e != LXW_NO_ERROR)
        throw Hata("Excel dosyası yazılamadı: " + ad + " (" + lxw_strerror(e) + ")");
}

}  // namespace qx::rapor
