#pragma once
// A document with no row to list is not printed as an empty page: the screens and the
// command line say so instead.
namespace qx {

inline constexpr const char* kListelenecekKayitYok = "Listelenecek kayıt yok.";

}  // namespace qx
