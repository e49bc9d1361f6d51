#pragma once
// The grid of the monthly payroll page (landscape A4, millimetres from the left margin and
// from a band's top). Tests find the cells of the document by these positions.
namespace qx::bordro_duzeni {

inline constexpr double kKenar = 8;                      // every margin
inline constexpr double kIcGenislik = 281;               // 297 - 2 x 8
inline constexpr double kSiraX = 0, kSiraGen = 6;        // running number
inline constexpr double kKimlikX = 6, kKimlikGen = 37;   // name, duty, numbers
inline constexpr double kDereceX = 43, kDereceGen = 14;  // grade and indicator
inline constexpr double kTutarX = 57;                    // first of the 15 amount columns
inline constexpr double kTutarGen = (kIcGenislik - kTutarX) / 15.0;
inline constexpr double kSatir = 2.7;     // one line of a row
inline constexpr double kMesajYuk = 2.5;  // the message line under a person

inline constexpr double kBaslikYuk = 14;  // page header
inline constexpr double kSutunBasligiYuk = 4 * kSatir + 0.8;
inline constexpr double kKisiYuk = 4 * kSatir + kMesajYuk;  // person row
inline constexpr double kTerfiYuk = 4 * kSatir;             // promotion row
inline constexpr double kAltlikYuk = 29;                    // page footer
inline constexpr int kSayfaBasinaSatir = 10;  // rows (persons and promotion rows) per page

// Left edge of amount column i (0..14).
constexpr double sutunX(int i) { return kTutarX + i * kTutarGen; }

}  // namespace qx::bordro_duzeni
