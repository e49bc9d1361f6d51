#include "report/qt/RaporCizici.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QRawFont>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "foundation/Hata.h"
#include "report/model/MetinOlcusu.h"
#include "report/model/Rapor.h"

namespace qx::rapor {

namespace {

// The report font ships with the system (fonts-dejavu-core); should fontconfig not list it,
// load the files directly so Turkish letters never fall back to a font without them.
void yaziTipleriniHazirla() {
    static const bool hazir = [] {
        if (!QFontDatabase::families().contains(QStringLiteral("DejaVu Sans"))) {
            for (const char* dosya : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                                      "DejaVuSans-BoldOblique.ttf"})
                QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/") +
                                                  QString::fromLatin1(dosya));
        }
        return true;
    }();
    (void)hazir;
}

QColor renk(Renk r) { return QColor(r.r, r.g, r.b); }

QString qs(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

QPageSize kagit(KagitBoyu b) {
    return QPageSize(b == KagitBoyu::A3 ? QPageSize::A3 : QPageSize::A4);
}

QPageLayout::Orientation yon(Yon y) {
    return y == Yon::Yatay ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// Maps paper millimetres to device pixels, with the content scale folded in.
struct Donusum {
    double f;          // device pixels per content millimetre
    double puntoCarpani;  // font point sizes are multiplied by this

    QPointF p(double x, double y) const { return {x * f, y * f}; }
    QRectF r(const Alan& a) const { return {a.x * f, a.y * f, a.gen * f, a.yuk * f}; }
};

QFont yaziTipi(const YaziTipi& y, double punto) {
    QFont f(qs(y.aile));
    f.setPointSizeF(std::max(punto, 0.5));
    f.setBold(y.kalin);
    f.setItalic(y.italik);
    // Positions come from the document; hinting would pull glyphs off them at low resolution.
    f.setHintingPreference(QFont::PreferNoHinting);
    // Without kerning the printed width is the sum of the advances, which is what the
    // Qt-free measure (report/model/MetinOlcusu.h) computes for the report definitions.
    f.setKerning(false);
    return f;
}


// Scripts set one glyph per character, left to right, with no shaping: what the reports
// print (Latin with the Turkish letters, Greek, Cyrillic, punctuation, currency signs).
// Combining marks need placing over their letter and direction controls reorder the text,
// which Qt's layout does.
bool sekilsizYazi(char32_t k) {
    if ((k >= 0x0300 && k < 0x0370) || (k >= 0x0483 && k < 0x048A)) return false;
    if ((k >= 0x200B && k < 0x2010) || (k >= 0x2028 && k < 0x202F) || (k >= 0x2060 && k < 0x2070)) return false;
    return k < 0x0590 || (k >= 0x1E00 && k < 0x1F00) || (k >= 0x2000 && k < 0x2200);
}

// One font at one size for one paint job. Qt rounds a QFont to whole device pixels, which
// at 600 dpi makes a 5 pt text 0.8 % wider than its point size says; the raw face is set
// at the exact size, so what is printed is what report/model/MetinOlcusu.h measures.
struct Yazi {
    struct Glif {
        quint32 no = 0;
        double ilerleme = 0;  // device pixels
        bool var = false;     // looked up
    };

    QFont font;           // wrapped text and texts the raw face cannot set
    QFontMetricsF olcu;   // for those
    QRawFont ham;         // the face at the exact size
    QRawFont tasarim;     // the face at one pixel per font unit, for exact advances
    bool tablodan;        // the face really is the report font: fitting is measured from its table
    std::vector<Glif> latin;  // by code point below U+0250
    std::unordered_map<char32_t, Glif> diger;

    // The glyph for a character; no == 0 when the face lacks it.
    const Glif& glif(char32_t k) {
        Glif& g = k < latin.size() ? latin[k] : diger[k];
        if (!g.var) {
            g.var = true;
            QChar c[2];
            int n = 0;
            if (k > 0xFFFF) {
                c[n++] = QChar::highSurrogate(k);
                c[n++] = QChar::lowSurrogate(k);
            } else {
                c[n++] = QChar(char16_t(k));
            }
            quint32 no[2] = {0, 0};
            int adet = 2;
            if (ham.glyphIndexesForChars(c, n, no, &adet) && adet == 1 && no[0] != 0) {
                g.no = no[0];
                // Advances at the exact size would come back cut to 1/64 pixel; in font units
                // they are whole numbers, scaled here without loss.
                const QList<QPointF> birim = tasarim.advancesForGlyphIndexes(QList<quint32>{g.no},
                                                                            QRawFont::UseDesignMetrics);
                g.ilerleme = birim.value(0).x() * ham.pixelSize() / tasarim.pixelSize();
            }
        }
        return g;
    }
};

// Fonts and their glyphs for one paint job: a payroll page has hundreds of texts in a
// handful of styles, and resolving a font for each is the bulk of the painting time.
class YaziOnbellegi {
public:
    explicit YaziOnbellegi(const QPaintDevice* cihaz) : cihaz_(cihaz) {}

    Yazi& al(const YaziTipi& y, double punto) {
        Anahtar anahtar{y.aile, std::lround(punto * 100), y.kalin, y.italik};
        if (son_ && sonAnahtar_ == anahtar) return *son_;
        auto it = kayitlar_.find(anahtar);
        if (it == kayitlar_.end()) {
            QFont f = yaziTipi(y, punto);
            const bool rapor = y.aile == "DejaVu Sans" && QFontInfo(f).family() == QStringLiteral("DejaVu Sans");
            // QPaintDevice is only read by QFontMetricsF, its constructor is not const-correct.
            QFontMetricsF olcu(f, const_cast<QPaintDevice*>(cihaz_));
            QRawFont ham = QRawFont::fromFont(f);
            ham.setPixelSize(std::max(punto, 0.5) * cihaz_->logicalDpiY() / 72.0);
            QRawFont tasarim = ham;
            tasarim.setPixelSize(ham.unitsPerEm());
            it = kayitlar_.try_emplace(anahtar, Yazi{f, olcu, ham, tasarim, rapor, std::vector<Yazi::Glif>(0x250), {}})
                     .first;
        }
        sonAnahtar_ = std::move(anahtar);
        son_ = &it->second;
        return it->second;
    }

private:
    using Anahtar = std::tuple<std::string, long, bool, bool>;
    const QPaintDevice* cihaz_;
    std::map<Anahtar, Yazi> kayitlar_;
    Anahtar sonAnahtar_;
    Yazi* son_ = nullptr;
};

// Texts waiting to be painted: consecutive one-line texts in the same face and colour go
// out as one glyph run, so the PDF gets one text object for them instead of one per item.
class GlifToplayici {
public:
    explicit GlifToplayici(QPainter& ressam) : ressam_(ressam) {}
    ~GlifToplayici() { bosalt(); }

    void ekle(Yazi& yazi, Renk renk, const std::vector<quint32>& glifler, const std::vector<QPointF>& konumlar) {
        if (yazi_ != &yazi || !(renk_ == renk)) {
            bosalt();
            yazi_ = &yazi;
            renk_ = renk;
        }
        glifler_.insert(glifler_.end(), glifler.begin(), glifler.end());
        konumlar_.insert(konumlar_.end(), konumlar.begin(), konumlar.end());
    }

    // Paints what is waiting; called before anything else is painted, to keep the order.
    void bosalt() {
        if (!glifler_.empty()) {
            QGlyphRun dizi;
            dizi.setRawFont(yazi_->ham);
            dizi.setRawData(glifler_.data(), konumlar_.data(), int(glifler_.size()));
            ressam_.setPen(renk(renk_));
            ressam_.drawGlyphRun(QPointF(0, 0), dizi);
            glifler_.clear();
            konumlar_.clear();
        }
        yazi_ = nullptr;
    }

private:
    QPainter& ressam_;
    Yazi* yazi_ = nullptr;
    Renk renk_;
    std::vector<quint32> glifler_;
    std::vector<QPointF> konumlar_;
};

// Qt lays out a wrapped text itself, in the font rounded to device pixels.
void kaydirilanMetinCiz(QPainter& ressam, const MetinOgesi& m, const QRectF& kutu, const Yazi& y) {
    const MetinStili& s = m.stil;
    ressam.save();
    if (s.kirp) ressam.setClipRect(kutu, Qt::IntersectClip);
    ressam.setFont(y.font);
    ressam.setPen(renk(s.renk));
    int bayrak = Qt::TextWordWrap;
    bayrak |= s.hiza == Hiza::Sol ? Qt::AlignLeft : s.hiza == Hiza::Orta ? Qt::AlignHCenter : Qt::AlignRight;
    bayrak |= s.dikey == DikeyHiza::Ust ? Qt::AlignTop : s.dikey == DikeyHiza::Orta ? Qt::AlignVCenter : Qt::AlignBottom;
    bayrak |= Qt::TextDontClip;
    ressam.drawText(kutu, bayrak, qs(m.metin));
    ressam.restore();
}

void metinCiz(QPainter& ressam, const MetinOgesi& m, const Donusum& d, YaziOnbellegi& yazilar,
              GlifToplayici& toplayici) {
    if (m.metin.empty()) return;
    const QRectF kutu = d.r(m.alan);
    const MetinStili& s = m.stil;
    double punto = s.yazi.punto;
    Yazi* y = &yazilar.al(s.yazi, punto * d.puntoCarpani);

    if (s.kaydir) {
        toplayici.bosalt();
        kaydirilanMetinCiz(ressam, m, kutu, *y);
        return;
    }

    // One line: glyphs are looked up once per face and placed by their advances, so the
    // text needs no layout by Qt. A text the face cannot set alone goes to Qt as a whole.
    thread_local std::vector<char32_t> kodlar;
    kodlar.clear();
    bool sekilsiz = true;
    for (std::size_t i = 0; i < m.metin.size();) {
        const char32_t k = sonrakiKod(m.metin, i);
        sekilsiz = sekilsiz && sekilsizYazi(k);
        kodlar.push_back(k);
    }
    // A face lacks a glyph for no size when it lacks it for one: looked up at the first.
    bool eksik = !sekilsiz;
    for (std::size_t i = 0; i < kodlar.size() && !eksik; ++i) eksik = y->glif(kodlar[i]).no == 0;
    auto cizilenGenislik = [&](Yazi& yz) {
        double g = 0;
        for (char32_t k : kodlar) g += yz.glif(k).ilerleme;
        return g;
    };
    const QString metin = eksik ? qs(m.metin) : QString();
    // Whether a size fits is judged as the model judges it (the report font by its table);
    // the text is placed by what is drawn, which for the report font is the same width.
    auto olc = [&](Yazi& yz, double p) {
        if (yz.tablodan) {
            YaziTipi yt = s.yazi;
            yt.punto = p;
            return metinGenisligi(m.metin, yt) * d.f;
        }
        return eksik ? yz.olcu.horizontalAdvance(metin) : cizilenGenislik(yz);
    };
    double genislik = eksik || s.sigdir ? olc(*y, punto) : cizilenGenislik(*y);
    if (s.sigdir) {
        while (punto > s.enKucukPunto && genislik > kutu.width()) {
            punto = std::max(s.enKucukPunto, punto - 0.25);
            y = &yazilar.al(s.yazi, punto * d.puntoCarpani);
            genislik = olc(*y, punto);
        }
    }
    // Placed by what is drawn: Qt's layout for a text it shapes itself.
    if (eksik) genislik = y->olcu.horizontalAdvance(metin);
    else if (s.sigdir) genislik = cizilenGenislik(*y);
    const double yukari = eksik ? y->olcu.ascent() : y->ham.ascent();
    const double asagi = eksik ? y->olcu.descent() : y->ham.descent();
    double x = kutu.left();
    if (s.hiza == Hiza::Orta) x += (kutu.width() - genislik) / 2;
    else if (s.hiza == Hiza::Sag) x = kutu.right() - genislik;
    double taban;
    switch (s.dikey) {
        case DikeyHiza::Ust: taban = kutu.top() + yukari; break;
        case DikeyHiza::Alt: taban = kutu.bottom() - asagi; break;
        default: taban = kutu.top() + (kutu.height() - yukari - asagi) / 2 + yukari; break;
    }
    const bool tasar = genislik > kutu.width() + 0.5 || yukari + asagi > kutu.height() + 0.5;
    const bool kes = s.kirp && tasar;
    if (kes || eksik) toplayici.bosalt();
    if (kes) {
        ressam.save();
        ressam.setClipRect(kutu, Qt::IntersectClip);
    }
    if (eksik) {
        ressam.setFont(y->font);
        ressam.setPen(renk(s.renk));
        ressam.drawText(QPointF(x, taban), metin);
    } else {
        thread_local std::vector<quint32> glifler;
        thread_local std::vector<QPointF> konumlar;
        glifler.clear();
        konumlar.clear();
        double ilerleme = x;
        for (char32_t k : kodlar) {
            const Yazi::Glif& gl = y->glif(k);
            glifler.push_back(gl.no);
            konumlar.emplace_back(ilerleme, taban);
            ilerleme += gl.ilerleme;
        }
        toplayici.ekle(*y, s.renk, glifler, konumlar);
        if (kes) toplayici.bosalt();
    }
    if (kes) ressam.restore();
}

void resimCiz(QPainter& ressam, const ResimOgesi& r, const Donusum& d) {
    QImage resim(qs(r.dosya));
    if (resim.isNull()) return;  // a missing picture leaves its box empty, the report still prints
    const QRectF kutu = d.r(r.alan);
    QSizeF boyut = QSizeF(resim.size()).scaled(kutu.size(), Qt::KeepAspectRatio);
    QRectF hedef(QPointF(), boyut);
    hedef.moveCenter(kutu.center());
    ressam.drawImage(hedef, resim);
}

void sayfaCizIc(QPainter& ressam, const Belge& belge, std::size_t sayfa, double pikselMm,
                YaziOnbellegi& yazilar);

// Paints pages [ilk, son] of the document, `kopya` times, on a painter already begun.
// Returns false when `ilerleme` stopped it.
bool sayfalariCiz(QPainter& ressam, QPagedPaintDevice& cihaz, const Belge& belge, std::size_t ilk,
                  std::size_t son, int kopya, const SayfaIlerlemesi& ilerleme = {}) {
    const int toplam = int(son - ilk + 1) * kopya;
    int biten = 0;
    const double pikselMm = cihaz.width() / belge.duzen.genislik();
    YaziOnbellegi yazilar(&cihaz);
    bool ilkSayfa = true;
    for (int k = 0; k < kopya; ++k)
        for (std::size_t i = ilk; i <= son; ++i) {
            if (!ilkSayfa) cihaz.newPage();
            ilkSayfa = false;
            sayfaCizIc(ressam, belge, i, pikselMm, yazilar);
            if (ilerleme && !ilerleme(++biten, toplam)) return false;
        }
    return true;
}

void cihaziHazirla(QPagedPaintDevice& cihaz, const Belge& belge) {
    QPageLayout duzen(kagit(belge.duzen.boyut), yon(belge.duzen.yon), QMarginsF(0, 0, 0, 0),
                      QPageLayout::Millimeter);
    cihaz.setPageLayout(duzen);
}

void sayfaCizIc(QPainter& ressam, const Belge& belge, std::size_t sayfa, double pikselMm,
                YaziOnbellegi& yazilar) {
    yaziTipleriniHazirla();
    const double olcek = belge.baski.olcek / 100.0;
    Donusum d;
    d.f = pikselMm * olcek;
    // Point sizes are turned into pixels with the device's own resolution; scale them so a
    // point is as large as the millimetre mapping says.
    const double cihazPikselMm = ressam.device()->logicalDpiY() / 25.4;
    d.puntoCarpani = d.f / cihazPikselMm;

    ressam.save();
    ressam.setRenderHint(QPainter::Antialiasing, true);
    ressam.setRenderHint(QPainter::TextAntialiasing, true);
    const auto& ogeler = belge.sayfalar[sayfa].ogeler;
    // Fills first: a row background must never hide what was placed before it.
    ressam.setPen(Qt::NoPen);
    for (const Oge& o : ogeler)
        if (const auto* k = std::get_if<KutuOgesi>(&o); k && k->dolgu)
            ressam.fillRect(d.r(k->alan), renk(*k->dolgu));
    GlifToplayici toplayici(ressam);
    for (const Oge& o : ogeler) {
        if (const auto* m = std::get_if<MetinOgesi>(&o)) {
            metinCiz(ressam, *m, d, yazilar, toplayici);
            continue;
        }
        toplayici.bosalt();
        if (const auto* c = std::get_if<CizgiOgesi>(&o)) {
            QPen kalem(renk(c->renk), std::max(c->kalinlik * d.f, 0.5));
            kalem.setCapStyle(Qt::FlatCap);
            ressam.setPen(kalem);
            ressam.drawLine(d.p(c->x1, c->y1), d.p(c->x2, c->y2));
        } else if (const auto* k = std::get_if<KutuOgesi>(&o)) {
            if (!k->cerceve) continue;
            QPen kalem(renk(k->cerceveRengi), std::max(k->kalinlik * d.f, 0.5));
            kalem.setJoinStyle(Qt::MiterJoin);
            ressam.setPen(kalem);
            ressam.setBrush(Qt::NoBrush);
            ressam.drawRect(d.r(k->alan));
        } else if (const auto* r = std::get_if<ResimOgesi>(&o)) {
            resimCiz(ressam, *r, d);
        }
    }
    toplayici.bosalt();
    ressam.restore();
}

// A progress window for a long paint job; the clerk can stop it.
class IlerlemePenceresi {
public:
    IlerlemePenceresi(const QString& yazi, QWidget* ebeveyn)
        : pencere_(yazi, QStringLiteral("Durdur"), 0, 100, ebeveyn) {
        pencere_.setWindowTitle(QStringLiteral("Lütfen Bekleyin"));
        pencere_.setWindowModality(Qt::WindowModal);
        pencere_.setMinimumDuration(500);
    }

    SayfaIlerlemesi geriCagir() {
        return [this](int biten, int toplam) {
            pencere_.setMaximum(toplam);
            pencere_.setValue(biten);
            QCoreApplication::processEvents();
            return !pencere_.wasCanceled();
        };
    }

private:
    QProgressDialog pencere_;
};

}  // namespace

void sayfaCiz(QPainter& ressam, const Belge& belge, std::size_t sayfa, double pikselMm) {
    if (sayfa >= belge.sayfalar.size()) return;
    YaziOnbellegi yazilar(ressam.device());
    sayfaCizIc(ressam, belge, sayfa, pikselMm, yazilar);
}

void pdfYaz(const Belge& belge, const std::string& yol, const SayfaIlerlemesi& ilerleme) {
    if (belge.sayfalar.empty()) throw Hata("Raporda yazılacak sayfa yok.");
    const QString dosya = qs(yol);
    const QFileInfo bilgi(dosya);
    if (!bilgi.absoluteDir().exists())
        throw Hata("PDF dosyası yazılamadı: \"" + bilgi.absolutePath().toStdString() + "\" klasörü yok.");
    // The document is made in memory and saved in one step: the PDF writer does not report
    // a failed write, and a full disk must never leave a cut-off PDF that looks finished.
    QBuffer bellek;
    bellek.open(QIODevice::WriteOnly);
    {
        QPdfWriter yazar(&bellek);
        yazar.setResolution(600);
        yazar.setCreator(QStringLiteral("QXBordro"));
        yazar.setTitle(qs(belge.baski.belgeAdi));
        cihaziHazirla(yazar, belge);
        QPainter ressam;
        if (!ressam.begin(&yazar)) throw Hata("PDF belgesi hazırlanamadı: \"" + yol + "\".");
        const bool tamam =
            sayfalariCiz(ressam, yazar, belge, 0, belge.sayfalar.size() - 1, 1, ilerleme);
        const bool kapandi = ressam.end();
        if (!tamam) throw RaporDurduruldu();
        if (!kapandi) throw Hata("PDF belgesi hazırlanırken hata oluştu: \"" + yol + "\".");
    }
    QSaveFile cikti(dosya);
    const bool yazildi = cikti.open(QIODevice::WriteOnly) &&
                         cikti.write(bellek.data()) == bellek.data().size() && cikti.commit();
    if (!yazildi)
        throw Hata("PDF dosyası yazılamadı: \"" + yol + "\" (" + cikti.errorString().toStdString() +
                   "). Diskte yer ya da klasöre yazma izni olmayabilir; yarım dosya bırakılmadı.");
}

void yaziciyaBas(const Belge& belge, QPrinter& yazici, const SayfaIlerlemesi& ilerleme) {
    if (belge.sayfalar.empty()) throw Hata("Raporda yazdırılacak sayfa yok.");
    yazici.setFullPage(true);
    cihaziHazirla(yazici, belge);
    if (!belge.baski.belgeAdi.empty()) yazici.setDocName(qs(belge.baski.belgeAdi));
    std::size_t ilk = 0, son = belge.sayfalar.size() - 1;
    if (yazici.printRange() == QPrinter::PageRange && yazici.fromPage() > 0) {
        ilk = std::min<std::size_t>(std::size_t(yazici.fromPage()) - 1, son);
        if (yazici.toPage() > 0) son = std::min<std::size_t>(std::size_t(yazici.toPage()) - 1, son);
        if (son < ilk) son = ilk;
    }
    // A driver that makes copies itself gets the count; otherwise the pages go out again.
    const int kopya = std::max(1, yazici.copyCount());
    const int elleKopya = yazici.supportsMultipleCopies() ? 1 : kopya;
    QPainter ressam;
    if (!ressam.begin(&yazici))
        throw Hata("Yazıcıya bağlanılamadı. Yazıcının açık ve hazır olduğunu denetleyip yeniden deneyin.");
    const bool tamam = sayfalariCiz(ressam, yazici, belge, ilk, son, elleKopya, ilerleme);
    const bool kapandi = ressam.end();
    if (!tamam) throw RaporDurduruldu();
    if (!kapandi) throw Hata("Rapor yazıcıya gönderilirken hata oluştu.");
}

bool pdfOlarakKaydet(const Belge& belge, QWidget* ebeveyn) {
    QString ad = qs(belge.baski.belgeAdi.empty() ? std::string("Rapor") : belge.baski.belgeAdi);
    const QString dosya = QFileDialog::getSaveFileName(ebeveyn, QStringLiteral("PDF Olarak Kaydet"),
                                                       ad + QStringLiteral(".pdf"),
                                                       QStringLiteral("PDF Dosyası (*.pdf)"));
    if (dosya.isEmpty()) return false;
    try {
        IlerlemePenceresi ilerleme(QStringLiteral("PDF dosyası yazılıyor..."), ebeveyn);
        pdfYaz(belge, dosya.toStdString(), ilerleme.geriCagir());
    } catch (const RaporDurduruldu&) {
        return false;
    } catch (const Hata& h) {
        QMessageBox::warning(ebeveyn, QStringLiteral("PDF Olarak Kaydet"), QString::fromUtf8(h.what()));
        return false;
    }
    return true;
}

bool yazdir(const Belge& belge, QWidget* ebeveyn) {
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        QMessageBox kutu(QMessageBox::Warning, QStringLiteral("Yazıcı Bulunamadı"),
                         QStringLiteral("Bu bilgisayarda kurulu bir yazıcı bulunamadı.\n"
                                        "Raporu yazdırmak için önce bir yazıcı kurun ya da raporu "
                                        "PDF dosyası olarak kaydedip sonra yazdırın."),
                         QMessageBox::NoButton, ebeveyn);
        QPushButton* pdf = kutu.addButton(QStringLiteral("PDF Olarak Kaydet"), QMessageBox::AcceptRole);
        kutu.addButton(QStringLiteral("Vazgeç"), QMessageBox::RejectRole);
        kutu.exec();
        if (kutu.clickedButton() != pdf) return false;
        return pdfOlarakKaydet(belge, ebeveyn);
    }
    QPrinter yazici(QPrinter::HighResolution);
    yazici.setFullPage(true);
    cihaziHazirla(yazici, belge);
    yazici.setCopyCount(belge.baski.kopya);
    yazici.setDocName(qs(belge.baski.belgeAdi));
    QPrintDialog pencere(&yazici, ebeveyn);
    pencere.setWindowTitle(QStringLiteral("Yazdır"));
    pencere.setMinMax(1, int(belge.sayfalar.size()));
    pencere.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (pencere.exec() != QDialog::Accepted) return false;
    try {
        IlerlemePenceresi ilerleme(QStringLiteral("Rapor yazıcıya gönderiliyor..."), ebeveyn);
        yaziciyaBas(belge, yazici, ilerleme.geriCagir());
    } catch (const RaporDurduruldu&) {
        return false;
    } catch (const Hata& h) {
        QMessageBox::warning(ebeveyn, QStringLiteral("Yazdır"), QString::fromUtf8(h.what()));
        return false;
    }
    return true;
}

}  // namespace qx::rapor
