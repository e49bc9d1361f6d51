#pragma once
// The parameters by the names of the table columns they come from ("KatSayi",
// "EmKesBirLim", "SenKesOrA", "KatS7" ...), for input that names them: JSON documents
// given to the command line and test scenarios.
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/Deger.h"
#include "settings/Parametreler.h"

namespace qx {

enum class ParametreTuru { Sayi, Tamsayi, Metin, Mantiksal, SabitNokta };

// The kind of a named parameter; nullopt for a name that is not a parameter. Names are
// matched without regard to letter case. GostergeTablosu is not among them (a matrix).
std::optional<ParametreTuru> parametreTuru(std::string_view ad);

// Sets one parameter. A fixed-point parameter (UcuDerSakInd, MutemedKesYuz) takes the real
// value and holds it times 10000, rounded half to even. An unknown name is an error.
void ParametreAta(Parametreler& p, std::string_view ad, const Deger& d);

std::vector<std::string_view> parametreAdlari();

}  // namespace qx
