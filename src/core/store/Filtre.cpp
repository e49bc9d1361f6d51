/*
 * Turns a filter text such as "HesapNo=171 and not (Ad='AB*')" into an SQL condition with numbered
 * placeholders and the values to bind to them. filtreCevir hands the text to a parser that first
 * splits it into tokens ending with an end mark. It then descends through OR, AND, NOT and single
 * comparisons, asking the caller's lookup to turn each typed field name into the table's real
 * column name. Values never enter the SQL text: each becomes ?N, where N is its position in the
 * collected value list. filtreMetni quotes a text so it can be written into a filter.
 */
#include "store/Filtre.h"

#include <cctype>
#include <charconv>

#include "foundation/Hata.h"
#include "foundation/Utf8.h"

namespace qx {

namespace {

enum class Tur { Ad, Sayi, Metin, Op, SolParantez, SagParantez, Ve, Veya, Degil, Son };

struct Simge {
    Tur tur;
    std::string metin;
};

class Cozumleyici {
public:
    Cozumleyici(std::string_view f,
                const std::function<std::optional<std::string>(std::string_view)>& bul)
        : f_(f), bul_(bul) {}

    // An empty or all-whitespace filter gives an empty condition with no values. Otherwise, once
    // the whole OR expression is read, any token left before the end mark is an error, as in "a=1
    // b=2".
    SqlKosulu coz() {
        simgele();
        SqlKosulu k;
        if (s_.size() == 1) return k;  // only the end mark: every row
        k.sql = veya();
        if (s_[i_].tur != Tur::Son) hata("fazladan ifade: \"" + s_[i_].metin + "\"");
        k.degerler = std::move(d_);
        return k;
    }

private:
    [[noreturn]] void hata(const std::string& neden) const {
        throw Hata("Süzgeç anlaşılamadı: \"" + std::string(f_) + "\" (" + neden + ")");
    }

    void simgele() {
        std::size_t i = 0;
        while (i < f_.size()) {
            const char c = f_[i];
            if (std::isspace(static_cast<unsigned char>(c))) {
                ++i;
            } else if (c == '(') {
                s_.push_back({Tur::SolParantez, "("});
                ++i;
            } else if (c == ')') {
                s_.push_back({Tur::SagParantez, ")"});
                ++i;
            } else if (c == '\'') {
                // Inside single quotes a doubled quote stands for one quote, so 'a''b' yields the
                // text a'b.
                std::string m;
                std::size_t j = i + 1;
                bool kapandi = false;
                while (j < f_.size()) {
                    if (f_[j] == '\'') {
                        if (j + 1 < f_.size() && f_[j + 1] == '\'') {
                            m.push_back('\'');
                            j += 2;
                            continue;
                        }
                        kapandi = true;
                        break;
                    }
                    m.push_back(f_[j++]);
                }
                if (!kapandi) hata("kapanmamış tırnak");
                s_.push_back({Tur::Metin, m});
                i = j + 1;
            } else if (c == '=' || c == '<' || c == '>') {
                std::string op(1, c);
                // Only <=, >=, == and <> are read as two characters, so "=<" becomes "=" followed
                // by a separate "<".
                if (i + 1 < f_.size() && (f_[i + 1] == '=' || (c == '<' && f_[i + 1] == '>'))) {
                    op.push_back(f_[i + 1]);
                }
                i += op.size();
                s_.push_back({Tur::Op, op});
            } else if (std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' ||
                       c == '.') {
                // A sign or dot starts a number that then takes only digits and dots; "1.2.3" or a
                // lone "-" becomes a token that fails later in from_chars.
                std::size_t j = i + 1;
                while (j < f_.size() &&
                       (std::isdigit(static_cast<unsigned char>(f_[j])) || f_[j] == '.'))
                    ++j;
                s_.push_back({Tur::Sayi, std::string(f_.substr(i, j - i))});
                i = j;
            } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
                std::size_t j = i + 1;
                while (j < f_.size() &&
                       (std::isalnum(static_cast<unsigned char>(f_[j])) || f_[j] == '_'))
                    ++j;
                std::string ad(f_.substr(i, j - i));
                std::string k = ad;
                for (char& x : k) x = static_cast<char>(std::tolower(static_cast<unsigned char>(x)));
                // Keywords match in any letter case, so "AND", "And" and "and" all join
                // conditions.
                if (k == "and")
                    s_.push_back({Tur::Ve, ad});
                else if (k == "or")
                    s_.push_back({Tur::Veya, ad});
                else if (k == "not")
                    s_.push_back({Tur::Degil, ad});
                else
                    s_.push_back({Tur::Ad, ad});
                i = j;
            } else {
                hata(std::string("beklenmeyen karakter '") + c + "'");
            }
        }
        // The end mark lets the parser read s_[i_] at any point without a bounds check, since no
        // rule moves past it.
        s_.push_back({Tur::Son, "sonu"});
    }

    // Each level calls the next tighter one (OR, then AND, then NOT, then a comparison). The SQL
    // therefore keeps SQL's own precedence without added parentheses.
    std::string veya() {
        std::string sol = ve();
        while (s_[i_].tur == Tur::Veya) {
            ++i_;
            sol = sol + " OR " + ve();
        }
        return sol;
    }
    std::string ve() {
        std::string sol = degil();
        while (s_[i_].tur == Tur::Ve) {
            ++i_;
            sol = sol + " AND " + degil();
        }
        return sol;
    }
    std::string degil() {
        if (s_[i_].tur == Tur::Degil) {
            ++i_;
            return "NOT (" + degil() + ")";
        }
        return oge();
    }
    std::string oge() {
        if (s_[i_].tur == Tur::SolParantez) {
            ++i_;
            std::string ic = veya();
            if (s_[i_].tur != Tur::SagParantez) hata("kapanmamış parantez");
            ++i_;
            return "(" + ic + ")";
        }
        if (s_[i_].tur != Tur::Ad) hata("alan adı bekleniyordu: \"" + s_[i_].metin + "\"");
        // The lookup gives the column's real spelling, which is then double-quoted; an unknown
        // name is an error.
        const std::string yazilan = s_[i_++].metin;
        auto gercek = bul_(yazilan);
        if (!gercek) hata("tabloda \"" + yazilan + "\" alanı yok");
        const std::string sutun = "\"" + *gercek + "\"";
        if (s_[i_].tur != Tur::Op) hata("karşılaştırma bekleniyordu");
        std::string op = s_[i_++].metin;
        if (op == "<>") op = "<>";
        const Simge deger = s_[i_];
        if (deger.tur == Tur::Sayi) {
            ++i_;
            // A whole number is bound as an integer, so that it also matches a text
            // column holding the same digits ("HesapNo=171").
            const char* b = deger.metin.data();
            const char* e = b + deger.metin.size();
            // from_chars rejects a leading '+', so it is skipped. "171" parses as the integer 171.
            // "1.5" stops before the end of the text and is read as a double, as is an integer too
            // large for int64.
            if (*b == '+') ++b;
            int64_t n = 0;
            auto [q, ec1] = std::from_chars(b, e, n);
            if (ec1 == std::errc() && q == e) {
                d_.push_back(Deger(n));
            } else {
                double d = 0;
                auto [p, ec] = std::from_chars(b, e, d);
                if (ec != std::errc() || p != e) hata("sayı okunamadı: " + deger.metin);
                d_.push_back(Deger(d));
            }
            // The placeholder number is the value count after the push, so the third value in the
            // filter becomes ?3.
            return sutun + " " + op + " ?" + std::to_string(d_.size());
        }
        if (deger.tur == Tur::Metin) {
            ++i_;
            std::string m = deger.metin;
            // A trailing '*' with = or <> means a prefix match. With =, 'AB*' becomes
            // substr("col", 1, 2) = ?n, its length taken from karakterSayisi; with <> the same
            // test is wrapped in NOT.
            if (!m.empty() && m.back() == '*' && (op == "=" || op == "<>")) {
                m.pop_back();
                // A bare '*' matches every row with = and no row with <>, and binds no value.
                if (m.empty()) return op == "=" ? "1" : "0";  // 'X*' with empty prefix
                d_.push_back(Deger(m));
                const std::string n = std::to_string(karakterSayisi(m));
                const std::string k =
                    "substr(" + sutun + ", 1, " + n + ") = ?" + std::to_string(d_.size());
                return op == "=" ? k : "NOT (" + k + ")";
            }
            d_.push_back(Deger(m));
            // An empty text also matches NULL, as empty cells always read as empty text.
            if (m.empty() && op == "=") return "coalesce(" + sutun + ", '') = ?" + std::to_string(d_.size());
            return sutun + " " + op + " ?" + std::to_string(d_.size());
        }
        hata("değer bekleniyordu");
    }

    // Both the filter text and the lookup are held by reference, so they must outlive the parser,
    // as they do inside filtreCevir's single expression.
    std::string_view f_;
    const std::function<std::optional<std::string>(std::string_view)>& bul_;
    std::vector<Simge> s_;
    std::size_t i_ = 0;
    std::vector<Deger> d_;
};

}  // namespace

SqlKosulu filtreCevir(std::string_view filtre,
                      const std::function<std::optional<std::string>(std::string_view)>& sutunBul) {
    return Cozumleyici(filtre, sutunBul).coz();
}

// Wraps the text in single quotes and doubles each quote inside, which simgele undoes: a'b becomes
// 'a''b'.
std::string filtreMetni(std::string_view metin) {
    std::string o = "'";
    for (char c : metin) {
        if (c == '\'') o.push_back('\'');
        o.push_back(c);
    }
    o.push_back('\'');
    return o;
}

}  // namespace qx
