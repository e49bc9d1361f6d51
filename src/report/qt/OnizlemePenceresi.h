#pragma once
// Print preview of a report document: page navigation, zoom, print and save as PDF.
//
//   qx::rapor::OnizlemePenceresi p(std::move(belge), this);
//   p.exec();
//
// Keys: PgUp/PgDn previous/next page, Ctrl+Home/Ctrl+End first/last, Ctrl++ / Ctrl+-
// zoom, Ctrl+P print, Esc close.
#include <QDialog>

#include "report/model/Belge.h"

class QComboBox;
class QLabel;
class QScrollArea;
class QToolButton;

namespace qx::rapor {

class SayfaGorunumu;

class OnizlemePenceresi : public QDialog {
    Q_OBJECT
public:
    explicit OnizlemePenceresi(Belge belge, QWidget* ebeveyn = nullptr);

    const Belge& belge() const { return belge_; }
    int sayfa() const;        // 0-based current page
    double yakinlik() const;  // zoom, 1.0 = paper at its real size on the screen

public slots:
    void sayfayaGit(int sayfa);
    void ilkSayfa();
    void oncekiSayfa();
    void sonrakiSayfa();
    void sonSayfa();
    void yakinlikAyarla(double yakinlik);
    void yakinlastir();
    void uzaklastir();
    void sayfayaSigdir();
    void genisligeSigdir();
    void yazdir();
    void pdfKaydet();

private:
    void durumuGuncelle();

    Belge belge_;
    SayfaGorunumu* gorunum_;
    QScrollArea* kaydirma_;
    QLabel* sayfaEtiketi_;
    QComboBox* yakinlikSecimi_;
    QToolButton* ilk_;
    QToolButton* onceki_;
    QToolButton* sonraki_;
    QToolButton* son_;
};

// Opens the preview modally.
void onizle(Belge belge, QWidget* ebeveyn = nullptr);

}  // namespace qx::rapor
